#pragma once
// Each account's mailbox (block 7300: list 1, read or claim 2, delete the read ones 3, claim all
// 4), kept for the sandbox's run: a role starts with a maintenance mail carrying an attachment and
// a read letter; the control command `mail` adds a mail (push 30005). An attachment is taken once:
// its gold and items come as the gold and item pushes, and the mail is then gone from the list (a
// second claim is refused). Deleting removes the read mails without an attachment left.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class Purse;

struct Mail {
    std::int64_t id = 0;
    std::int8_t type = 1;
    std::int8_t state = 0;  // 0 unread, 1 read
    std::int64_t senderPid = 0;
    std::int64_t postTime = 0;  // seconds
    std::string title, text;
    bool attached = false;  // the attachment below
    std::int64_t gold = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
};

class MailReplies {
public:
    static bool serves(const Request& r);
    // The reply; what a claim gives goes to the purse with its pushes.
    Bytes answer(const std::string& accountId, std::int64_t roleId, Request& r, Purse& purse);
    // Control: a new mail with an attachment for the account, and its push 30005.
    Bytes deliver(const std::string& accountId, std::int64_t roleId, std::int64_t nowMs);

private:
    std::vector<Mail>& of(const std::string& accountId);
    std::map<std::string, std::vector<Mail>> byAccount_;
    std::int64_t nextMailId_ = 9'007'199'254'750'001;
};

}  // namespace sandbox
