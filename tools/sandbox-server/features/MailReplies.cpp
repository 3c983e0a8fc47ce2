/*
 * Answers the mailbox requests from an in-memory list of mails per account, filled with two
 * starting mails when the account is first touched. answer() reads the command's fields, rejects
 * an incomplete request, then changes the list and the purse together. deliver() appends to the
 * same list and returns the push for its caller to send. Both reach the list through of(), so a
 * delivered mail lands behind the starting ones.
 */
#include "MailReplies.h"

#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"

#include "client/message/mail/mailMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

// 2^53 + 1: a value a double cannot hold, so a reader that loses digits shows at once.
constexpr std::int64_t kFirstMailId = 9'007'199'254'740'993;

std::vector<Mail> startingMails() {
    Mail maintenance;
    maintenance.id = kFirstMailId;
    maintenance.postTime = 1'798'243'200;
    maintenance.title = "维护补偿";
    maintenance.text = "因服务器维护，特发放补偿，请大人查收附件。";
    maintenance.attached = true;
    maintenance.gold = 100;
    maintenance.items = {{1001, 5}};
    Mail letter;
    letter.id = kFirstMailId + 1;
    letter.type = 2;
    letter.state = 1;
    letter.senderPid = kFirstMailId + 2;
    letter.postTime = 1'798'000'000;
    letter.title = "同僚来信";
    letter.text = "初入官场，望大人勤勉为民。";
    return {maintenance, letter};
}

// The item list is flat, each sid followed by its count: five of item 1001 become 1001, 5.
game::p_award attachmentOf(const Mail& m) {
    game::p_award award;
    award.gold = m.gold;
    for (const auto& [sid, count] : m.items) {
        award.itemList.push_back(sid);
        award.itemList.push_back(count);
    }
    return award;
}

game::p_mailInfo mailInfo(const Mail& m, std::int64_t roleId) {
    game::p_mailInfo info;
    info.id = m.id;
    info.type = m.type;
    info.state = m.state;
    info.senderPid = m.senderPid;
    info.receiverPid = roleId;
    info.postTime = m.postTime;
    info.title = m.title;
    info.text = m.text;
    if (m.attached) info.fujian.push_back(attachmentOf(m));
    return info;
}

// Only pays out. The caller must then remove the mail, or its attachment could be claimed again.
void take(const Mail& m, Purse& purse) {
    purse.creditGold(m.gold);
    purse.creditItems(m.items);
}

}  // namespace

bool MailReplies::serves(const Request& r) {
    return r.block == 7300 && r.command >= 1 && r.command <= 4;
}

std::vector<Mail>& MailReplies::of(const std::string& accountId) {
    auto it = byAccount_.find(accountId);
    if (it == byAccount_.end()) it = byAccount_.emplace(accountId, startingMails()).first;
    return it->second;
}

Bytes MailReplies::answer(const std::string& accountId, std::int64_t roleId, Request& r, Purse& purse) {
    std::vector<Mail>& box = of(accountId);
    if (r.command == 2) {
        const auto look = game::wire::read<game::cs_mailLOOK_MAIL_fields>(r.fields);
        const std::int64_t mailId = look.mailId;
        const std::int8_t getAward = look.getAward;
        if (!complete(r.fields) || (getAward != 0 && getAward != 1))
            return beginReply(r, result::kMalformed).bytes();
        auto it = std::find_if(box.begin(), box.end(), [&](const Mail& m) { return m.id == mailId; });
        // A repeated claim ends here too, because the first one erased the mail and its id is no
        // longer found.
        if (it == box.end() || (getAward == 1 && !it->attached)) {
            logInfo("mail " + std::to_string(mailId) + " has no attachment to take");
            return beginReply(r, result::kClaimedAlready).bytes();
        }
        // Opening a mail without claiming keeps its attachment, so command 3 passes over it
        // although it is read.
        it->state = 1;
        if (getAward == 1) {
            // The payout comes before the erase, which invalidates the iterator.
            take(*it, purse);
            box.erase(it);
        }
        return beginReply(r, result::kOk).bytes();
    }
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (r.command == 1) {
        game::sc_mailGET_ALL_MAILS all;
        for (const Mail& m : box) all.mail.push_back(mailInfo(m, roleId));
        game::wire::writeFields(out, all);
    } else if (r.command == 3) {
        game::sc_mail_del_readMail deleted;
        for (const Mail& m : box)
            if (m.state == 1 && !m.attached) deleted.maillist.push_back(m.id);
        // The condition must stay the same as in the loop above, so that the ids reported are the
        // mails removed.
        std::erase_if(box, [](const Mail& m) { return m.state == 1 && !m.attached; });
        game::wire::writeFields(out, deleted);
    } else {
        game::sc_mail_ONE_KEY_ALL claimed;
        for (const Mail& m : box) {
            if (!m.attached) continue;
            claimed.awardList.push_back(attachmentOf(m));
            take(m, purse);
        }
        // Removal waits for the loop to end, as erasing inside it would invalidate its iterators.
        std::erase_if(box, [](const Mail& m) { return m.attached; });
        game::wire::writeFields(out, claimed);
    }
    return out.bytes();
}

Bytes MailReplies::deliver(const std::string& accountId, std::int64_t roleId, std::int64_t nowMs) {
    Mail m;
    // One counter serves all accounts. It starts above the ids of the starting mails, so a
    // delivered mail cannot clash with them in a mailbox.
    m.id = nextMailId_++;
    m.postTime = nowMs / 1000;
    m.title = "朝廷犒赏";
    m.text = "大人勤于政务，特赐银两与道具，以资鼓励。";
    m.attached = true;
    m.gold = 8'888'888'888;
    m.items = {{1001, 3}};
    of(accountId).push_back(m);
    game::sc_broadcast_RECEIVE_MAIL pushed;
    pushed.newAdd = 1;
    pushed.mail = mailInfo(m, roleId);
    return pushOf(30005, pushed);
}

}  // namespace sandbox
