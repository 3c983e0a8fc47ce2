#pragma once
// The mail list: the stored mails newest first (the last stored on top), a detail panel over the
// list, opening a mail, claiming one attachment, claiming every attachment and deleting what the
// server counts as read. It reads and changes the mail model's list only; a mail pushed while it
// is open shows at the next rebuild. Rows are bound to mail ids, never to positions, so a push
// that lands while the list is shown cannot shift what a tap opens.

#include "client/message/mail/mailMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class UIMailList final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    void bindList();
    void onRowTap(std::int64_t mailId);
    void onClaim();
    void onDeleteRead();
    void onOneKey();
    void onClose();
    // The mail the detail panel shows.
    std::optional<std::int64_t> selected;

private:
    p_mailInfo* mail(std::int64_t id);
    void showDetail(bool animate);
    void showBody(const std::string& body);
    // Empties the detail's award list and unloads the award boxes drawn on its rows.
    void clearDetailAwards();

    std::vector<UIBoxPtr> detailBoxes_;
};

}  // namespace game
