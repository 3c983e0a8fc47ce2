// The residence and the main city as a player reads them at the levels where their gates turn
// (the start, the trade's 36, 40 and the top of the sample levels): every line of both scenes
// reads as meant; the session's own check fails on a raw tag, a nil key or the unknown error.

#include "ConsoleSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScenesReadableConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eScenes", "观景官"); }
    // The whole tree of a scene window, answered in full.
    void readScene(const std::string& window, int level) {
        const std::vector<std::string> tree = client.command("tree " + window);
        ASSERT_FALSE(tree.empty());
        EXPECT_EQ(tree.back(), "ok") << window << " at level " << level;
        EXPECT_GT(tree.size(), 10u) << window << " at level " << level;
    }
};

TEST_F(ScenesReadableConsoleTest, BothScenesReadAsMeantAtEachGateLevel) {
    for (int level : {1, 36, 40, 60}) {
        const std::string answer = server.control("level " + std::to_string(level)).value_or("");
        ASSERT_EQ(answer.rfind("ok level " + std::to_string(level), 0), 0u) << answer;
        run("wait 1");
        readScene("UIHouse", level);
        run("tap UIHouse uiZhuchengdi/btnSwitch");
        run("wait 1");
        ASSERT_TRUE(open("UIMainCity")) << client.log();
        readScene("UIMainCity", level);
        run("tap UIMainCity uiZhuchengdi/btnSwitch");
        run("wait 1");
        ASSERT_TRUE(open("UIHouse")) << client.log();
    }
}

}  // namespace
