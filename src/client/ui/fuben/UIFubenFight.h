#pragma once
// The dungeon's fight screen: the monster standing with its HP and speech bubble, the retainer
// proposed to strike, the battle report (army phase) or the damage ranking (boss phase). The
// player may pick another retainer, strikes, watches the strike and a result panel, and may
// restore a spent retainer with a token. Opened without arguments once the enter reply is kept
// as the fight state; closing it refreshes the main window.

#include "client/gameData/fuben/fubenData.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIFubenFight final : public UIBase {
public:
    static constexpr const char* kNoRetainerImage = "lag_bsx_menkexuanze_001";

    void start(const OpenArgs& args) override;
    void onClear() override;

    void propose();
    void sortList();
    void openChoosePanel(bool popIn);
    void onPortrait();
    void onSortClick();
    void onBattle(std::int32_t sid);
    void onRestore(std::int32_t sid);
    void onFight();
    void onWinMask();
    void onLoseMask();
    void onBossMask();

    // For tests and the console's reader.
    std::int32_t chosen() const { return chosen_; }
    int sortType() const { return sortType_; }
    const std::vector<fubenData::Candidate>& retainerList() const { return list_; }
    bool animating() const { return animating_; }

private:
    void bindPortrait();
    void bindMonster();
    void writeHpLine();
    void bindReport();
    void bindRanking();
    void onArmyReply(const MsgData& data);
    void onBossReply(const MsgData& data);
    void playStrike(std::int64_t damage);
    void onArrive(std::int64_t damage);
    void endStrike();
    void onSlideEnd();
    void showResult();
    void hidePanel(const char* panel, bool closeWhenNoMonster);
    int monsterType(std::int32_t sid) const;

    std::int32_t chosen_ = 0;
    std::vector<fubenData::Candidate> list_;
    int sortType_ = 1;
    std::int32_t lastScore_ = 0;
    std::int32_t lastPoints_ = 0;
    p_award lastAward_;
    std::int64_t lastDamage_ = 0;
    std::int32_t struckSid_ = 0;
    bool struckFell_ = false;
    bool animating_ = false;
    engine::Vec3 portraitHome_{};
    engine::Vec3 damageHome_{};
    std::vector<UIBoxPtr> awardBoxes_;
};

}  // namespace game
