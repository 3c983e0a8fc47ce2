#include "DispatchSamples.h"

#include "platform/host/ByteBuffer.h"
#include "records/RecordSamples.h"
#include "records/SnapshotSample.h"

#include <array>

namespace fuzzseeds {

namespace {

using test::RecordWriter;
namespace samples = test::samples;

constexpr int kFirstPushId = 30000;
constexpr std::int64_t kBig = samples::kBig;

void put(host::ByteBuffer& out, const RecordWriter& record) {
    for (const std::uint8_t c : record.bytes()) out.WriteByte(static_cast<std::int8_t>(c));
}

void ok(host::ByteBuffer& out) {
    out.WriteShort(0);
}

template <class... Records>
void list(host::ByteBuffer& out, const Records&... records) {
    out.WriteShort(static_cast<std::int16_t>(sizeof...(records)));
    (put(out, records), ...);
}

void emptyList(host::ByteBuffer& out) {
    out.WriteShort(0);
}

void ints(host::ByteBuffer& out, std::initializer_list<std::int32_t> values) {
    out.WriteShort(static_cast<std::int16_t>(values.size()));
    for (const std::int32_t v : values) out.WriteInt(v);
}

// ---- records --------------------------------------------------------------------------------

RecordWriter snapshot() {
    samples::SnapshotShape shape;
    shape.dailyStates = {samples::state(3, 4), samples::state(5, 6)};
    shape.states = {samples::state(7, 8)};
    shape.clientStates = {samples::state(1, 1), samples::state(2, 0)};
    shape.wives = {samples::wife(1, 101, {101, 102}), samples::wife(2, 0, {})};
    shape.guests = {samples::guest(11), samples::guest(12)};
    shape.welfare = {samples::welfare(1, false, 1'800'000'000'000LL), samples::welfare(2, true, 0, 3)};
    return samples::snapshot(shape);
}

RecordWriter item(std::int32_t sid) {
    RecordWriter w;
    w.i32("sid", sid).i32("count", 3).i64("overTime", 1'700'000'000'000LL).i8("use", 1);
    return w;
}

RecordWriter equipment(std::int64_t id) {
    RecordWriter w;
    w.i32("sid", 2001).i32("count", 1).i64("overTime", 0).i64("userId", kBig).i64("id", id);
    w.i32("level", 4).i32("grade", 2).i32("growUpFight", 5).i32("growUpIntelligence", 6);
    w.i32("growUpPolitics", 7).i32("growUpCharm", 8);
    return w;
}

RecordWriter simpleItem(std::int32_t sid, std::int32_t num) {
    RecordWriter w;
    w.i32("sid", sid).i32("num", num);
    return w;
}

RecordWriter playerCard() {
    RecordWriter w;
    w.i64("id", kBig).str("name", "张三").str("head", "head_3").i32("level", 8).i32("newLevel", 30);
    w.i32("exp", 100).i32("vipLv", 4).i64("shili", kBig + 2).i64("wuli", 1).i64("zhili", 2);
    w.i64("zhengzhi", 3).i64("meili", 4).i32("qinmidu", 5).i32("guanqia", 1012).i32("newFashionSid", 7);
    w.str("allPalaceSid", "1,2").i64("allianceId", 77).str("allianceName", "同盟会");
    return w;
}

RecordWriter notice(std::int32_t index) {
    RecordWriter w;
    w.str("title", "公告").str("content", "第一行#第二行").i32("index", index);
    return w;
}

// Achievements and daily tasks share one shape: sid, kind, value, award taken.
RecordWriter task(std::int32_t sid) {
    RecordWriter w;
    w.i32("sid", sid).i32("kind", 1).i64("value", kBig).boolean("getAward", sid % 2 == 0);
    return w;
}

RecordWriter fund(std::int16_t sid) {
    RecordWriter w;
    w.i16("sid", sid).i64("overTime", 1'700'000'000'000LL).i64("getAwardTime", kBig);
    return w;
}

// ---- message bodies -------------------------------------------------------------------------

void awardReply(host::ByteBuffer& out) {
    ok(out);
    put(out, samples::award());
}

void awardListReply(host::ByteBuffer& out) {
    ok(out);
    list(out, samples::award(), samples::award());
}

void playerReply(host::ByteBuffer& out) {
    ok(out);
    put(out, snapshot());
}

void equipmentReply(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(12);
}

void writeChatMuted(host::ByteBuffer& out) {
    out.WriteShort(34);
    out.WriteUTF("禁言：刷屏");
    out.WriteInt(1'700'003'600);
}

void writeCerify(host::ByteBuffer& out) {
    ok(out);
    out.WriteUTF("令牌-0123456789abcdef");
    out.WriteUTF("{\"渠道\":\"测试\"}");
}

void writeHeart(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(1'700'000'000'123LL);
    for (int i = 0; i < 7; ++i) out.WriteBoolean(i % 2 == 0);
}

void writeKick(host::ByteBuffer& out) {
    out.WriteByte(2);
    out.WriteUTF("账号在别处登录");
}

void writeGetItems(host::ByteBuffer& out) {
    ok(out);
    list(out, item(101), item(102), item(103));
    list(out, equipment(kBig), equipment(kBig + 2));
}

void writeHolySynthesis(host::ByteBuffer& out) {
    ok(out);
    put(out, equipment(kBig + 4));
}

void writeItemBox(host::ByteBuffer& out) {
    out.WriteBoolean(true);
    list(out, simpleItem(101, 2), simpleItem(102, 5));
}

void writeFashion(host::ByteBuffer& out) {
    for (int i = 0; i < 3; ++i) {
        out.WriteShort(2);
        out.WriteLong(501 + i);
        out.WriteLong(1'700'000'000'000LL);
    }
}

void writeShenJi(host::ByteBuffer& out) {
    out.WriteInt(1);
    out.WriteInt(2);
    out.WriteLong(kBig);
    out.WriteInt(3);
    out.WriteLong(-kBig);
}

void writeGovernmentInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(8);
    out.WriteShort(3);
    out.WriteShort(12);
    out.WriteInt(1800);
}

void writeGovernmentLvInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(30);
    out.WriteLong(kBig);
    out.WriteLong(kBig + 2);
    out.WriteInt(1012);
    for (int i = 0; i < 4; ++i) out.WriteInt(i + 1);
    out.WriteLong(3'000'000'000LL);
    out.WriteLong(kBig + 4);
    out.WriteInt(9);
}

void writePlayerInfo(host::ByteBuffer& out) {
    ok(out);
    put(out, playerCard());
}

void writeNotices(host::ByteBuffer& out) {
    ok(out);
    list(out, notice(1), notice(2));
}

// Pushes of the player's numbers: a 16-bit reason, then the value.
void writeReasonAndLong(host::ByteBuffer& out) {
    out.WriteShort(17);
    out.WriteLong(kBig);
}

void writeLevelExp(host::ByteBuffer& out) {
    out.WriteShort(17);
    out.WriteInt(5);
    out.WriteInt(345);
    out.WriteInt(31);
}

void writeIntPair(host::ByteBuffer& out) {
    out.WriteInt(9);
    out.WriteInt(3'000);
}

void writePower(host::ByteBuffer& out) {
    for (int i = 0; i < 5; ++i) out.WriteLong(kBig + 2 * i);
}

void nothing(host::ByteBuffer&) {}

void resultOnly(host::ByteBuffer& out) {
    ok(out);
}

// A list the client does not decode yet: only an empty one is well-formed.
void emptyListReply(host::ByteBuffer& out) {
    ok(out);
    emptyList(out);
}

void writeChildren(host::ByteBuffer& out) {
    ok(out);
    list(out, samples::child(), samples::child());
}

void writeGuanqia(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(10111);
    out.WriteByte(1);
    out.WriteLong(1'700'000'000'000LL);
    out.WriteLong(kBig);
    out.WriteLong(kBig - 2);
    out.WriteShort(2);
    out.WriteShort(11);
    out.WriteShort(12);
}

void writeAchievements(host::ByteBuffer& out) {
    ok(out);
    list(out, task(101), task(102));
}

void writeMainTask(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(101);
    out.WriteLong(kBig);
    out.WriteBoolean(true);
}

void writeDayTask(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(60);
    ints(out, {20, 40});
    list(out, task(1), task(2), task(3));
}

void writeActivity(host::ByteBuffer& out) {
    ok(out);
    for (int i = 0; i < 15; ++i) emptyList(out);
}

void writePrison(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(10);
    out.WriteInt(2);
    out.WriteInt(100);
    emptyList(out);
}

void writeFunds(host::ByteBuffer& out) {
    ok(out);
    list(out, fund(1), fund(2));
}

void writeSevenSign(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(35);
    ints(out, {10, 20, 30});
    emptyList(out);
}

// One row a decoder, in key order.
constexpr DispatchSample kSamples[] = {
    {"cerify", 1000, 0, writeCerify},
    {"login", 1001, 0, playerReply},
    {"create_role", 1002, 0, playerReply},
    {"heart", 1003, 0, writeHeart},
    {"exit", 1004, 0, resultOnly},
    {"reconnect", 1005, 0, playerReply},
    {"marriage_list", 1100, 1, emptyListReply},
    {"prison_list", 1300, 1, writePrison},
    {"main_task", 1700, 1, writeMainTask},
    {"activity_list", 1800, 1, writeActivity},
    {"seven_sign", 2700, 1, writeSevenSign},
    {"seven_sign_round_b", 2700, 11, writeSevenSign},
    {"get_items", 4000, 1, writeGetItems},
    {"use_item", 4000, 2, awardListReply},
    {"synthetic", 4000, 3, resultOnly},
    {"fashion", 4000, 4, resultOnly},
    {"change_name", 4000, 5, resultOnly},
    {"change_head", 4000, 6, resultOnly},
    {"choose_award_item", 4000, 7, awardListReply},
    {"fragment_exchange", 4000, 8, awardListReply},
    {"equip_level", 4100, 1, equipmentReply},
    {"equip_grade", 4100, 2, equipmentReply},
    {"holy_synthesis", 4100, 11, writeHolySynthesis},
    {"children_list", 5000, 0, writeChildren},
    {"government_info", 7000, 2, writeGovernmentInfo},
    {"government_lv_info", 7000, 4, writeGovernmentLvInfo},
    {"chat_send_muted", 7200, 1, writeChatMuted, 34},
    {"offline_chat", 7200, 2, emptyListReply},
    {"mail_list", 7300, 1, emptyListReply},
    {"stage_info", 7500, 1, writeGuanqia},
    {"player_info", 7600, 1, writePlayerInfo},
    {"reward_code", 7600, 2, awardReply},
    {"notices", 7600, 5, writeNotices},
    {"client_states", 7600, 6, resultOnly},
    {"power_award", 7600, 7, resultOnly},
    {"shop_info", 7800, 1, emptyListReply},
    {"direct_buy", 7800, 3, awardReply},
    {"direct_buy_join_party", 7800, 4, resultOnly},
    {"achievements", 7900, 1, writeAchievements},
    {"day_tasks", 8000, 1, writeDayTask},
    {"funds", 8000, 4, writeFunds},
    {"push_login_collision", 30002, 0, nothing},
    {"push_money", 30003, 0, writeReasonAndLong},
    {"push_item_box", 30006, 0, writeItemBox},
    {"push_food", 30008, 0, writeReasonAndLong},
    {"push_soldier", 30009, 0, writeReasonAndLong},
    {"push_level_exp", 30010, 0, writeLevelExp},
    {"push_fashion", 30011, 0, writeFashion},
    {"push_state", 30014, 0, writeIntPair},
    {"push_miracle", 30017, 0, writeShenJi},
    {"push_vip", 30019, 0, writeIntPair},
    {"push_power", 30020, 0, writePower},
    {"push_daily_state", 30032, 0, nothing},
    {"push_kick", 30049, 0, writeKick},
};

}  // namespace

std::span<const DispatchSample> dispatchSamples() {
    return kSamples;
}

std::vector<std::uint8_t> messageOf(const DispatchSample& sample) {
    host::ByteBuffer out;
    out.WriteShort(static_cast<std::int16_t>(sample.id));
    if (sample.id < kFirstPushId) {
        out.WriteInt(1);    // unique id
        out.WriteShort(0);  // reserved
    }
    out.WriteShort(static_cast<std::int16_t>(sample.commandType));
    sample.write(out);
    return out.bytes();
}

}  // namespace fuzzseeds
