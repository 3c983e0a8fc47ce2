/*
 * Connects the residence strip to the recruitment windows and sends the recruit of a single offer.
 * At framework load a click handler is installed for activity type 4; it requests the offers,
 * stores the reply under zhaomuAwardData and only then opens the window. A later recruit reads the
 * same slot again when its reply comes in, to bring the red dot up to date.
 */
#include "client/ui/recruit/recruitFlows.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/recruit/zhaoMuData.h"
#include "client/ui/popup/uiPopupWarning.h"

#include <utility>

namespace game::recruitFlows {

const char* windowOf(std::int64_t activityId) {
    switch (activityId) {
        case 300:
            return "UIZhaoMuJinGuo";
        case 301:
            return "UIZhaoMuJianChen";
        case 302:
            return "UIZhaoMuWuHu";
        case 303:
            return "UIZhaoMuMeiNan";
        default:
            return nullptr;
    }
}

bool recruit(std::int32_t activityId, const p_recruitactivity_award& award, std::function<void()> rebuilt) {
    // Ownership is tested before the tokens, so an owned retainer gives false without a toast.
    if (menkeData->exist(award.guestid)) return false;
    if (!zhaoMu::affordable(award)) {
        uiPopupWarning::show(lang(10037));
        return false;
    }
    // rebuilt moves into the reply handler and outlives this call, so whatever it captures must
    // still be usable when the reply arrives.
    auto onReply = [activityId, rebuilt = std::move(rebuilt)](const MsgData& data) {
        if (!msgAs<sc_Recruit_RecruitGet>(data)) return;
        audioMgr->playSound("get");
        // The offers of the stored info; a re-list may have dropped them or the entry meanwhile.
        if (const auto* info =
                activityStore->details.get<sc_Recruit_RecruitInfo>(DetailSlot::zhaomuAwardData))
            zhaoMu::refreshRedDot(activityId, info->awardlist);
        const StoreHooks& h = gameDataManager->hooks;
        if (h.isResidenceOpen && h.isResidenceOpen() && h.residenceActivityCtrl) h.residenceActivityCtrl();
        if (rebuilt) rebuilt();
    };
    // False therefore means owned, short of tokens, or a send that returned 0.
    return gameTools::sendMsg(cs_Recruit_RecruitGet(25, activityId, award.guestid), onReply) != 0;
}

namespace {

void installRecruitHooks() {
    houseHooks->activityByType[4] = [](const ActivityIconEntry& e) {
        // windowOf returns string literals, so the reply handler can keep the bare pointer. An id
        // outside 300 to 303 sends nothing.
        const char* window = windowOf(e.activityId);
        if (!window) return;
        const auto aid = static_cast<std::int32_t>(e.activityId);
        gameTools::sendMsg(cs_Recruit_RecruitInfo(24, aid), [window, aid](const MsgData& data) {
            const auto* reply = msgAs<sc_Recruit_RecruitInfo>(data);
            if (!reply) return;
            activityStore->details.set(DetailSlot::zhaomuAwardData, *reply);
            uiMgr->openUIWith(window, true, std::int64_t{aid});
        });
    };
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installRecruitHooks)

}  // namespace game::recruitFlows
