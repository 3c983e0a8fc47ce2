#pragma once
// The elimination contest's server ranking (the reply it was opened with, scores already
// adjusted), the own server's row pinned under the list, a query by position or area number, and
// the round's countdown once a second.

#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <string>

namespace game {

class UIJuediServerRank final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

private:
    void fill(const std::string& query);

    sc_Activity_ServerServerRankList rankData_;
    juediWindows::OncePerSecond gate_;
};

}  // namespace game
