#pragma once
// The mail records and replies of block 7300. The client only reads them; the list reply feeds
// the mail model (client/gameData/mail/mailData.h).

#include "client/message/MsgData.h"
#include "client/message/records/p_award.h"
#include "platform/host/ByteBuffer.h"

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
    bool visitFields(FieldVisitor& v) const override;
};
p_mailInfo p_mailInfo_read(host::ByteBuffer& buffer);

struct sc_mailGET_ALL_MAILS : MsgData {  // 7301
    std::vector<p_mailInfo> mail;
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
