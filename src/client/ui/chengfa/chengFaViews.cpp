/*
 * Turns config rows and server replies of the punishment windows into texts, view states and list
 * rows. The first functions compute plain values: the daily window, the percentage, titles and the
 * claim bar. The band and exchange fills rebuild a whole list on each call: they unload the boxes
 * of the previous fill, clear the list, and add rows whose new boxes go into the caller's vector.
 * That vector therefore has to be the same one from call to call. openRankList stores a reply
 * before it opens the window that shows it.
 */
#include "client/ui/chengfa/chengFaViews.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "platform/engine/Components.h"
#include "client/dataConfig/tables.h"

#include <cstdio>

namespace game::chengFa {

namespace {
constexpr const char* kTitleStyle = "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>%s</outline></gradient>";
}

DailyWindow dailyWindow(const config::Row* row) {
    DailyWindow w;
    if (!row) return w;
    const config::GroupList groups = row->getGroups("time");
    // Both groups need an hour and a minute. valid is set last, so a row that fails here gives a
    // window which insideDailyWindow refuses.
    if (groups.size() < 2 || groups[0].size() < 2 || groups[1].size() < 2) {
        gameTools::logError("t_activity " + std::to_string(row->getInt("id")) + ": no daily window in time");
        return w;
    }
    w.startHour = static_cast<int>(groups[0].intAt(0));
    w.startMinute = static_cast<int>(groups[0].intAt(1));
    w.endHour = static_cast<int>(groups[1].intAt(0));
    w.endMinute = static_cast<int>(groups[1].intAt(1));
    w.valid = true;
    return w;
}

bool insideDailyWindow(const DailyWindow& w, double serverTime) {
    if (!w.valid) return false;
    const auto ms = static_cast<std::int64_t>(serverTime * 1000);
    const int hour = std::atoi(gameTools::transDateFormat(ms, "%H").c_str());
    const int minute = std::atoi(gameTools::transDateFormat(ms, "%M").c_str());
    // Minutes since midnight, seconds dropped. A window from 12:00 to 14:30 is 720 to 870:
    // 14:30:59 counts as 870 and is inside, 14:31 is 871 and outside.
    const int now = hour * 60 + minute;
    return w.startHour * 60 + w.startMinute <= now && now <= w.endHour * 60 + w.endMinute;
}

std::int64_t tenThousandths(std::int64_t hp, std::int64_t full) {
    if (full <= 0) return -1;
    // hp x 10000 leaves the 64-bit range once hp passes about 9.2e14, hence the 128-bit product.
    // The quotient is cut, not rounded: 2 of 3 gives 6666.
    return static_cast<std::int64_t>(static_cast<__int128>(hp) * 10000 / full);
}

std::string poolPercent(std::int64_t hp, std::int64_t maxhp) {
    // Truncation keeps a damaged pool below 100.00%: 199999 of 200000 gives 9999, shown as 99.99%.
    // In the same way 1 of 1000000 reads 0.00%.
    const std::int64_t t = tenThousandths(hp, maxhp);
    if (t < 0) {
        gameTools::logError("punishment: the pool's maxhp " + std::to_string(maxhp) + " is no amount");
        return {};
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f%s", static_cast<double>(t) / 100.0, "%");
    return buf;
}

// Takes two lookups: fashionTitleID of the t_item row names the t_palace row, whose nameid is the
// text. A gap on the way gives an empty string, without a log entry.
std::string titleText(std::int64_t titleItem) {
    if (titleItem <= 0) return {};
    const config::Row* item = t_item[titleItem];
    const std::int64_t palaceId = item ? item->getInt("fashionTitleID") : 0;
    if (palaceId == 0) return {};
    const config::Row* palace = t_palace[palaceId];
    if (!palace) return {};
    return stringFormat(kTitleStyle, lang(palace->getInt("nameid")));
}

std::string bandTitle(std::int64_t wrapper, std::int32_t startrank, std::int32_t endrank) {
    // The inner text becomes the argument of the wrapper. Ranks 1 to 1 use lang(30086, 1), ranks 4
    // to 10 use lang(30087, 4, 10).
    return lang(wrapper, startrank == endrank ? lang(30086, startrank) : lang(30087, startrank, endrank));
}

// The button is visible in states 0 to 2 but lit in 2 alone; 3 puts the claimed mark in its place.
// An unknown state is logged and leaves everything hidden and the text empty.
ClaimView claimView(std::int16_t state) {
    ClaimView v;
    switch (state) {
        case 0:
            v.buttonShown = true;
            v.counting = true;
            break;
        case 1:
            v.buttonShown = true;
            v.timeText = lang(30075);
            break;
        case 2:
            v.buttonShown = v.buttonLit = true;
            v.timeText = lang(30075);
            break;
        case 3:
            v.claimedMark = true;
            break;
        default:
            gameTools::logError("rank awards: unknown claim state " + std::to_string(state));
            break;
    }
    return v;
}

std::string countdownText(double secondsLeft) {
    return lang(30549, gameTools::transHMS(secondsLeft));
}

std::string personalRankLine(std::int32_t rank) {
    // -1 is no place in the ranking; a text replaces it, so the number itself does not reach the
    // line.
    return rank == -1 ? lang(30083, lang(30084)) : lang(30083, rank);
}

std::string allianceRankLine(std::int32_t rank) {
    if (rank == -2) return lang(15268);
    return rank == -1 ? lang(30548, lang(30084)) : lang(30548, rank);
}

void fillPrizeBoxes(UIBase& w, engine::GameObject* at, std::int64_t prize, std::size_t max,
                    std::int64_t activityId, std::vector<UIBoxPtr>& boxes) {
    if (!at) return;
    const AwardList items = gameTools::analyzeAwardConfig(prize);
    // Awards past max are left out: with 6 awards and a max of 4, the first 4 get boxes. The boxes
    // are appended, so clearing the vector is up to the caller.
    for (std::size_t i = 0; i < items.size() && i < max; ++i)
        boxes.push_back(w.loadAwardBox(at, items[i].type, items[i].sid.value_or(0), items[i].num.value_or(0),
                                       {}, activityId));
}

namespace {
constexpr std::size_t kPersonalBoxes = 8;
constexpr std::size_t kAllianceBoxes = 4;

// With first set it also unloads and forgets the boxes of the previous fill. The callers do that
// once, before list->clear(), which also removes the row this first call adds. Null means the row
// has no live object and is to be skipped.
engine::GameObject* newRow(UIBase& w, host::UIList* list, const std::any& data, std::vector<UIBoxPtr>& boxes,
                           bool first) {
    if (first) {
        for (const UIBoxPtr& b : boxes) w.unloadAwardBox(b);
        boxes.clear();
    }
    host::UIListItem* item = list->addItem(data);
    return item && item->go.alive() ? item->go.get() : nullptr;
}
}  // namespace

void fillPersonalBands(UIBase& w, host::UIList* list, const std::vector<p_activity_rankaward>& bands,
                       std::int64_t activityId, std::vector<UIBoxPtr>& boxes) {
    if (!list) return;
    newRow(w, list, {}, boxes, true);
    list->clear();
    for (const p_activity_rankaward& band : bands) {
        engine::GameObject* cell = newRow(w, list, band, boxes, false);
        if (!cell) continue;
        if (engine::GameObject* title = cell->find("txtTitle"))
            if (auto* t = title->getComponent<engine::Text>())
                t->text = bandTitle(30550, band.startrank, band.endrank);
        fillPrizeBoxes(w, cell->find("nodeAwards"), band.prizeid, kPersonalBoxes, activityId, boxes);
    }
}

void fillAllianceBands(UIBase& w, host::UIList* list, const std::vector<p_activity_alliancerankaward>& bands,
                       std::int64_t activityId, bool captions, std::vector<UIBoxPtr>& boxes) {
    if (!list) return;
    newRow(w, list, {}, boxes, true);
    list->clear();
    auto text = [](engine::GameObject* cell, std::string_view path, const std::string& value) {
        engine::GameObject* o = cell->find(path);
        if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = value;
    };
    for (const p_activity_alliancerankaward& band : bands) {
        engine::GameObject* cell = newRow(w, list, band, boxes, false);
        if (!cell) continue;
        text(cell, "txtTitle", bandTitle(30103, band.startrank, band.endrank));
        if (captions) {
            text(cell, "txtLeader", lang(15208));
            text(cell, "txtMember", lang(15209));
        }
        fillPrizeBoxes(w, cell->find("nodeLeader"), band.leaderprizeid, kAllianceBoxes, activityId, boxes);
        fillPrizeBoxes(w, cell->find("nodeMember"), band.memberprizeid, kAllianceBoxes, activityId, boxes);
    }
}

void fillExchangeRows(UIBase& w, host::UIList* list, const std::vector<p_activity_fightshop>& goods,
                      std::int64_t boxCount, const std::string& buttonText,
                      const std::function<void(std::size_t)>& onExchange, std::vector<UIBoxPtr>& boxes) {
    if (!list) return;
    // These boxes came from loadItemBox and go back through unloadItemBox, whereas the band fills
    // use the award pair. A vector must not be shared between the two kinds of list.
    for (const UIBoxPtr& b : boxes) w.unloadItemBox(b);
    boxes.clear();
    list->clear();
    auto text = [](engine::GameObject* cell, std::string_view path, const std::string& value) {
        engine::GameObject* o = cell->find(path);
        if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = value;
    };
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const p_activity_fightshop& good = goods[i];
        host::UIListItem* item = list->addItem(good.itemid);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const config::Row* itemRow = t_item[good.itemid];
        text(cell, "txtName", itemRow ? lang(itemRow->getInt("nameid")) : std::string());
        text(cell, "txtCount", std::to_string(good.buycount));
        text(cell, "txtPrice", lang(11108, good.price));
        text(cell, "btnExchange/txt", buttonText);
        if (engine::GameObject* box = cell->find("nodeItem"))
            boxes.push_back(w.loadItemBox(box, good.itemid, boxCount));
        // onExchange is copied because the click comes after this call has returned. i counts
        // goods, not rows, so it stays right when a row was skipped.
        w.addClick(cell->find("btnExchange"), [onExchange, i](engine::GameObject&) { onExchange(i); });
    }
}

void openRankList(std::int64_t activityId, bool alliance) {
    const auto sid = static_cast<std::int32_t>(activityId);
    gameTools::sendMsg(cs_Activity_GetRankList(8, sid, alliance ? 2 : 1),
                       [activityId, alliance](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_GetRankList>(data);
                           if (!reply) return;
                           // Stored before the window opens, since the reply itself is not among
                           // the arguments.
                           activityStore->details.setChengFaRankListData(*reply);
                           if (alliance)
                               uiMgr->openUIWith("UIChengFaRankList", true, activityId, true);
                           else
                               uiMgr->openUIWith("UIChengFaRankList", true, activityId);
                       });
}

}  // namespace game::chengFa
