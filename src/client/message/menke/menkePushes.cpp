/*
 * Decodes three retainer pushes, applies them to the model in menkeData and announces the result.
 * For each push a decoder builds the message from the buffer, deliverPush casts it to its concrete
 * type, and a callback logs it and updates the model. The two pushes that alter an existing
 * retainer end in afterChange; the one that brings a new retainer queues it with queueNewGuest and
 * raises its own event.
 */
#include "client/message/menke/menkePushes.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

// Used for logging. The decoders below never read a result from the buffer, so the one shown here
// is whatever the message was constructed with.
bool sc_broadcast_guestattr::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("sid", sid);
    v("fight", fight);
    v("intelligence", intelligence);
    v("politics", politics);
    v("charm", charm);
    v("bookExp", bookExp);
    v("skillExp", skillExp);
    v("haloLevels", haloLevels);
    v("fight_base", fight_base);
    v("intelligence_base", intelligence_base);
    v("politics_base", politics_base);
    v("charm_base", charm_base);
    return true;
}

bool sc_broadcast_resetGuestBookSkill::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("sid", sid);
    v("bookExp", bookExp);
    v("skillExp", skillExp);
    return true;
}

bool sc_broadcast_sendNewGuest::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("guest", guest);
    return true;
}

namespace {

// The order of the reads is the wire layout. Swapping two of them still compiles but puts values
// in the wrong fields.
std::unique_ptr<MsgData> decodeGuestAttr(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_guestattr>();
    r->sid = b.ReadInt();
    r->fight = b.ReadLong();
    r->intelligence = b.ReadLong();
    r->politics = b.ReadLong();
    r->charm = b.ReadLong();
    r->bookExp = b.ReadLong();
    r->skillExp = b.ReadLong();
    // A list of variable length sits in the middle, so it has to be consumed here before the four
    // base values can be read from the right place.
    r->haloLevels = recordRead::ints(b);
    r->fight_base = b.ReadLong();
    r->intelligence_base = b.ReadLong();
    r->politics_base = b.ReadLong();
    r->charm_base = b.ReadLong();
    return r;
}

// Starts directly with the sid, as the other two pushes start with their payload: no result
// precedes it.
std::unique_ptr<MsgData> decodeBookSkill(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetGuestBookSkill>();
    r->sid = b.ReadInt();
    r->bookExp = b.ReadLong();
    r->skillExp = b.ReadLong();
    return r;
}

std::unique_ptr<MsgData> decodeNewGuest(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_sendNewGuest>();
    r->guest = p_guest_read(b);
    return r;
}

// T is deduced from the handler, so the cast always matches the callback; a message of another
// type gives null and is dropped without a call.
template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    if (const T* push = msgAs<T>(data)) handler(*push);
}

// Call it only after the new values are written: the retainer is refreshed first, then the red
// marks, and listeners hear of the change last, when the model is up to date.
void afterChange(Menke& m) {
    m.refresh();
    menkeData->refreshRed();
    eventMgr->broadcastEvent(EventType::RefreshMenkeInfo);
}

}  // namespace

void message_sc_broadcast_guestattr_callBack(const sc_broadcast_guestattr& push) {
    gameTools::printMsg("属性改变 : ", push);
    // A push that arrives before login is logged but not applied.
    if (!gameDataManager->isLoggedIn) return;
    // A sid the model does not hold is ignored, with no refresh and no event.
    Menke* m = menkeData->get(push.sid);
    if (!m) return;
    m->WL = static_cast<double>(push.fight);
    m->ZL = static_cast<double>(push.intelligence);
    m->ZZ = static_cast<double>(push.politics);
    m->ML = static_cast<double>(push.charm);
    m->exp_book = static_cast<double>(push.bookExp);
    m->exp_skill = static_cast<double>(push.skillExp);
    m->WL_base = static_cast<double>(push.fight_base);
    m->ZL_base = static_cast<double>(push.intelligence_base);
    m->ZZ_base = static_cast<double>(push.politics_base);
    m->ML_base = static_cast<double>(push.charm_base);
    // The push carries the whole halo list, so the old one is replaced, not merged; an empty list
    // leaves the retainer without halos.
    m->halos.clear();
    // Entries come in pairs: [5, 2, 7, 1] gives {5, 2} and {7, 1}. Testing i + 1 drops an unpaired
    // last entry and avoids the unsigned wrap that size() - 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < push.haloLevels.size(); i += 2)
        m->halos.push_back({push.haloLevels[i], push.haloLevels[i + 1]});
    afterChange(*m);
}

void message_sc_broadcast_resetGuestBookSkill_callBack(const sc_broadcast_resetGuestBookSkill& push) {
    gameTools::printMsg("门客经验改变 : " + std::to_string(30021), push);
    Menke* m = menkeData->get(push.sid);
    if (!m) return;
    // Only the two experience pools change; attributes and halos keep their values.
    m->exp_book = static_cast<double>(push.bookExp);
    m->exp_skill = static_cast<double>(push.skillExp);
    afterChange(*m);
}

void message_sc_broadcast_sendNewGuest_callBack(const sc_broadcast_sendNewGuest& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30024), push);
    // When the model does not accept the retainer, it is neither queued nor announced.
    if (!menkeData->addMenke(push.guest)) return;
    queueNewGuest(push.guest);
    // The sid travels as a 64-bit integer, so listeners must read the parameter as that type.
    eventMgr->broadcastEvent(EventType::Shop_GetNewGuest, false, EventParams{std::int64_t{push.guest.sid}});
}

// Pushes go straight to their callbacks instead of ProtocolManager::broadcast; the lambdas drop
// the integer argument and restore the concrete type.
GAME_REGISTER_MESSAGE(30007, "message_sc_broadcast_guestattr", decodeGuestAttr,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_guestattr_callBack, d); })
GAME_REGISTER_MESSAGE(30021, "message_sc_broadcast_resetGuestBookSkill", decodeBookSkill,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_resetGuestBookSkill_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30024, "message_sc_broadcast_sendNewGuest", decodeNewGuest, [](int, const MsgData& d) {
    deliverPush(message_sc_broadcast_sendNewGuest_callBack, d);
})

}  // namespace game
