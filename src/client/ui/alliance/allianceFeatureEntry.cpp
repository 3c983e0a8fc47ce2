#include "client/ui/alliance/allianceFeatureEntry.h"

#include "client/common/sendMsg.h"
#include "client/common/sharedQuery.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/message/alliance/allianceBossMsgs.h"

namespace game {

namespace {
// The reply of a build and its push both redraw the main screen, and a boss push redraws the main
// screen and the boss list: they ask once.
struct StatusQuery {
    SharedQuery query;
};
constexpr engine::Singleton<StatusQuery> statusQuery{};
}  // namespace

void askBossStatuses(MsgCallback onReply, MsgCallback onRefusal) {
    statusQuery->query.ask([] { return cs_AllianceActivityStatus(14); }, std::move(onReply),
                           std::move(onRefusal));
}

void installAllianceFeatureEntries() {
    AllianceHooks& h = allianceHooks.get();
    h.loadActivityStatus = [](std::function<void(const std::vector<std::int32_t>&)> done) {
        askBossStatuses([done = std::move(done)](const MsgData& data) {
            const auto* reply = msgAs<sc_AllianceActivityStatus>(data);
            if (!reply || !done) return;
            std::vector<std::int32_t> statuses;
            for (const p_alliance_activity_status& s : reply->activities) statuses.push_back(s.status);
            done(statuses);
        });
    };
    h.openActivityList = [] { uiMgr->openUI("UIAllianceActivityList", true); };
    h.openBuild = [] { uiMgr->openUI("UIAllianceBuild", true); };
    h.openExchange = [] { uiMgr->openUI("UIAllianceExchange", true); };
}
GAME_ON_FRAMEWORK_LOAD(installAllianceFeatureEntries)

}  // namespace game
