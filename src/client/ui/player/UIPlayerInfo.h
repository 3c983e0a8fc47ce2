#pragma once
// The player's own profile with the office promotion. Over the profile lie two panels of the
// same window: the promotion panel (the current office beside the next one, up to three
// requirements for leaving the current office with progress bars, the next office's privileges
// and rewards, the promote button) and the success panel, an edict that unrolls to announce the
// new office. Opened without arguments.
//
// The client never decides a promotion: the window shows the server's requirement totals
// (gameDataManager.levelUpData) against the current office's t_government row, sends the
// promotion (block 7000, command 1) only while levelUpValid holds, and presents the answer.

#include "client/message/profile/profileMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

class UIPlayerInfo final : public UIBase {
public:
    static constexpr int kTopGrade = 18;
    static constexpr float kEdictStartWidth = 5.0f;
    static constexpr float kEdictWidth = 604.0f;
    static constexpr float kEdictHeight = 368.0f;

    void start(const OpenArgs& args) override;
    void onClear() override;

    void initData();
    void openOfficerPanel();
    // Fills requirement row `row` (1 to 3) when the required value is above 0 and gives the next
    // free row; otherwise changes nothing and gives `row`.
    int showCondition(int row, std::int64_t total, std::int64_t required, const std::string& labelFormat,
                      const std::string& shownTotal, const std::string& shownRequired);
    int showCondition(int row, std::int64_t total, std::int64_t required, const std::string& labelFormat);
    void onShengGuanClicked(engine::GameObject& object);
    void sendMsgUpOfficerSuccess(const sc_governmentLV_UP& reply);
    void openOfficerUpPanel();

    bool unrolled() const { return unrolled_; }

private:
    struct RewardSlot {
        engine::GameObjectRef node;
        UIBoxPtr box;
    };
    using Slots = std::array<RewardSlot, 4>;

    void onCopyBtnClick(engine::GameObject& object);
    void onCloseJinShengPanelBtnClick(engine::GameObject& object);
    // Empties the slots, then fills them with the awards of t_prize row prizeSid (at most four).
    void fillRewards(Slots& slots, std::int64_t prizeSid);
    void bindSlots(Slots& slots, const std::string& base);

    Slots officerSlots_{};
    Slots upSlots_{};
    bool unrolled_ = false;
    engine::TweenHandle edict_;
};

}  // namespace game
