/*
 * Decodes the arena replies of blocks 7700 and 2600 and builds the matching requests. A decoder
 * registered under a reply key reads the fields in wire order and hands rows to readPlayer,
 * readGuest or readLog, which give one row type for either block. The template flag X is fixed at
 * registration, so nothing in the buffer is looked at to tell the blocks apart. Going out, each
 * builder takes a module from yamenRequests and passes it on with the command type and, where
 * there are any, a filled fields record. No decoder keeps state between calls.
 */
#include "client/message/yamen/yamenMsgs.h"

#include "client/message/Request.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

namespace {

// The own server's rows in the shape both arenas share (server 0).
YamenPlayer readPlayer(host::ByteBuffer& b, bool crossServer) {
    // YamenPlayer is an alias of the cross-server record, so that row is returned just as it was
    // read. The flag must match the block: with the wrong one the read stops at the wrong place
    // and everything after this row is misread as well.
    if (crossServer) return wire::read<p_server_yamen_simpleInfo>(b);
    const auto own = wire::read<p_yamen_simpleInfo>(b);
    // Only the four values the own record has are copied, and id becomes playerId. The rest of r
    // keeps its defaults, which is where server 0 comes from: a row with id 5, level 3 and score
    // 120 gives playerId 5, level 3, score 120 and no server.
    YamenPlayer r;
    r.playerId = own.id;
    r.name = own.name;
    r.level = own.level;
    r.score = own.score;
    return r;
}

// Works as readPlayer does, for one retainer row. A field added to p_yamen_guest_simpleInfo is
// read from the buffer at once but gets no further unless it is copied here too.
YamenGuest readGuest(host::ByteBuffer& b, bool crossServer) {
    if (crossServer) return wire::read<p_server_yamen_guest_simpleInfo>(b);
    const auto own = wire::read<p_yamen_guest_simpleInfo>(b);
    YamenGuest r;
    r.sid = own.sid;
    r.level = own.level;
    r.title = own.title;
    r.zizhi = own.zizhi;
    return r;
}

// Reads one fight row with its attacker, its defender and the outcome. The own record names no
// server for either side, so nothing beyond the fields copied below is filled for block 7700.
YamenLog readLog(host::ByteBuffer& b, bool crossServer) {
    if (crossServer) return wire::read<p_server_yamen_fight_log>(b);
    const auto own = wire::read<p_yamen_fight_log>(b);
    // The copy is done by hand, so a field left out would still compile and arrive as its default,
    // for example changeScore 0 for a fight that moved 30 points.
    YamenLog r;
    r.attackPlayerId = own.attackPlayerId;
    r.attackPlayerName = own.attackPlayerName;
    r.attackScore = own.attackScore;
    r.jueweiSid = own.jueweiSid;
    r.attackLv = own.attackLv;
    r.attackPower = own.attackPower;
    r.attackMenKeSid = own.attackMenKeSid;
    r.killAll = own.killAll;
    r.killCount = own.killCount;
    r.time = own.time;
    r.changeScore = own.changeScore;
    r.defPlayerId = own.defPlayerId;
    r.defPlayerName = own.defPlayerName;
    r.missionType = own.missionType;
    return r;
}

// X is a template argument and not a runtime value, so the lambda can use it without a capture.
// The row reader has to consume exactly one row, because the next one starts where it stops.
template <bool X>
std::vector<YamenPlayer> players(host::ByteBuffer& b) {
    return recordRead::list<YamenPlayer>(b, [](host::ByteBuffer& in) { return readPlayer(in, X); });
}
// Serves enemyMenkeList in the info and mission replies and defMenKeSimpleInfo in the fight reply.
template <bool X>
std::vector<YamenGuest> guests(host::ByteBuffer& b) {
    return recordRead::list<YamenGuest>(b, [](host::ByteBuffer& in) { return readGuest(in, X); });
}
// Serves the server log and both lists of the player's own log, so a change to the row layout
// reaches all three through readLog.
template <bool X>
std::vector<YamenLog> logs(host::ByteBuffer& b) {
    return recordRead::list<YamenLog>(b, [](host::ByteBuffer& in) { return readLog(in, X); });
}

// The replies below hold rows whose layout depends on the block (X: the cross-server one), which
// the generic reader of their declared fields cannot know: each is read here once per block.
template <bool X>
std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    // The lambda fills the reply that recordRead::reply gives it. Each read moves the buffer on,
    // so the statements must stay in wire order even though the assignments look independent.
    return recordRead::reply<sc_YaMenGET_INFO>(b, [](sc_YaMenGET_INFO& r, host::ByteBuffer& in) {
        r.cd = in.ReadInt();
        r.surplusArrestMissionCount = in.ReadInt();
        r.arrestMissionItemCount = in.ReadInt();
        // The player's own fight state and the bonus list have one layout in both blocks. Only the
        // two row lists after them depend on X.
        r.myFightInfo = wire::read<p_yamen_fightInfo>(in);
        r.allFightAddList = wire::readList<std::int32_t>(in);
        r.enemyInfo = players<X>(in);
        r.enemyMenkeList = guests<X>(in);
    });
}

// Reads the info reply's sequence from myFightInfo on, without the three Ints before it. A change
// to that shared part has to be made in both decoders.
template <bool X>
std::unique_ptr<MsgData> decodeMission(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenmission>(b, [](sc_YaMenmission& r, host::ByteBuffer& in) {
        r.myFightInfo = wire::read<p_yamen_fightInfo>(in);
        r.allFightAddList = wire::readList<std::int32_t>(in);
        r.enemyInfo = players<X>(in);
        r.enemyMenkeList = guests<X>(in);
    });
}

// This reply has no player rows, so the retainer list at its end is the only part that depends on
// X. With the wrong flag the fields before it would still look right.
template <bool X>
std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenFIGHT>(b, [](sc_YaMenFIGHT& r, host::ByteBuffer& in) {
        // The order differs from the info reply: the flag and the fight text come first and cd is
        // third, not first.
        r.isFightEnd = in.ReadBoolean();
        r.fightStr = in.ReadUTF();
        r.cd = in.ReadInt();
        r.yamenFightInfo = wire::read<p_yamen_fightInfo>(in);
        r.allFightAddList = wire::readList<std::int32_t>(in);
        // One award as three Ints. They are on the wire in every fight reply and must be read
        // whatever isFightEnd says, or the retainer list would start at the wrong place.
        r.awardType = in.ReadInt();
        r.awardSid = in.ReadInt();
        r.awardValue = in.ReadInt();
        r.defMenKeSimpleInfo = guests<X>(in);
    });
}

// Used by the two registered rank replies only; serverYamenDecode offers no function for it.
template <bool X>
std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_TOP_RANK>(b, [](sc_YaMenGET_TOP_RANK& r, host::ByteBuffer& in) {
        r.list = players<X>(in);
        r.mySort = in.ReadInt();
        // A single row and not a list, so it is read without the list helper. It is read whatever
        // mySort holds, and needs the same X as the rows above it.
        r.myInfo = readPlayer(in, X);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeServerLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_SERVER_LOG>(b, [](sc_YaMenGET_SERVER_LOG& r, host::ByteBuffer& in) {
        r.lastTargetId = in.ReadLong();
        // Only block 2600 has this Int between the id and the name. Skipping it there would make
        // ReadUTF start on the server id, and reading it in block 7700 would eat the start of the
        // name. A 7706 reply keeps the default 0.
        if (X) r.lastTargetServerId = in.ReadInt();
        r.lastTargetName = in.ReadUTF();
        r.serverLog = logs<X>(in);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeMyLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_MY_Player_LOG>(
        b, [](sc_YaMenGET_MY_Player_LOG& r, host::ByteBuffer& in) {
            // Both lists have the same row type, so swapping these two reads would compile and
            // decode without complaint but exchange the contents of the two logs.
            r.fangshouLog = logs<X>(in);
            r.jingdiLog = logs<X>(in);
        });
}

template <bool X>
std::unique_ptr<MsgData> decodeTarget(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_TARGET_YAMEN>(b,
                                                       [](sc_YaMenGET_TARGET_YAMEN& r, host::ByteBuffer& in) {
                                                           // The server id stands before the player id here,
                                                           // while the server log has it after the id. The two
                                                           // decoders can't share this part.
                                                           if (X) r.serverId = in.ReadInt();
                                                           r.id = in.ReadLong();
                                                           r.name = in.ReadUTF();
                                                           r.head = in.ReadUTF();
                                                           r.level = in.ReadInt();
                                                           r.vipLv = in.ReadInt();
                                                           // A Long between Ints. ReadInt would compile here as
                                                           // well, but would leave half of the value to be
                                                           // taken as newFashionSid.
                                                           r.power = in.ReadLong();
                                                           r.newFashionSid = in.ReadInt();
                                                           r.allPalaceSid = in.ReadUTF();
                                                           r.yamenRank = in.ReadInt();
                                                           r.yamenScore = in.ReadInt();
                                                           r.menkeCount = in.ReadInt();
                                                       });
}

using M = YamenRequestModules;

// Takes a pointer to member, so a builder names its module and the lookup in the shared instance
// is written once. Fields is deduced from the argument, which lets each request keep its own
// record type.
template <class Fields>
BuiltRequest build(RequestModule M::*which, int type, const Fields& fields) {
    // The .* operator needs the object itself, hence the dereference of yamenRequests before the
    // member is selected.
    return buildRequest((*yamenRequests).*which, type, fields);
}

// For the requests that carry no fields: the module and the command type say everything.
BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*yamenRequests).*which, type);
}

// For the block 2600 requests whose only field is the activity's id.
BuiltRequest dbIdOnly(RequestModule M::*which, int type, std::int64_t activityDbId) {
    // The header makes the other id-only field types aliases of this struct, so one type fits them
    // all. A request that gains a second field needs its own struct and has to call build
    // directly.
    cs_kuafu_YaMenGET_INFO_fields fields;
    fields.activityDbId = activityDbId;
    return build(which, type, fields);
}

}  // namespace

namespace serverYamenDecode {
// The templates above sit in an unnamed namespace and can't be named from another source file.
// These plain functions give access to them with X fixed to true.
std::unique_ptr<MsgData> info(host::ByteBuffer& b) {
    return decodeInfo<true>(b);
}
std::unique_ptr<MsgData> mission(host::ByteBuffer& b) {
    return decodeMission<true>(b);
}
std::unique_ptr<MsgData> fight(host::ByteBuffer& b) {
    return decodeFight<true>(b);
}
// The generic decoder is enough, as the reply holds only a fight state whose layout is the same in
// both blocks; keys 7704 and 2604 use the same one.
std::unique_ptr<MsgData> buyFightAdd(host::ByteBuffer& b) {
    return wire::decode<sc_YaMenBUY_FIGHT_ADD>(b);
}
std::unique_ptr<MsgData> serverLog(host::ByteBuffer& b) {
    return decodeServerLog<true>(b);
}
std::unique_ptr<MsgData> myLog(host::ByteBuffer& b) {
    return decodeMyLog<true>(b);
}
// Expects the card that begins with a server id. A buffer in the own-server layout would have part
// of its player id taken for that server.
std::unique_ptr<MsgData> target(host::ByteBuffer& b) {
    return decodeTarget<true>(b);
}
// The reply has no rows and no server id, so here too there is nothing for a flag to choose.
std::unique_ptr<MsgData> oneKey(host::ByteBuffer& b) {
    return wire::decode<sc_YaMenONE_KEY_FIGHT>(b);
}
}  // namespace serverYamenDecode

// The type is passed on as given, and nothing here checks that it belongs to the module. For this
// request type 1 pairs with the reply key 7701.
BuiltRequest cs_YaMenGET_INFO(int type) {
    return bare(&M::message_cs_YaMenGET_INFO, type);
}
// The three values after type are all integers, so swapped arguments would compile. The target
// needs no server id here, unlike in the cross-server form.
BuiltRequest cs_YaMenmission(int type, std::int8_t missionType, std::int64_t targetPid,
                             std::int32_t menkeSid) {
    cs_YaMenmission_fields fields;
    fields.missionType = missionType;
    fields.targetPid = targetPid;
    fields.menkeSid = menkeSid;
    return build(&M::message_cs_YaMenmission, type, fields);
}
BuiltRequest cs_YaMenFIGHT(int type, std::int32_t menkeSid) {
    cs_YaMenFIGHT_fields fields;
    fields.menkeSid = menkeSid;
    return build(&M::message_cs_YaMenFIGHT, type, fields);
}
// The index is 8 bits wide: a caller's int above 127 is narrowed before it gets here.
BuiltRequest cs_YaMenBUY_FIGHT_ADD(int type, std::int8_t index) {
    cs_YaMenBUY_FIGHT_ADD_fields fields;
    fields.index = index;
    return build(&M::message_cs_YaMenBUY_FIGHT_ADD, type, fields);
}
BuiltRequest cs_YaMenGET_TOP_RANK(int type) {
    return bare(&M::message_cs_YaMenGET_TOP_RANK, type);
}
BuiltRequest cs_YaMenGET_SERVER_LOG(int type) {
    return bare(&M::message_cs_YaMenGET_SERVER_LOG, type);
}
BuiltRequest cs_YaMenGET_MY_Player_LOG(int type) {
    return bare(&M::message_cs_YaMenGET_MY_Player_LOG, type);
}
// The player id is 64 bits wide, and one held in an int on the way here would already have lost
// its upper half.
BuiltRequest cs_YaMenGET_TARGET_YAMEN(int type, std::int64_t targetPid) {
    cs_YaMenGET_TARGET_YAMEN_fields fields;
    fields.targetPid = targetPid;
    return build(&M::message_cs_YaMenGET_TARGET_YAMEN, type, fields);
}
BuiltRequest cs_YaMenONE_KEY_FIGHT(int type) {
    return bare(&M::message_cs_YaMenONE_KEY_FIGHT, type);
}
BuiltRequest cs_YaMenAddArrestMissionCount(int type) {
    return bare(&M::message_cs_YaMenAddArrestMissionCount, type);
}
BuiltRequest cs_CLEAR_CD(int type) {
    return bare(&M::message_cs_CLEAR_CD, type);
}
BuiltRequest cs_YaMenGET_MY_YAMEN_LOG(int type) {
    return bare(&M::message_cs_YaMenGET_MY_YAMEN_LOG, type);
}
BuiltRequest cs_YaMenGET_WIN_AWARD(int type) {
    return bare(&M::message_cs_YaMenGET_WIN_AWARD, type);
}

// The id-only builders differ just in the module they name. A wrong module would still compile,
// because all modules have the same type.
BuiltRequest cs_kuafu_YaMenGET_INFO(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_INFO, type, id);
}
// A target is a server id and a player id together, with the server first. Five integers of mixed
// width follow type, so the compiler won't notice two that are swapped.
BuiltRequest cs_kuafu_YaMenmission(int type, std::int64_t id, std::int8_t missionType,
                                   std::int32_t targetServerId, std::int64_t targetPid,
                                   std::int32_t menkeSid) {
    cs_kuafu_YaMenmission_fields fields;
    fields.activityDbId = id;
    fields.missionType = missionType;
    fields.targetServerId = targetServerId;
    fields.targetPid = targetPid;
    fields.menkeSid = menkeSid;
    return build(&M::message_cs_kuafu_YaMenmission, type, fields);
}
// Carries no target: the activity and the chosen retainer are all that is sent, as the own-server
// form sends the retainer alone.
BuiltRequest cs_kuafu_YaMenFIGHT(int type, std::int64_t id, std::int32_t menkeSid) {
    cs_kuafu_YaMenFIGHT_fields fields;
    fields.activityDbId = id;
    fields.menkeSid = menkeSid;
    return build(&M::message_cs_kuafu_YaMenFIGHT, type, fields);
}
BuiltRequest cs_kuafu_YaMenBUY_FIGHT_ADD(int type, std::int64_t id, std::int8_t index) {
    cs_kuafu_YaMenBUY_FIGHT_ADD_fields fields;
    fields.activityDbId = id;
    fields.index = index;
    return build(&M::message_cs_kuafu_YaMenBUY_FIGHT_ADD, type, fields);
}
BuiltRequest cs_kuafu_YaMenGET_TOP_RANK(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_TOP_RANK, type, id);
}
BuiltRequest cs_kuafu_YaMenGET_SERVER_LOG(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_SERVER_LOG, type, id);
}
BuiltRequest cs_kuafu_YaMenGET_MY_Player_LOG(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_MY_Player_LOG, type, id);
}
// Uses the same server and player pair as the mission request. The reply gives the server id back,
// so a caller can check which card has arrived.
BuiltRequest cs_kuafu_YaMenGET_TARGET_YAMEN(int type, std::int64_t id, std::int32_t targetServerId,
                                            std::int64_t targetPid) {
    cs_kuafu_YaMenGET_TARGET_YAMEN_fields fields;
    fields.activityDbId = id;
    fields.targetServerId = targetServerId;
    fields.targetPid = targetPid;
    return build(&M::message_cs_kuafu_YaMenGET_TARGET_YAMEN, type, fields);
}
BuiltRequest cs_kuafu_YaMenONE_KEY_FIGHT(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenONE_KEY_FIGHT, type, id);
}
BuiltRequest cs_kuafu_YaMenAddArrestMissionCount(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenAddArrestMissionCount, type, id);
}
// Its name lacks the kuafu part the other block 2600 builders have, but its module belongs to that
// block and it needs the activity's id like them.
BuiltRequest cs_Server_CLEAR_CD(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_Server_CLEAR_CD, type, id);
}

// The two unused decoders of the block (result only, meant for cs_YaMenGET_MY_YAMEN_LOG and
// cs_YaMenGET_WIN_AWARD) are deliberately not registered: they would take keys 7707 and 7708 from
// the own-log and target-card decoders, and every later log or lookup would arrive empty.
GAME_REGISTER_MESSAGE(7701, "message_sc_YaMenGET_INFO", decodeInfo<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7702, "message_sc_YaMenmission", decodeMission<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7703, "message_sc_YaMenFIGHT", decodeFight<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7704, "message_sc_YaMenBUY_FIGHT_ADD", wire::decode<sc_YaMenBUY_FIGHT_ADD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7705, "message_sc_YaMenGET_TOP_RANK", decodeRank<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7706, "message_sc_YaMenGET_SERVER_LOG", decodeServerLog<false>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7707, "message_sc_YaMenGET_MY_Player_LOG", decodeMyLog<false>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7708, "message_sc_YaMenGET_TARGET_YAMEN", decodeTarget<false>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7709, "message_sc_YaMenONE_KEY_FIGHT", wire::decode<sc_YaMenONE_KEY_FIGHT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7710, "message_sc_YaMenAddArrestMissionCount",
                      wire::decode<sc_YaMenAddArrestMissionCount>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7711, "message_sc_CLEAR_CD", wire::decode<sc_CLEAR_CD>, ProtocolManager::broadcast)

GAME_REGISTER_MESSAGE(2601, "message_sc_kuafu_YaMenGET_INFO", decodeInfo<true>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2602, "message_sc_kuafu_YaMenmission", decodeMission<true>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2603, "message_sc_kuafu_YaMenFIGHT", decodeFight<true>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2604, "message_sc_kuafu_YaMenBUY_FIGHT_ADD", wire::decode<sc_YaMenBUY_FIGHT_ADD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2605, "message_sc_kuafu_YaMenGET_TOP_RANK", decodeRank<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2606, "message_sc_kuafu_YaMenGET_SERVER_LOG", decodeServerLog<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2607, "message_sc_kuafu_YaMenGET_MY_Player_LOG", decodeMyLog<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2608, "message_sc_kuafu_YaMenGET_TARGET_YAMEN", decodeTarget<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2609, "message_sc_kuafu_YaMenONE_KEY_FIGHT", wire::decode<sc_YaMenONE_KEY_FIGHT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2610, "message_sc_kuafu_YaMenAddArrestMissionCount",
                      wire::decode<sc_YaMenAddArrestMissionCount>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2611, "message_sc_Server_CLEAR_CD", wire::decode<sc_CLEAR_CD>,
                      ProtocolManager::broadcast)

}  // namespace game
