// The sandbox server's numbers agree with each other over loopback: the estate's caps follow the
// shipped level table to its last level, the promotion is weighed on the role's own totals (its
// retainers' power and count, its confidantes and children), and a retainer the role recruited
// is one it holds everywhere (the school takes it, the totals count it). The played household
// shows numbers a player could have; the 64-bit test values come only with `--wide-values`.

#include "e2e/SandboxSocketTest.h"

#include "client/message/chat/chatMsgs.h"
#include "client/message/records/childrenRecords.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class SandboxCoherenceTest : public test::SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        createRole("coherent", "表里如一");
    }
    struct Totals {
        std::int32_t level;
        std::int64_t power, intimacy;
        std::int32_t chapter, wives, guests, children, marriages;
        std::int64_t visits, fights;  // visits made, own-server arena missions sent
        std::int32_t titled;          // retainers above the first title
        bool operator==(const Totals&) const = default;
    };
    Totals totals() {
        ask(7000, 4);
        host::ByteBuffer b = reply(7000, 4);
        Totals t{};
        t.level = b.ReadInt();
        t.power = b.ReadLong();
        t.intimacy = b.ReadLong();
        t.chapter = b.ReadInt();
        t.wives = b.ReadInt();
        t.guests = b.ReadInt();
        t.children = b.ReadInt();
        t.marriages = b.ReadInt();
        t.visits = b.ReadLong();
        t.fights = b.ReadLong();
        t.titled = b.ReadInt();
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
        return t;
    }
    // The reply to the last request, past the pushes that come before it (a visit's vary).
    host::ByteBuffer replyAfterPushes(int block, int command) {
        const test::Bytes head = test::replyHead(block, uid, command, 0);
        for (int frames = 0; frames < 20; ++frames) {
            const std::optional<test::Bytes> frame = socket.readFrame();
            if (!frame) break;
            if (frame->size() >= head.size() && std::equal(head.begin(), head.end(), frame->begin())) {
                host::ByteBuffer b(*frame);
                for (std::size_t i = 0; i < head.size(); ++i) (void)b.ReadByte();
                return b;
            }
        }
        ADD_FAILURE() << "no reply to " << block << "/" << command;
        return host::ByteBuffer{};
    }
};

TEST_F(SandboxCoherenceTest, EstateAndAffairsCapsFollowTheLevelTableToItsLastLevel) {
    struct Case {
        int level;
        std::int32_t business, farm, soldier, affairs;
    };
    // Rows 1, 8, 13 and 100 of the level table; the levels only rise, as a role's do.
    const Case cases[] = {{1, 3, 3, 3, 3}, {8, 5, 5, 4, 4}, {13, 6, 6, 6, 6}, {100, 14, 14, 14, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(server.control("level " + std::to_string(c.level)).value_or(""),
                  "ok level " + std::to_string(c.level) + " 1");
        host::ByteBuffer level = push(30010);
        (void)level;
        // Ten hours: every counter regenerates to its cap.
        ASSERT_EQ(server.control("clock 36000").value_or(""), "ok clock 36000");
        ask(6000, 6);
        host::ByteBuffer estate = reply(6000, 6);
        std::int32_t counts[3] = {};
        for (std::int32_t& n : counts) {
            n = estate.ReadInt();
            (void)estate.ReadInt();  // its cooldown
        }
        EXPECT_EQ(counts[0], c.business);
        EXPECT_EQ(counts[1], c.farm);
        EXPECT_EQ(counts[2], c.soldier);
        ask(7000, 2);
        host::ByteBuffer affairs = reply(7000, 2);
        EXPECT_EQ(affairs.ReadShort(), c.affairs) << "maxCount";
        EXPECT_EQ(affairs.ReadShort(), c.affairs) << "count";
    }
}

TEST_F(SandboxCoherenceTest, PromotionTotalsAreTheRolesOwnAndARecruitCountsEverywhere) {
    // Ten retainers of 2,934,580 power together (one above the first title), seventeen
    // confidantes (云裳 among them), three children.
    EXPECT_EQ(totals(), (Totals{1, 2'934'580, 8'289, 1, 17, 10, 3, 0, 0, 0, 1}));

    // 1111 is not the role's: the school refuses him.
    host::ByteBuffer seat;
    seat.WriteInt(1111);
    seat.WriteShort(3);
    ask(1200, 3, seat);
    (void)reply(1200, 3, 9998);

    host::ByteBuffer recruit;
    recruit.WriteInt(300);
    recruit.WriteInt(1111);
    ask(1800, 25, recruit);
    (void)push(30006);  // the tokens spent
    (void)push(30024);  // the new retainer
    (void)push(30020);  // the role's power with him
    EXPECT_EQ(reply(1800, 25).ReadInt(), 1111);

    // A level-1 recruit of 1,200 + 1,100 + 1,000 + 900.
    EXPECT_EQ(totals(), (Totals{1, 2'938'780, 8'289, 1, 17, 11, 3, 0, 0, 0, 1}));
    ask(1200, 3, seat);
    (void)reply(1200, 3);
    ASSERT_EQ(server.control("clock 3600").value_or(""), "ok clock 3600");  // the study's hour
    host::ByteBuffer collect;
    collect.WriteInt(1111);
    ask(1200, 4, collect);
    host::ByteBuffer credited = push(30021);
    EXPECT_EQ(credited.ReadInt(), 1111);
    EXPECT_EQ(credited.ReadLong(), 1000) << "the recruit's book experience";
    EXPECT_EQ(credited.ReadLong(), 2000);
    host::ByteBuffer gain = reply(1200, 4);
    EXPECT_EQ(gain.ReadLong(), 1000);
    EXPECT_EQ(gain.ReadLong(), 2000);
}

TEST_F(SandboxCoherenceTest, PromotionTotalsCountTheVisitsTheArenaMissionsAndTheChapterReached) {
    // One visit, then the four left of the stamina at once.
    for (const std::int8_t all : {0, 1}) {
        host::ByteBuffer visit;
        visit.WriteByte(all);
        ask(7100, 2, visit);
        EXPECT_EQ(replyAfterPushes(7100, 2).ReadShort(), all ? 4 : 1) << "visits made";
    }
    // Two own-server arena missions; each ends its chain, and the rest is over after 2 s.
    for (int mission = 0; mission < 2; ++mission) {
        ASSERT_EQ(server.control("clock 3").value_or(""), "ok clock 3");
        host::ByteBuffer send;
        send.WriteByte(1);
        send.WriteLong(0);
        send.WriteInt(1101);
        ask(7700, 2, send);
        (void)replyAfterPushes(7700, 2);
        host::ByteBuffer fight;
        fight.WriteInt(1101);
        for (int f = 0; f < 3; ++f) {
            ask(7700, 3, fight);
            (void)replyAfterPushes(7700, 3);
        }
    }
    const Totals after = totals();
    EXPECT_EQ(after.visits, 5);
    EXPECT_EQ(after.fights, 2);
    EXPECT_EQ(after.chapter, 1) << "the first chapter: none cleared yet";

    // The second chapter's first wave.
    ASSERT_EQ(server.control("stage-wave 10211").value_or(""), "ok stage-wave 10211");
    EXPECT_EQ(totals().chapter, 2) << "a chapter's number, as the office gates count it";
    EXPECT_EQ(totals().visits, 5) << "asking again counts nothing";
}

TEST_F(SandboxCoherenceTest, AnAllianceTheRoleFoundsHasAnIdTheSearchTakes) {
    host::ByteBuffer found;
    for (const char* text : {"同心盟", "wx", "qq", "secret7", "欢迎"}) found.WriteUTF(text);
    found.WriteByte(0);
    ask(8100, 6, found);
    host::ByteBuffer gold = push(30004);
    (void)gold.ReadShort();
    EXPECT_EQ(gold.ReadLong(), 8888 - 2000);
    const std::int64_t id = reply(8100, 6).ReadLong();
    (void)push(30041);
    EXPECT_EQ(id, 8'888'000'000'001) << "past 32 bits";
    EXPECT_LE(std::to_string(id).size(), 13u) << "the search window takes thirteen digits";

    host::ByteBuffer search;
    search.WriteLong(id);
    ask(8100, 2, search);
    host::ByteBuffer alliance = reply(8100, 2);
    EXPECT_EQ(alliance.ReadLong(), id);
    EXPECT_EQ(alliance.ReadUTF(), "同心盟");
}

TEST_F(SandboxCoherenceTest, TheJoinedAllianceAndTheOwnServerAreOneEverywhere) {
    ASSERT_EQ(server.control("alliance join").value_or(""), "ok alliance join 1");
    (void)push(30037);
    constexpr std::int64_t kJoined = 9'007'199'254'741;  // 凌云阁, thirteen digits

    host::ByteBuffer search;
    search.WriteLong(kJoined);
    ask(8100, 2, search);
    host::ByteBuffer found = reply(8100, 2);
    EXPECT_EQ(found.ReadLong(), kJoined) << "the search finds the joined alliance by its id";
    EXPECT_EQ(found.ReadUTF(), "凌云阁");

    // The war's ranking: 凌云阁 and the own row on the own server 1, 醉仙楼 on server 12.
    ask(8100, 3);
    host::ByteBuffer ranking = reply(8100, 3);
    for (std::int16_t n = ranking.ReadShort(); n > 0 && !ranking.failed(); --n) {
        (void)ranking.ReadLong();
        (void)ranking.ReadUTF();
        (void)ranking.ReadUTF();
        for (int k = 0; k < 2; ++k) (void)ranking.ReadInt();
        (void)ranking.ReadLong();
        (void)ranking.ReadInt();
    }
    struct Fought {
        std::int64_t id;
        std::string name;
        std::int32_t server, score;
        bool operator==(const Fought&) const = default;
    };
    std::vector<Fought> fought(3);
    ASSERT_EQ(ranking.ReadShort(), 2);
    for (Fought& f : fought) {
        f.id = ranking.ReadLong();
        f.name = ranking.ReadUTF();
        f.server = ranking.ReadInt();
        f.score = ranking.ReadInt();
    }
    EXPECT_EQ(fought, (std::vector<Fought>{{kJoined, "凌云阁", 1, 3200},
                                           {5'500'000'000'001, "醉仙楼", 12, 2800},
                                           {kJoined, "凌云阁", 1, 3200}}));
    EXPECT_EQ(ranking.remaining(), 0u);

    // The war's log: the joined alliance under its own id on area 1, against area 27.
    host::ByteBuffer count;
    count.WriteInt(-1);
    ask(8100, 32, count);
    host::ByteBuffer log = reply(8100, 32);
    const std::int16_t meetings = log.ReadShort();
    ASSERT_EQ(meetings, 2);
    for (std::int16_t i = 0; i < meetings; ++i) {
        const std::int64_t winner = log.ReadLong();
        const std::int32_t winArea = log.ReadInt();
        const std::string winName = log.ReadUTF();
        (void)log.ReadLong();
        const std::int32_t loseArea = log.ReadInt();
        const std::string loseName = log.ReadUTF();
        (void)log.ReadLong();
        (void)log.ReadInt();
        const bool ownWon = winner == kJoined;
        EXPECT_EQ(ownWon ? winName : loseName, "凌云阁");
        EXPECT_EQ(ownWon ? winArea : loseArea, 1);
        EXPECT_EQ(ownWon ? loseArea : winArea, 27);
    }
}

// A raw connection to a sandbox started with options of the case's own.
class CoherenceSession : public test::SandboxSocketTest {
public:
    void TestBody() override {}
    using SandboxSocketTest::ask;
    using SandboxSocketTest::createRole;
    using SandboxSocketTest::push;
    using SandboxSocketTest::reply;
    using SandboxSocketTest::server;
    using SandboxSocketTest::socket;
};

TEST(SandboxWideValuesTest, TheHouseholdsTestValuesComeOnlyWithTheOption) {
    struct Case {
        std::vector<std::string> options;
        std::int64_t intimacy;  // every confidante's together: 1201's and the other sixteen's 5,089
        std::int64_t sonsForce;
        std::int64_t power;  // the ten retainers': 1101's and the other nine's 1,482,200
        std::int64_t firstForce;
    };
    const Case cases[] = {{{}, 8'289, 420, 2'934'580, 486'123},
                          {{"--wide-values"}, 5'000'005'089, 4'294'967'400, 13'701'481'580, 5'000'000'123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.empty() ? "played" : "wide");
        CoherenceSession s;
        ASSERT_TRUE(s.server.start(c.options)) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        s.createRole("household", "齐家");
        s.ask(7000, 4);
        host::ByteBuffer totals = s.reply(7000, 4);
        (void)totals.ReadInt();
        EXPECT_EQ(totals.ReadLong(), c.power);
        EXPECT_EQ(totals.ReadLong(), c.intimacy);
        s.ask(5000, 0);
        host::ByteBuffer list = s.reply(5000, 0);
        const auto children = game::wire::readList<game::p_children>(list);
        ASSERT_EQ(children.size(), 3u);
        EXPECT_EQ(children[0].name, "赵乾");
        EXPECT_EQ(children[0].fight, c.sonsForce);
        // 1101's force: the sum of its nine sources in the attribute breakdown.
        host::ByteBuffer first;
        first.WriteInt(1101);
        s.ask(3000, 5, first);
        host::ByteBuffer breakdown = s.reply(3000, 5);
        std::int64_t force = 0;
        for (int i = 0; i < 9; ++i) force += breakdown.ReadLong();
        EXPECT_EQ(force, c.firstForce);
    }
}

// A sandbox started on each of three data directories whose `file` (under config/) it cannot
// read: none at all, a file that is not JSON, and one holding `outOfOrder`; `check` gets each
// session connected, and the directory it was started with.
void onEachUnreadableTable(const std::string& file, const std::string& outOfOrder,
                           const std::function<void(CoherenceSession&, const std::string& dir)>& check) {
    const std::filesystem::path bad = std::filesystem::temp_directory_path() / ("sandbox-bad-" + file);
    std::filesystem::create_directories(bad / "config");
    struct Case {
        const char* name;
        std::string dir, content;  // no content: no file
    };
    const Case cases[] = {
        {"missing", (bad / "none").string(), ""},
        {"not JSON", bad.string(), "{\"columns\": [\"n_sid\""},
        {"a level out of order", bad.string(), outOfOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.content.empty()) std::ofstream(bad / "config" / file) << c.content;
        CoherenceSession s;
        ASSERT_TRUE(s.server.start({"--data", c.dir})) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        check(s, c.dir);
    }
    std::filesystem::remove_all(bad);
}

// A level table the sandbox cannot read is reported, and the first levels built in stand in:
// level 100 keeps the caps of level 7, the last of them, not the shipped 14.
TEST(SandboxLevelTableTest, AnUnreadableTableIsLoggedAndTheBuiltInLevelsStand) {
    const std::string outOfOrder =
        R"({"columns": ["n_sid", "n_exp", "n_businessCount", "n_farmCount", "n_soldierCount",
             "n_governmentCount", "n_governmentExp"], "rows": [[1, 10, 3, 3, 3, 3, 1], [3, 20, 9, 9, 9, 9, 1]]})";
    onEachUnreadableTable("t_newLevel.json", outOfOrder, [](CoherenceSession& s, const std::string& dir) {
        s.createRole("levels", "按级");
        ASSERT_EQ(s.server.control("level 100").value_or(""), "ok level 100 1");
        (void)s.push(30010);
        ASSERT_EQ(s.server.control("clock 36000").value_or(""), "ok clock 36000");
        s.ask(6000, 6);
        host::ByteBuffer estate = s.reply(6000, 6);
        std::vector<std::int32_t> counts;
        for (int i = 0; i < 3; ++i) {
            counts.push_back(estate.ReadInt());
            (void)estate.ReadInt();  // its cooldown
        }
        EXPECT_EQ(counts, (std::vector<std::int32_t>{5, 4, 4}));
        s.ask(7000, 2);
        EXPECT_EQ(s.reply(7000, 2).ReadShort(), 4) << "the affairs' maxCount";
        EXPECT_NE(s.server.log().find("level table " + dir + "/config/t_newLevel.json"), std::string::npos)
            << s.server.log();
    });
}

// A VIP table the sandbox cannot read is reported, and VIP 0's row stands for every level: at
// VIP 5 (4 joins and two seats to buy as shipped) the hall counts 3 joins and no seat is sold.
TEST(SandboxVipTableTest, AnUnreadableTableIsLoggedAndVipZerosRowStands) {
    const std::string outOfOrder =
        R"({"columns": ["n_sid", "n_partyBuyCount", "n_partyCreateCount", "n_partyJoinCount",
             "n_directBuyItemJoinParty"], "rows": [[0, 4, 999, 3, 0], [2, 19, 999, 4, 2]]})";
    onEachUnreadableTable("t_vip.json", outOfOrder, [](CoherenceSession& s, const std::string& dir) {
        s.createRole("vip-table", "无表客");
        ASSERT_EQ(s.server.control("vip 5").value_or(""), "ok vip 5 1");
        (void)s.push(30019);
        s.ask(1600, 2);
        EXPECT_EQ(s.reply(1600, 2).ReadShort(), 3) << "joins left";
        host::ByteBuffer one;
        one.WriteInt(1);
        s.ask(7800, 4, one);
        (void)s.reply(7800, 4, 9982);
        EXPECT_NE(s.server.log().find("VIP table " + dir + "/config/t_vip.json"), std::string::npos)
            << s.server.log();
    });
}

// The arena prices ending its rest with the global table's row 92; a table that is missing or
// lacks a row the sandbox prices with is reported, and the shipped 10 gold a minute stands in.
TEST(SandboxGlobalTableTest, TheArenaRestIsPricedByTheTableOrTheBuiltInRows) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sandbox-global-table";
    std::filesystem::create_directories(dir / "config");
    const std::string columns = R"({"columns": ["n_sid", "|", "value", "|"], "rows": [)";
    struct Case {
        const char* name;
        std::string dir, content;  // no content: no file
        std::int64_t goldAfter;
        bool logged;
    };
    const Case cases[] = {
        // Every row the sandbox prices with, the arena's rest at 7 a minute, the others as shipped.
        {"read", dir.string(),
         columns + R"([92, "", "7", ""], [122, "", "1", ""], [123, "", "10", ""], [130, "", "50", ""],
                      [253, "", "20", ""], [13, "", "12000", ""], [50, "", "2000", ""],
                      [86, "", "20,40,80", ""], [87, "", "20,40,80", ""], [88, "", "20,40,80", ""],
                      [89, "", "20,40,80", ""], [90, "", "20,40,80", ""], [91, "", "100,200,300", ""],
                      [103, "", "100,200,400,800,1600", ""], [104, "", "6001,50", ""], [108, "", "100", ""],
                      [111, "", "6001,1", ""], [112, "", "6001,5", ""], [113, "", "6001,10", ""], [263, "", "2,3,4,5", ""]]})",
         8888 - 7, false},
        {"missing", (dir / "none").string(), "", 8888 - 10, true},
        {"a row short", dir.string(), columns + R"([92, "", "7", ""]]})", 8888 - 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.content.empty()) std::ofstream(dir / "config/t_global.json") << c.content;
        CoherenceSession s;
        ASSERT_TRUE(s.server.start({"--data", c.dir})) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        s.createRole("rest", "休整");
        s.ask(7700, 1);
        EXPECT_EQ(s.reply(7700, 1).ReadInt(), 2) << "a 2-second rest: one started minute";
        s.ask(7700, 11);
        host::ByteBuffer gold = s.push(30004);
        (void)gold.ReadShort();
        EXPECT_EQ(gold.ReadLong(), c.goldAfter);
        (void)s.reply(7700, 11);
        // The school's and the welfare's numbers come from the same file and log their own lines.
        EXPECT_EQ(s.server.log().find("t_global.json: ") != std::string::npos &&
                      s.server.log().find("; the built-in rows stay") != std::string::npos,
                  c.logged)
            << s.server.log();
    }
    std::filesystem::remove_all(dir);
}

TEST(SandboxPackSaleTest, ThePackOfTheActivitiesWeekSellsInItsWeekOnly) {
    struct Case {
        std::vector<std::string> options;
        std::int16_t result;
    };
    // The default week is under way; a week pinned to 2020 ended long ago: refused as past its sale.
    const Case cases[] = {{{}, 0}, {{"--epoch-day", "2020-01-06"}, 9208}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CoherenceSession s;
        ASSERT_TRUE(s.server.start(c.options)) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        s.createRole("shopper", "买家");
        host::ByteBuffer buy;
        buy.WriteUTF("201,1");
        s.ask(7800, 2, buy);
        if (c.result == 0) {
            host::ByteBuffer gold = s.push(30004);
            (void)gold.ReadShort();
            EXPECT_EQ(gold.ReadLong(), 8888 - 68) << "the pack's price taken";
            (void)s.push(30006);
        }
        EXPECT_EQ(s.reply(7800, 2, c.result).remaining(), 0u);
        s.ask(7800, 1);
        host::ByteBuffer shop = s.reply(7800, 1);
        const std::int16_t n = shop.ReadShort();
        std::int32_t left = -1;
        for (std::int16_t i = 0; i < n && !shop.failed(); ++i) {
            const std::int32_t sid = shop.ReadInt();
            for (std::int16_t k = shop.ReadShort(); k > 0; --k) (void)shop.ReadInt();
            const std::int32_t remain = shop.ReadInt();
            if (sid == 201) left = remain;
            for (int f = 0; f < 2; ++f) (void)shop.ReadInt();  // start, end
            (void)shop.ReadUTF();                              // name
            (void)shop.ReadShort();                            // currency
            for (int f = 0; f < 2; ++f) (void)shop.ReadFloat();
            (void)shop.ReadByte();   // type
            (void)shop.ReadShort();  // minVipLevel
            (void)shop.ReadUTF();    // bigType
            (void)shop.ReadInt();    // gmLevel
        }
        EXPECT_EQ(left, c.result == 0 ? 0 : 1) << "bought once, or still unsold";
    }
}

}  // namespace

namespace {

// A chat line's sender opens his own card: the card the sandbox answers for the line's sender id
// bears the line's name, on every page of the own server's history.
TEST_F(SandboxCoherenceTest, AChatSendersCardIsHisOwn) {
    std::int64_t before = 9'000'000'000'000;
    std::vector<std::string> checked;
    for (int page = 0; page < 4; ++page) {
        host::ByteBuffer f;
        f.WriteLong(before);
        ask(7200, 2, f);
        host::ByteBuffer b = reply(7200, 2);
        const auto lines = game::wire::readList<game::p_chatMessageFields>(b);
        if (lines.empty()) break;
        for (const game::p_chatMessageFields& line : lines) {
            if (line.sendPlayerId == 0) continue;  // a notice
            host::ByteBuffer asked;
            asked.WriteLong(line.sendPlayerId);
            asked.WriteInt(1);
            ask(1800, 47, asked);  // the card the chat's name opens
            host::ByteBuffer card = reply(1800, 47);
            (void)card.ReadLong();  // id
            (void)card.ReadInt();   // server
            (void)card.ReadInt();   // its display number
            EXPECT_EQ(card.ReadUTF(), line.sendName) << line.sendPlayerId;
            checked.push_back(line.sendName);
        }
        before = lines.front().sendTime;
    }
    EXPECT_NE(std::find(checked.begin(), checked.end(), "钱御史"), checked.end());
    EXPECT_NE(std::find(checked.begin(), checked.end(), "赵侍郎"), checked.end());
}

}  // namespace
