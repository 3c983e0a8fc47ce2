/*
 * Words the contest's countdown lines and connects its windows to the model. The round lines read
 * the shared round data on each call, the end test on server time and the round countdown on the
 * engine's real time. openContest nests its loads, so each starts from the callback of the one
 * before and UIJuedi opens last. installJuediOpeners, run by the framework load hook, puts the
 * openers into their slots.
 */
#include "client/ui/Activities/juedi/juediWindows.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/house/houseData.h"
#include "client/message/juedi/juediYamenMsgs.h"
#include "platform/engine/Clock.h"

#include <optional>

namespace game::juediWindows {

namespace {
double realNow() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}
}  // namespace

bool pastLastRound(int days) {
    const std::vector<JuediRound>& rounds = juediData->rounds;
    if (rounds.empty()) return false;
    // Round times are in milliseconds and serverTime in seconds: a last round at 1000000 with days
    // 0 gives a limit of 1000.
    const double end = static_cast<double>(rounds.back().time + days * juedi::kDayMs) / 1000.0;
    return gameDataManager->serverTime > end;
}

std::string roundLine(bool withEnd) {
    // The two-day test comes first because whatever passes it also passes the one-day test.
    if (withEnd && pastLastRound(2)) return lang(14007);
    if (withEnd && pastLastRound(1)) return lang(17964);
    return lang(17903, juediData->roundNumber);
}

std::string roundCountdown() {
    if (juediData->isRoundEnd()) return lang(17901);
    return lang(17902, gameTools::transHMS(juediData->roundEndTime - realNow()));
}

std::string activityCountdown(const p_rank_activity* entry) {
    if (!entry) return {};
    const std::string left = gameTools::transHMS(entry->countdown);
    switch (entry->curState) {
        case 0:
        case 3:
            return "<color=#FF4B4BFF>活动已结束</color>";
        case 1:
            return "活动结束倒计时：" + left;
        case 2:
            return "领取奖励倒计时：" + left;
        case 5:
            return lang(15426, left);
        default:
            return {};
    }
}

bool OncePerSecond::due() {
    const double now = realNow();
    if (set_ && now < next_) return false;
    set_ = true;
    // Counts from the call that passed, so a late frame moves the next one: passing at 11.3 makes
    // 12.3 the next due time.
    next_ = now + 1.0;
    return true;
}

}  // namespace game::juediWindows

namespace game {

namespace {
void openContest(const ActivityIconEntry&) {
    juediData->loadCities([] {
        juediData->loadAwards([] { juediData->loadYamenInfo([] { uiMgr->openUI("UIJuedi", true); }); });
    });
}
}  // namespace

void openJuediFightLog() {
    juediData->loadFightLog([] { uiMgr->openUI("UIJuediYamenFightLog", true); });
}

void traceJuediTarget(std::int32_t serverID, std::int64_t playerID, std::function<bool()> wanted) {
    gameTools::sendMsg(cs_Juedi_YaMenGET_TARGET_YAMEN, std::tuple{8, serverID, playerID},
                       [wanted = std::move(wanted)](const MsgData& d) {
                           const auto* reply = msgAs<sc_YaMenGET_TARGET_YAMEN>(d);
                           // The question is asked when the reply arrives, not when the request is
                           // sent; an empty function counts as yes.
                           if (!reply || (wanted && !wanted())) return;
                           juediYamenData->setYamenZhuishaTargetData(*reply);
                           juediData->openYamen(JuediYamenParam{.hideMain = true, .fromTrace = true});
                       });
}

void installJuediOpeners() {
    houseHooks->activityById[activityId::kElimination] = &openContest;
    juediData->openYamenWindow = [](std::int64_t uuid, const std::optional<JuediYamenParam>& param) {
        uiMgr->openUIWith("UIJuediYamenWrap", true, std::int64_t{juedi::kActivityId}, uuid, param);
    };
}

GAME_ON_FRAMEWORK_LOAD(installJuediOpeners)

}  // namespace game
