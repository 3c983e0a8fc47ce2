// The main city's alliance entry: the model's reload hands its status to the entry, which picks
// the window; statuses 4 and 5 raise the model's password and new-leader flags first.
#include "client/ui/alliance/allianceEntry.h"

#include "client/framework/frameworkLoad.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/mainCity/mainCityData.h"

namespace game {

void installAllianceEntry() {
    MainCityHooks& h = mainCityHooks.get();
    h.allianceReload = [](std::function<void(int)> done) {
        allianceData->reload([done = std::move(done)](const sc_AllianceInfo& reply) {
            if (done) done(reply.status);
        });
    };
    h.setAllianceMsgPassword = [] { allianceData->msg_password = true; };
    h.setAllianceMsgLeader = [] { allianceData->msg_leader = true; };
}
GAME_ON_FRAMEWORK_LOAD(installAllianceEntry)

}  // namespace game
