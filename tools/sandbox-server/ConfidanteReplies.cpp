/*
 * Answers the requests of blocks 2000 (confidantes, energy, ranks) and 2400 (laundry-house seats)
 * by reading and changing one role's ConfidanteState. confidanteReply picks the block handler,
 * which parses the fields, checks them against the state, takes payment from the Purse, applies
 * the change and returns the reply bytes. Changes the client must see on a confidante go into the
 * caller's pushes vector as full records. seedConfidantes has to run first, since the handlers
 * rely on the lists, seats and energy stamp it fills. Energy is not ticked by a timer: it is
 * worked out from a time stamp whenever it is settled.
 */
#include "ConfidanteReplies.h"

#include "Purse.h"
#include "SandboxLog.h"

#include <algorithm>
#include <string>

namespace sandbox {

namespace {

constexpr std::int32_t kGuideConfidante = 1219;  // 云裳
constexpr std::int32_t kEnergyPill = 5902;
constexpr std::int32_t kEnergyPerPill = 3;

// These codes travel in the reply header. Their use is wider than their names: kNoEnergy also
// answers a skill level-up with too little experience, and kNotOwned also answers an unknown skill
// or skin, or a summon with nobody at home.
constexpr std::int16_t kNoEnergy = 9990;        // a summon without energy
constexpr std::int16_t kNotOwned = 9991;        // a confidante the role does not have (or a bad seat)
constexpr std::int16_t kBadStanding = 9992;     // a rank outside 1..11
constexpr int kSeatPrices = 4;                  // t_global 65 lists four prices: five seats at most
// The gold of the next laundry-house seat by the seats held (t_global 65), and of an early recall,
// 10 and 10 more for each whole day left; the laundry house's event (1910) runs, which the
// doubling-event query tells the client, so both cost twice that.
constexpr std::int64_t kLaundrySeatPrices[kSeatPrices] = {100, 200, 500, 1000};
constexpr std::int64_t kLaundryEventMultiplier = 2;
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kExileMs = 259'200'000;  // t_global 75

// Six skills at level 1, in id blocks of ten per confidante counted from 1201: sid 1203 gives 4201
// + 20 = 4221 up to 4226, and 1219 gives 4381 to 4386.
std::vector<std::pair<std::int16_t, std::int32_t>> skillsOf(std::int32_t sid) {
    std::vector<std::pair<std::int16_t, std::int32_t>> out;
    for (int k = 0; k < 6; ++k) out.push_back({static_cast<std::int16_t>(4201 + 10 * (sid - 1201) + k), 1});
    return out;
}

// Null when the role does not hold the confidante, so callers test it before use. The pointer
// leads into s.wives and is void once something is added to that vector.
SandboxWife* find(ConfidanteState& s, std::int32_t sid) {
    for (SandboxWife& w : s.wives)
        if (w.sid == sid) return &w;
    return nullptr;
}

// Credits the whole periods passed since the stamp and moves the stamp by just those periods, so
// the started one is kept: after two and a half periods below the cap, energy rises by 2 and half
// a period still counts toward the next point.
void settleEnergy(ConfidanteState& s, std::int64_t nowMs) {
    if (s.energy >= kEnergyCap) {
        // While energy is full the stamp follows the clock. Otherwise the time spent at the cap
        // would be credited at once after the next spending.
        s.energyStampMs = nowMs;
        return;
    }
    const std::int64_t gained = (nowMs - s.energyStampMs) / kEnergyPeriodMs;
    // Less than a full period, or a clock behind the stamp, changes nothing. The stamp must stay
    // as it is here, or frequent requests would keep resetting the countdown.
    if (gained <= 0) return;
    s.energy = static_cast<std::int32_t>(std::min<std::int64_t>(kEnergyCap, s.energy + gained));
    s.energyStampMs = s.energy >= kEnergyCap ? nowMs : s.energyStampMs + gained * kEnergyPeriodMs;
}

// Whole seconds until the next point, rounded down, and 0 at the cap. It needs a settled state:
// with more than one period unaccounted for, the difference would go negative.
std::int32_t energyCd(const ConfidanteState& s, std::int64_t nowMs) {
    if (s.energy >= kEnergyCap) return 0;
    return static_cast<std::int32_t>((kEnergyPeriodMs - (nowMs - s.energyStampMs)) / 1000);
}

// Callers check that n is available. The cap test has to come before the subtraction, because
// leaving the cap is the moment the countdown for the next point begins.
void spendEnergy(ConfidanteState& s, std::int32_t n, std::int64_t nowMs) {
    if (s.energy >= kEnergyCap) s.energyStampMs = nowMs;
    s.energy -= n;
}

// One record layout shared by the pushes and the login lists, so a change in field order or width
// affects both. Skills and skins are each preceded by their count as a short.
void writeWife(host::ByteBuffer& out, const SandboxWife& w) {
    out.WriteInt(w.sid);
    out.WriteLong(w.intimacy);
    out.WriteLong(w.charm);
    out.WriteLong(w.exp);
    out.WriteInt(w.childcount);
    out.WriteBoolean(w.isliufang);
    out.WriteShort(static_cast<std::int16_t>(w.skills.size()));
    for (auto [id, level] : w.skills) {
        out.WriteShort(id);
        out.WriteInt(level);
    }
    out.WriteInt(w.curskin);
    out.WriteShort(static_cast<std::int16_t>(w.skins.size()));
    for (std::int16_t id : w.skins) {
        out.WriteShort(id);
        out.WriteInt(1);
    }
}

// Takes a snapshot of the confidante as she is now, so call it after the last change to her. Id
// 30025 is used for one already held, 30028 for a new one.
Bytes wifePush(int pushId, const SandboxWife& w) {
    host::ByteBuffer out = beginPush(pushId);
    writeWife(out, w);
    return out.bytes();
}

// Adds 3 energy a pill and cuts the sum at the cap. Below the cap the stamp is left alone, so the
// running countdown goes on. Settle the energy first, as both callers do.
void recoverEnergy(ConfidanteState& s, std::int32_t pills, std::int64_t nowMs) {
    s.energy = std::min(kEnergyCap, s.energy + kEnergyPerPill * pills);
    if (s.energy >= kEnergyCap) s.energyStampMs = nowMs;
}

// A child of the visit every second time: a boy or a girl, named later by the player.
bool writeChildren(host::ByteBuffer& out, ConfidanteState& s, const SandboxWife& mother) {
    ++s.visits;
    if (s.visits % 2 != 0) {
        out.WriteShort(0);
        return false;
    }
    out.WriteShort(1);
    // Alternates by pairs of visits: visit 2 gives 1 + 1 % 2 = 2, a girl, and visit 4 gives 1 + 2
    // % 2 = 1, a boy.
    const std::int16_t sex = static_cast<std::int16_t>(1 + (s.visits / 2) % 2);
    // The record takes the id before the next line writes the same id to the client and advances
    // it, so both sides agree on the number.
    s.born.push_back({s.nextChildId, sex, mother.sid});
    out.WriteLong(s.nextChildId++);
    out.WriteUTF("");
    out.WriteShort(sex);
    out.WriteLong(s.roleId);
    out.WriteInt(mother.sid);
    out.WriteShort(1);  // grownstage: young
    out.WriteInt(1);    // aptitude
    out.WriteInt(0);    // identity
    out.WriteInt(1);    // level
    out.WriteLong(0);   // exp
    for (int i = 0; i < 4; ++i) out.WriteLong(10 + i);
    out.WriteInt(2);   // energy
    out.WriteLong(0);  // energytime
    out.WriteLong(0);  // marriagetime
    out.WriteInt(0);   // energyCd
    out.WriteUTF(sex == 1 ? "child_boy_01" : "child_girl_01");
    return true;
}

// The owned confidantes a summon may meet: not in a laundry-house seat.
std::vector<SandboxWife*> athome(ConfidanteState& s) {
    std::vector<SandboxWife*> out;
    for (SandboxWife& w : s.wives)
        if (!w.isliufang) out.push_back(&w);
    return out;
}

// A request must have been read without running past its end and with nothing left over. Handlers
// read all their fields first and act on them only after this check.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// The reply is just the header with the code; the reason goes to the log alone. Malformed requests
// do not pass through here.
Bytes refuse(const Request& r, std::int16_t code, const std::string& why) {
    logWarning("block " + std::to_string(r.block) + " command " + std::to_string(r.command) +
               " refused: " + why);
    return beginReply(r, code).bytes();
}

// Every command does its checks before its first change, so a refusal leaves the state as it was
// apart from the settled energy. An unknown command gives nullopt, which differs from a refusal:
// no reply has been built.
std::optional<Bytes> confidanteBlock(ConfidanteState& s, Request& r, std::int64_t nowMs,
                                     std::vector<Bytes>& pushes, Purse& purse) {
    settleEnergy(s, nowMs);
    switch (r.command) {
        case 1: {  // summon
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (s.energy < 1) return refuse(r, kNoEnergy, "no energy");
            auto home = athome(s);
            if (home.empty()) return refuse(r, kNotOwned, "no confidante at home");
            // Goes round the confidantes at home by the visit counter: with 16 at home, visit
            // counter 17 picks index 1. The counter is read here and for the experience below
            // before writeChildren raises it.
            SandboxWife& w = *home[static_cast<std::size_t>(s.visits) % home.size()];
            spendEnergy(s, 1, nowMs);
            // Cycles through 120, 150, 180 and 210; a counter of 6 gives 120 + 30 * 2 = 180.
            const std::int64_t addexp = 120 + 30 * (s.visits % 4);
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(w.sid);
            out.WriteLong(addexp);
            // The child part follows the sid and experience in the reply, so this call cannot move
            // up. The push comes after both changes to carry the new childcount and experience.
            if (writeChildren(out, s, w)) ++w.childcount;
            w.exp += addexp;
            pushes.push_back(wifePush(30025, w));
            return out.bytes();
        }
        case 2: {  // favor
            const std::int32_t sid = r.fields.ReadInt();
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w || w->isliufang) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            const std::int64_t addexp = 200;
            w->intimacy += 1;
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(w->sid);
            // The reply holds the new intimacy total but only the gain in experience; the push
            // below carries the experience total.
            out.WriteLong(w->intimacy);
            out.WriteLong(addexp);
            if (writeChildren(out, s, *w)) ++w->childcount;
            w->exp += addexp;
            pushes.push_back(wifePush(30025, *w));
            return out.bytes();
        }
        case 3: {  // skill level-up: ten experience a level reached
            const std::int32_t sid = r.fields.ReadInt();
            const std::int32_t skill = r.fields.ReadInt();
            const std::int32_t count = r.fields.ReadInt();
            if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            auto it =
                std::find_if(w->skills.begin(), w->skills.end(), [&](auto& e) { return e.first == skill; });
            if (it == w->skills.end()) return refuse(r, kNotOwned, "skill " + std::to_string(skill));
            // The current level prices all the steps: level 3 raised by 2 costs 10 * 3 * 2 = 60.
            // The 10LL keeps the product in 64 bits for a large count.
            const std::int64_t cost = 10LL * it->second * count;
            if (w->exp < cost) return refuse(r, kNoEnergy, "experience short");
            w->exp -= cost;
            it->second += count;
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(sid);
            out.WriteInt(skill);
            out.WriteInt(it->second);
            out.WriteLong(w->exp);
            pushes.push_back(wifePush(30025, *w));
            return out.bytes();
        }
        case 4: {  // gift
            const std::int32_t sid = r.fields.ReadInt();
            const std::int32_t item = r.fields.ReadInt();
            const std::int32_t count = r.fields.ReadInt();
            if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            // The charge is the last check, so asking for a confidante the role lacks costs no
            // items.
            if (!purse.chargeItem(item, count))
                return refuse(r, kShortOfItems, std::to_string(count) + " of gift " + std::to_string(item));
            const std::int64_t intimacy = 5LL * count;
            const std::int64_t charm = 10LL * count;
            w->intimacy += intimacy;
            w->charm += charm;
            host::ByteBuffer out = beginReply(r, result::kOk);
            // The reply tells the gains, the push the totals: three gifts show 15 intimacy and 30
            // charm here.
            out.WriteInt(sid);
            out.WriteLong(intimacy);
            out.WriteLong(charm);
            pushes.push_back(wifePush(30025, *w));
            return out.bytes();
        }
        case 5: {  // one-key summon: all the energy at once
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (s.energy < 1) return refuse(r, kNoEnergy, "no energy");
            auto home = athome(s);
            if (home.empty()) return refuse(r, kNotOwned, "no confidante at home");
            // Copied before the spending, which brings s.energy to 0; the loop and the list length
            // still need the amount.
            const std::int16_t use = static_cast<std::int16_t>(s.energy);
            spendEnergy(s, use, nowMs);
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(use);
            out.WriteShort(use);
            for (int i = 0; i < use; ++i) {
                // Carries on the same round as the single summon and advances its counter, so it
                // also shifts which later visit brings a child. No children are written here. If
                // energy exceeds the number at home, a confidante comes up again and gets one push
                // for each meeting.
                SandboxWife& w = *home[static_cast<std::size_t>(s.visits++) % home.size()];
                w.exp += 150;
                out.WriteInt(w.sid);
                out.WriteLong(150);
                out.WriteBoolean(i == 0);
                pushes.push_back(wifePush(30025, w));
            }
            return out.bytes();
        }
        case 6: {  // energy pills
            const std::int32_t count = r.fields.ReadInt();
            if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
            if (!purse.chargeItem(kEnergyPill, count))
                return refuse(r, kShortOfItems, std::to_string(count) + " energy pills");
            recoverEnergy(s, count, nowMs);
            return beginReply(r, result::kOk).bytes();
        }
        case 7: {  // the guide's confidante
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // A role that already holds her gets a plain success without a push, so repeating the
            // command adds no second copy.
            if (!find(s, kGuideConfidante)) {
                SandboxWife w;
                w.sid = kGuideConfidante;
                w.intimacy = 10;
                w.charm = 20;
                w.skills = skillsOf(kGuideConfidante);
                s.wives.push_back(w);
                // Index 10 is rank 11. She joins a rank list and leaves the unmet list together
                // with being added, so that the lists agree.
                s.standing[10].push_back(kGuideConfidante);
                std::erase_if(s.unmet, [](auto& e) { return e.first == kGuideConfidante; });
                pushes.push_back(wifePush(30028, s.wives.back()));
            }
            return beginReply(r, result::kOk).bytes();
        }
        case 8: {  // standing rank
            const std::int32_t sid = r.fields.ReadInt();
            const std::int16_t standing = r.fields.ReadShort();
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (standing < 1 || standing > 11)
                return refuse(r, kBadStanding, "rank " + std::to_string(standing));
            if (!find(s, sid)) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            // Takes her out of whichever list holds her and remembers that rank; 11 is reported if
            // none did. Rank n sits at index n - 1, and choosing the same rank again moves her to
            // the end of its list.
            std::int16_t old = 11;
            for (std::size_t k = 0; k < s.standing.size(); ++k)
                if (std::erase(s.standing[k], sid) > 0) old = static_cast<std::int16_t>(k + 1);
            s.standing[static_cast<std::size_t>(standing - 1)].push_back(sid);
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(old);
            out.WriteShort(standing);
            return out.bytes();
        }
        case 9: {  // standing lists and energy
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(static_cast<std::int16_t>(s.standing.size()));
            for (const auto& rank : s.standing) {
                out.WriteShort(static_cast<std::int16_t>(rank.size()));
                for (std::int32_t sid : rank) out.WriteInt(sid);
            }
            out.WriteInt(s.energy);
            out.WriteInt(energyCd(s, nowMs));
            return out.bytes();
        }
        case 10: {  // dress
            const std::int32_t sid = r.fields.ReadInt();
            const std::int32_t skin = r.fields.ReadInt();
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            if (!w) return refuse(r, kNotOwned, "confidante " + std::to_string(sid));
            // Skin 0 is accepted without being owned and leaves curskin at 0.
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

std::optional<Bytes> laundryBlock(ConfidanteState& s, Request& r, std::int64_t nowMs,
                                  std::vector<Bytes>& pushes, Purse& purse) {
    switch (r.command) {
        case 1: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(static_cast<std::int32_t>(s.seats.size()));
            out.WriteShort(static_cast<std::int16_t>(s.seats.size()));
            for (std::size_t k = 0; k < s.seats.size(); ++k) {
                const LaundrySeat& seat = s.seats[k];
                out.WriteInt(static_cast<std::int32_t>(k + 1));
                out.WriteInt(seat.wifeID);
                // An empty seat and one whose time is over both show 0 seconds. The passing of
                // endMs does not empty a seat; command 4 does.
                out.WriteInt(seat.wifeID == 0 ? 0
                                              : static_cast<std::int32_t>(
                                                    std::max<std::int64_t>(0, (seat.endMs - nowMs) / 1000)));
            }
            return out.bytes();
        }
        case 2:
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // Keeps the price index within 0..3: no seats would make the size minus one wrap
            // round, and five would read past the table. With four held, the fifth costs 1000 * 2
            // = 2000 gold.
            if (s.seats.empty() || s.seats.size() > static_cast<std::size_t>(kSeatPrices))
                return refuse(r, kNotOwned, "no seat left");
            if (!purse.chargeGold(kLaundrySeatPrices[s.seats.size() - 1] * kLaundryEventMultiplier))
                return refuse(r, kShortOfGold, "a laundry-house seat");
            s.seats.push_back({});
            return beginReply(r, result::kOk).bytes();
        case 3: {
            const std::int32_t position = r.fields.ReadInt();
            const std::int32_t sid = r.fields.ReadInt();
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxWife* w = find(s, sid);
            // The range tests stand before the seat is indexed, and the short circuit depends on
            // that order. Positions count from 1.
            if (position < 1 || static_cast<std::size_t>(position) > s.seats.size() ||
                s.seats[static_cast<std::size_t>(position - 1)].wifeID != 0 || !w || w->isliufang)
                return refuse(r, kNotOwned,
                              "seat " + std::to_string(position) + " for " + std::to_string(sid));
            s.seats[static_cast<std::size_t>(position - 1)] = {sid, nowMs + kExileMs};
            w->isliufang = true;
            w->charm += 100;
            pushes.push_back(wifePush(30025, *w));
            return beginReply(r, result::kOk).bytes();
        }
        case 4: {
            const std::int32_t sid = r.fields.ReadInt();
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            auto seat =
                std::find_if(s.seats.begin(), s.seats.end(), [&](auto& e) { return e.wifeID == sid; });
            SandboxWife* w = find(s, sid);
            // A sid of 0 matches an empty seat in the search above, but find returns null for it,
            // so it is refused too.
            if (seat == s.seats.end() || !w)
                return refuse(r, kNotOwned, "no seat holds " + std::to_string(sid));
            // Once the time is over the purse is not asked. Before that, two days and five hours
            // left cost (2 * 10 + 10) * 2 = 60 gold.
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

// May be called again for the same state: the first call fills it, later ones only settle the
// energy. wideValues has to be set before the first call, as it is read only then.
void seedConfidantes(ConfidanteState& s, std::int64_t roleId, std::int64_t nowMs) {
    if (s.seeded) {
        settleEnergy(s, nowMs);
        return;
    }
    s.seeded = true;
    s.roleId = roleId;
    // Child ids start from the role's own thousand: role 42 begins at 42001.
    s.nextChildId = roleId * 1000 + 1;
    for (std::int32_t sid = 1201; sid <= 1216; ++sid) {
        SandboxWife w;
        w.sid = sid;
        w.intimacy = 20 + 7 * (sid - 1201);
        w.charm = 40 + 11 * (sid - 1201);
        w.exp = 500;
        w.skills = skillsOf(sid);
        s.wives.push_back(w);
    }
    // The first holds rank 1 (with numbers past 2^32 for the wide values' tests); two hold rank
    // 10, one of them ready for 9.
    SandboxWife& first = s.wives[0];
    first.intimacy = s.wideValues ? 5'000'000'000 : 3'200;
    first.charm = s.wideValues ? 6'000'000'123 : 18'000;
    first.curskin = 20101;
    first.skins = {20101};
    s.wives[1].intimacy = 1500;
    s.wives[1].charm = 6000;
    s.wives[2].intimacy = 2500;
    s.wives[2].charm = 12000;
    s.standing[0] = {1201};
    s.standing[9] = {1202, 1203};
    // With this loop, the two lists above and the guide below, each confidante held stands in
    // exactly one rank list.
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
    // Recalling her at once would cost (1 * 10 + 10) * 2 = 40 gold, as one whole day is left.
    s.seats = {{1216, nowMs + 90'061'000}, {}};
    s.wives.push_back(guide);
}

// Does not settle anything, since the state is const; the caller settles first, or the client gets
// an old amount and countdown.
void writeEnergy(host::ByteBuffer& out, const ConfidanteState& s, std::int64_t nowMs) {
    out.WriteInt(s.energy);
    out.WriteInt(energyCd(s, nowMs));
}

void writeConfidanteLists(host::ByteBuffer& out, const ConfidanteState& s) {
    out.WriteShort(static_cast<std::int16_t>(s.wives.size()));
    for (const SandboxWife& w : s.wives) writeWife(out, w);
    out.WriteShort(static_cast<std::int16_t>(s.unmet.size()));
    for (auto [sid, feeling] : s.unmet) {
        out.WriteInt(sid);
        out.WriteInt(feeling);
    }
}

// Settling first makes the cap apply to the energy the role really has now. Zero or negative pills
// only settle.
void restoreEnergy(ConfidanteState& s, std::int32_t pills, std::int64_t nowMs) {
    settleEnergy(s, nowMs);
    if (pills > 0) recoverEnergy(s, pills, nowMs);
}

// nullopt means that neither the block nor the command is handled here, so the caller can tell it
// from a refusal, which is a reply with a code.
std::optional<Bytes> confidanteReply(ConfidanteState& s, Request& r, std::int64_t nowMs,
                                     std::vector<Bytes>& pushes, Purse& purse) {
    if (r.block == 2000) return confidanteBlock(s, r, nowMs, pushes, purse);
    if (r.block == 2400) return laundryBlock(s, r, nowMs, pushes, purse);
    return std::nullopt;
}

}  // namespace sandbox
