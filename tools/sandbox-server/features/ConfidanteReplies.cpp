/*
 * Answers the confidante requests of a sandbox role: block 2000 for visits, gifts, skills, ranks
 * and dress, block 2400 for the laundry house. A request enters at confidanteReply, which picks
 * the block; the command then checks the fields, the state and the purse in that order, changes
 * the role's ConfidanteState, and returns reply bytes while record pushes are queued beside them.
 * Energy is kept as a count with a time stamp and is brought up to date only when settleEnergy
 * runs, so that call has to come before energy is read or spent. seedConfidantes must have filled
 * the state first, and loadConfidanteSkillCosts the price table, without which skill level-ups are
 * refused.
 */
#include "ConfidanteReplies.h"

#include "GlobalTable.h"
#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"
#include "ShippedTable.h"
#include "TableCells.h"

#include "client/common/confidanteSkillCost.h"

#include "client/message/confidante/confidanteMsgs.h"
#include "client/message/confidante/liufangWifeMsgs.h"
#include "client/message/records/playerRecord.h"
#include "client/message/records/playerStateRecords.h"

#include <algorithm>
#include <string>
#include <utility>

namespace sandbox {

namespace {

constexpr std::int32_t kGuideConfidante = 1219;  // 云裳
constexpr std::int32_t kEnergyPill = 5902;
// Points of energy for one pill; recoverEnergy cuts the sum at kEnergyCap.
constexpr std::int32_t kEnergyPerPill = 3;

constexpr std::int16_t kNoEnergy = 9990;        // a summon without energy
constexpr std::int16_t kSkillTop = 9989;        // a skill at its top level, or no price for it
constexpr std::int16_t kNotOwned = 9991;        // a confidante the role does not have (or a bad seat)
constexpr std::int16_t kBadStanding = 9992;     // a rank outside 1..11
// Shares the number 9992 with the constants around it, so the client gets the same code for a bad
// rank, a full rank and an unmet condition; only the logged reason tells them apart.
constexpr std::int16_t kRankFull = 9992;        // 已达上限: every seat of the rank is held
constexpr std::int16_t kRankUnmet = 9992;       // 数量不足: her intimacy or charm is below the rank's
constexpr std::int16_t kFavorsToday = 6998;     // the daily state of the day's favours
constexpr int kSeatPrices = 4;                  // t_global 65 lists four prices: five seats at most
// The gold of the next laundry-house seat by the seats held (t_global 65), and of an early recall,
// 10 and 10 more for each whole day left; the laundry house's event (1910) runs, which the
// doubling-event query tells the client, so both cost twice that.
constexpr std::int64_t kLaundrySeatPrices[kSeatPrices] = {100, 200, 500, 1000};
constexpr std::int64_t kLaundryEventMultiplier = 2;
constexpr std::int64_t kDayMs = 86'400'000;
// Three times kDayMs, the length of a stay counted from the moment she is put in.
constexpr std::int64_t kExileMs = 259'200'000;  // t_global 75
// A favor costs ten gold a point of the intimacy she has before it, at most 100,000: the price
// the detail window asks the player to confirm. Its event (1911) does not run here, so the
// price is never multiplied.
constexpr std::int64_t kFavorGoldPerIntimacy = 10;
// Reached at 10,000 intimacy, since 10,000 * 10 = 100,000; beyond that the price stays flat.
constexpr std::int64_t kFavorGoldCap = 100'000;

// Derives six skill ids at level 1 from the confidante's own id, in blocks of ten starting at
// 4201: 1201 gets 4201 to 4206, and 1219 gets 4201 + 180 = 4381 to 4386. An id below 1201 would
// run into numbers under 4201.
std::vector<std::pair<std::int16_t, std::int32_t>> skillsOf(std::int32_t sid) {
    std::vector<std::pair<std::int16_t, std::int32_t>> out;
    for (int k = 0; k < 6; ++k) out.push_back({static_cast<std::int16_t>(4201 + 10 * (sid - 1201) + k), 1});
    return out;
}

// The pointer goes into s.wives and is good only until that vector grows, so a caller must not add
// a confidante while holding it. Null means the role does not have her, which callers turn into
// kNotOwned.
SandboxWife* find(ConfidanteState& s, std::int32_t sid) {
    for (SandboxWife& w : s.wives)
        if (w.sid == sid) return &w;
    return nullptr;
}

// Turns the time since the stamp into whole points. It has to run before energy is tested, spent,
// refilled or shown, as the other energy functions trust the count and stamp they find.
void settleEnergy(ConfidanteState& s, std::int64_t nowMs) {
    if (s.energy >= kEnergyCap) {
        // No time is banked while the energy is full: moving the stamp along makes the first
        // period start when a point is spent, not at some earlier moment.
        s.energyStampMs = nowMs;
        return;
    }
    const std::int64_t gained = (nowMs - s.energyStampMs) / kEnergyPeriodMs;
    if (gained <= 0) return;
    s.energy = static_cast<std::int32_t>(std::min<std::int64_t>(kEnergyCap, s.energy + gained));
    // The stamp moves by whole periods and not to now, so the part of a period already waited is
    // kept. After two and a half periods two points are added and the remaining half still counts
    // towards the third. At the cap there is nothing to wait for and the stamp becomes now.
    s.energyStampMs = s.energy >= kEnergyCap ? nowMs : s.energyStampMs + gained * kEnergyPeriodMs;
}

// Whole seconds until the next point, or 0 when full. It expects settled energy: with more than
// one period since the stamp the difference would turn negative.
std::int32_t energyCd(const ConfidanteState& s, std::int64_t nowMs) {
    if (s.energy >= kEnergyCap) return 0;
    return static_cast<std::int32_t>((kEnergyPeriodMs - (nowMs - s.energyStampMs)) / 1000);
}

// The caller checks that at least n points are there, as nothing here stops the count from going
// below zero.
void spendEnergy(ConfidanteState& s, std::int32_t n, std::int64_t nowMs) {
    // Must be tested before the subtraction: leaving the cap is what starts the recovery clock,
    // while below the cap the running period goes on undisturbed.
    if (s.energy >= kEnergyCap) s.energyStampMs = nowMs;
    s.energy -= n;
}

// Copies the state into the wire record used both by the pushes and by the login record, so a
// field added here reaches both. It is a snapshot: changes to her have to be made before it is
// taken.
game::p_wife wifeRecord(const SandboxWife& w) {
    game::p_wife rec;
    rec.sid = w.sid;
    rec.intimacy = w.intimacy;
    rec.charm = w.charm;
    rec.exp = w.exp;
    rec.childcount = w.childcount;
    rec.isliufang = w.isliufang;
    for (auto [id, level] : w.skills) {
        game::p_wifeskill skill;
        skill.skillid = id;
        skill.level = level;
        rec.skillList.push_back(skill);
    }
    rec.curskin = w.curskin;
    for (std::int16_t id : w.skins) {
        game::p_wifeskin skin;
        skin.skinid = id;
        // The state keeps skin ids without levels, so an owned skin is reported at level 1.
        skin.level = 1;
        rec.ownedSkins.push_back(skin);
    }
    return rec;
}

// Pushes 30025 and 30028 carry her record alone.
Bytes wifePush(int pushId, const SandboxWife& w) {
    return pushOf(pushId, wifeRecord(w));
}

void recoverEnergy(ConfidanteState& s, std::int32_t pills, std::int64_t nowMs) {
    s.energy = std::min(kEnergyCap, s.energy + kEnergyPerPill * pills);
    // Only reaching the cap resets the stamp. Pills that leave the energy below it keep the
    // progress towards the next point.
    if (s.energy >= kEnergyCap) s.energyStampMs = nowMs;
}

// A child of the visit every second time: a boy or a girl, named later by the player.
std::vector<game::p_children> visitChildren(ConfidanteState& s, const SandboxWife& mother) {
    // The count goes up before it is tested, so callers that pick a confidante or an experience
    // amount by s.visits must do so before this call.
    ++s.visits;
    if (s.visits % 2 != 0) return {};
    // Alternates the sex over the births: visit 2 gives 1 + 1 % 2 = 2, a girl, visit 4 gives 1 + 2
    // % 2 = 1, a boy, visit 6 a girl again.
    const std::int16_t sex = static_cast<std::int16_t>(1 + (s.visits / 2) % 2);
    // The birth is kept in the state as well as returned, because the reply only shows the child
    // once; the children block takes it up from s.born. The id must be the same in both, so it is
    // raised only afterwards, when the record is filled.
    s.born.push_back({s.nextChildId, sex, mother.sid});
    game::p_children child;
    child.id = s.nextChildId++;
    child.sex = sex;
    child.fatherid = s.roleId;
    child.motherid = mother.sid;
    child.grownstage = 1;  // young
    child.aptitude = 1;
    child.identity = 0;
    child.level = 1;
    child.exp = 0;
    child.fight = 10;
    child.intelligence = 11;
    child.politics = 12;
    child.charm = 13;
    child.energy = 2;
    child.bsx = sex == 1 ? "child_boy_01" : "child_girl_01";
    return {child};
}

// The owned confidantes a summon may meet: not in a laundry-house seat.
std::vector<SandboxWife*> athome(ConfidanteState& s) {
    // Keeps the order of s.wives, which the summons rely on to go round by visit number. The
    // pointers last only while s.wives does not grow.
    std::vector<SandboxWife*> out;
    for (SandboxWife& w : s.wives)
        if (!w.isliufang) out.push_back(&w);
    return out;
}

// Each skill's experience list by skill id (t_confidanteSkill), read at start.
std::map<std::int32_t, std::vector<std::int64_t>>& skillCosts() {
    // One table for the whole process, not one per role: loadConfidanteSkillCosts fills it and the
    // skill level-up reads it. A skill id that is absent counts as having no price.
    static std::map<std::int32_t, std::vector<std::int64_t>> costs;
    return costs;
}

// Builds a reply with the code and no body, and logs the reason, which the client does not
// receive. Callers return it before they change her or the seats, so a refused request leaves
// those as they were.
Bytes refuse(const Request& r, std::int16_t code, const std::string& why) {
    logWarning("block " + std::to_string(r.block) + " command " + std::to_string(r.command) +
               " refused: " + why);
    return beginReply(r, code).bytes();
}

// Handles block 2000. Commands read their fields first and test complete(r.fields) afterwards; the
// values read must not be acted on until that test has passed. A command outside 1 to 10 gives
// nothing instead of a refusal.
std::optional<Bytes> confidanteBlock(ConfidanteState& s, Request& r, std::int64_t nowMs,
                                     std::vector<Bytes>& pushes, Purse& purse, RoleDay& day) {
    // Done once for the block, so the commands below can read s.energy and call spendEnergy,
    // recoverEnergy and energyCd without settling again.
    settleEnergy(s, nowMs);
    switch (r.command) {
        case 1: {  // summon
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (s.energy < 1) return refuse(r, kNoEnergy, "no energy");
            auto home = athome(s);
            if (home.empty()) return refuse(r, kNotOwned, "no confidante at home");
            // Visits go round those at home: with 16 of them, visit counts 0 to 15 reach them in
            // order and 16 starts over. The empty case is refused above because the remainder
            // would divide by zero.
            SandboxWife& w = *home[static_cast<std::size_t>(s.visits) % home.size()];
            spendEnergy(s, 1, nowMs);
            // Runs through 120, 150, 180 and 210 and starts over, by the visit count as it stood
            // before this visit. It is worked out before visitChildren, which raises that count.
            const std::int64_t addexp = 120 + 30 * (s.visits % 4);
            const auto children = visitChildren(s, w);
            if (!children.empty()) ++w.childcount;
            game::sc_RandomWifePort summoned;
            summoned.sid = w.sid;
            summoned.addexp = addexp;
            summoned.child = children;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, summoned);
            // The reply tells the gain and the push her new total, so the experience and the child
            // count must be in place before wifePush copies her.
            w.exp += addexp;
            pushes.push_back(wifePush(30025, w));
            return out.bytes();
        }
        case 2: {  // favor
            const std::int32_t sid = game::wire::read<game::cs_ChooseWifePort_fields>(r.fields).sid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w || w->isliufang) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            // Taken from the intimacy before this favor raises it: 20 points cost 200 gold, 3,200
            // cost 32,000, and from 10,000 on the cap holds.
            const std::int64_t price = std::min(kFavorGoldCap, kFavorGoldPerIntimacy * w->intimacy);
            // The last check, so a favor refused for another reason costs nothing, and one the
            // purse cannot pay for neither counts for the day nor brings a child.
            if (!purse.chargeGold(price))
                return refuse(r, kShortOfGold, "a favor of " + std::to_string(sid) + " at " +
                                                   std::to_string(price) + " gold");
            const std::int64_t addexp = 200;
            // The day's count goes before the reply, which the detail window answers by reading
            // it: a favour within t_global 251's count shows one intimacy gained, a later none.
            const std::int32_t today = ++day.states[kFavorsToday];
            day.before.push_back(statePush(kFavorsToday, today));
            // The count already includes this favor, hence "at most": with a limit of 3 the third
            // favor still gives a point and the fourth does not. A later favor is still paid for
            // and still gives experience.
            if (today <= globalInt(251)) w->intimacy += 1;
            const auto children = visitChildren(s, *w);
            if (!children.empty()) ++w->childcount;
            game::sc_ChooseWifePort favoured;
            favoured.sid = w->sid;
            favoured.intimacy = w->intimacy;
            favoured.addexp = addexp;
            favoured.child = children;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, favoured);
            w->exp += addexp;
            pushes.push_back(wifePush(30025, *w));
            return out.bytes();
        }
        case 3: {  // skill level-up: the experience t_confidanteSkill asks of each level
            // Raises one skill by count levels at once. A confidante in the laundry house is
            // accepted here, unlike in a favor.
            const auto levelUp = game::wire::read<game::cs_SkillLevelUpWifePort_fields>(r.fields);
            const std::int32_t sid = levelUp.sid;
            const std::int32_t skill = levelUp.skillsid;
            const std::int32_t count = levelUp.count;
            if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            auto it =
                std::find_if(w->skills.begin(), w->skills.end(), [&](auto& e) { return e.first == skill; });
            if (it == w->skills.end()) return refuse(r, kNotOwned, "skill " + std::to_string(skill));
            // The experience of each level raised, as the skill window quotes the next one.
            std::int64_t cost = 0;
            const auto row = skillCosts().find(skill);
            // Adds up the price of leaving each level: from level 3 with a count of 2 it takes the
            // steps at 3 and 4 and ends at level 5. One level without a price refuses the whole
            // request, so there is no partial raise.
            for (std::int32_t level = it->second; level < it->second + count; ++level) {
                const std::optional<std::int64_t> step =
                    row == skillCosts().end() ? std::nullopt : game::confidanteSkillCost(row->second, level);
                if (!step) return refuse(r, kSkillTop, "skill " + std::to_string(skill) + " has no price at level " +
                                                           std::to_string(level));
                cost += *step;
            }
            // Uses the same number as a summon without energy; the log line is what separates the
            // two cases. Experience is compared with the full sum before anything is taken.
            if (w->exp < cost) return refuse(r, kNoEnergy, "experience short");
            w->exp -= cost;
            // The iterator points into w->skills, so this changes her stored level, which the
            // reply and the push then both read.
            it->second += count;
            game::sc_SkillLevelUpWifePort reply;
            reply.sid = sid;
            reply.skillsid = skill;
            reply.skilllevel = it->second;
            reply.exp = w->exp;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            pushes.push_back(wifePush(30025, *w));
            return out.bytes();
        }
        case 4: {  // gift
            const auto gift = game::wire::read<game::cs_GiftWifePort_fields>(r.fields);
            const std::int32_t sid = gift.sid;
            const std::int32_t item = gift.itemsid;
            const std::int32_t count = gift.count;
            if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            if (!purse.chargeItem(item, count))
                return refuse(r, kShortOfItems, std::to_string(count) + " of gift " + std::to_string(item));
            // Five intimacy and ten charm for one gift, whatever the item: three gifts give 15 and
            // 30. The 64-bit factor keeps the product from overflowing at large counts.
            const std::int64_t intimacy = 5LL * count;
            const std::int64_t charm = 10LL * count;
            w->intimacy += intimacy;
            w->charm += charm;
            game::sc_GiftWifePort reply;
            reply.sid = sid;
            // These two fields carry the gain of this gift, while the favor reply carries her
            // intimacy after the favor. Her new totals arrive with push 30025.
            reply.intimacy = intimacy;
            reply.charm = charm;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            pushes.push_back(wifePush(30025, *w));
            return out.bytes();
        }
        case 5: {  // one-key summon: all the energy at once
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (s.energy < 1) return refuse(r, kNoEnergy, "no energy");
            auto home = athome(s);
            if (home.empty()) return refuse(r, kNotOwned, "no confidante at home");
            // Copied before spending, because s.energy is 0 afterwards and the copy drives both
            // the loop and the reply.
            const std::int16_t use = static_cast<std::int16_t>(s.energy);
            spendEnergy(s, use, nowMs);
            game::sc_OnekeyWifePort reply;
            reply.energyuse = use;
            for (int i = 0; i < use; ++i) {
                // Raises s.visits directly and does not call visitChildren, so these visits bear
                // no child, yet they move the round and shift which later visit is an even one.
                // From a count of 1, three visits lead to 4, and the next single summon is number
                // 5, without a child.
                SandboxWife& w = *home[static_cast<std::size_t>(s.visits++) % home.size()];
                w.exp += 150;
                game::p_wife_One_key one;
                one.sid = w.sid;
                one.addexp = 150;
                // Marks the first visit of the batch and no other; the experience is 150 either
                // way.
                one.ismiracle = i == 0;
                reply.wifelist.push_back(one);
                // One push for each visit. Someone met twice in a batch gets two, the later one
                // with the higher total, so their order matters.
                pushes.push_back(wifePush(30025, w));
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            return out.bytes();
        }
        case 6: {  // energy pills
            const std::int32_t count = game::wire::read<game::cs_WifeUsePill_fields>(r.fields).count;
            if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
            if (!purse.chargeItem(kEnergyPill, count))
                return refuse(r, kShortOfItems, std::to_string(count) + " energy pills");
            // Energy was settled on entering the block, so the points due from the clock are
            // counted before the pills are added.
            recoverEnergy(s, count, nowMs);
            return beginReply(r, result::kOk).bytes();
        }
        case 7: {  // the guide's confidante
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // A role seeded by seedConfidantes already has her, and then the command only answers
            // ok. Repeating it adds no second record, rank entry or push.
            if (!find(s, kGuideConfidante)) {
                SandboxWife w;
                w.sid = kGuideConfidante;
                w.intimacy = 10;
                w.charm = 20;
                w.skills = skillsOf(kGuideConfidante);
                s.wives.push_back(w);
                // Index 10 is rank 11, the lowest, where a newcomer starts.
                s.standing[10].push_back(kGuideConfidante);
                std::erase_if(s.unmet, [](auto& e) { return e.first == kGuideConfidante; });
                // The record was copied into s.wives, so the push is made from the stored one.
                pushes.push_back(wifePush(30028, s.wives.back()));
            }
            return beginReply(r, result::kOk).bytes();
        }
        case 8: {  // standing rank
            const auto rank = game::wire::read<game::cs_SetWifeStanding_fields>(r.fields);
            const std::int32_t sid = rank.wifesid;
            const std::int16_t standing = rank.standing;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (standing < 1 || standing > 11)
                return refuse(r, kBadStanding, "rank " + std::to_string(standing));
            const SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            // Ranks count from 1 and the lists from 0; the range check above has to come first to
            // keep this index valid.
            const auto& holders = s.standing[static_cast<std::size_t>(standing - 1)];
            if (std::find(holders.begin(), holders.end(), sid) != holders.end())
                return refuse(r, kBadStanding,
                              std::to_string(sid) + " holds rank " + std::to_string(standing));
            // The rank's row in t_wifestanding: what the page shows as its seats and its condition.
            if (static_cast<std::int64_t>(holders.size()) >= tableInt("t_wifestanding", standing, "n_count"))
                return refuse(r, kRankFull, "every seat of rank " + std::to_string(standing) + " is held");
            if (w->intimacy < tableInt("t_wifestanding", standing, "n_intimacy") ||
                w->charm < tableInt("t_wifestanding", standing, "n_charm"))
                return refuse(r, kRankUnmet,
                              std::to_string(sid) + " is below rank " + std::to_string(standing));
            // Taking her out of whichever rank she held keeps her in a single list. The old rank
            // is the index plus one: found at index 9, she came from 10. If no list has her, 11 is
            // reported.
            std::int16_t old = 11;
            for (std::size_t k = 0; k < s.standing.size(); ++k)
                if (std::erase(s.standing[k], sid) > 0) old = static_cast<std::int16_t>(k + 1);
            s.standing[static_cast<std::size_t>(standing - 1)].push_back(sid);
            game::sc_SetWifeStanding reply;
            reply.oldStanding = old;
            reply.newStanding = standing;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            return out.bytes();
        }
        case 9: {  // standing lists and energy
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_getWifeStandingList reply;
            // The lists go out in rank order, empty ones too, because the place in the list is
            // what tells the rank.
            for (const auto& rank : s.standing) {
                game::p_wife_weifen holders;
                holders.wifeIdList = rank;
                reply.weifenList.push_back(holders);
            }
            reply.energy = s.energy;
            reply.cd = energyCd(s, nowMs);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            return out.bytes();
        }
        case 10: {  // dress
            const auto dress = game::wire::read<game::cs_WifeDressUp_fields>(r.fields);
            const std::int32_t sid = dress.wifeId;
            const std::int32_t skin = dress.skinId;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            // Skin 0 stands for wearing none and needs no ownership; other ids must be among her
            // own.
            if (skin != 0 && std::find(w->skins.begin(), w->skins.end(), skin) == w->skins.end())
                return refuse(r, kNotOwned, "skin " + std::to_string(skin));
            w->curskin = skin;
            pushes.push_back(wifePush(30025, *w));
            return beginReply(r, result::kOk).bytes();
        }
        default:
            return std::nullopt;
    }
}

// Handles block 2400. A confidante in a seat is recorded twice, by her id in the seat and by
// isliufang on her, and both must change together: the first holds the seat, the second keeps her
// from summons and favors.
std::optional<Bytes> laundryBlock(ConfidanteState& s, Request& r, std::int64_t nowMs,
                                  std::vector<Bytes>& pushes, Purse& purse) {
    switch (r.command) {
        case 1: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_LiufangWife_GetList reply;
            reply.size = static_cast<std::int32_t>(s.seats.size());
            for (std::size_t k = 0; k < s.seats.size(); ++k) {
                const LaundrySeat& seat = s.seats[k];
                game::p_liufangwife_wife listed;
                // Positions sent to the client start at 1, which is also what the put-in command
                // expects back.
                listed.position = static_cast<std::int32_t>(k + 1);
                listed.wifeID = seat.wifeID;
                listed.time =
                    seat.wifeID == 0
                        ? 0
                        : static_cast<std::int32_t>(std::max<std::int64_t>(0, (seat.endMs - nowMs) / 1000));
                reply.wifes.push_back(listed);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            return out.bytes();
        }
        case 2:
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // The seats held choose the price, so none would index before the table and more than
            // four past its end. Five seats is thus the most a role can reach.
            if (s.seats.empty() || s.seats.size() > static_cast<std::size_t>(kSeatPrices))
                return refuse(r, kNotOwned, "no seat left");
            // The first price belongs to a role with one seat: with the two seats given at seeding
            // the next costs 200 * 2 = 400 gold.
            if (!purse.chargeGold(kLaundrySeatPrices[s.seats.size() - 1] * kLaundryEventMultiplier))
                return refuse(r, kShortOfGold, "a laundry-house seat");
            s.seats.push_back({});
            return beginReply(r, result::kOk).bytes();
        case 3: {
            const auto putIn = game::wire::read<game::cs_LiufangWife_PutIn_fields>(r.fields);
            const std::int32_t position = putIn.position;
            const std::int32_t sid = putIn.wifeID;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            // The position is tested before it indexes the seats, and the order of the conditions
            // matters for that. A seat counts as free when its wifeID is 0.
            if (position < 1 || static_cast<std::size_t>(position) > s.seats.size() ||
                s.seats[static_cast<std::size_t>(position - 1)].wifeID != 0 || !w || w->isliufang)
                return refuse(r, kNotOwned,
                              "seat " + std::to_string(position) + " for " + std::to_string(sid));
            // Only the end time is stored. Nothing frees the seat when it passes: the list shows 0
            // seconds and she stays until a recall.
            s.seats[static_cast<std::size_t>(position - 1)] = {sid, nowMs + kExileMs};
            w->isliufang = true;
            w->charm += 100;
            pushes.push_back(wifePush(30025, *w));
            return beginReply(r, result::kOk).bytes();
        }
        case 4: {
            const std::int32_t sid = game::wire::read<game::cs_LiufangWife_PutOut_fields>(r.fields).wifeID;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            auto seat =
                std::find_if(s.seats.begin(), s.seats.end(), [&](auto& e) { return e.wifeID == sid; });
            SandboxWife* w = find(s, sid);
            // An id of 0 would match an empty seat, so the test that the role has her is needed as
            // well.
            if (seat == s.seats.end() || !w)
                return refuse(r, kNotOwned, "no seat holds " + std::to_string(sid));
            // Free once the time is up. Before that, whole days left count: 90,061,000 ms is one
            // day, so (1 * 10 + 10) * 2 = 40 gold, and under a day it is 20. The charge sits in
            // the condition, so a stay that is over does not touch the purse.
            if (seat->endMs > nowMs &&
                !purse.chargeGold(((seat->endMs - nowMs) / kDayMs * 10 + 10) * kLaundryEventMultiplier))
                return refuse(r, kShortOfGold, "an early recall");
            *seat = {};
            w->isliufang = false;
            return beginReply(r, result::kOk).bytes();
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Fills the starting state once. Later calls only settle the energy, so it can be called on any
// request without losing what the role has gained.
void seedConfidantes(ConfidanteState& s, std::int64_t roleId, std::int64_t nowMs) {
    if (s.seeded) {
        settleEnergy(s, nowMs);
        return;
    }
    s.seeded = true;
    s.roleId = roleId;
    // Gives each role its own stretch of a thousand ids: role 7 starts at 7001 and role 8 at 8001.
    s.nextChildId = roleId * 1000 + 1;
    for (std::int32_t sid = 1201; sid <= 1216; ++sid) {
        SandboxWife w;
        w.sid = sid;
        // Grows with the id so the records differ: 1201 begins at 20 intimacy and 40 charm, 1216
        // at 20 + 105 = 125 and 40 + 165 = 205. The first three are overwritten below.
        w.intimacy = 20 + 7 * (sid - 1201);
        w.charm = 40 + 11 * (sid - 1201);
        w.exp = 500;
        w.skills = skillsOf(sid);
        s.wives.push_back(w);
    }
    // Each holds a rank her intimacy and charm meet: the first rank 1 with the numbers past 2^32
    // of the wide values' tests, else rank 9; two hold rank 10, one of them ready for 9.
    SandboxWife& first = s.wives[0];
    first.intimacy = s.wideValues ? 5'000'000'000 : 3'200;
    first.charm = s.wideValues ? 6'000'000'123 : 18'000;
    // The skin worn must also be in her owned list, as the dress command demands of a change.
    first.curskin = 20101;
    first.skins = {20101};
    s.wives[1].intimacy = 1500;
    s.wives[1].charm = 6000;
    s.wives[2].intimacy = 2500;
    s.wives[2].charm = 12000;
    // Index 0 is rank 1 and index 8 is rank 9. Together with the lines below, each seeded
    // confidante is put in exactly one rank.
    s.standing[s.wideValues ? 0 : 8] = {1201};
    s.standing[9] = {1202, 1203};
    for (std::int32_t sid = 1204; sid <= 1216; ++sid) s.standing[10].push_back(sid);
    // 云裳, whom the first guide chain announces at the first login: the role holds her from its
    // creation (the chain asks nothing of the server).
    SandboxWife guide;
    guide.sid = kGuideConfidante;
    guide.intimacy = 10;
    guide.charm = 20;
    guide.skills = skillsOf(kGuideConfidante);
    s.standing[10].push_back(kGuideConfidante);
    s.unmet = {{1217, 2}, {1218, 0}, {1220, 5}};
    s.energy = kEnergyCap;
    s.energyStampMs = nowMs;
    // Two seats: the last confidante sits in the first for a day, an hour and a minute more.
    s.wives.back().isliufang = true;
    // The seat's id must match the one marked through back() just above, which is 1216 because the
    // loop added her last. The time is listed as 90,061 seconds.
    s.seats = {{1216, nowMs + 90'061'000}, {}};
    // Added only now: pushed any earlier, she would be the one back() returns and be marked as
    // seated instead of 1216. Growing the vector may also leave the reference taken to the first
    // confidante dangling, so that must not be used after this.
    s.wives.push_back(guide);
}

// Appends to the record's lists without clearing them, so it expects a fresh record. The energy is
// not settled here: seedConfidantes or another settling call with the same time should come before
// it, or the count and the countdown are out of date.
void fillConfidanteFields(game::PlayerRecordFields& record, const ConfidanteState& s, std::int64_t nowMs) {
    record.energy = s.energy;
    record.energycd = energyCd(s, nowMs);
    for (const SandboxWife& w : s.wives) {
        record.wifeList.push_back(wifeRecord(w));
    }
    for (auto [sid, feeling] : s.unmet) {
        game::p_wife_nocollect unmet;
        unmet.sid = sid;
        unmet.feeling = feeling;
        record.nocollectwifeList.push_back(unmet);
    }
}

bool loadConfidanteSkillCosts(const std::string& path) {
    // Cleared before reading, so a failed load leaves no old prices behind and level-ups answer
    // kSkillTop.
    skillCosts().clear();
    const ShippedTable table = readShippedTable(path, {"n_id", "nl_exp"});
    if (!table.error.empty()) {
        logError("table " + path + " " + table.error + "; every confidante skill level-up is refused");
        return false;
    }
    // The columns are dereferenced without a test because a table lacking them is expected to have
    // come back with an error above.
    const std::size_t id = *table.column("n_id"), exp = *table.column("nl_exp");
    for (const nlohmann::json& row : table.rows) {
        // A row may be shorter than the column list, so the index is checked before the cell is
        // read.
        const std::optional<std::vector<std::int64_t>> sid = id < row.size() ? wholeNumbers(row[id]) : std::nullopt;
        const std::optional<std::vector<std::int64_t>> list = exp < row.size() ? wholeNumbers(row[exp]) : std::nullopt;
        if (!sid || sid->size() != 1 || !list) {
            logError("table " + path + ": a row without a whole-number id and experience list is left out");
            // A bad row costs only its own skill; the rest still load and the result stays true.
            // If an id occurs twice, the later row wins.
            continue;
        }
        skillCosts()[static_cast<std::int32_t>(sid->front())] = *list;
    }
    return true;
}

// Settles first so the points due by the clock are counted before the pills, as reaching the cap
// resets the stamp. With no pills, or a negative number, it only settles.
void restoreEnergy(ConfidanteState& s, std::int32_t pills, std::int64_t nowMs) {
    settleEnergy(s, nowMs);
    if (pills > 0) recoverEnergy(s, pills, nowMs);
}

// An empty result means that the block or the command is not one of these, as opposed to a
// refusal, which is a reply with a code.
std::optional<Bytes> confidanteReply(ConfidanteState& s, Request& r, std::int64_t nowMs,
                                     std::vector<Bytes>& pushes, Purse& purse, RoleDay day) {
    if (r.block == 2000) return confidanteBlock(s, r, nowMs, pushes, purse, day);
    if (r.block == 2400) return laundryBlock(s, r, nowMs, pushes, purse);
    return std::nullopt;
}

}  // namespace sandbox
