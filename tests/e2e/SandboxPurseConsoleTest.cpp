// The sandbox's `purse` control command, which the road book reads: it tells what the server itself
// holds for the logged-in role (silver, gold, food, soldiers, the bag), moves with every gain and charge, and agrees
// with what the client's store holds after the pushes.

#include "ConsoleSession.h"

#include <regex>
#include <string>

namespace {

class SandboxPurseConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2ePurse", "钱袋主"); }

    // (silver, gold, count of item 1001) as the sandbox answers them; its food and soldiers in
    // `estate`.
    std::tuple<long long, long long, long long> purse(std::pair<long long, long long>* estate = nullptr) {
        const std::string answer = server.control("purse").value_or("");
        std::smatch m;
        EXPECT_TRUE(std::regex_search(
            answer, m,
            std::regex("^purse e2ePurse silver=(\\d+) gold=(\\d+) food=(\\d+) soldier=(\\d+) items=(\\S*)$")))
            << answer;
        if (m.empty()) return {-1, -1, -1};
        if (estate) *estate = {std::stoll(m[3].str()), std::stoll(m[4].str())};
        std::smatch item;
        const std::string items = m[5].str();
        long long pouches = 0;
        if (std::regex_search(items, item, std::regex("(^|,)1001:(\\d+)(,|$)"))) pouches = std::stoll(item[2].str());
        return {std::stoll(m[1].str()), std::stoll(m[2].str()), pouches};
    }
};

TEST_F(SandboxPurseConsoleTest, ThePurseTellsTheServersTotalsAndMovesWithEachGrant) {
    std::pair<long long, long long> estate;
    const auto [silver, gold, pouches] = purse(&estate);
    const auto info = state()["playerInfo"];
    EXPECT_EQ(silver, info["money"].get<long long>());
    EXPECT_EQ(gold, info["gold"].get<long long>());
    EXPECT_EQ(estate.first, info["food"].get<long long>());
    EXPECT_EQ(estate.second, info["soldier"].get<long long>());

    ASSERT_EQ(server.control("gold 25").value_or(""), "ok gold 25 1");
    ASSERT_EQ(server.control("money 300").value_or(""), "ok money 300 1");
    ASSERT_EQ(server.control("item 1001 4").value_or(""), "ok item 1001 4 1");
    run("wait 1");
    const auto [silver2, gold2, pouches2] = purse();
    EXPECT_EQ(silver2 - silver, 300);
    EXPECT_EQ(gold2 - gold, 25);
    EXPECT_EQ(pouches2 - pouches, 4);
    EXPECT_EQ(state()["playerInfo"]["gold"].get<long long>(), gold2);

    ASSERT_EQ(server.control("spend-gold 20").value_or(""), "ok spend-gold 20 1");
    EXPECT_EQ(std::get<1>(purse()), gold2 - 20);
    EXPECT_EQ(server.control("purse now").value_or(""), "error: purse");
}

}  // namespace
