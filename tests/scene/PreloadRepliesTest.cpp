// The seven preload replies whose records belong to features of their own (mail, marriage
// proposals, activities, prison, chat history, shop goods, career journey): each fixture is the
// bytes a server sends after the reply head, with 64-bit values and multi-byte texts; the reply
// must land in the store in full, and the same bytes cut short by one byte must change nothing.

#include "client/framework/levelManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/scene/MainCityScene.h"
#include "login/LoginTestSupport.h"
#include "platform/engine/Clock.h"
#include "platform/host/LocalStore.h"
#include "records/AwardJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns lines of hex pairs into bytes. Line breaks carry no meaning, so a number or a text may run
// over from one line to the next. A token that is not hex makes std::stoul throw, and one above ff
// would lose its high bits in the cast.
std::vector<std::uint8_t> hex(const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> out;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string byte;
        while (in >> byte) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    }
    return out;
}

// The console's view of the store at a JSON path such as "playerInfo/laofangData"; null when
// absent.
nlohmann::json stored(const std::string& path) {
    // The path gets its leading slash here, as a JSON pointer needs one; callers pass it without.
    // The default handed to value() is what turns an unknown path into null instead of an
    // exception.
    nlohmann::json j = game::gameDataManager->toJson();
    return j.value(nlohmann::json::json_pointer("/" + path), nlohmann::json());
}

// Two goods: single goods 101 and gift pack 201.
std::vector<std::uint8_t> shopGoods() {
    // The first two bytes are the count, 2. Goods 101 then reads 00 00 00 65 for the sid, 00 02
    // for two item numbers (1001 and 1), 00 00 00 63 for the 99 remaining, ff ff ff ff twice for
    // times of -1, 00 00 for an empty name, 00 01 for the currency and 42 b1 00 00, the float
    // 88.5, for the price. The texts carry a two-byte length that counts UTF-8 bytes, not
    // characters: 00 06 stands before two Chinese characters.
    return hex(
        {"00 02 00 00 00 65 00 02 00 00 03 e9 00 00 00 01 00 00 00 63 ff ff ff ff ff ff ff ff 00 00 00 01",
         "42 b1 00 00 42 c8 00 00 01 00 02 00 06 e5 95 86 e5 9f 8e 00 00 00 00 00 00 00 c9 00 04 00 00 03",
         "e9 00 00 00 05 00 00 03 ea 00 00 00 02 00 00 00 01 6b 2f 03 80 6b 38 3e 00 00 0c e6 96 b0 e6 98",
         "a5 e7 a4 bc e5 8c 85 00 01 42 88 00 00 43 28 00 00 02 00 00 00 03 47 4d 31 00 00 00 01"});
}

// One reply and the place where its effect shows. The name appears in the failure trace, block and
// command go into the reply head, and fields holds the bytes that follow it.
struct ReplyCase {
    const char* name;
    // The entry supplies the unique id under which the request was sent, so a wrong index would
    // answer another request.
    std::size_t entry;  // index in the preload list
    int block;
    int command;
    std::vector<std::uint8_t> fields;
    const char* path;  // where the store keeps it
    nlohmann::json expected;
};

// The five fields the sampled activities share. The times are in milliseconds: accountTime lies
// 604,800,000 ms, seven days, after startTime, and endTime 172,800,000 ms, two days, after that.
nlohmann::json activityHead(int sid, const char* describe) {
    return {{"sid", sid},
            {"describe", describe},
            {"startTime", 1'798'243'200'000},
            {"accountTime", 1'798'848'000'000},
            {"endTime", 1'799'020'800'000}};
}

// Takes base by value and so returns a changed copy. A key present in both objects ends up with
// the value from more.
nlohmann::json with(nlohmann::json base, const nlohmann::json& more) {
    base.update(more);
    return base;
}

// Builds the fixtures with what the store should hold after each. The parameter is needed for one
// value: the battle city record carries a countdown of 3,600 (00 00 0e 10), and the store keeps an
// end time counted from the engine clock. At a clock of 10 seconds that is 3,610. The clock must
// therefore read the same here as at delivery.
std::vector<ReplyCase> cases(double realtime) {
    // An explicit array, because a default-made JSON value is null and would not equal the empty
    // list in the store.
    const nlohmann::json none = nlohmann::json::array();
    // Fifteen families, six of them with one activity and nine empty. An empty family still takes
    // two bytes for its count of zero, so the five empty ones between ranklist and jijinList are
    // ten zero bytes. The order of the keys does not matter for the comparison, but that of the
    // bytes does.
    nlohmann::json activities = {
        {"chengfalist",
         {with(activityHead(2, "惩治贪官"),
               {{"curState", 1}, {"isfight", 0}, {"curBlood", 123'456}, {"cangetrankaward", true}})}},
        {"ranklist",
         {with(activityHead(107, "冲榜"),
               {{"countdown", 345'600}, {"curState", 1}, {"cangetrankaward", false}})}},
        {"awardlist", none},
        {"recruitlist", none},
        {"chargelist", none},
        {"allianceranklist", none},
        {"explorefightlist", none},
        {"jijinList",
         {with(
             activityHead(1201, "基金"),
             {{"countdown", 345'600}, {"curState", 1}, {"parameter", "1,680"}, {"cangetrankaward", false}})}},
        {"serverActivityList", none},
        {"festivalchargelist", none},
        {"loginlist", none},
        {"festivalgolduselist", none},
        {"multipleawardchargelist",
         {with(
             activityHead(1800, "节日充值"),
             {{"countdown", 345'600}, {"curState", 1}, {"cangetrankaward", true}, {"namestr", "元旦充值"}})}},
        {"grouppurchaselist",
         {with(activityHead(2101, "团购"),
               {{"countdown", 172'800}, {"curState", 1}, {"name", "新春团购"}, {"pic", "tuangou_01"}})}},
        {"battlecitylist",
         {with(activityHead(2201, "群雄"), {{"countdown", 3'600},
                                            {"curState", 6},
                                            {"curEndTime", realtime + 3'600},
                                            {"cangetrankaward", false}})}}};

    // sendPlayerId is 2^53 + 1, the first whole number a double cannot hold; passing it through
    // one would give 9,007,199,254,740,992. The gid is not in the bytes: after titleId (00 00 16
    // 03) the next message starts at once with its type, 00 69. The store is expected to number
    // the first message of the page 2 and the second 1.
    const nlohmann::json ownServer = {{"type", 1},
                                      {"sendName", "李尚书"},
                                      {"sendPlayerId", 9'007'199'254'740'993},
                                      {"sendHead", "head_2"},
                                      {"sendTime", 1'798'000'000'000},
                                      {"text", "早安🎉"},
                                      {"destPlayerId", 0},
                                      {"vip", 3},
                                      {"activityDbId", 0},
                                      {"sendServerId", 1},
                                      {"sendServerSortId", 1},
                                      {"titleId", 5635},
                                      {"gid", 2}};
    // Type 105 is 00 69 in the bytes. Its activityDbId comes back below as the id of the
    // hongbaoData entry.
    const nlohmann::json packet = {{"type", 105},
                                   {"sendName", ""},
                                   {"sendPlayerId", 0},
                                   {"sendHead", ""},
                                   {"sendTime", 1'798'000'060'000},
                                   {"text", "红包"},
                                   {"destPlayerId", 0},
                                   {"vip", 0},
                                   {"activityDbId", 9'007'199'254'740'994},
                                   {"sendServerId", 0},
                                   {"sendServerSortId", 0},
                                   {"titleId", 30'700},
                                   {"gid", 1}};
    // One page of two messages spreads over several lists. The ordinary message goes to
    // benfuChatData, while the packet is expected in zoumadengChatData and systemMsgData and, in
    // short form, in hongbaoData. benfuHistoryTime is the sendTime of the older message; the
    // packet was sent 60,000 ms later.
    const nlohmann::json chat = {{"benfuChatData", {ownServer}},
                                 {"kuafuChatData", none},
                                 {"zoumadengChatData", {packet}},
                                 {"systemMsgData", {packet}},
                                 {"dwZhengDuoData", none},
                                 {"benfuHistoryTime", 1'798'000'000'000},
                                 {"hongbaoData",
                                  {{{"id", 9'007'199'254'740'994},
                                    {"sendTime", 1'798'000'060'000},
                                    {"state", 0},
                                    {"getNum", 0},
                                    {"titleId", 30'700}}}},
                                 {"kufuisopen", false}};

    // curDayNum is not in the bytes. Task 7, the one whose award flag is false, has n_day 2 in the
    // table the fixture loads, and the expected day is 3. The value 9,000,000,000 does not fit in
    // 32 bits and so checks that the field is read as eight bytes.
    const nlohmann::json career = {
        {"activePoint", 20},
        {"getActivePointList", {1}},
        {"list",
         {{{"sid", 1}, {"kind", 1}, {"value", 1}, {"getAward", true}},
          {{"sid", 7}, {"kind", 3}, {"value", 9'000'000'000}, {"getAward", false}}}},
        {"curDayNum", 3}};
    // Used for both rounds, which differ in command (1 and 11) and in the store path. Read in
    // order: 20 points, a list holding 1, then two tasks, each with sid, kind, an eight-byte value
    // and a one-byte flag.
    const std::vector<std::uint8_t> careerBytes = hex(
        {"00 00 00 14 00 01 00 00 00 01 00 02 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 01 01 00 00 00",
         "07 00 00 00 03 00 00 00 02 18 71 1a 00 00"});

    // The entries follow the order of the preload list and are delivered one after another into
    // the same store, so each uses a path that no other case here writes. Changing a fixture means
    // changing its length prefixes and its expected JSON with it. The receiver id in the mail, 00
    // 01 86 a1, is 100,001, the player id the fixture sets.
    return {
        {"mail with an attachment",
         2,
         7300,
         1,
         hex({"00 01 00 20 00 00 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 86 a1 00 00 00 "
              "00",
              "6b 2f 03 80 00 0c e7 bb b4 e6 8a a4 e8 a1 a5 e5 81 bf 00 18 e8 af b7 e5 a4 a7 e4 ba ba e6 9f "
              "a5",
              "e6 94 b6 e9 99 84 e4 bb b6 e3 80 82 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00",
              "00 00 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00",
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 02 00 00 03 e9 00 00 00 05 00 00 00 00 00 00 00 "
              "00",
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00",
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}),
         "mailListData",
         {{{"id", 9'007'199'254'740'993},
           {"type", 1},
           {"state", 0},
           {"senderPid", 0},
           {"receiverPid", 100'001},
           {"postTime", 1'798'243'200},
           {"title", "维护补偿"},
           {"text", "请大人查收附件。"},
           {"fujian", {test::goldAndItemsAward(100, {1001, 5})}}}}},
        {"marriage proposal",
         8,
         1100,
         1,
         hex({"00 01 00 00 07 46 a5 28 80 01 00 09 e6 9e 97 e5 a9 89 e5 84 bf 00 03 00 02 00 0d 63 68 69 6c "
              "64",
              "5f 67 69 72 6c 5f 30 33 00 00 00 02 df dc 1c 35 00 09 e8 8b 8f e5 a4 a7 e4 ba ba"}),
         "playerInfo/marriageRequest",
         {{{"requestchildrenId", 8'000'000'000'001},
           {"requestchildrenName", "林婉儿"},
           {"requestchildrenIdentity", 3},
           {"requestchildrenSex", 2},
           {"requestchildrenBsx", "child_girl_03"},
           {"requestchildrenAttr", 12'345'678'901},
           {"requestplayerName", "苏大人"}}}},
        {"activity families", 10, 1800, 1,
         hex({"00 01 00 00 00 02 00 0c e6 83 a9 e6 b2 bb e8 b4 aa e5 ae 98 00 00 01 a2 af a5 ac 00 00 00 01 "
              "a2",
              "d3 b2 30 00 00 00 01 a2 dd fe e8 00 00 01 00 00 00 00 00 00 00 01 e2 40 01 00 01 00 00 00 6b "
              "00",
              "06 e5 86 b2 e6 a6 9c 00 00 01 a2 af a5 ac 00 00 00 01 a2 d3 b2 30 00 00 00 01 a2 dd fe e8 00 "
              "00",
              "00 00 00 00 05 46 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 04 b1 00 06 e5 9f ba "
              "e9",
              "87 91 00 00 01 a2 af a5 ac 00 00 00 01 a2 d3 b2 30 00 00 00 01 a2 dd fe e8 00 00 00 00 00 00 "
              "05",
              "46 00 00 01 00 05 31 2c 36 38 30 00 00 00 00 00 00 00 00 00 00 01 00 00 07 08 00 0c e8 8a 82 "
              "e6",
              "97 a5 e5 85 85 e5 80 bc 00 00 01 a2 af a5 ac 00 00 00 01 a2 d3 b2 30 00 00 00 01 a2 dd fe e8 "
              "00",
              "00 00 00 00 00 05 46 00 00 01 01 00 0c e5 85 83 e6 97 a6 e5 85 85 e5 80 bc 00 01 00 00 08 35 "
              "00",
              "06 e5 9b a2 e8 b4 ad 00 00 01 a2 af a5 ac 00 00 00 01 a2 d3 b2 30 00 00 00 01 a2 dd fe e8 00 "
              "00",
              "00 00 00 00 02 a3 00 00 01 00 0c e6 96 b0 e6 98 a5 e5 9b a2 e8 b4 ad 00 0a 74 75 61 6e 67 6f "
              "75",
              "5f 30 31 00 01 00 00 08 99 00 06 e7 be a4 e9 9b 84 00 00 01 a2 af a5 ac 00 00 00 01 a2 d3 b2 "
              "30",
              "00 00 00 01 a2 dd fe e8 00 00 00 00 00 00 00 0e 10 00 06"}),
         "activityData", activities},
        {"prisoners",
         11,
         1300,
         1,
         hex({"00 00 00 78 00 00 00 32 00 00 01 f4 00 02 00 01 00 00 00 00 00 0a 00 98 96 80"}),
         "playerInfo/laofangData",
         {{"nowfame", 120},
          {"addfame", 50},
          {"maxfame", 500},
          {"prisoners", {{{"sid", 1}, {"hp", 0}}, {{"sid", 10}, {"hp", 10'000'000}}}}}},
        {"own-server chat page", 12, 7200, 2,
         hex({"00 02 00 01 00 09 e6 9d 8e e5 b0 9a e4 b9 a6 00 20 00 00 00 00 00 01 00 06 68 65 61 64 5f 32 "
              "00",
              "00 01 a2 a1 26 bc 00 00 0a e6 97 a9 e5 ae 89 f0 9f 8e 89 00 00 00 00 00 00 00 00 00 03 00 00 "
              "00",
              "00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 16 03 00 69 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00",
              "00 01 a2 a1 27 a6 60 00 06 e7 ba a2 e5 8c 85 00 00 00 00 00 00 00 00 00 00 00 20 00 00 00 00 "
              "00",
              "02 00 00 00 00 00 00 00 00 00 00 77 ec"}),
         "chatMsgData", chat},
        {"shop goods against an empty device store", 14, 7800, 1, shopGoods(), "isShopLiBaoRedDotTips", true},
        {"career journey, first round", 15, 2700, 1, careerBytes, "shiTuActivityData", career},
        {"career journey, second round", 16, 2700, 11, careerBytes, "shiTuActivityData2", career},
    };
}

// Brings the client to the point where the preload requests are sent and waiting, so a test only
// has to deliver replies. The set-up runs in the constructor, where ASSERT is not available, hence
// the EXPECT on the table.
class PreloadReplies : public test::LoginTest {
protected:
    PreloadReplies() {
        expectNoErrors = false;  // the cut fixtures are logged as malformed
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_sevenSignTask", R"({"columns":["n_sid","n_tabKind","n_day"],"rows":[[1,1,0],[7,2,2]]})"));
        // In seconds, while the chat times are in milliseconds: the sample message at
        // 1,798,000,000 seconds is 2,000,000 seconds older. It is set before the scene change
        // because the list built there puts this time into the chat request.
        game::gameDataManager->serverTime = 1'800'000'000.0;  // chat older than 2027-01-15
        // The shop test relies on this id, as the keys of the device store end in it.
        game::gameDataManager->playerInfo.id = 100'001;
        game::levelMgr->changeScene(game::ESceneName::MainCity);
        auto w = window("UILoading");
        // The window's first argument is the list itself. any_cast throws when the type differs,
        // so a changed argument list shows up here and not in the tests.
        list_ = std::any_cast<game::PreLoadList>(w->args.at(0));
        // Entries 0 to 16 are requests; the ones after them are windows to load and are not sent.
        // Each callback adds one to done_, which is how the tests see that a reply was accepted.
        // Without this step a delivered reply would find no listener.
        for (std::size_t i = 0; i < 17; ++i) list_[i].send([this] { ++done_; });
    }

    // Plays the server's part: a head with result 0 for the request of that entry, then the raw
    // field bytes. The unique id is taken from the list because it differs from run to run of the
    // scene change.
    void deliver(std::size_t entry, int block, int command, const std::vector<std::uint8_t>& fields) {
        host::ByteBuffer reply =
            test::FakeNetwork::replyHead(block, list_[entry].doFuncArgs.uniqueId, command, 0);
        // WriteByte takes a signed byte; the cast keeps the bit pattern, so e6 goes in as -26 and
        // is e6 again in the buffer.
        for (std::uint8_t b : fields) reply.WriteByte(static_cast<std::int8_t>(b));
        net_.deliverNow(reply);
    }

    // Reads the clock of the test's own context, the one the expected end time has to match.
    double realtime() { return ctx_.get<engine::Clock>().realtimeSinceStartup(); }

    game::PreLoadList list_;
    int done_ = 0;
};

TEST_F(PreloadReplies, EachReplyLandsInTheStoreInFull) {
    // The cases are built once, before the loop starts, so they share a single clock reading.
    for (const ReplyCase& c : cases(realtime())) {
        SCOPED_TRACE(c.name);
        // Steps add up over the loop, so each case compares with its own starting count.
        const int before = done_;
        deliver(c.entry, c.block, c.command, c.fields);
        // Whole values are compared: a missing, extra or misplaced field fails just as a wrong
        // number does.
        EXPECT_EQ(stored(c.path), c.expected);
        EXPECT_EQ(done_, before + 1) << "the reply counts one step";
    }
    // The prison's feature gate counts the officials of the stored list, finished ones too.
    ASSERT_TRUE(game::gameDataManager->hooks.prisonerCount);
    // Works on what the loop left in the store: prisoner 1 with hp 0 and prisoner 10 with hp
    // 10,000,000 make two.
    EXPECT_EQ(game::gameDataManager->hooks.prisonerCount(), 2);
}

TEST_F(PreloadReplies, AReplyCutShortByOneByteIsDroppedWhole) {
    for (const ReplyCase& c : cases(realtime())) {
        SCOPED_TRACE(c.name);
        // Taken before the delivery and not assumed to be null, because some paths have a value
        // from the start.
        const nlohmann::json before = stored(c.path);
        std::vector<std::uint8_t> cut = c.fields;
        // The fixture itself is const, so a copy loses its last byte. One byte is the smallest
        // cut, and the reader meets it only after it has read the rest; a reply written to the
        // store field by field would be caught here.
        cut.pop_back();
        deliver(c.entry, c.block, c.command, cut);
        EXPECT_EQ(stored(c.path), before);
        // Checked against 0 and not a running count, since no case in this loop may add a step.
        EXPECT_EQ(done_, 0) << "a dropped reply adds no step";
    }
}

TEST_F(PreloadReplies, ShopGoodsSetTheRedDotOfTheKindThatChanged) {
    // Both lists are stored before the reply arrives, as the handler compares against them. Each
    // sid is followed by a comma, the last one too.
    host::localStore->SetString("shop_danpin_100001", "101,");
    host::localStore->SetString("shop_libao_100001", "202,");
    deliver(14, 7800, 1, shopGoods());
    EXPECT_EQ(done_, 1);
    // The sid 101 of type 1 matches the stored list, so this dot stays off while the other goes
    // on; the two kinds are judged apart.
    EXPECT_EQ(stored("isShopDanPinRedDotTips"), false) << "single goods 101 as stored";
    EXPECT_EQ(stored("isShopLiBaoRedDotTips"), true) << "gift pack 201 where 202 was stored";

    // Every field of the goods in its place, as the shop window will read them.
    std::unique_ptr<game::MsgData> reply;
    {
        // The buffer ends with this block while the decoded reply lives on, so the reply has to
        // own its texts and lists.
        host::ByteBuffer withResult;
        // The decoder starts at the result, which deliver() leaves to the reply head; here it is
        // written by hand as two zero bytes.
        withResult.WriteShort(0);
        for (std::uint8_t b : shopGoods()) withResult.WriteByte(static_cast<std::int8_t>(b));
        // Looks up the decoder directly, under 7801, for the reply delivered above as block 7800
        // and command 1. This shows fields that the red dots do not depend on.
        reply = game::ProtocolManager::state().protocol.at(7801).decode(withResult);
        EXPECT_FALSE(withResult.failed());
        EXPECT_EQ(withResult.remaining(), 0u);
    }
    nlohmann::json shops = nlohmann::json::object();
    reply->toJson(shops);
    // The prices can be compared exactly because 88.5, 100, 68 and 168 have exact float forms.
    // Items are one flat list, so 1001, 5, 1002, 2 stays in that order. The outer braces around
    // the two goods make an array; each inner group of name and value pairs becomes an object.
    const nlohmann::json want = {{"result", 0},
                                 {"shops",
                                  {{{"sid", 101},
                                    {"items", {1001, 1}},
                                    {"countRemain", 99},
                                    {"startTime", -1},
                                    {"endTime", -1},
                                    {"name", ""},
                                    {"currencyType", 1},
                                    {"price", 88.5},
                                    {"originalPrice", 100.0},
                                    {"type", 1},
                                    {"minVipLevel", 2},
                                    {"bigType", "商城"},
                                    {"gmLevel", 0}},
                                   {{"sid", 201},
                                    {"items", {1001, 5, 1002, 2}},
                                    {"countRemain", 1},
                                    {"startTime", 1'798'243'200},
                                    {"endTime", 1'798'848'000},
                                    {"name", "新春礼包"},
                                    {"currencyType", 1},
                                    {"price", 68.0},
                                    {"originalPrice", 168.0},
                                    {"type", 2},
                                    {"minVipLevel", 0},
                                    {"bigType", "GM1"},
                                    {"gmLevel", 1}}}}};
    EXPECT_EQ(shops, want);
}

}  // namespace
