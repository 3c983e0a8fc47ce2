#pragma once
// The visit block 7100: the visit state (command 1), a visit or a one-key visit (command 2), a
// disaster relief (command 3) and the automatic-relief settings (command 4). Replies 7101 to
// 7103 end with the same five fields, the visit state; 7104 carries the result alone. Key 7102
// is read as the visit result only: the other layout the message set defines under that key
// belongs to a request the client never sends.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

inline constexpr int kXunfangBlock = 7100;

// Command 2's subType.
namespace xunfangSubType {
inline constexpr std::int8_t kOne = 0;
inline constexpr std::int8_t kOneKey = 1;
}  // namespace xunfangSubType
// Command 3's subType.
namespace zhenzaiSubType {
inline constexpr std::int8_t kMoney = 2;
inline constexpr std::int8_t kGold = 3;
inline constexpr std::int8_t kFood = 4;
}  // namespace zhenzaiSubType

// One visit made.
struct p_xunfangmodel : MsgRecord {
    std::int32_t xunFangSid = 0;   // t_xunFangEvent id
    std::int32_t beautySid = 0;    // the confidante met (events of type 1)
    std::int32_t nowHaoGanDu = 0;  // her fondness level after the visit, 0 to 4
    p_award award;
    GAME_FIELDS(p_xunfangmodel, xunFangSid, beautySid, nowHaoGanDu, award)
};

// The five fields that end replies 7101, 7102 and 7103.
struct XunfangState : MsgRecord {
    std::int16_t maxCount = 0;  // stamina cap
    std::int16_t count = 0;     // stamina
    std::int16_t fortune = 0;
    std::int32_t xfcd = 0;  // seconds to the next stamina point; 0: no stamina period runs
    std::int32_t yscd = 0;  // seconds left in the fortune period; 0: none runs
    GAME_FIELDS(XunfangState, maxCount, count, fortune, xfcd, yscd)
};

// A reply that carries the visit state. The log and the JSON give the state's fields beside the
// result rather than nested under a name, so the reply reads and visits them itself.
struct XunfangStateReply : MsgData {
    XunfangState state;
    static void readWire(host::ByteBuffer& buffer, XunfangStateReply& r);
    bool visitFields(FieldVisitor& v) const override;
};

// 7101
struct sc_xunfangGET_INFO : XunfangStateReply {};
// 7102: the visits made, in order (one for a single visit), then the state after them.
struct sc_xunfangXUNFANG : XunfangStateReply {
    std::vector<p_xunfangmodel> list;
    static void readWire(host::ByteBuffer& buffer, sc_xunfangXUNFANG& r);
    bool visitFields(FieldVisitor& v) const override;
};
// 7103
struct sc_xunfangZHEN_ZAI : XunfangStateReply {};
// 7104: the result alone.
struct sc_xunfangSET_AUTO_ZHENZAI : MsgData {
    GAME_REPLY_FIELDS(sc_xunfangSET_AUTO_ZHENZAI)
};

struct XunfangRequestModules {
    RequestModule message_cs_xunfangGET_INFO{kXunfangBlock, "message_cs_xunfangGET_INFO", 0, {}};
    RequestModule message_cs_xunfangXUNFANG{kXunfangBlock, "message_cs_xunfangXUNFANG", 0, {}};
    RequestModule message_cs_xunfangZHEN_ZAI{kXunfangBlock, "message_cs_xunfangZHEN_ZAI", 0, {}};
    RequestModule message_cs_xunfangSET_AUTO_ZHENZAI{
        kXunfangBlock, "message_cs_xunfangSET_AUTO_ZHENZAI", 0, {}};
};
inline constexpr engine::Singleton<XunfangRequestModules> xunfangRequests{};

// Command 1: no further field.
BuiltRequest cs_xunfangGET_INFO(int type);
// Command 2: subType (8-bit), 0 one visit, 1 every stamina point at once.
struct cs_xunfangXUNFANG_fields : MsgRecord {
    std::int8_t subType = 0;
    GAME_FIELDS(cs_xunfangXUNFANG_fields, subType)
};
using cs_xunfangZHEN_ZAI_fields = cs_xunfangXUNFANG_fields;
BuiltRequest cs_xunfangXUNFANG(int type, std::int8_t subType);
// Command 3: subType (8-bit), 2 silver, 3 gold, 4 food.
BuiltRequest cs_xunfangZHEN_ZAI(int type, std::int8_t subType);
// Command 4: food and money (8-bit, 1 on, 0 off), then maxValue (16-bit), the fortune up to
// which the server relieves by itself.
struct cs_xunfangSET_AUTO_ZHENZAI_fields : MsgRecord {
    std::int8_t food = 0;
    std::int8_t money = 0;
    std::int16_t maxValue = 0;
    GAME_FIELDS(cs_xunfangSET_AUTO_ZHENZAI_fields, food, money, maxValue)
};
BuiltRequest cs_xunfangSET_AUTO_ZHENZAI(int type, std::int8_t food, std::int8_t money, std::int16_t maxValue);

}  // namespace game
