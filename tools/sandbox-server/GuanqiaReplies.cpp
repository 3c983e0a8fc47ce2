/*
 * Plays a stage campaign for block 7500 in which each account stands at one wave of a fixed list.
 * answer() finds the account's state through of(), reads and checks the fields, and passes both
 * kinds of fight request to fight(). That method works out losses from the estate's soldiers or
 * the boss's life, pays rewards through EstateReplies and moves the account on with enterWave().
 * loseNext() and jumpTo() steer the outcome from outside: the first scripts defeats, the second
 * moves all accounts to a chosen wave.
 */
#include "GuanqiaReplies.h"

#include "Records.h"
#include "SandboxLog.h"

#include "client/message/guanqia/guanqiaInfo.h"
#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/message/player/playerPushes.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

// The order in kWaves is the order of play: an account holds an index into it, and winning moves
// to the next entry.
struct Wave {
    std::int32_t id;
    // Full life, which also sets the prize: a win pays ten times this in money.
    std::int64_t life;
    bool boss;
    std::int16_t official;  // the corrupt official taken when the boss falls, 0 none
};

// The campaign as the client's tables lay it out: chapter 1 (stages 1011 to 1016) and chapter 2.
constexpr std::array<Wave, 25> kWaves{{
    {10111, 800, false, 0},     {10112, 930, false, 0},  {10121, 1060, false, 0}, {10122, 1190, false, 0},
    {10131, 1320, false, 0},    {10132, 1450, false, 0}, {10141, 1580, false, 0}, {10142, 1710, false, 0},
    {10143, 1840, false, 0},    {10151, 1970, false, 0}, {10152, 2100, false, 0}, {10161, 5000000, true, 1},
    {10211, 2360, false, 0},    {10212, 2490, false, 0}, {10213, 2620, false, 0}, {10214, 2750, false, 0},
    {10221, 2880, false, 0},    {10222, 3010, false, 0}, {10231, 3140, false, 0}, {10232, 3270, false, 0},
    {10241, 3400, false, 0},    {10242, 3530, false, 0}, {10251, 3660, false, 0}, {10252, 3790, false, 0},
    {10261, 10000000, true, 2},
}};

constexpr std::size_t waveCount() {
    return kWaves.size();
}

// Empty when no wave has this id.
std::optional<std::size_t> indexOf(std::int32_t id) {
    for (std::size_t i = 0; i < waveCount(); ++i)
        if (kWaves[i].id == id) return i;
    return std::nullopt;
}

game::GuanqiaInfo stateOf(const GuanqiaState& s) {
    game::GuanqiaInfo info;
    // The state holds an index, while the client is sent the wave's id.
    info.guanQiaSid = kWaves[s.wave].id;
    info.juqing = s.juqing;
    info.fightTime = s.fightTime;
    info.maxLife = s.maxLife;
    info.life = s.life;
    info.menke.assign(s.menke.begin(), s.menke.end());
    return info;
}

// A reward of money, political achievement, prestige and its cap; every other part empty.
game::p_award fightAward(std::int64_t money, std::int32_t exp, std::int32_t prestige,
                         std::int32_t prestigeMax) {
    return awardOf(AwardFields{
        .reasonType = 7500, .money = money, .exp = exp, .prestigeMax = prestigeMax, .prestige = prestige});
}

// Carries the number of soldiers left after the fight, not the change.
Bytes soldierPush(std::int64_t total) {
    game::sc_broadcast_resetSoldier soldiers;
    soldiers.reasonType = 7500;  // a stage fight
    soldiers.soldier = total;
    return pushOf(30009, soldiers);
}

}  // namespace

bool GuanqiaReplies::serves(int block, int command) {
    return block == 7500 && command >= 1 && command <= 5;
}

// Creates the account on first request, at the wave of the last jumpTo() or else at the first
// wave. enterWave() has to run for a new entry, since it fills in the life.
GuanqiaState& GuanqiaReplies::of(const std::string& accountId) {
    auto [it, fresh] = byAccount_.try_emplace(accountId);
    if (fresh) enterWave(it->second, jump_.value_or(0));
    return it->second;
}

std::int32_t GuanqiaReplies::chapterOf(const std::string& accountId) {
    // Waves 101xx are chapter 1's, 102xx chapter 2's.
    return kWaves[of(accountId).wave].id / 100 - 100;
}

// Clears what belongs to a single wave: the story mark, the damage done and the retainers that
// struck. The captured officials and the last fight time are kept.
void GuanqiaReplies::enterWave(GuanqiaState& s, std::size_t index) {
    s.wave = index;
    s.juqing = 0;
    s.maxLife = s.life = kWaves[index].life;
    s.menke.clear();
}

// The script is shared by all accounts. Fights against ordinary waves use it up, while boss
// strikes leave it alone.
void GuanqiaReplies::loseNext(std::int64_t soldiers, int count) {
    scriptedLoss_ = soldiers;
    scriptedCount_ = count;
}

bool GuanqiaReplies::jumpTo(std::int32_t waveId) {
    // An unknown id changes nothing.
    const auto index = indexOf(waveId);
    if (!index) return false;
    for (auto& [account, s] : byAccount_) enterWave(s, *index);
    jump_ = index;  // accounts that first ask later start there too
    return true;
}

std::optional<Bytes> GuanqiaReplies::answer(const std::string& accountId, Request& r, EstateState& estate,
                                            std::vector<Bytes>& pushes) {
    GuanqiaState& s = of(accountId);
    switch (r.command) {
        case 1:
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            return info(s, r);
        case 2: {
            const std::int16_t sid = game::wire::read<game::cs_guanqiaFIGHT_fields>(r.fields).menkeSid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            return fight(s, estate, r, sid, pushes);
        }
        case 3:
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // Holds until the next wave is entered, which sets it back to 0.
            s.juqing = 1;
            return beginReply(r, result::kOk).bytes();
        case 4: {
            const std::int32_t sid =
                game::wire::read<game::cs_guanqiaADD_MENKE_FIGHT_COUNT_fields>(r.fields).menkeSid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // Lets the retainer strike the current boss again. One that has not struck is simply
            // not found, and the reply is still a success.
            s.menke.erase(static_cast<std::int16_t>(sid));
            logInfo("stages: retainer " + std::to_string(sid) + " revived for wave " +
                    std::to_string(kWaves[s.wave].id));
            return beginReply(r, result::kOk).bytes();
        }
        default: {
            // Command 5 names the wave it means, so a request repeated after a win is refused and
            // does not fight the following wave. It passes retainer 0 and so cannot be used on a
            // boss.
            const std::int32_t wave = game::wire::read<game::cs_ONE_KEY_FIGHT_fields>(r.fields).fightSid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (wave != kWaves[s.wave].id) return beginReply(r, kWrongWave).bytes();
            return fight(s, estate, r, 0, pushes);
        }
    }
}

Bytes GuanqiaReplies::info(const GuanqiaState& s, Request& r) {
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, stateOf(s));
    return out.bytes();
}

Bytes GuanqiaReplies::fight(GuanqiaState& s, EstateState& estate, Request& r, std::int16_t menkeSid,
                            std::vector<Bytes>& pushes) {
    const Wave& wave = kWaves[s.wave];
    // A boss needs a retainer and an ordinary wave must come without one. The life test covers the
    // final boss, which stays current with life 0 once it has fallen.
    if (wave.boss != (menkeSid != 0) || (wave.boss && s.life <= 0)) return beginReply(r, kWrongWave).bytes();
    if (wave.boss && s.menke.count(menkeSid)) return beginReply(r, kStruck).bytes();
    // Built from the wave's index and no clock, so the same wave gives the same time on each run.
    // It must be set before a win moves the index.
    s.fightTime = 1'798'000'000'000 + static_cast<std::int64_t>(s.wave) * 60'000;
    bool win = false;
    std::int64_t loss = 0;  // the player's soldiers lost, or the boss's life a strike takes
    if (wave.boss) {
        // Two fifths of full life plus 1,000 per sid, cut to what is left. On the 5,000,000 boss,
        // retainer 3 takes 2,003,000 and retainer 4 takes 2,004,000, so a third strike takes the
        // last 993,000.
        loss = std::min(s.maxLife * 2 / 5 + static_cast<std::int64_t>(menkeSid) * 1000, s.life);
        s.life -= loss;
        win = s.life <= 0;
        if (!win) s.menke.insert(menkeSid);
    } else if (scriptedCount_ > 0) {
        --scriptedCount_;
        loss = std::min(scriptedLoss_, estate.soldier);
        // Takes a third off, rounded down, so a scripted defeat never brings the wave to 0: 800
        // becomes 534.
        s.life -= s.life / 3;
    } else if (estate.soldier > s.life) {
        win = true;
        // A win leaves at least one soldier. With 1,000 against a life of 800, the loss is the
        // smaller of 1,200 and 999.
        loss = std::min(s.life * 3 / 2, estate.soldier - 1);
    } else {
        loss = estate.soldier;
        // Losing costs the whole army but wears the wave down by half its number: 600 soldiers
        // against 800 leave a life of 500. An army no larger than the life cannot bring it to 0
        // this way.
        s.life -= estate.soldier / 2;
    }
    if (!wave.boss) {
        estate.soldier -= loss;
        pushes.push_back(soldierPush(estate.soldier));
    }
    const std::int32_t exp = win ? (wave.boss ? 120 : 30) : 0;
    const std::int64_t money = win ? wave.life * 10 : 0;
    if (win) {
        EstateReplies::gainMoney(estate, money, pushes);
        if (wave.official) s.captured.push_back(wave.official);
        // With no wave after the last boss, the index stays and life 0 marks the campaign as
        // finished.
        const bool last = s.wave + 1 >= waveCount();
        if (last)
            s.life = 0;
        else
            enterWave(s, s.wave + 1);
        EstateReplies::gainExp(estate, exp, pushes, 7502);
    }
    // The outcome, the wave and the loss by hand around the reward and the stage state: the client
    // reads the fight reply by hand (sc_guanqiaFIGHT::readWire), and its record logs itself through
    // code in the client library, which the sandbox does not link.
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteByte(win ? 1 : 0);
    // The wave just fought, still held by the reference taken at the top. The state written
    // further down already describes the next one after a win.
    out.WriteInt(wave.id);
    game::wire::write(out, fightAward(money, exp, win && wave.boss ? 150 : 0, win && wave.boss ? 20 : 0));
    game::wire::writeFields(out, stateOf(s));
    // Soldiers for an ordinary wave, the boss's life for a strike.
    out.WriteLong(loss);
    logInfo("stages: wave " + std::to_string(wave.id) + (win ? " won" : " lost") + ", loss " +
            std::to_string(loss));
    return out.bytes();
}

}  // namespace sandbox
