/*
 * Draws the hero tasks held by fetterData as list rows and drives their two actions, refreshing
 * the list and dispatching retainers. start sets the row callbacks, fills the list through reload
 * and then starts the tick that calls update. A row carries only its index into fetterData->tasks,
 * and drawRow looks the task up afresh, so what is shown follows that shared vector. Both actions
 * are chains of callbacks that hold the window weakly, load the data again and end in reload if
 * the window is still open.
 */
#include "client/ui/alliance/hero/UIAllianceHeroTaskList.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/item/itemPushes.h"
#include "client/ui/alliance/hero/heroWidgets.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using mainCityWidgets::setText;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceHeroTaskList, .resName = "uiLianMengHeroTaskList", .scale = "nodeWindow");

namespace {

constexpr const char* kList = "nodeWindow/listTask";
constexpr const char* kRefresh = "nodeWindow/btnRefresh";
// Rows address nodeSlot1 to nodeSlot5, so a task wanting more guests than this still shows five
// slots.
constexpr std::size_t kSlots = 5;
constexpr std::int64_t kStars = 10;
constexpr std::int64_t kAskedStars = 4;  // not-started tasks from this many stars ask before a refresh

// The price counts only when the row's value splits into exactly one numeric part; a missing row,
// several parts or a non-number is logged and gives 0. A fraction is cut, 250.9 giving 250.
std::int64_t refreshCost() {
    const config::Row* row = t_global[108];
    const std::vector<std::optional<double>> parts =
        row ? splitToNumber(row->getText("value")) : std::vector<std::optional<double>>{};
    const std::optional<double> cost = parts.size() == 1 ? parts[0] : std::nullopt;
    if (!cost) gameTools::logError("t_global row 108 holds no hero task refresh price; read as 0");
    return cost ? static_cast<std::int64_t>(*cost) : 0;
}

}  // namespace

// The start flag is tested first, so endTime matters only for a started task. The end itself
// already counts as finished: with endTime 100, a clock of 99.5 gives kRunning and 100 gives
// kFinished.
UIAllianceHeroTaskList::Status UIAllianceHeroTaskList::statusOf(const HeroTask& task, double now) {
    if (!task.isStart) return kNotStarted;
    return now < task.endTime ? kRunning : kFinished;
}

void UIAllianceHeroTaskList::start(const OpenArgs&) {
    setText(*this, "nodeWindow/btnTips/txtName", lang(13310));
    setText(*this, std::string(kRefresh) + "/txtName", lang(35229));
    const std::string cell = std::string(kList) + "/View/Content/nodePrefab/";
    setText(*this, cell + "imgFinished/txtName", lang(30025));
    setText(*this, cell + "txtStar", lang(20286));
    setText(*this, cell + "btnSend/txtName", lang(92002));
    // curFetter can be null; the header is then formatted with an empty name.
    const std::shared_ptr<Fetter>& next = fetterData->curFetter;
    setText(*this, "nodeWindow/txtHeader", lang(20262, next ? next->name : std::string()));
    if (auto* img = getCom<engine::Image>("nodeWindow/imgFigure"); img && loadLargeImg(heroWidgets::kFigure))
        img->sprite = heroWidgets::kFigure;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnTips",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(20200)); });
    enableButtonGray(getObj(kRefresh));
    addClickByPath(kRefresh, [this](engine::GameObject&) { onClickRefresh(); });
    if (auto* list = getCom<host::UIList>(kList)) {
        // The data is the index that reload added; any other type is ignored. The click keeps the
        // index by value, and the row is drawn at once instead of waiting for the next tick.
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* index = std::any_cast<std::size_t>(&data);
            if (!index || !item.go) return;
            if (engine::GameObject* b = item.go->find("btnSend"))
                addClick(b, [this, i = *index](engine::GameObject&) { onClickSend(i); });
            drawRow(*item.go, *index);
        });
        // Erasing the entry matters as much as unloading the boxes: drawRow loads an icon only
        // where the row's vector is still too short, so a kept entry would leave the slots without
        // icons when the row is shown again.
        list->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem&, const std::any& data) {
            const auto* index = std::any_cast<std::size_t>(&data);
            if (!index) return;
            for (const UIBoxPtr& box : boxes_[*index]) unloadItemBox(box);
            boxes_.erase(*index);
        });
    }
    // This flag lives outside the window, so it must be paired with the reset in onClear;
    // otherwise it would stay set after the list closes.
    itemPushGlobals->ItemBoxUpdateHide = true;
    // Comes after both proxies are set, because the rows added here are drawn through onItemShow.
    reload();
    heroWidgets::closeOnFinish(*this);
    startTick(&UIAllianceHeroTaskList::update);
}

void UIAllianceHeroTaskList::onClear() {
    itemPushGlobals->ItemBoxUpdateHide = false;
}

void UIAllianceHeroTaskList::reload() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    // The index must go in as std::size_t: the callbacks use std::any_cast to exactly that type,
    // and another integer type would give null and leave the row undrawn.
    for (std::size_t i = 0; i < fetterData->tasks.size(); ++i) list->addItem(i);
    update();
}

void UIAllianceHeroTaskList::update() {
    const double t = heroWidgets::now();
    if (auto* list = getCom<host::UIList>(kList))
        list->loopItems([&](host::UIListItem& item, const std::any& data) {
            if (const auto* index = std::any_cast<std::size_t>(&data); index && item.go)
                drawRow(*item.go, *index);
        });
    const std::vector<HeroTask>& tasks = fetterData->tasks;
    // One task that is waiting or finished is enough to allow a refresh. With every task running,
    // or with no tasks at all, any_of is false and the button turns grey.
    const bool refreshable = std::any_of(tasks.begin(), tasks.end(),
                                         [t](const HeroTask& task) { return statusOf(task, t) != kRunning; });
    setButtonGray(getObj(kRefresh), !refreshable);
}

void UIAllianceHeroTaskList::drawRow(engine::GameObject& cell, std::size_t index) {
    // The task vector can be replaced while rows still hold old indices, so a row past its end is
    // left as it is.
    if (index >= fetterData->tasks.size()) return;
    const HeroTask& task = fetterData->tasks[index];
    setCellText(&cell, "txtName", task.name);
    setCellText(&cell, "txtCondition", lang(20263, FetterData::getTaskDesc(task)));
    // Star widgets count from 1: a task of 3 stars shows imgStar1 to imgStar3 and hides the other
    // seven.
    for (std::int64_t i = 1; i <= kStars; ++i)
        setCellShown(&cell, "nodeStars/imgStar" + std::to_string(i), i <= task.star);
    // A negative count is raised to 0 before the cast; cast directly, it would become a huge
    // unsigned number and show every slot.
    const std::size_t wanted =
        static_cast<std::size_t>(std::max<std::int64_t>(0, FetterData::getTaskGuestCount(task)));
    // drawRow runs on every tick, so the boxes are kept per row and only missing ones are loaded.
    // With 3 wanted and 2 guests, the first draw loads boxes 0 and 1, and later draws load
    // nothing. Boxes are added in slot order, which keeps box i in slot i + 1.
    std::vector<UIBoxPtr>& boxes = boxes_[index];
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string slot = "nodeSlots/nodeSlot" + std::to_string(i + 1);
        setCellShown(&cell, slot, i < wanted);
        if (boxes.size() > i || i >= task.guests.size() || i >= wanted) continue;
        boxes.push_back(loadMenkeIconBox(cell.find(slot), task.guests[i], 0));
    }
    const Status status = statusOf(task, heroWidgets::now());
    setCellShown(&cell, "btnSend", status == kNotStarted);
    setCellShown(&cell, "txtTime", status == kRunning);
    setCellShown(&cell, "imgFinished", status == kFinished);
    if (status == kRunning)
        setCellText(&cell, "txtTime", lang(20291) + gameTools::transHMS(task.endTime - heroWidgets::now()));
}

void UIAllianceHeroTaskList::onClickRefresh() {
    const std::vector<HeroTask>& tasks = fetterData->tasks;
    // Only tasks not yet started count here: a waiting task of 4 stars brings up the question,
    // while a running one of 9 stars does not. Agreeing leads to prepareRefresh, which may ask a
    // second time about the price.
    const bool waitingHard = std::any_of(
        tasks.begin(), tasks.end(), [](const HeroTask& t) { return !t.isStart && t.star >= kAskedStars; });
    if (!waitingHard) return prepareRefresh();
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    uiPopupTwoButtons::show(lang(20230), [weak](const std::any&, const std::any&) {
        if (auto s = std::static_pointer_cast<UIAllianceHeroTaskList>(weak.lock()); s && s->isOpen())
            s->prepareRefresh();
    });
}

void UIAllianceHeroTaskList::prepareRefresh() {
    if (fetterData->isfree) return doRefresh();
    const std::int64_t cost = refreshCost();
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The cost is captured so that the price shown and the price checked are the same, while the
    // gold is read only on confirmation because it can change while the popup is open.
    uiPopupTwoButtons::show(lang(20231, cost), [weak, cost](const std::any&, const std::any&) {
        auto s = std::static_pointer_cast<UIAllianceHeroTaskList>(weak.lock());
        if (!s || !s->isOpen()) return;
        if (gameDataManager->getGold() < cost) return alert(lang(11102));
        s->doRefresh();
    });
}

void UIAllianceHeroTaskList::doRefresh() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The tasks are loaded only after the refresh has been answered. That load runs even if the
    // window has closed meanwhile; only the redraw depends on it.
    fetterData->refreshTask([weak] {
        fetterData->loadTasks([weak] {
            if (auto s = std::static_pointer_cast<UIAllianceHeroTaskList>(weak.lock()); s && s->isOpen())
                s->reload();
        });
    });
}

void UIAllianceHeroTaskList::onClickSend(std::size_t index) {
    if (index >= fetterData->tasks.size()) return;
    const HeroTask& task = fetterData->tasks[index];
    if (task.isStart) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The task's id is captured, not its index, since the vector may be reloaded while the picker
    // is open. The callback is given a named std::function type so that the receiver can cast it
    // back from the open arguments.
    std::function<void(std::vector<std::int32_t>)> done = [weak,
                                                           id = task.id](std::vector<std::int32_t> sids) {
        if (auto s = std::static_pointer_cast<UIAllianceHeroTaskList>(weak.lock()); s && s->isOpen())
            s->dispatch(id, sids);
    };
    uiMgr->openUIWith("UIAllianceHeroMenkeList", true, task, done);
}

void UIAllianceHeroTaskList::dispatch(std::int32_t taskId, const std::vector<std::int32_t>& sids) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    fetterData->startTask(taskId, sids, [weak](std::int32_t extscore) {
        struct Noted {
            std::int64_t point, level, exp, maxExp;
        };
        const FetterData& m = *fetterData;
        // Noted before the two loads below replace these values; the earnings are the difference
        // between the two states.
        const Noted before{m.point, m.level, m.exp, m.maxExp.value_or(0)};
        fetterData->loadTasks([weak, before, extscore] {
            fetterData->loadFetters([weak, before, extscore] {
                auto s = std::static_pointer_cast<UIAllianceHeroTaskList>(weak.lock());
                if (!s || !s->isOpen()) return;
                s->reload();
                const FetterData& now = *fetterData;
                // The bonus is taken out of the rise in points because it is reported separately:
                // from 100 to 135 with a bonus of 5 gives 30. A negative extscore subtracts
                // nothing.
                const std::int64_t score = now.point - before.point - (extscore > 0 ? extscore : 0);
                // Progress starts again at a new level, so the rest of the old level is added:
                // from 80 of 100 to 15 on the next level gives 15 + 100 - 80 = 35.
                const std::int64_t exp =
                    now.level > before.level ? now.exp + before.maxExp - before.exp : now.exp - before.exp;
                // All three amounts must be std::int64_t, since the result window reads any other
                // type as 0; hence the widening of extscore.
                uiMgr->openUIWith("UIAllianceHeroTaskResult", true, score, exp, std::int64_t{extscore});
            });
        });
    });
}

}  // namespace game
