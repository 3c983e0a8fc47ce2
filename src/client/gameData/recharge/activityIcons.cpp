/*
 * Builds the icon strip afresh on each call from the player record, the welfare icons, the fund
 * activities and the t_fuli table. The order of the push_back calls is the order of the strip, so
 * moving a block moves its icon. Nothing is cached or changed here; callers ask again after a
 * state has changed.
 */
#include "client/gameData/recharge/activityIcons.h"

#include "client/dataConfig/tables.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/welfare/welfareIcons.h"

namespace game::activityIcons {

namespace {

constexpr std::int64_t kFirstCharge = 601;
constexpr int kVipRewardStateBase = 19000;

ActivityIconEntry icon(std::int64_t id, bool red = false) {
    ActivityIconEntry e;
    e.activityId = id;
    e.isRedTip = red;
    return e;
}

}  // namespace

std::vector<ActivityIconEntry> getAllActivityIconData() {
    GameDataManager& store = gameDataManager.get();
    std::vector<ActivityIconEntry> out;
    // serverTime is scaled by 1000 to match the unit of overTime.
    const double nowMs = store.serverTime * 1000.0;
    for (const p_levelDirectWelfare& pack : store.getXianShiLiBaoData()) {
        if (!pack.isbuy && static_cast<double>(pack.overTime) > nowMs) {
            out.push_back(icon(activityId::kLimitedPacks));
            // One running pack that is not bought is enough; more of them still give a single
            // icon.
            break;
        }
    }
    // The welfare hub's two icons (next-day reward, locked features) by its own rules, each in
    // its place of the strip.
    const std::vector<ActivityIconEntry> welfare = welfareIcons::entries();
    // Adds nothing when the hub does not list this id at present.
    auto welfareIcon = [&](std::int64_t id) {
        for (const ActivityIconEntry& e : welfare)
            if (e.activityId == id) out.push_back(e);
    };
    welfareIcon(welfareIcons::kSecondDayActivity);
    const auto gift = store.getPlayerStatesByKey(10025);
    // The icon stays until state 10025 rises above 0. Its dot is lit once state 10004 is above 0,
    // so a recharge made with the award not yet taken shows red.
    if (!gift || *gift <= 0) {
        const auto recharges = store.getPlayerStatesByKey(10004);
        out.push_back(icon(kFirstCharge, recharges && *recharges > 0));
    }
    welfareIcon(activityId::kFunctionUnlock);
    const p_jijin_activity* fund = nullptr;
    // There is no break, so the last fund in state 1 or 2 wins: with states 2, 3, 1 the third is
    // shown.
    for (const p_jijin_activity& a : activityStore->getJiJinActivityList())
        if (a.curState == 1 || a.curState == 2) fund = &a;
    if (fund) out.push_back(icon(fund->sid, fund->cangetrankaward));
    out.push_back(icon(activityId::kVipDailyGift));
    out.push_back(icon(activityId::kLuckyWheel));
    // A reward is claimed once its state is present and not 0 (the rule of the VIP reward panels).
    bool open = false;
    bool red = false;
    // One unclaimed VIP row opens the entry, and the dot needs an unclaimed row within the
    // player's VIP level. Row 5 is claimed under state 19005; if it is unclaimed and asks for VIP
    // 4, a VIP 3 player gets the entry without a dot from it.
    for (const config::Row& row : t_fuli->rows()) {
        if (row.getText("rootNodeName") != "nodeVip") continue;
        const auto claimed = store.getPlayerStatesByKey(kVipRewardStateBase + static_cast<int>(row.key()));
        if (claimed && *claimed != 0) continue;
        open = true;
        red = red || store.getPlayerVipLv() >= row.getInt("vipLevel");
    }
    if (open) {
        // This entry has activity id 0, so its two flags are what set it apart.
        ActivityIconEntry vip = icon(0, red);
        vip.isConst = true;
        vip.isXianshiVip = true;
        out.push_back(vip);
    }
    return out;
}

}  // namespace game::activityIcons
