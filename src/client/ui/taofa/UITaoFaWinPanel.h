#pragma once
// The outcome of an expedition fight (won or lost) or of a sweep: the description, the reward
// lines (achievement, score, charm and book or skill experience) and the award boxes; a defeat
// shows its text alone. Opened with (bIsOneKey, the fight data or the sweep reply); a tap on the
// mask closes it (not in the first 0.1 s of a sweep's result) and hands back to the main window.

#include "client/gameData/taofa/taofaData.h"
#include "client/ui/UIBase.h"

#include <string>
#include <vector>

namespace game {

class UITaoFaWinPanel final : public UIBase {
public:
    static constexpr double kSweepLayoutDelay = 0.1;

    void start(const OpenArgs& args) override;
    void onClear() override;
    void onCloseBtnClick();

    // The reward lines of an award bundle: charm, then book and then skill experience, in twos.
    static std::vector<std::string> describedAwards(const p_award& award);

    // For tests and the console's reader.
    bool isCouldClosePanel() const { return isCouldClosePanel_; }

private:
    void bindLines(const std::string& node, std::int32_t zhengji, std::int32_t score, const p_award& award);

    bool bIsOneKey_ = false;
    bool isWin_ = false;
    bool isCouldClosePanel_ = true;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
