// The hall and one banquet's view: official banquets first, the own banquet's button by its
// state, a notice's host entered only when listed, the seat grid of each type, guests of id 0,
// the arrows, the countdown that stops at zero, at most five arriving figures, and the hooks and
// the award switch that end with the window however it closes.

#include "BanquetTestSupport.h"

#include "client/framework/uiManager.h"
#include "client/message/item/itemPushes.h"
#include "platform/engine/Engine.h"

namespace {

using namespace banquettest;

// The 64-bit field that follows a request's command type.
std::int64_t firstLong(const std::vector<std::uint8_t>& req) {
    // Ten bytes stand ahead of the fields: the block twice (4), the unique id (4) and the command
    // (2), so the big-endian long fills indexes 10 to 17. Shifting in an unsigned type keeps a set
    // top bit harmless. A request without fields gives 0.
    std::uint64_t v = 0;
    for (std::size_t i = 10; i < 18 && i < req.size(); ++i) v = (v << 8) | req[i];
    return static_cast<std::int64_t>(v);
}

// The type 2 banquet is sent in the middle, so a list left in server order fails. The two family
// banquets must keep the order in which they came.
TEST_F(BanquetTest, TheHallListsOfficialBanquetsFirstAndNamesTheOwnBanquetButtonByItsState) {
    auto w = openHall(hall(
        0, 3, {party(kHost + 1, "李员外", 1), party(kHost, "王尚书", 2), party(kHost + 2, "赵县令", 1)}));
    ASSERT_TRUE(w);
    const auto rows = cells(*w, "nodeOutdoor/list");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(cellShown(rows[0], "txtOfficialName"));
    EXPECT_EQ(cellText(rows[0], "txtOfficialName"), "王尚书");
    EXPECT_EQ(cellText(rows[1], "txtFamilyName"), "李员外");
    EXPECT_EQ(cellText(rows[2], "txtFamilyName"), "赵县令");
    EXPECT_FALSE(cellShown(rows[1], "txtOfficialName"));

    // States 0 and 2 share a caption, so the caption alone can't tell them apart: the comer flag
    // marks a running banquet and the open Reward panel marks results waiting to be seen.
    struct Case {
        std::int16_t state;
        const char* caption;
        bool comer;
        bool results;
    } cases[] = {{0, "举办宴会", false, false}, {1, "我的宴会", true, false}, {2, "举办宴会", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The first pass closes the window of the list check above, later passes that of the case
        // before, so each state is read from a newly opened hall.
        close("UIBanquet");
        w = openHall(hall(c.state, 2));
        ASSERT_TRUE(w);
        if (c.results) answerDoubling();
        EXPECT_EQ(text(*w, "nodeOutdoor/btnCreate/txtCaption"), c.caption);
        EXPECT_EQ(text(*w, "nodeOutdoor/txtJoin"), "今日赴宴次数：2/3");
        EXPECT_EQ(w->outdoor().comerOn, c.comer);
        EXPECT_EQ(panelOpen(*w, "Reward"), c.results);
    }
}

TEST_F(BanquetTest, ANoticeEntersItsHostsBanquetOnlyWhenTheHallListsIt) {
    const std::vector<game::p_party> listed{party(kHost, "王尚书", 2)};
    // A notice with the player's own id takes another path than a foreign host: it depends on the
    // hall's state and not on the list, which never holds kMe here.
    struct Case {
        const char* name;
        std::int16_t state;
        std::int64_t host;
        int enters;      // 1600/4 sent
        int ownEntries;  // 1600/3 sent
        bool create;
    } cases[] = {
        {"a listed host", 0, kHost, 1, 0, false},
        {"a host the hall lacks", 0, kHost + 5, 0, 0, false},
        {"the own running banquet", 1, kMe, 0, 1, false},
        {"the own id with none running", 0, kMe, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request log outlives a window, so without this the entry requests of an earlier case
        // would be counted again.
        net->clearSent();
        auto w = openHall(hall(c.state, 3, listed), c.host);
        ASSERT_TRUE(w);
        EXPECT_EQ(static_cast<int>(sentOf(1600, 4)), c.enters);
        // Only an entering case has the entry as its last request; in the others the last one sent
        // has other fields or none.
        if (c.enters) {
            EXPECT_EQ(firstLong(net->sent().back()), c.host);
        }
        EXPECT_EQ(static_cast<int>(sentOf(1600, 3)), c.ownEntries);
        EXPECT_EQ(panelOpen(*w, "Create"), c.create);
        EXPECT_TRUE(panelOpen(*w, "Outdoor"));
        close("UIBanquet");
    }
}

// Seats come in pairs, so 10 family seats make 5 rows and 50 official seats make 25. A record
// takes its seat's arrow away even at id 0: two records leave 10 - 2 = 8 arrows, while the guest
// count says 1/10. A record of the player's own removes the arrows altogether.
TEST_F(BanquetTest, TheViewSeatsEveryGuestButCountsOnlyIdsAboveZeroAndShowsArrowsWhereTheJoinIs) {
    struct Case {
        const char* name;
        std::int16_t type;
        std::vector<game::p_party_guest> glist;
        std::size_t rows;
        const char* guests;
        int arrows;
        bool noGuestTip;
    } cases[] = {
        {"an empty family banquet", 1, {}, 5, "宾客：0/10", 10, true},
        {"an official banquet", 2, {guest(kHost + 9, 49, "钱捕头", 4, -1000)}, 25, "宾客：1/50", 49, false},
        {"a record of id 0 takes its seat",
         1,
         {guest(0, 0, "", 1, 100), guest(kHost + 9, 1, "钱捕头", 2, 500)},
         5,
         "宾客：1/10",
         8,
         false},
        {"the player sits there: no arrow", 1, {guest(kMe, 3, "张大人", 1, 100)}, 5, "宾客：1/10", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = openHall(hall());
        ASSERT_TRUE(w);
        showOther(*w, c.glist, c.type);
        const std::string grid = c.type == 1 ? "nodeIndoor/listFamily" : "nodeIndoor/listOfficial";
        const auto rows = cells(*w, grid);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_TRUE(shown(*w, grid));
        // Both sides of each row are added up, so the total is the number of seats still offered
        // to the player.
        int arrows = 0;
        for (engine::GameObject* row : rows)
            for (const char* side : {"seatL", "seatR"})
                arrows += cellShown(row, std::string(side) + "/btnArrow");
        EXPECT_EQ(arrows, c.arrows);
        EXPECT_EQ(text(*w, "nodeIndoor/txtGuests"), c.guests);
        EXPECT_EQ(shown(*w, "nodeIndoor/txtNoGuest"), c.noGuestTip);
        // Unlike the guest count, the book has a line for a record of id 0 as well: two lines in
        // the third case.
        EXPECT_EQ(cells(*w, "nodeIndoor/listBook").size(), c.glist.size());
        close("UIBanquet");
    }
}

// A seat number maps to row seat / 2, left side when even and right when odd. Seat 0 is therefore
// row 0 left, and seat 3 is row 1 right.
TEST_F(BanquetTest, SeatsShowTheirGuestsDishesAndTheDisruptionAndTheOwnBanquetHasNoArrow) {
    auto w = openHall(hall(1));
    ASSERT_TRUE(w);
    game::sc_Party_EnterMain own;
    own.state = 1;
    own.type = 1;
    own.score = -500;
    own.glist = {guest(kHost, 0, "王尚书", 2, 500), guest(kHost + 1, 3, "钱捕头", 4, -1000),
                 guest(kHost + 2, 12, "越位者", 1, 100)};
    own.countdown = 1500;
    // Seat 12 lies past the family grid's last seat, 9, and logs an error with this text, which
    // the test has to expect.
    allowError("outside the 10 seats");
    // The view is opened straight from a reply built here, so no 1600/3 exchange is needed.
    w->openPanel("Indoor", game::makeArgs(true, own));
    answerDoubling();
    const auto rows = cells(*w, "nodeIndoor/listFamily");
    ASSERT_EQ(rows.size(), 5u);
    // The guest's kind picks the dish: kind 2 shows imgDish2 alone, while kind 4, the disruption,
    // shows the broken table in place of table and dish.
    EXPECT_TRUE(cellShown(rows[0], "seatL/imgDish2"));
    EXPECT_FALSE(cellShown(rows[0], "seatL/imgDish1"));
    EXPECT_EQ(cellText(rows[0], "seatL/imgPlate/txtName"), "王尚书");
    EXPECT_TRUE(cellShown(rows[1], "seatR/imgBroken"));
    EXPECT_FALSE(cellShown(rows[1], "seatR/imgTable"));
    EXPECT_FALSE(cellShown(rows[1], "seatR/imgDish1"));
    for (engine::GameObject* row : rows)
        for (const char* side : {"seatL", "seatR"})
            EXPECT_FALSE(cellShown(row, std::string(side) + "/btnArrow"));
    EXPECT_EQ(text(*w, "nodeIndoor/txtGuests"), "宾客：3/10") << "counted though not placed";
    EXPECT_EQ(text(*w, "nodeIndoor/txtId"), "宴会编号：1000000000007");
    EXPECT_EQ(text(*w, "nodeIndoor/txtScore"), "宴会积分：-500");
    const auto book = cells(*w, "nodeIndoor/listBook");
    // Three records give two lines: the guest without a place is left out of the book, although
    // the guest count includes it.
    ASSERT_EQ(book.size(), 2u);
    EXPECT_EQ(cellText(book[1], "txtLine"), "2.钱捕头");
    EXPECT_EQ(cellText(book[1], "txtDesc"), "<color=#FF4B4B>消耗1份捣乱符，宴会积分减少1000</color>");
    // The countdown is in milliseconds and rounds down, so 1500 shows one second. Three seconds
    // later it would stand at -1.5 seconds without the stop at zero.
    EXPECT_EQ(text(*w, "nodeIndoor/txtTime"), "剩余时间：00:00:01");
    run(3.0);
    EXPECT_EQ(text(*w, "nodeIndoor/txtTime"), "剩余时间：00:00:00") << "never a negative time";
}

// Sixty seconds pass in samples half a second apart. The largest count must equal 5, so the test
// fails both when a sixth figure appears and when too few ever arrive.
TEST_F(BanquetTest, TheHallDecorationRunsWhileTheOwnBanquetDoesWithAtMostFiveArrivingGuests) {
    auto w = openHall(hall(1));
    ASSERT_TRUE(w);
    std::size_t most = 0;
    for (int i = 0; i < 120; ++i) {
        run(0.5, 0.1);
        most = std::max(most, w->outdoor().walkers.size());
    }
    EXPECT_EQ(most, 5u);
    EXPECT_TRUE(shown(*w, "nodeOutdoor/nodeComer/maid1"));
    // The flag is cleared by hand, and refreshTitle then has to remove the figures at once. The
    // ten seconds that follow show that no timer left over brings in a new one.
    w->outdoor().isopen = false;
    w->outdoor().refreshTitle();
    EXPECT_TRUE(w->outdoor().walkers.empty());
    EXPECT_FALSE(shown(*w, "nodeOutdoor/nodeComer/maid1"));
    run(10.0, 0.1);
    EXPECT_TRUE(w->outdoor().walkers.empty());
}

TEST_F(BanquetTest, HooksAndTheAwardSwitchEndWhenTheWindowClosesAndTenOpeningsKeepOneHookAPanel) {
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    showOther(*w, {guest(kHost + 9, 1, "钱捕头", 2, 500)});
    // The baseline is taken with one hall and one view already open, so any hook added by the
    // reopenings below shows as a higher count.
    const std::size_t once = engine::frameLoop->updateCount();
    for (int i = 0; i < 10; ++i) {
        showOther(*w, {guest(kHost + 9, 1, "钱捕头", 2, 500)});
        w->outdoor().onOpen(game::makeArgs(hall()));
    }
    EXPECT_EQ(engine::frameLoop->updateCount(), once) << "still one hook the hall, one the view";
    EXPECT_TRUE(game::itemPushGlobals->ItemBoxUpdateHide);
    // Both panels are fetched before the clear, because they are asked about their hooks after the
    // window has been closed.
    const auto hallPanel = w->windows.at("Outdoor");
    const auto view = w->windows.at("Indoor");
    ASSERT_TRUE(w->outdoor().ticking());
    ASSERT_TRUE(w->indoor().ticking());
    // A scene change closes every window without the panels' own close buttons.
    game::uiMgr->clear();
    run(0.5);
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
    EXPECT_FALSE(static_cast<game::UIBanquetOutdoor&>(*hallPanel).ticking());
    EXPECT_FALSE(static_cast<game::UIBanquetIndoor&>(*view).ticking());
    // Exactly two hooks go, the hall's and the view's, so the close neither leaves one behind nor
    // removes a hook of something else.
    EXPECT_EQ(engine::frameLoop->updateCount(), once - 2);
}

TEST_F(BanquetTest, ClosingTheViewReloadsTheHallsJoinCountFromTheServer) {
    auto w = openHall(hall(0, 3, {party(kHost, "王尚书", 1)}));
    ASSERT_TRUE(w);
    showOther(*w, {});
    ASSERT_TRUE(tap(*w, "nodeIndoor/btnClose"));
    reply(1600, 2, [](host::ByteBuffer& b) {
        // The fields in order are the join count, the create count, an empty banquet list, the
        // state, the type, the score and an empty guest list.
        b.WriteShort(1);
        b.WriteShort(0);
        b.WriteShort(0);
        b.WriteShort(0);
        b.WriteShort(0);
        b.WriteInt(0);
        b.WriteShort(0);
    });
    EXPECT_EQ(text(*w, "nodeOutdoor/txtJoin"), "今日赴宴次数：1/3");
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
    // The banquet listed at the start is gone too, so the whole hall is redrawn from the reply and
    // not just its join count.
    EXPECT_TRUE(cells(*w, "nodeOutdoor/list").empty());
}

}  // namespace
