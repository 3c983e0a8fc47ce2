/*
 * Runs the welfare hub around three pieces of state: the sorted rows, the panels built so far by
 * row key, and the selected key. start sorts the rows, lets refresh build a tab and a panel for
 * each open row, then selects one through onItemClicked, which also serves later clicks on the
 * strip. Selection moves the event registrations from the old panel to the new one and shows its
 * centre node, while the strip handlers draw highlight and red dot from the selected key and the
 * panel. Closing by the button or from outside ends in closePanels.
 */
#include "client/ui/welfare/UIFuli.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/welfare/welfarePanel.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIFuli, .resName = "uiFuli", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

namespace {

constexpr std::string_view kCentre = "nodeWindow/nodeCenter";
constexpr std::string_view kTitle = "nodeWindow/txtTitle";
constexpr std::string_view kStrip = "nodeWindow/listTab";
constexpr std::size_t kTabsInView = 4;

// An any_cast succeeds only for the exact type, so each integer width an opener may pass is tried
// in turn. Any other type counts as no sid.
std::optional<std::int64_t> sidArg(const OpenArgs& args) {
    if (args.empty()) return std::nullopt;
    if (const auto* v = std::any_cast<int>(&args[0])) return *v;
    if (const auto* v = std::any_cast<std::int64_t>(&args[0])) return *v;
    if (const auto* v = std::any_cast<std::int16_t>(&args[0])) return *v;
    return std::nullopt;
}

std::optional<std::int64_t> sidOf(const std::any& a) {
    return sidArg(OpenArgs{a});
}

bool isOpenRow(const config::Row& row) {
    return row.getText("b_open") == "true";
}

}  // namespace

engine::GameObject* UIFuli::centre() {
    return getObj(kCentre);
}

void UIFuli::start(const OpenArgs& args) {
    // 1 .. 3
    uiTables.clear();
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    // Cleared before the first selection, since onItemClicked returns at once for the key that is
    // already selected.
    selectedSID = -1;
    t_sorted.clear();
    for (const config::Row& r : t_fuli->rows()) t_sorted.push_back(&r);
    // The stable sort keeps rows with an equal index in table order.
    std::stable_sort(t_sorted.begin(), t_sorted.end(), [](const config::Row* a, const config::Row* b) {
        return a->getInt("index") < b->getInt("index");
    });
    // 4
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onCloseClicked(); });
    addClickByPath("nodeWindow/btnRight", [this](engine::GameObject&) { onRightBtnClick(); });
    addClickByPath("nodeWindow/btnLeft", [this](engine::GameObject&) { onLeftBtnClick(); });
    if (auto* list = getCom<host::UIList>(kStrip)) {
        std::weak_ptr<UIBase> owner = weak_from_this();
        // The handlers are installed before refresh fills the strip, so that the first items
        // already find them.
        list->setProxy(owner, "onItemShow", [this](host::UIListItem& item, const std::any& d) {
            if (const auto* tab = std::any_cast<TabData>(&d)) onItemShow(item, *tab);
        });
        list->setProxy(owner, "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get())
                if (engine::GameObject* bg = go->find("imgBg")) removeClick(bg);
        });
        list->setProxy(owner, "onItemRefresh", [this](host::UIListItem& item, const std::any& d) {
            if (const auto* tab = std::any_cast<TabData>(&d)) onItemRefresh(item, *tab);
        });
    }
    // 5, 6
    disactiveAllCenterPanels();
    refresh();
    // 7
    updateDelegate = nullptr;
    startTick(&UIFuli::update);
    // 8, 9
    const std::optional<std::int64_t> wanted = sidArg(args);
    // From here row is the tab to select: the wanted one if it exists and is open, otherwise the
    // first on the strip, or none when the strip is empty.
    const config::Row* row = wanted ? t_fuli[*wanted] : nullptr;
    auto* list = getCom<host::UIList>(kStrip);
    if (!row || !isOpenRow(*row)) {
        // The openers still pass rows the table no longer has (103): the first tab stands in.
        gameTools::logWarning("UIFuli: no open t_fuli row " +
                              (wanted ? std::to_string(*wanted) : std::string("(none)")) +
                              "; the first tab is selected");
        row = nullptr;
        if (list && list->getItemCount() > 0)
            if (const auto* tab = std::any_cast<TabData>(&list->getItem(0)->data)) row = tab->row;
    }
    if (!row) return;
    // Brings the chosen tab into view, as it may lie beyond the tabs the strip shows at once.
    if (list)
        for (std::size_t i = 0; i < list->getItemCount(); ++i) {
            host::UIListItem* item = list->getItem(i);
            const auto* tab = item ? std::any_cast<TabData>(&item->data) : nullptr;
            if (tab && tab->row == row) list->moveTo(*item);
        }
    onItemClicked(*row);
}

void UIFuli::refresh() {
    auto* list = getCom<host::UIList>(kStrip);
    if (!list) return;
    list->clear();
    std::vector<const config::Row*> claimed;
    for (const config::Row* row : t_sorted) {
        if (!isOpenRow(*row)) continue;
        if (row->getInt("vipLevel") > 0) {
            // The claim state of a VIP row is kept under 19000 plus its key, so row 101 would read
            // 19101. A state that is absent counts as not claimed, and the row keeps its sorted
            // place.
            const auto state = gameDataManager->getPlayerStatesByKey(19000 + static_cast<int>(row->key()));
            if (state && *state != 0) {
                claimed.push_back(row);
                continue;
            }
        }
        // A null panel is stored too: the tab stays, and the handlers check for it.
        list->addItem(TabData{row, instChildPanel(*row)});
    }
    for (const config::Row* row : claimed) list->addItem(TabData{row, instChildPanel(*row)});
    list->refresh();
}

std::shared_ptr<WelfarePanel> UIFuli::instChildPanel(const config::Row& row) {
    // A panel is built once per opening, so refresh can run again without losing the state of the
    // existing ones. Failures are not stored; the next refresh tries and logs them again.
    if (auto it = uiTables.find(row.key()); it != uiTables.end()) return it->second;
    const std::string module(row.getText("panelModule"));
    engine::GameObject* base = centre();
    engine::GameObject* node = base ? base->find(row.getText("rootNodeName")) : nullptr;
    if (!node) {
        gameTools::logError("UIFuli: no node " + std::string(row.getText("rootNodeName")) +
                            " for t_fuli row " + std::to_string(row.key()));
        return nullptr;
    }
    std::shared_ptr<WelfarePanel> panel = WelfarePanelRegistry::create(module);
    if (!panel) {
        gameTools::logError("UIFuli: no welfare panel " + module + " for t_fuli row " +
                            std::to_string(row.key()));
        return nullptr;
    }
    // Stored before start runs, so a call for the same row made during start gets this panel and
    // does not build a second one.
    uiTables[row.key()] = panel;
    // The node, script and row must be set before start, because a panel looks up its widgets
    // there.
    panel->uiObject = node->ref();
    panel->script = script;
    panel->data = &row;
    panel->start(makeArgs(&row));
    return panel;
}

void UIFuli::onItemClicked(const config::Row& row) {
    // 1, 2
    if (row.key() == selectedSID) return;
    // The panel being left stays alive but stops receiving events. Emptying its id list matters as
    // well, because an empty list is the sign further down that the events have to be registered
    // again.
    if (auto it = uiTables.find(selectedSID); it != uiTables.end() && it->second) {
        for (int id : it->second->eventIDList) eventMgr->remByUniqueId(id);
        it->second->eventIDList.clear();
    }
    // 3, 4
    selectedSID = row.key();
    disactiveAllCenterPanels();
    engine::GameObject* base = centre();
    engine::GameObject* node = base ? base->find(row.getText("rootNodeName")) : nullptr;
    if (node) node->setActive(true);
    // 5, 6
    if (node) {
        const std::string_view bg = row.getText("bg");
        // The sprite is changed only when the row names an image and it loads; otherwise the node
        // keeps the one it has.
        if (engine::GameObject* img = node->find("imgBg"); img && !bg.empty())
            if (auto* image = img->getComponent<engine::Image>(); image && loadLargeImg(bg))
                image->sprite = std::string(bg);
        const std::string_view rootName = row.getText("rootNodeName");
        if (rootName == "nodezhihuanka" || rootName == "nodetianshuka")
            if (engine::GameObject* t = node->find("txtMiaoShu"))
                if (auto* text = t->getComponent<engine::Text>()) text->text = lang(40156);
    }
    // 7, 8
    setText(*this, kTitle, lang(30103, lang(row.getInt("text"))));
    refreshList();
    // 9: the panel follows its events again while its tab shows
    if (auto it = uiTables.find(row.key());
        it != uiTables.end() && it->second && it->second->uiState == EUIState::Open) {
        // A panel shown for the first time may have registered its events in its own start; the
        // check keeps them from being registered twice.
        if (it->second->eventIDList.empty()) it->second->registerPanelEvents();
        it->second->activeRefresh();
    }
    // 10
    auto& chain = gameDataManager->firstLoginOpenUI;
    // Takes the first queued login popup that points at this tab out of the chain, as the player
    // has now seen it.
    auto entry = std::find_if(chain.begin(), chain.end(), [&](const FirstLoginPopup& p) {
        return p.uiName == "UIFuli" && sidOf(p.argument) == row.key();
    });
    if (entry != chain.end()) chain.erase(entry);
}

// The centre nodes share one place, so all are hidden before the selected one is shown.
void UIFuli::disactiveAllCenterPanels() {
    engine::GameObject* base = centre();
    if (!base) return;
    for (const auto& child : base->children()) child->setActive(false);
}

void UIFuli::update() {
    if (updateDelegate) {
        // The delegate may empty itself: run a copy.
        const std::function<void()> run = updateDelegate;
        run();
    }
}

void UIFuli::refreshList() {
    if (auto* list = getCom<host::UIList>(kStrip)) list->refresh();
}

void UIFuli::onItemShow(host::UIListItem& item, const TabData& data) {
    engine::GameObject* go = item.go.get();
    if (!go || !data.row) return;
    if (engine::GameObject* t = go->find("txtName"))
        if (auto* text = t->getComponent<engine::Text>()) text->text = lang(data.row->getInt("title"));
    if (engine::GameObject* bg = go->find("imgBg")) {
        const config::Row* row = data.row;
        // The click keeps the row pointer and not the item, so it does not depend on the item
        // outliving the handler. The hide handler removes it again.
        addClick(bg, [this, row](engine::GameObject&) { onItemClicked(*row); });
    }
    onItemRefresh(item, data);
}

void UIFuli::onItemRefresh(host::UIListItem& item, const TabData& data) {
    engine::GameObject* go = item.go.get();
    if (!go || !data.row) return;
    if (engine::GameObject* o = go->find("imgUnselect")) o->setActive(data.row->key() != selectedSID);
    if (engine::GameObject* o = go->find("imgRed"))
        o->setActive(data.panel && data.panel->shouldDisplayRed());
}

void UIFuli::onRightBtnClick() {
    auto* list = getCom<host::UIList>(kStrip);
    if (!list) return;
    // Moves one tab on while tabs remain to the right. With 6 tabs and the first shown at 1, 1 + 4
    // is below 6 and tab 2 comes to the front; at 2 the end is reached and nothing moves.
    const std::size_t first = static_cast<std::size_t>(std::max(0, list->viewIndex()));
    if (first + kTabsInView >= list->getItemCount()) return;
    if (host::UIListItem* next = list->getItem(first + 1)) list->slideTo(*next);
}

void UIFuli::onLeftBtnClick() {
    auto* list = getCom<host::UIList>(kStrip);
    if (!list) return;
    // Headless, the item last brought into view is the first one shown; the last in view is
    // three further on.
    const int first = std::max(0, list->viewIndex());
    const int last =
        std::min(first + static_cast<int>(kTabsInView) - 1, static_cast<int>(list->getItemCount()) - 1);
    // With 6 tabs and the first shown at 2, last is 5 and the strip slides to tab 1. The check
    // also keeps last - 4 from going below zero.
    if (last <= 3) return;
    if (host::UIListItem* back = list->getItem(static_cast<std::size_t>(last - 4))) list->slideTo(*back);
}

void UIFuli::closePanels() {
    // The map is emptied before any panel closes, so a panel that reaches back to the hub while
    // closing finds no half-closed entries. A second call, as when onClear follows the close
    // button, finds nothing left to do.
    auto panels = std::move(uiTables);
    uiTables.clear();
    for (auto& [sid, panel] : panels)
        if (panel && panel->uiState == EUIState::Open) panel->closePanel();
}

void UIFuli::onCloseClicked() {
    closePanels();
    eventMgr->broadcastEvent(EventType::Red_Achievement, false);
    closeSelf();
    uiPopupIconAward::clearCache();
}

void UIFuli::onClear() {
    updateDelegate = nullptr;
    // Closed by a scene change or by the window manager: no panel keeps its registrations.
    closePanels();
    selectedSID = -1;
}

namespace {
void installWelfareStoreHooks(StoreHooks& h) {
    // Lets the stores redraw the panel of row 101 without knowing the hub. It does nothing unless
    // both the hub and that panel are open.
    h.refreshSignInPanel = [] {
        auto hub = uiMgr->getUIAs<UIFuli>("UIFuli");
        if (!hub || !hub->isOpen()) return;
        auto it = hub->uiTables.find(101);
        if (it != hub->uiTables.end() && it->second && it->second->uiState == EUIState::Open)
            it->second->activeRefresh();
    };
}
}  // namespace

GAME_STORE_HOOKS(installWelfareStoreHooks);

}  // namespace game
