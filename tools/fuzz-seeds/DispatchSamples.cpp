#include "DispatchSamples.h"

#include "client/message/kuafu/serverRankMsgs.h"
#include "platform/host/ByteBuffer.h"
#include "records/RecordSamples.h"
#include "records/SnapshotSample.h"
#include "sandbox-server/ActivityPeriod.h"
#include "sandbox-server/GlobalTable.h"
#include "sandbox-server/MenkeReplies.h"
#include "sandbox-server/RechargeReplies.h"
#include "sandbox-server/SchoolReplies.h"
#include "sandbox-server/WelfareReplies.h"
#include "sandbox-server/World.h"

#include <array>
#include <optional>
#include <tuple>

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

// Two retainers offered for tokens 5610: 1105 for 80, 1106 for 120.
void writeRecruitInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (const std::int32_t guest : {1105, 1106}) {
        out.WriteInt(guest);
        out.WriteInt(5610);
        out.WriteInt(guest == 1105 ? 80 : 120);
        out.WriteShort(0);
    }
}

void writeRecruitGet(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(1105);
}

// The horse race: running (state 1), 90 s off the server, horse 3 picked, 5 won last time.
void writeHorseRaceInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(1);
    out.WriteLong(90'000);
    out.WriteShort(3);
    out.WriteShort(5);
    out.WriteShort(5);
    for (const std::int16_t p : {5, 3, 1, 2, 4}) out.WriteShort(p);
}

void writeEmptyList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(0);
}

void writeHorseRaceBuy(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(12);
}

void writeChildren(host::ByteBuffer& out) {
    ok(out);
    list(out, samples::child(), samples::child());
}

// Children replies: a child's id past 2^32 first, as the block writes it.
void childIdReply(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
}

void writeChildName(host::ByteBuffer& out) {
    childIdReply(out);
    out.WriteUTF("赵乾");
}

void writeChildTrain(host::ByteBuffer& out) {
    childIdReply(out);
    out.WriteInt(1);
    out.WriteInt(25);
}

void writeChildKeju(host::ByteBuffer& out) {
    childIdReply(out);
    out.WriteShort(3);
}

void writeChildSeats(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(5);
}

void writeChildEnergyList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (const std::int64_t id : {kBig, kBig + 1}) {
        out.WriteLong(id);
        out.WriteInt(1);
        out.WriteInt(1799);
    }
}

void writeChildTrainList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(1);
    out.WriteLong(kBig);
    for (const std::int32_t v : {2, 45, 0, 1800}) out.WriteInt(v);
}

void writeChildMarriageList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(1);
    out.WriteLong(kBig);
    out.WriteShort(4);
    out.WriteLong(kBig + 7);
    out.WriteUTF("李府");
    out.WriteInt(259200);
    out.WriteUTF("孙婉");
    out.WriteUTF("lag_bsx_zs_nv2_03");
    out.WriteUTF("李大人");
    out.WriteLong(kBig + 9);
}

// Marriage replies: proposals with 64-bit ids and Chinese names, the award, the proposing child.
void proposal(host::ByteBuffer& out, std::int64_t id, const char* name, std::int16_t identity,
              std::int16_t sex) {
    out.WriteLong(id);
    out.WriteUTF(name);
    out.WriteShort(identity);
    out.WriteShort(sex);
    out.WriteUTF("lag_bsx_zs_nv2_03");
    out.WriteLong(kBig + 3);
    out.WriteUTF("苏大人");
}

void writeProposals(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    proposal(out, kBig, "林婉儿", 3, 2);
    proposal(out, kBig + 1, "赵子轩", 5, 1);
}

void writeAwardReply(host::ByteBuffer& out) {
    ok(out);
    put(out, samples::award());
}

void writeProposingChild(host::ByteBuffer& out) {
    ok(out);
    list(out, samples::child());
}

void writeMarriagePush(host::ByteBuffer& out) {
    put(out, samples::child());
}

// In-laws replies: an in-law with letters and an outcome beside one with empty lists.
void qingjia(host::ByteBuffer& out, std::int64_t id, bool withLists) {
    out.WriteLong(id);
    out.WriteUTF("苏大人");
    out.WriteUTF("");
    out.WriteLong(kBig + 1);
    out.WriteInt(120);
    out.WriteBoolean(false);
    out.WriteLong(withLists ? kBig + 2 : 0);
    out.WriteInt(withLists ? 3600 : 0);
    out.WriteInt(1);
    out.WriteUTF("head_01");
    out.WriteInt(12);
    out.WriteInt(0);
    out.WriteShort(withLists ? 1 : 0);
    if (withLists) {
        out.WriteLong(id);
        out.WriteLong(kBig + 3);
        out.WriteLong(kBig + 4);
        out.WriteUTF("亲家安好，小女在府上多蒙照拂。");
        out.WriteInt(1'798'000'000);
        out.WriteBoolean(false);
        out.WriteBoolean(true);
    }
    out.WriteShort(withLists ? 1 : 0);
    if (withLists) {
        out.WriteUTF("苏大人");
        out.WriteUTF("钱穆");
        out.WriteUTF("柳如烟");
        out.WriteShort(1);
        out.WriteLong(kBig + 5);
        out.WriteLong(kBig + 6);
    }
}

void writeQingjiaList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    qingjia(out, kBig, true);
    qingjia(out, kBig + 10, false);
}

void writeTwoLongs(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
    out.WriteLong(kBig + 1);
}

void writeStudyStatus(host::ByteBuffer& out) {
    ok(out);
    for (int list = 0; list < 2; ++list) {
        out.WriteShort(1);
        out.WriteLong(kBig + list);
    }
    out.WriteShort(1);
    out.WriteLong(kBig);
    out.WriteShort(2);
}

void writeCareStatus(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    out.WriteInt(1201);
    out.WriteInt(1202);
}

void writeCareRequests(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(1);
    out.WriteLong(kBig);
    out.WriteUTF("苏大人");
    out.WriteLong(kBig + 1);
    out.WriteInt(10);
    out.WriteInt(2);
    out.WriteUTF("林婉儿");
    out.WriteUTF("lag_bsx_zs_nv2_03");
    out.WriteLong(kBig + 2);
}

void writeTourAnswerPush(host::ByteBuffer& out) {
    out.WriteBoolean(true);
    out.WriteUTF("钱穆");
    out.WriteUTF("柳如烟");
    out.WriteLong(kBig);
}

void writeChildAttrPush(host::ByteBuffer& out) {
    out.WriteLong(kBig);
    for (const std::int64_t v : {kBig + 1, std::int64_t{180}, std::int64_t{160}, std::int64_t{150}})
        out.WriteLong(v);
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

// The player's desk taken, with the taker's name.
void writeAcademySeize(host::ByteBuffer& out) {
    out.WriteByte(0);
    out.WriteUTF("司马编修");
}

void writePrisoner(host::ByteBuffer& out) {
    out.WriteShort(4);
    out.WriteInt(150);
}

// A single punishment of the sandbox's first prisoner.
void punishFields(host::ByteBuffer& b) {
    b.WriteShort(0);
    b.WriteInt(1);
}

void writeFunds(host::ByteBuffer& out) {
    ok(out);
    list(out, fund(1), fund(2));
}

// ---- the paid side --------------------------------------------------------------------------

void chargeProduct(host::ByteBuffer& out, std::int32_t sid, std::int8_t kind, bool isBack) {
    out.WriteInt(sid);
    out.WriteUTF("90550");
    out.WriteUTF("90550");
    out.WriteUTF("chongzhi_icon1");
    out.WriteUTF("648");
    out.WriteInt(6480);
    out.WriteUTF("商品.gold");
    out.WriteByte(kind);
    out.WriteInt(6480);
    out.WriteInt(isBack ? 6480 : 0);
    out.WriteInt(0);
    out.WriteInt(1);
    out.WriteBoolean(isBack);
}

void writeChargeProducts(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    chargeProduct(out, 101, 0, true);
    chargeProduct(out, 306, 2, false);
}

void writeOrderId(host::ByteBuffer& out) {
    ok(out);
    out.WriteUTF("SBX-1-101");
}

void writeVipDailyGifts(host::ByteBuffer& out) {
    ok(out);
    ints(out, {0, 0, 0, 0, 1, 0});
}

void writeFundBuy(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
}

void writeTurntable(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (std::int32_t sid : {5952, 5953}) {
        out.WriteInt(sid);
        out.WriteInt(2);
    }
}

void writeGoldPig(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(3600);
    out.WriteInt(0);
    out.WriteInt(2);
    out.WriteShort(2);
    for (std::int32_t pos : {-1, 3}) {
        out.WriteInt(pos);
        out.WriteInt(5952);
        out.WriteInt(10);
        out.WriteInt(5);
        out.WriteBoolean(pos > 0);
    }
}

void writeGoldPush(host::ByteBuffer& out) {
    out.WriteShort(37);
    out.WriteLong(kBig);
}

// ---- the alliance: the sandbox's seeded alliance (ids beyond 2^53, multi-byte names) ----

void allianceRecord(host::ByteBuffer& out) {
    const sandbox::AllianceReplies replies;
    const sandbox::Alliance* a = replies.find(9'007'199'254'741LL);  // 凌云阁, with its members
    sandbox::AllianceReplies::writeAlliance(out, a ? *a : sandbox::Alliance{});
}

void writeAllianceInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(1);
    out.WriteByte(2);
    out.WriteBoolean(true);
    out.WriteInt(90);
    allianceRecord(out);
    out.WriteBoolean(true);
    out.WriteBoolean(false);
}

void writeAllianceQuery(host::ByteBuffer& out) {
    ok(out);
    allianceRecord(out);
}

void writeAllianceRank(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (const char* leader : {"慕容雪", ""}) {
        out.WriteLong(kBig);
        out.WriteUTF("凌云阁");
        out.WriteUTF(leader);
        out.WriteInt(1);
        out.WriteInt(5);
        out.WriteLong(kBig);
        out.WriteInt(5);
    }
    out.WriteShort(1);
    out.WriteLong(kBig);
    out.WriteUTF("醉仙楼");
    out.WriteInt(12);
    out.WriteInt(2800);
    out.WriteLong(kBig);
    out.WriteUTF("凌云阁");
    out.WriteInt(7);
    out.WriteInt(3200);
}

void writeAllianceLog(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    out.WriteInt(2);
    out.WriteInt(1'700'000'000);
    out.WriteUTF("慕容雪&&司马青云&&2");
    out.WriteInt(6);
    out.WriteInt(1'700'000'100);
    out.WriteUTF("上官婉儿&&3&&300&&300&&300");
}

void writeAllianceCreate(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
}

void writeAllianceAgree(host::ByteBuffer& out) {
    ok(out);
    out.WriteBoolean(true);
}

void writeAllianceApplies(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (const char* name : {"东方白", "西门吹雪"}) {
        out.WriteLong(kBig);
        out.WriteUTF(name);
        out.WriteUTF("head_nan02");
        out.WriteLong(kBig);
        out.WriteInt(4);
        out.WriteInt(1'700'000'000);
    }
}

void writeAllianceShop(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (std::int32_t id : {1, 32}) {
        out.WriteInt(id);
        out.WriteInt(3);
    }
}

// Boss 12 at full hit points and a blow beyond 2^31.
void writeBossStatus(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (const auto& [id, status, cd, hp] :
         {std::tuple{1, 2, 0, std::int64_t{0}}, std::tuple{12, 1, 90061, std::int64_t{200'000'000'000}}}) {
        out.WriteInt(id);
        out.WriteInt(status);
        out.WriteInt(cd);
        out.WriteLong(hp);
    }
    ints(out, {1101, 1105});
}

void writeBossFight(host::ByteBuffer& out) {
    ok(out);
    out.WriteBoolean(true);
    out.WriteLong(3'000'000'000LL);
    out.WriteLong(0);
    out.WriteLong(6600);
    out.WriteInt(3000);
    out.WriteInt(5712);
    out.WriteInt(1);
    out.WriteBoolean(false);
}

void writeBossLog(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (std::int32_t type : {0, 1}) {
        out.WriteInt(type);
        out.WriteInt(1'699'000'000 + type);
        out.WriteUTF("萧远山");
        out.WriteInt(1103);
        out.WriteLong(2'500'000'000LL);
    }
}

void writeBossRank(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(1);
    out.WriteLong(kBig);
    out.WriteUTF("段正淳");
    out.WriteInt(1);
    out.WriteLong(123'456'789'012LL);
    out.WriteInt(600);
    out.WriteBoolean(true);
}

void writeAllianceLimit(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(301);
    out.WriteInt(1'699'000'000);
    out.WriteInt(1'700'100'000);
    out.WriteInt(3600);
    out.WriteShort(2);
    for (std::int32_t status : {1, 2}) {
        out.WriteInt(status);
        out.WriteInt(3000);
        out.WriteInt(6000);
        out.WriteInt(30102);
        out.WriteInt(status);
        out.WriteShort(1);
        out.WriteUTF("慕容雪");
        out.WriteInt(1'699'990'100);
    }
    out.WriteShort(2);
    for (const char* name : {"慕容雪", "司马青云"}) {
        out.WriteUTF(name);
        out.WriteInt(3);
        out.WriteInt(3000);
    }
}

void writeAllianceLimitClaim(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(2);
}

// The hero hall: a bond at level 0, one at the top; a started task and a named-retainer one.
void writeHeroHouseInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(3);
    out.WriteLong(kBig);
    out.WriteInt(2300);
    out.WriteShort(2);
    for (const auto& [sid, active, level] : {std::tuple{1, true, 5}, std::tuple{3, false, 0}}) {
        out.WriteInt(sid);
        out.WriteBoolean(active);
        out.WriteInt(level);
    }
}

void writeHeroTurnInPool(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    for (const auto& [sid, count] : {std::pair{6001, 18003}, std::pair{6012, 6012}}) {
        out.WriteInt(sid);
        out.WriteInt(count);
    }
}

void writeHeroTasks(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    out.WriteInt(13);
    out.WriteShort(1);
    out.WriteInt(3600);
    ints(out, {});
    ints(out, {1101, 1105, 1106});
    out.WriteInt(29);
    out.WriteShort(2);
    out.WriteInt(86400);
    ints(out, {1101, 1135});
    ints(out, {});
    out.WriteBoolean(true);
}

void writeHeroTaskStart(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(30);
}

void heroRank(host::ByteBuffer& out, std::int32_t rank, const char* name) {
    out.WriteInt(rank);
    out.WriteUTF(name);
    out.WriteUTF("司马青云");
    out.WriteInt(9);
    out.WriteInt(48);
    out.WriteUTF("天下第一服");
    out.WriteInt(1001);
    out.WriteInt(2'000'000'000);
    out.WriteInt(150);
}

void writeHeroRank(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(120'000);
    out.WriteInt(80'000);
    out.WriteInt(40'000);
    out.WriteInt(90061);
    list(out, samples::award(), samples::award());
    out.WriteShort(2);
    heroRank(out, 1, "青龙会");
    heroRank(out, 2, "白虎堂");
    heroRank(out, 0, "无名盟");
    out.WriteUTF("1.5");
    out.WriteUTF("2.5");
}

void writeNewFetterOpen(host::ByteBuffer& out) {
    out.WriteInt(4);
}

// The group purchase's layout of the same push id: seven integers.
void writeGroupPurchasePush(host::ByteBuffer& out) {
    for (std::int32_t v : {3, 101, 5, 20, 1000, 800, 600}) out.WriteInt(v);
}

// ---- the sandbox server's answers ------------------------------------------------------------

// The seeds are the same on every day: the sandbox's activity week pinned to its data's first day.
[[maybe_unused]] const bool kActivityWeekPinned = [] {
    sandbox::setActivityPeriod(sandbox::periodFrom(1'798'243'200'000));  // 2026-12-26 00:00 UTC
    return true;
}();

// A skill level-up is paid at the shipped skill table's price, as the sandbox server reads it.
[[maybe_unused]] const bool kSkillCostsRead =
    sandbox::MenkeReplies::loadSkillCosts(std::string(GAME_SOURCE_DIR) + "/data/config/t_skillExp.json");
// The other prices the sandbox server reads from the shipped tables at its start.
[[maybe_unused]] const bool kPricesRead = [] {
    const std::string config = std::string(GAME_SOURCE_DIR) + "/data/config";
    sandbox::MenkeReplies::loadGrowthTables(config);
    sandbox::SchoolReplies::loadTables(config + "/t_global.json");
    sandbox::WelfareReplies::loadMakeUpPrices(config + "/t_global.json");
    sandbox::RechargeReplies::loadWheelCosts(config + "/t_lottery.json");
    sandbox::RechargeReplies::loadWeekGifts(config);
    sandbox::loadGlobalTable(config + "/t_global.json");
    return true;
}();

// A reply's fields, result onwards (after the id, unique id, reserved and command type); none
// when there was no reply.
std::vector<std::uint8_t> replyFields(const std::optional<sandbox::Bytes>& reply) {
    constexpr std::size_t kReplyHeader = 10;
    if (!reply || reply->size() < kReplyHeader) return {};
    return {reply->begin() + kReplyHeader, reply->end()};
}
void writeBytes(host::ByteBuffer& out, const std::vector<std::uint8_t>& bytes) {
    for (const std::uint8_t c : bytes) out.WriteByte(static_cast<std::int8_t>(c));
}

// One request of `block` and `command` with its fields, sent on the session.
std::optional<sandbox::Bytes> sendTo(sandbox::World& world, sandbox::SessionState& session, int block,
                                     int command, const host::ByteBuffer& fields) {
    host::ByteBuffer request;
    request.WriteShort(static_cast<std::int16_t>(block));
    request.WriteShort(static_cast<std::int16_t>(block));
    request.WriteInt(1);
    request.WriteShort(static_cast<std::int16_t>(command));
    for (const std::uint8_t c : fields.bytes()) request.WriteByte(static_cast<std::int8_t>(c));
    return world.handle(session, request.bytes()).reply;
}

// The seed account's role, made as a first session makes it (the account check, the login, the
// role's creation), for the replies that answer a role only: a war is its alliance's.
sandbox::SessionState seedRole(sandbox::World& world) {
    sandbox::SessionState session;
    host::ByteBuffer check;
    check.WriteInt(1);
    check.WriteUTF("seed-account");
    for (const char* text : {"", "tavrin", "tavrin", "linux", "seed-device", "com.example.game", "2.5.13"})
        check.WriteUTF(text);
    check.WriteInt(7);
    check.WriteUTF("pay");
    check.WriteInt(1);
    const std::optional<sandbox::Bytes> checked = sendTo(world, session, 1000, 0, check);
    constexpr std::size_t kResultEnd = 12;  // the reply header and the result
    if (!checked || checked->size() < kResultEnd) return session;
    host::ByteBuffer reply(std::vector<std::uint8_t>(checked->begin() + kResultEnd, checked->end()));
    const std::string token = reply.ReadUTF();
    host::ByteBuffer login;
    login.WriteUTF(token);
    (void)sendTo(world, session, 1001, 0, login);
    host::ByteBuffer role;
    role.WriteUTF(token);
    role.WriteUTF("种子");
    role.WriteByte(1);
    role.WriteUTF("head_1");
    (void)sendTo(world, session, 1002, 0, role);
    // Enough to pay every road a seed asks for.
    (void)world.grantGold(session.accountId, 1'000'000'000);
    (void)world.grantMoney(session.accountId, 1'000'000'000);
    for (const std::int32_t sid :
         {5901, 5950, 5951, 5954, 5955, 5170, 6101, 5180, 5181, 5290, 5291, 5723, 5401})
        (void)world.grantItem(session.accountId, sid, 100);
    return session;
}

// The reply fields (result onwards) a fresh sandbox world answers to one request carrying
// `fields`: fresh, so a claim is granted every time the table is written or checked.
std::vector<std::uint8_t> sandboxAnswer(int block, int command, void (*fields)(host::ByteBuffer&),
                                        bool asRole = false, std::int64_t nowMs = 1'700'000'000'000LL) {
    sandbox::World world([nowMs] { return nowMs; });
    sandbox::SessionState session = asRole ? seedRole(world) : sandbox::SessionState{"seed-account", true};
    host::ByteBuffer request;
    request.WriteShort(static_cast<std::int16_t>(block));
    request.WriteShort(static_cast<std::int16_t>(block));
    request.WriteInt(1);
    if (block == sandbox::kChatBlock)
        request.WriteByte(static_cast<std::int8_t>(command));
    else
        request.WriteShort(static_cast<std::int16_t>(command));
    if (fields) fields(request);
    return replyFields(world.handle(session, request.bytes()).reply);
}

template <int Block, int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromSandbox(host::ByteBuffer& out) {
    for (const std::uint8_t c : sandboxAnswer(Block, Command, Fields))
        out.WriteByte(static_cast<std::int8_t>(c));
}
// The same, an hour after the pinned activities' week ended (2027-01-02 00:00 UTC): its rankings
// have settled and their awards are taken.
template <int Block, int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromSandboxSettled(host::ByteBuffer& out) {
    writeBytes(out, sandboxAnswer(Block, Command, Fields, false, 1'798'848'000'000LL + 3'600'000));
}
// The same, asked by a role of its own that can pay: the roads the sandbox charges answer in full.
template <int Block, int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromSandboxAsRole(host::ByteBuffer& out) {
    for (const std::uint8_t c : sandboxAnswer(Block, Command, Fields, true))
        out.WriteByte(static_cast<std::int8_t>(c));
}

// A request's answer after the steps that lead to it, all asked by one paying role in one world:
// each step a command of the same block and its retainer or fields.
struct Step {
    int command;
    std::vector<std::int32_t> ints;
};
std::vector<std::uint8_t> answerAfter(int block, std::initializer_list<Step> steps, bool allGuests = false) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session = seedRole(world);
    if (allGuests) (void)world.grantAllGuests(session.accountId);
    std::optional<sandbox::Bytes> reply;
    for (const Step& step : steps) {
        host::ByteBuffer fields;
        for (const std::int32_t v : step.ints) fields.WriteInt(v);
        reply = sendTo(world, session, block, step.command, fields);
    }
    return replyFields(reply);
}
// The weekly VIP gift claimed by a VIP 1 role: its gift credited, result 0.
void fromVipWeekGiftClaim(host::ByteBuffer& out) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session = seedRole(world);
    (void)world.setVipLevel(session.accountId, 1);
    host::ByteBuffer fields;
    fields.WriteShort(1);
    const std::optional<sandbox::Bytes> reply = sendTo(world, session, 7600, 12, fields);
    writeBytes(out, replyFields(reply));
}
// A practice draw goes on from the first one.
void fromPracticeContinue(host::ByteBuffer& out) {
    writeBytes(out, answerAfter(3000, {{8, {1101}}, {9, {}}}));
}
// 1102 (title 2200, level 60) raised to its cap of 100, then promoted.
void fromPromotion(host::ByteBuffer& out) {
    writeBytes(out, answerAfter(3000, {{7, {1102}}, {7, {1102}}, {7, {1102}}, {7, {1102}}, {2, {1102}}}));
}
// With every shipped retainer held and 1103 called back from his cage, more than 30 stay out:
// 1104 goes into the cage.
void fromExilePutIn(host::ByteBuffer& out) {
    writeBytes(out, answerAfter(2300, {{4, {1103}}, {3, {1, 1104}}}, true));
}
// 1103, in his cage, is called back early.
void fromExilePutOut(host::ByteBuffer& out) {
    writeBytes(out, answerAfter(2300, {{4, {1103}}}));
}

// The sandbox war's answer for a role that joined 凌云阁, the alliance that takes random joins,
// and leads it.
template <int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromAllianceWar(host::ByteBuffer& out) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session = seedRole(world);
    for (const char* kind : {"join", "leader"}) (void)world.alliancePush(session.accountId, kind);
    host::ByteBuffer fields;
    if constexpr (Fields != nullptr) Fields(fields);
    const std::optional<sandbox::Bytes> reply = sendTo(world, session, 8100, Command, fields);
    writeBytes(out, replyFields(reply));
}

// The sandbox dungeon's answer to the last of `requests` (command and fields), all sent to one
// world whose clock stands at `nowMs`: the army phase at 12:30 UTC, the boss phase at 20:30.
constexpr std::int64_t kArmyPhaseMs = 1'699'965'000'000;
constexpr std::int64_t kBossPhaseMs = 1'699'993'800'000;
using FieldsWriter = void (*)(host::ByteBuffer&);
std::vector<std::uint8_t> fubenAnswer(std::int64_t nowMs,
                                      std::initializer_list<std::pair<int, FieldsWriter>> requests) {
    sandbox::World world([nowMs] { return nowMs; });
    sandbox::SessionState session{"seed-account", true};
    std::optional<sandbox::Bytes> reply;
    for (const auto& [command, fields] : requests) {
        host::ByteBuffer request;
        request.WriteShort(1500);
        request.WriteShort(1500);
        request.WriteInt(1);
        request.WriteShort(static_cast<std::int16_t>(command));
        if (fields) fields(request);
        reply = world.handle(session, request.bytes()).reply;
    }
    return replyFields(reply);
}

void armyWartype(host::ByteBuffer& b) {
    b.WriteShort(2);
}
void strikerFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
}
void tokenFields(host::ByteBuffer& b) {
    b.WriteShort(2);
    b.WriteInt(1101);
}
void goodsFields(host::ByteBuffer& b) {
    b.WriteInt(5);
}

template <std::int64_t NowMs, int Command, FieldsWriter Fields, int Before = 0,
          FieldsWriter BeforeFields = nullptr>
void fromFuben(host::ByteBuffer& out) {
    const auto bytes = Before ? fubenAnswer(NowMs, {{Before, BeforeFields}, {Command, Fields}})
                              : fubenAnswer(NowMs, {{Command, Fields}});
    for (const std::uint8_t c : bytes) out.WriteByte(static_cast<std::int8_t>(c));
}

void taofaFightFields(host::ByteBuffer& b) {
    b.WriteInt(1);
    b.WriteByte(1);
}
void taofaSweepFields(host::ByteBuffer& b) {
    b.WriteInt(3);
}
void provingFightFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(1102);
    b.WriteInt(-1);
}
void provingBuyFields(host::ByteBuffer& b) {
    b.WriteInt(5511);
    b.WriteInt(1);
}

// A request of one 16-bit field (the career journey's task and chest sids).
template <std::int16_t Value>
void shortFields(host::ByteBuffer& b) {
    b.WriteShort(Value);
}

// Retainer requests open with the retainer's sid (one the sandbox role owns), then `Ints`
// further 32-bit fields; a stunt learn ends with its flag.
template <int Ints, bool Flag = false>
void retainerFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    for (int i = 0; i < Ints; ++i) b.WriteInt(1);
    if (Flag) b.WriteBoolean(true);
}

// Retainer 1101 raises his skill 4101 by one level, which his skill experience pays.
void skillLevelUpFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(4101);
    b.WriteInt(1);
}

// Retainer 1101 dresses the skin he owns in the sandbox.
void dressUpFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(10101);
}

// The school's seat request: the retainer's sid and the seat (1104 studies nowhere; seat 1 is free).
void schoolSeatFields(host::ByteBuffer& b) {
    b.WriteInt(1104);
    b.WriteShort(1);
}

// Retainer 1102, whose study in the sandbox's school is over.
void finishedStudentFields(host::ByteBuffer& b) {
    b.WriteInt(1102);
}

// 1101 raises his book 3106 with his book experience (a scroll may fail, which answers no fields).
void bookLevelUpFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(3106);
    b.WriteByte(2);
    b.WriteInt(1);
}

// 1101 opens his third stunt seat, the next after the two he has.
void stuntSeatFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(3);
}
// 1101 raises his stunt 100 (level 12, two stars) a level or a star.
void stuntRaiseFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(100);
}

// 1101 learns stunt 101 from its book 5291 into his open second seat, the blessing token used.
void stuntLearnFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(2);
    b.WriteInt(5291);
    b.WriteBoolean(true);
}

// Five scrolls read at once for 1101's book 3106.
void bookBatchFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(3106);
    b.WriteInt(5);
}

template <std::int16_t Field>
void claimFields(host::ByteBuffer& b) {
    b.WriteShort(Field);
}

void signFields(host::ByteBuffer& b) {
    b.WriteBoolean(false);
}

void buyTextFields(host::ByteBuffer& b) {
    b.WriteUTF("101,1");
}
// One of the mall's goods on sale for gold (4) and one of the unlimited shop's open goods (1).
void mallBuyFields(host::ByteBuffer& b) {
    b.WriteUTF("4,1");
}
void unlimitedBuyFields(host::ByteBuffer& b) {
    b.WriteUTF("1,1");
}

// The one-key fight names the wave being fought: the sandbox role's first.
void firstWaveFields(host::ByteBuffer& b) {
    b.WriteInt(10111);
}

void playerCardFields(host::ByteBuffer& b) {
    b.WriteLong(kBig);
    b.WriteInt(3);
}

// The reward-tier requests: an activity of each family and its first tier, which its value
// reaches.
template <std::int32_t Sid, std::int32_t Tier = 0>
void tierFields(host::ByteBuffer& b) {
    b.WriteInt(Sid);
    if constexpr (Tier != 0) b.WriteInt(Tier);
}
void limitedClaimFields(host::ByteBuffer& b) {
    b.WriteInt(1501);
    b.WriteShort(1);
}

// The festival recharge requests: the total recharge, and its first tier (which its value reaches).
void festivalInfoFields(host::ByteBuffer& b) {
    b.WriteInt(1801);
}
void festivalClaimFields(host::ByteBuffer& b) {
    b.WriteInt(1801);
    b.WriteInt(1);
}

// The group purchase requests: the sandbox's running group purchase, and its first pack.
void groupPurchaseInfoFields(host::ByteBuffer& b) {
    b.WriteInt(2101);
}
void groupPurchaseBuyFields(host::ByteBuffer& b) {
    b.WriteInt(2101);
    b.WriteInt(30401);
}

// The rank requests take a rank rush the sandbox lists from the start.
void rankRushFields(host::ByteBuffer& b) {
    b.WriteInt(107);
}

void rankListFields(host::ByteBuffer& b) {
    b.WriteInt(107);
    b.WriteByte(1);
}

// The punishment activity 1: its id alone, and one piece of the silver item 240 bought.
void punishmentFields(host::ByteBuffer& b) {
    b.WriteInt(1);
}
void punishmentBuyFields(host::ByteBuffer& b) {
    b.WriteInt(1);
    b.WriteInt(240);
    b.WriteInt(1);
}

// 1803: a punishment of 64-bit amounts yielding a scroll; 1805: one good exchanged.
void writePunish(host::ByteBuffer& out) {
    ok(out);
    for (const std::int64_t v : {6000LL, 494'000LL, 6LL, 5'000'000'000LL}) out.WriteLong(v);
    put(out, samples::award());
}
void writeFightShopBuy(host::ByteBuffer& out) {
    ok(out);
    for (const std::int32_t v : {1, 5252, 1}) out.WriteInt(v);
}

// The demon-queen hunt 1101: its id; a target an alliance member found, struck by retainer 1105.
void huntFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
}
void huntTargetFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(9001);
}
void huntStrikeFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(9001);
    b.WriteInt(1105);
}
void huntRecoveryFields(host::ByteBuffer& b) {
    b.WriteInt(1101);
    b.WriteInt(1105);
}

// The war's own alliance, 凌云阁, whose meeting is ranked or replayed; the meeting log in full; a
// dispatch; the alliance award.
void warAllianceFields(host::ByteBuffer& b) {
    b.WriteLong(9'007'199'254'741LL);
}
void warLogAllFields(host::ByteBuffer& b) {
    b.WriteInt(-1);
}
void warDispatchFields(host::ByteBuffer& b) {
    b.WriteBoolean(true);
    b.WriteInt(1003);
}
void warAwardFields(host::ByteBuffer& b) {
    b.WriteInt(1);
}
void writeWarStep(host::ByteBuffer& out) {
    out.WriteBoolean(true);
}

void allianceMemberFields(host::ByteBuffer& b) {
    b.WriteLong(70'002);
    b.WriteInt(110);
}

// 30023: twelve lists of {sid Int, state Byte}; the rank rush and the camp war flagged.
void writeActivityState(host::ByteBuffer& out) {
    for (int list = 0; list < 12; ++list) {
        const bool filled = list == 1 || list == 11;
        out.WriteShort(filled ? 1 : 0);
        if (!filled) continue;
        out.WriteInt(list == 1 ? 108 : 2201);
        out.WriteByte(1);
    }
}

// 30029: fourteen lists of {sid, step, countdown} Ints; the cross-server and camp-war steps.
void writeActivityStep(host::ByteBuffer& out) {
    for (int list = 0; list < 14; ++list) {
        const bool filled = list == 6 || list == 13;
        out.WriteShort(filled ? 1 : 0);
        if (!filled) continue;
        out.WriteInt(list == 6 ? 1302 : 2201);
        out.WriteInt(list == 6 ? 5 : 6);
        out.WriteInt(86'400);
    }
}

void salaryActivityFields(host::ByteBuffer& b) {
    b.WriteInt(1914);
}

// The one-key trade up to the second city: the first is won.
void oneKeyTradeFields(host::ByteBuffer& b) {
    b.WriteInt(10112);
}

void declarationFields(host::ByteBuffer& b) {
    b.WriteShort(5601);
    b.WriteUTF("为官一任，造福一方");
}

void worshipFields(host::ByteBuffer& b) {
    b.WriteLong(7000000000001);
}

void oldMessageTimeFields(host::ByteBuffer& b) {
    b.WriteLong(0);
}

// Before this time every scripted history message was sent.
void recentTimeFields(host::ByteBuffer& b) {
    b.WriteLong(1'900'000'000'000);
}

// An activity instance's chat, asked from after the sandbox's scripted conversation.
void activityChatFields(host::ByteBuffer& b) {
    b.WriteLong(9'007'199'254'741'302);
    b.WriteLong(1'900'000'000'000);
}

// A banquet the sandbox lists: the official one, 50 seats, seat 5 free.
void banquetHostFields(host::ByteBuffer& b) {
    b.WriteLong(1'000'000'000'101LL);
}
void enterBanquetFields(host::ByteBuffer& b) {
    b.WriteLong(1'000'000'000'101LL);
    b.WriteBoolean(false);
}
void joinBanquetFields(host::ByteBuffer& b) {
    b.WriteLong(1'000'000'000'101LL);
    b.WriteShort(3);
    b.WriteShort(5);
}
void banquetSlotFields(host::ByteBuffer& b) {
    b.WriteShort(1);
}

// A room the sandbox's academy holds: desk 2 is free.
void academyRoomFields(host::ByteBuffer& b) {
    b.WriteLong(1'000'000'000'401LL);
}
void academySeatFields(host::ByteBuffer& b) {
    b.WriteLong(1'000'000'000'401LL);
    b.WriteByte(2);
}
void academyQueryFields(host::ByteBuffer& b) {
    b.WriteLong(1'000'000'000'402LL);
}

void rankTypeFields(host::ByteBuffer& b) {
    b.WriteShort(0);
}

void redPacketFields(host::ByteBuffer& b) {
    b.WriteLong(sandbox::chat::kRedPacketId);
}

void mailLookFields(host::ByteBuffer& b) {
    b.WriteLong(kBig);
    b.WriteByte(1);
}

void writeChatPush(host::ByteBuffer& out) {
    sandbox::writeChatLine(out, {105, "王将军", kBig, "head_5", 1'700'000'000'000, "红包来了", 12,
                                 sandbox::chat::kRedPacketId, 3, 8, 30160});
}

void writeMailPush(host::ByteBuffer& out) {
    sandbox::MailReplies replies;
    const sandbox::Bytes push = replies.deliver("seed", kBig, 1'700'000'000'000);
    constexpr std::size_t kPushHeader = 4;  // id, command type
    for (std::size_t i = kPushHeader; i < push.size(); ++i) out.WriteByte(static_cast<std::int8_t>(push[i]));
}

void reportFields(host::ByteBuffer& b) {
    b.WriteLong(kBig);
    b.WriteUTF("李四");
    b.WriteInt(3);
    b.WriteUTF("刷屏");
}

template <std::int8_t SubType>
void subTypeFields(host::ByteBuffer& b) {
    b.WriteByte(SubType);
}

void autoReliefFields(host::ByteBuffer& b) {
    b.WriteByte(1);
    b.WriteByte(0);
    b.WriteShort(80);
}

// A relief's visit state: a fresh sandbox role is at the fortune cap and refuses reliefs.
void writeReliefState(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(25);
    out.WriteShort(0);
    out.WriteShort(92);
    out.WriteInt(1799);
    out.WriteInt(0);
}

// The arena's requests: the cross-server block opens with the activity's database id; a fight or
// a one-key arrest is answered only while a mission runs, so the sandbox starts one first.
template <bool Cross>
void arenaDbId(host::ByteBuffer& b) {
    if (Cross) b.WriteLong(kBig);
}
template <bool Cross>
void arenaMissionFields(host::ByteBuffer& b) {
    arenaDbId<Cross>(b);
    b.WriteByte(1);
    if (Cross) b.WriteInt(7);
    b.WriteLong(0);
    b.WriteInt(0);
}
template <bool Cross>
void arenaFightFields(host::ByteBuffer& b) {
    arenaDbId<Cross>(b);
    b.WriteInt(1101);
}
template <bool Cross>
void arenaBuyFields(host::ByteBuffer& b) {
    arenaDbId<Cross>(b);
    b.WriteByte(0);
}
template <bool Cross>
void arenaTargetFields(host::ByteBuffer& b) {
    arenaDbId<Cross>(b);
    if (Cross) b.WriteInt(7);
    b.WriteLong(kBig);
}

template <int Block, int Command, void (*Fields)(host::ByteBuffer&)>
void fromArenaMission(host::ByteBuffer& out) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session{"seed-account", true};
    std::optional<sandbox::Bytes> reply;
    for (int step = 0; step < 2; ++step) {
        host::ByteBuffer request;
        request.WriteShort(static_cast<std::int16_t>(Block));
        request.WriteShort(static_cast<std::int16_t>(Block));
        request.WriteInt(step + 1);
        request.WriteShort(static_cast<std::int16_t>(step == 0 ? 2 : Command));
        if (step == 0)
            arenaMissionFields<Block == 2600>(request);
        else
            Fields(request);
        reply = world.handle(session, request.bytes()).reply;
    }
    writeBytes(out, replyFields(reply));
}

void writeMainTaskRecord(host::ByteBuffer& out) {
    out.WriteInt(102);
    out.WriteLong(kBig);
    out.WriteBoolean(false);
}

void writeTaskRecord(host::ByteBuffer& out) {
    put(out, task(7));
}

void writeGuestAttr(host::ByteBuffer& out) {
    out.WriteInt(1101);
    for (int i = 0; i < 6; ++i) out.WriteLong(kBig + i);
    ints(out, {1, 3, 2, 6});
    for (int i = 0; i < 4; ++i) out.WriteLong(kBig - i);
}

void writeBookSkill(host::ByteBuffer& out) {
    out.WriteInt(1101);
    out.WriteLong(kBig);
    out.WriteLong(4800);
}

// An estate collection: a 64-bit gain, the counter and its cooldown.
void writeCollection(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
    out.WriteInt(2);
    out.WriteInt(1800);
}

void writeOneKey(host::ByteBuffer& out) {
    ok(out);
    for (int i = 0; i < 3; ++i) out.WriteLong(kBig + i);
    for (int i = 0; i < 3; ++i) out.WriteInt(0);
    for (int i = 0; i < 3; ++i) out.WriteInt(1800 - i);
}

void writeResetOperate(host::ByteBuffer& out) {
    for (const std::int32_t v : {2, 60, 0, 1800, 3, 120}) out.WriteInt(v);
}

void writeNewGuest(host::ByteBuffer& out) {
    put(out, samples::guest(13));
}

// ---- confidantes and the laundry house ----------------------------------------------------------

void writeSummon(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(1201);
    out.WriteLong(kBig);
    list(out, samples::child(), samples::child());
}

void writeFavor(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(1201);
    out.WriteLong(kBig);
    out.WriteLong(200);
    list(out, samples::child());
}

void writeWifeSkill(host::ByteBuffer& out) {
    ok(out);
    for (const std::int32_t v : {1201, 4201, 6}) out.WriteInt(v);
    out.WriteLong(kBig);
}

void writeGift(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(1202);
    out.WriteLong(5);
    out.WriteLong(kBig);
}

void writeOnekey(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    out.WriteShort(2);
    for (const std::int32_t sid : {1201, 1203}) {
        out.WriteInt(sid);
        out.WriteLong(kBig);
        out.WriteBoolean(sid == 1203);
    }
}

void writeStanding(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(5);
    out.WriteShort(3);
}

void writeStandingList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(11);
    for (int rank = 1; rank <= 11; ++rank)
        ints(out, rank == 1    ? std::initializer_list<std::int32_t>{1201}
                  : rank == 11 ? std::initializer_list<std::int32_t>{1202, 1203}
                               : std::initializer_list<std::int32_t>{});
    out.WriteInt(3);
    out.WriteInt(1799);
}

void writeSeatList(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(2);
    out.WriteShort(2);
    for (const std::int32_t v : {1, 1204, 90061, 2, 0, 0}) out.WriteInt(v);
}

void writeWifePush(host::ByteBuffer& out) {
    put(out, samples::wife(1201, 20101, {20101}));
}

// The own banquet as the host sees it after hosting: one guest, one arrival, a 64-bit countdown.
void writeOwnBanquet(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(1);
    out.WriteShort(2);
    out.WriteInt(-500);
    for (int list = 0; list < 2; ++list) {
        out.WriteShort(1);
        out.WriteLong(kBig);
        out.WriteShort(49);
        out.WriteUTF("钱捕头");
        out.WriteUTF("zhujue_head3");
        out.WriteShort(4);
        out.WriteInt(-1000);
    }
    out.WriteLong(10'800'000);
}

// A camp war fight: two sides of one member each, two bouts, won, 10 points.
void writeCampWarFight(host::ByteBuffer& out) {
    ok(out);
    for (const char* side : {"王大人", "NPC"}) {
        out.WriteInt(side[0] == 'N' ? 0 : 1);
        out.WriteUTF(side);
        out.WriteLong(3);
        out.WriteShort(1);
        out.WriteInt(30012);
        out.WriteUTF("守城兵");
        out.WriteInt(1101);
        out.WriteInt(0);
        out.WriteInt(0);
        out.WriteLong(kBig);
        out.WriteLong(0);
        for (int i = 0; i < 4; ++i) out.WriteInt(i);
    }
    out.WriteShort(2);
    for (std::int64_t hp : {kBig, std::int64_t{900}, std::int64_t{450}, std::int64_t{0}}) out.WriteLong(hp);
    out.WriteBoolean(true);
    out.WriteInt(10);
}

void writeCampWarBuy(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(5952);
}

void writeCampWarPoint(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(11);
    out.WriteInt(2);
}

void cityFields(host::ByteBuffer& b) {
    b.WriteInt(2);
}

// ---- the elimination contest (block 3100) and the cross-server rankings (1800, 39 to 46) ----

// The sandbox contest's second server.
void contestServerFields(host::ByteBuffer& b) {
    b.WriteInt(2);
}

void serverRankPlayers(host::ByteBuffer& out) {
    out.WriteShort(2);
    for (const char* name : {"慕容雪", "司马青云"}) {
        game::p_serverrank_player p;
        p.id = kBig;
        p.name = name;
        p.serverid = 70'001;
        p.areaid = 1;
        p.value = 300'000'120;
        p.iseliminate = true;
        game::wire::write(out, p);
    }
}

void serverRankServers(host::ByteBuffer& out) {
    out.WriteShort(2);
    for (const std::int32_t area : {1, 14}) {
        game::p_serverrank_server r;
        r.areaid = area;
        r.value = kBig;
        game::wire::write(out, r);
    }
}

void writeServerRankInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
    out.WriteInt(3);
    out.WriteLong(kBig);
    for (const std::int32_t v : {70'001, 1, 14}) out.WriteInt(v);
    out.WriteShort(1);
    out.WriteLong(3600);
    out.WriteShort(2);
    serverRankPlayers(out);
    serverRankServers(out);
}

void writeServerWarInfo(host::ByteBuffer& out) {
    ok(out);
    out.WriteLong(kBig);
    out.WriteInt(-1);
    out.WriteLong(kBig);
    out.WriteInt(14);
    out.WriteInt(2);
    out.WriteLong(kBig);
    out.WriteShort(1);
    out.WriteLong(3600);
    out.WriteShort(1);
    serverRankPlayers(out);
    serverRankServers(out);
}

void writeServerAwardList(host::ByteBuffer& out) {
    ok(out);
    out.WriteShort(2);
    out.WriteShort(3);
    for (int list = 0; list < 2; ++list) {
        out.WriteShort(2);
        for (const std::int32_t v : {1, 1, 90'061, 2, 10, 90'062}) out.WriteInt(v);
    }
}

void writeServerWarClaim(host::ByteBuffer& out) {
    writeAwardReply(out);
    out.WriteInt(3);
}

void writeServerPlayerRanking(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(1);
    out.WriteLong(kBig);
    out.WriteInt(1);
    serverRankPlayers(out);
}

void writeServerServerRanking(host::ByteBuffer& out) {
    ok(out);
    out.WriteInt(-1);
    out.WriteLong(kBig);
    out.WriteInt(14);
    serverRankServers(out);
}

// One row a decoder, in key order.
constexpr DispatchSample kSamples[] = {
    {"cerify", 1000, 0, writeCerify},
    {"login", 1001, 0, playerReply},
    {"create_role", 1002, 0, playerReply},
    {"heart", 1003, 0, writeHeart},
    {"exit", 1004, 0, resultOnly},
    {"reconnect", 1005, 0, playerReply},
    {"marriage_list", 1100, 1, writeProposals},
    {"marriage_candidates", 1100, 2, writeProposals},
    {"marriage_refuse", 1100, 3, resultOnly},
    {"marriage_agree", 1100, 4, writeAwardReply},
    {"marriage_refuse_all", 1100, 5, resultOnly},
    {"marriage_propose", 1100, 6, writeProposingChild},
    {"marriage_gift_back", 1100, 8, resultOnly},
    {"marriage_withdraw", 1100, 9, writeAwardReply},
    {"school_list", 1200, 1, fromSandbox<1200, 1>},
    {"school_buy_seat", 1200, 2, fromSandboxAsRole<1200, 2>},
    {"school_add_student", 1200, 3, fromSandboxAsRole<1200, 3, schoolSeatFields>},
    {"school_study_finish", 1200, 4, fromSandboxAsRole<1200, 4, finishedStudentFields>},
    {"school_one_key", 1200, 5, fromSandbox<1200, 5>},
    {"prison_list", 1300, 1, fromSandbox<1300, 1>},
    {"prison_punish", 1300, 2, fromSandbox<1300, 2, punishFields>},
    {"prison_one_key", 1300, 3, fromSandbox<1300, 3>},
    {"rank_list", 1400, 1, fromSandbox<1400, 1, rankTypeFields>},
    {"rank_worship", 1400, 2, fromSandbox<1400, 2, rankTypeFields>},
    {"cross_rank_players", 1400, 3, fromSandbox<1400, 3>},
    {"cross_rank_alliances", 1400, 4, fromSandbox<1400, 4>},
    {"cross_rank_open", 1400, 5, fromSandbox<1400, 5>},
    {"fuben_state", 1500, 1, fromFuben<kArmyPhaseMs, 1, nullptr>},
    {"fuben_enter", 1500, 2, fromFuben<kArmyPhaseMs, 2, armyWartype, 3, strikerFields>},
    {"fuben_army_strike", 1500, 3, fromFuben<kArmyPhaseMs, 3, strikerFields>},
    {"fuben_boss_strike", 1500, 4, fromFuben<kBossPhaseMs, 4, strikerFields>},
    {"fuben_rank", 1500, 5, fromFuben<kBossPhaseMs, 5, nullptr, 4, strikerFields>},
    {"fuben_shop", 1500, 6, fromFuben<kArmyPhaseMs, 6, nullptr, 7, goodsFields>},
    {"fuben_buy", 1500, 7, fromFuben<kArmyPhaseMs, 7, goodsFields>},
    {"fuben_token", 1500, 8, fromFuben<kArmyPhaseMs, 8, tokenFields, 3, strikerFields>},
    {"banquet_find", 1600, 1, fromSandbox<1600, 1, banquetHostFields>},
    {"banquet_list", 1600, 2, fromSandbox<1600, 2>},
    {"banquet_own", 1600, 3, writeOwnBanquet},
    {"banquet_enter", 1600, 4, fromSandbox<1600, 4, enterBanquetFields>},
    {"banquet_host", 1600, 5, resultOnly},
    {"banquet_join", 1600, 6, fromSandboxAsRole<1600, 6, joinBanquetFields>},
    {"banquet_records", 1600, 7, fromSandbox<1600, 7>},
    {"banquet_shop", 1600, 8, fromSandbox<1600, 8>},
    {"banquet_buy", 1600, 9, fromSandbox<1600, 9, banquetSlotFields>},
    {"banquet_rank", 1600, 10, fromSandbox<1600, 10>},
    {"banquet_shop_refresh", 1600, 11, fromSandboxAsRole<1600, 11>},
    {"main_task", 1700, 1, writeMainTask},
    {"main_task_award", 1700, 2, fromSandbox<1700, 2>},
    {"activity_list", 1800, 1, fromSandbox<1800, 1>},
    {"punishment_info", 1800, 2, fromSandbox<1800, 2, punishmentFields>},
    {"punishment_punish", 1800, 3, writePunish},
    {"punishment_score_shop", 1800, 4, fromSandbox<1800, 4, punishmentFields>},
    {"punishment_exchange", 1800, 5, writeFightShopBuy},
    {"punishment_item_buy", 1800, 7, fromSandbox<1800, 7, punishmentBuyFields>},
    {"punishment_item_shop", 1800, 9, fromSandbox<1800, 9, punishmentFields>},
    {"hunt_main_info", 1800, 31, fromSandbox<1800, 31, huntFields>},
    {"hunt_explore", 1800, 32, fromSandbox<1800, 32, huntFields>},
    {"hunt_fight_info", 1800, 33, fromSandbox<1800, 33, huntTargetFields>},
    {"hunt_strike", 1800, 34, fromSandbox<1800, 34, huntStrikeFields>},
    {"hunt_alliance_targets", 1800, 35, fromSandbox<1800, 35, huntFields>},
    {"hunt_recovery", 1800, 36, fromSandbox<1800, 36, huntRecoveryFields>},
    {"hunt_shop", 1800, 37, fromSandbox<1800, 37, huntFields>},
    {"hunt_buy_explore", 1800, 38, fromSandbox<1800, 38>},
    {"activity_rank_award_info", 1800, 6, fromSandboxSettled<1800, 6, rankRushFields>},
    {"activity_rank_list", 1800, 8, fromSandbox<1800, 8, rankListFields>},
    {"activity_rank_award_get", 1800, 10, fromSandboxSettled<1800, 10, rankRushFields>},
    {"rank_rush_award_info", 1800, 20, fromSandboxSettled<1800, 20, rankRushFields>},
    {"rank_rush_award_get", 1800, 21, fromSandboxSettled<1800, 21, rankRushFields>},
    {"recruit_info", 1800, 24, writeRecruitInfo},
    {"recruit_get", 1800, 25, writeRecruitGet},
    {"cumulative_info", 1800, 22, fromSandbox<1800, 22, tierFields<201>>},
    {"cumulative_get", 1800, 23, fromSandbox<1800, 23, tierFields<201, 1>>},
    {"charge_info", 1800, 26, fromSandbox<1800, 26, tierFields<401>>},
    {"charge_get", 1800, 27, fromSandbox<1800, 27, tierFields<401, 1>>},
    {"alliance_rank_award_info", 1800, 28, fromSandboxSettled<1800, 28, rankRushFields>},
    {"alliance_rank_award_get", 1800, 29, fromSandboxSettled<1800, 29, rankRushFields>},
    {"alliance_rank_members", 1800, 30, fromSandbox<1800, 30, allianceMemberFields>},
    {"cross_rank_rush_info", 1800, 39, writeServerRankInfo},
    {"server_war_info", 1800, 40, writeServerWarInfo},
    {"cross_rank_rush_awards", 1800, 41, writeServerAwardList},
    {"server_war_awards", 1800, 42, writeServerAwardList},
    {"cross_rank_rush_claim", 1800, 43, writeAwardReply},
    {"server_war_claim", 1800, 44, writeServerWarClaim},
    {"server_player_ranking", 1800, 45, writeServerPlayerRanking},
    {"server_server_ranking", 1800, 46, writeServerServerRanking},
    {"other_player_card", 1800, 47, fromSandbox<1800, 47, playerCardFields>},
    {"limited_charge_info", 1800, 48, fromSandbox<1800, 48, tierFields<1501>>},
    {"limited_charge_get", 1800, 49, fromSandbox<1800, 49, limitedClaimFields>},
    {"login_award_info", 1800, 50, fromSandbox<1800, 50, tierFields<1601>>},
    {"login_award_get", 1800, 51, fromSandbox<1800, 51, tierFields<1601, 1>>},
    {"gold_use_info", 1800, 52, fromSandbox<1800, 52, tierFields<1701>>},
    {"gold_use_get", 1800, 53, fromSandbox<1800, 53, tierFields<1701, 1>>},
    {"festival_charge_info", 1800, 54, fromSandbox<1800, 54, festivalInfoFields>},
    {"festival_charge_get", 1800, 55, fromSandbox<1800, 55, festivalClaimFields>},
    {"group_purchase_info", 1800, 57, fromSandbox<1800, 57, groupPurchaseInfoFields>},
    {"group_purchase_buy", 1800, 58, fromSandbox<1800, 58, groupPurchaseBuyFields>},
    {"activity_parameter", 1800, 56, fromSandbox<1800, 56, salaryActivityFields>},
    {"multiple_parameter", 1800, 59, fromSandbox<1800, 59>},
    {"charge_products", 1900, 1, writeChargeProducts},
    {"charge_direct", 1900, 2, resultOnly},
    {"charge_order_id", 1900, 3, writeOrderId},
    {"wife_summon", 2000, 1, writeSummon},
    {"wife_favor", 2000, 2, writeFavor},
    {"wife_skill_level_up", 2000, 3, writeWifeSkill},
    {"wife_gift", 2000, 4, writeGift},
    {"wife_one_key", 2000, 5, writeOnekey},
    {"wife_use_pill", 2000, 6, resultOnly},
    {"guide_get_wife", 2000, 7, resultOnly},
    {"wife_standing", 2000, 8, writeStanding},
    {"wife_standing_list", 2000, 9, writeStandingList},
    {"wife_dress_up", 2000, 10, resultOnly},
    {"trade_info", 2100, 1, fromSandbox<2100, 1>},
    {"trade_fight", 2100, 2, fromSandbox<2100, 2>},
    {"trade_rank", 2100, 3, fromSandbox<2100, 3>},
    {"trade_one_key", 2100, 4, fromSandbox<2100, 4, oneKeyTradeFields>},
    {"academy_list", 2200, 1, fromSandbox<2200, 1>},
    {"academy_room", 2200, 2, fromSandbox<2200, 2, academyRoomFields>},
    {"academy_create", 2200, 3, fromSandbox<2200, 3>},
    {"academy_query", 2200, 4, fromSandbox<2200, 4, academyQueryFields>},
    {"academy_seize", 2200, 5, fromSandbox<2200, 5, academySeatFields>},
    {"academy_level_up", 2200, 6, fromSandbox<2200, 6>},
    {"academy_protect", 2200, 7, resultOnly},
    {"exile_list", 2300, 1, fromSandbox<2300, 1>},
    {"exile_add_cage", 2300, 2, fromSandboxAsRole<2300, 2>},
    {"exile_put_in", 2300, 3, fromExilePutIn},
    {"exile_put_out", 2300, 4, fromExilePutOut},
    {"laundry_list", 2400, 1, writeSeatList},
    {"laundry_add_seat", 2400, 2, resultOnly},
    {"laundry_put_in", 2400, 3, resultOnly},
    {"laundry_put_out", 2400, 4, resultOnly},
    {"qingjia_list", 2500, 1, writeQingjiaList},
    {"qingjia_mail", 2500, 2, resultOnly},
    {"qingjia_ignore", 2500, 3, resultOnly},
    {"qingjia_study", 2500, 4, resultOnly},
    {"qingjia_back", 2500, 5, resultOnly},
    {"qingjia_carefor", 2500, 6, writeTwoLongs},
    {"qingjia_carefor_reject", 2500, 7, resultOnly},
    {"qingjia_carefor_reject_all", 2500, 8, resultOnly},
    {"qingjia_children_status", 2500, 9, writeStudyStatus},
    {"qingjia_carefor_status", 2500, 11, writeCareStatus},
    {"qingjia_access", 2500, 12, writeCareRequests},
    {"qingjia_mail_read", 2500, 13, resultOnly},
    {"qingjia_study_history_read", 2500, 14, resultOnly},
    {"cross_arena_info", 2600, 1, fromSandbox<2600, 1, arenaDbId<true>>},
    {"cross_arena_mission", 2600, 2, fromSandbox<2600, 2, arenaMissionFields<true>>},
    {"cross_arena_fight", 2600, 3, fromArenaMission<2600, 3, arenaFightFields<true>>},
    {"cross_arena_buy", 2600, 4, fromSandbox<2600, 4, arenaBuyFields<true>>},
    {"cross_arena_rank", 2600, 5, fromSandbox<2600, 5, arenaDbId<true>>},
    {"cross_arena_server_log", 2600, 6, fromSandbox<2600, 6, arenaDbId<true>>},
    {"cross_arena_my_log", 2600, 7, fromSandbox<2600, 7, arenaDbId<true>>},
    {"cross_arena_target", 2600, 8, fromSandbox<2600, 8, arenaTargetFields<true>>},
    {"cross_arena_one_key", 2600, 9, fromArenaMission<2600, 9, arenaDbId<true>>},
    {"cross_arena_extra_mission", 2600, 10, fromSandbox<2600, 10, arenaDbId<true>>},
    {"cross_arena_clear_cd", 2600, 11, fromSandbox<2600, 11, arenaDbId<true>>},
    {"seven_sign", 2700, 1, fromSandbox<2700, 1>},
    {"seven_sign_award", 2700, 2, fromSandbox<2700, 2, shortFields<29>>},
    {"seven_sign_chest", 2700, 3, fromSandbox<2700, 3, shortFields<2>>},
    {"seven_sign_gift", 2700, 4, fromSandboxAsRole<2700, 4, shortFields<42>>},
    {"seven_sign_round_b", 2700, 11, fromSandbox<2700, 11>},
    {"seven_sign_award_round_b", 2700, 12, fromSandbox<2700, 12, shortFields<99>>},
    {"seven_sign_chest_round_b", 2700, 13, fromSandbox<2700, 13, shortFields<12>>},
    {"seven_sign_gift_round_b", 2700, 14, fromSandboxAsRole<2700, 14, shortFields<112>>},
    {"red_packet_claim", 2900, 1, fromSandbox<2900, 1, redPacketFields>},
    {"guest_level_up", 3000, 1, fromSandbox<3000, 1, retainerFields<0>>},
    {"guest_promote", 3000, 2, fromPromotion},
    {"guest_book_level_up", 3000, 3, fromSandboxAsRole<3000, 3, bookLevelUpFields>},
    {"guest_skill_level_up", 3000, 4, fromSandbox<3000, 4, skillLevelUpFields>},
    {"guest_detail", 3000, 5, fromSandbox<3000, 5, retainerFields<0>>},
    {"guest_halo_level_up", 3000, 6, fromSandbox<3000, 6, retainerFields<1>>},
    {"guest_level_up_batch", 3000, 7, fromSandbox<3000, 7, retainerFields<0>>},
    {"guest_practice", 3000, 8, fromSandboxAsRole<3000, 8, retainerFields<0>>},
    {"guest_practice_continue", 3000, 9, fromPracticeContinue},
    {"guest_up_star", 3000, 10, fromSandboxAsRole<3000, 10, retainerFields<0>>},
    {"guest_book_batch", 3000, 13, fromSandboxAsRole<3000, 13, bookBatchFields>},
    {"guest_dress_up", 3000, 14, fromSandbox<3000, 14, dressUpFields>},
    // The contest arena's replies have the cross-server arena's layouts: the sandbox's answers
    // to block 2600 serve as its samples.
    {"contest_arena_info", 3100, 1, fromSandbox<2600, 1, arenaDbId<true>>},
    {"contest_arena_mission", 3100, 2, fromSandbox<2600, 2, arenaMissionFields<true>>},
    {"contest_arena_fight", 3100, 3, fromArenaMission<2600, 3, arenaFightFields<true>>},
    {"contest_arena_buy", 3100, 4, fromSandbox<2600, 4, arenaBuyFields<true>>},
    {"contest_arena_server_log", 3100, 6, fromSandbox<2600, 6, arenaDbId<true>>},
    {"contest_arena_my_log", 3100, 7, fromSandbox<2600, 7, arenaDbId<true>>},
    {"contest_arena_target", 3100, 8, fromSandbox<2600, 8, arenaTargetFields<true>>},
    {"contest_arena_one_key", 3100, 9, fromArenaMission<2600, 9, arenaDbId<true>>},
    {"contest_cities", 3100, 21, fromSandbox<3100, 21>},
    {"contest_city", 3100, 22, fromSandbox<3100, 22, contestServerFields>},
    {"stunt_info", 3200, 1, fromSandbox<3200, 1, retainerFields<0>>},
    {"stunt_open_seat", 3200, 2, fromSandboxAsRole<3200, 2, stuntSeatFields>},
    {"stunt_learn", 3200, 3, fromSandboxAsRole<3200, 3, stuntLearnFields>},
    {"stunt_up_level", 3200, 4, fromSandboxAsRole<3200, 4, stuntRaiseFields>},
    {"stunt_up_star", 3200, 5, fromSandboxAsRole<3200, 5, stuntRaiseFields>},
    {"gold_pig", 3300, 1, writeGoldPig},
    {"proving_info", 3400, 1, fromSandbox<3400, 1>},
    {"proving_fight", 3400, 2, fromSandbox<3400, 2, provingFightFields>},
    {"proving_shop", 3400, 3, fromSandbox<3400, 3>},
    {"proving_shop_buy", 3400, 4, fromSandbox<3400, 4, provingBuyFields>},
    {"proving_shop_refresh", 3400, 5, fromSandboxAsRole<3400, 5>},
    {"proving_revive", 3400, 6, resultOnly},
    {"get_items", 4000, 1, writeGetItems},
    {"use_item", 4000, 2, awardListReply},
    {"synthetic", 4000, 3, resultOnly},
    {"fashion", 4000, 4, resultOnly},
    {"change_name", 4000, 5, resultOnly},
    {"change_head", 4000, 6, resultOnly},
    {"choose_award_item", 4000, 7, awardListReply},
    {"fragment_exchange", 4000, 8, awardListReply},
    {"charge_tokens", 4000, 9, resultOnly},
    {"equip_level", 4100, 1, equipmentReply},
    {"equip_grade", 4100, 2, equipmentReply},
    {"holy_synthesis", 4100, 11, writeHolySynthesis},
    {"turntable_one", 4500, 1, writeTurntable},
    {"turntable_ten", 4500, 2, writeTurntable},
    {"children_list", 5000, 0, writeChildren},
    {"children_name", 5000, 1, writeChildName},
    {"children_train", 5000, 2, writeChildTrain},
    {"children_recovery", 5000, 3, childIdReply},
    {"children_keju", 5000, 4, writeChildKeju},
    {"children_buy_seat", 5000, 5, writeChildSeats},
    {"children_all_recovery", 5000, 6, writeChildEnergyList},
    {"children_all_train", 5000, 7, writeChildTrainList},
    {"children_all_energy", 5000, 8, writeChildEnergyList},
    {"children_all_marriage", 5000, 9, writeChildMarriageList},
    {"estate_business", 6000, 1, fromSandbox<6000, 1>},
    {"estate_agriculture", 6000, 2, fromSandbox<6000, 2>},
    {"estate_recruit", 6000, 3, writeCollection},
    {"estate_onekey", 6000, 5, writeOneKey},
    {"estate_state", 6000, 6, fromSandbox<6000, 6>},
    {"taofa_info", 6100, 1, fromSandbox<6100, 1>},
    {"taofa_fight", 6100, 2, fromSandbox<6100, 2, taofaFightFields>},
    {"taofa_sweep", 6100, 3, fromSandbox<6100, 3, taofaSweepFields>},
    {"taofa_rank", 6100, 4, fromSandbox<6100, 4>},
    {"taofa_sweep_costs", 6100, 5, fromSandbox<6100, 5>},
    {"horse_race_info", 6400, 1, writeHorseRaceInfo},
    {"horse_race_items", 6400, 2, writeEmptyList},
    {"horse_race_shop", 6400, 3, writeEmptyList},
    {"horse_race_use_item", 6400, 4, resultOnly},
    {"horse_race_bet", 6400, 5, resultOnly},
    {"horse_race_buy_item", 6400, 6, writeHorseRaceBuy},
    {"promotion", 7000, 1, fromSandbox<7000, 1>},
    {"government_info", 7000, 2, writeGovernmentInfo},
    {"government_award", 7000, 3, fromSandbox<7000, 3, claimFields<0>>},
    {"government_lv_info", 7000, 4, writeGovernmentLvInfo},
    {"visit_state", 7100, 1, fromSandbox<7100, 1>},
    {"visit_one_key", 7100, 2, fromSandbox<7100, 2, subTypeFields<1>>},
    {"visit_relief", 7100, 3, writeReliefState},
    {"visit_auto_relief", 7100, 4, fromSandbox<7100, 4, autoReliefFields>},
    {"chat_send_muted", 7200, 1, writeChatMuted, 34},
    {"offline_chat", 7200, 2, fromSandbox<7200, 2, oldMessageTimeFields>},
    {"alliance_chat_page", 7200, 3, fromSandbox<7200, 3, recentTimeFields>},
    {"cross_server_chat_page", 7200, 6, fromSandbox<7200, 6, recentTimeFields>},
    {"report", 7200, 4, fromSandbox<7200, 4, reportFields>},
    {"camp_chat_page", 7200, 7, fromSandbox<7200, 7, recentTimeFields>},
    {"activity_chat_page", 7200, 5, fromSandbox<7200, 5, activityChatFields>},
    {"mail_list", 7300, 1, fromSandbox<7300, 1>},
    {"mail_look", 7300, 2, fromSandbox<7300, 2, mailLookFields>},
    {"mail_delete_read", 7300, 3, fromSandbox<7300, 3>},
    {"mail_claim_all", 7300, 4, fromSandbox<7300, 4>},
    {"palace_info", 7400, 1, fromSandbox<7400, 1, claimFields<5635>>},
    {"palace_declaration", 7400, 2, fromSandbox<7400, 2, declarationFields>},
    {"palace_worship", 7400, 3, fromSandbox<7400, 3, worshipFields>},
    {"popularity_rank", 7400, 4, fromSandbox<7400, 4>},
    {"stage_info", 7500, 1, writeGuanqia},
    {"stage_fight", 7500, 2, fromSandbox<7500, 2, claimFields<0>>},
    {"stage_story_read", 7500, 3, resultOnly},
    {"stage_revive", 7500, 4, fromSandbox<7500, 4, retainerFields<0>>},
    {"stage_one_key", 7500, 5, fromSandbox<7500, 5, firstWaveFields>},
    {"player_info", 7600, 1, writePlayerInfo},
    {"reward_code", 7600, 2, awardReply},
    {"vip_award", 7600, 4, awardReply},
    {"notices", 7600, 5, writeNotices},
    {"client_states", 7600, 6, resultOnly},
    {"power_award", 7600, 7, resultOnly},
    {"sign_award", 7600, 3, fromSandbox<7600, 3, signFields>},
    {"second_day_award", 7600, 9, fromSandbox<7600, 9>},
    // The cumulative reward's reply has the sign reply's layout.
    {"sign_extra_award", 7600, 10, fromSandbox<7600, 3, signFields>},
    {"first_charge_award", 7600, 8, awardReply},
    {"vip_week_gift", 7600, 11, fromSandboxAsRole<7600, 11>},
    {"vip_week_gift_claim", 7600, 12, fromVipWeekGiftClaim},
    {"vip_daily_gifts", 7600, 25, writeVipDailyGifts},
    {"vip_daily_gift", 7600, 26, resultOnly},
    {"arena_info", 7700, 1, fromSandbox<7700, 1, arenaDbId<false>>},
    {"arena_mission", 7700, 2, fromSandbox<7700, 2, arenaMissionFields<false>>},
    {"arena_fight", 7700, 3, fromArenaMission<7700, 3, arenaFightFields<false>>},
    {"arena_buy", 7700, 4, fromSandbox<7700, 4, arenaBuyFields<false>>},
    {"arena_rank", 7700, 5, fromSandbox<7700, 5, arenaDbId<false>>},
    {"arena_server_log", 7700, 6, fromSandbox<7700, 6, arenaDbId<false>>},
    {"arena_my_log", 7700, 7, fromSandbox<7700, 7, arenaDbId<false>>},
    {"arena_target", 7700, 8, fromSandbox<7700, 8, arenaTargetFields<false>>},
    {"arena_one_key", 7700, 9, fromArenaMission<7700, 9, arenaDbId<false>>},
    {"arena_extra_mission", 7700, 10, fromSandbox<7700, 10, arenaDbId<false>>},
    {"arena_clear_cd", 7700, 11, fromSandbox<7700, 11, arenaDbId<false>>},
    {"shop_info", 7800, 1, fromSandbox<7800, 1>},
    {"shop_buy", 7800, 2, fromSandbox<7800, 2, buyTextFields>},
    {"direct_buy", 7800, 3, awardReply},
    {"direct_buy_join_party", 7800, 4, resultOnly},
    {"shop_one_key_buy", 7800, 5, fromSandbox<7800, 5>},
    {"achievements", 7900, 1, writeAchievements},
    {"achievement_award", 7900, 2, fromSandbox<7900, 2, claimFields<1>>},
    {"day_tasks", 8000, 1, writeDayTask},
    {"day_task_award", 8000, 2, fromSandbox<8000, 2, claimFields<1>>},
    {"day_task_chest", 8000, 3, fromSandbox<8000, 3, claimFields<10>>},
    {"funds", 8000, 4, writeFunds},
    {"fund_buy", 8000, 5, writeFundBuy},
    {"fund_award", 8000, 6, awardReply},
    {"alliance_info", 8100, 1, writeAllianceInfo},
    {"alliance_query", 8100, 2, writeAllianceQuery},
    {"alliance_power_rank", 8100, 3, writeAllianceRank},
    {"alliance_log", 8100, 4, writeAllianceLog},
    {"alliance_join", 8100, 5, resultOnly},
    {"alliance_create", 8100, 6, writeAllianceCreate},
    {"alliance_exit", 8100, 7, resultOnly},
    {"alliance_reposition", 8100, 8, resultOnly},
    {"alliance_join_agree", 8100, 9, writeAllianceAgree},
    {"alliance_build", 8100, 10, resultOnly},
    {"alliance_dissolve", 8100, 11, resultOnly},
    {"alliance_password", 8100, 12, resultOnly},
    {"alliance_rename", 8100, 18, resultOnly},
    {"alliance_change_info", 8100, 19, resultOnly},
    {"alliance_auto_join", 8100, 20, resultOnly},
    {"alliance_apply_clear", 8100, 21, resultOnly},
    {"alliance_apply_list", 8100, 22, writeAllianceApplies},
    {"alliance_join_disagree", 8100, 23, resultOnly},
    {"alliance_shop_list", 8100, 24, writeAllianceShop},
    {"alliance_shop_buy", 8100, 25, resultOnly},
    {"alliance_limit_list", 8100, 27, writeAllianceLimit},
    {"alliance_limit_claim", 8100, 28, writeAllianceLimitClaim},
    {"alliance_boss_open", 8100, 13, resultOnly},
    {"alliance_boss_status", 8100, 14, writeBossStatus},
    {"alliance_boss_fight", 8100, 15, writeBossFight},
    {"alliance_boss_reset", 8100, 16, resultOnly},
    {"alliance_boss_log", 8100, 17, writeBossLog},
    {"alliance_boss_rank", 8100, 26, writeBossRank},
    {"alliance_war_entry", 8100, 30, fromAllianceWar<30>},
    {"alliance_war_rank", 8100, 31, fromAllianceWar<31, warAllianceFields>},
    {"alliance_war_log", 8100, 32, fromAllianceWar<32, warLogAllFields>},
    {"alliance_war_dispatch", 8100, 33, fromAllianceWar<33, warDispatchFields>},
    {"alliance_war_review", 8100, 34, fromAllianceWar<34, warAllianceFields>},
    {"alliance_war_use_box", 8100, 35, resultOnly},
    {"alliance_war_award", 8100, 36, fromAllianceWar<36, warAwardFields>},
    {"hero_house_info", 2800, 1, writeHeroHouseInfo},
    {"hero_house_study", 2800, 2, resultOnly},
    {"hero_house_levelup", 2800, 3, resultOnly},
    {"hero_house_turn_in_pool", 2800, 4, writeHeroTurnInPool},
    {"hero_house_turn_in", 2800, 5, resultOnly},
    {"hero_house_turn_in_all", 2800, 6, resultOnly},
    {"hero_task_list", 8100, 37, writeHeroTasks},
    {"hero_task_start", 8100, 38, writeHeroTaskStart},
    {"hero_task_refresh", 8100, 39, resultOnly},
    {"hero_task_rank", 8100, 40, writeHeroRank},
    {"zy_shop_info", 8200, 1, fromSandbox<8200, 1>},
    {"zy_shop_buy", 8200, 2, fromSandbox<8200, 2, mallBuyFields>},
    {"zy_shop_active", 8300, 1, fromSandbox<8300, 1>},
    {"zy_shop_active_buy", 8300, 2, fromSandbox<8300, 2, unlimitedBuyFields>},
    {"camp_war_info", 9100, 1, fromSandbox<9100, 1>},
    {"camp_war_formation", 9100, 2, fromSandbox<9100, 2>},
    {"camp_war_save", 9100, 3, resultOnly},
    {"camp_war_fight", 9100, 4, writeCampWarFight},
    {"camp_war_city", 9100, 5, fromSandbox<9100, 5, cityFields>},
    {"camp_war_apply", 9100, 6, fromSandbox<9100, 6>},
    {"camp_war_buy", 9100, 7, writeCampWarBuy},
    {"camp_war_ranks", 9100, 8, fromSandbox<9100, 8>},
    {"camp_war_expand", 9100, 9, fromSandbox<9100, 9>},
    {"camp_war_shop", 9100, 10, fromSandbox<9100, 10>},
    {"camp_war_exchange", 9100, 11, resultOnly},
    {"camp_war_revive", 9100, 12, resultOnly},
    {"camp_war_in_out", 9100, 13, resultOnly},
    {"camp_war_use_item", 9100, 14, resultOnly},
    {"camp_war_achievements", 9100, 15, fromSandbox<9100, 15>},
    {"camp_war_achievement_award", 9100, 16, fromSandbox<9100, 16, shortFields<1>>},
    {"camp_war_award_list", 9100, 17, fromSandbox<9100, 17>},
    {"camp_war_award", 9100, 18, resultOnly},
    {"camp_war_records", 9100, 19, fromSandbox<9100, 19>},
    {"camp_war_action_point", 9100, 20, writeCampWarPoint},
    {"push_chat", 30001, 0, writeChatPush},
    {"push_login_collision", 30002, 0, nothing},
    {"push_money", 30003, 0, writeReasonAndLong},
    {"push_gold", 30004, 0, writeGoldPush},
    {"push_mail", 30005, 0, writeMailPush},
    {"push_item_box", 30006, 0, writeItemBox},
    {"push_guest_attr", 30007, 0, writeGuestAttr},
    {"push_food", 30008, 0, writeReasonAndLong},
    {"push_soldier", 30009, 0, writeReasonAndLong},
    {"push_level_exp", 30010, 0, writeLevelExp},
    {"push_fashion", 30011, 0, writeFashion},
    {"push_level_pack", 30012, 0, writeIntPair},
    {"push_main_task", 30013, 0, writeMainTaskRecord},
    {"push_state", 30014, 0, writeIntPair},
    {"push_day_task", 30015, 0, writeTaskRecord},
    {"push_achievement", 30016, 0, writeTaskRecord},
    {"push_miracle", 30017, 0, writeShenJi},
    {"push_reset_operate", 30018, 0, writeResetOperate},
    {"push_vip", 30019, 0, writeIntPair},
    {"push_power", 30020, 0, writePower},
    {"push_guest_book_skill", 30021, 0, writeBookSkill},
    {"push_child_attr", 30022, 0, writeChildAttrPush},
    {"push_activity_state", 30023, 0, writeActivityState},
    {"push_new_guest", 30024, 0, writeNewGuest},
    {"push_wife", 30025, 0, writeWifePush},
    {"push_new_prisoner", 30026, 0, writePrisoner},
    {"push_marriage_state", 30027, 0, writeMarriagePush},
    {"push_new_wife", 30028, 0, writeWifePush},
    {"push_activity_step", 30029, 0, writeActivityStep},
    {"push_activity_start", 30031, 0, nothing},
    {"push_academy_seize", 30030, 0, writeAcademySeize},
    {"push_daily_state", 30032, 0, nothing},
    {"push_alliance_expel", 30033, 0, nothing},
    {"push_alliance_leader", 30034, 0, nothing},
    {"push_alliance_dissolve", 30036, 0, nothing},
    {"push_alliance_join", 30037, 0, nothing},
    {"push_alliance_job", 30038, 0, nothing},
    {"push_alliance_level", 30039, 0, nothing},
    {"push_alliance_build", 30040, 0, nothing},
    {"push_alliance_apply", 30041, 0, nothing},
    {"push_alliance_limit", 30046, 0, nothing},
    {"push_alliance_boss_open", 30035, 0, nothing},
    {"push_alliance_boss_close", 30042, 0, nothing},
    {"push_alliance_war_step", 30047, 0, writeWarStep},
    {"push_new_fetter_open", 30050, 0, writeNewFetterOpen},
    {"push_group_purchase", 30050, 0, writeGroupPurchasePush},
    {"push_herohouse_settlement", 30051, 0, nothing},
    {"push_qingjia_create", 30043, 0, nothing},
    {"push_qingjia_mail", 30044, 0, nothing},
    {"push_qingjia_tour_answer", 30045, 0, writeTourAnswerPush},
    {"push_qingjia_study", 30048, 0, nothing},
    {"push_kick", 30049, 0, writeKick},
    {"push_camp_war_achievement", 30052, 0, nothing},
    {"push_camp_war_city", 30053, 0, nothing},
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
