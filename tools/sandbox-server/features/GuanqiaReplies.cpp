/*
 * Answers the five stage commands by moving an account's state along one campaign shared by the
 * whole process. States hold an index into that campaign and a copy of the wave's life, so the
 * table has to be loaded before the first account is created. A request finds or creates its
 * account, has its fields checked, and then reads or changes the state. A fight settles strength
 * and losses, queues its pushes, moves the account on after a win, and builds the reply from the
 * state that results.
 */
#include "GuanqiaReplies.h"

#include "Awards.h"
#include "SandboxLog.h"
#include "ShippedTable.h"

#include "client/message/guanqia/guanqiaInfo.h"
#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/message/player/playerPushes.h"

#include <algorithm>
#include <map>

namespace sandbox {

namespace {

using Wave = CampaignWave;

// The first two chapters, for a sandbox started without the data directory.
std::vector<Wave> builtInCampaign() {
    struct Row {
        std::int32_t id;
        std::int64_t life;
        std::int16_t official;
    };
    constexpr Row kRows[] = {
        {10111, 800, 0},  {10112, 930, 0},     {10121, 1060, 0}, {10122, 1190, 0}, {10131, 1320, 0},
        {10132, 1450, 0}, {10141, 1580, 0},    {10142, 1710, 0}, {10143, 1840, 0}, {10151, 1970, 0},
        {10152, 2100, 0}, {10161, 5000000, 1}, {10211, 2360, 0}, {10212, 2490, 0}, {10213, 2620, 0},
        {10214, 2750, 0}, {10221, 2880, 0},    {10222, 3010, 0}, {10231, 3140, 0}, {10232, 3270, 0},
        {10241, 3400, 0}, {10242, 3530, 0},    {10251, 3660, 0}, {10252, 3790, 0}, {10261, 10000000, 2}};
    std::vector<Wave> waves;
    // The id carries the chapter and the boss mark: 10161 / 100 gives chapter 101 and 10161 % 100
    // gives 61, a boss; 10213 gives chapter 102 and 13, a soldier wave.
    for (const Row& r : kRows) waves.push_back({r.id, r.life, r.id % 100 == 61, r.official, r.id / 100});
    return waves;
}

std::vector<Wave>& campaign() {
    // Built on first use. A later load replaces the contents, so no reference to a wave may be
    // held across loadCampaign.
    static std::vector<Wave> waves = builtInCampaign();
    return waves;
}

std::size_t waveCount() {
    return campaign().size();
}

std::optional<std::size_t> indexOf(std::int32_t id) {
    for (std::size_t i = 0; i < waveCount(); ++i)
        if (campaign()[i].id == id) return i;
    return std::nullopt;
}

// Returns false so that each failed check in loadCampaign can log and leave in one statement.
bool refuse(const std::string& path, const std::string& why) {
    logError("wave table " + path + ": " + why + "; the built-in campaign stays");
    return false;
}

// Needs s.wave to be a valid index; the retainers go out in ascending order, as the set keeps
// them.
game::GuanqiaInfo stateOf(const GuanqiaState& s) {
    game::GuanqiaInfo info;
    info.guanQiaSid = campaign()[s.wave].id;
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

// Carries the soldiers left after the fight, not the change.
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

GuanqiaState& GuanqiaReplies::of(const std::string& accountId) {
    auto [it, fresh] = byAccount_.try_emplace(accountId);
    // A new entry has zero life until it enters a wave. The reference returned stays good as other
    // accounts are added, since map nodes do not move.
    if (fresh) enterWave(it->second, jump_.value_or(0));
    return it->second;
}

std::int32_t GuanqiaReplies::chapterOf(const std::string& accountId) {
    const GuanqiaState& s = of(accountId);
    std::int32_t place = 1;
    // Counts changes of chapter along the way, not ids: in the built-in campaign index 11 (10161)
    // is still place 1 and index 12 (10211) is place 2.
    for (std::size_t i = 1; i <= s.wave; ++i)
        if (campaign()[i].chapter != campaign()[i - 1].chapter) ++place;
    // The last boss beaten leaves no chapter to reach: every one of them counts as cleared.
    if (s.wave + 1 == waveCount() && campaign()[s.wave].boss && s.life <= 0) ++place;
    return place;
}

std::int32_t GuanqiaReplies::waveOf(const std::string& accountId) {
    return campaign()[of(accountId).wave].id;
}

bool GuanqiaReplies::loadCampaign(const std::string& path) {
    const ShippedTable table = readShippedTable(path);
    if (!table.error.empty()) return refuse(path, table.error);
    std::size_t bad = 0;
    const auto rows = wholeNumberRows(
        table, {"n_id", "n_monsterLife", "n_boss", "n_tanGuanSid", "n_chapterSid", "n_nextSid"}, bad);
    if (!rows) return refuse(path, "row " + std::to_string(bad) + " is not a wave of whole numbers");
    if (rows->empty()) return refuse(path, "holds no wave");
    // Points into `rows`, which must outlive the walk and stay unchanged; of two rows with one id
    // the later is used.
    std::map<std::int32_t, const std::vector<std::int32_t>*> byId;
    for (const auto& row : *rows) byId[row[0]] = &row;
    // The campaign runs from the first row along each wave's next one, to the wave whose next is 0.
    std::vector<Wave> waves;
    for (std::int32_t id = rows->front()[0]; id != 0;) {
        const auto it = byId.find(id);
        if (it == byId.end()) return refuse(path, "names a next wave " + std::to_string(id) + " it lacks");
        // A walk without repeats cannot take more steps than there are rows. Two rows naming each
        // other fill two places and are refused at the third step.
        if (waves.size() >= rows->size()) return refuse(path, "its waves run in a circle");
        const std::vector<std::int32_t>& r = *it->second;
        if (r[4] == 0) return refuse(path, "wave " + std::to_string(id) + " names no chapter");
        // The cap keeps a large official id from wrapping when narrowed to 16 bits.
        waves.push_back({id, r[1], r[2] != 0, static_cast<std::int16_t>(std::min(r[3], 32767)), r[4]});
        id = r[5];
    }
    // Replaced only once the whole walk has succeeded, so a refusal halfway leaves the old
    // campaign whole.
    campaign() = std::move(waves);
    logInfo("wave table: " + std::to_string(waveCount()) + " waves from " + path);
    return true;
}

// Resets what belongs to one wave; wins, captured officials and the last fight's time carry over.
// The index must lie within the campaign.
void GuanqiaReplies::enterWave(GuanqiaState& s, std::size_t index) {
    s.wave = index;
    s.juqing = 0;
    s.maxLife = s.life = campaign()[index].life;
    s.menke.clear();
}

void GuanqiaReplies::loseNext(std::int64_t soldiers, int count) {
    // Replaces any script still pending rather than adding to it; a count of 0 cancels it.
    scriptedLoss_ = soldiers;
    scriptedCount_ = count;
}

bool GuanqiaReplies::jumpTo(std::int32_t waveId) {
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
            // The field is read before the completeness check and the fight comes after it, so a
            // malformed request changes neither stage nor estate.
            const std::int16_t sid = game::wire::read<game::cs_guanqiaFIGHT_fields>(r.fields).menkeSid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            return fight(s, estate, r, sid, pushes);
        }
        case 3:
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            s.juqing = 1;
            return beginReply(r, result::kOk).bytes();
        case 4: {
            const std::int32_t sid =
                game::wire::read<game::cs_guanqiaADD_MENKE_FIGHT_COUNT_fields>(r.fields).menkeSid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // Erasing a retainer that has not struck does nothing and is still answered as a
            // success.
            s.menke.erase(static_cast<std::int16_t>(sid));
            logInfo("stages: retainer " + std::to_string(sid) + " revived for wave " +
                    std::to_string(campaign()[s.wave].id));
            return beginReply(r, result::kOk).bytes();
        }
        default: {
            const std::int32_t wave = game::wire::read<game::cs_ONE_KEY_FIGHT_fields>(r.fields).fightSid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // The client names the wave it means to fight, so a request repeated after a win is
            // refused instead of fighting the next wave.
            if (wave != campaign()[s.wave].id) return beginReply(r, kWrongWave).bytes();
            // Retainer 0 stands for the player's soldiers, so on a boss wave this command ends in
            // kWrongWave.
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
    // Bound to the campaign's entry, not to the state, so it still names the wave fought after
    // enterWave has moved the account on.
    const Wave& wave = campaign()[s.wave];
    // A boss needs a retainer and a soldier wave must come without one. The last boss stays
    // current at zero life once beaten and takes no more strikes.
    if (wave.boss != (menkeSid != 0) || (wave.boss && s.life <= 0)) return beginReply(r, kWrongWave).bytes();
    if (wave.boss && s.menke.count(menkeSid)) return beginReply(r, kStruck).bytes();
    // Derived from the wave's index, not the clock, so the same wave gives the same time: index 3
    // adds 180,000 ms.
    s.fightTime = 1'798'000'000'000 + static_cast<std::int64_t>(s.wave) * 60'000;
    bool win = false;
    std::int64_t loss = 0;  // the player's soldiers lost, or the boss's life a strike takes
    if (wave.boss) {
        // The share is of full life, so strikes do not shrink as the boss weakens. At 5,000,000
        // life retainer 3 takes 2,003,000, retainer 4 then 2,004,000, and a third strike only the
        // 993,000 left.
        loss = std::min(s.maxLife * 2 / 5 + static_cast<std::int64_t>(menkeSid) * 1000, s.life);
        s.life -= loss;
        win = s.life <= 0;
        if (!win) s.menke.insert(menkeSid);
    } else if (scriptedCount_ > 0) {
        // Boss strikes do not use up the script, since they are settled in the branch before.
        --scriptedCount_;
        loss = std::min(scriptedLoss_, estate.soldier);
        s.life -= s.life / 3;
    } else if (estate.soldier > s.life) {
        win = true;
        // A win leaves at least one soldier: against 800 life, 2000 soldiers lose 1200, but 1000
        // lose 999.
        loss = std::min(s.life * 3 / 2, estate.soldier - 1);
    } else {
        // Equal numbers lose too. All soldiers fall and the enemy loses half their count, which
        // lasts into the next try: 500 against 800 leaves 550.
        loss = estate.soldier;
        s.life -= estate.soldier / 2;
    }
    if (!wave.boss) {
        // Taken off only here, after the branches above have read the full count.
        estate.soldier -= loss;
        pushes.push_back(soldierPush(estate.soldier));
    }
    const std::int32_t exp = win ? (wave.boss ? 120 : 30) : 0;
    // Paid on the wave's full life in the table, not on what earlier fights left of it: 800 life
    // pays 8000.
    const std::int64_t money = win ? wave.life * 10 : 0;
    if (win) {
        estateGains_.money(estate, money, pushes);
        ++s.wins;
        if (wave.official) s.captured.push_back(wave.official);
        const bool last = s.wave + 1 >= waveCount();
        // With no wave to enter, the account stays on the last one at zero life, which chapterOf
        // reads as the campaign cleared when that wave is a boss.
        if (last)
            s.life = 0;
        else
            enterWave(s, s.wave + 1);
        estateGains_.exp(estate, exp, pushes, 7502);
    }
    // The outcome, the wave and the loss by hand around the reward and the stage state: the client
    // reads the fight reply by hand (sc_guanqiaFIGHT::readWire), and its record logs itself through
    // code in the client library, which the sandbox does not link.
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteByte(win ? 1 : 0);
    // The id is that of the wave just fought, while the state written below already shows the next
    // wave after a win.
    out.WriteInt(wave.id);
    game::wire::write(out, fightAward(money, exp, win && wave.boss ? 150 : 0, win && wave.boss ? 20 : 0));
    game::wire::writeFields(out, stateOf(s));
    out.WriteLong(loss);
    logInfo("stages: wave " + std::to_string(wave.id) + (win ? " won" : " lost") + ", loss " +
            std::to_string(loss));
    return out.bytes();
}

}  // namespace sandbox
