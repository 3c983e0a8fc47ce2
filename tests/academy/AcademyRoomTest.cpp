// A study room as the player meets it: entered from the hall (an ended room there takes no tap),
// from the entry when he sits in one, after creating one and from the search; its desk buttons
// over desk, occupant, membership, precedence and protection; exp at whole minutes; an ended
// protection asking once; the cooldown that stops duels only; the seat duel's staging and outcome
// popups; the academy push while the room is shown and not after; the room's end; rooms of odd
// shape; and every hook ending when the window goes.

#include "academy/AcademyTestSupport.h"

#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/ui/popup/popupArgs.h"

namespace {

using academytest::Hall;
using academytest::kRoom;
using academytest::Log;
using academytest::Member;
using banquettest::kMe;

// The search test types this id as the digits "1000000000402", so the two must change together.
constexpr std::int64_t kOther = 1'000'000'000'402LL;

// Shared steps for the room tests. A test usually calls enterRoom, which taps the hall's row and
// answers the room request, then drives the panel with taps, answerRoom and push, and counts
// requests through sentOf.
class AcademyRoomTest : public academytest::AcademyTest {
protected:
    // Grade 5 is the player's precedence in these tests as long as he wears no title. The button
    // cases and the duel lines turn on it: occupants of grade 5 or less can be challenged, grade 6
    // cannot.
    AcademyRoomTest() { game::gameDataManager->playerInfo.grade = 5; }

    // The hall with one room, then the room shown through the hall's row.
    std::shared_ptr<game::UIHanlin> enterRoom(const std::vector<Member>& members, Hall h = {},
                                              std::int64_t millis = 7'200'000,
                                              const std::vector<Log>& logs = {}) {
        // The same millis goes into the hall's row and into the room reply below, so both tell the
        // same time left. It must be above zero, because an ended row takes no tap and no room
        // would be asked for.
        h.rooms = {{kRoom, "欧阳学士", 8, millis, {true, true, false, false}}};
        auto w = enter(h);
        // The checks here are EXPECT because a fatal ASSERT needs a function returning void. A
        // missing window comes back as null, so each caller asserts the result before using it.
        if (!w) return w;
        auto rows = cells(*w, "nodeOutdoor/list");
        EXPECT_EQ(rows.size(), 1u);
        auto* row = rows.empty() ? nullptr : rows[0]->getComponent<engine::Button>();
        EXPECT_TRUE(row && row->click());
        // Reads the last request sent, so nothing else may be sent between the tap and this check.
        EXPECT_EQ(lastTeamAsked(), kRoom);
        answerRoom(members, millis, logs);
        return w;
    }
    // Answers a room request, message 2200/2, and runs one frame so the panel shows the reply
    // before the caller looks. Entries fill the desks in order, and an empty Member is a free
    // desk.
    void answerRoom(const std::vector<Member>& members, std::int64_t millis = 7'200'000,
                    const std::vector<Log>& logs = {}) {
        reply(2200, 2, [&](host::ByteBuffer& b) { academytest::writeRoom(b, millis, members, logs); });
        frame();
    }
    // The room id of the last request sent (get-team, query or seize).
    std::int64_t lastTeamAsked() { return net->fields(net->sentCount() - 1).ReadLong(); }
    // Dereferences the panel without a check, so the window must have been asserted first.
    game::UIHanlinIndoor& room(game::UIHanlin& w) { return *w.indoor(); }
    // Grade 8 gives a rate of 2 exp a minute, which the exp and notice numbers below rest on: 600
    // exp becomes 602 after one whole minute. The last field is the protection left in
    // milliseconds, here none.
    static Member leader() { return {kRoom, "欧阳学士", 8, 600, 0}; }
    // Walks the hook log from its newest entry and runs the confirm action stored there, as the
    // player's tap would. The entry stays in the log, so a second call without a new popup would
    // confirm the same one again.
    void confirmLastPopup() {
        for (auto it = game::uiHookLog->calls().rbegin(); it != game::uiHookLog->calls().rend(); ++it)
            if (it->hook == game::uiHookName::kSingleConfirm) {
                // A failure here leaves only this helper; the calling test runs on.
                ASSERT_TRUE(it->onConfirm);
                it->onConfirm();
                return;
            }
        ADD_FAILURE() << "no popup";
    }
    // Delivers the room push 30030 at once and runs a frame. Status 0 says a seat was seized and
    // carries the seizer's name; status 1 says the room changed and is sent with an empty name,
    // the field still being written.
    void push(std::int8_t status, const char* name) {
        host::ByteBuffer p = test::FakeNetwork::pushHead(30030);
        p.WriteByte(status);
        p.WriteUTF(name);
        net->deliverNow(p);
        frame();
    }
};

TEST_F(AcademyRoomTest, AnEndedRoomOfTheHallTakesNoTapAndARunningOneOpens) {
    Hall h;
    // The first room has 1.5 seconds left and the second ten minutes, so the two seconds run below
    // end the first one only.
    h.rooms = {{kRoom, "欧阳学士", 8, 1'500, {true, false, false, false}},
               {kOther, "上官侍读", 12, 600'000, {true, true, false, false}}};
    auto w = enter(h);
    ASSERT_TRUE(w);
    run(2);
    auto rows = cells(*w, "nodeOutdoor/list");
    ASSERT_EQ(rows.size(), 2u);
    // The click itself succeeds on an ended row, so the refusal has to be read from the missing
    // request.
    ASSERT_TRUE(rows[0]->getComponent<engine::Button>()->click());
    EXPECT_EQ(sentOf(2200, 2), 0u) << "the ended room";
    ASSERT_TRUE(rows[1]->getComponent<engine::Button>()->click());
    ASSERT_EQ(sentOf(2200, 2), 1u);
    EXPECT_EQ(lastTeamAsked(), kOther);
    answerRoom({{kOther, "上官侍读", 12, 0, 0}, {}, {}, {}});
    EXPECT_TRUE(room(*w).isOpen);
    EXPECT_EQ(room(*w).roomId, kOther);
    EXPECT_EQ(w->teamID, 0) << "looking at a room takes no desk";
}

// Opens the panel directly with a built reply instead of going through the network, so each case
// can set occupant, protection and membership on its own. Only desk 2 varies.
TEST_F(AcademyRoomTest, DeskButtonsFollowDeskOccupantMembershipPrecedenceAndProtection) {
    struct Case {
        const char* what;
        Member desk2;
        std::int64_t teamID;  // the room the player belongs to
        bool join, seize, protect;
    };
    // The player's precedence is 5 throughout. Grade 5 at the desk may be challenged because
    // equality is enough, grade 6 may not, and grade 4 may unless it is protected or the player
    // already belongs to a room.
    const std::vector<Case> cases = {
        {"a free desk, no room", {}, 0, true, false, false},
        {"a free desk, in a room", {}, kOther, false, false, false},
        {"an equal grade", {kOther, "司马编修", 5, 0, 0}, 0, false, true, false},
        {"a higher grade", {kOther, "司马编修", 6, 0, 0}, 0, false, false, false},
        {"a lower grade, protected", {kOther, "司马编修", 4, 0, 5'000}, 0, false, false, false},
        {"a lower grade, the player in a room", {kOther, "司马编修", 4, 0, 0}, kOther, false, false, false},
        {"the player's own desk", {kMe, "张大人", 5, 0, 0}, kRoom, false, false, true},
        {"the player's own desk, protected", {kMe, "张大人", 5, 0, 5'000}, kRoom, false, false, false},
    };
    Hall h;
    auto w = enter(h);
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        // Set before the panel opens, because the buttons are drawn from the player's membership
        // as well as from the reply.
        w->teamID = c.teamID;
        game::sc_hanlinGetTeam r;
        r.seconds = 7'200'000;
        // Always four entries, so the room has its full shape and no shape error is logged. An
        // entry with id 0 is a free desk.
        for (const Member& m : {leader(), c.desk2, Member{}, Member{}}) {
            game::p_hanlin_member e;
            e.id = m.id;
            e.name = m.name;
            e.level = m.grade;
            e.huangMaGuaTime = m.protectMs;
            r.menbers.push_back(e);
        }
        // The panel is already open from the second case on; opening it again must redraw every
        // button and leave nothing from the case before.
        w->openPanel("Indoor", game::makeArgs(r, kRoom));
        frame();
        EXPECT_EQ(shown(*w, "nodeIndoor/desk2/btnJoin"), c.join) << c.what;
        EXPECT_EQ(shown(*w, "nodeIndoor/desk2/btnSeize"), c.seize) << c.what;
        EXPECT_EQ(shown(*w, "nodeIndoor/desk2/btnProtect"), c.protect) << c.what;
        // Desk 1 is the leader's, so none of the three buttons may show there in any case.
        for (const char* b : {"btnJoin", "btnSeize", "btnProtect"})
            EXPECT_FALSE(shown(*w, std::string("nodeIndoor/desk1/") + b)) << c.what << ": desk 1 never";
    }
}

TEST_F(AcademyRoomTest, TheRoomShowsItsLeaderDesksAndLogAndExpRisesAtWholeMinutes) {
    // The log has one entry of kind 0, the opening of the room with one name, and one of kind 2, a
    // seizure with two names. The second is drawn in red and the first is not. The room's
    // 7,200,000 ms read as 02:00:00.
    auto w =
        enterRoom({leader(), {kOther, "司马编修", 3, 1200, 0}, {}, {}}, {}, 7'200'000,
                  {{0, 1'700'000'000'000, "欧阳学士", ""}, {2, 1'700'000'060'000, "司马编修", "诸葛修撰"}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(room(*w).isOpen);
    EXPECT_EQ(text(*w, "nodeIndoor/txtLeader"), "书房主人：欧阳学士（从五品）");
    EXPECT_EQ(text(*w, "nodeIndoor/txtRate"), "学习收益：每分钟2翰林经验");
    EXPECT_EQ(text(*w, "nodeIndoor/txtTime"), "剩余时间：02:00:00");
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/nodePlate/txtName"), "司马编修");
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/nodePlate/txtOffice"), "八品");
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk3/imgBody")) << "a free desk draws no one";
    const auto logs = cells(*w, "nodeIndoor/list");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(cellText(logs[0], "txtName"), "1.欧阳学士");
    EXPECT_EQ(cellText(logs[0], "txtDesc"), "开设了书房，欢迎各位大人前来研学");
    EXPECT_EQ(cellText(logs[1], "txtName"), "<color=#FF4B4B>2.司马编修</color>");
    EXPECT_EQ(cellText(logs[1], "txtDesc"), "抢走了诸葛修撰的书桌");
    // The expected time goes through the same formatter as the panel, so the check does not depend
    // on the time zone of the machine.
    EXPECT_EQ(
        cellText(logs[1], "txtTime"),
        "<color=#FF4B4B>" + game::gameTools::transDateFormat(1'700'000'060'000, "%H:%M:%S") + "</color>");

    EXPECT_EQ(text(*w, "nodeIndoor/desk2/txtExp"), "翰林经验：1200");
    // Exp is not spread over the seconds: with a rate of 2 it stays at 1200 for 59 seconds and
    // then jumps to 1202 when the minute is whole.
    run(59);
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/txtExp"), "翰林经验：1200") << "no exp before the whole minute";
    run(2.5);  // the tick's first look past the minute
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/txtExp"), "翰林经验：1202");
    // The leader earns at the same rate as his guests, so 600 has become 602.
    EXPECT_EQ(text(*w, "nodeIndoor/desk1/txtExp"), "翰林经验：602");
}

TEST_F(AcademyRoomTest, AnEndedProtectionAsksForTheRoomOnceWithOneRequestInFlight) {
    // Two protections of different length: desk 2's ends after 2.5 seconds while desk 3's has ten
    // minutes left, so the reload can be tied to desk 2 alone.
    auto w = enterRoom({leader(), {kMe, "张大人", 5, 0, 2'500}, {kOther, "司马编修", 3, 0, 600'000}, {}});
    ASSERT_TRUE(w);
    const std::size_t asked = sentOf(2200, 2);
    // 2,500 ms show as two seconds: the fraction is cut, not rounded up.
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/txtProtect"), "保护中：00:00:02");
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk2/btnProtect")) << "no protect while one runs";
    // Half a second of the protection is left after this, although the text may already read zero.
    run(2);
    EXPECT_EQ(sentOf(2200, 2), asked) << "a protection with time left reloads nothing";
    // Many ticks pass here with the request unanswered; each of them sees the ended protection,
    // and only the first may send.
    run(10);
    EXPECT_EQ(sentOf(2200, 2), asked + 1) << "once, not each second while the reply is awaited";
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk2/txtProtect"));
    EXPECT_TRUE(shown(*w, "nodeIndoor/desk3/txtProtect")) << "the other protection runs on";
    answerRoom({leader(), {kMe, "张大人", 5, 0, 0}, {kOther, "司马编修", 3, 0, 590'000}, {}});
    EXPECT_TRUE(shown(*w, "nodeIndoor/desk2/btnProtect"));
    // The reply gave desk 2 no protection at all. That must not count as one that has just ended,
    // or every reply would cause the next request.
    run(5);
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
}

TEST_F(AcademyRoomTest, ProtectingTheOwnDeskAsksForItem5724ThenTheRoomAgain) {
    // Must come before the rule button is tapped, so that lastOpened can find the tips window
    // further down.
    record("UIMenkeTips");
    auto w = enterRoom({leader(), {kMe, "张大人", 5, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk2/btnProtect"));
    const game::OpenArgs* use = lastOpened("uiPopupUse");
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(game::popupArgs::integer(*use, 0), 5724);
    EXPECT_EQ(game::popupArgs::text(*use, 2), "是否使用黄马褂保护书桌？");
    EXPECT_EQ(sentOf(2200, 7), 0u) << "nothing before the confirmation";
    // Runs the popup's confirm action in place of the player's tap. Only this sends the protect
    // request 2200/7.
    game::popupArgs::action(*use, 3)();
    ASSERT_EQ(sentOf(2200, 7), 1u) << "whatever the count: the server judges";
    // Counted after the protect request and before its reply, so the one request more is caused by
    // the reply.
    const std::size_t asked = sentOf(2200, 2);
    reply(2200, 7);
    frame();
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
    answerRoom({leader(), {kMe, "张大人", 5, 0, 3'600'000}, {}, {}});
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk2/btnProtect"));
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/txtProtect"), "保护中：01:00:00");

    EXPECT_EQ(text(*w, "nodeIndoor/btnRule/txtRule"), "规则");
    ASSERT_TRUE(tap(*w, "nodeIndoor/btnRule"));
    const game::OpenArgs* tips = lastOpened("UIMenkeTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(game::popupArgs::text(*tips, 0),
              "1. 开设书房需消耗翰林令一个，开设者坐于首座；\n"
              "2. 其余三张书桌可直接入座，也可向学识不高于自己的大人抢座；\n"
              "3. 入座者每分钟获得翰林经验，数额由书房主人的官职决定；\n"
              "4. 使用黄马褂可保护自己的书桌，保护期间不可被抢。");
}

TEST_F(AcademyRoomTest, TheCooldownStopsADuelButNotAFreeDesk) {
    Hall h;
    // Thirty seconds in milliseconds, brought by the hall reply and not by the room reply.
    h.cooldown = 30'000;
    auto w = enterRoom({leader(), {kOther, "司马编修", 3, 0, 0}, {}, {}}, h);
    ASSERT_TRUE(w);
    // The occupant has grade 3 against the player's 5, so the button is there despite the
    // cooldown. The tap is what is refused, with an alert and no request.
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk2/btnSeize"));
    EXPECT_EQ(alerts(), (std::vector<std::string>{"抢座冷却中，请稍后再来"}));
    EXPECT_EQ(sentOf(2200, 5), 0u);
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk3/btnJoin"));
    ASSERT_EQ(sentOf(2200, 5), 1u);
    // The seat request holds the room id and then the position, counted from zero while the desks
    // are named from one. Joining a free desk and challenging an occupant both use this message,
    // 2200/5.
    host::ByteBuffer seize = net->fields(net->sentCount() - 1);
    EXPECT_EQ(seize.ReadLong(), kRoom);
    EXPECT_EQ(seize.ReadByte(), 2) << "desk 3 is position 2";
    const std::size_t asked = sentOf(2200, 2);
    // The reply's byte tells what happened: 1 is a free desk taken, 2 a duel won and 3 a duel
    // lost.
    reply(2200, 5, [](host::ByteBuffer& b) { b.WriteByte(1); });
    frame();
    EXPECT_EQ(w->teamID, kRoom);
    EXPECT_EQ(sentOf(2200, 2), asked + 1) << "sat down: the room is asked again";

    // Once the cooldown has passed, a duel is sent.
    w->teamID = 0;
    // Answers the room request sent after sitting down. With the membership just cleared, the
    // redrawn room offers the challenge button at desk 2 again.
    answerRoom({leader(), {kOther, "司马编修", 3, 0, 0}, {}, {}});
    // One second more than the cooldown of thirty.
    run(31);
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk2/btnSeize"));
    // The earlier join is the first of the two, the duel the second.
    EXPECT_EQ(sentOf(2200, 5), 2u);
}

// The server's room push comes before the seat's reply (as the sandbox sends them): one room
// request serves both; a later push asks again.
TEST_F(AcademyRoomTest, ASeatTakenWithItsRoomPushAsksForTheRoomOnce) {
    auto w = enterRoom({leader(), {}, {}, {}});
    ASSERT_TRUE(w);
    const std::size_t asked = sentOf(2200, 2);
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk3/btnJoin"));
    // Arrives between the seat request and its reply, so two reasons to reload the room meet while
    // only one request may be under way.
    push(1, "");
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
    reply(2200, 5, [](host::ByteBuffer& b) { b.WriteByte(1); });
    frame();
    EXPECT_EQ(w->teamID, kRoom);
    EXPECT_EQ(sentOf(2200, 2), asked + 1) << "the room asked for by the push answers the seat too";
    // The answer ends the wait. Without it the push below would be taken as covered by the open
    // request and no new one would be sent.
    answerRoom({leader(), {}, {kMe, "张大人", 5, 0, 0}, {}});
    EXPECT_EQ(text(*w, "nodeIndoor/desk3/nodePlate/txtName"), "张大人");
    push(1, "");
    EXPECT_EQ(sentOf(2200, 2), asked + 2) << "answered: the next change asks again";
}

TEST_F(AcademyRoomTest, AWonDuelStagesFiveLinesThenTheOutcomeAndTheSeatTakingReload) {
    // Precedence 5 against 3 with no title on either side, so the duel uses the lines for a higher
    // grade.
    auto w = enterRoom({leader(), {kOther, "司马编修", 3, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk2/btnSeize"));
    // Byte 2 is a won duel. The staging starts from this reply and the outcome popup comes only
    // after it.
    reply(2200, 5, [](host::ByteBuffer& b) { b.WriteByte(2); });
    frame();
    EXPECT_EQ(w->teamID, kRoom) << "a won duel makes the player a member";
    ASSERT_TRUE(w->panel("Fight")->isOpen);
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine1"), "张大人：本官乃堂堂七品，此座理应由我来坐！");
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine2"), "司马编修：大人官高一品，下官不敢不从。");
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine5"), "张大人胜出，书桌归其所有！");
    EXPECT_EQ(text(*w, "nodeFight/nodeRight/txtOffice"), "八品");
    // Looks the node up at each call, so the value is the line's position at that moment of the
    // slide.
    auto x = [&](int line) {
        return node(*w, "nodeFight/nodeLines/txtLine" + std::to_string(line))->position().x;
    };
    EXPECT_NEAR(x(1), -680.0f, 20.0f) << "the first line starts at once";
    EXPECT_FLOAT_EQ(x(2), 700.0f);
    // A line needs about one second to reach the middle at 0, and the next starts only then.
    run(1.02);
    EXPECT_NEAR(x(1), 0.0f, 1.0f);
    EXPECT_GT(x(2), 600.0f) << "the second line starts after the first";
    // Brings the total to 4.82 seconds, just short of the five the lines take; the 0.3 seconds
    // that follow pass the mark at 5.12.
    run(3.8);
    EXPECT_FALSE(w->panel("Success")->isOpen) << "not before five seconds";
    run(0.3);
    EXPECT_TRUE(w->panel("Success")->isOpen);
    EXPECT_FALSE(w->panel("Fail")->isOpen);

    // Counted before the popup is closed, because closing it starts the animation and the request
    // must follow only when that is over.
    const std::size_t asked = sentOf(2200, 2);
    ASSERT_TRUE(tap(*w, "nodeSuccess/nodeWindow/btnClose"));
    run(0.5);
    EXPECT_FALSE(w->panel("Fight")->isOpen);
    EXPECT_TRUE(shown(*w, "nodeIndoor/desk2/effect"));
    EXPECT_EQ(sentOf(2200, 2), asked) << "the former occupant flies off first";
    run(1);
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
    // The occupant's figure has shrunk from 0.8 to 0.4 by the end of the flight. The same node
    // then shows the new occupant, so the room's redraw must restore scale and position, as
    // checked after the answer.
    EXPECT_FLOAT_EQ(node(*w, "nodeIndoor/desk2/imgBody")->scale().x, 0.4f);
    answerRoom({leader(), {kMe, "张大人", 5, 0, 0}, {}, {}});
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk2/effect"));
    EXPECT_FLOAT_EQ(node(*w, "nodeIndoor/desk2/imgBody")->scale().x, 0.8f);
    EXPECT_FLOAT_EQ(node(*w, "nodeIndoor/desk2/imgBody")->position().x, 0.0f);
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/nodePlate/txtName"), "张大人");
}

TEST_F(AcademyRoomTest, ATitleOfPriorityOneOrMoreOutweighsAHigherGradeAndGetsTheTitleLines) {
    // The title 5601 (priority 3) worn: precedence 305 against grade 18's 18.
    game::itemData->fashionData = game::FashionLists{{5601, 4'102'444'800'000}, {}, {}};
    // The title is put on before the room is entered, so the buttons are drawn with precedence 5 +
    // 3 * 100 = 305. By grade alone, 5 against 18, no challenge would be offered.
    auto w = enterRoom({leader(), {kOther, "司马编修", 18, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(shown(*w, "nodeIndoor/desk2/btnSeize"));
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk2/btnSeize"));
    // A lost duel in spite of the higher precedence. The spoken lines follow the title, while the
    // popup follows this byte.
    reply(2200, 5, [](host::ByteBuffer& b) { b.WriteByte(3); });
    frame();
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine1"), "张大人：吾乃天子，天子在此，谁敢不让？");
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine2"), "司马编修：原来是天子驾到，失敬失敬！");
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine5"), "张大人胜出，书桌归其所有！")
        << "the title case names the player whatever the outcome";
    run(5.2);
    EXPECT_TRUE(w->panel("Fail")->isOpen) << "the outcome is the server's";
}

TEST_F(AcademyRoomTest, ALostDuelNamesTheOccupantLastAndReloadsWithoutAnimation) {
    // Equal precedence, 5 against 5, is the case where the lines depend on the outcome, so the
    // last line names the occupant when the duel is lost.
    auto w = enterRoom({leader(), {kOther, "司马编修", 5, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeIndoor/desk2/btnSeize"));
    reply(2200, 5, [](host::ByteBuffer& b) { b.WriteByte(3); });
    frame();
    EXPECT_EQ(w->teamID, 0) << "a lost duel makes no member";
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine1"), "张大人：此座可否借本官一坐？");
    EXPECT_EQ(text(*w, "nodeFight/nodeLines/txtLine5"), "司马编修胜出，书桌归其所有！");
    run(5.2);
    EXPECT_TRUE(w->panel("Fail")->isOpen);
    EXPECT_FALSE(w->panel("Success")->isOpen);
    const std::size_t asked = sentOf(2200, 2);
    ASSERT_TRUE(tap(*w, "nodeFail/nodeWindow/btnClose"));
    // One frame is enough for the request, unlike the won duel, where it waits for the flight to
    // end.
    frame();
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk2/effect"));
}

TEST_F(AcademyRoomTest, TwoSeizePushesReachTheRoomTwiceAndNoneWhileItIsClosed) {
    auto w = enterRoom({leader(), {kMe, "张大人", 5, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    // The hall reply gave no membership. Without this line the player would count as a visitor and
    // get no notice, even though his id is at desk 2.
    w->teamID = kRoom;  // seated here
    // 125 seconds hold two whole minutes, and at a rate of 2 that is the 4 exp of the notice.
    run(125);
    push(0, "慕容探花");
    EXPECT_EQ(popups(),
              (std::vector<std::string>{"你的座位被慕容探花抢走了，本次共学习2分钟，获得翰林经验4"}));
    const std::size_t asked = sentOf(2200, 2);
    confirmLastPopup();
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
    // Showing the answered room starts the count of study time again, so the next notice tells 0
    // minutes and 0 exp.
    answerRoom({leader(), {kMe, "张大人", 5, 0, 0}, {}, {}});
    push(0, "上官侍读");
    EXPECT_EQ(popups().size(), 2u);
    EXPECT_EQ(popups().back(), "你的座位被上官侍读抢走了，本次共学习0分钟，获得翰林经验0");
    // The second notice is left unconfirmed, so no confirmation adds to the count checked next.
    push(1, "");
    EXPECT_EQ(sentOf(2200, 2), asked + 2) << "the room changed: asked again, no popup";
    EXPECT_EQ(popups().size(), 2u);

    // A member's close leaves the academy; a push then changes nothing.
    ASSERT_TRUE(tap(*w, "nodeIndoor/btnClose"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIHanlin"));
    // Both kinds of push are sent after the close, since one would show a notice and the other
    // would ask for the room.
    push(0, "慕容探花");
    push(1, "");
    EXPECT_EQ(popups().size(), 2u);
    EXPECT_EQ(sentOf(2200, 2), asked + 2);
}

TEST_F(AcademyRoomTest, AVisitorSeesTheReloadWithoutANoticeAndHisCloseReturnsToTheHall) {
    // The player's id is at no desk and his membership is 0, so he is only looking on.
    auto w = enterRoom({leader(), {kOther, "司马编修", 3, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    const std::size_t asked = sentOf(2200, 2);
    push(0, "慕容探花");
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(sentOf(2200, 2), asked + 1);
    const std::size_t halls = sentOf(2200, 1);
    // Closing as a visitor keeps the window and shows the hall, whereas a member's close shuts the
    // whole window.
    ASSERT_TRUE(tap(*w, "nodeIndoor/btnClose"));
    frame();
    EXPECT_TRUE(isOpen("UIHanlin"));
    EXPECT_FALSE(room(*w).isOpen);
    EXPECT_EQ(sentOf(2200, 1), halls + 1) << "the hall is reloaded";
}

TEST_F(AcademyRoomTest, TheRoomsEndShowsItsPopupOnceAndReturnsToTheReloadedHall) {
    // The room has 2.5 seconds left, enough to be entered from the hall and over within the three
    // seconds run below.
    auto w = enterRoom({leader(), {}, {}, {}}, {}, 2'500);
    ASSERT_TRUE(w);
    run(3);
    EXPECT_EQ(popups(), (std::vector<std::string>{"书房时间已到，本次研学结束"}));
    // The tick has to stop with the end, or each later second would show the popup again.
    EXPECT_FALSE(room(*w).ticking());
    run(5);
    EXPECT_EQ(popups().size(), 1u);
    // A push arriving while the end popup is still open must not keep the confirmation from
    // leading back to the hall.
    push(1, "");
    const std::size_t halls = sentOf(2200, 1);
    confirmLastPopup();
    run(0.5);
    EXPECT_FALSE(room(*w).isOpen);
    EXPECT_EQ(sentOf(2200, 1), halls + 1);
}

TEST_F(AcademyRoomTest, APlayerInARoomLandsInItWithoutAnyPopup) {
    Hall h;
    // The hall reply carries both a membership and the news of a lost seat and a finished study.
    // Membership comes first: the player goes into his room and the news is not shown.
    h.teamID = kRoom;
    h.lost = true;
    h.finish = true;
    h.lostBy = "司马编修";
    // Uses the entry hook directly, because here the hall reply alone must not open the window; it
    // opens only when the room reply has come.
    game::mainCityHooks->openHanlin();
    reply(2200, 1, [&h](host::ByteBuffer& b) { writeHall(b, h); });
    EXPECT_FALSE(isOpen("UIHanlin")) << "the room is asked first";
    EXPECT_EQ(lastTeamAsked(), kRoom);
    answerRoom({leader(), {kMe, "张大人", 5, 0, 0}, {}, {}});
    auto w = window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(room(*w).isOpen);
    EXPECT_TRUE(w->outdoor()->isOpen) << "the hall lies under it";
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/nodePlate/txtName"), "张大人");
}

TEST_F(AcademyRoomTest, ARoomOfUnderFourEntriesOrWithDeskOneFreeDrawsFreeDesks) {
    // Allowed before the room is entered, since the errors are logged as soon as the odd room is
    // shown.
    allowError("academy room with");
    allowError("without a leader");
    // Two entries only: the first is a free desk 1, the second sits at desk 2, and desks 3 and 4
    // have no entry. Missing entries are drawn like free ones and can be joined.
    auto w = enterRoom({{}, {kOther, "司马编修", 3, 100, 0}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(room(*w).isOpen);
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk1/imgBody"));
    EXPECT_TRUE(shown(*w, "nodeIndoor/desk2/imgBody"));
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk3/imgBody"));
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk4/imgBody"));
    EXPECT_TRUE(shown(*w, "nodeIndoor/desk4/btnJoin"));
    EXPECT_EQ(text(*w, "nodeIndoor/txtRate"), "学习收益：每分钟0翰林经验");
    // Past the whole minute, when a room with a leader would have raised the exp.
    run(61);
    EXPECT_EQ(text(*w, "nodeIndoor/desk2/txtExp"), "翰林经验：100") << "no leader, no rate";
}

TEST_F(AcademyRoomTest, CreatingARoomMakesThePlayerItsLeader) {
    auto w = enter({});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnCreate"));
    run(0.5);
    EXPECT_EQ(text(*w, "nodeCreate/nodeWindow/txtOffice"), "我的官职：七品");
    EXPECT_EQ(text(*w, "nodeCreate/nodeWindow/txtYield"), "书房收益：每分钟1翰林经验");
    // The player holds none of the item needed, and the text says so, yet the button below still
    // sends the request.
    EXPECT_EQ(text(*w, "nodeCreate/nodeWindow/txtCost"),
              "开设消耗：" + game::getCostTextWithColor(false, "翰林令：0/1"));
    ASSERT_TRUE(tap(*w, "nodeCreate/nodeWindow/btnOk"));
    EXPECT_EQ(sentOf(2200, 3), 1u) << "whatever the count: the server judges";
    // The reply to a creation has the same layout as a room reply, so the room is shown from it
    // without asking again. The room's id is its creator's own id.
    reply(2200, 3, [](host::ByteBuffer& b) {
        academytest::writeRoom(b, 7'200'000, {{kMe, "张大人", 5, 0, 0}, {}, {}, {}});
    });
    run(0.5);
    EXPECT_EQ(w->teamID, kMe);
    EXPECT_FALSE(w->panel("Create")->isOpen);
    EXPECT_TRUE(room(*w).isOpen);
    EXPECT_EQ(room(*w).roomId, kMe);
    EXPECT_EQ(text(*w, "nodeIndoor/desk1/nodePlate/txtName"), "张大人");
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk1/btnProtect")) << "the leader protects nothing";
    EXPECT_FALSE(shown(*w, "nodeIndoor/desk2/btnJoin")) << "a member joins nowhere";
}

TEST_F(AcademyRoomTest, TheSearchTakesWholeIdsAboveZeroAndTellsTheLeaderByNumber) {
    auto w = enter({});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnSearch"));
    run(0.5);
    auto* input = dynamic_cast<engine::InputField*>(
        node(*w, "nodeQuery/nodeWindow/input")->getComponent<engine::InputField>());
    ASSERT_TRUE(input);
    EXPECT_EQ(input->characterLimit, 13);
    // Fourteen zeros are a bad entry whether or not the field cuts them to its limit of 13, since
    // zero is refused as well.
    for (const char* bad : {"", "abc", "0", "-5", "1.5", "00000000000000"}) {
        input->setTextWithoutNotify(bad);
        ASSERT_TRUE(tap(*w, "nodeQuery/nodeWindow/btnQuery"));
        EXPECT_EQ(sentOf(2200, 4), 0u) << bad;
    }
    // One alert for each of the six bad entries.
    EXPECT_EQ(alerts(), std::vector<std::string>(6, "请输入正确的玩家编号"));

    struct Case {
        const char* typed;
        std::int64_t asked;
        std::int64_t teamID;
        std::vector<std::string> lines;  // lines 1 to 4, "" hidden
    };
    // "007" is read as 7 and equals the room id 7, so the player found leads his own room and four
    // lines show. The second player's id differs from the room's, so he is a guest there and only
    // two lines show.
    const std::vector<Case> cases = {
        {"007",
         7,
         7,
         {"书房主人：欧阳学士", "主人官职：从五品", "已有书桌：3/4", "学习收益：每分钟2翰林经验"}},
        {"1000000000402", kOther, kRoom, {"该玩家正在他人的书房中研学", "已有书桌：3/4", "", ""}},
    };
    for (const Case& c : cases) {
        input->setTextWithoutNotify(c.typed);
        ASSERT_TRUE(tap(*w, "nodeQuery/nodeWindow/btnQuery"));
        EXPECT_EQ(lastTeamAsked(), c.asked) << c.typed;
        reply(2200, 4, [&c](host::ByteBuffer& b) {
            b.WriteUTF("欧阳学士");
            b.WriteInt(8);
            b.WriteLong(c.teamID);
            // 65,500 ms are cut to 65 seconds and shown as 00:01:05.
            b.WriteLong(65'500);
            b.WriteByte(3);
        });
        frame();
        for (int n = 1; n <= 4; ++n) {
            const std::string path = "nodeQuery/nodeWindow/txtLine" + std::to_string(n);
            const std::string& want = c.lines[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(shown(*w, path), !want.empty()) << c.typed << " line " << n;
            if (!want.empty()) {
                EXPECT_EQ(text(*w, path), want) << c.typed;
            }
        }
        EXPECT_EQ(text(*w, "nodeQuery/nodeWindow/txtLine5"), "剩余时间：00:01:05");
        EXPECT_TRUE(shown(*w, "nodeQuery/nodeWindow/btnEnter"));
    }
    ASSERT_TRUE(tap(*w, "nodeQuery/nodeWindow/btnEnter"));
    // The id comes from the last reply and not from the field: kOther was searched for, but he
    // sits in kRoom.
    EXPECT_EQ(lastTeamAsked(), kRoom);
    answerRoom({leader(), {kOther, "司马编修", 3, 0, 0}, {}, {}});
    run(0.5);
    EXPECT_FALSE(w->panel("Query")->isOpen);
    EXPECT_TRUE(room(*w).isOpen);
    EXPECT_EQ(w->teamID, 0) << "looking at a room takes no desk";
}

TEST_F(AcademyRoomTest, EveryHookEndsWithTheWindowAndTenOpeningsKeepOne) {
    auto w = enterRoom({leader(), {kOther, "司马编修", 3, 0, 0}, {}, {}});
    ASSERT_TRUE(w);
    allowError("academy room with");  // the empty rooms opened below
    allowError("without a leader");
    // Taken with the room already open and its tick running. Opening it ten times more must
    // replace that hook and not add to it.
    const std::size_t once = engine::frameLoop->updateCount();
    // The reply has no members, which is enough here because only the hooks are counted.
    game::sc_hanlinGetTeam r;
    r.seconds = 60'000;
    for (int i = 0; i < 10; ++i) w->openPanel("Indoor", game::makeArgs(r, kRoom));
    EXPECT_EQ(engine::frameLoop->updateCount(), once);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnSearch"));
    // Counted anew, since the search panel brings its own tick.
    const std::size_t searching = engine::frameLoop->updateCount();
    for (int i = 0; i < 10; ++i) w->openPanel("Query");
    EXPECT_EQ(engine::frameLoop->updateCount(), searching);
    game::p_hanlin_member him;
    him.id = kOther;
    him.name = "司马编修";
    him.level = 3;
    w->openPanel("Fight", game::makeArgs(him, true));
    frame();
    // Copies the map of panels before the window goes, so they can still be asked whether they
    // tick afterwards.
    auto keep = w->windows;
    game::uiMgr->clear();  // a scene change
    // Gives the closing and any tick left behind the time to run before the checks.
    run(0.5);
    EXPECT_FALSE(static_cast<game::UIHanlinIndoor&>(*keep.at("Indoor")).ticking());
    EXPECT_FALSE(static_cast<game::UIHanlinQuery&>(*keep.at("Query")).ticking());
    EXPECT_FALSE(static_cast<game::UIHanlinFight&>(*keep.at("Fight")).ticking());
    EXPECT_FALSE(static_cast<game::UIHanlinOutdoor&>(*keep.at("Outdoor")).ticking());
    game::eventMgr->broadcastEvent(game::EventType::Broad_HanlinReload, false);
    // The single request is the one enterRoom made. Opening panels directly sends none, and
    // neither may the broadcast.
    EXPECT_EQ(sentOf(2200, 2), 1u) << "no panel hears the push after the window";
}

}  // namespace
