/*
 * Answers the visit requests of block 7100 and the stamina pill purchase from one VisitState per
 * account, created at its first request or seeding. The entry is answer: it looks the state up,
 * brings stamina and fortune up to the clock and hands the request to one handler. The handlers
 * and writeState rely on that catch-up having run, since they read the period starts as the
 * beginning of an unfinished period. A handler makes its refusals before it changes the state or
 * the means, then puts the pushes in the caller's list and builds the reply. Food, soldiers and
 * the purse belong to the caller's Means, so a visit or a relief changes the caller's totals
 * directly.
 */
#include "XunfangReplies.h"

#include "GlobalTable.h"
#include "Awards.h"
#include "SandboxLog.h"
#include "TableCells.h"
#include "VipTable.h"

#include "client/message/directBuy/directBuyMsgs.h"
#include "client/message/player/playerPushes.h"
#include "client/message/xunfang/xunfangMsgs.h"

#include <algorithm>
#include <functional>

namespace sandbox {

namespace {

using namespace xunfang;

// These go out as the xunFangSid of a made visit, so the numbers are part of the reply and not
// free to renumber.
constexpr int kEventConfidante = 1, kEventGain = 2, kEventNothing = 3, kEventLoss = 4;
constexpr std::int32_t kPillSid = 5903;
// serves compares the first field of a 7800/3 request with this kind, and buyPills uses it again
// to find the day's limit in the VIP row.
constexpr std::int32_t kPillKind = 28;
constexpr std::int16_t kStaminaPerPill = 3;
constexpr std::int16_t kNoPurchaseLeft = 9982;  // t_errorcode: 贡献不足或购买次数已用完
constexpr std::int16_t kReasonXunfang = 71;
constexpr std::int32_t kFreeGoldReliefs = 0;  // t_vip maxZhuanyunCount at VIP 0

// What one visit changed, as signed amounts: a loss is negative. wifeSid names a confidante gained
// by this visit, while wifeIntimacy is a flat list of confidante and amount, such as 1205, 1.
// buyPills fills only xunfangEnergy.
struct VisitAward {
    std::int64_t money = 0, food = 0, soldier = 0;
    std::vector<std::int32_t> wifeSid;
    std::vector<std::int64_t> wifeIntimacy;
    std::int32_t xunfangEnergy = 0;
};

game::p_award awardOf(const VisitAward& a) {
    return sandbox::awardOf(AwardFields{.money = a.money,
                                        .food = a.food,
                                        .soldier = a.soldier,
                                        .wifeSid = a.wifeSid,
                                        .wifeIntimacy = a.wifeIntimacy,
                                        .xunfangEnergy = a.xunfangEnergy});
}

// Stamina and fortune come back by whole periods since their periods began.
void regenerate(VisitState& s, std::int64_t now) {
    if (s.power < s.powerMax) {
        // Times are in seconds. With stamina 2, a period begun at 0 and now at 4000, two periods
        // of 1800 have passed: stamina becomes 4 and the start moves to 3600.
        const std::int64_t periods = (now - s.powerPeriodStart) / kPowerPeriod;
        if (periods > 0) {
            s.power = static_cast<std::int16_t>(std::min<std::int64_t>(s.powerMax, s.power + periods));
            // The start moves by whole periods and not to now, so the 400 seconds left over in
            // that example still count towards the next point.
            s.powerPeriodStart += periods * kPowerPeriod;
        }
    }
    // Fortune above 90, which a gold relief can reach, fails this test and is left alone; without
    // it the cap below would pull 100 down to 90.
    if (s.fortune < kZenzaiMaxFortune) {
        const std::int64_t periods = (now - s.fortunePeriodStart) / kFortunePeriod;
        if (periods > 0) {
            // The cap is applied before the narrowing, so a long absence cannot overflow the
            // 16-bit field. Fortune 87 after two periods would be 91 and becomes 90.
            s.fortune = static_cast<std::int16_t>(
                std::min<std::int64_t>(kZenzaiMaxFortune, s.fortune + kFortuneStep * periods));
            s.fortunePeriodStart += periods * kFortunePeriod;
        }
    }
}

// The five fields that end the visit replies. The replies themselves are read by hand
// (XunfangStateReply::readWire) and log themselves through code in the client library, which the
// sandbox does not link: the sandbox writes their parts, the state last.
void writeState(host::ByteBuffer& b, const VisitState& s, std::int64_t now) {
    // The two countdowns are the seconds left in the current period, or 0 at the cap, where
    // nothing is awaited. With 400 seconds of a period gone, 1400 are sent.
    game::XunfangState state;
    state.maxCount = s.powerMax;
    state.count = s.power;
    state.fortune = s.fortune;
    state.xfcd =
        s.power < s.powerMax ? static_cast<std::int32_t>(kPowerPeriod - (now - s.powerPeriodStart)) : 0;
    state.yscd = s.fortune < kZenzaiMaxFortune
                     ? static_cast<std::int32_t>(kFortunePeriod - (now - s.fortunePeriodStart))
                     : 0;
    game::wire::write(b, state);
}

// Sets fortune within 0 to 100 and starts its clock when it falls from 90 or more to below 90.
// Going from 91 to 89 begins a period now, while going from 89 to 87 keeps the one under way.
// Without the restart, time spent at the cap would be paid out as regained fortune.
void setFortune(VisitState& s, int value, std::int64_t now) {
    const bool wasFull = s.fortune >= kZenzaiMaxFortune;
    s.fortune = static_cast<std::int16_t>(std::clamp(value, 0, static_cast<int>(kMaxFortune)));
    if (wasFull && s.fortune < kZenzaiMaxFortune) s.fortunePeriodStart = now;
}

// The visit settings of t_xunFang's one row.
std::int64_t visitSetting(const char* column) {
    return tableInt("t_xunFang", 1, column);
}

// Silver or food: the first relief's amount times one more than the day's reliefs of either kind.
std::int64_t reliefCost(const VisitState& s, bool withMoney) {
    // With two reliefs already made today, of either kind, the third costs three times the table's
    // amount.
    return (s.reliefsToday + 1) * visitSetting(withMoney ? "n_zyInitMoney" : "n_zyInitFood");
}

// Gold: the entry of the zone (lower and upper bound, both included) that holds the fortune, the
// last when several do, the first when none does; the relief window prices it the same way.
std::int64_t goldReliefCost(const VisitState& s) {
    const std::vector<std::int64_t> zones = tableInts("t_xunFang", 1, "nl_zyGoldQJ");
    const std::vector<std::int64_t> costs = tableInts("t_xunFang", 1, "nl_zyGoldArray");
    if (costs.empty()) return 0;
    std::size_t at = 0;
    // The bounds lie in the list as pairs, and the second condition stops before an incomplete
    // pair. With zones 0, 50, 50, 100 and fortune 50 both pairs match, so the second cost is
    // taken.
    for (std::size_t k = 0; k < costs.size() && 2 * k + 1 < zones.size(); ++k)
        if (zones[2 * k] <= s.fortune && s.fortune <= zones[2 * k + 1]) at = k;
    return costs[at];
}

// A silver relief is paid from the role's purse, a food relief from the food the player record
// carries; false (nothing changed) when the means or the cap refuse it.
bool relieve(VisitState& s, Means& m, bool withMoney, std::int64_t now, std::vector<Bytes>& pushes) {
    // The cost has to be worked out before reliefsToday goes up, or this relief would be charged
    // at the next one's price.
    const std::int64_t cost = reliefCost(s, withMoney);
    // The cap is tested before any payment, so a relief refused for it takes neither silver nor
    // food.
    if (s.fortune >= kZenzaiMaxFortune) return false;
    if (withMoney) {
        if (!m.purse.chargeMoney(cost)) return false;
    } else {
        if (m.food < cost) return false;
        m.food -= cost;
        pushes.push_back(foodPush(kReasonXunfang, m.food));
    }
    ++s.reliefsToday;
    const std::int64_t gain = visitSetting(withMoney ? "n_moneyFortuneValue" : "n_foodFortuneValue");
    // A silver or food relief stops at 90, not at the 100 a gold one can reach: fortune 85 with a
    // gain of 10 ends at 90.
    setFortune(s, static_cast<int>(std::min<std::int64_t>(kZenzaiMaxFortune, s.fortune + gain)), now);
    pushes.push_back(statePush(5, s.reliefsToday));
    return true;
}

// The server's own relief after a visit, with silver first, up to the player's threshold.
void autoRelieve(VisitState& s, Means& m, std::int64_t now, std::vector<Bytes>& pushes) {
    // At most one relief follows a visit, even if fortune is still below the threshold afterwards.
    // Food is tried when silver is switched off or its relief was refused.
    if (s.fortune >= s.autoThreshold) return;
    if (s.autoMoney && relieve(s, m, true, now, pushes)) return;
    if (s.autoFood) relieve(s, m, false, now, pushes);
}

// Makes one visit and returns its row for the reply. The caller has to make sure that stamina is
// left, as it is taken here without a test.
game::p_xunfangmodel visit(VisitState& s, Means& m, std::int64_t now, std::vector<Bytes>& pushes) {
    // Stamina at the cap has no running period, so the first point spent starts one. Below the cap
    // the period under way goes on.
    if (s.power == s.powerMax) s.powerPeriodStart = now;
    --s.power;
    ++s.visitsMade;
    // The draws come from the account's own generator in a fixed order: the event, then the
    // confidante, or the kind and the amount. An added or moved draw changes the later results of
    // a given seed.
    auto roll = [&s](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(s.random); };
    const int r = roll(0, 99);
    // A good fortune brings confidantes and gains more often.
    const int confidante = 20 + s.fortune / 10, gain = confidante + 35, nothing = gain + 15;
    VisitAward award;
    std::int32_t beauty = 0, fondness = 0;
    int event = kEventLoss;
    // At fortune 90 the bounds are 29, 64 and 79: 29 in 100 visits meet a confidante, 35 gain, 15
    // bring nothing and 21 lose. At fortune 0 they are 20, 55 and 70, which leaves 30 for a loss.
    if (r < confidante) {
        event = kEventConfidante;
        beauty = roll(kFirstConfidante, kLastConfidante);
        if (s.gained.count(beauty)) {
            award.wifeIntimacy = {beauty, 1};
        } else if ((fondness = ++s.fondness[beauty]) >= kFondnessMax) {
            // The condition has already counted this meeting, so the first three report fondness 1
            // to 3. The fourth moves the confidante from fondness to gained, which keeps an id out
            // of both at once; later meetings give intimacy and report fondness 0.
            fondness = kFondnessMax;
            s.fondness.erase(beauty);
            s.gained.insert(beauty);
            award.wifeSid = {beauty};
        }
    } else if (r < gain) {
        event = kEventGain;
    } else if (r < nothing) {
        event = kEventNothing;
    }
    if (event == kEventGain || event == kEventLoss) {
        const int kind = roll(0, 2);
        std::int64_t& field = kind == 0 ? award.money : kind == 1 ? award.food : award.soldier;
        // Amounts run from 10,000 to 99,000 in steps of 1000.
        std::int64_t amount = 1000LL * roll(10, 99);
        if (kind == 0) {
            // Silver moves on the role's purse, with its push.
            if (event == kEventLoss) amount = -std::min(amount, m.purse.money());
            // A loss was cut to what the purse holds: with 25,000 silver, a drawn 40,000 becomes
            // -25,000. With an empty purse the amount is 0 and neither call is made.
            if (amount > 0) m.purse.creditMoney(amount);
            if (amount < 0) m.purse.chargeMoney(-amount);
        } else {
            std::int64_t& total = kind == 1 ? m.food : m.soldier;
            // The loss is limited to the total, so food and soldiers do not go below zero through
            // it. Their push goes out even when the change is 0.
            if (event == kEventLoss) amount = -std::min(amount, total);
            total += amount;
            pushes.push_back(kind == 1 ? foodPush(kReasonXunfang, total) : soldierPush(kReasonXunfang, total));
        }
        // The award gets the amount after the limit, so the reply shows what was really gained or
        // lost.
        field = amount;
    }
    // The visit's cost in fortune comes first, so the automatic relief judges the lowered value:
    // with threshold 80, a visit at 81 leaves 79 and sets one off.
    setFortune(s, s.fortune - kFortuneStep, now);
    autoRelieve(s, m, now, pushes);
    game::p_xunfangmodel made;
    made.xunFangSid = event;  // the t_xunFangEvent id of that type
    made.beautySid = beauty;
    made.nowHaoGanDu = fondness;
    made.award = awardOf(award);
    return made;
}

// Subtype 0 makes one visit and subtype 1 spends all the stamina there is.
Bytes visits(VisitState& s, Means& m, Request& r, std::int64_t now, std::vector<Bytes>& pushes) {
    const std::int8_t subType = game::wire::read<game::cs_xunfangXUNFANG_fields>(r.fields).subType;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (subType != 0 && subType != 1) return beginReply(r, kBadSubType).bytes();
    if (s.power <= 0) return beginReply(r, kNoStamina).bytes();
    // The count is fixed before the loop because each visit lowers s.power.
    const int n = subType == 1 ? s.power : 1;
    std::vector<game::p_xunfangmodel> made;
    for (int i = 0; i < n; ++i) made.push_back(visit(s, m, now, pushes));
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteShort(static_cast<std::int16_t>(made.size()));  // the visits' count (see writeState)
    for (const game::p_xunfangmodel& v : made) game::wire::write(out, v);
    // The state is written after the last visit, so it includes the automatic reliefs made between
    // visits.
    writeState(out, s, now);
    logInfo("visits: " + std::to_string(n) + " made, stamina " + std::to_string(s.power) + ", fortune " +
            std::to_string(s.fortune));
    return out.bytes();
}

// Subtype 2 pays with silver, 4 with food and 3 with gold. A player who lacks the means gets that
// refusal even when fortune is at its cap as well.
Bytes relief(VisitState& s, Means& m, Request& r, std::int64_t now, std::vector<Bytes>& pushes) {
    const std::int8_t subType = game::wire::read<game::cs_xunfangZHEN_ZAI_fields>(r.fields).subType;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (subType == 2 || subType == 4) {
        const bool money = subType == 2;
        // No code names food running short, so that refusal stays the sandbox's own.
        if (money && m.purse.money() < reliefCost(s, true)) return beginReply(r, kShortOfSilver).bytes();
        if (!money && m.food < reliefCost(s, false)) return beginReply(r, kNotEnough).bytes();
        // The means were tested against the same cost just above, so the refusal left for relieve
        // to report is the cap.
        if (!relieve(s, m, money, now, pushes)) return beginReply(r, kFortuneCapped).bytes();
    } else if (subType == 3) {
        // The count starts at 0 and the constant is 0, so no gold relief is free; a higher
        // constant would let that many a day pass without the gold test and the charge.
        const bool free = s.goldReliefsToday < kFreeGoldReliefs;
        const std::int64_t cost = goldReliefCost(s);
        if (!free && m.purse.gold() < cost) return beginReply(r, kShortOfGold).bytes();
        // Gold still works between 90 and 99, where silver and food are refused. The test stands
        // before the charge, so a capped request costs nothing.
        if (s.fortune >= kMaxFortune) return beginReply(r, kFortuneCapped).bytes();
        if (!free) m.purse.chargeGold(cost);
        ++s.goldReliefsToday;
        const std::int64_t gain = visitSetting("n_goldFortuneValue");
        setFortune(s, static_cast<int>(std::min<std::int64_t>(kMaxFortune, s.fortune + gain)), now);
        pushes.push_back(statePush(7, s.goldReliefsToday));
    } else {
        return beginReply(r, kBadSubType).bytes();
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeState(out, s, now);
    return out.bytes();
}

Bytes setAuto(VisitState& s, Request& r) {
    const auto settings = game::wire::read<game::cs_xunfangSET_AUTO_ZHENZAI_fields>(r.fields);
    const std::int8_t food = settings.food;
    const std::int8_t money = settings.money;
    const std::int16_t maxValue = settings.maxValue;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    // All three settings are checked before the first is stored, so a refused request leaves the
    // old ones whole. A threshold of 0 turns the automatic relief off in effect, as fortune is
    // never below 0.
    if ((food != 0 && food != 1) || (money != 0 && money != 1) || maxValue < 0 ||
        maxValue > kZenzaiMaxFortune)
        return beginReply(r, kBadSubType).bytes();
    s.autoFood = food == 1;
    s.autoMoney = money == 1;
    s.autoThreshold = maxValue;
    return beginReply(r, result::kOk).bytes();
}

Bytes buyPills(VisitState& s, Purse& purse, Request& r, std::int64_t now, std::int32_t vipLv) {
    // The kind (28) and the target are not used.
    const auto bought = game::wire::read<game::cs_DIRECT_BUY_ITEM_fields>(r.fields);
    const std::int32_t item = bought.itemSid;
    const std::int32_t count = bought.itemCount;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (item != kPillSid || count < 1) return beginReply(r, kBadSubType).bytes();
    // As many a day as the VIP level's row lets the purchase prompt offer.
    if (s.pillsBoughtToday + count > directBuysADay(vipRow(vipLv), kPillKind))
        return beginReply(r, kNoPurchaseLeft).bytes();
    std::int64_t price = 0;
    // Each pill has its own price by its place in the day: after two pills, buying two more adds
    // the prices at positions 2 and 3, counted from 0.
    for (int i = 0; i < count; ++i) price += globalNth(globals::kStaminaPillPrices, s.pillsBoughtToday + i);
    // The charge is the last thing that can refuse; the day's count and the stamina change only
    // after it.
    if (!purse.chargeGold(price)) return beginReply(r, kShortOfGold).bytes();
    s.pillsBoughtToday += count;
    if (s.power == s.powerMax) s.powerPeriodStart = now;
    const std::int16_t before = s.power;
    s.power = static_cast<std::int16_t>(std::min<int>(s.powerMax, s.power + kStaminaPerPill * count));
    VisitAward award;
    // The award names the stamina really added: one pill at 4 of 5 gives 1 and not 3.
    award.xunfangEnergy = s.power - before;
    game::sc_DIRECT_BUY_ITEM reply;
    reply.award = awardOf(award);
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    return out.bytes();
}

}  // namespace

bool XunfangReplies::serves(const Request& r) {
    if (r.block == 7100) return r.command >= 1 && r.command <= 4;
    if (r.block != 7800 || r.command != 3) return false;
    // The kind is read from a copy, so the request keeps its read position and buyPills can read
    // the fields from their start. A purchase of another kind is not served here.
    host::ByteBuffer peek = r.fields;
    return peek.ReadInt() == kPillKind && !peek.failed();
}

// Finds or creates the account's state. A new one starts at both caps, with its draws seeded from
// the account id, so the id decides its events until seedDraws sets another seed.
VisitState& XunfangReplies::of(const std::string& accountId, std::int64_t now) {
    auto [it, added] = byAccount_.try_emplace(accountId);
    VisitState& s = it->second;
    if (added) {
        s.powerPeriodStart = now;
        s.fortunePeriodStart = now;
        s.random.seed(static_cast<std::uint32_t>(std::hash<std::string>{}(accountId)));
    }
    return s;
}

// Works out the answer without storing regained stamina or creating a state. With stamina 0 and
// 1800 seconds gone since the period began it is true, although the stored value is still 0.
bool XunfangReplies::hasStamina(const std::string& accountId, std::int64_t now) const {
    const auto it = byAccount_.find(accountId);
    if (it == byAccount_.end()) return kStartPower > 0;
    const VisitState& s = it->second;
    return s.power > 0 || (s.power < s.powerMax && now - s.powerPeriodStart >= kPowerPeriod);
}

std::optional<Bytes> XunfangReplies::answer(const std::string& accountId, std::int32_t vipLv, Request& r,
                                            std::int64_t now, Means& m, std::vector<Bytes>& pushes) {
    if (!serves(r)) return std::nullopt;
    VisitState& s = of(accountId, now);
    // This runs before the handlers so that their stamina and fortune checks see what has come
    // back by now.
    regenerate(s, now);
    if (r.block == 7800) return buyPills(s, m.purse, r, now, vipLv);
    switch (r.command) {
        case 1: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            host::ByteBuffer out = beginReply(r, result::kOk);
            writeState(out, s, now);
            return out.bytes();
        }
        case 2:
            return visits(s, m, r, now, pushes);
        case 3:
            return relief(s, m, r, now, pushes);
        // Only command 4 gets here, as serves lets 1 to 4 through for this block.
        default:
            return setAuto(s, r);
    }
}

}  // namespace sandbox
