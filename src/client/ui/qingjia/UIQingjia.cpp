// The in-laws window and its main panel: the in-laws list, the selected in-law's figure with the
// tour countdown, the block toggle, the recall, and the ways to the other panels.

#include "client/ui/preloadLanguageData.h"
#include "client/ui/qingjia/UIQingjia.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/itemData.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/host/UIList.h"

#include <random>

namespace game {

// Builds the window's panels under string keys, gives them their fixed captions and click
// handlers, then opens Main. Main keeps the selected in-law as an id and redraws from qingjiaData
// on opening, on a new selection and on Qingjia_Refresh, while a hook drives the countdown in
// between. Confirmed actions go out as requests, and their replies ask the model for fresh lists
// instead of editing records here. Model replies and popup answers can arrive after the window has
// closed, so the callbacks that touch a panel hold it weakly and check that its window is open.
GAME_REGISTER_UI(UIQingjia, .resName = "uiQingjia");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiQingjia", {{"nodeWindow/nodeMain/txtTitle", 9714}});

using banquetWidgets::put;
using banquetWidgets::show;

namespace {

constexpr const char* kList = "listQingjia";
constexpr const char* kFigure = "nodeFigure/";

// The cast is unchecked: it holds because start builds each of these panels with the UIQingjia
// itself as parent.
UIQingjia& owner(UIBanquetWindow& p) {
    return static_cast<UIQingjia&>(p.parent);
}

// Both bounds of the distribution are inclusive, hence n - 1: randomBelow(5) gives 0 to 4. n must
// be at least 1, since 0 would wrap the upper bound round to the largest size_t.
std::size_t randomBelow(std::size_t n) {
    static thread_local std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
}

}  // namespace

// ---- window ------------------------------------------------------------------------------------

void UIQingjia::start(const OpenArgs&) {
    audioMgr->playMusic("feastBGM", true);
    windows.clear();
    windows["Main"] = std::make_shared<UIQingjiaMain>(*this, getObj("nodeWindow/nodeMain"), false);
    windows["Mail"] =
        std::make_shared<UIQingjiaMail>(*this, getObj("nodeWindow/nodeMessageList"), true, "nodeWindow");
    windows["Access"] =
        std::make_shared<UIQingjiaAccess>(*this, getObj("nodeWindow/nodeRequestList"), true, "nodeWindow");
    windows["Study"] =
        std::make_shared<UIQingjiaStudy>(*this, getObj("nodeWindow/nodeVisitList"), true, "nodeWindow");
    windows["Carefor"] =
        std::make_shared<UIQingjiaCarefor>(*this, getObj("nodeWindow/nodeSelectObj"), true, "nodeWindow");
    windows["AnimationStudy"] =
        std::make_shared<UIQingjiaAnimation>(*this, getObj("nodeWindow/nodeGoto"), false);
    windows["AnimationCarefor"] =
        std::make_shared<UIQingjiaAnimation>(*this, getObj("nodeWindow/nodeReception"), true);
    // A separate pass, not the constructors' work: bindCells calls weak_from_this, which needs a
    // shared_ptr to own the panel already. It also comes before Main opens, because Main's first
    // refresh fills a list whose cell drawers are set in onCreate.
    for (auto& [key, p] : windows) p->onCreate(*this, *p);
    openPanel("Main");
}

void UIQingjia::onClear() {
    // However the window closes: no hook or sequence of a panel runs on.
    if (auto* m = panelAs<UIQingjiaMain>("Main")) m->stop();
    for (const char* key : {"AnimationStudy", "AnimationCarefor"})
        if (auto* a = panelAs<UIQingjiaAnimation>(key)) a->stop();
    // Comes last, as the stops above find their panels through this map.
    windows.clear();
}

// Null for an unknown key. The map owns the panel, so the pointer must not be kept past onClear or
// a new start.
UIBanquetWindow* UIQingjia::panel(const std::string& key) const {
    auto it = windows.find(key);
    return it == windows.end() ? nullptr : it->second.get();
}

void UIQingjia::openPanel(const std::string& key, OpenArgs args) {
    if (UIBanquetWindow* p = panel(key))
        p->open(std::move(args));
    else
        gameTools::logError("UIQingjia has no panel " + key);
}

// The stage may outlive the window, so both closures hold it weakly and test it at each call. Once
// the window is closed, alive answers false and openCare returns without showing the text or
// calling onHide.
QingjiaReplayStage UIQingjia::replayStage() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    QingjiaReplayStage stage;
    stage.alive = [weak] {
        auto w = std::static_pointer_cast<UIQingjia>(weak.lock());
        return w && w->isOpen() && w->panel("AnimationCarefor");
    };
    stage.openCare = [weak](const std::string& text, std::function<void()> onHide, std::int64_t gain) {
        auto w = std::static_pointer_cast<UIQingjia>(weak.lock());
        if (!w || !w->isOpen()) return;
        // The order and exact types are those UIQingjiaAnimation::onOpen casts to: text, onShow,
        // onHide, gain. The empty onShow keeps its place so that onHide and the gain stay at
        // positions 2 and 3.
        w->openPanel("AnimationCarefor", makeArgs(text, std::function<void()>{}, std::move(onHide), gain));
    };
    return stage;
}

void UIQingjia::openQingjia() {
    // Opening waits for the reload's callback because Main picks its first in-law from the list as
    // it opens.
    qingjiaData->reloadQingjias([] { uiMgr->openUI("UIQingjia", true); });
}

// ---- main panel --------------------------------------------------------------------------------

void UIQingjiaMain::onCreate(UIBase&, UIBanquetWindow&) {
    put(*this, "txtTitle", lang(15034));
    put(*this, "btnRule/txt", lang(15033));
    put(*this, "btnGoLianyin/txt1", lang(15035));
    put(*this, "btnGoLianyin/txt2", lang(15036));
    put(*this, "btnAccess/txt", lang(15031));
    put(*this, std::string(kFigure) + "btnMail/txt", lang(15028));
    put(*this, std::string(kFigure) + "btnStudy/txt", lang(15029));
    put(*this, std::string(kFigure) + "btnBack/txt", lang(15030));
    put(*this, std::string(kFigure) + "togIgnore/txt", lang(15032));
    addClickByPath("btnRule", [](UIBanquetWindow&) { uiMgr->openUIWith("UIMenkeTips", true, lang(15058)); });
    addClickByPath("btnClose", [](UIBanquetWindow& p) {
        p.close();
        p.parent.closeSelf();
    });
    // The matchmaker starts from the marriage list, as from the residence.
    addClickByPath("btnGoLianyin", [](UIBanquetWindow&) {
        if (houseHooks->openMeiPo)
            houseHooks->openMeiPo();
        else
            gameTools::logError("in-laws: the matchmaker entry is not in this client");
    });
    addClickByPath("btnAccess", [](UIBanquetWindow& p) {
        std::weak_ptr<UIBanquetWindow> weak = p.weak_from_this();
        // The panel opens from the reload's callback, by which time the player may have closed the
        // window.
        qingjiaData->reloadUsedChildren([weak] {
            if (auto self = weak.lock(); self && self->parent.isOpen()) owner(*self).openPanel("Access");
        });
    });
    addClickByPath(std::string(kFigure) + "btnMail",
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaMain&>(p).onMail(); });
    addClickByPath(std::string(kFigure) + "btnStudy",
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaMain&>(p).onStudy(); });
    addClickByPath(std::string(kFigure) + "btnBack",
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaMain&>(p).recall(); });
    addToggleClick(getObj(std::string(kFigure) + "togIgnore"),
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaMain&>(p).onIgnoreChanged(); });
    // Cells carry the id, not the record. The entry type must match what refresh adds to the list:
    // bindCells casts to exactly this type and leaves a cell undrawn on a mismatch.
    bindCells<std::int64_t>(
        *this, kList, [this](engine::GameObject& cell, const std::int64_t& id) { showEntry(&cell, id); });
    registerEvent(EventType::Qingjia_Refresh, [](UIBanquetWindow& p, const EventParams&) {
        // The event can arrive while the panel is closed; onOpen refreshes anyway.
        if (p.isOpen) static_cast<UIQingjiaMain&>(p).refresh();
    });
}

void UIQingjiaMain::onOpen(const OpenArgs&) {
    // Each opening starts from the first in-law of the list, or from no selection when the list is
    // empty.
    qingjiaID.reset();
    if (!qingjiaData->qingjias.empty()) qingjiaID = qingjiaData->qingjias.front().playerID;
    refresh();
    // Zero lies before the current time, so the first update runs at once instead of waiting out a
    // second left from an earlier opening.
    nextTick_ = 0;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    hook_.set([weak] {
        if (auto self = std::static_pointer_cast<UIQingjiaMain>(weak.lock()); self && self->parent.isOpen())
            self->update();
    });
}

void UIQingjiaMain::onClose(const OpenArgs&) {
    hook_.clear();
}

const p_qingjia* UIQingjiaMain::qingjia() const {
    return qingjiaID ? qingjiaData->find(*qingjiaID) : nullptr;
}

// Three cases come out of this. With no in-laws, the figure is hidden and the marriage button
// replaces the requests button. With in-laws but a selected id no longer among them, the list is
// drawn and the figure stays hidden until a row is picked. Otherwise the figure is filled too.
void UIQingjiaMain::refresh() {
    const p_qingjia* q = qingjia();
    if (q) qingjiaData->readQingjia(owner(*this).replayStage(), q->playerID);
    // The read may have answered at once (a test's network): look the record up again.
    q = qingjia();
    const bool none = qingjiaData->qingjias.empty();
    show(*this, "nodeFigure", q != nullptr);
    show(*this, "btnGoLianyin", none);
    show(*this, "btnAccess", !none);
    if (host::UIList* list = getList(kList)) {
        list->clear();
        for (const p_qingjia& entry : qingjiaData->qingjias) list->addItem(entry.playerID);
    }
    show(*this, "btnAccess/imgRed", !qingjiaData->applies.empty());
    show(*this, std::string(kFigure) + "btnStudy/imgRed", false);
    if (!q) return;
    show(*this, std::string(kFigure) + "btnMail/imgRed", q->red_mail);
    // A time above zero means a tour is running, so recall and study are never offered together.
    show(*this, std::string(kFigure) + "btnBack", q->time > 0);
    show(*this, std::string(kFigure) + "btnStudy", q->time <= 0);
    fillFigure(*q);
}

void UIQingjiaMain::fillFigure(const p_qingjia& q) {
    const std::string f(kFigure);
    // The head is a sprite of the players' head atlas; a name it lacks is logged by the load.
    if (engine::Image* head = getImage(f + "imgHead")) {
        // The sprite's name is set even when empty, which clears the previous in-law's head; only
        // a real name is loaded.
        head->sprite = q.head;
        if (!q.head.empty()) parent.loadSprite("atlas_zhujue", q.head);
    }
    const OtherFashionLook look = itemData->getOtherFashionData(q.level, "", q.newFashionSid);
    // Outfit and grade images are named only, as on the banquet host: not every one is shipped.
    banquetWidgets::sprite(*this, f + "imgBody", look.image);
    put(*this, f + "txtName", q.playerName);
    put(*this, f + "txtNumber", lang(13703, q.playerID));
    put(*this, f + "txtPower", lang(13802, q.power));
    put(*this, f + "txtAlliance", lang(15066, q.allianceName.empty() ? lang(15040) : q.allianceName));
    show(*this, f + "txtFriend", false);
    show(*this, f + "txtTime", q.time > 0);
    // The time left is endTime minus now: an endTime 90 seconds ahead passes 90 to transHMS.
    // update rewrites this text with the same formula.
    if (q.time > 0) put(*this, f + "txtTime", lang(15037, gameTools::transHMS(q.endTime - banquetNow())));
    // Goes through setIgnore so that showing the stored state is not taken for the player's own
    // click.
    setIgnore(q.ignore);
    // One of the five speeches, drawn anew at every refresh.
    put(*this, f + "imgBubble/txt", lang(15059 + static_cast<std::int64_t>(randomBelow(5))));
}

void UIQingjiaMain::showEntry(engine::GameObject* go, std::int64_t id) {
    const p_qingjia* q = qingjiaData->find(id);
    // The record may have gone since the id was added; the cell is then left as it was.
    if (!q) return;
    put(*this, "txtName", q->playerName, go);
    put(*this, "txtFriend", lang(15038, q->friendships), go);
    show(*this, "imgTag", q->time > 0, go);
    put(*this, "imgTag/txt", lang(15039), go);
    show(*this, "imgRed", q->red, go);
    show(*this, "imgSelect", qingjiaID && *qingjiaID == id, go);
    if (engine::GameObject* bg = getObj("btnBg", go)) {
        // The same cell is drawn again on refresh, perhaps for another in-law. Without the
        // removal, old handlers would pile up and select earlier ids.
        removeClick(bg);
        addClick(bg, [id](UIBanquetWindow& p) { static_cast<UIQingjiaMain&>(p).select(id); });
    }
}

void UIQingjiaMain::select(std::int64_t id) {
    // A click on the selected row would otherwise read the in-law again and redraw everything.
    if (qingjiaID && *qingjiaID == id) return;
    qingjiaID = id;
    refresh();
}

// Called by the hook much more often than it works: a run at 100.0 sets nextTick_ to 101.0, and a
// call at 100.5 returns at once.
void UIQingjiaMain::update() {
    const double t = banquetNow();
    if (t < nextTick_) return;
    // Counted from now, not from the previous mark, so a long stall is followed by one run and not
    // by a burst of them.
    nextTick_ = t + 1;
    const p_qingjia* q = qingjia();
    if (!q || q->time <= 0) return;
    put(*this, std::string(kFigure) + "txtTime", lang(15037, gameTools::transHMS(q->endTime - t)));
    // Repeats at each tick while the record still shows a running tour past its end, so it stops
    // once a reload brings a time of zero or less, or the selection changes.
    if (t >= q->endTime) qingjiaData->checkTourEnd();
}

void UIQingjiaMain::setIgnore(bool on) {
    if (engine::Toggle* t = getToggle(std::string(kFigure) + "togIgnore")) {
        // Raised only around the write: if setIsOn calls the toggle's handler, onIgnoreChanged
        // returns at once and no confirmation pops up.
        guard_ = true;
        t->setIsOn(on);
        guard_ = false;
    }
}

void UIQingjiaMain::onIgnoreChanged() {
    if (guard_) return;
    engine::Toggle* t = getToggle(std::string(kFigure) + "togIgnore");
    const p_qingjia* q = qingjia();
    if (!t || !q) return;
    // The toggle has already flipped when this runs, so this is the state the player wants, not
    // yet the stored one.
    const bool on = t->isOn();
    const std::int64_t id = q->playerID;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    uiPopupTwoButtons::show(
        lang(on ? 15042 : 15043),
        [id, on](const std::any&, const std::any&) {
            // Sends the id and state copied at the click, as the selection or the records may
            // change while the popup is up.
            gameTools::sendMsg(cs_QingjiaIgnore(3, id, on), [on](const MsgData& d) {
                if (!msgAs<sc_QingjiaBare>(d)) return;
                alert(lang(on ? 15044 : 15045));
                qingjiaData->reloadQingjias();
            });
        },
        {},
        [weak, on](const std::any&) {
            if (auto self = std::static_pointer_cast<UIQingjiaMain>(weak.lock());
                self && self->parent.isOpen())
                self->setIgnore(!on);
        });
}

void UIQingjiaMain::recall() {
    const p_qingjia* q = qingjia();
    if (!q) return;
    // Copied before the popup, because a list reload while it is up would replace the record q
    // points to.
    const std::int64_t id = q->playerID, child = q->childID;
    uiPopupTwoButtons::show(lang(15047), [id, child](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_QingjiaBack(5, id, child), [](const MsgData& d) {
            if (!msgAs<sc_QingjiaBare>(d)) return;
            qingjiaData->reloadQingjias();
            qingjiaData->reloadUsedChildren();
        });
    });
}

void UIQingjiaMain::onMail() {
    const p_qingjia* q = qingjia();
    if (!q) return;
    engine::Toggle* t = getToggle(std::string(kFigure) + "togIgnore");
    // Tests the toggle on screen, not the record's ignore, so a block switched on but not yet
    // confirmed also stops the letters. A missing toggle does not.
    if (t && t->isOn()) {
        alert(lang(15046));
        return;
    }
    owner(*this).openPanel("Mail", makeArgs(q->playerID));
}

void UIQingjiaMain::onStudy() {
    const p_qingjia* q = qingjia();
    if (!q) return;
    // The id is copied because the record may be replaced before the reply; the tour panel then
    // opens for the in-law selected at the click.
    const std::int64_t id = q->playerID;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    qingjiaData->reloadUsedChildren([weak, id] {
        if (auto self = weak.lock(); self && self->parent.isOpen())
            owner(*self).openPanel("Study", makeArgs(id));
    });
}

// ---- the residence's entry ---------------------------------------------------------------------

namespace {
// Neither hook captures a window, so both can be installed at load, before one exists. The red
// mark is asked of the model at each call.
void installQingjiaEntry() {
    houseHooks->openQingJia = [] { UIQingjia::openQingjia(); };
    houseHooks->qingjiaIsRed = [] { return qingjiaData->isRed(); };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installQingjiaEntry)

}  // namespace game
