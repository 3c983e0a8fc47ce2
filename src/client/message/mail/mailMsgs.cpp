#include "client/message/mail/mailMsgs.h"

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

namespace {
std::unique_ptr<MsgData> decodeAllMails(host::ByteBuffer& b) {
    return recordRead::reply<sc_mailGET_ALL_MAILS>(b, [](sc_mailGET_ALL_MAILS& r, host::ByteBuffer& in) {
        r.mail = recordRead::list<p_mailInfo>(in, p_mailInfo_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(7301, "message_sc_mailGET_ALL_MAILS", decodeAllMails, ProtocolManager::broadcast)

}  // namespace game
