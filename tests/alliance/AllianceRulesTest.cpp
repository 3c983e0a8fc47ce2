// The alliance's shared rules: the password's byte rule, typed ids, the creation checks in
// order, the log kinds, the ranking's listed rows, the member orders, who may change whose
// position and who may take the leadership.

#include "AllianceTestSupport.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"

namespace {

using alliancetest::AllianceTest;
using alliancetest::member;
namespace rules = game::allianceRules;

// Sets just the three fields that logRow and logRows are tested on; the rest of the entry keeps
// its defaults.
game::p_alliance_log entry(std::int32_t type, std::int32_t time, const char* args) {
    game::p_alliance_log e;
    e.type = type;
    e.time = time;
    e.args = args;
    return e;
}

// The accepted range is 6 to 15 UTF-8 bytes, both ends included. A Chinese character takes three
// bytes, so two of them (6) already pass, five (15) just fit and six (18) are too long, though a
// count of characters would judge all three differently.
TEST_F(AllianceTest, ThePasswordIsMeasuredInBytes) {
    struct Case {
        std::string password;
        bool ok;
    } cases[] = {{"abcdef", true},
                 {"abcdefghijklmno", true},
                 {"abcde", false},
                 {"abcdefghijklmnop", false},
                 {"一二三四五", true},
                 {"一二三四五六", false},
                 {"一二", true} /* six bytes */,
                 {"", false}};
    for (const Case& c : cases) EXPECT_EQ(rules::passwordLengthOk(c.password), c.ok) << c.password;
}

// The first id is 2^53 + 1, which a detour through a double would turn into ...992. INT64_MAX must
// pass while the number one above it is refused instead of wrapping. Nothing is trimmed or
// tolerated around the digits: blanks, signs, exponents and full-width digits each refuse the
// whole text, and so does zero.
TEST_F(AllianceTest, TypedIdsAreDecimalDigitsOfAPositive64BitNumber) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> id;
    } cases[] = {{"9007199254740993", 9007199254740993LL},
                 {"9223372036854775807", INT64_MAX},
                 {"1", 1},
                 {"0", std::nullopt},
                 {"-3", std::nullopt},
                 {"1e5", std::nullopt},
                 {" 12", std::nullopt},
                 {"12 ", std::nullopt},
                 {"+12", std::nullopt},
                 {"", std::nullopt},
                 {"9223372036854775808", std::nullopt},
                 {"１２", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(rules::parseAllianceId(c.text), c.id) << c.text;
}

// When a form breaks several rules the first check decides the toast. The rows pin whitespace
// before banned words, and among banned words the name before the WeChat id before the
// declaration; each of those rows therefore also carries the later faults. The form is filled by
// position: name, WeChat id, QQ group, password, declaration.
TEST_F(AllianceTest, CreationChecksRunInOrderAndEitherThresholdOpensTheGate) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_shieldWord", R"({"words": ["坏词"]})"));
    // Must follow the table load, because the search tree is built from the loaded words; without
    // it the banned-word rows would not find 坏词.
    game::rebuildShieldWordTree();
    const std::string gate = "VIP等级或充值金额不足，暂时无法创建联盟";
    struct Case {
        const char* name;
        int vip;
        // nullopt means the player has no recharge state at all, which has to close the gate like
        // a low amount and is not the same input as a stored 0.
        std::optional<int> recharge;
        game::allianceRules::AllianceCreateForm form;
        // nullopt means that creation is not refused.
        std::optional<std::string> toast;
    } cases[] = {
        {"neither threshold", 2, 299, {"凌云阁", "", "", "abcdef", ""}, gate},
        {"no recharge state", 2, std::nullopt, {"凌云阁", "", "", "abcdef", ""}, gate},
        {"the VIP level alone", 3, std::nullopt, {"凌云阁", "", "", "abcdef", ""}, std::nullopt},
        {"the recharge alone", 0, 300, {"凌云阁", "", "", "abcdef", ""}, std::nullopt},
        {"a space before a banned word", 3, 0, {"坏词 盟", "", "", "abcdef", ""}, "名字中不能含有空格或换行"},
        {"a tab", 3, 0, {"凌云\t阁", "", "", "abcdef", ""}, "名字中不能含有空格或换行"},
        {"banned name", 3, 0, {"坏词盟", "坏词", "", "abcdef", "坏词"}, "名字中含有敏感字或表情"},
        {"banned WeChat id", 3, 0, {"凌云阁", "坏词", "", "abcdef", "坏词"}, "微信号中含有敏感字或表情"},
        {"banned declaration", 3, 0, {"凌云阁", "", "坏词", "abcdef", "坏词"}, "宣言中含有敏感字或表情"},
        {"banned QQ group is not searched", 3, 0, {"凌云阁", "", "坏词", "abcdef", ""}, std::nullopt},
        {"empty name", 3, 0, {"", "", "", "abcdef", ""}, "联盟名字不能为空"},
        {"five-byte password", 3, 0, {"凌云阁", "", "", "abcde", ""}, "联盟密码需为6至15个字节"},
        {"sixteen-byte password",
         3,
         0,
         {"凌云阁", "", "", "abcdefghijklmnop", ""},
         "联盟密码需为6至15个字节"},
        {"six three-byte characters",
         3,
         0,
         {"凌云阁", "", "", "一二三四五六", ""},
         "联盟密码需为6至15个字节"},
        {"five three-byte characters", 3, 0, {"凌云阁", "", "", "一二三四五", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::gameDataManager->playerInfo.vipLv = c.vip;
        // Player data outlives a loop pass, so the state is erased first. Otherwise the row
        // without a recharge state would run with the 299 left by the row before it. The gate
        // opens at VIP 3 or at a recharge of 300: 2 with 299 is refused, 3 with nothing stored and
        // 0 with 300 both pass.
        game::gameDataManager->playerInfo.states.erase(12006);
        if (c.recharge) game::gameDataManager->setPlayerStatesByKey(12006, *c.recharge);
        EXPECT_EQ(rules::createRefusal(c.form), c.toast);
    }
    EXPECT_EQ(rules::createCost(), 2000);
}

// Fields are separated by && and found by their position, so an empty one has to stay in place:
// "a&&&&b" is a, nothing, b. An empty string still gives one empty field, not an empty list.
TEST_F(AllianceTest, LogKindsDrawTheirTextsAndEmptyFieldsAreKept) {
    EXPECT_EQ(rules::splitLogArgs("a&&&&b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(rules::splitLogArgs("a&&b&&"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(rules::splitLogArgs(""), (std::vector<std::string>{""}));
    struct Case {
        std::int32_t type;
        const char* args;
        // The name column is 系统 for types 1, 4, 5 and 9; types 2, 3 and 6 show the first field
        // there and leave it out of the text. In the last type 2 row the appointed member's name
        // is empty, yet the 1 is still read as the third field and drawn as 精英; dropping empty
        // fields would shift it.
        const char* name;
        const char* text;
    } cases[] = {
        {1, "慕容雪", "系统", "慕容雪加入了联盟"},
        {2, "慕容雪&&司马青云&&2", "慕容雪", "司马青云被任命为副盟主"},
        {3, "慕容雪&&楚留香", "慕容雪", "楚留香被请离了联盟"},
        {4, "上官婉儿", "系统", "上官婉儿退出了联盟"},
        {5, "慕容雪&&司马青云", "系统", "慕容雪将盟主之位传给了司马青云"},
        {6, "欧阳&&3&&300&&300&&300", "欧阳", "进行了高级建设，联盟经验+300，联盟财富+300，个人贡献+300"},
        {9, "6", "系统", "联盟等级提升至6级"},
        {2, "慕容雪&&&&1", "慕容雪", "被任命为精英"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto row = rules::logRow(entry(c.type, 1'700'000'000, c.args));
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.text, c.text);
    }
    // Stands before both bad entries below, since each of them logs an error that the test then
    // looks for.
    allowError("alliance log entry");
    const auto unknown = rules::logRow(entry(42, 1'700'000'000, "x&&y"));
    EXPECT_EQ(unknown.name, "");
    EXPECT_EQ(unknown.text, "");
    EXPECT_TRUE(logged("unknown type 42"));
    // Type 5 needs two fields and gets one. The row is still drawn, with the missing name left
    // blank at the end of the sentence, and the shortage is logged.
    const auto shortRow = rules::logRow(entry(5, 1'700'000'000, "慕容雪"));
    EXPECT_EQ(shortRow.text, "慕容雪将盟主之位传给了");
    EXPECT_TRUE(logged("has 1 fields of 2"));

    // The times are given as 100, 300, 200, in neither direction sorted, and the rows must come
    // back newest first.
    const auto rows = rules::logRows({entry(1, 100, "旧"), entry(1, 300, "新"), entry(1, 200, "中")});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "新加入了联盟");
    EXPECT_EQ(rows[2].text, "旧加入了联盟");
}

TEST_F(AllianceTest, RankingLeavesOutRowsWithoutLevelOrNamesAndRenumbers) {
    auto rank = [](std::int64_t id, const char* name, const char* leader, std::int32_t level) {
        game::p_alliance_rank r;
        r.id = id;
        r.allianceName = name;
        r.leaderName = leader;
        r.level = level;
        // The same wrong rank on every row, so that a rank passed through unchanged would show up
        // as 99.
        r.rank = 99;
        return r;
    };
    // Row 2 has no leader name, row 3 has level 0 and row 4 has no alliance name, so each is
    // dropped for one reason alone. Rows 1 and 5 remain and are numbered 1 and 2 without gaps.
    const auto rows =
        rules::listedRanks({rank(1, "甲", "子", 3), rank(2, "乙", "", 3), rank(3, "丙", "丑", 0),
                            rank(4, "", "寅", 2), rank(5, "丁", "卯", 1)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[1].id, 5);
    EXPECT_EQ(rows[1].rank, 2);
}

TEST_F(AllianceTest, MemberOrdersChangeButtonsAndTransferCandidates) {
    // loginTime counts the seconds since the last login, so a larger value means a longer absence:
    // 31 days here against one minute for the other member.
    const auto absent = member(1, "久未登录", 0, 31 * 86400);
    const auto recent = member(2, "刚刚登录", 0, 60);
    // The recent member is passed first, so a list returned unsorted would fail.
    const auto sorted = rules::sortedMembers({recent, absent}, 4);
    EXPECT_EQ(sorted.front().id, 1) << "order 4: the longest absent first";
    EXPECT_EQ(game::getPastTimeDesc(2678400), "1个月");

    // viewer position, own row, row position -> button
    struct Case {
        // Positions 0 and 1 get no button even on a lower row. Position 2 may change rows 0 and 1
        // but not its equals or position 3, and position 3 may change the lower rows tried here.
        // The viewer's own row has none.
        int viewer;
        bool own;
        int row;
        bool button;
    } cases[] = {{0, false, 0, false}, {1, false, 0, false}, {2, false, 0, true}, {2, false, 1, true},
                 {2, false, 2, false}, {2, false, 3, false}, {3, false, 2, true}, {3, false, 0, true},
                 {3, true, 3, false},  {2, true, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(rules::canChange(c.viewer, c.own, c.row), c.button)
            << c.viewer << " " << c.own << " " << c.row;

    // A candidate holds position 2 and was last seen at most 259200 seconds (three days) ago.
    // Member 1 sits exactly on the limit and stays, member 2 is one second over and goes, and
    // members 3 and 4 fail on position although they were just online.
    const auto candidates =
        rules::transferCandidates({member(1, "甲", 2, 259200), member(2, "乙", 2, 259201),
                                   member(3, "丙", 1, 0), member(4, "丁", 0, 0), member(5, "戊", 2, 0)});
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].id, 1);
    EXPECT_EQ(candidates[1].id, 5);
}

}  // namespace
