/*
 * Turns the three activity pushes from wire bytes into typed records and hands each to its
 * callback. The decoder registered for a command fills a new message object, and deliver then
 * passes it on when its type matches. The state and step pushes each walk one table of lists,
 * which both the decoder and visitFields use, so the table's order is the wire order. No result
 * code is read ahead of the lists, unlike in the activity replies.
 */
#include "client/message/activity/activityPushMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

// The reads consume the buffer in sequence, so their order must match p_activity_state_write; a
// swap would shift every later record in the list.
p_activity_state p_activity_state_read(host::ByteBuffer& b) {
    p_activity_state r;
    r.sid = b.ReadInt();
    r.state = b.ReadByte();
    return r;
}
void p_activity_state_write(host::ByteBuffer& b, const p_activity_state& r) {
    b.WriteInt(r.sid);
    b.WriteByte(r.state);
}
// Returns true with each field reported, in the same order as the wire.
bool p_activity_state::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("state", state);
    return true;
}

p_activity_step p_activity_step_read(host::ByteBuffer& b) {
    p_activity_step r;
    r.sid = b.ReadInt();
    r.step = b.ReadInt();
    // The countdown follows the phase; all three fields are read as Ints, so swapping two would
    // decode without an error and put values in the wrong fields.
    r.countdown = b.ReadInt();
    return r;
}
void p_activity_step_write(host::ByteBuffer& b, const p_activity_step& r) {
    b.WriteInt(r.sid);
    b.WriteInt(r.step);
    b.WriteInt(r.countdown);
}
bool p_activity_step::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("step", step);
    v("countdown", countdown);
    return true;
}

// The push has no fields; its arrival is the whole message.
bool sc_broadcast_sendActivityStart::visitFields(FieldVisitor&) const {
    return true;
}

// Each push's lists in wire order, under their names: one table serves the reader and the log.
template <class Push, class Fn>
void forStateLists(Push& p, Fn&& fn) {
    // Lists are told apart by position alone, so a new or moved entry here changes what the
    // decoder expects on the wire.
    fn("fightsid", p.fightsid);
    fn("ranksid", p.ranksid);
    fn("awardsid", p.awardsid);
    fn("recruitsid", p.recruitsid);
    fn("chargesid", p.chargesid);
    fn("serverranksid", p.serverranksid);
    fn("festivalchargesid", p.festivalchargesid);
    fn("fundsid", p.fundsid);
    fn("loginsid", p.loginsid);
    fn("festivalgoldusesid", p.festivalgoldusesid);
    fn("multipleawardchargesid", p.multipleawardchargesid);
    fn("battlecitysid", p.battlecitysid);
}

template <class Push, class Fn>
void forStepLists(Push& p, Fn&& fn) {
    // This order is not that of the state table: fundstep comes before serverrankstep here, while
    // fundsid comes after serverranksid there. The explore and group purchase lists have no state
    // counterpart.
    fn("fightstep", p.fightstep);
    fn("rankstep", p.rankstep);
    fn("awardstep", p.awardstep);
    fn("recruitstep", p.recruitstep);
    fn("chargestep", p.chargestep);
    fn("fundstep", p.fundstep);
    fn("serverrankstep", p.serverrankstep);
    fn("explorestep", p.explorestep);
    fn("festivalchargestep", p.festivalchargestep);
    fn("loginstep", p.loginstep);
    fn("festivalgoldusestep", p.festivalgoldusestep);
    fn("multipleawardchargestep", p.multipleawardchargestep);
    fn("grouppurchasestep", p.grouppurchasestep);
    fn("battlecitychangelist", p.battlecitychangelist);
}

bool sc_broadcast_sendActivityState::visitFields(FieldVisitor& v) const {
    // Push is deduced as const here, so the visitor sees read-only lists; the decoder passes a
    // mutable object through the same table.
    forStateLists(*this, [&v](const char* name, const auto& list) { v(name, list); });
    return true;
}

bool sc_broadcast_sendActivityStep::visitFields(FieldVisitor& v) const {
    forStepLists(*this, [&v](const char* name, const auto& list) { v(name, list); });
    return true;
}

namespace {

// Leaves the buffer untouched, as there is nothing to read.
std::unique_ptr<MsgData> decodeStart(host::ByteBuffer&) {
    return std::make_unique<sc_broadcast_sendActivityStart>();
}

// A cut-short push fails the buffer; the dispatcher then drops it before any handler runs.
std::unique_ptr<MsgData> decodeState(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_sendActivityState>();
    // The name is ignored when reading. The lambda names the exact vector type, so a list of
    // another record type added to the table would not compile.
    forStateLists(*r, [&b](const char*, std::vector<p_activity_state>& list) {
        list = recordRead::list<p_activity_state>(b, p_activity_state_read);
    });
    return r;
}

std::unique_ptr<MsgData> decodeStep(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_sendActivityStep>();
    forStepLists(*r, [&b](const char*, std::vector<p_activity_step>& list) {
        list = recordRead::list<p_activity_step>(b, p_activity_step_read);
    });
    return r;
}

template <class T>
void deliver(void (*handler)(const T&), const MsgData& data) {
    // A message of another type gives null and is dropped without calling the handler.
    if (const T* push = msgAs<T>(data)) handler(*push);
}

}  // namespace

// T is deduced from the callback's parameter, so it must be the type that the decoder beside it
// creates.
GAME_REGISTER_MESSAGE(30031, "message_sc_broadcast_sendActivityStart", decodeStart,
                      [](int, const MsgData& d) {
                          deliver(message_sc_broadcast_sendActivityStart_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30023, "message_sc_broadcast_sendActivityState", decodeState,
                      [](int, const MsgData& d) {
                          deliver(message_sc_broadcast_sendActivityState_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30029, "message_sc_broadcast_sendActivityStep", decodeStep, [](int, const MsgData& d) {
    deliver(message_sc_broadcast_sendActivityStep_callBack, d);
})

}  // namespace game
