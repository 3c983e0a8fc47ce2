// The direct-buy prompt and block 7800 commands 3 and 4: the price ladder and the batch's stops
// (purchases left, the caller's cap, the gold), the refusals that send nothing, the order of a
// success (callback, then the daily count, then the close), and the request bytes.

#include "popup/PopupTestSupport.h"

#include "client/message/directBuy/directBuyMsgs.h"
#include "client/ui/popup/UIPopupGouMaiTiShi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::UIPopupGouMaiTiShi;
namespace directBuy = game::directBuy;

// Checks the pure price and batch rules without a window or a network.
TEST(DirectBuyRules, PriceLadderAndBatchStops) {
    const std::array<std::int64_t, 3> prices{10, 20, 50};
    // Purchases are counted from 1, so purchase 1 costs the first price and purchase 3 the third.
    EXPECT_EQ(directBuy::getCostWithCount(prices, 1), 10);
    EXPECT_EQ(directBuy::getCostWithCount(prices, 3), 50);
    EXPECT_EQ(directBuy::getCostWithCount(prices, 9), 50) << "past the end: the last price";
    EXPECT_EQ(directBuy::getCostWithCount({}, 1), std::nullopt);

    // Inputs are the purchases already made, the day's maximum, the gold and the caller's optional
    // cap. Expected are the purchases left, the price of the next one, and the size and cost of
    // the batch.
    struct Case {
        const char* name;
        std::int64_t used, max, gold;
        std::optional<std::int64_t> cap;
        std::int64_t cur, once, batch, batchCost;
    };
    // With 60 gold the batch takes 10 and 20, and the third price would bring it to 80, so it
    // stops at 2 for 30. The cap and the gold limit the batch alone: purchases left stay 6 in
    // those rows. The next price is given even when nothing can be bought, as with 8 used, where
    // it is the last price, 50.
    const Case cases[] = {
        {"all six for 10+20+50x4", 0, 6, 1000, std::nullopt, 6, 10, 6, 230},
        {"the caller's cap", 0, 6, 1000, 1, 6, 10, 1, 10},
        {"the third would pass the gold", 0, 6, 60, std::nullopt, 6, 10, 2, 30},
        {"four bought: the fifth price next", 4, 6, 1000, std::nullopt, 2, 50, 2, 100},
        {"none allowed", 0, 0, 1000, std::nullopt, 0, 10, 0, 0},
        {"more used than allowed is none left, not negative", 8, 6, 1000, std::nullopt, 0, 50, 0, 0},
        {"no gold for even one", 0, 6, 5, std::nullopt, 6, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const directBuy::Plan p = directBuy::plan(prices, c.used, c.max, c.gold, c.cap);
        EXPECT_EQ(p.curCount, c.cur) << c.name;
        EXPECT_EQ(p.onceCost, c.once) << c.name;
        EXPECT_EQ(p.batchCount, c.batch) << c.name;
        EXPECT_EQ(p.batchCost, c.batchCost) << c.name;
    }
    EXPECT_EQ(directBuy::plan({}, 0, 6, 1000, std::nullopt).curCount, 0) << "no prices: nothing to buy";
}

class DirectBuyTest : public test::PopupTest {
protected:
    // Uses EXPECT because the ASSERT macros of GoogleTest return from the function and cannot be
    // used in a constructor.
    DirectBuyTest() {
        // Rows 86 to 90 share one ladder, so the numbers do not depend on which of kinds 24 to 28
        // a test picks. Rows 18 and 19 are the colours for some purchases left and for none.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_global", R"({"columns":["n_sid","value"],"rows":[
            [18,"<color=#15BF0F>%s</color>"],[19,"<color=#FF4B4B>%s</color>"],
            [86,"10,20,50"],[87,"10,20,50"],[88,"10,20,50"],[89,"10,20,50"],[90,"10,20,50"],[91,"100,200"]]})"));
        store().playerInfo.vipLv = 0;
        store().playerInfo.gold = 1000;
    }

    // Opens the prompt with a callback that notes each count bought and the day's count at that
    // moment.
    std::shared_ptr<UIPopupGouMaiTiShi> open(int kind, std::int64_t item,
                                             std::optional<std::int64_t> cap = {}) {
        // The kind is captured by value, because the callback runs long after this function has
        // returned.
        game::PopupCountOnlyCallback cb = [this, kind](std::int64_t n) {
            bought.push_back(n);
            dailyWhenCalled = store().getPlayerDailyStatesByKey(kind, 0);
        };
        game::OpenArgs args = game::makeArgs(item, kind, std::int64_t{0}, cb);
        // The cap is unwrapped first, so that the std::any holds a plain integer and not an
        // optional. Without a cap an empty std::any fills the place.
        args.emplace_back(cap ? std::any(*cap) : std::any{});
        game::uiMgr->openUI("UIPopupGouMaiTiShi", true, std::move(args));
        frame();
        return top<UIPopupGouMaiTiShi>("UIPopupGouMaiTiShi");
    }
    static bool batchShown(UIPopupGouMaiTiShi& w) { return w.getObj("nodeWindow/btnBatch")->activeSelf(); }
    // The reply to a request of command 3 or 4 (key 7803 or 7804).
    void reply(int key, int uniqueId, int result) {
        // The command is the key less 7800, so 7803 answers command 3. A refusal, and a success of
        // command 4, consist of the head alone.
        host::ByteBuffer message = test::FakeNetwork::replyHead(7800, uniqueId, key - 7800, result);
        if (result == 0 && key == 7803)
            for (int i = 0; i < 122; ++i) message.WriteByte(0);  // an empty reward record
        feed(std::move(message));
    }

    std::vector<std::int64_t> bought;
    // Starts at -1, so that a 0 shows both that the callback ran and that no count had been
    // written by then.
    std::int32_t dailyWhenCalled = -1;
};

TEST_F(DirectBuyTest, OpeningShowsThePriceLadderAndTheDayLeft) {
    auto prompt = open(24, 5711);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(text(*prompt, "nodeWindow/btnOnce/txtCost"), "10");
    // Six purchases cost 10 + 20 + 50 x 4 = 230, and the 1000 gold covers them.
    EXPECT_EQ(text(*prompt, "nodeWindow/btnBatch/txtCost"), "230");
    EXPECT_EQ(text(*prompt, "nodeWindow/btnBatch/txtCancel"), game::lang(30844, std::int64_t{6}));
    EXPECT_TRUE(batchShown(*prompt));
    const std::string line = text(*prompt, "nodeWindow/txtCiShuNum");
    // The number left is wrapped in the format of row 18; when it is 0, the format of row 19 is
    // used.
    EXPECT_NE(line.find("<color=#15BF0F>6</color>"), std::string::npos) << line;
    EXPECT_NE(line.find("6"), std::string::npos);
    EXPECT_EQ(text(*prompt, "nodeWindow/nodeWuPin/txtName"), game::itemData->get(5711)->name);
    run(0.3);
    EXPECT_FLOAT_EQ(prompt->getObj("nodeWindow")->scale().x, 1.0f) << "popped in";

    prompt->closeSelf();
    prompt = open(24, 5711, 1);
    EXPECT_FALSE(batchShown(*prompt)) << "a cap of 1 buys one: no batch button";
    prompt->closeSelf();
    // The numbers are worked out when the prompt opens, so the changed gold is tested with a newly
    // opened one.
    store().playerInfo.gold = 60;
    prompt = open(24, 5711);
    EXPECT_EQ(prompt->numbers.batchCount, 2);
    EXPECT_EQ(text(*prompt, "nodeWindow/btnBatch/txtCost"), "30");
}

TEST_F(DirectBuyTest, RefusalsSendNothingAndKeepThePromptOpen) {
    auto prompt = open(29, 5956);  // VIP 0 may buy no banquet seats
    ASSERT_NE(prompt, nullptr);
    // The maximum is 0 at this VIP level, so the press below is refused for want of purchases
    // although 1000 gold is there.
    EXPECT_EQ(prompt->numbers.maxCount, 0);
    EXPECT_FALSE(batchShown(*prompt));
    EXPECT_NE(text(*prompt, "nodeWindow/txtCiShuNum").find("<color=#FF4B4B>0</color>"), std::string::npos);
    tap(*prompt, "nodeWindow/btnOnce");
    EXPECT_TRUE(shown().has(game::uiHookName::kAlert, game::lang(30458)));
    EXPECT_EQ(net_.sentCount(), 0u);
    EXPECT_TRUE(prompt->isOpen());
    prompt->closeSelf();

    // The reverse case: purchases are left, but 5 gold is less than the first price of 10. The
    // alert is a different one.
    store().playerInfo.gold = 5;
    prompt = open(25, 5711);
    tap(*prompt, "nodeWindow/btnOnce");
    EXPECT_TRUE(shown().has(game::uiHookName::kAlert, game::lang(11102)));
    EXPECT_EQ(net_.sentCount(), 0u);
    EXPECT_TRUE(prompt->isOpen());
}

TEST_F(DirectBuyTest, SuccessCallsBackThenCountsTheDayThenCloses) {
    auto prompt = open(26, 5902);
    tap(*prompt, "nodeWindow/btnBatch");
    ASSERT_EQ(net_.sentCount(), 1u);
    const auto head = net_.header(0);
    EXPECT_EQ(head.blockId, 7800);
    EXPECT_EQ(head.commandType, 3);

    // The refusal must leave no trace: no callback, no count and an open prompt.
    reply(7803, head.uniqueId, 7);  // refused: the common handler, the prompt stays
    EXPECT_TRUE(prompt->isOpen());
    EXPECT_TRUE(bought.empty());
    // Asked without a default, the store answers nullopt, which means that no entry exists and not
    // that it is 0.
    EXPECT_EQ(store().getPlayerDailyStatesByKey(26), std::nullopt);

    prompt->closeSelf();
    // The cap of 4 cuts the batch from 6 to 4, which leaves 2 for the last check.
    prompt = open(26, 5902, 4);
    tap(*prompt, "nodeWindow/btnBatch");
    // The id of the newest request is needed here, since the refused one came before it.
    reply(7803, net_.lastUniqueId(), 0);
    EXPECT_EQ(bought, std::vector<std::int64_t>{4});
    EXPECT_EQ(dailyWhenCalled, 0) << "the callback runs before the day's count is written";
    // Had the count been written before the call, the callback would have noted 4 and not 0.
    EXPECT_EQ(store().getPlayerDailyStatesByKey(26), 4);
    EXPECT_FALSE(prompt->isOpen());

    prompt = open(26, 5902);
    // The prompt reads the stored 4, so 6 - 4 = 2 are left, and the fifth purchase lies past the
    // ladder's end at the last price.
    EXPECT_EQ(prompt->numbers.curCount, 2) << "four fewer left";
    EXPECT_EQ(text(*prompt, "nodeWindow/btnOnce/txtCost"), "50") << "the fifth price";
}

TEST_F(DirectBuyTest, BanquetSeatsUseCommandFour) {
    // Kind 29 has its own price row, 91, whose first price of 100 is covered by the 1000 gold.
    store().playerInfo.vipLv = 1;  // one seat a day
    auto prompt = open(29, 5956);
    tap(*prompt, "nodeWindow/btnOnce");
    ASSERT_EQ(net_.sentCount(), 1u);
    EXPECT_EQ(net_.header(0).commandType, 4);
    reply(7804, net_.header(0).uniqueId, 0);
    EXPECT_EQ(bought, std::vector<std::int64_t>{1});
    EXPECT_EQ(store().getPlayerDailyStatesByKey(29), 1);
}

TEST_F(DirectBuyTest, RequestsAreByteExact) {
    // The eight bytes of the third field all differ, so a wrong byte order or a cut to 32 bits
    // would show.
    game::cs_DIRECT_BUY_ITEM(3, 26, 5902, 0x0102030405060708LL, 4).send();
    game::cs_DIRECT_BUY_ITEM_JOIN_PARTY(4, 2).send();
    ASSERT_EQ(net_.sentCount(), 2u);
    // The ids are given out when sending, so they are read back from the headers and not written
    // into the expected bytes.
    const int id1 = net_.header(0).uniqueId;
    const int id2 = net_.header(1).uniqueId;
    // Highest byte first, so 5902 becomes 0, 0, 0x17, 0x0E.
    auto be32 = [](int v) {
        return std::vector<int>{(v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF};
    };
    // The block id 7800 is 0x1E78 and stands at the start twice, followed by the four-byte request
    // id.
    std::vector<int> first = {0x1E, 0x78, 0x1E, 0x78};
    for (int b : be32(id1)) first.push_back(b);
    // Two bytes of command, then the fields in the order of the constructor: 26 and 5902 in four
    // bytes each, the long value in eight and the count 4 in four.
    for (int b : {0x00, 0x03, 0, 0, 0, 26, 0, 0, 0x17, 0x0E, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 4})
        first.push_back(b);
    std::vector<int> second = {0x1E, 0x78, 0x1E, 0x78};
    for (int b : be32(id2)) second.push_back(b);
    // The request of command 4 carries a single four-byte field after the command.
    for (int b : {0x00, 0x04, 0, 0, 0, 2}) second.push_back(b);
    auto asBytes = [](const std::vector<int>& v) {
        std::vector<std::uint8_t> out;
        for (int b : v) out.push_back(static_cast<std::uint8_t>(b));
        return out;
    };
    EXPECT_EQ(net_.sent()[0], asBytes(first));
    EXPECT_EQ(net_.sent()[1], asBytes(second));
    EXPECT_TRUE(log().contains("buyItemType")) << "fields logged by name";
    EXPECT_TRUE(log().contains("targetId"));
}

TEST_F(DirectBuyTest, RepliesDecodeWholeOrAreDropped) {
    int calls = 0;
    // Adds 1 just when the message really is the decoded reply type, so a call with something else
    // would not count.
    game::cs_DIRECT_BUY_ITEM(3, 24, 5711, 0, 1).send([&](const game::MsgData& d) {
        calls += game::msgAs<game::sc_DIRECT_BUY_ITEM>(d) != nullptr;
    });
    host::ByteBuffer shortReply = test::FakeNetwork::replyHead(7800, net_.lastUniqueId(), 3, 0);
    // The full record is 122 bytes, so this reply breaks off within its last field.
    for (int i = 0; i < 121; ++i) shortReply.WriteByte(0);  // one byte short of the record
    feed(std::move(shortReply));
    EXPECT_EQ(calls, 0) << "a reply that ends early is dropped whole";
    // Answers the same request id again. A dropped reply must leave the request waiting, or the
    // whole one would find no callback.
    reply(7803, net_.lastUniqueId(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(takeError("ends before its fields do")) << "the short reply is logged";
}

}  // namespace

namespace {

// Derives from the plain popup fixture, as each test here loads a price table of its own.
class DirectBuyKindsTest : public test::PopupTest {};

TEST_F(DirectBuyKindsTest, EachKindTakesItsOwnPriceRowAndVipColumn) {
    // Each price equals the kind that should read it: row 89 holds 24 and row 86 holds 28. A kind
    // that reads the wrong row then shows the number of another kind.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_global", R"({"columns":["n_sid","value"],"rows":[
        [86,"28"],[87,"27"],[88,"26"],[89,"24"],[90,"25"],[91,"29"]]})"));
    struct Case {
        int kind;
        std::int64_t price;
        std::int64_t maxAtVip1;  // the shipped t_vip row 1
    };
    // The daily maximum comes from the VIP table: 9 for kinds 24 to 28, but 1 for kind 29.
    for (const Case& c : {Case{24, 24, 9}, Case{25, 25, 9}, Case{26, 26, 9}, Case{27, 27, 9}, Case{28, 28, 9},
                          Case{29, 29, 1}}) {
        EXPECT_EQ(directBuy::prices(c.kind), std::vector<std::int64_t>{c.price}) << c.kind;
        EXPECT_EQ(directBuy::dailyMaximum(c.kind, 1), c.maxAtVip1) << c.kind;
    }
    // 23 and 30 lie just outside the known kinds 24 to 29; they give a null config and an empty
    // price list.
    EXPECT_EQ(directBuy::kindConfig(23), nullptr);
    EXPECT_TRUE(directBuy::prices(30).empty());

    // Row 89 belongs to kind 24. The valid 10 in front of the x must not survive: one bad entry
    // empties the whole list, and the logged error names the table and the row.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_global",
                                                   R"({"columns":["n_sid","value"],"rows":[[89,"10,x"]]})"));
    EXPECT_TRUE(directBuy::prices(24).empty()) << "a broken price list allows nothing";
    EXPECT_TRUE(takeError("t_global 89"));
}

}  // namespace
