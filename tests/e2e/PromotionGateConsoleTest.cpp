// The office gate of the stages through the console of the real client against the sandbox: a
// new role stands in chapter 1, so office 1's condition asks for one chapter cleared and shows
// none cleared yet.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

using test::has;

class PromotionGateConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eGate", "闯关官"); }

    // The lines of office 1's third condition (level, power, then the chapters cleared).
    std::vector<std::string> chapterCondition() {
        run("tap UIHouse uiZhuchengDing/btnTouxiang");
        run("wait 1");
        run("tap UIPlayerInfo nodeWindow/btnShengGuan");
        run("wait 1");
        return client.command("tree UIPlayerInfo nodeOfficer/nodeCondition3");
    }
};

TEST_F(PromotionGateConsoleTest, TheChapterConditionCountsTheChaptersCleared) {
    auto tree = chapterCondition();
    std::string shown;
    for (const std::string& l : tree) shown += l + "\n";
    EXPECT_TRUE(has(tree, "txtLabel [Text] \"通关第1章\"")) << shown;
    EXPECT_TRUE(has(tree, "txtValue [Text] \"0/1\"")) << shown;
}

}  // namespace
