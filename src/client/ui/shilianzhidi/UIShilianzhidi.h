#pragma once
// The trial ground: the tower of 15 stages, the choice of up to three retainers for the current
// stage, the fight replayed turn by turn from the server's fight string, the outcome, revives
// with the revive item, and the points shop with its refresh. Opened with the state reply.

#include "client/gameData/shilianzhidi/provingData.h"
#include "client/ui/UIBase.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace game {

class UIShilianzhidi final : public UIBase {
public:
    static constexpr double kMoveTime = 0.2;
    static constexpr double kBackTime = 0.6;
    static constexpr float kStopShort = 110.0f;

    void start(const OpenArgs& args) override;
    void onClear() override;

    void layTower();
    void onStage(int stage);
    void openChoice();
    void rebuildList();
    void onGo(std::int32_t sid);
    void onRevive(std::int32_t sid);
    void onPlace(int place);
    void onFight();
    void onSkip();
    void onShop();
    void onRefresh();
    void onExchange(std::size_t index);

    // For tests and the console's reader.
    int currentStage() const { return current_; }
    const provingData::Places& places() const { return places_; }
    const std::vector<provingData::Candidate>& candidates() const { return list_; }
    bool playing() const { return playing_; }
    std::size_t turnsLeft() const { return queue_.size(); }

private:
    void drawPlaces();
    void drawFighter(const std::string& path, std::int32_t sid, std::int64_t maxLife, std::int64_t life,
                     bool start);
    void onFightReply(const MsgData& data);
    void nextTurn();
    void onArrive(const provingData::Turn& turn, const std::string& attacker, const std::string& defender);
    void showOutcome();
    void showShop(const MsgData& data);
    std::string fieldPathOf(std::int32_t sid, bool own) const;

    int current_ = 1;
    std::vector<p_proving_war> lives_;
    provingData::Places places_;
    std::vector<provingData::Candidate> list_;
    std::deque<provingData::Turn> queue_;
    bool playing_ = false;
    bool turnRunning_ = false;
    bool outcomeShown_ = false;
    bool win_ = false;
    std::int32_t addIntegral_ = 0;
    std::array<std::int32_t, 3> enemySids_{};
    std::array<std::int32_t, 3> ownSids_{};
    std::int32_t points_ = 0;
    std::vector<ProvingGoods> goods_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
