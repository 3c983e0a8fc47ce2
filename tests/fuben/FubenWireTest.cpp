// Block 1500 byte by byte: the eight requests (the shop request built by the rank encoder with
// command 6, as the shop's own encoder would write it), and the replies read in wire order, a
// reply cut short dropped whole.

#include "FubenTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/shilianzhidi/provingMsgs.h"
#include "client/message/taofa/taofaMsgs.h"

#include <nlohmann/json.hpp>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks both directions at the level of raw bytes: a request is compared with the last message
// the net probe holds as sent, and a reply is written out by hand, delivered through the same
// probe and compared as the JSON of the decoded message. The unique id changes with the sends, so
// expected bytes take it from the probe instead of fixing it.
class FubenWireTest : public fubentest::FubenTest {
protected:
    // High byte first, whatever the machine's own order: an id of 258 becomes 00 00 01 02.
    static Bytes uid(int id) {
        return {static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    }
    // Joins the parts in the order given, so a case can keep header, id and fields apart and still
    // be compared as one message.
    static Bytes cat(std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    // Sends the request and answers it with these fields after a result of 0; the decoded
    // reply's JSON, or null when nothing reached the callback.
    nlohmann::json exchange(const game::BuiltRequest& request, int command, const Bytes& fields) {
        // Stays null unless the callback runs, which tells a dropped reply from one that was
        // decoded with empty fields.
        nlohmann::json got;
        // The callback holds got by reference, so the reply has to be delivered before this method
        // returns.
        game::gameTools::sendMsg(request, [&](const game::MsgData& d) { d.toJson(got); });
        host::ByteBuffer b;
        // A reply names block 1500 (05 DC) once, where a request names it twice, and repeats the
        // id of the request sent just above, so the send must come first. The command goes into a
        // single byte, which is enough for the commands used here.
        for (std::uint8_t c : cat({{0x05, 0xDC},
                                   uid(net->lastUniqueId()),
                                   {0x00, 0x00, 0x00, static_cast<std::uint8_t>(command), 0x00, 0x00},
                                   fields}))
            b.WriteByte(static_cast<std::int8_t>(c));
        // Delivered within the call, so got already has its final value on the next line.
        net->deliverNow(b);
        return got;
    }
};

// The whole message is compared, so a field of the wrong width fails just as a wrong value does.
// The army request's second argument takes two bytes (00 02), while a retainer's sid takes four:
// 1101 is 0x44D, written 00 00 04 4D. The token request has both widths, 1 as 00 01 and then 1103
// as 00 00 04 4F.
TEST_F(FubenWireTest, RequestsCarryTheirFieldsAfterTheHeader) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so each request is
        // built only when its own case runs.
        game::BuiltRequest (*build)();
        Bytes tail;  // command type and fields
    } cases[] = {
        {"state", [] { return game::cs_WarZone_GetNowWar(1); }, {0x00, 0x01}},
        {"enter the army", [] { return game::cs_WarZone_EnterWar(2, 2); }, {0x00, 0x02, 0x00, 0x02}},
        {"army strike",
         [] { return game::cs_WarZone_AttackMongolia(3, 1101); },
         {0x00, 0x03, 0x00, 0x00, 0x04, 0x4D}},
        {"boss strike",
         [] { return game::cs_WarZone_AttackVormek(4, 1102); },
         {0x00, 0x04, 0x00, 0x00, 0x04, 0x4E}},
        {"rankings", [] { return game::cs_WarZone_GetWarRank(5); }, {0x00, 0x05}},
        {"shop through the rank encoder", [] { return game::cs_WarZone_GetWarRank(6); }, {0x00, 0x06}},
        {"shop through its own encoder", [] { return game::cs_WarZone_GetWarShop(6); }, {0x00, 0x06}},
        {"purchase", [] { return game::cs_WarZone_GetWarBuy(7, 5); }, {0x00, 0x07, 0x00, 0x00, 0x00, 0x05}},
        {"token for the boss",
         [] { return game::cs_WarZone_UseToken(8, 1, 1103); },
         {0x00, 0x08, 0x00, 0x01, 0x00, 0x00, 0x04, 0x4F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::gameTools::sendMsg(c.build());
        // The arguments are evaluated after the send, so the last message and the last id belong
        // to the same request.
        EXPECT_EQ(net->sent().back(), cat({{0x05, 0xDC, 0x05, 0xDC}, uid(net->lastUniqueId()), c.tail}));
    }
}

// These requests belong to two other blocks, so each case brings its own head: 0x17D4 is 6100 and
// 0x0D48 is 3400. An empty place goes out as -1, four bytes of FF, and is not left out, so the
// fields after it keep their position.
TEST_F(FubenWireTest, ExpeditionAndTrialRequestsCarryTheirFields) {
    struct Case {
        const char* name;
        game::BuiltRequest (*build)();
        Bytes head;  // block id twice
        Bytes tail;  // command type and fields
    } cases[] = {
        {"expedition fight: sid, then the place in a byte",
         [] { return game::cs_taofa_fight(2, 7, 3); },
         {0x17, 0xD4, 0x17, 0xD4},
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x03}},
        {"sweep to wave 12",
         [] { return game::cs_taofa_onekey_fight(3, 12); },
         {0x17, 0xD4, 0x17, 0xD4},
         {0x00, 0x03, 0x00, 0x00, 0x00, 0x0C}},
        {"sweep costs",
         [] { return game::cs_taofa_get_onekey_fight(5); },
         {0x17, 0xD4, 0x17, 0xD4},
         {0x00, 0x05}},
        {"trial fight, two places empty",
         [] { return game::cs_Proving_fight(2, 1101, -1, -1); },
         {0x0D, 0x48, 0x0D, 0x48},
         {0x00, 0x02, 0x00, 0x00, 0x04, 0x4D, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"trial exchange",
         [] { return game::cs_Proving_shopBuy(4, 5511, 1); },
         {0x0D, 0x48, 0x0D, 0x48},
         {0x00, 0x04, 0x00, 0x00, 0x15, 0x87, 0x00, 0x00, 0x00, 0x01}},
        {"trial revive",
         [] { return game::cs_Proving_guest_revive(6, 1102); },
         {0x0D, 0x48, 0x0D, 0x48},
         {0x00, 0x06, 0x00, 0x00, 0x04, 0x4E}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::gameTools::sendMsg(c.build());
        EXPECT_EQ(net->sent().back(), cat({c.head, uid(net->lastUniqueId()), c.tail}));
    }
}

TEST_F(FubenWireTest, StateEnterAndStrikeRepliesAreReadInWireOrder) {
    // The name's length counts bytes, not characters: two characters of three UTF-8 bytes each
    // give 00 06. The three numbers after it take eight bytes each, and 10000000000 does not fit
    // in 32 bits, so a narrower read would show at once.
    const Bytes state = {0x00, 0x05, 0x00, 0x06, 0xE6, 0x9E, 0x97, 0xE5, 0xA4, 0xA7,  // 5, "林大"
                         0x00, 0x00, 0x00, 0x00, 0x65, 0x53, 0xF1, 0x00,              // 1700000000
                         0x00, 0x00, 0x00, 0x02, 0x54, 0x0B, 0xE4, 0x00,              // 10000000000
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xE8};             // 1000
    // The whole object is compared, so a missing or additional field fails too. The parentheses
    // around the expected value keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(exchange(game::cs_WarZone_GetNowWar(1), 1, state), (nlohmann::json{{"result", 0},
                                                                                 {"state", 5},
                                                                                 {"name", "林大"},
                                                                                 {"timediff", 1700000000},
                                                                                 {"score", 10000000000},
                                                                                 {"jifen", 1000}}));

    // Title takes four bytes and vip two. With a title of 0 and a vip of 8, reading them in the
    // other order would give a vip of 0 and a wrong title.
    const Bytes record = {0x00, 0x00, 0x00, 0x01, 0x00, 0x03, 0xE7, 0x94, 0xB2,  // 1, "甲"
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x08,                    // title 0, vip 8
                          0x00, 0x00, 0x00, 0x02,                                // warcount 2
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x15, 0x87};       // 5511
    // Each list starts with a two-byte count, and the fixed fields continue right after its last
    // entry, so an error in one row's length would shift all that follows. Sid 1101 stands twice
    // in the guests because a repeated sid must survive decoding and not be merged.
    const Bytes enter = cat({{0x00, 0x00, 0x04, 0xB0},                           // 1200
                             {0x00, 0x00, 0x00, 0x2E, 0x90, 0xED, 0xD0, 0x00},   // 200000000000
                             {0x00, 0x00, 0x00, 0x2E, 0x90, 0xED, 0xD0, 0x00},
                             {0x00, 0x01},
                             record,
                             {0x00, 0x02, 0x00, 0x00, 0x04, 0x4D, 0x00, 0x00, 0x04, 0x4D},  // 1101 twice
                             {0x00, 0x00, 0x00, 0x00},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}});
    // Expected form of the row above; the reply carries it as the single entry of its record list.
    const nlohmann::json one = {{"rank", 1},     {"name", "甲"},  {"title", 0},
                                {"viplevel", 8}, {"warcount", 2}, {"value", 5511}};
    EXPECT_EQ(exchange(game::cs_WarZone_EnterWar(2, 1), 2, enter), (nlohmann::json{{"result", 0},
                                                                                   {"sid", 1200},
                                                                                   {"hp", 200000000000},
                                                                                   {"maxhp", 200000000000},
                                                                                   {"record", {one}},
                                                                                   {"guests", {1101, 1101}},
                                                                                   {"playerrank", 0},
                                                                                   {"damage", 0}}));

    // The monster's remaining life is signed: FF up to the closing F6 is -10 in two's complement.
    // It has to arrive as -10, neither cut to 0 nor read as a huge positive number.
    const Bytes boss = {0x00, 0x00, 0x00, 0x00, 0x1D, 0xCD, 0x65, 0x00,  // 500000000
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF6,  // -10
                        0x00, 0x00, 0x00, 0x2E, 0x90, 0xED, 0xD0, 0x00,
                        0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x05};
    EXPECT_EQ(exchange(game::cs_WarZone_AttackVormek(4, 1101), 4, boss),
              (nlohmann::json{{"result", 0},
                              {"damage", 500000000},
                              {"monsterhp", -10},
                              {"monstermaxhp", 200000000000},
                              {"addscore", 10},
                              {"addshopscore", 5}}));

    allowError("1502");
    // The same reply less its last byte, so only the final eight-byte damage is incomplete. The
    // fields before it could all be read, yet none of them may reach the callback.
    EXPECT_TRUE(exchange(game::cs_WarZone_EnterWar(2, 1), 2, Bytes(enter.begin(), enter.end() - 1)).is_null())
        << "cut short: dropped whole";
}

// In the first reply rankcount is -1 and the six zero bytes after it are three two-byte lengths:
// no score rows, an empty name and no kill rows.
TEST_F(FubenWireTest, RankShopBuyAndTokenReplies) {
    // Unranked with both lists empty.
    EXPECT_EQ(exchange(game::cs_WarZone_GetWarRank(5), 5,
                       {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
              (nlohmann::json{{"result", 0},
                              {"rankcount", -1},
                              {"scoreranklist", nlohmann::json::array()},
                              {"vormekkillername", ""},
                              {"killranklist", nlohmann::json::array()}}));
    // A count of two, then four integers for each entry in the order itemid, price, buycount,
    // maxbuycount. The first reads 1, 100, 10, 10 and the second 5, 200 (0xC8), 0, 10.
    const Bytes goods = {0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00,
                         0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00,
                         0x00, 0xC8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A};
    // The request comes from the rank encoder, but with command 6 its reply must still decode into
    // the shop's items: the command decides the reply's type, not the encoder.
    const nlohmann::json shop = exchange(game::cs_WarZone_GetWarRank(6), 6, goods);
    EXPECT_EQ(shop["items"],
              (nlohmann::json{{{"itemid", 1}, {"price", 100}, {"buycount", 10}, {"maxbuycount", 10}},
                              {{"itemid", 5}, {"price", 200}, {"buycount", 0}, {"maxbuycount", 10}}}));
    // The two fields differ in width: jifen takes eight bytes (0x320 is 800) and itemId four.
    EXPECT_EQ(exchange(game::cs_WarZone_GetWarBuy(7, 5), 7,
                       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x20, 0x00, 0x00, 0x00, 0x05}),
              (nlohmann::json{{"result", 0}, {"jifen", 800}, {"itemId", 5}}));
    EXPECT_EQ(exchange(game::cs_WarZone_UseToken(8, 2, 1101), 8, {0x00, 0x00, 0x04, 0x4D}),
              (nlohmann::json{{"result", 0}, {"sid", 1101}}));
}

}  // namespace
