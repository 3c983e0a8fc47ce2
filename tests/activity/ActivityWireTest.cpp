// The activity list, its pushes and the rank messages byte by byte.
#include "activity/ActivityTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityPushMsgs.h"
#include "client/message/activity/activityRankMsgs.h"

#include <functional>

namespace activitytest {
namespace {

// Checks the wire layouts by writing message bodies as literal bytes and comparing what the
// decoders, the store or the encoders make of them. Bodies are joined from small parts, decoded by
// message key and compared as JSON; a body that runs short decodes to null, and bytes left unread
// fail the test. The push tests also send their bytes through the network double, so decoding,
// dispatch and the change to the held entry are covered together. Requests go the other way: each
// is sent alone and its header and fields are compared.
Bytes cat(std::initializer_list<Bytes> parts) {
    // The result is built in a new buffer from copied parts, so a call such as fields =
    // cat({fields, ...}) may safely name its own target.
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The five head fields of an entry: sid, describe "活" (3 bytes), three times 1, 2 and 3 ms.
Bytes head(std::uint8_t sid) {
    // Numbers are big-endian and a string is a 16-bit byte count followed by UTF-8, so the one
    // character counts as 3. Only the lowest byte of the sid is settable, which limits it to 255.
    // The three times differ, so a swapped pair would show.
    return {0, 0, 0, sid, 0x00, 0x03, 0xE6, 0xB4, 0xBB,  // sid, describe
            0, 0, 0, 0,   0,    0,    0,    1,           // startTime
            0, 0, 0, 0,   0,    0,    0,    2,           // accountTime
            0, 0, 0, 0,   0,    0,    0,    3};          // endTime
}

const Bytes kNoEntries = {0x00, 0x00};
const Bytes kOneEntry = {0x00, 0x01};

TEST(ActivityListWire, EachFamilyIsReadWithItsOwnRecordLayout) {
    // Decoding needs only the registered modules, so this test runs in a bare context without
    // login or tables. The scope has to last as long as the decoding does.
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    game::ProtocolManager::loadModules();
    // Nothing in the bytes names a family: the fifteen lists are told apart by position alone, so
    // the runs of empty counts between the filled ones must have exactly the right length.
    Bytes fields = {0x00, 0x00};  // result
    // 1 punishment: no countdown; phase 1, isfight 0, blood 500,000, flag true.
    fields = cat({fields, kOneEntry, head(1), {0, 1, 0, 0, 0, 0, 0, 0, 0, 0x07, 0xA1, 0x20, 1}});
    // 2 to 7: empty
    for (int i = 0; i < 6; ++i) fields = cat({fields, kNoEntries});
    // 8 fund: countdown 60, phase 1, parameter "1,680", then the flag.
    fields =
        cat({fields, kOneEntry, head(12), {0, 0, 0, 0, 0, 0, 0, 60, 0, 1, 0, 5, '1', ',', '6', '8', '0', 1}});
    for (int i = 0; i < 4; ++i) fields = cat({fields, kNoEntries});  // 9 to 12
    // 13 festival recharge: countdown 7, phase 2, the flag, then namestr "春".
    fields = cat({fields, kOneEntry, head(18), {0, 0, 0, 0, 0, 0, 0, 7, 0, 2, 1, 0, 3, 0xE6, 0x98, 0xA5}});
    // 14 group purchase: countdown 9, phase 1, name "团", pic "p": no flag.
    fields =
        cat({fields, kOneEntry, head(21), {0, 0, 0, 0, 0, 0, 0, 9, 0, 1, 0, 3, 0xE5, 0x9B, 0xA2, 0, 1, 'p'}});
    // 15 camp war: countdown 3,600, phase 6; neither flag nor name.
    fields = cat({fields, kOneEntry, head(22), {0, 0, 0, 0, 0, 0, 0x0E, 0x10, 0, 6}});

    const auto r = decode(1801, fields);
    ASSERT_NE(r, nullptr);
    const nlohmann::json j = jsonOf(*r);
    // Adds a family's own fields to the five shared ones. The comparison covers the whole object,
    // so a field that is missing or one that does not belong to the family fails as well.
    auto entry = [](std::int32_t sid, nlohmann::json more) {
        nlohmann::json e = {
            {"sid", sid}, {"describe", "活"}, {"startTime", 1}, {"accountTime", 2}, {"endTime", 3}};
        e.update(more);
        return e;
    };
    EXPECT_EQ(j.at("chengfalist"),
              nlohmann::json::array({entry(
                  1, {{"curState", 1}, {"isfight", 0}, {"curBlood", 500'000}, {"cangetrankaward", true}})}));
    EXPECT_EQ(
        j.at("jijinList"),
        nlohmann::json::array({entry(
            12, {{"countdown", 60}, {"curState", 1}, {"parameter", "1,680"}, {"cangetrankaward", true}})}));
    EXPECT_EQ(j.at("multipleawardchargelist"),
              nlohmann::json::array({entry(
                  18, {{"countdown", 7}, {"curState", 2}, {"cangetrankaward", true}, {"namestr", "春"}})}));
    EXPECT_EQ(j.at("grouppurchaselist"),
              nlohmann::json::array(
                  {entry(21, {{"countdown", 9}, {"curState", 1}, {"name", "团"}, {"pic", "p"}})}));
    // The countdown's last two bytes 0x0E10 are 3,600, and the phase follows it as a 16-bit value.
    EXPECT_EQ(j.at("battlecitylist").at(0).at("curState"), 6);
    EXPECT_EQ(j.at("battlecitylist").at(0).at("countdown"), 3600);
    for (const char* empty :
         {"ranklist", "awardlist", "recruitlist", "chargelist", "allianceranklist", "explorefightlist",
          "serverActivityList", "festivalchargelist", "loginlist", "festivalgolduselist"})
        EXPECT_EQ(j.at(empty), nlohmann::json::array()) << empty;

    // All fifteen counts 0: fifteen empty lists, none missing.
    Bytes none = {0x00, 0x00};
    // Even with no entries each list must appear in the output, so a reader can rely on all
    // fifteen names being there.
    for (int i = 0; i < 15; ++i) none = cat({none, kNoEntries});
    const auto empty = decode(1801, none);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(jsonOf(*empty).size(), 16u) << "the result and fifteen lists";
}

// Uses the logged-in fixture because the state and step handlers ignore pushes while logged out.
class ActivityPushWire : public ActivityTest {};

TEST_F(ActivityPushWire, TheStatePushReadsTwelveListsOfSidAndByte) {
    lists().loginlist = {rankEntry(1601, 1)};
    // A push body has no result in front, unlike a reply, so the first list's count opens it.
    // Eight empty lists, the login list and three more make twelve.
    Bytes fields;
    for (int i = 0; i < 8; ++i) fields = cat({fields, kNoEntries});     // fight .. fund
    fields = cat({fields, kOneEntry, {0x00, 0x00, 0x06, 0x41, 0x01}});  // loginsid {1601, 1}
    for (int i = 0; i < 3; ++i) fields = cat({fields, kNoEntries});
    const auto r = decode(30023, fields);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(jsonOf(*r).at("loginsid"), nlohmann::json::parse(R"([{"sid": 1601, "state": 1}])"));

    // The same bytes again, now behind a push header and through the network double: the entry's
    // flag can only turn true if decoding, dispatch and handler all work.
    host::ByteBuffer push = test::FakeNetwork::pushHead(30023);
    // WriteByte takes a signed byte; the cast keeps the bit pattern of values above 127.
    for (std::uint8_t c : fields) push.WriteByte(static_cast<std::int8_t>(c));
    net->deliverNow(push);
    EXPECT_TRUE(lists().loginlist.at(0).cangetrankaward);
}

TEST_F(ActivityPushWire, TheStepPushReadsFourteenListsOfSidStepAndCountdown) {
    lists().festivalchargelist = {rankEntry(1501, 1, 50)};
    // Each step entry is 12 bytes: sid, step and countdown at 4 bytes each, here 0x05DD = 1501, 2
    // and 0x00015180 = 86,400. Eight lists before it and five after it make fourteen.
    Bytes fields;
    for (int i = 0; i < 8; ++i) fields = cat({fields, kNoEntries});  // fight .. explore
    // festivalchargestep {1501, 2, 86,400}
    fields = cat({fields, kOneEntry, {0x00, 0x00, 0x05, 0xDD, 0, 0, 0, 2, 0x00, 0x01, 0x51, 0x80}});
    for (int i = 0; i < 5; ++i) fields = cat({fields, kNoEntries});
    host::ByteBuffer push = test::FakeNetwork::pushHead(30029);
    for (std::uint8_t c : fields) push.WriteByte(static_cast<std::int8_t>(c));
    net->deliverNow(push);
    EXPECT_EQ(lists().festivalchargelist.at(0).curState, 2);
    EXPECT_EQ(lists().festivalchargelist.at(0).countdown, 86'400);

    // The byte lost belongs to the last list's count, so the festival entry is still complete in
    // the body. It must not be applied all the same: a message is read in full or has no effect.
    fields.pop_back();  // cut short: dropped whole
    host::ByteBuffer cut = test::FakeNetwork::pushHead(30029);
    for (std::uint8_t c : fields) cut.WriteByte(static_cast<std::int8_t>(c));
    // Puts the phase back to 1, since the first push left it at 2 and a wrongly applied second one
    // would not be noticed.
    lists().festivalchargelist.at(0).curState = 1;
    net->deliverNow(cut);
    EXPECT_EQ(lists().festivalchargelist.at(0).curState, 1);
    ctx.get<engine::Logger>().clearCaptured();
}

class RankWire : public ActivityTest {};

TEST_F(RankWire, TheEightRequestsCarryTheirFieldsInWireOrder) {
    // The first argument is the command type and goes into the header, not the fields. The member
    // request uses the id bytes 1 to 8, all different, so a wrong width or byte order cannot pass;
    // 1101 is 0x044D, followed by a single byte.
    expectRequests({
        {"punishment award info", [] { return game::cs_Activity_RankAwardInfo(6, 1); }, 6, {0, 0, 0, 1}},
        {"rank list", [] { return game::cs_Activity_GetRankList(8, 1101, 2); }, 8, {0, 0, 0x04, 0x4D, 2}},
        {"punishment claim", [] { return game::cs_Activity_ActivityRankAwardGet(10, 4); }, 10, {0, 0, 0, 4}},
        {"rank rush award info", [] { return game::cs_Rank_RankAwardInfo(20, 107); }, 20, {0, 0, 0, 107}},
        {"rank rush claim", [] { return game::cs_Rank_ActivityRankAwardGet(21, 108); }, 21, {0, 0, 0, 108}},
        {"alliance award info", [] { return game::cs_Alliance_RankAwardInfo(28, 110); }, 28, {0, 0, 0, 110}},
        {"alliance claim",
         [] { return game::cs_Alliance_ActivityRankAwardGet(29, 110); },
         29,
         {0, 0, 0, 110}},
        {"alliance members",
         [] { return game::cs_Alliance_ActivityRankMemberGet(30, 0x0102030405060708LL, 110); },
         30,
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 110}},
    });
}

TEST_F(RankWire, TheRepliesAreReadByTheirLayouts) {
    // Several values are chosen to catch a wrong width or sign. The bytes FF FF FF FE must read as
    // rank -2, 80 00 as -32,768, and the score 00 00 00 02 00 00 00 00 as 2 * 2^32 =
    // 8,589,934,592, which does not fit in 32 bits.
    struct Case {
        int key;
        Bytes fields;
        const char* json;
    } cases[] = {
        // rank 3, state 2, countdown 90, one band 1..3 prize 500
        {1806,
         {0, 0, 0, 0, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 90, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0x01, 0xF4},
         R"({"result":0,"rank":3,"state":2,"countdown":90,"awardlist":[{"startrank":1,"endrank":3,"prizeid":500}]})"},
        {1820,
         {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x0E, 0x10, 0, 0},
         R"({"result":0,"rank":-1,"state":0,"countdown":3600,"awardlist":[]})"},
        // 1828: rank -2 (no alliance), state 1, bands of four signed 16-bit values
        {1828,
         {0, 0, 0xFF, 0xFF, 0xFF, 0xFE, 0, 1, 0, 0,    0,    0,    0,
          0, 0, 0,    0,    1,    0,    1, 0, 2, 0x80, 0x00, 0xFF, 0xFF},
         R"({"result":0,"rank":-2,"state":1,"countdown":0,
             "awardlist":[{"startrank":1,"endrank":2,"leaderprizeid":-32768,"memberprizeid":-1}]})"},
        // 1808: rank 1, score 2^33, one row, alliance "盟", one member
        {1808,
         {0, 0, 0, 0,    0,    1,    0,    0,    0, 2, 0, 0, 0,    0,    0, 1, 0, 0, 0, 0, 0,
          0, 0, 9, 0,    3,    0xE7, 0x8E, 0x8B, 0, 0, 0, 1, 0xFF, 0xFF, 0, 0, 0, 2, 0, 0, 0,
          0, 0, 3, 0xE7, 0x9B, 0x9F, 0,    1,    0, 1, 0, 1, 'a',  0,    0, 0, 0, 0, 0, 0, 5},
         R"({"result":0,"rank":1,"score":8589934592,
             "plist":[{"id":9,"name":"王","rank":1,"title":-1,"score":8589934592}],
             "alliancename":"盟","amlist":[{"rank":1,"name":"a","value":5}]})"},
        {1830, {0, 0, 0, 0}, R"({"result":0,"amlist":[]})"},
        {1808, {0, 118}, R"({"result":118})"},
    };
    // The last case carries the result 118 and nothing else: a non-zero result ends the reading,
    // and the JSON then holds the result alone, without empty lists or zero fields.
    for (const Case& c : cases) {
        const auto r = decode(c.key, c.fields);
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(jsonOf(*r), nlohmann::json::parse(c.json)) << c.key;
    }
    // 1808 has one reader, the one that reads alliancename and amlist.
    EXPECT_STREQ(game::ProtocolManager::state().protocol.at(1808).name, "message_sc_Activity_GetRankList");
}

}  // namespace
}  // namespace activitytest
