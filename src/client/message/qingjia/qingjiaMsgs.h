#pragma once
// The in-laws block 2500: the five records its replies carry, the requests with command types 1
// to 14 (10 unused), their replies under 2500 + the command type, and pushes 30043, 30044, 30045
// and 30048. The client only reads the records.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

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
    bool visitFields(FieldVisitor& v) const override;
};
p_qingjia_mail p_qingjia_mail_read(host::ByteBuffer& buffer);

// One outcome of a study tour; isagree 1 is agreed, any other value a refusal.
struct p_qingjia_studyhistory : MsgRecord {
    std::string fathername;
    std::string childname;
    std::string wifename;
    std::int16_t isagree = 0;
    std::int64_t addpower = 0;
    std::int64_t afterpower = 0;
    std::string info;  // set by the in-laws model when the history is read: the outcome's text
    bool visitFields(FieldVisitor& v) const override;
};
p_qingjia_studyhistory p_qingjia_studyhistory_read(host::ByteBuffer& buffer);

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
    bool visitFields(FieldVisitor& v) const override;
};
p_qingjia p_qingjia_read(host::ByteBuffer& buffer);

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
    bool visitFields(FieldVisitor& v) const override;
};
p_qingjia_access p_qingjia_access_read(host::ByteBuffer& buffer);

// Study tours left for one of the player's children.
struct p_children_study_count : MsgRecord {
    std::int64_t childid = 0;
    std::int16_t count = 0;
    bool visitFields(FieldVisitor& v) const override;
};
p_children_study_count p_children_study_count_read(host::ByteBuffer& buffer);

struct sc_QingjiaList : MsgData {  // 2501
    std::vector<p_qingjia> qingjias;
    bool visitFields(FieldVisitor& v) const override;
};
// 2502 to 2505, 2507, 2508, 2513 and 2514 carry no fields.
struct sc_QingjiaBare : MsgData {
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_QingjiaCarefor : MsgData {  // 2506
    std::int64_t attribute_addition = 0;
    std::int64_t attribute_current = 0;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_QingjiaChildrenStatus : MsgData {  // 2509
    std::vector<std::int64_t> childrenID_studying;
    std::vector<std::int64_t> childrenID_studied;
    std::vector<p_children_study_count> childrenID_studycount;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_QingjiaCareforStatus : MsgData {  // 2511
    std::vector<std::int32_t> wifesID;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_QingjiaAccess : MsgData {  // 2512
    std::vector<p_qingjia_access> applies;
    bool visitFields(FieldVisitor& v) const override;
};

// Pushes 30043, 30044 and 30048 carry nothing; 30045 an answer to one of the player's tours.
struct sc_broadcast_Qingjia : MsgData {
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_broadcast_QingjiaAgreeStudyOrNot : MsgData {
    bool isagree = false;
    std::string childname;
    std::string wifename;
    std::int64_t addpower = 0;
    bool visitFields(FieldVisitor& v) const override;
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
