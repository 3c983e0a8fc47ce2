// The alliance model and pushes: the information reply's statuses with the main city's entry,
// the member counts, the cooldown, the player's row shared with the member list, the pushes with
// and without a window open, and a password that no road writes to the message log.

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/chat/chatData.h"
#include "client/ui/mainCity/UIMainCity.h"
#include "client/common/sendMsg.h"
#include "platform/engine/Clock.h"

namespace {

using alliancetest::AllianceTest;
using alliancetest::member;

// Each case travels the whole road: the main city's entry asks, the information reply is answered
// with the status, and one frame later the windows, the toast and the model are read. The model is
// shared by all the cases and their order matters: status 2 follows 1 and status 7 follows 5, so
// the rows and counts a member status filled in must be gone again after a status without
// membership.
TEST_F(AllianceTest, TheEntryOpensTheWindowOfEachStatusAndFindsMembersOnlyForMemberStatuses) {
    for (const char* key : {"UIAllianceMain", "UIAllianceOutside"}) record(key);
    struct Case {
        std::int32_t status;
        const char* window;  // nullptr: none
        const char* toast;   // nullptr: none
        bool rows;           // player and leader looked up
        bool password, leader;
    } cases[] = {
        {0, "UIAllianceOutside", nullptr, false, false, false},
        {1, "UIAllianceMain", nullptr, true, false, false},
        {2, "UIAllianceOutside", "联盟已解散", false, false, false},
        {3, "UIAllianceOutside", "你已被请离联盟", false, false, false},
        {4, "UIAllianceMain", nullptr, true, true, false},
        {5, "UIAllianceMain", nullptr, true, false, true},
        {7, nullptr, "联盟状态异常：7", false, false, false},
    };
    // The second argument is the player's own position, 1 for an elite, and the helper puts that
    // row in itself. The three members listed are a leader and two deputies, so the one elite
    // counted below is the player.
    const auto a = alliancetest::alliance(
        3, 1, {member(11, "盟主甲", 3), member(12, "副盟主乙", 2), member(13, "副盟主丙", 2)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Emptied for each case, because the window list is compared whole and must hold this
        // case's openings only.
        opened->clear();
        // Status 4 raises msg_password and status 5 expects it down, so neither flag may carry
        // over from the case before.
        game::allianceData->msg_password = game::allianceData->msg_leader = false;
        game::UIMainCity::openAlliance();
        answerInfo(c.status, a);
        frame();
        std::vector<std::string> windows;
        // Other keys can be in the list too, so only the alliance windows are picked out.
        // Comparing the vectors whole then also catches a second window, or one opened for status
        // 7.
        for (const auto& o : *opened)
            if (o.key.rfind("UIAlliance", 0) == 0) windows.push_back(o.key);
        EXPECT_EQ(windows, c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{});
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        const game::AllianceData& d = game::allianceData.get();
        EXPECT_EQ(d.player() != nullptr, c.rows);
        EXPECT_EQ(d.leader() ? d.leader()->name : "", c.rows ? "盟主甲" : "");
        EXPECT_EQ(d.count_deputy, c.rows ? 2 : 0);
        EXPECT_EQ(d.count_elite, c.rows ? 1 : 0);
        EXPECT_EQ(d.msg_password, c.password);
        EXPECT_EQ(d.msg_leader, c.leader);
        EXPECT_EQ(d.info.name, "凌云阁") << "the record the reply carries is kept whatever the status";
    }
}

TEST_F(AllianceTest, CooldownTurnsIntoAnEndTimeOnlyWhenAboveZeroAndTheOwnRowIsShared) {
    // Read before the reply, since the exact comparison with t0 + 90 holds only while the clock
    // stands still until the model adds the cooldown.
    const double t0 = engine::frameClock->realtimeSinceStartup();
    hold(0, alliancetest::alliance(1, 0), 90);
    ASSERT_TRUE(game::allianceData->activeTime);
    EXPECT_DOUBLE_EQ(*game::allianceData->activeTime, t0 + 90);
    // A zero after a running cooldown must remove the old end time, not leave it standing.
    hold(0, alliancetest::alliance(1, 0), 0);
    EXPECT_FALSE(game::allianceData->activeTime);
    // A negative cooldown counts as none, like zero. Status 1 matters for the step below: with a
    // status that is not a member's, player() would be null.
    hold(1, alliancetest::alliance(1, 0), -5);
    EXPECT_FALSE(game::allianceData->activeTime);

    // The shop lowers the player's score: the member list reads the same row.
    game::allianceData->player()->score -= 30;
    // The row starts with 40 points, so 40 - 30 leaves 10. If the model kept a copy of the
    // player's row, the list would still read 40.
    EXPECT_EQ(game::allianceData->info.members[0].score, 10);
}

TEST_F(AllianceTest, PushesSwitchTheMemberFlagEmptyTheAllianceChatAndRaiseTheirEvents) {
    struct Case {
        int push;
        int event;
        std::optional<bool> flag;  // the member flag after it; none: unchanged
        bool chatReset;
        bool logged;
    } cases[] = {
        {30033, game::EventType::AllianceExpel, false, true, false},
        {30034, game::EventType::AllianceLeader, std::nullopt, false, false},
        {30036, game::EventType::AllianceDissolve, false, true, false},
        {30037, game::EventType::AllianceJoin, true, false, true},
        {30038, game::EventType::AllianceNewJob, std::nullopt, false, true},
        {30039, game::EventType::AllianceLevelUp, std::nullopt, false, true},
        {30040, game::EventType::AllianceBuild, std::nullopt, false, true},
        {30041, game::EventType::AllianceApply, std::nullopt, false, true},
        {30046, game::EventType::AllianceLimitRefresh, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push);
        // The flag, the chat and the log must come out the same whether or not anyone listens for
        // the event.
        for (bool listening : {false, true}) {
            // The flag starts at the opposite of what the push should set, so the change can be
            // seen: 30033 expects false and starts from true, 30037 expects true and starts from
            // false. A push that leaves the flag alone starts from true and must keep it.
            const bool before = c.flag ? !*c.flag : true;
            game::gameDataManager->setIsAllianceMemberState(before);
            game::p_chatMessage line;
            line.text = "盟友的话";
            // One line is put in first, or an empty chat afterwards would prove nothing about the
            // reset.
            game::chatData->getLianMengCharMsgData().push_back(line);
            int heard = 0;
            const int id =
                listening ? game::eventMgr->registerEvent(c.event, [&](const game::EventParams&) { ++heard; })
                          : 0;
            // The listening pass sends the same number as the pass before it, whose log line would
            // otherwise satisfy the check.
            log().clearCaptured();
            push(c.push);
            EXPECT_EQ(game::gameDataManager->getIsAllianceMemberState(), c.flag.value_or(before));
            EXPECT_EQ(game::chatData->getLianMengCharMsgData().empty(), c.chatReset);
            EXPECT_EQ(logged("广播消息 : " + std::to_string(c.push)), c.logged);
            if (listening) {
                EXPECT_EQ(heard, 1);
                // Sent after the flag, chat and log checks, so that those describe a single push.
                push(c.push);
                EXPECT_EQ(heard, 2) << "the registration is kept";
                // The handler holds a reference to heard, which ends with this pass. Left
                // registered, it would write to a dead variable at the next event of its kind.
                game::eventMgr->remByUniqueId(id);
            }
            game::chatData->getLianMengCharMsgData().clear();
        }
    }
}

TEST_F(AllianceTest, NoRoadWritesThePasswordToTheMessageLog) {
    const std::string secret = "密码秘密";
    struct Case {
        const char* name;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer; the password comes in as the argument.
        game::BuiltRequest (*build)(const std::string&);
    } cases[] = {
        {"create",
         [](const std::string& p) { return game::cs_AllianceCreate(6, "凌云阁", "wx", "qq", p, "宣言", 1); }},
        {"transfer",
         [](const std::string& p) { return game::cs_AllianceReposition(8, 9007199254741002LL, 3, p); }},
        {"dissolve", [](const std::string& p) { return game::cs_AllianceDissolve(11, p); }},
        {"password", [](const std::string& p) { return game::cs_AlliancePassword(12, p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().clearCaptured();
        game::gameTools::sendMsg(c.build(secret));
        // back() on an empty list is undefined, so the test stops here if nothing was sent.
        ASSERT_GT(net->sentCount(), 0u);
        const std::vector<std::uint8_t>& sent = net->sent().back();
        // The password lies in the message as its plain bytes, so a substring search over the
        // whole message finds it.
        const std::string wire(sent.begin(), sent.end());
        EXPECT_NE(wire.find(secret), std::string::npos) << "the password travels";
        // Without this flag the loop would pass on an empty log, where no line can hold the
        // password.
        bool anyLine = false;
        for (const auto& line : log().captured()) {
            if (line.find("msg print") != std::string::npos) anyLine = true;
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
            // The field's name must be missing as well, not just its value.
            EXPECT_EQ(line.find("password"), std::string::npos) << line;
        }
        EXPECT_TRUE(anyLine) << "the request itself is logged";
    }
}

}  // namespace
