// The main city's arena building: fetch the arena state, keep it, then open the arena window (so
// the window always starts on a fresh state). A refused request opens nothing.
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/yamen/yamenData.h"

namespace game {

namespace {
void installYamenEntry() {
    mainCityHooks->openYamen = [] {
        gameTools::sendMsg(cs_YaMenGET_INFO, std::tuple{1}, [](const MsgData& data) {
            const auto* reply = msgAs<sc_YaMenGET_INFO>(data);
            if (!reply) return;
            yamenData->setYamenData(*reply);
            uiMgr->openUI("UIYamen", true);
        });
    };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installYamenEntry)

}  // namespace game
