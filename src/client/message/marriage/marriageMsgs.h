#pragma once
// The marriage block 1100: the proposal record, the requests with command types 1 to 9 (command
// 1, the proposals addressed to the player, is encoded by the preload's module, message/preload),
// their replies under 1100 + the command type, and push 30027, the child record whose wedding
// time the store takes. The client only reads the records.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One proposal of another player's child.
struct p_marriageinfo : MsgRecord {
    std::int64_t requestchildrenId = 0;  // the key of the refuse and agree requests
    std::string requestchildrenName;
    std::int16_t requestchildrenIdentity = 0;  // exam identity, 1 to 7
    std::int16_t requestchildrenSex = 0;       // 1 boy, 2 girl
    std::string requestchildrenBsx;            // portrait image name
    std::int64_t requestchildrenAttr = 0;      // the sum of the child's four attributes
    std::string requestplayerName;
    GAME_FIELDS(p_marriageinfo, requestchildrenId, requestchildrenName, requestchildrenIdentity,
                requestchildrenSex, requestchildrenBsx, requestchildrenAttr, requestplayerName)
};

struct sc_marriage_requestMyList : MsgData {  // 1101: the proposals addressed to the player
    std::vector<p_marriageinfo> infolist;
    GAME_REPLY_FIELDS(sc_marriage_requestMyList, infolist)
};
struct sc_marriage_requestAllList : MsgData {  // 1102: the candidates of one child
    std::vector<p_marriageinfo> infolist;
    GAME_REPLY_FIELDS(sc_marriage_requestAllList, infolist)
};
struct sc_marriage_requestRefuse : MsgData {  // 1103
    GAME_REPLY_FIELDS(sc_marriage_requestRefuse)
};
struct sc_marriage_requestAgree : MsgData {  // 1104
    p_award award;
    GAME_REPLY_FIELDS(sc_marriage_requestAgree, award)
};
struct sc_marriage_requestRefuseAll : MsgData {  // 1105
    GAME_REPLY_FIELDS(sc_marriage_requestRefuseAll)
};
struct sc_marriage_setrequest : MsgData {  // 1106: the proposing child as the server holds it
    std::vector<p_children> mychild;
    GAME_REPLY_FIELDS(sc_marriage_setrequest, mychild)
};
struct sc_marriage_getgifeback : MsgData {  // 1108: never requested
    GAME_REPLY_FIELDS(sc_marriage_getgifeback)
};
struct sc_marriage_requestcancel : MsgData {  // 1109
    p_award award;
    GAME_REPLY_FIELDS(sc_marriage_requestcancel, award)
};

// Push 30027.
struct sc_broadcast_resetMarriagestate : MsgData {
    p_children child;
    GAME_FIELDS(sc_broadcast_resetMarriagestate, child)
};

struct MarriageRequestModules {
    RequestModule message_cs_marriage_requestAllList{1100, "message_cs_marriage_requestAllList", 0, {}};
    RequestModule message_cs_marriage_requestRefuse{1100, "message_cs_marriage_requestRefuse", 0, {}};
    RequestModule message_cs_marriage_requestAgree{1100, "message_cs_marriage_requestAgree", 0, {}};
    RequestModule message_cs_marriage_requestRefuseAll{1100, "message_cs_marriage_requestRefuseAll", 0, {}};
    RequestModule message_cs_marriage_setrequest{1100, "message_cs_marriage_setrequest", 0, {}};
    RequestModule message_cs_marriage_getgifeback{1100, "message_cs_marriage_getgifeback", 0, {}};
    RequestModule message_cs_marriage_requestcancel{1100, "message_cs_marriage_requestcancel", 0, {}};
};
inline constexpr engine::Singleton<MarriageRequestModules> marriageRequests{};

// Payment kinds of a proposal or an agreement.
namespace marriagePay {
inline constexpr std::int16_t kGold = 1;
inline constexpr std::int16_t kItem = 2;
}  // namespace marriagePay

// `type` is the command type: 2 to 9 as named. `otherid` 0 is an open proposal.
struct cs_marriage_requestAllList_fields : MsgRecord {
    std::int64_t childid = 0;
    GAME_FIELDS(cs_marriage_requestAllList_fields, childid)
};
using cs_marriage_requestRefuse_fields = cs_marriage_requestAllList_fields;
struct cs_marriage_requestAgree_fields : MsgRecord {
    std::int16_t mtype = 0;  // a marriagePay kind
    std::int64_t mychildid = 0;
    std::int64_t otherchildid = 0;
    GAME_FIELDS(cs_marriage_requestAgree_fields, mtype, mychildid, otherchildid)
};
struct cs_marriage_setrequest_fields : MsgRecord {
    std::int64_t mychildid = 0;
    std::int64_t otherid = 0;
    std::int16_t itemorgold = 0;  // a marriagePay kind
    GAME_FIELDS(cs_marriage_setrequest_fields, mychildid, otherid, itemorgold)
};
struct cs_marriage_getgifeback_fields : MsgRecord {
    std::int64_t mychildid = 0;
    GAME_FIELDS(cs_marriage_getgifeback_fields, mychildid)
};
using cs_marriage_requestcancel_fields = cs_marriage_getgifeback_fields;
BuiltRequest cs_marriage_requestAllList(int type, std::int64_t childid);
BuiltRequest cs_marriage_requestRefuse(int type, std::int64_t childid);
BuiltRequest cs_marriage_requestAgree(int type, std::int16_t mtype, std::int64_t mychildid,
                                      std::int64_t otherchildid);
BuiltRequest cs_marriage_requestRefuseAll(int type);
BuiltRequest cs_marriage_setrequest(int type, std::int64_t mychildid, std::int64_t otherid,
                                    std::int16_t itemorgold);
BuiltRequest cs_marriage_getgifeback(int type, std::int64_t mychildid);
BuiltRequest cs_marriage_requestcancel(int type, std::int64_t mychildid);

}  // namespace game
