// Block 1600 byte by byte: every request, the replies decoded whole (the search's byte state and
// seconds, the entry replies' milliseconds), the shipped join and shop tables, and key 30012,
// which stays with the welfare push: a banquet result sent under it is dropped as malformed.

#include "menke/MenkeTestSupport.h"
#include "support/RequestBytes.h"
#include "records/RecordSamples.h"

#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/banquet/banquetMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace test {
namespace {

// Too large for 32 bits, so an id read or written at the wrong width can't pass.
constexpr std::int64_t kHost = 1'000'000'000'101LL;  // a 13-digit player id

// Writes one guest record in wire order: id in 8 bytes, seat in 2, name and head as
// length-prefixed texts, kind in 2 and score in 4. It must stay in step with guestJson, which
// gives the decoded form of the same record, down to the fixed head.
void guestBytes(host::ByteBuffer& b, std::int64_t id, std::int16_t seat, const char* name, std::int16_t kind,
                std::int32_t score) {
    b.WriteLong(id);
    b.WriteShort(seat);
    b.WriteUTF(name);
    b.WriteUTF("zhujue_head1");
    b.WriteShort(kind);
    b.WriteInt(score);
}

// The seat appears under the key "count", the name the decoded record uses for it.
std::string guestJson(std::int64_t id, int seat, const char* name, int kind, int score) {
    return nlohmann::json{{"id", id},     {"count", seat}, {"name", name}, {"head", "zhujue_head1"},
                          {"type", kind}, {"score", score}}
        .dump();
}

// Tests one message at a time without any window: a request goes out through the fake network, a
// handwritten reply comes back, and the decoded data is compared as JSON. A missing, renamed or
// misread field therefore fails the comparison.
class BanquetMsgsTest : public MenkeFixture {
protected:
    // Sends the request, answers it with the fields and gives what the success callback saw
    // (null when the reply was dropped).
    nlohmann::json roundTrip(const game::BuiltRequest& req, int command,
                             const std::function<void(host::ByteBuffer&)>& fields, int result = 0) {
        // The same capture serves as both callbacks, so a refusal gives its JSON as well, such as
        // {"result":33}. Null is left only when neither ran.
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        req.send(capture, capture);
        // The head carries the request's own unique id and command, which tie the reply to the
        // waiting callbacks.
        host::ByteBuffer b = FakeNetwork::replyHead(1600, req.uniqueId, command, result);
        if (fields) fields(b);
        net->deliverNow(b);
        return got;
    }
};

// The whole request is compared, not just its fields. JoinParty, for example, is 10 bytes of head,
// then 8 for the host, 2 for the kind and 2 for the seat: 22 bytes.
TEST_F(BanquetMsgsTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        // A function rather than a finished request, so that each one is built inside its own turn
        // of the loop.
        std::function<game::BuiltRequest()> build;
        int command;
        // Value and width in bytes. EnterParty's force flag takes one byte, while CreateParty's
        // public flag takes two.
        std::vector<WireField> fields;
    };
    using namespace game;
    const Case cases[] = {
        {"FindParty", [] { return cs_Party_FindParty(1, kHost); }, 1, {{kHost, 8}}},
        {"GetList", [] { return cs_Party_GetList(2); }, 2, {}},
        {"EnterMain", [] { return cs_Party_EnterMain(3); }, 3, {}},
        {"EnterParty", [] { return cs_Party_EnterParty(4, kHost, true); }, 4, {{kHost, 8}, {1, 1}}},
        {"EnterParty not forced", [] { return cs_Party_EnterParty(4, 7, false); }, 4, {{7, 8}, {0, 1}}},
        {"CreateParty", [] { return cs_Party_CreateParty(5, 2, 0); }, 5, {{2, 2}, {0, 2}}},
        {"JoinParty", [] { return cs_Party_JoinParty(6, kHost, 4, 0); }, 6, {{kHost, 8}, {4, 2}, {0, 2}}},
        {"GetRecord", [] { return cs_Party_GetRecord(7); }, 7, {}},
        {"GetShop", [] { return cs_Party_GetShop(8); }, 8, {}},
        {"BuyItem", [] { return cs_Party_BuyItem(9, 300); }, 9, {{300, 2}}},
        {"GetRack", [] { return cs_Party_GetRack(10); }, 10, {}},
        {"ShopReflash", [] { return cs_Party_ShopReflash(11); }, 11, {}},
    };
    for (const Case& c : cases) {
        net->clearSent();
        // The first argument of the builders is the unique id. The expected bytes take it from the
        // built request, so the check holds for whatever id that carries.
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sent().size(), 1u) << c.name;
        EXPECT_EQ(net->sent()[0], requestBytes(1600, built.uniqueId, c.command, c.fields)) << c.name;
    }
}

// The hall's reply has its state in 16 bits, the search reply in 8, so the two decoders can't
// share that read. With the three-character name at 9 bytes, the right body is 1 + 8 + 2 + 9 + 2 +
// 2 + 8 = 32 bytes, and the wide state makes it 33.
TEST_F(BanquetMsgsTest, TheSearchReplyReadsAByteStateAndSeconds) {
    const auto search = [](bool shortState) {
        return [shortState](host::ByteBuffer& b) {
            if (shortState)
                b.WriteShort(1);  // the list's width: one byte too many here
            else
                b.WriteByte(2);
            b.WriteLong(kHost);
            b.WriteUTF("王尚书");
            b.WriteShort(2);
            b.WriteShort(4);
            // Two hours in seconds; the entry replies count down in milliseconds instead.
            b.WriteLong(7200);
        };
    };
    EXPECT_EQ(roundTrip(game::cs_Party_FindParty(1, kHost), 1, search(false)),
              nlohmann::json::parse(R"({"result":0,"state":2,"id":1000000000101,"name":"王尚书",)"
                                    R"("partytype":2,"guestcount":4,"time":7200})"));
    EXPECT_TRUE(roundTrip(game::cs_Party_FindParty(1, kHost), 1, search(true)).is_null())
        << "a 16-bit state leaves a byte over: dropped";
    // A refused reply has no body, and the decoder must not try to read one: the JSON holds the
    // result alone.
    EXPECT_EQ(roundTrip(game::cs_Party_FindParty(1, kHost), 1, nullptr, 33),
              nlohmann::json::parse(R"({"result":33})"));
}

TEST_F(BanquetMsgsTest, TheHallAndEntryRepliesDecodeWhole) {
    // The banquet list sits between the counts and the player's own banquet. Each list starts with
    // a 16-bit count, so one record read at the wrong width would shift everything after it.
    const nlohmann::json list = roundTrip(game::cs_Party_GetList(2), 2, [](host::ByteBuffer& b) {
        b.WriteShort(3);
        b.WriteShort(1);
        b.WriteShort(2);
        for (auto [id, name, type] : {std::tuple{kHost, "王尚书", 2}, std::tuple{kHost + 1, "李员外", 1}}) {
            b.WriteLong(id);
            b.WriteUTF(name);
            b.WriteShort(static_cast<std::int16_t>(type));
        }
        // The tail describes the player's own banquet: state, type, a score that may be negative,
        // and its guests.
        b.WriteShort(2);
        b.WriteShort(1);
        b.WriteInt(-500);
        b.WriteShort(1);
        // A guest of id 0 with an empty name is kept by the decoder; leaving it out of the guest
        // count is the view's work.
        guestBytes(b, 0, 9, "", 1, 100);
    });
    EXPECT_EQ(list,
              nlohmann::json::parse(
                  R"({"result":0,"joincount":3,"createcount":1,"plist":[{"id":1000000000101,"name":"王尚书",)"
                  R"("type":2},{"id":1000000000102,"name":"李员外","type":1}],"state":2,"type":1,)"
                  R"("score":-500,"glist":[)" +
                  guestJson(0, 9, "", 1, 100) + "]}"));

    const nlohmann::json own = roundTrip(game::cs_Party_EnterMain(3), 3, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteShort(2);
        b.WriteInt(1500);
        b.WriteShort(1);
        guestBytes(b, kHost, 49, "钱捕头", 4, -1000);
        // An empty newlist still sends its count of 0, and without these two bytes the countdown
        // would be read from the wrong place.
        b.WriteShort(0);
        // Three hours in milliseconds.
        b.WriteLong(10'800'000);
    });
    EXPECT_EQ(own, nlohmann::json::parse(R"({"result":0,"state":1,"type":2,"score":1500,"glist":[)" +
                                         guestJson(kHost, 49, "钱捕头", 4, -1000) +
                                         R"(],"newlist":[],"countdown":10800000})"));

    const nlohmann::json other =
        roundTrip(game::cs_Party_EnterParty(4, kHost, false), 4, [](host::ByteBuffer& b) {
            b.WriteLong(kHost);
            b.WriteUTF("王尚书");
            b.WriteShort(2);
            b.WriteInt(0);
            b.WriteShort(0);
            // Above 4294967295, so a countdown cut to 32 bits would come out as a different
            // number.
            b.WriteLong(5'000'000'000LL);
        });
    EXPECT_EQ(other, nlohmann::json::parse(R"({"result":0,"id":1000000000101,"name":"王尚书","type":2,)"
                                           R"("score":0,"glist":[],"countdown":5000000000})"));
}

// The values within a record differ from one another, so two fields swapped in the decoder would
// show up in the JSON.
TEST_F(BanquetMsgsTest, RecordsShopRankAndRefreshDecodeWhole) {
    const nlohmann::json records = roundTrip(game::cs_Party_GetRecord(7), 7, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteLong(1'767'398'400'000LL);
        b.WriteShort(2);
        // Four 32-bit values in order: guest count, enemy count, score and shop score. The
        // negative score shows that the sign is kept.
        for (std::int32_t v : {21, 3, -12000, 1260}) b.WriteInt(v);
        // The second list has records of another shape: time, id, name and the kind of join.
        b.WriteShort(1);
        b.WriteLong(1'767'398'400'001LL);
        b.WriteLong(kHost);
        b.WriteUTF("王尚书");
        b.WriteShort(4);
    });
    EXPECT_EQ(records,
              nlohmann::json::parse(
                  R"({"result":0,"record":[{"time":1767398400000,"type":2,"guestcount":21,"enemycount":3,)"
                  R"("score":-12000,"shopscore":1260}],"enemies":[{"time":1767398400001,)"
                  R"("id":1000000000101,"name":"王尚书","type":4}]})"));

    // Shared by the shop and refresh replies. Six numbers make two slots of position, item sid and
    // buy count: 1, 5716, 3 and 2, 5222, 0.
    const auto slots = [](host::ByteBuffer& b) {
        b.WriteShort(2);
        for (std::int32_t v : {1, 5716, 3, 2, 5222, 0}) b.WriteInt(v);
    };
    const nlohmann::json shop = roundTrip(game::cs_Party_GetShop(8), 8, [&](host::ByteBuffer& b) {
        b.WriteInt(5);
        b.WriteLong(300'000);
        b.WriteInt(2500);
        slots(b);
    });
    const std::string slotJson = R"([{"pos":1,"sid":5716,"buycount":3},{"pos":2,"sid":5222,"buycount":0}])";
    EXPECT_EQ(shop, nlohmann::json::parse(R"({"result":0,"flashcount":5,"countdown":300000,"shopscore":2500,)"
                                          R"("items":)" +
                                          slotJson + "}"));
    // A refresh returns just the slots, without the flash count, countdown or shop score, so those
    // values have to come from the shop reply.
    EXPECT_EQ(roundTrip(game::cs_Party_ShopReflash(11), 11, slots),
              nlohmann::json::parse(R"({"result":0,"items":)" + slotJson + "}"));

    const nlohmann::json rank = roundTrip(game::cs_Party_GetRack(10), 10, [](host::ByteBuffer& b) {
        // The player's own rank and value come ahead of the list and don't depend on the player
        // being in it.
        b.WriteInt(10001);
        b.WriteInt(0);
        b.WriteShort(1);
        b.WriteLong(kHost);
        b.WriteUTF("王尚书");
        b.WriteInt(12);
        // The value in a rank record is 64 bits wide, unlike the player's own value above, which
        // is 32.
        b.WriteLong(5'000'000'000LL);
    });
    EXPECT_EQ(rank, nlohmann::json::parse(
                        R"({"result":0,"myrank":10001,"myvalue":0,"ranklist":[)"
                        R"({"id":1000000000101,"name":"王尚书","level":12,"value":5000000000}]})"));
}

// The award has no length of its own on the wire, so the host's fields decode correctly only if
// the award is read to its exact end.
TEST_F(BanquetMsgsTest, TheJoinReplyCarriesTheAwardAndTheHost) {
    const RecordWriter award = samples::award();
    // With whole false, the body stops one byte short of the award's end and the host is left out.
    // The decoder then runs out of data inside the award, and the callback must not see a
    // half-filled reply.
    const auto fields = [&](bool whole) {
        return [&, whole](host::ByteBuffer& b) {
            b.WriteInt(1000);
            const std::vector<std::uint8_t>& bytes = award.bytes();
            // WriteByte takes a signed byte; the cast keeps the bits, so values above 127 go out
            // unchanged.
            for (std::size_t i = 0; i < (whole ? bytes.size() : bytes.size() - 1); ++i)
                b.WriteByte(static_cast<std::int8_t>(bytes[i]));
            if (!whole) return;
            b.WriteLong(kHost);
            b.WriteUTF("王尚书");
            b.WriteUTF("zhujue_head2");
            b.WriteInt(12);
            b.WriteLong(220021);
        };
    };
    nlohmann::json expected = nlohmann::json::parse(R"({"result":0,"score":1000,"hostid":1000000000101,)"
                                                    R"("hostname":"王尚书","hosthead":"zhujue_head2",)"
                                                    R"("hostlevel":12,"clothe":220021})");
    // The expected award comes from the same sample that wrote the bytes, so the two can't drift
    // apart.
    expected["award"] = award.json();
    EXPECT_EQ(roundTrip(game::cs_Party_JoinParty(6, kHost, 3, 5), 6, fields(true)), expected);
    EXPECT_TRUE(roundTrip(game::cs_Party_JoinParty(6, kHost, 3, 5), 6, fields(false)).is_null())
        << "a reply cut short inside its award is dropped whole";
}

TEST_F(BanquetMsgsTest, TheShippedJoinAndShopTablesHoldTheirRows) {
    struct Kind {
        int id, nameid, descid, type, itemId, count, score;
    };
    // What one join of each kind costs and scores. Kinds 1 and 2 cost 4000 and 20000 gold; kinds 3
    // and 4 cost a single item, and only the disruption takes score away. The join panel's tests
    // rely on these numbers, so a changed table fails here as well as there.
    const Kind kinds[] = {{1, 7901, 7911, 3, 3, 4000, 100},
                          {2, 7902, 7912, 3, 3, 20000, 500},
                          {3, 7903, 7913, 10, 5951, 1, 1000},
                          {4, 7904, 7914, 10, 5950, 1, -1000}};
    EXPECT_EQ(game::t_partyjoin->rows().size(), 4u);
    for (const Kind& k : kinds) {
        const game::config::Row* row = game::t_partyjoin[k.id];
        ASSERT_NE(row, nullptr) << k.id;
        EXPECT_EQ(row->getInt("nameid"), k.nameid) << k.id;
        EXPECT_EQ(row->getInt("descid"), k.descid) << k.id;
        EXPECT_EQ(row->getInt("type"), k.type) << k.id;
        EXPECT_EQ(row->getInt("itemId"), k.itemId) << k.id;
        EXPECT_EQ(row->getInt("count"), k.count) << k.id;
        EXPECT_EQ(row->getInt("score"), k.score) << k.id;
    }
    EXPECT_EQ(game::t_partyshop->rows().size(), 34u);
    // Two rows offer the same item at the same price, so a shop row is known by its id and not by
    // its item.
    for (int id : {11, 25}) {
        const game::config::Row* row = game::t_partyshop[id];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getInt("itemId"), 5716) << id;
        EXPECT_EQ(row->getInt("exchangeScore"), 2000) << id;
    }
    EXPECT_EQ(game::t_partyshop[34]->getInt("itemId"), 5935);
    EXPECT_EQ(game::t_partyshop[29]->getInt("exchangeScore"), 7200);
}

// The welfare data is filled first, so that a wrongly accepted push would have something to
// change. The log must name the key, which shows that the push reached a decoder and was refused
// there, not simply passed over.
TEST_F(BanquetMsgsTest, ABanquetResultUnderKey30012IsDroppedByTheWelfareDecoder) {
    game::p_levelDirectWelfare pack;
    pack.chargeItemSid = 501;
    // A count other than zero, so that data reset to its defaults would be noticed too.
    pack.buyCount = 3;
    game::gameDataManager->setXianShiLiBaoData({pack});
    host::ByteBuffer p = FakeNetwork::pushHead(30012);
    p.WriteShort(2);   // partytype
    // The same number as the pack's chargeItemSid: a decoder that took this score for a sid would
    // find a pack to alter.
    p.WriteLong(501);  // score
    p.WriteShort(1);   // one guest
    guestBytes(p, kHost, 0, "王尚书", 1, 100);
    net->deliverNow(p);
    const auto& packs = game::gameDataManager->getXianShiLiBaoData();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].buyCount, 3);
    EXPECT_TRUE(logged("30012"));
}

}  // namespace
}  // namespace test
