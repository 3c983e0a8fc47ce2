#include "client/message/mail/mailMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/mail/mailData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_mailInfo p_mailInfo_read(host::ByteBuffer& b) {
    p_mailInfo r;
    r.id = b.ReadLong();
    r.type = b.ReadByte();
    r.state = b.ReadByte();
    r.senderPid = b.ReadLong();
    r.receiverPid = b.ReadLong();
    r.postTime = b.ReadLong();
    r.title = b.ReadUTF();
    r.text = b.ReadUTF();
    r.fujian = recordRead::list<p_award>(b, p_award_read);
    return r;
}

bool p_mailInfo::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("type", type);
    v("state", state);
    v("senderPid", senderPid);
    v("receiverPid", receiverPid);
    v("postTime", postTime);
    v("title", title);
    v("text", text);
    v("fujian", fujian);
    return true;
}

bool sc_mailGET_ALL_MAILS::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("mail", mail);
    return true;
}

bool sc_mailLOOK_MAIL::visitFields(FieldVisitor& v) const {
    v("result", result);
    return true;
}
bool sc_mail_del_readMail::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("maillist", maillist);
    return true;
}
bool sc_mail_ONE_KEY_ALL::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("awardList", awardList);
    return true;
}
bool sc_broadcast_RECEIVE_MAIL::visitFields(FieldVisitor& v) const {
    v("newAdd", newAdd);
    v("mail", mail);
    return true;
}

BuiltRequest cs_mailLOOK_MAIL(int commandType, std::int64_t mailId, int getAward) {
    RequestModule& module = mailRequests->message_cs_mailLOOK_MAIL;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteLong(mailId);
    b.WriteByte(static_cast<std::int8_t>(getAward));
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_mail_del_readMail(int commandType) {
    return buildCommandRequest(mailRequests->message_cs_mail_del_readMail, commandType);
}
BuiltRequest cs_mail_ONE_KEY_ALL(int commandType) {
    return buildCommandRequest(mailRequests->message_cs_mail_ONE_KEY_ALL, commandType);
}

void message_sc_broadcast_RECEIVE_MAIL_callBack(const sc_broadcast_RECEIVE_MAIL& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30005), push);
    mailData->addMailToListData(push.mail);
    eventMgr->broadcastEvent(EventType::Red_Mail, false);
}

namespace {
std::unique_ptr<MsgData> decodeLookMail(host::ByteBuffer& b) {
    return recordRead::reply<sc_mailLOOK_MAIL>(b, [](sc_mailLOOK_MAIL&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodeDelRead(host::ByteBuffer& b) {
    return recordRead::reply<sc_mail_del_readMail>(
        b, [](sc_mail_del_readMail& r, host::ByteBuffer& in) { r.maillist = recordRead::longs(in); });
}
std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    return recordRead::reply<sc_mail_ONE_KEY_ALL>(b, [](sc_mail_ONE_KEY_ALL& r, host::ByteBuffer& in) {
        r.awardList = recordRead::list<p_award>(in, p_award_read);
    });
}
std::unique_ptr<MsgData> decodeReceiveMail(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_RECEIVE_MAIL>();
    r->newAdd = b.ReadByte();
    r->mail = p_mailInfo_read(b);
    return r;
}

std::unique_ptr<MsgData> decodeAllMails(host::ByteBuffer& b) {
    return recordRead::reply<sc_mailGET_ALL_MAILS>(b, [](sc_mailGET_ALL_MAILS& r, host::ByteBuffer& in) {
        r.mail = recordRead::list<p_mailInfo>(in, p_mailInfo_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(7301, "message_sc_mailGET_ALL_MAILS", decodeAllMails, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7302, "message_sc_mailLOOK_MAIL", decodeLookMail, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7303, "message_sc_mail_del_readMail", decodeDelRead, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7304, "message_sc_mail_ONE_KEY_ALL", decodeOneKey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30005, "message_sc_broadcast_RECEIVE_MAIL", decodeReceiveMail,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_RECEIVE_MAIL>(d))
                              message_sc_broadcast_RECEIVE_MAIL_callBack(*push);
                      })

}  // namespace game
