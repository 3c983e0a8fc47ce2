/*
 * Builds the icon list of the activity strip in one pass over the activity lists, player states,
 * config tables and limited packs. Small helpers turn a family into icons, either one per running
 * entry or one for the whole family, and the main function appends their results in display order.
 * Families with other phase rules, such as the cross-server contests and the camp war, are handled
 * by loops of their own. Everything is read afresh on each call, so a change shows only once the
 * list is built again.
 */
#include "client/gameData/activity/activityIcons.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"
#include "client/gameData/welfare/welfareIcons.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace game::activityIcons {

namespace {

constexpr std::int64_t kFirstCharge = 601;
constexpr std::int64_t kMonthCard = 800;
constexpr std::int64_t kYearCard = 900;
constexpr std::int64_t kCareerRoundA = 1401;
constexpr std::int64_t kCareerRoundB = 1402;
constexpr int kVipRewardStateBase = 19000;
constexpr double kDay = 86400.0;

ActivityIconEntry icon(std::int64_t id, bool red = false) {
    ActivityIconEntry e;
    e.activityId = id;
    e.isRedTip = red;
    return e;
}

// Phases 1 and 2 count as running. The cross-server and camp war loops below do not use this test,
// as they accept further phases.
bool running(std::int16_t phase) {
    return phase == 1 || phase == 2;
}

// One icon for a family: the first or last running entry's id, a red dot when any running entry
// is flagged.
template <class Entry>
void onePerFamily(std::vector<ActivityIconEntry>& out, const std::vector<Entry>& list, bool last) {
    // With sids 11, 12, 13 in phases 1, 3, 2, the pick is 13 when last is set and 11 otherwise.
    // The dot is gathered from 11 and 13 either way, so it may come from an entry whose id is not
    // shown.
    const Entry* pick = nullptr;
    bool red = false;
    for (const Entry& e : list) {
        if (!running(e.curState)) continue;
        if (!pick || last) pick = &e;
        // Checked at compile time, so entry types without this flag can share the template and
        // simply never get a dot.
        if constexpr (requires { e.cangetrankaward; }) red = red || e.cangetrankaward;
    }
    if (!pick) return;
    ActivityIconEntry entry = icon(pick->sid, red);
    if constexpr (requires { pick->namestr; }) entry.name = pick->namestr;
    if constexpr (requires { pick->name; }) entry.name = pick->name;
    out.push_back(std::move(entry));
}

template <class Entry>
void eachRunning(std::vector<ActivityIconEntry>& out, const std::vector<Entry>& list) {
    for (const Entry& e : list)
        if (running(e.curState)) out.push_back(icon(e.sid, e.cangetrankaward));
}

double globalNumber(std::int64_t row) {
    const std::string_view text = dataConfigMgr::getGlobalConfigData(row);
    double v = 0;
    // Text that does not start with a number yields 0. As a card's length, 0 days makes the card
    // due as soon as it is bought.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0;
}

// Whether a card bought at the state's time (seconds) has run out after `days` days; absent or
// 0 counts as never bought.
bool cardDue(std::optional<std::int32_t> boughtAt, double days) {
    if (!boughtAt || *boughtAt == 0) return true;
    // Bought at 1000000 with 30 days, the card is due from server time 3592000 on, since 2592000 /
    // 86400 is exactly 30 and the limit itself counts.
    return (gameDataManager->serverTime - static_cast<double>(*boughtAt)) / kDay >= days;
}

// A round of the career journey, as its model tells.
void careerRound(std::vector<ActivityIconEntry>& out, std::int64_t id, shiTu::Round round) {
    if (shiTuZhiLvData->isShown(round)) out.push_back(icon(id, shiTuZhiLvData->hasRedDot(round)));
}

}  // namespace

std::vector<ActivityIconEntry> getAllActivityIconData() {
    GameDataManager& store = gameDataManager.get();
    ActivityStore& activities = activityStore.get();
    const ActivityLists& d = activities.activityData;
    std::vector<ActivityIconEntry> out;
    const std::vector<ActivityIconEntry> welfare = welfareIcons::entries();
    // Copies the welfare entry as it stands, dot included, and adds nothing when that id is not in
    // the list.
    auto welfareIcon = [&](std::int64_t id) {
        for (const ActivityIconEntry& e : welfare)
            if (e.activityId == id) out.push_back(e);
    };

    welfareIcon(welfareIcons::kSecondDayActivity);
    eachRunning(out, d.chengfalist);
    const auto gift = store.getPlayerStatesByKey(10025);
    // The first recharge icon stays until state 10025 is above 0. Its dot needs state 10004 above
    // 0; an absent state counts as 0 in both tests.
    if (!gift || *gift <= 0) {
        const auto recharges = store.getPlayerStatesByKey(10004);
        out.push_back(icon(kFirstCharge, recharges && *recharges > 0));
    }
    onePerFamily(out, d.awardlist, true);
    eachRunning(out, d.recruitlist);
    onePerFamily(out, d.ranklist, true);
    onePerFamily(out, d.allianceranklist, true);
    onePerFamily(out, d.explorefightlist, true);
    onePerFamily(out, d.chargelist, false);
    // One card icon at most: the year card gets its turn only while the month card is still
    // running.
    if (cardDue(store.getPlayerStatesByKey(10023), globalNumber(55)))
        out.push_back(icon(kMonthCard));
    else if (cardDue(store.getPlayerStatesByKey(10024), globalNumber(56)))
        out.push_back(icon(kYearCard));
    // The fund's dot is its last running entry's own flag.
    const p_jijin_activity* fund = nullptr;
    for (const p_jijin_activity& a : d.jijinList)
        if (running(a.curState)) fund = &a;
    if (fund) out.push_back(icon(fund->sid, fund->cangetrankaward));

    // Cleared first, so the flag drops back to false when no pack below qualifies.
    playerGlobals->isShowXianShiLiBaoIcon = false;
    for (const p_levelDirectWelfare& pack : store.getXianShiLiBaoData()) {
        // overTime is in milliseconds and serverTime in seconds: 1000500 becomes 1000.5. A pack
        // still counts at the very moment it ends.
        if (!pack.isbuy && store.serverTime <= static_cast<double>(pack.overTime) / 1000.0) {
            out.push_back(icon(activityId::kLimitedPacks, true));
            playerGlobals->isShowXianShiLiBaoIcon = true;
            break;
        }
    }

    // Cross-server: the elimination contest stands apart whatever its phase.
    const p_rank_activity* cross = nullptr;
    const p_rank_activity* contest = nullptr;
    bool crossRed = false;
    for (const p_rank_activity& a : d.serverActivityList) {
        // Tested before the phase, so the contest can never become the shared cross-server icon.
        // Its first entry is kept.
        if (a.sid == activityId::kElimination) {
            if (!contest) contest = &a;
            continue;
        }
        if (a.curState == 1 || a.curState == 2 || a.curState == 5) {
            // The last accepted entry gives the id, while the dot is gathered from all accepted
            // ones. Phase 5 is accepted here besides 1 and 2.
            cross = &a;
            crossRed = crossRed || a.cangetrankaward;
        }
    }
    if (cross) out.push_back(icon(cross->sid, crossRed));
    if (contest && (contest->curState == 1 || contest->curState == 2 || contest->curState == 5))
        out.push_back(icon(contest->sid, contest->cangetrankaward));

    careerRound(out, kCareerRoundA, shiTu::Round::A);
    careerRound(out, kCareerRoundB, shiTu::Round::B);
    onePerFamily(out, d.festivalchargelist, true);
    onePerFamily(out, d.festivalgolduselist, true);
    welfareIcon(activityId::kFunctionUnlock);
    onePerFamily(out, d.loginlist, false);
    onePerFamily(out, d.multipleawardchargelist, false);
    onePerFamily(out, d.grouppurchaselist, false);
    // The camp war shows from phase 1 on, the ended and its own phase 6 included.
    const p_battlecity_activity* war = nullptr;
    bool warRed = false;
    for (const p_battlecity_activity& a : d.battlecitylist) {
        if (a.curState < 1) continue;
        // The first entry from phase 1 on gives the icon its id; later ones can only add the dot.
        if (!war) war = &a;
        warRed = warRed || a.cangetrankaward;
    }
    if (war) out.push_back(icon(war->sid, warRed));

    out.push_back(icon(activityId::kVipDailyGift));
    // A reward is claimed once its state equals 1 (the rule of the VIP reward panels).
    bool vipOpen = false;
    bool vipRed = false;
    for (const config::Row& row : t_fuli->rows()) {
        if (row.getText("rootNodeName") != "nodeVip") continue;
        // Row key 3 reads state 19003. A state the player does not have counts as unclaimed.
        const auto claimed = store.getPlayerStatesByKey(kVipRewardStateBase + static_cast<int>(row.key()));
        if (claimed && *claimed == 1) continue;
        vipOpen = true;
        // An unclaimed reward above the player's VIP level keeps the icon shown, but only one
        // within reach lights the dot.
        vipRed = vipRed || store.getPlayerVipLv() >= row.getInt("vipLevel");
    }
    if (vipOpen) {
        ActivityIconEntry vip = icon(-1, vipRed);
        vip.isConst = true;
        vip.isXianshiVip = true;
        out.push_back(vip);
    }
    out.push_back(icon(activityId::kLuckyWheel));
    out.push_back(icon(activityId::kActivityMall));
    out.push_back(icon(activityId::kUnlimitedShop));
    out.push_back(icon(activityId::kDailyPacks));
    return out;
}

}  // namespace game::activityIcons
