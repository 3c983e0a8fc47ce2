/*
 * Lists the personal or the alliance races and opens the window of the one chosen. bindPanel()
 * builds the rows, each with its own copy of the race's entry, and the tick runs
 * redrawCountdowns(), which takes over changed entries and rewrites only the countdown texts that
 * differ. enter() first fetches and stores the race's award information, as the window it opens
 * reads that from the store.
 */
#include "client/ui/activity/UIChongBangMain.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChongBangMain, .resName = "uiChongBangMain", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
}

// Without a bool as the first argument the window shows the personal races. The mode is fixed
// before bindPanel(), which already picks its list by it.
void UIChongBangMain::start(const OpenArgs& args) {
    const bool* mode = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    isUnion_ = mode && *mode;
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChongBangMain"); });
    bindPanel();
    startTick(&UIChongBangMain::redrawCountdowns);
}

// Returns the store's own list and not a copy, so each call sees its present state.
std::vector<p_rank_activity>& UIChongBangMain::currentList() const {
    return isUnion_ ? activityStore->getLianMengChongBangActivityList()
                    : activityStore->getChongBangActivityList();
}

void UIChongBangMain::bindPanel() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const p_rank_activity& e : currentList()) {
        // The empty second field says that no countdown is drawn yet, which makes the first pass
        // of redrawCountdowns() write the text.
        host::UIListItem* item = list->addItem(Row{e, std::nullopt});
        if (item && item->go.alive()) drawRow(*item->go.get(), e);
    }
    // Fills in the countdowns at once instead of leaving them to the first tick.
    redrawCountdowns();
}

void UIChongBangMain::drawRow(engine::GameObject& cell, const p_rank_activity& e) {
    const config::Row* row = t_activity[e.sid];
    const std::string name = row ? lang(row->getInt("name")) : std::string();
    setTextIn(&cell, "txtTitle", lang(30103, name));
    // A race without a table row gets an empty name in its title and keeps the banner the cell
    // already has.
    if (row) {
        if (auto* banner = componentIn<engine::Image>(&cell, "imgBanner"))
            banner->sprite = std::string(row->getText("monsterImg"));
    }
    setTextIn(&cell, "txtStart", chongBang::startLine(e));
    setTextIn(&cell, "txtEnd", chongBang::endLine(e));
    setTextIn(&cell, "btnEnter/txt", lang(14000));
    setShownIn(&cell, "btnEnter/imgRed", e.cangetrankaward);
    if (engine::GameObject* btn = cell.find("btnEnter")) {
        removeClick(btn);
        // The sid is copied because the click comes long after the reference to the entry has
        // served its purpose.
        addClick(btn, [this, sid = e.sid](engine::GameObject&) { enter(sid); });
    }
}

void UIChongBangMain::redrawCountdowns() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    // The map points into the store's list, which may change between ticks, so it is built anew on
    // each pass before any pointer is used.
    bySid_.clear();
    for (const p_rank_activity& e : currentList()) bySid_.emplace(e.sid, &e);
    list->loopItems([&](host::UIListItem& item, const std::any&) {
        // The row is taken from item.data, not from the const parameter, because its entry and its
        // key are written below.
        auto* row = std::any_cast<Row>(&item.data);
        if (!row || !item.go.alive()) return;
        // A race that has left the list keeps its last entry and goes on counting from it. The
        // title, the dates and the red dot are not redrawn here; drawRow() sets those.
        if (auto it = bySid_.find(row->entry.sid);
            it != bySid_.end() && chongBang::countdownDiffers(*it->second, row->entry))
            row->entry = *it->second;
        const std::optional<chongBang::RowCountdownKey> key = chongBang::rowCountdownKey(row->entry);
        // The key stands for what the text shows: while it equals the one drawn last, the row is
        // skipped before any text is built. An empty stored key never equals a real one, so a new
        // row is always tried.
        if (!key || key == row->shown) return;
        if (auto line = chongBang::rowCountdown(row->entry)) setTextIn(item.go.get(), "txtCountdown", *line);
        row->shown = key;
    });
}

// The two modes differ in the request, the place in the store and the window. In both, a reply of
// another type opens nothing, and the sid is widened to 64 bits, the type UIChongBangGeRen looks
// for in its arguments.
void UIChongBangMain::enter(std::int32_t sid) {
    if (isUnion_) {
        gameTools::sendMsg(cs_Alliance_RankAwardInfo(28, sid), [sid](const MsgData& data) {
            const auto* reply = msgAs<sc_Alliance_RankAwardInfo>(data);
            if (!reply) return;
            activityStore->details.setLianMengChongBangActivityRankAwardData(*reply);
            uiMgr->openUIWith("UIChongBangUnion", true, static_cast<std::int64_t>(sid));
        });
        return;
    }
    gameTools::sendMsg(cs_Rank_RankAwardInfo(20, sid), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Rank_RankAwardInfo>(data);
        if (!reply) return;
        // Stored before the window opens, since its start() draws the place and the bands from
        // this data straight away.
        activityStore->details.setChongBangActivityRankAwardData(*reply);
        uiMgr->openUIWith("UIChongBangGeRen", true, static_cast<std::int64_t>(sid));
    });
}

}  // namespace game
