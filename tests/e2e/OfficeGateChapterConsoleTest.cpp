// The office gate of grade 3 through the console of the real client against the sandbox: it asks
// for the third chapter reached, so the profile reads two chapters to clear, and counts the
// chapters the player has cleared on the campaign's road.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

class OfficeGateChapterConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eGateThree", "三章官"); }

    // Office 3's third condition (level, power, then the chapters cleared), after the promotion
    // to it (its level push has the totals asked for again).
    std::string chapterConditionAtOfficeThree() {
        EXPECT_EQ(server.control("grade 3").value_or("").rfind("ok grade 3", 0), 0u);
        run("wait 1");
        run("tap UIHouse uiZhuchengDing/btnTouxiang");
        run("wait 1");
        run("tap UIPlayerInfo nodeWindow/btnShengGuan");
        run("wait 1");
        std::string shown;
        for (const std::string& l : client.command("tree UIPlayerInfo nodeOfficer/nodeCondition3"))
            shown += l + "\n";
        return shown;
    }
};

TEST_F(OfficeGateChapterConsoleTest, AtTheFirstChapterNoneOfTheTwoIsCleared) {
    const std::string shown = chapterConditionAtOfficeThree();
    EXPECT_NE(shown.find("txtLabel [Text] \"通关第2章\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("txtValue [Text] \"0/2\""), std::string::npos) << shown;
}

TEST_F(OfficeGateChapterConsoleTest, TheThirdChaptersFirstWaveHasBothCleared) {
    ASSERT_EQ(server.control("stage-wave 10311").value_or(""), "ok stage-wave 10311");
    const std::string shown = chapterConditionAtOfficeThree();
    EXPECT_NE(shown.find("txtLabel [Text] \"通关第2章\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("txtValue [Text] \"2/2\""), std::string::npos) << shown;
}

}  // namespace
