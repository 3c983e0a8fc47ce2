/*
 * Answers commands 31 to 38 of block 1800, a hunt in which players spend explores to find monsters
 * and chests and then fight or open them. answer() stores the grade, seeds the shared list of
 * targets on the first request and passes on to one method per command. hunter() tops up an
 * account's explores before they are shown, spent or bought, which needs grade_ to be set already.
 * Targets and kills are common to all accounts, while explores, score and the retainers that
 * fought are kept per account. Wares and their purchases live in the PunishmentReplies account
 * under kHunt.
 */
#include "HuntReplies.h"

#include "PunishmentReplies.h"
#include "Records.h"
#include "World.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

constexpr std::int16_t kReason = 1800;
constexpr int kItemPush = 30006;

// Mirrors of the shipped t_exploreActivity rows the sandbox uses: type and full hit points.
struct Kind {
    // Finds, targets and the kill list refer to a kind by this number, and kindOf() turns it back
    // into a row.
    std::int32_t sid;
    std::int32_t type;  // 1 main, 2 enemy, 3 chest
    std::int64_t hp;
    std::int32_t score;  // score of a kill
    std::int32_t drop;   // item a kill or an opening yields
};
constexpr std::array<Kind, 8> kKinds{{{1, 1, 100'000'000'000LL, 3000, 303},
                                      {3, 2, 2'000'000'000LL, 400, 302},
                                      {5, 2, 100'000'000LL, 20, 302},
                                      {6, 2, 50'000'000LL, 10, 301},
                                      {7, 2, 10'000'000LL, 5, 301},
                                      {8, 3, 1, 0, 5711},
                                      {9, 3, 1, 0, 5817},
                                      {10, 3, 1, 0, 5818}}};
// Null for a sid not in the table. The fixed finds are all listed, so explore() uses the result
// unchecked, while fight() tests it.
const Kind* kindOf(std::int32_t sid) {
    for (const Kind& k : kKinds)
        if (k.sid == sid) return &k;
    return nullptr;
}
// What the explores find in turn: a monster, a chest, the queen; then lesser monsters.
constexpr std::array<std::int32_t, 3> kFirstFinds{5, 8, 1};
// Picked by the explore number modulo 2: number 4 finds kind 6, number 5 finds kind 7, and so on
// in turn.
constexpr std::array<std::int32_t, 2> kLaterFinds{6, 7};
// Totals that mainInfo() lowers by the dead enemies and opened chests in the target list.
constexpr std::int32_t kStartEnemies = 40;
constexpr std::int32_t kStartChests = 12;

// The hunt shop's wares: item, purchases allowed.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> kWares{
    {{300, 20}, {5712, 99}, {301, 30}, {302, 10}, {303, 0}}};

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Seconds for one explore to come back, shorter at a higher grade: grade 5 gives 9,000. From grade
// 20 on it is zero or less, and hunter() then adds none.
double period(int grade) {
    return 600.0 * (20 - grade);
}

Bytes itemPush(std::int32_t sid, std::int32_t num) {
    host::ByteBuffer b = beginPush(kItemPush);
    b.WriteBoolean(true);
    b.WriteShort(1);
    b.WriteInt(sid);
    b.WriteInt(num);
    return b.bytes();
}

void writeTarget(host::ByteBuffer& out, std::int32_t objectid, std::int32_t sid, const std::string& finder,
                 std::int64_t hp) {
    out.WriteInt(objectid);
    out.WriteInt(sid);
    out.WriteUTF(finder);
    out.WriteLong(hp);
}

}  // namespace

bool HuntReplies::serves(const Request& r) {
    return r.block == 1800 && ((r.command >= 31 && r.command <= 38));
}

// Creates the account's record if needed and adds the explores earned since the last call, so no
// timer is needed. The role is not used.
HuntReplies::Hunter& HuntReplies::hunter(const std::string& accountId, const Role& /*role*/,
                                         std::int64_t clockS) {
    auto [it, fresh] = hunters_.try_emplace(accountId);
    // The first period starts now; otherwise the whole clock reading would count as waiting time.
    if (fresh) it->second.periodFrom = clockS;
    // Regeneration on the activity clock, one at a time below 3.
    Hunter& h = it->second;
    const auto full = static_cast<std::int64_t>(period(grade_));
    while (h.count < 3 && full > 0 && clockS - h.periodFrom >= full) {
        ++h.count;
        // Moves on by whole periods and not to the present, so time already waited is kept. With a
        // period of 9,000, one explore and 20,000 seconds gone, the count becomes 3 and the start
        // moves by 18,000.
        h.periodFrom += full;
    }
    // While the count is full, the start is held at most one period back, so a long absence does
    // not pile up as credit.
    if (h.count >= 3) h.periodFrom = std::max(h.periodFrom, clockS - full);
    return h;
}

// Points into the shared list, so a change made through it is seen by all accounts. Null for an
// unknown object id.
HuntReplies::Target* HuntReplies::target(std::int32_t objectid) {
    for (Target& t : targets_)
        if (t.objectid == objectid) return &t;
    return nullptr;
}

Bytes HuntReplies::answer(const std::string& accountId, Role& role, std::int32_t grade, std::int64_t clockS,
                          PunishmentReplies& shop, Request& r, std::vector<Bytes>& pushes) {
    grade_ = grade;
    // Seeds one wounded monster, one closed chest and one dead enemy, so that both lists of
    // allianceTargets() and the kill list have something to show from the start.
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
            return fight(accountId, role, clockS, r, pushes);
        case 35:
            return allianceTargets(r);
        case 36:
            return recovery(accountId, r);
        case 37:
            return shopList(accountId, shop, r);
        // Stands for command 38. Requests are expected to have passed serves(), as another number
        // would end up here too.
        default:
            return buyExplore(accountId, role, clockS, r, pushes);
    }
}

Bytes HuntReplies::mainInfo(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r) {
    const std::int32_t actid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    // Shown at full life until an explore has put the queen in the list.
    std::int64_t queenHp = kindOf(1)->hp;
    for (const Target& t : targets_)
        if (t.sid == 1) queenHp = t.hp;
    // Once another player has brought the queen down, the flag overrides whatever the list says.
    if (queenDown_) queenHp = 0;
    std::int32_t deadEnemies = 0, openedChests = 0;
    for (const Target& t : targets_) {
        const Kind* k = kindOf(t.sid);
        // Only targets with no life left are counted. Right after seeding this leaves 39 enemies
        // and 12 chests, since the seeded chest is still closed.
        if (!k || t.hp > 0) continue;
        if (k->type == 2) ++deadEnemies;
        if (k->type == 3) ++openedChests;
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Sent in ten-thousandths of full life, so a queen at half life is 5000.
    out.WriteInt(static_cast<std::int32_t>(queenHp * 10000 / kindOf(1)->hp));
    out.WriteInt(kStartEnemies - deadEnemies);
    out.WriteInt(kStartChests - openedChests);
    out.WriteInt(h.count);
    const auto full = static_cast<std::int64_t>(period(grade_));
    // Seconds until the next explore, 0 when the count is full: with a period of 9,000 and 2,000
    // gone it sends 7,000.
    out.WriteInt(h.count >= 3 ? 0 : static_cast<std::int32_t>(full - (clockS - h.periodFrom)));
    // The ranking: the player once it has a score, among the others.
    struct Row {
        std::string name;
        std::int64_t score;
        std::int64_t id;
    };
    std::vector<Row> rows{{"铁面御史", 9'000'000'000LL, 7'000'000'011LL},
                          {"狄仁杰", 30'000, 7'000'000'012LL}};
    if (h.score > 0) rows.push_back({role.name, h.score, role.id});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    std::int32_t own = -1;
    // Matched by role id and not by name, because a name could equal one of the fixed rows.
    // Without a score the place stays -1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == role.id && h.score > 0) own = static_cast<std::int32_t>(i + 1);
    out.WriteInt(own);
    out.WriteLong(h.score);
    out.WriteShort(h.bought);
    out.WriteShort(static_cast<std::int16_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.WriteLong(rows[i].id);
        out.WriteUTF(rows[i].name);
        out.WriteInt(static_cast<std::int32_t>(i + 1));
        out.WriteShort(-1);
        out.WriteLong(rows[i].score);
    }
    out.WriteShort(static_cast<std::int16_t>(kills_.size()));
    for (const Kill& k : kills_) {
        out.WriteUTF(k.name);
        // The order of the values is the order on the wire.
        for (const std::int32_t v : {k.guestid, k.killid, k.score, k.getid, k.getcount, k.time})
            out.WriteInt(v);
    }
    return out.bytes();
}

Bytes HuntReplies::explore(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r) {
    const std::int32_t actid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    if (h.count <= 0) return beginReply(r, hunt::kNoExplore).bytes();
    // Leaving the full count starts a new wait from this moment. Below 3 a wait is already running
    // and must not be restarted.
    if (h.count == 3) h.periodFrom = clockS;
    --h.count;
    // Counts the account's explores from 0 and alone decides what is found; chance plays no part.
    const std::int32_t n = h.explores++;
    // The fourth explore is used up but finds nothing: any queen in the list is set dead, the kill
    // goes to another player and the reply carries kQueenKilled.
    if (n == 3) {
        // Another player brings the queen down first.
        queenDown_ = true;
        for (Target& t : targets_)
            if (t.sid == 1) t.hp = 0;
        kills_.push_back(
            {"铁面御史", 1107, 1, 3000, 303, 1, static_cast<std::int32_t>(clockS + 1'700'000'000)});
        return beginReply(r, hunt::kQueenKilled).bytes();
    }
    const std::int32_t sid = n < 3 ? kFirstFinds[static_cast<std::size_t>(n)]
                                   : kLaterFinds[static_cast<std::size_t>(n) % kLaterFinds.size()];
    const Kind* k = kindOf(sid);
    // Enters the list with full life and an empty damage list, under the same object id that the
    // reply sends before the counter moves on.
    targets_.push_back({nextObject_, sid, role.name, k->hp, false, {}});
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(nextObject_++);
    out.WriteInt(sid);
    return out.bytes();
}

Bytes HuntReplies::fightInfo(const std::string& accountId, PunishmentReplies& shop, Request& r) {
    const std::int32_t actid = r.fields.ReadInt();
    const std::int32_t objectid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    // A wrong activity and an unknown object give the same answer.
    Target* t = actid == hunt::kHunt ? target(objectid) : nullptr;
    if (!t) return beginReply(r, hunt::kUnknownTarget).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(t->objectid);
    out.WriteInt(t->sid);
    out.WriteLong(t->hp);
    // Purchases of item 300, from the same shop account that shopList() reads.
    out.WriteShort(static_cast<std::int16_t>(shop.account(accountId, hunt::kHunt).bought[300]));
    out.WriteShort(static_cast<std::int16_t>(t->damage.size()));
    for (const auto& [name, damage] : t->damage) {
        out.WriteUTF(name);
        out.WriteShort(3);
        out.WriteLong(damage);
    }
    // The retainers of this account that have struck this target and cannot strike it again before
    // a recovery.
    const auto& fought = hunters_[accountId].fought[objectid];
    out.WriteShort(static_cast<std::int16_t>(fought.size()));
    for (const std::int32_t g : fought) out.WriteInt(g);
    return out.bytes();
}

// Handles monsters and chests alike: retainer 0 opens a chest, any other number strikes a monster,
// and a mix of the two is refused as an unknown target.
Bytes HuntReplies::fight(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r,
                         std::vector<Bytes>& pushes) {
    const std::int32_t actid = r.fields.ReadInt();
    const std::int32_t objectid = r.fields.ReadInt();
    const std::int32_t guest = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    Target* t = actid == hunt::kHunt ? target(objectid) : nullptr;
    const Kind* k = t ? kindOf(t->sid) : nullptr;
    if (!t || !k || t->hp <= 0) return beginReply(r, hunt::kUnknownTarget).bytes();
    Hunter& h = hunter(accountId, role, clockS);
    std::int64_t damage = 0;
    if (guest == 0) {
        if (k->type != 3) return beginReply(r, hunt::kUnknownTarget).bytes();
        // Takes all the life at once, so a chest opens with one request and counts as a kill
        // below.
        damage = t->hp;
    } else {
        if (k->type == 3) return beginReply(r, hunt::kUnknownTarget).bytes();
        // The insert is both test and mark: it fails when the retainer has already struck this
        // target. The other checks come first, so a refused request does not use the retainer up.
        if (!h.fought[objectid].insert(guest).second) return beginReply(r, hunt::kFought).bytes();
        // Cut to the life left, so life never goes below 0. Retainer 1105 does 13,450,678, but
        // takes just 10,000,000 from a fresh monster of kind 7.
        damage = std::min<std::int64_t>(t->hp, 12'345'678LL + static_cast<std::int64_t>(guest) * 1000);
        auto it = std::find_if(t->damage.begin(), t->damage.end(),
                               [&](const auto& d) { return d.first == role.name; });
        // One row per player name, which adds up the strikes of all that player's retainers.
        if (it == t->damage.end())
            t->damage.emplace_back(role.name, damage);
        else
            it->second += damage;
        // Keeps the highest damage first, the order in which both replies write the list.
        std::stable_sort(t->damage.begin(), t->damage.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
    }
    t->hp -= damage;
    const bool kill = t->hp <= 0;
    // A kill pays the kind's fixed score in place of a share of the damage. Otherwise each full
    // million counts one point, so 13,450,678 gives 13.
    const std::int32_t score = kill ? k->score : static_cast<std::int32_t>(damage / 1'000'000);
    h.score += score;
    if (kill) {
        kills_.push_back(
            {role.name, guest, t->sid, score, k->drop, 1, static_cast<std::int32_t>(clockS + 1'700'000'000)});
        // The drop is sent twice: as a push and in the reply's award.
        pushes.push_back(itemPush(k->drop, 1));
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(t->hp);
    out.WriteLong(damage);
    out.WriteBoolean(kill);
    out.WriteInt(score);
    writeAward(out, 0, 0, kill ? std::vector<std::int32_t>{k->drop, 1} : std::vector<std::int32_t>{});
    out.WriteShort(static_cast<std::int16_t>(t->damage.size()));
    for (const auto& [name, d] : t->damage) {
        out.WriteUTF(name);
        out.WriteShort(3);
        out.WriteLong(d);
    }
    return out.bytes();
}

Bytes HuntReplies::allianceTargets(Request& r) {
    const std::int32_t actid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    std::vector<const Target*> live, dead;
    // Splits without copying; the pointers are used up before the list can change.
    for (const Target& t : targets_) (t.hp > 0 ? live : dead).push_back(&t);
    host::ByteBuffer out = beginReply(r, result::kOk);
    for (const auto* list : {&live, &dead}) {
        out.WriteShort(static_cast<std::int16_t>(list->size()));
        for (const Target* t : *list) writeTarget(out, t->objectid, t->sid, t->finder, t->hp);
    }
    return out.bytes();
}

Bytes HuntReplies::recovery(const std::string& accountId, Request& r) {
    const std::int32_t actid = r.fields.ReadInt();
    const std::int32_t guest = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (actid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    // Frees the retainer for all targets this account has fought, not just one, and charges
    // nothing.
    for (auto& [object, fought] : hunters_[accountId].fought) fought.erase(guest);
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(guest);
    return out.bytes();
}

Bytes HuntReplies::shopList(const std::string& accountId, PunishmentReplies& shop, Request& r) {
    const std::int32_t sid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (sid != hunt::kHunt) return beginReply(r, result::kNoActivity).bytes();
    PunishmentAccount& a = shop.account(accountId, hunt::kHunt);
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteShort(static_cast<std::int16_t>(kWares.size()));
    for (const auto& [item, limit] : kWares) {
        out.WriteInt(item);
        // What is left to buy, not the limit itself: item 300 with 5 bought sends 15.
        out.WriteInt(limit - a.bought[item]);
        out.WriteInt(100);
        out.WriteInt(a.held[item]);
    }
    return out.bytes();
}

Bytes HuntReplies::buyExplore(const std::string& accountId, Role& role, std::int64_t clockS, Request& r,
                              std::vector<Bytes>& pushes) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    // Explores earned so far are added before the purchase, while the count may still be below 3.
    Hunter& h = hunter(accountId, role, clockS);
    // Each purchase costs 10 gold more than the one before: 10, 20, 30.
    const std::int64_t price = (static_cast<std::int64_t>(h.bought) + 1) * 10;
    if (role.gold < price) return beginReply(r, punishment::kNoGold).bytes();
    role.gold -= price;
    pushes.push_back(goldPush(kReason, role.gold));
    ++h.bought;
    // May take the count above 3. None are regained then until it has dropped below 3 again.
    ++h.count;
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteShort(static_cast<std::int16_t>(h.count));
    return out.bytes();
}

}  // namespace sandbox
