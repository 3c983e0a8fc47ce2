#pragma once
// The confidante block 2000: nine requests of this feature (command 7, the guide's grant, is the
// guide's own request, message/guide), each answered under 2000 + its command type, and the two
// pushes that bring a confidante record (30025 replaces one, 30028 adds one). No reply writes a
// confidante's experience, nor the intimacy and charm a gift adds: push 30025 brings them. The
// pushes' handlers write the confidante model and live beside it (client/gameData/confidante).

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/wifeRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One confidante of the one-key summon.
struct p_wife_One_key : MsgRecord {
    std::int32_t sid = 0;
    std::int64_t addexp = 0;
    bool ismiracle = false;
    GAME_FIELDS(p_wife_One_key, sid, addexp, ismiracle)
};

// The holders of one standing rank.
struct p_wife_weifen : MsgRecord {
    std::vector<std::int32_t> wifeIdList;
    GAME_FIELDS(p_wife_weifen, wifeIdList)
};

// Reply 2001.
struct sc_RandomWifePort : MsgData {
    std::int32_t sid = 0;
    std::int64_t addexp = 0;
    std::vector<p_children> child;
    GAME_REPLY_FIELDS(sc_RandomWifePort, sid, addexp, child)
};
// Reply 2002: `intimacy` is her new total.
struct sc_ChooseWifePort : MsgData {
    std::int32_t sid = 0;
    std::int64_t intimacy = 0;
    std::int64_t addexp = 0;
    std::vector<p_children> child;
    GAME_REPLY_FIELDS(sc_ChooseWifePort, sid, intimacy, addexp, child)
};
// Reply 2003: `exp` is her experience left.
struct sc_SkillLevelUpWifePort : MsgData {
    std::int32_t sid = 0;
    std::int32_t skillsid = 0;
    std::int32_t skilllevel = 0;
    std::int64_t exp = 0;
    GAME_REPLY_FIELDS(sc_SkillLevelUpWifePort, sid, skillsid, skilllevel, exp)
};
// Reply 2004: the amounts the gift added.
struct sc_GiftWifePort : MsgData {
    std::int32_t sid = 0;
    std::int64_t intimacy = 0;
    std::int64_t charm = 0;
    GAME_REPLY_FIELDS(sc_GiftWifePort, sid, intimacy, charm)
};
// Reply 2005.
struct sc_OnekeyWifePort : MsgData {
    std::int16_t energyuse = 0;
    std::vector<p_wife_One_key> wifelist;
    GAME_REPLY_FIELDS(sc_OnekeyWifePort, energyuse, wifelist)
};
// Replies 2006 and 2010: the result alone.
struct sc_WifeUsePill : MsgData {
    GAME_REPLY_FIELDS(sc_WifeUsePill)
};
struct sc_WifeDressUp : MsgData {
    GAME_REPLY_FIELDS(sc_WifeDressUp)
};
// Reply 2008.
struct sc_SetWifeStanding : MsgData {
    std::int16_t oldStanding = 0;
    std::int16_t newStanding = 0;
    GAME_REPLY_FIELDS(sc_SetWifeStanding, oldStanding, newStanding)
};
// Reply 2009: one entry per standing rank from rank 1.
struct sc_getWifeStandingList : MsgData {
    std::vector<p_wife_weifen> weifenList;
    std::int32_t energy = 0;
    std::int32_t cd = 0;
    GAME_REPLY_FIELDS(sc_getWifeStandingList, weifenList, energy, cd)
};

// Pushes 30025 and 30028.
struct sc_broadcast_sendNewWife : MsgData {
    p_wife wife;
    GAME_FIELDS(sc_broadcast_sendNewWife, wife)
    // p_wife is read by its records reader, which also dresses her skins.
    static void readWire(host::ByteBuffer& b, sc_broadcast_sendNewWife& r) { r.wife = p_wife_read(b); }
};
struct sc_broadcast_sendNewNewWife : sc_broadcast_sendNewWife {};

struct ConfidanteRequestModules {
    RequestModule message_cs_RandomWifePort{2000, "RandomWifePort", 0, {}};
    RequestModule message_cs_ChooseWifePort{2000, "ChooseWifePort", 0, {}};
    RequestModule message_cs_SkillLevelUpWifePort{2000, "SkillLevelUpWifePort", 0, {}};
    RequestModule message_cs_GiftWifePort{2000, "GiftWifePort", 0, {}};
    RequestModule message_cs_OnekeyWifePort{2000, "OnekeyWifePort", 0, {}};
    RequestModule message_cs_WifeUsePill{2000, "WifeUsePill", 0, {}};
    RequestModule message_cs_SetWifeStanding{2000, "SetWifeStanding", 0, {}};
    RequestModule message_cs_getWifeStandingList{2000, "getWifeStandingList", 0, {}};
    RequestModule message_cs_WifeDressUp{2000, "WifeDressUp", 0, {}};
};
inline constexpr engine::Singleton<ConfidanteRequestModules> confidanteRequests{};

// The fields of the requests that carry some, in wire order.
struct cs_ChooseWifePort_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_ChooseWifePort_fields, sid)
};
struct cs_SkillLevelUpWifePort_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t skillsid = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_SkillLevelUpWifePort_fields, sid, skillsid, count)
};
struct cs_GiftWifePort_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t itemsid = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_GiftWifePort_fields, sid, itemsid, count)
};
struct cs_WifeUsePill_fields : MsgRecord {
    std::int32_t count = 0;
    GAME_FIELDS(cs_WifeUsePill_fields, count)
};
struct cs_SetWifeStanding_fields : MsgRecord {
    std::int32_t wifesid = 0;
    std::int16_t standing = 0;
    GAME_FIELDS(cs_SetWifeStanding_fields, wifesid, standing)
};
// skinId 0: the default look.
struct cs_WifeDressUp_fields : MsgRecord {
    std::int32_t wifeId = 0;
    std::int32_t skinId = 0;
    GAME_FIELDS(cs_WifeDressUp_fields, wifeId, skinId)
};

// `type` is the command type: 1, 2, 3, 4, 5, 6, 8, 9, 10 as named.
BuiltRequest cs_RandomWifePort(int type);
BuiltRequest cs_ChooseWifePort(int type, std::int32_t sid);
BuiltRequest cs_SkillLevelUpWifePort(int type, std::int32_t sid, std::int32_t skillsid, std::int32_t count);
BuiltRequest cs_GiftWifePort(int type, std::int32_t sid, std::int32_t itemsid, std::int32_t count);
BuiltRequest cs_OnekeyWifePort(int type);
BuiltRequest cs_WifeUsePill(int type, std::int32_t count);
BuiltRequest cs_SetWifeStanding(int type, std::int32_t wifesid, std::int16_t standing);
BuiltRequest cs_getWifeStandingList(int type);
BuiltRequest cs_WifeDressUp(int type, std::int32_t wifeId, std::int32_t skinId);

}  // namespace game
