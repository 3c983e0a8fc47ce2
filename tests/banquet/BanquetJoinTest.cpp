// Hosting and joining: the items checked before the gold, the public flag, the join allowance at
// VIP 0 and VIP 1 with the extra-join item (counted once, and only when its join succeeds), the
// seat sent from 0, and the 4.5-second join sequence on the test clock.

#include "BanquetTestSupport.h"

#include "client/gameData/itemData.h"
#include "client/ui/popup/popupArgs.h"

namespace {

using namespace banquettest;

// The bytes after a request's command type.
std::vector<std::uint8_t> fieldsOf(const std::vector<std::uint8_t>& req) {
    // The ten bytes skipped are the block twice, the unique id and the command. The request must
    // have at least that many, or the range would be invalid.
    return {req.begin() + 10, req.end()};
}

// A successful 1600/6 reply: the score, an award with nothing in it, then the host. The widths
// must match the decoder to the byte, since a reply of the wrong length is dropped and the join
// would then never finish.
void writeJoinReply(host::ByteBuffer& b) {
    // The score gained, which the join sequence later shows in its award text.
    b.WriteInt(1000);
    b.WriteInt(0);  // the award: reason, state, then nothing gained
    b.WriteInt(0);
    for (int i = 0; i < 2; ++i) b.WriteLong(0);
    b.WriteInt(0);
    b.WriteInt(0);
    for (int i = 0; i < 2; ++i) b.WriteLong(0);
    for (int i = 0; i < 4; ++i) b.WriteInt(0);
    for (int i = 0; i < 10; ++i) b.WriteShort(0);
    b.WriteShort(0);  // wifeIntimacy
    for (int i = 0; i < 3; ++i) b.WriteInt(0);
    b.WriteShort(0);  // childrenEnergy
    b.WriteInt(0);
    b.WriteInt(0);
    b.WriteShort(0);  // menkeSid
    b.WriteInt(0);
    b.WriteInt(0);
    b.WriteShort(0);
    b.WriteShort(0);
    // The host follows the award: id, name, head, level and clothe.
    b.WriteLong(kHost);
    b.WriteUTF("王尚书");
    b.WriteUTF("head002");
    b.WriteInt(12);
    b.WriteLong(0);
}

class BanquetJoinTest : public BanquetTest {
protected:
    // Fills the bag from pairs of item sid and count; the other fields of each item keep their
    // defaults.
    void bag(std::vector<std::pair<int, int>> counts) {
        std::vector<game::p_item> items;
        for (auto [sid, n] : counts) {
            game::p_item i;
            i.sid = sid;
            i.count = n;
            items.push_back(i);
        }
        game::itemData->loadAll(items, {});
    }
    // Taps the join button of kind (1 to 4) in the join panel.
    void tapKind(game::UIBanquet& w, int kind) {
        const auto rows = cells(w, "nodeJoin/nodeWindow/list");
        ASSERT_GE(rows.size(), static_cast<std::size_t>(kind));
        // Kind 4, the disruption, has a button of its own, and its btnJoin is hidden, so tapping
        // by one name for all rows would miss it.
        engine::GameObject* btn =
            rows[static_cast<std::size_t>(kind - 1)]->find(kind == 4 ? "btnBreak" : "btnJoin");
        ASSERT_NE(btn, nullptr);
        ASSERT_TRUE(btn->getComponent<engine::Button>()->click());
    }
    // The seat tapped is row * 2 for seatL and row * 2 + 1 for seatR. A failed ASSERT ends only
    // this helper, so the calling test goes on to its own checks.
    void tapSeat(game::UIBanquet& w, std::size_t row, const char* side) {
        const auto rows = cells(w, "nodeIndoor/listFamily");
        ASSERT_GT(rows.size(), row);
        engine::GameObject* arrow = rows[row]->find(std::string(side) + "/btnArrow");
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(arrow->getComponent<engine::Button>()->click());
    }
};

// Hosting a family banquet takes five each of 5952 and 5953 and 4000 gold. The first case lacks
// both and must name the items, which proves the order of the checks; 3999 and 4000 stand on
// either side of the price.
TEST_F(BanquetJoinTest, HostingTestsTheItemsBeforeTheGoldAndSendsThePublicFlag) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> items;
        std::int64_t gold;
        bool isPublic;
        const char* toast;  // nullptr: the request goes out
    } cases[] = {
        {"items short, gold short", {{5952, 4}, {5953, 5}}, 100, true, "合成材料不足"},
        {"items short, gold enough", {{5952, 5}, {5953, 0}}, 50000, true, "合成材料不足"},
        {"items enough, gold short", {{5952, 5}, {5953, 5}}, 3999, true, "元宝不足"},
        {"both enough, public", {{5952, 5}, {5953, 5}}, 4000, true, nullptr},
        {"both enough, not public", {{5952, 5}, {5953, 5}}, 4000, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag(c.items);
        game::gameDataManager->playerInfo.gold = c.gold;
        net->clearSent();
        opened->clear();
        auto w = openHall(hall());
        ASSERT_TRUE(w);
        ASSERT_TRUE(tap(*w, "nodeOutdoor/btnCreate"));
        ASSERT_TRUE(panelOpen(*w, "Create"));
        // The held count is green once it reaches the need and red below it. Item 5952 is held
        // four or five times in these cases, so two texts cover them.
        EXPECT_EQ(text(*w, "nodeCreate/nodeWindow/nodeSmall/item1/txtCount"),
                  c.items[0].second >= 5 ? "<color=#15BF0F>(5/5)</color>" : "<color=#FF4B4B>(4/5)</color>");
        // The toggle starts on public, so only the case that is not public has to tap it.
        if (!c.isPublic) {
            ASSERT_TRUE(tap(*w, "nodeCreate/nodeWindow/nodeSmall/togglePublic"));
        }
        ASSERT_TRUE(tap(*w, "nodeCreate/nodeWindow/nodeSmall/btnCreate"));
        if (c.toast) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(sentOf(1600, 5), 0u);
        } else {
            ASSERT_EQ(sentOf(1600, 5), 1u);
            // Two 16-bit fields: type 1, a family banquet, then the public flag as 1 or 0.
            EXPECT_EQ(fieldsOf(net->sent().back()),
                      (std::vector<std::uint8_t>{0, 1, 0, static_cast<std::uint8_t>(c.isPublic ? 1 : 0)}));
            reply(1600, 5);
            run(0.5);
            EXPECT_TRUE(panelOpen(*w, "CreateSuccess"));
            EXPECT_EQ(text(*w, "nodeCreateSuccess/nodeWindow/txtType"), "恭喜大人成功举办家宴！");
            EXPECT_EQ(text(*w, "nodeCreateSuccess/nodeWindow/txtId"), "宴会编号：1000000000007");
            // A tap on the success panel itself enters the new banquet, which is the one 1600/3
            // request expected.
            ASSERT_TRUE(tap(*w, "nodeCreateSuccess"));
            EXPECT_EQ(sentOf(1600, 3), 1u);
            // Only 1600/5 has been answered by now, so the new caption comes from that success and
            // not from a reloaded hall.
            EXPECT_EQ(text(*w, "nodeOutdoor/btnCreate/txtCaption"), "我的宴会");
        }
        close("UIBanquet");
    }
}

// The bag holds two of the extra-join item, so the refusal can only come from the VIP level. It
// comes at the seat tap, before the join panel opens.
TEST_F(BanquetJoinTest, WithNoJoinLeftVipZeroIsRefusedEvenWithTheItem) {
    bag({{5956, 2}});
    auto w = openHall(hall(0, 0));
    ASSERT_TRUE(w);
    showOther(*w, {});
    tapSeat(*w, 0, "seatL");
    EXPECT_EQ(toasts(), std::vector<std::string>{"今日额外赴宴次数已用完"});
    EXPECT_FALSE(panelOpen(*w, "Join"));
}

// Using the item raises the allowance on screen at once, from 0/3 to 1/4, but daily state 29 moves
// only with a successful join. After a refusal the count stays 0 and the extra join is still there
// to use.
TEST_F(BanquetJoinTest, AtVipOneTheItemGivesOneMoreJoinCountedOnceWhenItsJoinSucceeds) {
    game::gameDataManager->playerInfo.vipLv = 1;
    bag({{5956, 1}});
    struct Case {
        const char* name;
        int result;
        int state29;
    } cases[] = {{"the join is refused: nothing counted", 33, 0}, {"the join succeeds: counted once", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases must start with state 29 at 0, or an earlier count would change how many
        // extra joins are left.
        game::gameDataManager->playerInfo.dailyStates.clear();
        opened->clear();
        auto w = openHall(hall(0, 0));
        ASSERT_TRUE(w);
        showOther(*w, {guest(kHost + 9, 0, "钱捕头", 1, 100)});
        tapSeat(*w, 2, "seatR");  // seat 5
        const game::OpenArgs* use = lastOpened("uiPopupUse");
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(game::popupArgs::integer(*use, 0), 5956);
        EXPECT_EQ(game::popupArgs::text(*use, 2), "是否使用一个赴宴帖增加一次赴宴次数？");
        // Argument 3 is the popup's confirm action; calling it stands for the player agreeing to
        // use the item.
        game::popupArgs::action(*use, 3)();
        run(0.5);
        ASSERT_TRUE(panelOpen(*w, "Join"));
        EXPECT_EQ(text(*w, "nodeOutdoor/txtJoin"), "今日赴宴次数：1/4");
        EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(29, 0), 0) << "not before the join";
        game::gameDataManager->playerInfo.gold = 50000;
        tapKind(*w, 1);
        ASSERT_EQ(sentOf(1600, 6), 1u);
        const std::vector<std::uint8_t> f = fieldsOf(net->sent().back());
        // The host id in 8 bytes (0xE8D4A51065 is 1000000000101), then kind 1 and seat 5 in 2
        // bytes each.
        EXPECT_EQ(f, (std::vector<std::uint8_t>{0, 0, 0, 0xE8, 0xD4, 0xA5, 0x10, 0x65, 0, 1, 0, 5}));
        if (c.result)
            reply(1600, 6, {}, c.result);
        else
            reply(1600, 6, writeJoinReply);
        EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(29, 0), c.state29);
        EXPECT_EQ(text(*w, "nodeOutdoor/txtJoin"), c.result ? "今日赴宴次数：1/4" : "今日赴宴次数：0/4");
        close("UIBanquet");
        net->clearSent();
    }
}

// With no item in the bag, the seat tap opens the purchase prompt in place of the use prompt. The
// prompt has counted the extra join itself, so a join that counted it again would leave state 29
// at 2.
TEST_F(BanquetJoinTest, APurchasedExtraJoinIsCountedByThePromptAlone) {
    game::gameDataManager->playerInfo.vipLv = 1;
    bag({});
    auto w = openHall(hall(0, 0));
    ASSERT_TRUE(w);
    showOther(*w, {});
    tapSeat(*w, 0, "seatL");
    const game::OpenArgs* buy = lastOpened("UIPopupGouMaiTiShi");
    ASSERT_NE(buy, nullptr);
    // Argument 1 is the daily state key the prompt counts under, and argument 4 is how many may
    // still be bought.
    EXPECT_EQ(game::popupArgs::integer(*buy, 1), 29);
    EXPECT_EQ(game::popupArgs::integer(*buy, 4), 1) << "one extra join left today";
    // The prompt counts its purchase, then calls back.
    game::gameDataManager->setPlayerDailyStatesByKey(29, 1);
    (*game::popupArgs::at<game::PopupCountOnlyCallback>(*buy, 3))(1);
    run(0.5);
    ASSERT_TRUE(panelOpen(*w, "Join"));
    tapKind(*w, 2);
    reply(1600, 6, writeJoinReply);
    EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(29, 0), 1);
}

TEST_F(BanquetJoinTest, TheJoinPanelChecksJoinsThenTheCostAndShowsTheDisruptionCost) {
    auto w = openHall(hall(0, 1));
    ASSERT_TRUE(w);
    showOther(*w, {});
    tapSeat(*w, 0, "seatL");
    ASSERT_TRUE(panelOpen(*w, "Join"));
    const auto rows = cells(*w, "nodeJoin/nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(cellText(rows[3], "txtCost"), "捣乱需捣乱符x1");
    EXPECT_TRUE(cellShown(rows[3], "btnBreak"));
    EXPECT_FALSE(cellShown(rows[3], "btnJoin"));
    EXPECT_EQ(cellText(rows[1], "txtEffect"), "宴会积分+500");
    EXPECT_EQ(cellText(rows[0], "txtCost"), "4000");
    // One gold below the price of kind 1. Kind 3 costs an item the bag lacks, so the two taps give
    // the two different refusals, in tap order, and neither sends a request.
    game::gameDataManager->playerInfo.gold = 3999;
    tapKind(*w, 1);
    tapKind(*w, 3);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"元宝不足", "合成材料不足"}));
    EXPECT_EQ(sentOf(1600, 6), 0u);
}

// The gold line of the join and create panels follows the gold pushes while they are open.
TEST_F(BanquetJoinTest, TheGoldLinesFollowTheGoldPush) {
    // Delivers a gold push and runs one frame. No request is involved, so a line that changes
    // afterwards has followed the push alone.
    auto pushGold = [this](std::int64_t gold) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30004);
        b.WriteShort(3);
        b.WriteLong(gold);
        net->deliverNow(b);
        frame();
    };
    game::gameDataManager->playerInfo.gold = 5000;
    auto w = openHall(hall(0, 1));
    ASSERT_TRUE(w);
    showOther(*w, {});
    tapSeat(*w, 0, "seatL");
    ASSERT_TRUE(panelOpen(*w, "Join"));
    EXPECT_EQ(test::probeText(*w, "nodeJoin/nodeWindow/txtGold"), "5000");
    pushGold(12345);
    EXPECT_EQ(test::probeText(*w, "nodeJoin/nodeWindow/txtGold"), "12345");
}

// The create panel needs a check of its own, because its gold line is a separate text from the
// join panel's.
TEST_F(BanquetJoinTest, TheCreateCardsGoldLineFollowsTheGoldPush) {
    game::gameDataManager->playerInfo.gold = 3988;
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnCreate"));
    ASSERT_TRUE(panelOpen(*w, "Create"));
    EXPECT_EQ(test::probeText(*w, "nodeCreate/nodeWindow/txtGold"), "3988");
    host::ByteBuffer b = test::FakeNetwork::pushHead(30004);
    b.WriteShort(3);
    b.WriteLong(4988);
    net->deliverNow(b);
    frame();
    EXPECT_EQ(test::probeText(*w, "nodeCreate/nodeWindow/txtGold"), "4988");
}

TEST_F(BanquetJoinTest, TheJoinSequenceRunsFourAndAHalfSecondsWhileTheViewReloadsAtOnce) {
    // Lit beforehand, so that the check below can see the join reply put it out.
    game::gameDataManager->buildRedDot.jiulou = true;
    auto w = openHall(hall(0, 1));
    ASSERT_TRUE(w);
    showOther(*w, {});
    tapSeat(*w, 0, "seatR");
    tapKind(*w, 1);
    EXPECT_EQ(fieldsOf(net->sent().back()).back(), 1) << "seat 1";
    reply(1600, 6, writeJoinReply);
    // No time has run since the reply: the red dot and the forced reload must not wait for the
    // sequence to play.
    EXPECT_FALSE(game::gameDataManager->buildRedDot.jiulou);
    ASSERT_EQ(sentOf(1600, 4), 1u);
    EXPECT_EQ(fieldsOf(net->sent().back()).back(), 1) << "the reload is forced";
    auto* seq = w->panelAs<game::UIBanquetJoinSuccess>("JoinSuccess");
    ASSERT_NE(seq, nullptr);
    // Times are seconds since the reply and lie between step changes, so a small shift in timing
    // doesn't matter. The chest is still shut at 2.1 and open at 3.2.
    struct Mark {
        double at;
        int step;
        bool open;
    } marks[] = {{0.9, 0, false}, {2.1, 3, false}, {3.2, 6, true}, {4.1, 8, true}};
    double now = 0;
    for (const Mark& m : marks) {
        // Only the difference to the mark before is run: 0.9, 1.2, 1.1, then 0.9 seconds.
        run(m.at - now);
        now = m.at;
        EXPECT_EQ(seq->step, m.step) << m.at;
        EXPECT_EQ(shown(*w, "nodeJoinSuccess/nodeChest/imgOpen"), m.open) << m.at;
    }
    EXPECT_EQ(game::popupArgs::text(*lastOpened("uiPopupTextAward"), 0), "宴会积分1000");
    // This brings the clock to 4.7 seconds, just past the end of the sequence at 4.5, when the
    // panel must have closed itself.
    run(0.6);
    EXPECT_FALSE(seq->isOpen);
}

}  // namespace
