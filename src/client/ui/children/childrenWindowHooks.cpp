// Points the residence's children and matchmaker entries, the children red dot, the confidante
// windows' birth slots and the feature checks' child counts at this feature when the framework
// loads.
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/children/childrenMsgs.h"

namespace game {

namespace {

void installChildrenWindowHooks() {
    houseHooks->openZiSi = [] {
        gameTools::sendMsg(cs_Children_allEnergy, std::tuple{8}, [](const MsgData& data) {
            const auto* reply = msgAs<sc_Children_allEnergy>(data);
            if (!reply) return;
            childrenData->setAllChildrenEnergyAndCd(reply->energy);
            uiMgr->openUI("UIChildrenList", true);
        });
    };
    // The matchmaker window is another feature's: the merged list is ready for it.
    houseHooks->openMeiPo = [] {
        gameTools::sendMsg(cs_Children_all_Marriage, std::tuple{9}, [](const MsgData& data) {
            const auto* reply = msgAs<sc_Children_all_Marriage>(data);
            if (!reply) return;
            childrenData->setChidren_Marrialist(reply->mlist);
            uiMgr->openUI("UILianYin", true);
        });
    };
    mainCityHooks->isHaveChildrenCanOperate = [] { return childrenData->isHaveChildrenCanOperate(); };
    confidanteHooks->addNewChildren = [](const std::vector<p_children>& children) {
        childrenData->addNewChildrenToChildrenListData(children);
    };
    confidanteHooks->getChildNum = [] { return childrenData->getChildNum(); };
    confidanteHooks->showNewChild = [](const p_children& child) {
        uiMgr->openUIWith("UIGetNewChild", true, child);
    };
    systemOpenCounts->grownChildren = [] {
        return static_cast<std::int64_t>(childrenData->getKejuChildrenListData().size());
    };
    systemOpenCounts->marriedChildren = [] {
        return static_cast<std::int64_t>(childrenData->getMarriageChildNum());
    };
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installChildrenWindowHooks)

}  // namespace game
