// The demon-queen hunt's requests and replies byte by byte, and the kill-record lookup.
#include "activity/ActivityTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "items/ItemRecordSamples.h"

#include <functional>

namespace activitytest {
namespace {

// The empty subclass keeps ActivityTest's set-up for the three tests and gives them a suite name
// of their own, so they can be run apart from the other activity tests. GoogleTest builds a new
// fixture object for every test.
class YaohouWire : public ActivityTest {};

TEST_F(YaohouWire, TheEightRequestsCarryTheirFieldsInWireOrder) {
    // Each row holds a label, the request to build, its command type and the bytes expected after
    // the header. Integers go out in 32 bits, high byte first: 1101 is 0x044D, hence 0, 0, 0x04,
    // 0x4D. Command 34 has two rows, one with a retainer and one whose last integer is 0.
    expectRequests({
        {"main info", [] { return game::cs_Explore_MainInfoGet(31, 1101); }, 31, {0, 0, 0x04, 0x4D}},
        {"explore", [] { return game::cs_Explore_StartExploreGet(32, 1101); }, 32, {0, 0, 0x04, 0x4D}},
        {"fight info",
         [] { return game::cs_Explore_FightInfoGet(33, 1101, 9001); },
         33,
         {0, 0, 0x04, 0x4D, 0, 0, 0x23, 0x29}},
        {"fight",
         [] { return game::cs_Explore_StartFight(34, 1101, 9001, 1105); },
         34,
         {0, 0, 0x04, 0x4D, 0, 0, 0x23, 0x29, 0, 0, 0x04, 0x51}},
        {"chest",
         [] { return game::cs_Explore_StartFight(34, 1101, 7, 0); },
         34,
         {0, 0, 0x04, 0x4D, 0, 0, 0, 7, 0, 0, 0, 0}},
        {"alliance targets",
         [] { return game::cs_Explore_GetAllianceObjectInfo(35, 1101); },
         35,
         {0, 0, 0x04, 0x4D}},
        {"recovery",
         [] { return game::cs_Explore_SetGuestRecovery(36, 1101, 1105); },
         36,
         {0, 0, 0x04, 0x4D, 0, 0, 0x04, 0x51}},
        {"shop", [] { return game::cs_Activity_ExploreActivityItemGet(37, 1101); }, 37, {0, 0, 0x04, 0x4D}},
        {"buy explore", [] { return game::cs_Activity_ExploreActivityBuyCount(38); }, 38, {}},
    });
    // A chest's request is 22 bytes; 38 carries nothing after its header.
    net->clearSent();
    // Ten header bytes and three 32-bit fields make 10 + 3 × 4 = 22.
    game::gameTools::sendMsg(game::cs_Explore_StartFight(34, 1101, 7, 0));
    EXPECT_EQ(net->sent().front().size(), 22u);
    // front() gives the oldest request kept, so without this the next check would measure the
    // 22-byte one again.
    net->clearSent();
    game::gameTools::sendMsg(game::cs_Activity_ExploreActivityBuyCount(38));
    EXPECT_EQ(net->sent().front().size(), 10u);
}

TEST_F(YaohouWire, TheRepliesAreReadByTheirLayouts) {
    struct Case {
        // The key is block 1800 plus the command type, so 1832 is the answer to command 32.
        int key;
        Bytes fields;
        const char* json;
    } cases[] = {
        // 1831: 50.00 %, 3 enemies, 2 chests, 1 explore, 600 s, unranked, score 2^32, 2 bought, no
        // rows, one kill "王" by retainer 1105 of row 1, 3000, item 303 x1 at 1,700,000,000
        {1831,
         {0, 0,    0,    0,    0x13, 0x88, 0,    0,    0,    3, 0, 0,    0,    2,    0,   0, 0, 1,
          0, 0,    0x02, 0x58, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0, 0, 1,    0,    0,    0,   0, 0, 2,
          0, 0,    0,    1,    0,    3,    0xE7, 0x8E, 0x8B, 0, 0, 0x04, 0x51, 0,    0,   0, 1, 0,
          0, 0x0B, 0xB8, 0,    0,    0x01, 0x2F, 0,    0,    0, 1, 0x65, 0x53, 0xF1, 0x00},
         R"({"result":0,"hppercent":5000,"enemycount":3,"itemcount":2,"explorecount":1,"exploreCDtime":600,
             "rank":-1,"score":4294967296,"explorebuycount":2,"plist":[],
             "flist":[{"name":"王","guestid":1105,"killid":1,"score":3000,"getid":303,"getcount":1,"time":1700000000}]})"},
        {1832, {0, 0, 0, 0, 0x03, 0xE9, 0, 0, 0, 8}, R"({"result":0,"objectid":1001,"exploresid":8})"},
        // 1833: target 1001 of row 5, 2^33 hp, 3 buffs, one damage line "李" VIP 3, guests 1105, 1106
        {1833,
         {0, 0, 0, 0,    0x03, 0xE9, 0, 0, 0,    5,    0,    0, 0, 2,    0,   0,
          0, 0, 0, 3,    0,    1,    0, 3, 0xE6, 0x9D, 0x8E, 0, 3, 0,    0,   0,
          0, 0, 0, 0x27, 0x10, 0,    2, 0, 0,    0x04, 0x51, 0, 0, 0x04, 0x52},
         R"({"result":0,"objectid":1001,"exploresid":5,"hp":8589934592,"buffcount":3,
             "rlist":[{"name":"李","viplevel":3,"damage":10000}],"guests":[1105,1106]})"},
        // 1835: one live target, no dead one
        {1835,
         {0,    0,    0,    1, 0, 0, 0x23, 0x29, 0,    0,    0,    3, 0, 3,
          0xE6, 0x9D, 0x8E, 0, 0, 0, 0,    0x59, 0x68, 0x2F, 0x00, 0, 0},
         R"({"result":0,"livelist":[{"objectid":9001,"objectSid":3,"finderName":"李","hp":1500000000}],"deadlist":[]})"},
        {1836, {0, 0, 0, 0, 0x04, 0x51}, R"({"result":0,"guestid":1105})"},
        {1837,
         {0, 0, 0, 1, 0, 0, 0x01, 0x2C, 0, 0, 0, 15, 0, 0, 0, 100, 0, 0, 0, 5},
         R"({"result":0,"shopitem":[{"itemid":300,"buycount":15,"price":100,"itemcount":5}]})"},
        {1838, {0, 0, 0, 4}, R"({"result":0,"count":4})"},
        {1832, {0, 152}, R"({"result":152})"},
    };
    // A null reply ends the test at its key, since the next line dereferences it. Parsed values
    // are compared, so spacing and member order in the expected text don't matter. The last row
    // covers a result other than 0, which is read without further fields.
    for (const Case& c : cases) {
        const auto r = decode(c.key, c.fields);
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(jsonOf(*r), nlohmann::json::parse(c.json)) << c.key;
    }
    // 1834: a killing blow and its award.
    host::ByteBuffer b;
    b.WriteShort(0);
    b.WriteLong(0);
    // Five thousand million needs more than 32 bits, so a damage field read too narrowly would
    // give another number.
    b.WriteLong(5'000'000'000LL);
    b.WriteBoolean(true);
    b.WriteInt(1000);
    itemSamples::AwardFields award;
    award.items = {302, 1};
    itemSamples::writeAward(b, award);
    b.WriteShort(0);
    const auto& raw = b.bytes();
    const auto r = decode(1834, Bytes(raw.begin(), raw.end()));
    ASSERT_NE(r, nullptr);
    const nlohmann::json j = jsonOf(*r);
    EXPECT_EQ(j.at("damage"), 5'000'000'000LL);
    EXPECT_EQ(j.at("iskill"), true);
    EXPECT_EQ(j.at("award").at("itemList"), nlohmann::json::array({302, 1}));
}

TEST_F(YaohouWire, TheKillLookupGivesACopyOfTheFirstRecordOfTheKillId) {
    game::ActivityDetails& d = game::activityStore->details;
    EXPECT_FALSE(d.getYaohouActivityJiShaJiLuRankDataByKillId(1)) << "nothing stored";
    game::sc_Explore_MainInfoGet info;
    // Two records share kill id 1, with 乙 stored before 丙, so the expected name tells the first
    // match from the last.
    for (auto [name, killid] : {std::pair{"甲", 5}, {"乙", 1}, {"丙", 1}}) {
        game::p_activityExplorefight_record r;
        r.name = name;
        r.killid = killid;
        r.score = 3000;
        info.flist.push_back(r);
    }
    d.set(game::DetailSlot::yaohouActivityJiShaJiLuRankData, info);
    auto first = d.getYaohouActivityJiShaJiLuRankDataByKillId(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "乙");
    // Changing the returned record and looking it up again shows that the caller got its own copy,
    // since a view into the store would now read 改.
    first->name = "改";
    EXPECT_EQ(d.getYaohouActivityJiShaJiLuRankDataByKillId(1)->name, "乙")
        << "the stored record is untouched";
    // 11 begins with the stored 1, so it is found nowhere only when whole ids are compared.
    EXPECT_FALSE(d.getYaohouActivityJiShaJiLuRankDataByKillId(11));
    // A new message replaces the slot's old one, so the three earlier records are gone.
    d.set(game::DetailSlot::yaohouActivityJiShaJiLuRankData, game::sc_Explore_MainInfoGet{});
    EXPECT_FALSE(d.getYaohouActivityJiShaJiLuRankDataByKillId(1)) << "an empty kill list";
}

}  // namespace
}  // namespace activitytest
