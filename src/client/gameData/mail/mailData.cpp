/*
 * Keeps the player's mail list and works out the red dot from it. A list reply replaces the list,
 * a deletion trims it and a push appends to it. Only the append and getMailRed recompute the dot,
 * so after the other changes it should be read through getMailRed and not from mailRed. The hooks
 * at the end let the store empty the model and add it to the state JSON.
 */
#include "client/gameData/mail/mailData.h"

#include "client/common/award/award.h"
#include "client/gameData/StoreHooks.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

bool hasAttachment(const p_mailInfo& mail) {
    // The empty test must come first, since front() of an empty vector is undefined.
    return !mail.fujian.empty() && !gameTools::analyzeAward(mail.fujian.front()).empty();
}

void MailData::initMailListData() {
    mailListData.clear();
    mailRed = false;
}

void MailData::setMailListData(std::vector<p_mailInfo> mailList) {
    mailListData = std::move(mailList);
}

void MailData::delMailListData(const std::vector<std::int64_t>& delList) {
    std::erase_if(mailListData, [&](const p_mailInfo& m) {
        return std::find(delList.begin(), delList.end(), m.id) != delList.end();
    });
}

void MailData::setMailStateByMailId(std::int64_t mailId, int state) {
    for (auto it = mailListData.rbegin(); it != mailListData.rend(); ++it) {
        if (it->id != mailId) continue;
        it->state = static_cast<std::int8_t>(state);
        return;
    }
}

void MailData::addMailToListData(const p_mailInfo& mail) {
    mailListData.push_back(mail);
    refreshMailRed();
}

void MailData::refreshMailRed() {
    mailRed = false;
    for (const p_mailInfo& mail : mailListData) {
        // With an attachment, states 0 and 1 both light the dot; without one only state 0 does.
        if (hasAttachment(mail) ? mail.state < 2 : mail.state == 0) {
            mailRed = true;
            return;
        }
    }
}

bool MailData::getMailRed() {
    refreshMailRed();
    return mailRed;
}

void MailData::toJson(nlohmann::json& out) const {
    out["mailListData"] = recordJson::list(mailListData);
    out["mailRed"] = mailRed;
}

namespace {
void installMailStoreHooks(StoreHooks& h) {
    h.initMailListData = [] { mailData->initMailListData(); };
    h.stateJson.push_back([](nlohmann::json& out) { mailData->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installMailStoreHooks);

}  // namespace game
