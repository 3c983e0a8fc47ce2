// Block 2100 on the wire: each request byte by byte, each reply decoded field by field (64-bit
// silver, a multi-byte name), the rank's empty list, a refusal without fields, and a reply cut
// short dropped whole.

#include "TradeTestSupport.h"

#include "client/common/sendMsg.h"

#include <nlohmann/json.hpp>

namespace {

class TradeWireTest : public trade::TradeTest {
protected:
    // The bytes of the last sent message.
    std::vector<std::uint8_t> lastSent() const { return net->sent().back(); }
    // Builds the expected bytes by hand, apart from the client's encoder, so that a mistake there
    // cannot hide in both sides of the comparison. The header is 2100 twice, then the request id
    // and the command. `fields` adds the body and is left out for requests that have none.
    static std::vector<std::uint8_t> request(int uniqueId, int command,
                                             const std::function<void(host::ByteBuffer&)>& fields = {}) {
        host::ByteBuffer b;
        b.WriteShort(2100);
        b.WriteShort(2100);
        b.WriteInt(uniqueId);
        b.WriteShort(static_cast<std::int16_t>(command));
        if (fields) fields(b);
        return b.bytes();
    }
    // Sends the request and answers it; the decoded reply as JSON (null when nothing arrived).
    nlohmann::json exchange(const game::BuiltRequest& r, int command,
                            const std::function<void(host::ByteBuffer&)>& fields, int result = 0) {
        // Stays null unless one of the callbacks runs, which is how a dropped reply is told from a
        // refusal.
        nlohmann::json got;
        // Success and failure write to the same variable, so a caller sees what arrived whichever
        // way the dispatcher took.
        game::gameTools::sendMsg(
            r, [&](const game::MsgData& d) { d.toJson(got); },
            [&](const game::MsgData& d) { d.toJson(got); });
        // Answers the most recently sent message, so nothing else may be sent between the request
        // and this call.
        net->answerLast(2100, command, fields, result);
        return got;
    }
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. If the silver
    // passed through a double on its way, it would come out as 9007199254740992 and the comparison
    // would fail.
    const game::p_trade big = standing(10121, 9007199254740993, 7);
};

TEST_F(TradeWireTest, RequestsAreTheHeaderAndOnlyTheOneKeyCity) {
    game::gameTools::sendMsg(game::cs_TradeGET_INFO(1));
    // The expected id is read back from the network double after the send, so the test does not
    // depend on the number passed to the builder.
    EXPECT_EQ(lastSent(), request(net->lastUniqueId(), 1));
    game::gameTools::sendMsg(game::cs_TradeFIGHT(2));
    EXPECT_EQ(lastSent(), request(net->lastUniqueId(), 2));
    game::gameTools::sendMsg(game::cs_TradeGET_TOP_RANK(3));
    EXPECT_EQ(lastSent(), request(net->lastUniqueId(), 3));
    game::gameTools::sendMsg(game::cs_TradeONE_KEY_FIGHT(4, 10114));
    // The one-key request is the only one with a body: the target city as a single int behind the
    // header.
    EXPECT_EQ(lastSent(), request(net->lastUniqueId(), 4, [](host::ByteBuffer& b) { b.WriteInt(10114); }));
}

TEST_F(TradeWireTest, RepliesDecodeInWireOrder) {
    const nlohmann::json trade = {{"playerid", 100001},
                                  {"playerName", "新官"},
                                  {"tradeScore", 7},
                                  {"currentSid", 10121},
                                  {"money", 9007199254740993}};
    auto info = exchange(game::cs_TradeGET_INFO(1), 1, [&](host::ByteBuffer& b) { writeTrade(b, big); });
    EXPECT_EQ(info, (nlohmann::json{{"result", 0}, {"trade", trade}}));

    auto fight = exchange(game::cs_TradeFIGHT(2), 2, [&](host::ByteBuffer& b) {
        b.WriteBoolean(false);
        // 5,000,000,000 does not fit in 32 bits and 4,000,000,000 does not fit in a signed 32-bit
        // number, so a field read too narrow gives a wrong amount. The two also differ, which
        // shows up a swap.
        b.WriteLong(5000000000);
        b.WriteLong(4000000000);
        writeTrade(b, big);
        writeAward(b, 20);
    });
    EXPECT_EQ(fight["isWin"], false);
    EXPECT_EQ(fight["costMoney"], 5000000000);
    EXPECT_EQ(fight["nowTradeMoney"], 4000000000);
    EXPECT_EQ(fight["trade"], trade);
    EXPECT_EQ(fight["award"]["gold"], 20);

    auto oneKey = exchange(game::cs_TradeONE_KEY_FIGHT(4, 10122), 4, [&](host::ByteBuffer& b) {
        writeTrade(b, big);
        writeAward(b, 60);
        // Here the cost comes behind the trade and the award, while the fight reply puts it in
        // front of them. It decodes correctly only if both records consumed exactly their own
        // bytes.
        b.WriteLong(6000000000);
        b.WriteShort(3);
    });
    EXPECT_EQ(oneKey["trade"], trade);
    EXPECT_EQ(oneKey["award"]["gold"], 60);
    EXPECT_EQ(oneKey["costMoney"], 6000000000) << "after the two records";
    EXPECT_EQ(oneKey["winCount"], 3);

    auto rank = exchange(game::cs_TradeGET_TOP_RANK(3), 3, [](host::ByteBuffer& b) {
        // A zero count is the whole list. The rank and score follow at once, and -1 checks that
        // the rank is read as signed.
        b.WriteShort(0);
        b.WriteInt(-1);
        b.WriteInt(12);
    });
    EXPECT_EQ(rank, (nlohmann::json{
                        {"result", 0}, {"trade", nlohmann::json::array()}, {"myRank", -1}, {"myScore", 12}}));
}

TEST_F(TradeWireTest, ARefusalCarriesNothingAndAShortReplyIsDropped) {
    auto refused = exchange(game::cs_TradeFIGHT(2), 2, {}, 103);
    // The whole object is compared, so a refusal that also listed default values for the trade or
    // award fields would fail.
    EXPECT_EQ(refused, (nlohmann::json{{"result", 103}}));
    allowError("2101");
    // The body ends after the player id, with the name, score, city and silver still to be read.
    // Neither callback runs, so the result keeps its initial null.
    auto cut = exchange(game::cs_TradeGET_INFO(1), 1, [](host::ByteBuffer& b) { b.WriteLong(1); });
    EXPECT_TRUE(cut.is_null()) << "no listener sees a message cut short";
}

}  // namespace
