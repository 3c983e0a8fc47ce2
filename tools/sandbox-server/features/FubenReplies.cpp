/*
 * Answers the dungeon's requests from one battle shared by all accounts and a record kept for
 * each. A request first goes through stateAt, which turns the clock into a state and, through
 * enterPhase, resets the waves and the boss when a new phase has begun. Only then is the player's
 * record fetched, since player compares it with the current phase. The body is read and checked
 * next, and the command's case runs last. No timer is involved: a change of phase takes effect
 * with the next call.
 */
#include "FubenReplies.h"

#include "Awards.h"
#include "Retainers.h"
#include "SandboxLog.h"
#include "TableCells.h"

#include "client/message/fuben/fubenMsgs.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

namespace {

constexpr std::int16_t kReasonFuben = 1500;
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kArmyStart = 12 * 3600, kArmyEnd = 14 * 3600;
constexpr std::int64_t kBossStart = 20 * 3600, kBossEnd = 21 * 3600;

// Mirrors of the shipped monster table's full HP (t_fubenMonster bloodNum, waves 1 to 30).
constexpr std::int64_t kWaveHp[] = {
    200'110,        311'181,        483'901,        752'491,         1'170'162,       1'819'660,
    2'829'662,      4'400'265,      6'842'632,      10'640'634,      16'546'717,      25'730'969,
    40'012'939,     62'222'113,     96'758'486,     150'464'266,     233'979'429,     363'849'667,
    565'804'358,    879'853'961,    1'368'216'737,  2'200'000'000,   4'335'019'908,   8'541'998'910,
    16'831'697'878, 33'166'247'903, 65'352'884'062, 128'775'478'845, 253'747'392'937, 500'000'000'000};

// The goods of the shipped shop table (t_fubenShop, TableCells.h): id, item, base price, the
// purchases open to the player.
struct Goods {
    std::int32_t id;
    std::int32_t item;
    std::int64_t price;
    std::int32_t stock;
};
std::vector<Goods> shopGoods() {
    std::vector<Goods> out;
    for (const std::int64_t id : tableRows("t_fubenShop", "n_itemId"))
        out.push_back({static_cast<std::int32_t>(id),
                       static_cast<std::int32_t>(tableInt("t_fubenShop", id, "n_itemId")),
                       tableInt("t_fubenShop", id, "n_exchangeScore"),
                       static_cast<std::int32_t>(tableInt("t_fubenShop", id, "n_exchangeNum"))});
    return out;
}

// Strangers of the server, with their damage to the boss and their dungeon score.
struct Stranger {
    const char* name;
    std::int16_t vip;
    std::int64_t damage;
    std::int64_t score;
};
constexpr Stranger kStrangers[] = {{"镇北将军", 8, 9'876'543'210, 52'000},
                                   {"江南才子", 5, 3'200'000'000, 31'500},
                                   {"醉卧沙场", 3, 1'500'000'000, 18'800},
                                   {"西门吹雪", 2, 600'000'000, 9'900},
                                   {"小李飞刀", 0, 120'000'000, 4'200}};

// The price grows by a fifth with each purchase already made and is rounded down once, from the
// base: 101 becomes 121 after one purchase and 145 after two. The shop list and the purchase both
// call this with the same count, so they agree.
std::int64_t price(std::int64_t base, std::int32_t bought) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(base) * std::pow(1.2, bought)));
}

// The rows in order, placed from 1.
std::vector<game::p_warzone_record> records(const std::vector<FubenRow>& rows) {
    std::vector<game::p_warzone_record> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        game::p_warzone_record rec;
        rec.rank = static_cast<std::int32_t>(i + 1);
        rec.name = rows[i].name;
        rec.title = 0;
        rec.viplevel = rows[i].viplevel;
        rec.warcount = rows[i].warcount;
        rec.value = rows[i].value;
        out.push_back(rec);
    }
    return out;
}

game::p_rank rank(std::int64_t id, const std::string& name, std::int64_t value) {
    game::p_rank row;
    row.id = id;
    row.name = name;
    row.level = 5;  // office grade
    row.value = value;
    return row;
}

}  // namespace

bool FubenReplies::serves(const Request& r) {
    return r.block == 1500 && r.command >= 1 && r.command <= 8;
}

// Keeps an offset rather than a time, so the dungeon's clock goes on running with the real one. If
// nowMs lies 36,000 seconds into its day, asking for second 43,200 gives a shift of 7,200, two
// hours ahead.
void FubenReplies::setTimeOfDay(std::int64_t nowMs, std::int64_t secondOfDay) {
    shift_ = secondOfDay - (nowMs / 1000) % kDay;
}

// State 0 is closed, 1 a wave to fight, 2 no wave left, 3 the wait for the boss, 4 the boss
// standing and 5 the boss felled. enterPhase must run first: wave_ and bossHp_ decide between 1
// and 2 and between 4 and 5, and would otherwise still be the last phase's. endsAt is in seconds,
// not milliseconds.
std::int16_t FubenReplies::stateAt(std::int64_t nowMs, std::int64_t& endsAt) {
    enterPhase(nowMs);
    const std::int64_t now = nowMs / 1000 + shift_;
    // Taking shift_ off again makes endsAt a real time. With a shift of 7,200 and a clock at
    // second 36,000, now is 43,200, day is -7,200 and the army phase ends at -7,200 + 50,400 =
    // 43,200, two hours from the real time.
    const std::int64_t day = now / kDay * kDay - shift_;  // the dungeon day's start in real time
    const std::int64_t t = now - (day + shift_);
    if (t < kArmyStart) {
        endsAt = day + kArmyStart;
        return 0;
    }
    if (t < kArmyEnd) {
        endsAt = day + kArmyEnd;
        return wave_ == 0 ? 2 : 1;
    }
    if (t < kBossStart) {
        endsAt = day + kBossStart;
        return 3;
    }
    if (t < kBossEnd) {
        endsAt = day + kBossEnd;
        return bossHp_ <= 0 ? 5 : 4;
    }
    endsAt = day + kDay + kArmyStart;
    return 0;
}

void FubenReplies::enterPhase(std::int64_t nowMs) {
    const std::int64_t now = nowMs / 1000 + shift_;
    const std::int64_t t = now % kDay;
    // Two phases a day, numbered in sequence: an even one from midnight to 14:00 and an odd one
    // from 14:00 on. Day 100 gives 200 at 13:00 and 201 at 14:00. The boss is thus made ready
    // hours before it opens, and its defeat stays in force until midnight.
    const std::int64_t phase = now / kDay * 2 + (t >= kArmyEnd ? 1 : 0);
    if (phase == phase_) return;
    phase_ = phase;
    wave_ = fuben::kFirstWave;
    waveHp_ = kWaveHp[0];
    // The killer must go to the front of the list before killer_ is cleared, and before the empty
    // test below, which fills in sample kills only when no real one is held.
    if (!killer_.empty()) kills_.insert(kills_.begin(), {killer_, 0, 0, nowMs});
    bossHp_ = fuben::kBossHp;
    killer_.clear();
    report_ = {{"镇北将军", 8, 3, 5511}, {"江南才子", 5, 1, 5211}};
    if (kills_.empty()) {
        // The two boss phases before today's, each felled half an hour in, by the dungeon's clock.
        const std::int64_t felled = (now / kDay - 1) * kDay + kBossStart + 1800 - shift_;
        kills_ = {{"镇北将军", 8, 0, felled * 1000}, {"江南才子", 5, 0, (felled - kDay) * 1000}};
    }
}

FubenPlayer& FubenReplies::player(const std::string& accountId) {
    FubenPlayer& p = players_[accountId];
    // A record from an earlier phase drops its spent retainers and boss damage when next used, so
    // no pass over all accounts is needed. Score, points and purchases carry over. phase_ must be
    // current by now, which is why answer calls stateAt first.
    if (p.phase != phase_) {
        p.phase = phase_;
        p.spent.clear();
        p.damage = 0;
    }
    return p;
}

std::optional<Bytes> FubenReplies::answer(const std::string& accountId, const std::string& name,
                                          const std::vector<Guest>& guests, Request& r, std::int64_t nowMs,
                                          Purse& purse) {
    if (!serves(r)) return std::nullopt;
    std::int64_t endsAt = 0;
    const std::int16_t state = stateAt(nowMs, endsAt);
    FubenPlayer& me = player(accountId);
    std::int16_t wartype = 0;
    std::int32_t sid = 0;
    switch (r.command) {
        case 2:
            wartype = game::wire::read<game::cs_WarZone_EnterWar_fields>(r.fields).wartype;
            break;
        case 3:
            sid = game::wire::read<game::cs_WarZone_AttackMongolia_fields>(r.fields).sid;
            break;
        case 4:
            sid = game::wire::read<game::cs_WarZone_AttackVormek_fields>(r.fields).sid;
            break;
        case 7:
            sid = game::wire::read<game::cs_WarZone_GetWarBuy_fields>(r.fields).itemid;
            break;
        case 8: {
            const auto token = game::wire::read<game::cs_WarZone_UseToken_fields>(r.fields);
            wartype = token.wartype;
            sid = token.sid;
            break;
        }
        default:
            break;
    }
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const bool armyPhase = state == 1 || state == 2;
    const bool bossPhase = state == 4 || state == 5;
    // The request's numbering, 2 for the army and 1 for the boss, is not the state's. States 2 and
    // 5 count as well, so a finished battle can still be entered.
    const bool phaseMatches = (wartype == 2 && armyPhase) || (wartype == 1 && bossPhase);
    auto striker = std::find_if(guests.begin(), guests.end(), [sid](const Guest& g) { return g.sid == sid; });

    // The damage ranking: strangers and the player, highest first.
    auto damageRows = [&] {
        std::vector<FubenRow> rows;
        for (const Stranger& s : kStrangers) rows.push_back({s.name, s.vip, 0, s.damage});
        if (me.damage > 0) rows.push_back({name, 0, 0, me.damage});
        // The sort is stable and the player is added last, so on equal damage the strangers stay
        // ahead.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const FubenRow& a, const FubenRow& b) { return a.value > b.value; });
        return rows;
    };

    switch (r.command) {
        case 1: {
            game::sc_WarZone_GetNowWar now;
            now.state = state;
            now.name = killer_;
            now.timediff = endsAt;
            now.score = me.score;
            now.jifen = me.jifen;
            return okReply(r, now);
        }
        case 2: {
            if (!phaseMatches) return beginReply(r, fuben::kWrongPhase).bytes();
            const bool boss = wartype == 1;
            game::sc_WarZone_EnterWar war;
            // A sid of 0 says that nothing is left to fight, and the hit points are then 0 too. A
            // wave's table index is its number less kFirstWave, so wave_ has to be tested for 0
            // before it is used as one.
            war.sid = boss ? (bossHp_ > 0 ? fuben::kBoss : 0) : wave_;
            war.hp = boss ? std::max<std::int64_t>(bossHp_, 0) : (wave_ ? waveHp_ : 0);
            war.maxhp = boss ? fuben::kBossHp : (wave_ ? kWaveHp[wave_ - fuben::kFirstWave] : 0);
            const std::vector<FubenRow> rows = boss ? damageRows() : report_;
            war.record = records(rows);
            war.guests.assign(me.spent.begin(), me.spent.end());
            if (boss)
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].name == name) war.playerrank = static_cast<std::int32_t>(i + 1);
            war.damage = me.damage;
            return okReply(r, war);
        }
        case 3:
        case 4: {
            // Striking needs more than the right phase: the state must be 1 or 4, with an enemy
            // still standing. That keeps wave_ from being 0 below and lets killer_ be set only
            // once in a phase.
            if (r.command == 3 ? state != 1 : state != 4) return beginReply(r, fuben::kWrongPhase).bytes();
            if (striker == guests.end()) return beginReply(r, fuben::kNotOwned).bytes();
            if (me.spent.contains(sid)) return beginReply(r, fuben::kSpent).bytes();
            me.spent.insert(sid);
            const std::int64_t damage = striker->fight / 10;
            if (r.command == 4) {
                bossHp_ -= damage;
                me.damage += damage;
                if (bossHp_ <= 0) killer_ = name;
                // A retainer with a fight of 5,000,000 deals 500,000, worth 500,000 / 100,000 + 10
                // = 15 score and 7 shop points. The cap of 5,000 is reached at 499,000,000 damage
                // and is applied in 64 bits, before the narrowing cast.
                const std::int32_t addscore =
                    static_cast<std::int32_t>(std::min<std::int64_t>(damage / 100'000 + 10, 5000));
                me.score += addscore;
                me.jifen += addscore / 2;
                game::sc_WarZone_AttackVormek struck;
                struck.damage = damage;
                struck.monsterhp = std::max<std::int64_t>(bossHp_, 0);
                struck.monstermaxhp = fuben::kBossHp;
                struck.addscore = addscore;
                struck.addshopscore = addscore / 2;
                logInfo("dungeon: boss struck for " + std::to_string(damage) + ", " +
                        std::to_string(bossHp_) + " left");
                return okReply(r, struck);
            }
            waveHp_ -= damage;
            const bool fell = waveHp_ <= 0;
            const std::int32_t addscore = fell ? 120 : 20;
            const std::int32_t addshop = fell ? 60 : 10;
            me.score += addscore;
            me.jifen += addshop;
            std::vector<std::int32_t> items;
            if (fell) {
                items = {5511, 2};
                report_.insert(report_.begin(), {name, 0, 2, 5511});
                if (report_.size() > 20) report_.resize(20);
                // After the last wave wave_ becomes 0, which stateAt reports as state 2 until the
                // phase ends. Damage beyond what the fallen wave had left is dropped: the next one
                // starts at its full hit points.
                wave_ = wave_ == fuben::kLastWave ? 0 : wave_ + 1;
                waveHp_ = wave_ ? kWaveHp[wave_ - fuben::kFirstWave] : 0;
                purse.creditItems({{5511, 2}});
            }
            game::sc_WarZone_AttackMongolia struck;
            struck.damage = damage;
            // By now wave_ has moved on, so after a fall these fields carry the next wave's number
            // and hit points, or 0 and 0 when none is left.
            struck.monsterid = wave_;
            struck.monsterhp = waveHp_;
            struck.addscore = addscore;
            struck.addshopscore = addshop;
            struck.award.reasonType = kReasonFuben;
            struck.award.money = fell ? 0 : 5000;
            struck.award.itemList = items;
            struck.record = records(report_);
            logInfo("dungeon: wave struck for " + std::to_string(damage) + (fell ? ", fallen" : ""));
            return okReply(r, struck);
        }
        case 5: {
            struct Scored {
                std::string name;
                std::int64_t score;
            };
            std::vector<Scored> ranking;
            for (const Stranger& s : kStrangers) ranking.push_back({s.name, s.score});
            if (me.score > 0) ranking.push_back({name, me.score});
            std::stable_sort(ranking.begin(), ranking.end(),
                             [](const Scored& a, const Scored& b) { return a.score > b.score; });
            game::sc_WarZone_GetWarRank ranks;
            ranks.rankcount = -1;
            for (std::size_t i = 0; i < ranking.size(); ++i)
                if (me.score > 0 && ranking[i].name == name)
                    ranks.rankcount = static_cast<std::int32_t>(i + 1);
            for (std::size_t i = 0; i < ranking.size(); ++i)
                ranks.scoreranklist.push_back(rank(7'000'000'000'001 + static_cast<std::int64_t>(i),
                                                   ranking[i].name, ranking[i].score));
            // Until a boss falls in the current phase, the latest recorded killer is named. Once
            // it falls killer_ is used, since the kill list takes that name in only when the next
            // phase begins.
            ranks.vormekkillername = killer_.empty() && !kills_.empty() ? kills_.front().name : killer_;
            for (std::size_t i = 0; i < kills_.size(); ++i)
                ranks.killranklist.push_back(
                    rank(7'000'000'000'101 + static_cast<std::int64_t>(i), kills_[i].name, kills_[i].value));
            return okReply(r, ranks);
        }
        case 6: {
            game::sc_WarZone_GetWarShop shop;
            for (const Goods& g : shopGoods()) {
                const std::int32_t bought = me.bought[g.id];
                game::p_warzone_shop goods;
                goods.itemid = g.id;
                goods.price = static_cast<std::int32_t>(price(g.price, bought));
                // What is left to buy, not what was bought: 3 taken from a stock of 5 gives 2.
                goods.buycount = g.stock - bought;
                goods.maxbuycount = g.stock;
                shop.items.push_back(goods);
            }
            return okReply(r, shop);
        }
        case 7: {
            const std::vector<Goods> goods = shopGoods();
            auto g = std::find_if(goods.begin(), goods.end(), [sid](const Goods& x) { return x.id == sid; });
            if (g == goods.end()) return beginReply(r, fuben::kUnknownGoods).bytes();
            std::int32_t& bought = me.bought[g->id];
            if (bought >= g->stock) return beginReply(r, fuben::kSoldOut).bytes();
            // The cost is worked out before bought, a reference into the player's record, is
            // raised; afterwards it would be the next purchase's price. Every test comes before
            // the points are taken, so a refusal costs nothing.
            const std::int64_t cost = price(g->price, bought);
            if (me.jifen < cost) return beginReply(r, fuben::kNoPoints).bytes();
            me.jifen -= cost;
            ++bought;
            purse.creditItems({{g->item, 1}});
            game::sc_WarZone_GetWarBuy purchase;
            purchase.jifen = me.jifen;
            purchase.itemId = g->id;
            return okReply(r, purchase);
        }
        case 8: {
            if (!phaseMatches) return beginReply(r, fuben::kWrongPhase).bytes();
            if (striker == guests.end()) return beginReply(r, fuben::kNotOwned).bytes();
            // Tested before the battle order is charged, so asking for a retainer that has not
            // struck uses none up.
            if (!me.spent.contains(sid)) return beginReply(r, fuben::kNotSpent).bytes();
            // The prompt names one battle order; the restore takes it, and none held refuses it.
            if (!purse.chargeItem(fuben::kBattleOrder, 1)) return beginReply(r, kShortOfItems).bytes();
            me.spent.erase(sid);
            game::sc_WarZone_UseToken restored;
            restored.sid = sid;
            return okReply(r, restored);
        }
        default:
            break;
    }
    return beginReply(r, fuben::kNoMonster).bytes();
}

}  // namespace sandbox
