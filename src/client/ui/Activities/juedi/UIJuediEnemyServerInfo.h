#pragma once
// The contest map's window for another server: its name, living and total members, the member
// list with each member's player card, and the fight button into the targets window. Whether the
// fight button is grey (not taking part, the round over or not yet started) is decided once, at
// opening; a press re-checks the same three in that order. No timer, no event.

#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/UIBase.h"

#include <cstdint>

namespace game {

class UIJuediEnemyServerInfo final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;

    const JuediServerInfoArgs& data() const { return data_; }

private:
    void onClickFight();

    JuediServerInfoArgs data_;
};

}  // namespace game
