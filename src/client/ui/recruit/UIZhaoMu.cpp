/*
 * Lists the recruit offers of one activity and lets the player exchange tokens for a guest, in one
 * class whose table row sets the differences between the windows. The offers come from the
 * activity store; bindUIList rebuilds every row from them, and a recruit or a new-guest event runs
 * it again through init. zhaomuDataList_ and timers_ belong to the rows of the last rebuild and
 * are cleared together with them. Between rebuilds the tick rewrites only the countdown labels.
 */
#include "client/ui/recruit/UIZhaoMu.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/UIConfig.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/recruit/zhaoMuData.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/recruit/recruitFlows.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <cmath>
#include <string>

namespace game {

using rechargeWidgets::componentIn;
using rechargeWidgets::setShownIn;
using rechargeWidgets::setTextIn;

// Each row holds the window's key, the activity used when start is given none, a title text id (0
// keeps the title preloaded for the prefab), the way books are drawn and the text for an activity
// in state 2.
const std::array<ZhaoMuWindow, 4> UIZhaoMu::kWindows{{
    {"UIZhaoMuJinGuo", 300, 0, ZhaoMuWindow::Books::All, 14007},
    {"UIZhaoMuJianChen", 301, 0, ZhaoMuWindow::Books::FirstSix, 30075},
    {"UIZhaoMuWuHu", 302, 30729, ZhaoMuWindow::Books::All, 14007},
    {"UIZhaoMuMeiNan", 303, 0, ZhaoMuWindow::Books::ByType, 30075},
}};

namespace {

constexpr const char* kList = "nodeWindow/list";
// The highest book number drawBooks looks at when it hides leftover nodes.
constexpr int kLastBookNode = 20;
constexpr std::size_t kShownBooks = 6;  // window 301
constexpr int kTypes = 4;               // window 303

// The four windows share one prefab; each row makes its window with its own table row.
bool registerWindows() {
    // The factory holds a reference to its table row and uses it whenever a window is made later.
    // That works because kWindows has static storage; a copy local to the loop would be gone by
    // then.
    for (const ZhaoMuWindow& w : UIZhaoMu::kWindows) {
        UIConfigDef def;
        def.resName = "uiZhaoMu";
        def.scale = "nodeWindow";
        UIConfigTable::registerDefault(std::string(w.key), std::move(def), [&w]() -> std::shared_ptr<UIBase> {
            return std::make_shared<UIZhaoMu>(w);
        });
    }
    return true;
}
// Runs the registration during static initialisation. It has to stay below kWindows: within one
// source file such objects are set up in the order they are written.
const bool kRegistered = registerWindows();

std::string bookPath(int n) {
    return "nodeBooks/book" + std::to_string(n);
}

// The timer text of an entry in the award period's or the running countdown's form.
std::string timerText(const p_rank_activity& e, std::int64_t award) {
    return lang(award, gameTools::transHMS(e.countdown));
}

}  // namespace

GAME_PRELOAD_TEXTS("uiZhaoMu", {{"nodeWindow/txtTitle", 48602},
                                {"nodeWindow/list/View/Content/nodePrefab/nodeBooks/book1/txtName", 91617},
                                {"nodeWindow/list/View/Content/nodePrefab/nodeBooks/book2/txtName", 91618},
                                {"nodeWindow/list/View/Content/nodePrefab/nodeBooks/book3/txtName", 91619},
                                {"nodeWindow/list/View/Content/nodePrefab/nodeBooks/book4/txtName", 91620},
                                {"nodeWindow/list/View/Content/nodePrefab/imgOwned/txt", 91621}});

void UIZhaoMu::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null for another type instead of throwing. The id must be
    // passed as exactly std::int64_t; a plain int is ignored and the window's own activity is
    // used.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? static_cast<std::int32_t>(*id) : window_.activityId;
    addClickByPath("nodeWindow/btnClose",
                   [key = std::string(window_.key)](engine::GameObject&) { uiMgr->closeUIConfig(key); });
    if (window_.title != 0) rechargeWidgets::setText(*this, "nodeWindow/txtTitle", lang(window_.title));
    // The handler holds the window weakly, so it does not keep it alive and does nothing once it
    // is gone or closed. The payload must be a std::int64_t too.
    registerEvent(EventType::Shop_GetNewGuest, this, [w = weak_from_this()](const EventParams& p) {
        auto self = std::static_pointer_cast<UIZhaoMu>(w.lock());
        const auto* sid = std::any_cast<std::int64_t>(&p);
        if (self && self->isOpen() && sid) self->onNewGuest(*sid);
    });
    init();
    startTick(&UIZhaoMu::onUpdate);
}

void UIZhaoMu::onClear() {
    // These are raw pointers into the rows' labels, so they are dropped before a later tick could
    // write through them.
    timers_.clear();
    zhaomuDataList_.clear();
}

void UIZhaoMu::init() {
    bindUIList();
}

void UIZhaoMu::bindUIList() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    timers_.clear();
    // Forgetting the second makes the next tick write to the new labels even within the same
    // second. Otherwise rows in state 2 would keep the ended text from onItemShow until the second
    // changes.
    shownSecond_.reset();
    zhaomuDataList_.clear();
    const auto* info = activityStore->details.get<sc_Recruit_RecruitInfo>(DetailSlot::zhaomuAwardData);
    if (!info) return;
    for (const zhaoMu::Line& line : zhaoMu::lines(info->awardlist)) {
        // The offer must be stored before its row is drawn, because addItem and onItemShow both
        // take the row's index from size() - 1: the third offer makes the size 3 and the index 2.
        zhaomuDataList_.push_back(line.award);
        host::UIListItem* item = list->addItem(zhaomuDataList_.size() - 1);
        // The offer stays in the list even when its row could not be made, so the positions of
        // later rows still match.
        if (!item || !item->go.alive()) continue;
        onItemShow(*item->go.get(), line.award, line.owned);
        // Null when the row has no such label; onUpdate passes over those.
        timers_.push_back(componentIn<engine::Text>(item->go.get(), "txtTimer"));
    }
}

void UIZhaoMu::onItemShow(engine::GameObject& cell, const p_recruitactivity_award& offer, bool owned) {
    if (const p_rank_activity* e = activityStore->getZhaoMuActivityById(activityId_)) {
        const std::string format = lang(30072);
        setTextIn(&cell, "txtPeriod",
                  lang(30095, gameTools::transDateFormat(e->startTime, format),
                       gameTools::transDateFormat(e->accountTime, format)));
        if (e->curState == 1) setTextIn(&cell, "txtTimer", timerText(*e, 30101));
        // Stays only when no countdown is running; with one, the next tick replaces it with text
        // 30128 and the time left.
        if (e->curState == 2) setTextIn(&cell, "txtTimer", lang(window_.endedText));
    }
    const config::Row* menke = dataConfigMgr::getMenkeConfig(offer.guestid);
    if (menke) {
        // One he already holds wears his skin; an offer of a new one shows the default look.
        const std::string portrait = menkeData->lookOf(offer.guestid).bsxImg;
        // The sprite is changed only after the image has loaded, so a failed load leaves the
        // picture as it was.
        if (auto* img = componentIn<engine::Image>(&cell, "imgPortrait"); img && loadLargeImg(portrait))
            img->sprite = portrait;
        setTextIn(&cell, "txtName", lang(menke->getInt("nameid")));
        std::vector<std::int64_t> books;
        const config::NumList list = menke->getNumList("book");
        for (std::size_t i = 0; i < list.size(); ++i) books.push_back(list.intAt(i));
        drawBooks(cell, books);
        const config::NumList dialog = menke->getNumList("activityDialog");
        // A missing line is written as empty text, so the label does not keep what it showed
        // before.
        setTextIn(&cell, "txtDialog1", dialog.size() > 0 ? lang(dialog.intAt(0)) : std::string());
        setTextIn(&cell, "txtDialog2", dialog.size() > 1 ? lang(dialog.intAt(1)) : std::string());
    }
    setShownIn(&cell, "nodeCost", !owned);
    setShownIn(&cell, "imgOwned", owned);
    // An owned row has its cost node hidden, so the count and the click are not needed.
    if (owned) return;
    const std::int64_t held = itemData->getCount(offer.itemid);
    // Holding exactly the price is enough: 10 of 10 takes text 30126, 9 of 10 takes 30127.
    setTextIn(&cell, "nodeCost/txtCount",
              lang(held >= offer.itemneedcount ? 30126 : 30127, held, offer.itemneedcount));
    engine::GameObject* token = cell.find("nodeCost/btnToken");
    if (!token) return;
    if (const ItemRecord* item = itemData->get(offer.itemid))
        if (auto* img = token->getComponent<engine::Image>(); img && loadSprite(item->icon_atlas, item->icon))
            img->sprite = item->icon;
    // The old handler goes first, so one press does not start two exchanges.
    removeClick(token);
    const std::size_t position = zhaomuDataList_.size() - 1;
    // The click keeps the row's position, not the offer, and onExchangeBtnClick checks it against
    // the list as it is then.
    addClick(token, [this, position](engine::GameObject&) { onExchangeBtnClick(position); });
}

// Shows the guest's books in the numbered nodes, either as star sums for each type or one node a
// book, then hides the nodes left over and writes the star total.
void UIZhaoMu::drawBooks(engine::GameObject& cell, const std::vector<std::int64_t>& books) {
    engine::GameObject* holder = cell.find("nodeBooks");
    engine::GameObject* templ = holder ? holder->find("bookTemplate") : nullptr;
    // The node of book n, made from the template when the row lacks it.
    auto nodeOf = [&](int n) -> engine::GameObject* {
        if (engine::GameObject* found = cell.find(bookPath(n))) return found;
        if (!templ || !holder) return nullptr;
        auto made = engine::instantiate(*templ, holder);
        // The name is what bookPath searches for, so the next draw of this cell finds the node and
        // does not make another.
        made->setName("book" + std::to_string(n));
        made->setActive(true);
        return made.get();
    };
    std::int64_t total = 0;
    std::size_t count = books.size();
    if (window_.books == ZhaoMuWindow::Books::ByType) {
        // One slot more than there are types, so that types 1 to 4 index it directly and slot 0
        // stays unused. Books of 3 and 2 stars in type 1 and one of 4 stars in type 5 give
        // byType[1] = 5 but a total of 9: a type out of range counts in the total only.
        std::array<std::int64_t, kTypes + 1> byType{};
        for (const std::int64_t id : books) {
            const config::Row* book = dataConfigMgr::getMenkeBookConfig(id);
            if (!book) continue;
            total += book->getInt("star");
            const std::int64_t type = book->getInt("type");
            if (type >= 1 && type <= kTypes) byType[static_cast<std::size_t>(type)] += book->getInt("star");
        }
        // The type nodes stay shown whatever the book count: a type without books shows 0.
        for (int n = 1; n <= kTypes; ++n)
            if (engine::GameObject* node = nodeOf(n)) {
                node->setActive(true);
                setTextIn(node, "txtStar", std::to_string(byType[static_cast<std::size_t>(n)]));
            }
        count = kTypes;
    } else {
        // Books past the sixth are left out of the total as well as the display.
        if (window_.books == ZhaoMuWindow::Books::FirstSix && count > kShownBooks) count = kShownBooks;
        // FirstSix goes through six nodes even with fewer books: with four, nodes 5 and 6 get no
        // book and are hidden. The other way goes through as many nodes as there are books.
        const int nodes = window_.books == ZhaoMuWindow::Books::FirstSix ? static_cast<int>(kShownBooks)
                                                                         : static_cast<int>(count);
        for (int n = 1; n <= nodes; ++n) {
            engine::GameObject* node = nodeOf(n);
            if (!node) continue;
            const std::size_t i = static_cast<std::size_t>(n - 1);
            // The index test comes first, since books[i] does not exist past count. A book id
            // without a config row also gives null, which hides its node and adds no stars.
            const config::Row* book = i < count ? dataConfigMgr::getMenkeBookConfig(books[i]) : nullptr;
            node->setActive(book != nullptr);
            if (!book) continue;
            total += book->getInt("star");
            setTextIn(node, "txtName", lang(book->getInt("nameid")));
            setTextIn(node, "txtStar", std::to_string(book->getInt("star")));
        }
    }
    // Hides nodes from an earlier draw or the prefab, from count + 1 on. It stops at the first
    // number not found, so it relies on the nodes being numbered without gaps.
    for (int n = static_cast<int>(count) + 1; n <= kLastBookNode; ++n) {
        engine::GameObject* node = cell.find(bookPath(n));
        if (!node) break;
        node->setActive(false);
    }
    setTextIn(&cell, "txtTotal", lang(30546, total));
}

void UIZhaoMu::onUpdate() {
    const p_rank_activity* e = activityStore->getZhaoMuActivityById(activityId_);
    // Leaves the labels as they are once the countdown has run out. An infinite value must not get
    // further, as converting it to an integer below is undefined.
    if (!e || !(e->countdown > 0) || !std::isfinite(e->countdown)) return;
    // The shown text changes only with the whole second (and the state).
    const auto second = static_cast<long long>(std::floor(e->countdown));
    // 59.8 and 59.1 both floor to 59, so the labels are written once for that second. The state is
    // compared too, since a change of state within the second changes the text.
    if (shownSecond_ == second && shownState_ == e->curState) return;
    shownSecond_ = second;
    shownState_ = e->curState;
    std::string text;
    if (e->curState == 1) text = timerText(*e, 30101);
    if (e->curState == 2) text = timerText(*e, 30128);
    // States other than 1 and 2 have no timer text, so the labels keep what they show.
    if (text.empty()) return;
    for (engine::Text* t : timers_)
        if (t) t->text = text;
}

void UIZhaoMu::onExchangeBtnClick(std::size_t position) {
    // A rebuild may have shortened the list since the row was drawn.
    if (position >= zhaomuDataList_.size()) return;
    // The callback may come after the window has closed, so it holds the window weakly and
    // rebuilds the rows only if it is still open.
    recruitFlows::recruit(activityId_, zhaomuDataList_[position], [w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIZhaoMu>(w.lock());
        if (self && self->isOpen()) self->init();
    });
}

void UIZhaoMu::onNewGuest(std::int64_t sid) {
    bool offered = false;
    for (const p_recruitactivity_award& a : zhaomuDataList_) offered = offered || a.guestid == sid;
    // A guest gained elsewhere changes no row here, so the rebuild is skipped.
    if (!offered) return;
    if (const auto* info = activityStore->details.get<sc_Recruit_RecruitInfo>(DetailSlot::zhaomuAwardData))
        zhaoMu::refreshRedDot(activityId_, info->awardlist);
    // Rebuilding has zhaoMu::lines work out the owned marks again. If the callback of recruit
    // rebuilds as well, no rows are doubled, as each rebuild starts by clearing the list.
    init();
}

}  // namespace game
