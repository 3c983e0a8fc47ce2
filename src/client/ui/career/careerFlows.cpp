/*
 * Sends the task claim, gift purchase and chest claim requests of both rounds. Each first checks
 * the model and returns false without sending when the action is not allowed. A reply is stored in
 * shiTuZhiLvData before the caller's redraw runs, so the redraw sees the new state. A purchase
 * then asks for the whole round again and redraws after that second reply.
 */
#include "client/ui/career/careerFlows.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/career/shiTuTaskRows.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupWarning.h"

#include <utility>

namespace game::careerFlows {

namespace {

// The task's day must have come; logged and refused when the task has no row.
bool dayHasCome(shiTu::Round round, std::int32_t sid) {
    const config::Row* row = dataConfigMgr::getShiTuConfig(sid);
    if (!row) {
        gameTools::logError("career journey task " + std::to_string(sid) + " has no t_sevenSignTask row");
        return false;
    }
    if (shiTu::dayReached(*row, shiTuZhiLvData->round(round).curDayNum)) return true;
    // Only a day that has not come is explained to the player; a missing row is just logged.
    uiPopupWarning::show(lang(30707));
    return false;
}

// Points and task of a claim or purchase reply.
const SevenSignTaskReply* storeTask(shiTu::Round round, const MsgData& data) {
    // A reply of another shape leaves the model untouched and returns null, which the callers take
    // as a sign not to redraw or fetch.
    const auto* reply = msgAs<SevenSignTaskReply>(data);
    if (!reply) return nullptr;
    shiTuZhiLvData->setActivePoint(round, reply->activePoint);
    shiTuZhiLvData->setTaskData(round, reply->task);
    showAwards(reply->award);
    return reply;
}

void fetchRound(shiTu::Round round, std::function<void()> then) {
    auto onInfo = [round, then = std::move(then)](const MsgData& data) {
        const auto* reply = msgAs<sc_SevenSign_GET_INFO>(data);
        if (!reply) return;
        shiTuZhiLvData->setActivityData(round, *reply);
        // An empty callback is accepted here, which is why buyGift can pass its own on untested.
        if (then) then();
    };
    if (round == shiTu::Round::A)
        gameTools::sendMsg(cs_SevenSign_GET_INFO, std::tuple{1}, onInfo);
    else
        gameTools::sendMsg(cs_SevenSign_GET_INFO_ROUND_B, std::tuple{11}, onInfo);
}

// Round B's command numbers are round A's plus 10: claim 2 becomes 12, chest 3 becomes 13 and gift
// 4 becomes 14. The info requests 1 and 11 in fetchRound follow the same step.
int command(shiTu::Round round, int roundA) {
    return round == shiTu::Round::A ? roundA : roundA + 10;
}

}  // namespace

void showAwards(const p_award& award) {
    // Awards of type Item get no popup here; a missing amount is shown as 0.
    for (const AwardItem& a : gameTools::analyzeAward(award))
        if (a.type != EAwardType::Item) uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0));
}

bool claimTask(shiTu::Round round, std::int32_t sid, std::function<void()> rebind) {
    if (!dayHasCome(round, sid)) return false;
    auto onReply = [round, rebind = std::move(rebind)](const MsgData& data) {
        if (storeTask(round, data) && rebind) rebind();
    };
    // The encoder and the command number must belong to the same round, so both are chosen from
    // it.
    const auto encoder = round == shiTu::Round::A ? cs_SevenSign_GET_AWARD : cs_SevenSign_GET_AWARD_ROUND_B;
    // True means that the request went out, not that the claim was granted; the outcome arrives in
    // onReply.
    return gameTools::sendMsg(encoder(command(round, 2), sid), onReply) != 0;
}

bool buyGift(shiTu::Round round, std::int32_t sid, std::function<void()> rebind) {
    if (!dayHasCome(round, sid)) return false;
    auto onReply = [round, rebind = std::move(rebind)](const MsgData& data) {
        // The callback is handed on rather than run here, so the window is redrawn once, from the
        // refreshed info.
        if (storeTask(round, data)) fetchRound(round, rebind);
    };
    const auto encoder = round == shiTu::Round::A ? cs_SevenSign_BUY_DISCOUNTED_GIFT
                                                  : cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B;
    return gameTools::sendMsg(encoder(command(round, 4), sid), onReply) != 0;
}

bool claimChest(shiTu::Round round, int slot, std::function<void()> redrawBar) {
    // A closed or already opened chest is refused silently, with no message and no request.
    if (shiTuZhiLvData->chestState(round, slot) != shiTu::ChestState::Full) return false;
    auto onReply = [round, redrawBar = std::move(redrawBar)](const MsgData& data) {
        const auto* reply = msgAs<sc_SevenSign_GET_ACTIVE_POINT_AWARD>(data);
        if (!reply) return;
        showAwards(reply->award);
        // Marks the chest named by the reply as claimed before the bar is redrawn, so that
        // chestState can take it into account.
        shiTuZhiLvData->addActivePointAward(round, reply->sid);
        if (redrawBar) redrawBar();
    };
    const auto encoder = round == shiTu::Round::A ? cs_SevenSign_GET_ACTIVE_POINT_AWARD
                                                  : cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B;
    return gameTools::sendMsg(encoder(command(round, 3), shiTu::chestSid(round, slot)), onReply) != 0;
}

}  // namespace game::careerFlows
