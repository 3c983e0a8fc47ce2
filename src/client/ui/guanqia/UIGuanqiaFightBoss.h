#pragma once
// The boss fight of a stage: one retainer at a time strikes the boss, the server says how much
// of its life the strike takes, and each retainer may strike a boss once unless revived with
// item 5712. The strike that empties the life wins: the win panel with the rewards, the capture
// of a corrupt official when the wave has one, then the chapter card. Opened without arguments.

#include "client/gameData/menke/menkeData.h"
#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <vector>

namespace game {

class UIGuanqiaFightBoss final : public UIBase {
public:
    static constexpr const char* kNoRetainerImage = "lag_bsx_menkexuanze_001";

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Sort kind 1: not yet struck first, then power from high to low; 2: from low to high.
    void sortList();
    void openChoosePanel();
    void onSortClick();
    void onChoose(std::int32_t sid);
    void onRevive(std::int32_t sid);
    void onFight();
    void onClose();
    void onDamageMask();
    void onWinMask();
    void onCaptureMask();
    void refreshPortrait();
    // The first retainer of the sorted list who has not struck; 0 when none is left.
    std::int32_t firstReady() const;

    std::int32_t chosen = 0;
    std::vector<Menke*> sortedList;
    int sortKind = 2;
    std::int64_t lifeTarget = 0;
    double shownLife = 0.0;
    std::int64_t lastLoss = 0;
    int lastWin = 0;
    p_award lastAward;
    std::int32_t beatenWave = 0;

private:
    void onUpdate();
    void onStrikeReply(const MsgData& data);
    void playStrike();
    void onHit();
    void showLife(std::int64_t life, std::int64_t maxLife);
    void openWinPanel();
    void closeAndCard();
    bool struck(std::int32_t sid) const;

    std::vector<UIBoxPtr> awardBoxes_;
    engine::Vec3 portraitHome_{};
};

}  // namespace game
