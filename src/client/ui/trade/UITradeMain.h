#pragma once
// The trade map: the page of the current city with the cities won and the one traded now, the
// caravan, the player's silver and intelligence, and the entries to the city popup, the one-key
// panel, the rank and the rules. It draws from the store's trade state, taken at start and at
// every refresh; after a won single trade the caravan walks the won city's path, scrolling to the
// next page at a border node, behind the effect mask. One instance for the whole run.

#include "client/ui/UIBase.h"
#include "client/message/trade/tradeMsgs.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UITradeMain final : public UIBase {
public:
    static constexpr float kPageWidth = 720.0f;
    static constexpr int kPages = 20;
    static constexpr int kCitiesPerPage = 10;
    static constexpr double kWalkSpeed = 200.0;  // units a second

    void start(const OpenArgs& args) override;
    void onClear() override;

    void init(bool bIsUpdateCamelPos);
    void bindPanel(bool bIsUpdateCamelPos);
    // The result window's close after a win: a one-key trade jumps, a single one walks.
    void refreshUI(bool bIsOneKey);

    // Button n (1 to 10) of the page on show.
    void onClickCity(int n);
    void onClickOneKey();
    void onBarValueChanged(float value);

    // The walk runs: the mask is up from its first step to the end of its last move.
    bool isWalking() const { return walking_; }
    p_trade curTradeData;
    std::int32_t lastTradeSid = 0;
    std::int32_t oneKeyTradeSid = 0;
    std::int64_t oneKeyTotalCostMoney = 0;
    bool scrolling = false;
    float scrollTarget = 0.0f;

private:
    void playMoveEffect();
    void moveToNextNode();
    void moveScreen(float target);
    void moveCamelTo(engine::GameObject& node);
    void tick();
    void openOneKeyPanel();
    // The one-key panel's silver and its cost line over the player's silver.
    void writeOneKeySilver();
    void closeOneKeyPanel();
    void onOneKeyTrade();
    void onRank();
    void setMask(bool on);

    bool walking_ = false;
    std::vector<engine::GameObjectRef> walkNodes_;
    std::size_t walkIndex_ = 0;
};

}  // namespace game
