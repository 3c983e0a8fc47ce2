#pragma once
// The dungeon's main window: the state with its countdown, the two phases' hours, the way into
// the fight while a phase runs, and two panels of its own: the rankings (score ranking and kill
// list) and the shop. Opened without arguments once the main city has stored the state reply.
// A singleton: the fight window refreshes its one instance when it closes.

#include "client/message/MsgData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class UIFubenMain final : public UIBase {
public:
    // While refreshed states keep ending in the past, the next refresh waits this long, doubling.
    static constexpr double kFirstRetryDelay = 1.0;
    static constexpr double kMaxRetryDelay = 60.0;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Asks for the state (1500/1) and binds the reply. Does nothing while a refresh is on its
    // way or when the window is closed.
    void refreshUI();
    // Binds the state holder: title, background, state line, enter button and countdown.
    void bindPanel();

    void onEnter();
    void onRank();
    void onShop();
    void onClose();
    void bindScoreRank();
    void bindKillRank();
    void refreshShop();
    void onExchange(std::size_t index);

    // For tests and the console's reader.
    bool countdownOn() const { return countdown_; }
    int rankType() const { return rankType_; }
    double retryDelay() const { return retryDelay_; }

private:
    void onUpdate();
    void onStateReply(const MsgData& data);

    bool countdown_ = false;
    std::string format_;
    int rankType_ = 4;
    bool refreshing_ = false;
    // The back-off of refreshes whose state was already over when it arrived.
    double retryDelay_ = 0.0;
    double retryWait_ = 0.0;
    std::vector<UIBoxPtr> shopBoxes_;
};

}  // namespace game
