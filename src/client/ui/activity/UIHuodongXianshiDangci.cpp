/*
 * Works on a snapshot taken at opening: the entry, the player's value and the tiers are copied out
 * of the arguments, and the tiers are not fetched again. start fills the list and starts onUpdate,
 * which keeps the entry copy and the countdown line current. A claim passes from claim through the
 * server's reply to afterClaim, which updates the snapshot and the listed entry, refreshes the
 * main window and fills the list again at the position it had.
 */
#include "client/ui/activity/UIHuodongXianshiDangci.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/activity/jieRiRechargeMsgs.h"
#include "client/ui/activity/UIHuodongXianshiMain.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIHuodongXianshiDangci, .resName = "uiHuodongXianshiDangci", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiHuodongXianshiDangci", {{"nodeWindow/btnRank/txt", 20238}});

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIHuodongXianshiDangci";
constexpr std::string_view kList = "nodeWindow/list";

std::string activityName(std::int32_t sid) {
    const config::Row* row = t_activity[sid];
    return row ? lang(row->getInt("name")) : std::string();
}
}  // namespace

// Expects the p_rank_activity first and the sc_AwardTierInfo second, each as exactly that type. An
// argument that is missing or of another type gives defaults, so without the tier reply the value
// is 0 and the list is empty.
void UIHuodongXianshiDangci::start(const OpenArgs& args) {
    const auto* entry = args.empty() ? nullptr : std::any_cast<p_rank_activity>(&args[0]);
    const auto* info = args.size() < 2 ? nullptr : std::any_cast<sc_AwardTierInfo>(&args[1]);
    entry_ = entry ? *entry : p_rank_activity{};
    nowvalue_ = info ? info->nowvalue : 0;
    tiers_ = info ? info->awardlist : std::vector<p_awardactivity_award>{};
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) {
        uiMgr->closeUIConfig(kKey);
        uiPopupIconAward::clearCache();
    });
    addClickByPath("nodeWindow/btnRank", [this](engine::GameObject&) { openRanking(); });
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    setText(*this, "nodeWindow/txtTitle", lang(30103, activityName(entry_.sid)));
    setText(*this, "nodeWindow/txtStart", chongBang::startLine(entry_));
    setText(*this, "nodeWindow/txtEnd", chongBang::endLine(entry_));
    fill(true);
    startTick(&UIHuodongXianshiDangci::onUpdate);
    onUpdate();
}

void UIHuodongXianshiDangci::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIHuodongXianshiDangci::onClear() {
    boxes_.clear();
}

// Returns the store's own list by reference, which lets afterClaim change the listed entry in
// place.
std::vector<p_rank_activity>& UIHuodongXianshiDangci::family() const {
    return entry_.sid == kGoldSpending ? activityStore->getFestivalgolduselist()
                                       : activityStore->activityData.awardlist;
}

// With scroll set, the list moves to the first tier that is reached and not yet claimed: at value
// 500 with needs of 100 (claimed), 300 and 800, that is index 1. Without it, the list returns to
// the view index read before the rows were cleared. With no target it is not moved.
void UIHuodongXianshiDangci::fill(bool scroll) {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    // A later fill keeps the list where the player left it.
    const int keep = list->viewIndex();
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    list->clear();
    const std::string name = activityName(entry_.sid);
    std::optional<std::size_t> target;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        const p_awardactivity_award& t = tiers_[i];
        // Decides only the colour and the scroll target; the button and the claimed mark below
        // follow iscollect.
        const bool reached = nowvalue_ >= t.needvalue;
        if (scroll && !target && reached && t.iscollect != tierState::kClaimed) target = i;
        host::UIListItem* item = list->addItem(i);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtTitle", lang(30103, lang(14055, static_cast<std::int64_t>(i + 1))));
        setTextIn(cell, "txtProgress",
                  name + (reached ? "<color=Green>（" : "<color=Red>（") +
                      gameTools::bigNumberConvert_Item(nowvalue_) + "/" +
                      gameTools::bigNumberConvert_Item(t.needvalue) + "）</color>");
        if (engine::GameObject* awards = cell->find("nodeAwards")) {
            clearChildren(*awards);
            const AwardList items =
                t_prize[t.prizeid] ? gameTools::analyzeAwardConfig(t.prizeid) : AwardList{};
            for (std::size_t k = 0; k < items.size() && k < kMaxBoxes; ++k)
                boxes_.push_back(loadAwardBox(awards, items[k].type, items[k].sid.value_or(0),
                                              items[k].num.value_or(0), {}, entry_.sid));
        }
        setShownIn(cell, "btnGet", t.iscollect == tierState::kClaimable);
        setShownIn(cell, "imgGot", t.iscollect == tierState::kClaimed);
        if (engine::GameObject* get = cell->find("btnGet"))
            addClick(get, [this, i](engine::GameObject&) { claim(i); });
    }
    if (!scroll && keep >= 0) target = static_cast<std::size_t>(keep);
    // The move looks up a finished row, so it has to wait until the loop has added them.
    if (target)
        if (host::UIListItem* item = list->getItem(*target)) list->moveTo(*item);
}

// Copies the first listed entry with this id over entry_, its flags included. When rowCountdown
// gives no line, the caption keeps its last text.
void UIHuodongXianshiDangci::onUpdate() {
    for (const p_rank_activity& e : family())
        if (e.sid == entry_.sid) {
            entry_ = e;
            break;
        }
    if (auto line = chongBang::rowCountdown(entry_)) setText(*this, "nodeWindow/txtCountdown", *line);
}

void UIHuodongXianshiDangci::claim(std::size_t tier) {
    if (tier >= tiers_.size()) return;
    // Kept in a member because done hands afterClaim the awards but not the tier.
    claiming_ = tier;
    gameDef->IsPlayItemGetEffect = false;
    const std::int32_t sid = entry_.sid;
    const std::int32_t awardid = tiers_[tier].awardid;
    auto w = weak_from_this();
    auto done = [w](const AwardList& awards) {
        // Raised again before the window is looked up, so the flag lowered for the request also
        // comes back when the window was closed in the meantime.
        gameDef->IsPlayItemGetEffect = true;
        if (auto self = std::static_pointer_cast<UIHuodongXianshiDangci>(w.lock()); self && self->isOpen())
            self->afterClaim(awards);
    };
    // Gold spending has a request of its own, and its reply names a prize id that is expanded from
    // the config; the general reply carries the award itself.
    if (sid == kGoldSpending) {
        gameTools::sendMsg(
            cs_Activity_FestivalGoldUseAwardGet(53, sid, awardid), [done](const MsgData& data) {
                const auto* reply = msgAs<sc_Activity_FestivalGoldUseAwardGet>(data);
                done(reply && t_prize[reply->prizeid] ? gameTools::analyzeAwardConfig(reply->prizeid)
                                                      : AwardList{});
            });
        return;
    }
    gameTools::sendMsg(cs_Award_AwardGet(23, sid, awardid), [done](const MsgData& data) {
        const auto* reply = msgAs<sc_Award_AwardGet>(data);
        done(reply ? gameTools::analyzeAward(reply->award) : AwardList{});
    });
}

void UIHuodongXianshiDangci::afterClaim(const AwardList& awards) {
    audioMgr->playSound("get");
    if (!awards.empty())
        uiPopupIconAward::showAsyncAwardsAtPos_Rated(entry_.sid, awards, {},
                                                     uiPopupIconAward::canvasPosition());
    if (claiming_ < tiers_.size()) tiers_[claiming_].iscollect = tierState::kClaimed;
    // Computed after the tier is marked, so that tier no longer counts: with two claimable tiers
    // the flag stays true after the first claim and turns false after the second.
    const bool flag = std::any_of(tiers_.begin(), tiers_.end(), [](const p_awardactivity_award& t) {
        return t.iscollect == tierState::kClaimable;
    });
    entry_.cangetrankaward = flag;
    // The listed entry needs the flag too, or onUpdate would copy the old value back into entry_.
    // It has to be written before the main window's refresh, which draws its red dots from the
    // listed entries.
    if (p_rank_activity* listed = findActivity(family(), entry_.sid)) listed->cangetrankaward = flag;
    if (auto main = uiMgr->getUIAs<UIHuodongXianshiMain>("UIHuodongXianshiMain"); main && main->isOpen())
        main->refresh();
    refreshHouseActivities();
    fill(false);
}

// The callback holds a copy of the entry and nothing of the window, so the ranking can open after
// this window is gone.
void UIHuodongXianshiDangci::openRanking() {
    const p_rank_activity entry = entry_;
    gameTools::sendMsg(cs_Activity_GetRankList(8, entry.sid, 1), [entry](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_GetRankList>(data);
        if (!reply) return;
        uiMgr->openUIWith("UIHuodongXianshiPaihang", true, entry, *reply);
    });
}

}  // namespace game
