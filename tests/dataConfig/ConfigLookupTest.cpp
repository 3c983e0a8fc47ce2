/*
 * Checks the configuration lookups: found rows, misses and their log texts, values split out of
 * strings, the banned-word structures, and loading a whole directory. Tests feed small JSON tables
 * through the fixture's load(), or run loadAll() on the data directory or an altered copy, then
 * query through free functions and table handles. Neither takes a store as an argument; they work
 * on the context in scope, so loading and lookups happen while a ContextScope is alive.
 * Expectations against the data directory pin real row contents, so changing that data can mean
 * changing the numbers here.
 */
#include "client/common/EAwardType.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/ConfigStore.h"
#include "client/dataConfig/EAwardString.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

namespace cfg = game::dataConfigMgr;
using game::config::Row;

// GoogleTest builds a new fixture object for each test, so tables, banned words and captured log
// lines from one test cannot reach the next.
class ConfigLookup : public ::testing::Test {
protected:
    engine::Context ctx;
    // Declared after ctx because members are constructed in order and destroyed in reverse: the
    // scope opens on a finished context and closes before that context goes away.
    engine::ContextScope scope{ctx};
    engine::Logger& log() { return ctx.get<engine::Logger>(); }
    void SetUp() override {
        // Without capture, captured() and contains() would have nothing to show for the lookups
        // that log a miss.
        log().setCapture(true);
        log().setQuiet(true);
    }
    // A failed ASSERT_TRUE returns from load() only, not from the calling test. The test then
    // carries on without the table, so the first failure reported is the one to read.
    void load(const char* name, const char* json) { ASSERT_TRUE(cfg::loadTableJson(name, json)) << name; }
};

TEST_F(ConfigLookup, LanguageMissWritesIdRightAfterThePlaceholder) {
    load("t_language",
         R"({"columns": ["n_id", "|", "content"], "rows": [[30019, "", "未知错误："], [7, "", "有%s"]]})");
    EXPECT_EQ(cfg::getLanguage(30019), "未知错误：");
    EXPECT_EQ(cfg::getLanguage(7), "有%s") << "the text is given as written";
    // The id follows "id" with no space, and a minus sign is kept. The shipped-data test
    // recognises missing texts by the start of this same message.
    EXPECT_EQ(cfg::getLanguage(123), "key is nil with id123");
    EXPECT_EQ(cfg::getLanguage(-5), "key is nil with id-5");
}

// No table is loaded here, so every lookup takes its miss path.
TEST_F(ConfigLookup, LoggedMissesWriteTheirExactTexts) {
    struct Case {
        // A plain function pointer is enough because the listed lookups all take one key and
        // return a row pointer, null on a miss.
        const game::config::Row* (*lookup)(std::int64_t);
        std::int64_t key;
        const char* text;
    };
    // The texts are not uniform: some have a space between the id and 不存在 and some do not. Copy
    // the spacing exactly when adding a case.
    const Case cases[] = {
        {cfg::getItemConfig, 99, "道具配置表id : 99 不存在"},
        {cfg::getVipConfig, 40, "Vip配置表id : 40 不存在"},
        {cfg::getTollgateConfig, 1011, "关卡配置表id : 1011不存在"},
        {cfg::getZhanDouBoCiConfig, 5, "战斗波次配置表id : 5不存在"},
        {cfg::getConfidanteSkillData, 3, "配置表找不到该id : 3"},
        {cfg::getMenkeConfig, 1101, "门客配置表id : 1101 不存在"},
        {cfg::getMenkeBookConfig, 2, "门客书籍配置表id : 2 不存在"},
        {cfg::getStoryLineConfig, 8, "剧情配置表id : 8 不存在"},
        {cfg::getFubenMonster, 9, "副本怪物配置表id : 9 不存在"},
        {cfg::getFubenShop, 10, "副本商店配置表id : 10 不存在"},
        {cfg::getCrusadeConfig, 11, "讨伐配置表id : 11 不存在"},
        {cfg::getTradeConfig, 12, "通商配置表id : 12 不存在"},
    };
    for (const Case& c : cases) {
        // Clearing first makes the count of one below belong to this lookup alone.
        log().clearCaptured();
        EXPECT_EQ(c.lookup(c.key), nullptr);
        // This must be an ASSERT: the next line indexes the first captured entry, which has to
        // exist.
        ASSERT_EQ(log().captured().size(), 1u) << c.text;
        EXPECT_NE(log().captured()[0].find(c.text), std::string::npos) << log().captured()[0];
    }
    log().clearCaptured();
    EXPECT_EQ(cfg::getLevelData(3), nullptr);
    EXPECT_EQ(cfg::getGradeData(3), nullptr);
    EXPECT_EQ(cfg::getActivityConfig(3), nullptr);
    EXPECT_EQ(cfg::getConfidante(3), nullptr);
    EXPECT_EQ(cfg::getYaMenConfig(), nullptr);
    EXPECT_TRUE(log().captured().empty()) << "these lookups miss silently";
}

TEST_F(ConfigLookup, ErrorCodesAndGlobals) {
    load("t_errorcode",
         R"({"columns": ["n_sid", "desc"], "rows": [[-1, "异常消息"], [0, "成功消息"], [17, "元宝不足"]]})");
    // Values are plain text that the getters split on demand: commas part the numbers and
    // semicolons part the groups. Row 99 holds an empty value, which is different from having no
    // row.
    load("t_global", R"({"columns": ["n_sid", "|", "value", "|"], "rows": [
        [13, "", "12000,24000,40000,80000,120000,160000,200000,200000", ""],
        [20, "", "20,0,4;20,0,8;10,5715,1", ""], [27, "", "6", ""], [95, "", "1.5,1.2,1", ""], [99, "", "", ""]]})");
    EXPECT_EQ(cfg::getErrorCodeDesc(17), "元宝不足");
    EXPECT_EQ(cfg::getErrorCodeDesc(-1), "异常消息");
    EXPECT_EQ(cfg::getErrorCodeDesc(5), std::nullopt);
    EXPECT_EQ(cfg::getGlobalConfigData(27), "6");
    EXPECT_EQ(cfg::getGlobalInt(27), 6);
    // The eight comma-separated prices of row 13 plus two more seats give 8 + 2 = 10.
    EXPECT_EQ(cfg::getChildSeatConfigDataLen(), 10) << "eight prices give ten seats";
    EXPECT_EQ(cfg::getGlobalInts(13).back(), 200000);
    auto groups = cfg::getGlobalGroups(20);
    ASSERT_EQ(groups.size(), 3u);
    // The third part of row 20, "10,5715,1", becomes the numbers 10, 5715 and 1.
    EXPECT_EQ(groups[2], (std::vector<double>{10, 5715, 1}));
    EXPECT_EQ(cfg::getGlobalNumbers(95), (std::vector<double>{1.5, 1.2, 1}));
    // An empty value splits into no texts at all, not into one empty text.
    EXPECT_TRUE(cfg::getGlobalTexts(99).empty());
    // A missing row also reads as empty text, so only the log line checked next tells it apart
    // from a row whose value is empty.
    EXPECT_EQ(cfg::getGlobalConfigData(500), "");
    EXPECT_TRUE(log().contains("t_global has no row 500"));
}

TEST_F(ConfigLookup, VipLevelZeroIsARowButNotCounted) {
    load("t_vip", R"({"columns": ["n_sid", "n_exp"], "rows": [[0, 0], [1, 10], [2, 50], [3, 100]]})");
    ASSERT_NE(cfg::getVipConfig(0), nullptr);
    // The column is declared as n_exp but asked for as "exp": the type prefix is not part of the
    // name used in lookups.
    EXPECT_EQ(cfg::getVipConfig(3)->getInt("exp"), 100);
    EXPECT_EQ(cfg::vipCount(), 3);
    EXPECT_EQ(cfg::getAllVipConfig().size(), 4u);
}

TEST_F(ConfigLookup, DerivedLookups) {
    load(
        "t_headPortrait",
        R"({"columns": ["n_id", "icon", "n_sex"], "rows": [[1, "head001", 1], [2, "head101", 2], [3, "head002", 1]]})");
    // Each triple is first level, last level, experience, with both ends included. Level 9 falls
    // in 1 to 9 and gives 20, level 10 falls in 10 to 14 and gives 30. Level 15 or an unknown row
    // falls back to 10.
    load("t_childrenYoungIdentity",
         R"({"columns": ["n_Id", "nl_levelexp"], "rows": [[1, [[1, 9, 20], [10, 14, 30]]]]})");
    // Row 1 serves levels 1 to 5 and row 2 levels 6 to 50. Sounds pair with lines by position, and
    // row 1 has two man lines but one sound, which sets up the case of a line without a sound.
    load(
        "t_childrenDialogue",
        R"({"columns": ["n_Id", "nl_manDialogue", "nl_womanDialogue", "nl_levelSection", "l_manSounds", "l_womanSounds"],
        "rows": [[1, [8000, 8001], [8005], [1, 5], ["kid_normal"], []], [2, [8002], [8006], [6, 50], ["a"], ["b"]]]})");
    load("t_familyName", R"({"columns": ["n_id", "name"], "rows": [[1, "赵"], [2, "钱"]]})");
    load("t_trade", R"({"columns": ["n_id", "n_mapId"], "rows": [[30, 1], [10, 1], [20, 2]]})");

    auto men = cfg::getHeadPortraitBySex(1);
    ASSERT_EQ(men.size(), 2u);
    EXPECT_EQ(men[1]->getText("icon"), "head002");
    EXPECT_TRUE(cfg::getHeadPortraitBySex(3).empty());

    EXPECT_EQ(cfg::getChildrenCurLevelMaxExp(1, 9), 20) << "the last level of a range";
    EXPECT_EQ(cfg::getChildrenCurLevelMaxExp(1, 10), 30) << "the first level of a range";
    EXPECT_EQ(cfg::getChildrenCurLevelMaxExp(1, 15), 10) << "outside every range";
    EXPECT_EQ(cfg::getChildrenCurLevelMaxExp(9, 1), 10) << "no row";

    // The lookups take their random pick as a function of a low and a high bound, so the tests can
    // fix the result. Picks count from 1: returning 2 selects 8001 from [8000, 8001].
    auto second = [](std::int64_t, std::int64_t) -> std::int64_t { return 2; };
    auto first = [](std::int64_t lo, std::int64_t) { return lo; };
    auto line = cfg::getChildrenDialogData(1, 1, second);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->textId, 8001);
    EXPECT_FALSE(line->sound) << "the sound list is shorter than the lines";
    line = cfg::getChildrenDialogData(5, 1, first);
    ASSERT_TRUE(line && line->sound);
    EXPECT_EQ(*line->sound, "kid_normal");
    // Level 20 lies in the 6 to 50 section, and 2 selects the woman lines, so the first pick is
    // 8006.
    line = cfg::getChildrenDialogData(20, 2, first);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->textId, 8006);

    EXPECT_EQ(cfg::getRandomFamilyName(second), "钱");
    EXPECT_EQ(cfg::getRandomName(first), "") << "t_name is not loaded";

    auto map1 = cfg::getTradeMapData(1);
    ASSERT_EQ(map1.size(), 2u);
    // Rows 30 and 10 were loaded in that order but come back by ascending id; row 20 belongs to
    // map 2 and is left out.
    EXPECT_EQ(map1[0]->getInt("id"), 10);
    EXPECT_EQ(map1[1]->getInt("id"), 30);
}

TEST_F(ConfigLookup, BannedWordsKeepOrderWithoutRepeatsAndInitTwiceChangesNothing) {
    load("t_shieldWord", R"({"words": ["fuck", "Fuck", "fuck", "", "坏蛋"]})");
    cfg::init();
    // Five entries shrink to three: the exact repeat and the empty string are dropped, the first
    // appearance sets the order, and words differing only in case stay separate.
    EXPECT_EQ(cfg::shieldWordList(), (std::vector<std::string_view>{"fuck", "Fuck", "坏蛋"}));
    EXPECT_TRUE(cfg::isShieldWord("Fuck"));
    EXPECT_FALSE(cfg::isShieldWord("FUCK")) << "matching is by bytes";
    cfg::init();
    EXPECT_EQ(cfg::shieldWordList().size(), 3u);
    // Replacing the table refills the words from it; none points into the old one.
    load("t_shieldWord", R"({"words": ["坏人"]})");
    // No init() runs between the load and this check, so replacing the table after init() is
    // enough to refresh the words.
    EXPECT_EQ(cfg::shieldWordList(), (std::vector<std::string_view>{"坏人"}));
    EXPECT_FALSE(cfg::isShieldWord("fuck"));
}

// init() builds both banned-word structures the check reads: the whole-word set and the byte
// search tree (one node a byte, shared leading bytes share nodes).
TEST_F(ConfigLookup, InitBuildsTheBannedWordSetAndSearchTree) {
    load("t_shieldWord", R"({"words": ["ab", "abc", "坏"]})");
    const auto before = cfg::getShieldStrConfig();
    EXPECT_FALSE(before.shieldWord_dict.built()) << "nothing is prepared before init";
    EXPECT_TRUE(before.shieldWord_leadfs.empty());

    cfg::init();
    // Although this is a local copy, its shieldWord_dict has the same address as the shared tree,
    // so it refers to that tree. That is why the checks after the second load see the new words
    // through it.
    const auto words = cfg::getShieldStrConfig();
    EXPECT_EQ(words.shieldWord_leadfs, (std::unordered_set<std::string_view>{"ab", "abc", "坏"}));
    ASSERT_TRUE(words.shieldWord_dict.built());
    // The root counts 1, "ab" adds 2, "abc" reuses those and adds 1, and 坏 adds its 3 UTF-8 bytes:
    // 7 in all.
    EXPECT_EQ(words.shieldWord_dict.nodeCount(), 7u) << "root, a, b, c and the three bytes of 坏";
    // A word is found anywhere inside the text, but its bytes must be adjacent, so the space in "a
    // b" prevents a match.
    EXPECT_TRUE(words.shieldWord_dict.containsWord("xxabx"));
    EXPECT_TRUE(words.shieldWord_dict.containsWord("好坏"));
    EXPECT_FALSE(words.shieldWord_dict.containsWord("a b"));
    EXPECT_EQ(&game::shieldWordTree(), &words.shieldWord_dict) << "the check walks the loader's tree";

    // A replaced table rebuilds the tree too.
    load("t_shieldWord", R"({"words": ["zz"]})");
    EXPECT_FALSE(words.shieldWord_dict.containsWord("xxabx"));
    EXPECT_TRUE(words.shieldWord_dict.containsWord("azz"));
}

// The shipped data set loads whole, and holds the rows the shared code relies on.
TEST_F(ConfigLookup, ShippedDataSetLoadsEveryTable) {
    auto result = cfg::loadAll(GAME_SOURCE_DIR "/data/config");
    ASSERT_TRUE(result) << result.error;
    // An exact count, so adding or removing a table means updating it.
    EXPECT_EQ(ctx.get<game::config::ConfigStore>().tableCount(), 79u);
    for (std::string_view name : game::config::kTableNames) EXPECT_NE(cfg::table(name), nullptr) << name;

    EXPECT_EQ(cfg::getErrorCodeDesc(17), "元宝不足");
    EXPECT_EQ(cfg::getErrorCodeDesc(-1), "异常消息");
    EXPECT_EQ(cfg::getGlobalConfigData(18), "<color=#15BF0F>%s</color>");
    EXPECT_EQ(cfg::getChildSeatConfigDataLen(), 10);
    // A table handle indexed by key gives a row pointer, while the arrow reaches the table itself,
    // as in size() and rows() below.
    EXPECT_EQ(game::t_item[1]->getInt("nameid"), 10057);
    EXPECT_EQ(game::t_item[7]->getText("icon"), "item224");
    EXPECT_EQ(cfg::getLevelData(12)->getInt("salary"), 32);
    EXPECT_EQ(cfg::getVipConfig(3)->getText("weekGift"), "9002");
    EXPECT_EQ(cfg::getVipConfig(0)->getText("directBuyItemOperate"), "6");
    EXPECT_EQ(game::t_systemOpen[134]->getInt("value"), -1);
    EXPECT_EQ(game::t_systemOpen->size(), 36u);
    EXPECT_EQ(cfg::getOfficeNameId(3), 11003);
    EXPECT_EQ(game::t_government[17]->getInt("totalPower"), 25000000000LL) << "beyond 32 bits";
    EXPECT_EQ(game::t_government[8]->getNumList("totalGuestTitleCount").intAt(0), 2202);
    EXPECT_EQ(cfg::getHeadPortraitBySex(2).size(), 10u);
    EXPECT_EQ(game::t_Exchange->size(), 56u);
    EXPECT_EQ(game::t_Exchange[1]->getNumList("material").intAt(1), 6138);
    EXPECT_EQ(game::t_equipment[1001]->getGroups("gradeupitem").size(), 10u);
    EXPECT_EQ(game::t_gongLue[1]->getNumList("childTabsName").size(), 4u);
    EXPECT_EQ(game::t_guide[10104]->getInt("delay"), 500);
    ASSERT_NE(cfg::getYaMenConfig(), nullptr);

    // Every global id the client reads has a row (t_global has no fallback).
    for (int id :
         {1,   2,   3,   4,   13,  14,  15,  16,  18,  19,  20,  21,  22,  25,  26,  27,  28,  29,  31,  32,
          33,  34,  37,  38,  39,  42,  45,  47,  48,  50,  55,  56,  57,  61,  65,  66,  67,  73,  74,  75,
          86,  87,  88,  89,  90,  91,  92,  95,  96,  97,  98,  99,  103, 104, 105, 108, 109, 111, 112, 113,
          120, 121, 122, 123, 126, 127, 128, 130, 133, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145,
          146, 147, 148, 149, 225, 226, 228, 229, 230, 232, 251, 253, 260, 262, 263, 275, 280, 327})
        EXPECT_NE(game::t_global[id], nullptr) << "global " << id;
    for (std::string_view text : cfg::getGlobalTexts(15)) EXPECT_FALSE(text.empty());
    EXPECT_EQ(cfg::getGlobalGroups(97).size(), 31u) << "one sign-in group a day of the month";

    // Every text id the shared tables name has a text.
    auto hasText = [](std::int64_t id) { return cfg::getLanguage(id).rfind("key is nil", 0) != 0; };
    for (const Row& row : game::t_item->rows()) {
        EXPECT_TRUE(hasText(row.getInt("nameid"))) << "item " << row.key();
        EXPECT_TRUE(hasText(row.getInt("descid"))) << "item " << row.key();
    }
    for (const Row& row : game::t_systemOpen->rows())
        for (const char* f : {"desc", "name", "info"}) EXPECT_TRUE(hasText(row.getInt(f))) << row.key() << f;
    for (int id : {9900, 9909, 10013, 10026, 30013, 30016, 30017, 30019}) EXPECT_TRUE(hasText(id)) << id;

    // Award-kind names come from the language table once loaded.
    EXPECT_EQ(game::EAwardString[game::EAwardType::Gold], "元宝");
    EXPECT_EQ(game::EAwardString[game::EAwardType::GMLevelExp], "GM经验");
    // find() returns null for a kind that has no name, which the index operator used above would
    // not show.
    EXPECT_EQ(game::EAwardString.find(game::EAwardType::FetterPoint), nullptr);

    cfg::init();
    EXPECT_FALSE(cfg::shieldWordList().empty());
}

TEST_F(ConfigLookup, MissingOrBrokenFileFailsTheWholeLoadNamingIt) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("config_test_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same id may have left; copy_file reports an error
    // when its target already exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(GAME_SOURCE_DIR "/data/config"))
        fs::copy_file(entry.path(), dir / entry.path().filename());
    fs::remove(dir / "t_item.json");
    // Opening the stream empties the copied file, and the temporary closes at the end of the
    // statement, so the text is on disk before loadAll reads it. The string "x" sits in a numeric
    // column.
    std::ofstream(dir / "t_vip.json") << R"({"columns": ["n_sid", "n_exp"], "rows": [[0, 0], [1, "x"]]})";

    auto result = cfg::loadAll(dir.string());
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("t_item.json: cannot read the table file"), std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find("t_vip.json: row 2 (key 1), column 2 \"n_exp\""), std::string::npos)
        << result.error;

    // Read on one thread or on several, the faults come whole and in load order (t_vip loads before
    // t_item), and the tables that did load are in place.
    const std::string d = dir.string() + "/";
    // Rows and columns count from 1 but the byte offset counts from 0: the quote opening "x" is
    // the 54th character, so byte 53. The faults are joined by one newline with none at the end,
    // and the last words are the system's own error text.
    const std::string expected = d +
                                 "t_vip.json: row 2 (key 1), column 2 \"n_exp\": expected a number, found "
                                 "'\"' (line 1, byte 53)\n" +
                                 d + "t_item.json: cannot read the table file: No such file or directory";
    for (unsigned threads : {1u, 4u, 16u}) {
        SCOPED_TRACE(threads);
        // A new context for each round keeps tables loaded by an earlier round from satisfying the
        // checks below.
        engine::Context fresh;
        engine::ContextScope inFresh(fresh);
        auto again = cfg::loadAll(dir.string(), threads);
        EXPECT_FALSE(again);
        EXPECT_EQ(again.error, expected);
        // The language table is readable, so it stays usable even though the load as a whole
        // reports failure.
        EXPECT_EQ(cfg::getLanguage(30019), "未知错误，错误码：");
        EXPECT_EQ(game::t_item[1], nullptr);
    }
    fs::remove_all(dir);
}

// The tables read on several threads are the same as those read on one.
TEST_F(ConfigLookup, ShippedDataSetReadsTheSameOnSeveralThreads) {
    std::vector<std::string> one, several;
    // Both pairs need the same type to form one list, hence the unsigned suffixes. Each round
    // fills its own vector through the pointer.
    for (auto [threads, out] : {std::pair{1u, &one}, std::pair{6u, &several}}) {
        engine::Context fresh;
        engine::ContextScope inFresh(fresh);
        auto result = cfg::loadAll(GAME_SOURCE_DIR "/data/config", threads);
        ASSERT_TRUE(result) << result.error;
        for (std::string_view name : game::config::kTableNames) {
            const game::config::Table* t = cfg::table(name);
            ASSERT_TRUE(t) << name;
            // The name and row count head each table's entries, so a difference can be traced to
            // its table.
            out->push_back(std::string(name) + " " + std::to_string(t->size()));
            for (const Row& row : t->rows()) out->push_back(game::config::rowToJson(row));
            // Words are held apart from rows and need their own pass. They are copied into strings
            // because the views would outlive this round's context.
            for (std::string_view w : t->words()) out->push_back(std::string(w));
        }
    }
    EXPECT_EQ(several, one);
    // Two empty lists would also compare equal; this shows that real content was compared.
    EXPECT_GT(one.size(), 1000u);
}

}  // namespace
