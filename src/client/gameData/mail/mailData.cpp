#include "client/gameData/mail/mailData.h"

#include "client/common/award/award.h"
#include "client/gameData/StoreHooks.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

namespace game {

bool hasAttachment(const p_mailInfo& mail) {
    return !mail.fujian.empty() && !gameTools::analyzeAward(mail.fujian.front()).empty();
}

void MailData::initMailListData() {
    mailListData.clear();
    mailRed = false;
}

void MailData::setMailListData(std::vector<p_mailInfo> mailList) {
    mailListData = std::move(mailList);
}

void MailData::refreshMailRed() {
    mailRed = false;
    for (const p_mailInfo& mail : mailListData) {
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
