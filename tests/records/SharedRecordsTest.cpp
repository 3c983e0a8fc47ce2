// Every shared record reader against a hand-made message: each field in its place and width,
// nothing left over, and a record cut short fails the buffer instead of reading past its end.
#include "client/message/records/activityRecords.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/guestRecords.h"
#include "client/message/records/p_award.h"
#include "client/message/records/playerRecords.h"
#include "client/message/records/playerStateRecords.h"
#include "client/message/records/RecordRead.h"
#include "platform/engine/Context.h"
#include "records/RecordSamples.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using test::RecordWriter;
using namespace test::samples;

// toJson fills the object it is given instead of returning one, so this wraps it into an
// expression that can be compared or dumped.
template <class T>
nlohmann::json asJson(const T& record) {
    nlohmann::json out = nlohmann::json::object();
    record.toJson(out);
    return out;
}

// Erases the record type, so that cases for different records fit in one array and run through the
// same two tests. The sample is a function, not a finished writer, which lets each test build its
// own when it runs.
struct ReaderCase {
    const char* name;
    std::function<RecordWriter()> sample;
    std::function<nlohmann::json(host::ByteBuffer&)> read;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// Reader is a template argument, so the lambda captures nothing and turns any typed reader into
// one that returns JSON. The buffer goes through by reference because the tests check failed() and
// remaining() on it after the call.
template <class T, T (*Reader)(host::ByteBuffer&)>
std::function<nlohmann::json(host::ByteBuffer&)> reader() {
    return [](host::ByteBuffer& b) { return asJson(Reader(b)); };
}

// Mixes a name of multi-byte characters with empty strings. A string's length on the wire has to
// be handled in bytes, and an empty one must not shift the numbers behind it.
RecordWriter playerCard() {
    RecordWriter w;
    w.i64("id", kBig).str("name", "张三").str("head", "head_3").i32("level", 8).i32("newLevel", 30);
    w.i32("exp", 100)
        .i32("vipLv", 4)
        .i64("shili", kBig + 2)
        .i64("wuli", 1)
        .i64("zhili", 2)
        .i64("zhengzhi", 3);
    w.i64("meili", 4).i32("qinmidu", 5).i32("guanqia", 1012).i32("newFashionSid", 0).str("allPalaceSid", "");
    w.i64("allianceId", 77).str("allianceName", "");
    return w;
}

RecordWriter rank() {
    RecordWriter w;
    w.i64("id", kBig).str("name", "r").i32("level", 3).i64("value", kBig + 10);
    return w;
}

RecordWriter yamenFight() {
    RecordWriter w;
    w.i32("score", 1200).i32("menKeSid", 0).i32("totalBookValue", 3).i32("winCount", 3).i64("maxLife", kBig);
    w.i64("life", 5).i32("fightAdd", 150).i32("skillAdd", 250).i32("yamenCurrency", 9).i32("buyAdd", 2);
    // missionType takes a single byte here but 32 bits in serverYamenLog; the widths follow the
    // record, not the field name.
    w.i32("defFightMenKeTotalCount", 4).i32("defFightMenKeCount", 1).i8("missionType", 3);
    w.ints("otherMissionMenkeSid", {11, 12});
    return w;
}

RecordWriter serverYamenPlayer() {
    RecordWriter w;
    w.i32("serverId", 5).i32("serverSortId", 105).i64("playerId", kBig).str("name", "p").i32("level", 9);
    w.i32("score", 300);
    return w;
}

// title is 32-bit in this record and 16-bit in activityRank, so one cannot serve as a model for
// the other.
RecordWriter serverYamenGuest() {
    RecordWriter w;
    w.i32("sid", 3).i32("level", 50).i32("title", 2).i32("zizhi", 88);
    return w;
}

RecordWriter serverYamenLog() {
    RecordWriter w;
    w.i32("attackServerId", 5)
        .i32("attackServerSortId", 105)
        .i64("attackPlayerId", kBig)
        .str("attackPlayerName", "a");
    w.i32("attackScore", 10).i32("jueweiSid", 1).i32("attackLv", 7).i64("attackPower", kBig + 2);
    w.i32("attackMenKeSid", 3).boolean("killAll", true).i32("killCount", 4).i64("time", 1'700'000'000'999LL);
    // A negative score change shows that the sign survives the read.
    w.i32("changeScore", -12).i64("defPlayerId", 8).str("defPlayerName", "d").i32("missionType", 3);
    return w;
}

RecordWriter fightShop() {
    RecordWriter w;
    w.i32("itemid", 101).i32("buycount", 3).i32("price", 50);
    return w;
}

RecordWriter activityRank() {
    RecordWriter w;
    // The title of -1 checks sign extension: a 16-bit value read as unsigned would appear as 65535
    // in the JSON.
    w.i64("id", kBig).str("name", "n").i32("rank", 1).i16("title", -1).i64("score", kBig + 2);
    return w;
}

RecordWriter rankAward() {
    RecordWriter w;
    w.i32("startrank", 4).i32("endrank", 4).i32("prizeid", 9);
    return w;
}

RecordWriter allianceLog() {
    RecordWriter w;
    // The time is 32-bit here, and 1,700,000,000 still fits below 2,147,483,647; the time in
    // serverYamenLog is 64-bit. The "&&" must come back untouched, since the comparison expects
    // args as one plain string.
    w.i32("type", 3).i32("time", 1'700'000'000).str("args", "a&&b");
    return w;
}

// The parameter makes the two members of a reviewAlliance differ, so reading the same one twice or
// swapping them shows.
RecordWriter reviewMember(std::int32_t menke) {
    RecordWriter w;
    w.i32("position", 1).str("name", "m").i32("menkeID", menke).i32("menkeID_extra", 0).i32("usedItems", 0);
    w.i64("fightpower", kBig).i64("fightpower_extra", 2).i32("addition_office", 500).i32("addition_inc", 100);
    w.i32("addition_dec", 200).i32("fightCount", 3);
    return w;
}

RecordWriter reviewAlliance() {
    RecordWriter w;
    // The members follow their 16-bit count directly, with no length in front of each, so an error
    // in one member's width misplaces the next.
    w.i32("area", 1)
        .str("name", "NPC")
        .i64("fightpower", kBig)
        .records("members", {reviewMember(1), reviewMember(2)});
    return w;
}

RecordWriter reviewLog() {
    RecordWriter w;
    // The second value is 0 so that an unset number is covered next to a large one.
    w.i64("fightpower1", kBig).i64("fightpower2", 0);
    return w;
}

RecordWriter achievement() {
    RecordWriter w;
    w.i32("sid", 101).i32("kind", 1).i64("value", kBig).boolean("getAward", false);
    return w;
}

RecordWriter fund() {
    RecordWriter w;
    // sid is 16-bit in this record, while achievement and nocollect write theirs in 32 bits.
    w.i16("sid", 2).i64("overTime", 1'700'000'000'000LL).i64("getAwardTime", 0);
    return w;
}

RecordWriter notice() {
    RecordWriter w;
    // The "#" is ordinary text to the reader: content has to come back as one string, not split
    // into lines.
    w.str("title", "t").str("content", "line1#line2").i32("index", 3);
    return w;
}

RecordWriter nocollect() {
    RecordWriter w;
    w.i32("sid", 5).i32("feeling", 2);
    return w;
}

RecordWriter attribute() {
    RecordWriter w;
    w.str("key", "k").str("value", "v");
    return w;
}

// To cover another record, add a row with its name, a sample and its reader; both parameterized
// tests then pick it up. Samples that need arguments are wrapped in a lambda. The name ends up in
// the test's name, so it must be unique and made of letters, digits and underscores. The state row
// uses a value of 70000 because a 16-bit read would turn it into 4464.
const ReaderCase kCases[] = {
    {"p_award", award, reader<game::p_award, game::wire::read<game::p_award>>()},
    {"p_guest", [] { return guest(12); }, reader<game::p_guest, game::wire::read<game::p_guest>>()},
    {"p_children", child, reader<game::p_children, game::wire::read<game::p_children>>()},
    {"p_playerSimpleInfo", playerCard,
     reader<game::p_playerSimpleInfo, game::wire::read<game::p_playerSimpleInfo>>()},
    {"p_rank", rank, reader<game::p_rank, game::wire::read<game::p_rank>>()},
    {"p_yamen_fightInfo", yamenFight,
     reader<game::p_yamen_fightInfo, game::wire::read<game::p_yamen_fightInfo>>()},
    {"p_server_yamen_simpleInfo", serverYamenPlayer,
     reader<game::p_server_yamen_simpleInfo, game::wire::read<game::p_server_yamen_simpleInfo>>()},
    {"p_server_yamen_guest_simpleInfo", serverYamenGuest,
     reader<game::p_server_yamen_guest_simpleInfo,
            game::wire::read<game::p_server_yamen_guest_simpleInfo>>()},
    {"p_server_yamen_fight_log", serverYamenLog,
     reader<game::p_server_yamen_fight_log, game::wire::read<game::p_server_yamen_fight_log>>()},
    {"p_activity_fightshop", fightShop,
     reader<game::p_activity_fightshop, game::wire::read<game::p_activity_fightshop>>()},
    {"p_activity_rank", activityRank,
     reader<game::p_activity_rank, game::wire::read<game::p_activity_rank>>()},
    {"p_activity_rankaward", rankAward,
     reader<game::p_activity_rankaward, game::wire::read<game::p_activity_rankaward>>()},
    {"p_alliance_log", allianceLog, reader<game::p_alliance_log, game::wire::read<game::p_alliance_log>>()},
    {"p_alliancefight_review_alliance", reviewAlliance,
     reader<game::p_alliancefight_review_alliance,
            game::wire::read<game::p_alliancefight_review_alliance>>()},
    {"p_alliancefight_review_log", reviewLog,
     reader<game::p_alliancefight_review_log, game::wire::read<game::p_alliancefight_review_log>>()},
    {"p_levelDirectWelfare", [] { return welfare(3, false, 1'700'000'000'000LL); },
     reader<game::p_levelDirectWelfare, game::wire::read<game::p_levelDirectWelfare>>()},
    {"p_achievement", achievement, reader<game::p_achievement, game::wire::read<game::p_achievement>>()},
    {"p_player_states", [] { return state(-2, 70000); },
     reader<game::p_player_states, game::wire::read<game::p_player_states>>()},
    {"p_player_attributes", attribute,
     reader<game::p_player_attributes, game::wire::read<game::p_player_attributes>>()},
    {"p_wife_nocollect", nocollect,
     reader<game::p_wife_nocollect, game::wire::read<game::p_wife_nocollect>>()},
    {"p_fund", fund, reader<game::p_fund, game::wire::read<game::p_fund>>()},
    {"p_notice", notice, reader<game::p_notice, game::wire::read<game::p_notice>>()},
};

class SharedRecordReaders : public ::testing::TestWithParam<ReaderCase> {
protected:
    engine::Context ctx;
    // Makes ctx current for the length of one test. It must stay below ctx, so that it is
    // destroyed first.
    engine::ContextScope scope{ctx};
};

// Checks position and content separately. A wrong width usually moves the end, while two swapped
// fields of equal width leave the end right and show only in the JSON.
TEST_P(SharedRecordReaders, ReadEveryFieldInOrderAndNothingMore) {
    const ReaderCase& c = GetParam();
    const RecordWriter sample = c.sample();
    host::ByteBuffer b = sample.buffer();
    b.WriteInt(0x5A5A5A5A);  // whatever follows the record in the message stays unread
    const nlohmann::json got = c.read(b);
    EXPECT_FALSE(b.failed());
    // Four is the size of the integer added above. Reading too far would eat into it without
    // failing the buffer, which is why failed() alone is not enough; reading too little leaves
    // more than four.
    EXPECT_EQ(b.remaining(), 4u) << "the reader must stop exactly behind the record";
    // Compares whole objects, so a missing key, an extra key or a boolean written as a number
    // counts as a difference too.
    EXPECT_EQ(got, sample.json()) << "got " << got.dump() << "\nwant " << sample.json().dump();
}

// Losing one byte is enough: the last field of the sample is then incomplete, so a reader that
// reaches it must fail. What the reader returns is ignored, because just the buffer's state is
// promised here.
TEST_P(SharedRecordReaders, ARecordCutShortFailsTheBuffer) {
    const RecordWriter sample = GetParam().sample();
    host::ByteBuffer b = sample.truncated();
    GetParam().read(b);
    EXPECT_TRUE(b.failed());
}

// Uses the case name as the suffix, which gives
// All/SharedRecordReaders.ARecordCutShortFailsTheBuffer/p_rank instead of a bare index, so a
// single record can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(All, SharedRecordReaders, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Written field by field and not with the award() sample, so the layout is stated a second time,
// independently of it.
TEST(RewardRecord, AnEmptyRewardTakes122BytesAndReadsAsZero) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    host::ByteBuffer b;
    for (int i = 0; i < 2; ++i) b.WriteInt(0);     // reasonType, state
    for (int i = 0; i < 2; ++i) b.WriteLong(0);    // money, gold
    for (int i = 0; i < 2; ++i) b.WriteInt(0);     // exp, vipExp
    for (int i = 0; i < 2; ++i) b.WriteLong(0);    // food, soldier
    for (int i = 0; i < 4; ++i) b.WriteInt(0);     // energy .. recruitCount
    for (int i = 0; i < 11; ++i) b.WriteShort(0);  // itemList .. wifeIntimacy
    for (int i = 0; i < 3; ++i) b.WriteInt(0);     // xunfangEnergy, prestigeMax, prestige
    b.WriteShort(0);                               // childrenEnergy
    for (int i = 0; i < 2; ++i) b.WriteInt(0);     // yamenCurrency, governmentCount
    b.WriteShort(0);                               // menkeSid
    for (int i = 0; i < 2; ++i) b.WriteInt(0);     // fetterPoint, gm_level_exp
    for (int i = 0; i < 2; ++i) b.WriteShort(0);   // menkeSkin, wifeSkin
    // 15 integers, 4 longs and 15 list counts: 60 + 32 + 30 = 122. This guards the test's own
    // bytes before the reader is judged by them.
    ASSERT_EQ(b.size(), 122u);
    const game::p_award award = game::wire::read<game::p_award>(b);
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    // Also ties the defaults to the wire: a freshly constructed reward must give the same JSON as
    // one read from zeros.
    EXPECT_EQ(asJson(award), asJson(game::p_award{}));
}

// Looks at the fields directly, where the parameterized test sees them through toJson, so an error
// in the reader cannot be hidden by a matching one in the writer of the JSON.
TEST(RewardRecord, GoldAbove2To31AndSixtyFourBitPairsArriveIntact) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    host::ByteBuffer b = award().buffer();
    const game::p_award r = game::wire::read<game::p_award>(b);
    EXPECT_EQ(r.gold, 3'000'000'000LL);
    ASSERT_EQ(r.wifeIntimacy.size(), 2u);
    EXPECT_EQ(r.wifeIntimacy[1], kBig);
    // The large value comes first in this list and second in wifeIntimacy, so both positions are
    // shown to be 64-bit.
    ASSERT_EQ(r.childrenEnergy.size(), 2u);
    EXPECT_EQ(r.childrenEnergy[0], kBig + 6);
    // The JSON keeps every digit of a 64-bit value.
    EXPECT_NE(asJson(r).dump().find("9007199254740993"), std::string::npos);
}

TEST(RewardRecord, ANegativeListCountFailsTheBufferAndReadsNoElements) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    host::ByteBuffer msg;
    // These five loops fill the twelve number fields in front of itemList, 64 bytes in all, so
    // that the -1 lands exactly on the first list count.
    for (int i = 0; i < 2; ++i) msg.WriteInt(0);
    for (int i = 0; i < 2; ++i) msg.WriteLong(0);
    for (int i = 0; i < 2; ++i) msg.WriteInt(0);
    for (int i = 0; i < 2; ++i) msg.WriteLong(0);
    for (int i = 0; i < 4; ++i) msg.WriteInt(0);
    msg.WriteShort(-1);  // itemList
    // Leaves 160 bytes behind the bad count. With data still available, a reader that took -1 as a
    // large unsigned count would find elements to store, and itemList would not be empty.
    for (int i = 0; i < 40; ++i) msg.WriteInt(1);
    const game::p_award r = game::wire::read<game::p_award>(msg);
    EXPECT_TRUE(msg.failed());
    EXPECT_TRUE(r.itemList.empty());
}

// The count is the largest a signed 16-bit field can hold. It announces 32767 * 4 = 131068 bytes
// where 8 follow, and the result must be an empty list, not the two integers that are present.
TEST(RewardRecord, ACountLargerThanTheMessageFailsWithoutReservingIt) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    host::ByteBuffer msg;
    msg.WriteShort(32767);  // 32767 integers announced, two given
    msg.WriteInt(1);
    msg.WriteInt(2);
    // Calls the list reader directly, without a record around it, so the failure can only come
    // from the count and its elements.
    const auto list = game::recordRead::ints(msg);
    EXPECT_TRUE(msg.failed());
    EXPECT_TRUE(list.empty());
}

// Depends on child() leaving its name empty; giving that sample a name would break this test.
TEST(ChildRecord, AnEmptyNameIsAnUnnamedChild) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    host::ByteBuffer b = child().buffer();
    EXPECT_FALSE(game::wire::read<game::p_children>(b).isNamed());
}

}  // namespace
