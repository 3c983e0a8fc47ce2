/*
 * Answers block 1500 by playing a daily dungeon in two halves, waves of an army at noon and a
 * single boss in the evening. answer() first calls stateAt(), which lets enterPhase() reset the
 * dungeon when a new half begins, and then player(), which drops what the account used up in the
 * half before; this order matters because player() compares with the phase just entered. The wave,
 * the boss, the report and the list of kills are shared by all accounts, while score, shop points,
 * purchases, damage and spent retainers belong to one. Strikes earn the points that the shop
 * commands take.
 */
#include "FubenReplies.h"

#include "MenkeReplies.h"
#include "Records.h"
#include "SandboxLog.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

namespace {

constexpr std::int16_t kReasonFuben = 1500;
constexpr int kItemPush = 30006;
constexpr std::int64_t kDay = 86'400;
// Seconds into the dungeon day. A window includes its start and excludes its end, so 14:00:00
// already belongs to the gap between army and boss.
constexpr std::int64_t kArmyStart = 12 * 3600, kArmyEnd = 14 * 3600;
constexpr std::int64_t kBossStart = 20 * 3600, kBossEnd = 21 * 3600;

// Mirrors of the shipped monster table's full HP (t_fubenMonster bloodNum, waves 1 to 30).
constexpr std::int64_t kWaveHp[] = {
    200'110,        311'181,        483'901,        752'491,         1'170'162,       1'819'660,
    2'829'662,      4'400'265,      6'842'632,      10'640'634,      16'546'717,      25'730'969,
    40'012'939,     62'222'113,     96'758'486,     150'464'266,     233'979'429,     363'849'667,
    565'804'358,    879'853'961,    1'368'216'737,  2'200'000'000,   4'335'019'908,   8'541'998'910,
    16'831'697'878, 33'166'247'903, 65'352'884'062, 128'775'478'845, 253'747'392'937, 500'000'000'000};

// Mirrors of the shipped shop table: id, item, base price.
struct Goods {
    std::int32_t id;
    std::int32_t item;
    std::int64_t price;
};
constexpr Goods kGoods[] = {{1, 5511, 100}, {2, 5512, 100}, {3, 5513, 100}, {4, 5211, 100}, {5, 5221, 200}};

// Strangers of the server, with their damage to the boss and their dungeon score.
struct Stranger {
    const char* name;
    std::int16_t vip;
    // Used for the ranking alone; it is not taken off the boss's hit points.
    std::int64_t damage;
    std::int64_t score;
};
constexpr Stranger kStrangers[] = {{"镇北将军", 8, 9'876'543'210, 52'000},
                                   {"江南才子", 5, 3'200'000'000, 31'500},
                                   {"醉卧沙场", 3, 1'500'000'000, 18'800},
                                   {"西门吹雪", 2, 600'000'000, 9'900},
                                   {"小李飞刀", 0, 120'000'000, 4'200}};

// True only when the reads stayed inside the request and used it up, so a request that is too
// short and one with bytes left over are both refused.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Each earlier purchase raises the price by a fifth, compounded on the base and floored once at
// the end. With base 100 and three bought, 172.8 becomes 172; with four, 207.36 becomes 207.
std::int64_t price(std::int64_t base, std::int32_t bought) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(base) * std::pow(1.2, bought)));
}

// Serves two lists. In the boss ranking value is the damage and warcount is 0; in the wave report
// value is an item id and warcount the number of that item.
void writeRecord(host::ByteBuffer& out, std::int32_t rank, const FubenRow& row) {
    out.WriteInt(rank);
    out.WriteUTF(row.name);
    out.WriteInt(0);  // title
    out.WriteShort(row.viplevel);
    out.WriteInt(row.warcount);
    out.WriteLong(row.value);
}

// The rank is the position plus one, so the rows must arrive in the order they are to be shown.
void writeRecords(host::ByteBuffer& out, const std::vector<FubenRow>& rows) {
    out.WriteShort(static_cast<std::int16_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) writeRecord(out, static_cast<std::int32_t>(i + 1), rows[i]);
}

void writeRank(host::ByteBuffer& out, std::int64_t id, const std::string& name, std::int64_t value) {
    out.WriteLong(id);
    out.WriteUTF(name);
    out.WriteInt(5);  // office grade
    out.WriteLong(value);
}

}  // namespace

bool FubenReplies::serves(const Request& r) {
    return r.block == 1500 && r.command >= 1 && r.command <= 8;
}

// Stores the offset that makes the dungeon day read secondOfDay at nowMs, without touching the
// caller's clock. If the clock stands 50,000 seconds into its day and 43,200 is asked, the shift
// is -6,800 and the army window opens at once.
void FubenReplies::setTimeOfDay(std::int64_t nowMs, std::int64_t secondOfDay) {
    shift_ = secondOfDay - (nowMs / 1000) % kDay;
}

// Returns 0 closed, 1 army fighting, 2 army beaten, 3 waiting for the boss, 4 boss alive, 5 boss
// dead. endsAt is in seconds of the caller's clock, not of the shifted one. enterPhase() must run
// first, since wave_ and bossHp_ decide between 1 and 2 and between 4 and 5.
std::int16_t FubenReplies::stateAt(std::int64_t nowMs, std::int64_t& endsAt) {
    enterPhase(nowMs);
    const std::int64_t now = nowMs / 1000 + shift_;
    const std::int64_t day = now / kDay * kDay - shift_;  // the dungeon day's start in real time
    // The shift cancels out here, which leaves the shifted seconds since the dungeon's midnight.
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
    // After the boss window the next change is tomorrow's army, hence the extra day.
    endsAt = day + kDay + kArmyStart;
    return 0;
}

// Runs on each served request but acts only when the phase number has changed, so progress inside
// a phase is kept.
void FubenReplies::enterPhase(std::int64_t nowMs) {
    const std::int64_t now = nowMs / 1000 + shift_;
    const std::int64_t t = now % kDay;
    // Two numbers per dungeon day, split at 14:00 and not at the boss's start. Day 10 gives 20
    // until 13:59:59 and 21 from 14:00, and midnight starts 22. A fallen boss and its killer
    // therefore stay visible until midnight.
    const std::int64_t phase = now / kDay * 2 + (t >= kArmyEnd ? 1 : 0);
    if (phase == phase_) return;
    phase_ = phase;
    wave_ = fuben::kFirstWave;
    waveHp_ = kWaveHp[0];
    // The killer must go into the history before killer_ is cleared below. The newest kill stays
    // at the front, which command 5 relies on.
    if (!killer_.empty()) kills_.insert(kills_.begin(), {killer_, 0, 0, nowMs});
    bossHp_ = fuben::kBossHp;
    killer_.clear();
    report_ = {{"镇北将军", 8, 3, 5511}, {"江南才子", 5, 1, 5211}};
    // Gives the history two entries to show as long as no boss has been killed.
    if (kills_.empty())
        kills_ = {{"镇北将军", 8, 0, 1'766'923'200'000}, {"江南才子", 5, 0, 1'766'836'800'000}};
}

// Creates the account's record on first use. Spent retainers and boss damage last for one phase,
// so a retainer used on the army is free again for the boss; score, points and purchases carry
// over.
FubenPlayer& FubenReplies::player(const std::string& accountId) {
    FubenPlayer& p = players_[accountId];
    if (p.phase != phase_) {
        p.phase = phase_;
        p.spent.clear();
        p.damage = 0;
    }
    return p;
}

std::optional<Bytes> FubenReplies::answer(const std::string& accountId, const std::string& name, Request& r,
                                          std::int64_t nowMs, std::vector<Bytes>& pushesBefore) {
    if (!serves(r)) return std::nullopt;
    std::int64_t endsAt = 0;
    const std::int16_t state = stateAt(nowMs, endsAt);
    FubenPlayer& me = player(accountId);
    std::int16_t wartype = 0;
    std::int32_t sid = 0;
    // Command 8 carries both fields, so the short has to be read before the int.
    if (r.command == 2 || r.command == 8) wartype = r.fields.ReadShort();
    // For command 7 this is the id of the goods; for the others it is a retainer.
    if (r.command == 3 || r.command == 4 || r.command == 7 || r.command == 8) sid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const bool armyPhase = state == 1 || state == 2;
    const bool bossPhase = state == 4 || state == 5;
    // The client names the fight it means: 2 is the army, 1 the boss. A window left open past its
    // phase gets kWrongPhase and not the other fight's data.
    const bool phaseMatches = (wartype == 2 && armyPhase) || (wartype == 1 && bossPhase);
    const std::vector<Guest>& guests = startingGuests();
    // Accounts share one fixed roster of retainers. The end iterator means an unknown sid, which
    // is tested only in the commands that strike or revive.
    auto striker = std::find_if(guests.begin(), guests.end(), [sid](const Guest& g) { return g.sid == sid; });

    // The damage ranking: strangers and the player, highest first.
    auto damageRows = [&] {
        std::vector<FubenRow> rows;
        for (const Stranger& s : kStrangers) rows.push_back({s.name, s.vip, 0, s.damage});
        // The player is listed only after a strike that did damage. The stable sort leaves a
        // player below a stranger with equal damage.
        if (me.damage > 0) rows.push_back({name, 0, 0, me.damage});
        std::stable_sort(rows.begin(), rows.end(),
                         [](const FubenRow& a, const FubenRow& b) { return a.value > b.value; });
        return rows;
    };

    // The successful reply is opened up front; the refusals below discard it and begin a new one
    // with their own code.
    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 1:
            out.WriteShort(state);
            out.WriteUTF(killer_);
            out.WriteLong(endsAt);
            out.WriteLong(me.score);
            out.WriteLong(me.jifen);
            return out.bytes();
        case 2: {
            if (!phaseMatches) return beginReply(r, fuben::kWrongPhase).bytes();
            const bool boss = wartype == 1;
            // An id of 0 tells that nothing is left to fight, either a dead boss or a cleared
            // army. For the army, wave_ is then 0 and must not index kWaveHp, so both life values
            // fall back to 0.
            out.WriteInt(boss ? (bossHp_ > 0 ? fuben::kBoss : 0) : wave_);
            out.WriteLong(boss ? std::max<std::int64_t>(bossHp_, 0) : (wave_ ? waveHp_ : 0));
            out.WriteLong(boss ? fuben::kBossHp : (wave_ ? kWaveHp[wave_ - fuben::kFirstWave] : 0));
            const std::vector<FubenRow> rows = boss ? damageRows() : report_;
            writeRecords(out, rows);
            out.WriteShort(static_cast<std::int16_t>(me.spent.size()));
            for (std::int32_t s : me.spent) out.WriteInt(s);
            // Stays 0 for the army and for a player who has not yet hurt the boss.
            std::int32_t place = 0;
            if (boss)
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].name == name) place = static_cast<std::int32_t>(i + 1);
            out.WriteInt(place);
            out.WriteLong(me.damage);
            return out.bytes();
        }
        case 3:
        case 4: {
            // Stricter than phaseMatches: a beaten army (2) or a dead boss (5) cannot be struck.
            if (r.command == 3 ? state != 1 : state != 4) return beginReply(r, fuben::kWrongPhase).bytes();
            if (striker == guests.end()) return beginReply(r, fuben::kNotOwned).bytes();
            if (me.spent.contains(sid)) return beginReply(r, fuben::kSpent).bytes();
            // Marked only after all the checks, so a refused strike does not use the retainer up.
            me.spent.insert(sid);
            const std::int64_t damage = striker->fight / 10;
            if (r.command == 4) {
                // May go below zero on the last blow, which is why the values sent are clamped.
                // The player is credited with the full damage, overkill included.
                bossHp_ -= damage;
                me.damage += damage;
                if (bossHp_ <= 0) killer_ = name;
                // A tenth of the points are not tied to size: damage of 2,500,000 gives 25 + 10 =
                // 35 score and 17 shop points. The cap of 5,000 is reached at 499,000,000 damage.
                const std::int32_t addscore =
                    static_cast<std::int32_t>(std::min<std::int64_t>(damage / 100'000 + 10, 5000));
                me.score += addscore;
                me.jifen += addscore / 2;
                out.WriteLong(damage);
                out.WriteLong(std::max<std::int64_t>(bossHp_, 0));
                out.WriteLong(fuben::kBossHp);
                out.WriteInt(addscore);
                out.WriteInt(addscore / 2);
                logInfo("dungeon: boss struck for " + std::to_string(damage) + ", " +
                        std::to_string(bossHp_) + " left");
                return out.bytes();
            }
            // Damage beyond the wave's remaining life is lost; the next wave starts at its full
            // life.
            waveHp_ -= damage;
            const bool fell = waveHp_ <= 0;
            const std::int32_t addscore = fell ? 120 : 20;
            const std::int32_t addshop = fell ? 60 : 10;
            me.score += addscore;
            me.jifen += addshop;
            std::vector<std::int32_t> items;
            if (fell) {
                items = {5511, 2};
                // Newest first, cut to 20 rows so that the report does not grow with the fight.
                report_.insert(report_.begin(), {name, 0, 2, 5511});
                if (report_.size() > 20) report_.resize(20);
                // Wave 0 marks the army as beaten, which stateAt() turns into state 2 until the
                // next phase.
                wave_ = wave_ == fuben::kLastWave ? 0 : wave_ + 1;
                waveHp_ = wave_ ? kWaveHp[wave_ - fuben::kFirstWave] : 0;
                host::ByteBuffer item = beginPush(kItemPush);
                item.WriteBoolean(true);
                item.WriteShort(1);
                item.WriteInt(5511);
                item.WriteInt(2);
                pushesBefore.push_back(item.bytes());
            }
            out.WriteLong(damage);
            out.WriteInt(wave_);
            out.WriteLong(waveHp_);
            out.WriteInt(addscore);
            out.WriteInt(addshop);
            // A strike that leaves the wave standing pays 5,000 money; one that fells it pays
            // items, which the push above also announces.
            writeAward(out,
                       AwardFields{.reasonType = kReasonFuben, .money = fell ? 0 : 5000, .items = items});
            writeRecords(out, report_);
            logInfo("dungeon: wave struck for " + std::to_string(damage) + (fell ? ", fallen" : ""));
            return out.bytes();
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
            // A player without score is left out of the ranking and gets place -1.
            std::int32_t place = -1;
            for (std::size_t i = 0; i < ranking.size(); ++i)
                if (me.score > 0 && ranking[i].name == name) place = static_cast<std::int32_t>(i + 1);
            out.WriteInt(place);
            out.WriteShort(static_cast<std::int16_t>(ranking.size()));
            // The ids are made from the list position, so a name's id changes when its rank does.
            for (std::size_t i = 0; i < ranking.size(); ++i)
                writeRank(out, 7'000'000'000'001 + static_cast<std::int64_t>(i), ranking[i].name,
                          ranking[i].score);
            // As long as today's boss has no killer, the name of the latest earlier one is shown.
            out.WriteUTF(killer_.empty() && !kills_.empty() ? kills_.front().name : killer_);
            out.WriteShort(static_cast<std::int16_t>(kills_.size()));
            for (std::size_t i = 0; i < kills_.size(); ++i)
                writeRank(out, 7'000'000'000'101 + static_cast<std::int64_t>(i), kills_[i].name,
                          kills_[i].value);
            return out.bytes();
        }
        case 6:
            out.WriteShort(static_cast<std::int16_t>(std::size(kGoods)));
            for (const Goods& g : kGoods) {
                // The price sent is for the next unit, so it rises with the account's own
                // purchases.
                const std::int32_t bought = me.bought[g.id];
                out.WriteInt(g.id);
                out.WriteInt(static_cast<std::int32_t>(price(g.price, bought)));
                out.WriteInt(fuben::kShopStock - bought);
                out.WriteInt(fuben::kShopStock);
            }
            return out.bytes();
        case 7: {
            auto g = std::find_if(std::begin(kGoods), std::end(kGoods),
                                  [sid](const Goods& x) { return x.id == sid; });
            if (g == std::end(kGoods)) return beginReply(r, fuben::kUnknownGoods).bytes();
            std::int32_t& bought = me.bought[g->id];
            if (bought >= fuben::kShopStock) return beginReply(r, fuben::kSoldOut).bytes();
            // Taken before the count goes up, which keeps the charge equal to the price command 6
            // quoted.
            const std::int64_t cost = price(g->price, bought);
            if (me.jifen < cost) return beginReply(r, fuben::kNoPoints).bytes();
            me.jifen -= cost;
            ++bought;
            host::ByteBuffer item = beginPush(kItemPush);
            item.WriteBoolean(true);
            item.WriteShort(1);
            item.WriteInt(g->item);
            item.WriteInt(1);
            pushesBefore.push_back(item.bytes());
            out.WriteLong(me.jifen);
            out.WriteInt(g->id);
            return out.bytes();
        }
        case 8:
            if (!phaseMatches) return beginReply(r, fuben::kWrongPhase).bytes();
            if (striker == guests.end()) return beginReply(r, fuben::kNotOwned).bytes();
            if (!me.spent.contains(sid)) return beginReply(r, fuben::kNotSpent).bytes();
            // The retainer may strike again in this phase. Nothing is charged, and the damage and
            // score of its first strike remain.
            me.spent.erase(sid);
            out.WriteInt(sid);
            return out.bytes();
        default:
            break;
    }
    return beginReply(r, fuben::kNoMonster).bytes();
}

}  // namespace sandbox
