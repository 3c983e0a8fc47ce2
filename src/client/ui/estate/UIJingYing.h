#pragma once
// The estate window: the totals of money, food and soldiers, three cards (commerce, farming,
// conscription) each with its counter or countdown, collect and refill buttons, and the one-key
// collection from office grade 10 or VIP 5 on. Opened without arguments; it shows the counters
// as the player record holds them. The counters regenerate in UIJingYingStatic (the store's
// tick calls staticUpdate), whether or not this window is open.
//
// Replies update the record whether or not the window is still open; only what is drawn (the
// refresh, the flying icons and the award toasts) waits for an open window.

#include "client/gameData/estate/estateData.h"
#include "client/message/MsgData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

class UIJingYing final : public UIBase {
public:
    static constexpr std::int32_t kToken = 5710;
    static constexpr int kDirectBuyKind = 24;
    static constexpr int kBurst = 10;
    static constexpr double kIconStep = 0.05;
    static constexpr double kIconDelay = 0.5;
    static constexpr float kIconSize = 60.0f;

    // Called on the class once a frame by the store's tick: the regeneration.
    static void staticUpdate();

    void start(const OpenArgs& args) override;
    void onClear() override;

    void refresh();
    // The per-frame display of the three cards.
    void update();
    void onCollect(estate::Kind kind);
    void onOneKey();
    void onRecover(estate::Kind kind);
    void onClose();

    bool isTriggerMiracle = false;
    bool dontCloseUI = false;
    std::int64_t recoverCount = 0;

private:
    void onCollectReply(estate::Kind kind, const MsgData& data);
    void onOneKeyReply(const MsgData& data);
    // Ten icons of the gain's kind, one every 0.05 s, from `from` to the top bar's icon of the
    // kind, each after 0.5 s and over `flight` seconds. With bursts > 0 that many rounds, each
    // followed by a toast of its share of `gain`; with 0 one round that holds the close button
    // until its tenth icon. The sequence dies with the window.
    engine::TweenHandle flyIcons(estate::Kind kind, engine::GameObject& from, float spread, double flight,
                                 int bursts, std::int64_t gain);
    void useTokens(estate::Kind kind, std::int64_t count);
    void buyTokens(estate::Kind kind);
    void stopSequences();

    std::array<engine::TweenHandle, 3> sequences_{};
    int launching_ = 0;  // icon launches that hold the close button
};

}  // namespace game
