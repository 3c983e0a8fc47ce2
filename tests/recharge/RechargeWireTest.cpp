// The paid side's messages byte by byte: the requests of blocks 1900, 3300, 4000, 4500, 7600 and
// 8000, and the replies and pushes the client reads.
#include "recharge/RechargeTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/message/recharge/welfareMsgs.h"

#include <functional>

namespace rechargetest {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the recharge protocol in both directions through a fake network. Requests are built, sent
// and compared with literal bytes behind the header. Replies and pushes are fed in as raw fields,
// and the decoded result is read back from the shared rechargeData and gameDataManager. A reply
// answers a request already sent, so the reply tests first call the client function that sends it;
// a push needs no request and is taken in at poll.
class RechargeWireTest : public RechargeTest {};

TEST_F(RechargeWireTest, RequestsCarryTheirFieldsInWireOrder) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int block, command;
        // Numbers go out high byte first: 70000 is 0x00011170 and travels as 0, 1, 0x11, 0x70. A
        // string starts with a two-byte length that counts UTF-8 bytes, not characters, so "渠道7"
        // gives 3 + 3 + 1 = 7. An empty list means nothing follows the header.
        Bytes fields;
    } cases[] = {
        {"products",
         [] { return game::cs_charger_GET_INFOR(1, "渠道7"); },
         1900,
         1,
         {0x00, 0x07, 0xE6, 0xB8, 0xA0, 0xE9, 0x81, 0x93, 0x37}},
        {"direct charge", [] { return game::cs_charger_CHARGE(2, 101); }, 1900, 2, {0, 0, 0, 101}},
        {"order id",
         [] { return game::cs_charger_GET_QUORIN_ORDER_ID(3, 70000); },
         1900,
         3,
         {0, 1, 0x11, 0x70}},
        {"tokens",
         [] { return game::cs_chargerDB_NUY(9, 7500, 201); },
         4000,
         9,
         {0, 0, 0x1D, 0x4C, 0, 0, 0, 201}},
        {"gold pig", [] { return game::cs_GoldPig_GetInfo(1); }, 3300, 1, {}},
        {"one draw", [] { return game::cs_turntable(1, 10); }, 4500, 1, {0, 0, 0, 10}},
        {"ten draws", [] { return game::cs_turntable(2, 100); }, 4500, 2, {0, 0, 0, 100}},
        {"vip reward", [] { return game::cs_playerGET_VIP_AWARD(4, 128); }, 7600, 4, {0, 0, 0, 128}},
        {"first charge", [] { return game::cs_playerGET_FIRST_CHARGE_AWARD(8); }, 7600, 8, {}},
        {"week gift", [] { return game::cs_playerGET_VIP_WEEK_GIFT(12, 3); }, 7600, 12, {0, 3}},
        {"daily gifts", [] { return game::cs_playerGET_VIP_DAILY_GIFT_INFO(25); }, 7600, 25, {}},
        {"daily gift", [] { return game::cs_playerGET_VIP_DAILY_GIFT(26, 4); }, 7600, 26, {0, 4}},
        {"fund buy", [] { return game::cs_BUY_FUND(5, 7); }, 8000, 5, {0, 7}},
        {"fund take", [] { return game::cs_GET_FUND_AWARD(6, 8); }, 8000, 6, {0, 8}},
    };
    for (const Case& c : cases) {
        // Emptied each round, so that the count of 1 and the message at index 0 belong to this
        // case and not to the one before.
        net->clearSent();
        game::gameTools::sendMsg(c.build());
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        const Bytes& body = net->sent().front();
        const auto h = net->header(0);
        EXPECT_EQ(h.blockId, c.block) << c.name;
        EXPECT_EQ(h.blockIdAgain, c.block) << c.name;
        EXPECT_EQ(h.commandType, c.command) << c.name;
        // The fields start at byte 10, behind the header. Comparing to the very end also catches
        // surplus bytes or a field of the wrong width: gift level 3 must be the Short 0, 3 and not
        // an Int.
        EXPECT_EQ(Bytes(body.begin() + 10, body.end()), c.fields) << c.name;
    }
}

TEST_F(RechargeWireTest, TheProductListAndTheOrderIdAreReadInWireOrder) {
    service().getRechargeInfo();
    const Bytes fields = {
        0x00, 0x01,                              // one product
        0x00, 0x00, 0x00, 0x65,                  // sid 101
        0x00, 0x05, '9',  '0',  '5',  '5', '0',  // name
        0x00, 0x01, '7',                         // desc
        0x00, 0x02, 'i',  '1',                   // image
        0x00, 0x03, '6',  '4',  '8',             // price
        0x00, 0x00, 0x19, 0x50,                  // gold 6480
        0x00, 0x03, 0xE5, 0x95, 0x86,            // productID "商"
        0x0E,                                    // kind 14
        0x00, 0x00, 0x00, 0x01,                  // showGold
        0x00, 0x00, 0x00, 0x02,                  // backGold
        0x00, 0x00, 0x00, 0x03,                  // extraGold
        0x00, 0x00, 0x00, 0x04,                  // buyCount
        0x01,                                    // isBack
    };
    ASSERT_TRUE(net->answerLast(1900, 1, [&](host::ByteBuffer& b) {
        // The cast keeps the bits: 0xE5 is -27 as a signed byte and still goes out as 0xE5.
        for (std::uint8_t c : fields) b.WriteByte(static_cast<std::int8_t>(c));
    }));
    const auto& list = game::rechargeData->getRechargeData();
    ASSERT_EQ(list.size(), 1u);
    nlohmann::json j;
    list[0].toJson(j);
    // showGold to buyCount hold four different numbers, so reading two of these equally wide
    // neighbours in the wrong order fails here. The price stays text, while gold 0x1950 becomes
    // the number 6480 and the kind byte 0x0E comes out as monthCardType 14.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"sid":101,"name":"90550","desc":"7","image":"i1","price":"648",
        "gold":6480,"productID":"商","monthCardType":14,"showGold":1,"backGold":2,"extraGold":3,"buyCount":4,
        "isBack":true})"));
}

TEST_F(RechargeWireTest, PushesAndTheGoldPigReplyAreRead) {
    // 30004: reason Short, gold Long beyond 32 bits.
    net->inject(Bytes{0x75, 0x34, 0x00, 0x00, 0x00, 0xAC, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x05, 0xF2, 0x00});
    net->poll();
    // The eight bytes 0x000000012A05F200 are 5,000,000,000; a 32-bit read would keep the low half,
    // 705,032,704.
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 5'000'000'000LL);
    // 3301 through the login's gold pig step.
    game::rechargeData->initJinZhuData();
    // The Short is the length of tableitem, and its one entry takes the five fields after it. A
    // pos of -1 shows that the Int is read as signed.
    ASSERT_TRUE(net->answerLast(3300, 1, [](host::ByteBuffer& b) {
        b.WriteInt(3600);
        b.WriteInt(5);
        b.WriteInt(2);
        b.WriteShort(1);
        b.WriteInt(-1);
        b.WriteInt(5952);
        b.WriteInt(1);
        b.WriteInt(10);
        b.WriteBoolean(true);
    }));
    ASSERT_TRUE(game::rechargeData->getJinZhuData());
    nlohmann::json j;
    game::rechargeData->getJinZhuData()->toJson(j);
    EXPECT_EQ(j, nlohmann::json::parse(R"({"result":0,"tablecountdown":3600,"freecountdown":5,"flashcount":2,
        "tableitem":[{"pos":-1,"itemid":5952,"itemtype":1,"itemcount":10,"isable":true}]})"));
}

TEST_F(RechargeWireTest, ARefusedGoldPigReplyKeepsTheHeldState) {
    game::rechargeData->initJinZhuData();
    ASSERT_TRUE(net->answerLast(3300, 1, [](host::ByteBuffer& b) {
        b.WriteInt(1);
        b.WriteInt(2);
        b.WriteInt(3);
        b.WriteShort(0);
    }));
    game::rechargeData->initJinZhuData();
    // The trailing 5 turns this reply into a refusal with no body. The countdown of 1 from the
    // accepted reply above must survive it.
    ASSERT_TRUE(net->answerLast(3300, 1, {}, 5));
    ASSERT_TRUE(game::rechargeData->getJinZhuData());
    EXPECT_EQ(game::rechargeData->getJinZhuData()->tablecountdown, 1);
    EXPECT_EQ(toasts.size(), 1u) << "one error popup";
}

}  // namespace
}  // namespace rechargetest
