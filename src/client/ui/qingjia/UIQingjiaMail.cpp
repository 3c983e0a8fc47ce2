// The letters panel: the letters exchanged with one in-law (unread first, then newest), the
// reading view, which marks an unread letter read on the server, and the writing view. A new
// letter costs the letter item; a reply to the in-law's letter does not.

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/common/eventManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/qingjia/UIQingjia.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using banquetWidgets::put;
using banquetWidgets::show;

namespace {

// The item count shown in the use popup is looked up under this id as well, so the item offered
// and the count beside it stay the same thing.
constexpr std::int32_t kLetterItem = 5725;
constexpr std::int64_t kShownLetterCap = 30;  // shown only: the server keeps its own count
constexpr const char* kList = "nodeWindow/listMail";

// The cast is unchecked, so this may only be called for a window whose parent is a UIQingjia. The
// letters panel needs it to reach its sibling panel "Main".
UIQingjia& owner(UIBanquetWindow& p) {
    return static_cast<UIQingjia&>(p.parent);
}

// Widens the seconds to 64 bits before multiplying, since the product no longer fits in 32 bits:
// 1700000000 s becomes 1700000000000 ms. The format argument is a text id whose text serves as the
// date pattern.
std::string dateOf(std::int32_t seconds, std::int64_t format) {
    return gameTools::transDateFormat(static_cast<std::int64_t>(seconds) * 1000, lang(format));
}

}  // namespace

void UIQingjiaMail::onCreate(UIBase&, UIBanquetWindow&) {
    put(*this, "nodeWindow/txtTitle", lang(15064));
    put(*this, "nodeWindow/btnWrite/txt", lang(15065));
    put(*this, "nodeRead/txtTitle", lang(15015));
    put(*this, "nodeRead/txtTips", lang(15017));
    put(*this, "nodeRead/btnReply/txt", lang(15016));
    put(*this, "nodeWrite/inputContent/txtPlaceholder", lang(15019));
    put(*this, "nodeWrite/btnSend/txt", lang(15018));
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    addClickByPath("nodeWindow/btnWrite",
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaMail&>(p).startWriting(false); });
    addClickByPath("nodeRead/btnReply",
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaMail&>(p).startWriting(true); });
    // Forgetting the letter here keeps a later submit from naming a letter that is no longer on
    // screen as the one being answered.
    addClickByPath("nodeRead/btnClose", [](UIBanquetWindow& p) {
        show(p, "nodeRead", false);
        static_cast<UIQingjiaMail&>(p).mailID.reset();
    });
    addClickByPath("nodeWrite/btnClose", [](UIBanquetWindow& p) { show(p, "nodeWrite", false); });
    addClickByPath("nodeWrite/btnSend", [](UIBanquetWindow& p) { static_cast<UIQingjiaMail&>(p).onSend(); });
    // The list carries letter ids only, and each cell looks its letter up when drawn, so it shows
    // the current read state. An id that the record no longer holds leaves the cell untouched.
    bindCells<std::int64_t>(*this, kList, [this](engine::GameObject& cell, const std::int64_t& id) {
        const p_qingjia* q = record();
        if (!q) return;
        for (const p_qingjia_mail& m : q->mails)
            if (m.mailID == id) return showEntry(&cell, m);
    });
    // A closed panel can skip the refresh because onOpen reloads anyway.
    registerEvent(EventType::Qingjia_Refresh, [](UIBanquetWindow& p, const EventParams&) {
        if (p.isOpen) static_cast<UIQingjiaMail&>(p).reload();
    });
}

// Sets both direction icons on every draw, so a cell that showed a sent letter before does not
// keep that icon for a received one.
void UIQingjiaMail::showEntry(engine::GameObject* go, const p_qingjia_mail& m) {
    put(*this, "txtTime", dateOf(m.time, 15021) + " " + dateOf(m.time, 15022), go);
    show(*this, "imgSend", m.isSend, go);
    show(*this, "imgRecv", !m.isSend, go);
    // Grey while read, in colour while unread.
    engine::GameObject* icon = getObj(m.isSend ? "imgSend" : "imgRecv", go);
    parent.enableButtonGray(icon);
    parent.setButtonGray(icon, m.read);
    if (engine::GameObject* bg = getObj("btnBg", go)) {
        // The earlier handler goes first, otherwise a redrawn cell could still open the letter it
        // showed before. The new handler keeps the id and not a reference, because reload reorders
        // the letters in place.
        removeClick(bg);
        addClick(bg,
                 [mail = m.mailID](UIBanquetWindow& p) { static_cast<UIQingjiaMail&>(p).openLetter(mail); });
    }
}

// The first argument must hold exactly a std::int64_t. Any other type, a plain int included, makes
// the cast give null and the id falls back to 0.
void UIQingjiaMail::onOpen(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    qingjiaID = id ? *id : 0;
    reload();
}

// Looked up by id on each call instead of being kept, because the in-law can vanish while the
// panel is open. Callers must handle null.
p_qingjia* UIQingjiaMail::record() {
    return qingjiaData->find(qingjiaID);
}

void UIQingjiaMail::reload() {
    // Cleared before the record is looked up, so an ended relation leaves an empty list and not
    // the old letters.
    host::UIList* list = getList(kList);
    if (list) list->clear();
    p_qingjia* q = record();
    // The in-law relation ended while the panel was open: nothing is left to show or write to.
    show(*this, "nodeWindow/btnWrite", q != nullptr);
    if (!q) {
        put(*this, "nodeWindow/txtCount", lang(15020, 0, kShownLetterCap));
        return;
    }
    put(*this, "nodeWindow/txtCount",
        lang(15020, static_cast<std::int64_t>(q->mails.size()), kShownLetterCap));
    // Sorts the model's own vector, so the new order outlasts this call, and iterators or
    // references into it then refer to other letters. Unread at 100, read at 300 and unread at 200
    // come out as 200, 100, 300. Letters with equal state and time keep their order.
    std::stable_sort(q->mails.begin(), q->mails.end(), [](const p_qingjia_mail& a, const p_qingjia_mail& b) {
        if (a.read != b.read) return !a.read;
        return a.time > b.time;
    });
    if (list)
        for (const p_qingjia_mail& m : q->mails) list->addItem(m.mailID);
}

// Shows the letter at once from the model and does not wait for the server. Only an unread letter
// causes a request.
void UIQingjiaMail::openLetter(std::int64_t id) {
    p_qingjia* q = record();
    if (!q) return;
    auto it = std::find_if(q->mails.begin(), q->mails.end(),
                           [id](const p_qingjia_mail& m) { return m.mailID == id; });
    if (it == q->mails.end()) return;
    if (!it->read) {
        // Marked before the request goes out, so opening the same letter again sends nothing more.
        // The list row itself is redrawn only when the reply leads to reload.
        it->read = true;
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        gameTools::sendMsg(cs_QingjiaMailRead(13, id), [weak](const MsgData& d) {
            if (!msgAs<sc_QingjiaBare>(d)) return;
            // Stands outside the window check, as does the broadcast below, so the shared data and
            // the red mark are updated even if the panel has gone. It also has to come before
            // reload, which draws from that data.
            qingjiaData->refreshQingjias();
            if (auto self = std::static_pointer_cast<UIQingjiaMail>(weak.lock());
                self && self->parent.isOpen()) {
                self->reload();
                if (auto* m = owner(*self).panelAs<UIQingjiaMain>("Main")) m->refresh();
            }
            eventMgr->broadcastEvent(EventType::Qingjia_Red);
        });
    }
    put(*this, "nodeRead/txtContent", it->content);
    put(*this, "nodeRead/txtSender", lang(15023, it->senderName));
    put(*this, "nodeRead/txtDate", dateOf(it->time, 15024));
    // Only a received letter that carries the reply flag can be answered.
    show(*this, "nodeRead/btnReply", !it->isSend && it->reply);
    show(*this, "nodeRead", true);
    // Kept for submit, which uses it as the letter being answered when the player writes a reply.
    mailID = id;
}

// The mode stored here is read twice later: onSend uses it to decide whether the item popup
// appears, and submit uses it to decide whether a letter id is sent. The field is emptied so no
// earlier draft carries over.
void UIQingjiaMail::startWriting(bool reply) {
    replyMode = reply;
    put(*this, "nodeWrite/txtTitle", lang(reply ? 15025 : 15026));
    if (engine::InputField* in =
            static_cast<engine::InputField*>(getCom("nodeWrite/inputContent", "InputField")))
        in->setText("");
    show(*this, "nodeWrite", true);
}

void UIQingjiaMail::onSend() {
    auto* in = static_cast<engine::InputField*>(getCom("nodeWrite/inputContent", "InputField"));
    const std::string text = in ? in->text() : std::string();
    if (text.empty()) {
        alert(lang(15027));
        return;
    }
    if (replyMode) {
        submit(text);
        return;
    }
    // The popup can outlast the panel, so it holds only a weak pointer. Confirming after the
    // window has closed sends nothing. The text is captured by value and is the one present when
    // Send was pressed.
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    uiPopupUse::show(kLetterItem, itemData->getCount(kLetterItem), lang(15067), [weak, text] {
        if (auto self = std::static_pointer_cast<UIQingjiaMail>(weak.lock()); self && self->parent.isOpen())
            self->submit(text);
    });
}

void UIQingjiaMail::submit(const std::string& text) {
    // The mode is tested first because the reading view may still be open with its id set while a
    // new letter is written. With letter 42 open, a reply sends 42 and a new letter sends 0.
    const std::int64_t replyID = replyMode && mailID ? *mailID : 0;
    const BuiltRequest request = cs_QingjiaMail(2, qingjiaID, gameTools::replaceShieldStr(text), replyID);
    if (!request.module) {
        // Too long for the wire: the writer refused it; the text stays for the player to shorten.
        alert(lang(91000));
        return;
    }
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    gameTools::sendMsg(request, [weak](const MsgData& d) {
        // Without the expected reply the writing view stays open and keeps its text.
        if (!msgAs<sc_QingjiaBare>(d)) return;
        if (auto self = std::static_pointer_cast<UIQingjiaMail>(weak.lock()); self && self->parent.isOpen()) {
            show(*self, "nodeWrite", false);
            show(*self, "nodeRead", false);
            self->mailID.reset();
        }
        qingjiaData->reloadQingjias();
    });
}

}  // namespace game
