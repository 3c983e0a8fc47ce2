// The sandbox server on its own, over raw loopback TCP and HTTP: every scripted reply must be
// exactly what the client's decoders read, since a reply with missing or extra bytes is dropped
// by the client and its request then waits forever.

#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/career/careerMsgs.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/mail/mailMsgs.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/message/prison/prisonMsgs.h"
#include "client/message/records/RecordRead.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/guestRecords.h"
#include "client/message/shop/shopMsgs.h"
#include "e2e/SandboxServerProcess.h"
#include "items/ItemRecordSamples.h"
#include "client/message/records/wifeRecords.h"

#include "client/message/preload/preloadMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <chrono>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

using test::Bytes;
using test::FrameSocket;
using test::replyHead;
using test::requestBody;
using test::SandboxServerProcess;
using namespace std::chrono_literals;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Bytes concat(Bytes a, const host::ByteBuffer& b) {
    a.insert(a.end(), b.bytes().begin(), b.bytes().end());
    return a;
}

// The twelve fields of the account check, which the reconnect repeats.
host::ByteBuffer channelLogin(const std::string& account, std::int32_t serverId = 1) {
    host::ByteBuffer f;
    f.WriteInt(serverId);
    f.WriteUTF(account);  // sdkId
    f.WriteUTF("");       // sdkToken: empty on the own channel
    f.WriteUTF("tavrin");
    f.WriteUTF("tavrin");
    f.WriteUTF("linux");
    f.WriteUTF("device-1");
    f.WriteUTF("com.example.game");
    f.WriteUTF("2.5.13");
    f.WriteInt(7);
    f.WriteUTF("pay");
    f.WriteInt(serverId);
    return f;
}

host::ByteBuffer oneText(const std::string& text) {
    host::ByteBuffer f;
    f.WriteUTF(text);
    return f;
}

host::ByteBuffer newRole(const std::string& token, const std::string& name, std::int8_t sex,
                         const std::string& head) {
    host::ByteBuffer f;
    f.WriteUTF(token);
    f.WriteUTF(name);
    f.WriteByte(sex);
    f.WriteUTF(head);
    return f;
}

// Reads a reply head and checks it; the buffer is left at the first field.
void expectHead(host::ByteBuffer& b, int block, std::int32_t uid, int command, std::int16_t result) {
    EXPECT_EQ(b.ReadShort(), block);
    EXPECT_EQ(b.ReadInt(), uid);
    EXPECT_EQ(b.ReadShort(), 0) << "reserved field";
    EXPECT_EQ(b.ReadShort(), command);
    EXPECT_EQ(b.ReadShort(), result);
}

struct Expected {
    std::string name, account, head;
    std::int8_t sex = 1;
    std::int32_t serverId = 1;
    std::int64_t notBeforeMs = 0;  // the reply was asked for after this
};

// The player snapshot, field by field in wire order: serverId, id, name, userId, userName, head,
// money, gold, vipLv, vipExp, governmentLevel, newLevel, exp, sex, createTime, food, soldier,
// power, fight, intelligence, politics, charm, eight estate and energy ints, serverTime, eleven
// lists, hanlinlevel, isAllianceMember, levelDirectWelfare. Gives the role id.
std::int64_t expectPlayerRecord(host::ByteBuffer& b, const Expected& e) {
    EXPECT_EQ(b.ReadInt(), e.serverId);
    const std::int64_t id = b.ReadLong();
    EXPECT_GT(id, 0);
    EXPECT_EQ(b.ReadUTF(), e.name);
    EXPECT_EQ(b.ReadUTF(), e.account);  // userId
    EXPECT_EQ(b.ReadUTF(), e.account);  // userName
    EXPECT_EQ(b.ReadUTF(), e.head);
    EXPECT_EQ(b.ReadLong(), 123456789);  // money
    EXPECT_EQ(b.ReadLong(), 8888);       // gold
    EXPECT_EQ(b.ReadInt(), 0);           // vipLv
    EXPECT_EQ(b.ReadInt(), 0);           // vipExp
    EXPECT_EQ(b.ReadInt(), 1);           // governmentLevel
    EXPECT_EQ(b.ReadInt(), 1);           // newLevel
    EXPECT_EQ(b.ReadInt(), 0);           // exp
    EXPECT_EQ(b.ReadByte(), e.sex);
    const std::int64_t created = b.ReadLong();
    EXPECT_GT(created, 1'600'000'000'000) << "createTime is in milliseconds";
    EXPECT_LE(created, nowMs());
    EXPECT_EQ(b.ReadLong(), 99999999);   // food
    EXPECT_EQ(b.ReadLong(), 100000000);  // soldier
    // Power and the four attributes: the sums over the ten starting retainers.
    for (const std::int64_t v : {2'934'580, 902'823, 691'056, 663'189, 677'512})
        EXPECT_EQ(b.ReadLong(), v) << "power and attributes";
    EXPECT_EQ(b.ReadInt(), 1) << "energy: full at VIP 0";
    EXPECT_EQ(b.ReadInt(), 0) << "energycd: no countdown while full";
    // The estate of a fresh role: two rounds of commerce and farming, conscription spent, each
    // next round half an hour away.
    for (const char* counter : {"business", "agriculture", "recruit"}) {
        EXPECT_EQ(b.ReadInt(), std::string(counter) == "recruit" ? 0 : 2) << counter;
        const std::int32_t cd = b.ReadInt();
        EXPECT_GE(cd, 1790) << counter;
        EXPECT_LE(cd, 1800) << counter;
    }
    const std::int64_t serverTime = b.ReadLong();
    EXPECT_GE(serverTime, e.notBeforeMs / 1000) << "serverTime is in seconds";
    EXPECT_LE(serverTime, nowMs() / 1000);
    EXPECT_EQ(b.ReadShort(), 0) << "dailyStates";
    // states: the children's seats.
    EXPECT_EQ(b.ReadShort(), 1);
    EXPECT_EQ(b.ReadShort(), 10002);
    EXPECT_EQ(b.ReadInt(), 4);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(b.ReadShort(), 0) << "list " << i;
    // wifeList: sixteen confidantes and 云裳 (1219), whom the first guide chain announces; three
    // not met yet.
    EXPECT_EQ(b.ReadShort(), 17);
    for (std::int32_t sid = 1201; sid <= 1216; ++sid) EXPECT_EQ(game::wire::read<game::p_wife>(b).sid, sid);
    EXPECT_EQ(game::wire::read<game::p_wife>(b).sid, 1219);
    EXPECT_EQ(b.ReadShort(), 3);
    for (auto [sid, feeling] : {std::pair{1217, 2}, std::pair{1218, 0}, std::pair{1220, 5}}) {
        EXPECT_EQ(b.ReadInt(), sid);
        EXPECT_EQ(b.ReadInt(), feeling);
    }
    // guestList: the ten retainers every role starts with.
    EXPECT_EQ(b.ReadShort(), 10);
    for (std::int32_t sid = 1101; sid <= 1110; ++sid) EXPECT_EQ(game::wire::read<game::p_guest>(b).sid, sid);
    EXPECT_EQ(b.ReadInt(), 0);  // hanlinlevel
    EXPECT_FALSE(b.ReadBoolean());
    // levelDirectWelfare: the four limited-time offers, two for sale, one above the grade, one expired.
    EXPECT_EQ(b.ReadShort(), 4);
    for (std::int32_t sid : {100, 99, 98, 97})
        EXPECT_EQ(game::wire::read<game::p_levelDirectWelfare>(b).chargeItemSid, sid);
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    return id;
}

class SandboxServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.log(); }

    void TearDown() override {
        const int status = server.stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n"
                                                                   << server.log();
        if (HasFailure()) std::cerr << "--- sandbox log ---\n" << server.log();
    }

    // Sends one request on the socket and gives its reply body.
    Bytes ask(FrameSocket& s, int block, int command, const host::ByteBuffer& fields = {}) {
        const std::int32_t uid = nextUid++;
        lastUid = uid;
        EXPECT_TRUE(s.sendFrame(requestBody(block, uid, command, fields)));
        auto reply = s.readFrame();
        EXPECT_TRUE(reply.has_value()) << "no reply to block " << block << " command " << command;
        return reply.value_or(Bytes{});
    }

    // Sends one request and expects a reply of its ids and the result alone.
    void expectResultOnly(FrameSocket& s, int block, int command, std::int16_t result,
                          const host::ByteBuffer& fields = {}) {
        const Bytes got = ask(s, block, command, fields);
        EXPECT_EQ(got, replyHead(block, lastUid, command, result));
    }

    FrameSocket connected() {
        FrameSocket s;
        EXPECT_TRUE(s.connect(server.gamePort()));
        return s;
    }

    // Account check; gives the game token.
    std::string cerify(FrameSocket& s, const std::string& account) {
        host::ByteBuffer b(ask(s, 1000, 0, channelLogin(account)));
        expectHead(b, 1000, lastUid, 0, 0);
        std::string token = b.ReadUTF();
        EXPECT_EQ(b.ReadUTF(), "") << "extraParameter";
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
        return token;
    }

    // Account check, login answered 11, role creation: the connection ends logged in.
    std::string createRole(FrameSocket& s, const std::string& account, const std::string& name) {
        const std::string token = cerify(s, account);
        expectResultOnly(s, 1001, 0, 11, oneText(token));
        host::ByteBuffer b(ask(s, 1002, 0, newRole(token, name, 1, "head_1")));
        expectHead(b, 1002, lastUid, 0, 0);
        return token;
    }

    SandboxServerProcess server;
    std::int32_t nextUid = 1;
    std::int32_t lastUid = 0;
};

TEST_F(SandboxServerTest, LoginCycleRepliesCarryExactlyTheirFields) {
    FrameSocket s = connected();
    const std::int64_t before = nowMs();

    const std::string token = cerify(s, "alice");
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);

    // No role yet: the result alone.
    expectResultOnly(s, 1001, 0, 11, oneText(token));

    host::ByteBuffer created(ask(s, 1002, 0, newRole(token, "Alice", 2, "head_f2")));
    expectHead(created, 1002, lastUid, 0, 0);
    const std::int64_t id = expectPlayerRecord(created, {"Alice", "alice", "head_f2", 2, 1, before});

    host::ByteBuffer login(ask(s, 1001, 0, oneText(token)));
    expectHead(login, 1001, lastUid, 0, 0);
    EXPECT_EQ(expectPlayerRecord(login, {"Alice", "alice", "head_f2", 2, 1, before}), id);

    host::ByteBuffer heart(ask(s, 1003, 0));
    expectHead(heart, 1003, lastUid, 0, 0);
    const std::int64_t serverMs = heart.ReadLong();
    EXPECT_GE(serverMs, before) << "heartbeat time is in milliseconds";
    EXPECT_LE(serverMs, nowMs());
    // A new role's school (free seats, a finished study), visits (five stamina), palace (the salary
    // not taken) and prison (prestige for a punishment) light their buildings; the office, the
    // rankings and the tavern stay dark.
    const bool lit[] = {true, true, false, true, false, false, true};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(heart.ReadBoolean(), lit[i]) << "red dot " << i;
    EXPECT_FALSE(heart.failed());
    EXPECT_EQ(heart.remaining(), 0u);

    expectResultOnly(s, 1004, 0, 0);
}

TEST_F(SandboxServerTest, ClientStatesSavedInGameComeBackInTheNextLogin) {
    FrameSocket s = connected();
    const std::string token = createRole(s, "carol", "Carol");
    host::ByteBuffer states;
    states.WriteShort(4);
    for (std::int32_t v : {1314, 3, 10, 1}) states.WriteInt(v);
    expectResultOnly(s, 7600, 6, 0, states);

    host::ByteBuffer login(ask(s, 1001, 0, oneText(token)));
    expectHead(login, 1001, lastUid, 0, 0);
    // Skip to the client states: the fields before the three state lists.
    login.ReadInt();
    login.ReadLong();
    for (int i = 0; i < 4; ++i) login.ReadUTF();
    for (int i = 0; i < 2; ++i) login.ReadLong();
    for (int i = 0; i < 5; ++i) login.ReadInt();
    login.ReadByte();
    for (int i = 0; i < 8; ++i) login.ReadLong();  // createTime to charm
    for (int i = 0; i < 8; ++i) login.ReadInt();
    login.ReadLong();
    EXPECT_EQ(login.ReadShort(), 0);  // dailyStates
    ASSERT_EQ(login.ReadShort(), 1);  // states: the children's seats
    EXPECT_EQ(login.ReadShort(), 10002);
    EXPECT_EQ(login.ReadInt(), 4);
    ASSERT_EQ(login.ReadShort(), 2);  // clientStates, in key order
    EXPECT_EQ(login.ReadShort(), 10);
    EXPECT_EQ(login.ReadInt(), 1);
    EXPECT_EQ(login.ReadShort(), 1314);
    EXPECT_EQ(login.ReadInt(), 3);
    EXPECT_FALSE(login.failed());
}

struct FixedReply {
    const char* what;
    int block;
    int command;
    std::function<void(host::ByteBuffer&)> request;  // fields after the command type
    std::function<void(host::ByteBuffer&)> reply;    // fields after the result
};

TEST_F(SandboxServerTest, PreloadAndEntryRepliesAreWellFormed) {
    auto none = [](host::ByteBuffer&) {};
    auto lists = [](int n) {
        return [n](host::ByteBuffer& b) {
            for (int i = 0; i < n; ++i) b.WriteShort(0);
        };
    };
    const std::vector<FixedReply> cases = {
        {"stage", 7500, 1, none,
         [](host::ByteBuffer& b) {
             b.WriteInt(10111);
             b.WriteByte(0);
             b.WriteLong(0);
             b.WriteLong(800);
             b.WriteLong(800);
             b.WriteShort(0);
         }},
        {"items and equipment", 4000, 1, none,
         [](host::ByteBuffer& b) {
             // the bag by item sid: awakening, stunt, practice and promotion items, the estate and
             // affairs tokens, the arena's tokens and extra-mission item, academy items, the rename
             // card, the trial's revive item, in-laws' letters and passes, energy pills, marriage cards,
             // the confidantes' gifts, banquet dishes, the recruit tokens, the hero hall's hand-in
             // items, the wheel's item, the activity mall's coin
             b.WriteShort(41);
             for (auto [sid, count] :
                  {std::pair{5170, 30}, std::pair{5180, 60}, std::pair{5181, 6},  std::pair{5262, 5},
                   std::pair{5263, 5},  std::pair{5264, 5},  std::pair{5265, 5},  std::pair{5290, 10},
                   std::pair{5291, 10}, std::pair{5511, 2},  std::pair{5512, 2},  std::pair{5513, 2},
                   std::pair{5531, 2},  std::pair{5532, 2},  std::pair{5533, 2},  std::pair{5710, 5},
                   std::pair{5711, 5},  std::pair{5714, 3},  std::pair{5715, 3},  std::pair{5716, 1},
                   std::pair{5720, 1},  std::pair{5722, 3},  std::pair{5724, 1},  std::pair{5725, 5},
                   std::pair{5726, 3},  std::pair{5902, 2},  std::pair{5904, 3},  std::pair{5910, 12},
                   std::pair{5911, 3},  std::pair{5952, 5},  std::pair{5953, 5},  std::pair{5960, 40},
                   std::pair{6001, 5},  std::pair{6002, 3},  std::pair{6003, 1},  std::pair{6011, 2},
                   std::pair{6012, 4},  std::pair{6101, 30}, std::pair{6304, 2},  std::pair{7401, 10},
                   std::pair{7402, 20}}) {
                 b.WriteInt(sid);
                 b.WriteInt(count);
                 b.WriteLong(0);
                 b.WriteByte(0);
             }
             b.WriteShort(0);
         }},
        {"achievements", 7900, 1, none,
         [](host::ByteBuffer& b) {
             b.WriteShort(3);
             for (auto [sid, kind, value] :
                  {std::tuple{1003, 1, 3LL}, {2001, 2, 1LL}, {3002, 3, 123456789LL}}) {
                 b.WriteInt(sid);
                 b.WriteInt(kind);
                 b.WriteLong(value);
                 b.WriteBoolean(false);
             }
         }},
        {"main task, no stage fought yet", 1700, 1, none,
         [](host::ByteBuffer& b) {
             b.WriteInt(101);
             b.WriteLong(0);
             b.WriteBoolean(false);
         }},
        {"daily tasks", 8000, 1, none,
         [](host::ByteBuffer& b) {
             b.WriteInt(10);   // activePoint
             b.WriteShort(0);  // no chest taken
             b.WriteShort(6);
             for (auto [sid, kind, value, got] : {std::tuple{1, 1, 12LL, false},
                                                  {2, 2, 7LL, false},
                                                  {5, 5, 16LL, true},
                                                  {8, 8, 0LL, false},
                                                  {9, 9, 1LL, false},
                                                  {10, 11, 4LL, false}}) {
                 b.WriteInt(sid);
                 b.WriteInt(kind);
                 b.WriteLong(value);
                 b.WriteBoolean(got);
             }
         }},
        {"affairs: two cases ready, the first on top", 7000, 2, none,
         [](host::ByteBuffer& b) {
             b.WriteShort(3);
             b.WriteShort(2);
             b.WriteShort(1);
             b.WriteInt(1800);
         }},
        {"notices", 7600, 5, none,
         [](host::ByteBuffer& b) {
             b.WriteShort(2);
             b.WriteUTF("开服公告");
             b.WriteUTF("欢迎各位大人莅临本服！#每日登录可领取丰厚奖励，#充值活动火热进行中。");
             b.WriteInt(1);
             b.WriteUTF("维护公告");
             b.WriteUTF("本服将于每周二凌晨维护两小时。");
             b.WriteInt(2);
         }},
        {"funds", 8000, 4, none, lists(1)},
        {"promotion totals", 7000, 4, none,
         [](host::ByteBuffer& b) {
             // The role's own: level 1, the retainers' power, the seventeen confidantes'
             // intimacy (3,200 + 1,500 + 2,500, 1,079 for 1204 to 1216, 10 for 云裳), chapter
             // 1, seventeen confidantes, ten retainers (one above the first title), three
             // children, no wedding.
             b.WriteInt(1);
             b.WriteLong(2'934'580);
             b.WriteLong(8'289);
             b.WriteInt(1);
             for (const std::int32_t n : {17, 10, 3, 0}) b.WriteInt(n);
             b.WriteLong(0);
             b.WriteLong(0);
             b.WriteInt(1);
         }},
        {"gold pig", 3300, 1, none,
         [](host::ByteBuffer& b) {
             b.WriteInt(0);
             b.WriteInt(0);
             b.WriteInt(0);
             b.WriteShort(0);
         }},
        {"power-award check", 7600, 7, none, none},
        {"weekly VIP gifts", 7600, 11, none,
         [](host::ByteBuffer& b) {
             b.WriteShort(16);
             b.WriteInt(1);
             for (int vip = 1; vip < 16; ++vip) b.WriteInt(0);
             b.WriteInt(0);  // nothing claimed this week
         }},
        {"cross-server flag", 1400, 5, none, [](host::ByteBuffer& b) { b.WriteBoolean(true); }},
    };
    FrameSocket s = connected();
    createRole(s, "dave", "Dave");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ByteBuffer request;
        c.request(request);
        host::ByteBuffer fields;
        c.reply(fields);
        const Bytes got = ask(s, c.block, c.command, request);
        EXPECT_EQ(got, concat(replyHead(c.block, lastUid, c.command, 0), fields));
    }
    // The role's children: a named boy and an unnamed girl being raised, a grown son.
    host::ByteBuffer children(ask(s, 5000, 0));
    expectHead(children, 5000, lastUid, 0, 0);
    ASSERT_EQ(children.ReadShort(), 3);
    std::vector<std::pair<std::string, std::int16_t>> kids;
    for (int i = 0; i < 3; ++i) {
        const game::p_children c = game::wire::read<game::p_children>(children);
        EXPECT_GT(c.id, 4'294'967'296LL);
        kids.push_back({c.name, c.grownstage});
    }
    EXPECT_EQ(kids, (std::vector<std::pair<std::string, std::int16_t>>{{"赵乾", 1}, {"", 1}, {"钱穆", 2}}));
    EXPECT_EQ(children.remaining(), 0u);
}

// The lists a real server fills: the client's own readers take every reply whole, and every
// list carries at least two entries. (What the client keeps of them: EndToEndPreloadTest.)
TEST_F(SandboxServerTest, PreloadListsCarryEntriesThatTheClientReadsWhole) {
    using game::recordRead::list;
    struct Case {
        const char* what;
        int block;
        int command;
        std::function<void(host::ByteBuffer&)> request;
        std::function<std::size_t(host::ByteBuffer&)> entries;  // reads the fields after the result
    };
    auto none = [](host::ByteBuffer&) {};
    auto career = [](host::ByteBuffer& b) {
        (void)b.ReadInt();
        (void)game::recordRead::ints(b);
        return list<game::p_sevenSign_Task>(b, game::wire::read<game::p_sevenSign_Task>).size();
    };
    const std::vector<Case> cases = {
        {"mail", 7300, 1, none,
         [](host::ByteBuffer& b) {
             return list<game::p_mailInfo>(b, game::wire::read<game::p_mailInfo>).size();
         }},
        {"marriage proposals", 1100, 1, none,
         [](host::ByteBuffer& b) { return list<game::p_marriageinfo>(b, game::wire::read<game::p_marriageinfo>).size(); }},
        {"activity list", 1800, 1, none,
         [](host::ByteBuffer& b) {
             // The fifteen families in reply order; the count is of all their entries.
             std::size_t n =
                 list<game::p_chengfa_activity>(b, game::wire::read<game::p_chengfa_activity>).size();
             for (int i = 0; i < 5; ++i)
                 n += list<game::p_rank_activity>(b, game::wire::read<game::p_rank_activity>).size();
             n += list<game::p_chengfa_activity>(b, game::wire::read<game::p_chengfa_activity>).size();
             n += list<game::p_jijin_activity>(b, game::wire::read<game::p_jijin_activity>).size();
             for (int i = 0; i < 4; ++i)
                 n += list<game::p_rank_activity>(b, game::wire::read<game::p_rank_activity>).size();
             n += list<game::p_multiple_award_charge_activity>(
                      b, game::wire::read<game::p_multiple_award_charge_activity>)
                      .size();
             n += list<game::p_grouppurchase_activity>(b, game::wire::read<game::p_grouppurchase_activity>)
                      .size();
             n += list<game::p_battlecity_activity>(b, game::wire::read<game::p_battlecity_activity>).size();
             return n;
         }},
        {"prison", 1300, 1, none,
         [](host::ByteBuffer& b) {
             for (int i = 0; i < 3; ++i) (void)b.ReadInt();
             return list<game::p_prisoner>(b, game::wire::read<game::p_prisoner>).size();
         }},
        {"own-server chat", 7200, 2, [](host::ByteBuffer& b) { b.WriteLong(1'800'000'000'000); },
         [](host::ByteBuffer& b) { return list<game::p_chatMessage>(b, game::wire::read<game::p_chatMessage>).size(); }},
        {"shop", 7800, 1, none,
         [](host::ByteBuffer& b) { return game::wire::readList<game::p_shopItem>(b).size(); }},
        {"career journey", 2700, 1, none, career},
        {"career journey, round B", 2700, 11, none, career},
    };
    FrameSocket s = connected();
    createRole(s, "erin", "Erin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ByteBuffer request;
        c.request(request);
        const Bytes got = ask(s, c.block, c.command, request);
        const Bytes head = replyHead(c.block, lastUid, c.command, 0);
        ASSERT_GE(got.size(), head.size());
        ASSERT_EQ(Bytes(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
        host::ByteBuffer fields(Bytes(got.begin() + static_cast<std::ptrdiff_t>(head.size()), got.end()));
        EXPECT_GE(c.entries(fields), 2u);
        EXPECT_FALSE(fields.failed());
        EXPECT_EQ(fields.remaining(), 0u);
    }
}

// The task claims move the role's own progress on; the client's readers take every reply whole.
TEST_F(SandboxServerTest, TaskClaimsAdvanceTheRolesProgress) {
    FrameSocket s = connected();
    createRole(s, "erin", "Erin");
    auto whole = [](host::ByteBuffer& b) {
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
    };
    auto shortField = [](std::int16_t v) {
        host::ByteBuffer f;
        f.WriteShort(v);
        return f;
    };
    // A claim's gains come as pushes before its reply: their ids, then the reply.
    std::vector<int> pushed;
    auto claim = [&](int block, int command, const host::ByteBuffer& fields = {}) {
        pushed.clear();
        Bytes frame = ask(s, block, command, fields);
        while (frame.size() >= 2 && ((frame[0] << 8) | frame[1]) >= 30000) {
            pushed.push_back((frame[0] << 8) | frame[1]);
            frame = s.readFrame().value_or(Bytes{});
        }
        return frame;
    };

    // The first main task asks for two stage wins.
    for (int wave = 0; wave < 2; ++wave) {
        host::ByteBuffer fight;
        fight.WriteShort(0);
        host::ByteBuffer won(claim(7500, 2, fight));
        expectHead(won, 7500, lastUid, 2, 0);
        EXPECT_EQ(won.ReadByte(), 1) << wave;
    }
    host::ByteBuffer m(claim(1700, 2));
    EXPECT_EQ(pushed, (std::vector<int>{30003, 30006})) << "t_prize 3000: silver and an item";
    expectHead(m, 1700, lastUid, 2, 0);
    const game::p_award mainAward = game::wire::read<game::p_award>(m);
    EXPECT_EQ(mainAward.money, 5000);
    EXPECT_EQ(mainAward.gold, 0);
    EXPECT_EQ(mainAward.itemList, (std::vector<std::int32_t>{5952, 1}));
    const game::p_mainTask next = game::wire::read<game::p_mainTask>(m);
    EXPECT_EQ(next.sid, 102);
    EXPECT_EQ(next.value, 5) << "retainer 1102 to level 5: he stands at 60";
    whole(m);
    host::ByteBuffer second(claim(1700, 2));
    EXPECT_EQ(pushed, (std::vector<int>{30003, 30006})) << "the retainer's task is done at once";

    // A task gives its own prize, which its row's reward text tells: the children's task only
    // its activity points (its prize is experience), the salary's 5,000 silver beside them.
    host::ByteBuffer d(claim(8000, 2, shortField(11)));
    EXPECT_TRUE(pushed.empty()) << "no silver, gold or item";
    expectHead(d, 8000, lastUid, 2, 0);
    EXPECT_EQ(d.ReadInt(), 20);
    const game::p_dayTask claimed = game::wire::read<game::p_dayTask>(d);
    EXPECT_EQ(claimed.sid, 10);
    EXPECT_TRUE(claimed.getAward);
    const game::p_award childrenAward = game::wire::read<game::p_award>(d);
    EXPECT_EQ(childrenAward.money, 0);
    EXPECT_EQ(childrenAward.gold, 0);
    EXPECT_TRUE(childrenAward.itemList.empty());
    whole(d);
    expectResultOnly(s, 8000, 2, 9002, shortField(11));  // taken already
    host::ByteBuffer salary(claim(8000, 2, shortField(9)));
    EXPECT_EQ(pushed, std::vector<int>{30003}) << "silver";
    expectHead(salary, 8000, lastUid, 2, 0);
    EXPECT_EQ(salary.ReadInt(), 25);
    EXPECT_EQ(game::wire::read<game::p_dayTask>(salary).sid, 9);
    const game::p_award salaryAward = game::wire::read<game::p_award>(salary);
    EXPECT_EQ(salaryAward.money, 5000);
    EXPECT_EQ(salaryAward.gold, 0);
    whole(salary);

    // A chest gives the activity chest its preview counts, and nothing it does not show.
    host::ByteBuffer c(claim(8000, 3, shortField(10)));
    EXPECT_EQ(pushed, (std::vector<int>{30006})) << "an item only";
    expectHead(c, 8000, lastUid, 3, 0);
    const game::p_award chestAward = game::wire::read<game::p_award>(c);
    EXPECT_EQ(chestAward.gold, 0);
    EXPECT_EQ(chestAward.itemList, (std::vector<std::int32_t>{6308, 1}));
    whole(c);
    expectResultOnly(s, 8000, 3, 9002, shortField(10));
    expectResultOnly(s, 8000, 3, 9001, shortField(30));  // 25 points

    host::ByteBuffer a(claim(7900, 2, shortField(3)));
    EXPECT_EQ(pushed, std::vector<int>{30004}) << "gold";
    expectHead(a, 7900, lastUid, 2, 0);
    const game::p_achievement step = game::wire::read<game::p_achievement>(a);
    EXPECT_EQ(step.sid, 3003);
    EXPECT_EQ(step.value, 123456789);
    EXPECT_FALSE(step.getAward);
    const game::p_award stepAward = game::wire::read<game::p_award>(a);
    EXPECT_EQ(stepAward.gold, 70) << "step 3002's prize, 2606, as its row shows it";
    EXPECT_TRUE(stepAward.itemList.empty());
    whole(a);
    expectResultOnly(s, 7900, 2, 9001, shortField(3));  // 123456789 is short of the next need
}

TEST_F(SandboxServerTest, EveryOtherRequestGetsAClearRefusalUnderItsOwnIds) {
    struct Case {
        const char* what;
        Bytes body;
        Bytes expected;
    };
    host::ByteBuffer extra;
    extra.WriteShort(0);
    host::ByteBuffer cutText;
    cutText.WriteShort(10);  // a text of 10 bytes announced, 1 sent
    cutText.WriteByte('a');
    host::ByteBuffer campWarPage;
    campWarPage.WriteLong(5);
    campWarPage.WriteByte(1);  // a byte left over
    Bytes mismatched = requestBody(5000, 44, 0);
    mismatched[3] = 0x01;  // second block id 5001

    const std::vector<Case> cases = {
        {"unknown block", requestBody(4242, 40, 3), replyHead(4242, 40, 3, 9999)},
        {"unknown command of a login block", requestBody(1000, 41, 1), replyHead(1000, 41, 1, 9999)},
        {"camp war chat page with a byte left over: one-byte command type, 16-bit in the reply",
         requestBody(7200, 42, 7, campWarPage), replyHead(7200, 42, 7, 9998)},
        {"preload with bytes left over", requestBody(5000, 43, 0, extra), replyHead(5000, 43, 0, 9998)},
        {"block ids that differ", mismatched, replyHead(5000, 44, 0, 9998)},
        {"login with a cut text", requestBody(1001, 45, 0, cutText), replyHead(1001, 45, 0, 9998)},
        {"login with a token never issued", requestBody(1001, 46, 0, oneText("forged")),
         replyHead(1001, 46, 0, 7)},
        {"role creation with a token never issued", requestBody(1002, 47, 0, newRole("forged", "X", 1, "h")),
         replyHead(1002, 47, 0, 7)},
        {"reconnect of an account without a role", requestBody(1005, 48, 0, channelLogin("nobody")),
         replyHead(1005, 48, 0, 11)},
    };
    FrameSocket s = connected();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(s.sendFrame(c.body));
        auto reply = s.readFrame();
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(*reply, c.expected);
    }
}

TEST_F(SandboxServerTest, RoleCreationRefusesATakenNameAndASecondRole) {
    FrameSocket first = connected();
    const std::string token = createRole(first, "erin", "Erin");
    expectResultOnly(first, 1002, 0, 9994, newRole(token, "Erin2", 1, "h"));

    FrameSocket second = connected();
    const std::string other = cerify(second, "frank");
    expectResultOnly(second, 1002, 0, 2, newRole(other, "Erin", 1, "h"));
    expectResultOnly(second, 1002, 0, 9996, newRole(other, "", 1, "h"));
}

TEST_F(SandboxServerTest, ReconnectAnswersTheRecordOrTheBan) {
    const std::int64_t before = nowMs();
    {
        FrameSocket s = connected();
        createRole(s, "gina", "Gina");
    }
    FrameSocket s = connected();
    host::ByteBuffer ok(ask(s, 1005, 0, channelLogin("gina", 3)));
    expectHead(ok, 1005, lastUid, 0, 0);
    expectPlayerRecord(ok, {"Gina", "gina", "head_1", 1, 3, before});

    EXPECT_EQ(server.control("ban gina 3600 caught cheating"), "ok ban gina");
    for (int block : {1005, 1001}) {
        SCOPED_TRACE(block);
        const host::ByteBuffer fields = block == 1005 ? channelLogin("gina") : oneText(cerify(s, "gina"));
        host::ByteBuffer banned(ask(s, block, 0, fields));
        expectHead(banned, block, lastUid, 0, 118);
        EXPECT_EQ(banned.ReadUTF(), "caught cheating");
        const std::int32_t until = banned.ReadInt();
        EXPECT_GE(until, before / 1000 + 3600);
        EXPECT_LE(until, nowMs() / 1000 + 3600);
        EXPECT_FALSE(banned.failed());
        EXPECT_EQ(banned.remaining(), 0u);
    }
    EXPECT_EQ(server.control("unban gina"), "ok unban gina");
    host::ByteBuffer again(ask(s, 1005, 0, channelLogin("gina")));
    expectHead(again, 1005, lastUid, 0, 0);
}

TEST_F(SandboxServerTest, ControlDropsKicksAndCollides) {
    FrameSocket a = connected();
    ask(a, 1003, 0);  // the server now holds the connection
    EXPECT_EQ(server.control("drop"), "ok drop 1");
    EXPECT_TRUE(a.readsEnd());

    FrameSocket b = connected();
    ask(b, 1003, 0);
    EXPECT_EQ(server.control("kick 3 server maintenance"), "ok kick 1");
    host::ByteBuffer kick;
    kick.WriteShort(30049);
    kick.WriteShort(0);
    kick.WriteByte(3);
    kick.WriteUTF("server maintenance");
    EXPECT_EQ(b.readFrame(), kick.bytes());
    ask(b, 1003, 0);  // a kick notice alone leaves the connection open

    EXPECT_EQ(server.control("collision"), "ok collision 1");
    EXPECT_EQ(b.readFrame(), (Bytes{0x75, 0x32, 0x00, 0x00}));
    EXPECT_TRUE(b.readsEnd());
    EXPECT_EQ(server.control("sessions"), "sessions 0");
}

// The grants a test or a player trying the client sets up with: each reaches the logged-in role as
// the push a server sends with such a gain and stays with the role; the clock moves every timer on.
TEST_F(SandboxServerTest, ControlGrantsArriveAsTheirPushesAndTheClockMovesOn) {
    FrameSocket s = connected();
    createRole(s, "gail", "Gail");
    auto pushOf = [](int id, auto write) {
        host::ByteBuffer b;
        b.WriteShort(static_cast<std::int16_t>(id));
        b.WriteShort(0);
        write(b);
        return b.bytes();
    };
    const struct {
        const char* command;
        const char* answer;
        Bytes push;
    } grants[] = {
        {"gold 1000", "ok gold 1000 1",
         pushOf(30004,
                [](host::ByteBuffer& b) {
                    b.WriteShort(0);
                    b.WriteLong(9888);
                })},
        {"money 500", "ok money 500 1",
         pushOf(30003,
                [](host::ByteBuffer& b) {
                    b.WriteShort(0);
                    b.WriteLong(123'457'289);
                })},
        {"item 5101 3", "ok item 5101 3 1",
         pushOf(30006,
                [](host::ByteBuffer& b) {
                    b.WriteBoolean(true);
                    b.WriteShort(1);
                    b.WriteInt(5101);
                    b.WriteInt(3);
                })},
    };
    for (const auto& g : grants) {
        EXPECT_EQ(server.control(g.command), g.answer);
        EXPECT_EQ(s.readFrame(), g.push) << g.command;
    }
    // A retainer: the new-retainer push 30024 of 1111 at level 1, once.
    EXPECT_EQ(server.control("guest 1111"), "ok guest 1111 1");
    host::ByteBuffer guest(s.readFrame().value_or(Bytes{}));
    EXPECT_EQ(guest.ReadShort(), 30024);
    EXPECT_EQ(guest.ReadShort(), 0);
    EXPECT_EQ(guest.ReadInt(), 1111);
    EXPECT_EQ(guest.ReadInt(), 1);
    // Then the role's power push with him counted: his 1,200 + 1,100 + 1,000 + 900 more.
    const auto power = [&s] {
        host::ByteBuffer b(s.readFrame().value_or(Bytes{}));
        EXPECT_EQ(b.ReadShort(), 30020);
        EXPECT_EQ(b.ReadShort(), 0);
        const std::int64_t total = b.ReadLong();
        const std::int64_t force = b.ReadLong();
        return std::pair{total, force};
    };
    EXPECT_EQ(power(), (std::pair<std::int64_t, std::int64_t>{2'938'780, 904'023}));
    EXPECT_EQ(server.control("guest 1111"), "ok guest 1111 0") << "held already";
    EXPECT_EQ(server.control("guest 1199"), "ok guest 1199 0") << "no such retainer";
    // Every other shipped retainer: 1102 to 1129, 1135 and 1136 less the ten of a new role and
    // 1111, twenty record pushes, so the role holds the 31 of t_menke; then none is left to give.
    EXPECT_EQ(server.control("guest all"), "ok guest all 1");
    std::vector<std::int32_t> given;
    for (int i = 0; i < 20; ++i) {
        host::ByteBuffer one(s.readFrame().value_or(Bytes{}));
        EXPECT_EQ(one.ReadShort(), 30024);
        EXPECT_EQ(one.ReadShort(), 0);
        given.push_back(one.ReadInt());
    }
    EXPECT_EQ(given, (std::vector<std::int32_t>{1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121,
                                                1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1135, 1136}));
    // One power push after them all, each of the twenty counted.
    EXPECT_EQ(power(), (std::pair<std::int64_t, std::int64_t>{3'022'780, 928'023}));
    EXPECT_EQ(server.control("guest all"), "ok guest all 0") << "holds them all";
    EXPECT_EQ(server.control("guest 1130"), "ok guest 1130 0") << "not a row of t_menke";
    for (const char* bad : {"gold", "gold -5", "item 5101", "guest x", "clock", "clock -1"})
        EXPECT_EQ(server.control(bad).value_or("").rfind("error: ", 0), 0u) << bad;

    // The clock: the heartbeat's server time an hour on.
    host::ByteBuffer before(ask(s, 1003, 0));
    expectHead(before, 1003, lastUid, 0, 0);
    const std::int64_t then = before.ReadLong();
    EXPECT_EQ(server.control("clock 3600"), "ok clock 3600");
    host::ByteBuffer after(ask(s, 1003, 0));
    expectHead(after, 1003, lastUid, 0, 0);
    const std::int64_t now = after.ReadLong();
    EXPECT_GE(now - then, 3'600'000);
    EXPECT_LT(now - then, 3'660'000);
    // A time of day: on to its next moment, whenever the run started, and less than a day on.
    const std::string answer = server.control("clock 10:00").value_or("");
    ASSERT_EQ(answer.rfind("ok clock ", 0), 0u) << answer;
    const long moved = std::stol(answer.substr(9));
    EXPECT_GE(moved, 0);
    EXPECT_LT(moved, 86'400);
    host::ByteBuffer atTen(ask(s, 1003, 0));
    expectHead(atTen, 1003, lastUid, 0, 0);
    const std::int64_t ten = atTen.ReadLong() / 1000 % 86'400;
    EXPECT_GE(ten, 10 * 3600);
    EXPECT_LT(ten, 10 * 3600 + 60) << "the heartbeat reads 10:00 UTC";
    for (const char* bad : {"clock 24:00", "clock 10:60", "clock 1x:00", "clock 10:", "clock :30"})
        EXPECT_EQ(server.control(bad), "error: clock <seconds>|<HH:MM>") << bad;

    // What was granted comes back with the next login: the gold and the silver (the retainer is
    // kept too: a second grant finds him held).
    FrameSocket again = connected();
    host::ByteBuffer record(ask(again, 1005, 0, channelLogin("gail")));
    expectHead(record, 1005, lastUid, 0, 0);
    const std::shared_ptr<const game::p_player_bytesWriteFore> p = game::readPlayerRecord(record);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gold, 9888);
    EXPECT_EQ(p->money, 123'457'289);
}

TEST_F(SandboxServerTest, ASecondLoginOfOneAccountEndsTheFirstWithACollision) {
    FrameSocket first = connected();
    createRole(first, "hana", "Hana");
    FrameSocket second = connected();
    host::ByteBuffer again(ask(second, 1005, 0, channelLogin("hana")));
    expectHead(again, 1005, lastUid, 0, 0);
    EXPECT_EQ(first.readFrame(), (Bytes{0x75, 0x32, 0x00, 0x00}));
    EXPECT_TRUE(first.readsEnd());
    ask(second, 1003, 0);
}

TEST_F(SandboxServerTest, SilentBlockGoesUnansweredAndStatsCountEveryRequest) {
    FrameSocket s = connected();
    EXPECT_EQ(server.control("silent 1003"), "ok silent 1003");
    ASSERT_TRUE(s.sendFrame(requestBody(1003, 1, 0)));
    ASSERT_TRUE(s.sendFrame(requestBody(5000, 2, 0)));
    // The children list comes back first: the heartbeat was never answered.
    auto reply = s.readFrame();
    ASSERT_TRUE(reply.has_value());
    host::ByteBuffer b(*reply);
    expectHead(b, 5000, 2, 0, 0);
    EXPECT_FALSE(s.readFrame(50ms).has_value());

    EXPECT_EQ(server.control("unsilent 1003"), "ok unsilent 1003");
    host::ByteBuffer heart(ask(s, 1003, 0));
    expectHead(heart, 1003, lastUid, 0, 0);
    EXPECT_EQ(server.control("stats"), "stats 1003=2 5000=1 http=0");
    EXPECT_EQ(server.control("silent x"), "error: silent <block>");
    EXPECT_EQ(server.control("fly"), "error: unknown command fly");
}

// `help` is made from the control table, so it lists every command (it once lacked `contest`
// and `chatburst`), and every command it lists is one.
TEST_F(SandboxServerTest, ControlHelpListsEveryCommandOfTheTable) {
    EXPECT_EQ(server.control("help"),
              "commands: drop, collision, kick [type] [reason], ban <account> [seconds] [reason], unban "
              "<account>, silent <block>, unsilent <block>, lag <ms>, stats, sessions, reddot <7 digits>, "
              "level <n>, prisoner <sid>, visit-seed <n>, banquet-end, hanlin-seize, paid <orderId>, dungeon <HH:MM>, "
              "stage-lose <soldiers>, stage-wave <wave id>, recruit-push before|after, gold <amount>, "
              "spend-gold <amount>, money <amount>, item <sid> <count>, purse, retainers, guest <sid>|all, clock <seconds>|<HH:MM>, "
              "silver <amount>, review on|off, http-status <code>, chat, chatburst <n>, mail, redpacket, "
              "chatresult <0|33|34|222>, vip <n>, alliance <push>, qingjia <push>, activity <seconds>|end, "
              "contest <seconds>, grade <n>, campwar <phase>, alliancewar <state>, "
              "campchat <0|33|34|36|210|222>, quit, help [command]");
    EXPECT_EQ(server.control("help contest"), "contest <seconds>: moves the elimination contest's clock on");
    EXPECT_EQ(server.control("help fly"), "error: unknown command fly");
    // Every name the help lists is a command (quit would stop the server).
    const std::string help = server.control("help").value_or("");
    for (std::size_t at = help.find(' '); at != std::string::npos; at = help.find(", ", at)) {
        at += help[at] == ',' ? 2 : 1;
        const std::string name = help.substr(at, help.find_first_of(" ,", at) - at);
        if (name != "quit") {
            EXPECT_NE(server.control(name).value_or(""), "error: unknown command " + name) << name;
        }
    }
}

TEST_F(SandboxServerTest, ALagAnswersEachFrameThatLateAndInOrder) {
    FrameSocket s = connected();
    EXPECT_EQ(server.control("lag 300"), "ok lag 300");
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(s.sendFrame(requestBody(1003, 1, 0)));
    ASSERT_TRUE(s.sendFrame(requestBody(5000, 2, 0)));
    EXPECT_FALSE(s.readFrame(200ms).has_value()) << "not before its lag";
    auto first = s.readFrame();
    ASSERT_TRUE(first.has_value());
    host::ByteBuffer heart(*first);
    expectHead(heart, 1003, 1, 0, 0);
    auto second = s.readFrame();
    ASSERT_TRUE(second.has_value());
    host::ByteBuffer children(*second);
    expectHead(children, 5000, 2, 0, 0);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 600ms) << "each frame waits its own lag";

    EXPECT_EQ(server.control("lag 0"), "ok lag 0");
    host::ByteBuffer again(ask(s, 1003, 0));
    expectHead(again, 1003, lastUid, 0, 0);
    for (const char* bad : {"lag", "lag -1", "lag 10001", "lag 1 2", "lag x"})
        EXPECT_EQ(server.control(bad), "error: lag <milliseconds, 0 to 10000>") << bad;
}

TEST_F(SandboxServerTest, BadFrameSizesCloseOnlyThatConnection) {
    for (const Bytes& header : {Bytes{0, 0, 0, 1, 0}, Bytes{0, 0x50, 0, 0}, Bytes{0, 0, 0, 0}}) {
        FrameSocket s = connected();
        ASSERT_TRUE(s.sendRaw(header));
        EXPECT_TRUE(s.readsEnd());
    }
    FrameSocket s = connected();
    host::ByteBuffer heart(ask(s, 1003, 0));
    expectHead(heart, 1003, lastUid, 0, 0);
}

struct HttpReply {
    int status = 0;
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
};

HttpReply httpGet(std::uint16_t port, const std::string& target) {
    HttpReply r;
    FrameSocket s;
    if (!s.connect(port)) return r;
    const std::string req = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
    s.sendRaw(Bytes(req.begin(), req.end()));
    auto all = s.readAll();
    if (!all) return r;
    const std::size_t headEnd = all->find("\r\n\r\n");
    if (headEnd == std::string::npos) return r;
    r.body = all->substr(headEnd + 4);
    std::size_t at = all->find("\r\n");
    r.status = std::stoi(all->substr(9, 3));
    while (at < headEnd) {
        const std::size_t next = all->find("\r\n", at + 2);
        const std::string line = all->substr(at + 2, next - at - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            r.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        at = next;
    }
    return r;
}

TEST_F(SandboxServerTest, ServerListAnswersTheLoginWindowsJson) {
    const std::int64_t before = nowMs();
    HttpReply r = httpGet(server.httpPort(), "/server?channel=tavrin&bundle=com.example.game&version=2.5.13");
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.headers["content-length"], std::to_string(r.body.size()));
    EXPECT_EQ(r.headers["connection"], "close");
    const auto json = nlohmann::json::parse(r.body, nullptr, false);
    ASSERT_TRUE(json.is_object()) << r.body;
    EXPECT_EQ(json["clothes"], "open");
    EXPECT_EQ(json["payJump"], "0");
    EXPECT_EQ(json["isreviewing"], "0");
    ASSERT_TRUE(json["serverTime"].is_number_integer());
    EXPECT_GE(json["serverTime"].get<std::int64_t>(), before);
    ASSERT_EQ(json["servers"].size(), 1u);
    const auto& entry = json["servers"][0];
    EXPECT_EQ(entry, (nlohmann::json{{"id", "1"},
                                     {"sort", "1"},
                                     {"name", "Sandbox"},
                                     {"address", "127.0.0.1:" + std::to_string(server.gamePort())},
                                     {"online", "1"},
                                     {"recommend", "1"},
                                     {"showState", "0"}}));

    EXPECT_EQ(server.control("review on"), "ok review on");
    const auto review =
        nlohmann::json::parse(httpGet(server.httpPort(), "/server?channel=a%20b").body, nullptr, false);
    EXPECT_EQ(review["isreviewing"], "1");
    ASSERT_EQ(review["servers"].size(), 2u);
    EXPECT_EQ(review["servers"][1]["showState"], "3");

    EXPECT_EQ(httpGet(server.httpPort(), "/elsewhere").status, 404);
    EXPECT_EQ(server.control("http-status 503"), "ok http-status 503");
    EXPECT_EQ(httpGet(server.httpPort(), "/server?channel=tavrin").status, 503);
    EXPECT_EQ(server.control("stats"), "stats http=4");
}

TEST(SandboxServerProcessTest, StopsWhenStdinEndsIfAskedAndWritesTheReadyFile) {
    char dir[] = "/tmp/sandbox-ready-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string readyFile = std::string(dir) + "/ready";
    SandboxServerProcess server;
    ASSERT_TRUE(server.start({"--ready-file", readyFile, "--exit-on-stdin-eof"})) << server.log();
    std::ifstream in(readyFile);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, server.readyLine());
    EXPECT_EQ(line,
              "game=" + std::to_string(server.gamePort()) + " http=" + std::to_string(server.httpPort()));

    server.closeStdin();
    const auto status = server.waitExit(3000ms);
    ASSERT_TRUE(status.has_value()) << "still running after standard input ended";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    ::unlink(readyFile.c_str());
    ::rmdir(dir);
}

TEST(SandboxServerProcessTest, ControlPortTakesTheSameCommandsAsStandardInput) {
    SandboxServerProcess server;
    ASSERT_TRUE(server.start({"--control-port", "0"})) << server.log();
    const std::string& ready = server.readyLine();
    const std::size_t at = ready.find(" control=");
    ASSERT_NE(at, std::string::npos) << ready;
    FrameSocket control;
    ASSERT_TRUE(control.connect(static_cast<std::uint16_t>(std::stoi(ready.substr(at + 9)))));
    const std::string commands = "sessions\r\nsilent 7000\nbogus\n";
    ASSERT_TRUE(control.sendRaw(Bytes(commands.begin(), commands.end())));
    control.shutdownSend();  // the answers still come, then the server closes
    EXPECT_EQ(control.readAll(), "sessions 0\nok silent 7000\nerror: unknown command bogus\n");
    EXPECT_EQ(server.control("stats"), "stats http=0");
    const int status = server.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SandboxServerProcessTest, RefusesAnAddressThatIsNotLoopback) {
    SandboxServerProcess server;
    EXPECT_FALSE(server.start({"--host", "0.0.0.0"}, 3000ms));
    const auto status = server.waitExit(3000ms);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
    EXPECT_NE(server.log().find("only loopback"), std::string::npos);
}

// The notice window's popups and the account windows: a reward code paid out once in the client's
// award layout with the gold and item pushes before it, a wrong one and a second use refused, the
// two activity details, and a rename checked like a new role's name and paid with a rename card.
TEST_F(SandboxServerTest, RewardCodeDetailsAndRenameAnswerLikeTheServer) {
    FrameSocket s = connected();
    createRole(s, "dave", "Dave");
    host::ByteBuffer award;
    itemSamples::writeAward(
        award, {.gold = 5000000000, .items = {101, 2}, .menkeBookExp = {}, .menkeSkin = {}, .wifeSkin = {}});
    const Bytes goldPush = ask(s, 7600, 2, oneText("SANDBOX888"));
    host::ByteBuffer gold;
    for (const int v : {30004, 0, 0}) gold.WriteShort(static_cast<std::int16_t>(v));  // id, command, reason
    gold.WriteLong(8888 + 5'000'000'000);
    EXPECT_EQ(goldPush, gold.bytes());
    host::ByteBuffer items;
    items.WriteShort(30006);
    items.WriteShort(0);
    items.WriteBoolean(true);
    items.WriteShort(1);
    items.WriteInt(101);
    items.WriteInt(2);
    EXPECT_EQ(s.readFrame().value_or(Bytes{}), items.bytes());
    EXPECT_EQ(s.readFrame().value_or(Bytes{}), concat(replyHead(7600, lastUid, 2, 0), award));
    expectResultOnly(s, 7600, 2, 9, oneText("SANDBOX888"));
    expectResultOnly(s, 7600, 2, 9, oneText("WRONG-码"));

    host::ByteBuffer daily;
    daily.WriteInt(400);
    // The seconds to the activities' end (five days after today's 00:00 UTC, the week having begun
    // two days before today), as the world's clock reads them when the sandbox answers.
    const auto toWeekEnd = [] {
        const auto now = std::chrono::system_clock::now();
        const auto end = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{5};
        return std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() / 1000;
    };
    const auto chargeOf = [](std::int64_t time) {
        host::ByteBuffer charge;
        charge.WriteLong(980);
        charge.WriteLong(time);
        charge.WriteShort(3);
        for (const auto& [id, need, prize, state] :
             {std::tuple{1, 600, 30401, 1}, std::tuple{2, 980, 30402, 1}, std::tuple{3, 3280, 30403, 0}}) {
            charge.WriteInt(id);
            charge.WriteLong(need);
            charge.WriteInt(prize);
            charge.WriteInt(0);
            charge.WriteInt(0);
            charge.WriteShort(static_cast<std::int16_t>(state));
        }
        return charge;
    };
    const std::int64_t leftBefore = toWeekEnd();
    const Bytes chargeGot = ask(s, 1800, 26, daily);
    const std::int64_t leftAfter = toWeekEnd();
    bool answered = false;
    for (std::int64_t left = leftAfter; left <= leftBefore; ++left)
        answered = answered || chargeGot == concat(replyHead(1800, lastUid, 26, 0), chargeOf(left));
    EXPECT_TRUE(answered) << "the tiers, with the seconds between " << leftAfter << " and " << leftBefore;
    host::ByteBuffer sid;
    sid.WriteInt(1601);
    host::ByteBuffer login;
    login.WriteLong(3);
    // The banner names a large image the client ships, so the window shows one.
    login.WriteUTF("lag_huodong_shitu_banner002");
    EXPECT_TRUE(
        std::filesystem::is_directory(GAME_SOURCE_DIR "/assets/bundles/pic_lag_huodong_shitu_banner002"));
    login.WriteShort(3);
    for (const auto& [id, need, prize, state, info] :
         {std::tuple{1, 1, 30401, 1, "91305"}, std::tuple{2, 3, 30402, 1, "91306"},
          std::tuple{3, 7, 30403, 0, "91307"}}) {
        login.WriteInt(id);
        login.WriteLong(need);
        login.WriteInt(prize);
        login.WriteShort(static_cast<std::int16_t>(state));
        login.WriteUTF(info);
    }
    const Bytes loginGot = ask(s, 1800, 50, sid);
    EXPECT_EQ(loginGot, concat(replyHead(1800, lastUid, 50, 0), login));

    FrameSocket other = connected();
    createRole(other, "erin", "Erin");
    expectResultOnly(s, 4000, 5, 2, oneText("Erin"));
    expectResultOnly(s, 4000, 5, 9996, oneText(""));
    // A rename uses up the role's one rename card: the item push of the loss, then the reply.
    host::ByteBuffer cardUsed;
    cardUsed.WriteShort(30006);
    cardUsed.WriteShort(0);
    cardUsed.WriteBoolean(false);
    cardUsed.WriteShort(1);
    cardUsed.WriteInt(5720);
    cardUsed.WriteInt(1);
    EXPECT_EQ(ask(s, 4000, 5, oneText("大官人")), cardUsed.bytes());
    EXPECT_EQ(s.readFrame().value_or(Bytes{}), replyHead(4000, lastUid, 5, 0));
    expectResultOnly(other, 4000, 5, 2, oneText("大官人"));
    // Without a card the rename is refused and the name stays free for another role.
    expectResultOnly(s, 4000, 5, 200, oneText("小官人"));
    EXPECT_EQ(ask(other, 4000, 5, oneText("小官人")), cardUsed.bytes());
    EXPECT_EQ(other.readFrame().value_or(Bytes{}), replyHead(4000, lastUid, 5, 0));
}

// Sign-in and shop answers keep the role's counts and the stock: a second sign the same day and
// a purchase beyond what is left are refused and change nothing; each change comes as pushes
// before its reply.
TEST_F(SandboxServerTest, WelfareAndShopAnswersKeepCountsAndStock) {
    FrameSocket s = connected();
    createRole(s, "fay", "Fay");
    // The reply of a request, after the pushes it brings (counted by id).
    std::map<int, int> pushes;
    std::map<int, Bytes> lastPush;
    auto answer = [&](int block, int command, const host::ByteBuffer& fields) {
        const std::int32_t uid = nextUid++;
        EXPECT_TRUE(s.sendFrame(requestBody(block, uid, command, fields)));
        for (;;) {
            auto frame = s.readFrame();
            if (!frame || frame->size() < 2) return Bytes{};
            host::ByteBuffer head(*frame);
            const int id = static_cast<std::uint16_t>(head.ReadShort());
            if (id < 30000) return *frame;
            ++pushes[id];
            lastPush[id] = *frame;
        }
    };
    auto result = [](const Bytes& reply) {
        host::ByteBuffer b(reply);
        (void)b.ReadShort();  // id
        (void)b.ReadInt();    // unique id
        (void)b.ReadShort();  // reserved
        (void)b.ReadShort();  // command type
        return b.ReadShort();
    };
    // The gold push's last ten bytes: its reason and the new total.
    auto goldPushed = [&]() -> std::pair<int, std::int64_t> {
        const Bytes& push = lastPush[30004];
        if (push.size() < 10) return {-1, -1};
        host::ByteBuffer b(Bytes(push.end() - 10, push.end()));
        const int reason = b.ReadShort();
        return {reason, b.ReadLong()};
    };
    host::ByteBuffer sign;
    sign.WriteBoolean(false);
    EXPECT_EQ(result(answer(7600, 3, sign)), 0);
    EXPECT_EQ(pushes[30014], 2) << "signs this month and in all";
    EXPECT_EQ(pushes[30004], 0) << "the first day's tile (t_prize 100) holds no gold";
    ASSERT_EQ(pushes[30003], 1);
    host::ByteBuffer money(Bytes(lastPush[30003].end() - 8, lastPush[30003].end()));
    EXPECT_EQ(money.ReadLong(), 123'456'789 + 2'000) << "the sign's silver";
    EXPECT_EQ(result(answer(7600, 3, sign)), 9201);
    EXPECT_EQ(pushes[30014], 2);
    EXPECT_EQ(pushes[30003], 1) << "a refused sign gives nothing";
    EXPECT_EQ(result(answer(7600, 10, {})), 9203) << "one sign reaches no cumulative reward";

    EXPECT_EQ(result(answer(7800, 2, oneText("103,10"))), 9205);
    EXPECT_EQ(result(answer(7800, 2, oneText("101,1,103,10"))), 9205) << "all or nothing";
    for (const char* bad : {"", "103", "103,", "103,-1", "103,0", "x,1", "999,1", "103,1,"})
        EXPECT_EQ(result(answer(7800, 2, oneText(bad))), 9206) << bad;
    EXPECT_EQ(pushes[30006], 0) << "no item so far: the sign's tile is its silver alone";
    EXPECT_EQ(pushes[30004], 0) << "no gold taken by a refused purchase";
    EXPECT_EQ(result(answer(7800, 2, oneText("103,9"))), 0);
    EXPECT_EQ(pushes[30006], 1);
    EXPECT_EQ(pushes[30004], 1);
    EXPECT_EQ(goldPushed(), (std::pair<int, std::int64_t>{0, 8888 - 9 * 45}))
        << "nine at 45 gold, a spend";
    host::ByteBuffer list(answer(7800, 1, {}));
    expectHead(list, 7800, nextUid - 1, 1, 0);
    std::map<std::int32_t, std::int32_t> left;
    for (const game::p_shopItem& g : game::wire::readList<game::p_shopItem>(list))
        left[g.sid] = g.countRemain;
    EXPECT_EQ(left.at(103), 0);
    EXPECT_EQ(left.at(101), 99);
    EXPECT_EQ(result(answer(7800, 2, oneText("103,1"))), 9205) << "sold out";
}

TEST_F(SandboxServerTest, FestivalRechargeTiersAreClaimedOnceAndOnlyWhenReached) {
    FrameSocket s = connected();
    createRole(s, "fiona", "Fiona");
    host::ByteBuffer sid;
    sid.WriteInt(1801);
    // The total recharge: a 64-bit value, three tiers, the third above the value.
    const std::int64_t need[] = {6480, 6'480'000'000LL, 9'980'000'000LL};
    const std::int32_t prize[] = {30401, 30402, 30404};
    const std::int32_t extra[] = {30502, 0, 30504};
    std::int64_t countdown = 0;
    auto tiers = [&](std::int16_t firstState) {
        host::ByteBuffer b;
        b.WriteLong(6'480'000'000LL);
        b.WriteLong(countdown);
        b.WriteShort(3);
        for (int i = 0; i < 3; ++i) {
            b.WriteInt(i + 1);
            b.WriteLong(need[i]);
            b.WriteInt(prize[i]);
            b.WriteInt(extra[i]);
            b.WriteInt(0);
            b.WriteShort(i == 0 ? firstState : i == 1 ? 1 : 0);
            b.WriteInt(0);
        }
        return b;
    };
    // The countdown runs to the activities' end: two days before the sandbox's start day, a week on.
    const std::int64_t dayMs = 86'400'000;
    const std::int64_t before = nowMs();
    const Bytes first = ask(s, 1800, 54, sid);
    const std::int64_t endMs = (before / dayMs - 2 + 7) * dayMs;
    const std::size_t at = replyHead(1800, lastUid, 54, 0).size() + 8;
    ASSERT_GE(first.size(), at + 8);
    host::ByteBuffer sent(
        std::vector<std::uint8_t>(first.begin() + static_cast<std::ptrdiff_t>(at), first.end()));
    countdown = sent.ReadLong();
    EXPECT_LE(countdown, (endMs - before) / 1000);
    EXPECT_GE(countdown, (endMs - nowMs()) / 1000 - 1);
    EXPECT_GT(countdown, 4 * 86'400) << "more than four days of the week are left on its third day";
    EXPECT_EQ(first, concat(replyHead(1800, lastUid, 54, 0), tiers(1)));
    auto claimOf = [](std::int32_t awardid) {
        host::ByteBuffer b;
        b.WriteInt(1801);
        b.WriteInt(awardid);
        return b;
    };
    host::ByteBuffer award;
    // t_prize 30401 (2,000 gold, 5101x5, 5102x3) and the extra 30502 (1,500 gold, 5102x2).
    itemSamples::writeAward(
        award,
        {.gold = 3500, .items = {5101, 5, 5102, 5}, .menkeBookExp = {}, .menkeSkin = {}, .wifeSkin = {}});
    // The tier's gold and items are credited by their pushes before the reply.
    host::ByteBuffer gold;
    for (const int v : {30004, 0, 0}) gold.WriteShort(static_cast<std::int16_t>(v));
    gold.WriteLong(8888 + 3500);
    host::ByteBuffer items;
    items.WriteShort(30006);
    items.WriteShort(0);
    items.WriteBoolean(true);
    items.WriteShort(2);
    items.WriteInt(5101);
    items.WriteInt(5);
    items.WriteInt(5102);
    items.WriteInt(5);
    EXPECT_EQ(ask(s, 1800, 55, claimOf(1)), gold.bytes());
    EXPECT_EQ(s.readFrame().value_or(Bytes{}), items.bytes());
    EXPECT_EQ(s.readFrame().value_or(Bytes{}), concat(replyHead(1800, lastUid, 55, 0), award));
    expectResultOnly(s, 1800, 55, 9940, claimOf(1));  // taken already
    expectResultOnly(s, 1800, 55, 9943, claimOf(3));  // not reached
    const Bytes again = ask(s, 1800, 54, sid);
    EXPECT_EQ(again, concat(replyHead(1800, lastUid, 54, 0), tiers(2)));
}

}  // namespace
