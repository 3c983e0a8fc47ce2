/*
 * Answers the info and claim requests of the tiered reward activities from fixed tables, so an
 * activity's progress stays constant and the record of claims is what changes. serves() has to be
 * asked first, because answer() treats a command it does not recognise as a claim. Ordinary tiers
 * go through info() and claim(), which share claimed_; the limited-time tiers go through
 * limitedInfo() and limitedClaim(), which share the counts in limitedClaims_. Both claim paths
 * record the claim before crediting the purse, and the next info reply reads that same record.
 */
#include "RewardTierReplies.h"

#include "Prizes.h"
#include "Purse.h"

#include "ActivityPeriod.h"
#include "Awards.h"

#include "client/message/activity/rewardTierMsgs.h"

#include <algorithm>
#include <vector>

namespace sandbox {

namespace {

// The login rewards' banner: a large image the client ships (pic_ + the name).
constexpr const char* kLoginBanner = "lag_huodong_shitu_banner002";

// Selects the message info() fills. Claims do not follow it: claim() chooses its reply by command,
// so 1701 lists its tiers as Cumulative yet is claimed with the same reply as the login rewards.
enum class Layout { Cumulative, Recharge, Login };

// The last two fields have defaults, so a row such as {1, 50'000, 30401} is a tier without rebate
// or title. The ids restart at 1 in every activity, which is why a claim is stored together with
// the activity's sid.
struct Tier {
    std::int32_t awardid;
    std::int64_t needvalue;
    std::int32_t prizeid;
    std::int32_t gold = 0;  // the rebate of the total recharge
    const char* info = "";  // the login tier's title: a text id in decimal
};

struct Activity {
    std::int32_t sid;
    int infoCommand;
    Layout layout;
    // Compared with each tier's needvalue by >=, so a tier is reached at equality: 980 in activity
    // 400 reaches its second tier, which needs exactly 980.
    std::int64_t nowvalue;
    std::vector<Tier> tiers;
};

// 64-bit values where a long-standing player reaches them.
const std::vector<Activity>& activities() {
    // Built on the first call and constant afterwards, so the pointers activityOf() hands out into
    // it stay valid.
    static const std::vector<Activity> all{
        {201,
         22,
         Layout::Cumulative,
         125'000,
         {{1, 50'000, 30401}, {2, 100'000, 30402}, {3, 500'000, 30403}, {4, 10'000'000'000LL, 30404}}},
        {400, 26, Layout::Recharge, 980, {{1, 600, 30401}, {2, 980, 30402}, {3, 3'280, 30403}}},
        {401,
         26,
         Layout::Recharge,
         6'480'000'000LL,
         // The rebate tab shows each tier's gold rebate and no award boxes: the tiers hold no prize.
         {{1, 6'480, 0, 500}, {2, 6'480'000'000LL, 0, 0}, {3, 9'980'000'000LL, 0, 2'000}}},
        {402, 26, Layout::Recharge, 3, {{1, 1, 30401}, {2, 3, 30402}, {3, 7, 30403}}},
        {1601,
         50,
         Layout::Login,
         3,
         {{1, 1, 30401, 0, "91305"}, {2, 3, 30402, 0, "91306"}, {3, 7, 30403, 0, "91307"}}},
        {1701, 52, Layout::Cumulative, 3'280, {{1, 1'000, 30401}, {2, 3'000, 30402}, {3, 6'480, 30403}}},
    };
    return all;
}

// Both keys must match: activity 1601 asked for with command 22 gives null although the sid
// exists, and the caller answers kNoActivity.
const Activity* activityOf(std::int32_t sid, int infoCommand) {
    for (const Activity& a : activities())
        if (a.sid == sid && a.infoCommand == infoCommand) return &a;
    return nullptr;
}

// A limited-time tier: repeat tiers count up to maxcount claims, one per qualifying recharge.
struct LimitedTier {
    // The key of the claim count in limitedClaims_, so it must be unique within kLimited.
    std::int16_t chargeid;
    std::int16_t maxcount;
    std::int16_t nowvalue;  // qualifying recharges
    std::int32_t prizeId;
    const char* info;
};
constexpr std::int32_t kLimitedSid = 1501;
constexpr LimitedTier kLimited[] = {{1, 3, 2, 30401, "单笔充值68元宝（可领3次）"},
                                    {2, 1, 1, 30402, "首次单笔充值328元宝"},
                                    {3, 1, 0, 30403, "单笔充值648元宝"}};

// A repeat tier allows as many claims as there are qualifying recharges, capped by maxcount. The
// first row has maxcount 3 and nowvalue 2, so min(2, 3) = 2: claims pass at counts 0 and 1 and are
// refused at 2. A single tier needs one recharge and no earlier claim, so the third row, with
// nowvalue 0, is refused from the start.
bool claimable(const LimitedTier& t, std::int16_t claims) {
    return t.maxcount > 1 ? claims < std::min(t.nowvalue, t.maxcount) : t.nowvalue > 0 && claims == 0;
}

}  // namespace

bool RewardTiers::serves(const Request& r) {
    if (r.block != 1800) return false;
    switch (r.command) {
        case 22:
        case 23:
        case 26:
        case 27:
        case 48:
        case 49:
        case 50:
        case 51:
        case 52:
        case 53:
            return true;
        default:
            return false;
    }
}

Bytes RewardTiers::answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs) {
    // The two limited-time commands leave first because their tiers live in kLimited and not in
    // activities(), where the general lookup would not find them.
    if (r.command == 48) return limitedInfo(accountId, r);
    if (r.command == 49) return limitedClaim(accountId, r, purse);
    const bool infoRequest = r.command == 22 || r.command == 26 || r.command == 50 || r.command == 52;
    return infoRequest ? info(accountId, r, nowMs) : claim(accountId, r, purse);
}

Bytes RewardTiers::info(const std::string& accountId, Request& r, std::int64_t nowMs) {
    const std::int32_t sid = r.fields.ReadInt();
    // The read is checked before its value is used, so a malformed request is told apart from one
    // naming an unknown activity.
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const Activity* a = activityOf(sid, r.command);
    if (!a) return beginReply(r, result::kNoActivity).bytes();
    const auto& claimed = claimed_[accountId];
    // 2 is claimed, 1 reached and open, 0 not reached. The claim is tested first, since a claimed
    // tier is still a reached one. With 125'000 in activity 201 and nothing claimed, the four
    // tiers give 1, 1, 0, 0.
    const auto stateOf = [&](const Tier& t) -> std::int16_t {
        return claimed.count({sid, t.awardid}) ? 2 : a->nowvalue >= t.needvalue ? 1 : 0;
    };
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (a->layout == Layout::Recharge) {
        game::sc_Charge_ChargeInfo info;
        info.nowvalue = a->nowvalue;
        // The tabs run to the activity's settlement, as its entry in the activity list counts.
        info.time = secondsUntil(activityPeriod().endMs, nowMs);
        for (const Tier& t : a->tiers) {
            game::p_chargeactivity_award tier;
            tier.awardid = t.awardid;
            tier.needvalue = t.needvalue;
            tier.prizeid = t.prizeid;
            tier.gold = t.gold;  // no value
            tier.iscollect = stateOf(t);
            info.awardlist.push_back(tier);
        }
        game::wire::writeFields(out, info);
    } else if (a->layout == Layout::Login) {
        game::sc_Activity_LoginAwardInfo info;
        info.nowvalue = a->nowvalue;
        info.backpic = kLoginBanner;
        for (const Tier& t : a->tiers) {
            game::p_loginactivity_award tier;
            tier.awardid = t.awardid;
            tier.needvalue = t.needvalue;
            tier.prizeid = t.prizeid;
            tier.iscollect = stateOf(t);
            tier.info = t.info;
            info.awardlist.push_back(tier);
        }
        game::wire::writeFields(out, info);
    } else {
        game::sc_AwardTierInfo info;
        info.nowvalue = a->nowvalue;
        for (const Tier& t : a->tiers) {
            game::p_awardactivity_award tier;
            tier.awardid = t.awardid;
            tier.needvalue = t.needvalue;
            tier.prizeid = t.prizeid;
            tier.iscollect = stateOf(t);
            info.awardlist.push_back(tier);
        }
        game::wire::writeFields(out, info);
    }
    return out.bytes();
}

Bytes RewardTiers::claim(const std::string& accountId, Request& r, Purse& purse) {
    const std::int32_t sid = r.fields.ReadInt();
    const std::int32_t awardid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    // A claim command is its info command plus one (23 to 22, 27 to 26, 51 to 50, 53 to 52), so
    // subtracting one gives the key the activities are stored under. A new activity has to keep
    // this pairing.
    const Activity* a = activityOf(sid, r.command - 1);
    if (!a) return beginReply(r, result::kNoActivity).bytes();
    const Tier* tier = nullptr;
    for (const Tier& t : a->tiers)
        if (t.awardid == awardid) tier = &t;
    // An unknown tier and an unreached one get the same refusal. This must come before the insert
    // below, or an unreached tier would be marked as claimed.
    if (!tier || a->nowvalue < tier->needvalue) return beginReply(r, result::kNotClaimable).bytes();
    // The insert is test and record in one step: a second claim of the same pair inserts nothing
    // and is refused before any prize is credited.
    if (!claimed_[accountId].insert({sid, awardid}).second)
        return beginReply(r, result::kClaimedAlready).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (r.command == 51 || r.command == 53) {
        // The prize's row names what it gives; the client shows it. Both replies carry the prize
        // alone.
        (void)creditPrize(ratedPrize(prizeOf(tier->prizeid), sid), purse);
        game::sc_Activity_LoginAwardGet got;
        got.prizeid = tier->prizeid;
        game::wire::writeFields(out, got);
    } else {
        // The cumulative value's and the recharge activity's claims both carry the reward alone:
        // the tier's prize under the activity's multiple, as the tier's boxes show it, and a
        // recharge tier's rebate in gold beside it.
        game::sc_Award_AwardGet got;
        got.award = creditPrize(ratedPrize(prizeOf(tier->prizeid), sid), purse);
        purse.creditGold(tier->gold);
        // The rebate is credited apart from the prize, so it is added to the reply's gold as well;
        // otherwise the reply would show less than the purse received. The first tier of 401 adds
        // 500 this way.
        got.award.gold += tier->gold;
        game::wire::writeFields(out, got);
    }
    return out.bytes();
}

Bytes RewardTiers::limitedInfo(const std::string& accountId, Request& r) {
    const std::int32_t aid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (aid != kLimitedSid) return beginReply(r, result::kNoActivity).bytes();
    auto& claims = limitedClaims_[accountId];
    game::sc_Activity_FestivalChargeActivityInfoGet info;
    for (const LimitedTier& t : kLimited) {
        game::p_festivalcharge_award tier;
        tier.chargeid = t.chargeid;
        tier.maxcount = t.maxcount;
        tier.nowvalue = t.nowvalue;
        // Indexing creates a count of 0 for a tier not claimed yet, so a new account reports 0 for
        // all of them.
        tier.nowcount = claims[t.chargeid];
        tier.prizeId = t.prizeId;
        tier.info = t.info;
        info.award.push_back(tier);
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, info);
    return out.bytes();
}

Bytes RewardTiers::limitedClaim(const std::string& accountId, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_Activity_FestivalChargeActivityAwardGet_fields>(r.fields);
    const std::int32_t aid = asked.aid;
    const std::int16_t chargeid = asked.chargeid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (aid != kLimitedSid) return beginReply(r, result::kNoActivity).bytes();
    const LimitedTier* tier = nullptr;
    for (const LimitedTier& t : kLimited)
        if (t.chargeid == chargeid) tier = &t;
    // A reference into the map, so the increment below is what the next limitedInfo() reports.
    std::int16_t& claims = limitedClaims_[accountId][chargeid];
    // The null test has to stand first, as claimable() needs a real tier.
    if (!tier || !claimable(*tier, claims)) return beginReply(r, result::kNotClaimable).bytes();
    ++claims;
    game::sc_Activity_FestivalChargeActivityAwardGet got;
    // The rate is looked up by the activity's id, which at this point equals kLimitedSid.
    got.award = creditPrize(ratedPrize(prizeOf(tier->prizeId), aid), purse);
    got.chargeid = chargeid;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, got);
    return out.bytes();
}

}  // namespace sandbox
