// The in-laws model: the login's four requests, the dots, the letters' senders, the pushes'
// reloads, the history replay (agreed outcomes one animation after another, then the refusals
// as toasts 0.5 s apart), and the tour-end watch that keeps one list request out and backs off.
#include "qingjia/QingjiaTestSupport.h"

#include "client/gameData/gameDataManager.h"
#include "client/gameData/house/houseData.h"

namespace qingjiatest {
namespace {

// Adds nothing to QingjiaTest; it only gives these tests a suite name of their own.
class QingjiaModel : public QingjiaTest {};

TEST_F(QingjiaModel, TheLoginSetupEmptiesTheListsAndAsksForAllFour) {
    // One in-law and one request are put in place first, so that the empty lists below prove that
    // the setup cleared them.
    load({InLaw{}});
    q().applies.resize(1);
    // Loading may have sent messages already, so only those from this index on are examined.
    const std::size_t before = net->sent().size();
    ASSERT_TRUE(game::gameDataManager->hooks.qingjiaInit);
    game::gameDataManager->hooks.qingjiaInit();
    EXPECT_TRUE(q().qingjias.empty());
    EXPECT_TRUE(q().applies.empty());
    std::vector<int> commands;
    for (std::size_t k = before; k < net->sent().size(); ++k) {
        const auto& m = net->sent()[k];
        ASSERT_GE(m.size(), 10u);
        // The block id is in bytes 0 and 1 and the command in bytes 8 and 9, high byte first: 2500
        // is 9 * 256 + 196. That is why ten bytes are required before reading.
        EXPECT_EQ((m[0] << 8) | m[1], 2500);
        commands.push_back((m[8] << 8) | m[9]);
    }
    // The comparison covers the order as well as the set. Command 1 fetches the list and 12 the
    // care requests, the two that the push test counts.
    EXPECT_EQ(commands, (std::vector<int>{1, 12, 9, 11}));
}

TEST_F(QingjiaModel, TheResidenceDotFollowsCareRequestsAndUnreadLettersOfEitherSide) {
    struct Case {
        const char* name;
        std::vector<InLaw> inLaws;
        std::vector<Request> requests;
        bool red;
    } cases[] = {
        {"nothing", {}, {}, false},
        {"one care request", {}, {Request{}}, true},
        {"all letters read", {InLaw{.letters = {Letter{.read = true}}}}, {}, false},
        {"an unread letter the player sent",
         {InLaw{.letters = {Letter{.sender = kSelf, .read = false}}}},
         {},
         true},
        {"an unread outcome", {InLaw{.histories = {History{}}}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.inLaws);
        // The requests are fetched and answered anew in each case. Otherwise the request of the
        // second case would still light the dot in the third, which expects it dark.
        q().reloadApplies();
        appliesReply(c.requests);
        EXPECT_EQ(q().isRed(), c.red);
        ASSERT_TRUE(game::houseHooks->qingjiaIsRed);
        // The house asks through this hook, so it must give the same answer as the model.
        EXPECT_EQ(game::houseHooks->qingjiaIsRed(), c.red);
    }
}

TEST_F(QingjiaModel, ListsAreSortedAndLettersNamedByTheirSender) {
    // Zhou is loaded first but has relativetime 5 against 2 for the other in-law, so ascending
    // order puts him second.
    load({InLaw{.id = kZhou,
                .name = "周学士",
                .relativetime = 5,
                .letters = {Letter{.sender = kZhou, .read = true}}},
          InLaw{.relativetime = 2,
                .letters = {Letter{.sender = kSelf, .mailID = 2, .read = true}, Letter{}}}});
    ASSERT_EQ(q().qingjias.size(), 2u);
    EXPECT_EQ(q().qingjias[0].playerName, "孙侍郎");
    EXPECT_EQ(q().qingjias[1].playerName, "周学士");
    const auto& sun = q().qingjias[0];
    // A letter counts as sent when its sender is the player, and it then carries the player's
    // name. Any other here takes the name of the in-law.
    EXPECT_TRUE(sun.mails[0].isSend);
    EXPECT_EQ(sun.mails[0].senderName, "李大人");
    EXPECT_FALSE(sun.mails[1].isSend);
    EXPECT_EQ(sun.mails[1].senderName, "孙侍郎");
    // The first letter is read, so the mail dot comes from the second, which is unread by default.
    EXPECT_TRUE(sun.red_mail);
    EXPECT_FALSE(q().qingjias[1].red);
    EXPECT_EQ(q().qingjias[1].mails[0].senderName, "周学士");
}

TEST_F(QingjiaModel, EachPushReloadsWhatItChanged) {
    struct Case {
        int push;
        std::size_t lists, requests;
    } cases[] = {{30043, 1, 0}, {30044, 1, 0}, {30045, 1, 1}, {30048, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push);
        // The sent messages pile up over the cases, so each one compares against its own starting
        // counts.
        const std::size_t lists = sentOf(2500, 1), requests = sentOf(2500, 12);
        host::ByteBuffer b = test::FakeNetwork::pushHead(c.push);
        // Of the four pushes only 30045 is given a body here: a boolean, two strings and a long,
        // written in that order.
        if (c.push == 30045) {
            b.WriteBoolean(false);
            b.WriteUTF("赵乾");
            b.WriteUTF("");
            b.WriteLong(0);
        }
        net->deliverNow(b);
        EXPECT_EQ(sentOf(2500, 1) - lists, c.lists);
        EXPECT_EQ(sentOf(2500, 12) - requests, c.requests);
    }
}

// The first call names an in-law without outcomes, the second an id that is not in the list.
TEST_F(QingjiaModel, AReadWithoutHistorySendsNothing) {
    load({InLaw{}});
    const std::size_t before = net->sent().size();
    q().readQingjia({}, kSun);
    q().readQingjia({}, 42);
    EXPECT_EQ(net->sent().size(), before);
}

// Two agreed and two refused outcomes (isagree 0 and 2): two animations, each opening when the
// previous one closes, then the two toasts 0.5 s apart.
TEST_F(QingjiaModel, TheReplayPlaysAgreedOutcomesInTurnThenTheRefusals) {
    // Agreed and refused outcomes alternate, so the replay has to sort them into two groups and
    // keep the order within each. The power of 9,000,000,000 does not fit in 32 bits and must
    // reach the text uncut.
    auto w = openWindow({InLaw{
        .histories = {History{.child = "赵乾", .addpower = 1'200, .afterpower = 4'321},
                      History{.child = "赵坤", .wife = "", .isagree = 0},
                      History{.child = "赵离", .wife = "苏婉", .addpower = 300, .afterpower = 9'000'000'000},
                      History{.child = "赵震", .wife = "", .isagree = 2}}}});
    ASSERT_TRUE(w);
    // Opening the window sent the history read; the replay starts with this answer.
    reply(2500, 14);
    frame();
    const std::string care = panelPath("nodeReception");
    const std::string carePanel = "nodeWindow/nodeReception";
    EXPECT_TRUE(shown(*w, carePanel));
    EXPECT_EQ(text(*w, care + "btnContent/txt"),
              "孙侍郎家的柳如烟悉心照料了赵乾，子嗣属性+1200，当前属性4321");
    EXPECT_EQ(text(*w, care + "btnContent/txtGain"), "属性+1200");
    EXPECT_FALSE(q().qingjias[0].red);
    // Long enough for the first animation to close and the second to open. The refusal between
    // them in the list must not appear yet.
    wait(5.2);
    EXPECT_TRUE(shown(*w, carePanel));
    EXPECT_EQ(text(*w, care + "btnContent/txt"),
              "孙侍郎家的苏婉悉心照料了赵离，子嗣属性+300，当前属性9000000000");
    EXPECT_EQ(text(*w, care + "btnContent/txtGain"), "属性+300");
    EXPECT_TRUE(alerts().empty());
    wait(5.1);
    EXPECT_FALSE(shown(*w, carePanel));
    EXPECT_TRUE(alerts().empty());
    wait(0.5);
    EXPECT_EQ(alerts(), (std::vector<std::string>{"孙侍郎婉拒了赵坤的游学"}));
    wait(0.5);
    EXPECT_EQ(alerts(), (std::vector<std::string>{"孙侍郎婉拒了赵坤的游学", "孙侍郎婉拒了赵震的游学"}));
}

// A push reloads the list while the history read is out; the reload refreshes the main panel,
// which must not read again: a second answer would find the history gone and stop the replay
// after its first outcome. Every read sent is answered, in order.
TEST_F(QingjiaModel, AListReloadDuringAHistoryReadReadsOnceAndReplaysEveryAgreedOutcome) {
    const InLaw sun{
        .histories = {History{.child = "赵乾", .addpower = 1'200, .afterpower = 4'321},
                      History{.child = "赵离", .wife = "苏婉", .addpower = 300, .afterpower = 900}}};
    auto w = openWindow({sun});
    ASSERT_TRUE(w);
    net->deliverNow(test::FakeNetwork::pushHead(30043));
    listReply({sun});
    frame();
    EXPECT_EQ(sentOf(2500, 14), 1u);
    // Answers each history read by its own uniqueId, so a second read, had one been sent, would
    // get its answer too.
    for (std::size_t i = 0; i < net->sentCount(); ++i) {
        const test::FakeNetwork::Header h = net->header(i);
        if (h.blockId == 2500 && h.commandType == 14)
            net->deliverNow(test::FakeNetwork::replyHead(2500, h.uniqueId, 14, 0));
    }
    frame();
    const std::string care = panelPath("nodeReception");
    EXPECT_EQ(text(*w, care + "btnContent/txt"),
              "孙侍郎家的柳如烟悉心照料了赵乾，子嗣属性+1200，当前属性4321");
    wait(5.2);
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeReception"));
    EXPECT_EQ(text(*w, care + "btnContent/txt"), "孙侍郎家的苏婉悉心照料了赵离，子嗣属性+300，当前属性900");
}

TEST_F(QingjiaModel, ARefusedHistoryReadIsSentAgainAtTheNextRefresh) {
    const InLaw sun{.histories = {History{}}};
    auto w = openWindow({sun});
    ASSERT_TRUE(w);
    // The last argument is the result code: 5 refuses the read, where the 0 used in the test above
    // accepts it.
    reply(2500, 14, {}, 5);
    net->deliverNow(test::FakeNetwork::pushHead(30043));
    listReply({sun});
    EXPECT_EQ(sentOf(2500, 14), 2u);
    EXPECT_TRUE(q().qingjias[0].red) << "the refused read leaves the dot";
    // A read left unanswered by a lost session does not stop the next session's read.
    reply(2500, 14, {}, 5);
    // This third read is deliberately left unanswered, so it is still out when init() starts the
    // next session.
    q().readQingjia({}, kSun);
    ASSERT_EQ(sentOf(2500, 14), 3u);
    q().init();
    // The list must arrive again first, because a read for an in-law without loaded outcomes sends
    // nothing.
    listReply({sun});
    q().readQingjia({}, kSun);
    EXPECT_EQ(sentOf(2500, 14), 4u);
}

TEST_F(QingjiaModel, AReplayOutlivingItsWindowTouchesNothing) {
    auto w = openWindow({InLaw{.histories = {History{}, History{.child = "赵离"}}}});
    ASSERT_TRUE(w);
    reply(2500, 14);
    frame();
    game::uiMgr->closeUIConfig("UIQingjia");
    frames(3);
    // Eleven seconds would cover both animations of this replay. The test's own pointer keeps the
    // closed window alive, so it can still be asked whether it is open.
    wait(11);
    EXPECT_FALSE(w->isOpen());
    EXPECT_TRUE(alerts().empty());
}

TEST_F(QingjiaModel, TheTourEndWatchKeepsOneRequestOutAndBacksOffAfterARefusal) {
    // The tour has 2 seconds left, and the child's id lies beyond the 32-bit range.
    auto w = openWindow({InLaw{.childID = 5'000'000'101, .time = 2}});
    ASSERT_TRUE(w);
    const std::string figure = panelPath("nodeMain") + "nodeFigure/";
    // Two seconds at the list's arrival, less the frame that opened the window.
    EXPECT_EQ(text(*w, figure + "txtTime"), "游学剩余：00:00:01");
    EXPECT_TRUE(shown(*w, figure + "btnBack"));
    const std::size_t before = sentOf(2500, 1);
    wait(2.5);
    EXPECT_EQ(sentOf(2500, 1) - before, 1u) << "the deadline asks once";
    wait(4);
    EXPECT_EQ(sentOf(2500, 1) - before, 1u) << "never a second while one is out";
    // The refusal ends the wait for an answer but starts a pause before the next request.
    reply(2500, 1, {}, 1);
    wait(4);
    EXPECT_EQ(sentOf(2500, 1) - before, 1u) << "backing off after the refusal";
    // 4 + 1.5 = 5.5 s after the refusal the next request is out, so the pause lies between 4 s and
    // 5.5 s.
    wait(1.5);
    EXPECT_EQ(sentOf(2500, 1) - before, 2u);
    listReply({InLaw{}});
    frame();
    EXPECT_FALSE(shown(*w, figure + "btnBack"));
    EXPECT_TRUE(shown(*w, figure + "btnStudy"));
    EXPECT_FALSE(shown(*w, figure + "txtTime"));
    // The new list holds no running tour, so the watch has no deadline left and must stay quiet.
    wait(3);
    EXPECT_EQ(sentOf(2500, 1) - before, 2u);
}

}  // namespace
}  // namespace qingjiatest
