/*
 * Runs a climb through twelve waves, with one TaofaState per account and the soldiers taken from
 * the estate the caller passes in. A won fight and a sweep follow the same path: check the request
 * against the current wave, spend soldiers, credit the rewards, let advance put up the next wave's
 * targets, and only then fill in the reply, which therefore shows the new wave. A refusal returns
 * before soldiers or progress change. Pushes collect in pushesBefore as the changes happen.
 */
#include "TaofaReplies.h"

#include "Awards.h"
#include "Purse.h"
#include "SandboxLog.h"
#include "TableCells.h"

#include "client/message/player/playerPushes.h"
#include "client/message/taofa/taofaMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

// The silver a beaten target of the wave gives, as the win panel shows it.
std::int64_t winMoney(std::int32_t wave) { return 50'000LL * wave; }

constexpr std::int16_t kReasonTaofa = 6100;
constexpr int kSoldierPush = 30009;
constexpr int kMaxWaveState = 10032;

// Political achievement and score for a beaten target, as the shipped wave table gives them
// (t_crusade, TableCells.h).
std::int32_t zhengjiOf(std::int32_t wave) {
    return static_cast<std::int32_t>(tableInt("t_crusade", wave, "n_zhengji"));
}
std::int32_t scoreOf(std::int32_t wave) {
    return static_cast<std::int32_t>(tableInt("t_crusade", wave, "n_socre"));
}

// The extra reward of a target: items for the first two, money and an item for the third.
AwardFields extraOf(std::int32_t wave, int index) {
    // Only the third target gives silver, and it grows with the wave: in wave 3 it is 300,000,
    // which with the win's own 150,000 makes 450,000. items holds sid and count in turn, the form
    // pairsOf takes apart.
    switch (index) {
        case 1:
            return AwardFields{.reasonType = kReasonTaofa, .items = {5511, 1}};
        case 2:
            return AwardFields{.reasonType = kReasonTaofa, .items = {5511, 1, 5512, 1}};
        default:
            return AwardFields{.reasonType = kReasonTaofa, .money = 100'000LL * wave, .items = {5513, 2}};
    }
}

// The state: the wave and its targets; no targets once every wave is beaten (wave 0).
game::p_taofa_info infoOf(const TaofaState& s) {
    game::p_taofa_info info;
    info.sid = s.wave;
    if (!s.wave) return info;
    for (std::size_t i = 0; i < s.targets.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        game::p_taofa_enemy enemy;
        enemy.index = static_cast<std::int8_t>(index);
        enemy.wuli = 1'000'000LL * s.wave * index;
        enemy.soldier = s.targets[i].soldier;
        enemy.maxSoldier = s.targets[i].maxSoldier;
        enemy.sid = s.wave;
        enemy.extraAward = awardOf(extraOf(s.wave, index));
        info.targetList.push_back(enemy);
    }
    return info;
}

// An award's flat item list as (sid, count) pairs.
std::vector<std::pair<std::int32_t, std::int32_t>> pairsOf(const std::vector<std::int32_t>& items) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    // {5511, 1, 5512, 1} gives (5511, 1) and (5512, 1); a last value without a partner is left
    // out.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) out.emplace_back(items[i], items[i + 1]);
    return out;
}

// Carries the total after the change, not the difference, so estate.soldier has to be updated
// first.
Bytes soldierPush(std::int64_t total) {
    game::sc_broadcast_resetSoldier soldiers;
    soldiers.reasonType = kReasonTaofa;
    soldiers.soldier = total;
    return pushOf(kSoldierPush, soldiers);
}

// The soldiers that sweeping each wave from `wave` on costs.
std::vector<std::int64_t> costsFrom(std::int32_t wave) {
    // Priced from the wave at full strength, so wearing a target down in lost fights does not make
    // a sweep cheaper. A wave costs 100,000 times its number: from wave 11 the list is 1,100,000
    // and 1,200,000, and from wave 1 it stops at ten entries. Wave 0 gives an empty list.
    std::vector<std::int64_t> out;
    for (std::int32_t w = wave; w >= 1 && w <= taofa::kLastWave && out.size() < taofa::kSweepWaves; ++w)
        out.push_back(TaofaReplies::fresh(w).front().maxSoldier / 2);
    return out;
}

}  // namespace

bool TaofaReplies::serves(const Request& r) {
    return r.block == 6100 && r.command >= 1 && r.command <= 5;
}

std::vector<TaofaTarget> TaofaReplies::fresh(std::int32_t wave) {
    // Widened first because the third target outgrows 32 bits: from wave 8 on, 300,000,000 * w is
    // above 2,147,483,647.
    const std::int64_t w = wave;
    return {{200'000 * w, 200'000 * w}, {2'000'000 * w, 2'000'000 * w}, {300'000'000 * w, 300'000'000 * w}};
}

TaofaState& TaofaReplies::of(const std::string& accountId) {
    auto [it, added] = states_.try_emplace(accountId);
    // Only a new account gets its targets here; later ones come from advance, so an account that
    // has beaten every wave keeps its empty list.
    if (added) it->second.targets = fresh(1);
    return it->second;
}

std::optional<Bytes> TaofaReplies::answer(const std::string& accountId, const std::string& name, Request& r,
                                          EstateState& estate, std::vector<Bytes>& pushesBefore,
                                          Purse& purse) {
    if (!serves(r)) return std::nullopt;
    TaofaState& s = of(accountId);
    std::int32_t sid = 0;
    std::int8_t index = 0;
    if (r.command == 2) {
        const auto fight = game::wire::read<game::cs_taofa_fight_fields>(r.fields);
        sid = fight.sid;
        index = fight.index;
    }
    if (r.command == 3) sid = game::wire::read<game::cs_taofa_onekey_fight_fields>(r.fields).sid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();

    // Puts up wave `to` at full strength, or wave 0 without targets when `to` is past the last.
    // reached is the highest wave now cleared: 4 for to = 5, and 12 for to = 13. It is pushed only
    // when it beats maxWave, so a sweep over several waves sends one such push.
    auto advance = [&](std::int32_t to, std::vector<Bytes>& pushes) {
        s.wave = to > taofa::kLastWave ? 0 : to;
        s.targets = s.wave ? fresh(s.wave) : std::vector<TaofaTarget>{};
        const std::int32_t reached = s.wave ? s.wave - 1 : taofa::kLastWave;
        if (reached > s.maxWave) {
            s.maxWave = reached;
            pushes.push_back(statePush(kMaxWaveState, reached));
        }
    };

    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 1: {
            game::sc_taofa_get_info info;
            info.taoFaInfo = infoOf(s);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 2: {
            // The wave check has to come first: in wave 0 the target list is empty, while in any
            // other wave it has the three entries that index 1 to 3 picks from.
            if (sid != s.wave || s.wave == 0) return beginReply(r, taofa::kWrongWave).bytes();
            if (index < 1 || index > 3) return beginReply(r, taofa::kBadTarget).bytes();
            if (estate.soldier <= 0) return beginReply(r, taofa::kNoSoldiers).bytes();
            TaofaTarget& target = s.targets[static_cast<std::size_t>(index - 1)];
            const std::int64_t before = estate.soldier;
            // Equal numbers win. An army of 250,000 against 200,000 loses 100,000 and keeps
            // 150,000; one of 150,000 is spent whole and leaves the target 200,000 - 75,000 =
            // 125,000. That loss stays with the target, so repeated attacks wear it down.
            const bool win = before >= target.soldier;
            const std::int64_t loss = win ? target.soldier / 2 : before;
            const std::int32_t wave = s.wave;
            estate.soldier -= loss;
            pushesBefore.push_back(soldierPush(estate.soldier));
            std::int32_t zhengji = 0, score = 0;
            // A win gives the wave's silver and the target's extra reward, as its card showed it.
            AwardFields won = extraOf(wave, index);
            if (win) {
                zhengji = zhengjiOf(wave);
                score = scoreOf(wave);
                s.score += score;
                won.money += winMoney(wave);
                won.exp = zhengji;
                estateGains_.exp(estate, zhengji, pushesBefore, kReasonTaofa);
                estateGains_.money(estate, won.money, pushesBefore);
                purse.creditItems(pairsOf(won.items));
                // One beaten target is enough to move on. advance replaces s.targets and s.wave,
                // so `target` must not be used after this call, and the log line below names the
                // wave from the copy taken earlier.
                advance(wave + 1, pushesBefore);
            } else {
                target.soldier = std::max<std::int64_t>(0, target.soldier - before / 2);
            }
            logInfo("expedition: " + name + (win ? " beat" : " lost to") + " target " +
                    std::to_string(index) + " of wave " + std::to_string(wave));
            game::sc_taofa_fight fought;
            fought.zhengji = zhengji;
            fought.score = score;
            fought.iswin = win;
            fought.beforeSoldier = before;
            fought.lossSoilder = loss;
            fought.award = awardOf(win ? won : AwardFields{.reasonType = kReasonTaofa});
            fought.newTaoFaInfo = infoOf(s);
            game::wire::writeFields(out, fought);
            return out.bytes();
        }
        case 3: {
            const std::vector<std::int64_t> costs = costsFrom(s.wave);
            // sid names the last wave to sweep: from wave 4 with sid 6, waves is 3 and the cost
            // 400,000 + 500,000 + 600,000 = 1,500,000. The list's length is the upper bound, which
            // keeps a sweep within the last wave and within ten waves.
            const std::int32_t waves = sid - s.wave + 1;
            if (s.wave == 0 || waves < 1 || waves > static_cast<std::int32_t>(costs.size()))
                return beginReply(r, taofa::kWrongWave).bytes();
            std::int64_t cost = 0;
            std::int32_t zhengji = 0, score = 0;
            for (std::int32_t i = 0; i < waves; ++i) {
                cost += costs[static_cast<std::size_t>(i)];
                zhengji += zhengjiOf(s.wave + i);
                score += scoreOf(s.wave + i);
            }
            if (estate.soldier < cost) return beginReply(r, taofa::kTooFewSoldiers).bytes();
            estate.soldier -= cost;
            pushesBefore.push_back(soldierPush(estate.soldier));
            s.score += score;
            // Silver and items go by how many waves are swept, not by their numbers: three waves
            // give 150,000 and three of item 5511 wherever the sweep starts.
            const AwardFields sweptAward{.reasonType = kReasonTaofa,
                                         .money = 50'000LL * waves,
                                         .exp = zhengji,
                                         .items = {5511, waves}};
            estateGains_.exp(estate, zhengji, pushesBefore, kReasonTaofa);
            estateGains_.money(estate, sweptAward.money, pushesBefore);
            purse.creditItems(pairsOf(sweptAward.items));
            advance(sid + 1, pushesBefore);
            game::sc_taofa_onekey_fight swept;
            swept.totalWave = waves;
            swept.zhengji = zhengji;
            swept.score = score;
            swept.award = awardOf(sweptAward);
            swept.newTaoFaInfo = infoOf(s);
            game::wire::writeFields(out, swept);
            return out.bytes();
        }
        case 4: {
            struct Entry {
                std::string name;
                std::int64_t score;
            };
            std::vector<Entry> list = {
                {"镇北将军", 88}, {"江南才子", 61}, {"醉卧沙场", 35}, {"西门吹雪", 12}};
            if (s.score > 0) list.push_back({name, s.score});
            // The sort is stable and the player is added last, so a tie ranks the player below the
            // fixed entry: a score of 61 comes out third. Without a score the player is not listed
            // and place stays 0.
            std::stable_sort(list.begin(), list.end(),
                             [](const Entry& a, const Entry& b) { return a.score > b.score; });
            std::int32_t place = 0;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (s.score > 0 && list[i].name == name) place = static_cast<std::int32_t>(i + 1);
            game::sc_taofa_get_rank ranking;
            ranking.selfRank = place;
            ranking.selfScore = s.score;
            for (std::size_t i = 0; i < list.size(); ++i) {
                game::p_rank row;
                row.id = 7'000'000'000'201 + static_cast<std::int64_t>(i);
                row.name = list[i].name;
                row.level = 5;
                row.value = list[i].score;
                ranking.rankList.push_back(row);
            }
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
        case 5: {
            game::sc_taofa_get_onekey_fight costs;
            // The same prices a sweep is charged, so the client can show them beforehand; empty
            // once every wave is beaten.
            costs.costSoldierList = costsFrom(s.wave);
            game::wire::writeFields(out, costs);
            return out.bytes();
        }
        default:
            break;
    }
    return beginReply(r, result::kNotHandled).bytes();
}

}  // namespace sandbox
