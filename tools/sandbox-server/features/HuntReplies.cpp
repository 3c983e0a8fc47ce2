/*
 * Plays the hunt activity of block 1800, commands 31 to 38: exploring for targets, striking them
 * or opening chests, and the reports and purchases around that. answer() stores the grade, seeds
 * the targets once and dispatches by command. explore() adds to targets_, fight() lowers a
 * target's hit points and appends to kills_, and mainInfo() reports what is left from both.
 * Targets and kills are common to all accounts, while explores, score and struck targets sit in
 * hunters_ by account. Each handler checks that the request was complete before it changes an
 * account's state.
 */
#include "HuntReplies.h"

#include "Purse.h"
#include "PunishmentAccounts.h"
#include "Awards.h"
#include "Role.h"

#include "client/common/huntRestore.h"
#include "client/message/yaohou/yaohouMsgs.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

constexpr std::int16_t kReason = 1800;

// Mirrors of the shipped t_exploreActivity rows the sandbox uses: type and full hit points.
struct Kind {
    std::int32_t sid;
    std::int32_t type;  // 1 main, 2 enemy, 3 chest
    std::int64_t hp;
    std::int32_t score;  // score of a kill
    std::int32_t drop;     // item a kill or an opening yields
    std::int32_t key = 0;  // a chest's key item (attackitem), which its opening takes
};
// Row 1 and a row for each id in kFirstFinds and kLaterFinds must stay, since mainInfo() and
// explore() use the pointer from kindOf() directly. A chest's single hit point makes its opening a
// kill.
constexpr std::array<Kind, 8> kKinds{{{1, 1, 100'000'000'000LL, 3000, 303},
                                      {3, 2, 2'000'000'000LL, 400, 302},
                                      {5, 2, 100'000'000LL, 20, 302},
                                      {6, 2, 50'000'000LL, 10, 301},
                                      {7, 2, 10'000'000LL, 5, 301},
                                      {8, 3, 1, 0, 5711, 301},
                                      {9, 3, 1, 0, 5817, 302},
                                      {10, 3, 1, 0, 5818, 303}}};
const Kind* kindOf(std::int32_t sid) {
    for (const Kind& k : kKinds)
        if (k.sid == sid) return &k;
    return nullptr;
}
// What the explores find in turn: a monster, a chest, the queen; then lesser monsters.
constexpr std::array<std::int32_t, 3> kFirstFinds{5, 8, 1};
constexpr std::array<std::int32_t, 2> kLaterFinds{6, 7};
// Totals from which mainInfo() subtracts the dead enemies and opened chests; they are not tied to
// the size of targets_.
constexpr std::int32_t kStartEnemies = 40;
constexpr std::int32_t kStartChests = 12;

// The hunt shop's wares: item, purchases allowed.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> kWares{
    {{300, 20}, {5712, 99}, {301, 30}, {302, 10}, {303, 0}}};

// Time on the activity clock for one explore to come back: 6000 at grade 10, 600 at grade 19. From
// grade 20 on it is zero or less, which hunter() takes as no regeneration.
double period(int grade) {
    return 600.0 * (20 - grade);
}

// A damage list as the fight replies carry it: every line at VIP level 3.
std::vector<game::p_activityExplorefightObject_record> damageList(
    const std::vector<std::pair<std::string, std::int64_t>>& damage) {
    std::vector<game::p_activityExplorefightObject_record> out;
    for (const auto& [name, d] : damage) {
        game::p_activityExplorefightObject_record line;
        line.name = name;
        line.viplevel = 3;
        line.damage = d;
        out.push_back(line);
    }
    return out;
}

}  // namespace

bool HuntReplies::serves(const Request& r) {
    return r.block == 1800 && ((r.command >= 31 && r.command <= 38));
}

// Creates the account's hunter on first use and credits the explores regained since. Regeneration
// has no timer of its own, so a handler comes through here before it reads or spends count.
HuntReplies::Hunter& HuntReplies::hunter(const std::string& accountId, const Role& /*role*/,
                                         std::int64_t clockS) {
    auto [it, fresh] = hunters_.try_emplace(accountId);
    if (fresh) it->second.periodFrom = clockS;
    // Regeneration on the activity clock, one at a time below 3.
    Hunter& h = it->second;
    const auto full = static_cast<std::int64_t>(period(grade_));
    // Moving periodFrom by whole periods, not to clockS, keeps the unfinished part: with a period
    // of 6000, count 1 and periodFrom 0, a call at 9000 gives count 2 and periodFrom 6000. Without
    // the full > 0 test a zero period would refill to 3 at once.
    while (h.count < 3 && full > 0 && clockS - h.periodFrom >= full) {
        ++h.count;
        h.periodFrom += full;
    }
    if (h.count >= 3) h.periodFrom = std::max(h.periodFrom, clockS - full);
    return h;
}

HuntReplies::Target* HuntReplies::target(std::int32_t objectid) {
    for (Target& t : targets_)
        if (t.objectid == objectid) return &t;
    return nullptr;
}

Bytes HuntReplies::answer(const std::string& accountId, Role& role, std::int32_t grade, std::int64_t clockS,
                          PunishmentAccounts& shop, Request& r, std::vector<Bytes>& pushes, Purse& purse) {
    grade_ = grade;
    // Seeded once, by the first request of any account: a wounded enemy, an unopened chest and a
    // dead enemy, so both alliance lists have entries. The figures fit kKinds: 1,500,000,000 left
    // and 500,000,000 dealt make row 3's full hit points.
    if (!seeded_) {
        seeded_ = true;
        targets_.push_back({9001, 3, "清风明月", 1'500'000'000LL, true, {{"清风明月", 500'000'000LL}}});
        targets_.push_back({9002, 9, "包青天", 1, true, {}});
        targets_.push_back({9003, 7, "狄仁杰", 0, true, {{"狄仁杰", 10'000'000LL}}});
        kills_.push_back({"狄仁杰", 1105, 7, 5, 301, 1, static_cast<std::int32_t>(1'699'999'000)});
    }
    switch (r.command) {
        case 31:
            return mainInfo(accountId, role, clockS, r);
        case 32:
            return explore(accountId, role, clockS, r);
        case 33:
            return fightInfo(accountId, shop, r);
        case 34:
            return fight(accountId, role, clockS, r, purse);
        case 35:
            return allianceTargets(r);
        case 36:
            return recovery(accountId, r, purse);
        case 37:
            return shopList(accountId, shop, r);
        // Command 38. Any command outside serves() would land here too and buy an explore, so
        // serves() has to be tested first.
        default:
            return buyExplore(accountId, role, clockS, r, pushes);
    }
}

Bytes HuntReplies::mainInfo(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r) {
    const std::int32_t actid = game::wire::read<game::cs_Explore_MainInfoGet_fields>(r.fields).actid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    // Full until someone finds the queen. Among several queen targets the last one added counts,
    // and queenDown_ overrides them all.
    std::int64_t queenHp = kindOf(1)->hp;
    for (const Target& t : targets_)
        if (t.sid == 1) queenHp = t.hp;
    if (queenDown_) queenHp = 0;
    std::int32_t deadEnemies = 0, openedChests = 0;
    for (const Target& t : targets_) {
        const Kind* k = kindOf(t.sid);
        if (!k || t.hp > 0) continue;
        if (k->type == 2) ++deadEnemies;
        if (k->type == 3) ++openedChests;
    }
    game::sc_Explore_MainInfoGet info;
    // Hundredths of a percent: 25,000,000,000 of 100,000,000,000 gives 2500. Multiplying first
    // keeps the fraction, and the product still fits 64 bits.
    info.hppercent = static_cast<std::int32_t>(queenHp * 10000 / kindOf(1)->hp);
    info.enemycount = kStartEnemies - deadEnemies;
    info.itemcount = kStartChests - openedChests;
    info.explorecount = h.count;
    const auto full = static_cast<std::int64_t>(period(grade_));
    // The rest of the running period, taken after hunter() has moved periodFrom up; at 3 or more
    // none is running, so it is 0.
    info.exploreCDtime = h.count >= 3 ? 0 : static_cast<std::int32_t>(full - (clockS - h.periodFrom));
    // The ranking: the player once it has a score, among the others.
    struct Row {
        std::string name;
        std::int64_t score;
        std::int64_t id;
    };
    std::vector<Row> rows{{"铁面御史", 9'000'000'000LL, 7'000'000'011LL},
                          {"狄仁杰", 30'000, 7'000'000'012LL}};
    // Added last, so the stable sort leaves the player below a rival with an equal score. Without
    // a score he has no row and his rank stays -1.
    if (h.score > 0) rows.push_back({role.name, h.score, role.id});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    std::int32_t own = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == role.id && h.score > 0) own = static_cast<std::int32_t>(i + 1);
    info.rank = own;
    info.score = h.score;
    info.explorebuycount = h.bought;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        game::p_activity_rank row;
        row.id = rows[i].id;
        row.name = rows[i].name;
        row.rank = static_cast<std::int32_t>(i + 1);
        row.title = -1;
        row.score = rows[i].score;
        info.plist.push_back(row);
    }
    for (const Kill& k : kills_) {
        game::p_activityExplorefight_record kill;
        kill.name = k.name;
        kill.guestid = k.guestid;
        kill.killid = k.killid;
        kill.score = k.score;
        kill.getid = k.getid;
        kill.getcount = k.getcount;
        kill.time = k.time;
        info.flist.push_back(kill);
    }
    return okReply(r, info);
}

Bytes HuntReplies::explore(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r) {
    const std::int32_t actid = game::wire::read<game::cs_Explore_StartExploreGet_fields>(r.fields).actid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    if (h.count <= 0) return beginReply(r, hunt::kNoExplore).bytes();
    // At exactly 3 no regeneration was running, so a period starts now; below 3 the one under way
    // must go on. From above 3, after purchases, at least 3 remain and nothing starts.
    if (h.count == 3) h.periodFrom = clockS;
    --h.count;
    // n counts the account's earlier explores: 0 to 2 take the fixed finds, 3 is the queen's fall,
    // which spends the explore without a find, and from 4 on kinds 6 and 7 alternate.
    const std::int32_t n = h.explores++;
    if (n == 3) {
        // Another player brings the queen down first.
        queenDown_ = true;
        // Queens already found are emptied too, so that fight() refuses them and allianceTargets()
        // lists them as dead.
        for (Target& t : targets_)
            if (t.sid == 1) t.hp = 0;
        kills_.push_back(
            {"铁面御史", 1107, 1, 3000, 303, 1, static_cast<std::int32_t>(clockS + 1'700'000'000)});
        return beginReply(r, hunt::kQueenKilled).bytes();
    }
    const std::int32_t sid = n < 3 ? kFirstFinds[static_cast<std::size_t>(n)]
                                   : kLaterFinds[static_cast<std::size_t>(n) % kLaterFinds.size()];
    const Kind* k = kindOf(sid);
    // The id advances only when the reply is filled, so the stored target and the objectid sent
    // are the same.
    targets_.push_back({nextObject_, sid, role.name, k->hp, false, {}});
    game::sc_Explore_StartExploreGet found;
    found.objectid = nextObject_++;
    found.exploresid = sid;
    return okReply(r, found);
}

Bytes HuntReplies::fightInfo(const std::string& accountId, PunishmentAccounts& shop, Request& r) {
    const auto asked = game::wire::read<game::cs_Explore_FightInfoGet_fields>(r.fields);
    const std::int32_t actid = asked.actid;
    const std::int32_t objectid = asked.objectid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    Target* t = actid == hunt::kHunt ? target(objectid) : nullptr;
    if (!t) return beginReply(r, hunt::kUnknownTarget).bytes();
    game::sc_Explore_FightInfoGet info;
    info.objectid = t->objectid;
    info.exploresid = t->sid;
    info.hp = t->hp;
    info.buffcount = static_cast<std::int16_t>(shop.account(accountId, hunt::kHunt).bought[300]);
    info.rlist = damageList(t->damage);
    // Retainers who have struck this target and have not been restored since; fight() adds them
    // and recovery() removes them.
    const auto& fought = hunters_[accountId].fought[objectid];
    info.guests.assign(fought.begin(), fought.end());
    return okReply(r, info);
}

Bytes HuntReplies::fight(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r,
                         Purse& purse) {
    const auto blow = game::wire::read<game::cs_Explore_StartFight_fields>(r.fields);
    const std::int32_t actid = blow.actid;
    const std::int32_t objectid = blow.objectid;
    const std::int32_t guest = blow.guestid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    Target* t = actid == hunt::kHunt ? target(objectid) : nullptr;
    const Kind* k = t ? kindOf(t->sid) : nullptr;
    if (!t || !k || t->hp <= 0) return beginReply(r, hunt::kUnknownTarget).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    std::int64_t damage = 0;
    // Guest 0 opens a chest, any other id is a retainer's blow. The wrong type of target is
    // refused before a key is taken or a retainer is marked as having fought.
    if (guest == 0) {
        if (k->type != 3) return beginReply(r, hunt::kUnknownTarget).bytes();
        // The chest says it needs its key: the opening takes one, and without it stays shut.
        if (!purse.chargeItem(k->key, 1)) return beginReply(r, kShortOfItems).bytes();
        damage = t->hp;
    } else {
        if (k->type == 3) return beginReply(r, hunt::kUnknownTarget).bytes();
        // The insert both tests and records the blow: a retainer strikes a target once, until
        // recovery() clears him.
        if (!h.fought[objectid].insert(guest).second) return beginReply(r, hunt::kFought).bytes();
        // The blow grows with the retainer's id and is capped at what is left: 1105 deals
        // 13,450,678, but only 10,000,000 to an unhurt target of kind 7, which falls.
        damage = std::min<std::int64_t>(t->hp, 12'345'678LL + static_cast<std::int64_t>(guest) * 1000);
        auto it = std::find_if(t->damage.begin(), t->damage.end(),
                               [&](const auto& d) { return d.first == role.name; });
        if (it == t->damage.end())
            t->damage.emplace_back(role.name, damage);
        else
            it->second += damage;
        std::stable_sort(t->damage.begin(), t->damage.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
    }
    t->hp -= damage;
    const bool kill = t->hp <= 0;
    // A kill scores the kind's fixed figure, a lesser blow one point per full million: 13,450,678
    // gives 13.
    const std::int32_t score = kill ? k->score : static_cast<std::int32_t>(damage / 1'000'000);
    h.score += score;
    if (kill) {
        kills_.push_back(
            {role.name, guest, t->sid, score, k->drop, 1, static_cast<std::int32_t>(clockS + 1'700'000'000)});
        purse.creditItems({{k->drop, 1}});
    }
    game::sc_Explore_StartFight fought;
    fought.hp = t->hp;
    fought.damage = damage;
    fought.iskill = kill;
    fought.score = score;
    if (kill) fought.award.itemList = {k->drop, 1};
    fought.rlist = damageList(t->damage);
    return okReply(r, fought);
}

Bytes HuntReplies::allianceTargets(Request& r) {
    const std::int32_t actid =
        game::wire::read<game::cs_Explore_GetAllianceObjectInfo_fields>(r.fields).actid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    game::sc_Explore_GetAllianceObjectInfo targets;
    for (const Target& t : targets_) {
        game::p_activityExploerAllianceObject object;
        object.objectid = t.objectid;
        object.objectSid = t.sid;
        object.finderName = t.finder;
        object.hp = t.hp;
        (t.hp > 0 ? targets.livelist : targets.deadlist).push_back(object);
    }
    return okReply(r, targets);
}

Bytes HuntReplies::recovery(const std::string& accountId, Request& r, Purse& purse) {
    const auto rest = game::wire::read<game::cs_Explore_SetGuestRecovery_fields>(r.fields);
    const std::int32_t actid = rest.actid;
    const std::int32_t guest = rest.guestid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    // The battle order the prompt asks for, taken before the retainer stands again.
    if (!purse.chargeItem(game::huntRestore::kBattleOrder, game::huntRestore::kOrdersPerRestore))
        return beginReply(r, kShortOfItems).bytes();
    // Clears the retainer from every target at once, so a single restore lets him strike each of
    // them again; other accounts' records are untouched.
    for (auto& [object, fought] : hunters_[accountId].fought) fought.erase(guest);
    game::sc_Explore_SetGuestRecovery recovered;
    recovered.guestid = guest;
    return okReply(r, recovered);
}

Bytes HuntReplies::shopList(const std::string& accountId, PunishmentAccounts& shop, Request& r) {
    const std::int32_t sid = game::wire::read<game::cs_Activity_ExploreActivityItemGet_fields>(r.fields).sid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (sid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    PunishmentAccount& a = shop.account(accountId, hunt::kHunt);
    game::sc_Activity_ExploreActivityItemGet wares;
    for (const auto& [item, limit] : kWares) {
        game::p_exploreactivity_fightshop ware;
        ware.itemid = item;
        // What may still be bought: 20 allowed and 4 bought leaves 16. Item 303, with a limit of
        // 0, is listed with nothing to buy.
        ware.buycount = limit - a.bought[item];
        ware.price = 100;
        ware.itemcount = a.held[item];
        wares.shopitem.push_back(ware);
    }
    return okReply(r, wares);
}

Bytes HuntReplies::buyExplore(const std::string& accountId, Role& role, std::int64_t clockS, Request& r,
                              std::vector<Bytes>& pushes) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    // Successive purchases cost 10, 20, 30 and so on. bought rises only after the gold is charged,
    // so a refusal leaves the price unchanged.
    const std::int64_t price = (static_cast<std::int64_t>(h.bought) + 1) * 10;
    if (!chargeGold(role.gold, price, pushes, kReason)) return beginReply(r, kShortOfGold).bytes();
    ++h.bought;
    // This may carry count past 3; hunter() then adds nothing until explores bring it below 3.
    ++h.count;
    game::sc_Activity_ExploreActivityBuyCount left;
    left.count = static_cast<std::int16_t>(h.count);
    return okReply(r, left);
}

}  // namespace sandbox
