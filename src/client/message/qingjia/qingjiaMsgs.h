#pragma once
// The in-laws block 2500: the five records its replies carry, the requests with command types 1
// to 14 (10 unused), their replies under 2500 + the command type, and pushes 30043, 30044, 30045
// and 30048. The client only reads the records.

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// One letter between the player and an in-law.
struct p_qingjia_mail : MsgRecord {
    std::int64_t senderID = 0;
    std::int64_t recieverID = 0;
    std::int64_t mailID = 0;  // sent back by the letter read and as the replyID of an answer
    std::string content;
    std::int32_t time = 0;  // seconds
    bool read = false;
    bool reply = false;  // may be answered
    // Set by the in-laws model, not on the wire: the player wrote it, and the sender's name.
    bool isSend = false;
    std::string senderName;
    GAME_FIELDS(p_qingjia_mail, senderID, recieverID, mailID, content, time, read, reply)
};

// One outcome of a study tour; isagree 1 is agreed, any other value a refusal.
struct p_qingjia_studyhistory : MsgRecord {
    std::string fathername;
    std::string childname;
    std::string wifename;
    std::int16_t isagree = 0;
    std::int64_t addpower = 0;
    std::int64_t afterpower = 0;
    std::string info;  // set by the in-laws model when the history is read: the outcome's text
    GAME_FIELDS(p_qingjia_studyhistory, fathername, childname, wifename, isagree, addpower, afterpower)
};

// One in-law.
struct p_qingjia : MsgRecord {
    std::int64_t playerID = 0;
    std::string playerName;
    std::string allianceName;
    std::int64_t power = 0;
    std::int32_t friendships = 0;
    bool ignore = false;       // blocked by the player
    std::int64_t childID = 0;  // the player's child on tour there
    std::int32_t time = 0;     // seconds left of that tour; 0 none
    std::int32_t relativetime = 0;
    std::string head;
    std::int32_t level = 0;
    std::int32_t newFashionSid = 0;
    std::vector<p_qingjia_mail> mails;
    std::vector<p_qingjia_studyhistory> histores;
    // Set by the in-laws model, not on the wire: the tour's deadline (real time since start), an
    // unread letter, and the in-law's dot (an unread letter or unread history).
    double endTime = 0;
    bool red_mail = false;
    bool red = false;
    GAME_FIELDS(p_qingjia, playerID, playerName, allianceName, power, friendships, ignore, childID, time,
                relativetime, head, level, newFashionSid, mails, histores)
};

// One care request: an in-law's child visiting the player's house.
struct p_qingjia_access : MsgRecord {
    std::int64_t fatherID = 0;
    std::string fatherName;
    std::int64_t childID = 0;
    std::int32_t childLevel = 0;
    std::int32_t aptitude = 0;
    std::string childName;
    std::string childHead;
    std::int64_t childAttribute = 0;
    GAME_FIELDS(p_qingjia_access, fatherID, fatherName, childID, childLevel, aptitude, childName, childHead,
                childAttribute)
};

// Study tours left for one of the player's children.
struct p_children_study_count : MsgRecord {
    std::int64_t childid = 0;
    std::int16_t count = 0;
    GAME_FIELDS(p_children_study_count, childid, count)
};

struct sc_QingjiaList : MsgData {  // 2501
    std::vector<p_qingjia> qingjias;
    GAME_REPLY_FIELDS(sc_QingjiaList, qingjias)
};
// 2502 to 2505, 2507, 2508, 2513 and 2514 carry no fields.
struct sc_QingjiaBare : MsgData {
    GAME_REPLY_FIELDS(sc_QingjiaBare)
};
struct sc_QingjiaCarefor : MsgData {  // 2506
    std::int64_t attribute_addition = 0;
    std::int64_t attribute_current = 0;
    GAME_REPLY_FIELDS(sc_QingjiaCarefor, attribute_addition, attribute_current)
};
struct sc_QingjiaChildrenStatus : MsgData {  // 2509
    std::vector<std::int64_t> childrenID_studying;
    std::vector<std::int64_t> childrenID_studied;
    std::vector<p_children_study_count> childrenID_studycount;
    GAME_REPLY_FIELDS(sc_QingjiaChildrenStatus, childrenID_studying, childrenID_studied,
                      childrenID_studycount)
};
struct sc_QingjiaCareforStatus : MsgData {  // 2511
    std::vector<std::int32_t> wifesID;
    GAME_REPLY_FIELDS(sc_QingjiaCareforStatus, wifesID)
};
struct sc_QingjiaAccess : MsgData {  // 2512
    std::vector<p_qingjia_access> applies;
    GAME_REPLY_FIELDS(sc_QingjiaAccess, applies)
};

// Pushes 30043, 30044 and 30048 carry nothing; 30045 an answer to one of the player's tours.
struct sc_broadcast_Qingjia : MsgData {
    GAME_FIELDS(sc_broadcast_Qingjia)
};
struct sc_broadcast_QingjiaAgreeStudyOrNot : MsgData {
    bool isagree = false;
    std::string childname;
    std::string wifename;
    std::int64_t addpower = 0;
    GAME_FIELDS(sc_broadcast_QingjiaAgreeStudyOrNot, isagree, childname, wifename, addpower)
};

// The in-laws model's reloads that the pushes ask for; empty until the model fills them.
struct QingjiaPushHooks {
    std::function<void()> reloadQingjias;
    std::function<void()> reloadApplies;
};
inline constexpr engine::Singleton<QingjiaPushHooks> qingjiaPushHooks{};

// The push handlers: each logs its push, then asks the model to reload.
void message_sc_broadcast_QingjiaCreate_callBack(const sc_broadcast_Qingjia& push);
void message_sc_broadcast_QingjiaMail_callBack(const sc_broadcast_Qingjia& push);
void message_sc_broadcast_QingjiaAgreeStudyOrNot_callBack(const sc_broadcast_QingjiaAgreeStudyOrNot& push);
void message_sc_broadcast_QingjiaStudy_callBack(const sc_broadcast_Qingjia& push);

struct QingjiaRequestModules {
    RequestModule message_cs_QingjiaList{2500, "message_cs_QingjiaList", 0, {}};
    RequestModule message_cs_QingjiaMail{2500, "message_cs_QingjiaMail", 0, {}};
    RequestModule message_cs_QingjiaIgnore{2500, "message_cs_QingjiaIgnore", 0, {}};
    RequestModule message_cs_QingjiaStudy{2500, "message_cs_QingjiaStudy", 0, {}};
    RequestModule message_cs_QingjiaBack{2500, "message_cs_QingjiaBack", 0, {}};
    RequestModule message_cs_QingjiaCarefor{2500, "message_cs_QingjiaCarefor", 0, {}};
    RequestModule message_cs_QingjiaCareforReject{2500, "message_cs_QingjiaCareforReject", 0, {}};
    RequestModule message_cs_QingjiaCareforRejectAll{2500, "message_cs_QingjiaCareforRejectAll", 0, {}};
    RequestModule message_cs_QingjiaChildrenStatus{2500, "message_cs_QingjiaChildrenStatus", 0, {}};
    RequestModule message_cs_QingjiaCareforStatus{2500, "message_cs_QingjiaCareforStatus", 0, {}};
    RequestModule message_cs_QingjiaAccess{2500, "message_cs_QingjiaAccess", 0, {}};
    RequestModule message_cs_QingjiaMailRead{2500, "message_cs_QingjiaMailRead", 0, {}};
    RequestModule message_cs_QingjiaStudyHistoryRead{2500, "message_cs_QingjiaStudyHistoryRead", 0, {}};
};
inline constexpr engine::Singleton<QingjiaRequestModules> qingjiaRequests{};

// The fields of the requests that carry some, in wire order.
struct cs_QingjiaMail_fields : MsgRecord {
    std::int64_t playerID = 0;
    std::string content;
    std::int64_t replyID = 0;
    GAME_FIELDS(cs_QingjiaMail_fields, playerID, content, replyID)
};
struct cs_QingjiaIgnore_fields : MsgRecord {
    std::int64_t playerID = 0;
    bool ignore = false;
    GAME_FIELDS(cs_QingjiaIgnore_fields, playerID, ignore)
};
// A tour sent, called back, or a care request refused: the in-law and the child.
struct cs_QingjiaStudy_fields : MsgRecord {
    std::int64_t playerID = 0;
    std::int64_t childID = 0;
    GAME_FIELDS(cs_QingjiaStudy_fields, playerID, childID)
};
using cs_QingjiaBack_fields = cs_QingjiaStudy_fields;
using cs_QingjiaCareforReject_fields = cs_QingjiaStudy_fields;
struct cs_QingjiaCarefor_fields : MsgRecord {
    std::int64_t playerID = 0;
    std::int64_t childID = 0;
    std::int32_t wifeID = 0;
    GAME_FIELDS(cs_QingjiaCarefor_fields, playerID, childID, wifeID)
};
struct cs_QingjiaMailRead_fields : MsgRecord {
    std::int64_t mailid = 0;
    GAME_FIELDS(cs_QingjiaMailRead_fields, mailid)
};
struct cs_QingjiaStudyHistoryRead_fields : MsgRecord {
    std::int64_t playerid = 0;
    GAME_FIELDS(cs_QingjiaStudyHistoryRead_fields, playerid)
};

// `type` is the command type. A letter's content must fit the wire (65,535 bytes): a longer one
// is refused by the writer (logged) and the request is not sent.
BuiltRequest cs_QingjiaList(int type);
BuiltRequest cs_QingjiaMail(int type, std::int64_t playerID, const std::string& content,
                            std::int64_t replyID);
BuiltRequest cs_QingjiaIgnore(int type, std::int64_t playerID, bool ignore);
BuiltRequest cs_QingjiaStudy(int type, std::int64_t playerID, std::int64_t childID);
BuiltRequest cs_QingjiaBack(int type, std::int64_t playerID, std::int64_t childID);
BuiltRequest cs_QingjiaCarefor(int type, std::int64_t playerID, std::int64_t childID, std::int32_t wifeID);
BuiltRequest cs_QingjiaCareforReject(int type, std::int64_t playerID, std::int64_t childID);
BuiltRequest cs_QingjiaCareforRejectAll(int type);
BuiltRequest cs_QingjiaChildrenStatus(int type);
BuiltRequest cs_QingjiaCareforStatus(int type);
BuiltRequest cs_QingjiaAccess(int type);
BuiltRequest cs_QingjiaMailRead(int type, std::int64_t mailid);
BuiltRequest cs_QingjiaStudyHistoryRead(int type, std::int64_t playerid);

}  // namespace game
