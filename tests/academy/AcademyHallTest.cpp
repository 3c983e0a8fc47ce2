// The academy window as the main city opens it: the hall of rooms ending soonest first, an ended
// room's text, the cooldown notice, the popup of a lost desk or an ended stay, the books panel
// at level 0 and after a level-up, and the hall's hook ending however the window closes.

#include "academy/AcademyTestSupport.h"

namespace {

using academytest::Hall;
using academytest::kRoom;

class AcademyHallTest : public academytest::AcademyTest {};

// Rooms go in as 2 h, 2.5 s and 65 s, so the order by time left differs from the order sent. The
// texts drop the part of a second: 2,500 ms reads 00:00:02.
TEST_F(AcademyHallTest, TheHallListsRoomsByTimeLeftAndAnEndedRoomSaysSo) {
    Hall h;
    h.rooms = {{kRoom, "欧阳学士", 8, 7'200'000, {true, true, false, false}},
               {kRoom + 1, "上官侍读", 12, 2'500, {true, false, true, true}},
               {kRoom + 2, "诸葛翰林", 1, 65'000, {true, true, true, true}}};
    auto w = enter(h);
    ASSERT_TRUE(w);
    const auto rows = cells(*w, "nodeOutdoor/list");
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> names, times;
    for (auto* r : rows) names.push_back(cellText(r, "txtName")), times.push_back(cellText(r, "txtTime"));
    EXPECT_EQ(names, (std::vector<std::string>{"上官侍读", "诸葛翰林", "欧阳学士"}));
    EXPECT_EQ(times, (std::vector<std::string>{"00:00:02", "00:01:05", "02:00:00"}));
    // The first row is now the 2.5 s room, sent second with desks taken, free, taken, taken; the
    // desks must follow their room through the sort.
    EXPECT_EQ((std::vector<bool>{cellShown(rows[0], "imgDesk2"), cellShown(rows[0], "imgDesk3"),
                                 cellShown(rows[0], "imgDesk4")}),
              (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(shown(*w, "nodeOutdoor/txtCooldown")) << "no cooldown given";
    run(3);
    // Three seconds outlast the 2.5 s room, which is still the first row and shows the text in
    // place of a clock.
    EXPECT_EQ(cellText(cells(*w, "nodeOutdoor/list")[0], "txtTime"), "已结束");
    EXPECT_EQ(game::gameDataManager->playerInfo.hanlinlevel, 0);
}

TEST_F(AcademyHallTest, TheCooldownShowsItsRestAndHidesWhenItEnds) {
    Hall h;
    // 2.5 s shows as 2; after 1.1 s, 1.4 s are left and show as 1; two seconds more pass the end,
    // and the text must be hidden, not stay at zero.
    h.cooldown = 2'500;
    auto w = enter(h);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeOutdoor/txtCooldown"), "抢座冷却：00:00:02");
    run(1.1);
    EXPECT_EQ(text(*w, "nodeOutdoor/txtCooldown"), "抢座冷却：00:00:01");
    run(2);
    EXPECT_FALSE(shown(*w, "nodeOutdoor/txtCooldown"));
}

TEST_F(AcademyHallTest, ALostDeskOrAnEndedStayShowsOnePopupOnlyOutsideARoom) {
    struct Case {
        const char* what;
        std::int64_t teamID;
        bool lost, finish;
        std::vector<std::string> want;
    };
    // A lost desk and an ended stay together give one text, the loss in front of the same study
    // totals. The last case repeats the first with a room id, which alone must silence it.
    const std::vector<Case> cases = {
        {"lost and finished",
         0,
         true,
         true,
         {"你的座位被司马编修抢走了，本次共学习42分钟，获得翰林经验1200"}},
        {"finished", 0, false, true, {"学堂已结束，本次共学习42分钟，获得翰林经验1200"}},
        {"nothing", 0, false, false, {}},
        {"in a room", kRoom, true, true, {}},
    };
    for (const Case& c : cases) {
        // Emptied so that the popups compared below are those of this case alone.
        game::uiHookLog->clear();
        Hall h;
        h.teamID = c.teamID;
        h.lost = c.lost;
        h.lostBy = "司马编修";
        h.finish = c.finish;
        h.learnTime = 42;
        h.learnExp = 1200;
        game::mainCityHooks->openHanlin();
        reply(2200, 1, [&h](host::ByteBuffer& b) { writeHall(b, h); });
        // A player in a room lands in it: the room is asked before the window opens.
        if (c.teamID > 0)
            reply(2200, 2, [](host::ByteBuffer& b) {
                academytest::writeRoom(b, 60'000, {{kRoom, "欧阳学士", 8, 0, 0}, {}, {}, {}});
            });
        frame();
        auto w = window();
        ASSERT_TRUE(w) << c.what;
        EXPECT_EQ(w->teamID, c.teamID) << c.what;
        EXPECT_EQ(popups(), c.want) << c.what;
        close("UIHanlin");
    }
}

TEST_F(AcademyHallTest, TheBooksPanelShowsLevelZeroAndALevelUpCountsTheNewRow) {
    Hall h;
    // 5,000 covers the first row's 3,683 and leaves 1,317, the rest that the reply below reports.
    h.exp = 5000;
    auto w = enter(h);
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnBooks"));
    run(0.5);
    EXPECT_EQ(text(*w, "nodeBooks/nodeWindow/txtExp"), "翰林经验：5000");
    auto rows = cells(*w, "nodeBooks/nodeWindow/list");
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_TRUE(cellShown(rows[0], "btnLevelUp"));
    EXPECT_EQ(cellText(rows[0], "txtCost"), "所需经验：3683");
    EXPECT_FALSE(cellShown(rows[0], "imgMask"));
    // At level 0 only the first row is open; the next has no price or button, just the mask and
    // the locked text.
    EXPECT_FALSE(cellShown(rows[1], "btnLevelUp"));
    EXPECT_FALSE(cellShown(rows[1], "txtCost"));
    EXPECT_TRUE(cellShown(rows[1], "imgMask"));
    EXPECT_EQ(cellText(rows[1], "txtLocked"), "未解锁");

    ASSERT_TRUE(test::probeTap(*w, "btnLevelUp", rows[0]));
    EXPECT_EQ(sentOf(2200, 6), 1u);
    // The reply carries the new level, then the experience left. The level has to reach both the
    // window and the player data.
    reply(2200, 6, [](host::ByteBuffer& b) {
        b.WriteInt(1);
        b.WriteInt(1317);
    });
    run(0.5);
    EXPECT_EQ(w->bookLevel, 1);
    EXPECT_EQ(game::gameDataManager->playerInfo.hanlinlevel, 1);
    EXPECT_EQ(text(*w, "nodeBooks/nodeWindow/txtExp"), "翰林经验：1317");
    rows = cells(*w, "nodeBooks/nodeWindow/list");
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_FALSE(cellShown(rows[0], "btnLevelUp"));
    // The button moves on one row and shows even though 1,317 does not cover the 6,629 asked.
    EXPECT_TRUE(cellShown(rows[1], "btnLevelUp"));
    EXPECT_EQ(cellText(rows[1], "txtCost"), "所需经验：6629");
}

TEST_F(AcademyHallTest, TheHallsHookEndsHoweverTheWindowClosesAndTenOpeningsKeepOne) {
    Hall h;
    h.rooms = {{kRoom, "欧阳学士", 8, 7'200'000, {true, true, false, false}}};
    auto w = enter(h);
    ASSERT_TRUE(w);
    // Taken with the hall open, so it includes the hall's one update hook: reopening must leave
    // the count as it is, and closing must lower it by one.
    const std::size_t once = engine::frameLoop->updateCount();
    auto* hall = w->panelAs<game::UIHanlinOutdoor>("Outdoor");
    ASSERT_TRUE(hall);
    for (int i = 0; i < 10; ++i) hall->open(game::makeArgs(game::sc_hanlinGetList{}));
    EXPECT_EQ(engine::frameLoop->updateCount(), once);
    // Copied out before the clear, so that the panel can still be asked afterwards whether it
    // ticks.
    const auto keep = w->windows.at("Outdoor");
    game::uiMgr->clear();  // a scene change
    run(0.5);
    EXPECT_FALSE(static_cast<game::UIHanlinOutdoor&>(*keep).ticking());
    EXPECT_EQ(engine::frameLoop->updateCount(), once - 1);
}

}  // namespace
