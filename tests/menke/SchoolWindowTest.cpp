// The school window on its copy of the seat list: seats and their countdowns, the buttons that
// depend on the seat count, the picker (exiled and seated retainers left out, by total attributes),
// starting and collecting studies, the seat prices with the doubling event, the red dot, and a
// seat naming a retainer the player does not hold (logged, left out).

#include "menke/MenkeWindowSupport.h"

#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/school/schoolMsgs.h"
#include "client/ui/menke/UIShuYuan.h"
#include "client/ui/popup/uiPopupUse.h"

namespace test {
namespace {

// Opens the school window on prepared seat lists, taps its widgets and checks both what it shows
// and what it sends. The fixture hands out three retainers before a window opens, because seats
// and picker are filled by looking students up among them. A tap sends a request, the test answers
// it by block and command, and a frame lets the window catch up before its texts are read. Most
// state sits in the window, while gold and the red dot live in the shared gameDataManager. The
// last fixture repeats the main path against a sandbox server process.
game::p_student student(std::int16_t sid, std::int16_t pos, std::int32_t countdown) {
    game::p_student s;
    s.sid = sid;
    s.pos = pos;
    s.countdown = countdown;
    return s;
}

// Only occupied seats are listed, and pos counts from 0: school(4, {student(1102, 3, 0)}) puts
// 1102 in the last of four seats and leaves the others free.
game::sc_School_GetList school(std::int16_t seats, std::vector<game::p_student> students) {
    game::sc_School_GetList r;
    r.seatcount = seats;
    r.students = std::move(students);
    return r;
}

class SchoolWindowTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        MenkeWindowTest::SetUp();
        // The tests tell the retainers apart by the names in the picker: 1102 shows as 赵子谦 and
        // 1103 as 孙伯远.
        auto strong = guest(1101, 151, 2202, {{3106, 120}});
        strong.fight = 900;
        auto weak = guest(1102, 60, 2200, {{3106, 30}});
        weak.fight = 100;
        auto same = guest(1103, 12, 2200, {{3101, 5}});
        same.fight = 100;
        retainers({strong, weak, same});
    }
    // Hands the list reply straight to the window as its argument, so no list request is sent and
    // counts of sent messages start clean for the test.
    std::shared_ptr<game::UIShuYuan> openSchool(game::sc_School_GetList reply) {
        return open<game::UIShuYuan>("UIShuYuan", game::makeArgs(std::move(reply)));
    }
    // Returns one text per seat cell in list order, so index i is the seat with pos i. It reads
    // the cells afresh on each call and has to be called again after a change.
    std::vector<std::string> statuses(game::UIShuYuan& w) {
        std::vector<std::string> out;
        for (engine::GameObject* c : cells(w, "nodeWindow/listSeat"))
            out.push_back(textOf(c, "btnSeat/txtStatus"));
        return out;
    }
    // Works while the picker is hidden too, since its list is already filled when the window
    // opens.
    std::vector<std::string> pickerNames(game::UIShuYuan& w) {
        std::vector<std::string> out;
        for (engine::GameObject* c : cells(w, "nodePicker/nodeWindow/listMenke"))
            out.push_back(textOf(c, "txtName"));
        return out;
    }
};

TEST_F(SchoolWindowTest, SeatsShowTheirStudentsAndCountdowns) {
    auto w = openSchool(school(4, {student(1101, 0, 3600), student(7777, 1, 100), student(1102, 3, 0)}));
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_TRUE(logged("names retainer 7777")) << "a seat naming a retainer not held is logged";
    // Three students came in the list, but 7777 is not held and does not count as seated, hence 2
    // of 4.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtSeat"), "座位：2/4");
    EXPECT_EQ(statuses(*w), (std::vector<std::string>{"01:00:00", "空闲", "空闲", "已完成"}));
    const auto seats = cells(*w, "nodeWindow/listSeat");
    EXPECT_TRUE(shownIn(seats[0], "btnSeat/imgPortrait"));
    EXPECT_FALSE(shownIn(seats[0], "btnSeat/imgArrow"));
    EXPECT_FALSE(shownIn(seats[1], "btnSeat/imgPortrait")) << "the stranger's seat is shown free";
    EXPECT_TRUE(shownIn(seats[1], "btnSeat/imgArrow"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnOneKey")) << "four seats: no one-key button";
    EXPECT_TRUE(probeShown(*w, "nodeWindow/txtOneKeyHint"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnAdd"));
    EXPECT_EQ(pickerNames(*w), (std::vector<std::string>{"孙伯远"})) << "seated retainers are not offered";

    // The two runs add up to 2.2 seconds. The dot is still off after the first second and on once
    // the two-second mark has passed, so shortening either run can break one of the checks.
    run(1.0);
    EXPECT_EQ(statuses(*w)[0], "00:59:59") << "the countdown follows the frames";
    EXPECT_FALSE(game::gameDataManager->buildRedDot.shuyuan);
    run(1.2);
    EXPECT_TRUE(game::gameDataManager->buildRedDot.shuyuan) << "the red-dot test runs every two seconds";
}

TEST_F(SchoolWindowTest, ButtonsFollowTheSeatCount) {
    struct Case {
        std::int16_t seats;
        bool add, oneKey;
    };
    // The rows sit on both sides of the limits: the one-key button appears from 5 seats and the
    // add button goes away at 10. The hint shows exactly when the one-key button does not.
    for (const Case c :
         {Case{4, true, false}, Case{5, true, true}, Case{9, true, true}, Case{10, false, true}}) {
        auto w = openSchool(school(c.seats, {}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeShown(*w, "nodeWindow/btnAdd"), c.add) << c.seats;
        EXPECT_EQ(probeShown(*w, "nodeWindow/btnOneKey"), c.oneKey) << c.seats;
        EXPECT_EQ(probeShown(*w, "nodeWindow/txtOneKeyHint"), !c.oneKey) << c.seats;
        EXPECT_EQ(cells(*w, "nodeWindow/listSeat").size(), static_cast<std::size_t>(c.seats));
        probeTap(*w, "nodeWindow/btnClose");
        run(0.3);  // the pop-out, then the close
    }
}

TEST_F(SchoolWindowTest, PickerLeavesOutTheExiledAndSortsByTotal) {
    // The totals are set before the window opens, because the picker is filled at that point. 1101
    // has the highest total and would lead the list if exile did not remove it, while 1102 and
    // 1103 tie at 200 and leave the order to their sids.
    game::menkeData->get(1101)->isLiufang = true;
    game::menkeData->get(1101)->ALL = 500;
    game::menkeData->get(1102)->ALL = 200;
    game::menkeData->get(1103)->ALL = 200;
    auto w = openSchool(school(3, {}));
    EXPECT_EQ(pickerNames(*w), (std::vector<std::string>{"赵子谦", "孙伯远"}))
        << "the exiled one is missing; equal totals by sid";
}

TEST_F(SchoolWindowTest, SeatPricesWithTheDoublingEvent) {
    struct Case {
        std::int16_t seats;
        bool running;
        const char* parameter;
        const char* prompt;
    };
    // The base price depends on the seats already owned, and the multiplier applies only when the
    // event runs. With 5 seats the base is 120000, and 1.5 times that is 180000.
    const Case cases[] = {
        {1, false, "2", "<color=#15BF0F>是否花费12000元宝</color>"},
        {1, true, "2", "<color=#15BF0F>是否花费24000元宝</color>"},
        {9, false, "1", "<color=#15BF0F>是否花费200000元宝</color>"},
        {5, true, "1.5", "<color=#15BF0F>是否花费180000元宝</color>"},
    };
    for (const Case& c : cases) {
        auto w = openSchool(school(c.seats, {}));
        // fields(0) below reads the first message sent since this point, so what earlier rows sent
        // must be gone.
        net->clearSent();
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAdd"));
        ASSERT_EQ(net->sentCountOf(1800, 56), 1u);
        host::ByteBuffer sent = net->fields(0);
        EXPECT_EQ(sent.ReadInt(), 1900) << "the school seat's event";
        // The prompt can name a price only after this reply, so the answer and a frame come before
        // looking for it.
        net->answerLast(1800, 56, [&](host::ByteBuffer& b) {
            b.WriteBoolean(c.running);
            b.WriteUTF(c.parameter);
        });
        frame();
        auto prompt = top<game::uiPopupUse>("uiPopupUse");
        ASSERT_TRUE(prompt) << c.prompt;
        EXPECT_EQ(probeText(*prompt, "nodeWindow/txtTiShi"), c.prompt);
        probeTap(*prompt, "nodeWindow/btnCancel");
        frame();
        EXPECT_EQ(net->sentCountOf(1200, 2), 0u) << "cancel sends nothing";
        probeTap(*w, "nodeWindow/btnClose");
        run(0.3);  // the pop-out, then the close
    }
}

TEST_F(SchoolWindowTest, BuyingASeatChecksTheGoldFirst) {
    auto w = openSchool(school(1, {}));
    // One seat costs 12000 and the event doubles it to 24000, so the player is one short. The
    // second attempt has exactly 24000, which must be enough.
    game::gameDataManager->playerInfo.gold = 23999;
    for (int attempt = 0; attempt < 2; ++attempt) {
        probeTap(*w, "nodeWindow/btnAdd");
        net->answerLast(1800, 56, [](host::ByteBuffer& b) {
            b.WriteBoolean(true);
            b.WriteUTF("2");
        });
        frame();
        auto prompt = top<game::uiPopupUse>("uiPopupUse");
        ASSERT_TRUE(prompt);
        probeTap(*prompt, "nodeWindow/btnOk");
        frame();
        if (attempt == 0) {
            EXPECT_EQ(lastToast(), "元宝不足");
            EXPECT_EQ(net->sentCountOf(1200, 2), 0u) << "too little gold: nothing sent";
            game::gameDataManager->playerInfo.gold = 24000;
        }
    }
    // Nothing is cleared between the attempts, so a count of 1 covers both and proves that only
    // the second one sent a purchase.
    ASSERT_EQ(net->sentCountOf(1200, 2), 1u);
    // 7 differs from 1 + 1, so the seat text shows whether the window counted for itself or copied
    // the reply.
    net->answerLast(1200, 2, [](host::ByteBuffer& b) { b.WriteShort(7); });
    frame();
    EXPECT_EQ(probeText(*w, "nodeWindow/txtSeat"), "座位：0/2")
        << "one seat more; the reply's count is not read";
}

TEST_F(SchoolWindowTest, StartingAndCollectingStudies) {
    auto w = openSchool(school(4, {student(1101, 0, 3600), student(1102, 3, 0)}));
    run(5.0);
    const auto seats = cells(*w, "nodeWindow/listSeat");
    EXPECT_TRUE(tapIn(seats[0], "btnSeat"));
    EXPECT_EQ(net->sentCount(), 0u) << "a seat still studying does nothing";

    ASSERT_TRUE(tapIn(seats[2], "btnSeat"));
    EXPECT_TRUE(probeShown(*w, "nodePicker"));
    const auto rows = cells(*w, "nodePicker/nodeWindow/listMenke");
    // 1101 and 1102 both sit in seats, the finished one included, so only 1103 is left to choose.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(tapIn(rows[0], "btnChoose"));
    ASSERT_EQ(net->sentCountOf(1200, 3), 1u);
    // The newest message has the index sentCount() - 1. Its fields must be read in wire order, the
    // sid as an Int and then the seat as a Short.
    host::ByteBuffer f = net->fields(net->sentCount() - 1);
    EXPECT_EQ(f.ReadInt(), 1103);
    EXPECT_EQ(f.ReadShort(), 2) << "seat 3 is pos 2";
    net->answerLast(1200, 3);
    EXPECT_FALSE(probeShown(*w, "nodePicker")) << "hidden at once after a start";
    EXPECT_EQ(statuses(*w)[2], "01:00:00") << "a new study shows the whole study time";
    EXPECT_EQ(probeText(*w, "nodeWindow/txtSeat"), "座位：3/4");

    // The cells are fetched again because the new study has changed the list since seats was
    // taken.
    ASSERT_TRUE(tapIn(cells(*w, "nodeWindow/listSeat")[3], "btnSeat"));
    ASSERT_EQ(net->sentCountOf(1200, 4), 1u);
    EXPECT_EQ(net->fields(net->sentCount() - 1).ReadInt(), 1102);
    // The five seconds run at the start leave time for the periodic check to light the dot.
    // Turning it off here means the value read below comes from the collection.
    game::gameDataManager->buildRedDot.shuyuan = false;
    net->answerLast(1200, 4, [](host::ByteBuffer& b) {
        b.WriteLong(6000000001);
        b.WriteLong(3000000002);
    });
    frame();
    EXPECT_EQ(statuses(*w)[3], "空闲");
    EXPECT_TRUE(game::gameDataManager->buildRedDot.shuyuan) << "a freed seat lights the dot";
    // Collecting frees 1102 for the picker again, while 1101 and 1103 are still seated.
    EXPECT_EQ(pickerNames(*w), (std::vector<std::string>{"赵子谦"}))
        << "the collected retainer may study again";
}

TEST_F(SchoolWindowTest, ARefusedStartKeepsThePickerOpen) {
    auto w = openSchool(school(2, {}));
    tapIn(cells(*w, "nodeWindow/listSeat")[0], "btnSeat");
    tapIn(cells(*w, "nodePicker/nodeWindow/listMenke")[0], "btnChoose");
    // The empty writer adds no fields and the 5 is a result other than 0, which makes this a
    // refusal. The picker stays open and the seat count is unchanged, unlike after a start that is
    // accepted.
    net->answerLast(1200, 3, {}, 5);
    frame();
    EXPECT_TRUE(probeShown(*w, "nodePicker"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtSeat"), "座位：0/2");
    EXPECT_FALSE(toasts().empty()) << "the common failure toast";
}

TEST_F(SchoolWindowTest, OneKeyCollectsWhatTheServerNames) {
    auto w = openSchool(school(5, {student(1101, 0, 0), student(1102, 1, 0)}));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnOneKey"));
    // A count of 0 must leave both students seated although their countdowns are over: the reply
    // decides who is collected, not the window.
    net->answerLast(1200, 5, [](host::ByteBuffer& b) { b.WriteShort(0); });
    frame();
    EXPECT_EQ(lastToast(), "暂无可完成的学习");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtSeat"), "座位：2/5") << "nobody removed";

    probeTap(*w, "nodeWindow/btnOneKey");
    // Each entry is the sid as a Short and two Longs. 4242 sits in no seat, so it must be logged
    // without disturbing the removal of 1102.
    net->answerLast(1200, 5, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        for (std::int16_t sid : {1102, 4242}) {
            b.WriteShort(sid);
            b.WriteLong(10);
            b.WriteLong(20);
        }
    });
    frame();
    // 1101 has finished as well but was not named, so it keeps its seat.
    EXPECT_EQ(statuses(*w), (std::vector<std::string>{"已完成", "空闲", "空闲", "空闲", "空闲"}));
    EXPECT_TRUE(logged("retainer 4242 sat in no seat"));
}

TEST_F(SchoolWindowTest, OpensScrolledToTheFirstStudentBelowTheSecondSeat) {
    struct Case {
        std::int16_t pos;
        int view;
    };
    // pos counts from 0, so 1 is the second seat. There the list stays unscrolled (-1) even though
    // 1102 sits further down at pos 7, so a later student does not cause scrolling by itself.
    for (const Case c : {Case{1, -1}, Case{2, 2}, Case{6, 6}}) {
        auto w = openSchool(school(8, {student(1101, c.pos, 60), student(1102, 7, 60)}));
        auto* list = w->getCom<host::UIList>("nodeWindow/listSeat");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->viewIndex(), c.view) << c.pos;
        probeTap(*w, "nodeWindow/btnClose");
        run(0.3);  // the pop-out, then the close
    }
}

TEST_F(SchoolWindowTest, TheBuildingOpensTheSchoolWithTheListReply) {
    ASSERT_TRUE(game::mainCityHooks->openShuyuan) << "wired into the shipped client";
    game::mainCityHooks->openShuyuan();
    ASSERT_EQ(net->sentCountOf(1200, 1), 1u);
    // The values are the seat count, the number of students, then sid, pos and countdown. Pos 1
    // with 90 seconds becomes 00:01:30 in the second cell.
    net->answerLast(1200, 1, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        b.WriteShort(1);
        b.WriteShort(1101);
        b.WriteShort(1);
        b.WriteInt(90);
    });
    frame();
    auto w = top<game::UIShuYuan>("UIShuYuan");
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(statuses(*w), (std::vector<std::string>{"空闲", "00:01:30"}));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The school against the sandbox server over loopback: the building's entry, its list, the
// doubled seat price and the purchase paid in gold, each request carried to the server and its
// reply back.
class SchoolSandboxTest : public MenkeWindowTest {
protected:
    // This hides the base class's relay, so the call has to be qualified to reach the version that
    // takes a socket.
    void relay() { MenkeWindowTest::relay(socket); }
    // Members are destroyed in reverse order, so the socket goes away before the server it is
    // connected to.
    SandboxServerProcess server;
    FrameSocket socket;
};

TEST_F(SchoolSandboxTest, TheSchoolOpensAndSellsASeatAtTheServersPrice) {
    retainers({guest(1101, 151, 2202), guest(1102, 60, 2200), guest(1103, 12, 2200)});
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));
    // A failed ASSERT inside the helper would end only the helper; the wrapper stops the test here
    // as well.
    ASSERT_NO_FATAL_FAILURE(enterSandboxRole(socket, "school-window"));
    ASSERT_EQ(server.control("gold 300000"), "ok gold 300000 1");
    game::mainCityHooks->openShuyuan();
    // Each relay carries the waiting request to the server and the reply back, so it must follow
    // every action that sends something and come before its effect is checked.
    relay();
    auto w = top<game::UIShuYuan>("UIShuYuan");
    ASSERT_TRUE(w && w->isOpen());
    std::vector<std::string> status;
    for (engine::GameObject* c : cells(*w, "nodeWindow/listSeat"))
        status.push_back(textOf(c, "btnSeat/txtStatus"));
    EXPECT_EQ(status, (std::vector<std::string>{"00:30:00", "空闲", "已完成", "空闲", "空闲"}));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnOneKey"));

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAdd"));
    relay();  // the doubling event runs at twice the price
    auto prompt = top<game::uiPopupUse>("uiPopupUse");
    ASSERT_TRUE(prompt);
    // Five seats give a base of 120000, which the event doubles to 240000. The 300000 granted
    // above covers it.
    EXPECT_EQ(probeText(*prompt, "nodeWindow/txtTiShi"), "<color=#15BF0F>是否花费240000元宝</color>");
    probeTap(*prompt, "nodeWindow/btnOk");
    relay();
    EXPECT_EQ(probeText(*w, "nodeWindow/txtSeat"), "座位：2/6");
    // The role holds 8888 before the grant, so 68888 must remain after the purchase.
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8888 + 300000 - 240000) << "the gold push";

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnOneKey"));
    relay();
    status.clear();
    for (engine::GameObject* c : cells(*w, "nodeWindow/listSeat"))
        status.push_back(textOf(c, "btnSeat/txtStatus"));
    EXPECT_EQ(status[2], "空闲") << "the server collected 1102";
}

}  // namespace
}  // namespace test
