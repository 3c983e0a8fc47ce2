// The residence's entry to the career journey (activity type 15): a click on round A's icon (1401)
// or round B's (1402) fetches the round; a reply listing tasks is stored and the round's window
// opens, an empty one only tells the player there is nothing to do and keeps the model as it was.
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/house/houseData.h"
#include "client/message/career/careerMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/popup/uiPopupWarning.h"

namespace game {

namespace {

void openRound(shiTu::Round round, std::int64_t activityId) {
    const bool a = round == shiTu::Round::A;
    auto onInfo = [round, activityId, a](const MsgData& data) {
        const auto* reply = msgAs<sc_SevenSign_GET_INFO>(data);
        if (!reply) return;
        if (reply->list.empty()) {
            uiPopupWarning::show(lang(14149));
            return;
        }
        shiTuZhiLvData->setActivityData(round, *reply);
        uiMgr->openUIWith(a ? "UIShiTuZhiLv" : "UIPingBuQingYun", true, activityId);
    };
    if (a)
        gameTools::sendMsg(cs_SevenSign_GET_INFO, std::tuple{1}, onInfo);
    else
        gameTools::sendMsg(cs_SevenSign_GET_INFO_ROUND_B, std::tuple{11}, onInfo);
}

void installCareerWindowHooks() {
    houseHooks->activityByType[15] = [](const ActivityIconEntry& e) {
        if (e.activityId == shiTu::kActivityA) openRound(shiTu::Round::A, e.activityId);
        if (e.activityId == shiTu::kActivityB) openRound(shiTu::Round::B, e.activityId);
    };
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installCareerWindowHooks)

}  // namespace game
