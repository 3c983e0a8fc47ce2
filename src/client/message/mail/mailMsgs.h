#pragma once
// The mail records and replies of block 7300. The client only reads them; the list reply and the
// new-mail push (30005, handled in client/gameData/mail/mailPushes.cpp) feed the mail model.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One mail.
struct p_mailInfo : MsgRecord {
    std::int64_t id = 0;
    std::int8_t type = 0;   // the mail's kind; nothing reads it
    std::int8_t state = 0;  // 0 unread, 1 read, 2 attachment claimed
    std::int64_t senderPid = 0;
    std::int64_t receiverPid = 0;
    std::int64_t postTime = 0;  // seconds
    std::string title;
    std::string text;
    std::vector<p_award> fujian;  // the attachment; only the first record counts
    GAME_FIELDS(p_mailInfo, id, type, state, senderPid, receiverPid, postTime, title, text, fujian)
};

struct sc_mailGET_ALL_MAILS : MsgData {  // 7301
    std::vector<p_mailInfo> mail;
    GAME_REPLY_FIELDS(sc_mailGET_ALL_MAILS, mail)
};

struct sc_mailLOOK_MAIL : MsgData {  // 7302: the result alone
    GAME_REPLY_FIELDS(sc_mailLOOK_MAIL)
};

struct sc_mail_del_readMail : MsgData {  // 7303: the ids the server deleted
    std::vector<std::int64_t> maillist;
    GAME_REPLY_FIELDS(sc_mail_del_readMail, maillist)
};

struct sc_mail_ONE_KEY_ALL : MsgData {  // 7304: what a claim of all gave
    std::vector<p_award> awardList;
    GAME_REPLY_FIELDS(sc_mail_ONE_KEY_ALL, awardList)
};

// Push 30005: one new mail (`newAdd` is read and not used).
struct sc_broadcast_RECEIVE_MAIL : MsgData {
    std::int8_t newAdd = 0;
    p_mailInfo mail;
    GAME_FIELDS(sc_broadcast_RECEIVE_MAIL, newAdd, mail)
};

struct MailRequestModules {
    RequestModule message_cs_mailLOOK_MAIL{7300, "message_cs_mailLOOK_MAIL", 0, {}};
    RequestModule message_cs_mail_del_readMail{7300, "message_cs_mail_del_readMail", 0, {}};
    RequestModule message_cs_mail_ONE_KEY_ALL{7300, "message_cs_mail_ONE_KEY_ALL", 0, {}};
};
inline constexpr engine::Singleton<MailRequestModules> mailRequests{};

// The fields of a mail look (command type 2): getAward 0 marks the mail read, 1 claims its
// attachment.
struct cs_mailLOOK_MAIL_fields : MsgRecord {
    std::int64_t mailId = 0;
    std::int8_t getAward = 0;
    GAME_FIELDS(cs_mailLOOK_MAIL_fields, mailId, getAward)
};
BuiltRequest cs_mailLOOK_MAIL(int commandType, std::int64_t mailId, int getAward);
BuiltRequest cs_mail_del_readMail(int commandType);  // 3
BuiltRequest cs_mail_ONE_KEY_ALL(int commandType);   // 4

}  // namespace game
