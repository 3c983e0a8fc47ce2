// The sandbox server's monthly sign-in over loopback: a make-up costs the gold the sign-in window
// asks (50, 100, then 200 a make-up in a month) before it gives the day's reward, a role that
// cannot pay is refused with 17 and nothing changes, and every sign gives the one award its tile shows.

#include "e2e/SandboxCallTest.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using test::Gold;
using test::Seen;

class SignInSandboxTest : public test::SandboxCallTest {
protected:
    static host::ByteBuffer repair(bool makeUp) {
        host::ByteBuffer f;
        f.WriteBoolean(makeUp);
        return f;
    }
};

TEST_F(SignInSandboxTest, AMakeUpCostsTheWindowsPriceAndIsRefusedWhenShortOfGold) {
    // Three make-ups after today's sign need the fourth day of the month or later.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    if (utc.tm_mday < 4) {
        const std::string shift = std::to_string((4 - utc.tm_mday) * 86400);
        ASSERT_EQ(server.control("clock " + shift), "ok clock " + shift);
    }
    createRole("signer", "补签人");

    Seen early = call(7600, 3, repair(true));
    EXPECT_EQ(early.result, 9202) << "nothing to make up before today's sign";
    nothingMoved(early);

    // Each day's tile is a t_prize row (100 on), doubled only from the VIP level it names; this
    // role is VIP 0. A tile shows one award box, so a day gives that one award: 2,000 silver.
    Seen sign = call(7600, 3, repair(false));
    ASSERT_EQ(sign.result, 0);
    EXPECT_TRUE(sign.gold.empty()) << "the tile holds no gold";
    EXPECT_TRUE(sign.items.empty()) << "nor any item beside its box";
    ASSERT_EQ(sign.silver.size(), 1U);
    EXPECT_EQ(held(5952), 5);

    Seen first = call(7600, 3, repair(true));
    ASSERT_EQ(first.result, 0);
    EXPECT_EQ(first.gold, (Gold{{0, 8888 - 50}})) << "the price";
    EXPECT_TRUE(first.items.empty());
    ASSERT_EQ(first.silver.size(), 1U);
    EXPECT_EQ(first.silver.back() - sign.silver.back(), 2000) << "the second day's tile";
    EXPECT_EQ(first.states.front(), (std::pair<std::int32_t, std::int32_t>{12002, 1}));
    Seen second = call(7600, 3, repair(true));
    ASSERT_EQ(second.result, 0);
    EXPECT_EQ(second.gold, (Gold{{0, 8838 - 100}}));
    ASSERT_EQ(second.silver.size(), 1U);
    EXPECT_EQ(second.silver.back() - first.silver.back(), 2000);

    ASSERT_EQ(server.control("spend-gold 8700"), "ok spend-gold 8700 1");
    (void)socket.readFrame();  // its gold push
    Seen refused = call(7600, 3, repair(true));
    EXPECT_EQ(refused.result, 17) << "38 gold of 200";
    nothingMoved(refused);

    ASSERT_EQ(server.control("gold 162"), "ok gold 162 1");
    (void)socket.readFrame();
    Seen third = call(7600, 3, repair(true));
    ASSERT_EQ(third.result, 0);
    EXPECT_EQ(third.gold, (Gold{{0, 0}}));
    EXPECT_EQ(third.states.front(), (std::pair<std::int32_t, std::int32_t>{12002, 3}));
    ASSERT_EQ(third.silver.size(), 1U);
    EXPECT_EQ(third.silver.back() - second.silver.back(), 2000);
}

// A sandbox started on a data directory of its own: the make-up prices and the wheel's costs are
// the tables' there; without the tables the built-in ones stay and the log says so.
class ShippedCostsSandboxTest : public test::SandboxCallTest {
protected:
    void SetUp() override {}
    void startOn(const std::string& dir) {
        ASSERT_TRUE(server.start({"--data", dir})) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }
    static std::string dataDir(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "config");
        return dir.string();
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream out(path);
        out << text;
    }
    void makeUpCosts(std::int64_t first, std::int64_t second) {
        ASSERT_EQ(call(7600, 3, repair(false)).result, 0);
        EXPECT_EQ(call(7600, 3, repair(true)).gold, (Gold{{0, 8888 - first}}));
        EXPECT_EQ(call(7600, 3, repair(true)).gold, (Gold{{0, 8888 - first - second}}));
    }
    static host::ByteBuffer repair(bool makeUp) {
        host::ByteBuffer f;
        f.WriteBoolean(makeUp);
        return f;
    }
    static host::ByteBuffer count(std::int32_t n) {
        host::ByteBuffer f;
        f.WriteInt(n);
        return f;
    }
    // Three make-ups need the third day of the month or later.
    void toTheThirdDay() {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        gmtime_r(&now, &utc);
        if (utc.tm_mday >= 3) return;
        const std::string shift = std::to_string((3 - utc.tm_mday) * 86400);
        ASSERT_EQ(server.control("clock " + shift), "ok clock " + shift);
    }
};

TEST_F(ShippedCostsSandboxTest, TheMakeUpPricesAndWheelCostsAreTheDataDirectorysTables) {
    const std::string dir = dataDir("costs-own-tables");
    write(dir + "/config/t_global.json", R"({"columns": ["n_sid", "|", "value", "|"],
        "rows": [[97, "", "0,0", ""], [98, "", "70,140", ""]]})");
    write(dir + "/config/t_lottery.json", R"({"columns": ["n_id", "|", "nl_giftGroup", "nl_cost"],
        "rows": [[1, "", [], [7401, 5, 5]], [2, "", [], [7401, 50, 50]]]})");
    startOn(dir);
    toTheThirdDay();
    createRole("tables", "读表官");
    makeUpCosts(70, 140);
    Seen draw = call(4500, 1, count(5));
    ASSERT_EQ(draw.result, 0);
    EXPECT_EQ(draw.items.front(), (std::pair<bool, test::Items>{false, {{7401, 5}}}));
    EXPECT_EQ(held(7401), 5);
    EXPECT_NE(server.log().find("make-up prices: 70,140 gold from " + dir), std::string::npos)
        << server.log();
}

TEST_F(ShippedCostsSandboxTest, WithoutTheTablesTheBuiltInCostsStayAndTheLogSaysSo) {
    const std::string dir = dataDir("costs-no-tables");
    write(dir + "/config/t_lottery.json", R"({"columns": ["n_id", "nl_cost"], "rows": [[1, [7402, 5]]]})");
    startOn(dir);
    toTheThirdDay();
    createRole("builtin", "内置官");
    makeUpCosts(50, 100);
    Seen draw = call(4500, 1, count(10));
    ASSERT_EQ(draw.result, 0);
    EXPECT_EQ(draw.items.front(), (std::pair<bool, test::Items>{false, {{7401, 10}}}));
    const std::string log = server.log();
    EXPECT_NE(log.find("t_global.json: cannot be read; the built-in make-up prices stay"), std::string::npos)
        << log;
    EXPECT_NE(
        log.find("t_lottery.json: row 1 has no cost of item 7401; the built-in wheel costs 10 and 100 stay"),
        std::string::npos);
}

}  // namespace
