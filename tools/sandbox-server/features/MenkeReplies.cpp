#include "MenkeReplies.h"

#include "Purse.h"
#include "SandboxLog.h"
#include "ShippedTable.h"
#include "TableCells.h"

#include "client/common/fetterShare.h"
#include "client/common/haloCost.h"
#include "client/common/retainerPower.h"
#include "client/common/retainerPrices.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/menkePushes.h"
#include "client/message/menke/stuntMsgs.h"
#include "client/message/player/playerPushes.h"
#include "client/message/records/guestRecords.h"
#include "client/message/records/playerRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

namespace {

// The level caps of the titles 2200 to 2215.
constexpr std::int32_t kTitleCaps[] = {100, 150, 200, 250, 300,  350,  400,  500,
                                       600, 700, 800, 900, 1000, 1300, 1600, 2000};
constexpr std::int32_t kFirstTitle = 2200;
constexpr std::int32_t kTopTitle = 2215;
constexpr std::int16_t kLevelCapReached = 31;  // t_errorcode: the retainer is at its level cap
constexpr std::int16_t kShortOfSkillExp = 28;  // t_errorcode: 门客的技能经验不足

// The skill experience that takes a skill from the level (index + 1) to the next.
std::vector<std::int64_t>& skillCosts() {
    static std::vector<std::int64_t> costs;
    return costs;
}

std::int32_t capOf(std::int32_t title) {
    const std::int32_t i = title - kFirstTitle;
    return i >= 0 && i < static_cast<std::int32_t>(std::size(kTitleCaps)) ? kTitleCaps[i] : 0;
}

Guest* find(std::vector<Guest>& list, std::int32_t sid) {
    for (Guest& g : list)
        if (g.sid == sid) return &g;
    return nullptr;
}

// Refusals of the growth roads, each with a t_errorcode row.
constexpr std::int16_t kBelowLevelCap = 22;     // 门客没有达到最大等级
constexpr std::int16_t kShortOfPromotion = 23;  // 门客缺少提拔道具
constexpr std::int16_t kShortOfBookItems = 24;  // 门客缺少资质提成道具
constexpr std::int16_t kNoSuchBook = 25;        // 门客没有该资质技能
constexpr std::int16_t kShortOfBookExp = 26;    // 门客的资质经验不足
constexpr std::int16_t kBookAtCap = 29;         // 门客资质已经到达上限
constexpr std::int16_t kAtTheTop = 9992;        // 已达上限或数量不足
// A scroll that failed: the client plays its failure without an alert.
constexpr std::int16_t kScrollFailed = 110;

constexpr std::int32_t kTopStar = 10;
constexpr std::int32_t kTopStuntStar = 5;
constexpr std::int32_t kTopStuntLevel = 30;
constexpr std::int32_t kStuntSeats = 10;
constexpr std::int32_t kFirstBookTreasure = 5411;  // for books of two stars, one more each star to six
constexpr std::int32_t kBlessingToken = 5181;      // keeps the stunt book when a learning fails

// A shipped table's rows by their first column, each cell read by its column's name.
struct Table {
    std::vector<std::string> columns;
    std::map<std::int64_t, nlohmann::json> rows;

    const nlohmann::json* cell(std::int64_t id, const std::string& column) const {
        const auto row = rows.find(id);
        const auto at = std::find(columns.begin(), columns.end(), column);
        if (row == rows.end() || at == columns.end()) return nullptr;
        const auto i = static_cast<std::size_t>(at - columns.begin());
        return i < row->second.size() ? &row->second[i] : nullptr;
    }
    std::int64_t number(std::int64_t id, const std::string& column, std::int64_t otherwise = 0) const {
        const nlohmann::json* v = cell(id, column);
        return v && v->is_number_integer() ? v->get<std::int64_t>() : otherwise;
    }
    std::string text(std::int64_t id, const std::string& column) const {
        const nlohmann::json* v = cell(id, column);
        return v && v->is_string() ? v->get<std::string>() : std::string();
    }
};

struct GrowthTables {
    Table book, title, menke, stunt, seat, global;
};

GrowthTables& tables() {
    static GrowthTables t;
    return t;
}

bool readTable(const std::string& path, Table& out) {
    out = Table{};
    ShippedTable read = readShippedTable(path);
    if (!read.error.empty()) {
        logError("table " + path + " " + read.error + "; the retainer roads it prices are refused");
        return false;
    }
    out.columns = std::move(read.columns);
    for (const nlohmann::json& row : read.rows)
        if (row.is_array() && !row.empty() && row[0].is_number_integer())
            out.rows[row[0].get<std::int64_t>()] = row;
    logInfo("table " + path + ": " + std::to_string(out.rows.size()) + " rows");
    return true;
}

// "5511,1;5512,1" as (item, count) pairs; a malformed entry is left out.
std::vector<std::pair<std::int32_t, std::int32_t>> itemPairs(const std::string& text) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find(';', from), text.size());
        const std::string entry = text.substr(from, end - from);
        const std::size_t comma = entry.find(',');
        if (comma != std::string::npos) {
            try {
                out.emplace_back(std::stoi(entry.substr(0, comma)), std::stoi(entry.substr(comma + 1)));
            } catch (const std::exception&) {
                logError("item list \"" + text + "\": \"" + entry + "\" is not an item and a count");
            }
        }
        from = end + 1;
    }
    return out;
}

// Entry `pos` (from 1) of a number list, or -1 past its end.
std::int64_t entryAt(const nlohmann::json* list, std::size_t pos) {
    if (!list || !list->is_array() || pos < 1 || pos > list->size() || !(*list)[pos - 1].is_number())
        return -1;
    return (*list)[pos - 1].get<std::int64_t>();
}

bool holdsAll(const Purse& purse, const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    for (auto [sid, count] : items)
        if (purse.held(sid) < count) return false;
    return true;
}

void chargeAll(Purse& purse, const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    for (auto [sid, count] : items) purse.chargeItem(sid, count);
}

game::p_guest guestRecord(const Guest& g) {
    game::p_guest rec;
    rec.sid = g.sid;
    rec.level = g.level;
    rec.moneyexp = g.moneyexp;
    rec.bookexp = g.bookexp;
    rec.skillexp = g.skillexp;
    rec.fight = g.fight;
    rec.intelligence = g.intelligence;
    rec.politics = g.politics;
    rec.charm = g.charm;
    rec.title = g.title;
    for (auto [id, level] : g.skills) {
        game::p_guestskill skill;
        skill.skillid = id;
        skill.level = level;
        rec.skillList.push_back(skill);
    }
    for (auto [id, level] : g.books) {
        game::p_guestaptitude book;
        book.aptitudeid = id;
        book.level = level;
        rec.aptitudeList.push_back(book);
    }
    rec.haloLevels = g.halos;
    // Base values: the totals before the bonds' share.
    rec.fight_base = g.fight - g.bonded[0];
    rec.intelligence_base = g.intelligence - g.bonded[1];
    rec.politics_base = g.politics - g.bonded[2];
    rec.charm_base = g.charm - g.bonded[3];
    rec.star = g.star;
    std::int64_t bookTotal = 0;
    for (auto [id, level] : g.books) bookTotal += level;
    rec.totalBookValue = bookTotal * 1000000;
    rec.curskin = g.curskin;
    for (std::int16_t id : g.skins) {
        game::p_guestskin skin;
        skin.skinid = id;
        skin.level = 1;
        rec.skinlist.push_back(skin);
    }
    return rec;
}

}  // namespace

void writeGuest(host::ByteBuffer& out, const Guest& g) {
    game::wire::write(out, guestRecord(g));
}

namespace {

Bytes refused(const Request& r, const char* what) {
    logInfo(std::string("retainer request refused: ") + what);
    return beginReply(r, result::kMalformed).bytes();
}

std::int64_t aptitude(const Guest& g, std::int32_t type);
void pushAttributes(const Guest& g, const MenkeReplies::Powers& role, std::vector<Bytes>& pushes);
// The role's power push (30020): the sums of its retainers' attributes.
void pushPowers(const MenkeReplies::Powers& role, std::vector<Bytes>& pushes);

// The book type that feeds each attribute, in the breakdown's order.
constexpr std::int32_t kTypeOfAttribute[] = {1, 2, 4, 3};

// The percent the star held adds (t_menke starAttr, from star 0); 0 where the table has none.
std::int64_t awakeningPercent(const Guest& g) {
    return std::max<std::int64_t>(
        0, entryAt(tables().menke.cell(g.sid, "nl_starAttr"), static_cast<std::size_t>(g.star) + 1));
}

// A retainer handed out with his totals: the bonds' and the awakening's shares are taken out of
// what he holds.
void splitAwakening(Guest& g) {
    splitBonds(g);
    const std::int64_t percent = awakeningPercent(g);
    std::array<std::int64_t*, 4> totals = attributesOf(g);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::int64_t rest = *totals[k] - g.practiced[k] - g.bonded[k];
        const std::int64_t own = rest * 100 / (100 + percent);
        g.awakened[k] = rest - own;
    }
}

// The awakening's share again after the retainer's own attributes or his star changed, and the
// bonds' share of the new base.
void settleAwakening(Guest& g) {
    const std::int64_t percent = awakeningPercent(g);
    std::array<std::int64_t*, 4> totals = attributesOf(g);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::int64_t own = *totals[k] - g.practiced[k] - g.awakened[k] - g.bonded[k];
        g.awakened[k] = own * percent / 100;
        *totals[k] = own + g.practiced[k] + g.awakened[k] + g.bonded[k];
    }
    settleBonds(g);
}

// Levels gained: each adds the retainer's aptitude of the attribute's book type to it.
void growByLevels(Guest& g, std::int32_t levels) {
    std::array<std::int64_t*, 4> totals = attributesOf(g);
    for (std::size_t k = 0; k < 4; ++k) *totals[k] += aptitude(g, kTypeOfAttribute[k]) * levels;
    settleAwakening(g);
}

// Tells the client a retainer's new attributes and the role's new power.
using Announce = std::function<void(const Guest&)>;

// The silver a level takes, from the level the retainer is at: the formula the client's panel
// quotes, one for both.
std::int64_t levelCost(std::int64_t level) {
    return static_cast<std::int64_t>(game::retainerLevelCost(level));
}

// One level, or a batch of up to ten, never past the title's cap, each paid in silver (what the
// retainer's experience already holds counts). Short of a whole level, the silver left goes into
// the experience and the reply says no level was gained; without silver it is refused.
Bytes levelUp(std::vector<Guest>& list, Request& r, std::int32_t levels, Purse& purse,
              const Announce& announce) {
    // The batch's request and reply carry the same fields as the single level's.
    Guest* g = find(list, game::wire::read<game::cs_GuestLevelUp_fields>(r.fields).gid);
    if (!complete(r.fields) || !g) return refused(r, "level-up");
    if (g->level >= capOf(g->title)) {
        logInfo("retainer " + std::to_string(g->sid) + " is at its level cap");
        return beginReply(r, kLevelCapReached).bytes();
    }
    if (purse.money() <= 0) return beginReply(r, kShortOfSilver).bytes();
    std::int64_t spent = 0;
    std::int32_t gained = 0;
    for (std::int32_t i = 0; i < levels && g->level < capOf(g->title); ++i) {
        const std::int64_t need = std::max<std::int64_t>(0, levelCost(g->level) - g->moneyexp);
        if (purse.money() - spent < need) break;
        spent += need;
        ++g->level;
        g->moneyexp = 0;
        ++gained;
    }
    if (gained == 0) {
        spent = purse.money();
        g->moneyexp += spent;
    }
    purse.chargeMoney(spent);
    if (gained > 0) {
        growByLevels(*g, gained);
        announce(*g);
    }
    game::sc_GuestLevelUp done;
    done.code = gained > 0 ? 1 : 0;
    done.level = static_cast<std::int16_t>(g->level);
    done.exp = g->moneyexp;
    return okReply(r, done);
}

// A promotion takes a retainer at its title's level cap to the next title for the title's cost
// items, and brings the new title's book experience (told by the push 30021).
Bytes promote(std::vector<Guest>& list, Request& r, Purse& purse, std::vector<Bytes>& pushes) {
    Guest* g = find(list, game::wire::read<game::cs_GuestPromote_fields>(r.fields).gid);
    if (!complete(r.fields) || !g) return refused(r, "promotion");
    const Table& titles = tables().title;
    if (!titles.rows.count(g->title)) return refused(r, "promotion: no such title");
    const std::int64_t next = titles.number(g->title, "n_nexttitle");
    if (next <= 0 || g->title >= kTopTitle) {
        logInfo("retainer " + std::to_string(g->sid) + " holds the top title");
        return beginReply(r, kAtTheTop).bytes();
    }
    if (g->level < titles.number(g->title, "n_maxlevel_menke")) return beginReply(r, kBelowLevelCap).bytes();
    const auto cost = itemPairs(titles.text(g->title, "cost"));
    if (!holdsAll(purse, cost)) return beginReply(r, kShortOfPromotion).bytes();
    chargeAll(purse, cost);
    g->title = static_cast<std::int32_t>(next);
    if (const std::int64_t award = titles.number(next, "n_award_bookexp"); award > 0) {
        g->bookexp += award;
        pushExperience(*g, pushes);
    }
    return beginReply(r, result::kOk).bytes();
}

// Skill level-up (command 4: skill sid, count): one level, paid with the retainer's skill
// experience at the skill table's cost of the level it is at, the new experience told by the push
// 30021 (the client raises the level itself on the reply). A level the table does not price is
// beyond the last.
Bytes raiseSkill(std::vector<Guest>& list, Request& r, std::vector<Bytes>& pushes) {
    const auto asked = game::wire::read<game::cs_GuestSkillLevelUp_fields>(r.fields);  // count unused
    Guest* g = find(list, asked.gid);
    const std::int32_t id = asked.sid;
    if (!complete(r.fields) || !g) return refused(r, "skill level-up");
    auto skill =
        std::find_if(g->skills.begin(), g->skills.end(), [id](const auto& s) { return s.first == id; });
    if (skill == g->skills.end()) return refused(r, "skill level-up: no such skill");
    const std::vector<std::int64_t>& costs = skillCosts();
    if (skill->second < 1 || static_cast<std::size_t>(skill->second) > costs.size()) {
        logInfo("retainer " + std::to_string(g->sid) + ": skill " + std::to_string(id) +
                " has no next level");
        return beginReply(r, kLevelCapReached).bytes();
    }
    const std::int64_t cost = costs[static_cast<std::size_t>(skill->second) - 1];
    if (g->skillexp < cost) return beginReply(r, kShortOfSkillExp).bytes();
    g->skillexp -= cost;
    ++skill->second;
    pushExperience(*g, pushes);
    return beginReply(r, result::kOk).bytes();
}

// Halo level-up (command 6: halo sid): a bought halo's next level for the item count its tab
// quotes (t_menkehalo, by the client's rule), taken with its push.
Bytes raiseHalo(std::vector<Guest>& list, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_GuestHaloLevelUp_fields>(r.fields);
    Guest* g = find(list, asked.gid);
    const std::int32_t id = asked.sid;
    if (!complete(r.fields) || !g) return refused(r, "halo level-up");
    std::int32_t* level = nullptr;
    for (std::size_t i = 0; i + 1 < g->halos.size(); i += 2)
        if (g->halos[i] == id) level = &g->halos[i + 1];
    if (!level) return refused(r, "halo level-up: the retainer has no such halo");
    const std::optional<game::HaloLevelCost> cost =
        game::haloLevelCost(tableInt("t_menkehalo", id, "n_conditionType"), tableInts("t_menkehalo", id, "nl_condition"),
                            tableInts("t_menkehalo", id, "nl_parameter"), *level);
    if (!cost) {
        logInfo("retainer " + std::to_string(g->sid) + ": halo " + std::to_string(id) + " has no bought next level");
        return beginReply(r, kLevelCapReached).bytes();
    }
    if (cost->count > INT32_MAX || !purse.chargeItem(cost->item, static_cast<std::int32_t>(cost->count)))
        return beginReply(r, kShortOfItems).bytes();
    ++*level;
    return beginReply(r, result::kOk).bytes();
}

// Skin 0 is the default look; another skin must be owned.
Bytes dress(std::vector<Guest>& list, Request& r) {
    const auto asked = game::wire::read<game::cs_GuestDressUp_fields>(r.fields);
    Guest* g = find(list, asked.gid);
    const std::int32_t skin = asked.skinId;
    if (!complete(r.fields) || !g) return refused(r, "dress");
    const bool owned = skin == 0 || std::find(g->skins.begin(), g->skins.end(), skin) != g->skins.end();
    if (!owned) return refused(r, "dress: skin not owned");
    g->curskin = skin;
    return beginReply(r, result::kOk).bytes();
}

// The book `bid` of the retainer and its title's book cap, or a refusal.
struct BookAt {
    std::pair<std::int16_t, std::int32_t>* book = nullptr;
    std::int64_t cap = 0;
    std::optional<Bytes> refusal;
};

BookAt bookOf(Guest& g, std::int32_t bid, const Request& r) {
    BookAt at;
    auto it = std::find_if(g.books.begin(), g.books.end(), [bid](const auto& b) { return b.first == bid; });
    if (it == g.books.end()) {
        logInfo("retainer " + std::to_string(g.sid) + " has no book " + std::to_string(bid));
        at.refusal = beginReply(r, kNoSuchBook).bytes();
        return at;
    }
    if (!tables().book.rows.count(bid) || !tables().title.rows.count(g.title)) {
        at.refusal = refused(r, "book level-up: the book or the title is not in the tables");
        return at;
    }
    at.book = &*it;
    at.cap = tables().title.number(g.title, "n_maxlevel_book");
    if (it->second >= at.cap) {
        logInfo("retainer " + std::to_string(g.sid) + ": book " + std::to_string(bid) + " is at its cap");
        at.refusal = beginReply(r, kBookAtCap).bytes();
    }
    return at;
}

// One scroll read: it succeeds as often as the book's odds say (out of 10000), the luck carried
// over from read to read so the draw is the same on every run.
bool scrollSucceeds(MenkeReplies::Growth& growth, std::int64_t odds) {
    growth.scrollLuck += static_cast<std::int32_t>(std::clamp<std::int64_t>(odds, 0, 10000));
    if (growth.scrollLuck < 10000) return false;
    growth.scrollLuck -= 10000;
    return true;
}

// Book level-up (command 3: retainer, book, usetype, count): 1 a scroll of the book (the table's
// bookid, at its odds; a failed read still takes the scroll), 2 the book's experience (the table's
// exp, told by the push 30021), 3 the treasure of the book's star, one level each, up to count.
Bytes bookLevelUp(std::vector<Guest>& list, MenkeReplies::Growth* growth, Request& r, Purse& purse,
                  std::vector<Bytes>& pushes) {
    const auto asked = game::wire::read<game::cs_GuestBookLevelUp_fields>(r.fields);
    Guest* g = find(list, asked.gid);
    const std::int32_t bid = asked.bid;
    const std::int8_t usetype = asked.usetype;
    const std::int32_t count = asked.count;
    if (!complete(r.fields) || !g || !growth || count < 1) return refused(r, "book level-up");
    BookAt at = bookOf(*g, bid, r);
    if (at.refusal) return std::move(*at.refusal);
    const Table& books = tables().book;
    std::int32_t gained = 0;
    switch (usetype) {
        case 1: {
            const auto scroll = static_cast<std::int32_t>(books.number(bid, "n_bookid"));
            if (!purse.chargeItem(scroll, 1)) return beginReply(r, kShortOfBookItems).bytes();
            if (!scrollSucceeds(*growth, books.number(bid, "n_bookodds")))
                return beginReply(r, kScrollFailed).bytes();
            gained = 1;
            break;
        }
        case 2: {
            const std::int64_t cost = books.number(bid, "n_exp");
            if (g->bookexp < cost) return beginReply(r, kShortOfBookExp).bytes();
            g->bookexp -= cost;
            pushExperience(*g, pushes);
            gained = 1;
            break;
        }
        case 3: {
            const std::int64_t star = books.number(bid, "n_star");
            if (star < 2 || star > 6) return refused(r, "book level-up: no treasure for the book's star");
            const auto treasure = static_cast<std::int32_t>(kFirstBookTreasure + star - 2);
            gained = static_cast<std::int32_t>(
                std::min<std::int64_t>({count, purse.held(treasure), at.cap - at.book->second}));
            if (gained < 1 || !purse.chargeItem(treasure, gained))
                return beginReply(r, kShortOfBookItems).bytes();
            break;
        }
        default:
            return refused(r, "book level-up: unknown way");
    }
    at.book->second += gained;
    game::sc_GuestBookLevelUp done;
    done.succCount = gained;
    return okReply(r, done);
}

Bytes detail(std::vector<Guest>& list, Request& r) {
    const Guest* g = find(list, game::wire::read<game::cs_GetDetail_fields>(r.fields).gid);
    if (!complete(r.fields) || !g) return refused(r, "detail");
    // Written by hand: sc_GetDetail has no writer, and its hand-written log visitor lives in the
    // client library, which the sandbox does not link. Thirty-six values, attribute-major, each
    // total over its nine sources (books, confidantes, pills, halos, practice, bonds, divine
    // weapon, awakening, stunts) as the sandbox keeps them: practice, the bonds and awakening
    // apart, no divine weapon (the role has none), and the rest the retainer's own growth by his
    // books.
    host::ByteBuffer out = beginReply(r, result::kOk);
    const std::int64_t totals[] = {g->fight, g->intelligence, g->politics, g->charm};
    for (std::size_t k = 0; k < 4; ++k) {
        out.WriteLong(totals[k] - g->practiced[k] - g->awakened[k] - g->bonded[k]);
        for (int i = 0; i < 3; ++i) out.WriteLong(0);
        out.WriteLong(g->practiced[k]);
        out.WriteLong(g->bonded[k]);
        out.WriteLong(0);
        out.WriteLong(g->awakened[k]);
        out.WriteLong(0);
    }
    return out.bytes();
}

// Practice: a retainer past level 150 draws one of twelve boxes (four attributes at three grades)
// and gains the attribute by its aptitude of the attribute's book type times the grade's rate
// (t_global 95, high to low). The run's first draw takes a practice coupon, or else as many of
// the four practice items as the retainer's aptitudes of their types; each further draw takes the
// gold t_global 99 asks after that many draws. The twelfth draw ends the run.
constexpr std::int32_t kPracticeLevel = 150;
constexpr std::int32_t kPracticeCoupon = 5723;
constexpr std::int32_t kPracticeBoxes = 12;
constexpr std::int16_t kNotEligible = 9988;  // 门客不符合要求或名望不足
// The practice item of each book type 1 to 4.
constexpr std::pair<std::int32_t, std::int32_t> kPracticeItems[] = {
    {5262, 1}, {5263, 2}, {5264, 4}, {5265, 3}};

std::vector<double> globalNumbers(std::int64_t row) {
    std::vector<double> out;
    const std::string text = tables().global.text(row, "value");
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = std::min(text.find(',', from), text.size());
        try {
            out.push_back(std::stod(text.substr(from, end - from)));
        } catch (const std::exception&) {
            logError("t_global row " + std::to_string(row) + " is not a list of numbers");
            return {};
        }
        from = end + 1;
    }
    return out;
}

// The sum of star times level of the retainer's books of that type.
std::int64_t aptitude(const Guest& g, std::int32_t type) {
    std::int64_t sum = 0;
    for (auto [id, level] : g.books)
        if (tables().book.number(id, "n_type") == type) sum += tables().book.number(id, "n_star") * level;
    return sum;
}

void pushAttributes(const Guest& g, const MenkeReplies::Powers& role, std::vector<Bytes>& pushes) {
    game::sc_broadcast_guestattr attributes;
    attributes.sid = g.sid;
    attributes.fight = g.fight;
    attributes.intelligence = g.intelligence;
    attributes.politics = g.politics;
    attributes.charm = g.charm;
    attributes.bookExp = g.bookexp;
    attributes.skillExp = g.skillexp;
    attributes.haloLevels = g.halos;
    attributes.fight_base = g.fight - g.bonded[0];
    attributes.intelligence_base = g.intelligence - g.bonded[1];
    attributes.politics_base = g.politics - g.bonded[2];
    attributes.charm_base = g.charm - g.bonded[3];
    host::ByteBuffer push = beginPush(30007);
    game::wire::write(push, attributes);
    pushes.push_back(push.bytes());
    pushPowers(role, pushes);
}

void pushPowers(const MenkeReplies::Powers& role, std::vector<Bytes>& pushes) {
    game::sc_broadcast_powerInfo powers;
    powers.power = role.total();
    powers.fight = role.fight;
    powers.intelligence = role.intelligence;
    powers.politics = role.politics;
    powers.charm = role.charm;
    host::ByteBuffer power = beginPush(30020);
    game::wire::write(power, powers);
    pushes.push_back(power.bytes());
}

// Awakening: one star for the two items of the retainer's step (t_menke starStuff, the entry
// after the star it holds), up to star 10.
Bytes upStar(std::vector<Guest>& list, Request& r, Purse& purse, const Announce& announce) {
    Guest* g = find(list, game::wire::read<game::cs_Guest_UP_STAR_fields>(r.fields).gid);
    if (!complete(r.fields) || !g) return refused(r, "awakening");
    if (g->star >= kTopStar) {
        logInfo("retainer " + std::to_string(g->sid) + " is at the top star");
        return beginReply(r, kAtTheTop).bytes();
    }
    const nlohmann::json* steps = tables().menke.cell(g->sid, "nl_starStuff");
    const auto entry = static_cast<std::size_t>(g->star) + 1;
    if (!steps || !steps->is_array() || g->star < 0 || steps->size() < entry)
        return refused(r, "awakening: the table has no step for the star held");
    const nlohmann::json* step = &(*steps)[entry - 1];
    std::vector<std::pair<std::int32_t, std::int32_t>> cost;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::int64_t sid = entryAt(step, 2 * i + 1), need = entryAt(step, 2 * i + 2);
        if (sid <= 0 || need < 0) return refused(r, "awakening: the step is malformed");
        cost.emplace_back(static_cast<std::int32_t>(sid), static_cast<std::int32_t>(need));
    }
    if (!holdsAll(purse, cost)) return beginReply(r, kShortOfItems).bytes();
    chargeAll(purse, cost);
    ++g->star;
    settleAwakening(*g);
    announce(*g);
    game::sc_Guest_UP_STAR awakened;
    awakened.star = g->star;
    return okReply(r, awakened);
}

// A hundred scrolls at a time (command 13: retainer, book, count): each read at the book's odds,
// the reading stopping at the title's book cap; the scrolls read are taken.
Bytes bookBatch(std::vector<Guest>& list, MenkeReplies::Growth* growth, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_GuestBookLevel_batchUp_fields>(r.fields);
    Guest* g = find(list, asked.gid);
    const std::int32_t bid = asked.bid;
    const std::int32_t count = asked.count;
    if (!complete(r.fields) || !g || !growth || count < 1) return refused(r, "book batch");
    BookAt at = bookOf(*g, bid, r);
    if (at.refusal) return std::move(*at.refusal);
    const auto scroll = static_cast<std::int32_t>(tables().book.number(bid, "n_bookid"));
    if (purse.held(scroll) < count) return beginReply(r, kShortOfBookItems).bytes();
    const std::int64_t odds = tables().book.number(bid, "n_bookodds");
    std::int32_t used = 0, gained = 0;
    while (used < count && at.book->second < at.cap) {
        ++used;
        if (scrollSucceeds(*growth, odds)) {
            ++gained;
            ++at.book->second;
        }
    }
    purse.chargeItem(scroll, used);
    game::sc_GuestBookLevel_batchUp done;
    done.useCount = used;
    done.succCount = gained;
    done.newLevel = at.book->second;
    return okReply(r, done);
}

// Block 3200: the stunt seats of a retainer, kept with its growth.
Bytes stuntInfo(const MenkeReplies::Growth& growth, Request& r) {
    game::sc_Stunt_GET_INFO info;
    for (const StuntSeat& s : growth.seats) {
        game::p_stunt seat;
        seat.seat = s.seat;
        seat.stuntsid = s.stunt;
        seat.level = s.level;
        seat.star = s.star;
        info.stuntList.push_back(seat);
    }
    return okReply(r, info);
}

// The next seat opens for the items of its t_stuntseat row.
Bytes openSeat(MenkeReplies::Growth& growth, Request& r, std::int32_t seat, Purse& purse) {
    if (seat != static_cast<std::int32_t>(growth.seats.size()) + 1 || seat > kStuntSeats)
        return refused(r, "stunt seat: not the next seat to open");
    const auto cost = itemPairs(tables().seat.text(seat, "consume"));
    if (cost.empty()) return refused(r, "stunt seat: the table has no cost for it");
    if (!holdsAll(purse, cost)) return beginReply(r, kShortOfItems).bytes();
    chargeAll(purse, cost);
    growth.seats.push_back({seat, 0, 0, 0});
    return beginReply(r, result::kOk).bytes();
}

// The stunt a book teaches: the one whose stars take that book (t_stunt upStarConsume).
std::int32_t stuntTaughtBy(std::int32_t book) {
    for (const auto& [id, row] : tables().stunt.rows)
        if (entryAt(tables().stunt.cell(id, "nl_upStarConsume"), 1) == book)
            return static_cast<std::int32_t>(id);
    return 0;
}

// Learning into an open empty seat, at the seat's ratio (t_stuntseat succRatio). The book goes
// with a success, and with a failure unless the blessing token was used; a used token is spent.
Bytes learn(MenkeReplies::Growth& growth, Request& r, std::int32_t seat, std::int32_t book, bool useToken,
            Purse& purse) {
    const std::int32_t stunt = stuntTaughtBy(book);
    auto at = std::find_if(growth.seats.begin(), growth.seats.end(),
                           [seat](const StuntSeat& s) { return s.seat == seat; });
    if (stunt == 0) return refused(r, "stunt learning: the item teaches no stunt");
    if (at == growth.seats.end() || at->stunt != 0) return refused(r, "stunt learning: no open empty seat");
    if (std::any_of(growth.seats.begin(), growth.seats.end(),
                    [stunt](const StuntSeat& s) { return s.stunt == stunt; }))
        return refused(r, "stunt learning: the stunt is learnt already");
    if (purse.held(book) < 1 || (useToken && purse.held(kBlessingToken) < 1))
        return beginReply(r, kShortOfItems).bytes();
    std::int32_t ratio = 0;
    try {
        ratio = std::stoi(tables().seat.text(seat, "succRatio"));
    } catch (const std::exception&) {
        return refused(r, "stunt learning: the seat has no ratio");
    }
    growth.learnLuck += std::clamp(ratio, 0, 100);
    const bool success = growth.learnLuck >= 100;
    if (success) {
        growth.learnLuck -= 100;
        *at = {seat, stunt, 1, 0};
    }
    if (useToken) purse.chargeItem(kBlessingToken, 1);
    if (success || !useToken) purse.chargeItem(book, 1);
    game::sc_Stunt_LEARN learnt;
    learnt.ratioSucc = success;
    return okReply(r, learnt);
}

// A stunt's level (up to 30, and five a star past the first five) or star (up to 5), each for the
// items of its t_stunt row.
Bytes raiseStunt(MenkeReplies::Growth& growth, Request& r, std::int32_t stunt, bool star, Purse& purse) {
    auto at = std::find_if(growth.seats.begin(), growth.seats.end(),
                           [stunt](const StuntSeat& s) { return stunt != 0 && s.stunt == stunt; });
    if (at == growth.seats.end()) return refused(r, "stunt raise: the stunt is not learnt");
    const bool top =
        star ? at->star >= kTopStuntStar : at->level >= std::min(kTopStuntLevel, 5 * at->star + 5);
    if (top) {
        logInfo("stunt " + std::to_string(stunt) + " is at the top its stars allow");
        return beginReply(r, kAtTheTop).bytes();
    }
    const std::int64_t item = star ? entryAt(tables().stunt.cell(stunt, "nl_upStarConsume"),
                                             2 * static_cast<std::size_t>(at->star) + 1)
                                   : entryAt(tables().stunt.cell(stunt, "nl_upLevelConsume"),
                                             3 * static_cast<std::size_t>(at->level) - 1);
    const std::int64_t count = star ? entryAt(tables().stunt.cell(stunt, "nl_upStarConsume"),
                                              2 * static_cast<std::size_t>(at->star) + 2)
                                    : entryAt(tables().stunt.cell(stunt, "nl_upLevelConsume"),
                                              3 * static_cast<std::size_t>(at->level));
    if (item <= 0 || count < 0) return refused(r, "stunt raise: the table has no cost for it");
    if (!purse.chargeItem(static_cast<std::int32_t>(item), static_cast<std::int32_t>(count)))
        return beginReply(r, kShortOfItems).bytes();
    ++(star ? at->star : at->level);
    return beginReply(r, result::kOk).bytes();
}

}  // namespace

std::vector<Guest>& MenkeReplies::of(const std::string& accountId) {
    auto it = byAccount_.find(accountId);
    if (it == byAccount_.end()) {
        it = byAccount_.emplace(accountId, seed()).first;
        for (Guest& g : it->second) splitAwakening(g);
    }
    return it->second;
}

void MenkeReplies::pushPower(const std::string& accountId, std::vector<Bytes>& pushes) const {
    pushPowers(powersOf(accountId), pushes);
}

bool MenkeReplies::setBondBonus(const std::string& accountId, std::int32_t sid, const BondBonuses& bonus,
                                std::vector<Bytes>& pushes) {
    Guest* g = find(accountId, sid);
    if (!g) return false;
    g->bondBonus = bonus;
    settleBonds(*g);
    pushAttributes(*g, powersOf(accountId), pushes);
    return true;
}

bool MenkeReplies::has(const std::string& accountId, std::int32_t sid) const {
    const auto it = byAccount_.find(accountId);
    const std::vector<Guest>& list = it == byAccount_.end() ? seed() : it->second;
    for (const Guest& g : list)
        if (g.sid == sid) return true;
    return false;
}

const std::vector<Guest>& MenkeReplies::guestsOf(const std::string& accountId) const {
    const auto it = byAccount_.find(accountId);
    return it == byAccount_.end() ? seed() : it->second;
}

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

std::int64_t MenkeReplies::fightPowerOf(const std::string& accountId, std::int32_t sid) const {
    for (const Guest& g : guestsOf(accountId)) {
        if (g.sid != sid) continue;
        const double forceAptitude = static_cast<double>(aptitude(g, 1));
        return static_cast<std::int64_t>(
            game::retainerFightPower(forceAptitude, g.level, static_cast<double>(g.fight)));
    }
    return 0;
}

const Guest& MenkeReplies::add(const std::string& accountId, const Guest& guest) {
    std::vector<Guest>& list = of(accountId);
    Guest& g = list.emplace_back(guest);
    splitAwakening(g);
    // A bond activated or raised while he was not held names him all the same: his share of
    // his base joins with him, in the record his new-retainer push carries.
    if (bondsInForce_) {
        g.bondBonus = bondsInForce_(accountId, g.sid);
        settleBonds(g);
    }
    return g;
}

void MenkeReplies::fillGuestList(game::PlayerRecordFields& record, const std::string& accountId) const {
    const auto it = byAccount_.find(accountId);
    const std::vector<Guest>& list = it == byAccount_.end() ? seed() : it->second;
    for (const Guest& g : list) record.guestList.push_back(guestRecord(g));
}

bool MenkeReplies::loadSkillCosts(const std::string& path) {
    const auto fail = [&path](const std::string& why) {
        logError("skill table " + path + ": " + why + "; skill level-ups are refused");
        skillCosts().clear();
        return false;
    };
    const ShippedTable table = readShippedTable(path, {"n_id", "n_exp_skill"});
    if (!table.error.empty()) return fail(table.error);
    const std::size_t id = *table.column("n_id"), cost = *table.column("n_exp_skill");
    std::vector<std::int64_t> costs;
    for (const nlohmann::json& row : table.rows) {
        const std::string which = "row " + std::to_string(costs.size() + 1);
        if (!row.is_array() || row.size() <= std::max(id, cost) || !row[id].is_number_integer() ||
            !row[cost].is_number_integer())
            return fail(which + " is malformed");
        if (row[id].get<std::int64_t>() != static_cast<std::int64_t>(costs.size()) + 1)
            return fail(which + " is not that level");
        if (row[cost].get<std::int64_t>() < 0) return fail(which + " has a negative cost");
        costs.push_back(row[cost].get<std::int64_t>());
    }
    skillCosts() = std::move(costs);
    logInfo("skill table: " + std::to_string(skillCosts().size()) + " levels from " + path);
    return true;
}

Bytes MenkeReplies::practice(const std::string& accountId, Request& r, bool first, Purse& purse,
                             std::vector<Bytes>& pushes) {
    PracticeRun& run = practice_[accountId];
    // The continuation carries no fields: it goes on with the run's retainer.
    Guest* g =
        find(accountId, first ? game::wire::read<game::cs_GuestPracticeh_fields>(r.fields).gid : run.sid);
    if (!complete(r.fields) || !g) return refused(r, first ? "practice" : "practice: no run to continue");
    const std::vector<double> rates = globalNumbers(95);
    const std::vector<double> prices = globalNumbers(99);
    if (rates.size() < 3 || prices.empty()) return refused(r, "practice: t_global has no rates or prices");
    if (first) {
        if (g->level <= kPracticeLevel) return beginReply(r, kNotEligible).bytes();
        std::vector<std::pair<std::int32_t, std::int32_t>> cost;
        if (purse.held(kPracticeCoupon) >= 1) {
            cost.emplace_back(kPracticeCoupon, 1);
        } else {
            for (auto [item, type] : kPracticeItems)
                cost.emplace_back(
                    item, static_cast<std::int32_t>(std::min<std::int64_t>(aptitude(*g, type), INT32_MAX)));
        }
        if (!holdsAll(purse, cost)) return beginReply(r, kShortOfItems).bytes();
        for (auto [item, count] : cost)
            if (count > 0) purse.chargeItem(item, count);
        run = {g->sid, 0, true};
    } else {
        if (!run.open) return refused(r, "practice: the run is over");
        const auto at = static_cast<std::size_t>(std::max(0, run.draws - 1));
        const auto price = static_cast<std::int64_t>(prices[std::min(at, prices.size() - 1)]);
        if (!purse.chargeGold(price)) return beginReply(r, kShortOfGold).bytes();
    }
    // Five boxes on each draw from the retainer's own first one: twelve draws, twelve boxes.
    const std::int32_t box = (g->sid + 5 * run.draws) % kPracticeBoxes;
    const std::int32_t kind = box / 3 + 1;    // 1 force .. 4 charm
    const std::int32_t boardGrade = box % 3;  // 0 low .. 2 high
    const auto gain = static_cast<std::int64_t>(std::floor(
        static_cast<double>(aptitude(*g, kTypeOfAttribute[kind - 1])) * rates[2 - boardGrade] + 1e-9));
    *attributesOf(*g)[kind - 1] += gain;
    g->practiced[kind - 1] += gain;
    settleBonds(*g);
    ++run.draws;
    run.open = run.draws < kPracticeBoxes;
    pushAttributes(*g, powersOf(accountId), pushes);
    game::sc_GuestPracticeh draw;
    draw.type = 24 + kind;  // the award kind of the attribute
    draw.value = static_cast<std::int32_t>(std::min<std::int64_t>(gain, INT32_MAX));
    draw.grade = 2 - boardGrade;  // the server's grades run 0 high .. 2 low
    draw.over = !run.open;
    return okReply(r, draw);
}

MenkeReplies::Growth& MenkeReplies::growthOf(const std::string& accountId, std::int32_t sid) {
    std::map<std::int32_t, Growth>& of = growth_[accountId];
    auto it = of.find(sid);
    if (it == of.end()) {
        Growth g;
        // The first retainer comes with two seats open: its force stunt at level 12 with two stars.
        if (sid == 1101) g.seats = {{1, 100, 12, 2}, {2, 0, 0, 0}};
        it = of.emplace(sid, std::move(g)).first;
    }
    return it->second;
}

bool MenkeReplies::loadGrowthTables(const std::string& configDir) {
    GrowthTables& t = tables();
    bool ok = readTable(configDir + "/t_book.json", t.book);
    ok = readTable(configDir + "/t_menkeTitle.json", t.title) && ok;
    ok = readTable(configDir + "/t_menke.json", t.menke) && ok;
    ok = readTable(configDir + "/t_stunt.json", t.stunt) && ok;
    ok = readTable(configDir + "/t_stuntseat.json", t.seat) && ok;
    ok = readTable(configDir + "/t_global.json", t.global) && ok;
    return ok;
}

std::optional<Bytes> MenkeReplies::answer(const std::string& accountId, Request& r, Purse& purse,
                                          std::vector<Bytes>& pushes) {
    if (r.block != 3200 && r.block != 3000) return std::nullopt;
    std::vector<Guest>& list = of(accountId);
    // Every request of both blocks opens with the retainer's sid.
    const auto growth = [&]() -> Growth* {
        host::ByteBuffer peek = r.fields;
        const std::int32_t sid = peek.ReadInt();
        return !peek.failed() && find(accountId, sid) ? &growthOf(accountId, sid) : nullptr;
    };
    if (r.block == 3200) {
        if (r.command < 1 || r.command > 5) return std::nullopt;
        Growth* g = growth();
        // After the retainer: the seat (2, 3) or the stunt (4, 5), then a learning's book and token.
        std::int32_t first = 0;
        std::int32_t book = 0;
        bool useToken = false;
        switch (r.command) {
            case 1:
                game::wire::read<game::cs_Stunt_GET_INFO_fields>(r.fields);
                break;
            case 2:
                first = game::wire::read<game::cs_Stunt_OPEN_SEAT_fields>(r.fields).seat;
                break;
            case 3: {
                const auto learning = game::wire::read<game::cs_Stunt_LEARN_fields>(r.fields);
                first = learning.seat;
                book = learning.itemBookSid;
                useToken = learning.useItem;
                break;
            }
            case 4:
                first = game::wire::read<game::cs_Stunt_UP_LEVEL_fields>(r.fields).stuntSid;
                break;
            default:
                first = game::wire::read<game::cs_Stunt_UP_STAR_fields>(r.fields).stuntSid;
                break;
        }
        if (!complete(r.fields) || !g) return refused(r, "stunt request");
        switch (r.command) {
            case 1:
                return stuntInfo(*g, r);
            case 2:
                return openSeat(*g, r, first, purse);
            case 3:
                return learn(*g, r, first, book, useToken, purse);
            default:
                return raiseStunt(*g, r, first, r.command == 5, purse);
        }
    }
    const Announce announce = [&](const Guest& g) { pushAttributes(g, powersOf(accountId), pushes); };
    switch (r.command) {
        case 1:
            return levelUp(list, r, 1, purse, announce);
        case 7:
            return levelUp(list, r, 10, purse, announce);
        case 2:
            return promote(list, r, purse, pushes);
        case 14:
            return dress(list, r);
        case 3:
            return bookLevelUp(list, growth(), r, purse, pushes);
        case 4:
            return raiseSkill(list, r, pushes);
        case 5:
            return detail(list, r);
        case 6:
            return raiseHalo(list, r, purse);
        case 8:
            return practice(accountId, r, true, purse, pushes);
        case 9:
            return practice(accountId, r, false, purse, pushes);
        case 10:
            return upStar(list, r, purse, announce);
        case 13:
            return bookBatch(list, growth(), r, purse);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
