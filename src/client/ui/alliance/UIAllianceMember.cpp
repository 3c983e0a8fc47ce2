/*
 * Draws one list cell per alliance member and rebuilds the whole list whenever something changes.
 * start wires the buttons and events, resets the order and ends in reload, which reads the shared
 * allianceData model; alliance events and a newly picked order lead back to reload too. The
 * window's own state is just order_, so a redraw needs no other preparation. Leaving runs through
 * a confirmation and a server request, and its answer may arrive after the window has closed.
 */
#include "client/ui/alliance/UIAllianceMember.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceMember, .resName = "uiLianMengMember");
GAME_PRELOAD_TEXTS("uiLianMengMember", {{"btnQuit/txtName", 14784},
                                        {"listMember/View/Content/nodePrefab/btnChange/txtName", 14785}});

namespace {

// The rich-text colour of today's build column, by build option 0 to 5.
constexpr const char* kBuildFormats[] = {"%s",
                                         "<color=#FFF1D1>%s</color>",
                                         "<color=#71c0EE>%s</color>",
                                         "<color=#F177FF>%s</color>",
                                         "<color=#F9D568>%s</color>",
                                         "<color=#FF4B4B>%s</color>"};

// Indexed by build option like kBuildFormats. Entry 0 is a placeholder, since buildText returns
// before using it.
constexpr int kBuildNames[] = {0, 14573, 14574, 14575, 14576, 14577};
// Menu labels for orders 1 to 4; kOrderNames holds the matching captions of the order button. Both
// are indexed by order - 1, so order 2 uses 20192 in the menu and 20196 on the button.
constexpr int kOrderOptions[] = {20191, 20192, 20193, 20194};
constexpr int kOrderNames[] = {20195, 20196, 20197, 20198};

// Options outside 1 to 5 give an empty text, which also keeps the index inside both six-entry
// tables. Option 2 puts text 14574 into the #71c0EE colour tag.
std::string buildText(std::int32_t build) {
    if (build <= 0 || build > 5) return {};
    return stringFormat(kBuildFormats[build], lang(kBuildNames[build]));
}

// A cell without the node or without a Text on it is skipped silently, so the other columns still
// fill.
void setCellText(engine::GameObject& cell, std::string_view path, const std::string& text) {
    if (engine::GameObject* n = cell.find(path))
        if (auto* t = n->getComponent<engine::Text>()) t->text = text;
}

}  // namespace

void UIAllianceMember::start(const OpenArgs&) {
    // Scrolling stays off while the list is first filled; onAfterStart turns it back on.
    allianceWindows::setListsScrollable(*this, {"listMember"}, false);
    for (int i = 1; i <= 4; ++i) {
        setText(*this, "nodeSort/btnSort" + std::to_string(i) + "/txtName", lang(kOrderOptions[i - 1]));
        // i is captured by value, so each button keeps its own order number after the loop ends.
        addClickByPath("nodeSort/btnSort" + std::to_string(i),
                       [this, i](engine::GameObject&) { onClickSortBy(i); });
    }
    // Position 3 is the leader, who gets no quit button here.
    setShown(*this, "btnQuit", allianceData->ownPosition() != 3);
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnQuit", [this](engine::GameObject&) { onClickQuit(); });
    addClickByPath("btnOrder", [this](engine::GameObject&) { onClickSwitchSort(); });
    for (int key :
         {EventType::RefreshAlliance, EventType::AllianceNewJobRefresh, EventType::AllianceBuildRefresh})
        registerEvent(key, this, [this](const EventParams&) { reload(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    // Must precede reload, which sorts by order_ and shows its caption.
    order_ = 1;
    setShown(*this, "nodeSort", false);
    reload();
}

void UIAllianceMember::onAfterStart() {
    allianceWindows::setListsScrollable(*this, {"listMember"}, true);
}

void UIAllianceMember::reload() {
    const AllianceData& d = allianceData.get();
    // The level may have no config row; the capacity is then shown as 0.
    const config::Row* row = t_Alliance[d.info.level];
    setText(*this, "txtCount", lang(14673, d.info.members.size(), row ? row->getInt("size") : 0));
    // The clamp keeps the table index within 0 to 3 whatever order_ holds: order 4 gives index 3,
    // text 20198.
    setText(*this, "btnOrder/txtName", lang(kOrderNames[std::clamp(order_, 1, 4) - 1]));
    auto* list = getCom<host::UIList>("listMember");
    if (!list) return;
    list->clear();
    const std::int64_t self = gameDataManager->getId();
    const int viewer = d.ownPosition();
    // The rows come from a sorted sequence, and the viewer's position and id, read once above,
    // decide each row's colour and button.
    for (const p_alliance_member& m : allianceRules::sortedMembers(d.info.members, order_)) {
        host::UIListItem* item = list->addItem(m);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        const bool own = m.id == self;
        // Borrows two build colours for the name: #F9D568 for the player's own row, #71c0EE for
        // everyone else.
        const std::string format = own ? kBuildFormats[4] : kBuildFormats[2];
        setCellText(*cell, "txtName",
                    stringFormat(format, lang(14572, m.name, allianceRules::positionName(m.position))));
        setCellText(*cell, "txtPower", lang(14674, m.power));
        setCellText(*cell, "txtOffice", lang(14675, getOfficeName(m.level)));
        setCellText(*cell, "txtScore", lang(14676, m.score, m.scoreMax));
        setCellText(*cell, "txtLogin", lang(14677, getPastTimeDesc(m.loginTime)));
        setCellText(*cell, "txtBuild", buildText(m.build));
        setCellText(*cell, "txtHero", lang(20178, m.herohouse_score));
        if (auto* head = cell->find("imgHead"))
            if (auto* image = head->getComponent<engine::Image>()) image->sprite = m.head;
        engine::GameObject* change = cell->find("btnChange");
        if (!change) continue;
        // Set in both directions for each row, because the outcome depends on the viewer's
        // position, the member's position and whether the row is the player's own.
        change->setActive(allianceRules::canChange(viewer, own, m.position));
        // Captures a copy of the member, so a later click doesn't depend on the loop's sequence or
        // on the model still holding that entry.
        addClick(change, [this, m](engine::GameObject&) { onClickChange(m); });
    }
}

// Two waits lie ahead, the player's confirmation and the server's reply, so the callbacks hold a
// weak pointer instead of this. The main screen, the message and the membership flag are handled
// even if this window is gone by then.
void UIAllianceMember::onClickQuit() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    uiPopupTwoButtons::show(lang(14678), [weak](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_AllianceExit(7), [weak](const MsgData&) {
            if (auto self = weak.lock(); self && self->isOpen()) self->closeSelf();
            if (!uiMgr->isUIConfigExistOpenList("UIAllianceMain").empty())
                uiMgr->closeUIConfig("UIAllianceMain");
            alert(lang(14679));
            gameDataManager->setIsAllianceMemberState(false);
        });
    });
}

void UIAllianceMember::onClickChange(const p_alliance_member& member) {
    uiMgr->openUI("UIAllianceChange", true, makeArgs(member));
}

void UIAllianceMember::onClickSwitchSort() {
    const engine::GameObject* menu = getObj("nodeSort");
    // Toggles the menu: it opens when hidden and closes when active.
    setShown(*this, "nodeSort", !(menu && menu->activeSelf()));
}

void UIAllianceMember::onClickSortBy(int order) {
    // Stored before reload so that the new order takes effect in this redraw.
    order_ = order;
    reload();
    setShown(*this, "nodeSort", false);
}

}  // namespace game
