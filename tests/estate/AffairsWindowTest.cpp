// The government affairs window: the reward estimates, the case and refill panels, answering,
// the window's own countdown racing the store's refill, the portrait highlight, and replies that
// arrive after the window closed.

#include "EstateTestSupport.h"

#include "client/framework/gameMain.h"
#include "client/ui/estate/UIZhengWu.h"
#include "client/ui/popup/popupArgs.h"

namespace {

using game::UIZhengWu;

// Builds the state as the store holds it, with a fractional countdown in seconds; on the wire it
// is a whole number, see writeState.
game::sc_governmentGET_GOVERNMENT_INFO state(std::int16_t max, std::int16_t count, std::int16_t sid,
                                             double cd) {
    game::sc_governmentGET_GOVERNMENT_INFO s;
    s.maxCount = max;
    s.count = count;
    s.eventSid = sid;
    s.cd = cd;
    return s;
}

// Appends the state in the order the replies carry it: three shorts, then the countdown as an int.
// Buffers are read in sequence, so a swapped or resized field would garble those after it.
void writeState(host::ByteBuffer& b, std::int16_t max, std::int16_t count, std::int16_t sid,
                std::int32_t cd) {
    b.WriteShort(max);
    b.WriteShort(count);
    b.WriteShort(sid);
    b.WriteInt(cd);
}

// Starts each test with two of three cases waiting, case 1 on top and 1500 s to the next. Tests
// that need another state replace zhengwuData before opening the window.
class AffairsWindowTest : public estatetest::WindowTest {
protected:
    AffairsWindowTest() {
        game::gameDataManager->playerInfo.zhengwuData = state(3, 2, 1, 1500);
        // Emptied so that toasts asked for later belong to the test itself.
        game::iconAwardQueue->cache.clear();
        // The store has ticked since the start, as in the client: its device-clock step is set.
        ctx_.get<game::FrameTime>().RealDetalTime = 0.0;
        game::gameDataManager->onUpdate();
        game::gameDataManager->onUpdate();
    }
    std::shared_ptr<UIZhengWu> openAffairs() {
        auto w = open<UIZhengWu>("UIZhengWu");
        EXPECT_TRUE(w);
        return w;
    }
    // One second of device clock and of frame time, as the client's frame loop runs it.
    void second() {
        frame(1.0);
        // Set by hand after frame(), so the store sees exactly one second whatever the frame left
        // in it.
        ctx_.get<game::FrameTime>().RealDetalTime = 1.0;
        game::gameDataManager->onUpdate();
    }
    // Answers the i-th sent request (in send order) of block/command.
    void replyNth(std::size_t nth, int block, int command,
                  const std::function<void(host::ByteBuffer&)>& fields) {
        // Counts the matching requests only, from 0, so other traffic in between does not shift
        // nth.
        std::size_t seen = 0;
        for (std::size_t i = 0; i < net->sentCount(); ++i) {
            const auto h = net->header(i);
            if (h.blockId != block || h.commandType != command) continue;
            if (seen++ != nth) continue;
            // The reply carries the id of that very request. This lets two requests with the same
            // block and command be answered in either order.
            host::ByteBuffer b = test::FakeNetwork::replyHead(block, h.uniqueId, command, 0);
            fields(b);
            net->deliverNow(b);
            return;
        }
        // A missing request fails the test with a message instead of ending silently with no
        // reply.
        ADD_FAILURE() << "no request " << nth << " of " << block << "/" << command;
    }
};

TEST_F(AffairsWindowTest, TheRewardEstimateFollowsTheAttributes) {
    struct Case {
        const char* name;
        std::int64_t intelligence;
        int type;
        std::int64_t sid, amount;
        std::string shown;
    };
    // The amounts follow 5000 plus four fifths, rounded down: 12,345 gives 9876 + 5000 = 14876,
    // and 99,999 gives 79999 + 5000 = 84999. The food row sets intelligence to 0, so its amount
    // must come from another attribute. Only the item row uses sid and amount.
    const Case cases[] = {
        {"intelligence 0", 0, 2, 0, 0, "<color=#ffffaa>(银两+5000)</color>"},
        {"intelligence 12,345", 12345, 2, 0, 0, "<color=#ffffaa>(银两+14876)</color>"},
        {"intelligence 99,999", 99999, 2, 0, 0, "<color=#ffffaa>(银两+84999)</color>"},
        {"food from politics 99,999", 0, 4, 0, 0, "<color=#ffffaa>(粮草+84999)</color>"},
        {"political achievement from the level row", 0, 1, 0, 0, "<color=#ffffaa>(政绩+1)</color>"},
        {"an item as the table has it", 0, 10, 5201, 1, "<color=#ffffaa>(新手礼包+1)</color>"},
    };
    for (const Case& c : cases) {
        game::gameDataManager->playerInfo.intelligence = c.intelligence;
        EXPECT_EQ(UIZhengWu::createOptionStr(c.type, c.sid, c.amount), c.shown) << c.name;
    }
    // The same formula at the largest 64-bit value. Multiplying by 4 before dividing by 5 would
    // overflow, so the order of the arithmetic matters.
    EXPECT_EQ(UIZhengWu::estimate(9'223'372'036'854'775'807), 7'378'697'629'483'825'645)
        << "no overflow at the top of the range";
}

TEST_F(AffairsWindowTest, TheCaseOnTopShowsItsAnswersAndTheirRewards) {
    auto w = openAffairs();
    EXPECT_EQ(text(*w, "nodeWindow/nodeCase/txtDesc"), "城中商铺遭地痞滋扰，商户联名上书，请大人定夺。");
    EXPECT_EQ(text(*w, "nodeWindow/btnAnswer1/txtOption"), "严惩地痞，整顿市集");
    // The amount is an estimate worked out on the client, the one for an intelligence of 12,345.
    EXPECT_EQ(text(*w, "nodeWindow/btnAnswer1/txtAward"), "奖励：<color=#ffffaa>(银两+14876)</color>");
    EXPECT_EQ(text(*w, "nodeWindow/btnAnswer2/txtAward"), "奖励：<color=#ffffaa>(政绩+1)</color>");
    EXPECT_EQ(text(*w, "nodeWindow/nodeCase/txtCount"), "待处理政务：2/3");
    EXPECT_EQ(sprite(*w, "nodeWindow/nodeCase/imgBg"), "lag_zhengwu_bg001");
    // A count above zero selects the case panel; the two panels exclude each other.
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeCase"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeRefill"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/txtOffice"), "官职：九品");
}

TEST_F(AffairsWindowTest, WithNoCaseReadyTheRefillPanelShowsAndTheTextsEmpty) {
    // The fraction is cut off, not rounded up: 89.6 s shows as 00:01:29.
    game::gameDataManager->playerInfo.zhengwuData = state(3, 0, 0, 89.6);
    // Added before the window opens, so the owned count is already there when the texts are first
    // written.
    ASSERT_TRUE(game::itemData->add(5711, 4));
    auto w = openAffairs();
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeRefill"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeCase"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeRefill/txtItem"), "政务令（拥有：4）");
    EXPECT_EQ(text(*w, "nodeWindow/nodeRefill/txtCd"), "（下件政务：<color=#15BF0F>00:01:29</color>）");
    for (const char* at :
         {"nodeWindow/nodeCase/txtDesc", "nodeWindow/btnAnswer1/txtOption", "nodeWindow/btnAnswer2/txtAward"})
        EXPECT_EQ(text(*w, at), "") << at;
    // Four owned, a cap of 3: at most 3 offered; using two raises the count by two.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeRefill/btnUse"));
    const game::OpenArgs* use = lastOpened("uiPopupMultipleUse");
    ASSERT_TRUE(use);
    // The offer is the smaller of the items owned, 4, and the room under the cap, 3 - 0.
    EXPECT_EQ(game::popupArgs::integer(*use, 4), 3);
    (*game::popupArgs::at<game::PopupCountCallback>(*use, 2))(std::any(), 2);
    // The reads must follow the order in which the request was written: a long, the item id, then
    // the number to use.
    host::ByteBuffer f = net->fields(*net->findSent(4000, 2));
    EXPECT_EQ(f.ReadLong(), -1);
    EXPECT_EQ(f.ReadInt(), 5711);
    EXPECT_EQ(f.ReadInt(), 2);
    // The reply brings no new state, only a short, so the client itself raises the count from 0 by
    // the two items used.
    reply(4000, 2, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(game::gameDataManager->playerInfo.zhengwuData->count, 2);
    EXPECT_EQ(text(*w, "nodeWindow/nodeCase/txtCount"), "待处理政务：2/3");
}

TEST_F(AffairsWindowTest, AnAnswerShowsItsRewardTakesTheNextStateAndLeavesItemsToTheItemPush) {
    auto w = openAffairs();
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAnswer1"));
    ASSERT_EQ(sentOf(7000, 3), 1u);
    // Answers are numbered from 0 on the wire, so the first button sends 0.
    EXPECT_EQ(net->fields(*net->findSent(7000, 3)).ReadShort(), 0);
    // The award comes first in the reply and the next state follows it; the window then shows case
    // 4 with one left.
    reply(7000, 3, [](host::ByteBuffer& b) {
        estatetest::writeAward(b, 14876, 0, {});
        writeState(b, 3, 1, 4, 1500);
    });
    EXPECT_EQ(toastsAsked(), (std::vector<std::pair<int, std::int64_t>>{{2, 14876}}));
    EXPECT_EQ(text(*w, "nodeWindow/nodeCase/txtDesc"), "有学子寒窗苦读却无钱进京赶考，请大人定夺。");
    EXPECT_EQ(text(*w, "nodeWindow/nodeCase/txtCount"), "待处理政务：1/3");

    // Clears the first answer's toast, so that the check below sees only the second reply.
    game::iconAwardQueue->cache.clear();
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAnswer1"));
    EXPECT_EQ(net->fields(*net->findSent(7000, 3)).ReadShort(), 0);
    // No silver this time, only item 5201, and a count of 0, which brings up the refill panel.
    reply(7000, 3, [](host::ByteBuffer& b) {
        estatetest::writeAward(b, 0, 0, {5201, 1});
        writeState(b, 3, 0, 0, 1500);
    });
    EXPECT_TRUE(toastsAsked().empty()) << "an award of items alone shows no toast";
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeRefill"));
}

TEST_F(AffairsWindowTest, WhenBothCountdownsRunOutTheLaterReplyStands) {
    // Below the cap the store counts down as well, so both timers run out after 2 s.
    game::gameDataManager->playerInfo.zhengwuData = state(3, 0, 0, 2);
    auto w = openAffairs();
    for (int i = 0; i < 3; ++i) second();
    ASSERT_EQ(sentOf(7000, 2), 2u) << "the store's refill and the window's countdown each ask";
    EXPECT_EQ(w->cd, 0) << "the window's countdown freezes at 0";
    // The window's request is answered first, the store's last: the store's state stands.
    replyNth(1, 7000, 2, [](host::ByteBuffer& b) { writeState(b, 3, 1, 2, 1790); });
    // The replies arrive in the reverse of the order sent and differ in case and countdown, so the
    // checks can tell which one was kept: the last to arrive, not the last requested.
    replyNth(0, 7000, 2, [](host::ByteBuffer& b) { writeState(b, 3, 1, 3, 1799); });
    ASSERT_TRUE(game::gameDataManager->playerInfo.zhengwuData);
    EXPECT_EQ(game::gameDataManager->playerInfo.zhengwuData->eventSid, 3);
    EXPECT_EQ(game::gameDataManager->playerInfo.zhengwuData->cd, 1799);
    // Three seconds hardly dent a countdown of 1799, so a third request would mean that a timer
    // had not been restarted.
    for (int i = 0; i < 3; ++i) second();
    EXPECT_EQ(sentOf(7000, 2), 2u) << "neither countdown asks again before it runs out";
}

TEST_F(AffairsWindowTest, AWindowOpenedWithoutACountdownStandsStillUntilAReply) {
    // With cd at 0 from the start there is no moment at which it runs out, so no request is due
    // however long the window stays open.
    game::gameDataManager->playerInfo.zhengwuData = state(3, 3, 1, 0);  // at the cap, no countdown
    auto w = openAffairs();
    for (int i = 0; i < 5; ++i) second();
    EXPECT_EQ(sentOf(7000, 2), 0u);
    EXPECT_EQ(w->cd, 0);
    EXPECT_EQ(text(*w, "nodeWindow/nodeRefill/txtCd"), "（下件政务：<color=#15BF0F>00:00:00</color>）");
}

TEST_F(AffairsWindowTest, TheCountdownsReplyAfterTheWindowClosedOnlyReplacesTheState) {
    // A full count keeps the store from asking, so the single request below can only be the
    // window's.
    game::gameDataManager->playerInfo.zhengwuData = state(3, 3, 1, 1);  // at the cap: the store waits
    auto w = openAffairs();
    second();
    second();
    ASSERT_EQ(sentOf(7000, 2), 1u);
    close("UIZhengWu");
    // The handler runs with its window already closed and may only replace the stored state. The
    // test's own pointer keeps the object around, so isOpen can still be read.
    reply(7000, 2, [](host::ByteBuffer& b) { writeState(b, 3, 3, 5, 1800); });
    EXPECT_EQ(game::gameDataManager->playerInfo.zhengwuData->eventSid, 5);
    EXPECT_FALSE(w->isOpen());
}

TEST_F(AffairsWindowTest, ThePortraitHighlightsAReadyPromotionBelowTheTopOffice) {
    struct Case {
        int grade;
        bool ready;
        bool highlighted;
    };
    // Ready below the top office glows; not ready does not; and at grade 18 readiness no longer
    // counts.
    for (const Case& c : {Case{1, true, true}, Case{1, false, false}, Case{18, true, false}}) {
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        // Set before the window opens, since each pass checks a freshly opened one.
        game::gameDataManager->playerInfo.grade = c.grade;
        game::gameDataManager->levelUpValid = c.ready;
        auto w = openAffairs();
        EXPECT_EQ(shown(*w, "nodeWindow/nodeTop/btnHead/imgGlow"), c.highlighted);
        EXPECT_EQ(test::probeAtlasSprite(*w, "nodeWindow/nodeTop/btnHead", "atlas_zhujue"), "head_nan01");
        ASSERT_TRUE(tap(*w, "nodeWindow/nodeTop/btnHead"));
        // The portrait opens the player's page in all three cases, glowing or not.
        EXPECT_TRUE(lastOpened("UIPlayerInfo"));
        // Closed so that the next pass opens the window again with its own grade and flag.
        close("UIZhengWu");
    }
}

}  // namespace
