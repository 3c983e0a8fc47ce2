// The requests and replies of the activity shops, the group purchase and the VIP reward claim,
// byte by byte.
#include "activityshop/ActivityShopTestSupport.h"

#include "activity/ActivityTestSupport.h"
#include "client/common/sendMsg.h"
#include "client/message/recharge/welfareMsgs.h"

#include <functional>

namespace activityshoptest {
namespace {

using activitytest::decode;
using activitytest::jsonOf;
using Bytes = std::vector<std::uint8_t>;

class ActivityShopWireTest : public ActivityShopTest {};

// Each request goes through the real sendMsg, so the test checks the head as well as the fields.
TEST_F(ActivityShopWireTest, RequestsCarryTheirFieldsInOrder) {
    struct Case {
        const char* what;
        // A function and not a finished request, so that the message is built inside the loop,
        // just before it is sent.
        std::function<game::BuiltRequest()> build;
        int block, command;
        // The bytes expected after the head, high byte first. A string is a two-byte length and
        // its bytes, so "5,1" becomes 00 03 35 2C 31; the Int 2101 is 00 00 08 35 and 30401 is 00
        // 00 76 C1.
        Bytes fields;
    } cases[] = {
        {"mall list", [] { return game::cs_zy_shop_GET_INFO(1); }, 8200, 1, {}},
        {"mall buy", [] { return game::cs_zy_shop_BUY(2, "5,1"); }, 8200, 2, {0x00, 0x03, 0x35, 0x2C, 0x31}},
        {"unlimited list", [] { return game::cs_zy_shop_active(1); }, 8300, 1, {}},
        {"unlimited buy",
         [] { return game::cs_zy_shop_active_BUY(2, "12,10"); },
         8300,
         2,
         {0, 5, '1', '2', ',', '1', '0'}},
        {"group info", [] { return game::cs_GroupPurchase_GetInfo(57, 2101); }, 1800, 57, {0, 0, 0x08, 0x35}},
        {"group buy",
         [] { return game::cs_GroupPurchase_Buy(58, 2101, 30401); },
         1800,
         58,
         {0, 0, 0x08, 0x35, 0, 0, 0x76, 0xC1}},
        {"VIP reward",
         [] { return game::cs_playerGET_VIP_AWARD(4, 109); },
         7600,
         4,
         {0x00, 0x00, 0x00, 0x6D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count of one and the fixed index 0 below would hold for the first case
        // only.
        net->clearSent();
        game::gameTools::sendMsg(c.build());
        ASSERT_EQ(net->sentCount(), 1u);
        const Bytes& body = net->sent().front();
        const auto h = net->header(0);
        EXPECT_EQ(h.blockId, c.block);
        EXPECT_EQ(h.blockIdAgain, c.block);
        EXPECT_EQ(h.commandType, c.command);
        // The head takes ten bytes, and comparing all the rest also catches a surplus field at the
        // end.
        EXPECT_EQ(Bytes(body.begin() + 10, body.end()), c.fields);
        // {4, 109} ends with the command type and the row sid.
        if (c.block == 7600) {
            // The field is four bytes long, so the last six reach two bytes back into the head,
            // where the command type stands.
            EXPECT_EQ(Bytes(body.end() - 6, body.end()), (Bytes{0x00, 0x04, 0x00, 0x00, 0x00, 0x6D}));
        }
    }
}

// The two records look alike but differ in the width of one field. 70,000 is 00 01 11 70: read as
// a Short it would give 1 and push the later fields two bytes off. The other way round, 12 read as
// an Int would swallow the empty name's length and give 786,432.
TEST_F(ActivityShopWireTest, CountRemainIsAnIntInTheMallAndAShortInTheUnlimitedShop) {
    // 8201: sid 7, items {5952, 1}, countRemain 70000 as an Int, times -1, name "", gold, price
    // 5,000,000,000, original 0, type 4, VIP 0.
    const Bytes mall = {0,    0,                                               // result
                        0,    1,                                               // one goods
                        0,    0,    0,    7,                                   // sid
                        0,    2,    0,    0,    0x17, 0x40, 0,    0,    0, 1,  // items
                        0,    1,    0x11, 0x70,                                // countRemain
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,        // start, end
                        0,    0,                                               // name
                        0,    3,                                               // currency
                        0,    0,    0,    1,    0x2A, 0x05, 0xF2, 0x00,        // price
                        0,    0,    0,    0,    0,    0,    0,    0,           // originalPrice
                        4,    0,    0};                                        // type, minVipLevel
    // A reply's number is its block plus its command: 8200 and 1 give 8201, just as 1800 and 57
    // give 1857 further down.
    const auto r = decode(8201, mall);
    ASSERT_NE(r, nullptr);
    const auto* m = game::msgAs<game::sc_zy_shop_GET_INFO>(*r);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->shops.size(), 1u);
    EXPECT_EQ(m->shops[0].countRemain, 70'000);
    // Four FF bytes must come out as -1, so the times are signed.
    EXPECT_EQ(m->shops[0].startTime, -1);
    // Five billion does not fit in 32 bits, so this fails if the price is cut to an Int.
    EXPECT_EQ(m->shops[0].price, 5'000'000'000LL);
    EXPECT_EQ(m->shops[0].type, 4);

    // 8301: countRemain 12 as a Short, then name, currency, price, type, pay 650, payId 101, locked.
    const Bytes unlimitedGoods = {
        0, 0, 0,    1,    0, 0, 0, 3,    0, 2, 0, 0,    0x17, 0x40, 0, 0, 0, 10, 0, 12,  // countRemain
        0, 0, 0,    3,    0, 0, 0, 0,    0, 0, 1, 0x2C,  // name, currency, price 300
        0,                                               // type
        0, 0, 0x02, 0x8A, 0, 0, 0, 0x65, 0, 0};          // pay, payId, states
    const auto u = decode(8301, unlimitedGoods);
    ASSERT_NE(u, nullptr);
    const auto* s = game::msgAs<game::sc_zy_shop_active>(*u);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->shops.size(), 1u);
    EXPECT_EQ(s->shops[0].countRemain, 12);
    EXPECT_EQ(s->shops[0].price, 300);
    // 650 is 02 8A in the bytes. Since pay and payId differ, swapping the two would be noticed.
    EXPECT_EQ(s->shops[0].pay, 650);
    EXPECT_EQ(s->shops[0].payId, 101);
    EXPECT_EQ(s->shops[0].states, 0);
}

TEST_F(ActivityShopWireTest, ThePackRecordOfTheGroupPurchaseIsReadInWireOrder) {
    // The name's length counts UTF-8 bytes, not characters: one character, three bytes. The seven
    // Ints after it all hold different values, so two fields read in the wrong order cannot pass.
    const Bytes info = {0, 0, 0,    1,    0, 3, 0xE5, 0x9B, 0xA2,  // name "团"
                        0, 0, 0x76, 0xC1,                          // prizeid 30401
                        0, 0, 0x02, 0xA8,                          // baseprice 680
                        0, 0, 0,    1,                             // playerbuycount
                        0, 0, 0,    50,                            // backprice
                        0, 0, 0,    12,                            // buycount
                        0, 0, 0,    20,                            // nextbuycount
                        0, 0, 1,    0x2C};                         // nextbackprice 300
    const auto r = decode(1857, info);
    ASSERT_NE(r, nullptr);
    // Comparing the whole object also catches a field that is extra, missing or under another
    // name, which checks on single members would miss.
    const nlohmann::json j = jsonOf(*r);
    EXPECT_EQ(j, nlohmann::json::parse(R"({"result": 0, "info": [{"name": "团", "prizeid": 30401,
        "baseprice": 680, "playerbuycount": 1, "backprice": 50, "buycount": 12, "nextbuycount": 20,
        "nextbackprice": 300}]})"));
    // The buy reply carries the result and the pack's number but no counts, so a window needs a
    // new info request to learn them.
    const auto bought = decode(1858, Bytes{0, 0, 0, 0, 0x76, 0xC1});
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(jsonOf(*bought), nlohmann::json::parse(R"({"result": 0, "prizeid": 30401})"));
}

}  // namespace
}  // namespace activityshoptest
