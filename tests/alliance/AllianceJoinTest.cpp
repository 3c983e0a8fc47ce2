// Joining an alliance: the outside screen's cooldown and random join (its box comes only with
// push 30037), the search by a strictly read id, and the creation form's road to the main screen.

#include "AllianceTestSupport.h"

#include "client/ui/alliance/UIAllianceCreate.h"
#include "client/ui/alliance/UIAllianceOutside.h"
#include "client/ui/alliance/UIAllianceQuery.h"

namespace {

using alliancetest::member;

// Drives the outside, search and creation screens by taps and typed text, and plays the server by
// answering each request in turn. The tests check between the steps, because a reply, a push and
// the alliance information are separate events and a screen must not run ahead of the one it waits
// for. In both the random join and the creation, the way to the main screen opens only after the
// information reply. Ids too large for a double are used where an id travels from a reply into a
// later request.
class AllianceJoinTest : public alliancetest::AllianceTest {};

TEST_F(AllianceJoinTest, TheCooldownCountsDownInTheBubbleAndEndsOnItsFrame) {
    hold(0, game::p_alliance{}, 90);
    auto w = open<game::UIAllianceOutside>("UIAllianceOutside");
    ASSERT_TRUE(w);
    // One frame after the reply: 89.98 s left, the fraction dropped.
    EXPECT_EQ(text(*w, "imgBubble/txtBubble"), "退出联盟冷却中，00:01:29后方可加入新联盟");
    // Frames of half a second take 89.98 s down to 0.48 s, which still counts as cooling down and
    // reads 00:00:00. The next half second crosses zero, and the text has to change on that same
    // frame.
    run(89.5, 0.5);
    EXPECT_EQ(text(*w, "imgBubble/txtBubble"), "退出联盟冷却中，00:00:00后方可加入新联盟");
    run(0.5, 0.5);
    EXPECT_EQ(text(*w, "imgBubble/txtBubble"), "大人尚未加入联盟，创建或加入一个联盟，与盟友共谋大业吧！");
}

// The bubble pops as on the main screen: out, a pause, grow past its size and settle; its text
// stays.
TEST_F(AllianceJoinTest, TheBubblePopsAndKeepsItsText) {
    hold(0, game::p_alliance{});
    auto w = open<game::UIAllianceOutside>("UIAllianceOutside");
    ASSERT_TRUE(w);
    expectBubblePop(*w, "imgBubble");
    EXPECT_EQ(text(*w, "imgBubble/txtBubble"), "大人尚未加入联盟，创建或加入一个联盟，与盟友共谋大业吧！");
}

TEST_F(AllianceJoinTest, ARandomJoinShowsItsBoxOnlyWithThePush) {
    record("UIAllianceMain");
    hold(0, game::p_alliance{});
    auto w = open<game::UIAllianceOutside>("UIAllianceOutside");
    ASSERT_TRUE(tap(*w, "btnJoin"));
    auto sent = net->findSent(8100, 5);
    ASSERT_TRUE(sent);
    // The random join uses the same command as applying to a chosen alliance, with -1 in the place
    // of the id.
    EXPECT_EQ(net->fields(*sent).ReadLong(), -1);
    reply(8100, 5);
    frame();
    EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kSingleConfirm), 0u) << "the reply alone says nothing";
    // The reply must not start an information query either; only the push below does that.
    EXPECT_EQ(sentOf(8100, 1), 0u);

    // Membership is set by the push itself, before the information arrives. The box has to wait
    // for that information, as its text names the alliance.
    push(30037);
    EXPECT_TRUE(game::gameDataManager->getIsAllianceMemberState());
    answerInfo(1, alliancetest::alliance(5, 0, {member(11, "慕容雪", 3)}));
    const game::UiHookCall* box = game::uiHookLog->last(game::uiHookName::kSingleConfirm);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "恭喜大人加入联盟【凌云阁】，是否立即前往？");
    box->onConfirm();
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceOutside"));
    EXPECT_TRUE(lastOpened("UIAllianceMain"));
}

TEST_F(AllianceJoinTest, ASearchReadsTheIdStrictlyAndAppliesToTheShownAlliance) {
    auto w = open<game::UIAllianceQuery>("UIAllianceQuery");
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(*w, "btnJoin"));
    // All of these must be refused as a whole. A lenient number parser would take 1e5 as 1 and the
    // text with the leading space as 12, and so search for an alliance nobody asked for.
    for (const char* typed : {"0", "-3", "1e5", " 12", "abc", ""}) {
        SCOPED_TRACE(typed);
        input(*w, "inputId", typed);
        ASSERT_TRUE(tap(*w, "btnQuery"));
        EXPECT_EQ(toasts().back(), "请输入正确的联盟ID");
    }
    EXPECT_EQ(sentOf(8100, 2), 0u);

    input(*w, "inputId", "8800000000123");
    ASSERT_TRUE(tap(*w, "btnQuery"));
    auto sent = net->findSent(8100, 2);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadLong(), 8800000000123LL);
    auto found = alliancetest::alliance(2, 0, {member(12, "副盟主", 2)});
    // This is 2^53 + 1. A double would round it to 9007199254740992, and the application further
    // down would then go to another id.
    found.id = 9007199254740993LL;
    // After this nobody in the list holds the leader's position, and the leader's name must stay
    // empty instead of falling back to another member.
    found.members.erase(found.members.begin());
    reply(8100, 2, [&](host::ByteBuffer& b) { game::wire::write(b, found); });
    EXPECT_TRUE(shown(*w, "btnJoin"));
    EXPECT_EQ(text(*w, "nodeResult/txtLeader"), "") << "no leader among the members";
    EXPECT_EQ(text(*w, "nodeResult/txtName"), "凌云阁");

    ASSERT_TRUE(tap(*w, "btnJoin"));
    sent = net->findSent(8100, 5);
    ASSERT_TRUE(sent);
    // The id comes from the alliance in the reply, not from the input field, which still holds
    // 8800000000123.
    EXPECT_EQ(net->fields(*sent).ReadLong(), 9007199254740993LL);
    reply(8100, 5);
    EXPECT_EQ(toasts().back(), "申请已发送，请耐心等待审核");
    // Hidden after the accepted application, so the same result cannot be applied to again by
    // another tap.
    EXPECT_FALSE(shown(*w, "btnJoin"));
}

TEST_F(AllianceJoinTest, CreationConfirmsTheCostSendsTheFormAndEntersTheNewAlliance) {
    record("UIAllianceMain");
    game::gameDataManager->playerInfo.vipLv = 3;
    // Opened beneath the form because a finished creation has to close both windows.
    auto outside = open<game::UIAllianceOutside>("UIAllianceOutside");
    auto w = open<game::UIAllianceCreate>("UIAllianceCreate");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "txtCost"), "2000");
    EXPECT_TRUE(w->getCom<engine::InputField>("inputPassword")->password);
    input(*w, "inputName", "凌云阁");
    input(*w, "inputWeixin", "wx号");
    input(*w, "inputQQ", "12345");
    input(*w, "inputPassword", "pass12");
    input(*w, "inputNotice", "宣言");
    ASSERT_TRUE(tap(*w, "btnCreate"));
    EXPECT_EQ(twoButtonsText(), "创建联盟需要花费2000元宝，是否确定创建？");
    EXPECT_EQ(sentOf(8100, 6), 0u) << "nothing before the confirmation";
    input(*w, "inputPassword", "pass123");  // the form as it reads at the confirmation
    confirmTwoButtons();
    auto sent = net->findSent(8100, 6);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadUTF(), "凌云阁");
    EXPECT_EQ(f.ReadUTF(), "wx号");
    EXPECT_EQ(f.ReadUTF(), "12345");
    EXPECT_EQ(f.ReadUTF(), "pass123");
    EXPECT_EQ(f.ReadUTF(), "宣言");
    EXPECT_EQ(f.ReadByte(), 0);
    // Nothing may follow the last byte; together with the reads above this fixes the form's full
    // layout.
    EXPECT_EQ(f.remaining(), 0u);
    // The creation reply brings only the new id. Entering the main screen needs the full
    // information, so the form stays open until that second reply.
    reply(8100, 6, [](host::ByteBuffer& b) { b.WriteLong(9007199254750001LL); });
    EXPECT_TRUE(isOpen("UIAllianceCreate")) << "waits for the information reply";
    answerInfo(4, alliancetest::alliance(1, 3));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceCreate"));
    EXPECT_FALSE(isOpen("UIAllianceOutside"));
    EXPECT_TRUE(lastOpened("UIAllianceMain"));
    // Left set for the main screen, which clears it when it shows the creation notice.
    EXPECT_TRUE(game::allianceData->msg_create);
    EXPECT_TRUE(game::gameDataManager->getIsAllianceMemberState());
}

}  // namespace
