/*
 * Ranks the funds by what the player can do with them, draws them, and sends the buy and take
 * requests. openJiJinPanel is the rebuild path: it derives the offer from the activity store,
 * sorts the rows against the bought list and draws each cell. The replies to buy and take first
 * change the bought list in gameDataManager and then run that path again if the window is still
 * open. Between rebuilds a tick rewrites the countdown texts alone.
 */
#include "client/ui/recharge/UIJiJin.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIJiJin, .resName = "uiJiJin", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
// In seconds, the unit the activity's countdown is compared in: 7 * 24 * 3600 = 604800.
constexpr double kWeek = 7.0 * 24 * 3600;
constexpr const char* kPriceFormat = "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>%s</outline></gradient>";

const p_fund* boughtOf(std::int64_t sid) {
    return gameDataManager->getJiJinDataById(static_cast<int>(sid));
}

const p_jijin_activity* firstActivity() {
    const auto& list = activityStore->getJiJinActivityList();
    return list.empty() ? nullptr : &list.front();
}
}  // namespace

std::map<std::int32_t, UIJiJin::Offer> UIJiJin::makeOffer(const std::vector<p_jijin_activity>& activities) {
    std::map<std::int32_t, Offer> out;
    if (activities.empty() || activities.front().curState != 1) return out;
    const auto numbers = splitToInt(activities.front().parameter);
    // The numbers are read in pairs of sid and gold price: 1, 300, 2, 500 offers fund 1 for 300
    // and fund 2 for 500. The bound i + 1 < size keeps a last number without a partner from being
    // read as a pair.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        // A pair with an unreadable number is logged and skipped, and the remaining pairs are
        // still offered.
        if (!numbers[i] || !numbers[i + 1]) {
            gameTools::logError("fund activity parameter \"" + activities.front().parameter +
                                "\" is malformed");
            continue;
        }
        const auto sid = static_cast<std::int32_t>(*numbers[i]);
        out[sid] = Offer{sid, *numbers[i + 1]};
    }
    return out;
}

std::vector<UIJiJin::Row> UIJiJin::sortedRows(const std::vector<p_fund>& bought,
                                              const std::map<std::int32_t, Offer>& offer, double serverTime) {
    std::vector<Row> rows;
    // Each fund starts at rank 0, the rank it keeps when it is neither bought nor on offer.
    for (const config::Row& r : t_fund->rows()) rows.push_back({r.key(), 0});
    auto find = [&](std::int64_t sid) {
        return std::find_if(rows.begin(), rows.end(), [sid](const Row& r) { return r.sid == sid; });
    };
    for (const p_fund& f : bought) {
        auto it = find(f.sid);
        if (it == rows.end()) {
            gameTools::logError("bought fund " + std::to_string(f.sid) + " has no t_fund row");
            continue;
        }
        // getAwardTime is in milliseconds and serverTime in seconds, hence the division. A fund
        // just bought has getAwardTime 0, which is not today, so it ranks 10 and can be taken at
        // once.
        it->sortType = gameTools::isSameDay(static_cast<double>(f.getAwardTime / 1000), serverTime) ? 8 : 10;
    }
    for (const auto& entry : offer) {
        const std::int32_t sid = entry.first;
        auto it = find(sid);
        if (it == rows.end()) continue;
        // A bought fund that is still on offer keeps its 8 or 10; without this test it would be
        // ranked as something to buy.
        const bool isBought =
            std::any_of(bought.begin(), bought.end(), [&](const p_fund& f) { return f.sid == sid; });
        if (!isBought) it->sortType = 9;
    }
    // Ranks 0, 9, 10 and 0 for sids 3, 2, 5 and 7 give the order 5, 2, 7, 3.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.sortType != b.sortType ? a.sortType > b.sortType : a.sid > b.sid;
    });
    return rows;
}

std::int64_t UIJiJin::daysLeft(std::int64_t overTimeMs, double serverTime, std::int64_t runDays) {
    const double seconds = static_cast<double>(overTimeMs / 1000) - serverTime;
    // A started day counts as a whole one: 90000 seconds left is 1.04 days and gives 2. Past the
    // end the result is zero or negative, and drawRow raises it to 0 for display. The cap by
    // runDays matters right after a purchase, when a few seconds of clock difference could round a
    // 30 day run up to 31.
    const auto days = static_cast<std::int64_t>(std::ceil(seconds / 86400.0));
    return std::min(days, runDays);
}

std::string UIJiJin::countdownText(const p_jijin_activity* first) {
    if (!first || first->countdown <= 0 || first->curState != 1) return lang(14007);
    // A week or more left shows no countdown at all: 604800 gives an empty text, 604799 gives
    // hours, minutes and seconds.
    if (static_cast<double>(first->countdown) >= kWeek) return "";
    return gameTools::transHMS(static_cast<double>(first->countdown));
}

void UIJiJin::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) {
        stopTick();
        uiMgr->closeUIConfig("UIJiJin");
    });
    setText(*this, "nodeWindow/txtTitle", lang(36003));
    setText(*this, "nodeWindow/txtDesc", lang(36001));
    startTick(&UIJiJin::redrawCountdowns);
    openJiJinPanel();
}

void UIJiJin::openJiJinPanel() {
    // The offer must be rebuilt before the rows, because both sortedRows and drawRow read it.
    jiJinActivityItem = makeOffer(activityStore->getJiJinActivityList());
    rows_ =
        sortedRows(gameDataManager->playerInfo.jiJinDataList, jiJinActivityItem, gameDataManager->serverTime);
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const Row& row : rows_) {
        host::UIListItem* item = list->addItem(row.sid);
        if (item && item->go.alive()) drawRow(*item->go.get(), row);
    }
    redrawCountdowns();
}

void UIJiJin::drawRow(engine::GameObject& cell, const Row& row) {
    const config::Row* fund = t_fund[row.sid];
    if (!fund) return;
    setTextIn(&cell, "btnGet/txt", lang(35006));
    setTextIn(&cell, "btnBuy/txt", lang(35444));
    setTextIn(&cell, "txtTip", lang(5851));
    // Cells are drawn from a blank state: all nodes that depend on the fund's state are hidden
    // here, and the one branch taken below shows its own.
    for (const char* path : {"txtTip", "imgGot", "txtPrice", "btnBuy", "btnGet"})
        setShownIn(&cell, path, false);
    setTextIn(&cell, "txtName", lang(fund->getInt("name")));
    setTextIn(&cell, "txtTitle", lang(fund->getInt("titleName")));
    setTextIn(&cell, "txtReward", lang(fund->getInt("desc")));
    const p_fund* bought = boughtOf(row.sid);
    auto offer = jiJinActivityItem.find(static_cast<std::int32_t>(row.sid));
    // Bought is tested before offered, so a fund that is both shows its reward state and not the
    // buy button.
    if (bought) {
        // This is the same day test that sortedRows ranks by; the two must agree, or a row's
        // buttons would not match its place in the list.
        const bool takenToday = gameTools::isSameDay(static_cast<double>(bought->getAwardTime / 1000),
                                                     gameDataManager->serverTime);
        setShownIn(&cell, takenToday ? "imgGot" : "btnGet", true);
        const std::int64_t days =
            daysLeft(bought->overTime, gameDataManager->serverTime, fund->getInt("value"));
        setTextIn(&cell, "txtDate", lang(13155, lang(94100, std::max<std::int64_t>(days, 0))));
    } else if (offer != jiJinActivityItem.end()) {
        setTextIn(&cell, "txtPrice", stringFormat(kPriceFormat, offer->second.gold));
        setTextIn(&cell, "txtDate", lang(13155, lang(94100, fund->getInt("value"))));
        setShownIn(&cell, "txtPrice", true);
        setShownIn(&cell, "btnBuy", true);
    } else {
        setTextIn(&cell, "txtDate", lang(13155, lang(5852)));
        setShownIn(&cell, "txtTip", true);
    }
    const std::int64_t sid = row.sid;
    for (const char* path : {"btnBuy", "btnGet"}) {
        engine::GameObject* btn = cell.find(path);
        if (!btn) continue;
        // Removing the old handler first keeps one press from sending several requests. The new
        // one captures sid by value, since row refers to an element of rows_, which the next
        // rebuild replaces.
        removeClick(btn);
        const bool isBuy = std::string_view(path) == "btnBuy";
        addClick(btn, [this, sid, isBuy](engine::GameObject&) { isBuy ? buy(sid) : take(sid); });
    }
}

void UIJiJin::redrawCountdowns() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    const p_jijin_activity* first = firstActivity();
    list->loopItems([&](host::UIListItem& item, const std::any& data) {
        // any_cast matches the exact type, so an item whose data is not a std::int64_t is passed
        // over.
        const auto* sid = std::any_cast<std::int64_t>(&data);
        if (!sid || !item.go.alive()) return;
        // The offer is the one from the last rebuild, while the countdown is read from the
        // activity store on each call.
        const bool offered = jiJinActivityItem.count(static_cast<std::int32_t>(*sid)) > 0;
        setTextIn(item.go.get(), "txtCountdown", offered && !boughtOf(*sid) ? countdownText(first) : "");
    });
}

void UIJiJin::buy(std::int64_t sid) {
    gameTools::sendMsg(
        cs_BUY_FUND(5, static_cast<std::int32_t>(sid)), [w = weak_from_this(), sid](const MsgData& data) {
            const auto* reply = msgAs<sc_BUY_FUND>(data);
            if (!reply) return;
            // The new record is put together here from the requested sid and the end time in the
            // reply, so the fund shows as bought without the player data being loaded again.
            p_fund fund;
            fund.sid = static_cast<std::int16_t>(sid);
            fund.overTime = reply->overTime;
            fund.getAwardTime = 0;
            // The record is added before the window is looked at, so the purchase is kept even if
            // the window has closed meanwhile, and openJiJinPanel already finds it in the list.
            gameDataManager->playerInfo.jiJinDataList.push_back(fund);
            if (auto self = std::static_pointer_cast<UIJiJin>(w.lock()); self && self->isOpen())
                self->openJiJinPanel();
            eventMgr->broadcastEvent(EventType::Red_DayTask);
        });
}

void UIJiJin::take(std::int64_t sid) {
    gameTools::sendMsg(
        cs_GET_FUND_AWARD(6, static_cast<std::int32_t>(sid)), [w = weak_from_this(), sid](const MsgData&) {
            // The take time is stamped in milliseconds, as sortedRows and drawRow expect. On the
            // redraw the fund falls from rank 10 to 8 and shows the taken mark in place of its
            // button.
            for (p_fund& f : gameDataManager->playerInfo.jiJinDataList)
                if (f.sid == sid)
                    f.getAwardTime = static_cast<std::int64_t>(gameDataManager->serverTime * 1000.0);
            if (auto self = std::static_pointer_cast<UIJiJin>(w.lock()); self && self->isOpen())
                self->openJiJinPanel();
            eventMgr->broadcastEvent(EventType::Red_DayTask);
        });
}

}  // namespace game
