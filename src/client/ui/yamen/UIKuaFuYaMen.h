#pragma once
// The cross-server arena window: the arena window on the cross-server store and the block-2600
// requests (each carrying the activity's database id, and the target's server where a request
// aims at another player). Opened by the contest windows with the activity id and its database
// id after they stored the arena state. Its differences: the activity's name as title, no rank
// button, sub-panels without the pop animation, the one-key arrest refused in the contest's last
// two hours, a server field for the pursuit lookup, no promotion re-check after a fight, and a
// close that forgets the pursuit target and leaves the music alone.

#include "client/ui/yamen/UIYamen.h"

namespace game {

// The elimination contest's arena (UIJuediYamenWrap) is this window again with its own store and
// requests.
class UIKuaFuYaMen : public UIYamen {
public:
    std::int32_t activityId = 0;
    std::int64_t activityDBId = 0;

protected:
    YamenStore& store() const override;
    bool isCrossServer() const override { return true; }
    void beforeStart(const OpenArgs& args) override;
    void sendInfo() override;
    void sendMission(std::int8_t missionType, std::int32_t server, std::int64_t pid,
                     std::int32_t sid) override;
    void sendFight(std::int32_t sid) override;
    void sendBuy(std::int8_t index) override;
    void sendRank() override {}
    void sendServerLog() override;
    void sendMyLog() override;
    void sendOneKey() override;
    void sendAddMission() override;
    void sendClearCd() override;
    bool isOneKeyRefused() const override;
    void checkPlayer() override;
    // The pursuit lookup once both typed numbers are read.
    virtual void sendLookup(std::int32_t server, std::int64_t id);
    void onCloseBtnClick(engine::GameObject&) override;
    void popIn(engine::GameObject* panel) override;
    void popOut(engine::GameObject* panel, std::function<void()> then) override;
    std::string zhuiShaRankText(std::int32_t rank) const override;
};

}  // namespace game
