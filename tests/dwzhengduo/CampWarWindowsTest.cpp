// The camp war's windows on their shipped prefabs: the team window's placements, locks, revives
// and team price; the entry window's rows; the map's refusals, bonuses, countdowns, action power
// and notices; the city window's refusals and leave prompts.
#include "estate/EstateTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduo.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoCityInfo.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoEnter.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"
#include "client/ui/popup/popupArgs.h"
#include "menke/MenkeTestSupport.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace {

// The fixture behind the window tests here. Its constructor puts the shared game state in place,
// the player, seven retainers and fresh war data, and the tests then shape that state in two ways:
// formation() writes teams straight into the war data, while warState() sends a battle reply
// through applyBattleInfo(). Either has to run before a window opens, and single fields such as a
// city's status or the power are overridden after warState(), because a reply applied later
// replaces them.
class CampWarWindows : public estatetest::WindowTest {
protected:
    CampWarWindows() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/dwzhengduo/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        // Openings of these keys are read back from the opened list: prompt(), prompts() and
        // confirm() look for uiPopupTwoButtons there, and the notice test counts the Win and
        // CampTips keys.
        for (const char* key :
             {"uiPopupTwoButtons", "uiPopupUse", "uiPopupSingleConfirm", "UIDWzhengduoFight",
              "UIDWzhengduoCampTips", "UIDWzhengduoWin", "UIDWzhengduoPaihang", "UIDWzhengduoDaoju",
              "UIDWzhengduoChat", "UIDWzhengduoJiLu", "UIDWzhengduoAchi", "UIDWzhengduoAward",
              "UIDWzdJifenduihuan"})
            record(key);
        // 5001 recurs in the tests: the city window's slots with this playerID are the player's
        // own teams, and the notice keys end in it. Changing it here means changing it there.
        game::gameDataManager->playerInfo.id = 5001;
        game::gameDataManager->playerInfo.vipLv = 2;
        game::gameDataManager->playerInfo.gold = 1000;
        std::vector<game::p_guest> guests;
        // Seven retainers are two more than a team's five slots, so a filled team still leaves
        // rows to tap. formation() repeats the range 1101 to 1107 when it builds the free list, so
        // the two loops must change together.
        for (std::int32_t sid = 1101; sid <= 1107; ++sid) guests.push_back(test::guest(sid, 10, 2200));
        game::menkeData->setMenkeList(guests);
        game::dwzhengduoData->init();
        host::localStore->openInMemory();
        // This stays last, so that nothing sent during the setup counts: several tests expect zero
        // messages without clearing first.
        net->clearSent();
    }

    game::DwzhengduoData& war() { return *game::dwzhengduoData; }

    // Runs the callback carried by the latest recorded two-button popup, where argument 0 is the
    // text and argument 1 the confirm action. The record stays after the call, so calling this
    // again runs the same action again, which the revive test uses for its retries. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void confirm() {
        const game::OpenArgs* args = lastOpened("uiPopupTwoButtons");
        ASSERT_NE(args, nullptr);
        const auto* ok = game::popupArgs::at<game::PopupConfirmCallback>(*args, 1);
        ASSERT_NE(ok, nullptr);
        (*ok)({}, {});
        frame();
    }
    // The pointer form of any_cast gives null for another type instead of throwing, so both no
    // popup and a first argument that is not a std::string come back as an empty text.
    std::string prompt() {
        const game::OpenArgs* args = lastOpened("uiPopupTwoButtons");
        const auto* s = args ? std::any_cast<std::string>(&args->at(0)) : nullptr;
        return s ? *s : std::string();
    }
    // Counts recorded openings and not popups still on screen, so a test with several steps has to
    // compare the number before and after a step.
    std::size_t prompts() const {
        std::size_t n = 0;
        for (const auto& o : *opened) n += o.key == "uiPopupTwoButtons";
        return n;
    }
    // Toasts pile up over a test, so a text left from an earlier step reads the same as a new one.
    // Where that matters, the caller also checks how many toasts there are.
    std::string lastToast() {
        const std::vector<std::string> t = toasts();
        return t.empty() ? std::string() : t.back();
    }
    static std::vector<engine::GameObject*> cells(game::UIBase& w, const std::string& list) {
        return test::probeCells(w, list);
    }

    // Teams {id, city, {place -> sid}}; the free list is every other retainer, in sid order.
    void formation(std::vector<game::BattleTeam> teams, std::vector<game::BattleDied> died = {}) {
        // The state is written directly, with no reply involved. Fallen retainers are only noted
        // in diedGuests: one who is in no team, such as 1103 in the revive test, is in the free
        // list as well.
        war().teams = std::move(teams);
        war().diedGuests = std::move(died);
        war().guestsID.clear();
        for (std::int32_t sid = 1101; sid <= 1107; ++sid) {
            bool placed = false;
            for (const auto& t : war().teams)
                for (const auto& [pos, s] : t.guestsID) placed |= s == sid;
            if (!placed) war().guestsID.push_back(sid);
        }
        std::sort(war().guestsID.begin(), war().guestsID.end());
    }
    // The tests use type 0 for adjusting and type 2 for attacking. With no team given the window
    // selects for itself: in the placing test it starts on team 7, slot 1.
    std::shared_ptr<game::UIDWzhengduoTeam> openTeam(int type, std::optional<std::int32_t> team = {}) {
        game::DWzhengduoTeamArgs a;
        a.type = type;
        a.defaultTeamID = team;
        return open<game::UIDWzhengduoTeam>("UIDWzhengduoTeam", game::makeArgs(a));
    }
    // Builds the smallest reply the windows need. Both camps have 10 points, so no winner notice
    // appears unless a test changes a score. The reply names no city states; tests set those
    // afterwards through war().cities.
    void warState(int status, int campID, bool applied, bool resting = false) {
        game::sc_BattleGetInfo r;
        r.status = status;
        r.campID = campID;
        r.isApplied = applied;
        r.isResting = resting;
        r.power = 3;
        r.camps.resize(2);
        r.camps[0].campID = 1;
        r.camps[0].score = 10;
        // Tests lean on these holdings: 2 is camp 1's own capital, 12 has the unheld neighbour 13,
        // and 8 is the city that the reload test drops. Camp 2's 3 and 4 serve as the enemy's
        // capital and an enemy city within reach.
        r.camps[0].citiesID = {2, 12, 8, 5, 28};
        r.camps[1].campID = 2;
        r.camps[1].score = 10;
        r.camps[1].citiesID = {3, 4};
        war().applyBattleInfo(r);
    }
};

TEST_F(CampWarWindows, PlacingFillsTheSelectedSlotAndMovesOnUntilTheFifthIsFilled) {
    formation({{7, 0, {}}});
    auto w = openTeam(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->selectedTeamID(), 7);
    EXPECT_EQ(w->selectedPosition(), 1);
    for (int i = 0; i < 5; ++i) {
        // The rows are fetched anew in each round because a placement redraws the list. Row 0 is
        // then the next free retainer, so the five taps put 1101 to 1105 into slots 1 to 5.
        auto rows = cells(*w, "nodeWindow/listGuest");
        ASSERT_FALSE(rows.empty());
        ASSERT_TRUE(rows[0]->getComponent<engine::Button>() &&
                    rows[0]->getComponent<engine::Button>()->click());
    }
    EXPECT_EQ(war().teams[0].guestsID,
              (std::map<int, std::int32_t>{{1, 1101}, {2, 1102}, {3, 1103}, {4, 1104}, {5, 1105}}));
    EXPECT_FALSE(w->selectedPosition().has_value()) << "after slot 5 no slot is selected";
    auto rows = cells(*w, "nodeWindow/listGuest");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0]->getComponent<engine::Button>()->click());
    EXPECT_EQ(lastToast(), "请先选择队伍中的位置");
    EXPECT_EQ(war().guestsID, (std::vector<std::int32_t>{1106, 1107}));
    EXPECT_EQ(net->sentCount(), 0u) << "placing sends nothing";
}

// Two taps on one retainer's row in one frame: both were aimed at the row as it was drawn, so the
// second reaches the row's handler after the first placement took the row out of the list, finds
// the retainer already placed and places nothing.
TEST_F(CampWarWindows, ARetainerTappedTwiceTakesOneSlot) {
    formation({{7, 0, {}}});
    auto w = openTeam(0);
    ASSERT_TRUE(w);
    auto rows = cells(*w, "nodeWindow/listGuest");
    ASSERT_EQ(rows.size(), 7u);
    engine::Button* row = rows[0]->getComponent<engine::Button>();
    ASSERT_TRUE(row && row->click());
    EXPECT_FALSE(row->click()) << "the first placement drew the list anew without this row";
    // Invoking onClick directly goes past the check that made click() return false just above, so
    // the handler itself has to notice that 1101 is already placed. The row's object must still
    // exist at this point, since row is a plain pointer taken before the redraw.
    row->onClick.invoke();  // the second tap, delivered to the row it was aimed at
    EXPECT_EQ(war().teams[0].guestsID, (std::map<int, std::int32_t>{{1, 1101}}));
    EXPECT_EQ(w->selectedPosition(), 2) << "the next slot still waits for another retainer";
    EXPECT_EQ(war().guestsID, (std::vector<std::int32_t>{1102, 1103, 1104, 1105, 1106, 1107}));
    EXPECT_TRUE(toasts().empty());
    // The player sees the retainer in the first slot only, the second slot empty and selected.
    frame();
    auto teamRows = cells(*w, "nodeWindow/listTeam");
    ASSERT_EQ(teamRows.size(), 2u) << "the team and the buy row";
    // Looks at the whole chain of parents, so a part under a hidden node counts as not shown, and
    // so does a path that is not found.
    const auto on = [&](const char* path) {
        engine::GameObject* n = teamRows[0]->find(path);
        return n && n->activeInHierarchy();
    };
    EXPECT_TRUE(on("nodeTeam/slot1/nodeHead"));
    EXPECT_FALSE(on("nodeTeam/slot1/imgEmpty"));
    EXPECT_FALSE(on("nodeTeam/slot2/nodeHead"));
    EXPECT_TRUE(on("nodeTeam/slot2/imgEmpty"));
    EXPECT_TRUE(on("nodeTeam/slot2/imgSelected"));
    // The earlier cells belong to the list as it was before the placement. In the new one row 0 is
    // 1102, which goes into the waiting slot 2.
    rows = cells(*w, "nodeWindow/listGuest");
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_TRUE(rows[0]->getComponent<engine::Button>()->click());
    EXPECT_EQ(war().teams[0].guestsID, (std::map<int, std::int32_t>{{1, 1101}, {2, 1102}}));
}

TEST_F(CampWarWindows, AttackModeLocksTeamsStationedInACity) {
    // Team 7 stands in city 3 and team 8 in none, which is what makes 7 the locked one in attack
    // mode.
    formation({{7, 3, {{1, 1101}}}, {8, 0, {}}});
    auto w = openTeam(2);
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(*w, "nodeWindow/btnLeaveAll"));
    auto teamRows = cells(*w, "nodeWindow/listTeam");
    ASSERT_EQ(teamRows.size(), 3u) << "two teams and the buy row";
    EXPECT_FALSE(teamRows[0]->find("btnLeave")->activeInHierarchy());
    ASSERT_TRUE(teamRows[0]->find("nodeTeam/slot1")->getComponent<engine::Button>()->click());
    EXPECT_EQ(lastToast(), "进攻时不能调整已驻守城池的队伍");
    auto rows = cells(*w, "nodeWindow/listGuest");
    ASSERT_TRUE(rows[0]->getComponent<engine::Button>()->click());
    // The second toast shows that the tap on a retainer was refused too, beside the tap on the
    // slot; the team must stay as it was.
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_EQ(war().teams[0].guestsID, (std::map<int, std::int32_t>{{1, 1101}}));

    // The same team in adjust mode: the only retainer of a stationed team asks first.
    close("UIDWzhengduoTeam");
    auto adjust = openTeam(0);
    teamRows = cells(*adjust, "nodeWindow/listTeam");
    EXPECT_TRUE(teamRows[0]->find("btnLeave")->activeInHierarchy());
    ASSERT_TRUE(teamRows[0]->find("nodeTeam/slot1")->getComponent<engine::Button>()->click());
    EXPECT_EQ(prompts(), 1u);
    confirm();
    // Emptying a slot leaves its key with the value 0 instead of erasing it, and at() would throw
    // if the key were gone. A slot never filled has no key at all, so code reading guestsID has to
    // treat both as empty.
    EXPECT_EQ(war().teams[0].guestsID.at(1), 0);
}

TEST_F(CampWarWindows, RevivesSaveThenReviveThenReloadAndStopAtARefusal) {
    // A count of 0 costs nothing, so with 1103 as the only fallen retainer the button answers with
    // a toast and neither asks nor sends.
    formation({{7, 0, {{1, 1101}}}}, {{1103, 0}});
    auto w = openTeam(0);
    ASSERT_TRUE(test::probeTap(*w, "nodeWindow/btnReviveAll"));
    EXPECT_EQ(lastToast(), "没有需要花费元宝复活的门客");
    EXPECT_EQ(net->sentCount(), 0u);

    war().diedGuests = {{1103, 2}, {1104, 5}};
    ASSERT_TRUE(test::probeTap(*w, "nodeWindow/btnReviveAll"));
    EXPECT_EQ(prompt(), "一键复活需要50元宝，确定复活吗？") << "counts 2 and 5 cost 20 and 30";
    confirm();
    // The three steps wait for each other: save (9100, 3), then revive (9100, 12) once the save is
    // accepted, then reload (9100, 2) once the revive is. The fourth argument of reply() is the
    // error code that breaks the chain.
    EXPECT_EQ(sentOf(9100, 3), 1u);
    reply(9100, 3, {}, 1003);
    EXPECT_EQ(sentOf(9100, 12), 0u) << "a refused save revives nothing";

    // Each further confirm() starts the chain from the save again. The sent messages are not
    // cleared in between, so the single revive counted below also proves that the first, refused
    // run sent none.
    confirm();
    reply(9100, 3);
    ASSERT_EQ(sentOf(9100, 12), 1u);
    reply(9100, 12, {}, 1012);
    EXPECT_EQ(sentOf(9100, 2), 0u) << "a refused revive reloads nothing";
    confirm();
    reply(9100, 3);
    reply(9100, 12);
    EXPECT_EQ(sentOf(9100, 2), 1u);
}

// The entry is the team count less three: 3 teams give entry 0, 100; 4 give 200; 5 give 400. Two
// teams fall before the table and six behind it, and both get the last entry, so a count below
// three is not the cheapest.
TEST_F(CampWarWindows, ATeamCostsTheEntryOfTheTeamsBeyondThreeTheLastOneOutside) {
    // t_global 128 = {100, 200, 400}.
    const std::pair<std::size_t, std::int64_t> cases[] = {{2, 400}, {3, 100}, {4, 200}, {5, 400}, {6, 400}};
    for (const auto& [teams, price] : cases)
        EXPECT_EQ(game::UIDWzhengduoTeam::teamPrice(teams), price) << teams;
}

TEST_F(CampWarWindows, TheEntryRowsCountTheirPhaseDownByState) {
    auto& list = game::activityStore->activityData.battlecitylist;
    list.clear();
    // The phase end is measured on the realtimeSinceStartup clock and not on the wall clock. 3725
    // s are 1 h 2 min 5 s, and the extra half second leaves room for time that passes before the
    // texts are read.
    const double now = ctx_.get<engine::Clock>().realtimeSinceStartup();
    // The six rows share one sid, so they are told apart by their place alone, and the expected
    // texts follow this order, with state 6 before 5. Only the first pair spells out its type; the
    // others take it from there.
    for (auto [sid, state] : {std::pair{2201, 0}, {2201, 1}, {2201, 2}, {2201, 3}, {2201, 6}, {2201, 5}}) {
        game::p_battlecity_activity e;
        e.sid = sid;
        e.curState = static_cast<std::int16_t>(state);
        e.curEndTime = now + 3725.5;
        e.startTime = 1'700'000'000'000LL;
        e.accountTime = 1'700'600'000'000LL;
        list.push_back(e);
    }
    auto w = open<game::UIDWzhengduoEnter>("UIDWzhengduoEnter");
    ASSERT_TRUE(w);
    const auto rows = cells(*w, "nodeWindow/list");
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> texts;
    for (auto* r : rows) texts.push_back(test::probeCellText(r, "txtCountdown"));
    EXPECT_EQ(texts, (std::vector<std::string>{"暂无可做的任务", "剩余时间：01:02:05", "争夺剩余：01:02:05",
                                               "该活动已结束", "休战剩余：01:02:05", ""}))
        << "state 5 keeps what it showed";
    EXPECT_EQ(test::probeCellText(rows[0], "txtTitle"), "群雄逐鹿");
    ASSERT_TRUE(rows[1]->find("btnEnter")->getComponent<engine::Button>()->click());
    EXPECT_EQ(sentOf(9100, 1), 1u);
}

TEST_F(CampWarWindows, MapControlsRefuseInTheirOrder) {
    struct Case {
        const char* name;
        int status;
        bool applied, resting;
        const char* control;
        const char* toast;  // "" goes on
    };
    // Rank already works in sign-up, where chat still refuses, and records still work in the
    // awards phase, where team and items refuse. The controls therefore cannot share one check of
    // the status.
    const Case cases[] = {
        {"chat before sign-up", 2, false, false, "nodeWindow/btnChat", "请先报名参加群雄逐鹿"},
        {"chat in sign-up", 1, true, false, "nodeWindow/btnChat", "该天任务尚未开启，敬请期待"},
        {"rank while closed", 0, true, false, "nodeWindow/btnRank", "该天任务尚未开启，敬请期待"},
        {"rank in sign-up", 1, true, false, "nodeWindow/btnRank", ""},
        {"power at rest", 2, true, true, "nodeWindow/nodePower/btnAdd", "休战中，请稍后再来"},
        {"team in awards", 3, true, false, "nodeWindow/btnTeam", "该活动已结束，无法查看"},
        {"items in awards", 3, true, false, "nodeWindow/btnItems", "活动已结束"},
        {"records in awards", 3, true, false, "nodeWindow/btnRecord", ""},
    };
    for (const Case& c : cases) {
        warState(c.status, 1, c.applied, c.resting);
        auto w = open<game::UIDWzhengduo>("UIDWzhengduo");
        ASSERT_TRUE(w) << c.name;
        const std::size_t before = toasts().size();
        // Cleared after the window is open, so that only what the tap itself sends is counted:
        // nothing after a refusal, exactly one message when the control goes on.
        net->clearSent();
        ASSERT_TRUE(tap(*w, c.control)) << c.name;
        if (*c.toast) {
            ASSERT_EQ(toasts().size(), before + 1) << c.name;
            EXPECT_EQ(lastToast(), c.toast) << c.name;
            EXPECT_EQ(net->sentCount(), 0u) << c.name;
        } else {
            EXPECT_EQ(toasts().size(), before) << c.name;
            EXPECT_EQ(net->sentCount(), 1u) << c.name;
        }
        close("UIDWzhengduo");
    }
    // A city: not applied, then closed, then resting, then awards.
    for (auto [status, applied, resting, toast] : {std::tuple{2, false, false, "请先报名参加群雄逐鹿"},
                                                   {1, true, false, "该天任务尚未开启，敬请期待"},
                                                   {2, true, true, "休战中，请稍后再来"},
                                                   {3, true, false, "活动已结束"}}) {
        warState(status, 1, applied, resting);
        auto w = open<game::UIDWzhengduo>("UIDWzhengduo");
        // City 2 belongs to the player's own camp, so the refusal comes from the state of the war
        // and not from the owner. Neighbouring steps expect different texts, so a toast left from
        // the step before cannot pass.
        w->onClickCity(2);
        EXPECT_EQ(lastToast(), toast);
        close("UIDWzhengduo");
    }
}

TEST_F(CampWarWindows, TheMapShowsCappedBonusesCountsDownAndRegainsActionPower) {
    warState(2, 1, true);
    // Three pairs of the two bonuses. The first adds up to 120 and is shown as 100, the second is
    // 5 + 5 + 5 = 15, and the first title shows the 40 of its own pair.
    war().buffs = {40, 5, 50, 5, 30, 5};
    war().power = 0;
    war().cities.at(6).status = 5;
    // Two clocks are in play: a city's protection ends on realtimeSinceStartup, while the next
    // action point is due on the wall clock. Mixing them would put either moment far off.
    war().cities.at(6).endTime = ctx_.get<engine::Clock>().realtimeSinceStartup() + 2;
    war().actionCDcount = ctx_.get<engine::Clock>().wallClockSeconds() + 3;
    auto w = open<game::UIDWzhengduo>("UIDWzhengduo");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/nodePlayer/nodePanel/txtBonusTotal1"), "资质+100%")
        << "40 + 50 + 30 capped";
    EXPECT_EQ(text(*w, "nodeWindow/nodePlayer/nodePanel/txtBonusTotal2"), "属性+15%");
    EXPECT_EQ(text(*w, "nodeWindow/nodePlayer/nodePanel/txtBonusTitle1"), "资质+40%");
    EXPECT_EQ(text(*w, "nodeWindow/nodeCamp/txtCamp"), "青龙营");
    run(0.5);
    EXPECT_EQ(text(*w, "nodeWindow/imgMap/city6/txtCountdown"), "保护中 00:00:01");
    EXPECT_EQ(text(*w, "nodeWindow/nodePower/txtPower"), "00:00:03") << "no point: the time to the next";
    EXPECT_EQ(war().power, 0) << "the recovery moment is ahead";
    // By now 4.5 s have passed, beyond both the protection's 2 s and the point's 3 s. The window
    // makes both changes by itself, with no reply from the server.
    run(4.0);
    EXPECT_EQ(war().cities.at(6).status, 3) << "a lapsed protection shows as garrisoned";
    EXPECT_EQ(war().power, 1) << "one point at the recovery moment";
    EXPECT_EQ(text(*w, "nodeWindow/nodePower/txtPower"), "1/14");
    run(5.0);
    EXPECT_EQ(war().power, 1) << "the next point waits 600 s";
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMap/city12/imgFight") == false);
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMap/city13/imgFight")) << "a neighbour of camp 1's city 12, unheld";

    // Outside the fighting no point comes back.
    war().status = 3;
    war().power = 0;
    // The recovery moment is already 10 s past, so the status alone holds the point back.
    war().actionCDcount = ctx_.get<engine::Clock>().wallClockSeconds() - 10;
    w->refresh();
    run(3.0);
    EXPECT_EQ(war().power, 0);

    // The offsets run from 0 towards negative values. 960 is more than half of 1674 and yet gives
    // exactly half its shift, so the offset is not simply proportional to the position.
    EXPECT_EQ(game::UIDWzhengduo::centreOffset(1674, 1675), (std::pair<float, float>{-1200, -640}));
    EXPECT_EQ(game::UIDWzhengduo::centreOffset(960, 960), (std::pair<float, float>{-600, -320}));
    EXPECT_EQ(game::UIDWzhengduo::centreOffset(100, 100), (std::pair<float, float>{0, 0}));
    // The price is 50 at count 0 and 400 at count 3, and higher counts stay at 400.
    for (auto [n, price] : {std::pair{0, 50}, {3, 400}, {4, 400}, {9, 400}})
        EXPECT_EQ(game::UIDWzhengduo::powerPrice(n), price) << n;
}

// A reload moves the holders on the map's nodes and in the side panel's rows, which stay the
// same rows; a protection that a reload ends leaves no countdown behind.
TEST_F(CampWarWindows, AReloadRedrawsTheHoldersOnTheMapAndInTheSidePanel) {
    warState(2, 1, true);
    war().cities.at(6).status = 5;
    // 100 s are far more than the test runs, so the countdown missing at the end is the reload's
    // doing and not a protection that ran out.
    war().cities.at(6).endTime = ctx_.get<engine::Clock>().realtimeSinceStartup() + 100;
    auto w = open<game::UIDWzhengduo>("UIDWzhengduo");
    ASSERT_TRUE(w);
    run(1.1);
    auto* panel = w->getCom<host::UIList>("nodeWindow/nodeCities/list");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->getItemCount(), 32u);
    // City ids start at 1 and list items at 0, so city 3 is item 2. This holds only while the
    // panel lists the cities in id order.
    auto row = [&](std::size_t city) { return panel->getItem(city - 1)->go.get(); };
    // Reads the part's own switch, so a hidden parent does not affect the answer.
    auto rowShows = [&](std::size_t city, const char* part) { return row(city)->find(part)->activeSelf(); };
    EXPECT_TRUE(rowShows(3, "imgHolder2"));
    EXPECT_FALSE(rowShows(3, "imgHolder1"));
    EXPECT_TRUE(rowShows(12, "imgHolder1"));
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMap/city3/imgPlate2"));
    EXPECT_EQ(text(*w, "nodeWindow/imgMap/city6/txtCountdown").empty(), false);

    // Against warState(), cities 3 and 12 change sides, 5, 8 and 28 drop out of both camps, and
    // city 6 is not mentioned, which ends its protection.
    game::sc_BattleGetInfo moved;
    moved.status = 2;
    moved.isApplied = true;
    moved.campID = 1;
    moved.camps.resize(2);
    moved.camps[0].campID = 1;
    moved.camps[0].citiesID = {2, 3};
    moved.camps[1].campID = 2;
    moved.camps[1].citiesID = {12, 4};
    game::p_battle_city contested;
    contested.cityID = 3;
    contested.status = 2;
    moved.cities = {contested};
    war().applyBattleInfo(moved);
    w->refresh();
    run(1.1);
    EXPECT_EQ(panel->getItemCount(), 32u);
    EXPECT_TRUE(rowShows(3, "imgHolder1"));
    EXPECT_FALSE(rowShows(3, "imgHolder2"));
    EXPECT_TRUE(rowShows(3, "imgFight"));
    EXPECT_TRUE(rowShows(12, "imgHolder2"));
    EXPECT_FALSE(rowShows(12, "imgHolder1"));
    EXPECT_FALSE(rowShows(8, "imgHolder1")) << "no longer listed: unheld";
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMap/city3/imgPlate1"));
    EXPECT_FALSE(shown(*w, "nodeWindow/imgMap/city3/imgPlate2"));
    // On the map an unheld city has a marker of its own, numbered 0, while holders are numbered by
    // camp id.
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMap/city8/imgHolder0"));
    EXPECT_EQ(text(*w, "nodeWindow/imgMap/city6/txtCountdown"), "");
}

TEST_F(CampWarWindows, EachNoticeOpensOnceADayAndNoneAtEqualScores) {
    auto count = [this](const char* key) {
        std::size_t n = 0;
        for (const auto& o : *opened) n += o.key == key;
        return n;
    };
    warState(3, 1, true);  // 10 : 10
    auto w = open<game::UIDWzhengduo>("UIDWzhengduo");
    EXPECT_EQ(count("UIDWzhengduoWin"), 0u) << "equal scores win for neither";
    war().camps.at(1).score = 11;
    // One point of lead is enough for the notice. The second refresh finds the day's mark already
    // stored and must not open it again.
    w->refresh();
    w->refresh();
    EXPECT_EQ(count("UIDWzhengduoWin"), 1u);
    // The camp tips have a mark of their own, so the winner notice shown on the same day does not
    // hold them back.
    war().status = 2;
    w->refresh();
    w->refresh();
    EXPECT_EQ(count("UIDWzhengduoCampTips"), 1u);
    const std::int64_t t = ctx_.get<engine::Clock>().wallClockSeconds();
    EXPECT_EQ(host::localStore->GetInt(game::UIDWzhengduo::noticeKey("camp_tips_", t, 5001)), 1);
    // The key is the prefix, the day and the player id, with no separator before the id:
    // 2026_12_27 and 5001 run together. The stamp is midnight UTC, so a date taken in a zone
    // behind UTC would give the 26th.
    EXPECT_EQ(game::UIDWzhengduo::noticeKey("camp_wins_", 1'798'329'600, 5001), "camp_wins_2026_12_275001");
}

TEST_F(CampWarWindows, TheCityWindowRefusesInOrderAndAsksBeforeHandingTheCityOver) {
    warState(2, 1, true);
    // Camp 2 holds its capital 3 and city 4; camp 1 holds 2, 12, 8, 5 and 28 (next to 3 and 4).
    auto openCity = [this](std::int32_t city, std::vector<game::BattleSlot> slots) {
        game::BattleCityData d;
        d.teams = std::move(slots);
        // Positions count from 1 in the order of the slots, so callers leave pos unset.
        for (std::size_t i = 0; i < d.teams.size(); ++i) d.teams[i].pos = static_cast<std::int32_t>(i + 1);
        // The arguments travel as std::any, which gives a value back only under its exact type, so
        // the id is widened to 64 bits before it is packed.
        return open<game::UIDWzhengduoCityInfo>("UIDWzhengduoCityInfo",
                                                game::makeArgs(static_cast<std::int64_t>(city), d));
    };
    // The kinds used below: 0 an empty slot, 1 a garrison, 2 the player's own team, 3 an ally's, 4
    // an enemy's. Any slot but an empty one gets a single retainer in place 1.
    auto slot = [](std::int32_t id, std::int32_t camp, std::int64_t player, int kind) {
        game::BattleSlot s;
        s.id = id;
        s.campID = camp;
        s.playerID = player;
        s.type = kind;
        if (kind) s.members[1] = game::BattleMember{1101, id, "甲", "", "", "", true, ""};
        return s;
    };
    struct Case {
        std::int32_t city;
        const char* enter;
        const char* attack;
    };
    war().cities.at(4).status = 5;
    // Each city is barred for one reason: 20 is out of reach, 3 is within reach but the enemy's
    // capital, 4 is within reach and no capital but protected. The slot offered is empty, so a
    // taken place cannot be the cause.
    for (const Case& c : {Case{20, "只能驻守本阵营或相邻的城池", "只能进攻本阵营城池相邻的城池"},
                          Case{3, "不能驻守敌方的都城", "不能进攻敌方的都城"},
                          Case{4, "该城池处于保护中，无法驻守", "该城池处于保护中，无法进攻"}}) {
        auto w = openCity(c.city, {slot(0, 0, 0, 0)});
        w->onClickEnter();
        EXPECT_EQ(lastToast(), c.enter) << c.city;
        w->onClickAttack();
        EXPECT_EQ(lastToast(), c.attack) << c.city;
        close("UIDWzhengduoCityInfo");
    }
    EXPECT_EQ(net->sentCount(), 0u);
    {
        auto own = openCity(2, {slot(0, 0, 0, 0)});
        own->onClickEnter();
        EXPECT_EQ(sentOf(9100, 2), 1u) << "the own capital may be garrisoned";
        close("UIDWzhengduoCityInfo");
    }

    // Leaving: the prompt only when every staying team is of the one other camp.
    struct Leave {
        const char* name;
        std::vector<game::BattleSlot> slots;
        bool all;
        bool asks;
    };
    // The third and sixth rows have the same slots and differ only in the flag. Leaving alone
    // keeps ally 8 in the city, so nothing is asked; leaving with all takes 8 out too, only enemy
    // 9 is left, and the prompt appears. An empty slot does not count as staying.
    const Leave leaves[] = {
        {"only enemies stay", {slot(7, 1, 5001, 2), slot(9, 2, 42, 4)}, false, true},
        {"a garrison stays", {slot(7, 1, 5001, 2), slot(3001, 0, 0, 1), slot(9, 2, 42, 4)}, false, false},
        {"an ally stays", {slot(7, 1, 5001, 2), slot(8, 1, 43, 3), slot(9, 2, 42, 4)}, false, false},
        {"nobody stays", {slot(7, 1, 5001, 2), slot(0, 0, 0, 0)}, false, false},
        {"all out, allies only", {slot(7, 1, 5001, 2), slot(8, 1, 43, 3)}, true, false},
        {"all out, enemies remain", {slot(7, 1, 5001, 2), slot(8, 1, 43, 3), slot(9, 2, 42, 4)}, true, true},
        {"all out, a garrison remains",
         {slot(7, 1, 5001, 2), slot(9, 2, 42, 4), slot(3001, 0, 0, 1)},
         true,
         false},
    };
    for (const Leave& l : leaves) {
        auto w = openCity(2, l.slots);
        EXPECT_TRUE(shown(*w, "nodeWindow/btnLeave")) << l.name;
        const std::size_t before = prompts();
        net->clearSent();
        if (l.all)
            w->onClickLeaveAll();
        else
            w->onClickLeave();
        // Asking and sending exclude each other: the prompt holds the message back until it is
        // confirmed, and without a prompt exactly one message goes out at once.
        EXPECT_EQ(prompts(), before + (l.asks ? 1 : 0)) << l.name;
        EXPECT_EQ(net->sentCount(), l.asks ? 0u : 1u) << l.name;
        // The text is read only after a row that asks, because prompt() would otherwise return the
        // popup of an earlier row.
        if (l.asks) {
            EXPECT_EQ(prompt(), "撤出后城池将被敌方阵营占领，确定撤出吗？");
        }
        close("UIDWzhengduoCityInfo");
    }
}

}  // namespace
