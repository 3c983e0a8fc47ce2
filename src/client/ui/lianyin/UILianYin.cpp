/*
 * Runs the main page: two lists of children and an information panel for the selected one, all
 * drawn from childrenData. Marriage state 4 decides which list and panel a child belongs to.
 * start() wires the handlers and fills the lists; from then on rows, tabs and rebuilds go through
 * select(), which stores the child's id and fills the matching panel. Rows and handlers keep ids
 * and look the child up again when needed, so no pointer into the store is held between events. A
 * tick keeps the selected child's countdown current, and withdraw() resets a child after the
 * server's reply and rebuilds both lists.
 */
#include "client/ui/lianyin/UILianYin.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/lianyin/lianYinViews.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <algorithm>
#include <charconv>

namespace game {

GAME_REGISTER_UI(UILianYin, .resName = "uiLianYin");

namespace {

using confidanteView::setShown;
using confidanteView::setText;
using namespace lianYinView;

// These two end in a slash because child names are appended directly; the paths below name whole
// nodes, so kBubble needs a "/" before a child name.
constexpr const char* kWeihun = "nodeXinxi/nodeWeihun/";
constexpr const char* kYihun = "nodeXinxi/nodeYihun/";
constexpr const char* kBubble = "nodeXinxi/imgQipaokuang";
constexpr const char* kTabs = "nodeXinxi/nodeBiaoqianye";
constexpr const char* kUnmarriedList = "nodeXinxi/nodeBiaoqianye/listWeihunZisi";
constexpr const char* kMarriedList = "nodeXinxi/nodeBiaoqianye/listYihunZisi";

// A child without a marriage record counts as state 0, the state in which onAction() opens the
// chooser.
std::int32_t stateOf(const p_children& c) {
    return c.marriage ? c.marriage->marriagestate : 0;
}

}  // namespace

// Children in states 1 to 3 stay in this list, since only state 4 moves a child to the other one.
// Equal totals keep the store's order. The pointers belong to the store, so use them at once and
// keep the id instead.
std::vector<p_children*> UILianYin::unmarriedChildren() {
    std::vector<p_children*> out;
    for (p_children* c : childrenData->getKejuChildrenListData())
        if (stateOf(*c) != 4) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const p_children* a, const p_children* b) { return totalOf(*a) > totalOf(*b); });
    return out;
}

// Reverses the store's order: A, B, C comes out as C, B, A.
std::vector<p_children*> UILianYin::marriedChildren() {
    std::vector<p_children*> out;
    for (p_children* c : childrenData->getKejuChildrenListData())
        if (stateOf(*c) == 4) out.push_back(c);
    std::reverse(out.begin(), out.end());
    return out;
}

// The digit test comes first because from_chars would accept a leading minus. "007" gives 7; an
// empty text, "0", "-5" and " 5" give none, and so does 9223372036854775808, which is one above
// the 64-bit limit and makes from_chars report an error.
std::optional<std::int64_t> UILianYin::parsePlayerId(const std::string& text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
    return id;
}

// The order matters: the selection is reset first, the list handlers are attached before rows are
// added, and the information panels are hidden before buildLists() selects a child and shows one
// again.
void UILianYin::start(const OpenArgs&) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    proposalMode_ = kTargeted;
    selectedId_.reset();
    chosen_.reset();
    tab_ = 0;

    const std::pair<const char*, std::int64_t> captions[] = {
        {"nodeXinxi/nodeBiaoqianye/tabWeihun/txt", 30968},
        {"nodeXinxi/nodeBiaoqianye/tabYihun/txt", 30969},
        {"nodeXinxi/btnTiqinqingqiu/txt", 30970},
        {"nodeChoose/nodeWindow/txtTitle", 30971},
        {"nodeChoose/nodeWindow/btnZhaoqin/txt", 30972},
        {"nodeChoose/nodeWindow/btnTiqin/txt", 30973},
        {"nodeChooseZhaoqin/nodeWindow/txtTitle", 30974},
        {"nodeChooseZhaoqin/nodeWindow/btnShuaxin/txt", 30975},
        {"nodeTiqin/nodeWindow/txtTitle", 30973},
        {"nodeTiqin/nodeWindow/nodeRight/togZhidingtiqin/txt", 30977},
        {"nodeTiqin/nodeWindow/nodeRight/togQuanfutiqin/txt", 30978},
        {"nodeTiqin/nodeWindow/nodeDaojuDown/btnChoose/txt", 30973},
        {"nodeTiqinqingqiu/nodeWindow/txtTitle", 30970},
        {"nodeTiqinqingqiu/nodeWindow/btnYijianjujue/txt", 30981},
        {"nodeChooseZisi/nodeWindow/txtTitle", 30982},
        {"nodeChooseType/nodeWindow/txtTitle", 30983},
        {"nodeChooseType/nodeWindow/nodeDaojuDown/btnChoose/txt", 30976},
    };
    for (const auto& [path, id] : captions) setText(*this, path, lang(id));
    addClickByPath("nodeXinxi/btn_closed", [this](engine::GameObject&) {
        proposalMode_ = kTargeted;
        uiMgr->closeUIInstance(*this);
    });
    addClickByPath("nodeXinxi/btnGuize",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(8550)); });
    addClickByPath("nodeXinxi/btnTiqinqingqiu", [this](engine::GameObject&) { loadRequests(); });
    addClickByPath(std::string(kWeihun) + "nodeZisixinxi/btnLianyin",
                   [this](engine::GameObject&) { onAction(); });
    if (auto* tabs = getCom<host::UITabs>(kTabs))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int index) { onTab(index); });
    for (const char* path : {kUnmarriedList, kMarriedList}) {
        auto* list = getCom<host::UIList>(path);
        if (!list) continue;
        // Compares pointers, not text. This works because the loop takes its paths from these same
        // two constants.
        const bool married = path == kMarriedList;
        auto draw = [this, married](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            // any_cast matches the exact type, so row data that is not a 64-bit id ends the draw
            // here without filling the row.
            const auto* id = std::any_cast<std::int64_t>(&data);
            if (!id) return;
            if (married)
                showMarriedItem(item, *id);
            else
                showUnmarriedItem(item, *id);
        };
        // One handler serves both events, so a refreshed row is filled in the same way as a newly
        // shown one, selection mark included.
        list->setProxy(weak_from_this(), "onItemShow", draw);
        list->setProxy(weak_from_this(), "onItemRefresh", draw);
    }
    makePanels();
    bindPanels();
    setShown(*this, "nodeXinxi/btnTiqinqingqiu/imgRed", !gameDataManager->playerInfo.marriageRequest.empty());

    // With no unmarried child buildLists() selects nothing, and both panels and the bubble stay
    // hidden.
    setShown(*this, "nodeXinxi/nodeWeihun", false);
    setShown(*this, "nodeXinxi/nodeYihun", false);
    setShown(*this, kBubble, false);
    // The two panels use the same node names below nodeWindow, so one loop prepares both.
    for (const char* panel : {"nodeTiqin/", "nodeChooseType/"}) {
        const std::string p(panel);
        setShown(*this, p + "nodeWindow/nodeDaoju", false);
        setShown(*this, p + "nodeWindow/imgBgXian", false);
        if (engine::GameObject* row = getObj(p + "nodeWindow/nodeDaojuDown")) row->setPosition({0, 0, 0});
    }
    refreshShader(getObj("nodeJiehun/nodeWindow/xijieliangyuan_fx"));
    startTick(&UILianYin::update);
    buildLists();
    showTabList(tab_);
    // Dereferences chooseType_, so the panels must exist by now; keep makePanels() ahead of this.
    hidePanel(*chooseType_, false);
}

void UILianYin::showTabList(int index) {
    // Each tab shows its own list only.
    setShown(*this, kUnmarriedList, index == 0);
    setShown(*this, kMarriedList, index != 0);
}

void UILianYin::onClear() {
    gameDataManager->initLevelUpData();
}

// Looks the child up on each call and gives null when nothing is selected or the id is not found,
// so callers must test the result.
p_children* UILianYin::selectedChild() {
    return selectedId_ ? childrenData->getChildDataFromAllChildren(*selectedId_) : nullptr;
}

// Rebuilds both lists from the store, whichever tab is open. Rows carry ids, so the child pointers
// are not needed after this call.
void UILianYin::buildLists() {
    auto* unmarried = getCom<host::UIList>(kUnmarriedList);
    auto* married = getCom<host::UIList>(kMarriedList);
    const std::vector<p_children*> single = unmarriedChildren();
    if (unmarried) {
        unmarried->clear();
        for (const p_children* c : single) unmarried->addItem(c->id);
    }
    if (married) {
        married->clear();
        for (const p_children* c : marriedChildren()) married->addItem(c->id);
    }
    // Comes after both lists are filled, because select() refreshes the list to move the mark. A
    // rebuild therefore puts the selection on the unmarried child with the highest total, not on
    // the one selected before.
    if (!single.empty()) select(*single.front());
}

// Both panels are hidden first because the fill methods show their own panel but do not hide the
// other. If the tab has no child, the page stays without a panel.
void UILianYin::onTab(int index) {
    tab_ = index;
    setShown(*this, "nodeXinxi/nodeWeihun", false);
    setShown(*this, "nodeXinxi/nodeYihun", false);
    setShown(*this, kBubble, false);
    showTabList(index);
    if (auto* list = getCom<host::UIList>(index == 0 ? kUnmarriedList : kMarriedList)) list->refresh();
    if (index == 0) {
        for (p_children* c : childrenData->getKejuChildrenListData())
            if (stateOf(*c) != 4) return select(*c);
        return;
    }
    const std::vector<p_children*> married = marriedChildren();
    if (!married.empty()) select(*married.front());
}

// The id is stored before the refresh because the rows compare themselves with selectedId_ when
// they draw the selection mark.
void UILianYin::select(p_children& child) {
    selectedId_ = child.id;
    const bool married = stateOf(child) == 4;
    if (auto* list = getCom<host::UIList>(married ? kMarriedList : kUnmarriedList)) list->refresh();
    if (married)
        fillMarried(child);
    else
        fillUnmarried(child);
}

void UILianYin::fillUnmarried(const p_children& c) {
    const std::string base(kWeihun);
    setShown(*this, "nodeXinxi/nodeWeihun", true);
    // The mother may not be found, in which case her intimacy reads 0.
    const p_wife* mother = confidanteData->getWifeDataById(c.motherid);
    setText(*this, base + "txtNameMuqin", lang(30265) + confidanteView::nameOf(c.motherid));
    setText(*this, base + "txtQinmi", lang(30266) + std::to_string(mother ? mother->intimacy : 0));
    setText(*this, base + "nodeZisixinxi/txtName", c.name);
    setText(*this, base + "imgBgShenfen/txtShenfen", identityName(c.identity));
    setText(*this, base + "nodeZisixinxi/txtShuxing", lang(30469) + std::to_string(totalOf(c)));
    setText(*this, base + "nodeZisixinxi/txtWuli", lang(10002) + std::to_string(c.fight));
    setText(*this, base + "nodeZisixinxi/txtZhili", lang(10003) + std::to_string(c.intelligence));
    setText(*this, base + "nodeZisixinxi/txtZhengzhi", lang(10004) + std::to_string(c.politics));
    setText(*this, base + "nodeZisixinxi/txtMeili", lang(10005) + std::to_string(c.charm));
    confidanteView::setLargeImage(*this, base + "imgBody", portraitOf(c.identity, c.sex));

    const ChildMarriageState m = c.marriage.value_or(ChildMarriageState{});
    const std::string button = base + "nodeZisixinxi/btnLianyin/txtLianyin";
    const std::string time = base + "nodeZisixinxi/txtTime";
    // The button's caption has to match what onAction() does: 6204 in state 0, where it opens the
    // chooser, and 30470 in states 1 to 3, where it asks about withdrawing.
    switch (m.marriagestate) {
        case 0:
        case 4:
            setText(*this, button, lang(6204));
            setText(*this, time, "");
            setShown(*this, kBubble, false);
            break;
        case 1:
            setText(*this, button, lang(30470));
            // requestcountdown is a deadline, not a duration, so the text goes stale unless
            // update() writes it again.
            setText(*this, time, lang(30471, timeLeftText(m.requestcountdown)));
            setShown(*this, kBubble, true);
            // A requestid of 0 means that there is no single addressee, so the text is chosen
            // without a name.
            setText(*this, std::string(kBubble) + "/txtNeirong",
                    m.requestid == 0 ? lang(30472) : lang(30473, m.requestname));
            break;
        case 2:
        case 3:
            setText(*this, button, lang(30470));
            setText(*this, time, lang(m.marriagestate == 2 ? 30474 : 30475));
            setShown(*this, kBubble, false);
            break;
        default:
            gameTools::logError("matchmaker: child " + std::to_string(c.id) + " in marriage state " +
                                std::to_string(m.marriagestate));
            break;
    }
}

// The spouse has no portrait data here. The picture is built from the child's own identity and the
// other sex, which fits the rule that both sides share the same exam identity. Sexes are 1 and 2,
// so 3 - sex swaps them: 1 gives 2 and 2 gives 1.
void UILianYin::fillMarried(const p_children& c) {
    const std::string base(kYihun);
    const ChildMarriageState m = c.marriage.value_or(ChildMarriageState{});
    setShown(*this, "nodeXinxi/nodeYihun", true);
    setText(*this, base + "txtNameQinjia", lang(30478) + m.marriagefathername);
    setText(*this, base + "txtJiacheng", lang(30479) + std::to_string(m.marriageattr));
    setText(*this, base + "txtTime", weddingDate(c.marriagetime));
    confidanteView::setLargeImage(*this, base + "imgBody/imgImgBody", portraitOf(c.identity, c.sex));
    confidanteView::setLargeImage(*this, base + "imgBodyNv/imgImgBodyNv", portraitOf(c.identity, 3 - c.sex));
    setShown(*this, kBubble, true);
    setText(*this, std::string(kBubble) + "/txtNeirong", lang(30480));
}

// A row whose child is no longer found is left as it is.
void UILianYin::showUnmarriedItem(host::UIListItem& item, std::int64_t id) {
    engine::GameObject* go = item.go.get();
    p_children* c = childrenData->getChildDataFromAllChildren(id);
    if (!go || !c) return;
    setText(*this, "txtName", sexColour(c->sex, c->name), go);
    setText(*this, "txtShenfen", sexColour(c->sex, lang(30476) + identityName(c->identity)), go);
    setText(*this, "txtShuxing", sexColour(c->sex, lang(30477) + std::to_string(totalOf(*c))), go);
    // States 1 and 2 each have a mark; state 3 shows neither.
    setShown(*this, "imgTiqinzhong", stateOf(*c) == 1, go);
    setShown(*this, "imgYijujue", stateOf(*c) == 2, go);
    // An empty selectedId_ equals no id, so without a selection no row is marked.
    setShown(*this, "imgXuan", selectedId_ == id, go);
    // Captures the id instead of c, because the store may have changed by the time of the click.
    addClick(go->find("btnBg"), [this, id](engine::GameObject&) {
        if (p_children* child = childrenData->getChildDataFromAllChildren(id)) select(*child);
    });
}

// The left half shows the child and the right half the spouse, whose name and attribute total come
// from the marriage record. The identity is the child's own on both halves, as in fillMarried().
void UILianYin::showMarriedItem(host::UIListItem& item, std::int64_t id) {
    engine::GameObject* go = item.go.get();
    p_children* c = childrenData->getChildDataFromAllChildren(id);
    if (!go || !c) return;
    const ChildMarriageState m = c->marriage.value_or(ChildMarriageState{});
    const std::int16_t other = static_cast<std::int16_t>(3 - c->sex);
    setText(*this, "txtName", sexColour(c->sex, c->name), go);
    setText(*this, "txtShenfen", sexColour(c->sex, lang(30523) + identityName(c->identity)), go);
    setText(*this, "txtShuxing", sexColour(c->sex, lang(30469) + std::to_string(totalOf(*c))), go);
    setText(*this, "txtNameRight", sexColour(other, m.marriagename), go);
    setText(*this, "txtShenfenRight", sexColour(other, lang(30523) + identityName(c->identity)), go);
    setText(*this, "txtShuxingRight", sexColour(other, lang(30469) + std::to_string(m.marriageattr)), go);
    setText(*this, "txtNameQinjia", lang(30478) + m.marriagefathername, go);
    setText(*this, "txtTime", weddingDate(c->marriagetime), go);
    setShown(*this, "imgXuan", selectedId_ == id, go);
    addClick(go->find("btnBg"), [this, id](engine::GameObject&) {
        if (p_children* child = childrenData->getChildDataFromAllChildren(id)) select(*child);
    });
}

// State 0 opens the chooser, states 1 to 3 ask before withdrawing, and any other state, such as 4
// for a married child, does nothing.
void UILianYin::onAction() {
    p_children* c = selectedChild();
    if (!c) return;
    const std::int32_t state = stateOf(*c);
    if (state == 0) {
        showPanel(*choose_, true);
        return;
    }
    if (state < 1 || state > 3) return;
    // The popup may outlast the window, hence the weak pointer. withdraw() reads the selection
    // when the player confirms, not when the popup opens.
    uiPopupTwoButtons::show(lang(30267), [weak = weak_from_this()](const std::any&, const std::any&) {
        if (auto self = std::static_pointer_cast<UILianYin>(weak.lock()); self && self->isOpen())
            self->withdraw();
    });
}

void UILianYin::withdraw() {
    const p_children* c = selectedChild();
    if (!c) return;
    // Kept by value because the selection may move to another child before the reply arrives; the
    // reply must change the child that was sent.
    const std::int64_t id = c->id;
    gameTools::sendMsg(
        cs_marriage_requestcancel, std::tuple{9, id}, [weak = weak_from_this(), id](const MsgData& data) {
            const auto* reply = msgAs<sc_marriage_requestcancel>(data);
            auto self = std::static_pointer_cast<UILianYin>(weak.lock());
            if (!reply || !self || !self->isOpen()) return;
            AwardList shown = gameTools::analyzeAward(reply->award);
            // Awards of type Item are left out of the popup, and if nothing else remains no popup
            // appears.
            std::erase_if(shown, [](const AwardItem& a) { return a.type == EAwardType::Item; });
            if (!shown.empty()) uiPopupIconAward::showAsyncAwards(shown);
            if (p_children* child = childrenData->getChildDataFromAllChildren(id)) {
                // The state can be written only into an existing record, so an empty one is
                // created first.
                if (!child->marriage) child->marriage = ChildMarriageState{};
                child->marriage->marriagestate = 0;
            }
            // Must follow the state change, since the rows and the panel are drawn from the store
            // and would otherwise still show the proposal.
            self->buildLists();
        });
}

void UILianYin::update() {
    if (!gameDataManager->isLoggedIn) return;
    const p_children* c = selectedChild();
    // State 1 can come only from an existing marriage record, so c->marriage can be read below
    // without another test. It also means that the unmarried panel is the one to write to.
    if (!c || stateOf(*c) != 1) return;
    setText(*this, std::string(kWeihun) + "nodeZisixinxi/txtTime",
            lang(30471, timeLeftText(c->marriage->requestcountdown)));
}

// ---- guide operations ----------------------------------------------------------------------------

bool UILianYin::isClear() {
    // The information panels and the bubble count as well as the dialogs, so a page with a
    // selected child is not clear. A node that is not found counts as hidden.
    for (const char* path :
         {"nodeXinxi/nodeWeihun", "nodeXinxi/nodeYihun", kBubble, "nodeChoose", "nodeChooseZhaoqin",
          "nodeTiqin", "nodeChooseType", "nodeTiqinqingqiu", "nodeChooseZisi", "nodeJiehun"})
        if (const engine::GameObject* node = getObj(path); node && node->activeSelf()) return false;
    return true;
}

// Dereferences the panel pointer, so it must not be called before start() has set up the panels;
// the same holds for the two methods below.
void UILianYin::closeWindow_Zhaoqin() {
    hidePanel(*zhaoqin_, false);
}
void UILianYin::closeWindow_Tiqin() {
    hidePanel(*tiqin_, false);
}
// Closes the panel that onAction() opens for a child in state 0.
void UILianYin::closeWindow_ZhaoqinTiqin() {
    hidePanel(*choose_, false);
}

}  // namespace game
