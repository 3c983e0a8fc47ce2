// The welfare and shop blocks byte by byte: each request's whole body (header, command, fields)
// and each reply read back from bytes written as the wire rules give them, including the shops'
// differing widths (a float price, a 32-bit or 16-bit remaining count, a 64-bit price).

#include "message/ClientTestSupport.h"

#include "client/message/ProtocolManager.h"
#include "client/message/shop/activityShopMsgs.h"
#include "client/message/shop/shopMsgs.h"
#include "client/message/welfare/welfareMsgs.h"
#include "items/ItemRecordSamples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Requests are checked by building the same bytes by hand with expected() and comparing; replies
// by writing the bytes by hand and passing them to the registered decoder. Neither way needs a
// connection.
class WelfareWireTest : public test::ClientTest {
protected:
    // decode() looks decoders up in the protocol map, so the modules must be loaded before a test
    // body runs.
    WelfareWireTest() { game::ProtocolManager::loadModules(); }

    // The built body, taken off its module.
    static Bytes body(const game::BuiltRequest& r) {
        EXPECT_TRUE(r);
        // A module without a buffer gives an empty body, which cannot match expected(), as that
        // holds at least the header.
        Bytes out = r.module->buffer ? r.module->buffer->bytes() : Bytes{};
        // The bytes are copied out first; dropping the buffer then keeps them out of the next
        // request built on the same module, and several cases share a block.
        r.module->buffer.reset();
        return out;
    }
    // The header every request starts with, then the fields.
    static Bytes expected(int block, int uniqueId, int command,
                          const std::function<void(host::ByteBuffer&)>& fields) {
        host::ByteBuffer b;
        b.WriteShort(static_cast<std::int16_t>(block));
        // The block number goes out twice, then the id and the command: 2 + 2 + 4 + 2 = 10 bytes
        // before the fields.
        b.WriteShort(static_cast<std::int16_t>(block));
        b.WriteInt(uniqueId);
        b.WriteShort(static_cast<std::int16_t>(command));
        if (fields) fields(b);
        return b.bytes();
    }
    // What the decoders read: the result, then (for 0) the fields; the dispatcher has read the
    // header before.
    static host::ByteBuffer resultHead(int result) {
        host::ByteBuffer b;
        b.WriteShort(static_cast<std::int16_t>(result));
        return b;
    }
    // Decodes a reply body through the registered decoder of its key.
    template <class T>
    std::unique_ptr<game::MsgData> decode(int key, const host::ByteBuffer& reply) {
        // The key is the block plus the command: 7600 and 3 give 7603, 8300 and 1 give 8301.
        const auto& protocol = game::ProtocolManager::state().protocol;
        auto it = protocol.find(key);
        EXPECT_NE(it, protocol.end()) << key;
        // ASSERT cannot be used in a function that returns a value, so a missing decoder is
        // reported above and ends here with null.
        if (it == protocol.end()) return nullptr;
        host::ByteBuffer in(reply.bytes());
        auto data = it->second.decode(in);
        EXPECT_FALSE(in.failed()) << key;
        // Together with the check above this pins the field widths: a decoder that reads too much
        // runs out of bytes, one that reads too little leaves some over.
        EXPECT_EQ(in.remaining(), 0u) << key;
        EXPECT_NE(dynamic_cast<T*>(data.get()), nullptr) << key;
        return data;
    }
};

TEST_F(WelfareWireTest, RequestsOfTheWelfareAndShopBlocks) {
    struct Case {
        const char* name;
        // A function rather than a finished request, so each is built in the loop only after
        // body() has emptied the buffer of the one before.
        std::function<game::BuiltRequest()> build;
        int block, command;
        std::function<void(host::ByteBuffer&)> fields;
    };
    const Case cases[] = {
        {"sign today", [] { return game::cs_playerGET_SIGN_AWARD(3, false); }, 7600, 3,
         [](host::ByteBuffer& b) { b.WriteByte(0); }},
        {"make up", [] { return game::cs_playerGET_SIGN_AWARD(3, true); }, 7600, 3,
         [](host::ByteBuffer& b) { b.WriteByte(1); }},
        {"cumulative", [] { return game::cs_playerGET_SIGN_EXTRA_AWARD(10); }, 7600, 10, {}},
        {"next day", [] { return game::cs_playerLOGIN_SECOND_DAY_AWARD(9); }, 7600, 9, {}},
        {"shop buy", [] { return game::cs_BUY(2, "5,3,9,2"); }, 7800, 2,
         [](host::ByteBuffer& b) {
             // A string goes out as a 16-bit length and then its bytes, with no terminator:
             // "5,3,9,2" has 7 characters, all ASCII, so 7 bytes.
             b.WriteShort(7);
             for (char c : std::string("5,3,9,2")) b.WriteByte(c);
         }},
        {"one-key buy", [] { return game::cs_shop_ONE_KEY_BUY(5); }, 7800, 5, {}},
        {"mall list", [] { return game::cs_zy_shop_GET_INFO(1); }, 8200, 1, {}},
        {"mall buy", [] { return game::cs_zy_shop_BUY(2, "7,1"); }, 8200, 2,
         [](host::ByteBuffer& b) {
             b.WriteShort(3);
             for (char c : std::string("7,1")) b.WriteByte(c);
         }},
        {"unlimited list", [] { return game::cs_zy_shop_active(1); }, 8300, 1, {}},
        {"unlimited buy", [] { return game::cs_zy_shop_active_BUY(2, "12,10"); }, 8300, 2,
         [](host::ByteBuffer& b) {
             b.WriteShort(5);
             for (char c : std::string("12,10")) b.WriteByte(c);
         }},
    };
    for (const Case& c : cases) {
        const game::BuiltRequest r = c.build();
        // The id is taken from the request itself, so the test checks where it stands in the
        // header and not which value it has.
        EXPECT_EQ(body(r), expected(c.block, r.uniqueId, c.command, c.fields)) << c.name;
    }
}

TEST_F(WelfareWireTest, SignRepliesCarryTheAwardAndTheDoubledPart) {
    host::ByteBuffer reply = resultHead(0);
    itemSamples::writeAward(reply, {.gold = 30});
    // Counts the awards that follow. Only the second award has items, so mixing up the two would
    // show in the checks below.
    reply.WriteShort(1);
    itemSamples::writeAward(reply, {.gold = 30, .items = {101, 2}});
    auto data = decode<game::sc_playerGET_SIGN_AWARD>(7603, reply);
    const auto* sign = dynamic_cast<game::sc_playerGET_SIGN_AWARD*>(data.get());
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->award.gold, 30);
    ASSERT_EQ(sign->vipAward.size(), 1u);
    EXPECT_EQ(sign->vipAward[0].itemList, (std::vector<std::int32_t>{101, 2}));
    // A refusal carries the result alone.
    auto refused = decode<game::sc_playerGET_SIGN_EXTRA_AWARD>(7610, resultHead(9203));
    // The two bytes of the result are the whole body, so decode() also proves that the decoder
    // stops there when the result is not 0.
    EXPECT_EQ(refused->result, 9203);
}

TEST_F(WelfareWireTest, GoodsRecordsOfTheThreeShops) {
    host::ByteBuffer shop = resultHead(0);
    shop.WriteShort(1);
    shop.WriteInt(12);
    // Counts the integers, not the item and amount pairs: 2 stands for the one pair 101, 3.
    shop.WriteShort(2);
    shop.WriteInt(101);
    shop.WriteInt(3);
    shop.WriteInt(10);
    shop.WriteInt(-1);
    shop.WriteInt(1'798'848'000);
    shop.WriteUTF("新春礼包");
    shop.WriteShort(3);
    shop.WriteFloat(88.5F);
    shop.WriteFloat(100.0F);
    shop.WriteByte(2);
    shop.WriteShort(4);
    shop.WriteUTF("GM1");
    shop.WriteInt(2);
    auto data = decode<game::sc_GET_INFO>(7801, shop);
    // The reference points into data, which must outlive it. A wrong type or an empty list throws
    // here, and gtest reports that as a failure.
    const auto& g = dynamic_cast<game::sc_GET_INFO&>(*data).shops.at(0);
    EXPECT_EQ(g.sid, 12);
    EXPECT_EQ(g.items, (std::vector<std::int32_t>{101, 3}));
    EXPECT_EQ(g.endTime, 1'798'848'000);
    EXPECT_EQ(g.name, "新春礼包");
    // 88.5 has an exact binary form, so comparing without a tolerance holds.
    EXPECT_EQ(g.price, 88.5F);
    EXPECT_EQ(g.bigType, "GM1");
    EXPECT_EQ(g.gmLevel, 2);

    host::ByteBuffer mall = resultHead(0);
    mall.WriteShort(1);
    mall.WriteInt(7);
    mall.WriteShort(0);
    // Too large for 16 bits: a short read would keep 100,000 - 65,536 = 34,464.
    mall.WriteInt(100'000);  // countRemain: 32 bits
    mall.WriteInt(-1);
    mall.WriteInt(-1);
    mall.WriteUTF("");
    mall.WriteShort(7402);
    // Above the 32-bit range, so a price cut to its low 32 bits would come out as 705,032,704.
    mall.WriteLong(5'000'000'000);
    mall.WriteLong(6'000'000'000);
    mall.WriteByte(4);
    mall.WriteShort(0);
    auto m = decode<game::sc_zy_shop_GET_INFO>(8201, mall);
    const auto& mg = dynamic_cast<game::sc_zy_shop_GET_INFO&>(*m).shops.at(0);
    EXPECT_EQ(mg.countRemain, 100'000);
    EXPECT_EQ(mg.price, 5'000'000'000);
    EXPECT_EQ(mg.currencyType, 7402);

    host::ByteBuffer unlimited = resultHead(0);
    unlimited.WriteShort(1);
    unlimited.WriteInt(1);
    unlimited.WriteShort(2);
    unlimited.WriteInt(102);
    unlimited.WriteInt(10);
    unlimited.WriteShort(3);  // countRemain: 16 bits
    unlimited.WriteUTF("无限资源");
    unlimited.WriteShort(102);
    // The price takes 64 bits here, while pay and payId below take 32 each; reading either at the
    // other's width shifts the fields after it.
    unlimited.WriteLong(300);
    unlimited.WriteByte(0);
    unlimited.WriteInt(600);
    unlimited.WriteInt(5);
    unlimited.WriteShort(0);
    auto u = decode<game::sc_zy_shop_active>(8301, unlimited);
    const auto& ug = dynamic_cast<game::sc_zy_shop_active&>(*u).shops.at(0);
    EXPECT_EQ(ug.countRemain, 3);
    EXPECT_EQ(ug.pay, 600);
    EXPECT_EQ(ug.payId, 5);
    EXPECT_EQ(ug.states, 0);
    // A refused list carries no goods.
    auto refused = decode<game::sc_zy_shop_active>(8301, resultHead(12));
    EXPECT_TRUE(dynamic_cast<game::sc_zy_shop_active&>(*refused).shops.empty());
}

}  // namespace
