/*
 * Small tables written inline as JSON go through parseTable, and the tests read them back by typed
 * getters, key lookup and rowToJson, or check the message left in LoadError when parsing fails.
 * They cover how column prefixes set type and field name, how keys are found, text escapes, and
 * numbers at the edges of 64 bits. The last test goes through dataConfigMgr instead, where a good
 * load replaces the table held in the context and a bad one leaves it alone. Log checks rely on
 * the capturing logger that the fixture switches on in that same context.
 */
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::config::LoadError;
using game::config::parseTable;
using game::config::Table;

// The scope is built on ctx, so ctx has to be declared first: members are constructed in order and
// destroyed in reverse, which ends the scope while the context still exists.
class ConfigFormat : public ::testing::Test {
protected:
    engine::Context ctx;
    engine::ContextScope scope{ctx};
    void SetUp() override {
        ctx.get<engine::Logger>().setCapture(true);
        ctx.get<engine::Logger>().setQuiet(true);
    }
    // Clears the error first, so that after each call it describes that call alone. The file name
    // is t_test.json whatever the table name, and this is the name that messages from here carry.
    std::unique_ptr<Table> parse(const std::string& text, std::string name = "t_test") {
        error = {};
        return parseTable(std::move(name), text, "t_test.json", error);
    }
    LoadError error;
};

// The prefix picks the cell type: n_ a number, nl_ a list or groups of numbers, l_ a list of
// texts, b_ the text "true" or "false", and none a plain text. Cells under the bar and the unnamed
// column may hold anything, here null and an object, because they are skipped without a type
// check.
TEST_F(ConfigFormat, EveryPrefixDeliversItsTypeUnderItsFieldName) {
    auto t = parse(
        R"({"columns": ["n_sid", "|", "name", "n_price", "nl_cost", "nl_time", "l_path", "b_open", "", "value"],
        "rows": [
          [1, "note", "Sword", 12, [1, 2, 3], [[9, 0], [22, 0], []], ["a", "b"], "true", {"x": [1]}, "6"],
          [2, null, "Fan", 0.5, 7, [], [], "false", 3, "1,2;3"]
        ]})");
    ASSERT_TRUE(t) << error.message;
    ASSERT_EQ(t->columnCount(), 8u) << "bar and unnamed columns are not delivered";
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < t->columnCount(); ++i) fields.push_back(t->column(i).field);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"sid", "name", "price", "cost", "time", "path", "b_open", "value"}));

    const auto* r1 = t->find(1);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->getInt("sid"), 1);
    EXPECT_EQ(r1->getText("name"), "Sword");
    EXPECT_EQ(r1->getInt("price"), 12);
    ASSERT_EQ(r1->getNumList("cost").size(), 3u);
    EXPECT_EQ(r1->getNumList("cost").intAt(2), 3);
    // Three groups come back from [[9, 0], [22, 0], []], and their order and the empty one are
    // kept, so a group's position can carry meaning.
    auto groups = r1->getGroups("time");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].intAt(0), 22);
    EXPECT_TRUE(groups[2].empty()) << "a group may be empty";
    EXPECT_TRUE(r1->getNumList("time").empty()) << "groups do not read as a flat list";
    ASSERT_EQ(r1->getTextList("path").size(), 2u);
    EXPECT_EQ(r1->getTextList("path")[1], "b");
    EXPECT_TRUE(r1->getBool("b_open"));
    EXPECT_EQ(r1->getText("b_open"), "true");
    EXPECT_EQ(r1->getText("value"), "6") << "an unprefixed column stays text even when it holds digits";
    EXPECT_FALSE(r1->has("open")) << "a b_ field keeps its prefix";
    EXPECT_FALSE(r1->has("n_price")) << "an n_ field loses its prefix";

    const auto* r2 = t->find(2);
    ASSERT_TRUE(r2);
    EXPECT_DOUBLE_EQ(r2->getNumber("price"), 0.5);
    ASSERT_EQ(r2->getNumList("cost").size(), 1u) << "a bare number in an nl_ cell is a list of one";
    EXPECT_TRUE(r2->getGroups("time").empty());
    EXPECT_FALSE(r2->getBool("b_open")) << "\"false\" is not \"true\"";
    EXPECT_EQ(r2->getText("b_open"), "false");
}

// Rows may come in any order in the file. A key that falls in a gap, such as 1 between 0 and 1011,
// gives null rather than a neighbouring row.
TEST_F(ConfigFormat, KeysMayBeNegativeZeroSparseAndUnordered) {
    auto t =
        parse(R"({"columns": ["n_sid", "desc"], "rows": [[5000, "c"], [-1, "a"], [0, "b"], [1011, "d"]]})");
    ASSERT_TRUE(t) << error.message;
    EXPECT_EQ(t->find(-1)->getText("desc"), "a");
    EXPECT_EQ(t->find(0)->getText("desc"), "b");
    EXPECT_EQ(t->find(1011)->getText("desc"), "d");
    EXPECT_EQ(t->find(5000)->getText("desc"), "c");
    EXPECT_EQ(t->find(1), nullptr);
    EXPECT_EQ(t->find(-2), nullptr);
    EXPECT_EQ(t->maxKey(), 5000);
    EXPECT_EQ(t->rows().front().key(), -1) << "rows are walked in key order";

    // The widest key range there is: found by search, no index over the range.
    t = parse(R"({"columns": ["n_sid"], "rows": [[9223372036854775807], [-9223372036854775808], [0]]})");
    ASSERT_TRUE(t) << error.message;
    // The distance between these two keys does not fit in a signed 64-bit integer, so a lookup
    // that subtracted one from the other would overflow.
    EXPECT_NE(t->find(INT64_MAX), nullptr);
    EXPECT_NE(t->find(INT64_MIN), nullptr);
    EXPECT_EQ(t->find(1), nullptr);
}

// The first column supplies the key even when it is a bar. It is then not delivered as a field,
// which is why two of the three columns count and row 4 is found although no field holds 4.
TEST_F(ConfigFormat, BarIdColumnKeysRowsWithoutAKeyField) {
    auto t = parse(R"({"columns": ["|", "n_level", "icon"], "rows": [[3, 10, "x"], [4, 20, "y"]]})");
    ASSERT_TRUE(t) << error.message;
    ASSERT_TRUE(t->find(4));
    EXPECT_EQ(t->find(4)->getInt("level"), 20);
    EXPECT_EQ(t->columnCount(), 2u);
}

// The tables are raw strings, so the backslashes reach the parser as JSON escapes and are not
// consumed by C++.
TEST_F(ConfigFormat, TextsDecodeEscapesAndKeepUtf8) {
    auto t = parse(R"({"columns": ["n_id", "content"], "rows": [
        [1, "门客\"甲\"\\n"], [2, "\u95e8\ud83d\ude00 tab\t"], [3, "plain text longer than eight bytes 商人"]]})");
    ASSERT_TRUE(t) << error.message;
    // JSON's \\n is an escaped backslash followed by the letter n, so the result holds those two
    // characters and no line break.
    EXPECT_EQ(t->find(1)->getText("content"), "门客\"甲\"\\n");
    EXPECT_EQ(t->find(2)->getText("content"), "门\xF0\x9F\x98\x80 tab\t");
    EXPECT_EQ(t->find(3)->getText("content"), "plain text longer than eight bytes 商人");
}

// The table name selects the format. Under t_shieldWord a "words" list is required, and an
// otherwise valid columns-and-rows file is refused with a message that mentions it.
TEST_F(ConfigFormat, ShieldWordTableIsAPlainList) {
    auto t = parse(R"({"words": ["坏", "bad word", "x\"y"]})", "t_shieldWord");
    ASSERT_TRUE(t) << error.message;
    EXPECT_TRUE(t->isWordList());
    ASSERT_EQ(t->words().size(), 3u);
    EXPECT_EQ(t->words()[2], "x\"y");
    EXPECT_FALSE(parse(R"({"columns": ["n_sid"], "rows": []})", "t_shieldWord"));
    EXPECT_NE(error.message.find("words"), std::string::npos);
}

// Each malformed file fails with a message naming the file and the place of the fault.
TEST_F(ConfigFormat, MalformedFilesFailNamingFileRowAndColumn) {
    // Each entry of mentions is searched for separately, so wording and order around them may
    // change without breaking a case.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> mentions;
    };
    // Rows and columns are counted from 1, and a row's key is named once it has been read: [2,
    // "b"] under three columns is reported as row 2, key 2, with 2 cells where 3 are declared. In
    // "field twice", n_x loses its prefix and collides with x. The control byte case is an
    // ordinary string on purpose, so that \t becomes a real tab inside the JSON text; in a raw
    // string it would be a valid escape and the case would not fail.
    const Case cases[] = {
        {"not json", "{\"columns\": [\"n_sid\"], \"rows\": [[1],", {"t_test.json", "end of file"}},
        {"garbage after", R"({"columns": ["n_sid"], "rows": []} x)", {"t_test.json", "after the end"}},
        {"too few cells",
         R"({"columns": ["n_sid", "name", "n_x"], "rows": [[1, "a", 2], [2, "b"]]})",
         {"t_test.json", "row 2", "key 2", "2 cells", "declare 3"}},
        {"missing comma between rows",
         R"({"columns": ["n_sid"], "rows": [[1] [2]]})",
         {"after row 1 (key 1)", "','"}},
        {"too many cells",
         R"({"columns": ["n_sid", "name"], "rows": [[1, "a", 3]]})",
         {"row 1", "more cells"}},
        {"text in number column",
         R"({"columns": ["n_sid", "n_price"], "rows": [[1, 2], [7, "3"]]})",
         {"row 2", "key 7", "column 2", "\"n_price\"", "expected a number"}},
        {"number in text column",
         R"({"columns": ["n_sid", "name"], "rows": [[1, 5]]})",
         {"row 1", "column 2", "\"name\"", "expected a text"}},
        {"bool not true/false",
         R"({"columns": ["n_sid", "b_open"], "rows": [[1, "yes"]]})",
         {"column 2", "\"b_open\"", "true"}},
        {"json bool in b_ column",
         R"({"columns": ["n_sid", "b_open"], "rows": [[1, true]]})",
         {"column 2", "\"b_open\""}},
        {"text in nl_ column",
         R"({"columns": ["n_sid", "nl_cost"], "rows": [[1, "1,2"]]})",
         {"column 2", "\"nl_cost\"", "list of numbers"}},
        {"mixed nl_ list",
         R"({"columns": ["n_sid", "nl_cost"], "rows": [[1, [1, [2]]]]})",
         {"column 2", "\"nl_cost\""}},
        {"number in l_ list",
         R"({"columns": ["n_sid", "l_path"], "rows": [[1, ["a", 2]]]})",
         {"column 2", "\"l_path\"", "list of texts"}},
        {"fractional key", R"({"columns": ["n_sid"], "rows": [[1.5]]})", {"row 1", "integer"}},
        {"text key", R"({"columns": ["n_sid"], "rows": [["1"]]})", {"row 1", "numeric key"}},
        {"duplicate key",
         R"({"columns": ["n_sid"], "rows": [[1], [2], [1]]})",
         {"row 3", "repeats the key 1", "row 1"}},
        {"first column not numeric", R"({"columns": ["name"], "rows": []})", {"ID column"}},
        {"field twice", R"({"columns": ["n_sid", "n_x", "x"], "rows": []})", {"\"x\"", "second time"}},
        {"no rows", R"({"columns": ["n_sid"]})", {"no \"rows\""}},
        {"rows before columns", R"({"rows": [], "columns": ["n_sid"]})", {"before"}},
        {"control byte",
         "{\"columns\": [\"n_sid\", \"a\"], \"rows\": [[1, \"x\ty\"]]}",
         {"row 1", "control"}},
        {"bad escape", R"({"columns": ["n_sid", "a"], "rows": [[1, "\q"]]})", {"row 1", "escape"}},
        {"lone surrogate", R"({"columns": ["n_sid", "a"], "rows": [[1, "\udc00"]]})", {"surrogate"}},
        {"unterminated text", R"({"columns": ["n_sid", "a"], "rows": [[1, "abc)", {"unterminated"}},
        {"leading zero", R"({"columns": ["n_sid", "n_a"], "rows": [[1, 012]]})", {"leading zero"}},
        {"empty", "", {"t_test.json", "end of file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed parse returns no table at all, even when earlier rows were good.
        EXPECT_FALSE(parse(c.text));
        for (const std::string& m : c.mentions)
            EXPECT_NE(error.message.find(m), std::string::npos)
                << "message: " << error.message << "\nmissing: " << m;
    }
}

// Values too large for 64 bits clamp to the nearest end instead of wrapping, and 25000000000 shows
// that list elements are not cut to 32 bits. An index past the end of a list reads as 0.
TEST_F(ConfigFormat, HugeNumbersClampWhenReadAsIntegers) {
    auto t =
        parse(R"({"columns": ["n_sid", "n_big", "nl_list"], "rows": [[1, 1e300, [-1e300, 25000000000]]]})");
    ASSERT_TRUE(t) << error.message;
    EXPECT_EQ(t->find(1)->getInt("big"), INT64_MAX);
    EXPECT_EQ(t->find(1)->getNumList("list").intAt(0), INT64_MIN);
    EXPECT_EQ(t->find(1)->getNumList("list").intAt(1), 25000000000LL);
    EXPECT_EQ(t->find(1)->getNumList("list").intAt(5), 0) << "past the end";
}

// A whole number written without a fraction or an exponent is kept as an exact 64-bit integer,
// in a cell, a list and a group; only numbers written with one are doubles.
TEST_F(ConfigFormat, WholeNumbersStayExactToSixtyFourBits) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; passing through
    // one would turn it into 9007199254740992. It is placed in a cell, a list and a group so that
    // a detour through double in any of them shows up.
    auto t = parse(R"({"columns": ["n_sid", "n_top", "n_bottom", "nl_list", "nl_groups", "n_half"],
        "rows": [[9223372036854775807, 9223372036854775807, -9223372036854775808,
                  [9007199254740993, 9223372036854775807], [[9007199254740993], [1.5, 9007199254740993]], 0.5],
                 [-9223372036854775808, 9007199254740993, 0, [9007199254740993, 0.5], [], 1e2]]})");
    ASSERT_TRUE(t) << error.message;
    const auto* r = t->find(INT64_MAX);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getInt("sid"), INT64_MAX);
    EXPECT_EQ(r->getInt("top"), 9223372036854775807LL);
    EXPECT_EQ(r->getInt("bottom"), INT64_MIN);
    EXPECT_EQ(r->getNumList("list").intAt(0), 9007199254740993LL);
    EXPECT_EQ(r->getNumList("list").intAt(1), 9223372036854775807LL);
    EXPECT_EQ(r->getGroups("groups")[0].intAt(0), 9007199254740993LL);
    EXPECT_EQ(r->getGroups("groups")[1].intAt(1), 9007199254740993LL) << "a group mixing whole and fraction";
    // The fraction beside it stays a double, so the type is decided for each element and not for
    // the whole group.
    EXPECT_DOUBLE_EQ(r->getGroups("groups")[1][0], 1.5);
    // The JSON output has to keep the same precision, so whole numbers are compared digit by digit
    // as text.
    EXPECT_EQ(
        game::config::rowToJson(*r),
        R"({"sid":9223372036854775807,"top":9223372036854775807,"bottom":-9223372036854775808,)"
        R"("list":[9007199254740993,9223372036854775807],"groups":[[9007199254740993],[1.5,9007199254740993]],)"
        R"("half":0.5})");

    // The second row swaps the roles: the mixed whole and fraction now sit in a flat list, and 1e2
    // is a double that is still printed as 100.
    const auto* low = t->find(INT64_MIN);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->getInt("top"), 9007199254740993LL);
    EXPECT_EQ(low->getNumList("list").intAt(0), 9007199254740993LL) << "a list mixing whole and fraction";
    EXPECT_DOUBLE_EQ(low->getNumList("list")[1], 0.5);
    EXPECT_EQ(low->getInt("half"), 100) << "an exponent makes a double, read as an integer it is whole";
    EXPECT_EQ(
        game::config::rowToJson(*low),
        R"({"sid":-9223372036854775808,"top":9007199254740993,"bottom":0,"list":[9007199254740993,0.5],)"
        R"("groups":[],"half":100})");
}

// A cell holds a whole number of up to 62 bits itself and anything larger in a record; both
// sides of each edge read back exactly, as keys and as cells, by the getters and as JSON.
TEST_F(ConfigFormat, WholeNumbersReadExactlyOnBothSidesOfTheCellsOwnRange) {
    // The values come in neighbouring pairs around each edge: 4611686018427387903 is 2^62 - 1 and
    // the next one is 2^62, with -2^62 and -2^62 - 1 on the negative side. Another pair on each
    // side of zero surrounds the step from 18 digits to 19, on the positive side only for the
    // 19-digit number. New entries must be distinct, since each also serves as a key and a
    // repeated key fails the parse.
    const char* const values[] = {"0", "-1", "1", "999999999999999999", "-999999999999999999",
                                  "1000000000000000000", "4611686018427387903", "4611686018427387904",
                                  "-4611686018427387904", "-4611686018427387905", "9223372036854775807",
                                  "-9223372036854775808"};
    std::string text = R"({"columns": ["n_sid", "n_v", "nl_one"], "rows": [)";
    for (const char* v : values) {
        // The text ends in '[' only before the first row, so every later row gets its comma and
        // none is left trailing.
        if (text.back() != '[') text += ",";
        // Each value is used three times: as the key, as a plain cell and as a bare number in an
        // nl_ cell, which reads as a list of one.
        text += std::string("[") + v + ", " + v + ", " + v + "]";
    }
    auto t = parse(text + "]}");
    ASSERT_TRUE(t) << error.message;
    ASSERT_EQ(t->size(), std::size(values));
    for (const char* v : values) {
        SCOPED_TRACE(v);
        const std::int64_t n = std::stoll(v);
        const auto* r = t->find(n);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->key(), n);
        EXPECT_EQ(r->getInt("v"), n);
        // Large values may round here, so the getter is compared with the same cast to double and
        // not with the exact integer.
        EXPECT_EQ(r->getNumber("v"), static_cast<double>(n));
        EXPECT_EQ(r->getNumList("one").intAt(0), n);
        // The expected JSON reuses the source text, so entries must be written just as the printer
        // writes them, without leading zeros or a plus sign.
        EXPECT_EQ(game::config::rowToJson(*r),
                  std::string(R"({"sid":)") + v + R"(,"v":)" + v + R"(,"one":[)" + v + "]}");
    }
}

// Doubles at and beyond 2^63 clamp when read as integers (never an out-of-range conversion);
// the largest double below 2^63 is still exact.
TEST_F(ConfigFormat, DoublesBeyondSixtyFourBitsClampWithoutOverflow) {
    // 9223372036854774784 is 2^63 - 1024. The ".0" after 9223372036854775808 matters: it makes the
    // number a double, which clamps, while the same digits without it are a whole number out of
    // range and would fail the file.
    auto t = parse(R"({"columns": ["n_sid", "n_big", "n_neg", "n_below", "nl_list"],
        "rows": [[1, 1e19, -1e19, 9223372036854774784.0, [1e19, 9223372036854775808.0, -1e19, 9223372036854774784.0]]]})");
    ASSERT_TRUE(t) << error.message;
    const auto* r = t->find(1);
    EXPECT_EQ(r->getInt("big"), INT64_MAX);
    EXPECT_DOUBLE_EQ(r->getNumber("big"), 1e19);
    EXPECT_EQ(r->getInt("neg"), INT64_MIN);
    EXPECT_EQ(r->getInt("below"), 9223372036854774784LL);
    const auto list = r->getNumList("list");
    EXPECT_EQ(list.intAt(0), INT64_MAX);
    EXPECT_EQ(list.intAt(1), INT64_MAX);
    EXPECT_EQ(list.intAt(2), INT64_MIN);
    EXPECT_EQ(list.intAt(3), 9223372036854774784LL);
    // Clamping belongs to the integer getters only. The JSON prints the stored doubles, so 2^63
    // appears as 9223372036854775808 and not as INT64_MAX.
    EXPECT_EQ(game::config::rowToJson(*r),
              R"({"sid":1,"big":1e+19,"neg":-1e+19,"below":9223372036854774784,)"
              R"("list":[1e+19,9223372036854775808,-1e+19,9223372036854774784]})");
}

// A whole number beyond 64 bits is a fault of the file, named with its place, in a cell, a list
// element and a key alike; in a column that is not delivered it is skipped like any value.
TEST_F(ConfigFormat, WholeNumbersBeyondSixtyFourBitsFailNamingTheirPlace) {
    // Whole messages are compared here, so both the wording and the reported position are fixed.
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::string head = R"({"columns": ["n_sid", "n_v", "nl_l"], "rows": [)";
    const auto at = [&](const std::string& rows, const std::string& what) {
        return "t_test.json: " + what + " (line 1, byte " + std::to_string(head.size() + rows.size()) + ")";
    };
    // Faults in a key name only the row, since there is no key to quote yet. A whole number out of
    // range is reported where it begins, but the key 1e19 is reported just after its last
    // character, which is why its rows argument includes the number.
    const Case cases[] = {
        {"cell just above", head + "[1, 9223372036854775808, []]]}",
         at("[1, ",
            "row 1 (key 1), column 2 \"n_v\": the whole number 9223372036854775808 is beyond the "
            "64-bit integer range")},
        {"cell just below", head + "[1, -9223372036854775809, []]]}",
         at("[1, ",
            "row 1 (key 1), column 2 \"n_v\": the whole number -9223372036854775809 is beyond the "
            "64-bit integer range")},
        {"list element of 20 digits", head + "[1, 0, [5, 18446744073709551616]]]}",
         at("[1, 0, [5, ",
            "row 1 (key 1), column 3 \"nl_l\": the whole number 18446744073709551616 is beyond "
            "the 64-bit integer range")},
        {"group element", head + "[1, 0, [[99999999999999999999]]]]}",
         at("[1, 0, [[",
            "row 1 (key 1), column 3 \"nl_l\": the whole number 99999999999999999999 is beyond the "
            "64-bit integer range")},
        {"key just above", head + "[9223372036854775808, 0, []]]}",
         at("[",
            "row 1, column 1 \"n_sid\": the whole number 9223372036854775808 is beyond the 64-bit integer "
            "range")},
        {"key with an exponent", head + "[1e19, 0, []]]}",
         at("[1e19", "row 1, column 1 \"n_sid\": key is not a 64-bit integer")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parse(c.text));
        EXPECT_EQ(error.message, c.message);
    }
    // The bar column is not delivered, so its twenty digits are passed over without a range check
    // and the row still loads.
    auto t = parse(R"({"columns": ["n_sid", "|"], "rows": [[1, 99999999999999999999]]})");
    ASSERT_TRUE(t) << error.message;
    EXPECT_NE(t->find(1), nullptr);
}

// Fields come out in column order under their delivered names, without the bar column. Quotes in a
// text are escaped again, and b_on stays the text "false" rather than becoming a JSON boolean.
TEST_F(ConfigFormat, RowAsJsonForTheConsole) {
    auto t = parse(R"({"columns": ["n_sid", "|", "name", "n_f", "nl_a", "nl_g", "l_t", "b_on"],
        "rows": [[3, "x", "a\"b", 0.5, [1, 2], [[1], []], ["p"], "false"]]})");
    ASSERT_TRUE(t) << error.message;
    EXPECT_EQ(game::config::rowToJson(*t->find(3)),
              R"({"sid":3,"name":"a\"b","f":0.5,"a":[1,2],"g":[[1],[]],"t":["p"],"b_on":"false"})");
}

// A getter that does not fit the column, or a field that does not exist, gives 0 or an empty text
// instead of throwing. The log is then the only sign of the mistake, and it names the table, the
// field and the two types.
TEST_F(ConfigFormat, WrongGetterGivesEmptyValueAndLogs) {
    auto t = parse(R"({"columns": ["n_sid", "name", "nl_cost"], "rows": [[1, "a", [1]]]})");
    ASSERT_TRUE(t);
    const auto* r = t->find(1);
    EXPECT_EQ(r->getInt("name"), 0);
    EXPECT_EQ(r->getText("cost"), "");
    EXPECT_EQ(r->getText("missing"), "");
    auto& log = ctx.get<engine::Logger>();
    EXPECT_TRUE(log.contains("t_test: field \"name\" is a text, read as a number"));
    EXPECT_TRUE(log.contains("no field \"missing\""));
}

TEST_F(ConfigFormat, LoadTableJsonReplacesTheContextTable) {
    EXPECT_EQ(game::t_language[5], nullptr) << "nothing loaded yet";
    // The bar column is skipped and content is the field that getLanguage returns for the key.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_language", R"({"columns": ["n_id", "|", "content"], "rows": [[5, "", "old"]]})"));
    EXPECT_EQ(game::dataConfigMgr::getLanguage(5), "old");
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_language", R"({"columns": ["n_id", "|", "content"], "rows": [[5, "", "new"]]})"));
    EXPECT_EQ(game::dataConfigMgr::getLanguage(5), "new");
    // This table declares one column but its row has two cells, so the parse fails. The new table
    // must not take the old one's place before parsing has succeeded, or the text for 5 would be
    // lost.
    EXPECT_FALSE(
        game::dataConfigMgr::loadTableJson("t_language", R"({"columns": ["n_id"], "rows": [[5, 1]]})"));
    // Through the manager the file name in the message comes from the table name, and the error
    // goes to the log because the call returns only a bool.
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("t_language.json: row 1 (key 5)"));
    EXPECT_EQ(game::dataConfigMgr::getLanguage(5), "new") << "a failed load keeps the table in place";
}

}  // namespace
