// Level-up readiness: the office row's requirements against the progress reply, and the
// RefreshPlayerUpgrade broadcast on the first verdict and on every flip.
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

// The defaults sit exactly on the limits of the grade 5 row: level 10, power 6000, chapter 2 and
// two titled retainers pass, while one less of any of them fails. A case therefore needs to change
// just one field.
struct Progress {
    std::int32_t newLevel = 10;
    std::int64_t power = 6000;
    std::int64_t wifeIntimacy = 0;
    std::int32_t chapterSid = 2;
    std::int32_t wifeCount = 1;
    std::int32_t guestCount = 1;
    std::int32_t childrenCount = 0;
    std::int32_t marriageCount = 0;
    std::int64_t xunFangCount = 0;
    std::int64_t yaMenFightCount = 0;
    std::int32_t guestTitleCount = 2;
};

class LevelUpReadiness : public test::StoreFixture {
protected:
    // Logged in at office grade 5: level 10, power 6000, chapter 2, one confidante, one
    // retainer, two retainers of title 2202.
    void SetUp() override {
        StoreFixture::SetUp();
        SnapshotShape shape;
        shape.governmentLevel = 5;
        login(shape);
        // The login has broadcast events of its own. They are dropped so that the counts in the
        // tests start from zero.
        events.clear();
    }

    // Sends a successful reply, marked by the 0 after the message numbers. The fields must keep
    // this order, and the power, intimacy and two activity counts are 64-bit while the others are
    // 32-bit.
    void answer(const Progress& p) {
        reply(7000, 4, 0, [&](host::ByteBuffer& b) {
            b.WriteInt(p.newLevel);
            b.WriteLong(p.power);
            b.WriteLong(p.wifeIntimacy);
            b.WriteInt(p.chapterSid);
            b.WriteInt(p.wifeCount);
            b.WriteInt(p.guestCount);
            b.WriteInt(p.childrenCount);
            b.WriteInt(p.marriageCount);
            b.WriteLong(p.xunFangCount);
            b.WriteLong(p.yaMenFightCount);
            b.WriteInt(p.guestTitleCount);
        });
    }
};

TEST_F(LevelUpReadiness, EachRequirementOfTheOfficeRowDecides) {
    struct Case {
        const char* name;
        std::function<void(Progress&)> change;
        bool valid;
    };
    const Case cases[] = {
        {"every requirement met", [](Progress&) {}, true},
        {"level below", [](Progress& p) { p.newLevel = 9; }, false},
        {"power below", [](Progress& p) { p.power = 5999; }, false},
        {"chapter 1 where 2 is required", [](Progress& p) { p.chapterSid = 1; }, false},
        {"no confidante", [](Progress& p) { p.wifeCount = 0; }, false},
        {"no retainer", [](Progress& p) { p.guestCount = 0; }, false},
        {"one titled retainer where two are required", [](Progress& p) { p.guestTitleCount = 1; }, false},
        {"intimacy not required", [](Progress& p) { p.wifeIntimacy = 0; }, true},
    };
    // Each round asks again before it is answered. The progress is stored even when the verdict is
    // negative, which the check on the kept power shows for 5999.
    for (const Case& c : cases) {
        Progress p;
        c.change(p);
        store().initLevelUpData();
        answer(p);
        EXPECT_EQ(store().levelUpValid, c.valid) << c.name;
        ASSERT_TRUE(store().levelUpData.has_value());
        EXPECT_EQ(store().levelUpData->power, p.power) << c.name;
    }
}

// The row is chosen by the player's stored grade, so it is set before the request. Power, chapter
// and titled retainers are all 0 here and would each fail at grade 5, yet the verdict is positive.
TEST_F(LevelUpReadiness, AGradeWithoutTitleOrChapterRequirementsIgnoresThem) {
    // Grade 4: chapter 1 (no requirement), no title pair, power 0 (no requirement).
    store().playerInfo.grade = 4;
    Progress p;
    p.newLevel = 12;
    p.power = 0;
    p.chapterSid = 0;
    p.guestTitleCount = 0;
    store().initLevelUpData();
    answer(p);
    EXPECT_EQ(store().levelUpValid, true);
}

// The counter goes 1, 1, 2: a first verdict, the same verdict again, then a change to negative
// because power drops to 1. Listeners can rely on an event to mean that there is something new to
// show.
TEST_F(LevelUpReadiness, TheFirstVerdictAlwaysBroadcastsLaterOnlyAFlip) {
    // The login fill's own request is still unanswered: answer it first.
    answer(Progress{});
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerUpgrade), 1u) << "first verdict of the run";
    store().initLevelUpData();
    answer(Progress{});
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerUpgrade), 1u) << "same verdict";
    Progress low;
    low.power = 1;
    store().initLevelUpData();
    answer(low);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerUpgrade), 2u) << "flipped";
}

// The first answer sets a positive verdict, so the failed reply has something it could spoil. Both
// callbacks raise the same counter. A final value of 1 shows that the failed request's callback is
// dropped and not run later with the next success.
TEST_F(LevelUpReadiness, TheCallbackRunsOnSuccessOnlyAndAFailureChangesNothing) {
    answer(Progress{});
    int called = 0;
    store().initLevelUpData([&] { ++called; });
    reply(7000, 4, 3);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(store().levelUpValid, true);
    store().initLevelUpData([&] { ++called; });
    answer(Progress{});
    EXPECT_EQ(called, 1);
}

}  // namespace
