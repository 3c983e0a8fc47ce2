/*
 * Runs the alliance's daily build, its twelve bosses and the shop where contribution is spent.
 * answer() first finds the account's alliance and member entry, then has bossesOf() seed the
 * bosses or close overdue runs, and only then acts on the command. Boss state is shared by the
 * whole alliance, while the retainers that fought and the shop purchases are kept per account.
 * Builds and attacks raise the member's score, which the shop lowers. push() opens or closes
 * bosses from outside a request, on the same state.
 */
#include "AllianceBossReplies.h"

#include "Awards.h"
#include "Purse.h"
#include "Retainers.h"
#include "SandboxLog.h"
#include "TableCells.h"
#include "Role.h"

#include "client/message/alliance/allianceBossMsgs.h"
#include "client/message/alliance/allianceMsgs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sandbox {

namespace {

// A boss is opened with either costMoney from the alliance's funds or costYuanbao from the
// player's gold. exp goes to the alliance at the kill. hp needs 64 bits: from boss 3 on it is
// beyond a signed 32-bit number.
struct BossRow {
    std::int32_t unlockLevel;
    std::int64_t costMoney, costYuanbao, exp, score, hp;
};
// t_AllianceActivity as the server holds it, boss 1 first.
constexpr std::array<BossRow, 12> kBosses{{{1, 2000, 40000, 300, 200, 400'000'000},
                                           {1, 4000, 80000, 600, 500, 1'000'000'000},
                                           {1, 8000, 160000, 1200, 1200, 2'400'000'000},
                                           {1, 12000, 240000, 1800, 2100, 4'200'000'000},
                                           {2, 16000, 320000, 2400, 3200, 6'400'000'000},
                                           {3, 20000, 400000, 3000, 4500, 9'000'000'000},
                                           {4, 24000, 480000, 3600, 6000, 12'000'000'000},
                                           {5, 28000, 560000, 4200, 15000, 30'000'000'000},
                                           {6, 32000, 640000, 4800, 25000, 50'000'000'000},
                                           {7, 36000, 720000, 5400, 40000, 80'000'000'000},
                                           {8, 40000, 800000, 6000, 60000, 120'000'000'000},
                                           {9, 44000, 880000, 6600, 100000, 200'000'000'000}}};

// Boss ids start at 1, table positions at 0. An id outside 1 to 12 gives null, so an id from a
// request has to be checked, while the keys of a bosses map are within the range.
const BossRow* bossRow(std::int32_t id) {
    return id >= 1 && id <= 12 ? &kBosses[static_cast<std::size_t>(id - 1)] : nullptr;
}

// A build option as the build window lists it (t_AllianceBuild, TableCells.h): its cost, gold
// (item 3) or that many of a build item, and the three gains.
struct BuildRow {
    std::int64_t costItem = 0, count = 0;
    std::int64_t exp = 0, money = 0, score = 0;
};
constexpr std::int64_t kGoldItem = 3;
constexpr std::int32_t kBuildOptions = 5;
BuildRow buildRow(std::int32_t option) {
    constexpr std::string_view t = "t_AllianceBuild";
    return {tableInt(t, option, "n_itemId"), tableInt(t, option, "n_count"), tableInt(t, option, "n_exp"),
            tableInt(t, option, "n_money"), tableInt(t, option, "n_score")};
}

// The contribution shop's goods (t_AllianceExchange): the item sold and its price.
constexpr std::int32_t kGoods = 32;
std::int32_t goodItem(std::int32_t id) {
    return static_cast<std::int32_t>(tableInt("t_AllianceExchange", id, "n_itemId"));
}
std::int32_t goodPrice(std::int32_t id) {
    return static_cast<std::int32_t>(tableInt("t_AllianceExchange", id, "n_exchangeScore"));
}
// Purchases a week: the cheap goods five, the rest two; good 2 is sold out from the start.
std::int32_t shopLimit(std::int32_t id) {
    return id <= 3 ? 5 : 2;
}

constexpr std::int16_t kReasonBuild = 8110;
constexpr std::int16_t kReasonBoss = 8113;

// Serves for clock times and for durations, and drops the part below a second; a caller that needs
// rounding up adds 999 first.
std::int32_t secondsOf(std::int64_t ms) {
    return static_cast<std::int32_t>(ms / 1000);
}

}  // namespace

bool AllianceBossReplies::serves(const Request& r) {
    return r.block == 8100 &&
           (r.command == 10 || (r.command >= 13 && r.command <= 17) || (r.command >= 24 && r.command <= 26));
}

// Creates an alliance's bosses the first time they are asked for, with one running, one killed and
// one expired, and the rest unopened at full hp. No timer ends a run: it is closed here at the
// first call after its end, so a caller has to come through this method before it reads a status.
std::map<std::int32_t, AllianceBossReplies::Boss>& AllianceBossReplies::bossesOf(const Alliance& a,
                                                                                 std::int64_t nowMs) {
    auto [it, fresh] = bosses_.try_emplace(a.id);
    auto& bosses = it->second;
    if (fresh) {
        const std::int32_t t = secondsOf(nowMs);
        for (std::int32_t id = 1; id <= 12; ++id)
            bosses[id].hp = kBosses[static_cast<std::size_t>(id - 1)].hp;
        // The seeded numbers add up: boss 1 has 400 million hp less hits of 130 and 120 million,
        // boss 2 lost its full 1000 million to two hits, and boss 3 has 1900 of 2400 million left.
        // A change to one means changing hp, logs and ranks together.
        Boss& running = bosses[1];
        running.status = 1;
        running.hp = 150'000'000;
        running.endMs = nowMs + std::int64_t{5400} * 1000;
        running.logs = {{0, t - 900, "萧远山", 1103, 130'000'000}, {0, t - 600, "林朝英", 1105, 120'000'000}};
        running.ranks[9007199254750101LL] = {"萧远山", 130'000'000, 130, false};
        running.ranks[9007199254750102LL] = {"林朝英", 120'000'000, 120, false};
        Boss& killed = bosses[2];
        killed.status = 2;
        killed.hp = 0;
        // Opened a day ago: its run is over, so its time left is 0.
        killed.endMs = nowMs - std::int64_t{86400 - allianceBoss::kRunSeconds} * 1000;
        killed.logs = {{0, t - 86400, "萧远山", 1101, 600'000'000},
                       {1, t - 86000, "段正淳", 1102, 400'000'000}};
        killed.ranks[9007199254750101LL] = {"萧远山", 600'000'000, 600, false};
        killed.ranks[9007199254750103LL] = {"段正淳", 400'000'000, 400, true};
        Boss& expired = bosses[3];
        expired.status = 3;
        expired.hp = 1'900'000'000;
        expired.logs = {{0, t - 90000, "林朝英", 1104, 500'000'000}};
        expired.ranks[9007199254750102LL] = {"林朝英", 500'000'000, 500, false};
    }
    // Only the status changes; the hp, log and ranking of an expired boss stay readable.
    for (auto& [id, b] : bosses)
        if (b.status == 1 && nowMs >= b.endMs) b.status = 3;
    return bosses;
}

// Each case reads its fields, refuses an incomplete request, and then tests the state before it
// changes anything. Pushes caused by a gold payment go to pushesBefore, news for after the reply
// to pushesAfter. Without an alliance or a member entry, every served command is refused.
std::optional<Bytes> AllianceBossReplies::answer(AllianceReplies& alliances, const std::string& accountId,
                                                 Role& role, const std::vector<Guest>& owned, Request& r,
                                                 std::int64_t nowMs, Purse& purse,
                                                 std::vector<Bytes>& pushesBefore,
                                                 std::vector<Bytes>& pushesAfter, const CagedCheck& caged) {
    if (!serves(r)) return std::nullopt;
    host::ByteBuffer& in = r.fields;
    auto refuse = [&](std::int16_t code) { return beginReply(r, code).bytes(); };
    Alliance* a = alliances.own(accountId);
    AllianceMember* me = a ? alliances.self(*a, role) : nullptr;
    if (!a || !me) return refuse(alliance::kNoAlliance);
    auto& bosses = bossesOf(*a, nowMs);

    switch (r.command) {
        case 10: {
            const std::int8_t option = game::wire::read<game::cs_AllianceBuild_fields>(in).build;
            if (!complete(in) || option < 1 || option > kBuildOptions) return refuse(result::kMalformed);
            // The member's build field holds the option chosen and so doubles as the mark that the
            // build is done; 0 means none yet.
            if (me->build != 0) return refuse(allianceBoss::kBuiltToday);
            const BuildRow b = buildRow(option);
            // The payment is the last step that can refuse. Gold is taken from the role directly,
            // with its push and reason, and a build item through the purse.
            if (b.costItem == kGoldItem) {
                if (!chargeGold(role.gold, b.count, pushesBefore, kReasonBuild))
                    return refuse(alliance::kNoGold);
            } else if (!purse.chargeItem(static_cast<std::int32_t>(b.costItem),
                                         static_cast<std::int32_t>(b.count))) {
                return refuse(allianceBoss::kNoItem);
            }
            me->build = option;
            // The contribution doubling event (1905) runs at 2 in the sandbox.
            me->score += b.score * allianceBoss::kScoreRate;
            me->scoreMax += b.score * allianceBoss::kScoreRate;
            a->exp += b.exp;
            a->money += b.money;
            // The log's arguments travel as one text joined by "&&": member, option, experience,
            // money and the score as the table has it, before the rate.
            a->logs.push_back({6, secondsOf(nowMs),
                               me->name + "&&" + std::to_string(option) + "&&" + std::to_string(b.exp) +
                                   "&&" + std::to_string(b.money) + "&&" + std::to_string(b.score)});
            pushesAfter.push_back(beginPush(30040).bytes());
            logInfo("alliance build " + std::to_string(option));
            return beginReply(r, result::kOk).bytes();
        }
        case 13: {
            const auto open = game::wire::read<game::cs_AllianceActivityOpen_fields>(in);
            const std::int32_t id = open.id;
            const std::int16_t openType = open.openType;
            if (!complete(in) || (openType != 0 && openType != 1)) return refuse(result::kMalformed);
            const BossRow* row = bossRow(id);
            auto it = bosses.find(id);
            // Only a boss with status 0 can be opened, so a running, killed or expired one is
            // refused along with an unknown id. The alliance's level has to reach the boss's as
            // well: boss 5 needs level 2.
            if (!row || it == bosses.end() || it->second.status != 0 || row->unlockLevel > a->level)
                return refuse(allianceBoss::kNoBoss);
            if (openType == 0) {
                if (a->money < row->costMoney) return refuse(allianceBoss::kNoWealth);
                a->money -= row->costMoney;
            } else {
                if (!chargeGold(role.gold, row->costYuanbao, pushesBefore, kReasonBoss))
                    return refuse(alliance::kNoGold);
            }
            Boss& b = it->second;
            // Starts the run from an empty log and ranking. It has to come before the fields
            // below, which it would otherwise reset.
            b = Boss{};
            b.status = 1;
            b.hp = row->hp;
            b.endMs = nowMs + std::int64_t{allianceBoss::kRunSeconds} * 1000;
            a->logs.push_back({7, secondsOf(nowMs),
                               me->name + "&&" + std::to_string(id) + "&&" + std::to_string(openType) + "&&" +
                                   std::to_string(openType == 0 ? row->costMoney : row->costYuanbao)});
            pushesAfter.push_back(beginPush(30035).bytes());
            return beginReply(r, result::kOk).bytes();
        }
        case 14: {
            if (!complete(in)) return refuse(result::kMalformed);
            game::sc_AllianceActivityStatus status;
            for (const auto& [id, b] : bosses) {
                game::p_alliance_activity_status& boss = status.activities.emplace_back();
                boss.id = id;
                boss.status = b.status;
                // The seconds until the boss next changes: a running one closes at the end of its
                // run, a killed one is opened anew with the day (00:00 UTC), never a count run out.
                constexpr std::int64_t kDayMs = 86'400'000;
                // bossesOf() has already closed the runs that are over, so 0 shows only in a run's
                // last second. Bosses of status 0 and 3 get no countdown.
                if (b.status == 1) boss.cd = std::max<std::int32_t>(0, secondsOf(b.endMs - nowMs));
                // Adding 999 ms rounds up, so the countdown does not reach 0 before midnight: 1500
                // ms before it gives 2499 / 1000, which is 2 seconds.
                if (b.status == 2) boss.cd = secondsOf((nowMs / kDayMs + 1) * kDayMs - nowMs + 999);
                boss.hp = b.hp;
            }
            // One set per account covers all the bosses: a retainer that fought one of them is
            // spent for the others too, until command 16 frees it.
            const auto& fought = fought_[accountId];
            status.menkeID.assign(fought.begin(), fought.end());
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, status);
            return out.bytes();
        }
        case 15: {
            const auto attack = game::wire::read<game::cs_AllianceActivityFight_fields>(in);
            const std::int32_t id = attack.activityID;
            const std::int32_t menke = attack.menkeID;
            if (!complete(in)) return refuse(result::kMalformed);
            auto it = bosses.find(id);
            if (it == bosses.end()) return refuse(allianceBoss::kNoBoss);
            // Only a retainer the role holds fights: a recruited or granted one as well as the first ten.
            if (std::none_of(owned.begin(), owned.end(), [&](const Guest& g) { return g.sid == menke; }))
                return refuse(result::kMalformed);
            auto& fought = fought_[accountId];
            if (fought.count(menke)) return refuse(allianceBoss::kFought);
            if (caged && caged(menke)) return refuse(kInExile);
            Boss& b = it->second;
            game::sc_AllianceActivityFight fight;
            host::ByteBuffer out = beginReply(r, result::kOk);
            // Answered as a success with the closed flag, before the retainer is marked. A boss
            // that was never opened ends up here as well.
            if (b.status != 1) {
                // Closed meanwhile: no attack was made, the retainer stays free.
                fight.finished = false;
                fight.hp = 0;
                fight.currentHP = b.hp;
                fight.exp = 0;
                fight.score = 0;
                fight.itemid = 0;
                fight.itemcount = 0;
                fight.closed = true;
                game::wire::writeFields(out, fight);
                return out.bytes();
            }
            const BossRow& row = *bossRow(id);
            // A hit takes 15 % of the full hp plus the retainer's id, but no more than is left, so
            // hp ends at exactly 0 and the test below works. On boss 1, retainer 1103 deals
            // 60,000,000 + 1103. From the seeded 150 million, 1103 and 1105 leave 29,997,792, and
            // a third hit finishes it.
            const std::int64_t damage = std::min(b.hp, row.hp * 15 / 100 + menke);
            b.hp -= damage;
            const bool finished = b.hp == 0;
            // One point for each full million of damage and at least one for any hit: 60,001,103
            // gives 60.
            const std::int32_t score =
                static_cast<std::int32_t>(std::max<std::int64_t>(1, damage / 1'000'000));
            fought.insert(menke);
            me->score += score;
            me->scoreMax += score;
            // The first hit creates the player's entry and later ones add to it, so the ranking
            // shows totals over the run.
            Ranked& ranked = b.ranks[role.id];
            ranked.name = role.name;
            ranked.damage += damage;
            ranked.score += score;
            b.logs.push_back({0, secondsOf(nowMs), role.name, menke, damage});
            if (finished) {
                b.status = 2;
                ranked.finished = true;
                // Turns the entry just added into the kill entry, so nothing may be logged for
                // this boss between the two steps.
                b.logs.back().type = 1;
                // The experience goes to the whole alliance, the kill item only to the player who
                // struck last, whatever the others dealt.
                a->exp += row.exp;
                purse.creditItems({{allianceBoss::kKillItem, 1}});
                a->logs.push_back({8, secondsOf(nowMs),
                                   role.name + "&&" + std::to_string(id) + "&&" +
                                       std::to_string(allianceBoss::kKillItem) + "&&1"});
                pushesAfter.push_back(beginPush(30042).bytes());
            }
            fight.finished = finished;
            // In the reply hp is the damage of this hit; what the boss has left is currentHP.
            fight.hp = damage;
            fight.currentHP = b.hp;
            fight.exp = finished ? row.exp : 0;
            fight.score = score;
            fight.itemid = finished ? allianceBoss::kKillItem : 0;
            fight.itemcount = finished ? 1 : 0;
            fight.closed = false;
            game::wire::writeFields(out, fight);
            return out.bytes();
        }
        case 16: {
            const std::int32_t menke =
                game::wire::read<game::cs_AllianceActivityResetMenke_fields>(in).menkeID;
            if (!complete(in)) return refuse(result::kMalformed);
            auto& fought = fought_[accountId];
            // Tested before the charge, so no token is spent on a retainer that is free already.
            if (!fought.count(menke)) return refuse(allianceBoss::kNoBoss);
            // The reset's prompt names one reset token, held or not.
            if (!purse.chargeItem(allianceBoss::kKillItem, 1)) return refuse(kShortOfItems);
            fought.erase(menke);
            return beginReply(r, result::kOk).bytes();
        }
        case 17: {
            const auto asked = game::wire::read<game::cs_AllianceActivityLog_fields>(in);
            const std::int32_t id = asked.activityID;
            const std::int32_t count = asked.count;
            if (!complete(in)) return refuse(result::kMalformed);
            auto it = bosses.find(id);
            if (it == bosses.end()) return refuse(allianceBoss::kNoBoss);
            const auto& logs = it->second.logs;
            // A negative count asks for the whole log, any other value for the newest entry alone.
            // The empty log is tested because size() - 1 would wrap round to a huge index.
            const std::size_t first = count < 0 || logs.empty() ? 0 : logs.size() - 1;
            game::sc_AllianceActivityLog log;
            for (std::size_t i = first; i < logs.size(); ++i) {
                game::p_alliance_activity_log& entry = log.logs.emplace_back();
                entry.type = logs[i].type;
                entry.time = logs[i].time;
                entry.name = logs[i].name;
                entry.menkeID = logs[i].menkeID;
                entry.hp = logs[i].hp;
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, log);
            return out.bytes();
        }
        case 26: {
            const std::int32_t id = game::wire::read<game::cs_AllianceActivityRank_fields>(in).activityID;
            if (!complete(in)) return refuse(result::kMalformed);
            auto it = bosses.find(id);
            if (it == bosses.end()) return refuse(allianceBoss::kNoBoss);
            std::vector<std::pair<std::int64_t, Ranked>> rows(it->second.ranks.begin(),
                                                              it->second.ranks.end());
            // The rows come from a map ordered by player id and the sort is stable, so players
            // with equal damage stay in id order. They still get different places, since the place
            // is a plain running number.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto& x, const auto& y) { return x.second.damage > y.second.damage; });
            game::sc_AllianceActivityRank ranking;
            std::int32_t place = 0;
            for (const auto& [pid, row] : rows) {
                game::p_alliance_activity_rank& entry = ranking.ranks.emplace_back();
                entry.id = pid;
                entry.name = row.name;
                entry.rank = ++place;
                entry.damage = row.damage;
                entry.score = row.score;
                entry.finished = row.finished;
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
        case 24: {
            if (!complete(in)) return refuse(result::kMalformed);
            const auto& bought = bought_[accountId];
            game::sc_AllianceShopList shop;
            for (std::int32_t id = 1; id <= kGoods; ++id) {
                auto b = bought.find(id);
                // Good 2 starts with its whole limit of 5 used, so it shows 0 left without a
                // purchase on record.
                const std::int32_t used = (b == bought.end() ? 0 : b->second) + (id == 2 ? shopLimit(2) : 0);
                game::p_alliance_shop& good = shop.items.emplace_back();
                good.id = id;
                good.count = std::max(0, shopLimit(id) - used);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, shop);
            return out.bytes();
        }
        case 25: {
            const std::int32_t id = game::wire::read<game::cs_AllianceShopBuy_fields>(in).id;
            if (!complete(in) || id < 1 || id > kGoods) return refuse(result::kMalformed);
            auto& bought = bought_[accountId][id];
            // The same sum as in the list above; the two have to change together, or the list
            // offers what is refused here. Good 4 has a limit of two, so its third purchase is
            // refused.
            if (bought + (id == 2 ? shopLimit(2) : 0) >= shopLimit(id)) return refuse(allianceBoss::kSoldOut);
            const std::int32_t price = goodPrice(id);
            if (me->score < price) return refuse(allianceBoss::kNoScore);
            // Paid from the member's contribution, without gold or the purse; only the item bought
            // goes through the purse.
            me->score -= price;
            ++bought;
            purse.creditItems({{goodItem(id), 1}});
            return beginReply(r, result::kOk).bytes();
        }
        default:
            // serves() accepts only commands that have a case above, so this answers only if one
            // of the two is changed without the other.
            return refuse(result::kNotHandled);
    }
}

// Changes the alliance's bosses without a player's request and returns the push that tells of it.
// Nothing comes back for an unknown kind, an account without an alliance, or when no boss could
// change.
std::optional<Bytes> AllianceBossReplies::push(AllianceReplies& alliances, const std::string& accountId,
                                               const std::string& kind, std::int64_t nowMs) {
    if (kind != "boss-open" && kind != "boss-close") return std::nullopt;
    Alliance* a = alliances.own(accountId);
    if (!a) return std::nullopt;
    auto& bosses = bossesOf(*a, nowMs);
    if (kind == "boss-open") {
        // Opens one boss per call at no cost: the lowest id that is unopened and within the
        // alliance's level. Freshly seeded bosses have 1 to 3 used up, so the first call opens
        // boss 4.
        for (auto& [id, b] : bosses) {
            if (b.status != 0 || bossRow(id)->unlockLevel > a->level) continue;
            b.status = 1;
            b.hp = bossRow(id)->hp;
            b.endMs = nowMs + std::int64_t{allianceBoss::kRunSeconds} * 1000;
            return beginPush(30035).bytes();
        }
        return std::nullopt;
    }
    bool closed = false;
    // Closes all running bosses, and one push stands for them however many there were. Their hp,
    // logs and rankings are kept.
    for (auto& [id, b] : bosses) {
        if (b.status != 1) continue;
        b.status = 3;
        closed = true;
    }
    if (!closed) return std::nullopt;
    return beginPush(30042).bytes();
}

}  // namespace sandbox
