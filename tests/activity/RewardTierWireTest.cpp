// The reward-tier messages byte by byte: the cumulative value and gold spending (22, 23, 52, 53),
// the recharge activity (26, 27), the limited-time recharge (48, 49) and the login rewards (50,
// 51), each reply key read by its own decoder.
#include "activity/ActivityTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "items/ItemRecordSamples.h"

#include <functional>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace activitytest {
namespace {

// Pins the byte layout of the reward-tier messages in both directions. One test builds and sends
// each request and cuts the recorded body into header and fields; the other feeds hand-written
// bytes to the decoder of a reply key and compares the result as JSON. A reply key is 1800 plus
// the command, so command 22 is answered under 1822. Numbers are big-endian, a reply starts with a
// 16-bit result, and lists and strings carry a 16-bit length in front.
class RewardTierWire : public ActivityTest {};

TEST_F(RewardTierWire, TheRequestsCarryTheirFieldsInWireOrder) {
    // The expected fields are what follows the ten header bytes. Sid 401 is 0x0191, 1501 is
    // 0x05DD, and the tier id 0x01020304 makes the byte order visible as 1, 2, 3, 4. A tier id of
    // -2 in 16 bits is FF FE; a 32-bit field would add two more bytes.
    struct Case {
        const char* name;
        // The builders take different arguments, and wrapping each call in a callable gives the
        // table one type.
        std::function<game::BuiltRequest()> build;
        int command;
        Bytes fields;
    } cases[] = {
        {"cumulative info", [] { return game::cs_Award_AwardInfo(22, 201); }, 22, {0, 0, 0, 201}},
        {"cumulative claim",
         [] { return game::cs_Award_AwardGet(23, 201, 3); },
         23,
         {0, 0, 0, 201, 0, 0, 0, 3}},
        {"recharge info", [] { return game::cs_Charge_ChargeInfo(26, 401); }, 26, {0, 0, 0x01, 0x91}},
        {"recharge claim",
         [] { return game::cs_Charge_ChargeGet(27, 402, 0x01020304); },
         27,
         {0, 0, 0x01, 0x92, 1, 2, 3, 4}},
        {"limited info",
         [] { return game::cs_Activity_FestivalChargeActivityInfoGet(48, 1501); },
         48,
         {0, 0, 0x05, 0xDD}},
        {"limited claim: a 16-bit tier id",
         [] { return game::cs_Activity_FestivalChargeActivityAwardGet(49, 1501, -2); },
         49,
         {0, 0, 0x05, 0xDD, 0xFF, 0xFE}},
        {"login info", [] { return game::cs_Activity_LoginAwardInfo(50, 1601); }, 50, {0, 0, 0x06, 0x41}},
        {"login claim",
         [] { return game::cs_Activity_LoginAwardGet(51, 1601, 2); },
         51,
         {0, 0, 0x06, 0x41, 0, 0, 0, 2}},
        {"gold spending info",
         [] { return game::cs_Activity_FestivalGoldUseAwardInfo(52, 1701); },
         52,
         {0, 0, 0x06, 0xA5}},
        {"gold spending claim",
         [] { return game::cs_Activity_FestivalGoldUseAwardGet(53, 1701, 1); },
         53,
         {0, 0, 0x06, 0xA5, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Clearing first makes front() and header(0) below refer to the request of this case.
        net->clearSent();
        game::gameTools::sendMsg(c.build());
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        const Bytes& body = net->sent().front();
        // 0x0708 is 1800, and it stands twice at the start. Bytes 4 to 7 are not compared in this
        // test.
        EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), (Bytes{0x07, 0x08, 0x07, 0x08})) << c.name;
        const auto h = net->header(0);
        EXPECT_EQ(h.commandType, c.command) << c.name;
        // The command takes 16 bits. The commands in the table run from 22 to 53, so the high byte
        // is 0 and the narrowing cast loses nothing.
        EXPECT_EQ(Bytes(body.begin() + 8, body.begin() + 10),
                  (Bytes{0, static_cast<std::uint8_t>(c.command)}))
            << c.name;
        // Comparing up to the end of the body also catches surplus bytes after the last field.
        EXPECT_EQ(Bytes(body.begin() + 10, body.end()), c.fields) << c.name;
    }
}

// An award record with gold 500 only, as the item samples write it.
Bytes goldAward() {
    // The award bytes come from the samples' writer, so only the bytes around an award are spelled
    // out by hand.
    host::ByteBuffer b;
    itemSamples::writeAward(b, {.gold = 500});
    return Bytes(b.bytes().begin(), b.bytes().end());
}

TEST_F(RewardTierWire, EachReplyIsReadByItsOwnLayout) {
    const Bytes award = goldAward();
    // Decodes the award once from a plain recharge claim and uses it as the expected value
    // wherever a reply embeds one. The gold check ties it to a known number.
    const nlohmann::json awardJson = jsonOf(*decode(1827, [&] {
        Bytes f{0, 0};
        f.insert(f.end(), award.begin(), award.end());
        return f;
    }()))["award"];
    ASSERT_FALSE(awardJson.is_null());
    EXPECT_EQ(awardJson.at("gold"), 500);
    // Puts result 0 before the award and the tail after it. The tail is empty for 1823 and 1827,
    // and a 16-bit tier id for 1849.
    auto withAward = [&](Bytes tail) {
        Bytes f{0, 0};
        f.insert(f.end(), award.begin(), award.end());
        f.insert(f.end(), tail.begin(), tail.end());
        return f;
    };
    // Amounts of 2^33, written 0, 0, 0, 2, 0, 0, 0, 0, show that they are read in 64 bits, and
    // prize 30401 is 0x76C1. A tier count of 0 must give an empty array. A refusal, 0x0076 or 118,
    // leaves the result as the only field. String lengths count bytes, so the single character in
    // the limited tier has length 3.
    struct Case {
        const char* name;
        int key;
        Bytes fields;
        nlohmann::json expected;
    } cases[] = {
        // nowvalue 2^33; one tier: id 1, need 10,000,000,000, prize 30401, claimable
        {"cumulative tiers",
         1822,
         {0, 0, 0, 0, 0, 2,    0,    0,    0, 0, 0, 1,    0,    0, 0,
          1, 0, 0, 0, 2, 0x54, 0x0B, 0xE4, 0, 0, 0, 0x76, 0xC1, 0, 1},
         {{"result", 0},
          {"nowvalue", 8'589'934'592LL},
          {"awardlist",
           {{{"awardid", 1}, {"needvalue", 10'000'000'000LL}, {"prizeid", 30401}, {"iscollect", 1}}}}}},
        {"gold spending tiers: the same layout",
         1852,
         {0, 0, 0, 0, 0, 0, 0, 0, 0x0C, 0xD0, 0, 0},
         {{"result", 0}, {"nowvalue", 3280}, {"awardlist", nlohmann::json::array()}}},
        {"cumulative claim", 1823, withAward({}), {{"result", 0}, {"award", awardJson}}},
        {"gold spending claim: a prize id",
         1853,
         {0, 0, 0, 0, 0x76, 0xC1},
         {{"result", 0}, {"prizeid", 30401}}},
        // nowvalue 6480, time 259,200; one tier: id 2, need 2^33, prize 7, gold 500, value 9, claimed
        {"recharge tiers",
         1826,
         {0, 0, 0, 0, 0, 0, 0, 0, 0x19, 0x50, 0, 0, 0, 0, 0, 0x03, 0xF4, 0x80, 0, 1, 0, 0, 0,
          2, 0, 0, 0, 2, 0, 0, 0, 0,    0,    0, 0, 7, 0, 0, 0x01, 0xF4, 0,    0, 0, 9, 0, 2},
         {{"result", 0},
          {"nowvalue", 6480},
          {"time", 259'200},
          {"awardlist",
           {{{"awardid", 2},
             {"needvalue", 8'589'934'592LL},
             {"prizeid", 7},
             {"gold", 500},
             {"value", 9},
             {"iscollect", 2}}}}}},
        {"recharge refused: nothing follows", 1826, {0x00, 0x76}, {{"result", 118}}},
        {"recharge claim", 1827, withAward({}), {{"result", 0}, {"award", awardJson}}},
        // one tier: id 3, maxcount 3, nowvalue 5, nowcount 2, prize 30401, "充"
        {"limited tiers",
         1848,
         {0, 0, 0, 1, 0, 3, 0, 3, 0, 5, 0, 2, 0, 0, 0x76, 0xC1, 0, 3, 0xE5, 0x85, 0x85},
         {{"result", 0},
          {"award",
           {{{"chargeid", 3},
             {"maxcount", 3},
             {"nowvalue", 5},
             {"nowcount", 2},
             {"prizeId", 30401},
             {"info", "充"}}}}}},
        {"limited claim: the award, then the tier id as a Short",
         1849,
         withAward({0xFF, 0xFF}),
         {{"result", 0}, {"award", awardJson}, {"chargeid", -1}}},
        // nowvalue 3, backpic "bg", one tier: id 1, need 1, prize 30401, state 0, info "91305"
        {"login tiers",
         1850,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 3,    0,    2, 'b', 'g', 0, 1,   0,   0,   0,   1,  0,
          0, 0, 0, 0, 0, 0, 1, 0, 0, 0x76, 0xC1, 0, 0,   0,   5, '9', '1', '3', '0', '5'},
         {{"result", 0},
          {"nowvalue", 3},
          {"backpic", "bg"},
          {"awardlist",
           {{{"awardid", 1}, {"needvalue", 1}, {"prizeid", 30401}, {"iscollect", 0}, {"info", "91305"}}}}}},
        {"login claim: a prize id", 1851, {0, 0, 0, 0, 0x76, 0xC2}, {{"result", 0}, {"prizeid", 30402}}},
    };
    for (const Case& c : cases) {
        const auto r = decode(c.key, c.fields);
        ASSERT_NE(r, nullptr) << c.name;
        // Whole objects are compared, so a field too many or too few fails as well as a wrong
        // value.
        EXPECT_EQ(jsonOf(*r), c.expected) << c.name;
    }
    // A tier list cut short is dropped whole.
    EXPECT_EQ(decode(1848, {0, 0, 0, 1, 0, 3, 0, 3}), nullptr);
}

}  // namespace
}  // namespace activitytest
