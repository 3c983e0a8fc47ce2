/*
 * Keeps a list of retainers for each account and answers the requests of blocks 3000 and 3200 on
 * it. answer fetches the account's list, copied from startingGuests on first use, and passes it to
 * the handler for the command. A handler reads all its fields, checks them with complete and only
 * then changes a retainer, so a malformed request leaves no trace. The const queries read the
 * starting list for an account without one and create nothing. Skill prices are shared by all
 * accounts and come from loadSkillCosts.
 */
#include "MenkeReplies.h"

#include "Purse.h"
#include "SandboxLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

// The list every account begins with, sids 1101 to 1110. It is built once and stays constant;
// changes are made to the copy that MenkeReplies::of takes. Keep 1101 in it, because practice and
// stuntInfo name that sid.
const std::vector<Guest>& startingGuests() {
    static const std::vector<Guest> list{
        {1101,
         151,
         2202,
         1250000,
         4800,
         95,
         5000000123,
         3100000456,
         2900000789,
         2700000012,
         {{4101, 40}, {4102, 25}},
         {{3106, 120}, {3206, 80}, {3306, 60}, {3406, 55}},
         {1, 3, 2, 6},
         2,
         10101,
         {10101}},
        {1102,
         60,
         2200,
         3400,
         650,
         12,
         120000,
         98000,
         87000,
         91000,
         {{4101, 8}, {4102, 5}},
         {{3106, 30}, {3121, 12}, {3201, 25}, {3301, 20}, {3406, 18}},
         {4, 1},
         0,
         0,
         {10201}},
        {1103,
         12,
         2200,
         0,
         200,
         3,
         8800,
         9100,
         8700,
         9900,
         {{4101, 1}, {4102, 1}},
         {{3101, 5}, {3236, 2}, {3306, 4}, {3406, 3}},
         {},
         0,
         0,
         {}},
        {1104,
         85,
         2200,
         420000,
         380,
         8,
         96000,
         71000,
         88000,
         104000,
         {{4101, 6}, {4102, 4}},
         {{3101, 22}, {3206, 18}, {3306, 15}, {3401, 14}},
         {},
         0,
         0,
         {}},
        {1105,
         72,
         2200,
         180000,
         300,
         6,
         64000,
         58000,
         61000,
         83000,
         {{4101, 5}, {4102, 3}},
         {{3106, 20}, {3201, 16}, {3301, 12}, {3406, 11}},
         {},
         0,
         0,
         {}},
        {1106,
         60,
         2200,
         95000,
         240,
         4,
         71000,
         39000,
         42000,
         40000,
         {{4101, 4}, {4102, 3}},
         {{3111, 14}, {3201, 9}, {3301, 8}, {3401, 8}},
         {},
         0,
         0,
         {}},
        {1107,
         45,
         2200,
         42000,
         150,
         3,
         28000,
         36000,
         25000,
         24000,
         {{4101, 3}, {4102, 2}},
         {{3101, 9}, {3206, 11}, {3301, 6}, {3401, 5}},
         {},
         0,
         0,
         {}},
        {1108,
         30,
         2200,
         16000,
         90,
         2,
         15000,
         14000,
         19000,
         13500,
         {{4101, 2}, {4102, 2}},
         {{3101, 6}, {3201, 5}, {3306, 7}, {3401, 4}},
         {},
         0,
         0,
         {}},
        {1109,
         20,
         2200,
         6400,
         60,
         1,
         9800,
         9600,
         9700,
         9900,
         {{4101, 2}, {4102, 1}},
         {{3106, 4}, {3206, 4}, {3306, 4}, {3406, 4}},
         {},
         0,
         0,
         {}},
        {1110,
         8,
         2200,
         900,
         20,
         0,
         4100,
         3900,
         4000,
         5200,
         {{4101, 1}, {4102, 1}},
         {{3101, 2}, {3201, 1}, {3301, 1}, {3406, 2}},
         {},
         0,
         0,
         {}},
    };
    return list;
}

namespace {

// The level caps of the titles 2200 to 2215.
constexpr std::int32_t kTitleCaps[] = {100, 150, 200, 250, 300,  350,  400,  500,
                                       600, 700, 800, 900, 1000, 1300, 1600, 2000};
// The index into kTitleCaps is the title minus this, so the titles up to kTopTitle need one cap
// each, sixteen in all.
constexpr std::int32_t kFirstTitle = 2200;
constexpr std::int32_t kTopTitle = 2215;
// Also the answer for a skill that has no further level.
constexpr std::int16_t kLevelCapReached = 31;  // t_errorcode: the retainer is at its level cap
constexpr std::int16_t kShortOfSkillExp = 28;  // t_errorcode: 门客的技能经验不足

// The skill experience that takes a skill from the level (index + 1) to the next.
std::vector<std::int64_t>& skillCosts() {
    // Empty until loadSkillCosts succeeds, and raiseSkill then finds no price and refuses.
    static std::vector<std::int64_t> costs;
    return costs;
}

// Title 2202 has index 2 and so the cap 200. A title outside the table gets 0, which levelUp sees
// as a cap already reached.
std::int32_t capOf(std::int32_t title) {
    const std::int32_t i = title - kFirstTitle;
    return i >= 0 && i < static_cast<std::int32_t>(std::size(kTitleCaps)) ? kTitleCaps[i] : 0;
}

// The pointer goes into the vector itself, so changes through it last, but it must not be kept
// across MenkeReplies::add, which can move the elements.
Guest* find(std::vector<Guest>& list, std::int32_t sid) {
    for (Guest& g : list)
        if (g.sid == sid) return &g;
    return nullptr;
}

}  // namespace

// The order and width of the fields are the wire format: each list has a short count in front, ids
// are shorts and levels are ints. A change here has to be matched by the reader.
void writeGuest(host::ByteBuffer& out, const Guest& g) {
    out.WriteInt(g.sid);
    out.WriteInt(g.level);
    for (std::int64_t v : {g.moneyexp, g.bookexp, g.skillexp, g.fight, g.intelligence, g.politics, g.charm})
        out.WriteLong(v);
    out.WriteInt(g.title);
    out.WriteShort(static_cast<std::int16_t>(g.skills.size()));
    for (auto [id, level] : g.skills) {
        out.WriteShort(id);
        out.WriteInt(level);
    }
    out.WriteShort(static_cast<std::int16_t>(g.books.size()));
    for (auto [id, level] : g.books) {
        out.WriteShort(id);
        out.WriteInt(level);
    }
    // halos is a flat list of id and level in turn, and the count is of numbers, not pairs: {1, 3,
    // 2, 6} is written with the count 4.
    out.WriteShort(static_cast<std::int16_t>(g.halos.size()));
    for (std::int32_t v : g.halos) out.WriteInt(v);
    // Base values: the totals before the bonds' share.
    for (std::int64_t v : {g.fight, g.intelligence, g.politics, g.charm}) out.WriteLong(v * 9 / 10);
    out.WriteInt(g.star);
    // Summed in 64 bits so that the multiplication by a million cannot overflow an int; book
    // levels 3 and 4 give 7,000,000.
    std::int64_t bookTotal = 0;
    for (auto [id, level] : g.books) bookTotal += level;
    out.WriteLong(bookTotal * 1000000);  // totalBookValue
    out.WriteInt(g.curskin);
    out.WriteShort(static_cast<std::int16_t>(g.skins.size()));
    for (std::int16_t id : g.skins) {
        out.WriteShort(id);
        // The same 1 follows each skin id; nothing is stored per skin beyond owning it.
        out.WriteInt(1);
    }
}

namespace {

// Handlers call this after their last read, as it rejects both missing and surplus bytes.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Reads the retainer sid that opens most requests; null when the role has no such retainer.
Guest* readGuest(std::vector<Guest>& list, Request& r) {
    // Takes the int from the request even when no retainer matches. An unknown sid does not make
    // the buffer fail, so callers have to test the pointer as well as complete.
    return find(list, r.fields.ReadInt());
}

// One answer for all bad requests, whether the fields are malformed or name something the role
// does not have; only the log tells which.
Bytes refused(const Request& r, const char* what) {
    logInfo(std::string("retainer request refused: ") + what);
    return beginReply(r, result::kMalformed).bytes();
}

// The silver a level takes, from the level the retainer is at (the client shows the same sum).
std::int64_t levelCost(std::int64_t level) {
    // At level 1 the polynomial gives 0.5 + 2 + 49.5 + 48 = 100, the first three factors are 1 and
    // f4 is 1.5, so the cost is 150.
    const double l = static_cast<double>(level);
    const double p = 0.5 * l * l * l + 2 * l * l + 49.5 * l + 48;
    // The surcharges set in at levels 200, 351 and 401; below those max keeps each factor at 1. At
    // level 200, f1 is 1.05.
    const double f1 = 1 + static_cast<double>(std::max<std::int64_t>(0, level - 199)) * 0.05;
    const double f2 = 1 + static_cast<double>(std::max<std::int64_t>(0, level - 350)) * 0.19;
    const double f3 = 1 + static_cast<double>(std::max<std::int64_t>(0, level - 400)) * 0.08;
    // Grows by a half every 50 levels: 1.5 for levels 1 to 50, 2 for 51 to 100.
    const double f4 = 1 + std::floor(static_cast<double>(level - 1) / 50 + 1) * 0.5;
    return static_cast<std::int64_t>(std::floor(p * f1 * f2 * f3 * f4));
}

// One level, or a batch of up to ten, never past the title's cap, each paid in silver (what the
// retainer's experience already holds counts). Short of a whole level, the silver left goes into
// the experience and the reply says no level was gained; without silver it is refused.
Bytes levelUp(std::vector<Guest>& list, Request& r, std::int32_t levels, Purse& purse) {
    Guest* g = readGuest(list, r);
    if (!complete(r.fields) || !g) return refused(r, "level-up");
    // Also ensures that the loop below runs at least once, so ending it without a gain can only
    // mean too little silver.
    if (g->level >= capOf(g->title)) {
        logInfo("retainer " + std::to_string(g->sid) + " is at its level cap");
        return beginReply(r, kLevelCapReached).bytes();
    }
    if (purse.money() <= 0) return beginReply(r, kShortOfSilver).bytes();
    std::int64_t spent = 0;
    bool gained = false;
    for (std::int32_t i = 0; i < levels && g->level < capOf(g->title); ++i) {
        // With 60 experience at level 1 the need is 150 - 60 = 90. The max keeps experience above
        // the cost from turning into a negative price.
        const std::int64_t need = std::max<std::int64_t>(0, levelCost(g->level) - g->moneyexp);
        // The purse is charged only after the loop, so what earlier rounds spent has to be taken
        // off here. With 200 silver and a first need of 90, 110 remain; level 2 costs 238, so the
        // batch ends after one level.
        if (purse.money() - spent < need) break;
        spent += need;
        ++g->level;
        // The experience was counted towards this level, so the next one in the batch is paid in
        // full.
        g->moneyexp = 0;
        gained = true;
    }
    // Puts all the silver in: 50 silver against a need of 90 turns 60 experience into 110. As this
    // happens only when the silver is below the need, the experience stays under the level's cost.
    if (!gained) {
        spent = purse.money();
        g->moneyexp += spent;
    }
    // A single charge covers the whole batch, or the part payment.
    purse.chargeMoney(spent);
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteByte(gained ? 1 : 0);
    // Fits a short, since the highest title cap is 2000.
    out.WriteShort(static_cast<std::int16_t>(g->level));
    out.WriteLong(g->moneyexp);
    return out.bytes();
}

// A higher title raises the cap that levelUp checks, for example from 100 to 150 when 2200 becomes
// 2201. At the top title the reply is still a success and nothing changes.
Bytes promote(std::vector<Guest>& list, Request& r) {
    Guest* g = readGuest(list, r);
    if (!complete(r.fields) || !g) return refused(r, "promotion");
    if (g->title < kTopTitle) ++g->title;
    return beginReply(r, result::kOk).bytes();
}

// Skill level-up (command 4: skill sid, count): one level, paid with the retainer's skill
// experience at the skill table's cost of the level it is at, the new experience told by the push
// 30021 (the client raises the level itself on the reply). A level the table does not price is
// beyond the last.
Bytes raiseSkill(std::vector<Guest>& list, Request& r, std::vector<Bytes>& pushes) {
    // The checks come in the order request, skill, price, experience, and nothing is changed until
    // all have passed.
    Guest* g = readGuest(list, r);
    const std::int32_t id = r.fields.ReadInt();
    (void)r.fields.ReadInt();  // count
    if (!complete(r.fields) || !g) return refused(r, "skill level-up");
    auto skill =
        std::find_if(g->skills.begin(), g->skills.end(), [id](const auto& s) { return s.first == id; });
    if (skill == g->skills.end()) return refused(r, "skill level-up: no such skill");
    const std::vector<std::int64_t>& costs = skillCosts();
    // With N prices the levels 1 to N can be raised and N + 1 is the last. The test for below 1
    // also protects the index, which is the level minus 1.
    if (skill->second < 1 || static_cast<std::size_t>(skill->second) > costs.size()) {
        logInfo("retainer " + std::to_string(g->sid) + ": skill " + std::to_string(id) +
                " has no next level");
        return beginReply(r, kLevelCapReached).bytes();
    }
    const std::int64_t cost = costs[static_cast<std::size_t>(skill->second) - 1];
    if (g->skillexp < cost) return beginReply(r, kShortOfSkillExp).bytes();
    g->skillexp -= cost;
    ++skill->second;
    // Carries the book experience too, though only the skill experience has changed. It goes into
    // `pushes`, apart from the reply.
    host::ByteBuffer push = beginPush(30021);
    push.WriteInt(g->sid);
    push.WriteLong(g->bookexp);
    push.WriteLong(g->skillexp);
    pushes.push_back(push.bytes());
    return beginReply(r, result::kOk).bytes();
}

// Halo level-up (command 6: halo sid).
Bytes raiseHalo(std::vector<Guest>& list, Request& r) {
    Guest* g = readGuest(list, r);
    const std::int32_t id = r.fields.ReadInt();
    if (!complete(r.fields) || !g) return refused(r, "halo level-up");
    // Steps over id and level pairs, so a level is never mistaken for an id: with {1, 3, 2, 6}, id
    // 2 raises the 6 to 7. The bound i + 1 skips a last id without a level, and an unknown id
    // changes nothing but still gets a success.
    for (std::size_t i = 0; i + 1 < g->halos.size(); i += 2)
        if (g->halos[i] == id) ++g->halos[i + 1];
    return beginReply(r, result::kOk).bytes();
}

// Skin 0 is the default look; another skin must be owned.
Bytes dress(std::vector<Guest>& list, Request& r) {
    Guest* g = readGuest(list, r);
    const std::int32_t skin = r.fields.ReadInt();
    if (!complete(r.fields) || !g) return refused(r, "dress");
    const bool owned = skin == 0 || std::find(g->skins.begin(), g->skins.end(), skin) != g->skins.end();
    if (!owned) return refused(r, "dress: skin not owned");
    g->curskin = skin;
    return beginReply(r, result::kOk).bytes();
}

// The fields after the sid are read only so that complete can judge the length. The reply is a
// fixed 1 and the stored books stay as they are.
Bytes bookLevelUp(std::vector<Guest>& list, Request& r) {
    const Guest* g = readGuest(list, r);
    (void)r.fields.ReadInt();   // bid
    (void)r.fields.ReadByte();  // usetype
    (void)r.fields.ReadInt();   // count
    if (!complete(r.fields) || !g) return refused(r, "book level-up");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(1);
    return out.bytes();
}

Bytes detail(std::vector<Guest>& list, Request& r) {
    const Guest* g = readGuest(list, r);
    if (!complete(r.fields) || !g) return refused(r, "detail");
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Each total split over its nine sources: most from the books, the rest spread.
    for (std::int64_t total : {g->fight, g->intelligence, g->politics, g->charm}) {
        // Eight sources get a twentieth each and the first takes the rest with the rounding, so
        // the nine add up exactly: a total of 99 gives a share of 4 and 99 - 32 = 67 for the
        // first.
        const std::int64_t share = total / 20;
        out.WriteLong(total - 8 * share);
        for (int i = 0; i < 8; ++i) out.WriteLong(share);
    }
    return out.bytes();
}

// Serves both draws: the first request opens with a retainer sid, while the second carries no
// fields and falls back on 1101. Nothing is kept between the two.
Bytes practice(std::vector<Guest>& list, Request& r, bool first) {
    std::int32_t sid = 1101;
    if (first) {
        const Guest* g = readGuest(list, r);
        if (!g) return refused(r, "practice");
        sid = g->sid;
    }
    if (!complete(r.fields)) return refused(r, "practice");
    host::ByteBuffer out = beginReply(r, result::kOk);
    // The sid settles the type, so a retainer gets the same one each time: 1101 gives 26, 1103
    // gives 28 and 1104 gives 25.
    out.WriteInt(25 + sid % 4);       // type: the attribute drawn
    out.WriteInt(first ? 340 : 120);  // value
    out.WriteInt(first ? 0 : 2);      // grade
    out.WriteBoolean(!first);         // over after the second draw
    return out.bytes();
}

Bytes upStar(std::vector<Guest>& list, Request& r) {
    const Guest* g = readGuest(list, r);
    if (!complete(r.fields) || !g) return refused(r, "awakening");
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Answers one star more, with 10 as the limit. The stored star is not raised, so repeating the
    // request gives the same number.
    out.WriteInt(g->star < 10 ? g->star + 1 : 10);
    return out.bytes();
}

Bytes bookBatch(std::vector<Guest>& list, Request& r) {
    const Guest* g = readGuest(list, r);
    (void)r.fields.ReadInt();  // bid
    const std::int32_t count = r.fields.ReadInt();
    if (!complete(r.fields) || !g) return refused(r, "book batch");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(count);
    out.WriteInt(count / 3);
    // Works on the first book only, whichever one was asked for: with a count of 10 and that book
    // at level 40 the answer is 43. Without books the gain stands alone.
    out.WriteInt(g->books.empty() ? count / 3 : g->books[0].second + count / 3);
    return out.bytes();
}

// Block 3200: the stunts of a retainer. 1101 has two open slots (force stunt 100 at level 12 with
// two stars, one empty slot); the others have none open. Every change is granted.
Bytes stuntInfo(std::vector<Guest>& list, Request& r) {
    const Guest* g = readGuest(list, r);
    if (!complete(r.fields) || !g) return refused(r, "stunt list");
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (g->sid != 1101) {
        out.WriteShort(0);
        return out.bytes();
    }
    out.WriteShort(2);
    // Four ints for each slot, beginning with the slot number, so the count written before must be
    // a quarter of the numbers here.
    for (std::int32_t v : {1, 100, 12, 2, 2, 0, 0, 0}) out.WriteInt(v);
    return out.bytes();
}

// `ints` is how many ints follow the sid, and `withFlag` adds a boolean to both the request and
// the reply. Both must fit the command, or complete refuses a valid request. No stunt is stored,
// so stuntInfo goes on giving the same slots.
Bytes stuntGrant(std::vector<Guest>& list, Request& r, int ints, bool withFlag) {
    const Guest* g = readGuest(list, r);
    for (int i = 0; i < ints; ++i) (void)r.fields.ReadInt();
    if (withFlag) (void)r.fields.ReadBoolean();
    if (!complete(r.fields) || !g) return refused(r, "stunt change");
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (withFlag) out.WriteBoolean(true);  // ratioSucc: the learn succeeds
    return out.bytes();
}

std::optional<Bytes> stuntReply(std::vector<Guest>& list, Request& r) {
    switch (r.command) {
        case 1:
            return stuntInfo(list, r);
        case 2:
            return stuntGrant(list, r, 1, false);
        case 3:
            // The one command with a flag: the sid, two ints and a boolean.
            return stuntGrant(list, r, 2, true);
        case 4:
        case 5:
            return stuntGrant(list, r, 1, false);
        default:
            // No field has been read at this point, so the request is still whole for the caller.
            return std::nullopt;
    }
}

}  // namespace

// Copies the starting list on an account's first use, so that accounts do not share changes. Later
// calls return the same stored list.
std::vector<Guest>& MenkeReplies::of(const std::string& accountId) {
    auto it = byAccount_.find(accountId);
    if (it == byAccount_.end()) it = byAccount_.emplace(accountId, startingGuests()).first;
    return it->second;
}

// Checks the starting list for an account that has none of its own, which gives the same result as
// if `of` had already copied it.
bool MenkeReplies::has(const std::string& accountId, std::int32_t sid) const {
    const auto it = byAccount_.find(accountId);
    const std::vector<Guest>& list = it == byAccount_.end() ? startingGuests() : it->second;
    for (const Guest& g : list)
        if (g.sid == sid) return true;
    return false;
}

// The reference may be to the shared starting list, and it does not follow the account once `of`
// makes a list for it.
const std::vector<Guest>& MenkeReplies::guestsOf(const std::string& accountId) const {
    const auto it = byAccount_.find(accountId);
    return it == byAccount_.end() ? startingGuests() : it->second;
}

// Adds up the full values, not the nine tenths that writeGuest sends as base values.
MenkeReplies::Powers MenkeReplies::powersOf(const std::string& accountId) const {
    Powers p;
    for (const Guest& g : guestsOf(accountId)) {
        p.fight += g.fight;
        p.intelligence += g.intelligence;
        p.politics += g.politics;
        p.charm += g.charm;
    }
    return p;
}

// Makes the account's list first if needed, so the newcomer joins the starting retainers. Test
// with `has` beforehand: a sid already there is added again, and find would return only the first.
// The reference returned holds until the list next grows.
const Guest& MenkeReplies::add(const std::string& accountId, const Guest& guest) {
    std::vector<Guest>& list = of(accountId);
    list.push_back(guest);
    return list.back();
}

// Sends the starting list for an account without its own, and does not store one.
void MenkeReplies::writeGuestList(host::ByteBuffer& out, const std::string& accountId) const {
    const auto it = byAccount_.find(accountId);
    const std::vector<Guest>& list = it == byAccount_.end() ? startingGuests() : it->second;
    out.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const Guest& g : list) writeGuest(out, g);
}

// Reads the skill prices from the columns n_id and n_exp_skill, wherever they stand in the file.
// Any failure empties the table rather than keeping earlier prices.
bool MenkeReplies::loadSkillCosts(const std::string& path) {
    const auto fail = [&path](const std::string& why) {
        logError("skill table " + path + ": " + why + "; skill level-ups are refused");
        skillCosts().clear();
        return false;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot be read");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // The contains tests have to come first: on a const object, operator[] with a missing key is
    // undefined behaviour.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("columns") || !doc.contains("rows") ||
        !doc["columns"].is_array() || !doc["rows"].is_array())
        return fail("lacks its columns or rows");
    const nlohmann::json& columns = doc["columns"];
    const auto idAt = std::find(columns.begin(), columns.end(), "n_id");
    const auto costAt = std::find(columns.begin(), columns.end(), "n_exp_skill");
    if (idAt == columns.end() || costAt == columns.end()) return fail("lacks n_id or n_exp_skill");
    const auto id = static_cast<std::size_t>(idAt - columns.begin());
    const auto cost = static_cast<std::size_t>(costAt - columns.begin());
    // Collected apart from the live table, so a file that goes wrong halfway never supplies part
    // of its prices.
    std::vector<std::int64_t> costs;
    for (const nlohmann::json& row : doc["rows"]) {
        const std::string which = "row " + std::to_string(costs.size() + 1);
        // Comparing the size with the larger index covers both cells before either is read.
        if (!row.is_array() || row.size() <= std::max(id, cost) || !row[id].is_number_integer() ||
            !row[cost].is_number_integer())
            return fail(which + " is malformed");
        // The ids must run from 1 without gaps, because raiseSkill takes the price of level n from
        // index n - 1.
        if (row[id].get<std::int64_t>() != static_cast<std::int64_t>(costs.size()) + 1)
            return fail(which + " is not that level");
        // A negative cost would add experience in raiseSkill; a cost of 0 is allowed.
        if (row[cost].get<std::int64_t>() < 0) return fail(which + " has a negative cost");
        costs.push_back(row[cost].get<std::int64_t>());
    }
    skillCosts() = std::move(costs);
    logInfo("skill table: " + std::to_string(skillCosts().size()) + " levels from " + path);
    return true;
}

std::optional<Bytes> MenkeReplies::answer(const std::string& accountId, Request& r, Purse& purse,
                                          std::vector<Bytes>& pushes) {
    // Comes before the list is fetched, so requests for other blocks do not create one. An empty
    // result means the request is not handled here.
    if (r.block != 3200 && r.block != 3000) return std::nullopt;
    std::vector<Guest>& list = of(accountId);
    if (r.block == 3200) return stuntReply(list, r);
    switch (r.command) {
        case 1:
            return levelUp(list, r, 1, purse);
        case 7:
            // Up to ten levels by the same path as command 1; levelUp stops earlier at the cap or
            // when the silver runs short.
            return levelUp(list, r, 10, purse);
        case 2:
            return promote(list, r);
        case 14:
            return dress(list, r);
        case 3:
            return bookLevelUp(list, r);
        case 4:
            return raiseSkill(list, r, pushes);
        case 5:
            return detail(list, r);
        case 6:
            return raiseHalo(list, r);
        case 8:
            return practice(list, r, true);
        case 9:
            return practice(list, r, false);
        case 10:
            return upStar(list, r);
        case 13:
            return bookBatch(list, r);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
