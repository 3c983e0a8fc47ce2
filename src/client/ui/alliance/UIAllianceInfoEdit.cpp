/*
 * Edits the player's own alliance, read from the shared allianceData and not from the open
 * arguments. Save and rename both pass guard(), check the texts locally and then send; the model
 * is changed in the reply callback, followed by RefreshAlliance so that listeners redraw from it.
 * Rename goes through two more windows before it sends: the name dialog, whose OK calls rename(),
 * and a two-button popup.
 */
#include "client/ui/alliance/UIAllianceInfoEdit.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceDialogs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceInfoEdit, .resName = "uiLianMengInfoEdit", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengInfoEdit",
                   {{"txtTitle", 14788}, {"btnRename/txtName", 14654}, {"btnSave/txtName", 14813}});

namespace {

// The order is a contract: start() pairs these paths with its texts array by index, and
// onClickSave() reads them as 0 to 3. Moving one here alone would put texts into the wrong fields.
constexpr const char* kInputs[] = {"inputWeixin", "inputQQ", "inputInNotice", "inputOutNotice"};

// A missing input reads as an empty string, the same as a field the player has cleared.
std::string inputText(UIBase& w, std::string_view path) {
    const auto* f = w.getCom<engine::InputField>(path);
    return f ? f->text() : std::string();
}

// Looks at the whole text, not just its ends, so a name such as "Red Fox" counts as having a
// blank.
bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t\r\n") != std::string_view::npos;
}

}  // namespace

void UIAllianceInfoEdit::start(const OpenArgs&) {
    // Far enough in the past that the first press after opening passes guard(), even when the
    // clock is still near zero.
    lastPress_ = -1e9;
    const AllianceData& d = allianceData.get();
    const p_alliance& a = d.info;
    const config::Row* row = t_Alliance[a.level];
    setText(*this, "txtName", lang(14658, a.name));
    setText(*this, "txtLeader", lang(14651, d.leader() ? d.leader()->name : std::string()));
    setText(*this, "txtLevel", lang(14652, a.level, a.exp, row ? row->getInt("exp") : 0));
    setText(*this, "txtMembers", lang(14653, a.members.size(), row ? row->getInt("size") : 0));
    // As received, without the large-number form the info card uses.
    setText(*this, "txtMoney", lang(14552, a.money));
    // Pointers into the model's record, in the order of kInputs; they are used up at once in the
    // loop below.
    const std::string* texts[] = {&a.weixin, &a.qq, &a.innotice, &a.outnotice};
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* f = getCom<engine::InputField>(kInputs[i])) f->setText(*texts[i]);
    // Decided once at opening: a change of position while the editor is open does not show or hide
    // the button.
    setShown(*this, "btnRename", d.ownPosition() == 3);
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnRename", [this](engine::GameObject&) { onClickRename(); });
    addClickByPath("btnSave", [this](engine::GameObject&) { onClickSave(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
}

// Accepts a press and starts a new second, or refuses it and leaves lastPress_ alone, so refused
// presses do not prolong the wait. Presses at 10.0, 10.6 and 11.1 are accepted, refused and
// accepted.
bool UIAllianceInfoEdit::guard() {
    const double now = engine::frameClock->realtimeSinceStartup();
    if (now - lastPress_ < 1.0) return false;
    lastPress_ = now;
    return true;
}

void UIAllianceInfoEdit::onClickSave() {
    if (!guard()) return;
    const std::string weixin = inputText(*this, kInputs[0]);
    const std::string qq = inputText(*this, kInputs[1]);
    const std::string inNotice = inputText(*this, kInputs[2]);
    const std::string outNotice = inputText(*this, kInputs[3]);
    // shieldStr returning false means the text is refused. The first refusal ends the save with
    // its own message, before anything is sent.
    if (!gameTools::shieldStr(weixin)) return alert(lang(30395));
    if (!gameTools::shieldStr(inNotice)) return alert(lang(30133));
    if (!gameTools::shieldStr(outNotice)) return alert(lang(30134));
    // The callback holds copies of the texts and does not touch the window, so the model is still
    // updated if the editor has closed by the time the reply comes.
    gameTools::sendMsg(cs_AllianceChangeInfo(19, weixin, qq, inNotice, outNotice),
                       [weixin, qq, inNotice, outNotice](const MsgData&) {
                           alert(lang(14660));
                           p_alliance& a = allianceData->info;
                           a.weixin = weixin;
                           a.qq = qq;
                           a.innotice = inNotice;
                           a.outnotice = outNotice;
                           // Sent after the four assignments because listeners redraw from
                           // allianceData->info.
                           eventMgr->broadcastEvent(EventType::RefreshAlliance);
                       });
}

void UIAllianceInfoEdit::onClickRename() {
    if (!guard()) return;
    AlliancePasswordOptions o;
    o.CANCEL = true;
    o.rename = true;
    o.Title = lang(14654);
    o.Notice = lang(14655);
    o.Placeholder = lang(14656);
    o.Password = allianceData->info.name;
    o.Min = 1;
    o.Max = 8;
    // The dialog can outlive this window, so its OK handler holds a weak pointer and does nothing
    // once the editor is gone or closed.
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    o.OnOk = [weak](const std::string& name) {
        if (auto s = std::static_pointer_cast<UIAllianceInfoEdit>(weak.lock()); s && s->isOpen())
            s->rename(name);
    };
    uiMgr->openUI("UIAlliancePassword", true, makeArgs(o));
}

// Runs on the dialog's OK. The checks go from blanks to an unchanged name to the word filter, and
// the first that fails alerts and ends the rename before the popup opens.
void UIAllianceInfoEdit::rename(const std::string& name) {
    if (hasBlank(name)) return alert(lang(30130));
    if (name == allianceData->info.name) return alert(lang(30131));
    if (!gameTools::shieldStr(name)) return alert(lang(30132));
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    uiPopupTwoButtons::show(lang(14657), [weak, name](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_AllianceRename(18, name), [weak, name](const MsgData&) {
            // The model is updated whether or not the editor is still there; the line with the
            // name is redrawn just for an open window.
            allianceData->info.name = name;
            if (auto s = weak.lock(); s && s->isOpen()) setText(*s, "txtName", lang(14658, name));
            alert(lang(14659));
            eventMgr->broadcastEvent(EventType::RefreshAlliance);
        });
    });
}

}  // namespace game
