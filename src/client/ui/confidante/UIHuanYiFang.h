#pragma once
// The laundry house: a row of seats, each holding at most one confidante for a fixed time. An empty
// seat opens the list of confidantes at home and then the confirm panel; an occupied seat recalls
// her, free once her time is up, else for gold (10 plus 10 a whole day left, times activity 1910's
// parameter) after a prompt that shows the player's gold. Further seats are bought with the price
// of the seat list; a seat count with no price (none, or past the list) offers no purchase.
// The seats count down while the window is open, each with its speech bubbles.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace host {
struct UIListItem;
}

namespace game {

class UIHuanYiFang final : public UIBase {
public:
    static constexpr int kExileDays = 86400;
    static constexpr double kSuccessFade = 0.5;

    void start(const OpenArgs& args) override;

    // The countdown text of s seconds left.
    static std::string countdownText(double seconds);
    // The early-recall gold before the activity multiplier.
    static std::int64_t recallGold(double secondsLeft);
    // The price of the next seat with `seats` seats (the seats-th entry of t_global 65); none with
    // no seat or past the list.
    static std::optional<std::int64_t> seatPrice(std::size_t seats);

private:
    void drawMain();
    void onSeatShow(host::UIListItem& item, std::size_t position);
    void refreshSeat(engine::GameObject& row, std::size_t position, double dt);
    void onSeatClicked(std::size_t position);
    void openChoose();
    void openConfirm(std::int32_t sid);
    void putIn();
    void recall(std::size_t position);
    void onBuy();
    void update();

    std::size_t seat_ = 0;  // the seat last tapped, from 1
    std::int32_t chosen_ = 0;
    double successIgnoreLeft_ = 0;
};

}  // namespace game
