#pragma once
// The elimination contest's personal ranking over all its servers (the reply it was opened with,
// scores already adjusted), the player's own row pinned under the list, a query by position or
// player id, and the round's countdown once a second.

#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <string>

namespace game {

class UIJuediRank final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    // The window's own activity countdown (not the global one of the cross-server windows).
    static std::string getKuafuChongbangCountdownDesc(int state, double tick);

private:
    void fill(const std::string& query);
    void onClickQuery();
    void writeCountdown();

    sc_Activity_ServerPlayerRankList rankData_;
    juediWindows::OncePerSecond gate_;
};

}  // namespace game
