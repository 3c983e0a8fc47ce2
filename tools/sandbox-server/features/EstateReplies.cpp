/*
 * Answers the requests for collecting estate yields, deciding affairs cases and being promoted,
 * against one state per account. Control enters through answer, which first has of() create the
 * state or bring its regenerating stocks up to the clock, and then branches to collect, oneKey,
 * answerCase or a reply written in place. The handlers change the shared EstateState, append
 * pushes with the new totals and return the reply body. Caps, case stock and achievement needs
 * come from the row of the current level, so a level gain changes what later calls allow. Prizes
 * of levels gained stay queued until payLevelPrizes is called.
 */
#include "EstateReplies.h"

#include "Purse.h"
#include "Prizes.h"
#include "Awards.h"
#include "NewRole.h"
#include "LevelTable.h"
#include "SandboxLog.h"
#include "TableCells.h"

#include "client/message/estate/estateMsgs.h"
#include "client/message/house/houseMsgs.h"
#include "client/message/player/governmentMsgs.h"
#include "client/message/player/playerPushes.h"
#include "client/message/records/playerRecord.h"

#include <algorithm>
#include <utility>

namespace sandbox {

namespace {

// The three counters and their cooldowns, as the state reply and the player record carry them.
game::sc_operate_getstate estateStateOf(const EstateState& s, std::int64_t nowMs) {
    // The order in the array is fixed: 0 commerce, 1 farming, 2 conscription. capOf, yields and
    // the `which` of collect count on the same indexes.
    const auto& [business, agriculture, recruit] = s.counters;
    game::sc_operate_getstate state;
    state.business = business.count;
    state.businesscd = business.secondsLeft(nowMs);
    state.agriculture = agriculture.count;
    state.agriculturecd = agriculture.secondsLeft(nowMs);
    state.recruit = recruit.count;
    state.recruitcd = recruit.secondsLeft(nowMs);
    return state;
}

// Every period is 1,800 s: the sandbox's retainers hold far more than 290,000 intelligence.
constexpr std::int64_t kEstatePeriodMs = 1800 * 1000;
constexpr std::int64_t kAffairsPeriodMs = 1800 * 1000;
// The cases run in a ring from 1 to 6; answerCase has a reward for each of these numbers.
constexpr std::int16_t kCaseCount = 6;
constexpr std::int16_t kNothingLeft = 9993;  // the sandbox's own refusal: nothing to collect
constexpr std::int16_t kShortOfFood = 9992;  // the sandbox's own: the food a conscription uses is lacking

const LevelRow& rowOf(std::int32_t level) {
    return levelRow(level);
}

// What an affairs answer of money, food or soldiers gives: four fifths of the attribute that
// yields it (rounded down; a sum of retainers' attributes, never negative), plus 5,000, as the
// affairs window shows it. Split so the product cannot overflow.
std::int64_t answerGain(std::int64_t attribute) {
    // For 1003: 1003 / 5 * 4 = 800, the remainder 3 * 4 / 5 = 2, so 802 + 5000 = 5802, the same as
    // 1003 * 4 / 5 rounded down plus 5000. A negative sum counts as 0 and gives 5000.
    const std::int64_t a = std::max<std::int64_t>(attribute, 0);
    return a / 5 * 4 + a % 5 * 4 / 5 + 5000;
}

// `which` is the counter's index; whatever is neither 0 nor 1 gets the conscription cap.
std::int32_t capOf(const EstateState& s, int which) {
    const LevelRow& row = rowOf(s.level);
    return which == 0 ? row.business : which == 1 ? row.farm : row.soldier;
}

// The reason every estate push carries.
constexpr std::int16_t kReasonEstate = 6000;

// The new total of food (30008) or soldiers (30009); the silver is the purse's (creditSilver).
Bytes amountPush(int pushId, std::int64_t total) {
    // An id other than 30008 ends up as a soldier push, so silver must not come through here.
    return pushId == 30008 ? foodPush(kReasonEstate, total) : soldierPush(kReasonEstate, total);
}

// Reads grade, exp and level as they stand, so it has to be called after the change it announces.
// The exp is what is left within the level, not a lifetime sum.
Bytes levelPush(const EstateState& s, std::int16_t reasonType) {
    game::sc_broadcast_resetLevelExp level;
    level.reasonType = reasonType;
    level.governmentLevel = s.grade;
    level.exp = s.exp;
    level.newLevel = s.level;
    return pushOf(30010, level);
}

// A reward of money, food, soldiers, political achievement and items; the rest empty.
game::p_award caseAward(std::int64_t money, std::int64_t food, std::int64_t soldier, std::int32_t exp,
                        std::vector<std::int32_t> items) {
    return awardOf(AwardFields{.reasonType = 7000,
                               .money = money,
                               .exp = exp,
                               .food = food,
                               .soldier = soldier,
                               .items = std::move(items)});
}

// With no case in stock the event goes out as 0, whatever the state holds. Both the state reply
// and the case answer take their figures from here, so the two agree.
game::sc_governmentGET_GOVERNMENT_INFO affairsOf(const EstateState& s, std::int64_t nowMs) {
    game::sc_governmentGET_GOVERNMENT_INFO affairs;
    affairs.maxCount = static_cast<std::int16_t>(rowOf(s.level).affairs);
    affairs.count = static_cast<std::int16_t>(s.affairs.count);
    affairs.eventSid = s.affairs.count > 0 ? s.eventSid : 0;
    affairs.cd = s.affairs.secondsLeft(nowMs);
    return affairs;
}

// A round of commerce, farming and conscription yields the role's intelligence, politics and
// charm: what the estate window shows as the yield.
std::array<std::int64_t, 3> yields(const RetainerPowers& p) {
    // Index 0 belongs to command 1 of block 6000, 1 to command 2 and 2 to command 3; answer picks
    // the yield by command - 1.
    return {p.intelligence, p.politics, p.charm};
}

}  // namespace

// The last branches of answer lean on this list: in block 7000 what is not 2, 3 or 4 is taken as
// the promotion, and in block 6000 what is left is the state. A command added here needs its own
// branch there, or it would grant a promotion.
bool EstateReplies::serves(int block, int command) {
    if (block == 6000) return command == 1 || command == 2 || command == 3 || command == 5 || command == 6;
    if (block == 7000) return command == 1 || command == 2 || command == 3 || command == 4;
    return false;
}

// The reference points into a std::map, so it stays valid when other accounts are added.
EstateState& EstateReplies::of(const std::string& accountId) {
    const std::int64_t now = clock_();
    auto [it, created] = byAccount_.try_emplace(accountId);
    EstateState& s = it->second;
    if (created) {
        // A fresh role: two rounds of commerce and farming waiting, conscription spent, two
        // cases ready.
        const std::int32_t start[3] = {2, 2, 0};
        for (int i = 0; i < 3; ++i)
            s.counters[static_cast<std::size_t>(i)] = {start[i], now + kEstatePeriodMs};
        // Case 1 is on the table and 2 comes after it. The level set below must be in place before
        // the catch-up, which reads the caps from its row.
        s.affairs = {2, now + kAffairsPeriodMs};
        s.eventSid = 1;
        s.nextCase = 2;
        s.money = start::kMoney;
        s.food = start::kFood;
        s.soldier = start::kSoldier;
        s.level = start::kLevel;
        s.grade = start::kGrade;
    }
    for (int i = 0; i < 3; ++i)
        s.counters[static_cast<std::size_t>(i)].catchUp(now, kEstatePeriodMs, capOf(s, i));
    // The stock before the catch-up tells whether the account had run out. Only then is a new case
    // drawn; with cases still in stock the open one stays, so asking again does not change the
    // question.
    const std::int16_t before = static_cast<std::int16_t>(s.affairs.count);
    s.affairs.catchUp(now, kAffairsPeriodMs, rowOf(s.level).affairs);
    if (before == 0 && s.affairs.count > 0) {
        s.eventSid = s.nextCase;
        // Steps through the ring: 5 % 6 + 1 = 6, and 6 % 6 + 1 = 1.
        s.nextCase = static_cast<std::int16_t>(s.nextCase % kCaseCount + 1);
    }
    return s;
}

std::optional<Bytes> EstateReplies::answer(const std::string& accountId, Request& r,
                                           const RetainerPowers& powers, std::vector<Bytes>& pushes,
                                           Purse& purse, const PromotionTotals& totals) {
    if (!serves(r.block, r.command)) return std::nullopt;
    EstateState& s = of(accountId);
    const std::int64_t now = clock_();
    // Has to come before the check below: this request carries an answer index that is still
    // unread, and answerCase checks for completeness after reading it.
    if (r.block == 7000 && r.command == 3) return answerCase(s, r, powers, pushes, purse);
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (r.block == 6000 && r.command <= 3)
        return collect(s, r, r.command - 1, yields(powers)[r.command - 1], pushes);
    if (r.block == 6000 && r.command == 5) return oneKey(s, r, yields(powers), pushes);
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (r.block == 6000) {  // command 6: the state
        game::wire::writeFields(out, estateStateOf(s, now));
    } else if (r.command == 2) {
        game::wire::writeFields(out, affairsOf(s, now));
    } else if (r.command == 4) {
        game::sc_GET_GOVERNMENT_LV_INFO info;
        info.newLevel = s.level;
        info.power = totals.power;
        info.wifeIntimacy = totals.wifeIntimacy;
        info.chapterSid = totals.chapterSid;
        info.wifeCount = totals.wifeCount;
        info.guestCount = totals.guestCount;
        info.childrenCount = totals.childrenCount;
        info.marriageCount = totals.marriageCount;
        info.xunFangCount = totals.xunFangCount;
        info.yaMenFightCount = totals.yaMenFightCount;
        info.guestTitleCount = totals.guestTitleCount;
        game::wire::writeFields(out, info);
    } else {  // command 1: the promotion, granted; the new office comes with the level push
        Bytes granted = promotionReply_(r);
        ++s.grade;
        // Pushed after the grade was raised, so it carries the new office, with 7001 as the reason
        // instead of the estate's own.
        pushes.push_back(levelPush(s, 7001));  // the promotion
        // The new grade's prize, the one the promotion panel and the edict show (t_government).
        const Prize prize = prizeOf(tableInt("t_government", s.grade, "n_prizeSid"));
        creditPrize(prize, purse);
        // Food is kept in the estate state and not in the purse, so it is added here; the
        // assignment inside the call hands the push the new total.
        if (prize.food) pushes.push_back(foodPush(7001, s.food += prize.food));
        logInfo("promotion to office grade " + std::to_string(s.grade));
        return granted;
    }
    return out.bytes();
}

// The refusals for an empty counter and for lacking food come before the first change, so a
// refused request leaves counter and totals as they were.
Bytes EstateReplies::collect(EstateState& s, Request& r, int which, std::int64_t gain,
                             std::vector<Bytes>& pushes) {
    const std::int64_t now = clock_();
    Regenerating& c = s.counters[static_cast<std::size_t>(which)];
    if (c.count <= 0) return beginReply(r, kNothingLeft).bytes();
    // A conscription uses as much food as it raises soldiers, as its card tells.
    if (which == 2 && s.food < gain) return beginReply(r, kShortOfFood).bytes();
    // Collecting from the cap starts the wait for the next round afresh.
    if (c.count >= capOf(s, which)) c.nextMs = now + kEstatePeriodMs;
    // Must follow the comparison with the cap: at a cap of 10, a count already lowered to 9 would
    // no longer look full, and the wait would not start afresh.
    --c.count;
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (which == 0) {
        game::sc_operate_business collected;
        collected.money = gain;
        collected.count = c.count;
        collected.cd = c.secondsLeft(now);
        game::wire::writeFields(out, collected);
        creditSilver(s.money, gain, pushes, kReasonEstate);
    } else if (which == 1) {
        s.food += gain;
        game::sc_operate_agriculture collected;
        collected.food = gain;
        collected.count = c.count;
        collected.cd = c.secondsLeft(now);
        game::wire::writeFields(out, collected);
        pushes.push_back(amountPush(30008, s.food));
    } else {
        // Two totals change, so two pushes go out: the food left first, then the soldiers gained.
        s.food -= gain;
        pushes.push_back(amountPush(30008, s.food));
        s.soldier += gain;
        game::sc_operate_recruit collected;
        collected.soldier = gain;
        collected.count = c.count;
        collected.cd = c.secondsLeft(now);
        game::wire::writeFields(out, collected);
        pushes.push_back(amountPush(30009, s.soldier));
    }
    return out.bytes();
}

// Refused only when all three counters are empty. If conscriptions alone are waiting and the food
// does not pay for one, the reply is still OK, with zero gains.
Bytes EstateReplies::oneKey(EstateState& s, Request& r, const std::array<std::int64_t, 3>& each,
                            std::vector<Bytes>& pushes) {
    const std::int64_t now = clock_();
    if (std::all_of(s.counters.begin(), s.counters.end(), [](const Regenerating& c) { return c.count <= 0; }))
        return beginReply(r, kNothingLeft).bytes();
    std::array<std::int64_t, 3> gains{};
    // Lined up with the counters by index. The silver's pointer is not used in the loop, since
    // that turn goes through creditSilver and continues.
    std::int64_t* totals[3] = {&s.money, &s.food, &s.soldier};
    const int pushIds[3] = {0, 30008, 30009};  // the silver goes through the purse
    // Farming comes before conscription, so food gathered in this call already pays for soldiers.
    // With 100 food, two farming rounds of 300 and five conscriptions of 250 waiting, the food is
    // 700, 700 / 250 = 2 rounds run, 500 is spent and 200 stays. A yield of 0 skips the division
    // and uses up the waiting rounds for nothing.
    for (std::size_t i = 0; i < 3; ++i) {
        Regenerating& c = s.counters[i];
        // The conscriptions run only as far as the food pays for them (each uses what it raises).
        const std::int32_t rounds =
            i == 2 && each[i] > 0 ? static_cast<std::int32_t>(std::min<std::int64_t>(c.count, s.food / each[i]))
                                  : c.count;
        if (rounds <= 0) continue;
        // Compared before the rounds are taken off, as in collect. A counter below its cap keeps
        // the wait already running.
        if (c.count >= capOf(s, static_cast<int>(i))) c.nextMs = now + kEstatePeriodMs;
        gains[i] = each[i] * rounds;
        c.count -= rounds;
        if (i == 0) {
            creditSilver(s.money, gains[i], pushes, kReasonEstate);
            continue;
        }
        if (i == 2) {
            s.food -= gains[i];
            pushes.push_back(amountPush(30008, s.food));
        }
        *totals[i] += gains[i];
        pushes.push_back(amountPush(pushIds[i], *totals[i]));
    }
    // These are references, read after the loop, so the reply shows the lowered counts and the
    // restarted waits.
    const auto& [business, agriculture, recruit] = s.counters;
    game::sc_operate_recovery collected;
    collected.money = gains[0];
    collected.food = gains[1];
    collected.soldier = gains[2];
    collected.moneycount = business.count;
    collected.foodcount = agriculture.count;
    collected.soldiercount = recruit.count;
    collected.moneycd = business.secondsLeft(now);
    collected.foodcd = agriculture.secondsLeft(now);
    collected.soldiercd = recruit.secondsLeft(now);
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, collected);
    return out.bytes();
}

Bytes EstateReplies::answerCase(EstateState& s, Request& r, const RetainerPowers& powers,
                                std::vector<Bytes>& pushes, Purse& purse) {
    const std::int16_t answerIndex =
        game::wire::read<game::cs_governmentGET_GOVERNMENT_AWARD_fields>(r.fields).answerIndex;
    // Only 0 (the case's own reward) and 1 (political achievement) are answers. The check stands
    // before any change, so a malformed request does not use up a case.
    if (!complete(r.fields) || (answerIndex != 0 && answerIndex != 1))
        return beginReply(r, result::kMalformed).bytes();
    const std::int64_t now = clock_();
    if (s.affairs.count <= 0 || s.eventSid <= 0) return beginReply(r, kNothingLeft).bytes();
    // Kept aside because eventSid moves on to the next case below, while the reward depends on the
    // one being answered.
    const std::int16_t sid = s.eventSid;
    if (s.affairs.count >= rowOf(s.level).affairs) s.affairs.nextMs = now + kAffairsPeriodMs;
    --s.affairs.count;
    // From two cases with 1 open and 2 next, an answer leaves one case with 2 open and 3 next. The
    // answer after that empties the stock: the event becomes 0 and nextCase stays 3, for of() to
    // open once a case has grown back.
    s.eventSid = s.affairs.count > 0 ? s.nextCase : 0;
    if (s.affairs.count > 0) s.nextCase = static_cast<std::int16_t>(s.nextCase % kCaseCount + 1);

    std::int64_t money = 0, food = 0, soldier = 0;
    std::int32_t exp = 0;
    std::vector<std::int32_t> items;
    if (answerIndex == 1) {
        // The achievement depends on the level alone, not on which case was open.
        exp = rowOf(s.level).answerExp;
    } else if (sid == 1) {
        money = answerGain(powers.intelligence);
    } else if (sid == 2) {
        food = answerGain(powers.politics);
    } else if (sid == 3) {
        soldier = answerGain(powers.charm);
    } else {
        // A flat pair of item id and amount: one piece for case 4, 5 or 6. It goes into the award
        // record as it is and is credited to the purse below.
        items = {sid == 4 ? 5201 : sid == 5 ? 5211 : 5221, 1};
    }
    // Taken after the stock moved on but before gainExp, so the maximum is that of the level at
    // which the case was answered.
    const game::sc_governmentGET_GOVERNMENT_INFO affairs = affairsOf(s, now);
    game::sc_governmentGET_GOVERNMENT_AWARD answered;
    answered.award = caseAward(money, food, soldier, exp, items);
    answered.maxCount = affairs.maxCount;
    answered.count = affairs.count;
    answered.eventSid = affairs.eventSid;
    answered.cd = static_cast<std::int32_t>(affairs.cd);
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, answered);
    creditSilver(s.money, money, pushes, kReasonEstate);
    if (food) pushes.push_back(amountPush(30008, s.food += food));
    if (soldier) pushes.push_back(amountPush(30009, s.soldier += soldier));
    // May raise the level and queue its prize; the prize is not paid in this method.
    if (exp) gainExp(s, exp, pushes);
    if (!items.empty()) purse.creditItems({{items[0], items[1]}});
    return out.bytes();
}

void EstateReplies::gainMoney(EstateState& s, std::int64_t money, std::vector<Bytes>& pushes) {
    creditSilver(s.money, money, pushes, kReasonEstate);
}

// Exp counts within the current level. If a level needs 100 and the next 150, then 80 + 200 = 280
// leaves 180 after the first step and 30 after the second, two levels up, and only the second is
// queued. The loop stops at a row that asks more than is left, so it relies on rows with a
// positive need.
void EstateReplies::gainExp(EstateState& s, std::int32_t exp, std::vector<Bytes>& pushes,
                            std::int16_t reasonType) {
    s.exp += exp;
    const std::int32_t before = s.level;
    while (s.exp >= rowOf(s.level).exp) {
        s.exp -= rowOf(s.level).exp;
        ++s.level;
    }
    // One level push, one level-up popup: it shows the prize of the level reached alone, however
    // many levels the gain crossed, so that prize alone is paid.
    if (s.level > before) s.prizesDue.push_back(s.level);
    // Sent even when no level was gained, since it also carries the new exp.
    pushes.push_back(levelPush(s, reasonType));
}

// The queue must not grow during the loop, so gainExp must not be called from inside it: an append
// could invalidate the iteration.
void EstateReplies::payLevelPrizes(EstateState& s, Purse& purse, std::vector<Bytes>& pushes) {
    constexpr std::int16_t kReasonLevelUp = 7003;
    for (const std::int32_t level : s.prizesDue) {
        const Prize p = prizeOf(rowOf(level).prizeSid);
        creditPrize(p, purse);
        if (p.food) pushes.push_back(foodPush(kReasonLevelUp, s.food += p.food));
    }
    // Emptied after paying, so a second call does not pay the same levels again.
    s.prizesDue.clear();
}

// Reuses the conversion of the state reply, so record and reply show the same figures. It does not
// bring the counters up to date; pass a state fresh from of().
void fillEstateFields(game::PlayerRecordFields& record, const EstateState& s, std::int64_t nowMs) {
    const game::sc_operate_getstate state = estateStateOf(s, nowMs);
    record.business = state.business;
    record.businesscd = state.businesscd;
    record.agriculture = state.agriculture;
    record.agriculturecd = state.agriculturecd;
    record.recruit = state.recruit;
    record.recruitcd = state.recruitcd;
}

}  // namespace sandbox
