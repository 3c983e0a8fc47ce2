// The guide's entries: how a table entry becomes a command and its arguments, how comparing
// conditions compare, the one-shot conditions, and the registry's configuration errors.

#include "guide/GuideTestSupport.h"

namespace guidetest {
namespace {

using game::CommandArgs;
using game::GuideError;

// Feeds table strings to the guide parsers and runs the resulting commands through the registry,
// checking values, flags, log lines and error texts. The entry parser turns text into an id and an
// argument list that starts with the operator; check and execute take that pair. Operators are
// judged only when a condition is evaluated, so an entry can parse and still throw GuideError
// later. Conditions read shared game globals, so each expectation depends on what the test has set
// or consumed before it.
TEST_F(GuideTest, ComparisonIsNumericAndOnlyBangEqualsIsNotEqual) {
    struct Case {
        const char* a;
        const char* b;
        const char* op;
        bool expected;
    };
    // Operands arrive as strings, so "3" against "03" or "3.0" would differ if compared as text.
    // For "&&" and "||" a zero operand counts as false and a nonzero one as true.
    const std::vector<Case> cases = {
        {"3", "03", "=", true},   {"3", "3.0", "=", true}, {"4", "3", "=", false}, {"4", "3", "!=", true},
        {"3", "03", "!=", false}, {"2", "3", "<", true},   {"3", "3", "<", false}, {"3", "3", "<=", true},
        {"5", "3", ">", true},    {"3", "3", ">", false},  {"3", "3", ">=", true}, {"2", "3", ">=", false},
        {"1", "2", "&&", true},   {"0", "2", "&&", false}, {"0", "2", "||", true}, {"0", "0", "||", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::CommandCompare(c.a, c.b, c.op), c.expected) << c.a << " " << c.op << " " << c.b;
    // Each of these must throw, with the rejected operator at the end of the message. Without a
    // throw, ADD_FAILURE records it and the loop goes on to the next operator.
    for (const char* op : {"<>", "=>", "==", "!", "~="}) {
        try {
            game::CommandCompare("3", "3", op);
            ADD_FAILURE() << op << " was accepted";
        } catch (const GuideError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("未知的比较符号：") + op);
        }
    }
}

TEST_F(GuideTest, EntriesParseIntoCommandAndArgumentsAndMalformedOnesAreDropped) {
    struct Case {
        const char* entry;
        int id;  // 0: dropped
        CommandArgs args;
    };
    // Values stay text: "03" keeps its zero, and turning it into a number is left to the
    // comparison. For moveto the window name passed to the parser is inserted after the operator,
    // so four comma-separated parts become six arguments.
    const std::vector<Case> cases = {
        {"getHongyanWindowClosed=1", 12, {"=", "1"}},
        {"moveto=Scroll View/Viewport/Content,-491,640,500",
         103,
         {"=", "UIHouse", "Scroll View/Viewport/Content", "-491", "640", "500"}},
        {"msg=getcorvilane", 199, {"=", "getcorvilane"}},
        {"level>=03", 1, {">=", "03"}},
        {"quanqia!=10112", 11, {"!=", "10112"}},
        {"newlevel=>3", 14, {"=>", "3"}},  // passes here, refused when tested
        {"level", 0, {}},                  // no operator
        {"lev>el=3", 0, {}},               // ">=" stands nowhere as one run
        {"level=3=4", 0, {}},              // "==" stands nowhere
    };
    const game::CommandData& commands = game::guideCommands();
    for (const Case& c : cases) {
        const auto entries = game::parseGuideEntries(c.entry, commands, "UIHouse");
        if (c.id == 0) {
            EXPECT_TRUE(entries.empty()) << c.entry;
            continue;
        }
        // Stops the test before entries[0] is read from an empty list; the remaining cases are
        // then not run.
        ASSERT_EQ(entries.size(), 1u) << c.entry;
        EXPECT_EQ(entries[0].id, c.id) << c.entry;
        EXPECT_EQ(entries[0].args, c.args) << c.entry;
    }
    // Several entries in their order, the malformed one between them dropped.
    const auto list = game::parseGuideEntries("wifes>=1;broken;guests<5", commands, "UIHouse");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "wifes");
    EXPECT_EQ(list[1].name, "guests");
    // A name no command has is an error with the name.
    try {
        game::parseGuideEntries("message=ShowNewWife", commands, "UIHouse");
        ADD_FAILURE() << "unknown name accepted";
    } catch (const GuideError& e) {
        EXPECT_EQ(std::string(e.what()), "condition not exist of commandData，name=message");
    }
}

TEST_F(GuideTest, HolesTargetsAndTipsKeepOnlyWellFormedPieces) {
    // A hole needs five numbers: x, y, width, height and border style. The second piece has four
    // and the last starts with a letter, so two of the four pieces survive.
    EXPECT_EQ(game::parseGuideHoles("-50,-134,278,472,2;1,2,3,4;5,6,7,8,1;a,1,2,3,4"),
              (std::vector<game::GuideHole>{{-50, -134, 278, 472, 2}, {5, 6, 7, 8, 1}}));
    // Only the flag 1 gives true; 0 and 2 both give false and keep the target. A piece with no
    // flag, or with two equals signs, is dropped.
    EXPECT_EQ(game::parseGuideTargets("a/btn=1;b/btn=0;c/btn;d=1=2;e/btn=2"),
              (std::vector<game::GuideTarget>{{"a/btn", true}, {"b/btn", false}, {"e/btn", false}}));
    EXPECT_EQ(game::parseGuideTip({0, 200, 400, 120, 9953}), (game::GuideTip{0, 200, 400, 120, 9953}));
    // A list holding just -1 is the table's way of saying none, for tips and for step lists alike.
    EXPECT_EQ(game::parseGuideTip({-1}), std::nullopt);
    EXPECT_EQ(game::guideSidList({-1}), std::vector<int>{});
    EXPECT_EQ(game::guideSidList({10101, 10102}), (std::vector<int>{10101, 10102}));
}

// A table number no id holds (the conversion would be undefined) drops its piece, logged; the
// largest ids and a fraction cut off still read.
TEST_F(GuideTest, NumbersBeyondAnIdAreDroppedAndLogged) {
    // The limit applies to the value after its fraction is cut: 2147483647.5 becomes 2147483647,
    // the largest int, and stays. 1e300 and -3000000000 fall outside on either side.
    EXPECT_EQ(game::parseGuideHoles("1,2,3,4,1e300;5,6,7,8,2147483647.5;1,2,3,4,-3000000000"),
              (std::vector<game::GuideHole>{{5, 6, 7, 8, 2147483647}}));
    EXPECT_TRUE(log().contains("guide hole \"1,2,3,4,1e300\": the border is beyond any id; dropped"));
    // The smallest int itself is still accepted. It is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    EXPECT_EQ(game::guideSidList({10101, 1e10, -2147483648.0, -1e300}), (std::vector<int>{10101, -2147483647 - 1}));
    EXPECT_TRUE(log().contains("guide step list: 10000000000 is no step id; dropped"));
    // A tip is one piece, so a single number out of range loses the whole tip.
    EXPECT_EQ(game::parseGuideTip({0, 200, 400, 120, 1e19}), std::nullopt);
    EXPECT_TRUE(log().contains("guide tip: the text id 1e+19 is beyond any id; no tip"));
    EXPECT_EQ(game::parseGuideTip({0, 200, 400, 120, 9953.7}), (game::GuideTip{0, 200, 400, 120, 9953}));
    log().clearCaptured();  // the errors above are the ones asked for
}

TEST_F(GuideTest, ConditionsReadTheStoreAndTheTopWindow) {
    const game::CommandData& c = game::guideCommands();
    auto holds = [&](const std::string& entry) {
        const auto parsed = game::parseGuideEntries(entry, c, "UIHouse");
        // An ASSERT cannot be used in a lambda that returns a value, so the next line guards the
        // index itself. An entry that failed to parse would return false and satisfy an
        // EXPECT_FALSE, which is why the size is checked here.
        EXPECT_EQ(parsed.size(), 1u) << entry;
        return !parsed.empty() && c.check(parsed[0].id, parsed[0].args);
    };
    // Grade and level get different values so that a condition reading the wrong one is noticed.
    game::gameDataManager->playerInfo.grade = 3;
    game::gameDataManager->playerInfo.level = 7;
    EXPECT_TRUE(holds("level=03"));         // the office grade
    EXPECT_FALSE(holds("level=7"));         // not the player's level
    EXPECT_TRUE(holds("newlevel>=7"));      // the player's level
    EXPECT_FALSE(holds("window=UIHouse"));  // no window yet
    openTarget("UIHouse");
    // The window condition ignores its operator: even "!=" holds while the named window is on top.
    for (const char* entry : {"window=UIHouse", "window!=UIHouse", "window>UIHouse"})
        EXPECT_TRUE(holds(entry)) << entry;
    EXPECT_FALSE(holds("window=UIOther"));
    EXPECT_FALSE(holds("if=isCityClear"));
    EXPECT_FALSE(holds("if=somethingElse"));
    EXPECT_FALSE(holds("canGuideEntry=1"));
}

TEST_F(GuideTest, OneShotConditionsAreConsumedWhenFoundSetEvenIfALaterConditionFails) {
    openTarget("UIHouse");
    loadGuide(
        R"([10, "", "", 0, "UIHouse", "getHongyanWindowClosed=1;newlevel>=3", "", "", [-1], [-1], [], "", 200, "", [-1], -1, 0])");
    game::guideFlags->getHongyanWindowClosed = true;
    // Conditions run from left to right: the flag is found set and cleared, then newlevel>=3 fails
    // against level 1.
    game::guideData->checkActivable();
    EXPECT_EQ(current(), 0);                                 // the level is 1
    EXPECT_FALSE(game::guideFlags->getHongyanWindowClosed);  // consumed nevertheless
    game::gameDataManager->playerInfo.level = 3;
    game::guideData->checkActivable();
    EXPECT_EQ(current(), 0);  // it waits for the popup to close again
    game::guideFlags->getHongyanWindowClosed = true;
    game::guideData->checkActivable();
    // Zero also means that nothing started, so the finished status below is what proves the step
    // ran.
    EXPECT_EQ(current(), 0);  // no holes, no dialog: the step ran to its end at once
    EXPECT_TRUE(step(10).isFinish());
    EXPECT_FALSE(game::guideFlags->getHongyanWindowClosed);
}

TEST_F(GuideTest, MsgActionsSetTheFlagsAndUnknownActionsDoNothing) {
    const game::CommandData& c = game::guideCommands();
    // Set beforehand so that the action's clearing of it can be seen.
    game::guideFlags->chongxingHongyanWindowClosed = true;
    c.execute(199, {"=", "chongxingWithoutQuery"});
    EXPECT_TRUE(game::guideFlags->chongxingWithoutQuery);
    EXPECT_FALSE(game::guideFlags->chongxingHongyanWindowClosed);
    c.execute(199, {"=", "noSuchAction"});
    c.execute(199, {"=", "getHongYan"});
    // One 2000/7 message in total, so neither of the earlier actions sent it.
    EXPECT_EQ(sentOf(2000, 7), 1u);
}

TEST_F(GuideTest, RegistryErrorsCarryTheirMessages) {
    // A local registry keeps the deliberate duplicate out of the shared one.
    game::CommandData data;
    data.registerCommand(1, game::CommandType::Condition, "level", {});
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The duplicate is reported under the new name, "open", not the "level" already holding id 1.
    // Executing id 1 fails although it is registered, because it is a condition and not an
    // operation.
    const std::vector<Case> cases = {
        {[&] { data.registerCommand(1, game::CommandType::Operation, "open", {}); }, "重复的引导指令：open"},
        {[&] { data.check(101, {}); }, "引导条件不存在：101"},
        {[&] { data.execute(1, {}); }, "check fail, command not exist, id=1"},
        {[&] {
             // The shared registry is used here because the error comes from the real moveto
             // handler, given arguments in the shape the parser produces.
             game::guideCommands().execute(103, {"=", "UINoSuch", "a", "1", "2", "3"});
         },
         "引导移动的界面不存在：UINoSuch"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message << " not raised";
        } catch (const GuideError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace guidetest
