/*
 * Tells which VIP rewards are claimed, finds their rows and prizes, and sends the claim. The
 * claimed mark is a player state in gameDataManager, which a successful claim writes and both
 * tests read.
 */
#include "client/ui/recharge/vipReward.h"

#include "client/common/gameDef.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game::vipReward {

bool isClaimed(std::int64_t sid) {
    // The key is the base plus the sid: sid 7 is state 19007. A state that is absent counts as not
    // claimed.
    const auto s = gameDataManager->getPlayerStatesByKey(kStateBase + static_cast<int>(sid));
    return s && *s == kClaimed;
}

bool isClaimedInPanel(std::int64_t sid) {
    const auto s = gameDataManager->getPlayerStatesByKey(kStateBase + static_cast<int>(sid));
    // A value of 2 is claimed here but not in isClaimed.
    return s && *s != 0;
}

std::vector<const config::Row*> rows() {
    std::vector<const config::Row*> out;
    // The loop takes references, so the pointers handed out lead to the table's rows and not to
    // copies that end with the loop.
    for (const config::Row& row : t_fuli->rows())
        if (row.getText("rootNodeName") == "nodeVip") out.push_back(&row);
    return out;
}

std::int64_t prizeOf(const config::Row& row) {
    const config::NumList award = row.getNumList("award");
    return award.empty() ? 0 : award.intAt(0);
}

void claim(std::int64_t sid, std::function<void()> done) {
    gameDef->IsPlayPowerEffect = false;
    gameTools::sendMsg(cs_playerGET_VIP_AWARD(4, static_cast<std::int32_t>(sid)),
                       [sid, done = std::move(done)](const MsgData& data) {
                           const auto* reply = msgAs<sc_playerGET_VIP_AWARD>(data);
                           gameDef->IsPlayPowerEffect = true;
                           audioMgr->playSound("get");
                           // Written before done() runs, so a redraw made there already finds the
                           // reward claimed.
                           gameDataManager->setPlayerStatesByKey(kStateBase + static_cast<int>(sid),
                                                                 kClaimed);
                           if (reply) rechargeWidgets::showNonItemAwards(reply->award);
                           if (done) done();
                       });
}

}  // namespace game::vipReward
