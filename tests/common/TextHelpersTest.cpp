/*
 * Checks the helpers that split, join, look up and format text, plus a few that pick a colour, an
 * office name or an icon name. The cases call free functions and compare the returned value,
 * mostly from tables of input and expected result. Lookups read language texts that are there when
 * a test starts, or rows a test loads itself with loadTableJson. Trouble with a text or row can
 * show twice, in the returned string and in the captured log, so several tests check both and
 * clear the log between checks.
 */
#include "client/common/gameTools.h"

#include "common/CommonTestSupport.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace gameTools = game::gameTools;
using Pieces = std::vector<std::string>;

class TextHelpersTest : public test::CommonTest {};

// An empty text or an empty delimiter gives no list at all, which differs from a list with one
// piece. Otherwise empty pieces are kept at the start, middle and end, so "a,b," yields three
// pieces. Delimiters may be longer than one byte, as with "::" and the Chinese comma.
TEST_F(TextHelpersTest, SplitStringCases) {
    struct Case {
        const char* str;
        const char* delimiter;
        std::optional<Pieces> want;
    };
    const Case cases[] = {
        {"", ",", std::nullopt},
        {"1,2", "", std::nullopt},
        {"7", ",", Pieces{"7"}},
        {"a,,b", ",", Pieces{"a", "", "b"}},
        {"a,b,", ",", Pieces{"a", "b", ""}},
        {",a", ",", Pieces{"", "a"}},
        {"1;2;;3", ";", Pieces{"1", "2", "", "3"}},
        {"x::y", "::", Pieces{"x", "y"}},
        {"甲，乙", "，", Pieces{"甲", "乙"}},
    };
    for (const auto& c : cases) EXPECT_EQ(gameTools::splitString(c.str, c.delimiter), c.want) << c.str;
}

// Here an empty text gives one empty piece, where gameTools::splitString gives no list for the
// same input.
TEST_F(TextHelpersTest, SplitToStringKeepsEmptyPiecesAndNumbersMayBeNone) {
    EXPECT_EQ(game::splitToString("a,,b,"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(game::splitToString(""), (Pieces{""}));
    EXPECT_EQ(game::splitToString("a;b", ";"), (Pieces{"a", "b"}));

    // A piece that is not a number keeps its slot as an empty optional, so positions still match
    // the source text: six pieces in, six entries out. The space before 2.5 is accepted.
    const auto numbers = game::splitToNumber("1, 2.5,x,,-3,1e2");
    ASSERT_EQ(numbers.size(), 6u);
    EXPECT_EQ(numbers[0], 1.0);
    EXPECT_EQ(numbers[1], 2.5);
    EXPECT_FALSE(numbers[2]);
    EXPECT_FALSE(numbers[3]);
    EXPECT_EQ(numbers[4], -3.0);
    EXPECT_EQ(numbers[5], 100.0);

    // The first number is 2^53 + 1; parsed through a double it would come back as
    // 9007199254740992. The piece 1.5 gives no value instead of being cut to 1.
    const auto ints = game::splitToInt("9007199254740993,1.5,12");
    ASSERT_EQ(ints.size(), 3u);
    EXPECT_EQ(ints[0], std::int64_t{9007199254740993});  // exact beyond a double's 2^53
    EXPECT_FALSE(ints[1]);
    EXPECT_EQ(ints[2], 12);
}

// A piece that finds no text becomes the "key is nil" string and stays in the list. The log check
// covers the piece that is not even a number.
TEST_F(TextHelpersTest, SplitToLanguageLooksUpEveryPiece) {
    EXPECT_EQ(game::splitToLanguage("30374,30007"), (Pieces{"刚刚", "很久以前"}));
    EXPECT_EQ(game::splitToLanguage("99999,abc"),
              (Pieces{"key is nil with id99999", "key is nil with idabc"}));
    EXPECT_TRUE(log().contains("\"abc\" is not a text id"));
}

TEST_F(TextHelpersTest, SplitByOpCases) {
    struct Case {
        const char* str;
        Pieces pieces;
        const char* op;
    };
    // "level>=3" must split at the two-character operator; stopping at ">" would leave "=3" as the
    // second piece. A text without an operator gives no pieces at all, not the whole text as one
    // piece.
    const Case cases[] = {
        {"level>=3", {"level", "3"}, ">="},
        {"vip<5", {"vip", "5"}, "<"},
        {"a!=b", {"a", "b"}, "!="},
        {"plain", {}, ""},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        const auto r = game::splitByOp(c.str);
        EXPECT_EQ(r.pieces, c.pieces) << c.str;
        EXPECT_EQ(r.op, c.op) << c.str;
    }
}

// Numbers are written in their shortest form, so 2.0 joins as "2". An empty list gives no value,
// not an empty string.
TEST_F(TextHelpersTest, JoinAndLookupHelpers) {
    EXPECT_EQ(game::contactToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(game::contactToString(Pieces{"a", "b"}, "|"), "a|b");
    EXPECT_EQ(game::contactToString(std::vector<double>{1.5, 2}), "1.5,2");
    EXPECT_EQ(game::contactToString(std::vector<int>{}), std::nullopt);
    EXPECT_TRUE(game::getValueExist(std::vector<int>{4, 5}, 5));
    EXPECT_FALSE(game::getValueExist(std::vector<int>{4, 5}, 6));
    EXPECT_EQ(gameTools::getTableCount(std::map<int, int>{{1, 1}, {9, 2}}), 2u);
}

// Without arguments the stored text comes back with its placeholders and its lone percent sign
// untouched, and nothing is logged. A missing id is quiet too, even when an argument is passed.
TEST_F(TextHelpersTest, LangWithoutArgumentsIsUnformatted) {
    EXPECT_EQ(game::lang(30005), "%s亿");
    EXPECT_EQ(game::lang(40005), "折扣%");
    EXPECT_EQ(game::lang(123), "key is nil with id123");
    EXPECT_EQ(game::lang(123, 5), "key is nil with id123");
    EXPECT_TRUE(log().captured().empty());
}

TEST_F(TextHelpersTest, LangFillsMatchingArguments) {
    EXPECT_EQ(game::lang(40001, "九", 3), "得分九，共3次");
    EXPECT_EQ(game::lang(40001, std::string("a"), std::int64_t{9'000'000'000}), "得分a，共9000000000次");
    EXPECT_EQ(game::lang(40002, 12.345), "进度12.3%");
    EXPECT_EQ(game::lang(40003, "城", "将"), "将在城");
    // Width, precision and flags are honoured: "abc" is cut to two letters and right-aligned in
    // five columns, 7 is left-aligned in four, 3.14159 is rounded to one decimal and zero-padded
    // to five, and 255 is printed in hex.
    EXPECT_EQ(game::lang(40006, "abc", 7, 3.14159, 255), "   ab|7   |003.1|ff");
    EXPECT_EQ(game::lang(30009, 2.0), "2天前");    // a whole number given as a double
    EXPECT_EQ(game::lang(30005, 1.5), "1.5亿");    // %s of a number
    EXPECT_EQ(game::lang(30009, "12"), "12天前");  // %d of a numeric text
    EXPECT_TRUE(log().captured().empty()) << log().captured().front();
}

// A text whose placeholders do not fit its arguments shows what it can and logs an error.
TEST_F(TextHelpersTest, LangMismatchesKeepPlaceholdersAndLog) {
    struct Case {
        std::string got;
        const char* want;
    };
    // The lang calls run while this array is built, so their messages are already in the log
    // before the loop compares anything.
    const Case cases[] = {
        {game::lang(40001, "only"), "得分only，共%d次"},       // too few
        {game::lang(40001, "a", 1, "extra"), "得分a，共1次"},  // too many
        {game::lang(40001, "a", "many"), "得分a，共%d次"},     // text for %d
        {game::lang(30009, 2.5), "2天前"},                     // fraction for %d: truncated
        {game::lang(40005, 1), "折扣%"},                       // lone '%'
        {game::lang(40007, 1, 2, 3), "%n%p%*d"},               // never handed to printf
        {game::lang(40003, "x"), "%2$s在x"},                   // positional beyond the list
    };
    int i = 0;
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << "case " << i++;
    // Without this clear, the next check could pass on a message left by the table above.
    log().clearCaptured();
    game::lang(40001, "only");
    EXPECT_TRUE(log().contains("lang(40001)")) << "mismatch must be logged with the id";
    log().clearCaptured();
    game::lang(40001, "a", 1, "extra");
    EXPECT_TRUE(log().contains("not used"));
}

TEST_F(TextHelpersTest, StringFormatIsCheckedToo) {
    EXPECT_EQ(game::stringFormat("<b>%s</b>", 12), "<b>12</b>");
    EXPECT_EQ(game::stringFormat("%s and %s", "a"), "a and %s");
    EXPECT_TRUE(log().contains("no argument"));
}

// Before t_global is loaded the built-in colours apply. Once it is, row 18 is the template for an
// affordable cost and row 19 for one that is not, with the amount put in place of %s.
TEST_F(TextHelpersTest, CostColourUsesGlobalRowsWhenLoaded) {
    EXPECT_EQ(game::getCostTextWithColor(true, "100"), "<color=#15BF0F>100</color>");
    EXPECT_EQ(game::getCostTextWithColor(false, "100"), "<color=#FF4B4B>100</color>");
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_global", R"({"columns":["n_sid","|","value","|"],"rows":[[18,"",">%s<",""],[19,"","!%s!",""]]})"));
    EXPECT_EQ(game::getCostTextWithColor(true, "5"), ">5<");
    EXPECT_EQ(game::getCostTextWithColor(false, "5"), "!5!");
}

// The grade row holds a text id, not the name, so the result takes two lookups: grade 3 gives
// 30374, which gives the text. An unknown grade gives an empty name and a log line.
TEST_F(TextHelpersTest, OfficeNameComesFromTheGradeRow) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_government", R"({"columns":["n_sid","n_officeName"],"rows":[[3,30374]]})"));
    EXPECT_EQ(game::getOfficeName(3), "刚刚");
    EXPECT_EQ(game::getOfficeName(4), "");
    EXPECT_TRUE(log().contains("no grade 4"));
}

// The kind picks the icon series and the level the icon within it. Levels 1 and 2 have their own
// icon; the other levels tried, 0, 3 and 9, take the third. Kind 4 has no series and gives an
// empty name.
TEST_F(TextHelpersTest, YamenBonusIcons) {
    struct Case {
        int lv, kind;
        const char* want;
    };
    const Case cases[] = {{1, 1, "skill_linshi_21"}, {2, 1, "skill_linshi_22"},
                          {9, 1, "skill_linshi_23"}, {1, 2, "skill_linshi_1"},
                          {2, 2, "skill_linshi_2"},  {0, 2, "skill_linshi_3"},
                          {1, 3, "skill_linshi_11"}, {2, 3, "skill_linshi_12"},
                          {3, 3, "skill_linshi_13"}, {1, 4, ""}};
    for (const auto& c : cases) EXPECT_EQ(gameTools::getYamenAddItemIcon(c.lv, c.kind), c.want);
}

}  // namespace
