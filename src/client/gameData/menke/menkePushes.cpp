// The retainer pushes applied to the retainer model. A push naming a retainer the model does not
// hold is logged and changes nothing.

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/menke/menkePushes.h"

#include <string>

namespace game {

namespace {

// The type comes from the handler passed in, not from the decoder, so each registration below must
// name the same struct in both places. A message that msgAs cannot give as that type is dropped
// without calling the handler.
template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    if (const T* push = msgAs<T>(data)) handler(*push);
}

// The order matters: refresh() derives the retainer's values from the fields just written, the
// model's red flags follow, and the event goes out last so that listeners read finished values.
// Write every field before calling this.
void afterChange(Menke& m) {
    m.refresh();
    menkeData->refreshRed();
    eventMgr->broadcastEvent(EventType::RefreshMenkeInfo);
}

}  // namespace

void message_sc_broadcast_guestattr_callBack(const sc_broadcast_guestattr& push) {
    gameTools::printMsg("属性改变 : ", push);
    // Tested before get(), so a push dropped here does not also log an unknown retainer.
    if (!gameDataManager->isLoggedIn) return;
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
    // The push replaces the whole list, and an empty one leaves the retainer without halos. The
    // numbers come as sid, level pairs: 3, 2, 5, 1 gives halo 3 at level 2 and halo 5 at level 1.
    // Comparing i + 1 with the size skips an unpaired last number and handles an empty list.
    m->halos.clear();
    for (std::size_t i = 0; i + 1 < push.haloLevels.size(); i += 2)
        m->halos.push_back({push.haloLevels[i], push.haloLevels[i + 1]});
    afterChange(*m);
}

void message_sc_broadcast_resetGuestBookSkill_callBack(const sc_broadcast_resetGuestBookSkill& push) {
    gameTools::printMsg("门客经验改变 : " + std::to_string(30021), push);
    Menke* m = menkeData->get(push.sid);
    if (!m) return;
    // Both numbers are new totals that overwrite the held ones, so applying the same push twice
    // changes nothing more.
    m->exp_book = static_cast<double>(push.bookExp);
    m->exp_skill = static_cast<double>(push.skillExp);
    afterChange(*m);
}

void message_sc_broadcast_sendNewGuest_callBack(const sc_broadcast_sendNewGuest& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30024), push);
    // The retainer must be in the model before it is queued and announced, so that whoever handles
    // the event can look it up by sid. One that cannot be built gets neither.
    if (!menkeData->addMenke(push.guest)) return;
    queueNewGuest(push.guest);
    eventMgr->broadcastEvent(EventType::Shop_GetNewGuest, false, EventParams{std::int64_t{push.guest.sid}});
}

GAME_REGISTER_MESSAGE(30007, "message_sc_broadcast_guestattr", wire::decode<sc_broadcast_guestattr>,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_guestattr_callBack, d); })
GAME_REGISTER_MESSAGE(30021, "message_sc_broadcast_resetGuestBookSkill",
                      wire::decode<sc_broadcast_resetGuestBookSkill>, [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_resetGuestBookSkill_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30024, "message_sc_broadcast_sendNewGuest", wire::decode<sc_broadcast_sendNewGuest>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_sendNewGuest_callBack, d);
                      })

}  // namespace game
