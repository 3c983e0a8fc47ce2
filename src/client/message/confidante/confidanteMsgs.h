#pragma once
// The confidante block 2000: nine requests of this feature (command 7, the guide's grant, is the
// guide's own request, message/guide), each answered under 2000 + its command type, and the two
// pushes that bring a confidante record (30025 replaces one, 30028 adds one). No reply writes a
// confidante's experience, nor the intimacy and charm a gift adds: push 30025 brings them.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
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
    bool visitFields(FieldVisitor& v) const override;
};
p_wife_One_key p_wife_One_key_read(host::ByteBuffer& buffer);

// The holders of one standing rank.
struct p_wife_weifen : MsgRecord {
    std::vector<std::int32_t> wifeIdList;
    bool visitFields(FieldVisitor& v) const override;
};
p_wife_weifen p_wife_weifen_read(host::ByteBuffer& buffer);

// Reply 2001.
struct sc_RandomWifePort : MsgData {
    std::int32_t sid = 0;
    std::int64_t addexp = 0;
    std::vector<p_children> child;
    bool visitFields(FieldVisitor& v) const override;
};
// Reply 2002: `intimacy` is her new total.
struct sc_ChooseWifePort : MsgData {
    std::int32_t sid = 0;
    std::int64_t intimacy = 0;
    std::int64_t addexp = 0;
    std::vector<p_children> child;
    bool visitFields(FieldVisitor& v) const override;
};
// Reply 2003: `exp` is her experience left.
struct sc_SkillLevelUpWifePort : MsgData {
    std::int32_t sid = 0;
    std::int32_t skillsid = 0;
    std::int32_t skilllevel = 0;
    std::int64_t exp = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// Reply 2004: the amounts the gift added.
struct sc_GiftWifePort : MsgData {
    std::int32_t sid = 0;
    std::int64_t intimacy = 0;
    std::int64_t charm = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// Reply 2005.
struct sc_OnekeyWifePort : MsgData {
    std::int16_t energyuse = 0;
    std::vector<p_wife_One_key> wifelist;
    bool visitFields(FieldVisitor& v) const override;
};
// Replies 2006 and 2010: the result alone.
struct sc_WifeUsePill : MsgData {};
struct sc_WifeDressUp : MsgData {};
// Reply 2008.
struct sc_SetWifeStanding : MsgData {
    std::int16_t oldStanding = 0;
    std::int16_t newStanding = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// Reply 2009: one entry per standing rank from rank 1.
struct sc_getWifeStandingList : MsgData {
    std::vector<p_wife_weifen> weifenList;
    std::int32_t energy = 0;
    std::int32_t cd = 0;
    bool visitFields(FieldVisitor& v) const override;
};

// Pushes 30025 and 30028.
struct sc_broadcast_sendNewWife : MsgData {
    p_wife wife;
    bool visitFields(FieldVisitor& v) const override;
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

// `type` is the command type: 1, 2, 3, 4, 5, 6, 8, 9, 10 as named.
BuiltRequest cs_RandomWifePort(int type);
BuiltRequest cs_ChooseWifePort(int type, std::int32_t sid);
BuiltRequest cs_SkillLevelUpWifePort(int type, std::int32_t sid, std::int32_t skillsid, std::int32_t count);
BuiltRequest cs_GiftWifePort(int type, std::int32_t sid, std::int32_t itemsid, std::int32_t count);
BuiltRequest cs_OnekeyWifePort(int type);
BuiltRequest cs_WifeUsePill(int type, std::int32_t count);
BuiltRequest cs_SetWifeStanding(int type, std::int32_t wifesid, std::int16_t standing);
BuiltRequest cs_getWifeStandingList(int type);
// skinId 0: the default look.
BuiltRequest cs_WifeDressUp(int type, std::int32_t wifeId, std::int32_t skinId);

// The push handlers: 30025 replaces the owned record of her sid (none owned: nothing changes) and
// broadcasts RefreshOpenFunction; 30028 adds her, queues her reveal when her row's isShow is 1,
// has the residence redraw its people and broadcasts Shop_GetNewWife with her sid.
void message_sc_broadcast_sendNewWife_callBack(const sc_broadcast_sendNewWife& push);
void message_sc_broadcast_sendNewNewWife_callBack(const sc_broadcast_sendNewNewWife& push);

}  // namespace game
