// The host's scroll list, tab group and sub-panels (the panel base) on a fixture window.

#include "support/UITestSupport.h"

#include "client/framework/UILayerType.h"
#include "client/ui/UIBanquetWindow.h"
#include "platform/engine/TreeDump.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace test {
namespace {

// The recorded calls check which operations reach the owner and in what order: adding shows a row,
// refresh() visits every row, and clear() hides them from the first on. slideToEnd() moves the
// view without calling a proxy.
TEST_F(UITest, ListDrawsCellsFromItsTemplateAndCallsItsProxies) {
    auto w = open("UIFull");
    auto* list = w->getCom<host::UIList>("nodeWindow/list");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> calls;
    list->setProxy("onItemShow", [&](host::UIListItem& item, const std::any& data) {
        item.go->find("txtName")->getComponent<engine::Text>()->text = std::any_cast<std::string>(data);
        calls.push_back("show" + std::to_string(item.index));
    });
    list->setProxy("onItemHide", [&](host::UIListItem& item, const std::any&) {
        calls.push_back("hide" + std::to_string(item.index));
    });
    list->setProxy("onItemRefresh", [&](host::UIListItem& item, const std::any&) {
        calls.push_back("refresh" + std::to_string(item.index));
    });
    // The row data travels as std::any, and the proxy casts it back to std::string. A bare literal
    // would be stored as a const char* and the cast would throw.
    list->addItem(std::string("a"));
    list->addItem(std::string("b"));
    EXPECT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getItem(1)->go->find("txtName")->getComponent<engine::Text>()->text, "b");
    // The template is a child of the content node like the cells, so it has to stay inactive or it
    // would appear as an extra row.
    EXPECT_FALSE(w->getObj("nodeWindow/list/View/Content/nodePrefab")->activeSelf());
    list->refresh();
    list->slideToEnd();
    EXPECT_EQ(list->viewIndex(), 1);
    list->clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"show0", "show1", "refresh0", "refresh1", "hide0", "hide1"}));
    EXPECT_EQ(list->getItemCount(), 0u);
}

TEST_F(UITest, AnEmptyListShowsNoTemplateAndItsViewKeepsTheRowItShows) {
    auto w = open("UIFull");
    auto* list = w->getCom<host::UIList>("nodeWindow/list");
    ASSERT_NE(list, nullptr);
    engine::GameObject* pattern = w->getObj("nodeWindow/list/View/Content/nodePrefab");
    EXPECT_FALSE(pattern->activeSelf()) << "hidden before any row is added";
    // Returns "none" for a missing row, so a failed lookup ends in a readable mismatch and not a
    // crash.
    auto name = [](host::UIListItem* item) {
        return item ? item->go->find("txtName")->getComponent<engine::Text>()->text : std::string("none");
    };
    std::vector<std::string> calls;
    list->setProxy("onItemShow", [&](host::UIListItem& item, const std::any& data) {
        item.go->find("txtName")->getComponent<engine::Text>()->text = std::any_cast<std::string>(data);
        calls.push_back("show" + std::to_string(item.index) + std::any_cast<std::string>(data));
    });
    list->setProxy("onItemHide", [&](host::UIListItem& item, const std::any& data) {
        calls.push_back("hide" + std::to_string(item.index) + std::any_cast<std::string>(data));
    });
    for (const char* n : {"a", "b", "c", "d"}) list->addItem(std::string(n));
    // Puts the view on "c", the row that the following steps remove neighbours from and finally
    // remove itself.
    list->moveTo(*list->getItem(2));
    EXPECT_EQ(engine::describeNode(*w->getObj("nodeWindow/list")), "list [UIList] row=2");

    // The first cell carries a new last row; the view stays on "c", now row 1.
    engine::GameObject* first = list->getItem(0)->go.get();
    // The cell of "a" is hidden and shown again with "e", so no new object is made. Removing one
    // row and adding one keeps the count at four, which makes the new index 3.
    host::UIListItem* moved = list->recycleFirst(std::string("e"));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->go.get(), first);
    EXPECT_EQ(moved->index, 3);
    EXPECT_EQ(list->itemOf(*first), moved);
    // The cell must also move behind its siblings, since the order of the children has to agree
    // with the order of the rows.
    EXPECT_EQ(first->siblingIndex(), static_cast<int>(first->parent()->childCount()) - 1);
    // "c" went from row 2 to row 1 when the head left. A view index left at 2 would have jumped to
    // "d".
    EXPECT_EQ(list->viewIndex(), 1);
    EXPECT_EQ(name(list->getItem(1)), "c");

    // Two rows go from the head: "b" and "c"; the view falls on the first row kept.
    engine::GameObjectRef gone = list->getItem(0)->go;
    list->removeFirst(2);
    EXPECT_FALSE(gone->activeSelf()) << "hidden at once";
    EXPECT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(name(list->getItem(0)), "d");
    EXPECT_EQ(list->getItem(1)->index, 1);
    // The view stood on "c", which is gone, so it lands on "d", the first of the two rows left.
    // The end is row 1, hence atEnd() is false.
    EXPECT_EQ(list->viewIndex(), 0);
    EXPECT_FALSE(list->atEnd());
    // The removed cell is only switched off at first and goes away with the next frame, so code
    // still holding it within the same frame finds a live object.
    frame();
    EXPECT_FALSE(gone.alive());
    // The hide calls carry the index a row had before the removal, "b" as 0 and "c" as 1; the rows
    // kept are renumbered without being shown again.
    EXPECT_EQ(calls, (std::vector<std::string>{"show0a", "show1b", "show2c", "show3d", "hide0a", "show3e",
                                               "hide0b", "hide1c"}));

    list->clear();
    EXPECT_FALSE(pattern->activeSelf());
    // An empty list has no row in view, which reads as -1, and the tree dump then leaves out its
    // row part.
    EXPECT_EQ(list->viewIndex(), -1);
    EXPECT_EQ(engine::describeNode(*w->getObj("nodeWindow/list")), "list [UIList]");
}

TEST_F(UITest, TabsSelectByIndexOrTap) {
    auto w = open("UIFull");
    auto* tabs = w->getCom<host::UITabs>("nodeWindow/tabs");
    ASSERT_NE(tabs, nullptr);
    std::vector<int> selected;
    tabs->setProxy("onSelect", [&](host::UITabItem& tab, int index) {
        EXPECT_EQ(tab.index, index);
        selected.push_back(index);
    });
    // Selecting from code and tapping a tab both report through the same onSelect proxy, so an
    // owner needs only one handler.
    tabs->select(0);
    EXPECT_EQ(host::tap(*w->root(), "nodeWindow/tabs/tab1"), host::InputResult::Done);
    EXPECT_EQ(selected, (std::vector<int>{0, 1}));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(tabs->tabCount(), 2);
}

// Replaces both hooks without calling the base class, so opening and closing only counts and needs
// no game data.
class CountingPanel : public game::UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    int opens = 0;
    int closes = 0;
    void onOpen(const game::OpenArgs&) override { ++opens; }
    void onClose(const game::OpenArgs&) override { ++closes; }
};

TEST_F(UITest, PoppingPanelStaysOpenDuringItsCloseAndAPlainOneClosesAtOnce) {
    auto w = open("UIFull");
    frame();
    // The last two arguments turn on the pop animation and name the node that is scaled. Building
    // the panel already hides its root.
    auto popping = std::make_shared<CountingPanel>(*w, w->getObj("panelA"), true, "nodePop");
    EXPECT_FALSE(w->getObj("panelA")->activeSelf());
    popping->open();
    EXPECT_TRUE(popping->isOpen);
    frames(12);
    EXPECT_EQ(w->getObj("panelA/nodePop")->scale(), engine::Vec3::one());
    // Starts the closing animation only. After 5 frames the panel still counts as open and onClose
    // has not run; by 11 frames both have changed. Code that relies on a popping panel being
    // closed has to wait for onClose.
    popping->close();
    frames(5);
    EXPECT_TRUE(popping->isOpen);
    EXPECT_EQ(popping->closes, 0);
    frames(6);
    EXPECT_FALSE(popping->isOpen);
    EXPECT_EQ(popping->closes, 1);
    EXPECT_FALSE(w->getObj("panelA")->activeSelf());

    // Without the animation arguments the whole close happens inside the call, with no frame
    // needed.
    auto plain = std::make_shared<CountingPanel>(*w, w->getObj("panelA"));
    plain->open();
    plain->close();
    EXPECT_FALSE(plain->isOpen);
    EXPECT_EQ(plain->closes, 1);

    // While a guide runs, even the popping panel closes within the call, as the check right after
    // close() with no frame between them shows.
    game::uiFrameworkHooks->isGuideRunning = [] { return true; };
    popping->open();
    popping->close();
    EXPECT_FALSE(popping->isOpen);
}

TEST_F(UITest, PanelBindingsGoThroughTheOwnerAndEventsReachAClosedPanel) {
    std::vector<std::string> order;
    // The guide hook must see the click before the panel's handler does, and the shared `order`
    // list records which came first.
    game::uiFrameworkHooks->guideOnClick = [&](engine::GameObject&) { order.push_back("guide"); };
    auto w = open("UIFull");
    frame();
    auto panel = std::make_shared<CountingPanel>(*w, w->getObj("panelA"));
    int events = 0;
    int toggles = 0;
    // The handler gets the panel as its argument, so it can act on the right one without keeping
    // its own pointer.
    panel->addClickByPath("nodePop/btnGo", [&](game::UIBanquetWindow& p) {
        EXPECT_EQ(&p, panel.get());
        order.push_back("panel");
    });
    panel->addToggleClick(panel->getObj("nodePop/tgl"), [&](game::UIBanquetWindow&) { ++toggles; });
    panel->registerEvent(1045, [&](game::UIBanquetWindow&, const game::EventParams&) { ++events; });
    panel->open();
    EXPECT_EQ(host::tap(*w->root(), "panelA/nodePop/btnGo"), host::InputResult::Done);
    EXPECT_EQ(host::toggle(*w->root(), "panelA/nodePop/tgl", true), host::InputResult::Done);
    EXPECT_EQ(order, (std::vector<std::string>{"guide", "panel"}));
    EXPECT_EQ(toggles, 1);
    // Closing the panel keeps its event registration, so the broadcast that follows is still
    // counted.
    panel->close();
    game::eventMgr->broadcastEvent(1045);
    EXPECT_EQ(events, 1);
    EXPECT_NE(panel->getText("nodePop/txt"), nullptr);
    // The registration ends with the owning window, not with the panel. The second broadcast
    // therefore leaves the count at 1.
    game::uiMgr->closeUIInstance(w);
    game::eventMgr->broadcastEvent(1045);
    EXPECT_EQ(events, 1);
}

// A start that runs again binds its controls again: the new handler replaces the same owner's
// earlier one, while another owner's handler on the node stays.
TEST_F(UITest, ABindingReplacesOnlyItsOwnOwnersEarlierHandler) {
    auto button = engine::GameObject::create("btnTwice", game::uiMgr->layerNode(game::UILayerType::Normal));
    auto& com = button->addComponent<host::CUIBase>();
    // The two owners only need to be different objects; their value plays no part.
    auto window = std::make_shared<int>(0);
    auto panel = std::make_shared<int>(0);
    std::vector<std::string> runs;
    com.AddClick(*button, [&](engine::GameObject&) { runs.push_back("first start"); }, window);
    com.AddClick(*button, [&](engine::GameObject&) { runs.push_back("panel"); }, panel);
    // The same owner binds again, so "first start" is dropped and the new handler joins the end of
    // the list. That is why "panel" runs first; a replacement in place would have run "second
    // start" before it.
    com.AddClick(*button, [&](engine::GameObject&) { runs.push_back("second start"); }, window);
    EXPECT_EQ(host::tap(*game::uiMgr->uiRoot, "Canvas/NormalLayer/btnTwice"), host::InputResult::Done);
    EXPECT_EQ(runs, (std::vector<std::string>{"panel", "second start"}));
}

}  // namespace
}  // namespace test
