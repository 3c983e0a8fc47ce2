#include "client/message/confidante/confidanteMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/eventManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

p_wife_One_key p_wife_One_key_read(host::ByteBuffer& b) {
    p_wife_One_key r;
    r.sid = b.ReadInt();
    r.addexp = b.ReadLong();
    r.ismiracle = b.ReadBoolean();
    return r;
}

p_wife_weifen p_wife_weifen_read(host::ByteBuffer& b) {
    p_wife_weifen r;
    r.wifeIdList = recordRead::ints(b);
    return r;
}

bool p_wife_One_key::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("addexp", addexp);
    v("ismiracle", ismiracle);
    return true;
}

bool p_wife_weifen::visitFields(FieldVisitor& v) const {
    v("wifeIdList", wifeIdList);
    return true;
}

bool sc_RandomWifePort::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("addexp", addexp);
    v("child", child);
    return true;
}

bool sc_ChooseWifePort::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("intimacy", intimacy);
    v("addexp", addexp);
    v("child", child);
    return true;
}

bool sc_SkillLevelUpWifePort::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("skillsid", skillsid);
    v("skilllevel", skilllevel);
    v("exp", exp);
    return true;
}

bool sc_GiftWifePort::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("intimacy", intimacy);
    v("charm", charm);
    return true;
}

bool sc_OnekeyWifePort::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("energyuse", energyuse);
    v("wifelist", wifelist);
    return true;
}

bool sc_SetWifeStanding::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("oldStanding", oldStanding);
    v("newStanding", newStanding);
    return true;
}

bool sc_getWifeStandingList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("weifenList", weifenList);
    v("energy", energy);
    v("cd", cd);
    return true;
}

bool sc_broadcast_sendNewWife::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("wife", wife);
    return true;
}

namespace {

std::vector<p_children> readChildren(host::ByteBuffer& in) {
    return recordRead::list<p_children>(in, p_children_read);
}

std::unique_ptr<MsgData> decodeRandom(host::ByteBuffer& b) {
    return recordRead::reply<sc_RandomWifePort>(b, [](sc_RandomWifePort& r, host::ByteBuffer& in) {
        r.sid = in.ReadInt();
        r.addexp = in.ReadLong();
        r.child = readChildren(in);
    });
}

std::unique_ptr<MsgData> decodeChoose(host::ByteBuffer& b) {
    return recordRead::reply<sc_ChooseWifePort>(b, [](sc_ChooseWifePort& r, host::ByteBuffer& in) {
        r.sid = in.ReadInt();
        r.intimacy = in.ReadLong();
        r.addexp = in.ReadLong();
        r.child = readChildren(in);
    });
}

std::unique_ptr<MsgData> decodeSkill(host::ByteBuffer& b) {
    return recordRead::reply<sc_SkillLevelUpWifePort>(b,
                                                      [](sc_SkillLevelUpWifePort& r, host::ByteBuffer& in) {
                                                          r.sid = in.ReadInt();
                                                          r.skillsid = in.ReadInt();
                                                          r.skilllevel = in.ReadInt();
                                                          r.exp = in.ReadLong();
                                                      });
}

std::unique_ptr<MsgData> decodeGift(host::ByteBuffer& b) {
    return recordRead::reply<sc_GiftWifePort>(b, [](sc_GiftWifePort& r, host::ByteBuffer& in) {
        r.sid = in.ReadInt();
        r.intimacy = in.ReadLong();
        r.charm = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeOnekey(host::ByteBuffer& b) {
    return recordRead::reply<sc_OnekeyWifePort>(b, [](sc_OnekeyWifePort& r, host::ByteBuffer& in) {
        r.energyuse = in.ReadShort();
        r.wifelist = recordRead::list<p_wife_One_key>(in, p_wife_One_key_read);
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeStanding(host::ByteBuffer& b) {
    return recordRead::reply<sc_SetWifeStanding>(b, [](sc_SetWifeStanding& r, host::ByteBuffer& in) {
        r.oldStanding = in.ReadShort();
        r.newStanding = in.ReadShort();
    });
}

std::unique_ptr<MsgData> decodeStandingList(host::ByteBuffer& b) {
    return recordRead::reply<sc_getWifeStandingList>(b, [](sc_getWifeStandingList& r, host::ByteBuffer& in) {
        r.weifenList = recordRead::list<p_wife_weifen>(in, p_wife_weifen_read);
        r.energy = in.ReadInt();
        r.cd = in.ReadInt();
    });
}

template <class Push>
std::unique_ptr<MsgData> decodeWifePush(host::ByteBuffer& b) {
    auto r = std::make_unique<Push>();
    r->wife = p_wife_read(b);
    return r;
}

template <class Write>
BuiltRequest build(RequestModule ConfidanteRequestModules::*which, int type, Write&& write) {
    RequestModule& module = (*confidanteRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    write(b);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

using M = ConfidanteRequestModules;

BuiltRequest cs_RandomWifePort(int type) {
    return buildCommandRequest(confidanteRequests->message_cs_RandomWifePort, type);
}
BuiltRequest cs_ChooseWifePort(int type, std::int32_t sid) {
    return build(&M::message_cs_ChooseWifePort, type, [&](host::ByteBuffer& b) { b.WriteInt(sid); });
}
BuiltRequest cs_SkillLevelUpWifePort(int type, std::int32_t sid, std::int32_t skillsid, std::int32_t count) {
    return build(&M::message_cs_SkillLevelUpWifePort, type, [&](host::ByteBuffer& b) {
        b.WriteInt(sid);
        b.WriteInt(skillsid);
        b.WriteInt(count);
    });
}
BuiltRequest cs_GiftWifePort(int type, std::int32_t sid, std::int32_t itemsid, std::int32_t count) {
    return build(&M::message_cs_GiftWifePort, type, [&](host::ByteBuffer& b) {
        b.WriteInt(sid);
        b.WriteInt(itemsid);
        b.WriteInt(count);
    });
}
BuiltRequest cs_OnekeyWifePort(int type) {
    return buildCommandRequest(confidanteRequests->message_cs_OnekeyWifePort, type);
}
BuiltRequest cs_WifeUsePill(int type, std::int32_t count) {
    return build(&M::message_cs_WifeUsePill, type, [&](host::ByteBuffer& b) { b.WriteInt(count); });
}
BuiltRequest cs_SetWifeStanding(int type, std::int32_t wifesid, std::int16_t standing) {
    return build(&M::message_cs_SetWifeStanding, type, [&](host::ByteBuffer& b) {
        b.WriteInt(wifesid);
        b.WriteShort(standing);
    });
}
BuiltRequest cs_getWifeStandingList(int type) {
    return buildCommandRequest(confidanteRequests->message_cs_getWifeStandingList, type);
}
BuiltRequest cs_WifeDressUp(int type, std::int32_t wifeId, std::int32_t skinId) {
    return build(&M::message_cs_WifeDressUp, type, [&](host::ByteBuffer& b) {
        b.WriteInt(wifeId);
        b.WriteInt(skinId);
    });
}

void message_sc_broadcast_sendNewWife_callBack(const sc_broadcast_sendNewWife& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30025), push);
    confidanteData->setWifeData(push.wife);
}

void message_sc_broadcast_sendNewNewWife_callBack(const sc_broadcast_sendNewNewWife& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30028), push);
    if (confidanteData->getWifeDataById(push.wife.sid)) {
        // A second grant of one she already is would list her twice.
        gameTools::logError("confidante " + std::to_string(push.wife.sid) + " gained again; record replaced");
        confidanteData->setWifeData(push.wife);
        return;
    }
    confidanteData->addNewWifeData(push.wife);
    queueNewWife(push.wife);
    if (revealHooks->refreshHouseNpc) revealHooks->refreshHouseNpc();
    eventMgr->broadcastEvent(EventType::Shop_GetNewWife, false, EventParams{std::int64_t{push.wife.sid}});
}

namespace {

template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    if (const T* push = msgAs<T>(data)) handler(*push);
}

}  // namespace

GAME_REGISTER_MESSAGE(2001, "message_sc_RandomWifePort", decodeRandom, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2002, "message_sc_ChooseWifePort", decodeChoose, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2003, "message_sc_SkillLevelUpWifePort", decodeSkill, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2004, "message_sc_GiftWifePort", decodeGift, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2005, "message_sc_OnekeyWifePort", decodeOnekey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2006, "message_sc_WifeUsePill", decodeResultOnly<sc_WifeUsePill>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2008, "message_sc_SetWifeStanding", decodeStanding, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2009, "message_sc_getWifeStandingList", decodeStandingList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2010, "message_sc_WifeDressUp", decodeResultOnly<sc_WifeDressUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30025, "message_sc_broadcast_sendNewWife", decodeWifePush<sc_broadcast_sendNewWife>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_sendNewWife_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30028, "message_sc_broadcast_sendNewNewWife",
                      decodeWifePush<sc_broadcast_sendNewNewWife>, [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_sendNewNewWife_callBack, d);
                      })

}  // namespace game
