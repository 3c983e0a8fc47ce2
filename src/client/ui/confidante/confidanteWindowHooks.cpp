// Points the residence's confidante and laundry-house entries, its energy fact and the bag's skin
// use at this feature when the framework loads.
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/house/houseData.h"
#include "client/message/confidante/confidanteMsgs.h"
#include "client/message/confidante/liufangWifeMsgs.h"
#include "client/ui/item/itemWindowHooks.h"

namespace game {

namespace {

void installConfidanteWindowHooks() {
    houseHooks->getEnergyNum = [] { return confidanteData->getEnergyNum(); };
    houseHooks->openHongYan = [] {
        gameTools::sendMsg(cs_getWifeStandingList, std::tuple{9}, [](const MsgData& data) {
            const auto* reply = msgAs<sc_getWifeStandingList>(data);
            if (!reply) return;
            confidanteData->setWifeEnergyAndCd(reply->energy, reply->cd);
            uiMgr->openUIWith("UIConfidanteList", true, *reply);
        });
    };
    houseHooks->openHuanYiFang = [] {
        gameTools::sendMsg(cs_LiufangWife_GetList, std::tuple{1}, [](const MsgData& data) {
            const auto* reply = msgAs<sc_LiufangWife_GetList>(data);
            if (!reply) return;
            confidanteData->setLiuFangWifeData(reply->size, reply->wifes);
            uiMgr->openUI("UIHuanYiFang", true);
        });
    };
    // A skin item used from the bag: her skin entry of that id is owned from now on.
    itemWindowHooks->enableWifeSkin = [](std::int32_t skinId) {
        for (p_wife& w : confidanteData->getWifeInfo())
            for (WifeSkinEntry& s : w.skins)
                if (s.id != 0 && s.id == skinId) {
                    s.enable = true;
                    return;
                }
    };
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installConfidanteWindowHooks)

}  // namespace game
