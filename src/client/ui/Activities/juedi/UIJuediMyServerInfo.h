#pragma once
// The contest map's window for the player's own server: the server's standing and members, the
// player's own standing (pinned under the list), the newest line of the contest's server log and
// the round's countdown once a second, the rules, the way into the contest arena's own logs, and
// any member's player card. It shows the city data it was opened with; fresh members need a new
// touch on the city.

#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>

#include <string>

namespace game {

class UIJuediMyServerInfo final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The member lists, personal, server and status lines and the self row; asks for the log.
    void reload();
    void refreshFightLog();
    static std::string getSelfRankWithColor(bool isSafe, std::int64_t rank);

    const JuediServerInfoArgs& data() const { return data_; }

private:
    void onUpdate();
    void writeCountdown();
    void onClickTips();
    void onClickAccessLog();
    void onClickFightLog();

    JuediServerInfoArgs data_;
    juediWindows::OncePerSecond gate_;
};

}  // namespace game
