/*
 * Runs the sandbox's camp war: a phase clock, a map of cities with teams in their slots, and a
 * record per player with teams, hit points, points and action power. answer() starts the clock,
 * finds or creates the player, fills in hit points for new retainers, hands the side commands to
 * side_ and serves the rest itself, with fights going to fight(). A stationed team exists twice,
 * in the player's record and as a copy in the city's slot, so commands that move or change it must
 * keep both in step. The phase moves only through setPhase, and sign-up and fighting are each
 * refused outside their own phase.
 */
#include "CampWarReplies.h"

#include "CampWarFightScript.h"

#include "GlobalTable.h"
#include "Awards.h"
#include "Retainers.h"
#include "SandboxLog.h"

#include "client/message/dwzhengduo/battleMsgs.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

// near is read one way: a camp holding this city can attack the cities listed here. The lists are
// not mirrored; 11 lists 6, for example, but 6 does not list 11.
struct CityRow {
    std::int32_t id, capacity;
    std::vector<std::int32_t> near;
};

// t_battleCity's id, capacity and nearbyCities.
const std::vector<CityRow>& cityRows() {
    static const std::vector<CityRow> rows = {
        {1, 6, {12, 18, 19, 13}}, {2, 5, {2, 26, 27}},  {3, 5, {3, 4, 5}},    {4, 4, {3, 29, 28}},
        {5, 4, {3, 29, 30}},      {6, 4, {28, 32, 31}}, {7, 4, {8, 9, 26}},   {8, 4, {7, 10, 12}},
        {9, 4, {7, 11, 14}},      {10, 4, {8, 15, 13}}, {11, 4, {9, 16, 6}},  {12, 4, {1, 8, 13}},
        {13, 4, {1, 10, 19}},     {14, 4, {9, 18, 12}}, {15, 4, {10, 20, 5}}, {16, 4, {11, 17, 6}},
        {17, 4, {16, 18, 32}},    {18, 4, {1, 14, 17}}, {19, 4, {1, 13, 20}}, {20, 4, {19, 15, 29}},
        {21, 4, {26, 9, 22}},     {22, 4, {21, 27, 8}}, {23, 4, {8, 24, 10}}, {24, 4, {23, 25, 15}},
        {25, 4, {24, 15, 10}},    {26, 4, {2, 7, 21}},  {27, 4, {2, 7, 22}},  {28, 4, {4, 6, 29}},
        {29, 4, {4, 5, 20}},      {30, 4, {5, 20, 15}}, {31, 4, {6, 16, 32}}, {32, 4, {6, 18, 17}}};
    return rows;
}

constexpr std::int64_t kCampOnePlayer = 1'000'000'000'601LL;
constexpr std::int64_t kCampTwoPlayer = 1'000'000'000'602LL;
constexpr std::int32_t kNpcHp = 9'000;
constexpr std::int64_t kAchievementSilver = 5000;

Bytes refused(const Request& r, std::int16_t code, const char* what) {
    logInfo(std::string("camp war request refused: ") + what);
    return beginReply(r, code).bytes();
}

Bytes ok(const Request& r) {
    return beginReply(r, result::kOk).bytes();
}

WarTeam npcTeam(std::int32_t sid) {
    WarTeam t;
    t.teamid = sid;
    t.playerName = "NPC";
    // The garrison's retainer ids are built from the team's id: team 1001 gets 10010 to 10014.
    // Camp and player are left at their defaults, and the fight script takes camp 0 for a
    // garrison.
    for (std::int16_t k = 0; k < 5; ++k) t.fighters.push_back({2206, sid * 10 + k, k, kNpcHp, kNpcHp});
    return t;
}

// A sandbox role holds no palace title (PalaceReplies), so a player's team carries none.
constexpr std::int32_t kNoTitle = 0;

WarTeam scriptedTeam(std::int32_t camp, std::int64_t player, const char* name, std::int32_t id,
                     std::vector<std::int32_t> sids, std::int32_t title) {
    WarTeam t{camp, player, name, id, {}, title};
    std::int16_t pos = 0;
    // Places follow the order of the ids from 0, and these fighters start at full hit points,
    // 12,000 of 12,000.
    for (std::int32_t sid : sids) t.fighters.push_back({2201, sid, pos++, 12'000, 12'000});
    return t;
}

// A list of declared records: its 16-bit count, then each record.
template <class Record>
void writeList(host::ByteBuffer& out, const std::vector<Record>& list) {
    out.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const Record& x : list) game::wire::write(out, x);
}

// By hand: p_battle_formation's own writer is the save request's, with an 8-bit retainer count;
// the replies carry a 16-bit one.
void writeFormation(host::ByteBuffer& out, const WarTeam& t, std::int32_t cityid) {
    out.WriteInt(t.campID);
    out.WriteLong(t.playerID);
    out.WriteUTF(t.playerName);
    out.WriteInt(t.teamid);
    out.WriteInt(cityid);
    out.WriteInt(0);
    out.WriteInt(0);
    out.WriteShort(static_cast<std::int16_t>(t.fighters.size()));
    // A fighter goes out as title, id and place only. Hit points travel in a separate list of
    // guestHp records, so callers that have none to show may leave them 0.
    for (const CampFighter& f : t.fighters) {
        game::p_battle_formation_menke m;
        m.title = f.title;
        m.menkeID = f.menkeID;
        m.memkepos = f.memkepos;
        game::wire::write(out, m);
    }
}

// team is 0 in the list of a player's own retainers, where hit points belong to the retainer and
// not to a team.
game::p_battle_guest_hp guestHp(std::int64_t player, std::int32_t team, std::int32_t sid, std::int32_t cur,
                                std::int32_t max) {
    game::p_battle_guest_hp hp;
    hp.playerID = player;
    hp.teamID = team;
    hp.menkeID = sid;
    hp.curHP = cur;
    hp.maxHP = max;
    return hp;
}

game::p_achievement achievement(std::int32_t sid, std::int32_t kind, std::int64_t value, bool claimed) {
    game::p_achievement a;
    a.sid = sid;
    a.kind = kind;
    a.value = value;
    a.getAward = claimed;
    return a;
}

}  // namespace

CampWarReplies::CampWarReplies() {
    // City 1 starts with five garrison teams for its six slots; the other garrisoned cities get
    // four teams, which fill their four slots. Cities 2 and 3 get none here because hold() gives
    // them to a camp below.
    for (const CityRow& row : cityRows()) {
        WarCity c{row.id, row.capacity, row.near, 0, 1, 0, {}};
        if (row.id == 1)
            for (std::int32_t sid : {1001, 1002, 1003, 1004, 1005}) c.slots.push_back(npcTeam(sid));
        else if (row.id != 2 && row.id != 3)
            for (std::int32_t sid : {3001, 3002, 3003, 3004}) c.slots.push_back(npcTeam(sid));
        cities_[row.id] = std::move(c);
    }
    // Hands a city to a camp: whatever stood there is cleared first, so city 4 loses the garrison
    // it got above. Afterwards camp 1 holds city 2, and camp 2 holds cities 3 and 4.
    auto hold = [this](std::int32_t city, WarTeam t) {
        WarCity& c = cities_[city];
        c.slots.clear();
        c.campID = t.campID;
        c.status = 3;
        c.slots.push_back(std::move(t));
    };
    hold(2, scriptedTeam(1, kCampOnePlayer, "欧阳青龙", 1, {1101, 1102, 1103}, 5611));  // 太师
    hold(3, scriptedTeam(2, kCampTwoPlayer, "慕容白虎", 1, {1104, 1105}, 5618));        // 大将军
    hold(4, scriptedTeam(2, kCampTwoPlayer, "慕容白虎", 2, {1106}, 5618));
}

bool CampWarReplies::setPhase(std::int32_t phase, std::int64_t nowMs) {
    if (phase < 0 || phase > 3) return false;
    // The award is paid on the step into phase 3 and not when phase 3 is set again, so this test
    // must run before phase_ changes. A player whose camp holds three cities gets three times
    // kCityAwardPoints on each of the three personal scores; the camp's own score stays as it is.
    if (phase == 3 && phase_ != 3)
        // The fighting closes: every signed-up player earns the award of each city the camp holds.
        for (auto& [id, p] : players_) {
            if (!p.applied || !p.campID) continue;
            const auto camp = p.campID;  // clang 14 cannot capture a structured binding
            const auto held = static_cast<std::int32_t>(std::count_if(
                cities_.begin(), cities_.end(), [camp](const auto& c) { return c.second.campID == camp; }));
            p.scoreHistory += held * campwar::kCityAwardPoints;
            p.scoreCurrent += held * campwar::kCityAwardPoints;
            p.scoreToday += held * campwar::kCityAwardPoints;
        }
    phase_ = phase;
    // Every accepted call restarts the clock, even one that names the current phase.
    phaseEndMs_ = nowMs + campwar::kPhaseMs;
    return true;
}

std::int32_t CampWarReplies::secondsLeft(std::int64_t nowMs) {
    // An end of 0 means the clock has not started, and the first call starts it. After the end the
    // answer stays 0, and the phase does not move by itself. Part seconds are dropped: 1,999 ms
    // left gives 1.
    if (phaseEndMs_ == 0) phaseEndMs_ = nowMs + campwar::kPhaseMs;
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, phaseEndMs_ - nowMs) / 1000);
}

std::int32_t CampWarReplies::campOf(std::int64_t playerId) const {
    auto it = players_.find(playerId);
    // An unknown player and one who has not signed up both give 0, the camp for which
    // CampChatReplies refuses a send.
    return it != players_.end() && it->second.applied ? it->second.campID : 0;
}

WarPlayer& CampWarReplies::player(std::int64_t id, const std::string& name) {
    auto [it, added] = players_.try_emplace(id);
    // A new player gets teams 1 to 3, empty and in no city. The name is taken at this first sight
    // only; later calls with another name do not change it.
    if (added) {
        it->second.name = name;
        for (std::int32_t t = 1; t <= 3; ++t) it->second.teams.push_back({t, 0, {0, 0, 0, 0, 0}});
    }
    return it->second;
}

std::int32_t CampWarReplies::maxHpOf(const std::vector<Guest>& guests, std::int32_t sid) const {
    // Ten times the fight power plus the level, so 1,200 at level 30 gives 12,030. The sum is
    // capped in 64 bits before it is narrowed, since a large power would overflow. A retainer not
    // in the list gives 0, which the formation save uses as its test for one not held.
    for (const Guest& g : guests)
        if (g.sid == sid)
            return static_cast<std::int32_t>(std::min<std::int64_t>(2'000'000'000, g.fight * 10 + g.level));
    return 0;
}

Bytes CampWarReplies::info(const Request& r, const WarPlayer& p, std::int64_t me, std::int64_t nowMs) const {
    game::sc_BattleGetInfo info;
    info.status = phase_;
    info.isResting = false;
    info.isApplied = p.applied;
    info.power = p.power;
    for (std::int32_t camp : {1, 2}) {
        game::p_battle_camp& c = info.camps.emplace_back();
        c.campID = camp;
        c.score = campScore_.at(camp);
        for (const auto& [id, city] : cities_)
            if (city.campID == camp) c.citiesID.push_back(id);
    }
    for (const auto& [id, c] : cities_) {
        const bool shielded = c.protectedUntilMs > nowMs;
        game::p_battle_city& city = info.cities.emplace_back();
        city.cityID = id;
        // 5 is sent while the shield lasts and is not stored. The stored values are 1 at set-up, 2
        // after a fight that leaves the city untaken, 3 once a camp holds it and 4 once its last
        // team has left.
        city.status = shielded ? 5 : c.status;
        city.countdown = shielded ? static_cast<std::int32_t>((c.protectedUntilMs - nowMs) / 1000) : 0;
    }
    const auto [itemAptitude, itemAttribute] = side_.itemBonus(me);
    // Only the last two numbers change: the bonuses side_ reports for this player are added to a
    // base of 2 and 1.
    info.buffs = {5, 3, 10, 4, 2 + itemAptitude, 1 + itemAttribute};
    // The clock can be read directly here because answer() has started it before calling.
    info.countdown = static_cast<std::int32_t>(std::max<std::int64_t>(0, phaseEndMs_ - nowMs) / 1000);
    info.campID = p.campID;
    info.score_history = p.scoreHistory;
    info.score_current = p.scoreCurrent;
    info.score_today = p.scoreToday;
    info.powerbuycount = p.powerbuycount;
    info.actionCDcount = p.power < 10 ? 600 : 0;
    info.red_award = phase_ == 3;
    info.red_achivement = p.scoreHistory >= 10;
    return okReply(r, info);
}

std::optional<Bytes> CampWarReplies::answer(std::int64_t me, const std::string& name,
                                            const std::vector<Guest>& guests, std::int64_t nowMs, Request& r,
                                            Purse& purse, std::vector<Bytes>& pushes, const CagedCheck& caged) {
    if (!serves(r)) return std::nullopt;
    secondsLeft(nowMs);  // the phase clock starts with the first request
    WarPlayer& p = player(me, name);
    host::ByteBuffer& in = r.fields;
    // Only a retainer new to the war starts at full hit points. One already in the map keeps its
    // value, or each request would heal the wounded and raise the dead.
    for (const Guest& g : guests)
        if (!p.hp.contains(g.sid)) p.hp[g.sid] = maxHpOf(guests, g.sid);
    auto fighting = [&]() { return phase_ == 2 && p.applied; };
    // A push without fields; it goes out after a change to a city's teams.
    auto cityChanged = [&]() { pushes.push_back(beginPush(30053).bytes()); };
    // These commands get the phase and both camp scores as plain values and the player's record by
    // reference, and they never reach the switch below.
    if (CampWarSideReplies::serves(r.command))
        return side_.answer(r, p, me, {phase_, campScore_.at(1), campScore_.at(2), nowMs}, purse);
    switch (r.command) {
        case 1:
            if (!complete(in)) return refused(r, result::kMalformed, "info");
            return info(r, p, me, nowMs);
        case 2: {
            if (!complete(in)) return refused(r, result::kMalformed, "formation");
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(static_cast<std::int16_t>(p.teams.size()));
            for (const WarPlayer::Team& t : p.teams) {
                // Built only to be written. The hit points are 0 because writeFormation does not
                // send them, and empty places are skipped, so a fighter's place is carried by its
                // own field.
                WarTeam w{p.campID, me, p.name, t.id, {}, kNoTitle};
                for (std::int16_t k = 0; k < 5; ++k)
                    if (t.members[k]) w.fighters.push_back({2201, t.members[k], k, 0, 0});
                writeFormation(out, w, t.cityid);
            }
            std::vector<game::p_battle_died> died;
            for (std::int32_t sid : p.dead) {
                game::p_battle_died& d = died.emplace_back();
                d.menkeID = sid;
                // Looking up a retainer that was never revived adds a count of 0, which is the
                // right number to send.
                d.reviveCount = p.reviveCount[sid];
            }
            writeList(out, died);
            std::vector<game::p_battle_guest_hp> hp;
            for (const Guest& g : guests)
                hp.push_back(guestHp(me, 0, g.sid, p.hp[g.sid], maxHpOf(guests, g.sid)));
            writeList(out, hp);
            return out.bytes();
        }
        case 3: {
            // By hand: the teams come with an 8-bit retainer count (p_battle_formation's writer),
            // which the record's declared reader does not take.
            const int count = in.ReadShort();
            // The whole request is read and checked before any team changes, so a refusal leaves
            // every team as it was. A team id that comes twice keeps the later list.
            std::map<std::int32_t, std::array<std::int32_t, 5>> saved;
            std::map<std::int32_t, int> seen;
            for (int i = 0; i < count && !in.failed(); ++i) {
                (void)in.ReadInt();
                (void)in.ReadLong();
                (void)in.ReadUTF();
                const std::int32_t teamid = in.ReadInt();
                // The team's city and the two numbers after it are read past and ignored: a save
                // cannot move a team.
                for (int k = 0; k < 3; ++k) (void)in.ReadInt();
                const int n = in.ReadByte();
                std::array<std::int32_t, 5> members{};
                for (int k = 0; k < n && !in.failed(); ++k) {
                    (void)in.ReadInt();
                    const std::int32_t sid = in.ReadInt();
                    const std::int16_t pos = in.ReadShort();
                    // seen counts over all teams of the request, so a retainer on two of them is
                    // refused just like one placed twice on the same team. Places run from 0 to 4,
                    // which also keeps the index into members in range.
                    if (pos < 0 || pos > 4 || maxHpOf(guests, sid) == 0 || ++seen[sid] > 1)
                        return refused(r, campwar::kBadRetainer,
                                       "a retainer not held, placed twice or off the team");
                    if (caged && caged(sid)) return refused(r, kInExile, "a retainer in exile on a team");
                    members[static_cast<std::size_t>(pos)] = sid;
                }
                saved[teamid] = members;
            }
            if (!complete(in)) return refused(r, result::kMalformed, "save");
            for (const auto& [id, members] : saved)
                if (std::none_of(p.teams.begin(), p.teams.end(),
                                 [id = id](const auto& t) { return t.id == id; }))
                    return refused(r, campwar::kNoTeam, "save names a team the player does not have");
            for (WarPlayer::Team& t : p.teams) {
                auto it = saved.find(t.id);
                if (it == saved.end()) continue;
                // All five places are overwritten, so a place the request did not name becomes
                // empty. Teams the request left out keep their members.
                std::copy(it->second.begin(), it->second.end(), t.members);
                if (!t.cityid) continue;
                // A stationed team changes in its city too; emptied, it leaves the city.
                WarCity& c = cities_[t.cityid];
                auto slot = std::find_if(c.slots.begin(), c.slots.end(), [&](const WarTeam& w) {
                    return w.playerID == me && w.teamid == t.id;
                });
                if (slot == c.slots.end()) continue;
                // The city's copy is rebuilt from the new members, with their current hit points
                // from the player's record, so changing a team does not heal anyone.
                slot->fighters.clear();
                for (std::int16_t k = 0; k < 5; ++k)
                    if (t.members[k])
                        slot->fighters.push_back(
                            {2201, t.members[k], k, p.hp[t.members[k]], maxHpOf(guests, t.members[k])});
                if (slot->fighters.empty()) {
                    // The slot and the team's cityid are cleared together; a cityid left behind
                    // would keep the team from being stationed again. The city keeps its camp even
                    // when no team is left, so it still counts for that camp in the awards.
                    c.slots.erase(slot);
                    t.cityid = 0;
                    if (c.slots.empty()) c.status = 4;
                    cityChanged();
                }
            }
            return ok(r);
        }
        case 4:
            return fight(r, p, me, nowMs, pushes);
        case 5: {
            const std::int32_t id = game::wire::read<game::cs_BattleGetCityInfo_fields>(in).cityID;
            if (!complete(in)) return refused(r, result::kMalformed, "city");
            auto c = cities_.find(id);
            if (c == cities_.end()) return refused(r, campwar::kNoSuchTarget, "no such city");
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(static_cast<std::int16_t>(c->second.slots.size()));
            for (const WarTeam& t : c->second.slots) writeFormation(out, t, id);
            std::vector<game::p_battle_guest_hp> hp;
            // The caller's own fighters show the hit points of the player's record: when a
            // stationed team attacks another city, fight() updates that record but not the copy in
            // this slot.
            for (const WarTeam& t : c->second.slots)
                for (const CampFighter& f : t.fighters)
                    hp.push_back(guestHp(t.playerID, t.teamid, f.menkeID,
                                         t.playerID == me ? p.hp[f.menkeID] : f.curHP, f.maxHP));
            writeList(out, hp);
            return out.bytes();
        }
        case 6: {
            if (!complete(in)) return refused(r, result::kMalformed, "apply");
            if (phase_ != 1) return refused(r, campwar::kWrongPhase, "sign-up outside its phase");
            // Signing up again changes nothing and still succeeds, so nobody can switch camps this
            // way.
            if (!p.applied) {
                int ones = 0, twos = 0;
                for (const auto& [id, other] : players_) {
                    ones += other.campID == 1;
                    twos += other.campID == 2;
                }
                p.applied = true;
                // The smaller camp gets the newcomer and a tie goes to camp 1: at 0 and 0 the
                // player joins camp 1, at 1 and 0 the next one joins camp 2.
                p.campID = ones <= twos ? 1 : 2;
            }
            return ok(r);
        }
        case 9: {
            if (!complete(in)) return refused(r, result::kMalformed, "expand");
            if (p.teams.size() >= 8) return refused(r, campwar::kNoTeam, "eight teams at most");
            // Ids follow the count, so the first added team is 4. This works because teams are
            // added but never removed here; after a removal the count could give an id already in
            // use.
            const std::int32_t id = static_cast<std::int32_t>(p.teams.size()) + 1;
            p.teams.push_back({id, 0, {0, 0, 0, 0, 0}});
            game::sc_BattleKuoJianDuiWu added;
            added.teamID = id;
            return okReply(r, added);
        }
        case 12: {
            const std::int32_t sid = game::wire::read<game::cs_BattleMenkeResurgence_fields>(in).menkeId;
            if (!complete(in)) return refused(r, result::kMalformed, "revive");
            // Id 0 asks for all the dead at once. back is a copy, so it still names them after
            // they are erased from p.dead below.
            std::vector<std::int32_t> back;
            if (sid == 0)
                back = p.dead;
            else if (std::find(p.dead.begin(), p.dead.end(), sid) != p.dead.end())
                back.push_back(sid);
            else
                return refused(r, campwar::kBadRetainer, "revive of a living retainer");
            // A retainer's first t_global 122 revives are free, the later ones cost t_global 123's
            // gold for their number (the last price beyond the list), all paid at once.
            const std::vector<std::int64_t> freeRow = globalInts(globals::kCampWarFreeRevives);
            const std::int64_t free = freeRow.empty() ? 0 : freeRow[0];
            const std::vector<std::int64_t> prices = globalInts(globals::kCampWarRevivePrices);
            std::int64_t cost = 0;
            for (std::int32_t s : back) {
                // With 2 free revives and prices of 10 and 20, say, the first two cost nothing,
                // the third costs 10 and the fourth 20; the eighth would be index 5 and is cut to
                // the last price, 20. With no price list revives are free.
                const std::int64_t had = p.reviveCount[s];
                if (had >= free && !prices.empty())
                    cost += prices[std::min(static_cast<std::size_t>(had - free), prices.size() - 1)];
            }
            // The charge comes before any change, so without enough gold nobody is revived and no
            // count goes up.
            if (!purse.chargeGold(cost)) return refused(r, kShortOfGold, "too little gold for a revive");
            std::erase_if(p.dead,
                          [&back](std::int32_t s) { return std::ranges::find(back, s) != back.end(); });
            for (std::int32_t s : back) {
                // The count rises for free revives too, since it is what uses them up.
                ++p.reviveCount[s];
                p.hp[s] = maxHpOf(guests, s);
            }
            return ok(r);
        }
        case 13: {
            const auto moved = game::wire::read<game::cs_BattleTeamInOrOutCity_fields>(in);
            const std::int16_t inorout = moved.inorout;
            const std::int32_t cityid = moved.cityid;
            const std::int32_t teamid = moved.teamid;
            if (!complete(in)) return refused(r, result::kMalformed, "in or out");
            if (!fighting()) return refused(r, campwar::kWrongPhase, "station outside the fighting");
            auto c = cities_.find(cityid);
            if (c == cities_.end()) return refused(r, campwar::kNoSuchTarget, "no such city");
            WarCity& city = c->second;
            // 0 takes teams out of the city and any other value puts one in. On the way out team
            // id 0 means all of the player's teams there; leaving costs no action power and gives
            // none back.
            if (inorout == 0) {
                const auto before = city.slots.size();
                std::erase_if(city.slots, [&](const WarTeam& w) {
                    return w.playerID == me && (teamid == 0 || w.teamid == teamid);
                });
                if (before == city.slots.size())
                    return refused(r, campwar::kNoTeam, "no team of the player there");
                // The teams' own records follow the slots just erased; only teams standing in this
                // city are freed.
                for (WarPlayer::Team& t : p.teams)
                    if (t.cityid == cityid && (teamid == 0 || t.id == teamid)) t.cityid = 0;
                if (city.slots.empty()) city.status = 4;
                cityChanged();
                return ok(r);
            }
            auto team =
                std::find_if(p.teams.begin(), p.teams.end(), [&](const auto& t) { return t.id == teamid; });
            // A team can stand in one city only, so a stationed team has to leave before it may
            // enter another.
            if (team == p.teams.end() || team->cityid)
                return refused(r, campwar::kNoTeam, "no free team of that id");
            if (std::all_of(std::begin(team->members), std::end(team->members),
                            [](std::int32_t s) { return s == 0; }))
                return refused(r, campwar::kNoTeam, "an empty team");
            if (p.power <= 0) return refused(r, campwar::kNoPower, "no action power");
            // An empty city is open to either camp, whoever held it last, and need not border the
            // player's own cities. One with teams in it is open only to the camp that holds it.
            const bool ours = city.campID == p.campID || city.slots.empty();
            if (!ours) return refused(r, campwar::kNotReachable, "a city held by others");
            if (static_cast<std::int32_t>(city.slots.size()) >= city.capacity)
                return refused(r, campwar::kCityFull, "every slot is taken");
            WarTeam w{p.campID, me, p.name, teamid, {}, kNoTitle};
            for (std::int16_t k = 0; k < 5; ++k)
                if (team->members[k])
                    w.fighters.push_back({2201, team->members[k], k, p.hp[team->members[k]],
                                          maxHpOf(guests, team->members[k])});
            city.slots.push_back(std::move(w));
            // Entering an emptied city also takes it over for the player's camp; in a city the
            // camp already holds this changes nothing.
            city.campID = p.campID;
            city.status = 3;
            team->cityid = cityid;
            // Paid only here, after every check, so a refused move costs no action power.
            --p.power;
            cityChanged();
            return ok(r);
        }
        case 15: {
            if (!complete(in)) return refused(r, result::kMalformed, "achievements");
            game::sc_BattleAchievement_GET_INFO list;
            // Kind 1 follows the points ever earned and its entry changes from 100 to 101 at 10
            // points; with 9 it is still 100. Kind 2 follows the teams beaten and keeps entry 200.
            list.list = {achievement(p.scoreHistory >= 10 ? 101 : 100, 1, p.scoreHistory,
                                     p.achievementsClaimed.count(1) != 0),
                         achievement(200, 2, p.kills, p.achievementsClaimed.count(2) != 0)};
            return okReply(r, list);
        }
        case 16: {
            const std::int16_t kind = game::wire::read<game::cs_BattleAchievement_GET_AWARD_fields>(in).kind;
            if (!complete(in)) return refused(r, result::kMalformed, "achievement award");
            // The insert tests and marks in one step, so a second claim is refused before any
            // silver is credited. Any kind other than 2 is booked as kind 1.
            if (!p.achievementsClaimed.insert(kind == 2 ? 2 : 1).second)
                return refused(r, result::kClaimedAlready, "an achievement award taken before");
            purse.creditMoney(kAchievementSilver);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::write(
                out, achievement(kind == 2 ? 200 : 100, kind, kind == 2 ? p.kills : p.scoreHistory, true));
            // The award shown has to name the same amount that was credited above.
            writeAward(out, AwardFields{.money = kAchievementSilver});
            return out.bytes();
        }
        case 20: {
            if (!complete(in)) return refused(r, result::kMalformed, "buy action point");
            if (!fighting()) return refused(r, campwar::kWrongPhase, "points outside the fighting");
            // The n-th purchase costs the table's n-th price, the last one beyond it.
            const std::vector<std::int64_t> prices = globalInts(globals::kCampWarPointPrices);
            // The count of earlier purchases is the index: 0 gives the first price, and with three
            // prices the fifth purchase has index 4 and pays the third. The count is kept from
            // going below 0 because a negative one would turn into a huge index.
            const std::int64_t price =
                prices.empty() ? 0
                               : prices[std::min(static_cast<std::size_t>(std::max(p.powerbuycount, 0)),
                                                 prices.size() - 1)];
            // Charged before the point is added, so a refusal changes neither the power nor the
            // count that sets the next price.
            if (!purse.chargeGold(price)) return refused(r, kShortOfGold, "too little gold for a point");
            ++p.power;
            ++p.powerbuycount;
            game::sc_BattleBuyActionPoint bought;
            bought.point = p.power;
            bought.buycount = p.powerbuycount;
            return okReply(r, bought);
        }
        default:
            return refused(r, result::kMalformed, "unknown command");
    }
}

Bytes CampWarReplies::fight(Request& r, WarPlayer& p, std::int64_t me, std::int64_t nowMs,
                            std::vector<Bytes>& pushes) {
    // The checks run from the phase over the city, its shield and its reach to the two teams and
    // the action power, and the first that fails sets the code. Nothing has changed up to that
    // point, so a refused attack costs nothing.
    host::ByteBuffer& in = r.fields;
    const auto asked = game::wire::read<game::cs_BattleFight_fields>(in);
    const std::int32_t myTeam = asked.myTeamId;
    const std::int64_t enemyPlayer = asked.enemyPlayerId;
    const std::int32_t enemyTeam = asked.enemyTeamId;
    const std::int32_t cityid = asked.cityID;
    if (!complete(in)) return refused(r, result::kMalformed, "fight");
    if (phase_ != 2 || !p.applied) return refused(r, campwar::kWrongPhase, "a fight outside the fighting");
    auto c = cities_.find(cityid);
    if (c == cities_.end()) return refused(r, campwar::kNoSuchTarget, "no such city");
    WarCity& city = c->second;
    // The shield holds off the other camp only; the holders may still fight an enemy team inside
    // their own city.
    if (city.protectedUntilMs > nowMs && city.campID != p.campID)
        return refused(r, campwar::kProtected, "protected");
    // A target is in reach when the player's camp holds it or holds a city that lists it as near.
    // At the start camp 1 has only city 2, whose list opens 26 and 27; taking 26 would add 7 and
    // 21.
    bool near = city.campID == p.campID;
    for (const auto& [id, other] : cities_)
        if (other.campID == p.campID && other.campID != city.campID &&
            std::find(other.near.begin(), other.near.end(), cityid) != other.near.end())
            near = true;
    if (!near) return refused(r, campwar::kNotReachable, "not next to the player's camp");
    // Garrison team ids such as 3001 repeat from city to city, so a team is identified only
    // together with its city. The camp test keeps players from attacking their own side.
    auto enemy = std::find_if(city.slots.begin(), city.slots.end(), [&](const WarTeam& w) {
        return w.playerID == enemyPlayer && w.teamid == enemyTeam && w.campID != p.campID;
    });
    if (enemy == city.slots.end()) return refused(r, campwar::kNoSuchTarget, "no such team in the city");
    auto team = std::find_if(p.teams.begin(), p.teams.end(), [&](const auto& t) { return t.id == myTeam; });
    if (team == p.teams.end()) return refused(r, campwar::kNoTeam, "no team of that id");
    WarTeam mine{p.campID, me, p.name, myTeam, {}, kNoTitle};
    // The dead are left out and the rest move up. The fight script gives bonuses by order in this
    // list, so when the first retainer is dead the second fights with the first one's item bonus,
    // though its stored place stays the same.
    for (std::int16_t k = 0; k < 5; ++k) {
        const std::int32_t sid = team->members[k];
        if (sid && std::find(p.dead.begin(), p.dead.end(), sid) == p.dead.end())
            mine.fighters.push_back({2201, sid, k, p.hp[sid], p.hp[sid]});
    }
    if (mine.fighters.empty()) return refused(r, campwar::kNoTeam, "a team without living retainers");
    if (p.power <= 0) return refused(r, campwar::kNoPower, "no action power");
    --p.power;

    game::sc_BattleFight reply;
    // Both sides of the reply are written here from the teams as they stood, so this has to come
    // before the slots and hit points change.
    const CampFight decided = fightCamp(reply, mine, *enemy);
    const bool win = decided.win;
    reply.iswin = win;
    // A win brings 10 points and a loss 2, to the player's three scores and to the camp's.
    const std::int32_t score = win ? 10 : 2;
    reply.score = score;
    p.scoreHistory += score;
    p.scoreCurrent += score;
    p.scoreToday += score;
    if (p.campID) campScore_[p.campID] += score;
    if (win) {
        ++p.kills;
        // mineLeft has the order of mine.fighters and not of the team's five places, which differ
        // once a dead retainer was left out. A fighter that never had to enter keeps its hit
        // points.
        for (std::size_t k = 0; k < mine.fighters.size(); ++k) {
            const std::int32_t sid = mine.fighters[k].menkeID;
            p.hp[sid] = decided.mineLeft[k];
            if (decided.mineLeft[k] == 0) p.dead.push_back(sid);
        }
        // The iterator is invalid after this, so the beaten team must not be touched through it
        // again.
        city.slots.erase(enemy);
        // The city falls only when no team of another camp is left. A city with four garrison
        // teams takes four wins, and until the last one it keeps its holder and gets status 2.
        const bool taken = std::none_of(city.slots.begin(), city.slots.end(),
                                        [&](const WarTeam& w) { return w.campID != p.campID; });
        if (taken) {
            city.campID = p.campID;
            city.status = 3;
            city.protectedUntilMs = nowMs + campwar::kProtectSeconds * 1000LL;
            // The winners move in only if they are in no city yet and a slot is free. A team
            // stationed elsewhere stays there, and the city can then be held with no team in it.
            if (!team->cityid && static_cast<std::int32_t>(city.slots.size()) < city.capacity) {
                // The hit points are brought up to date first because the next line goes by them
                // to drop the fallen; only the living take the slot.
                for (CampFighter& f : mine.fighters) f.curHP = p.hp[f.menkeID];
                std::erase_if(mine.fighters, [](const CampFighter& f) { return f.curHP == 0; });
                city.slots.push_back(mine);
                team->cityid = cityid;
            }
        } else {
            city.status = 2;
        }
    } else {
        // Without a win every own fighter has fallen, as the bouts go on until one side has nobody
        // left, so all who fought are marked dead and must be revived before they can fight again.
        for (CampFighter& f : mine.fighters) {
            p.hp[f.menkeID] = 0;
            p.dead.push_back(f.menkeID);
        }
        // The defenders keep their wounds for the next attack. The values are copied before the
        // fallen are erased, because enemyLeft follows the old order.
        for (std::size_t k = 0; k < enemy->fighters.size(); ++k)
            enemy->fighters[k].curHP = decided.enemyLeft[k];
        std::erase_if(enemy->fighters, [](const CampFighter& f) { return f.curHP == 0; });
        city.status = 2;
    }
    // Pushed after a win and a loss alike, and only once a fight took place; the refusals above
    // return without a push.
    pushes.push_back(beginPush(30053).bytes());
    pushes.push_back(beginPush(30052).bytes());
    return okReply(r, reply);
}

}  // namespace sandbox
