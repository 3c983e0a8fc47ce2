// The residence's activity strip through the console of the real client against the sandbox: a
// rank rush starts (re-list push), reaches its award period flagged (step and state pushes) and
// ends, and the strip shows each phase.

#include "ConsoleSession.h"

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace {

class ActivityConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eActivity", "冲榜官"); }

    // The strip's item that carries the personal rank-rush label, as its tree lines.
    std::vector<std::string> rankRushItem() {
        const std::vector<std::string> lines =
            client.command("tree UIHouse nodeView/nodeActivity/listActivity");
        std::vector<std::string> item;
        std::vector<std::string> current;
        std::size_t itemIndent = std::string::npos;
        auto flush = [&] {
            for (const std::string& l : current)
                if (l.find("\"个人冲榜\"") != std::string::npos) item = current;
            current.clear();
        };
        for (const std::string& line : lines) {
            const std::size_t indent = line.find_first_not_of(' ');
            if (indent == std::string::npos) continue;
            const bool isItem = line.compare(indent, 10, "nodePrefab") == 0;  // the strip's cells
            if (isItem && (itemIndent == std::string::npos || indent == itemIndent)) {
                flush();
                itemIndent = indent;
            } else if (itemIndent != std::string::npos && indent <= itemIndent) {
                flush();
                continue;
            }
            if (itemIndent != std::string::npos) current.push_back(line);
        }
        flush();
        return item;
    }
    // Whether the item's red dot shows.
    static bool red(const std::vector<std::string>& item) {
        for (const std::string& l : item) {
            const std::size_t at = l.find_first_not_of(' ');
            if (at != std::string::npos && l.compare(at, 6, "imgRed") == 0)
                return l.find("(hidden)") == std::string::npos;
        }
        return false;
    }
    std::vector<std::int64_t> rankRushes() {
        std::vector<std::int64_t> out;
        const nlohmann::json s = state();
        for (const auto& e : s["activityData"]["ranklist"]) out.push_back(e["sid"].get<std::int64_t>());
        return out;
    }
    // Moves the sandbox's activity clock on (by seconds, or to the week's end) and lets the client
    // take in what it pushes, until the rush 108 is in the step the client should then show (or a
    // time-out).
    void advance(const std::string& by, int wantState) {
        const auto answer = server.control("activity " + by);
        ASSERT_TRUE(answer && answer->rfind("ok activity", 0) == 0) << (answer ? *answer : "no answer");
        run("wait 2");
        settle([&] {
            const nlohmann::json rushes = state()["activityData"]["ranklist"];
            for (const auto& r : rushes)
                if (r["sid"] == 108 && r["curState"] == wantState &&
                    (wantState != 2 || r["cangetrankaward"] == true))
                    return true;
            return false;
        });
    }
};

TEST_F(ActivityConsoleTest, TheStripFollowsARankRushThatStartsIsFlaggedAndEnds) {
    run("wait 1");
    ASSERT_EQ(rankRushes(), (std::vector<std::int64_t>{107}));
    std::vector<std::string> item = rankRushItem();
    ASSERT_FALSE(item.empty()) << client.log();
    EXPECT_FALSE(red(item));

    advance("end", 1);  // 108 starts as the week ends: the client lists again
    EXPECT_EQ(rankRushes(), (std::vector<std::int64_t>{107, 108}));
    item = rankRushItem();
    ASSERT_FALSE(item.empty());
    EXPECT_FALSE(red(item));

    advance("120", 2);  // its award period, flagged
    const nlohmann::json s = state();
    EXPECT_EQ(s["activityData"]["ranklist"][1]["curState"], 2);
    EXPECT_EQ(s["activityData"]["ranklist"][1]["cangetrankaward"], true);
    EXPECT_TRUE(red(rankRushItem())) << client.log();

    advance("120", 3);  // ended: the strip is back to the rush 107, unflagged
    EXPECT_EQ(state()["activityData"]["ranklist"][1]["curState"], 3);
    item = rankRushItem();
    ASSERT_FALSE(item.empty());
    EXPECT_FALSE(red(item));
}

// Past the week's end the rank rush 107 is in its award days: its row on the list reads the time
// left to take the award, as its window does, not a settlement countdown run out.
TEST_F(ActivityConsoleTest, PastTheWeeksEndTheRankRushListReadsTheAwardDaysAsItsWindowDoes) {
    run("wait 1");
    passTheWeeksEnd();
    run("wait 2");
    settle([&] { return state()["activityData"]["ranklist"][0]["curState"] == 2; });
    EXPECT_EQ(state()["activityData"]["ranklist"][0]["curState"], 2);
    run("tap UIHouse " + stripIcon("个人冲榜"));
    run("wait 1");
    ASSERT_TRUE(open("UIChongBangMain")) << client.log();
    const std::string row = "nodeWindow/list/View/Content/nodePrefab[0]";
    const std::vector<std::string> listLine = client.command("tree UIChongBangMain " + row + "/txtCountdown");
    ASSERT_FALSE(listLine.empty());
    std::smatch listHours;
    ASSERT_TRUE(std::regex_match(listLine[0], listHours,
                                 std::regex(R"(txtCountdown \[Text\] "领奖剩余：(\d+):\d\d:\d\d")")))
        << listLine[0];
    run("tap UIChongBangMain " + row + "/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIChongBangGeRen")) << client.log();
    const std::vector<std::string> windowLine = client.command("tree UIChongBangGeRen nodeWindow/txtCountdown");
    ASSERT_FALSE(windowLine.empty());
    std::smatch windowHours;
    ASSERT_TRUE(std::regex_match(windowLine[0], windowHours,
                                 std::regex(R"(txtCountdown \[Text\] "领奖剩余时间:(\d+):\d\d:\d\d")")))
        << windowLine[0];
    EXPECT_EQ(listHours[1].str(), windowHours[1].str());
}

// A player claims the personal rank rush 107 (once its week ended) and the first daily recharge
// tier, each from its strip icon, and the sandbox refuses a second claim of the tier.
TEST_F(ActivityConsoleTest, ARankRushAwardAndARechargeTierAreClaimedFromTheStrip) {
    run("wait 1");
    passTheWeeksEnd();  // the rush settles at its week's end
    const std::string rush = stripIcon("个人冲榜");
    ASSERT_FALSE(rush.empty()) << client.log();
    run("tap UIHouse " + rush);
    run("wait 1");
    ASSERT_TRUE(open("UIChongBangMain")) << client.log();
    run("tap UIChongBangMain nodeWindow/list/View/Content/nodePrefab[0]/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIChongBangGeRen")) << client.log();
    run("tap UIChongBangGeRen nodeWindow/btnAward");
    run("wait 1");
    const std::vector<std::string> claimed = client.command("tree UIChongBangGeRen nodeWindow/btnAward");
    ASSERT_FALSE(claimed.empty());
    EXPECT_NE(claimed.front().find("(hidden)"), std::string::npos) << "the award button hides once claimed";
    run("tap UIChongBangGeRen nodeWindow/btnClose");
    run("tap UIChongBangMain nodeWindow/btnClose");
    run("wait 1");

    const std::string charge = stripIcon("充值奖励");
    ASSERT_FALSE(charge.empty()) << client.log();
    run("tap UIHouse " + charge);
    run("wait 1");
    ASSERT_TRUE(open("UIRechargeActivity")) << client.log();
    const std::string tier = "nodeWindow/panel1/list/View/Content/nodePrefab[0]";
    run("tap UIRechargeActivity " + tier + "/btnGet");
    run("wait 1");
    const std::vector<std::string> got = client.command("tree UIRechargeActivity " + tier + "/imgGot");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().find("(hidden)"), std::string::npos) << "the tier shows claimed";
    EXPECT_EQ(state()["activityData"]["details"]["rechargeData"]["awardlist"][0]["iscollect"], 2);
}

// The recharge activity's tiers count down to the activities' end as the world's clock reads it:
// moved to ten and a half hours before the week's end, the daily and the days tabs' rows read ten
// hours and some, not three days whatever the clock.
TEST_F(ActivityConsoleTest, TheRechargeTiersCountDownToTheWeeksEndOnTheWorldsClock) {
    run("wait 1");
    const auto now = std::chrono::system_clock::now();
    const auto weekEnd = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{5};
    const std::string on = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(weekEnd - now).count() - (10 * 3600 + 30 * 60));
    ASSERT_EQ(server.control("clock " + on).value_or(""), "ok clock " + on);
    run("tap UIHouse " + stripIcon("充值奖励"));
    run("wait 1");
    ASSERT_TRUE(open("UIRechargeActivity")) << client.log();
    const std::regex tenHoursLeft(R"(txtCountdown \[Text\] "剩余时间：10:(29|30):\d\d")");
    const auto rowCountdown = [&](const std::string& panel) {
        const std::vector<std::string> lines = client.command(
            "tree UIRechargeActivity nodeWindow/" + panel + "/list/View/Content/nodePrefab[0]/txtCountdown");
        return lines.empty() ? std::string() : lines.front();
    };
    const std::string daily = rowCountdown("panel1");
    EXPECT_TRUE(std::regex_match(daily, tenHoursLeft)) << daily;
    run("tap UIRechargeActivity nodeWindow/tab3");
    run("wait 1");
    const std::string days = rowCountdown("panel3");
    EXPECT_TRUE(std::regex_match(days, tenHoursLeft)) << days;
}

}  // namespace
