/*
 * Lists the camp war activities of the timed-activity store and keeps their phase texts running.
 * reload rebuilds the list and rows_ together, then refreshRows fills in what changes: red dot and
 * countdown. onUpdate repeats refreshRows about once a second, and RefreshBattleActivity causes a
 * full reload. rows_ holds copies of the sid and end time, while phase and red dot are read from
 * the store by position, so rows_, the shown rows and the store's list must keep the same order.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoEnter.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoEnter, .resName = "uiDWzhengduoEnter", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiDWzhengduoEnter", {{"nodeWindow/txtTitle", 16000}});

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoEnter";
constexpr const char* kList = "nodeWindow/list";

double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

// A row finds its entry by its position in the list.
const p_battlecity_activity* entryOf(std::size_t row) {
    const std::vector<p_battlecity_activity>& list = activityStore->getQunxiongzhululist();
    return row < list.size() ? &list[row] : nullptr;
}
}  // namespace

void UIDWzhengduoEnter::start(const OpenArgs&) {
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    registerEvent(EventType::RefreshBattleActivity, this, [this](const EventParams&) { reload(); });
    // Forgets the refresh time of an earlier opening, so the first tick refreshes at once instead
    // of waiting for an old nextRefresh_.
    refreshSet_ = false;
    reload();
    startTick(&UIDWzhengduoEnter::onUpdate);
}

void UIDWzhengduoEnter::onClear() {
    rows_.clear();
}

void UIDWzhengduoEnter::reload() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    rows_.clear();
    // rows_ is filled completely before the cells are made, because the loop below and refreshRows
    // both index it by the row's position.
    for (const p_battlecity_activity& e : activityStore->getQunxiongzhululist())
        rows_.push_back({e.sid, e.curEndTime});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        host::UIListItem* item = list->addItem(static_cast<std::int64_t>(i));
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const p_battlecity_activity* e = entryOf(i);
        const config::Row* row = t_activity[rows_[i].sid];
        setTextIn(cell, "btnEnter/txt", lang(35150));
        // An activity without a config row still gets its row, with an empty title and the
        // background left as it is.
        setTextIn(cell, "txtTitle", row ? lang(row->getInt("name")) : std::string());
        if (row && !row->getText("monsterImg").empty())
            if (auto* bg = componentIn<engine::Image>(cell, "imgBg"))
                bg->sprite = std::string(row->getText("monsterImg"));
        if (e) {
            const std::string format = lang(30658);
            setTextIn(cell, "txtStart", lang(30659, gameTools::transDateFormat(e->startTime, format)));
            setTextIn(cell, "txtEnd", lang(30660, gameTools::transDateFormat(e->accountTime, format)));
        }
        if (engine::GameObject* button = cell->find("btnEnter"))
            addClick(button, [this, i](engine::GameObject&) { onClickEnter(i); });
    }
    refreshRows();
}

void UIDWzhengduoEnter::refreshRows() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    const double t = now();
    // Bounded by both counts: an addItem that gave no item may leave the list shorter than rows_.
    for (std::size_t i = 0; i < rows_.size() && i < list->getItemCount(); ++i) {
        engine::GameObject* cell = list->getItem(i)->go.get();
        const p_battlecity_activity* e = entryOf(i);
        if (!cell || !e) continue;
        setShownIn(cell, "btnEnter/imgRed", e->cangetrankaward);
        // The end time is compared on now()'s clock, in seconds: an end at 500 with t at 440
        // leaves 60 to format.
        const std::string left = gameTools::transHMS(rows_[i].curEndTime - t);
        // Phases 1, 2 and 6 show the time left; 0 and 3 have a fixed text, so their end time is
        // not used.
        switch (e->curState) {
            case 0:
                setTextIn(cell, "txtCountdown", lang(14149));
                break;
            case 1:
                setTextIn(cell, "txtCountdown", lang(14617, left));
                break;
            case 2:
                setTextIn(cell, "txtCountdown", lang(16635, left));
                break;
            case 3:
                setTextIn(cell, "txtCountdown", lang(14007));
                break;
            case 6:
                setTextIn(cell, "txtCountdown", lang(16291, left));
                break;
            default:
                break;  // keeps what it showed
        }
    }
}

void UIDWzhengduoEnter::onUpdate() {
    const double t = now();
    // The next refresh is set from the current frame, not from the planned time: a refresh at 10.2
    // sets 11.2, a frame at 11.0 returns, and one at 11.5 refreshes and sets 12.5. A long pause
    // therefore causes one refresh, not a burst.
    if (refreshSet_ && t < nextRefresh_) return;
    refreshSet_ = true;
    nextRefresh_ = t + 1;
    refreshRows();
}

void UIDWzhengduoEnter::onClickEnter(std::size_t) {
    // The row clicked makes no difference: the war's state is loaded without it. The map is opened
    // from the load's callback, so it is not opened before the model reports back.
    dwzhengduoData->loadBattleInfo([] { uiMgr->openUI("UIDWzhengduo", true); });
}

}  // namespace game
