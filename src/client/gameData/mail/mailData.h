#pragma once
// The mail model: the player's mails in the order of the last list reply (pushed mails appended)
// and the mail red dot. Emptied at every login by the store's fill; the main-city preload then
// replaces the list. One object per context (mailData).

#include "client/message/mail/mailMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace game {

class MailData {
public:
    std::vector<p_mailInfo> mailListData;
    bool mailRed = false;

    void initMailListData();
    // The `mail` list of reply 7301 becomes the list; the red dot is left as it is.
    void setMailListData(std::vector<p_mailInfo> mailList);
    std::vector<p_mailInfo>& getMailLlistData() { return mailListData; }
    // Removes every mail whose id is listed.
    void delMailListData(const std::vector<std::int64_t>& delList);
    // Sets the state of the last mail with that id; nothing when none has it.
    void setMailStateByMailId(std::int64_t mailId, int state);
    // Appends a pushed mail and recomputes the red dot.
    void addMailToListData(const p_mailInfo& mail);
    // The first mail that waits for the player lights the dot: unread without an attachment, or
    // with an attachment not yet claimed.
    void refreshMailRed();
    bool getMailRed();

    // {"mailListData": [...], "mailRed": bool} for the console's state.
    void toJson(nlohmann::json& out) const;
};

inline constexpr engine::Singleton<MailData> mailData{};

// True when the mail's first attachment record yields at least one award item.
bool hasAttachment(const p_mailInfo& mail);

// Push 30005: appends the mail to the mail model and broadcasts Red_Mail.
void message_sc_broadcast_RECEIVE_MAIL_callBack(const sc_broadcast_RECEIVE_MAIL& push);

}  // namespace game
