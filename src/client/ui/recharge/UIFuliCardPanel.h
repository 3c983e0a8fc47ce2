#pragma once
// The family of card panels of the welfare hub: each sells one card and shows whether the player
// holds it. Nothing is granted here: the server credits the purchase, keeps the card's buy time in
// a lasting player state and sends the gold push with the card's reason type; the panel reads the
// state to choose between its buy button and its held sign, and pays through the payment service.
// The members differ only in the Card they give.

#include "client/ui/welfare/welfarePanel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class UIFuliCardPanel : public WelfarePanel {
public:
    struct Card {
        int kind = 0;        // the MonthCardType sold
        int heldKey = 0;     // the lasting state of the buy time (or of the buy-out)
        int lengthRow = 0;   // t_global row of the days held; 0: a buy-out, held for good
        int eventKey = 0;    // what the gold push broadcasts for the card's reason
        int buyLabel = 0;    // text id of the buy button
        std::string toast;   // shown on purchase
        std::string payLog;  // a warning line before paying ("" none)
    };

    explicit UIFuliCardPanel(Card card) : card_(std::move(card)) {}

    // Whether the card is held: a buy-out once its state is present; a timed card while fewer
    // than its length in days (fraction included) have passed since the buy time.
    static bool isHeld(std::optional<std::int32_t> state, double serverTime,
                       std::optional<double> lengthDays);
    bool getDays() const;
    void btnBuyCtrl(bool held);
    void onBuyBtnClick();
    void buyedYueKa();
    const Card& card() const { return card_; }

protected:
    void startPanel() override;
    void registerPanelEvents() override;
    void activeRefresh() override;

private:
    Card card_;
};

}  // namespace game
