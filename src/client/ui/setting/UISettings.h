#pragma once
// The settings window: the account lines (name, id, server, version), one sound toggle that
// drives music and sounds together, the way back to the login window, and the entries to the
// reward-code and customer-service windows (the latter hidden for now).

#include "client/ui/UIBase.h"

namespace game {

class UISettings final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // Writes both switches to the local store and applies them to the audio manager.
    static void applySoundSwitch(bool on);

private:
    void fillTexts();
};

}  // namespace game
