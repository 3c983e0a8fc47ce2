#pragma once
// The welfare claims of block 7600 that the welfare hub's own panels send: the daily sign and
// the make-up of a missed day (command 3), the cumulative sign-in reward (command 10) and the
// next-day login reward (command 9). The server decides every reward and keeps every count; the
// replies carry what it granted, and the month's counts change only through the state push.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <vector>

namespace game {

inline constexpr int kWelfareBlock = 7600;

// 7603 and 7610: the reward, and the part the VIP double added (empty when none was granted).
struct sc_playerGET_SIGN_AWARD : MsgData {
    p_award award;
    std::vector<p_award> vipAward;
    GAME_REPLY_FIELDS(sc_playerGET_SIGN_AWARD, award, vipAward)
};
struct sc_playerGET_SIGN_EXTRA_AWARD : sc_playerGET_SIGN_AWARD {};
// 7609.
struct sc_playerLOGIN_SECOND_DAY_AWARD : MsgData {
    p_award award;
    GAME_REPLY_FIELDS(sc_playerLOGIN_SECOND_DAY_AWARD, award)
};

struct WelfareRequestModules {
    RequestModule message_cs_playerGET_SIGN_AWARD{kWelfareBlock, "message_cs_playerGET_SIGN_AWARD", 0, {}};
    RequestModule message_cs_playerGET_SIGN_EXTRA_AWARD{
        kWelfareBlock, "message_cs_playerGET_SIGN_EXTRA_AWARD", 0, {}};
    RequestModule message_cs_playerLOGIN_SECOND_DAY_AWARD{
        kWelfareBlock, "message_cs_playerLOGIN_SECOND_DAY_AWARD", 0, {}};
};
inline constexpr engine::Singleton<WelfareRequestModules> welfareRequests{};

// Command 3: repair false signs today, true makes up the day after the month's signs.
struct cs_playerGET_SIGN_AWARD_fields : MsgRecord {
    bool repair = false;
    GAME_FIELDS(cs_playerGET_SIGN_AWARD_fields, repair)
};
BuiltRequest cs_playerGET_SIGN_AWARD(int type, bool repair);
// Command 10: the server picks the cumulative reward.
BuiltRequest cs_playerGET_SIGN_EXTRA_AWARD(int type);
// Command 9.
BuiltRequest cs_playerLOGIN_SECOND_DAY_AWARD(int type);

}  // namespace game
