#pragma once
// The outcome of a trade the server has decided. After a single trade: the balance scene, the
// player and the city on the two plates, their silver counting down while the beam sways and then
// tips towards the winner, and after 4 seconds the win or the loss panel. After a one-key trade:
// the win panel at once. Closing it refreshes the trade map, only while the map is open.

#include "client/gameData/trade/tradeData.h"
#include "client/message/records/p_award.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <vector>

namespace game {

class UITradeProcess final : public UIBase {
public:
    static constexpr double kPanelDelay = 4.0;
    static constexpr double kCountSeconds = 1.5;

    // The beam's angle in degrees at time t of the sway (0 up to 0.5 s, then 5 sin(10 (t - 0.5))).
    static double swayAngle(double t);

    void start(const OpenArgs& args) override;
    void onClear() override;

    void openWinPanel();
    void openFailedPanel();

    bool bIsOneKeyTrade = false;
    bool bIsWin = false;
    std::int64_t nCurrentSid = 0;  // the city traded, or the number of cities won after a one-key trade
    std::int64_t nCostMoney = 0;
    p_award pAward;
    tradeData::TradeSilverPair pOldTradeData;

    double beamTime = 0.0;
    double beamAngle = 0.0;
    bool beamAnimating = false;

private:
    void bindScene();
    void tick();
    void setBeam(double angle);
    void countDown(const char* path, std::int64_t from, std::int64_t to);

    std::vector<UIBoxPtr> boxes_;
    std::vector<engine::TweenHandle> counts_;
    engine::TweenHandle panelWait_;
};

}  // namespace game
