/*
 * Shows the fixed set of tactic boxes and sends the request to use one. start fills the list once,
 * and showRow decides from the hub's current reply whether a cell offers its button or the used
 * mark. No rebuild is needed after a use, because actionDone closes this window. Each shown cell
 * owns an icon in icons_, which hideRow has to release.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightUseBox.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/alliance/allianceFightRules.h"
#include "client/gameData/itemData.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightPrepare.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightView.h"
#include "client/ui/menke/menkeWidgets.h"
#include "platform/host/UIList.h"

namespace game {

using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightUseBox, .resName = "uiLianMengCrossFightUseBox", .scale = "nodeWindow");

namespace {
constexpr const char* kList = "nodeWindow/listBox";
}  // namespace

void UIAllianceCrossFightUseBox::start(const OpenArgs& args) {
    view_ = UIAllianceCrossFightView::fromArgs(args);
    icons_.clear();
    setText(*this, "nodeWindow/txtTitle", lang(30809));
    setText(*this, "nodeWindow/txtTip", lang(30810));
    setText(*this, "nodeWindow/txtDesc", lang(30811));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    auto* list = getCom<host::UIList>(kList);
    // Without the list node the window still opens with its texts and its close button.
    if (!list) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    auto self = [weak] { return std::static_pointer_cast<UIAllianceCrossFightUseBox>(weak.lock()); };
    list->setProxy(weak, "onItemShow", [self](host::UIListItem& item, const std::any& data) {
        const auto* sid = std::any_cast<std::int32_t>(&data);
        if (auto s = self(); s && sid && item.go) s->showRow(*item.go, *sid);
    });
    list->setProxy(weak, "onItemHide", [self](host::UIListItem& item, const std::any&) {
        if (auto s = self(); s && item.go) s->hideRow(*item.go);
    });
    list->clear();
    // kBoxes is walked through an int32_t so that the stored type is the one the any_cast above
    // expects.
    for (std::int32_t sid : allianceFight::kBoxes) list->addItem(sid);
}

void UIAllianceCrossFightUseBox::showRow(engine::GameObject& cell, std::int32_t sid) {
    auto view = view_.lock();
    auto hub = view ? view->hub() : nullptr;
    const std::int32_t used = hub ? hub->data().reply.dispatch.usedItems : 0;
    // A box counts as used only if usedBoxIndex finds an index for the id; the raw number alone
    // does not decide it.
    const bool anyUsed = allianceFight::usedBoxIndex(used).has_value();
    const ItemRecord* item = itemData->get(sid);
    setCellText(&cell, "txtName", item ? item->name : std::string());
    // The count is asked for by id and does not need the record, so a box without one still shows
    // its count beside an empty name and description.
    setCellText(&cell, "txtCount", lang(30812, itemData->getCount(sid)));
    setCellText(&cell, "txtDesc", item ? item->desc : std::string());
    setCellText(&cell, "btnUse/txtName", lang(30428));
    setCellText(&cell, "txtUsed", lang(30813));
    setCellShown(&cell, "btnUse", !anyUsed);
    // Both conditions are needed: with a box used, the five other rows show neither the button nor
    // the mark.
    setCellShown(&cell, "txtUsed", anyUsed && sid == used);
    if (!anyUsed) addClick(cell.find("btnUse"), [this, sid](engine::GameObject&) { use(sid); });
    // The icon shows the box alone: no count, and a press on it does nothing.
    icons_[&cell] = loadItemBox(cell.find("nodeIcon"), sid, 0, [](engine::GameObject&) {});
}

void UIAllianceCrossFightUseBox::hideRow(engine::GameObject& cell) {
    removeClick(cell.find("btnUse"));
    // Looking the cell up with find keeps a cell that has no icon from gaining an empty entry. The
    // icon is unloaded before the erase, since the erase destroys the handle and invalidates the
    // iterator.
    if (auto it = icons_.find(&cell); it != icons_.end()) {
        unloadItemBox(it->second);
        icons_.erase(it);
    }
}

// Only a weak handle travels with the request, and an answer that comes after the window has
// closed is dropped, toast included.
void UIAllianceCrossFightUseBox::use(std::int32_t sid) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceFightUseItem(35, sid), [weak](const MsgData&) {
        if (auto s = std::static_pointer_cast<UIAllianceCrossFightUseBox>(weak.lock()); s && s->isOpen())
            UIAllianceCrossFightView::actionDone(s->view_, weak, 30814);
    });
}

}  // namespace game
