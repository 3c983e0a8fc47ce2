// The sandbox's caravan trade over loopback: a trade spends the role's own silver (the purse every
// other road charges), and the prizes its reply shows are what arrives, by the gold, food and item
// pushes before the reply; a role without silver is refused with 20 and nothing moves. The cities
// and their prizes are the t_trade and t_prize rows of the --data directory; without them every
// trade request is refused and the log says why.

#include "e2e/SandboxSocketTest.h"

#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "client/message/trade/tradeMsgs.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Gains = std::vector<std::pair<std::int32_t, std::int32_t>>;

// What one request brought: the ids of the pushes before the reply in order, the last push of each
// id (positioned after its id and command type), and the reply (after its result).
struct TradeAnswer {
    std::vector<int> pushIds;
    std::map<int, host::ByteBuffer> pushes;
    host::ByteBuffer reply;

    // The new total of a silver, gold or food push (after its reason).
    std::int64_t total(int id) const {
        host::ByteBuffer b = pushes.at(id);
        (void)b.ReadShort();
        return b.ReadLong();
    }
    // The items of the item push, each a gain.
    Gains gains() const {
        host::ByteBuffer b = pushes.at(30006);
        EXPECT_TRUE(b.ReadBoolean()) << "a gain";
        Gains out;
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            const std::int32_t sid = b.ReadInt();
            out.emplace_back(sid, b.ReadInt());
        }
        return out;
    }
    // The lasting state of the state push: key and value.
    std::pair<std::int32_t, std::int32_t> state() const {
        host::ByteBuffer b = pushes.at(30014);
        const std::int32_t key = b.ReadInt();
        return {key, b.ReadInt()};
    }
};

class TradePurseSession : public test::SandboxSocketTest {
public:
    void TestBody() override {}
    using SandboxSocketTest::ask;
    using SandboxSocketTest::createRole;
    using SandboxSocketTest::pushedTotal;
    using SandboxSocketTest::server;
    using SandboxSocketTest::socket;

    // Each asks, then reads the pushes and the reply of that result.
    TradeAnswer trade(std::int16_t result = 0) {
        ask(2100, 2);
        return answer(2100, 2, result);
    }
    TradeAnswer oneKey(std::int32_t tradeSid, std::int16_t result = 0) {
        host::ByteBuffer f;
        f.WriteInt(tradeSid);
        ask(2100, 4, f);
        return answer(2100, 4, result);
    }
    TradeAnswer info(std::int16_t result = 0) {
        ask(2100, 1);
        return answer(2100, 1, result);
    }

private:
    TradeAnswer answer(int block, int command, std::int16_t result) {
        TradeAnswer a;
        for (;;) {
            const std::optional<test::Bytes> frame = socket.readFrame();
            if (!frame || frame->size() < 2) {
                ADD_FAILURE() << "no reply to " << block << "/" << command;
                return a;
            }
            const int id = (*frame)[0] << 8 | (*frame)[1];
            if (id < kFirstPushId) {
                a.reply = replyOf(frame, block, command, result);
                return a;
            }
            host::ByteBuffer b(*frame);
            (void)b.ReadShort();
            (void)b.ReadShort();
            a.pushIds.push_back(id);
            a.pushes[id] = b;
        }
    }
};

const std::vector<int> kWinPushes = {30003, 30004, 30008, 30006, 30014};

TEST(TradePurseSandboxTest, ATradeSpendsThePursesSilverAndCreditsThePrizesItsReplyShows) {
    TradePurseSession s;
    ASSERT_TRUE(s.server.start()) << s.server.log();
    ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
    s.createRole("trade-purse", "行商甲");

    TradeAnswer won = s.trade();
    EXPECT_EQ(won.pushIds, kWinPushes);
    // 123,456,789 less 3,000,000 / (1 + 3 atan((691,056 / 303,000 - 1) / 3)) = 1,357,191.
    EXPECT_EQ(won.total(30003), 122'099'598);
    // t_trade 10111's prizes, t_prize 3600 (20 gold, 50,000 food) and 3500 (item 5711 x1), on the
    // role's 8,888 gold and its estate's 99,999,999 food.
    EXPECT_EQ(won.total(30004), 8'908);
    EXPECT_EQ(won.total(30008), 100'049'999);
    EXPECT_EQ(won.gains(), (Gains{{5711, 1}}));
    EXPECT_EQ(won.state(), (std::pair<std::int32_t, std::int32_t>{10029, 10111}));
    EXPECT_TRUE(won.reply.ReadBoolean()) << "won";
    EXPECT_EQ(won.reply.ReadLong(), 1'357'191) << "the silver spent";
    EXPECT_EQ(won.reply.ReadLong(), 0) << "the city's silver after a loss";
    const auto standing = game::wire::read<game::p_trade>(won.reply);
    EXPECT_EQ(standing.playerName, "行商甲");
    EXPECT_EQ(standing.tradeScore, 1);
    EXPECT_EQ(standing.currentSid, 10112);
    EXPECT_EQ(standing.money, 3'300'000);
    const auto award = game::wire::read<game::p_award>(won.reply);
    EXPECT_EQ(award.gold, 20);
    EXPECT_EQ(award.food, 50'000);
    EXPECT_EQ(award.money, 0);
    EXPECT_EQ(award.itemList, (std::vector<std::int32_t>{5711, 1}));
    EXPECT_FALSE(won.reply.failed());
    EXPECT_EQ(won.reply.remaining(), 0u);

    // The silver left is the purse's: a grant of 1 adds to what the trade left.
    ASSERT_EQ(s.server.control("money 1").value_or(""), "ok money 1 1");
    EXPECT_EQ(s.pushedTotal(30003), 122'099'599);
}

TEST(TradePurseSandboxTest, AOneKeyTradeCreditsThePrizesOfEveryCityItWins) {
    TradePurseSession s;
    ASSERT_TRUE(s.server.start()) << s.server.log();
    ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
    s.createRole("trade-one-key", "行商乙");

    // Up to the city before 10114: 10111, 10112 and 10113.
    TradeAnswer won = s.oneKey(10114);
    EXPECT_EQ(won.pushIds, kWinPushes) << "one charge, then the prizes of all together";
    // 1,357,191 + 1,638,362 + 2,039,721 = 5,035,274 at intelligence 691,056.
    EXPECT_EQ(won.total(30003), 118'421'515) << "123,456,789 - 5,035,274";
    // Prizes 3600 + 3500, 3600 + 3501, 3601 + 3502: gold 20 + 20 + 30, food 50,000 + 50,000 +
    // 80,000, item 5711 x(1 + 2) and 5903 x1.
    EXPECT_EQ(won.total(30004), 8'958) << "8,888 + 70";
    EXPECT_EQ(won.total(30008), 100'179'999) << "99,999,999 + 180,000";
    EXPECT_EQ(won.gains(), (Gains{{5711, 3}, {5903, 1}}));
    EXPECT_EQ(won.state(), (std::pair<std::int32_t, std::int32_t>{10029, 10113}));
    const auto standing = game::wire::read<game::p_trade>(won.reply);
    EXPECT_EQ(standing.tradeScore, 3);
    EXPECT_EQ(standing.currentSid, 10114);
    EXPECT_EQ(standing.money, 4'200'000);
    const auto award = game::wire::read<game::p_award>(won.reply);
    EXPECT_EQ(award.gold, 70);
    EXPECT_EQ(award.food, 180'000);
    EXPECT_EQ(award.itemList, (std::vector<std::int32_t>{5711, 3, 5903, 1}));
    EXPECT_EQ(won.reply.ReadLong(), 5'035'274) << "the silver spent";
    EXPECT_EQ(won.reply.ReadShort(), 3) << "the cities won";
    EXPECT_FALSE(won.reply.failed());
    EXPECT_EQ(won.reply.remaining(), 0u);
}

TEST(TradePurseSandboxTest, WithoutSilverATradeIsRefusedWith20AndWithSilverAgainItIsWon) {
    TradePurseSession s;
    ASSERT_TRUE(s.server.start()) << s.server.log();
    ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
    s.createRole("trade-poor", "行商丙");
    ASSERT_EQ(s.server.control("silver 0").value_or(""), "ok silver 0 1");
    EXPECT_EQ(s.pushedTotal(30003), 0);

    TradeAnswer refused = s.trade(20);
    EXPECT_TRUE(refused.pushIds.empty()) << "a refusal charges and credits nothing";
    EXPECT_EQ(refused.reply.remaining(), 0u);
    TradeAnswer refusedOneKey = s.oneKey(10112, 20);
    EXPECT_TRUE(refusedOneKey.pushIds.empty());
    TradeAnswer standing = s.info();
    const auto still = game::wire::read<game::p_trade>(standing.reply);
    EXPECT_EQ(still.currentSid, 10111) << "nothing won";
    EXPECT_EQ(still.money, 3'000'000);
    EXPECT_EQ(still.tradeScore, 0);

    // The setter raises the silver as well: 2,000,000 pays the first city's 1,357,191.
    ASSERT_EQ(s.server.control("silver 2000000").value_or(""), "ok silver 2000000 1");
    EXPECT_EQ(s.pushedTotal(30003), 2'000'000);
    TradeAnswer won = s.trade();
    EXPECT_EQ(won.total(30003), 642'809) << "2,000,000 - 1,357,191";
    EXPECT_TRUE(won.reply.ReadBoolean());
}

// The one-key trade spends what is left of the purse city by city: 2,000,000 pays 10111's
// 1,357,191 but not 10112's 1,638,362 from the 642,809 left, so it wins the one city and gives
// that city's prizes alone (a trade that weighed each city against the whole purse would win two
// and pay for neither).
TEST(TradePurseSandboxTest, AOneKeyTradeWinsOnlyTheCitiesWhatIsLeftOfThePursePays) {
    TradePurseSession s;
    ASSERT_TRUE(s.server.start()) << s.server.log();
    ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
    s.createRole("trade-part", "行商戊");
    ASSERT_EQ(s.server.control("silver 2000000").value_or(""), "ok silver 2000000 1");
    EXPECT_EQ(s.pushedTotal(30003), 2'000'000);

    TradeAnswer won = s.oneKey(10114);
    EXPECT_EQ(won.total(30003), 642'809) << "2,000,000 - 1,357,191";
    EXPECT_EQ(won.total(30004), 8'908) << "10111's 20 gold on 8,888";
    EXPECT_EQ(won.total(30008), 100'049'999) << "10111's 50,000 food";
    EXPECT_EQ(won.gains(), (Gains{{5711, 1}}));
    const auto standing = game::wire::read<game::p_trade>(won.reply);
    EXPECT_EQ(standing.currentSid, 10112);
    const auto award = game::wire::read<game::p_award>(won.reply);
    EXPECT_EQ(award.gold, 20);
    EXPECT_EQ(award.itemList, (std::vector<std::int32_t>{5711, 1}));
    EXPECT_EQ(won.reply.ReadLong(), 1'357'191) << "the silver spent";
    EXPECT_EQ(won.reply.ReadShort(), 1) << "the cities won";
    EXPECT_EQ(won.reply.remaining(), 0u);
}

// A --data directory of its own: the shipped tables, with t_trade and t_prize replaced or taken.
std::filesystem::path tradeDataDir(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DIR) / "data/config", dir / "config",
                          std::filesystem::copy_options::recursive);
    return dir;
}

TEST(TradeTablesSandboxTest, TheCitiesAndTheirPrizesAreTheTablesOfTheDataDirectory) {
    const std::filesystem::path dir = tradeDataDir("sandbox-trade-tables");
    std::ofstream(dir / "config/t_trade.json")
        << R"({"columns": ["n_id", "n_name", "n_nextSid", "nl_prizeSid", "n_intelligence", "n_money",
                           "n_tradeScore", "|"],
               "rows": [[501, 5301, 502, [7, 8], 100, 1000, 2, 0], [502, 5302, 0, [8], 100, 2000, 1, 0]]})";
    std::ofstream(dir / "config/t_prize.json")
        << R"({"columns": ["n_sid", "|", "n_gold", "n_food", "nl_items"],
               "rows": [[7, "", 5, 7, [[6001, 2]]], [8, "", 0, 3, [[5711, 1], [6001, 1]]]]})";
    TradePurseSession s;
    ASSERT_TRUE(s.server.start({"--data", dir.string()})) << s.server.log();
    ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
    s.createRole("trade-tables", "行商丁");

    TradeAnswer first = s.info();
    const auto start = game::wire::read<game::p_trade>(first.reply);
    EXPECT_EQ(start.currentSid, 501);
    EXPECT_EQ(start.money, 1000);

    // 1,000 / (1 + 3 atan((691,056 / 100 - 1) / 3)) = 175; prizes 7 and 8: 5 gold, 7 + 3 food,
    // item 6001 x(2 + 1) and 5711 x1; two points.
    TradeAnswer won = s.trade();
    EXPECT_EQ(won.total(30003), 123'456'614) << "123,456,789 - 175";
    EXPECT_EQ(won.total(30004), 8'893) << "8,888 + 5";
    EXPECT_EQ(won.total(30008), 100'000'009) << "99,999,999 + 10";
    EXPECT_EQ(won.gains(), (Gains{{6001, 3}, {5711, 1}}));
    EXPECT_TRUE(won.reply.ReadBoolean());
    EXPECT_EQ(won.reply.ReadLong(), 175);
    (void)won.reply.ReadLong();
    const auto next = game::wire::read<game::p_trade>(won.reply);
    EXPECT_EQ(next.currentSid, 502);
    EXPECT_EQ(next.money, 2000);
    EXPECT_EQ(next.tradeScore, 2);

    // The last city (no next) stays, emptied; then everything is won.
    TradeAnswer last = s.trade();
    EXPECT_EQ(last.total(30003), 123'456'264) << "2,000 costs 350: 123,456,614 - 350";
    EXPECT_EQ(last.gains(), (Gains{{5711, 1}, {6001, 1}}));
    EXPECT_EQ(last.state(), (std::pair<std::int32_t, std::int32_t>{10029, 502}));
    TradeAnswer done = s.trade(9945);
    EXPECT_TRUE(done.pushIds.empty());
    std::filesystem::remove_all(dir);
}

TEST(TradeTablesSandboxTest, TablesThatCannotBeReadAreLoggedAndEveryTradeRequestRefused) {
    struct Case {
        const char* name;
        const char* file;     // the table written or taken
        std::string content;  // none: the file taken away
        std::string logged;
    };
    const Case cases[] = {
        {"no trade table", "t_trade.json", "", "t_trade.json cannot be read"},
        {"a column short", "t_trade.json",
         R"({"columns": ["n_id", "n_nextSid", "nl_prizeSid", "n_intelligence", "n_money"], "rows": []})",
         "t_trade.json lacks the column n_tradeScore"},
        {"a prize the prize table lacks", "t_prize.json",
         R"({"columns": ["n_sid", "n_gold", "n_food", "nl_items"], "rows": [[3600, 20, 50000, []]]})",
         "city 10111 names a prize t_prize lacks: 3500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = tradeDataDir("sandbox-trade-unread");
        std::filesystem::remove(dir / "config" / c.file);
        if (!c.content.empty()) std::ofstream(dir / "config" / c.file) << c.content;
        TradePurseSession s;
        ASSERT_TRUE(s.server.start({"--data", dir.string()})) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        s.createRole("trade-unread", "行商戊");
        EXPECT_TRUE(s.info(9999).pushIds.empty());
        EXPECT_TRUE(s.trade(9999).pushIds.empty());
        EXPECT_NE(s.server.log().find(c.logged), std::string::npos) << s.server.log();
        EXPECT_NE(s.server.log().find("every trade request is refused"), std::string::npos);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
