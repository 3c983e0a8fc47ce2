// The banned-word check, masking, character filter and counters over UTF-8 text.

#include "client/common/shieldWord.h"

#include "common/CommonTestSupport.h"

#include <string>
#include <vector>

namespace {

// gtest builds a new fixture for each test, so the word table is loaded again before each body
// runs. The list itself carries edge cases: an empty word, "ab" twice, "ab" as the start of
// "abcd", and "ABC" and "BCD", which can overlap in one text.
class ShieldWordTest : public test::CommonTest {
protected:
    // The rows must be in place before init() runs, so the load comes first and its success is
    // checked on the spot.
    ShieldWordTest() {
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_shieldWord",
            R"({"words":["ADMIN","ab","abcd","ABC","BCD","傻逼","妈的","王八蛋","王八","","ab"]})"));
        game::dataConfigMgr::init();
    }
};

// The two expectations are independent: a text may be refused by shieldStr and still come back
// unchanged from replaceShieldStr, as the emoji, accent and dash rows show. Comparing masked with
// text therefore does not tell whether a text is clean.
struct Case {
    const char* name;
    std::string text;
    bool clean;          // shieldStr
    std::string masked;  // replaceShieldStr
};

TEST_F(ShieldWordTest, CheckAndMaskOverATableOfTexts) {
    // Masking writes one star for each character, not for each byte: 傻逼 is six bytes and gives two
    // stars. Overlapping hits are merged: in "xABCDx", "ABC" covers letters 1 to 3 and "BCD"
    // letters 2 to 4, so four stars result and the outer x's stay.
    const std::vector<Case> cases = {
        {"empty text", "", true, ""},
        {"match is byte exact", "admin", true, "admin"},
        {"word inside other letters", "xxADMINyy", false, "xx*****yy"},
        {"short word then a letter continuing neither", "xabz", false, "x**z"},
        // The walk from 'a' runs on along "abcd" and stops at 'z' on "abc", which is no word:
        // the shorter word it passed must still count.
        {"prefix word inside a longer word's path", "xabcz", false, "x**cz"},
        {"longer word masks whole", "abcd", false, "****"},
        {"overlapping words", "xABCDx", false, "x****x"},
        {"two Chinese words with text between", "你傻逼了妈的吧", false, "你**了**吧"},
        {"Chinese prefix word inside its longer word", "王八蛋来了", false, "***来了"},
        {"Chinese prefix word alone", "王八来了", false, "**来了"},
        {"clean Chinese text", "你好世界", true, "你好世界"},
        {"emoji is refused but kept when masking", "😀傻逼", false, "😀**"},
        {"emoji alone", "名😀", false, "名😀"},
        {"accented letter", "café", false, "café"},
        {"general punctuation dash", "a—b", false, "a—b"},
        {"full-width comma is allowed", "你，好", true, "你，好"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::gameTools::shieldStr(c.text), c.clean) << c.name;
        EXPECT_EQ(game::gameTools::replaceShieldStr(c.text), c.masked) << c.name;
    }
}

TEST_F(ShieldWordTest, CharacterFilterKeepsAsciiAndTheAllowedThreeByteRanges) {
    struct FilterCase {
        const char* name;
        std::string in;
        std::string out;
    };
    // Several literals are split before a letter such as b or c because a hex escape takes in each
    // hex digit that follows it; "\x42c" would be one oversized escape. In the bad continuation
    // row the lead E4 alone decides that three bytes go, so the plain letters 0x41 and 0x42 vanish
    // with it and just "c" is left.
    const std::vector<FilterCase> cases = {
        {"ascii", "Abc 123!", "Abc 123!"},
        {"common ideographs", "中文", "中文"},
        {"first allowed ideograph U+4E00", "\xE4\xB8\x80", "\xE4\xB8\x80"},
        {"U+4E01", "\xE4\xB8\x81", "\xE4\xB8\x81"},
        {"U+4DFF, just below U+4E00", "a\xE4\xB7\xBF", "a"},
        {"U+4DC0", "a\xE4\xB7\x80", "a"},
        {"U+4DBF", "a\xE4\xB6\xBF", "a"},
        {"U+4DC0 between kept ideographs", "\xE4\xB8\x80\xE4\xB7\x80\xE4\xB8\x81",
         "\xE4\xB8\x80\xE4\xB8\x81"},
        {"U+4000, the first rare ideograph", "\xE4\x80\x80", ""},
        {"U+3FFF, the last of the U+3000 range", "\xE3\xBF\xBF", "\xE3\xBF\xBF"},
        {"U+2FFF, below U+3000", "\xE2\xBF\xBF", ""},
        {"U+A000 and U+FFFF", "\xEA\x80\x80\xEF\xBF\xBF", "\xEA\x80\x80\xEF\xBF\xBF"},
        {"U+9FBF", "\xE9\xBE\xBF", ""},
        {"rare ideograph U+4DB5",
         "a\xE4\xB6\xB5"
         "b",
         "ab"},
        {"last allowed ideograph U+9FA5", "\xE9\xBE\xA5", "\xE9\xBE\xA5"},
        {"beyond U+9FA5", "\xE9\xBE\xA6", ""},
        {"U+3000 range", "\xE3\x80\x80", "\xE3\x80\x80"},
        {"emoji", "a😀b", "ab"},
        {"two-byte letter", "é", ""},
        {"three-byte cut off at the end", "a\xE4\xB8", "a"},
        {"bad continuation drops three bytes",
         "\xE4\x41\x42"
         "c",
         "c"},
        {"stray continuation byte is kept",
         "\x80"
         "a",
         "\x80"
         "a"},
        {"bytes 254 and 255 dropped one at a time",
         "\xFE"
         "a\xFF"
         "b",
         "ab"},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(game::gameTools::deletedEmoji(c.in), c.out) << c.name;
}

TEST_F(ShieldWordTest, CharacterCounters) {
    using game::gameTools::getStringWordNum;
    using game::gameTools::utfstrlen;
    // The text is 6 + 2 + 3 = 11 bytes long, so 5 shows that characters are counted.
    EXPECT_EQ(getStringWordNum("傻逼ab中"), 5u);
    EXPECT_EQ(utfstrlen("傻逼ab中"), 5u);
    EXPECT_EQ(utfstrlen(""), 0u);
    // The emoji takes four bytes in UTF-8 and counts as one, in both counters.
    EXPECT_EQ(getStringWordNum("😀a"), 2u);
    EXPECT_EQ(utfstrlen("😀a"), 2u);
    EXPECT_EQ(getStringWordNum("é"), 1u);
    // A byte 0 or a lead of 248 or more ends getStringWordNum's count; utfstrlen goes on.
    EXPECT_EQ(getStringWordNum(std::string("ab\0cd", 5)), 2u);
    EXPECT_EQ(getStringWordNum("a\xF8"
                               "bc"),
              1u);
    EXPECT_EQ(utfstrlen("a\xF8"
                        "bc"),
              2u);  // five-byte lead swallows the rest
    // A character cut off by the end counts once and the walk stops.
    EXPECT_EQ(utfstrlen("a\xE4"), 2u);
    // F0 announces four bytes but only two are there, so the cut character adds one to the count
    // of "a" and the walk ends without reading past the text.
    EXPECT_EQ(getStringWordNum("a\xF0\x9F"), 2u);
}

TEST_F(ShieldWordTest, TreeSharesLeadingBytesAndSkipsEmptyWords) {
    game::ShieldWordTree tree;
    // "ab", "abcd" and "ac" share the node for a, and the first two also share b; the c under b
    // and the c under a are separate nodes. The empty word adds no node.
    const std::vector<std::string_view> words = {"ab", "abcd", "ac", ""};
    tree.build(words);
    EXPECT_EQ(tree.nodeCount(), 6u);  // root, a, b, c, d, c
    std::vector<std::pair<std::size_t, std::size_t>> found;
    // The callback gets byte offsets, the end being one past the last byte. It returns true after
    // the first hit, and the search goes on to report the second.
    tree.search("zabcd", [&](std::size_t b, std::size_t e) {
        found.emplace_back(b, e);
        return true;
    });
    // Both words start at byte 1 of "zabcd": "ab" ends at 3 and "abcd" at 5, the shorter one
    // reported first.
    EXPECT_EQ(found, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {1, 5}}));
    EXPECT_FALSE(tree.containsWord(""));
}

}  // namespace
