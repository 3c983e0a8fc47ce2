#pragma once
// One owned confidante: portrait, name, introduction, a line, her numbers; the favor (gold, cost
// prompt unless the guide's flag is set, then the favor scene), gifts, skins with dress-up, the
// skill window and the rules. Open argument: her sid (std::int32_t); the window works on the
// store's record and takes it again after every favor and gift reply, since push 30025 may have
// replaced it. A sid the player does not own draws empty.

#include "client/message/MsgData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>

namespace host {
struct UIListItem;
}

namespace game {

struct p_wife;

class UIConfidanteDetail final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // Redraws the panel from her record.
    void init();
    // The gift and skill dots.
    void refreshRed();
    // init of the open instance, if any (the skill window when it closes).
    static void initOpen();
    static void refreshRedOpen();

    // The favor's gold before any activity multiplier: min(100000, intimacy x 10).
    static std::int64_t favorCost(std::int64_t intimacy);

    std::int32_t sid() const { return sid_; }

private:
    p_wife* record() const;
    void onFavorClicked(engine::GameObject& node);
    void askFavor(std::int64_t cost);
    void sendFavor();
    void onFavorReply(const MsgData& data);
    void openGiftPanel(bool popIn);
    // The gift panel's intimacy and charm lines from the store's record.
    void showGiftTotals();
    void onGiftItemShow(host::UIListItem& item, std::int32_t itemSid);
    void onGiftUse(std::int32_t itemSid, engine::GameObject& button);
    void give(std::int32_t itemSid, std::int64_t count);
    void onGiftReply(const MsgData& data);
    void toggleSkinPanel();
    void showSkin(int skinId);
    void onDress();
    void update();

    std::int32_t sid_ = 0;
    std::optional<int> shownSkin_;
    engine::Vec3 gainPlace_{};
    double charmTextIn_ = -1;
    std::int64_t charmGain_ = 0;
};

}  // namespace game
