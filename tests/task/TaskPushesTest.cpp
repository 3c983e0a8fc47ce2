// Pushes 30013, 30015 and 30016: the store, the open windows and the bottom bar's dots follow
// them; a push or reply cut short is dropped whole.

#include "task/TaskTestSupport.h"

#include "client/common/sendMsg.h"

namespace tasktest {
namespace {

using game::taskStore::state;

// Feeds server pushes, and replies cut short, into the task store and checks that the open windows
// and the bottom bar show the result. A push needs no request before it, so a test seeds the
// store, opens a window and delivers the message. It then compares the stored record with the text
// or dot drawn from it. Records the store has no place for are dropped, and a message that ends
// too early must leave the store as it was, even where its first fields could be read.
class TaskPushes : public TaskTest {};

TEST_F(TaskPushes, DayTaskPushReplacesOneRecordAndRedrawsTheOpenWindow) {
    setDay();
    auto w = open<game::UIRenwu>("UIRenwu");
    EXPECT_EQ(cellText(cells(*w, "nodeWindow/list")[2], "txtProgress"), "进度：3/12");
    // 9000000000 does not fit in 32 bits, so this also shows that the value stays 64 bits wide
    // from the wire through the store to the label.
    push(30015, [](host::ByteBuffer& b) { game::wire::write(b, day(1, 1, 9000000000LL)); });
    EXPECT_EQ(tasks().taskData->list[0].value, 9000000000LL);
    auto rows = cells(*w, "nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u) << "the order stays as opened";
    // Task 1 stays in row 2 although it is now claimable. A window opened afresh would list it
    // first, but moving rows under an open window would shift the buttons a player is about to
    // tap.
    EXPECT_EQ(cellText(rows[2], "txtProgress"), "进度：9000000000/12");
    EXPECT_TRUE(cellShown(rows[2], "btnGet"));

    // Sid 17 is not among the day's four tasks 1, 5, 8 and 10; it is neither added nor put in
    // place of another.
    push(30015, [](host::ByteBuffer& b) { game::wire::write(b, day(17, 17, 10)); });
    EXPECT_EQ(tasks().taskData->list.size(), 4u) << "a sid outside the day's list is dropped";
}

TEST_F(TaskPushes, MainTaskPushMovesTheStoreOnAndRedrawsTheOpenPanel) {
    state().mainTask = main(101, 1);
    auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu");
    EXPECT_EQ(text(*w, "nodeWindow/txtTarget"), "<color=#FF4B4B>1</color>/2");
    push(30013, [](host::ByteBuffer& b) { game::wire::write(b, main(101, 2)); });
    EXPECT_EQ(tasks().mainTask->value, 2);
    // The push replaces the whole record, and the one it replaces becomes the last one, even when
    // the sid is the same and the value alone went from 1 to 2.
    EXPECT_EQ(tasks().mainTask_last->value, 1);
    EXPECT_EQ(text(*w, "nodeWindow/txtTarget"), "<color=#15BF0F>2</color>/2");
    EXPECT_TRUE(shown(*w, "nodeWindow/btnGet"));
}

// The record is found by its category: kind 3 sits at index 1, and the record of category 1 before
// it is not touched.
TEST_F(TaskPushes, AchievementPushReplacesItsCategoryAndRedrawsTheOpenWindow) {
    game::gameDataManager->playerInfo.achievementData = {ach(1002, 1, 1), ach(3001, 3, 5)};
    auto w = open<game::UIChengjiu>("UIChengjiu");
    EXPECT_FALSE(cellShown(cells(*w, "list")[1], "btnItem/imgTips"));
    push(30016, [](host::ByteBuffer& b) { game::wire::write(b, ach(3001, 3, 123456789)); });
    EXPECT_EQ(game::gameDataManager->playerInfo.achievementData[1].value, 123456789);
    auto entries = cells(*w, "list");
    EXPECT_TRUE(cellShown(entries[1], "btnItem/imgTips"));
    // Large numbers are cut, not rounded: 123456789 is 1.23456789亿 and shows as 1.234, where
    // rounding would give 1.235.
    EXPECT_EQ(cellText(entries[1], "btnItem/txtProgress"), "1.234亿/1亿");

    push(30016, [](host::ByteBuffer& b) { game::wire::write(b, ach(9001, 9, 1)); });
    EXPECT_EQ(game::gameDataManager->playerInfo.achievementData.size(), 2u)
        << "an unknown category is dropped";
}

TEST_F(TaskPushes, BottomBarDotsFollowThePushes) {
    // 5 points reach no chest and the day is cut down to one task at 3 of 12, so that task alone
    // decides the task dot.
    setDay(5, {});
    state().taskData->list = {day(1, 1, 3)};
    game::gameDataManager->playerInfo.achievementData = {ach(1002, 1, 1)};
    auto city = openCity();
    ASSERT_TRUE(city);
    game::UIBase* bar = city->bottomBar().get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(shown(*bar, "btnTask/imgRed"));
    EXPECT_FALSE(shown(*bar, "btnAch/imgRed"));
    push(30015, [](host::ByteBuffer& b) { game::wire::write(b, day(1, 1, 12)); });
    EXPECT_TRUE(shown(*bar, "btnTask/imgRed"));
    push(30016, [](host::ByteBuffer& b) { game::wire::write(b, ach(1002, 1, 2)); });
    EXPECT_TRUE(shown(*bar, "btnAch/imgRed"));
    // The same task, now flagged as claimed: being finished is not enough to keep the dot lit.
    push(30015, [](host::ByteBuffer& b) { game::wire::write(b, day(1, 1, 12, true)); });
    EXPECT_FALSE(shown(*bar, "btnTask/imgRed"));
}

// Each message with its last byte cut off: nothing of it reaches the store.
TEST_F(TaskPushes, CutMessagesAreDroppedWhole) {
    // For a reply, id is the block plus the command, so 8002 means block 8000, command 2. For a
    // push it is the push's own id.
    struct Case {
        const char* what;
        int id;
        std::function<void(host::ByteBuffer&)> fields;
        bool isReply;
    };
    // In 8002 the cut falls in the award, after the points and the record are complete; in 1702 it
    // falls in the task record, after a complete award. Storing fields while reading them would
    // therefore show up as a change.
    const std::vector<Case> cases = {
        {"30013", 30013, [](host::ByteBuffer& b) { game::wire::write(b, main(102, 7)); }, false},
        {"30015", 30015, [](host::ByteBuffer& b) { game::wire::write(b, day(1, 1, 12)); }, false},
        {"30016", 30016, [](host::ByteBuffer& b) { game::wire::write(b, ach(1003, 1, 9)); }, false},
        {"8002", 8002,
         [](host::ByteBuffer& b) {
             b.WriteInt(99);
             game::wire::write(b, day(8, 8, 1, true));
             writeAward(b, {.gold = 1});
         },
         true},
        {"1702", 1702,
         [](host::ByteBuffer& b) {
             writeAward(b, {.gold = 1});
             game::wire::write(b, main(102, 0));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDay();
        state().mainTask = main(101, 2);
        // Setting mainTask directly leaves the last task alone, so it is cleared here for the
        // check below to speak for this case.
        state().mainTask_last.reset();
        game::gameDataManager->playerInfo.achievementData = {ach(1002, 1, 1)};
        host::ByteBuffer whole;
        // A reply answers a request, so the matching claim is sent first and its unique id goes
        // into the reply's head. A push can be built straight away.
        if (c.isReply) {
            if (c.id == 8002)
                game::gameTools::sendMsg(game::cs_DayTask_GET_AWARD(2, 8));
            else
                game::gameTools::sendMsg(game::cs_MainTask_GET_AWARD(2));
        } else {
            whole = test::FakeNetwork::pushHead(c.id);
            c.fields(whole);
        }
        if (c.isReply) {
            // the reply frame: id, unique id, reserved, command, result
            host::ByteBuffer fields;
            c.fields(fields);
            // Splits the id again: 8002 / 100 * 100 is 8000 and 8002 % 100 is 2. The final 0 is
            // the success result, so the message is dropped for its length and not as a refusal.
            whole = test::FakeNetwork::replyHead(c.id / 100 * 100, net->lastUniqueId(), c.id % 100, 0);
            for (std::uint8_t x : fields.bytes()) whole.WriteByte(static_cast<std::int8_t>(x));
        }
        std::vector<std::uint8_t> bytes = whole.bytes();
        bytes.pop_back();
        host::ByteBuffer cut(bytes);
        net->deliverNow(cut);
        // These are the seeded values. The messages carried 102, 99 points, 12 and 1003, so a
        // field that slipped through would differ here.
        EXPECT_EQ(tasks().mainTask->sid, 101);
        EXPECT_FALSE(tasks().mainTask_last.has_value());
        EXPECT_EQ(tasks().taskData->activePoint, 25);
        EXPECT_EQ(tasks().taskData->list[0].value, 3);
        EXPECT_FALSE(tasks().taskData->list[2].getAward);
        EXPECT_EQ(game::gameDataManager->playerInfo.achievementData[0].sid, 1002);
    }
    // An unchanged store could also mean that a message was never handled. One log line for each
    // of the five cases shows that it was read and found too short.
    std::size_t dropped = 0;
    for (const auto& line : log().captured())
        if (line.find("ends before its fields do; dropped") != std::string::npos) ++dropped;
    EXPECT_EQ(dropped, 5u);
    log().clearCaptured();  // the errors this test expects
}

}  // namespace
}  // namespace tasktest
