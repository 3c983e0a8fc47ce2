/*
 * Lists the player's retainers by fight power and sends the one action each row offers. rebuild
 * filters and sorts the ids into listed_ and feeds them to the list, which calls back into showRow
 * and hideRow for its cells. Each row works out its state from the hub's current reply, reached
 * through the line-up in view_. A press goes through act, and the successful answer is passed on
 * to the line-up's actionDone. The line-up and the hub are looked up anew for each use, since
 * either may close while this window is open.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightSelect.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/alliance/allianceFightRules.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightPrepare.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightView.h"
#include "client/ui/menke/menkeWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightSelect, .resName = "uiLianMengCrossFightSelect", .scale = "nodeWindow");

namespace {

constexpr const char* kList = "nodeWindow/listMenke";
// showRow and hideRow both walk this table, so a new action button has to be added here as well as
// to the choice in showRow.
constexpr const char* kButtons[] = {"btnDispatch", "btnWithdraw", "btnChange"};

void setSprite(engine::GameObject& cell, const char* path, const std::string& sprite) {
    if (engine::GameObject* n = cell.find(path))
        if (auto* i = n->getComponent<engine::Image>()) i->sprite = sprite;
}

}  // namespace

void UIAllianceCrossFightSelect::start(const OpenArgs& args) {
    view_ = UIAllianceCrossFightView::fromArgs(args);
    strongestFirst_ = true;
    listed_.clear();
    setText(*this, "nodeWindow/txtTitle", lang(30801));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnSort", [this](engine::GameObject&) { onClickSort(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    if (auto* list = getCom<host::UIList>(kList)) {
        // The list gets weak handles only, so its callbacks neither keep the window alive nor
        // touch it once it is gone; lock() then gives null and the cell is skipped.
        auto weak = std::weak_ptr<UIBase>(weak_from_this());
        auto self = [weak] { return std::static_pointer_cast<UIAllianceCrossFightSelect>(weak.lock()); };
        list->setProxy(weak, "onItemShow", [self](host::UIListItem& item, const std::any& data) {
            // The type has to match what rebuild passes to addItem exactly. With any other integer
            // type the cast gives null and the row stays undrawn.
            const auto* sid = std::any_cast<std::int32_t>(&data);
            if (auto s = self(); s && sid && item.go) s->showRow(*item.go, *sid);
        });
        list->setProxy(weak, "onItemHide", [self](host::UIListItem& item, const std::any&) {
            if (auto s = self(); s && item.go) s->hideRow(*item.go);
        });
    }
    rebuild();
}

void UIAllianceCrossFightSelect::onClickSort() {
    strongestFirst_ = !strongestFirst_;
    rebuild();
}

// Recomputes the whole order from menkeData, so retainers or powers changed since the last call
// are picked up too. Without an open hub both dispatched ids count as 0.
void UIAllianceCrossFightSelect::rebuild() {
    setText(*this, "nodeWindow/btnSort/txtName", lang(strongestFirst_ ? 35039 : 35291));
    auto view = view_.lock();
    auto hub = view ? view->hub() : nullptr;
    const std::int32_t menkeID = hub ? hub->data().reply.menkeID : 0;
    const std::int32_t extra = hub ? hub->data().reply.menkeID_extra : 0;
    std::vector<std::pair<double, std::int32_t>> order;
    for (const auto& [sid, m] : menkeData->menkes)
        if (m && allianceFight::listedForChoice(sid, m->isLiufang, menkeID, extra))
            order.emplace_back(m->getFightPower(), sid);
    // Equal powers keep the retainers' id order either way, so a press only reverses the powers.
    std::stable_sort(order.begin(), order.end(), [up = !strongestFirst_](const auto& a, const auto& b) {
        // The comparisons must stay strict, as the sort requires. With powers 700, 900, 700 for
        // ids 1, 2, 3, strongest first gives 2, 1, 3 and weakest first gives 1, 3, 2: the tied ids
        // 1 and 3 keep their order.
        return up ? a.first < b.first : a.first > b.first;
    });
    listed_.clear();
    for (const auto& e : order) listed_.push_back(e.second);
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (std::int32_t sid : listed_) list->addItem(sid);
}

void UIAllianceCrossFightSelect::showRow(engine::GameObject& cell, std::int32_t sid) {
    // The list holds ids rather than pointers, so a retainer that has left the collection since
    // rebuild is simply not drawn.
    auto it = menkeData->menkes.find(sid);
    if (it == menkeData->menkes.end() || !it->second) return;
    const Menke& m = *it->second;
    setSprite(cell, "imgHeadBg", m.headBg);
    setSprite(cell, "imgHead", m.icon);
    setSprite(cell, "imgHeadBorder", m.headBorder);
    setCellText(&cell, "txtName", m.name);
    setCellText(&cell, "txtLevel", lang(30228, m.level));
    // The force in full; only the fight power takes the large-number form.
    setCellText(&cell, "txtForce", lang(30802, static_cast<std::int64_t>(m.WL)));
    setCellText(&cell, "txtPower", lang(13242, gameTools::bigNumberConvert(m.getFightPower())));
    setCellText(&cell, "btnDispatch/txtName", lang(30754));
    setCellText(&cell, "btnWithdraw/txtName", lang(15030));
    setCellText(&cell, "btnChange/txtName", lang(30803));

    auto view = view_.lock();
    auto hub = view ? view->hub() : nullptr;
    // A named default reply, so that the reference below has something to refer to for the whole
    // function when no hub is open.
    const sc_AllianceFightEntry none;
    const sc_AllianceFightEntry& d = hub ? hub->data().reply : none;
    const allianceFight::ChoiceRow row =
        allianceFight::choiceRow(sid, d.menkeID, d.menkeID_extra, d.dispatch.usedItems);
    const allianceFight::ChoiceButton b = allianceFight::choiceButton(row);
    const bool label = row == allianceFight::ChoiceRow::Locked || row == allianceFight::ChoiceRow::Ambush;
    setCellShown(&cell, "txtStatus", label);
    if (label) setCellText(&cell, "txtStatus", lang(b.label));
    // A row that only carries a label ends up with the empty string, which equals no button name,
    // so the loop below hides all three.
    const char* shown = row == allianceFight::ChoiceRow::Withdraw   ? "btnWithdraw"
                        : row == allianceFight::ChoiceRow::Dispatch ? "btnDispatch"
                        : row == allianceFight::ChoiceRow::Change   ? "btnChange"
                                                                    : "";
    for (const char* button : kButtons) {
        // Wrapping in string_view compares the characters; two plain const char* would be compared
        // by address.
        setCellShown(&cell, button, std::string_view(button) == shown);
        // The action and its toast are fixed when the row is drawn: b is captured by value, so the
        // handler does not look at the hub again when pressed.
        if (std::string_view(button) == shown)
            addClick(cell.find(button), [this, sid, b](engine::GameObject&) { act(sid, b.isSend, b.toast); });
    }
}

// The cell does not record which button it showed, so the click is taken off all three. This keeps
// a handler for the old sid from staying on a cell that is shown again for another one.
void UIAllianceCrossFightSelect::hideRow(engine::GameObject& cell) {
    for (const char* button : kButtons) removeClick(cell.find(button));
}

// The window may close before the answer arrives, so the handler holds it weakly and goes on only
// if it is still open. It passes itself as the actor, which actionDone closes after the hub's
// reload.
void UIAllianceCrossFightSelect::act(std::int32_t sid, bool isSend, std::int32_t toast) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceFightMenke(33, isSend, sid), [weak, toast](const MsgData&) {
        if (auto s = std::static_pointer_cast<UIAllianceCrossFightSelect>(weak.lock()); s && s->isOpen())
            UIAllianceCrossFightView::actionDone(s->view_, weak, toast);
    });
}

}  // namespace game
