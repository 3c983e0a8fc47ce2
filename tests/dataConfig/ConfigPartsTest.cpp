// A large table's rows are read in parts on several threads; the table and any fault must be
// exactly those of one pass, wherever the parts happen to begin.

#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/ConfigTableParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::config::LoadError;

// Rows one a line, keys out of order, texts with escapes and several bytes a character, lists,
// groups and an undelivered column; `row(i)` may replace the line of row i.
template <class Row>
std::string tableText(int rows, Row row) {
    std::string text = R"({"columns": ["n_id", "name", "nl_cost", "|", "n_rate", "l_tags"],)"
                       "\n\"rows\": [\n";
    for (int i = 0; i < rows; ++i) {
        if (i) text += ",\n";
        text += row(i);
    }
    return text + "\n]}";
}

std::string plainRow(int i) {
    const int key = i % 2 ? 1000 + i : i;
    return "[" + std::to_string(key) + R"(, "名字\n)" + std::to_string(i) + R"(", [[)" + std::to_string(i) +
           ", 2], []], " + R"("note", )" + (i % 3 ? std::to_string(i) : "0.5") + R"(, ["a", "b"])" + "]";
}

// Every row as JSON, in key order, or the fault's message.
std::vector<std::string> readAs(const std::string& text, unsigned parts) {
    LoadError error;
    auto t = game::config::parseTableInParts("t_test", text, "t_test.json", error, parts);
    if (!t) return {"fault: " + error.message};
    std::vector<std::string> out;
    for (const game::config::Row& r : t->rows()) out.push_back(game::config::rowToJson(r));
    return out;
}

TEST(ConfigParts, RowsReadInPartsAreThoseOfOnePass) {
    const std::string text = tableText(600, plainRow);
    const std::vector<std::string> one = readAs(text, 1);
    ASSERT_EQ(one.size(), 600u);
    EXPECT_EQ(one.front(), R"({"id":0,"name":"名字\n0","cost":[[0,2],[]],"rate":0.5,"tags":["a","b"]})");
    for (unsigned parts : {2u, 3u, 7u}) EXPECT_EQ(readAs(text, parts), one) << parts << " parts";
}

TEST(ConfigParts, AFaultInAnyPartReadsAsInOnePass) {
    struct FaultCase {
        const char* what;
        int row;
        std::string line;
        std::string message;
    };
    const FaultCase cases[] = {
        {"a text in a number column", 450, R"([77777, "x", [], "", "many", []])",
         R"(t_test.json: row 451 (key 77777), column 5 "n_rate": expected a number, found '"')"},
        {"a key repeated from another part", 590, R"([4, "x", [], "", 1, []])",
         "t_test.json: row 591 repeats the key 4 of row 5"},
        {"a row too short", 300, "[5555]",
         "t_test.json: row 301 (key 5555): row has 1 cell, the columns declare 6"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = tableText(600, [&](int i) { return i == c.row ? c.line : plainRow(i); });
        const std::vector<std::string> one = readAs(text, 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0].rfind("fault: " + c.message, 0), 0u) << one[0];
        for (unsigned parts : {2u, 3u}) EXPECT_EQ(readAs(text, parts), one) << parts << " parts";
    }
}

// A part begins at a '[' that opens a line; one inside a row (a list on a line of its own) or rows
// that share lines must not split a row.
TEST(ConfigParts, LinesThatOpenWithAListInsideARowOrSharedLinesStillReadWhole) {
    const std::string listsOnTheirOwnLines = tableText(400, [](int i) {
        return "[" + std::to_string(i) + R"(, "n",)" + "\n" + R"([[1, 2]], "", 3,)" + "\n" + R"(["t"]])";
    });
    std::string oneLine = tableText(400, plainRow);
    for (char& c : oneLine)
        if (c == '\n') c = ' ';
    for (const std::string* text : {&listsOnTheirOwnLines, static_cast<const std::string*>(&oneLine)}) {
        const std::vector<std::string> one = readAs(*text, 1);
        ASSERT_EQ(one.size(), 400u) << one[0];
        for (unsigned parts : {2u, 3u, 5u}) EXPECT_EQ(readAs(*text, parts), one) << parts << " parts";
    }
}

}  // namespace

// A table of megabytes keeps its cells, lists and texts (packed without padding) in one region
// that becomes memory two megabytes at a time, and in blocks after it if they outgrow it: every
// row reads as it does alone in a small table.
TEST(ConfigParts, ATableOfMegabytesReadsEveryRowAsASmallTableDoes) {
    const int rows = 40000;
    const std::string text = tableText(rows, plainRow);
    ASSERT_GT(text.size(), 2u << 20);
    LoadError error;
    auto big = game::config::parseTableInParts("t_test", text, "t_test.json", error, 1);
    ASSERT_TRUE(big) << error.message;
    ASSERT_EQ(big->size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(game::config::rowToJson(big->rows().back()),
              R"({"id":40999,"name":"名字\n39999","cost":[[39999,2],[]],"rate":0.5,"tags":["a","b"]})");
    for (int i = 0; i < rows; i += 997) {
        const std::vector<std::string> alone = readAs(tableText(1, [&](int) { return plainRow(i); }), 1);
        ASSERT_EQ(alone.size(), 1u);
        const game::config::Row* row = big->find(i % 2 ? 1000 + i : i);
        ASSERT_TRUE(row) << "row " << i;
        EXPECT_EQ(game::config::rowToJson(*row), alone[0]) << "row " << i;
    }
}

// The rows' room is sized from the first rows and the line breaks of the rest; rows that grow or
// shrink along the file, with or without line breaks, must all be kept, found by key and walked
// in key order, in one pass and in parts.
TEST(ConfigParts, RowsThatChangeLengthAlongTheFileAreAllKept) {
    const std::string longText(600, 'x');
    auto row = [&](int key, bool longOne) {
        return "[" + std::to_string(key) + R"(, ")" + (longOne ? longText : "s") + R"(", [], "", 1, []])";
    };
    struct Layout {
        const char* what;
        bool longFirst;
        bool oneLine;
    };
    for (const Layout& l : {Layout{"long rows first, one line", true, true},
                            Layout{"long rows first, a row a line", true, false},
                            Layout{"short rows first, one line", false, true},
                            Layout{"short rows first, a row a line", false, false}}) {
        SCOPED_TRACE(l.what);
        // 40 rows of one length, then 3000 of the other; keys descend, so the rows are sorted too.
        const int rows = 3040;
        std::string text = tableText(rows, [&](int i) { return row(rows - i, (i < 40) == l.longFirst); });
        if (l.oneLine)
            for (char& c : text)
                if (c == '\n') c = ' ';
        const std::vector<std::string> one = readAs(text, 1);
        ASSERT_EQ(one.size(), static_cast<std::size_t>(rows)) << one[0];
        const std::string tail = R"(","cost":[],"rate":1,"tags":[]})";
        EXPECT_EQ(one.front(), R"({"id":1,"name":")" + std::string(l.longFirst ? "s" : longText) + tail);
        EXPECT_EQ(one.back(), R"({"id":3040,"name":")" + std::string(l.longFirst ? longText : "s") + tail);
        EXPECT_EQ(one[1500], R"({"id":1501,"name":")" + std::string(l.longFirst ? "s" : longText) + tail);
        for (unsigned parts : {2u, 3u}) EXPECT_EQ(readAs(text, parts), one) << parts << " parts";

        LoadError error;
        auto t = game::config::parseTableInParts("t_test", text, "t_test.json", error, 1);
        ASSERT_TRUE(t) << error.message;
        for (int key = 1; key <= rows; ++key) {
            const game::config::Row* r = t->find(key);
            ASSERT_TRUE(r) << key;
            ASSERT_EQ(r->key(), key);
            ASSERT_EQ(r->getText("name").size(), ((rows - key < 40) == l.longFirst) ? 600u : 1u) << key;
        }
        EXPECT_EQ(t->find(0), nullptr);
        EXPECT_EQ(t->find(rows + 1), nullptr);
    }
}
