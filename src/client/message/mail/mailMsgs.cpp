/*
 * Builds three mail requests of block 7300 and registers the decoders of four replies, which go to
 * the protocol manager's broadcast.
 */
#include "client/message/mail/mailMsgs.h"

#include "client/message/Request.h"

#include <nlohmann/json.hpp>

namespace game {

BuiltRequest cs_mailLOOK_MAIL(int commandType, std::int64_t mailId, int getAward) {
    cs_mailLOOK_MAIL_fields fields;
    fields.mailId = mailId;
    // The wire field is one byte, so only the low eight bits travel: 0 and 1 pass unchanged, but
    // 256 would go out as 0, a plain read.
    fields.getAward = static_cast<std::int8_t>(getAward);
    return buildRequest(mailRequests->message_cs_mailLOOK_MAIL, commandType, fields);
}
BuiltRequest cs_mail_del_readMail(int commandType) {
    return buildCommandRequest(mailRequests->message_cs_mail_del_readMail, commandType);
}
BuiltRequest cs_mail_ONE_KEY_ALL(int commandType) {
    return buildCommandRequest(mailRequests->message_cs_mail_ONE_KEY_ALL, commandType);
}

// Keys are block plus command type, so a look, type 2, is answered under 7302.
GAME_REGISTER_MESSAGE(7301, "message_sc_mailGET_ALL_MAILS", wire::decode<sc_mailGET_ALL_MAILS>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7302, "message_sc_mailLOOK_MAIL", wire::decode<sc_mailLOOK_MAIL>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7303, "message_sc_mail_del_readMail", wire::decode<sc_mail_del_readMail>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7304, "message_sc_mail_ONE_KEY_ALL", wire::decode<sc_mail_ONE_KEY_ALL>, ProtocolManager::broadcast)

}  // namespace game
