/*
 * Both requests look the activity up in one constant table, so the progress a player is shown is
 * also the progress a claim is judged by, and it is the same for every account. info marks each
 * tier by setting that progress against the tier's threshold and against claimed_, the one piece
 * of state that changes here. claim makes the same comparison, records the tier in claimed_ and
 * then pays out through the purse.
 */
#include "FestivalChargeReplies.h"

#include "ActivityPeriod.h"
#include "Prizes.h"
#include "Purse.h"
#include "Awards.h"

#include "client/message/activity/jieRiRechargeMsgs.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

struct Tier {
    std::int32_t awardid;
    std::int64_t needvalue;
    std::int32_t prizeid;
    std::int32_t addprizeid;  // 0: no t_prize row, no extra awards
};

struct Festival {
    std::int32_t sid;
    std::int64_t nowvalue;  // gold today, gold in all, days, the largest single recharge
    std::array<Tier, 3> tiers;
};

// 64-bit values on the total recharge, which a long-standing player reaches.
constexpr std::array<Festival, 4> kFestivals{{
    {1800, 980, {{{1, 600, 30401, 0}, {2, 980, 30402, 0}, {3, 3280, 30403, 0}}}},
    {1801,
     6'480'000'000LL,
     {{{1, 6480, 30401, 30502}, {2, 6'480'000'000LL, 30402, 0}, {3, 9'980'000'000LL, 30404, 30504}}}},
    {1802, 3, {{{1, 1, 30401, 0}, {2, 3, 30402, 0}, {3, 7, 30403, 0}}}},
    {1803, 6480, {{{1, 680, 30401, 0}, {2, 6480, 30402, 0}, {3, 19'800, 30403, 0}}}},
}};

// Null for an activity outside the table, which both callers answer with kNoActivity.
const Festival* festivalOf(std::int32_t sid) {
    for (const Festival& f : kFestivals)
        if (f.sid == sid) return &f;
    return nullptr;
}

}  // namespace

Bytes FestivalCharge::answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs) {
    return r.command == 54 ? info(accountId, r, nowMs) : claim(accountId, r, purse);
}

Bytes FestivalCharge::info(const std::string& accountId, Request& r, std::int64_t nowMs) {
    const std::int32_t sid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const Festival* f = festivalOf(sid);
    if (!f) return beginReply(r, result::kNoActivity).bytes();
    const auto& claimed = claimed_[accountId];
    game::sc_Charge_MultipleAwardChargeInfo info;
    info.nowvalue = f->nowvalue;
    // The seconds to the activities' end, as the activity list gives them.
    info.time = secondsUntil(activityPeriod().endMs, nowMs);
    for (const Tier& t : f->tiers) {
        game::p_multipleawardchargeactivity_award tier;
        tier.awardid = t.awardid;
        tier.needvalue = t.needvalue;
        tier.prizeid = t.prizeid;
        tier.addprizeid = t.addprizeid;
        // 2 is claimed, 1 reached and 0 not yet reached. Claimed is tested first because a claimed
        // tier's threshold is still met. With 980 on activity 1800, the tiers at 600 and 980 give
        // 1 and the one at 3280 gives 0.
        tier.iscollect = claimed.count({sid, t.awardid}) ? 2 : f->nowvalue >= t.needvalue ? 1 : 0;
        info.awardlist.push_back(tier);  // no value, the default title
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, info);
    return out.bytes();
}

Bytes FestivalCharge::claim(const std::string& accountId, Request& r, Purse& purse) {
    const std::int32_t sid = r.fields.ReadInt();
    const std::int32_t awardid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const Festival* f = festivalOf(sid);
    if (!f) return beginReply(r, result::kNoActivity).bytes();
    const Tier* tier = nullptr;
    for (const Tier& t : f->tiers)
        if (t.awardid == awardid) tier = &t;
    if (!tier || f->nowvalue < tier->needvalue) return beginReply(r, result::kNotClaimable).bytes();
    // The insert both tests and marks: a second claim finds the pair held and stops before
    // anything is credited. It follows the threshold test, so a claim made too early leaves no
    // mark.
    if (!claimed_[accountId].insert({sid, awardid}).second)
        return beginReply(r, result::kClaimedAlready).bytes();
    // The tier's prize and its extra, as its row lists them, under the activity's multiple.
    Prize prize = prizeOf(tier->prizeid);
    if (tier->addprizeid != 0) {
        const Prize extra = prizeOf(tier->addprizeid);
        prize.money += extra.money;
        prize.gold += extra.gold;
        // An item found in both prizes is summed into one entry, the rest are appended. The sid
        // bound here is an item's and hides the activity's inside the loop; ratedPrize below takes
        // the activity's.
        for (const auto& [sid, count] : extra.items) {
            auto same = std::find_if(prize.items.begin(), prize.items.end(),
                                     [sid = sid](const auto& held) { return held.first == sid; });
            if (same != prize.items.end())
                same->second += count;
            else
                prize.items.emplace_back(sid, count);
        }
    }
    game::sc_Charge_MultipleAwardChargeGet got;
    got.award = creditPrize(ratedPrize(prize, sid), purse);
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, got);
    return out.bytes();
}

}  // namespace sandbox
