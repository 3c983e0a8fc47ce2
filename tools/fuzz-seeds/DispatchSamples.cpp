/*
 * Builds sample messages, one for each row of a table of replies and pushes, as seeds for fuzzing
 * their decoders. A row names an id, a command type and a function that writes the body; messageOf
 * writes the header and then calls that function. Some bodies are records filled by hand with
 * values that strain a reader, such as integers past 2^53, negative numbers and empty lists.
 * Others are the last reply of a sandbox world made for that one sample, with its header cut off.
 * Those worlds rely on a period and price tables set during static initialization, so the writers
 * must run after it.
 */
#include "DispatchSamples.h"

#include "DirectBuySamples.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/academy/academyMsgs.h"
#include "client/message/achievement/achievementMsgs.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/activity/activityPushMsgs.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/message/activity/tierRequest.h"
#include "client/message/alliance/allianceBossMsgs.h"
#include "client/message/alliance/allianceFightMsgs.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/message/alliance/heroHallMsgs.h"
#include "client/message/banquet/banquetMsgs.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/message/children/childrenMsgs.h"
#include "client/message/confidante/confidanteMsgs.h"
#include "client/message/confidante/liufangWifeMsgs.h"
#include "client/message/dwzhengduo/battleMsgs.h"
#include "client/message/estate/estateMsgs.h"
#include "client/message/fuben/fubenMsgs.h"
#include "client/message/guanqia/guanqiaInfo.h"
#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/message/guide/guideMsgs.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/item/itemPushes.h"
#include "client/message/juedi/juediMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/mail/mailMsgs.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/menkePushes.h"
#include "client/message/menke/stuntMsgs.h"
#include "client/message/message_heart.h"
#include "client/message/palace/palaceMsgs.h"
#include "client/message/player/governmentMsgs.h"
#include "client/message/player/playerMsgs.h"
#include "client/message/player/playerPushes.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/prison/prisonMsgs.h"
#include "client/message/profile/profileMsgs.h"
#include "client/message/qingjia/qingjiaMsgs.h"
#include "client/message/rank/rankMsgs.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/message/records/playerRecord.h"
#include "client/message/recruit/recruitMsgs.h"
#include "client/message/saima/saimaMsgs.h"
#include "client/message/school/schoolMsgs.h"
#include "client/message/shilianzhidi/provingMsgs.h"
#include "client/message/shop/shopMsgs.h"
#include "client/message/taofa/taofaMsgs.h"
#include "client/message/task/taskMsgs.h"
#include "client/message/trade/tradeMsgs.h"
#include "client/message/welfare/welfareMsgs.h"
#include "client/message/xunfang/xunfangMsgs.h"
#include "client/message/yamen/yamenMsgs.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "platform/host/ByteBuffer.h"
#include "sandbox-server/base/ActivityPeriod.h"
#include "sandbox-server/base/GlobalTable.h"
#include "sandbox-server/features/ConfidanteReplies.h"
#include "sandbox-server/features/MenkeReplies.h"
#include "sandbox-server/features/RechargeReplies.h"
#include "sandbox-server/features/SchoolReplies.h"
#include "sandbox-server/features/TradeReplies.h"
#include "sandbox-server/base/VipTable.h"
#include "sandbox-server/features/WelfareReplies.h"
#include "sandbox-server/world/World.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fuzzseeds {

namespace {

namespace wire = game::wire;

// Ids from this value up are pushes, whose header is shorter: messageOf leaves out the unique id
// and the reserved field for them. The lowest push in the table is 30001 and the highest reply
// block is 9100, so the boundary has room on both sides.
constexpr int kFirstPushId = 30000;
// Doubles of this size are 2 apart, so adding an even number gives another integer that a double
// can't hold, while adding an odd one gives an integer it can. A reader that passes a 64-bit field
// through a double turns this value into 9,007,199,254,740,992.
constexpr std::int64_t kBig = 9'007'199'254'740'993;  // 2^53 + 1: no double holds it

// A reply of the result alone, or a push without fields.
template <class Message>
void bare(host::ByteBuffer& out) {
    // The message goes out with its default member values, so any list in it would be empty and
    // any id at its default. A message with fields worth reading needs a writer of its own.
    wire::write(out, Message{});
}

// ---- records --------------------------------------------------------------------------------

game::p_award sampleAward() {
    // The single-number fields get values that differ from one another, so two fields read in the
    // wrong order give another record. Money, food and soldier lie past 2^53, and 3,000,000,000
    // gold is above the signed 32-bit limit of 2,147,483,647. The lists are flat: the numbers of a
    // pair simply follow each other, as in 101, 2, 102, 3.
    game::p_award a;
    a.reasonType = 17;
    a.state = 2;
    a.money = kBig;
    a.gold = 3'000'000'000LL;
    a.exp = 5;
    a.vipExp = 6;
    a.food = kBig + 2;
    a.soldier = kBig + 4;
    a.energy = 9;
    a.businessCount = 10;
    a.agricultureCount = 11;
    a.recruitCount = 12;
    a.itemList = {101, 2, 102, 3};
    a.wifeSid = {7};
    a.menkeWuLi = {1, 10};
    a.menkeZhiLi = {1, 11};
    a.menkeZhengZhi = {2, 12};
    a.menkeMeiLi = {2, 13};
    a.menkeBookExp = {3, 14};
    a.menkeSkillExp = {3, 15};
    a.wifeSkillExp = {7, 16};
    a.wifeMeiLi = {7, 17};
    // The second number of this pair needs 64 bits, and so does the first of childrenEnergy below,
    // which makes the element width of both lists matter.
    a.wifeIntimacy = {7, kBig};
    a.xunfangEnergy = 24;
    a.prestigeMax = 25;
    a.prestige = 26;
    a.childrenEnergy = {kBig + 6, 3};
    a.yamenCurrency = 28;
    a.governmentCount = 29;
    a.menkeSid = {4, 5};
    a.fetterPoint = 31;
    a.gm_level_exp = 32;
    a.menkeSkin = {301};
    a.wifeSkin = {401, 402};
    return a;
}

// One child serves the children list, the proposal, the marriage push and two confidante replies,
// so changing it moves several seeds at once. The id lies past 2^53. The marriage time ends in
// 123, digits that would be lost if a reader cut it down to whole seconds.
game::p_children sampleChild() {
    game::p_children c;
    c.id = kBig;
    c.sex = 2;
    c.fatherid = 5;
    c.motherid = 3;
    c.grownstage = 1;
    c.aptitude = 4;
    c.level = 9;
    c.exp = 10;
    c.fight = 11;
    c.intelligence = 12;
    c.politics = 13;
    c.charm = 14;
    c.energy = 2;
    c.energytime = 15;
    c.marriagetime = 1'700'000'000'123LL;
    c.energyCd = 60;
    c.bsx = "child_b";
    return c;
}

// The sid is the one value that varies between calls. The four lists hold two, one, three and one
// entries, so a reader that reuses one list's count for the next loses its place in the record.
// The worn skin 7 is also the owned one, which keeps the record consistent.
game::p_guest sampleGuest(std::int32_t sid) {
    game::p_guest g;
    g.sid = sid;
    g.level = 20;
    g.moneyexp = kBig;
    g.bookexp = 2;
    g.skillexp = 3;
    g.fight = 4;
    g.intelligence = 5;
    g.politics = 6;
    g.charm = 7;
    g.title = 2202;
    game::p_guestskill skill;
    skill.skillid = 3;
    skill.level = 4;
    g.skillList = {skill, skill};
    game::p_guestaptitude book;
    book.aptitudeid = 5;
    book.level = 6;
    g.aptitudeList = {book};
    g.haloLevels = {1, 2, 3};
    g.fight_base = 8;
    g.intelligence_base = 9;
    g.politics_base = 10;
    g.charm_base = 11;
    g.star = 2;
    g.totalBookValue = kBig + 8;
    g.curskin = 7;
    game::p_guestskin skin;
    skin.skinid = 7;
    skin.level = 8;
    g.skinlist = {skin};
    return g;
}

// A confidante with one skill, wearing `curskin` and owning the skins `owned` (each at level 1).
game::p_wife sampleWife(std::int32_t sid, std::int32_t curskin, std::initializer_list<std::int16_t> owned) {
    // The skin worn and the skins owned come in separately, so the caller keeps them in step: 101
    // with 101 and 102, or 0 with none. An empty list leaves ownedSkins empty, and then just its
    // count goes out. The owned ids are 16-bit, while the worn one is 32-bit.
    game::p_wife w;
    w.sid = sid;
    w.intimacy = kBig;
    w.charm = 4;
    w.exp = 5;
    w.childcount = 1;
    w.isliufang = true;
    game::p_wifeskill skill;
    skill.skillid = 2;
    skill.level = 3;
    w.skillList = {skill};
    w.curskin = curskin;
    for (const std::int16_t id : owned) {
        game::p_wifeskin skin;
        skin.skinid = id;
        skin.level = 1;
        w.ownedSkins.push_back(skin);
    }
    return w;
}

// The price and the numbers in the name and the description travel as text here, unlike the level
// and the award id. The snapshot uses the pack in two states: not bought with an end time of
// 1,800,000,000,000, and bought with an end time of 0 and level 3.
game::p_levelDirectWelfare welfare(std::int32_t sid, bool isbuy, std::int64_t overTime,
                                   std::int32_t level = 1) {
    game::p_levelDirectWelfare w;
    w.chargeItemSid = sid;
    w.chargeItemName = "30001";
    w.chargeItemDesc = "30002";
    w.chargeItemImage = "pack";
    w.chargeItemPrice = "600";
    w.productID = "com.pack";
    w.level = level;
    w.awardId = 9;
    w.overTime = overTime;
    w.isbuy = isbuy;
    w.buyCount = 1;
    return w;
}

// The pairs become records in the order given and nothing is merged, so a key passed twice would
// appear twice. Keys are 16 bits wide and values 32.
std::vector<game::p_player_states> states(
    std::initializer_list<std::pair<std::int16_t, std::int32_t>> pairs) {
    std::vector<game::p_player_states> out;
    for (const auto& [key, value] : pairs) {
        game::p_player_states s;
        s.key = key;
        s.value = value;
        out.push_back(s);
    }
    return out;
}

// Login, role creation and reconnection share this record through playerReply. Its fields mix
// small counters with numbers past 2^31 and past 2^53, so a field read at the wrong width shifts
// whatever comes after it.
game::p_player_bytesWriteFore snapshot() {
    game::p_player_bytesWriteFore p;
    p.serverId = 7;
    p.id = kBig;
    p.name = "王大人";
    p.userId = "u-1";
    p.userName = "acct";
    p.head = "head_1";
    p.money = kBig + 100;
    p.gold = 3'000'000'000LL;
    p.vipLv = 2;
    p.vipExp = 50;
    p.governmentLevel = 4;
    p.newLevel = 12;
    p.exp = 345;
    p.sex = 2;
    p.createTime = 1'690'000'000'000LL;
    p.food = 1000;
    p.soldier = 2000;
    p.power = 5000;
    p.fight = 1;
    p.intelligence = 2;
    p.politics = 3;
    p.charm = 4;
    p.energy = 5;
    p.energycd = 60;
    p.business = 3;
    p.businesscd = 30;
    p.agriculture = 2;
    p.agriculturecd = 20;
    p.recruit = 1;
    p.recruitcd = 10;
    p.serverTime = 1'700'000'000;
    // The four state lists hold two, one, two and one pairs. They share one record shape, so their
    // contents and lengths are what tells them apart if they are read in another order.
    p.dailyStates = states({{3, 4}, {5, 6}});
    p.states = states({{7, 8}});
    p.clientStates = states({{1, 1}, {2, 0}});
    p.cdStates = states({{1, 2}});
    game::p_player_attributes attribute;
    attribute.key = "k";
    attribute.value = "v";
    p.attributes = {attribute};
    // The clothes list pairs a small number with one that doesn't fit in 32 bits, so its elements
    // have to be read at 64 bits; the list below it pairs 601 with 0.
    p.clothesList = {501, 1'700'000'000'000LL};
    p.npcList = {601, 0};
    // A confidante with two skins comes first and one with none second, so the second record is
    // found only where the first one's nested lists really end.
    p.wifeList = {sampleWife(1, 101, {101, 102}), sampleWife(2, 0, {})};
    game::p_wife_nocollect notCollected;
    notCollected.sid = 9;
    notCollected.feeling = 1;
    p.nocollectwifeList = {notCollected};
    p.guestList = {sampleGuest(11), sampleGuest(12)};
    p.hanlinlevel = 3;
    p.isAllianceMember = true;
    p.levelDirectWelfare = {welfare(1, false, 1'800'000'000'000LL), welfare(2, true, 0, 3)};
    return p;
}

game::p_item item(std::int32_t sid) {
    game::p_item i;
    i.sid = sid;
    i.count = 3;
    i.overTime = 1'700'000'000'000LL;
    i.use = 1;
    return i;
}

// The sid is the same for each piece, so the id passed in is what tells two of them apart. The
// callers pass odd values past 2^53, which a reader going through a double would change.
game::p_equipment equipment(std::int64_t id) {
    game::p_equipment e;
    e.sid = 2001;
    e.count = 1;
    e.userId = kBig;
    e.id = id;
    e.level = 4;
    e.grade = 2;
    e.growUpFight = 5;
    e.growUpIntelligence = 6;
    e.growUpPolitics = 7;
    e.growUpCharm = 8;
    return e;
}

game::p_simple_item simpleItem(std::int32_t sid, std::int32_t num) {
    game::p_simple_item i;
    i.sid = sid;
    i.num = num;
    return i;
}

// allPalaceSid is one text with a comma in it, not a list, so it is written as a single string.
// level and newLevel get the different values 8 and 30, which shows a reader that swaps them.
game::p_playerSimpleInfo playerCard() {
    game::p_playerSimpleInfo p;
    p.id = kBig;
    p.name = "张三";
    p.head = "head_3";
    p.level = 8;
    p.newLevel = 30;
    p.exp = 100;
    p.vipLv = 4;
    p.shili = kBig + 2;
    p.wuli = 1;
    p.zhili = 2;
    p.zhengzhi = 3;
    p.meili = 4;
    p.qinmidu = 5;
    p.guanqia = 1012;
    p.newFashionSid = 7;
    p.allPalaceSid = "1,2";
    p.allianceId = 77;
    p.allianceName = "同盟会";
    return p;
}

// The mark # stands between the Chinese words for first line and second line; to the wire it is an
// ordinary character of the text. The index is what distinguishes two notices with the same title
// and content.
game::p_notice notice(std::int32_t index) {
    game::p_notice n;
    n.title = "公告";
    n.content = "第一行#第二行";
    n.index = index;
    return n;
}

// Achievements and daily tasks share one shape: sid, kind, value, award taken.
template <class Task>
Task task(std::int32_t sid) {
    // An even sid counts as taken: 102 has its award and 101 hasn't, and the daily tasks 1, 2, 3
    // give false, true, false. Task must have these four members under these names, as the
    // template assigns them directly.
    Task t;
    t.sid = sid;
    t.kind = 1;
    t.value = kBig;
    t.getAward = sid % 2 == 0;
    return t;
}

game::p_fund fund(std::int16_t sid) {
    // Both times need 64 bits and they differ, so reading them in the wrong order shows.
    game::p_fund f;
    f.sid = sid;
    f.overTime = 1'700'000'000'000LL;
    f.getAwardTime = kBig;
    return f;
}

// ---- message bodies -------------------------------------------------------------------------

template <class Reply>
void awardReply(host::ByteBuffer& out) {
    // Reply must hold a single p_award named award; its other members keep their defaults. One
    // body thus serves replies from several blocks, such as a marriage agreed to, a reward code
    // and a fund's award.
    Reply r;
    r.award = sampleAward();
    wire::write(out, r);
}

template <class Reply>
void awardListReply(host::ByteBuffer& out) {
    // Here the award member is a list, so its count comes before the records. There are two equal
    // awards, each with many nested lists, and the second is readable only if the first was
    // consumed to its last byte.
    Reply r;
    r.award = {sampleAward(), sampleAward()};
    wire::write(out, r);
}

// The login replies are read by hand (what follows depends on the result): the result, then the
// snapshot record.
void playerReply(host::ByteBuffer& out) {
    // The result has to be 0 and come first, because it decides whether the snapshot is read at
    // all. The snapshot is a plain record without a result of its own, hence the separate
    // WriteShort.
    out.WriteShort(0);
    wire::write(out, snapshot());
}

void writeEquipLevel(host::ByteBuffer& out) {
    game::sc_EquipUp_Level r;
    r.newlevel = 12;
    wire::write(out, r);
}

void writeEquipGrade(host::ByteBuffer& out) {
    game::sc_EquipUp_Grade r;
    r.newgrade = 12;
    wire::write(out, r);
}

// The chat send reply is read by hand (its fields follow the mute result only).
void writeChatMuted(host::ByteBuffer& out) {
    // 34 is the mute result and matches the last value of the chat_send_muted row; the text and
    // the time belong to that result. The time is 3600 seconds after 1,700,000,000, the moment at
    // which the sandbox worlds' clocks stand by default.
    out.WriteShort(34);
    out.WriteUTF("禁言：刷屏");
    out.WriteInt(1'700'003'600);
}

// A string's length on the wire counts bytes, and each of these Chinese characters takes three in
// UTF-8: the token is 19 characters but 2 × 3 + 17 = 23 bytes. The extra parameter is JSON carried
// as plain text, with its quotes as ordinary characters.
void writeCerify(host::ByteBuffer& out) {
    game::sc_cerify r;
    r.gameToken = "令牌-0123456789abcdef";
    r.extraParameter = "{\"渠道\":\"测试\"}";
    wire::write(out, r);
}

void writeHeart(host::ByteBuffer& out) {
    // The time is in milliseconds, and its tail of 123 shows if the low digits are dropped.
    // Setting the four flags makes one that isn't read differ from false.
    game::HeartReply r;
    r.serverTime = 1'700'000'000'123LL;
    r.shuyuan = true;
    r.yamen = true;
    r.paihangbang = true;
    r.laofang = true;
    wire::write(out, r);
}

void writeKick(host::ByteBuffer& out) {
    game::sc_broadcast_kickPlayer p;
    p.closeType = 2;
    p.reasonText = "账号在别处登录";
    wire::write(out, p);
}

void writeGetItems(host::ByteBuffer& out) {
    // Three items and two pieces of equipment stand in two lists, each with its own count. The
    // different lengths expose a reader that carries the count of one list over to the other.
    game::sc_GET_ITEMS r;
    r.items = {item(101), item(102), item(103)};
    r.equips = {equipment(kBig), equipment(kBig + 2)};
    wire::write(out, r);
}

void writeHolySynthesis(host::ByteBuffer& out) {
    game::sc_Holy_Synthesis r;
    r.equipment = equipment(kBig + 4);
    wire::write(out, r);
}

void writeItemBox(host::ByteBuffer& out) {
    game::sc_broadcast_itemBoxUpdate p;
    p.add = true;
    p.list = {simpleItem(101, 2), simpleItem(102, 5)};
    wire::write(out, p);
}

void writeFashion(host::ByteBuffer& out) {
    // The three lists have the same form, a sid and a 64-bit time, so the sids 501, 502 and 503
    // are what shows which list ended up where.
    game::sc_broadcast_resetFashion p;
    p.clothesList = {501, 1'700'000'000'000LL};
    p.palaceList = {502, 1'700'000'000'000LL};
    p.npcList = {503, 1'700'000'000'000LL};
    wire::write(out, p);
}

void writeShenJi(host::ByteBuffer& out) {
    // The second value is the negative of the first, -9,007,199,254,740,993, so the pair covers
    // the sign as well as the full width of a 64-bit field.
    game::sc_broadcast_sendShenJi p;
    p.sid = 1;
    p.type1 = 2;
    p.value1 = kBig;
    p.type2 = 3;
    p.value2 = -kBig;
    wire::write(out, p);
}

void writeGovernmentInfo(host::ByteBuffer& out) {
    game::sc_governmentGET_GOVERNMENT_INFO r;
    r.maxCount = 8;
    r.count = 3;
    r.eventSid = 12;
    r.cd = 1800;
    wire::write(out, r);
}

void writeGovernmentLvInfo(host::ByteBuffer& out) {
    // xunFangCount is above the signed 32-bit limit without reaching 2^53, while power,
    // wifeIntimacy and yaMenFightCount lie past it. The small counts all differ, so a swapped pair
    // shows.
    game::sc_GET_GOVERNMENT_LV_INFO r;
    r.newLevel = 30;
    r.power = kBig;
    r.wifeIntimacy = kBig + 2;
    r.chapterSid = 1012;
    r.wifeCount = 1;
    r.guestCount = 2;
    r.childrenCount = 3;
    r.marriageCount = 4;
    r.xunFangCount = 3'000'000'000LL;
    r.yaMenFightCount = kBig + 4;
    r.guestTitleCount = 9;
    wire::write(out, r);
}

void writePlayerInfo(host::ByteBuffer& out) {
    game::sc_playerGET_PLAYER_INFO r;
    r.player = playerCard();
    wire::write(out, r);
}

void writeNotices(host::ByteBuffer& out) {
    game::sc_playerGET_ALL_NOTICE r;
    r.notices = {notice(1), notice(2)};
    wire::write(out, r);
}

// Pushes of the player's numbers: a 16-bit reason, then the value.
template <class Push, std::int64_t Push::*Value, std::int16_t Reason = 17>
void reasonAndValue(host::ByteBuffer& out) {
    // The field to fill is a template argument, a pointer to member, so one body serves four
    // pushes whose 64-bit number has a different name in each. Every instance is an ordinary
    // function taking just the buffer, which is the form a table row stores. The reason is 16 bits
    // wide and defaults to 17.
    Push p;
    p.reasonType = Reason;
    p.*Value = kBig;
    wire::write(out, p);
}
using MoneyPush = game::sc_broadcast_RESET_MONEY;
using GoldPush = game::sc_broadcast_RESET_GOLD;
using FoodPush = game::sc_broadcast_resetFood;
using SoldierPush = game::sc_broadcast_resetSoldier;
// Taking each instance into a constant gives the table a short name to refer to, and a constexpr
// one can be used in the constexpr array below.
constexpr auto writeMoneyPush = reasonAndValue<MoneyPush, &MoneyPush::Money>;
// Gold is the one push of the four that replaces the default reason, with 37.
constexpr auto writeGoldPush = reasonAndValue<GoldPush, &GoldPush::gold, 37>;
constexpr auto writeFoodPush = reasonAndValue<FoodPush, &FoodPush::food>;
constexpr auto writeSoldierPush = reasonAndValue<SoldierPush, &SoldierPush::soldier>;

void writeLevelExp(host::ByteBuffer& out) {
    game::sc_broadcast_resetLevelExp p;
    p.reasonType = 17;
    p.governmentLevel = 5;
    p.exp = 345;
    p.newLevel = 31;
    wire::write(out, p);
}

// Pushes of two numbers: 9, then 3000.
template <class Push, std::int32_t Push::*First, std::int32_t Push::*Second>
void intPair(host::ByteBuffer& out) {
    // 9 and 3000 differ, so two fields read in swapped order are noticed. Both members must be
    // 32-bit integers, since the template parameters fix their type; a push with a 16-bit field
    // won't compile here.
    Push p;
    p.*First = 9;
    p.*Second = 3'000;
    wire::write(out, p);
}
using LevelPackPush = game::sc_broadcast_resetLevelDirectWelfare;
using StatePush = game::sc_broadcast_resetState;
using VipPush = game::sc_broadcast_resetVIP;
// The order of the member pointers decides which field gets 9 and which 3000: chargeItemSid is 9
// and buyCount 3000. The order on the wire comes from the push type's own layout and not from this
// one.
constexpr auto writeLevelPackPush =
    intPair<LevelPackPush, &LevelPackPush::chargeItemSid, &LevelPackPush::buyCount>;
constexpr auto writeStatePush = intPair<StatePush, &StatePush::key, &StatePush::value>;
constexpr auto writeVipPush = intPair<VipPush, &VipPush::vipLv, &VipPush::vipExp>;

// The five values are consecutive odd numbers from 2^53 + 1 to 2^53 + 9, so none survives a trip
// through a double, and each can be told from the others.
void writePower(host::ByteBuffer& out) {
    game::sc_broadcast_powerInfo p;
    p.power = kBig;
    p.fight = kBig + 2;
    p.intelligence = kBig + 4;
    p.politics = kBig + 6;
    p.charm = kBig + 8;
    wire::write(out, p);
}

// The camp war's result-only reply is declared inside its decoders' source, out of reach here.
void resultOnly(host::ByteBuffer& out) {
    // Two zero bytes are the entire body. Six camp-war rows share it, such as save, exchange and
    // revive.
    out.WriteShort(0);
}

// Two retainers offered for tokens 5610: 1105 for 80, 1106 for 120.
void writeRecruitInfo(host::ByteBuffer& out) {
    game::sc_Recruit_RecruitInfo r;
    for (const std::int32_t guest : {1105, 1106}) {
        game::p_recruitactivity_award a;
        a.guestid = guest;
        a.itemid = 5610;
        a.itemneedcount = guest == 1105 ? 80 : 120;
        r.awardlist.push_back(a);
    }
    wire::write(out, r);
}

void writeRecruitGet(host::ByteBuffer& out) {
    game::sc_Recruit_RecruitGet r;
    r.guestid = 1105;
    wire::write(out, r);
}

// The horse race: running (state 1), 90 s off the server, horse 3 picked, 5 won last time.
void writeHorseRaceInfo(host::ByteBuffer& out) {
    // timediff is in milliseconds: 90,000 is the 90 seconds named above. pos lists the numbers 1
    // to 5 once each and begins with 5, the horse that won.
    game::sc_Saima_get_info r;
    r.state = 1;
    r.timediff = 90'000;
    r.horseid = 3;
    r.winhorseid = 5;
    r.pos = {5, 3, 1, 2, 4};
    wire::write(out, r);
}

// The horse race's item and shop lists are read by hand (their records' layout is unknown): the
// result and an empty list.
void writeEmptyList(host::ByteBuffer& out) {
    // The second zero is the list's count. It must stay 0, because with a larger count the reader
    // would go on to take record bytes that aren't written here.
    out.WriteShort(0);
    out.WriteShort(0);
}

void writeHorseRaceBuy(host::ByteBuffer& out) {
    game::sc_Saima_buyItem r;
    r.amount = 12;
    wire::write(out, r);
}

void writeChildren(host::ByteBuffer& out) {
    game::sc_Children_List r;
    r.chlidrenlist = {sampleChild(), sampleChild()};
    wire::write(out, r);
}

// Children replies: a child's id past 2^32 first, as the block writes it.
void writeChildRecovery(host::ByteBuffer& out) {
    game::sc_Children_Recovery r;
    r.sid = kBig;
    wire::write(out, r);
}

void writeChildName(host::ByteBuffer& out) {
    game::sc_Children_SetName r;
    r.sid = kBig;
    r.name = "赵乾";
    wire::write(out, r);
}

void writeChildTrain(host::ByteBuffer& out) {
    game::sc_Children_Train r;
    r.sid = kBig;
    r.addLevel = 1;
    r.addExp = 25;
    wire::write(out, r);
}

void writeChildKeju(host::ByteBuffer& out) {
    game::sc_Children_Keju r;
    r.sid = kBig;
    r.identity = 3;
    wire::write(out, r);
}

void writeChildSeats(host::ByteBuffer& out) {
    game::sc_Children_buypos r;
    r.count = 5;
    wire::write(out, r);
}

// The replies for recovering and for listing energy use the same records. The ids are neighbours,
// 2^53 + 1 and 2^53 + 2; the first becomes 2^53 in a double while the second stays exact.
std::vector<game::p_children_energycd> childEnergies() {
    std::vector<game::p_children_energycd> out;
    for (const std::int64_t id : {kBig, kBig + 1}) {
        game::p_children_energycd e;
        e.sid = id;
        e.nowEnergy = 1;
        e.cd = 1799;
        out.push_back(e);
    }
    return out;
}

void writeChildAllRecovery(host::ByteBuffer& out) {
    game::sc_Children_allRecovery r;
    r.list = childEnergies();
    wire::write(out, r);
}

void writeChildAllEnergy(host::ByteBuffer& out) {
    game::sc_Children_allEnergy r;
    r.energy = childEnergies();
    wire::write(out, r);
}

void writeChildTrainList(host::ByteBuffer& out) {
    game::p_children_train t;
    t.sid = kBig;
    t.addLevel = 2;
    t.addExp = 45;
    t.energycd = 1800;
    game::sc_Children_allTrain r;
    r.children = {t};
    wire::write(out, r);
}

// Texts stand among the numbers of this record, so a string length read wrongly puts the numbers
// after it out of place. The countdown of 259200 is three times 86,400, three days counted in
// seconds.
void writeChildMarriageList(host::ByteBuffer& out) {
    game::p_children_marriage m;
    m.id = kBig;
    m.marriagestate = 4;
    m.requestid = kBig + 7;
    m.requestname = "李府";
    m.requestcountdown = 259200;
    m.marriagename = "孙婉";
    m.marriagebsx = "lag_bsx_zs_nv2_03";
    m.marriagefathername = "李大人";
    m.marriageattr = kBig + 9;
    game::sc_Children_all_Marriage r;
    r.mlist = {m};
    wire::write(out, r);
}

// Marriage replies: proposals with 64-bit ids and Chinese names, the award, the proposing child.
game::p_marriageinfo proposal(std::int64_t id, const char* name, std::int16_t identity, std::int16_t sex) {
    // The proposals in a list differ in id, child's name, identity and sex, and share the
    // portrait, the attribute and the asking player's name, which are fixed here. Identity and sex
    // are 16 bits wide.
    game::p_marriageinfo p;
    p.requestchildrenId = id;
    p.requestchildrenName = name;
    p.requestchildrenIdentity = identity;
    p.requestchildrenSex = sex;
    p.requestchildrenBsx = "lag_bsx_zs_nv2_03";
    p.requestchildrenAttr = kBig + 3;
    p.requestplayerName = "苏大人";
    return p;
}

template <class Reply>
void writeProposals(host::ByteBuffer& out) {
    // Reply must have a list of proposals called infolist; the replies with one's own list and
    // with the candidates both do. Ids 2^53 + 1 and 2^53 + 2 and the sex values 2 and 1 help to
    // tell the two entries apart.
    Reply r;
    r.infolist = {proposal(kBig, "林婉儿", 3, 2), proposal(kBig + 1, "赵子轩", 5, 1)};
    wire::write(out, r);
}

void writeProposingChild(host::ByteBuffer& out) {
    // mychild is a list, so a count goes before the child; the marriage push further down holds
    // the child as a bare record without one.
    game::sc_marriage_setrequest r;
    r.mychild = {sampleChild()};
    wire::write(out, r);
}

void writeMarriagePush(host::ByteBuffer& out) {
    game::sc_broadcast_resetMarriagestate p;
    p.child = sampleChild();
    wire::write(out, p);
}

// In-laws replies: an in-law with letters and an outcome beside one with empty lists.
game::p_qingjia qingjia(std::int64_t id, bool withLists) {
    // withLists switches four things together: the letters, the histories, the child id and the
    // time. With false both numbers are 0 and both lists stay empty. With true the letter's sender
    // is the in-law itself, as senderID is the id passed in.
    game::p_qingjia q;
    q.playerID = id;
    q.playerName = "苏大人";
    q.power = kBig + 1;
    q.friendships = 120;
    q.childID = withLists ? kBig + 2 : 0;
    q.time = withLists ? 3600 : 0;
    q.relativetime = 1;
    q.head = "head_01";
    q.level = 12;
    if (withLists) {
        game::p_qingjia_mail mail;
        mail.senderID = id;
        mail.recieverID = kBig + 3;
        mail.mailID = kBig + 4;
        mail.content = "亲家安好，小女在府上多蒙照拂。";
        mail.time = 1'798'000'000;
        mail.reply = true;
        q.mails = {mail};
        game::p_qingjia_studyhistory history;
        history.fathername = "苏大人";
        history.childname = "钱穆";
        history.wifename = "柳如烟";
        history.isagree = 1;
        history.addpower = kBig + 5;
        history.afterpower = kBig + 6;
        q.histores = {history};
    }
    return q;
}

void writeQingjiaList(host::ByteBuffer& out) {
    // The in-law with lists goes first, so the one without is read rightly only when the letter
    // and the history before it were consumed to the last byte.
    game::sc_QingjiaList r;
    r.qingjias = {qingjia(kBig, true), qingjia(kBig + 10, false)};
    wire::write(out, r);
}

void writeCarefor(host::ByteBuffer& out) {
    game::sc_QingjiaCarefor r;
    r.attribute_addition = kBig;
    r.attribute_current = kBig + 1;
    wire::write(out, r);
}

void writeStudyStatus(host::ByteBuffer& out) {
    // Three lists go out: the children studying, those who have studied, and the counts of
    // studies. The counted child is the one studying, kBig, so two of the lists refer to the same
    // id.
    game::sc_QingjiaChildrenStatus r;
    r.childrenID_studying = {kBig};
    r.childrenID_studied = {kBig + 1};
    game::p_children_study_count count;
    count.childid = kBig;
    count.count = 2;
    r.childrenID_studycount = {count};
    wire::write(out, r);
}

void writeCareStatus(host::ByteBuffer& out) {
    game::sc_QingjiaCareforStatus r;
    r.wifesID = {1201, 1202};
    wire::write(out, r);
}

void writeCareRequests(host::ByteBuffer& out) {
    game::p_qingjia_access a;
    a.fatherID = kBig;
    a.fatherName = "苏大人";
    a.childID = kBig + 1;
    a.childLevel = 10;
    a.aptitude = 2;
    a.childName = "林婉儿";
    a.childHead = "lag_bsx_zs_nv2_03";
    a.childAttribute = kBig + 2;
    game::sc_QingjiaAccess r;
    r.applies = {a};
    wire::write(out, r);
}

void writeTourAnswerPush(host::ByteBuffer& out) {
    game::sc_broadcast_QingjiaAgreeStudyOrNot p;
    p.isagree = true;
    p.childname = "钱穆";
    p.wifename = "柳如烟";
    p.addpower = kBig;
    wire::write(out, p);
}

void writeChildAttrPush(host::ByteBuffer& out) {
    game::sc_broadcast_resetChildAttr p;
    p.id = kBig;
    p.fight = kBig + 1;
    p.intelligence = 180;
    p.politics = 160;
    p.charm = 150;
    wire::write(out, p);
}

void writeGuanqia(host::ByteBuffer& out) {
    // life is 2 below maxLife, so the pair straddles 2^53: the upper value can't be held by a
    // double and the lower one, 2^53 - 1, can. Stage 10111 is also the one that the one-key fight
    // request names.
    game::GuanqiaInfo r;
    r.guanQiaSid = 10111;
    r.juqing = 1;
    r.fightTime = 1'700'000'000'000LL;
    r.maxLife = kBig;
    r.life = kBig - 2;
    r.menke = {11, 12};
    wire::write(out, r);
}

void writeAchievements(host::ByteBuffer& out) {
    // The two sids give one achievement with its award still open and one with it taken.
    game::sc_Achievement_GET_INFO r;
    r.list = {task<game::p_achievement>(101), task<game::p_achievement>(102)};
    wire::write(out, r);
}

void writeMainTask(host::ByteBuffer& out) {
    game::sc_MainTask_GET_INFO r;
    r.mainTask.sid = 101;
    r.mainTask.value = kBig;
    r.mainTask.getAward = true;
    wire::write(out, r);
}

void writeDayTask(host::ByteBuffer& out) {
    // Two points and three tasks make two lists of unequal length, and the tasks alternate between
    // open and taken awards.
    game::sc_DayTask_GET_INFO r;
    r.activePoint = 60;
    r.getActivePointList = {20, 40};
    r.list = {task<game::p_dayTask>(1), task<game::p_dayTask>(2), task<game::p_dayTask>(3)};
    wire::write(out, r);
}

// The player's desk taken, with the taker's name.
void writeAcademySeize(host::ByteBuffer& out) {
    game::sc_broadcast_sendHanlinSeize p;
    p.name = "司马编修";
    wire::write(out, p);
}

void writePrisoner(host::ByteBuffer& out) {
    game::sc_broadcast_sendNewPrisoner p;
    p.sid = 4;
    p.hp = 150;
    wire::write(out, p);
}

void writeFunds(host::ByteBuffer& out) {
    game::sc_GET_FUND_LIST r;
    r.fundList = {fund(1), fund(2)};
    wire::write(out, r);
}

void writeDirectBuy(host::ByteBuffer& out) {
    // The award is handed over as a parameter because the writer lives in another source, which
    // can't see the samples built in this unnamed namespace.
    writeDirectBuyReply(out, sampleAward());
}

// ---- the paid side --------------------------------------------------------------------------

game::p_charge_item chargeProduct(std::int32_t sid, std::int8_t kind, bool isBack) {
    // backGold follows isBack, 6480 or 0, so the two fields never contradict each other. The price
    // is text while gold is a number, and the product id mixes Chinese characters with ASCII.
    game::p_charge_item c;
    c.sid = sid;
    c.name = "90550";
    c.desc = "90550";
    c.image = "chongzhi_icon1";
    c.price = "648";
    c.gold = 6480;
    c.productID = "商品.gold";
    c.monthCardType = kind;
    c.showGold = 6480;
    c.backGold = isBack ? 6480 : 0;
    c.buyCount = 1;
    c.isBack = isBack;
    return c;
}

void writeChargeProducts(host::ByteBuffer& out) {
    game::sc_charger_GET_INFOR r;
    r.list = {chargeProduct(101, 0, true), chargeProduct(306, 2, false)};
    wire::write(out, r);
}

void writeOrderId(host::ByteBuffer& out) {
    game::sc_charger_GET_QUORIN_ORDER_ID r;
    r.orderId = "SBX-1-101";
    wire::write(out, r);
}

void writeVipDailyGifts(host::ByteBuffer& out) {
    game::sc_playerGET_VIP_DAILY_GIFT_INFO r;
    // Only the fifth of the six entries is set, so an entry lost or added in reading moves the 1.
    r.vipgiftstate = {0, 0, 0, 0, 1, 0};
    wire::write(out, r);
}

void writeFundBuy(host::ByteBuffer& out) {
    game::sc_BUY_FUND r;
    r.overTime = kBig;
    wire::write(out, r);
}

void writeTurntable(host::ByteBuffer& out) {
    game::sc_turntable r;
    // The rows for one turn and for ten share this body of two prizes; the list's count, not the
    // command, says how many records follow.
    for (const std::int32_t sid : {5952, 5953}) {
        game::p_turntable_prize prize;
        prize.sid = sid;
        prize.num = 2;
        r.list.push_back(prize);
    }
    wire::write(out, r);
}

void writeGoldPig(host::ByteBuffer& out) {
    game::sc_GoldPig_GetInfo r;
    r.tablecountdown = 3600;
    r.flashcount = 2;
    // Position -1 gives an entry with isable false, position 3 one with true. The negative
    // position needs its sign kept.
    for (const std::int32_t pos : {-1, 3}) {
        game::p_turntable_tableitem t;
        t.pos = pos;
        t.itemid = 5952;
        t.itemtype = 10;
        t.itemcount = 5;
        t.isable = pos > 0;
        r.tableitem.push_back(t);
    }
    wire::write(out, r);
}

// ---- the alliance: the sandbox's seeded alliance (ids beyond 2^53, multi-byte names) ----

// 凌云阁 with its members, as the sandbox writes it, read back into the client's record.
game::p_alliance sandboxAlliance() {
    // Writing the sandbox's alliance to bytes and reading it back turns the server's type into the
    // client's, so the two layouts must agree. If the alliance isn't found, find gives null and a
    // default one is written, which yields a default record instead of a null dereference.
    const sandbox::AllianceReplies replies;
    const sandbox::Alliance* a = replies.find(9'007'199'254'741LL);
    host::ByteBuffer bytes;
    sandbox::AllianceReplies::writeAlliance(bytes, a ? *a : sandbox::Alliance{});
    return wire::read<game::p_alliance>(bytes);
}

void writeAllianceInfo(host::ByteBuffer& out) {
    game::sc_AllianceInfo r;
    r.status = 1;
    r.build = 2;
    r.autoJoin = true;
    r.cd = 90;
    r.allianceInfo = sandboxAlliance();
    r.isDisplayBattle = true;
    wire::write(out, r);
}

void writeAllianceQuery(host::ByteBuffer& out) {
    game::sc_AllianceQuery r;
    r.allianceInfo = sandboxAlliance();
    wire::write(out, r);
}

game::p_alliance_rank_fight allianceFightRank(const char* name, std::int32_t area, std::int32_t score) {
    game::p_alliance_rank_fight f;
    f.id = kBig;
    f.allianceName = name;
    f.area = area;
    f.score = score;
    return f;
}

void writeAllianceRank(host::ByteBuffer& out) {
    game::sc_AlliancePowerRank r;
    // The second entry has an empty leader name, so a string of length 0 stands inside a record.
    // The other values are the same for both entries.
    for (const char* leader : {"慕容雪", ""}) {
        game::p_alliance_rank rank;
        rank.id = kBig;
        rank.allianceName = "凌云阁";
        rank.leaderName = leader;
        rank.rank = 1;
        rank.memberCount = 5;
        rank.power = kBig;
        rank.level = 5;
        r.ranks.push_back(rank);
    }
    r.ranks_fight = {allianceFightRank("醉仙楼", 12, 2800)};
    // ranks_fight is a list and gets a count, while ranks_fight_my is one bare record of the same
    // type.
    r.ranks_fight_my = allianceFightRank("凌云阁", 7, 3200);
    wire::write(out, r);
}

game::p_alliance_log allianceLog(std::int32_t type, std::int32_t time, const char* args) {
    game::p_alliance_log l;
    l.type = type;
    l.time = time;
    l.args = args;
    return l;
}

void writeAllianceLog(host::ByteBuffer& out) {
    // The arguments of an entry travel as one text joined by "&&": three parts for type 2, five
    // for type 6. The wire carries no count for the parts, as they are inside a single string.
    game::sc_AllianceLog r;
    r.logs = {allianceLog(2, 1'700'000'000, "慕容雪&&司马青云&&2"),
              allianceLog(6, 1'700'000'100, "上官婉儿&&3&&300&&300&&300")};
    wire::write(out, r);
}

void writeAllianceCreate(host::ByteBuffer& out) {
    game::sc_AllianceCreate r;
    r.allianceid = kBig;
    wire::write(out, r);
}

void writeAllianceAgree(host::ByteBuffer& out) {
    game::sc_AllianceJoinAgree r;
    r.success = true;
    wire::write(out, r);
}

void writeAllianceApplies(host::ByteBuffer& out) {
    game::sc_AllianceApplyList r;
    for (const char* name : {"东方白", "西门吹雪"}) {
        game::p_alliance_apply a;
        a.id = kBig;
        a.name = name;
        a.head = "head_nan02";
        a.power = kBig;
        a.level = 4;
        a.time = 1'700'000'000;
        r.applies.push_back(a);
    }
    wire::write(out, r);
}

void writeAllianceShop(host::ByteBuffer& out) {
    game::sc_AllianceShopList r;
    for (const std::int32_t id : {1, 32}) {
        game::p_alliance_shop s;
        s.id = id;
        s.count = 3;
        r.items.push_back(s);
    }
    wire::write(out, r);
}

// Boss 12 at full hit points and a blow beyond 2^31.
void writeBossStatus(host::ByteBuffer& out) {
    game::sc_AllianceActivityStatus r;
    // The last value of the first tuple is spelled as a 64-bit integer because a braced list in a
    // range-for needs elements of one type, and the second tuple holds 200,000,000,000 there. Its
    // 90061 is one day, one hour, one minute and one second in seconds, so each part of a time
    // made from it is 1.
    for (const auto& [id, status, cd, hp] :
         {std::tuple{1, 2, 0, std::int64_t{0}}, std::tuple{12, 1, 90061, std::int64_t{200'000'000'000}}}) {
        game::p_alliance_activity_status s;
        s.id = id;
        s.status = status;
        s.cd = cd;
        s.hp = hp;
        r.activities.push_back(s);
    }
    r.menkeID = {1101, 1105};
    wire::write(out, r);
}

void writeBossFight(host::ByteBuffer& out) {
    game::sc_AllianceActivityFight r;
    r.finished = true;
    r.hp = 3'000'000'000LL;
    r.exp = 6600;
    r.score = 3000;
    r.itemid = 5712;
    r.itemcount = 1;
    wire::write(out, r);
}

void writeBossLog(host::ByteBuffer& out) {
    game::sc_AllianceActivityLog r;
    // The type also moves the time by one second: entry 0 is at 1,699,000,000 and entry 1 at
    // 1,699,000,001, while name, retainer and blow are equal.
    for (const std::int32_t type : {0, 1}) {
        game::p_alliance_activity_log l;
        l.type = type;
        l.time = 1'699'000'000 + type;
        l.name = "萧远山";
        l.menkeID = 1103;
        l.hp = 2'500'000'000LL;
        r.logs.push_back(l);
    }
    wire::write(out, r);
}

void writeBossRank(host::ByteBuffer& out) {
    game::p_alliance_activity_rank rank;
    rank.id = kBig;
    rank.name = "段正淳";
    rank.rank = 1;
    rank.damage = 123'456'789'012LL;
    rank.score = 600;
    rank.finished = true;
    game::sc_AllianceActivityRank r;
    r.ranks = {rank};
    wire::write(out, r);
}

void writeAllianceLimit(host::ByteBuffer& out) {
    // Each level carries a list of claims inside its record, and the payments form a second list
    // beside the levels, so two depths of counts have to be read right. The start and the end lie
    // on either side of the claim's time, 1,699,990,100.
    game::sc_AllianceLimitList r;
    r.actid = 301;
    r.timeStart = 1'699'000'000;
    r.timeEnd = 1'700'100'000;
    r.countdown = 3600;
    for (const std::int32_t status : {1, 2}) {
        game::p_alliance_limit_level level;
        level.levelID = status;
        level.currentValue = 3000;
        level.needValue = 6000;
        level.prizeID = 30102;
        level.status = status;
        game::p_alliance_limit_log_recieve claim;
        claim.name = "慕容雪";
        claim.time = 1'699'990'100;
        level.logs_recieve = {claim};
        r.levels.push_back(level);
    }
    for (const char* name : {"慕容雪", "司马青云"}) {
        game::p_alliance_limit_log_pay pay;
        pay.name = name;
        pay.position = 3;
        pay.money = 3000;
        r.logs_pay.push_back(pay);
    }
    wire::write(out, r);
}

void writeAllianceLimitClaim(host::ByteBuffer& out) {
    game::sc_AllianceLimitRecieve r;
    r.levelID = 2;
    wire::write(out, r);
}

// The hero hall: a bond at level 0, one at the top; a started task and a named-retainer one.
void writeHeroHouseInfo(host::ByteBuffer& out) {
    game::sc_HeroHouse_GetInfo r;
    r.level = 3;
    r.exp = kBig;
    r.point = 2300;
    for (const auto& [sid, active, level] : {std::tuple{1, true, 5}, std::tuple{3, false, 0}}) {
        game::p_fetter f;
        f.sid = sid;
        f.isactive = active;
        f.level = level;
        r.fetterlist.push_back(f);
    }
    wire::write(out, r);
}

void writeHeroTurnInPool(host::ByteBuffer& out) {
    game::sc_HeroHouse_GetTurnInItemList r;
    for (const auto& [sid, count] : {std::pair{6001, 18003}, std::pair{6012, 6012}}) {
        game::p_turninitem i;
        i.sid = sid;
        i.count = count;
        r.list.push_back(i);
    }
    wire::write(out, r);
}

game::p_herotask heroTask(std::int32_t id, std::int16_t isStart, std::int32_t countdown,
                          std::vector<std::int32_t> condition, std::vector<std::int32_t> guests) {
    // The two lists are taken by value and moved into the record, so the vectors made from a
    // caller's braces aren't copied a second time.
    game::p_herotask t;
    t.taskID = id;
    t.isStart = isStart;
    t.countdown = countdown;
    t.condition = std::move(condition);
    t.guests = std::move(guests);
    return t;
}

void writeHeroTasks(host::ByteBuffer& out) {
    game::sc_AllianceHeroTask_GetInfo r;
    // The two tasks are mirror images: the started one has three retainers and no condition, the
    // other two conditions and no retainers. Each of the two lists is thus empty once and filled
    // once.
    r.tasklist = {heroTask(13, 1, 3600, {}, {1101, 1105, 1106}), heroTask(29, 2, 86400, {1101, 1135}, {})};
    r.isfree = true;
    wire::write(out, r);
}

void writeHeroTaskStart(host::ByteBuffer& out) {
    game::sc_AllianceHeroTask_Start r;
    r.extscore = 30;
    wire::write(out, r);
}

game::p_herorank heroRank(std::int32_t rank, const char* name) {
    // All but the place and the alliance's name is fixed. 2,000,000,000 for point_all is just
    // under the signed 32-bit limit of 2,147,483,647, so the field still fits.
    game::p_herorank h;
    h.rank = rank;
    h.allianceName = name;
    h.allianceLeaderName = "司马青云";
    h.allianceLevel = 9;
    h.allianceMemberCount = 48;
    h.serverName = "天下第一服";
    h.serverID = 1001;
    h.point_all = 2'000'000'000;
    h.point_rank = 150;
    return h;
}

void writeHeroRank(host::ByteBuffer& out) {
    game::sc_AllianceHeroTask_Rank r;
    r.point_all = 120'000;
    r.point_build = 80'000;
    r.point_week = 40'000;
    r.countdown = 90061;
    r.awards = {sampleAward(), sampleAward()};
    r.ranks = {heroRank(1, "青龙会"), heroRank(2, "白虎堂")};
    // The own place uses rank 0 and is a single record, not a list of one. The two additions
    // beneath travel as text, "1.5" and "2.5", and not as floating-point numbers.
    r.myrank = heroRank(0, "无名盟");
    r.addition_award = "1.5";
    r.addition_build = "2.5";
    wire::write(out, r);
}

// Push 30050 is read by hand (its layout follows its length): the new bond's one integer here...
void writeNewFetterOpen(host::ByteBuffer& out) {
    // Four bytes of body make this the bond's layout; the group purchase under the same id has 7 ×
    // 4 = 28. As the length separates them, adding a field to either would change how it is read.
    out.WriteInt(4);
}

// ... and the group purchase's layout of the same push id: seven integers.
void writeGroupPurchasePush(host::ByteBuffer& out) {
    for (std::int32_t v : {3, 101, 5, 20, 1000, 800, 600}) out.WriteInt(v);
}

// 1803: a punishment of 64-bit amounts yielding a scroll; 1805: one good exchanged.
void writePunish(host::ByteBuffer& out) {
    // The damage and the hp left add up to 500,000, 6,000 + 494,000. The shop score of
    // 5,000,000,000 is above 2^32, so a part of it is lost if it is read as 32 bits.
    game::sc_Activity_Punish r;
    r.damage = 6000;
    r.hp = 494'000;
    r.score = 6;
    r.shopscore = 5'000'000'000LL;
    r.award = sampleAward();
    wire::write(out, r);
}

void writeFightShopBuy(host::ByteBuffer& out) {
    game::sc_Activity_FightShopBuy r;
    r.sid = 1;
    r.itemid = 5252;
    r.itemCount = 1;
    wire::write(out, r);
}

void writeWarStep(host::ByteBuffer& out) {
    game::sc_broadcast_AllianceBattleStep p;
    p.isDisplayBattle = true;
    wire::write(out, p);
}

// 30023: the rank rush and the camp war flagged.
void writeActivityState(host::ByteBuffer& out) {
    // The two records have the same type and state, so the sid is what tells them apart: 108 must
    // come back in ranksid and 2201 in battlecitysid.
    game::p_activity_state rankRush;
    rankRush.sid = 108;
    rankRush.state = 1;
    game::p_activity_state campWar;
    campWar.sid = 2201;
    campWar.state = 1;
    game::sc_broadcast_sendActivityState p;
    p.ranksid = {rankRush};
    p.battlecitysid = {campWar};
    wire::write(out, p);
}

// 30029: the cross-server and camp-war steps.
void writeActivityStep(host::ByteBuffer& out) {
    // Steps 5 and 6 and the sids differ, while both countdowns are 86,400, one day in seconds.
    game::p_activity_step crossServer;
    crossServer.sid = 1302;
    crossServer.step = 5;
    crossServer.countdown = 86'400;
    game::p_activity_step campWar;
    campWar.sid = 2201;
    campWar.step = 6;
    campWar.countdown = 86'400;
    game::sc_broadcast_sendActivityStep p;
    p.serverrankstep = {crossServer};
    p.battlecitychangelist = {campWar};
    wire::write(out, p);
}

// A red packet's notice in the chat.
void writeChatPush(host::ByteBuffer& out) {
    game::sc_broadcast_chat p;
    // chatList is one record in spite of its name, so a reference to it is filled field by field.
    // Its activityDbId is the sandbox's red packet constant, the same one that redPacketFields
    // sends in the claim.
    game::p_chatMessage& line = p.chatList;
    line.type = 105;
    line.sendName = "王将军";
    line.sendPlayerId = kBig;
    line.sendHead = "head_5";
    line.sendTime = 1'700'000'000'000;
    line.text = "红包来了";
    line.vip = 12;
    line.activityDbId = sandbox::chat::kRedPacketId;
    line.sendServerId = 3;
    line.sendServerSortId = 8;
    line.titleId = 30160;
    wire::write(out, p);
}

// A relief's visit state: a fresh sandbox role is at the fortune cap and refuses reliefs. The
// reply is read by hand (it logs the state beside the result): the result, then the state record.
void writeReliefState(host::ByteBuffer& out) {
    game::XunfangState state;
    state.maxCount = 25;
    state.fortune = 92;
    state.xfcd = 1799;
    // The state record carries no result, so the result has to be written separately and before
    // it.
    out.WriteShort(0);
    wire::write(out, state);
}

void writeMainTaskRecord(host::ByteBuffer& out) {
    game::sc_broadcast_refreshMainTask p;
    p.mainTask.sid = 102;
    p.mainTask.value = kBig;
    wire::write(out, p);
}

void writeDayTaskRecord(host::ByteBuffer& out) {
    game::sc_broadcast_resetDayTask p;
    p.dayTask = task<game::p_dayTask>(7);
    wire::write(out, p);
}

void writeAchievementRecord(host::ByteBuffer& out) {
    game::sc_broadcast_resetAchievement p;
    p.achievement = task<game::p_achievement>(7);
    wire::write(out, p);
}

void writeGuestAttr(host::ByteBuffer& out) {
    // The base values step down from 2^53 + 1 to 2^53 - 2, so they cross the border past which
    // doubles lose odd integers; the other six climb from the same start. The four halo levels are
    // a list among these numbers, and their count has to be read right for what follows to land in
    // place.
    game::sc_broadcast_guestattr p;
    p.sid = 1101;
    p.fight = kBig;
    p.intelligence = kBig + 1;
    p.politics = kBig + 2;
    p.charm = kBig + 3;
    p.bookExp = kBig + 4;
    p.skillExp = kBig + 5;
    p.haloLevels = {1, 3, 2, 6};
    p.fight_base = kBig;
    p.intelligence_base = kBig - 1;
    p.politics_base = kBig - 2;
    p.charm_base = kBig - 3;
    wire::write(out, p);
}

void writeBookSkill(host::ByteBuffer& out) {
    game::sc_broadcast_resetGuestBookSkill p;
    p.sid = 1101;
    p.bookExp = kBig;
    p.skillExp = 4800;
    wire::write(out, p);
}

// An estate collection: a 64-bit gain, the counter and its cooldown.
void writeCollection(host::ByteBuffer& out) {
    game::sc_operate_recruit r;
    r.soldier = kBig;
    r.count = 2;
    r.cd = 1800;
    wire::write(out, r);
}

void writeOneKey(host::ByteBuffer& out) {
    // The three amounts differ from one another, and so do the times 1800, 1799 and 1798, so a
    // number given to the wrong estate shows.
    game::sc_operate_recovery r;
    r.money = kBig;
    r.food = kBig + 1;
    r.soldier = kBig + 2;
    r.moneycd = 1800;
    r.foodcd = 1799;
    r.soldiercd = 1798;
    wire::write(out, r);
}

void writeResetOperate(host::ByteBuffer& out) {
    game::sc_broadcast_resetOperate p;
    p.Business = 2;
    p.BusinessCD = 60;
    p.AgricultureCD = 1800;
    p.Recruit = 3;
    p.RecruitCD = 120;
    wire::write(out, p);
}

void writeNewGuest(host::ByteBuffer& out) {
    game::sc_broadcast_sendNewGuest p;
    p.guest = sampleGuest(13);
    wire::write(out, p);
}

// ---- confidantes and the laundry house ----------------------------------------------------------

void writeSummon(host::ByteBuffer& out) {
    // child is a list in spite of its singular name: two records here and one in the next reply.
    game::sc_RandomWifePort r;
    r.sid = 1201;
    r.addexp = kBig;
    r.child = {sampleChild(), sampleChild()};
    wire::write(out, r);
}

void writeFavor(host::ByteBuffer& out) {
    game::sc_ChooseWifePort r;
    r.sid = 1201;
    r.intimacy = kBig;
    r.addexp = 200;
    r.child = {sampleChild()};
    wire::write(out, r);
}

void writeWifeSkill(host::ByteBuffer& out) {
    game::sc_SkillLevelUpWifePort r;
    r.sid = 1201;
    r.skillsid = 4201;
    r.skilllevel = 6;
    r.exp = kBig;
    wire::write(out, r);
}

void writeGift(host::ByteBuffer& out) {
    game::sc_GiftWifePort r;
    r.sid = 1202;
    r.intimacy = 5;
    r.charm = kBig;
    wire::write(out, r);
}

void writeOnekey(host::ByteBuffer& out) {
    game::sc_OnekeyWifePort r;
    r.energyuse = 2;
    // The flag is true for 1203 alone, so a reader that applies one flag to both entries is
    // caught.
    for (const std::int32_t sid : {1201, 1203}) {
        game::p_wife_One_key w;
        w.sid = sid;
        w.addexp = kBig;
        w.ismiracle = sid == 1203;
        r.wifelist.push_back(w);
    }
    wire::write(out, r);
}

void writeStanding(host::ByteBuffer& out) {
    game::sc_SetWifeStanding r;
    r.oldStanding = 5;
    r.newStanding = 3;
    wire::write(out, r);
}

void writeStandingList(host::ByteBuffer& out) {
    game::sc_getWifeStandingList r;
    // Eleven entries are made at once: the first holds one confidante, the last two, and the nine
    // between stay empty. Each empty one still goes out as an entry with a count of 0, so nine
    // empty inner lists have to be read in a row.
    r.weifenList.resize(11);
    r.weifenList.front().wifeIdList = {1201};
    r.weifenList.back().wifeIdList = {1202, 1203};
    r.energy = 3;
    r.cd = 1799;
    wire::write(out, r);
}

void writeSeatList(host::ByteBuffer& out) {
    game::sc_LiufangWife_GetList r;
    r.size = 2;
    // Seat 1 is taken by 1204 and has a time of 90061, seat 2 has 0 for both. The empty seat is
    // still a record, so the list's length equals the size of 2 set above.
    for (const auto& [position, wife, time] : {std::tuple{1, 1204, 90061}, std::tuple{2, 0, 0}}) {
        game::p_liufangwife_wife seat;
        seat.position = position;
        seat.wifeID = wife;
        seat.time = time;
        r.wifes.push_back(seat);
    }
    wire::write(out, r);
}

template <class Push>
void writeWifePush(host::ByteBuffer& out) {
    // Push must have a member called wife. The worn skin and the owned one are both 20101, which
    // still fits the 16-bit id of an owned skin, whose limit is 32,767.
    Push p;
    p.wife = sampleWife(1201, 20101, {20101});
    wire::write(out, p);
}

// The own banquet as the host sees it after hosting: one guest, one arrival, a 64-bit countdown.
void writeOwnBanquet(host::ByteBuffer& out) {
    game::p_party_guest guest;
    guest.id = kBig;
    guest.count = 49;
    guest.name = "钱捕头";
    guest.head = "zhujue_head3";
    guest.type = 4;
    // This score is -1000 and the banquet's is -500, so both need a signed read. The same guest
    // stands in both lists. The countdown of 10,800,000 is three hours in milliseconds.
    guest.score = -1000;
    game::sc_Party_EnterMain r;
    r.state = 1;
    r.type = 2;
    r.score = -500;
    r.glist = {guest};
    r.newlist = {guest};
    r.countdown = 10'800'000;
    wire::write(out, r);
}

// A camp war fight: two sides of one member each, two bouts, won, 10 points.
game::p_alliancefight_review_alliance campWarSide(std::int32_t area, const char* name) {
    // Both sides get the same member, so they differ in area and name alone. The member's
    // fightpower lies past 2^53, while the side's is 3.
    game::p_alliancefight_review_member m;
    m.position = 30012;
    m.name = "守城兵";
    m.menkeID = 1101;
    m.fightpower = kBig;
    m.addition_inc = 1;
    m.addition_dec = 2;
    m.fightCount = 3;
    game::p_alliancefight_review_alliance side;
    side.area = area;
    side.name = name;
    side.fightpower = 3;
    side.members = {m};
    return side;
}

game::p_alliancefight_review_log bout(std::int64_t first, std::int64_t second) {
    game::p_alliancefight_review_log b;
    b.fightpower1 = first;
    b.fightpower2 = second;
    return b;
}

void writeCampWarFight(host::ByteBuffer& out) {
    game::sc_BattleFight r;
    r.left = campWarSide(1, "王大人");
    r.right = campWarSide(0, "NPC");
    r.logs = {bout(kBig, 900), bout(450, 0)};
    r.iswin = true;
    r.score = 10;
    wire::write(out, r);
}

void writeCampWarBuy(host::ByteBuffer& out) {
    game::sc_BattleBuy r;
    r.itemid = 5952;
    wire::write(out, r);
}

void writeCampWarPoint(host::ByteBuffer& out) {
    game::sc_BattleBuyActionPoint r;
    r.point = 11;
    r.buycount = 2;
    wire::write(out, r);
}

// ---- the cross-server rankings (1800, 39 to 46) ------------------------------------------------

std::vector<game::p_serverrank_player> serverRankPlayers() {
    // The player lists of three writers come from here. The entries differ in name alone, and
    // their value of 300,000,120 fits in 32 bits, unlike the kBig of the server entries.
    std::vector<game::p_serverrank_player> out;
    for (const char* name : {"慕容雪", "司马青云"}) {
        game::p_serverrank_player p;
        p.id = kBig;
        p.name = name;
        p.serverid = 70'001;
        p.areaid = 1;
        p.value = 300'000'120;
        p.iseliminate = true;
        out.push_back(p);
    }
    return out;
}

std::vector<game::p_serverrank_server> serverRankServers() {
    std::vector<game::p_serverrank_server> out;
    for (const std::int32_t area : {1, 14}) {
        game::p_serverrank_server s;
        s.areaid = area;
        s.value = kBig;
        out.push_back(s);
    }
    return out;
}

void writeServerRankInfo(host::ByteBuffer& out) {
    game::sc_Activity_ServerRankInfo r;
    r.id = kBig;
    r.rank = 3;
    r.value = kBig;
    r.serverid = 70'001;
    r.areaid = 1;
    r.winareaid = 14;
    r.state = 1;
    r.countdown = 3600;
    r.qualified = 2;
    r.playerList = serverRankPlayers();
    r.serverList = serverRankServers();
    wire::write(out, r);
}

void writeServerWarInfo(host::ByteBuffer& out) {
    game::sc_Activity_ServerWarInfo r;
    r.id = kBig;
    // The rank of -1 needs its sign kept; the reply written before this one has 3 in its rank
    // instead.
    r.rank = -1;
    r.value = kBig;
    r.serverid = 14;
    r.serverrank = 2;
    r.servervalue = kBig;
    r.state = 1;
    r.countdown = 3600;
    r.qualified = 1;
    r.playerList = serverRankPlayers();
    r.serverList = serverRankServers();
    wire::write(out, r);
}

std::vector<game::p_activity_rankaward> rankAwards() {
    std::vector<game::p_activity_rankaward> out;
    // The ranges join without a gap: place 1 alone, then places 2 to 10. A range of one place has
    // equal start and end.
    for (const auto& [start, end, prize] : {std::tuple{1, 1, 90'061}, std::tuple{2, 10, 90'062}}) {
        game::p_activity_rankaward a;
        a.startrank = start;
        a.endrank = end;
        a.prizeid = prize;
        out.push_back(a);
    }
    return out;
}

template <class Reply>
void writeServerAwardList(host::ByteBuffer& out) {
    // The states 2 and 3 tell the player's side from the server's; the lists are the same for
    // both.
    Reply r;
    r.playerstate = 2;
    r.serverstate = 3;
    r.playerlist = rankAwards();
    r.serverlist = rankAwards();
    wire::write(out, r);
}

void writeServerWarClaim(host::ByteBuffer& out) {
    // The other cross-server claim is an award alone and uses awardReply; this one adds a rank, so
    // it needs a writer of its own.
    game::sc_Activity_ServerWarAwardGet r;
    r.award = sampleAward();
    r.rank = 3;
    wire::write(out, r);
}

void writeServerPlayerRanking(host::ByteBuffer& out) {
    game::sc_Activity_ServerPlayerRankList r;
    r.rank = 1;
    r.value = kBig;
    r.areaid = 1;
    r.playerList = serverRankPlayers();
    wire::write(out, r);
}

void writeServerServerRanking(host::ByteBuffer& out) {
    game::sc_Activity_ServerServerRankList r;
    r.rank = -1;
    r.value = kBig;
    r.areaid = 14;
    r.serverList = serverRankServers();
    wire::write(out, r);
}

// ---- the sandbox server's answers ------------------------------------------------------------

// The seeds are the same on every day: the sandbox's activity week pinned to its data's first day.
[[maybe_unused]] const bool kActivityWeekPinned = [] {
    // The constant exists for its side effect: its initializer runs once and sets the period that
    // the worlds made later use. [[maybe_unused]] keeps the compiler from warning about a name
    // that nothing reads. fromSandboxSettled works with a time derived from this start, so the two
    // numbers must be changed together.
    sandbox::setActivityPeriod(sandbox::periodFrom(1'798'243'200'000));  // 2026-12-26 00:00 UTC
    return true;
}();

// A skill level-up is paid at the shipped skill table's price, as the sandbox server reads it.
[[maybe_unused]] const bool kSkillCostsRead =
    sandbox::MenkeReplies::loadSkillCosts(std::string(GAME_SOURCE_DIR) + "/data/config/t_skillExp.json");
// The other prices the sandbox server reads from the shipped tables at its start.
[[maybe_unused]] const bool kPricesRead = [] {
    // Initializers in one source run from top to bottom, so the period, the skill costs and these
    // prices are set in that order. t_global.json goes to three of the loaders, so a change to
    // that table can reach samples of several blocks.
    const std::string config = std::string(GAME_SOURCE_DIR) + "/data/config";
    sandbox::MenkeReplies::loadGrowthTables(config);
    sandbox::loadConfidanteSkillCosts(config + "/t_confidanteSkill.json");
    sandbox::SchoolReplies::loadTables(config + "/t_global.json");
    sandbox::WelfareReplies::loadMakeUpPrices(config + "/t_global.json");
    sandbox::RechargeReplies::loadWheelCosts(config + "/t_lottery.json");
    sandbox::RechargeReplies::loadWeekGifts(config);
    sandbox::loadGlobalTable(config + "/t_global.json");
    sandbox::TradeReplies::loadTables(config);
    sandbox::loadVipTable(config + "/t_vip.json");
    return true;
}();

// A reply's fields, result onwards (after the id, unique id, reserved and command type); none
// when there was no reply.
std::vector<std::uint8_t> replyFields(const std::optional<sandbox::Bytes>& reply) {
    // The ten bytes are 2 for the id, 4 for the unique id, 2 reserved and 2 for the command type.
    // They are cut off because messageOf writes a header of its own. A reply shorter than that
    // gives an empty body, just like no reply.
    constexpr std::size_t kReplyHeader = 10;
    if (!reply || reply->size() < kReplyHeader) return {};
    return {reply->begin() + kReplyHeader, reply->end()};
}
void writeBytes(host::ByteBuffer& out, const std::vector<std::uint8_t>& bytes) {
    // WriteByte takes a signed byte; the cast keeps the bit pattern, so 0xFF goes in as -1 and is
    // stored as 0xFF again.
    for (const std::uint8_t c : bytes) out.WriteByte(static_cast<std::int8_t>(c));
}

// One request of `block` and `command` with its fields, sent on the session.
std::optional<sandbox::Bytes> sendTo(sandbox::World& world, sandbox::SessionState& session, int block,
                                     int command, const host::ByteBuffer& fields) {
    // The request header is the block twice, the unique id 1 and the command in 16 bits, 10 bytes
    // in all, and the fields follow. The chat block takes its command in one byte, so chat
    // requests go through sandboxAnswer instead. The session is passed by reference, so what a
    // login changes in it is there for the next call.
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
    // The session starts blank and goes through three requests: the account check (1000), the
    // login (1001) and the role's creation (1002). Their order matters, as the login and the
    // creation both send the token that the check returned. The grants come last because they are
    // made to the session's account.
    sandbox::SessionState session;
    host::ByteBuffer check;
    check.WriteInt(1);
    check.WriteUTF("seed-account");
    // Seven texts go in, in this order and between fixed integers, because a request's fields have
    // no names on the wire and are told apart by position alone.
    for (const char* text : {"", "tavrin", "tavrin", "linux", "seed-device", "com.example.game", "2.5.13"})
        check.WriteUTF(text);
    check.WriteInt(7);
    check.WriteUTF("pay");
    check.WriteInt(1);
    const std::optional<sandbox::Bytes> checked = sendTo(world, session, 1000, 0, check);
    constexpr std::size_t kResultEnd = 12;  // the reply header and the result
    // Without a token there is nothing to log in with, so the session is returned as it stands,
    // without role or grants.
    if (!checked || checked->size() < kResultEnd) return session;
    // The token's string starts at offset 12, after the 10 header bytes and the 2-byte result, so
    // the copy begins there and ReadUTF finds it first.
    host::ByteBuffer reply(std::vector<std::uint8_t>(checked->begin() + kResultEnd, checked->end()));
    const std::string token = reply.ReadUTF();
    game::cs_login_fields loginFields;
    loginFields.gameToken = token;
    host::ByteBuffer login;
    wire::write(login, loginFields);
    (void)sendTo(world, session, 1001, 0, login);
    // The token serves as userName here and as gameToken in the login, so both requests name the
    // account that was checked.
    game::cs_CreatPort_fields roleFields;
    roleFields.userName = token;
    roleFields.playerName = "种子";
    roleFields.sex = 1;
    roleFields.head = "head_1";
    host::ByteBuffer role;
    wire::write(role, roleFields);
    (void)sendTo(world, session, 1002, 0, role);
    // Enough to pay every road a seed asks for.
    (void)world.grantGold(session.accountId, 1'000'000'000);
    (void)world.grantMoney(session.accountId, 1'000'000'000);
    // Fourteen kinds of item, 100 of each, cover the costs of samples asked as a role; 5291, for
    // one, is the book that stuntLearnFields spends. A new sample that costs another item needs
    // its sid here, or a grant of its own as fromHaloLevelUp makes for 5703.
    for (const std::int32_t sid :
         {5901, 5950, 5951, 5954, 5955, 5170, 6101, 5180, 5181, 5290, 5291, 5723, 5401, 5712})
        (void)world.grantItem(session.accountId, sid, 100);
    return session;
}

// The reply fields (result onwards) a fresh sandbox world answers to one request carrying
// `fields`: fresh, so a claim is granted every time the table is written or checked.
std::vector<std::uint8_t> sandboxAnswer(int block, int command, void (*fields)(host::ByteBuffer&),
                                        bool asRole = false, std::int64_t nowMs = 1'700'000'000'000LL) {
    // The world reads the time through this function, so its clock stands still at nowMs and the
    // answer doesn't depend on when the tool runs. With asRole the request comes from the role
    // that seedRole creates and endows; otherwise it comes from a plain session for the same
    // account name.
    sandbox::World world([nowMs] { return nowMs; });
    sandbox::SessionState session = asRole ? seedRole(world) : sandbox::SessionState{"seed-account", true};
    host::ByteBuffer request;
    request.WriteShort(static_cast<std::int16_t>(block));
    request.WriteShort(static_cast<std::int16_t>(block));
    request.WriteInt(1);
    // The chat block reads its command as one byte, the other blocks as two. With two bytes there,
    // the fields after it would be read one byte off.
    if (block == sandbox::kChatBlock)
        request.WriteByte(static_cast<std::int8_t>(command));
    else
        request.WriteShort(static_cast<std::int16_t>(command));
    // Requests without fields pass a null writer, so it is tested before the call. The reply comes
    // back without its header, ready for messageOf to add its own.
    if (fields) fields(request);
    return replyFields(world.handle(session, request.bytes()).reply);
}

// The block, the command and the fields' writer are template arguments, because a table row holds
// a plain function that takes just the buffer and can't carry values along. Fields left at its
// null default makes a request that ends after its header.
template <int Block, int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromSandbox(host::ByteBuffer& out) {
    writeBytes(out, sandboxAnswer(Block, Command, Fields));
}
// The same, an hour after the pinned activities' week ended (2027-01-02 00:00 UTC): its rankings
// have settled and their awards are taken.
template <int Block, int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromSandboxSettled(host::ByteBuffer& out) {
    // 1,798,848,000,000 is the pinned start plus 604,800,000, the milliseconds of seven days, and
    // 3,600,000 more is the hour after. asRole is given as false to reach the time parameter
    // behind it.
    writeBytes(out, sandboxAnswer(Block, Command, Fields, false, 1'798'848'000'000LL + 3'600'000));
}
// The same, asked by a role of its own that can pay: the roads the sandbox charges answer in full.
template <int Block, int Command, void (*Fields)(host::ByteBuffer&) = nullptr>
void fromSandboxAsRole(host::ByteBuffer& out) {
    // seedRole runs anew for each sample, since sandboxAnswer makes a new world each time, so what
    // one sample spends isn't missed by the next.
    writeBytes(out, sandboxAnswer(Block, Command, Fields, true));
}

// A request's answer after the steps that lead to it, all asked by one paying role in one world:
// each step a command of the same block and its retainer or fields.
struct Step {
    // The integers are sent as 32-bit fields in the order given. A request with a text, a flag or
    // a 16-bit field therefore can't be put into a step and needs its own function, such as
    // fromVipWeekGiftClaim.
    int command;
    std::vector<std::int32_t> ints;
};
// The steps share one world and one session, so each sees what the earlier ones changed. reply is
// overwritten every time and only the last answer is returned; with no steps it stays empty, and
// so does the body. With allGuests set, the retainers are granted before the first step.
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
    // The gift's number is a 16-bit field, which a Step can't express, hence the separate request.
    // The VIP level was raised before it, because the claim is checked against the level at that
    // moment.
    host::ByteBuffer fields;
    fields.WriteShort(1);
    const std::optional<sandbox::Bytes> reply = sendTo(world, session, 7600, 12, fields);
    writeBytes(out, replyFields(reply));
}
// 1101's bought halo 宝光 (2) raised from level 6 for the ten 光环玉 its tab quotes, granted first.
void fromHaloLevelUp(host::ByteBuffer& out) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session = seedRole(world);
    (void)world.grantItem(session.accountId, 5703, 10);
    host::ByteBuffer fields;
    // Two 32-bit fields go out, the retainer 1101 and then the halo 2. The ten tokens come from
    // the grant above, as seedRole's own grants don't include 5703.
    fields.WriteInt(1101);
    fields.WriteInt(2);
    const std::optional<sandbox::Bytes> reply = sendTo(world, session, 3000, 6, fields);
    writeBytes(out, replyFields(reply));
}
// A practice draw goes on from the first one.
void fromPracticeContinue(host::ByteBuffer& out) {
    // Command 8 starts the practice with 1101, and command 9 continues it without naming a
    // retainer, so both must reach the same world.
    writeBytes(out, answerAfter(3000, {{8, {1101}}, {9, {}}}));
}
// 1102 (title 2200, level 60) raised to its cap of 100, then promoted.
void fromPromotion(host::ByteBuffer& out) {
    // Four batch raises by command 7 cover the 40 levels from 60 to 100, and command 2 then
    // promotes. The promotion's answer comes last, so it is the one that becomes the sample.
    writeBytes(out, answerAfter(3000, {{7, {1102}}, {7, {1102}}, {7, {1102}}, {7, {1102}}, {2, {1102}}}));
}
// With every shipped retainer held and 1103 called back from his cage, more than 30 stay out:
// 1104 goes into the cage.
void fromExilePutIn(host::ByteBuffer& out) {
    // Command 4 calls 1103 back, and command 3 then sends a 1 and the sid 1104. The true at the
    // end grants the retainers before either step, which the number of those staying outside
    // depends on.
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
    // join has to come before leader, since a role leads the alliance it is a member of.
    for (const char* kind : {"join", "leader"}) (void)world.alliancePush(session.accountId, kind);
    host::ByteBuffer fields;
    // if constexpr leaves the call out when Fields is null, so no null function is called and the
    // request has just its header.
    if constexpr (Fields != nullptr) Fields(fields);
    const std::optional<sandbox::Bytes> reply = sendTo(world, session, 8100, Command, fields);
    writeBytes(out, replyFields(reply));
}

// The sandbox dungeon's answer to the last of `requests` (command and fields), all sent to one
// world whose clock stands at `nowMs`: the army phase at 12:30 UTC, the boss phase at 20:30.
constexpr std::int64_t kArmyPhaseMs = 1'699'965'000'000;
// At 1,700,000,000,000 the clock reads 22:13:20 UTC. 6,200,000 ms earlier it is 20:30, and the
// army phase's time is another 28,800,000 ms, eight hours, before that.
constexpr std::int64_t kBossPhaseMs = 1'699'993'800'000;
using FieldsWriter = void (*)(host::ByteBuffer&);
// Works like answerAfter, but a step brings a function that writes its fields, so requests aren't
// limited to 32-bit integers, and the time is a parameter because the dungeon's phase depends on
// it. The requests run in order against one world, and just the last reply is kept.
std::vector<std::uint8_t> fubenAnswer(std::int64_t nowMs,
                                      std::initializer_list<std::pair<int, FieldsWriter>> requests) {
    sandbox::World world([nowMs] { return nowMs; });
    // A role of its own, whose bag holds the battle order a restore takes.
    sandbox::SessionState session = seedRole(world);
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
    game::cs_WarZone_EnterWar_fields f;
    f.wartype = 2;
    wire::write(b, f);
}
void strikerFields(host::ByteBuffer& b) {
    game::cs_WarZone_AttackMongolia_fields f;
    f.sid = 1101;
    wire::write(b, f);
}
// The row for this request sends a strike by the same retainer 1101 first, so there is a spent
// strike for the token to restore.
void tokenFields(host::ByteBuffer& b) {
    game::cs_WarZone_UseToken_fields f;
    f.wartype = 2;
    f.sid = 1101;
    wire::write(b, f);
}
void goodsFields(host::ByteBuffer& b) {
    game::cs_WarZone_GetWarBuy_fields f;
    f.itemid = 5;
    wire::write(b, f);
}

// Before names a command to send first, 0 meaning none. The shop row uses it to buy (7) before
// listing (6), and the token row to strike (3) before restoring (8), so the answer comes from a
// world that the first request has already reached. Both requests go to one world at NowMs.
template <std::int64_t NowMs, int Command, FieldsWriter Fields, int Before = 0,
          FieldsWriter BeforeFields = nullptr>
void fromFuben(host::ByteBuffer& out) {
    const auto bytes = Before ? fubenAnswer(NowMs, {{Before, BeforeFields}, {Command, Fields}})
                              : fubenAnswer(NowMs, {{Command, Fields}});
    writeBytes(out, bytes);
}

// A single punishment of the sandbox's first prisoner.
void punishFields(host::ByteBuffer& b) {
    game::cs_Prison_Punish_fields f;
    f.sid = 1;
    wire::write(b, f);
}

void taofaFightFields(host::ByteBuffer& b) {
    game::cs_taofa_fight_fields f;
    f.sid = 1;
    f.index = 1;
    wire::write(b, f);
}
void taofaSweepFields(host::ByteBuffer& b) {
    game::cs_taofa_onekey_fight_fields f;
    f.sid = 3;
    wire::write(b, f);
}
void provingFightFields(host::ByteBuffer& b) {
    game::cs_Proving_fight_fields f;
    f.guest1 = 1101;
    f.guest2 = 1102;
    // The request has three places for retainers and no count, so the unused third sends -1.
    f.guest3 = -1;
    wire::write(b, f);
}
void provingBuyFields(host::ByteBuffer& b) {
    game::cs_Proving_shopBuy_fields f;
    f.itemSid = 5511;
    f.buyCount = 1;
    wire::write(b, f);
}

// A request of one 16-bit field (the career journey's task and chest sids).
template <std::int16_t Value>
void shortFields(host::ByteBuffer& b) {
    // The value is a template argument because the writers passed to the sandbox helpers take the
    // buffer and nothing else.
    b.WriteShort(Value);
}

// Retainer requests open with the retainer's sid (one the sandbox role owns), then `Ints`
// further 32-bit fields; a stunt learn ends with its flag.
template <int Ints, bool Flag = false>
void retainerFields(host::ByteBuffer& b) {
    // With Ints at 0 and Flag false the body is the four bytes of the sid, which is all that a
    // level-up, a detail or a stunt list sends. Further integers would each be written as 1, and
    // the flag would come last.
    b.WriteInt(1101);
    for (int i = 0; i < Ints; ++i) b.WriteInt(1);
    if (Flag) b.WriteBoolean(true);
}

// Retainer 1101 raises his skill 4101 by one level, which his skill experience pays.
void skillLevelUpFields(host::ByteBuffer& b) {
    game::cs_GuestSkillLevelUp_fields f;
    f.gid = 1101;
    f.sid = 4101;
    f.count = 1;
    wire::write(b, f);
}

// Retainer 1101 dresses the skin he owns in the sandbox.
void dressUpFields(host::ByteBuffer& b) {
    game::cs_GuestDressUp_fields f;
    f.gid = 1101;
    f.skinId = 10101;
    wire::write(b, f);
}

// The school's seat request: the retainer's sid and the seat (1104 studies nowhere; seat 1 is free).
void schoolSeatFields(host::ByteBuffer& b) {
    game::cs_School_AddStudent_fields f;
    f.sid = 1104;
    f.pos = 1;
    wire::write(b, f);
}

// Retainer 1102, whose study in the sandbox's school is over.
void finishedStudentFields(host::ByteBuffer& b) {
    game::cs_School_StudyFinish_fields f;
    f.sid = 1102;
    wire::write(b, f);
}

// 1101 raises his book 3106 with his book experience (a scroll may fail, which answers no fields).
void bookLevelUpFields(host::ByteBuffer& b) {
    game::cs_GuestBookLevelUp_fields f;
    f.gid = 1101;
    f.bid = 3106;
    f.usetype = 2;
    f.count = 1;
    wire::write(b, f);
}

// 1101 opens his third stunt seat, the next after the two he has.
void stuntSeatFields(host::ByteBuffer& b) {
    game::cs_Stunt_OPEN_SEAT_fields f;
    f.guestSid = 1101;
    f.seat = 3;
    wire::write(b, f);
}
// 1101 raises his stunt 100 (level 12, two stars) a level or a star.
void stuntRaiseFields(host::ByteBuffer& b) {
    // Raising a level (command 4) and raising a star (command 5) send the same two fields, so both
    // rows share this writer and the command alone tells them apart.
    game::cs_Stunt_UP_LEVEL_fields f;
    f.guestSid = 1101;
    f.stuntSid = 100;
    wire::write(b, f);
}

// 1101 learns stunt 101 from its book 5291 into his open second seat, the blessing token used.
void stuntLearnFields(host::ByteBuffer& b) {
    // The book 5291 is among the items that seedRole grants, which is why the row asks as that
    // role.
    game::cs_Stunt_LEARN_fields f;
    f.guestSid = 1101;
    f.seat = 2;
    f.itemBookSid = 5291;
    f.useItem = true;
    wire::write(b, f);
}

// Five scrolls read at once for 1101's book 3106.
void bookBatchFields(host::ByteBuffer& b) {
    game::cs_GuestBookLevel_batchUp_fields f;
    f.gid = 1101;
    f.bid = 3106;
    f.count = 5;
    wire::write(b, f);
}

template <std::int16_t Field>
void claimFields(host::ByteBuffer& b) {
    // One 16-bit field, as in shortFields; the rows use it for the sid of a task, for a palace
    // title and for the 0 of a stage fight.
    b.WriteShort(Field);
}

// The main task "win two stages" claimed by a role that has won two waves, so it is granted.
void mainTaskAfterTwoWins(host::ByteBuffer& out) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session = seedRole(world);
    // Both fights go to the same world and session as the claim, because a new world would have no
    // wins to count. The fights' replies are dropped; the claim on block 1700 has no fields, and
    // its answer is the sample.
    for (int i = 0; i < 2; ++i) {
        host::ByteBuffer fight;
        claimFields<0>(fight);
        (void)sendTo(world, session, 7500, 2, fight);
    }
    writeBytes(out, replyFields(sendTo(world, session, 1700, 2, host::ByteBuffer{})));
}

void signFields(host::ByteBuffer& b) {
    // The record goes out with its defaults. The writer serves the sign award and also the row of
    // the extra award, whose body is the sandbox's answer to the same sign request.
    game::cs_playerGET_SIGN_AWARD_fields f;
    wire::write(b, f);
}

void buyTextFields(host::ByteBuffer& b) {
    game::cs_BUY_fields f;
    // The purchase is one text, the good and the amount with a comma between, not two integers.
    // The two writers below send the same form of text.
    f.buyInfo = "101,1";
    wire::write(b, f);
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
    game::cs_ONE_KEY_FIGHT_fields f;
    f.fightSid = 10111;
    wire::write(b, f);
}

void playerCardFields(host::ByteBuffer& b) {
    game::cs_Activity_ServerServerPlayerGet_fields f;
    f.playerId = kBig;
    f.serverId = 3;
    wire::write(b, f);
}

// The reward-tier requests: an activity of each family and its first tier, which its value
// reaches.
template <std::int32_t Sid, std::int32_t Tier = 0>
void tierFields(host::ByteBuffer& b) {
    // Tier 0, the default, stands for the question about the activity, which sends the sid alone;
    // any other tier makes it a claim with the tier added. So tierFields<201> asks and
    // tierFields<201, 1> claims. No real tier may therefore be numbered 0 here.
    if constexpr (Tier == 0) {
        game::cs_tierInfo_fields f;
        f.sid = Sid;
        wire::write(b, f);
    } else {
        game::cs_tierClaim_fields f;
        f.sid = Sid;
        f.awardid = Tier;
        wire::write(b, f);
    }
}
void limitedClaimFields(host::ByteBuffer& b) {
    // The limited recharge is asked about with tierFields<1501> but claimed with a message of its
    // own, whose fields are aid and chargeid.
    game::cs_Activity_FestivalChargeActivityAwardGet_fields f;
    f.aid = 1501;
    f.chargeid = 1;
    wire::write(b, f);
}

// The festival recharge requests: the total recharge, and its first tier (which its value reaches).
void festivalInfoFields(host::ByteBuffer& b) {
    b.WriteInt(1801);
}
void festivalClaimFields(host::ByteBuffer& b) {
    // The order is the activity, then the tier, each in 32 bits; swapped, the request would ask
    // for activity 1.
    b.WriteInt(1801);
    b.WriteInt(1);
}

// The group purchase requests: the sandbox's running group purchase, and its first pack.
void groupPurchaseInfoFields(host::ByteBuffer& b) {
    b.WriteInt(2101);
}
void groupPurchaseBuyFields(host::ByteBuffer& b) {
    // The purchase repeats the 2101 of the question and adds the pack, 30401; its row asks as a
    // role that can pay.
    b.WriteInt(2101);
    b.WriteInt(30401);
}

// The rank requests take a rank rush the sandbox lists from the start.
void rankRushFields(host::ByteBuffer& b) {
    // Six rows use this body, each through fromSandboxSettled, because they ask about awards,
    // which are taken once the rankings have settled.
    game::cs_rankSid_fields f;
    f.sid = 107;
    wire::write(b, f);
}

void rankListFields(host::ByteBuffer& b) {
    game::cs_Activity_GetRankList_fields f;
    f.sid = 107;
    f.isalliance = 1;
    wire::write(b, f);
}

// The punishment activity 1: its id alone, and one of the silver item 240 bought.
void punishmentFields(host::ByteBuffer& b) {
    game::cs_Activity_GetPunishInfo_fields f;
    f.sid = 1;
    wire::write(b, f);
}
void punishmentBuyFields(host::ByteBuffer& b) {
    b.WriteInt(1);
    b.WriteInt(240);
    b.WriteInt(1);
}

// The demon-queen hunt 1101: its id; a target an alliance member found, struck by retainer 1105.
void huntFields(host::ByteBuffer& b) {
    // 1101 is the hunt's id here and a retainer's sid in many other writers; the two have nothing
    // to do with each other, so one can change without the other.
    game::cs_Explore_MainInfoGet_fields f;
    f.actid = 1101;
    wire::write(b, f);
}
void huntTargetFields(host::ByteBuffer& b) {
    game::cs_Explore_FightInfoGet_fields f;
    f.actid = 1101;
    f.objectid = 9001;
    wire::write(b, f);
}
void huntStrikeFields(host::ByteBuffer& b) {
    // Three 32-bit fields make 12 bytes, in the order activity, target, retainer. The hunt's wire
    // test checks this order with the same three numbers.
    game::cs_Explore_StartFight_fields f;
    f.actid = 1101;
    f.objectid = 9001;
    f.guestid = 1105;
    wire::write(b, f);
}
void huntRecoveryFields(host::ByteBuffer& b) {
    game::cs_Explore_SetGuestRecovery_fields f;
    f.actid = 1101;
    f.guestid = 1105;
    wire::write(b, f);
}

// The war's own alliance, 凌云阁, whose meeting is ranked or replayed; the meeting log in full; a
// dispatch; the alliance award.
void warAllianceFields(host::ByteBuffer& b) {
    game::cs_AllianceFightRank_fields f;
    // sandboxAlliance looks up the same id, so the war's requests and the alliance replies are
    // about one alliance.
    f.allianceID = 9'007'199'254'741LL;
    wire::write(b, f);
}
void warLogAllFields(host::ByteBuffer& b) {
    game::cs_AllianceFightLog_fields f;
    // A count of -1 stands for no limit, which is how the log comes back in full.
    f.count = -1;
    wire::write(b, f);
}
void warDispatchFields(host::ByteBuffer& b) {
    game::cs_AllianceFightMenke_fields f;
    f.isSend = true;
    f.menkeID = 1003;
    wire::write(b, f);
}
void warAwardFields(host::ByteBuffer& b) {
    game::cs_AllianceFightGetAward_fields f;
    f.way = 1;
    wire::write(b, f);
}

void allianceMemberFields(host::ByteBuffer& b) {
    game::cs_Alliance_ActivityRankMemberGet_fields f;
    f.id = 70'002;
    f.actid = 110;
    wire::write(b, f);
}

void salaryActivityFields(host::ByteBuffer& b) {
    game::cs_Activity_GetParameterInfo_fields f;
    f.sid = 1914;
    wire::write(b, f);
}

// The one-key trade up to the second city: the first is won.
void oneKeyTradeFields(host::ByteBuffer& b) {
    game::cs_TradeONE_KEY_FIGHT_fields f;
    f.tradeSid = 10112;
    wire::write(b, f);
}

void declarationFields(host::ByteBuffer& b) {
    game::cs_palaceSET_GREETINGS_fields f;
    f.palaceTitleSid = 5601;
    f.text = "为官一任，造福一方";
    wire::write(b, f);
}

void worshipFields(host::ByteBuffer& b) {
    game::cs_palaceGET_SALARY_fields f;
    // 7,000,000,000,001 doesn't fit in 32 bits, so the field has to be a 64-bit one.
    f.playerID = 7000000000001;
    wire::write(b, f);
}

void oldMessageTimeFields(host::ByteBuffer& b) {
    game::cs_GET_OFFLINE_MESSAGE_fields f;
    wire::write(b, f);
}

// Before this time every scripted history message was sent.
void recentTimeFields(host::ByteBuffer& b) {
    game::cs_GET_OFFLINE_MESSAGE_fields f;
    // 1,900,000,000,000 lies 200,000,000,000 milliseconds after the sandbox's clock, so a message
    // stamped by that clock counts as older.
    f.oldMsgTime = 1'900'000'000'000;
    wire::write(b, f);
}

// An activity instance's chat, asked from after the sandbox's scripted conversation.
void activityChatFields(host::ByteBuffer& b) {
    // Written directly as two 64-bit numbers: the instance's id first, then the time, the same
    // late one as above.
    b.WriteLong(9'007'199'254'741'302);
    b.WriteLong(1'900'000'000'000);
}

// A banquet the sandbox lists: the official one, 50 seats, seat 5 free.
void banquetHostFields(host::ByteBuffer& b) {
    game::cs_Party_FindParty_fields f;
    // The id is repeated in the enter and join requests below, so the three samples are about one
    // banquet and must change together.
    f.id = 1'000'000'000'101LL;
    wire::write(b, f);
}
void enterBanquetFields(host::ByteBuffer& b) {
    game::cs_Party_EnterParty_fields f;
    f.id = 1'000'000'000'101LL;
    wire::write(b, f);
}
void joinBanquetFields(host::ByteBuffer& b) {
    game::cs_Party_JoinParty_fields f;
    f.hostid = 1'000'000'000'101LL;
    f.itemtype = 3;
    f.count = 5;
    wire::write(b, f);
}
void banquetSlotFields(host::ByteBuffer& b) {
    game::cs_Party_BuyItem_fields f;
    f.buypos = 1;
    wire::write(b, f);
}

// A room the sandbox's academy holds: desk 2 is free.
void academyRoomFields(host::ByteBuffer& b) {
    game::cs_hanlinGetTeam_fields f;
    // The seat request below names the same room, while the query names the next one, ending in
    // 402.
    f.teamID = 1'000'000'000'401LL;
    wire::write(b, f);
}
void academySeatFields(host::ByteBuffer& b) {
    game::cs_hanlinSeize_fields f;
    f.teamID = 1'000'000'000'401LL;
    f.position = 2;
    wire::write(b, f);
}
void academyQueryFields(host::ByteBuffer& b) {
    game::cs_hanlinQuery_fields f;
    f.teamID = 1'000'000'000'402LL;
    wire::write(b, f);
}

void rankTypeFields(host::ByteBuffer& b) {
    // The rank type stays at its default, and both the listing and the worship send it.
    game::cs_Rank_GetRank_fields f;
    wire::write(b, f);
}

void redPacketFields(host::ByteBuffer& b) {
    game::cs_GET_AWARD_fields f;
    f.id = sandbox::chat::kRedPacketId;
    wire::write(b, f);
}

void mailLookFields(host::ByteBuffer& b) {
    game::cs_mailLOOK_MAIL_fields f;
    f.mailId = kBig;
    f.getAward = 1;
    wire::write(b, f);
}

void writeMailPush(host::ByteBuffer& out) {
    sandbox::MailReplies replies;
    // deliver gives a finished push with its own header. The four bytes of id and command type are
    // skipped, because messageOf writes them again; a push has neither unique id nor reserved
    // field, hence 4 here and not the 10 of a reply.
    const sandbox::Bytes push = replies.deliver("seed", kBig, 1'700'000'000'000);
    constexpr std::size_t kPushHeader = 4;  // id, command type
    for (std::size_t i = kPushHeader; i < push.size(); ++i) out.WriteByte(static_cast<std::int8_t>(push[i]));
}

void reportFields(host::ByteBuffer& b) {
    game::cs_REPORT_fields f;
    f.targetPid = kBig;
    f.targetPname = "李四";
    f.serverid = 3;
    f.desc = "刷屏";
    wire::write(b, f);
}

template <std::int8_t SubType>
void subTypeFields(host::ByteBuffer& b) {
    game::cs_xunfangXUNFANG_fields f;
    f.subType = SubType;
    wire::write(b, f);
}

void autoReliefFields(host::ByteBuffer& b) {
    game::cs_xunfangSET_AUTO_ZHENZAI_fields f;
    f.food = 1;
    f.maxValue = 80;
    wire::write(b, f);
}

// The arena's requests: the cross-server block opens with the activity's database id; a fight or
// a one-key arrest is answered only while a mission runs, so the sandbox starts one first.
template <bool Cross>
void arenaDbId(host::ByteBuffer& b) {
    // For the plain arena nothing is written, so arenaDbId<false> makes a request without fields,
    // and one name serves the rows of both blocks.
    if (Cross) b.WriteLong(kBig);
}
template <bool Cross>
void arenaMissionFields(host::ByteBuffer& b) {
    // The cross-server request carries the activity's id and a target server besides the mission
    // type, which is all that the plain one sets. The same split on Cross repeats in the three
    // writers that follow.
    if constexpr (Cross) {
        game::cs_kuafu_YaMenmission_fields f;
        f.activityDbId = kBig;
        f.missionType = 1;
        f.targetServerId = 7;
        wire::write(b, f);
    } else {
        game::cs_YaMenmission_fields f;
        f.missionType = 1;
        wire::write(b, f);
    }
}
template <bool Cross>
void arenaFightFields(host::ByteBuffer& b) {
    if constexpr (Cross) {
        game::cs_kuafu_YaMenFIGHT_fields f;
        f.activityDbId = kBig;
        f.menkeSid = 1101;
        wire::write(b, f);
    } else {
        game::cs_YaMenFIGHT_fields f;
        f.menkeSid = 1101;
        wire::write(b, f);
    }
}
template <bool Cross>
void arenaBuyFields(host::ByteBuffer& b) {
    if constexpr (Cross) {
        game::cs_kuafu_YaMenBUY_FIGHT_ADD_fields f;
        f.activityDbId = kBig;
        wire::write(b, f);
    } else {
        wire::write(b, game::cs_YaMenBUY_FIGHT_ADD_fields{});
    }
}
template <bool Cross>
void arenaTargetFields(host::ByteBuffer& b) {
    if constexpr (Cross) {
        game::cs_kuafu_YaMenGET_TARGET_YAMEN_fields f;
        f.activityDbId = kBig;
        f.targetServerId = 7;
        f.targetPid = kBig;
        wire::write(b, f);
    } else {
        game::cs_YaMenGET_TARGET_YAMEN_fields f;
        f.targetPid = kBig;
        wire::write(b, f);
    }
}

template <int Block, int Command, void (*Fields)(host::ByteBuffer&)>
void fromArenaMission(host::ByteBuffer& out) {
    sandbox::World world([] { return 1'700'000'000'000LL; });
    sandbox::SessionState session{"seed-account", true};
    std::optional<sandbox::Bytes> reply;
    // Step 0 sends command 2, the mission, and step 1 the command being sampled, in the same world
    // and session, so it finds a mission running. reply is overwritten, and the second answer
    // becomes the sample.
    for (int step = 0; step < 2; ++step) {
        host::ByteBuffer request;
        request.WriteShort(static_cast<std::int16_t>(Block));
        request.WriteShort(static_cast<std::int16_t>(Block));
        // The unique id counts 1, 2, so the two requests don't carry the same one.
        request.WriteInt(step + 1);
        request.WriteShort(static_cast<std::int16_t>(step == 0 ? 2 : Command));
        // Block == 2600 picks the cross-server layout of the mission; for 7700 it is false and the
        // activity's id isn't sent. The contest arena's rows also use this function with 2600, as
        // their samples are that block's answers.
        if (step == 0)
            arenaMissionFields<Block == 2600>(request);
        else
            Fields(request);
        reply = world.handle(session, request.bytes()).reply;
    }
    writeBytes(out, replyFields(reply));
}

void cityFields(host::ByteBuffer& b) {
    game::cs_BattleGetCityInfo_fields f;
    f.cityID = 2;
    wire::write(b, f);
}

// The sandbox contest's second server.
void contestServerFields(host::ByteBuffer& b) {
    game::cs_JuediGetCityInfo_fields f;
    f.serverID = 2;
    wire::write(b, f);
}

// One row a decoder, in key order.
constexpr DispatchSample kSamples[] = {
    {"cerify", 1000, 0, writeCerify},
    {"login", 1001, 0, playerReply},
    {"create_role", 1002, 0, playerReply},
    {"heart", 1003, 0, writeHeart},
    {"exit", 1004, 0, bare<game::sc_exit>},
    {"reconnect", 1005, 0, playerReply},
    {"marriage_list", 1100, 1, writeProposals<game::sc_marriage_requestMyList>},
    {"marriage_candidates", 1100, 2, writeProposals<game::sc_marriage_requestAllList>},
    {"marriage_refuse", 1100, 3, bare<game::sc_marriage_requestRefuse>},
    {"marriage_agree", 1100, 4, awardReply<game::sc_marriage_requestAgree>},
    {"marriage_refuse_all", 1100, 5, bare<game::sc_marriage_requestRefuseAll>},
    {"marriage_propose", 1100, 6, writeProposingChild},
    {"marriage_gift_back", 1100, 8, bare<game::sc_marriage_getgifeback>},
    {"marriage_withdraw", 1100, 9, awardReply<game::sc_marriage_requestcancel>},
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
    {"banquet_host", 1600, 5, bare<game::sc_Party_CreateParty>},
    {"banquet_join", 1600, 6, fromSandboxAsRole<1600, 6, joinBanquetFields>},
    {"banquet_records", 1600, 7, fromSandbox<1600, 7>},
    {"banquet_shop", 1600, 8, fromSandbox<1600, 8>},
    {"banquet_buy", 1600, 9, fromSandbox<1600, 9, banquetSlotFields>},
    {"banquet_rank", 1600, 10, fromSandbox<1600, 10>},
    {"banquet_shop_refresh", 1600, 11, fromSandboxAsRole<1600, 11>},
    {"main_task", 1700, 1, writeMainTask},
    {"main_task_award", 1700, 2, mainTaskAfterTwoWins},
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
    {"hunt_recovery", 1800, 36, fromSandboxAsRole<1800, 36, huntRecoveryFields>},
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
    // The seed role belongs to no alliance, so it has no place to be paid for: refused.
    {"alliance_rank_award_get", 1800, 29, fromSandboxSettled<1800, 29, rankRushFields>, 9943},
    {"alliance_rank_members", 1800, 30, fromSandbox<1800, 30, allianceMemberFields>},
    {"cross_rank_rush_info", 1800, 39, writeServerRankInfo},
    {"server_war_info", 1800, 40, writeServerWarInfo},
    {"cross_rank_rush_awards", 1800, 41, writeServerAwardList<game::sc_Activity_ServerRankAwardList>},
    {"server_war_awards", 1800, 42, writeServerAwardList<game::sc_Activity_ServerWarAwardList>},
    {"cross_rank_rush_claim", 1800, 43, awardReply<game::sc_Activity_ServerRankAwardGet>},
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
    {"group_purchase_buy", 1800, 58, fromSandboxAsRole<1800, 58, groupPurchaseBuyFields>},
    {"activity_parameter", 1800, 56, fromSandbox<1800, 56, salaryActivityFields>},
    {"multiple_parameter", 1800, 59, fromSandbox<1800, 59>},
    {"charge_products", 1900, 1, writeChargeProducts},
    {"charge_direct", 1900, 2, bare<game::sc_charger_CHARGE>},
    {"charge_order_id", 1900, 3, writeOrderId},
    {"wife_summon", 2000, 1, writeSummon},
    {"wife_favor", 2000, 2, writeFavor},
    {"wife_skill_level_up", 2000, 3, writeWifeSkill},
    {"wife_gift", 2000, 4, writeGift},
    {"wife_one_key", 2000, 5, writeOnekey},
    {"wife_use_pill", 2000, 6, bare<game::sc_WifeUsePill>},
    {"guide_get_wife", 2000, 7, bare<game::sc_GuideGetWife>},
    {"wife_standing", 2000, 8, writeStanding},
    {"wife_standing_list", 2000, 9, writeStandingList},
    {"wife_dress_up", 2000, 10, bare<game::sc_WifeDressUp>},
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
    {"academy_protect", 2200, 7, bare<game::sc_hanlinHMG>},
    {"exile_list", 2300, 1, fromSandbox<2300, 1>},
    {"exile_add_cage", 2300, 2, fromSandboxAsRole<2300, 2>},
    {"exile_put_in", 2300, 3, fromExilePutIn},
    {"exile_put_out", 2300, 4, fromExilePutOut},
    {"laundry_list", 2400, 1, writeSeatList},
    {"laundry_add_seat", 2400, 2, bare<game::sc_LiufangWife_AddSize>},
    {"laundry_put_in", 2400, 3, bare<game::sc_LiufangWife_PutIn>},
    {"laundry_put_out", 2400, 4, bare<game::sc_LiufangWife_PutOut>},
    {"qingjia_list", 2500, 1, writeQingjiaList},
    {"qingjia_mail", 2500, 2, bare<game::sc_QingjiaBare>},
    {"qingjia_ignore", 2500, 3, bare<game::sc_QingjiaBare>},
    {"qingjia_study", 2500, 4, bare<game::sc_QingjiaBare>},
    {"qingjia_back", 2500, 5, bare<game::sc_QingjiaBare>},
    {"qingjia_carefor", 2500, 6, writeCarefor},
    {"qingjia_carefor_reject", 2500, 7, bare<game::sc_QingjiaBare>},
    {"qingjia_carefor_reject_all", 2500, 8, bare<game::sc_QingjiaBare>},
    {"qingjia_children_status", 2500, 9, writeStudyStatus},
    {"qingjia_carefor_status", 2500, 11, writeCareStatus},
    {"qingjia_access", 2500, 12, writeCareRequests},
    {"qingjia_mail_read", 2500, 13, bare<game::sc_QingjiaBare>},
    {"qingjia_study_history_read", 2500, 14, bare<game::sc_QingjiaBare>},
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
    {"guest_halo_level_up", 3000, 6, fromHaloLevelUp},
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
    {"proving_revive", 3400, 6, bare<game::sc_Proving_Result>},
    {"get_items", 4000, 1, writeGetItems},
    {"use_item", 4000, 2, awardListReply<game::sc_USE_ITEM>},
    {"synthetic", 4000, 3, bare<game::sc_SYNTHETIC>},
    {"fashion", 4000, 4, bare<game::sc_FASHION>},
    {"change_name", 4000, 5, bare<game::sc_CHANGE_NAME>},
    {"change_head", 4000, 6, bare<game::sc_CHANGE_HEAD>},
    {"choose_award_item", 4000, 7, awardListReply<game::sc_USE_ChoosAward_ITEM>},
    {"fragment_exchange", 4000, 8, awardListReply<game::sc_Fragment_Exchange>},
    {"charge_tokens", 4000, 9, bare<game::sc_chargerDB_NUY>},
    {"equip_level", 4100, 1, writeEquipLevel},
    {"equip_grade", 4100, 2, writeEquipGrade},
    {"holy_synthesis", 4100, 11, writeHolySynthesis},
    {"turntable_one", 4500, 1, writeTurntable},
    {"turntable_ten", 4500, 2, writeTurntable},
    {"children_list", 5000, 0, writeChildren},
    {"children_name", 5000, 1, writeChildName},
    {"children_train", 5000, 2, writeChildTrain},
    {"children_recovery", 5000, 3, writeChildRecovery},
    {"children_keju", 5000, 4, writeChildKeju},
    {"children_buy_seat", 5000, 5, writeChildSeats},
    {"children_all_recovery", 5000, 6, writeChildAllRecovery},
    {"children_all_train", 5000, 7, writeChildTrainList},
    {"children_all_energy", 5000, 8, writeChildAllEnergy},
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
    {"horse_race_use_item", 6400, 4, bare<game::sc_Saima_useItem_>},
    {"horse_race_bet", 6400, 5, bare<game::sc_Saima_bet_>},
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
    {"stage_story_read", 7500, 3, bare<game::sc_guanqiaReadStory>},
    {"stage_revive", 7500, 4, fromSandbox<7500, 4, retainerFields<0>>},
    {"stage_one_key", 7500, 5, fromSandbox<7500, 5, firstWaveFields>},
    {"player_info", 7600, 1, writePlayerInfo},
    {"reward_code", 7600, 2, awardReply<game::sc_playerGET_REWARDCODE_AWARD>},
    {"vip_award", 7600, 4, awardReply<game::sc_playerGET_VIP_AWARD>},
    {"notices", 7600, 5, writeNotices},
    {"client_states", 7600, 6, bare<game::sc_playerSET_CLIENT_STATES>},
    {"power_award", 7600, 7, bare<game::sc_playerGET_POWER_AWARD_MENKE_WIFE>},
    {"sign_award", 7600, 3, fromSandbox<7600, 3, signFields>},
    {"second_day_award", 7600, 9, fromSandbox<7600, 9>},
    // The cumulative reward's reply has the sign reply's layout.
    {"sign_extra_award", 7600, 10, fromSandbox<7600, 3, signFields>},
    {"first_charge_award", 7600, 8, awardReply<game::sc_playerGET_FIRST_CHARGE_AWARD>},
    {"vip_week_gift", 7600, 11, fromSandboxAsRole<7600, 11>},
    {"vip_week_gift_claim", 7600, 12, fromVipWeekGiftClaim},
    {"vip_daily_gifts", 7600, 25, writeVipDailyGifts},
    {"vip_daily_gift", 7600, 26, bare<game::sc_playerGET_VIP_DAILY_GIFT>},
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
    {"direct_buy", 7800, 3, writeDirectBuy},
    {"direct_buy_join_party", 7800, 4, writeDirectBuyJoinPartyReply},
    {"shop_one_key_buy", 7800, 5, fromSandbox<7800, 5>},
    {"achievements", 7900, 1, writeAchievements},
    {"achievement_award", 7900, 2, fromSandbox<7900, 2, claimFields<1>>},
    {"day_tasks", 8000, 1, writeDayTask},
    {"day_task_award", 8000, 2, fromSandbox<8000, 2, claimFields<1>>},
    {"day_task_chest", 8000, 3, fromSandbox<8000, 3, claimFields<10>>},
    {"funds", 8000, 4, writeFunds},
    {"fund_buy", 8000, 5, writeFundBuy},
    {"fund_award", 8000, 6, awardReply<game::sc_DayTask_GET_FUND_AWARD>},
    {"alliance_info", 8100, 1, writeAllianceInfo},
    {"alliance_query", 8100, 2, writeAllianceQuery},
    {"alliance_power_rank", 8100, 3, writeAllianceRank},
    {"alliance_log", 8100, 4, writeAllianceLog},
    {"alliance_join", 8100, 5, bare<game::sc_AllianceResult>},
    {"alliance_create", 8100, 6, writeAllianceCreate},
    {"alliance_exit", 8100, 7, bare<game::sc_AllianceResult>},
    {"alliance_reposition", 8100, 8, bare<game::sc_AllianceResult>},
    {"alliance_join_agree", 8100, 9, writeAllianceAgree},
    {"alliance_build", 8100, 10, bare<game::sc_AllianceResult>},
    {"alliance_dissolve", 8100, 11, bare<game::sc_AllianceResult>},
    {"alliance_password", 8100, 12, bare<game::sc_AllianceResult>},
    {"alliance_rename", 8100, 18, bare<game::sc_AllianceResult>},
    {"alliance_change_info", 8100, 19, bare<game::sc_AllianceResult>},
    {"alliance_auto_join", 8100, 20, bare<game::sc_AllianceResult>},
    {"alliance_apply_clear", 8100, 21, bare<game::sc_AllianceResult>},
    {"alliance_apply_list", 8100, 22, writeAllianceApplies},
    {"alliance_join_disagree", 8100, 23, bare<game::sc_AllianceResult>},
    {"alliance_shop_list", 8100, 24, writeAllianceShop},
    {"alliance_shop_buy", 8100, 25, bare<game::sc_AllianceResult>},
    {"alliance_limit_list", 8100, 27, writeAllianceLimit},
    {"alliance_limit_claim", 8100, 28, writeAllianceLimitClaim},
    {"alliance_boss_open", 8100, 13, bare<game::sc_AllianceResult>},
    {"alliance_boss_status", 8100, 14, writeBossStatus},
    {"alliance_boss_fight", 8100, 15, writeBossFight},
    {"alliance_boss_reset", 8100, 16, bare<game::sc_AllianceResult>},
    {"alliance_boss_log", 8100, 17, writeBossLog},
    {"alliance_boss_rank", 8100, 26, writeBossRank},
    {"alliance_war_entry", 8100, 30, fromAllianceWar<30>},
    {"alliance_war_rank", 8100, 31, fromAllianceWar<31, warAllianceFields>},
    {"alliance_war_log", 8100, 32, fromAllianceWar<32, warLogAllFields>},
    {"alliance_war_dispatch", 8100, 33, fromAllianceWar<33, warDispatchFields>},
    {"alliance_war_review", 8100, 34, fromAllianceWar<34, warAllianceFields>},
    {"alliance_war_use_box", 8100, 35, bare<game::sc_AllianceResult>},
    {"alliance_war_award", 8100, 36, fromAllianceWar<36, warAwardFields>},
    {"hero_house_info", 2800, 1, writeHeroHouseInfo},
    {"hero_house_study", 2800, 2, bare<game::sc_HeroHouse_Result>},
    {"hero_house_levelup", 2800, 3, bare<game::sc_HeroHouse_Result>},
    {"hero_house_turn_in_pool", 2800, 4, writeHeroTurnInPool},
    {"hero_house_turn_in", 2800, 5, bare<game::sc_HeroHouse_Result>},
    {"hero_house_turn_in_all", 2800, 6, bare<game::sc_HeroHouse_Result>},
    {"hero_task_list", 8100, 37, writeHeroTasks},
    {"hero_task_start", 8100, 38, writeHeroTaskStart},
    {"hero_task_refresh", 8100, 39, bare<game::sc_HeroHouse_Result>},
    {"hero_task_rank", 8100, 40, writeHeroRank},
    {"zy_shop_info", 8200, 1, fromSandbox<8200, 1>},
    {"zy_shop_buy", 8200, 2, fromSandboxAsRole<8200, 2, mallBuyFields>},
    {"zy_shop_active", 8300, 1, fromSandbox<8300, 1>},
    {"zy_shop_active_buy", 8300, 2, fromSandboxAsRole<8300, 2, unlimitedBuyFields>},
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
    {"push_login_collision", 30002, 0, bare<game::sc_broadcast_LOGIN_COLLISION>},
    {"push_money", 30003, 0, writeMoneyPush},
    {"push_gold", 30004, 0, writeGoldPush},
    {"push_mail", 30005, 0, writeMailPush},
    {"push_item_box", 30006, 0, writeItemBox},
    {"push_guest_attr", 30007, 0, writeGuestAttr},
    {"push_food", 30008, 0, writeFoodPush},
    {"push_soldier", 30009, 0, writeSoldierPush},
    {"push_level_exp", 30010, 0, writeLevelExp},
    {"push_fashion", 30011, 0, writeFashion},
    {"push_level_pack", 30012, 0, writeLevelPackPush},
    {"push_main_task", 30013, 0, writeMainTaskRecord},
    {"push_state", 30014, 0, writeStatePush},
    {"push_day_task", 30015, 0, writeDayTaskRecord},
    {"push_achievement", 30016, 0, writeAchievementRecord},
    {"push_miracle", 30017, 0, writeShenJi},
    {"push_reset_operate", 30018, 0, writeResetOperate},
    {"push_vip", 30019, 0, writeVipPush},
    {"push_power", 30020, 0, writePower},
    {"push_guest_book_skill", 30021, 0, writeBookSkill},
    {"push_child_attr", 30022, 0, writeChildAttrPush},
    {"push_activity_state", 30023, 0, writeActivityState},
    {"push_new_guest", 30024, 0, writeNewGuest},
    {"push_wife", 30025, 0, writeWifePush<game::sc_broadcast_sendNewWife>},
    {"push_new_prisoner", 30026, 0, writePrisoner},
    {"push_marriage_state", 30027, 0, writeMarriagePush},
    {"push_new_wife", 30028, 0, writeWifePush<game::sc_broadcast_sendNewNewWife>},
    {"push_activity_step", 30029, 0, writeActivityStep},
    {"push_activity_start", 30031, 0, bare<game::sc_broadcast_sendActivityStart>},
    {"push_academy_seize", 30030, 0, writeAcademySeize},
    {"push_daily_state", 30032, 0, bare<game::sc_broadcast_initDailyState>},
    {"push_alliance_expel", 30033, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_leader", 30034, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_dissolve", 30036, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_join", 30037, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_job", 30038, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_level", 30039, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_build", 30040, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_apply", 30041, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_limit", 30046, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_boss_open", 30035, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_boss_close", 30042, 0, bare<game::sc_broadcast_Alliance>},
    {"push_alliance_war_step", 30047, 0, writeWarStep},
    {"push_new_fetter_open", 30050, 0, writeNewFetterOpen},
    {"push_group_purchase", 30050, 0, writeGroupPurchasePush},
    {"push_herohouse_settlement", 30051, 0, bare<game::sc_broadcast_herohouse_settlement>},
    {"push_qingjia_create", 30043, 0, bare<game::sc_broadcast_Qingjia>},
    {"push_qingjia_mail", 30044, 0, bare<game::sc_broadcast_Qingjia>},
    {"push_qingjia_tour_answer", 30045, 0, writeTourAnswerPush},
    {"push_qingjia_study", 30048, 0, bare<game::sc_broadcast_Qingjia>},
    {"push_kick", 30049, 0, writeKick},
    {"push_camp_war_achievement", 30052, 0, bare<game::sc_broadcast_battlecity_achievement>},
    {"push_camp_war_city", 30053, 0, bare<game::sc_broadcast_battlecity_citystatechange>},
};

}  // namespace

std::span<const DispatchSample> dispatchSamples() {
    // The span refers to a constant array with static storage, so it stays valid for the whole run
    // and nothing is copied. A pair of id and command type doesn't name one row: push 30050 has
    // two, one for each of its layouts.
    return kSamples;
}

// The header comes from the row and the body from its writer, which is why a body answered by
// block 2600 can go out under id 3100. The ids reach up to 30053 and so fit the signed 16-bit
// field, whose limit is 32,767.
std::vector<std::uint8_t> messageOf(const DispatchSample& sample) {
    host::ByteBuffer out;
    out.WriteShort(static_cast<std::int16_t>(sample.id));
    // A reply's header is 2 + 4 + 2 + 2 = 10 bytes, a push's 2 + 2 = 4. These are the sizes that
    // replyFields and writeMailPush strip, so a change here has to be made there too.
    if (sample.id < kFirstPushId) {
        out.WriteInt(1);    // unique id
        out.WriteShort(0);  // reserved
    }
    out.WriteShort(static_cast<std::int16_t>(sample.commandType));
    // The writer appends to the buffer that already holds the header, so it must not clear it or
    // write an id of its own.
    sample.write(out);
    return out.bytes();
}

}  // namespace fuzzseeds
