#pragma once
// The palace's wire block 7400: one holder of a title (p_palaceInfo), one row of the popularity
// rank (p_palace_rank), the hall info (1), declaration (2), worship salary (3) and popularity rank
// (4) requests and their replies (7401 to 7404); and the activity parameter request of block
// 1800, command 56 (reply 1856), which the hall asks for the salary multiple of activity 1914.

#include "client/message/MsgData.h"
#include "client/message/activity/activityParameterMsgs.h"  // the salary doubling (activity 1914)
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/playerRecords.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One holder of a title.
struct p_palaceInfo : MsgRecord {
    std::int32_t sid = 0;  // the title's sid
    std::string qianming;  // the holder's declaration; "" none
    std::int32_t popularity = 0;
    std::int32_t serverId = 0;
    p_playerSimpleInfo player;
    GAME_FIELDS(p_palaceInfo, sid, qianming, popularity, serverId, player)
};

// One ranked player of the popularity rank.
struct p_palace_rank : MsgRecord {
    std::int64_t pid = 0;
    std::string pname;
    std::int32_t serverid = 0;
    std::int32_t areaid = 0;  // the number the server is shown under
    std::int32_t popularity = 0;
    GAME_FIELDS(p_palace_rank, pid, pname, serverid, areaid, popularity)
};

struct sc_palaceGET_INFO : MsgData {       // 7401
    std::int8_t salary = 0;                // 0 while the player may still worship, 1 once taken
    std::vector<p_palaceInfo> palace;      // the title's holders on the player's server
    std::vector<p_palaceInfo> jwzzPalace;  // the supreme title's holders on every server
    GAME_REPLY_FIELDS(sc_palaceGET_INFO, salary, palace, jwzzPalace)
};

struct sc_palaceSET_GREETINGS : MsgData {  // 7402: the result alone
    GAME_REPLY_FIELDS(sc_palaceSET_GREETINGS)
};

struct sc_palaceGET_SALARY : MsgData {  // 7403
    std::int32_t addSalary = 0;         // gold the worship gave
    GAME_REPLY_FIELDS(sc_palaceGET_SALARY, addSalary)
};

struct sc_GET_POPULARITY_RANK : MsgData {    // 7404
    std::vector<p_palace_rank> palace_rank;  // in place order
    std::int32_t mysort = 0;                 // own place from 0; outside 0..9999: not ranked
    std::string mypname;
    std::int32_t mypopularity = 0;
    GAME_REPLY_FIELDS(sc_GET_POPULARITY_RANK, palace_rank, mysort, mypname, mypopularity)
};

struct PalaceRequestModules {
    RequestModule message_cs_palaceGET_INFO{7400, "message_cs_palaceGET_INFO", 0, {}};
    RequestModule message_cs_palaceSET_GREETINGS{7400, "message_cs_palaceSET_GREETINGS", 0, {}};
    RequestModule message_cs_palaceGET_SALARY{7400, "message_cs_palaceGET_SALARY", 0, {}};
    RequestModule message_cs_GET_POPULARITY_RANK{7400, "message_cs_GET_POPULARITY_RANK", 0, {}};
};
inline constexpr engine::Singleton<PalaceRequestModules> palaceRequests{};

// The longest declaration the wire can carry, in bytes of UTF-8 (a text's 16-bit length).
inline constexpr std::size_t kMaxDeclarationBytes = 0xFFFF;
// Whether the declaration fits the wire as it stands.
inline bool declarationFits(std::string_view text) {
    return text.size() <= kMaxDeclarationBytes;
}

struct cs_palaceGET_INFO_fields : MsgRecord {
    std::int16_t palaceSid = 0;
    GAME_FIELDS(cs_palaceGET_INFO_fields, palaceSid)
};
struct cs_palaceSET_GREETINGS_fields : MsgRecord {
    std::int16_t palaceTitleSid = 0;
    std::string text;
    GAME_FIELDS(cs_palaceSET_GREETINGS_fields, palaceTitleSid, text)
};
struct cs_palaceGET_SALARY_fields : MsgRecord {
    std::int64_t playerID = 0;  // the holder worshipped
    GAME_FIELDS(cs_palaceGET_SALARY_fields, playerID)
};

BuiltRequest cs_palaceGET_INFO(int commandType, std::int16_t palaceSid);
// A text that does not fit the wire builds nothing (logged): it is never sent cut or empty.
BuiltRequest cs_palaceSET_GREETINGS(int commandType, std::int16_t palaceTitleSid, std::string_view text);
BuiltRequest cs_palaceGET_SALARY(int commandType, std::int64_t playerID);
BuiltRequest cs_GET_POPULARITY_RANK(int commandType);

}  // namespace game
