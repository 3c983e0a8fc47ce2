/*
 * Turns the store's cross-server entries into rows and leads a click on a row into the matching
 * contest window. bindPanel filters the entries and builds the cells, then calls refresh, which
 * the tick also runs to update what changes with time. A row keeps only a sid, so refresh and
 * enter ask the store for the entry at the moment they need it. The store reaches the window
 * through a redraw hook that start sets and onClear removes.
 */
#include "client/ui/Activities/kfZhengba/UIKuaFuZhengBaList.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/juedi/juediData.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/kfZhengba/UIKuaFuZhengBa.h"
#include "client/ui/Activities/kuafuchongbang/UIKuafuChongBang.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/host/UIList.h"

#include <cmath>

namespace game {

GAME_REGISTER_UI(UIKuaFuZhengBaList, .resName = "uiKuaFuZhengBaList");

using namespace rechargeWidgets;

namespace {
constexpr std::int64_t kRankRushType = 13;
constexpr const char* kList = "nodeWindow/list";

// The filter runs only in bindPanel: a row whose entry later moves to state 3 stays, with the
// ended text, until the rows are built again.
bool listed(const p_rank_activity& e) {
    return (e.curState == 1 || e.curState == 2 || e.curState == 5) && e.sid != juediData->activityID;
}

// The seconds shown for the row: what transHMS would write (fraction dropped, negatives 0).
std::int64_t shownSecond(const p_rank_activity* e, double serverTime) {
    if (!e) return 0;
    // accountTime and endTime are in milliseconds, serverTime in seconds: 90500 against a server
    // time of 30 leaves 60.5, shown as 60. The entry's own countdown is used as it stands.
    const double left = e->curState == 1   ? static_cast<double>(e->accountTime) / 1000 - serverTime
                        : e->curState == 2 ? static_cast<double>(e->endTime) / 1000 - serverTime
                        : e->curState == 5 ? e->countdown
                                           : 0;
    return left > 0 ? static_cast<std::int64_t>(std::floor(left)) : 0;
}
}  // namespace

std::string UIKuaFuZhengBaList::countdownText(const p_rank_activity* e, double serverTime) {
    // Going through shownSecond makes the text depend on nothing but the state and that whole
    // second, the pair refresh compares before it writes again.
    const auto left = static_cast<double>(shownSecond(e, serverTime));
    switch (e ? e->curState : 3) {
        case 1:
            return lang(30101, gameTools::transHMS(left));
        case 2:
            return lang(30108, gameTools::transHMS(left));
        case 5:
            return lang(15426, gameTools::transHMS(left));
        default:
            return lang(14007);
    }
}

void UIKuaFuZhengBaList::start(const OpenArgs&) {
    if (auto* title = getCom<engine::Image>("nodeWindow/imgTitle"))
        if (loadSprite("atlas_hd_kuafu", "huodong_kuafuchongbang_title001_bdh"))
            title->sprite = "huodong_kuafuchongbang_title001_bdh";
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    // The hook sits in the store and can outlast the window, so it holds the window weakly and
    // does nothing once it is gone or closed.
    activityStore->redraws.kuaFuZhengBaList = [w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIKuaFuZhengBaList>(w.lock());
        if (self && self->isOpen()) self->bindPanel();
    };
    bindPanel();
    if (!isTicking()) startTick(&UIKuaFuZhengBaList::refresh);
}

void UIKuaFuZhengBaList::onClear() {
    stopTick();
    activityStore->redraws.kuaFuZhengBaList = nullptr;
    rows_.clear();
}

std::vector<std::int32_t> UIKuaFuZhengBaList::rowSids() const {
    std::vector<std::int32_t> out;
    for (const Row& r : rows_) out.push_back(r.sid);
    return out;
}

void UIKuaFuZhengBaList::bindPanel() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    rows_.clear();
    const std::string format = lang(30658);
    for (const p_rank_activity& e : activityStore->getKuaFuActivityList()) {
        if (!listed(e)) continue;
        host::UIListItem* item = list->addItem(static_cast<std::int64_t>(e.sid));
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const config::Row* row = dataConfigMgr::getActivityConfig(e.sid);
        setTextIn(cell, "txtTitle", lang(30103, row ? lang(row->getInt("name")) : std::string()));
        const std::string banner = row ? std::string(row->getText("monsterImg")) : std::string();
        if (auto* img = componentIn<engine::Image>(cell, "imgBanner");
            img && !banner.empty() && loadLargeImg(banner))
            img->sprite = banner;
        setTextIn(cell, "txtStart", lang(30659, gameTools::transDateFormat(e.startTime, format)));
        setTextIn(cell, "txtEnd", lang(30660, gameTools::transDateFormat(e.accountTime, format)));
        setTextIn(cell, "btnEnter/txt", lang(14000));
        const std::int32_t sid = e.sid;
        if (engine::GameObject* button = cell->find("btnEnter"))
            addClick(button, [this, sid](engine::GameObject&) { enter(sid); });
        // -1 is neither a dot value nor a state countdownText knows, so the refresh below writes
        // the text and sets the dot of a new row even if its second is 0.
        rows_.push_back(Row{sid, item->go, -1, 0, -1});
    }
    refresh();
}

void UIKuaFuZhengBaList::refresh() {
    const double now = gameDataManager->serverTime;
    for (Row& r : rows_) {
        engine::GameObject* cell = r.cell.get();
        if (!cell) continue;
        // The pointer is used within this pass alone. A missing entry counts as state 3 with 0
        // seconds, so its ended text is written once and then left.
        const p_rank_activity* e = activityStore->getKuaFuSimpleDataById(r.sid);
        const int state = e ? e->curState : 3;
        const std::int64_t second = shownSecond(e, now);
        if (state != r.state || second != r.second) {
            setTextIn(cell, "txtCountdown", countdownText(e, now));
            ++writes_;
            r.state = state;
            r.second = second;
        }
        const int red = e && e->cangetrankaward ? 1 : 0;
        if (red != r.red) {
            setShownIn(cell, "btnEnter/imgRed", red == 1);
            r.red = red;
        }
    }
}

void UIKuaFuZhengBaList::enter(std::int32_t sid) {
    const p_rank_activity* e = activityStore->getKuaFuSimpleDataById(sid);
    const config::Row* row = dataConfigMgr::getActivityConfig(sid);
    // The store may have changed since the row was built, so the sid is looked up again and one
    // without an entry or a config row opens nothing.
    if (!e || !row) {
        gameTools::logError("UIKuaFuZhengBaList: activity " + std::to_string(sid) + " is no longer listed");
        return;
    }
    if (row->getInt("type") == kRankRushType) {
        // The callback holds the sid and not the window, so the rank rush opens from the reply
        // even if this list was closed meanwhile.
        gameTools::sendMsg(cs_Activity_ServerRankInfo, std::tuple{39, sid}, [sid](const MsgData& data) {
            if (const auto* reply = msgAs<sc_Activity_ServerRankInfo>(data))
                uiMgr->openUIWith(UIKuafuChongBang::kKey, true, KuafuChongBangArgs{sid, *reply});
        });
        return;
    }
    openServerWar(sid);
}

}  // namespace game
