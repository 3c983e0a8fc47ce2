#pragma once
// The punitive expedition: the player's force, soldiers and political achievement, the current
// wave with its three targets and their rewards, the fight against one target, the sweep of
// several waves once unlocked, the ranking and the rules. Opened without arguments once the main
// city has kept the state; a singleton, which the result panel calls back when it closes.

#include "client/message/MsgData.h"
#include "client/ui/UIBase.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

class UITaoFaMain final : public UIBase {
public:
    static constexpr double kSlideTime = 0.75;
    static constexpr double kSlideGap = 0.05;
    static constexpr float kSlideDistance = 715.0f;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Rebuilds the window from the store; with fadeIn the targets fade in over 1 s.
    void bindPanel(bool bIsFadeIn = false);
    // Slides the three targets out, then binds the new state with the fade-in. Nothing happens
    // for a closed window, and a window closed during the slide is not bound.
    void doRemoveEffect();
    void openOneKeyPanel(const MsgData& data);

    void onTaoFaBtnClick(int index);
    void onOneKeyTaoFaBtnClick();
    void onOneKeySubBtnClick();
    void onOneKeyAddBtnClick();
    void onOneKeyCloseBtnClick();
    void onOneKeyTaoFaPanelBtnClick();
    void onBarValueChanged(float value);
    void onRulerBtnClick();
    void onRankBtnClick();
    void onCloseBtnClick();

    // For tests and the console's reader.
    int curTaoFaIndex() const { return curTaoFaIndex_; }
    std::int32_t oneKeyTaoFaSid() const { return oneKeyTaoFaSid_; }
    bool targetsShown() const { return targetsShown_; }

private:
    void noTargets();
    void bindTarget(int place, const struct p_taofa_enemy& entry);
    void sendMsgFightCallBack(const MsgData& data);
    void sendMsgOneKeyFightCallBack(const MsgData& data);
    void slideNext(int place);

    int curTaoFaIndex_ = 0;
    std::int32_t oneKeyTaoFaSid_ = 0;
    std::vector<std::int64_t> curOneKeyTaoFaInfo_;
    bool targetsShown_ = false;
    std::array<std::array<UIBoxPtr, 5>, 3> taoFaInfoItemBoxList_{};
    std::array<engine::Vec3, 3> placeHome_{};
};

}  // namespace game
