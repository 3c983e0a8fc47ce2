// The shop (the refresh price past its list, a free refresh unasked, one automatic refresh
// request until its reply, goods the table lacks), the enemy rows, the arrivals' signed sum, the
// search (its field, the ended own banquet's box first), the ranking place and the results that
// never go below zero.

#include "BanquetTestSupport.h"

#include "client/gameData/banquet/banquetRules.h"
#include "client/ui/popup/popupArgs.h"

namespace {

using namespace banquettest;

// Drives the banquet hall's panels with hand-made server data and compares what they show and
// send. A test opens the hall, then either passes a filled struct to openPanel or taps a button
// and feeds the answering bytes through reply. The fixture records opened popups, toasts and sent
// requests, so a step that must see only its own popup clears that record first. The pure rules
// for the refresh price, the search number and the ranking place are also called directly with
// their boundary values.
game::sc_Party_GetShop shop(std::int32_t used, std::int64_t countdown, std::vector<std::int32_t> sids) {
    game::sc_Party_GetShop s;
    s.flashcount = used;
    s.countdown = countdown;
    s.shopscore = 2500;
    int pos = 0;
    for (std::int32_t sid : sids) {
        game::p_partyshopitem slot;
        slot.pos = ++pos;
        slot.sid = sid;
        slot.buycount = 3;
        s.items.push_back(slot);
    }
    return s;
}

// The fields go out in the order the client reads them: refreshes used, countdown in milliseconds,
// shop points, then the number of goods, here none. One used refresh is what makes the panel show
// 3/4 after this reply.
void writeShop(host::ByteBuffer& b) {
    b.WriteInt(1);
    b.WriteLong(600'000);
    b.WriteInt(900);
    b.WriteShort(0);
}

TEST_F(BanquetTest, TheRefreshPriceTakesTheLastPricePastTheList) {
    // t_global 34 ships "20,50,100,200".
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 20}, {1, 50}, {3, 200}, {4, 200}, {9, 200}};
    // The count of refreshes already used picks the price, starting at zero: 1 gives 50 and 3
    // gives the final entry, 200. Counts 4 and 9 lie past the end and stay at 200.
    for (auto [used, price] : cases) EXPECT_EQ(game::banquetRules::refreshCost(used), price) << used;
}

TEST_F(BanquetTest, TheShopPricesEitherRowOfAnItemAlikeAndLeavesOutGoodsTheTableLacks) {
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    // Goods 4242 is the one the table lacks, so three goods make two rows, and 5222 moves up into
    // the second.
    w->openPanel("Exchange", game::makeArgs(shop(1, 600'000, {5716, 4242, 5222})));
    const auto rows = cells(*w, "nodeExchange/nodeWindow/list");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(cellText(rows[0], "txtPrice"), "2000积分");
    EXPECT_EQ(cellText(rows[0], "txtName"), "翰林令");
    EXPECT_EQ(cellText(rows[1], "txtPrice"), "100积分");
    // One refresh used of four leaves three; the 600,000 milliseconds below read as ten minutes.
    EXPECT_EQ(text(*w, "nodeExchange/nodeWindow/txtRefresh"), "今日刷新次数：3/4");
    EXPECT_EQ(text(*w, "nodeExchange/nodeWindow/txtAuto"), "自动刷新：00:10:00");
    EXPECT_FALSE(shown(*w, "nodeExchange/nodeWindow/txtTip")) << "the tip from VIP 3 on";
}

TEST_F(BanquetTest, APaidRefreshAsksFirstAndAFreeOneDoesNot) {
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    // Three used refreshes leave one, at the fourth price, 200, so the button still works and has
    // a price to ask about.
    w->openPanel("Exchange", game::makeArgs(shop(3, 600'000, {5222})));
    ASSERT_TRUE(tap(*w, "nodeExchange/nodeWindow/btnRefresh"));
    const game::OpenArgs* ask = lastOpened("uiPopupUse");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(game::popupArgs::text(*ask, 2), "是否花费200元宝刷新商店？");
    // Nothing may go to the server while the question is still open.
    EXPECT_EQ(sentOf(1600, 11), 0u);
    // Without this the first tap's popup would still be found below and the free refresh would
    // seem to ask.
    opened->clear();
    auto* ex = w->panelAs<game::UIBanquetExchange>("Exchange");
    // The price is set on the panel itself because no count of used refreshes gives zero; the
    // lowest listed price is 20.
    ex->m_refreshCost = 0;
    ASSERT_TRUE(tap(*w, "nodeExchange/nodeWindow/btnRefresh"));
    EXPECT_EQ(lastOpened("uiPopupUse"), nullptr);
    EXPECT_EQ(sentOf(1600, 11), 1u);
    // No refresh left: refused before any price.
    ex->m_flashcount = 4;
    ASSERT_TRUE(tap(*w, "nodeExchange/nodeWindow/btnRefresh"));
    EXPECT_EQ(toasts().back(), "今日刷新次数已用完");
}

TEST_F(BanquetTest, TheAutomaticRefreshAsksOnceUntilItsReplyAndThenCountsDownAgain) {
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    // The countdown is 2,000 milliseconds, so the first second passes without a request and the
    // next five run well past zero.
    w->openPanel("Exchange", game::makeArgs(shop(0, 2000, {5222})));
    run(1.0);
    EXPECT_EQ(sentOf(1600, 8), 0u);
    run(5.0);
    EXPECT_EQ(sentOf(1600, 8), 1u) << "one request, not one a frame";
    // The reply brings a new countdown of 600 seconds. Five seconds later 595 remain, shown as
    // 00:09:55, and the request count, which covers the whole test, is still one.
    reply(1600, 8, writeShop);
    EXPECT_EQ(text(*w, "nodeExchange/nodeWindow/txtRefresh"), "今日刷新次数：3/4");
    run(5.0);
    EXPECT_EQ(sentOf(1600, 8), 1u);
    EXPECT_EQ(text(*w, "nodeExchange/nodeWindow/txtAuto"), "自动刷新：00:09:55");
}

TEST_F(BanquetTest, EnemyRowsShowTheDisruptionTwiceAndArrivalsSumTheirPoints) {
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    game::sc_Party_GetRecord rec;
    game::p_partyenemy e;
    e.time = 1'767'398'400'000LL;
    e.id = kHost;
    e.name = "王尚书";
    e.type = 4;
    rec.enemies = {e};
    game::p_partyrecord r;
    r.time = 1'767'398'400'000LL;
    r.type = 2;
    r.guestcount = 21;
    r.enemycount = 3;
    r.score = -12000;
    // Zero is written with a plus sign, so the record's row ends in +0.
    r.shopscore = 0;
    rec.record = {r};
    w->openPanel("Logs", game::makeArgs(rec));
    answerDoubling();
    auto records = cells(*w, "nodeLogs/nodeWindow/listRecord");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(cellText(records[0], "txtTitle"), "张大人举办的官宴，宾客21位，捣乱3位");
    EXPECT_EQ(cellText(records[0], "txtScore"), "宴会积分-12000，商店积分+0");
    // The panel opens on the records; the enemy list is read only after switching to the second
    // tab.
    w->panelAs<game::UIBanquetLogs>("Logs")->onSelect(1);
    auto enemies = cells(*w, "nodeLogs/nodeWindow/listEnemy");
    ASSERT_EQ(enemies.size(), 1u);
    // The entry is given no points, only type 4, and the row shows the same loss of 1000 for
    // banquet and shop points.
    EXPECT_EQ(cellText(enemies[0], "txtTitle"),
              "<color=#FF4B4B>王尚书消耗1份捣乱符，宴会积分减少1000</color>");
    EXPECT_EQ(cellText(enemies[0], "txtScore"), "宴会积分-1000，商店积分-1000");

    // The first case sums -1000 and 1000 to zero, which takes the plus sign but the red colour;
    // only the sum of 500 is green. The guest of kind 4 is the one counted as a disruption.
    struct Case {
        std::vector<game::p_party_guest> arrivals;
        const char* title;
    } cases[] = {
        {{guest(1, 0, "甲", 4, -1000), guest(2, 1, "乙", 3, 1000)},
         "新到宾客2位，其中捣乱1位，积分合计<color=#FF4B4B>+0</color>"},
        {{guest(3, 2, "丙", 2, 500)}, "新到宾客1位，其中捣乱0位，积分合计<color=#15BF0F>+500</color>"},
    };
    for (const Case& c : cases) {
        w->openPanel("Message", game::makeArgs(c.arrivals));
        answerDoubling();
        EXPECT_EQ(text(*w, "nodeMessage/nodeWindow/txtTitle"), c.title);
        EXPECT_EQ(cells(*w, "nodeMessage/nodeWindow/list").size(), c.arrivals.size())
            << "only the new entries";
    }
}

TEST_F(BanquetTest, TheSearchFieldTakesWholeNumbersAboveZeroOfThirteenDigits) {
    // Signs, spaces, points and letters are refused, not skipped over. Leading zeros are allowed
    // within the thirteen digits, so the padded 7 reads as 7, and the largest value needs 64 bits.
    struct Case {
        const char* typed;
        std::optional<std::int64_t> sent;
    } cases[] = {{"", std::nullopt},
                 {"0", std::nullopt},
                 {"-5", std::nullopt},
                 {"12a", std::nullopt},
                 {"1.5", std::nullopt},
                 {" 7", std::nullopt},
                 {"00000000000000", std::nullopt},
                 {"0000000000007", 7},
                 {"9999999999999", 9'999'999'999'999LL}};
    for (const Case& c : cases) EXPECT_EQ(game::banquetRules::readSearchId(c.typed), c.sent) << c.typed;
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnSearch"));
    auto* input = w->getCom<engine::InputField>("nodeQuery/nodeWindow/input");
    ASSERT_NE(input, nullptr);
    input->setText("12345678901234567");
    EXPECT_EQ(input->text(), "1234567890123") << "13 characters at most";
    // The field itself takes letters, so the refusal comes from the query button, before any
    // request is sent.
    input->setText("abc");
    ASSERT_TRUE(tap(*w, "nodeQuery/nodeWindow/btnQuery"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"请输入正确的宴会编号"});
    EXPECT_EQ(sentOf(1600, 1), 0u);
}

TEST_F(BanquetTest, TheSearchTellsAnEndedBanquetFirstThenTheOwnOneThenNone) {
    struct Case {
        const char* name;
        std::int8_t state;
        std::int64_t id;
        const char* box;
        const char* toast;
        bool join;
    } cases[] = {
        {"the own ended banquet", 2, kMe, "该宴会已经结束", nullptr, false},
        {"the own running banquet", 1, kMe, nullptr, "不能查找自己的宴会", false},
        {"none open", 0, kHost, nullptr, "该玩家暂未举办宴会", false},
        {"found", 1, kHost, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A box left from the ended banquet's case would otherwise be found in the later cases,
        // which expect none.
        opened->clear();
        auto w = openHall(hall());
        ASSERT_TRUE(w);
        ASSERT_TRUE(tap(*w, "nodeOutdoor/btnSearch"));
        w->getCom<engine::InputField>("nodeQuery/nodeWindow/input")->setText(std::to_string(c.id));
        ASSERT_TRUE(tap(*w, "nodeQuery/nodeWindow/btnQuery"));
        // State 2 wins over the own id: the first two cases differ only in state, yet one gives
        // the box and the other the toast.
        reply(1600, 1, [&](host::ByteBuffer& b) {
            b.WriteByte(c.state);
            b.WriteLong(c.id);
            b.WriteUTF("王尚书");
            b.WriteShort(2);
            b.WriteShort(4);
            // This time is in seconds, unlike the shop's countdown in milliseconds: 90 shows as
            // 00:01:30.
            b.WriteLong(90);  // seconds
        });
        const game::OpenArgs* box = lastOpened("uiPopupSingleConfirm");
        // Both sides are empty when no box is expected, so an unwanted box fails as well as a
        // missing one.
        EXPECT_EQ(box ? game::popupArgs::text(*box, 0) : std::nullopt,
                  c.box ? std::optional<std::string>(c.box) : std::nullopt);
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(shown(*w, "nodeQuery/nodeWindow/btnJoin"), c.join);
        if (c.join) {
            EXPECT_EQ(text(*w, "nodeQuery/nodeWindow/txtGuests"), "宾客：4/50");
            EXPECT_EQ(text(*w, "nodeQuery/nodeWindow/txtTime"), "剩余时间：00:01:30");
        }
        close("UIBanquet");
    }
}

// The hall's ranking button: the reply's rows numbered by place, the first three with a medal and
// in their colours, the rest plain; the own line with the player's name, place and points.
TEST_F(BanquetTest, TheRankingRowsWearMedalsAndColoursForTheFirstThree) {
    auto w = openHall(hall());
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeOutdoor/btnRank"));
    // The own place and points come ahead of the rows, but the own name is not among them; the
    // panel takes it from the player's data.
    reply(1600, 10, [](host::ByteBuffer& b) {
        b.WriteInt(4);     // the own place
        b.WriteInt(1500);  // the own points
        const std::pair<const char*, std::int64_t> rows[] = {
            {"甲", 9000}, {"乙", 8000}, {"丙", 7000}, {"张大人", 1500}};
        b.WriteShort(4);
        std::int64_t id = 1'000'000'000'301LL;
        for (const auto& [name, value] : rows) {
            b.WriteLong(id++);
            b.WriteUTF(name);
            b.WriteInt(3);
            b.WriteLong(value);
        }
    });
    ASSERT_TRUE(panelOpen(*w, "Rank"));
    EXPECT_EQ(text(*w, "nodeRank/nodeWindow/txtMyName"), "张大人");
    EXPECT_EQ(text(*w, "nodeRank/nodeWindow/txtMyRank"), "4");
    EXPECT_EQ(text(*w, "nodeRank/nodeWindow/txtMyValue"), "1500");
    const auto rows = cells(*w, "nodeRank/nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u);
    struct Row {
        bool medal;
        const char *sprite, *name, *value;
    };
    const Row expected[] = {
        {true, "com_paihang001", "<color=#FF4B4B>甲</color>", "<color=#FF4B4B>9000</color>"},
        {true, "com_paihang002", "<color=#F9D568>乙</color>", "<color=#F9D568>8000</color>"},
        {true, "com_paihang003", "<color=#6BD068>丙</color>", "<color=#6BD068>7000</color>"},
        {false, "", "张大人", "1500"},
    };
    // The size check above keeps this index inside the four expected rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        const Row& e = expected[i];
        EXPECT_EQ(cellShown(rows[i], "imgMedal"), e.medal);
        EXPECT_EQ(cellShown(rows[i], "txtRank"), !e.medal);
        if (e.medal) {
            EXPECT_EQ(rows[i]->find("imgMedal")->getComponent<engine::Image>()->sprite, e.sprite);
        } else {
            // The fixed 4 holds because only the fourth row lacks a medal; a further plain row
            // would need its own place here.
            EXPECT_EQ(cellText(rows[i], "txtRank"), "4");
        }
        EXPECT_EQ(cellText(rows[i], "txtName"), e.name);
        EXPECT_EQ(cellText(rows[i], "txtValue"), e.value);
    }
}

TEST_F(BanquetTest, TheRankingPlaceAndTheResultsTotal) {
    // A place is shown only from 1 to 10000 and with points above zero: 10000 with 1 point passes,
    // while 10001, place 0 and place 12 with no points do not.
    struct Rank {
        std::int32_t myrank, myvalue;
        const char* shown;
    } ranks[] = {
        {0, 500, "未上榜"}, {10001, 500, "未上榜"}, {12, 0, "未上榜"}, {10000, 1, "10000"}, {12, 300, "12"}};
    for (const Rank& r : ranks)
        EXPECT_EQ(game::banquetRules::rankPlaceText(r.myrank, r.myvalue), r.shown)
            << r.myrank << "/" << r.myvalue;

    auto w = openHall(hall());
    ASSERT_TRUE(w);
    game::sc_Party_EnterMain ended;
    ended.state = 2;
    ended.type = 2;
    // The entry with id 0 and no name is neither counted nor listed, which leaves two guests.
    // Their 500 and -1000 make -500, and both totals show 0.
    ended.glist = {guest(kHost, 0, "王尚书", 2, 500), guest(0, 1, "", 1, 100),
                   guest(kHost + 1, 2, "钱捕头", 4, -1000)};
    w->openPanel("Reward", game::makeArgs(ended));
    answerDoubling();
    EXPECT_EQ(text(*w, "nodeReward/nodeWindow/txtTitle"), "官宴已结束");
    EXPECT_EQ(text(*w, "nodeReward/nodeWindow/txtGuests"), "共有2位宾客赴宴");
    EXPECT_EQ(text(*w, "nodeReward/nodeWindow/txtTotal"), "宴会总积分：0");
    EXPECT_EQ(text(*w, "nodeReward/nodeWindow/txtShop"), "获得商店积分：0");
    const auto rows = cells(*w, "nodeReward/nodeWindow/list");
    ASSERT_EQ(rows.size(), 2u);
    // Only the totals stop at zero; a guest's own row keeps its negative points.
    EXPECT_EQ(cellText(rows[1], "txtScore"), "<color=#FF4B4B>-1000</color>");
}

}  // namespace
