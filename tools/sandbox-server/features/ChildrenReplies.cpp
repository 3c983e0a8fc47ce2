/*
 * Raises an account's children in memory: naming, cultivation, vitality, the exam and seats. Each
 * request first seeds the starting children, takes in newborns and credits the vitality earned
 * since the last look; only then does the command run, so every handler sees current numbers. A
 * child has grown stage 1 while being raised and 2 after the exam, and nearly all commands look
 * only at the first kind. Vitality is stored as a number plus a time stamp, and the two must be
 * changed together.
 */
#include "ChildrenReplies.h"

#include "GlobalTable.h"
#include "Purse.h"
#include "SandboxLog.h"

#include "client/message/preload/preloadMsgs.h"
#include "client/message/children/childrenMsgs.h"
#include "client/message/records/childrenRecords.h"

#include <algorithm>
#include <utility>

namespace sandbox {

namespace {

constexpr std::int16_t kNotHeld = 5001;     // no such child, or not one being raised
constexpr std::int16_t kNoVitality = 5002;  // cultivation without vitality
constexpr std::int16_t kNotDue = 5003;      // exam before the maximum level, or cultivation at it
constexpr std::int16_t kBadChildName = 5004;
constexpr std::int16_t kSeatsFull = 5005;
// Counted in bytes of the encoded text, so a name in plain Latin letters may have 21 of them.
constexpr std::size_t kMaxNameBytes = 21;  // seven three-byte characters
constexpr std::int32_t kVitalityPill = 5901;
constexpr std::int32_t kVitalityPerPill = 3;
// The gold of the next seat is t_global 13's entry by the seats held, from two; ten seats at most.
constexpr std::int16_t kMaxSeats = 10;

// Adds three per pill and cuts at the cap. The stamp moves only when the cap is reached; below it
// the old stamp stays, so time already waited toward the next point is not lost.
void recover(SandboxChild& c, std::int32_t pills, std::int64_t nowMs) {
    c.energy = std::min(kVitalityCap, c.energy + kVitalityPerPill * pills);
    if (c.energy >= kVitalityCap) c.energyStampMs = nowMs;
}

// Ten levels per aptitude step, from 10 to 50: aptitude 2 gives 20, while 0 counts as 1 and 9 as
// 5.
std::int32_t maxLevelOf(std::int32_t aptitude) {
    return 10 * std::clamp(aptitude, 1, 5);
}

// The experience of one level (t_childrenYoungIdentity levelexp, the same in every row).
std::int64_t levelCap(std::int32_t level) {
    if (level >= 1 && level <= 9) return 20;
    // The need grows by 10 every five levels through integer division: levels 10 to 14 need 30,
    // level 27 needs 30 + 10 * 3 = 60, level 50 needs 110.
    if (level >= 10 && level <= 50) return 30 + 10 * ((level - 10) / 5);
    return 10;
}

// Credits the vitality of the whole periods since the stamp. It can be called at any time and as
// often as wished: without a full period gone by it changes nothing.
void settle(SandboxChild& c, std::int64_t nowMs) {
    if (c.grownstage != 1) return;
    if (c.energy >= kVitalityCap) {
        // At the cap the stamp follows the clock, so time spent full is not paid out later once a
        // point is used.
        c.energyStampMs = nowMs;
        return;
    }
    const std::int64_t gained = (nowMs - c.energyStampMs) / kVitalityPeriodMs;
    if (gained <= 0) return;
    // The sum is capped in 64 bits before the cast, so a very long absence cannot overflow the
    // 32-bit energy.
    c.energy = static_cast<std::int32_t>(std::min<std::int64_t>(kVitalityCap, c.energy + gained));
    // Moves on by whole periods only: after two and a half periods the child gets two points and
    // the remaining half counts toward the next. At the cap the rest is dropped.
    c.energyStampMs = c.energy >= kVitalityCap ? nowMs : c.energyStampMs + gained * kVitalityPeriodMs;
}

game::p_children_energycd energyCd(const SandboxChild& c, std::int64_t nowMs) {
    game::p_children_energycd rec;
    rec.sid = c.id;
    rec.nowEnergy = c.energy;
    rec.cd = vitalityCdOf(c, nowMs);
    return rec;
}

// Sends the new totals of the four attributes, not the gain, so it must be built after the change.
Bytes attrPush(const SandboxChild& c) {
    game::sc_broadcast_resetChildAttr attr;
    attr.id = c.id;
    attr.fight = c.fight;
    attr.intelligence = c.intelligence;
    attr.politics = c.politics;
    attr.charm = c.charm;
    return pushOf(30022, attr);
}

// Logs the reason and replies with the bare code. Handlers call it before they change a child or
// take payment, though seeding, newborns and settled vitality stay.
Bytes refuse(const Request& r, std::int16_t code, const std::string& why) {
    logWarning("block 5000 command " + std::to_string(r.command) + " refused: " + why);
    return beginReply(r, code).bytes();
}

// Finds a child still being raised; an unknown id and a grown child both give null. The pointer
// goes into the children vector and holds only until a child is added.
SandboxChild* young(ChildrenState& s, std::int64_t id) {
    for (SandboxChild& c : s.children)
        if (c.id == id && c.grownstage == 1) return &c;
    return nullptr;
}

// One cultivation: experience by the table, levels up to the maximum, attributes with each level.
struct Gain {
    // What one cultivation brought. exp is the full amount earned, even when part of it went into
    // levels or was dropped at the maximum.
    std::int32_t levels = 0;
    std::int32_t exp = 0;
};
// The caller must have checked that the child has vitality and is below its maximum level; nothing
// is refused here.
Gain train(SandboxChild& c, std::int64_t nowMs) {
    // Leaving the cap starts the recovery clock now. This must precede the decrement, after which
    // the child no longer counts as full.
    if (c.energy >= kVitalityCap) c.energyStampMs = nowMs;
    --c.energy;
    Gain g;
    // Depends on the level before the gain: 15 at level 9, 20 at level 10, 25 at level 11, then 15
    // again.
    g.exp = 15 + 5 * (c.level % 3);
    c.exp += g.exp;
    // The seeded boy, level 9 with 15 experience and a maximum of 10, earns 15: 30 covers the need
    // of 20, so he reaches level 10 with 10 left and the loop stops. The leftover is then cleared,
    // and with one level gained his fight grows by 3 + 12 = 15.
    while (c.level < maxLevelOf(c.aptitude) && c.exp >= levelCap(c.level)) {
        c.exp -= levelCap(c.level);
        ++c.level;
        ++g.levels;
    }
    if (c.level >= maxLevelOf(c.aptitude)) c.exp = 0;
    c.fight += 3 + g.levels * 12;
    c.intelligence += 2 + g.levels * 10;
    c.politics += 2 + g.levels * 9;
    c.charm += 1 + g.levels * 8;
    return g;
}

// Born of the household's visits since the last children request.
void takeNewborn(ChildrenState& s, ConfidanteState& household, std::int64_t nowMs) {
    for (const BornChild& b : household.born) {
        SandboxChild c;
        c.id = b.id;
        c.sex = b.sex;
        c.motherid = b.mother;
        c.energy = 2;
        c.energyStampMs = nowMs;
        c.fight = 10;
        c.intelligence = 11;
        c.politics = 12;
        c.charm = 13;
        c.bsx = b.sex == 1 ? "lag_bsx_zs_nan1_05" : "lag_bsx_zs_nv1_05";
        s.children.push_back(c);
    }
    household.born.clear();
}

}  // namespace

void seedChildren(ChildrenState& s, std::int64_t roleId, std::int64_t nowMs) {
    // Runs once per state. wideValues is read in this one run, so setting it later has no effect
    // on the boy.
    if (s.seeded) return;
    s.seeded = true;
    s.fatherId = roleId;
    // Leaves each role a range of 100 ids: role 7 gets 5,000,000,701 to 5,000,000,703.
    const std::int64_t base = 5'000'000'000 + roleId * 100;
    SandboxChild boy;
    boy.id = base + 1;
    boy.name = "赵乾";
    boy.motherid = 1201;
    boy.aptitude = 1;
    boy.level = 9;
    boy.exp = 15;
    boy.fight = s.wideValues ? 4'294'967'400 : 420;  // past 32 bits for the wide values' tests
    boy.intelligence = 180;
    boy.politics = 160;
    boy.charm = 150;
    boy.energy = 1;
    boy.energyStampMs = nowMs - 600'000;
    boy.bsx = "lag_bsx_zs_nan1_05";
    SandboxChild girl;
    girl.id = base + 2;
    girl.sex = 2;
    girl.motherid = 1202;
    girl.aptitude = 2;
    girl.fight = 20;
    girl.intelligence = 30;
    girl.politics = 25;
    girl.charm = 40;
    girl.energy = 2;
    girl.energyStampMs = nowMs;
    girl.bsx = "lag_bsx_zs_nv1_06";
    // Matches what the exam would give: 1200 + 1100 + 900 + 800 = 4000 passes two bounds, which
    // makes identity 3, and the picture name ends in the same number.
    SandboxChild grown;
    grown.id = base + 3;
    grown.name = "钱穆";
    grown.motherid = 1201;
    grown.grownstage = 2;
    grown.aptitude = 1;
    grown.identity = 3;
    grown.level = 10;
    grown.fight = 1200;
    grown.intelligence = 1100;
    grown.politics = 900;
    grown.charm = 800;
    grown.bsx = "lag_bsx_zs_nan2_03";
    s.children = {boy, girl, grown};
}

// Seeds and takes in newborns like a children request does, so the answer is right even before the
// first such request. A household without a role id falls back to the father already stored.
bool hasYoungChild(ChildrenState& s, ConfidanteState& household, std::int64_t childId, std::int64_t nowMs) {
    seedChildren(s, household.roleId ? household.roleId : s.fatherId, nowMs);
    takeNewborn(s, household, nowMs);
    return young(s, childId) != nullptr;
}

// Adds the time earned first and then the pills. It takes nothing from a purse, so the pills are
// the caller's to charge. False means that no such child is being raised or that pills is below 1,
// and no vitality was added.
bool restoreVitality(ChildrenState& s, ConfidanteState& household, std::int64_t childId, std::int32_t pills,
                     std::int64_t nowMs) {
    if (!hasYoungChild(s, household, childId, nowMs)) return false;
    SandboxChild* c = young(s, childId);
    if (!c || pills < 1) return false;
    settle(*c, nowMs);
    recover(*c, pills, nowMs);
    return true;
}

// Returns no value for other blocks. Newborns are taken in before any handler fetches a pointer,
// and no handler adds a child, so pointers hold through the switch.
std::optional<Bytes> childrenReply(ChildrenState& s, ConfidanteState& household, Request& r,
                                   std::int64_t nowMs, std::vector<Bytes>& pushes, Purse& purse) {
    if (r.block != 5000) return std::nullopt;
    seedChildren(s, household.roleId ? household.roleId : s.fatherId, nowMs);
    takeNewborn(s, household, nowMs);
    for (SandboxChild& c : s.children) settle(c, nowMs);
    const std::int64_t father = s.fatherId;
    switch (r.command) {
        case 0: {  // the children list
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_Children_List list;
            for (const SandboxChild& c : s.children)
                list.chlidrenlist.push_back(childRecord(c, father, nowMs));
            return okReply(r, list);
        }
        case 1: {  // name
            const auto naming = game::wire::read<game::cs_Children_SetName_fields>(r.fields);
            const std::int64_t sid = naming.sid;
            const std::string& name = naming.name;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxChild* c = young(s, sid);
            if (!c) return refuse(r, kNotHeld, "child " + std::to_string(sid));
            // An unchanged name is refused with the same code as an empty or overlong one.
            if (name.empty() || name.size() > kMaxNameBytes || name == c->name)
                return refuse(r, kBadChildName, "name of " + std::to_string(name.size()) + " bytes");
            c->name = name;
            game::sc_Children_SetName named;
            named.sid = c->id;
            named.name = c->name;
            return okReply(r, named);
        }
        case 2: {  // cultivate
            const std::int64_t sid = game::wire::read<game::cs_Children_Train_fields>(r.fields).sid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxChild* c = young(s, sid);
            // An unnamed child is answered like one not held, so naming has to come first.
            if (!c || c->name.empty()) return refuse(r, kNotHeld, "child " + std::to_string(sid));
            if (c->energy < 1) return refuse(r, kNoVitality, "no vitality");
            if (c->level >= maxLevelOf(c->aptitude)) return refuse(r, kNotDue, "at the maximum level");
            const Gain g = train(*c, nowMs);
            game::sc_Children_Train trained;
            trained.sid = c->id;
            trained.addLevel = g.levels;
            trained.addExp = g.exp;
            // Built after train, so the push carries the totals with this cultivation's gain.
            pushes.push_back(attrPush(*c));
            return okReply(r, trained);
        }
        case 3: {  // one vitality pill
            const std::int64_t sid = game::wire::read<game::cs_Children_Recovery_fields>(r.fields).sid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxChild* c = young(s, sid);
            if (!c) return refuse(r, kNotHeld, "child " + std::to_string(sid));
            // Charged after the child is found, so a wrong id costs no pill.
            if (!purse.chargeItem(kVitalityPill, 1)) return refuse(r, kShortOfItems, "no vitality pill");
            recover(*c, 1, nowMs);
            game::sc_Children_Recovery recovered;
            recovered.sid = c->id;
            return okReply(r, recovered);
        }
        case 4: {  // the imperial exam
            const std::int64_t sid = game::wire::read<game::cs_Children_Keju_fields>(r.fields).sid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxChild* c = young(s, sid);
            if (!c || c->name.empty()) return refuse(r, kNotHeld, "child " + std::to_string(sid));
            if (c->level < maxLevelOf(c->aptitude)) return refuse(r, kNotDue, "below the maximum level");
            const std::int64_t total = c->fight + c->intelligence + c->politics + c->charm;
            const std::int64_t bounds[] = {1000, 3000, 5000, 10000, 15000, 20000};
            // Starts at 1 and goes up by one for each bound reached, giving 1 to 7: a total of 957
            // stays at 1, 4,000 gives 3, and 20,000 or more gives 7.
            c->identity = 1;
            for (std::int64_t b : bounds)
                if (total >= b) ++c->identity;
            // Ends the raising: from here young no longer finds the child, settle passes it over,
            // and it shows up in commands 0 and 9 only.
            c->grownstage = 2;
            c->bsx = std::string(c->sex == 2 ? "lag_bsx_zs_nv2_0" : "lag_bsx_zs_nan2_0") +
                     std::to_string(c->identity);
            game::sc_Children_Keju exam;
            exam.sid = c->id;
            exam.identity = static_cast<std::int16_t>(c->identity);
            return okReply(r, exam);
        }
        case 5: {  // a seat
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (s.seats >= kMaxSeats) return refuse(r, kSeatsFull, "ten seats");
            const std::int64_t price =
                globalNth(globals::kChildSeatPrices, std::max<std::int16_t>(2, s.seats) - 2);
            if (!purse.chargeGold(price))
                return refuse(r, kShortOfGold, "seat of " + std::to_string(price) + " gold");
            ++s.seats;
            game::sc_Children_buypos seats;
            seats.count = s.seats;
            return okReply(r, seats);
        }
        case 6:    // one-key recovery
        case 8: {  // every young child's vitality
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (r.command == 6) {
                // A pill for each child below the cap, in the list's order, while the pills last.
                std::vector<SandboxChild*> tired;
                for (SandboxChild& c : s.children)
                    if (c.grownstage == 1 && c.energy < kVitalityCap) tired.push_back(&c);
                // With three children below the cap and two pills held, the first two in the list
                // get one each and the third goes without.
                const auto pills =
                    std::min<std::size_t>(tired.size(), static_cast<std::size_t>(purse.held(kVitalityPill)));
                // Refused only if a child needs a pill and none is held. When all are full the
                // request succeeds, costs nothing and returns the list.
                if (!tired.empty() && pills == 0) return refuse(r, kShortOfItems, "no vitality pill");
                if (pills > 0) purse.chargeItem(kVitalityPill, static_cast<std::int32_t>(pills));
                for (std::size_t k = 0; k < pills; ++k) recover(*tired[k], 1, nowMs);
            }
            std::vector<const SandboxChild*> listed;
            for (const SandboxChild& c : s.children)
                if (c.grownstage == 1) listed.push_back(&c);
            // Replies 5006 and 5008 carry the same list.
            std::vector<game::p_children_energycd> vitality;
            // Read after the pills were given, so the reply shows the new vitality. Children who
            // got no pill are listed too.
            for (const SandboxChild* c : listed) vitality.push_back(energyCd(*c, nowMs));
            if (r.command == 6) {
                game::sc_Children_allRecovery recovered;
                recovered.list = std::move(vitality);
                return okReply(r, recovered);
            }
            game::sc_Children_allEnergy energy;
            energy.energy = std::move(vitality);
            return okReply(r, energy);
        }
        case 7: {  // one-key cultivation: every named child below its maximum with vitality
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            std::vector<std::pair<const SandboxChild*, Gain>> trained;
            // Each child is trained once, so one with two points of vitality keeps one. If none
            // qualifies, the reply is an empty list and not a refusal.
            for (SandboxChild& c : s.children)
                if (c.grownstage == 1 && !c.name.empty() && c.energy > 0 && c.level < maxLevelOf(c.aptitude))
                    trained.push_back({&c, train(c, nowMs)});
            game::sc_Children_allTrain all;
            // The kept pointers lead to the trained children, so vitality and attributes are read
            // after the change, while levels and experience come from the stored gain.
            for (const auto& [c, g] : trained) {
                game::p_children_train one;
                one.sid = c->id;
                one.addLevel = g.levels;
                one.addExp = g.exp;
                one.nowEnergy = c->energy;
                one.energycd = vitalityCdOf(*c, nowMs);
                all.children.push_back(one);
                pushes.push_back(attrPush(*c));
            }
            return okReply(r, all);
        }
        case 9: {  // the marriage states of the grown children: all single
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // Children still being raised are left out, so the list is empty when none has passed
            // the exam.
            std::vector<const SandboxChild*> grown;
            for (const SandboxChild& c : s.children)
                if (c.grownstage == 2) grown.push_back(&c);
            game::sc_Children_all_Marriage states;
            for (const SandboxChild* c : grown) {
                game::p_children_marriage single;  // no request, no match: every other field empty
                single.id = c->id;
                states.mlist.push_back(single);
            }
            return okReply(r, states);
        }
        default:
            return refuse(r, result::kNotHandled, "unknown command");
    }
}

}  // namespace sandbox
