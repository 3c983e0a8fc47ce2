// The shipped sample tables (data/config) hold together: every id a cell names in another table has
// its row there, the level table reaches every level the other tables ask for, each feature's
// texts name that feature and its condition, and every refusal the sandbox server sends has a text.

#include "shipped/ShippedFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A table as its readers see it: key -> {delivered field -> cell}. Prefixes n_, nl_ and l_ are
// dropped as the loader drops them; bar columns are not delivered.
using ShippedRows = std::map<std::int64_t, nlohmann::json>;

ShippedRows shippedTable(const std::string& name) {
    const nlohmann::json doc = nlohmann::json::parse(
        shippedtest::fileText(fs::path(GAME_SOURCE_DIR) / "data/config" / (name + ".json")));
    std::vector<std::string> fields;
    for (const auto& c : doc.at("columns")) {
        std::string f = c.get<std::string>();
        for (const char* prefix : {"nl_", "n_", "l_"})
            if (f.rfind(prefix, 0) == 0) f = f.substr(std::string(prefix).size());
        fields.push_back(f == "|" ? "" : f);
    }
    ShippedRows rows;
    for (const auto& r : doc.at("rows")) {
        nlohmann::json row = nlohmann::json::object();
        for (std::size_t i = 0; i < fields.size() && i < r.size(); ++i)
            if (!fields[i].empty()) row[fields[i]] = r[i];
        rows[r.at(0).get<std::int64_t>()] = std::move(row);
    }
    return rows;
}

const ShippedRows& shipped(const std::string& name) {
    static std::map<std::string, ShippedRows> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, shippedTable(name)).first;
    return it->second;
}

// A cell naming rows of another table. In a flat list the ids stand every `stride` numbers from
// `offset`; in a list of groups each group holds one at `offset`. Ids of 0 or below name nothing.
// A row whose cell has a shape of its own is read by a reference of its own (`only`, `skip`).
struct Reference {
    const char* table;
    const char* field;
    const char* target;
    std::size_t stride = 1;
    std::size_t offset = 0;
    std::int64_t only = 0;
    std::int64_t skip = 0;
};

std::vector<std::int64_t> namedIds(const nlohmann::json& cell, const Reference& ref) {
    std::vector<std::int64_t> ids;
    if (cell.is_number_integer()) {
        ids.push_back(cell.get<std::int64_t>());
    } else if (cell.is_string()) {
        // A text cell of numbers: "91406", or a list "51911,51912".
        std::stringstream in(cell.get<std::string>());
        std::size_t i = 0;
        for (std::string n; std::getline(in, n, ','); ++i)
            if (i % ref.stride == ref.offset && !n.empty() &&
                std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isdigit(c); }))
                ids.push_back(std::stoll(n));
    } else if (cell.is_array()) {
        for (std::size_t i = 0; i < cell.size(); ++i) {
            const nlohmann::json& e = cell[i];
            if (e.is_array()) {
                if (ref.offset < e.size() && e[ref.offset].is_number_integer())
                    ids.push_back(e[ref.offset].get<std::int64_t>());
            } else if (i % ref.stride == ref.offset && e.is_number_integer()) {
                ids.push_back(e.get<std::int64_t>());
            }
        }
    }
    std::erase_if(ids, [](std::int64_t id) { return id <= 0; });
    return ids;
}

constexpr const char* kText = "t_language";
constexpr const char* kItem = "t_item";
constexpr const char* kPrize = "t_prize";
constexpr const char* kStory = "t_storyLine";
constexpr const char* kRetainer = "t_menke";

// Every cross-table id of the shipped tables: texts, items, prizes, stories, retainers, bonds,
// palace titles and the tables' own chains.
const std::vector<Reference>& references() {
    static const std::vector<Reference> refs = {
        {"t_AllianceActivity", "nameid", kText},
        {"t_AllianceActivity", "TitleName", kText},
        {"t_AllianceActivity", "prize", kPrize},
        {"t_AllianceBuild", "nameid", kText},
        {"t_AllianceBuild", "descid", kText},
        {"t_AllianceBuild", "itemId", kItem},
        {"t_AllianceExchange", "itemId", kItem},
        {"t_Fetter", "nameid", kText},
        {"t_Fetter", "guests", kRetainer},
        {"t_Alliance", "herotask", "t_heroTask"},
        {"t_achievement", "award", kPrize},
        {"t_achievement", "typeDesc", kText},
        {"t_achievement", "desc", kText},
        {"t_achievement", "kindName", kText},
        {"t_activity", "name", kText},
        {"t_activity", "activityDes", kText},
        {"t_activity", "monsterName", kText},
        {"t_activity", "monsterDialog", kText},
        {"t_activity", "rankTitle", kText},
        {"t_activity", "otherArgs", kText},
        {"t_battleCity", "nameid", kText},
        {"t_battleCity", "personalAwardID", kPrize, 2, 0},
        {"t_battleCity", "campAwardID", kPrize, 2, 0},
        {"t_battleMonster", "teamName", kText},
        {"t_bcAchievement", "award", kPrize},
        {"t_bcAchievement", "nameid", kText},
        {"t_bcAchievement", "descid", kText},
        {"t_book", "nameid", kText},
        {"t_chapter", "chapterName", kText},
        {"t_chapter", "chapterDes", kText},
        {"t_chapter", "tollgateList", "t_tollgate"},
        {"t_childrenKejuIdentity", "identityName", kText},
        {"t_childrenKejuIdentity", "marryAwardId", kPrize},
        {"t_childrenYoungIdentity", "identityName", kText},
        {"t_childrenDialogue", "manDialogue", kText},
        {"t_childrenDialogue", "womanDialogue", kText},
        {"t_confidante", "name", kText},
        {"t_confidante", "identityDes", kText},
        {"t_confidante", "introduce", kText},
        {"t_confidante", "dialogue", kText},
        {"t_confidante", "unlockLanId", kText},
        {"t_confidante", "unlockDialogue", kText},
        {"t_confidante", "storyLine", kStory},
        {"t_confidante", "skill", "t_confidanteSkill"},
        {"t_confidante", "skin", "t_confidanteSkin"},
        {"t_confidanteSkill", "name", kText},
        {"t_confidanteSkin", "name", kText},
        {"t_confidanteSkin", "hongyanid", "t_confidante"},
        {"t_dayTask", "award", kPrize},
        {"t_dayTask", "name", kText},
        {"t_dayTask", "desc", kText},
        {"t_dayTaskChest", "award", kPrize},
        {"t_equipment", "name", kText},
        {"t_equipment", "desc", kText},
        {"t_equipment", "guestid", kRetainer},
        {"t_equipment", "releasePrizeId", kPrize},
        {"t_exploreActivity", "nameid", kText},
        // {weight, item, count}; the boss rush's row 11 holds {from, to, item} damage bands.
        {"t_exploreActivity", "award", kItem, 3, 1, 0, 11},
        {"t_exploreActivity", "award", kItem, 3, 2, 11},
        {"t_exploreActivity", "score", kItem, 1, 1},
        {"t_exploreActivity", "attackitem", kItem},
        {"t_fubenMonster", "nameid", kText},
        {"t_fubenMonster", "dialogLan", kText},
        {"t_fubenShop", "itemId", kItem},
        {"t_fuli", "text", kText},
        {"t_fuli", "title", kText},
        {"t_fund", "name", kText},
        {"t_fund", "titleName", kText},
        {"t_fund", "desc", kText},
        {"t_fund", "prize", kPrize},
        {"t_gongLue", "tabName", kText},
        {"t_gongLue", "childTabsName", kText},
        {"t_gongLue", "childTabContent", kText},
        {"t_government", "officeName", kText},
        {"t_government", "jurisdiction", kText},
        {"t_government", "prizeSid", kPrize},
        {"t_government", "nextOfficerId", "t_government"},
        // {title, count}.
        {"t_government", "totalGuestTitleCount", "t_menkeTitle", 2, 0},
        {"t_governmentEvent", "desc", kText},
        {"t_governmentEvent", "option1", kText},
        {"t_governmentEvent", "option2", kText},
        {"t_guanqia", "juqingID", kStory},
        {"t_guanqia", "prizeSid", kPrize},
        {"t_guanqia", "enemyName", kText},
        {"t_guanqia", "enemyOffice", kText},
        {"t_guanqia", "enemyDialog", kText},
        {"t_guanqia", "nextSid", "t_guanqia"},
        {"t_guanqia", "guanQiaSid", "t_tollgate"},
        {"t_guanqia", "chapterSid", "t_chapter"},
        {"t_guanqia", "tanGuanSid", "t_prisoner"},
        {"t_proving", "prizeSid", kPrize},
        {"t_book", "bookid", kItem},
        {"t_hanlinBook", "guestBookSid", "t_book"},
        {"t_menkeTitle", "nexttitle", "t_menkeTitle"},
        {"t_chargeItem", "name", kText},
        {"t_chargeItem", "desc", kText},
        // {item, count}.
        {"t_childrenKejuIdentity", "marryCostItem", kItem, 2, 0},
        {"t_stunt", "upStarConsume", kItem, 2, 0},
        {"t_equipment", "levelupitem", kItem},
        {"t_guide", "last", "t_guide"},
        {"t_guide", "next", "t_guide"},
        {"t_battleCity", "nearbyCities", "t_battleCity"},
        {"t_battleCity", "npcTeams", "t_battleMonster"},
        {"t_xunFangRole", "sayid", kText},
        {"t_hanlinBook", "guestSid", kRetainer},
        {"t_heroTask", "nameid", kText},
        {"t_heroTask", "describe", kText},
        {"t_item", "nameid", kText},
        {"t_item", "descid", kText},
        {"t_item", "prizeSid", kPrize},
        {"t_item", "fashionTitleID", "t_palace"},
        {"t_mainTask", "name", kText},
        {"t_mainTask", "desc", kText},
        {"t_mainTask", "award", kPrize},
        {"t_menke", "nameid", kText},
        {"t_menke", "langid", kText},
        {"t_menke", "atkLang", kText},
        {"t_menke", "beHintLang", kText},
        {"t_menke", "activityDialog", kText},
        {"t_menke", "storyLine", kStory},
        {"t_menke", "skin", "t_menkeSkin"},
        {"t_menke", "halo", "t_menkehalo"},
        {"t_menke", "book", "t_book"},
        {"t_menkeSkin", "name", kText},
        {"t_menkeSkin", "menkeid", kRetainer},
        {"t_menkeTitle", "nameid", kText},
        {"t_menkehalo", "nameid", kText},
        {"t_miracle", "name", kText},
        {"t_miracle", "desc", kText},
        {"t_miracle", "tips", kText},
        {"t_newLevel", "prizeSid", kPrize},
        {"t_palace", "nameid", kText},
        {"t_palace", "buildName", kText},
        {"t_palace", "itemSid", kItem},
        {"t_partyjoin", "nameid", kText},
        {"t_partyjoin", "descid", kText},
        {"t_partyjoin", "itemId", kItem},
        {"t_partyshop", "itemId", kItem},
        {"t_prisoner", "name", kText},
        {"t_prisoner", "job_name", kText},
        {"t_prisoner", "dialog", kText},
        {"t_prisoner", "awardtext", kText},
        {"t_prize", "items", kItem, 2, 0},
        {"t_prize", "menkes", kRetainer},
        {"t_sevenSignTask", "award", kPrize},
        {"t_sevenSignTask", "name", kText},
        {"t_sevenSignTask", "desc", kText},
        {"t_sevenSignTaskChest", "award", kPrize},
        {"t_skill", "nameid", kText},
        {"t_stunt", "name", kText},
        {"t_systemOpen", "desc", kText},
        {"t_systemOpen", "name", kText},
        {"t_systemOpen", "info", kText},
        {"t_tollgate", "tollgateName", kText},
        {"t_tollgate", "guanqiaBoCi", "t_guanqia"},
        {"t_trade", "name", kText},
        {"t_trade", "prizeSid", kPrize},
        {"t_trade", "nextSid", "t_trade"},
        {"t_vip", "privilegeShow", kText},
        {"t_wifestanding", "nameid", kText},
        {"t_wifestanding", "descid", kText},
        {"t_xunFangBuilding", "nameid", kText},
        {"t_xunFangRole", "nameid", kText},
        {"t_xunFangRole", "identityid", kText},
        {"t_xunFangRole", "descriptionid", kText},
        {"t_xunFangRole", "conditionid", kText},
        {"t_xunFangRole", "hongyanid", "t_confidante"},
        {"t_xunFangBuilding", "roles", "t_xunFangRole"},
        {"t_chargeItem", "awardId", kPrize},
        // {weight, item, count}: the wheel's draws.
        {"t_lottery", "giftGroup", kItem, 3, 1},
        {"t_lottery", "cost", kItem, 3, 0},
        // {weight, confidante}: whom a visit may meet.
        {"t_xunFangEvent", "beauty", "t_confidante", 2, 1},
        {"t_guide", "dialog", kStory},
        // {kind, sid, count}: kind 10 is an item, the others (silver) name sid 0.
        {"t_Exchange", "material", kItem, 3, 1},
        {"t_Exchange", "prizeAll", kItem, 3, 1},
        {"t_crusade", "npcName", kText},
        {"t_crusade", "nextSid", "t_crusade"},
    };
    return refs;
}

// One line for each id a cell names that has no row in its table.
std::vector<std::string> missingRows(const std::vector<Reference>& refs,
                                     const std::function<const ShippedRows&(const std::string&)>& table) {
    std::vector<std::string> faults;
    for (const Reference& ref : refs) {
        const ShippedRows& target = table(ref.target);
        for (const auto& [key, row] : table(ref.table)) {
            if ((ref.only && key != ref.only) || (ref.skip && key == ref.skip)) continue;
            if (!row.contains(ref.field)) {
                faults.push_back(std::string(ref.table) + " has no column " + ref.field);
                break;
            }
            for (std::int64_t id : namedIds(row[ref.field], ref))
                if (!target.count(id))
                    faults.push_back(std::string(ref.table) + " " + std::to_string(key) + " " + ref.field +
                                     ": " + ref.target + " has no row " + std::to_string(id));
        }
    }
    return faults;
}

std::string textOf(std::int64_t id) {
    const ShippedRows& t = shipped(kText);
    auto it = t.find(id);
    return it == t.end() ? "<no row " + std::to_string(id) + ">" : it->second.value("content", "");
}

TEST(ShippedTables, EveryIdACellNamesHasItsRow) {
    EXPECT_EQ(shippedtest::joinedLines(missingRows(references(), shipped)), "");
}

// The campaign as a player fights it: from wave 10111 along each wave's next, to the wave whose
// next is 0; the chapters in the order he reaches them.
std::vector<std::int64_t> chaptersInPlay() {
    const ShippedRows& waves = shipped("t_guanqia");
    std::vector<std::int64_t> chapters;
    std::set<std::int64_t> seen;
    for (std::int64_t id = 10111; id != 0 && seen.insert(id).second;) {
        const auto it = waves.find(id);
        if (it == waves.end()) break;
        const std::int64_t chapter = it->second.value("chapterSid", std::int64_t{0});
        if (chapters.empty() || chapters.back() != chapter) chapters.push_back(chapter);
        id = it->second.value("nextSid", std::int64_t{0});
    }
    return chapters;
}

// Chapters are numbered from 101, stages by chapter and place, waves by stage and place; the
// campaign ends at the ninth chapter's boss.
TEST(ShippedTables, TheCampaignRunsThroughNineChaptersOfSixStages) {
    std::vector<std::int64_t> keys;
    for (const auto& [id, row] : shipped("t_chapter")) keys.push_back(id);
    EXPECT_EQ(keys, (std::vector<std::int64_t>{101, 102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(chaptersInPlay(), keys) << "every chapter is reached by play, in order";
    EXPECT_EQ(shipped("t_chapter").at(103).value("tollgateList", nlohmann::json()),
              nlohmann::json({1031, 1032, 1033, 1034, 1035, 1036}));
    EXPECT_EQ(shipped("t_tollgate").at(1031).value("guanqiaBoCi", nlohmann::json()),
              nlohmann::json({10311, 10312, 10313, 10314, 10315, 10316}));
    EXPECT_EQ(shipped("t_tollgate").at(1026).value("guanqiaBoCi", nlohmann::json()), nlohmann::json({10261}));
    EXPECT_EQ(shipped("t_guanqia").at(10261).value("nextSid", 0), 10311) << "the second chapter leads on";
    EXPECT_EQ(shipped("t_guanqia").at(10961).value("nextSid", -1), 0) << "the last boss ends the campaign";
    EXPECT_EQ(shipped("t_guanqia").at(10111).value("chapterSid", 0), 101);
    EXPECT_EQ(shipped("t_guanqia").at(10316).value("chapterSid", 0), 103);
    EXPECT_EQ(shipped("t_tollgate").size(), 54u);
}

// An office gate counts chapters as the profile reads it ("通关第%s章" with the gate less one): a
// gate of n asks for the n-th chapter reached, the n - 1 before it cleared. So each gate names a
// chapter of the campaign, one a player reaches by play, and each holds back more than the last.
TEST(ShippedTables, EveryOfficeGateNamesAChapterOfTheCampaignAndRaisesTheOneBefore) {
    const std::vector<std::int64_t> chapters = chaptersInPlay();
    std::vector<std::pair<std::int64_t, std::int64_t>> gates;  // grade, chapter to reach
    for (const auto& [grade, row] : shipped("t_government"))
        if (const std::int64_t gate = row.value("guanQiaChapterSid", std::int64_t{0}); gate > 0)
            gates.emplace_back(grade, gate);
    EXPECT_EQ(gates,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 2}, {3, 3}, {5, 5}, {10, 7}, {15, 9}}));
    for (std::size_t i = 0; i < gates.size(); ++i) {
        EXPECT_GE(gates[i].second, 2) << "grade " << gates[i].first << ": a gate of 1 holds nobody back";
        EXPECT_LE(gates[i].second, static_cast<std::int64_t>(chapters.size()))
            << "grade " << gates[i].first << " asks for a chapter the campaign lacks";
        if (i > 0) {
            EXPECT_GT(gates[i].second, gates[i - 1].second) << "grade " << gates[i].first;
        }
    }
}

// The trial ground's fifteen stages, with their factors, rewards and points; the last leads nowhere.
TEST(ShippedTables, TheTrialGroundHoldsFifteenStages) {
    const ShippedRows& stages = shipped("t_proving");
    ASSERT_EQ(stages.size(), 15u);
    std::vector<std::int64_t> points, next;
    for (const auto& [sid, row] : stages) {
        points.push_back(row.value("activityIntegral", std::int64_t{0}));
        next.push_back(row.value("nextSid", std::int64_t{-1}));
        EXPECT_EQ(row.value("prizeSid", std::int64_t{0}), 100 + sid);
    }
    EXPECT_EQ(points, (std::vector<std::int64_t>{500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2500,
                                                 2800, 3100, 4000, 6000}));
    EXPECT_EQ(next, (std::vector<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
    EXPECT_DOUBLE_EQ(stages.at(2).value("attributeDrift", 0.0), 0.55);
    EXPECT_DOUBLE_EQ(stages.at(15).value("attributeDrift", 0.0), 2.5);
}

// The arena's one rules row carries every rule of the arena: the lowest retainer level that may
// fight and the day's normal missions beside the fixed gains and loss of a fight.
TEST(ShippedTables, TheArenaRulesRowHoldsAllSevenColumns) {
    const ShippedRows& arena = shipped("t_yaMen");
    ASSERT_EQ(arena.size(), 1u);
    EXPECT_EQ(arena.at(1), (nlohmann::json{{"id", 1},
                                           {"minLevel", 60},
                                           {"winMenKeBookExp", 2},
                                           {"winYaMenCurrency", 2},
                                           {"winYaMenScore", 2},
                                           {"failYaMenScore", 1},
                                           {"arrestMissionCount", 4}}));
}

// The numbers of a t_global setting, comma-separated in its value.
std::vector<std::int64_t> globalNumbers(std::int64_t sid) {
    const nlohmann::json doc = nlohmann::json::parse(
        shippedtest::fileText(fs::path(GAME_SOURCE_DIR) / "data/config/t_global.json"));
    std::string value;
    for (const auto& r : doc.at("rows"))
        if (r.at(0) == sid) value = r.at(2).get<std::string>();
    std::vector<std::int64_t> numbers;
    std::stringstream in(value);
    for (std::string n; std::getline(in, n, ',');) numbers.push_back(std::stoll(n));
    return numbers;
}

// The wheel draws its eight slots from a setting, in threes: {slot, item, count}.
TEST(ShippedTables, EveryPrizeOnTheWheelIsAnItem) {
    const std::vector<std::int64_t> numbers = globalNumbers(327);
    ASSERT_EQ(numbers.size(), 24u) << "eight slots";
    std::vector<std::string> missing;
    for (std::size_t i = 1; i < numbers.size(); i += 3)
        if (!shipped(kItem).count(numbers[i])) missing.push_back(std::to_string(numbers[i]));
    EXPECT_EQ(shippedtest::joinedLines(missing), "");
}

TEST(ShippedTables, TheItemsTheCodeNamesByNumberHaveTheirRows) {
    // The bag's rename card opens the rename popup; the sandbox's reward code pays out item 101.
    const ShippedRows& items = shipped(kItem);
    ASSERT_TRUE(items.count(5720));
    ASSERT_TRUE(items.count(101));
    EXPECT_EQ(textOf(items.at(5720).value("nameid", 0)), "改名卡");
    EXPECT_EQ(items.at(5720).value("use", 0), 1);
    EXPECT_EQ(textOf(items.at(101).value("nameid", 0)), "奖励锦囊");
    // The arena's streak cards lie face down on item 40, a reward kept out of the bag.
    ASSERT_TRUE(items.count(40));
    EXPECT_EQ(textOf(items.at(40).value("nameid", 0)), "奖励");
    EXPECT_EQ(items.at(40).value("visible", -1), 0);
}

TEST(ShippedTables, TheReferenceCheckReadsNumbersListsAndGroups) {
    // A small set of tables with one fault in each form, and the rows that are there.
    std::map<std::string, ShippedRows> tables;
    tables["t_a"] = {
        {1, {{"one", 7}, {"list", {7, 8}}, {"pairs", {7, 5, 9, 5}}, {"groups", {{7, 1}, {9, 1}}}}},
        {2, {{"one", 0}, {"list", nlohmann::json::array()}, {"pairs", {-1, 9}}, {"groups", {{0}}}}}};
    tables["t_b"] = {{7, nlohmann::json::object()}};
    const auto table = [&tables](const std::string& name) -> const ShippedRows& { return tables[name]; };
    EXPECT_EQ(missingRows({{"t_a", "one", "t_b"},
                           {"t_a", "list", "t_b"},
                           {"t_a", "pairs", "t_b", 2, 0},
                           {"t_a", "groups", "t_b", 1, 0},
                           {"t_a", "absent", "t_b"}},
                          table),
              (std::vector<std::string>{"t_a 1 list: t_b has no row 8", "t_a 1 pairs: t_b has no row 9",
                                        "t_a 1 groups: t_b has no row 9", "t_a has no column absent"}));
}

TEST(ShippedTables, TheLevelTableReachesEveryLevelTheGameAsksForAndItsCapsNeverFall) {
    const ShippedRows& levels = shipped("t_newLevel");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.begin()->first, 1);
    EXPECT_EQ(levels.rbegin()->first, static_cast<std::int64_t>(levels.size())) << "levels run without gaps";

    // The office of grade 18 asks for level 90, the features open up to level 60.
    std::int64_t asked = 0;
    for (const auto& [grade, row] : shipped("t_government"))
        asked = std::max(asked, row.value("newLevel", std::int64_t{0}));
    for (const auto& [sid, row] : shipped("t_systemOpen"))
        if (row.value("conditionType", 0) == 10) asked = std::max(asked, row.value("value", std::int64_t{0}));
    EXPECT_EQ(asked, 90);
    EXPECT_GT(static_cast<std::int64_t>(levels.size()), asked)
        << "the top level is above every level asked for";

    const char* caps[] = {"businessCount",   "farmCount",     "soldierCount",
                          "governmentCount", "governmentExp", "salary"};
    const nlohmann::json* before = nullptr;
    for (const auto& [level, row] : levels) {
        EXPECT_GT(row.value("exp", std::int64_t{0}), 0) << "level " << level;
        if (level >= 2) {
            EXPECT_GT(row.value("prizeSid", std::int64_t{0}), 0) << "level " << level << " gives no prize";
        }
        for (const char* cap : caps) {
            if (before) {
                EXPECT_GE(row.value(cap, std::int64_t{0}), before->value(cap, std::int64_t{0}))
                    << cap << " falls at level " << level;
            }
        }
        before = &row;
    }
    // The roads the console guide walks, at 36, 40 and 60, stand well inside the table.
    EXPECT_EQ(levels.at(36).value("businessCount", 0), 8);
    EXPECT_EQ(levels.at(60).value("salary", 0), 128);
}

TEST(ShippedTables, EachListedFeatureShowsItsOwnNameAndItsCondition) {
    // The features the welfare unlock panel and the level-up popup list (every kind but "always").
    const std::map<std::int64_t, std::string> names = {
        {103, "书院"},   {116, "红颜"}, {117, "子嗣"}, {118, "联姻"},    {119, "讨伐"},
        {120, "寻访"},   {121, "酒楼"}, {122, "联盟"}, {123, "翰林院"},  {124, "通商"},
        {125, "流放"},   {126, "衙门"}, {127, "牢房"}, {129, "换衣坊"},  {130, "亲家"},
        {131, "英雄殿"}, {134, "活动"}, {135, "绝技"}, {136, "试炼之地"}};
    std::map<std::int64_t, std::string> listed;
    std::set<std::string> intros;
    for (const auto& [sid, row] : shipped("t_systemOpen")) {
        const int kind = row.value("conditionType", 0);
        if (kind == 1) continue;
        listed[sid] = textOf(row.value("name", std::int64_t{0}));
        const std::string intro = textOf(row.value("info", std::int64_t{0}));
        EXPECT_TRUE(intros.insert(intro).second) << sid << " shares its intro \"" << intro << "\"";
        const std::int64_t value = row.value("value", std::int64_t{0});
        const std::string locked = textOf(row.value("desc", std::int64_t{0}));
        if (value > 0) {
            EXPECT_NE(locked.find(std::to_string(value)), std::string::npos)
                << sid << ": \"" << locked << "\" does not name " << value;
        }
    }
    EXPECT_EQ(listed, names);
    EXPECT_EQ(textOf(shipped("t_systemOpen").at(120).value("desc", std::int64_t{0})), "达到6级后开启");
}

TEST(ShippedTables, TheHuntShopPricesEveryWareItLists) {
    // The hunt's shop shows its wares in the order of the activity row's item entries
    // {item, currency, price, ...}: a ware without its price would read "价格：0".
    int hunts = 0;
    for (const auto& [id, row] : shipped("t_activity")) {
        if (row.value("type", 0) != 11) continue;
        ++hunts;
        ASSERT_TRUE(row["item"].is_array()) << id;
        EXPECT_EQ(row["item"].size(), 5u) << id << ": the sandbox's hunt sells five wares";
        for (const auto& ware : row["item"]) {
            ASSERT_GE(ware.size(), 3u) << id;
            EXPECT_NE(ware[1].get<std::int64_t>(), -1) << id << ": ware " << ware[0] << " has no currency";
            EXPECT_GT(ware[2].get<std::int64_t>(), 0) << id << ": ware " << ware[0] << " has no price";
        }
    }
    EXPECT_EQ(hunts, 1);
}

// Texts that tell the player what a thing is: each confidante gift (t_global 32) says what it
// gives, the career journey's icon names it as its window does, and the refusal of a VIP gift
// above the player's VIP level speaks of the VIP level alone.
TEST(ShippedTables, GiftsTheJourneyAndTheVipRefusalSayWhatTheyAre) {
    const std::vector<std::int64_t> gifts = globalNumbers(32);
    std::vector<std::string> placeholders;
    for (std::int64_t sid : gifts) {
        const auto item = shipped(kItem).find(sid);
        ASSERT_NE(item, shipped(kItem).end()) << sid;
        const std::string name = textOf(item->second.value("nameid", 0));
        const std::string desc = textOf(item->second.value("descid", 0));
        if (desc != name + "，赠予红颜可提升亲密度5点、魅力10点")
            placeholders.push_back(std::to_string(sid) + " " + desc);
    }
    EXPECT_EQ(gifts.size(), 8u);
    EXPECT_EQ(shippedtest::joinedLines(placeholders), "");
    // The journey's icon (activity 1401) and its tasks' name.
    EXPECT_EQ(textOf(shipped("t_activity").at(1401).value("name", 0)), "仕途之旅");
    EXPECT_EQ(textOf(15705), "仕途之旅");
    const ShippedRows& errors = shipped("t_errorcode");
    EXPECT_EQ(errors.at(9997).value("desc", ""), "VIP等级不足");
    EXPECT_EQ(errors.at(9989).value("desc", ""), "今日已膜拜或目标不存在");
}

// The refusal codes the sandbox server sends: the second argument of its refuse, refused and
// beginReply calls, a number or a constant declared in its sources.
std::set<std::int64_t> sandboxRefusalCodes() {
    std::map<std::string, std::set<std::int64_t>> constants;
    std::vector<std::string> sources;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "tools/sandbox-server"))
        if (e.path().extension() == ".cpp" || e.path().extension() == ".h")
            sources.push_back(shippedtest::fileText(e.path()));
    static const std::regex declared(R"(constexpr\s+std::int(?:16|32)_t\s+(k\w+)\s*=\s*(-?\d+)\s*;)");
    static const std::regex sent(R"(\b(?:refused?|beginReply)\(\s*\w+\s*,\s*([\w:]+)\s*[,)])");
    for (const std::string& s : sources)
        for (auto it = std::sregex_iterator(s.begin(), s.end(), declared); it != std::sregex_iterator(); ++it)
            constants[(*it)[1].str()].insert(std::stoll((*it)[2].str()));
    std::set<std::int64_t> codes;
    for (const std::string& s : sources) {
        for (auto it = std::sregex_iterator(s.begin(), s.end(), sent); it != std::sregex_iterator(); ++it) {
            std::string name = (*it)[1].str();
            if (const std::size_t colon = name.rfind("::"); colon != std::string::npos)
                name = name.substr(colon + 2);
            if (std::all_of(name.begin(), name.end(), ::isdigit)) {
                codes.insert(std::stoll(name));
            } else if (auto c = constants.find(name); c != constants.end()) {
                codes.insert(c->second.begin(), c->second.end());
            }
        }
    }
    codes.erase(0);
    return codes;
}

TEST(ShippedTables, EveryRefusalTheSandboxSendsHasAText) {
    const std::set<std::int64_t> codes = sandboxRefusalCodes();
    EXPECT_TRUE(codes.count(9940)) << "the camp war's wrong phase";
    EXPECT_TRUE(codes.count(9993)) << "the estate's nothing to collect";
    std::vector<std::string> missing;
    const ShippedRows& errors = shipped("t_errorcode");
    for (std::int64_t code : codes)
        if (!errors.count(code) || errors.at(code).value("desc", "").empty())
            missing.push_back("t_errorcode has no text for " + std::to_string(code));
    EXPECT_EQ(shippedtest::joinedLines(missing), "");
    EXPECT_EQ(errors.at(9940).value("desc", ""), "当前阶段无法进行此操作");
}

// The picture names a cell holds, one name or a list of them; empty names name nothing.
std::vector<std::string> picturesNamedBy(const nlohmann::json& cell) {
    std::vector<std::string> names;
    if (cell.is_array()) {
        for (const auto& n : cell) names.push_back(n.get<std::string>());
    } else {
        names.push_back(cell.get<std::string>());
    }
    std::erase(names, std::string());
    return names;
}

// The large images the tables name for the windows to draw: each is shipped as the bundle "pic_"
// followed by its lower-cased name, holding the image under its own name. A column may hold one
// name or a list of them; `when` picks the rows whose cell names an image to draw.
TEST(ShippedTables, EveryLargeImageAWindowDrawsFromATableIsShipped) {
    struct Column {
        const char* table;
        const char* field;
        std::function<bool(const nlohmann::json&)> when;
    };
    auto always = [](const nlohmann::json&) { return true; };
    const std::vector<Column> columns = {
        {"t_xunFangBuilding", "image", always},
        {"t_xunFangRole", "image", [](const nlohmann::json& r) { return r.value("type", 0) == 0; }},
        {"t_confidante", "bsxImg", always},
        {"t_prisoner", "bsx", always},
        {"t_item", "fashionImage", [](const nlohmann::json& r) { return r.value("fashionTitleID", 0) != 0; }},
        {"t_government", "officerImg", always},
        {"t_crusade", "npcBsx", always},
        {"t_fubenMonster", "bsxImg", always},
        {"t_chapter", "chapterBg", always},
        {"t_tollgate", "fightBg", always},
        {"t_governmentEvent", "bg", always},
    };
    auto shippedImage = [](const std::string& name) {
        std::string bundle = "pic_" + name;
        std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return fs::exists(fs::path(GAME_SOURCE_DIR) / "assets/bundles" / bundle / (name + ".texture.json"));
    };
    std::vector<std::string> missing;
    std::size_t named = 0;
    for (const Column& c : columns)
        for (const auto& [key, row] : shipped(c.table)) {
            if (!c.when(row) || !row.contains(c.field)) continue;
            for (const std::string& n : picturesNamedBy(row.at(c.field))) {
                ++named;
                if (!shippedImage(n))
                    missing.push_back(std::string(c.table) + " " + std::to_string(key) + " " + c.field + ": " + n);
            }
        }
    EXPECT_GT(named, 100u);
    EXPECT_EQ(shippedtest::joinedLines(missing), "");
    EXPECT_TRUE(shippedImage("lag_xunfang_findBg01")) << "a mixed-case name keeps its case inside";
    EXPECT_FALSE(shippedImage("lag_xunfang_nobody"));
}

// The atlas sprites the tables name for the same windows: each atlas is shipped and lists the
// sprite (the VIP badge of another player's card, the enemies' and prisoners' heads).
TEST(ShippedTables, EveryAtlasSpriteAWindowDrawsFromATableIsShipped) {
    auto spritesOf = [](const std::string& atlas) {
        std::set<std::string> out;
        const fs::path dir = fs::path(GAME_SOURCE_DIR) / "assets/bundles" / atlas;
        if (!fs::is_directory(dir)) return out;
        for (const auto& f : fs::directory_iterator(dir)) {
            const std::string name = f.path().filename().string();
            if (name.size() < 11 || name.compare(name.size() - 11, 11, ".atlas.json") != 0) continue;
            const nlohmann::json doc = nlohmann::json::parse(shippedtest::fileText(f.path()));
            for (const auto& sprite : doc.at("sprites")) out.insert(sprite.get<std::string>());
        }
        return out;
    };
    struct Column {
        const char* table;
        const char* field;
        const char* atlasField;  // the row's own atlas column, or none
        const char* atlas;       // the atlas when the row names none
    };
    const Column columns[] = {{"t_vip", "icon", "icon_atlas", ""},
                              {"t_crusade", "npcHead", nullptr, "atlas_npchead"},
                              {"t_guanqia", "enemyHeadIcon", nullptr, "atlas_npchead"},
                              {"t_prisoner", "tx", nullptr, "atlas_npchead"},
                              {"t_headPortrait", "icon", nullptr, "atlas_zhujue"}};
    std::vector<std::string> missing;
    std::size_t named = 0;
    for (const Column& c : columns)
        for (const auto& [key, row] : shipped(c.table)) {
            std::string atlas = c.atlasField ? row.value(c.atlasField, "") : c.atlas;
            std::transform(atlas.begin(), atlas.end(), atlas.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            const std::set<std::string> sprites = spritesOf(atlas);
            for (const std::string& n : picturesNamedBy(row.at(c.field))) {
                ++named;
                if (!sprites.count(n))
                    missing.push_back(std::string(c.table) + " " + std::to_string(key) + " " + c.field + ": " +
                                      atlas + "/" + n);
            }
        }
    EXPECT_GT(named, 40u);
    EXPECT_EQ(shippedtest::joinedLines(missing), "");
}

}  // namespace
