/*
 * Lists the stored mails, shows one in a detail pane over the list, and sends the read, claim,
 * delete and one-key requests. The mails live in mailData; the window remembers the id of the
 * selected one and looks it up again when it draws. A reply first changes mailData and then
 * redraws through a weak pointer if the window is still open, so the stored state is updated even
 * when the window has closed. State 0 is unread, 1 read and 2 claimed; a mail with an attachment
 * is finished at 2, one without already at 1.
 */
#include "client/ui/mail/UIMailList.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <iterator>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIMailList, .resName = "uiMailList");

namespace {

constexpr std::string_view kBody = "nodeDetail/nodeText/txtText";

// Tells whether a mail still waits for the player: at state 1 a mail with an attachment does, one
// without does not.
bool pending(const p_mailInfo& m) {
    return hasAttachment(m) ? m.state < 2 : m.state == 0;
}

// Both the rows and the detail take their date from here, so the scaling by 1000 and the format
// stay the same in both.
std::string postDate(const p_mailInfo& m) {
    return gameTools::transDateFormat(m.postTime * 1000, lang(30072));
}

// Keeps the order of the remaining awards. The result may be empty, which callers check before
// they float it.
AwardList withoutItems(const AwardList& awards) {
    AwardList out;
    std::copy_if(awards.begin(), awards.end(), std::back_inserter(out),
                 [](const AwardItem& a) { return a.type != EAwardType::Item; });
    return out;
}

// The icons carry the grey material, so the black tint shows them grey and the white one as drawn.
void tint(UIBase& window, engine::GameObject& row, const char* path, bool shown, bool grey) {
    engine::GameObject* icon = row.find(path);
    if (!icon) return;
    icon->setActive(shown);
    window.enableButtonGray(icon);
    window.setButtonGray(icon, grey);
}

}  // namespace

void UIMailList::start(const OpenArgs& /*args*/) {
    // Drops the selection of an earlier opening, so onClaim() does nothing until a row is tapped.
    selected.reset();
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onClose(); });
    addClickByPath("nodeWindow/btnDelete", [this](engine::GameObject&) { onDeleteRead(); });
    addClickByPath("nodeWindow/btnOneKey", [this](engine::GameObject&) { onOneKey(); });
    addClickByPath("nodeDetail/btnClaim", [this](engine::GameObject&) { onClaim(); });
    // The detail closes alone: the list stays open under it.
    addClickByPath("nodeDetail/btnClose", [this](engine::GameObject&) {
        scaleToHide(getObj("nodeDetail"), [](UIBase& w) {
            // The award boxes are unloaded here as well, since the window itself stays open and
            // would otherwise keep them behind the hidden pane.
            static_cast<UIMailList&>(w).clearDetailAwards();
            setShown(w, "nodeDetail", false);
        });
    });
    setText(*this, "nodeWindow/btnOneKey/txtLabel", lang(30854));
    setShown(*this, "nodeDetail", false);
    bindList();
}

// Searches from the newest end, so of two entries with one id the later stored is found. The
// pointer goes into mailData's vector and must not be kept across a change to it; null means the
// mail is gone.
p_mailInfo* UIMailList::mail(std::int64_t id) {
    std::vector<p_mailInfo>& list = mailData->getMailLlistData();
    auto it = std::find_if(list.rbegin(), list.rend(), [id](const p_mailInfo& m) { return m.id == id; });
    return it == list.rend() ? nullptr : &*it;
}

void UIMailList::bindList() {
    auto* list = getCom<host::UIList>("nodeWindow/list");
    const std::vector<p_mailInfo>& mails = mailData->getMailLlistData();
    setShown(*this, "nodeWindow/txtEmpty", mails.empty());
    if (mails.empty()) setText(*this, "nodeWindow/txtEmpty", lang(30274));
    // With an unread letter, a read letter and a read mail whose attachment is unclaimed, the
    // count is 2 of 3.
    const auto waiting = std::count_if(mails.begin(), mails.end(), pending);
    setText(*this, "nodeWindow/txtCount", lang(30275, waiting, mails.size()));
    // The labels above are set first, so they are right even without a list component.
    if (!list) return;
    list->clear();
    // Walks backwards to put the mail stored last at the top.
    for (auto it = mails.rbegin(); it != mails.rend(); ++it) {
        const p_mailInfo& m = *it;
        host::UIListItem* cell = list->addItem(m.id);
        if (!cell || !cell->go) continue;
        engine::GameObject& row = *cell->go;
        const bool attachment = hasAttachment(m);
        if (auto* t = getCom<engine::Text>("txtTitle", &row)) t->text = m.title;
        if (auto* t = getCom<engine::Text>("txtTime", &row)) t->text = postDate(m);
        // Grey follows the same rule as pending(): an attachment turns grey once claimed, a letter
        // once read.
        const bool grey = attachment ? m.state == 2 : m.state != 0;
        tint(*this, row, "imgAttachment", attachment, grey);
        tint(*this, row, "imgLetter", !attachment, grey);
        const bool read = m.state == 2 || (m.state == 1 && !attachment);
        if (engine::GameObject* bg = row.find("imgRead")) bg->setActive(read);
        if (engine::GameObject* bg = row.find("imgUnread")) bg->setActive(!read);
        // The handler takes the id by value, because a reference into the vector could dangle
        // after mails are added or deleted.
        const std::int64_t id = m.id;
        addClickByPath(
            "btnRow", [this, id](engine::GameObject&) { onRowTap(id); }, &row);
    }
}

void UIMailList::onRowTap(std::int64_t mailId) {
    p_mailInfo* m = mail(mailId);
    if (!m) return;
    selected = mailId;
    // A mail that was already read opens from the stored data without a request.
    if (m->state > 0) return showDetail(true);
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The last argument is 0 for reading and 1 in onClaim() for claiming. The pane opens only once
    // the reply has arrived.
    gameTools::sendMsg(cs_mailLOOK_MAIL(2, mailId, 0), [weak, mailId](const MsgData&) {
        mailData->setMailStateByMailId(mailId, 1);
        auto self = std::static_pointer_cast<UIMailList>(weak.lock());
        if (!self || !self->isOpen()) return;
        // Another row may have been tapped during the wait, so the selection is set again to the
        // mail this reply belongs to.
        self->selected = mailId;
        self->showDetail(true);
        self->bindList();
    });
}

// Draws the selected mail into the detail pane. A tap passes true for the opening animation; the
// redraw after a claim passes false.
void UIMailList::showDetail(bool animate) {
    const p_mailInfo* m = selected ? mail(*selected) : nullptr;
    // The selected mail may have been deleted since; the pane is then left as it is.
    if (!m) return;
    setShown(*this, "nodeDetail", true);
    setText(*this, "nodeDetail/txtCaption", lang(30276));
    setText(*this, "nodeDetail/txtTitle", lang(30277, m->title));
    showBody(m->text);
    setText(*this, "nodeDetail/txtDate", lang(30279, postDate(*m)));
    const bool attachment = hasAttachment(*m);
    setShown(*this, "nodeDetail/imgClaimed", m->state == 2);
    if (m->state == 2) setText(*this, "nodeDetail/imgClaimed/txtLabel", lang(30278));
    setShown(*this, "nodeDetail/btnClaim", m->state != 2 && attachment);
    // Runs for mails without an attachment too, or the awards of the mail shown before would
    // remain.
    clearDetailAwards();
    if (auto* list = getCom<host::UIList>("nodeDetail/listAward"); list && attachment)
        for (const AwardItem& a : gameTools::analyzeAward(m->fujian.front())) {
            host::UIListItem* cell = list->addItem(a);
            if (!cell || !cell->go) continue;
            engine::GameObject& row = *cell->go;
            const std::int64_t num = a.num.value_or(0);
            if (auto* t = getCom<engine::Text>("txtNum", &row)) t->text = std::to_string(num);
            // The row's own icon and texts give way to the award box drawn on the row.
            if (auto* i = getCom<engine::Image>("imgIcon", &row)) i->color.a = 0.0f;
            for (const char* label : {"txtSid", "txtNum"})
                if (auto* t = getCom<engine::Text>(label, &row)) t->color.a = 0.0f;
            // The box is kept so that clearDetailAwards() can unload it before its row is cleared.
            detailBoxes_.push_back(loadAwardBox(&row, a.type, a.sid.value_or(0), num));
        }
    if (animate) scaleToOpen(getObj("nodeDetail"));
}

void UIMailList::showBody(const std::string& body) {
    // The body's scrolling area is as wide as its node; the text is as high as its wrapped lines.
    setText(*this, std::string(kBody), body);
    const engine::GameObject* area = getObj("nodeDetail/nodeText");
    engine::GameObject* node = getObj(kBody);
    const auto* label = getCom<engine::Text>(kBody);
    if (!area || !node || !label) return;
    const float width = area->size().x;
    // The height depends on the text, the font size and the width, so it must be worked out again
    // for each body.
    node->setSize({width, static_cast<float>(mainCityRules::preferredHeight(body, label->fontSize, width))});
}

void UIMailList::clearDetailAwards() {
    // Unloaded before the list is cleared, because the boxes are drawn on its rows.
    for (const UIBoxPtr& box : detailBoxes_) unloadAwardBox(box);
    detailBoxes_.clear();
    if (auto* list = getCom<host::UIList>("nodeDetail/listAward")) list->clear();
}

void UIMailList::onClaim() {
    if (!selected) return;
    // Copied now, since the selection can change before the reply comes.
    const std::int64_t id = *selected;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_mailLOOK_MAIL(2, id, 1), [weak, id](const MsgData&) {
        audioMgr->playSound("get");
        // Must come before the redraw below: showDetail() and bindList() read this state to hide
        // the claim button and grey the icon.
        mailData->setMailStateByMailId(id, 2);
        // Collected from the stored mail rather than from the reply, and outside the window check,
        // so the awards float even if the window was closed meanwhile.
        AwardList floating;
        for (const p_mailInfo& stored : mailData->getMailLlistData())
            if (stored.id == id && !stored.fujian.empty())
                floating = withoutItems(gameTools::analyzeAward(stored.fujian.front()));
        if (auto self = std::static_pointer_cast<UIMailList>(weak.lock()); self && self->isOpen()) {
            self->showDetail(false);
            self->bindList();
        }
        // Gained items are shown by the item push; only the other awards float.
        if (!floating.empty() && revealHooks->showAsyncAwards) revealHooks->showAsyncAwards(floating, {});
        eventMgr->broadcastEvent(EventType::Red_Mail, false);
        gameTools::CheckLevelUp();
    });
}

void UIMailList::onDeleteRead() {
    if (mailData->getMailLlistData().empty()) return alert(lang(30280));
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_mail_del_readMail(3), [weak](const MsgData& data) {
        const auto* r = msgAs<sc_mail_del_readMail>(data);
        // A reply of another type or with no deleted mails shows the same text as an empty
        // mailbox, and the stored list stays untouched.
        if (!r || r->maillist.empty()) return alert(lang(30280));
        mailData->delMailListData(r->maillist);
        if (auto self = std::static_pointer_cast<UIMailList>(weak.lock()); self && self->isOpen())
            self->bindList();
    });
}

void UIMailList::onOneKey() {
    const std::vector<p_mailInfo>& mails = mailData->getMailLlistData();
    // This is wider than pending(): a read letter at state 1 also lets the request through. After
    // a successful reply all mails are at 2, so another press stops here.
    if (std::none_of(mails.begin(), mails.end(), [](const p_mailInfo& m) { return m.state < 2; }))
        return alert(lang(30855));
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_mail_ONE_KEY_ALL(4), [weak](const MsgData& data) {
        audioMgr->playSound("get");
        // Marks letters without an attachment as well, before bindList() counts what is still
        // waiting.
        for (p_mailInfo& m : mailData->getMailLlistData()) m.state = 2;
        if (auto self = std::static_pointer_cast<UIMailList>(weak.lock()); self && self->isOpen())
            self->bindList();
        AwardList all;
        if (const auto* r = msgAs<sc_mail_ONE_KEY_ALL>(data))
            for (const p_award& bundle : r->awardList) {
                const AwardList items = gameTools::analyzeAward(bundle);
                all.insert(all.end(), items.begin(), items.end());
            }
        if (all.empty()) {
            alert(lang(30856));
        } else {
            const AwardList floating = withoutItems(all);
            if (!floating.empty() && revealHooks->showAsyncAwards) revealHooks->showAsyncAwards(floating, {});
            uiMgr->openUI("UIMailOnekeyResult", true, makeArgs(all));
        }
        eventMgr->broadcastEvent(EventType::Red_Mail, false);
        gameTools::CheckLevelUp();
    });
}

void UIMailList::onClose() {
    // Sends the same Red_Mail event as the claim and one-key replies, so reading mails or deleting
    // them is also followed by it once the window is closed here.
    eventMgr->broadcastEvent(EventType::Red_Mail, false);
    closeSelf();
}

}  // namespace game
