// The city's passes on the manual clock: plates once a second of real time, the building red
// dots, the dungeon's fire and the red-packet button every 3 s, each at its boundaries.

#include "mainCity/MainCityTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/reveal.h"
#include "client/common/systemOpen.h"
#include "client/common/eventManager.h"
#include "client/common/hooks.h"

namespace maincity {
namespace {

// Drives the city window on a manual clock: a test sets game data or swaps a hook lambda, opens
// the city, runs time past a pass and reads node visibility, label colour or text. Plate colours
// are re-evaluated by a one-second pass, and red dots, the dungeon fire and the red-packet button
// by a three-second one, so runs of 1.1 and 3.1 s are long enough to contain one pass. The sky,
// the arrows and the confidante reveal need just a frame, and the mail dot and the guide re-check
// respond without any clock run. Hooks capture locals by reference, so changing the local later
// changes what the next pass sees.
class MainCityTimersTest : public MainCityTest {};

// A path that finds no node yields a default colour, so a missing plate is settled by the caller's
// comparison rather than by a null dereference.
engine::Color labelColour(game::UIMainCity& city, const std::string& building) {
    engine::GameObject* o = city.root()->find("imgBg/" + building + "/imgTitle/txtName");
    return o ? o->getComponent<engine::Text>()->color : engine::Color{};
}
// Plate colours are compared for exact equality, so the channels are written as quotients of 255:
// grey is 170, 170, 170 and the gold below is 255, 221, 86.
constexpr engine::Color kGrey{170.0f / 255.0f, 170.0f / 255.0f, 170.0f / 255.0f, 1.0f};
constexpr engine::Color kGold{1.0f, 221.0f / 255.0f, 86.0f / 255.0f, 1.0f};

// The school is locked at level 7 and the prison is open through its prisoner count, so one
// opening shows a grey and a gold plate side by side.
TEST_F(MainCityTimersTest, APlateTurnsGoldWithinASecondOfItsUnlockAndStaysGold) {
    // Both conditions are set before the city opens because the first colours are read without
    // running the clock.
    game::gameDataManager->playerInfo.level = 7;
    game::gameDataManager->hooks.prisonerCount = [] { return 1; };
    auto city = openCity();
    ASSERT_TRUE(city);
    EXPECT_EQ(labelColour(*city, "btnShuyuan"), kGrey);
    EXPECT_FALSE(shown(*city, "imgBg/btnShuyuan/imgTitle/fxTitle"));
    EXPECT_EQ(labelColour(*city, "btnLaofang"), kGold);
    EXPECT_TRUE(shown(*city, "imgBg/btnLaofang/imgTitle/fxTitle"));
    EXPECT_EQ(text(*city, "imgBg/btnShuyuan/imgTitle/txtName"), "书院");

    // Clicked while the level is still 7: the toast names level 8, the same gate that keeps the
    // plate grey.
    game::UIMainCity::onClickShuyuan();
    EXPECT_EQ(toasts(), std::vector<std::string>{"8级开启"});

    game::gameDataManager->playerInfo.level = 8;
    run(0.5);
    EXPECT_EQ(labelColour(*city, "btnShuyuan"), kGrey) << "half a second: no pass yet";
    // 0.5 s and 0.6 s make 1.1 s since the level changed, which is past the one-second period.
    run(0.6);
    EXPECT_EQ(labelColour(*city, "btnShuyuan"), kGold);
    EXPECT_TRUE(shown(*city, "imgBg/btnShuyuan/imgTitle/fxTitle"));

    // Conditions that fail later do not turn a gold plate grey.
    game::gameDataManager->playerInfo.level = 1;
    game::gameDataManager->hooks.prisonerCount = [] { return 0; };
    // Two seconds contain at least one more pass, so the plates are re-evaluated with both
    // conditions failing and still have to stay gold.
    run(2.0);
    EXPECT_EQ(labelColour(*city, "btnShuyuan"), kGold);
    EXPECT_EQ(labelColour(*city, "btnLaofang"), kGold);
}

// refreshTitleStatus is called directly at both ends of the window's life. The plate list is
// filled by the start and emptied by the close, and a call outside that span must not fill it.
TEST_F(MainCityTimersTest, ThePlatePassDoesNothingBeforeStartOrAfterClose) {
    auto city = std::dynamic_pointer_cast<game::UIMainCity>(game::uiMgr->getUI("UIMainCity"));
    ASSERT_TRUE(city);
    city->refreshTitleStatus();  // before the first start
    EXPECT_TRUE(city->plates().empty());
    // The return value is dropped because the pointer taken earlier refers to the same window: its
    // plate count goes from 0 to 18 here.
    openCity();
    EXPECT_EQ(city->plates().size(), 18u);
    game::uiMgr->closeUIConfig("UIMainCity");
    // The close gets two frames to finish. The held shared pointer keeps the window object alive,
    // so it can still be called afterwards.
    frames(2);
    city->refreshTitleStatus();
    EXPECT_TRUE(city->plates().empty());
}

TEST_F(MainCityTimersTest, TheExileBuildingShowsFromThirtyOneRetainers) {
    int retainers = 30;
    // The lambda reads the local by reference, so assigning 31 below is enough and the hook need
    // not be installed again.
    game::systemOpenCounts->retainers = [&retainers] { return retainers; };
    auto city = openCity();
    // 1.1 s covers one plate pass; 30 retainers must leave the building hidden after it, and 31
    // must show it after the next.
    run(1.1);
    EXPECT_FALSE(shown(*city, "imgBg/btnLiufangmenke"));
    retainers = 31;
    run(1.1);
    EXPECT_TRUE(shown(*city, "imgBg/btnLiufangmenke"));
}

TEST_F(MainCityTimersTest, TheDungeonFireBurnsThroughTheDungeonHoursEndMinuteIncluded) {
    struct Case {
        int h, m, s;
        bool fire;
    };
    // The end minute counts as a whole: 14:00:59 still burns and 14:01:00 does not, and likewise
    // at 21:00:59 and 21:01:00. The last case steps back to 13:30 after the evening has ended, so
    // the fire has to depend on the present time and not on having gone out once.
    const std::vector<Case> cases = {{11, 59, 0, false}, {12, 0, 0, true}, {14, 0, 59, true},
                                     {14, 1, 0, false},  {20, 0, 0, true}, {21, 0, 59, true},
                                     {21, 1, 0, false},  {13, 30, 0, true}};
    auto city = openCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        // The city stays open while the server time jumps from case to case, so it is the
        // repeating pass, not the opening, that must notice the change.
        game::gameDataManager->serverTime = at(c.h, c.m, c.s);
        run(3.1);  // within one 3 s pass
        EXPECT_EQ(shown(*city, "imgBg/btnFuben/fxFire"), c.fire);
    }
}

TEST_F(MainCityTimersTest, TheRedPacketButtonShowsFromTheStartOfItsPeriodUntilItsEnd) {
    struct Case {
        int h, m, s;
        bool button;
    };
    const std::vector<Case> cases = {
        {11, 59, 0, false}, {12, 0, 0, true}, {14, 0, 59, true}, {14, 1, 0, false}};
    EXPECT_EQ(game::mainCityRules::getHongBaoStartTime(), at(12, 0));
    // The end is an exclusive instant: the period's last minute is 14:00, so the button goes at
    // 14:01:00.
    EXPECT_EQ(game::mainCityRules::getHongBaoEndTime(), at(14, 1));
    // Set before opening, since the button's state is read straight after the start with no
    // three-second pass in between.
    game::gameDataManager->serverTime = at(11, 59);
    auto city = openCity();
    EXPECT_FALSE(shown(*city, "btnHongBao")) << "tested at start";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        game::gameDataManager->serverTime = at(c.h, c.m, c.s);
        run(3.1);
        EXPECT_EQ(shown(*city, "btnHongBao"), c.button);
    }
}

TEST_F(MainCityTimersTest, AMalformedRedPacketPeriodIsLoggedAndHidesTheButton) {
    // The end value in row 133 lacks its seconds, so it cannot be read as a date and time. The
    // table has to be replaced before the city opens and first tests the period.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_global", R"({"columns": ["n_sid", "value"], "rows": [
        [21, "12,0;14,0"], [133, "2026-01-03 12:00:00,2026-01-03 14:01"]]})"));
    // 13:00 lies inside the usual period, so a hidden button here comes from the malformed value
    // and not from the hour.
    game::gameDataManager->serverTime = at(13, 0);
    auto city = openCity();
    run(3.1);
    EXPECT_FALSE(shown(*city, "btnHongBao"));
    EXPECT_EQ(game::mainCityRules::getHongBaoEndTime(), std::nullopt);
    // Other lines may have been captured too, so each one is searched and a single match is
    // enough.
    bool logged = false;
    for (const auto& line : log().captured())
        logged |= line.find("2026-01-03 14:01\" is not a date and time") != std::string::npos;
    EXPECT_TRUE(logged);
    log().clearCaptured();  // the errors this test expects
}

TEST_F(MainCityTimersTest, TheRedPacketEffectRunsOnlyWhileAPacketWaitsAndStopsWithinThreeSeconds) {
    bool waiting = false;
    int reloads = 0;
    // Both hooks go in before the city opens: the stored packet states are read back during the
    // start, and a later hook would miss that call.
    game::mainCityHooks->getCanGetHongBao = [&waiting] { return waiting; };
    game::mainCityHooks->getHongBaoData = [&reloads] { ++reloads; };
    game::gameDataManager->serverTime = at(13, 0);
    auto city = openCity();
    EXPECT_EQ(reloads, 1) << "the stored states are read back at start";
    // The button depends on the period alone, while its effect also needs a waiting packet; at
    // 13:00 with none waiting the two differ.
    EXPECT_TRUE(shown(*city, "btnHongBao"));
    EXPECT_FALSE(shown(*city, "btnHongBao/fxHongBao"));
    waiting = true;
    run(3.1);
    EXPECT_TRUE(shown(*city, "btnHongBao/fxHongBao"));
    waiting = false;  // the last packet was grabbed
    run(3.1);
    EXPECT_FALSE(shown(*city, "btnHongBao/fxHongBao"));
}

TEST_F(MainCityTimersTest, NoHeartbeatDotBeforeTheFirstHeartbeatThenEachFollowsItsFlagAndGate) {
    // Level 6 lies below the gates of the school (8) and the tavern (17), so those two dots must
    // stay dark even with their flags raised.
    game::gameDataManager->playerInfo.level = 6;
    auto city = openCity();
    const std::vector<std::string> heartbeatDots = {"btnHuanggong", "btnShuyuan", "btnPaihang", "btnXunfang",
                                                    "btnJiulou",    "btnYamen",   "btnLaofang"};
    // A full pass runs with the flags untouched, so the dots are dark by the pass's own result and
    // not merely because it has not run.
    run(3.1);
    for (const std::string& b : heartbeatDots) EXPECT_FALSE(shown(*city, "imgBg/" + b + "/imgRed")) << b;

    game::BuildRedDot& flags = game::gameDataManager->buildRedDot;
    flags = {true, true, true, true, true, true, true};
    run(3.1);
    // Level 6: visits are open; the school (8) and the tavern (17) are not.
    for (const auto& [b, on] : std::vector<std::pair<std::string, bool>>{{"btnHuanggong", true},
                                                                         {"btnShuyuan", false},
                                                                         {"btnPaihang", true},
                                                                         {"btnXunfang", true},
                                                                         {"btnJiulou", false},
                                                                         {"btnYamen", true},
                                                                         {"btnLaofang", true}})
        EXPECT_EQ(shown(*city, "imgBg/" + b + "/imgRed"), on) << b;
    flags = {};
    // 1.0 s and the 2.2 s below make 3.2 s, longer than one period, so a pass must fall within
    // them. A dot still lit after the first second shows that the one-second plate pass does not
    // update it.
    run(1.0);
    EXPECT_TRUE(shown(*city, "imgBg/btnHuanggong/imgRed")) << "the dots follow their 3 s timer only";
    run(2.2);
    EXPECT_FALSE(shown(*city, "imgBg/btnHuanggong/imgRed"));
}

// Each source of work is tried by itself, and the residence's dot on the map must agree with the
// one in the bottom bar.
TEST_F(MainCityTimersTest, TheResidenceDotFollowsTheEstateAffairsAndFamilyAndReachesTheBottomBar) {
    auto city = openCity();
    ASSERT_TRUE(city->bottomBar());
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    bool children = false;
    game::mainCityHooks->isHaveChildrenCanOperate = [&children] { return children; };
    struct Case {
        const char* what;
        std::function<void()> set;
        bool dot;
    };
    // Each setter runs on freshly reset data. Energy by itself gives no dot; the same 3 energy
    // with one entry in wifeList does.
    const std::vector<Case> cases = {
        {"nothing to do", [] {}, false},
        {"commerce", [&p] { p.business = 1; }, true},
        {"affairs", [&p] { p.zhengwuData.emplace().count = 2; }, true},
        {"confidante energy, confidantes locked", [&p] { p.energy = 3; }, false},
        {"confidante energy, one confidante",
         [&p] {
             p.energy = 3;
             p.wifeList.emplace_back();
         },
         true},
        {"children", [&children] { children = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All sources are cleared before the setter runs, otherwise commerce from the second case
        // would keep the dot lit in the later ones.
        p.business = 0;
        p.zhengwuData.reset();
        p.energy = 0;
        p.wifeList.clear();
        children = false;
        c.set();
        run(3.1);
        EXPECT_EQ(shown(*city, "imgBg/btnFuzhai/imgRed"), c.dot);
        EXPECT_EQ(shown(*city->bottomBar(), "btnSwitch/imgRuFu/imgRed"), c.dot);
    }
}

TEST_F(MainCityTimersTest, TheSkyFollowsTheBackgroundAtHalfItsOffsetAndTheArrowsAtTheEnds) {
    auto city = openCity();
    engine::GameObject* bg = node(*city, "imgBg");
    struct Case {
        float x;
        bool left, right;
    };
    // The ends are at 936 either way: at 935 both arrows show, at 936 the left one goes and at
    // -936 the right one. The sky moves half as far, so 935 gives 467.5.
    for (const Case& c : std::vector<Case>{{0, true, true},
                                           {935, true, true},
                                           {936, false, true},
                                           {-935, true, true},
                                           {-936, true, false}}) {
        SCOPED_TRACE(c.x);
        bg->setPosition({c.x, 40.0f, 0.0f});
        // One frame suffices, as the sky and arrows follow the background without waiting for a
        // timed pass.
        frame();
        EXPECT_FLOAT_EQ(node(*city, "imgSky")->position().x, c.x * 0.5f);
        EXPECT_EQ(shown(*city, "imgArrowLeft"), c.left);
        EXPECT_EQ(shown(*city, "imgArrowRight"), c.right);
    }
}

}  // namespace
}  // namespace maincity

namespace maincity {
namespace {

TEST_F(MainCityTimersTest, TheCityRevealsAQueuedConfidanteWhileItIsTheTopWindowAlsoForTheResidence) {
    // The row ties confidante 8 to story 801, the number expected below as the story window's
    // first argument.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_confidante", R"({"columns": ["n_id", "n_storyLine",
        "n_isShow"], "rows": [[8, 801, 1]]})"));
    auto city = openCity();
    game::p_wife wife;
    wife.sid = 8;
    ASSERT_TRUE(game::queueNewWife(wife));
    // Forgets the windows recorded while the city opened, so that the list below holds just what
    // the reveal opens.
    opened->clear();
    frame();
    ASSERT_EQ(openedKeys(), std::vector<std::string>{"UIJuqing"});
    // any_cast throws unless the stored type matches exactly, so the story number must be passed
    // as a 64-bit integer.
    EXPECT_EQ(std::any_cast<std::int64_t>(opened->front().args.at(0)), 801);
    frames(3);
    EXPECT_EQ(openedKeys().size(), 1u) << "the story is on top now: no second reveal";
}

TEST_F(MainCityTimersTest, TheMailDotFollowsTheMailEvent) {
    bool unread = false;
    game::mainCityHooks->getMailRed = [&unread] { return unread; };
    auto city = openCity();
    EXPECT_FALSE(shown(*city, "btnMail/imgRed"));
    unread = true;
    // The hook's new value is picked up through this event: no frame or timer runs before the dot
    // is read.
    game::eventMgr->broadcastEvent(game::EventType::Red_Mail, false);
    EXPECT_TRUE(shown(*city, "btnMail/imgRed"));
}

}  // namespace
}  // namespace maincity

namespace maincity {
namespace {

TEST_F(MainCityTimersTest, TheGuideReCheckAfterAReplyRunsThePlatePassAtOnce) {
    int guideChecks = 0;
    // The counter is installed before the plate check, and the last expectation requires it to be
    // called still once that check is in place.
    game::frameworkHooks->checkActivable = [&guideChecks] { ++guideChecks; };
    game::installMainCityPlateCheck();
    game::gameDataManager->playerInfo.level = 7;
    auto city = openCity();
    game::UIMainCity::onClickGuanka();
    // The level rises after the click and before its reply, with no clock run, so the reply is
    // what must trigger the plate pass.
    game::gameDataManager->playerInfo.level = 8;
    // Counted just before the reply, because checks made while the city opened must not satisfy
    // the expectation.
    const int before = guideChecks;
    reply(7500, 1, stageReply(10111, 800));
    EXPECT_TRUE(shown(*city, "imgBg/btnShuyuan/imgTitle/fxTitle")) << "no frame has run since the reply";
    EXPECT_GT(guideChecks, before) << "the guide's own check still runs";
}

}  // namespace
}  // namespace maincity
