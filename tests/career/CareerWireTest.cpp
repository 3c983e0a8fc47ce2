// Block 2700 of the career journey byte by byte: the round-B twins differ from round A only by
// 10 on the command type and on the reply key.
#include "activity/ActivityTestSupport.h"
#include "items/ItemRecordSamples.h"

#include "client/common/sendMsg.h"
#include "client/message/career/careerMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/recruit/recruitMsgs.h"

#include <functional>

namespace {

using activitytest::Bytes;

// Sends requests through the fake network and feeds hand-built bytes to the reply decoders, so
// both directions are pinned to exact bytes. A sent body has 10 bytes ahead of its fields, and the
// fields are big-endian. A reply's key is the block plus the command type, so 2700 and 11 give
// 2711. Decoded replies are compared as JSON, which covers names and values together. The
// recruitment tests do the same for block 1800.
class CareerWire : public activitytest::ActivityTest {};

TEST_F(CareerWire, EveryRequestIsTheCommandTypeAndASixteenBitSid) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        Bytes fields;
    } cases[] = {
        {"info A", [] { return game::cs_SevenSign_GET_INFO(1); }, 1, {}},
        {"info B", [] { return game::cs_SevenSign_GET_INFO_ROUND_B(11); }, 11, {}},
        {"claim A", [] { return game::cs_SevenSign_GET_AWARD(2, 14); }, 2, {0, 14}},
        {"claim B", [] { return game::cs_SevenSign_GET_AWARD_ROUND_B(12, 0x0123); }, 12, {0x01, 0x23}},
        {"chest A", [] { return game::cs_SevenSign_GET_ACTIVE_POINT_AWARD(3, 4); }, 3, {0, 4}},
        {"chest B", [] { return game::cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B(13, 12); }, 13, {0, 12}},
        {"gift A", [] { return game::cs_SevenSign_BUY_DISCOUNTED_GIFT(4, 28); }, 4, {0, 28}},
        {"gift B", [] { return game::cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B(14, 196); }, 14, {0, 196}},
    };
    // The sent list is emptied for each case, so front() and header(0) belong to the request just
    // built. The count is asserted first because front() on an empty list is undefined.
    for (const Case& c : cases) {
        net->clearSent();
        game::gameTools::sendMsg(c.build());
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        const Bytes& body = net->sent().front();
        // An info request has no fields and is 10 bytes long; one with a sid is 12.
        EXPECT_EQ(body.size(), 10u + c.fields.size()) << c.name;
        EXPECT_EQ(net->header(0).blockId, 2700) << c.name;
        EXPECT_EQ(net->header(0).commandType, c.command) << c.name;
        EXPECT_EQ(Bytes(body.begin() + 10, body.end()), c.fields) << c.name;
    }
}

TEST_F(CareerWire, ASidOutsideSixteenBitsIsNeverSentTruncated) {
    // The first two values lie one step outside the signed 16-bit range. The third is 65536 + 14,
    // so cutting it to 16 bits would claim sid 14, a different and plausible task.
    for (std::int64_t sid : {32'768LL, -32'769LL, 65'550LL}) {
        net->clearSent();
        EXPECT_EQ(game::gameTools::sendMsg(game::cs_SevenSign_GET_AWARD(2, sid)), 0) << sid;
        EXPECT_EQ(game::gameTools::sendMsg(game::cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B(14, sid)), 0)
            << sid;
        EXPECT_EQ(net->sentCount(), 0u) << sid;
    }
    // The largest value that fits still goes out, as 7F FF, so the limit itself is not refused.
    net->clearSent();
    game::gameTools::sendMsg(game::cs_SevenSign_GET_AWARD(2, 32'767));
    ASSERT_EQ(net->sentCount(), 1u);
    EXPECT_EQ(Bytes(net->sent().front().begin() + 10, net->sent().front().end()), (Bytes{0x7F, 0xFF}));
    ctx.get<engine::Logger>().clearCaptured();
}

// Sets only the gold; the other award fields keep their defaults.
itemSamples::AwardFields goldAward(std::int64_t gold) {
    itemSamples::AwardFields a;
    a.gold = gold;
    return a;
}

Bytes bytesOf(const host::ByteBuffer& b) {
    return b.bytes();
}

TEST_F(CareerWire, TheRepliesOfBothRoundsAreReadByTheirLayouts) {
    // info: 250 points, chests {1}, one task {sid 36, kind 3, value 2^33, not claimed}
    const Bytes infoFields = {0, 0,  0, 0, 0, 0xFA, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0,
                              0, 36, 0, 0, 0, 3,    0, 0, 0, 2, 0, 0, 0, 0, 0};
    // The bytes split into result (2), points (4), a 2-byte count with one 4-byte chest id, then a
    // 2-byte count with one task of sid (4), kind (4), value (8) and flag (1). 2^33 does not fit
    // in 32 bits, so a narrower read of the value would show.
    const char* infoJson = R"({"result":0,"activePoint":250,"getActivePointList":[1],
        "list":[{"sid":36,"kind":3,"value":8589934592,"getAward":false}]})";
    // Result, points, then the task as sid 14, kind 19, value 1 and claimed, with the award last.
    // The order of the writes is the layout under test.
    host::ByteBuffer task;
    task.WriteShort(0);
    task.WriteInt(270);
    for (std::int32_t v : {14, 19}) task.WriteInt(v);
    task.WriteLong(1);
    task.WriteBoolean(true);
    itemSamples::writeAward(task, goldAward(200));
    // Here the sid is 16 bits wide, while a task record carries it in 32.
    host::ByteBuffer chest;
    chest.WriteShort(0);
    chest.WriteShort(12);
    itemSamples::writeAward(chest, goldAward(120));

    for (int key : {2701, 2711}) {
        const auto r = activitytest::decode(key, infoFields);
        ASSERT_NE(r, nullptr) << key;
        EXPECT_EQ(activitytest::jsonOf(*r), nlohmann::json::parse(infoJson)) << key;
    }
    // The task claim and the gift purchase share one reply layout in both rounds, so one buffer
    // serves four keys.
    for (int key : {2702, 2712, 2704, 2714}) {
        const auto r = activitytest::decode(key, bytesOf(task));
        ASSERT_NE(r, nullptr) << key;
        nlohmann::json j = activitytest::jsonOf(*r);
        // Of the award only the gold is checked. It is then erased so that the rest can be
        // compared exactly, where a missing or an extra field would fail.
        EXPECT_EQ(j.at("award").at("gold"), 200) << key;
        j.erase("award");
        EXPECT_EQ(
            j, nlohmann::json::parse(
                   R"({"result":0,"activePoint":270,"task":{"sid":14,"kind":19,"value":1,"getAward":true}})"))
            << key;
    }
    for (int key : {2703, 2713}) {
        const auto r = activitytest::decode(key, bytesOf(chest));
        ASSERT_NE(r, nullptr) << key;
        nlohmann::json j = activitytest::jsonOf(*r);
        EXPECT_EQ(j.at("award").at("gold"), 120) << key;
        j.erase("award");
        EXPECT_EQ(j, (nlohmann::json{{"result", 0}, {"sid", 12}})) << key;
    }
    // One decoder a key: the round-B replies are their own types.
    EXPECT_NE(
        dynamic_cast<game::sc_SevenSign_GET_INFO_ROUND_B*>(activitytest::decode(2711, infoFields).get()),
        nullptr);
    // The cast yields null, so the round-A reply is not a round-B object. The JSON comparisons
    // above cannot tell this, since both rounds give equal text.
    EXPECT_EQ(
        dynamic_cast<game::sc_SevenSign_GET_INFO_ROUND_B*>(activitytest::decode(2701, infoFields).get()),
        nullptr);
    // A non-zero result ends the reply: two bytes are enough, and the JSON holds the result alone,
    // with no points, task or award.
    const auto failed = activitytest::decode(2702, {0x00, 0x07});
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(activitytest::jsonOf(*failed), (nlohmann::json{{"result", 7}}));
}

}  // namespace

namespace {

class RecruitWire : public activitytest::ActivityTest {};

TEST_F(RecruitWire, InfoAndRecruitCarryTheActivityAndTheRetainer) {
    // Nothing clears the sent list here, so the indexes below rely on these two being the first
    // messages of the test.
    game::gameTools::sendMsg(game::cs_Recruit_RecruitInfo(24, 301));
    game::gameTools::sendMsg(game::cs_Recruit_RecruitGet(25, 301, 0x01020304));
    ASSERT_EQ(net->sentCount(), 2u);
    EXPECT_EQ(net->header(0).blockId, 1800);
    EXPECT_EQ(net->header(0).commandType, 24);
    // 301 is 0x012D, written in 32 bits, unlike the 16-bit sids of block 2700.
    EXPECT_EQ(Bytes(net->sent()[0].begin() + 10, net->sent()[0].end()), (Bytes{0, 0, 0x01, 0x2D}));
    EXPECT_EQ(net->header(1).commandType, 25);
    EXPECT_EQ(Bytes(net->sent()[1].begin() + 10, net->sent()[1].end()),
              (Bytes{0, 0, 0x01, 0x2D, 1, 2, 3, 4}));
}

TEST_F(RecruitWire, TheRepliesAreReadByTheirLayouts) {
    // After the 16-bit result and count, each offer takes 14 bytes: retainer, item and need in 32
    // bits each, then the collected mark in 16. 0x0451 is 1105 and 0x15EA is 5610. The mark stays
    // a number in the JSON, not a boolean.
    const auto info = activitytest::decode(1824, {0, 0, 0,    2,  // two offers
                                                  0, 0, 0x04, 0x51, 0, 0, 0x15, 0xEA, 0, 0, 0, 80,  0, 1,  //
                                                  0, 0, 0x04, 0x52, 0, 0, 0x15, 0xEA, 0, 0, 0, 120, 0, 0});
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(activitytest::jsonOf(*info), nlohmann::json::parse(R"({"result":0,"awardlist":[
        {"guestid":1105,"itemid":5610,"itemneedcount":80,"iscollect":1},
        {"guestid":1106,"itemid":5610,"itemneedcount":120,"iscollect":0}]})"));
    // A count of zero still gives the list's key, with an empty array.
    const auto empty = activitytest::decode(1824, {0, 0, 0, 0});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(activitytest::jsonOf(*empty), nlohmann::json::parse(R"({"result":0,"awardlist":[]})"));
    const auto got = activitytest::decode(1825, {0, 0, 0, 0, 0x04, 0x51});
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(activitytest::jsonOf(*got), nlohmann::json::parse(R"({"result":0,"guestid":1105})"));
}

}  // namespace
