// The punishment activity's requests and replies byte by byte.
#include "activity/ActivityTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "items/ItemRecordSamples.h"

#include <functional>

namespace activitytest {
namespace {

// Checks both directions of the protocol through the helpers that come with ActivityTest. Requests
// are built by the cs_ functions and compared with literal bytes, and replies go from literal
// bytes through decode to an object that is compared as JSON or field by field. A last test looks
// at the registry, where the decoder for a reply key is registered.
class ChengFaWire : public ActivityTest {};

TEST_F(ChengFaWire, TheSixRequestsCarryTheirFieldsInWireOrder) {
    // Each row gives a label, the call, the expected message id and the expected body. Integers
    // are four bytes with the high byte first, so 1101 is 0x044D and goes out as 0, 0, 0x04, 0x4D.
    // Arguments within a row mostly differ, so two swapped fields would show up in the bytes.
    expectRequests({
        {"punishment info", [] { return game::cs_Activity_GetPunishInfo(2, 1); }, 2, {0, 0, 0, 1}},
        {"punish",
         [] { return game::cs_Activity_Punish(3, 2, 240, 5); },
         3,
         {0, 0, 0, 2, 0, 0, 0, 240, 0, 0, 0, 5}},
        {"score shop", [] { return game::cs_Activity_GetFightShop(4, 1101); }, 4, {0, 0, 0x04, 0x4D}},
        {"exchange",
         [] { return game::cs_Activity_FightShopBuy(5, 1, 5415, 1); },
         5,
         {0, 0, 0, 1, 0, 0, 0x15, 0x27, 0, 0, 0, 1}},
        {"buy items",
         [] { return game::cs_Activity_FightItemGet(7, 1, 241, 12); },
         7,
         {0, 0, 0, 1, 0, 0, 0, 241, 0, 0, 0, 12}},
        {"item shop", [] { return game::cs_Activity_ActivityItemGet(9, 4); }, 9, {0, 0, 0, 4}},
    });
}

// Runs the writer on a fresh buffer and copies out what it wrote, so a long body can be given as
// typed writes instead of counted bytes.
Bytes bytesOf(const std::function<void(host::ByteBuffer&)>& write) {
    host::ByteBuffer b;
    write(b);
    const auto& raw = b.bytes();
    return Bytes(raw.begin(), raw.end());
}

TEST_F(ChengFaWire, TheRepliesAreReadByTheirLayouts) {
    struct Case {
        int key;
        Bytes fields;
        const char* json;
    } cases[] = {
        // 1802: not ranked, score 2^33, one row "王" with title -1, one record "李" 240 -> 5415 x1
        {1802,
         {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0, 2, 0, 0,   0,    0,    0,    1,    0, 0, 0, 0, 0,
          0, 0, 9,    0,    3,    0xE7, 0x8E, 0x8B, 0, 0, 0, 1,   0xFF, 0xFF, 0,    0,    0, 0, 0, 0, 0,
          7, 0, 1,    0,    3,    0xE6, 0x9D, 0x8E, 0, 0, 0, 240, 0,    0,    0x15, 0x27, 0, 0, 0, 1},
         R"({"result":0,"rank":-1,"score":8589934592,
             "plist":[{"id":9,"name":"王","rank":1,"title":-1,"score":7}],
             "flist":[{"name":"李","useid":240,"getid":5415,"getcount":1}]})"},
        {1802,
         {0, 0, 0, 0, 0, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         R"({"result":0,"rank":12,"score":0,"plist":[],"flist":[]})"},
        // 1804: shopscore an Int; one good 5415, 5 left, 120 points
        {1804,
         {0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0, 0x15, 0x27, 0, 0, 0, 5, 0, 0, 0, 120},
         R"({"result":0,"shopscore":2147483647,"shopitem":[{"itemid":5415,"buycount":5,"price":120}]})"},
        {1805,
         {0, 0, 0, 0, 0, 1, 0, 0, 0x15, 0x27, 0, 0, 0, 1},
         R"({"result":0,"sid":1,"itemid":5415,"itemCount":1})"},
        {1807,
         {0, 0, 0, 0, 0, 2, 0, 0, 0, 241, 0, 0, 0, 3},
         R"({"result":0,"sid":2,"itemid":241,"itemCount":3})"},
        // 1809: only itemid and buycount on the wire
        {1809,
         {0, 0, 0, 2, 0, 0, 0, 240, 0, 0, 0, 50, 0, 0, 0, 241, 0, 0, 0, 0},
         R"({"result":0,"shopitem":[{"itemid":240,"buycount":50,"price":0},{"itemid":241,"buycount":0,"price":0}]})"},
        {1803, {0, 152}, R"({"result":152})"},
    };
    // The comparison is between parsed JSON values, so key order and the line breaks in the
    // literals don't matter, while a missing, extra or differently valued field fails. The row for
    // 1803 with result 152 therefore also shows that a refused punishment yields the result alone,
    // without damage or award. The key is printed on failure because the rows share one loop.
    for (const Case& c : cases) {
        const auto r = decode(c.key, c.fields);
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(jsonOf(*r), nlohmann::json::parse(c.json)) << c.key;
    }
    // 1803: four Longs (shopscore 64-bit here) and the award.
    const Bytes punish = bytesOf([](host::ByteBuffer& b) {
        // The write order is the layout under test: the Short result, then damage, hp, score and
        // shopscore, then the award. 5,000,000,000 does not fit in 32 bits, so reading shopscore
        // as an Int, as 1804 does, would give a wrong value and shift the award behind it.
        b.WriteShort(0);
        b.WriteLong(6000);
        b.WriteLong(494'000);
        b.WriteLong(6);
        b.WriteLong(5'000'000'000LL);
        itemSamples::AwardFields award;
        award.items = {5415, 1};
        itemSamples::writeAward(b, award);
    });
    const auto r = decode(1803, punish);
    ASSERT_NE(r, nullptr);
    // The cast proves which reply type the key produced. The pointer still belongs to r, so r has
    // to outlive its use.
    const auto* p = dynamic_cast<const game::sc_Activity_Punish*>(r.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->damage, 6000);
    EXPECT_EQ(p->hp, 494'000);
    EXPECT_EQ(p->score, 6);
    EXPECT_EQ(p->shopscore, 5'000'000'000LL);
    EXPECT_EQ(jsonOf(*r).at("award").at("itemList"), nlohmann::json::array({5415, 1}));
}

TEST_F(ChengFaWire, The1807KeyHasOneDecoder) {
    std::vector<std::string> names;
    // Collects every registry entry for the key instead of stopping at the first, so a second
    // decoder makes the list longer and a missing one leaves it empty. Both fail the comparison.
    for (const game::MessageModule& m : game::messageRegistry())
        if (m.MsgId == 1807) names.emplace_back(m.name);
    EXPECT_EQ(names, std::vector<std::string>{"message_sc_Activity_FightItemBuy"});
}

}  // namespace
}  // namespace activitytest
