// Promotion readiness against the shipped office table: each grade's own requirements decide,
// 64-bit power included, a requirement the office does not have is ignored, and the top office
// is never highlighted; RefreshPlayerUpgrade goes out only when the verdict changes.

#include "EstateTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/message/player/governmentMsgs.h"

namespace {

using Totals = game::sc_GET_GOVERNMENT_LV_INFO;

// Totals of a level, power and chapter, nothing else.
Totals levelPowerChapter(std::int32_t level, std::int64_t power, std::int32_t chapter) {
    // The fields not set here keep the defaults of the message type, so a case built this way
    // should name a grade that asks for nothing beyond these three.
    Totals t;
    t.newLevel = level;
    t.power = power;
    t.chapterSid = chapter;
    return t;
}

class PromotionReadinessTest : public estatetest::WindowTest {
protected:
    // Listens from construction on, so the broadcast caused by the very first reply is counted
    // too.
    PromotionReadinessTest() {
        game::eventMgr->registerEvent(game::EventType::RefreshPlayerUpgrade,
                                      [this](const game::EventParams&) { ++upgrades; });
    }
    // Starts the promotion check and then delivers the totals as the 7000/4 reply. The write order
    // and the widths must match the decoder's: power, wifeIntimacy, xunFangCount and
    // yaMenFightCount are 64-bit, the rest 32-bit.
    void answer(const Totals& t) {
        game::gameDataManager->initLevelUpData();
        reply(7000, 4, [&](host::ByteBuffer& b) {
            b.WriteInt(t.newLevel);
            b.WriteLong(t.power);
            b.WriteLong(t.wifeIntimacy);
            b.WriteInt(t.chapterSid);
            b.WriteInt(t.wifeCount);
            b.WriteInt(t.guestCount);
            b.WriteInt(t.childrenCount);
            b.WriteInt(t.marriageCount);
            b.WriteLong(t.xunFangCount);
            b.WriteLong(t.yaMenFightCount);
            b.WriteInt(t.guestTitleCount);
        });
    }
    // A running total for the whole test, not reset between answers.
    int upgrades = 0;
};

TEST_F(PromotionReadinessTest, EachGradeIsJudgedByItsOwnRequirements) {
    struct Case {
        const char* name;
        int grade;
        Totals totals;
        bool ready;
    };
    // Builds totals from the defaults plus one change, for grades whose requirements
    // levelPowerChapter cannot express.
    auto t = [](auto change) {
        Totals x;
        change(x);
        return x;
    };
    // Cases come in pairs one step apart around a limit, such as level 4 against 5 or chapter 1
    // against 2. The power pair needs 64 bits: cut to a signed 32-bit number, 25,000,000,000 would
    // be -769,803,776 and the promotion would be refused.
    const Case cases[] = {
        {"grade 1, first chapter cleared", 1, levelPowerChapter(5, 4000, 2), true},
        {"grade 1, still in chapter 1", 1, levelPowerChapter(5, 4000, 1), false},
        {"grade 1, one level short", 1, levelPowerChapter(4, 4000, 2), false},
        {"grade 8, two retainers of the title", 8, t([](Totals& x) {
             x.newLevel = 40;
             x.wifeCount = 15;
             x.guestTitleCount = 2;
         }),
         true},
        {"grade 8, one retainer of the title", 8, t([](Totals& x) {
             x.newLevel = 40;
             x.wifeCount = 15;
             x.guestTitleCount = 1;
         }),
         false},
        {"grade 7 asks for no title", 7, t([](Totals& x) {
             x.newLevel = 35;
             x.wifeIntimacy = 200;
             x.marriageCount = 8;
         }),
         true},
        {"grade 17, power 24,999,999,999", 17, t([](Totals& x) {
             x.newLevel = 85;
             x.power = 24'999'999'999;
             x.yaMenFightCount = 300;
         }),
         false},
        {"grade 17, power 25,000,000,000", 17, t([](Totals& x) {
             x.newLevel = 85;
             x.power = 25'000'000'000;
             x.yaMenFightCount = 300;
         }),
         true},
        {"grade 18 at level 90: set, yet never shown", 18, t([](Totals& x) { x.newLevel = 90; }), true},
    };
    for (const Case& c : cases) {
        // Set before the totals arrive, because the same totals give a different verdict for a
        // different grade. The verdict of the previous case is still stored at this point, so each
        // reply has to replace it.
        game::gameDataManager->playerInfo.grade = c.grade;
        answer(c.totals);
        EXPECT_EQ(game::gameDataManager->levelUpValid, c.ready) << c.name;
    }
}

TEST_F(PromotionReadinessTest, RefreshPlayerUpgradeGoesOutOnlyWhenTheVerdictChanges) {
    // The two differ by a single point of power, 4000 against 3999. No grade is set, so the test
    // depends on the grade the fixture starts with.
    const Totals ready = levelPowerChapter(5, 4000, 2);
    const Totals notReady = levelPowerChapter(5, 3999, 2);
    struct Step {
        Totals totals;
        int upgrades;  // broadcasts so far
    };
    // Expected totals, not counts per step. The first refusal is broadcast because no verdict
    // preceded it, each repeat adds nothing, and the turns to ready and back bring the total to 2
    // and then 3.
    const Step steps[] = {{notReady, 1}, {notReady, 1}, {ready, 2}, {ready, 2}, {notReady, 3}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        answer(steps[i].totals);
        EXPECT_EQ(upgrades, steps[i].upgrades) << "after reply " << i + 1;
    }
}

}  // namespace
