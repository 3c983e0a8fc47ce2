// Every building of the city and every button of its bars, as a table: the feature gate (a
// refused and an accepted player), the first request, and the window opened. The table calls the
// handlers without any window open, as the go-to routers do, so none may need an instance.

#include "mainCity/MainCityTestSupport.h"

#include "client/common/systemOpen.h"

#include <any>
#include <optional>

namespace maincity {
namespace {

using game::MainCityHooks;
using game::UIMainCity;
using game::UIMainCityBottom;
using game::UIMainCityTop;

// Runs the city's click handlers against test doubles and judges them by what was recorded:
// toasts, requests sent and windows opened. The usual order is to clear the records, set the
// numbers the gates look at, call a handler, answer its request if it sent one, and compare. The
// gates take their thresholds from the fixture's small tables, so the players and toasts here must
// agree with those rows. The records are shared by all steps of a test, while stored game data
// outlives a clearing and is checked separately.
struct Player {
    int level = 1;
    int retainers = 0;
    int prisoners = 0;
};

// One table row, filled by position, so the field order matters. An empty refused means the
// handler has no gate to try; an empty accepted is the default player at level 1 with no retainers
// or prisoners.
struct ButtonCase {
    const char* what;
    std::function<void()> handler;
    std::optional<Player> refused;  // a player the gate turns away, with its toast
    const char* refusal = "";
    Player accepted;
    // The accepted player's press must send exactly this request and nothing else; with 0 it must
    // send nothing at all.
    int block = 0;  // first request (0: none)
    int command = 0;
    std::function<void(host::ByteBuffer&)> fields;
    // A pointer to member, so that the row can name the hook while the loop installs and removes a
    // counter in it.
    std::function<void()> MainCityHooks::*entry = nullptr;  // a feature entry instead of a request
    const char* window = "";                                // "" none
    // Run only when a window is expected, on the arguments of the one window that was opened.
    std::function<void(const game::OpenArgs&)> checkArgs;
};

// The payload for a row that names a request but gives no field writer: the reply then has an
// empty body.
void noFields(host::ByteBuffer&) {}

class MainCityButtonsTest : public MainCityTest {
protected:
    // The counts are captured by value because callers pass temporaries, and the installed
    // functions are called after those are gone.
    void become(const Player& p) {
        game::gameDataManager->playerInfo.level = p.level;
        game::systemOpenCounts->retainers = [n = p.retainers] { return n; };
        game::gameDataManager->hooks.prisonerCount = [n = p.prisoners] { return n; };
    }
    // Needed before each press, since the checks compare the whole record and not just its newest
    // entry. It leaves game data, hooks and the player untouched, which is why stored replies can
    // still be checked after the table has run.
    void resetRecords() {
        opened->clear();
        net->clearSent();
        game::uiHookLog->clear();
    }
    void press(const ButtonCase& c) {
        c.handler();
        frames(2);  // asynchronous opens and starts
    }
};

// Each row runs in up to two passes, first the refused player and then the accepted one. The gated
// rows sit on both sides of the threshold: level 7 is refused the school with its toast and level
// 8 enters, 9 retainers are refused the government office and 10 enter.
TEST_F(MainCityButtonsTest, EveryBuildingAndButtonTestsItsGateSendsItsFirstRequestAndOpensItsWindow) {
    const auto stage = stageReply(10111, 800);
    // The leading 30 arrives as activePoint, which is checked both in the window's argument and in
    // the stored task data.
    auto dayTasks = [](host::ByteBuffer& b) {
        b.WriteInt(30);
        b.WriteShort(1);
        b.WriteInt(10);
        b.WriteShort(0);
    };
    auto emptyList = [](host::ByteBuffer& b) { b.WriteShort(0); };
    auto isOpen = [](host::ByteBuffer& b) { b.WriteBoolean(true); };

    const std::vector<ButtonCase> cases = {
        {"residence", UIMainCity::onClickFuzhai, {}, "", {}, 0, 0, {}, nullptr, "UIHouse"},
        {"palace", UIMainCity::onClickHuanggong, {}, "", {}, 0, 0, {}, nullptr, "UIPalaceMain"},
        {"school",
         UIMainCity::onClickShuyuan,
         Player{7},
         "8级开启",
         {8},
         0,
         0,
         {},
         &MainCityHooks::openShuyuan,
         ""},
        {"stages", UIMainCity::onClickGuanka, {}, "", {}, 7500, 1, stage, nullptr, "UIGuanqia"},
        {"dungeon", UIMainCity::onClickFuben, {}, "", {}, 0, 0, {}, &MainCityHooks::openFuben, ""},
        {"rankings",
         UIMainCity::onClickPaihang,
         {},
         "",
         {},
         1400,
         5,
         isOpen,
         nullptr,
         "UIPaihangbangfenlei",
         [](const game::OpenArgs& a) { EXPECT_TRUE(std::any_cast<bool>(a.at(0))); }},
        {"expedition",
         UIMainCity::onClickTaofa,
         Player{27},
         "28级开启",
         {28},
         0,
         0,
         {},
         &MainCityHooks::openTaofa,
         ""},
        {"visits",
         UIMainCity::onClickXunfang,
         Player{5},
         "6级开启",
         {6},
         0,
         0,
         {},
         &MainCityHooks::openXunfang,
         ""},
        {"tavern",
         UIMainCity::onClickJiulou,
         Player{16},
         "17级开启",
         {17},
         0,
         0,
         {},
         &MainCityHooks::openJiulou,
         ""},
        {"academy",
         UIMainCity::onClickHanlin,
         Player{30},
         "31级开启",
         {31},
         0,
         0,
         {},
         &MainCityHooks::openHanlin,
         ""},
        {"trade",
         UIMainCity::onClickTongshang,
         Player{35},
         "36级开启",
         {36},
         0,
         0,
         {},
         &MainCityHooks::openTongshang,
         ""},
        {"exile cages",
         UIMainCity::onClickLiufangmenke,
         {},
         "",
         {},
         0,
         0,
         {},
         &MainCityHooks::openLiufang,
         ""},
        {"government office",
         UIMainCity::onClickYamen,
         Player{1, 9},
         "衙门开启",
         {1, 10},
         0,
         0,
         {},
         &MainCityHooks::openYamen,
         ""},
        {"hero hall",
         UIMainCity::onClickFetter,
         Player{12},
         "13级开启",
         {13},
         0,
         0,
         {},
         &MainCityHooks::openFetter,
         ""},
        {"divine weapons", UIMainCity::onClickShengBinGe, {}, "", {}, 0, 0, {}, nullptr, "UIShengBin"},
        {"exchange", UIMainCity::onClickDuihuan, {}, "", {}, 0, 0, {}, nullptr, "UIDuihuan"},
        {"trial ground",
         UIMainCity::onClickShilianzhidi,
         Player{59},
         "60级开启",
         {60},
         0,
         0,
         {},
         &MainCityHooks::openShilianzhidi,
         ""},
        {"mail", UIMainCity::onClickMail, {}, "", {}, 7300, 1, emptyList, nullptr, "UIMailList"},
        {"red packet", UIMainCity::onClickHongBao, {}, "", {}, 0, 0, {}, nullptr, "UIHongBao"},
        {"settings", UIMainCity::onClickConfig, {}, "", {}, 0, 0, {}, nullptr, "UISettings"},
        {"retainers", [] { UIMainCityBottom::onClickMenke(); }, {}, "", {}, 0, 0, {}, nullptr, "UIMenke"},
        {"items",
         [] { UIMainCityBottom::onClickPack(); },
         {},
         "",
         {},
         0,
         0,
         {},
         nullptr,
         "UIItem",
         [](const game::OpenArgs& a) { EXPECT_TRUE(a.empty()); }},
        {"items, routed with an item",
         [] { UIMainCityBottom::onClickPack(5262); },
         {},
         "",
         {},
         0,
         0,
         {},
         nullptr,
         "UIItem",
         [](const game::OpenArgs& a) { EXPECT_EQ(std::any_cast<std::int32_t>(a.at(0)), 5262); }},
        {"daily tasks",
         [] { UIMainCityBottom::onClickTask(); },
         {},
         "",
         {},
         8000,
         1,
         dayTasks,
         nullptr,
         "UIRenwu",
         [](const game::OpenArgs& a) {
             // The cast throws unless the argument has exactly this type, so the check covers the
             // type handed to the window as well as its value.
             EXPECT_EQ(std::any_cast<game::sc_DayTask_GET_INFO>(a.at(0)).activePoint, 30);
         }},
        {"achievements", [] { UIMainCityBottom::onClickAch(); }, {}, "", {}, 0, 0, {}, nullptr, "UIChengjiu"},
        {"shop",
         [] { UIMainCityBottom::onClickShop(); },
         {},
         "",
         {},
         7800,
         1,
         emptyList,
         nullptr,
         "UIShangcheng"},
        {"welfare",
         [] { UIMainCityBottom::onClickWelfare(); },
         {},
         "",
         {},
         0,
         0,
         {},
         nullptr,
         "UIFuli",
         [](const game::OpenArgs& a) { EXPECT_EQ(std::any_cast<int>(a.at(0)), 101); }},
        {"chat line", [] { UIMainCityBottom::onChatBtnClick(); }, {}, "", {}, 0, 0, {}, nullptr, "UIChat"},
        {"strategy guide",
         [] { UIMainCityBottom::onGongLueBtnClick(); },
         {},
         "",
         {},
         0,
         0,
         {},
         nullptr,
         "UIYouXiGongLue"},
        {"portrait", [] { UIMainCityTop::onClickTouxiang(); }, {}, "", {}, 0, 0, {}, nullptr, "UIPlayerInfo"},
        {"add gold", [] { UIMainCityTop::onClickAddYuanbao(); }, {}, "", {}, 0, 0, {}, nullptr, "UIRecharge"},
    };

    // Without this the rows could pass through an instance that happens to exist, and the point of
    // calling the handlers bare would be lost.
    ASSERT_EQ(game::uiMgr->findWindow("UIMainCity"), nullptr) << "the handlers must run without the city";
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Not cleared between the two passes: it must be 0 after the refused one and 1 after the
        // accepted one.
        int entered = 0;
        if (c.entry) game::mainCityHooks.get().*c.entry = [&entered] { ++entered; };

        if (c.refused) {
            resetRecords();
            become(*c.refused);
            press(c);
            // Comparing the whole list also catches a second toast.
            EXPECT_EQ(toasts(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(net->sentCount(), 0u) << "a closed gate sends nothing";
            EXPECT_EQ(entered, 0);
            EXPECT_TRUE(opened->empty());
        }

        // Drops the refusal toast of the first pass, which would otherwise fail the check for no
        // toasts below.
        resetRecords();
        become(c.accepted);
        press(c);
        EXPECT_TRUE(toasts().empty()) << (toasts().empty() ? "" : toasts().front());
        // The press has already run its frames here, so a window still missing shows that it waits
        // for the reply and not merely for a frame.
        if (c.block) {
            // An assertion that stops the test, because the header of request 0 is read next.
            ASSERT_EQ(net->sentCount(), 1u);
            EXPECT_EQ(net->header(0).blockId, c.block);
            EXPECT_EQ(net->header(0).commandType, c.command);
            EXPECT_TRUE(opened->empty()) << "the window waits for the reply";
            reply(c.block, c.command, c.fields ? c.fields : noFields);
            // The reply may start an asynchronous open, which needs frames of its own before the
            // window is recorded.
            frames(2);
        } else {
            EXPECT_EQ(net->sentCount(), 0u);
        }
        if (c.entry) {
            EXPECT_EQ(entered, 1);
        }
        // Tests the first character, so the empty string means that no window may open.
        if (*c.window) {
            ASSERT_EQ(openedKeys(), std::vector<std::string>{c.window});
            if (c.checkArgs) c.checkArgs(opened->front().args);
        } else {
            EXPECT_TRUE(opened->empty());
        }
        // The counter refers to a variable of this pass and must not stay installed after it ends.
        if (c.entry) game::mainCityHooks.get().*c.entry = nullptr;
    }
    // The value comes from the reply given in the stages row; no later row replies with another
    // stage.
    EXPECT_EQ(game::gameDataManager->getGuanqiaData().guanQiaSid, 10111) << "the stage reply is stored";
    ASSERT_TRUE(game::gameDataManager->playerInfo.findFeature<game::TaskState>());
    EXPECT_EQ(game::gameDataManager->playerInfo.findFeature<game::TaskState>()->taskData->activePoint, 30);
    EXPECT_EQ(game::uiMgr->findWindow("UIMainCity"), nullptr);
}

// Level 60, 40 retainers and 1 prisoner meet the highest thresholds in the fixture's table (60, 31
// and 1), so the toast comes from the empty feature hook and not from a gate.
TEST_F(MainCityButtonsTest, AFeatureNotInTheClientYetSaysSoAndSendsNothing) {
    become({60, 40, 1});
    for (void (*handler)() : {UIMainCity::onClickShuyuan, UIMainCity::onClickFuben,
                              UIMainCity::onClickLianmeng, UIMainCity::onClickLiufangmenke}) {
        resetRecords();
        handler();
        EXPECT_EQ(toasts(), std::vector<std::string>{"功能暂未开启"});
        EXPECT_EQ(net->sentCount(), 0u);
        EXPECT_TRUE(opened->empty());
    }
}

// The order differs from the gated rows of the table above: here a player who will be refused
// still causes a request, and the gate is judged after the reply.
TEST_F(MainCityButtonsTest, ThePrisonAsksFirstStoresTheListAndOnlyThenTestsItsGate) {
    auto prison = [](host::ByteBuffer& b) {
        b.WriteInt(120);
        b.WriteInt(5);
        b.WriteInt(300);
        b.WriteShort(0);
    };
    // The table asks for 1 prisoner, so 0 is refused and 2 is let in.
    for (int prisoners : {0, 2}) {
        SCOPED_TRACE(prisoners);
        resetRecords();
        become({1, 0, prisoners});
        UIMainCity::onClickLaofang();
        ASSERT_EQ(sentOf(1300, 1), 1u) << "sent before any gate test";
        reply(1300, 1, prison);
        frames(2);
        // The list is stored also when the gate refuses.
        const auto& kept = game::gameDataManager->playerInfo.laofangData;
        ASSERT_TRUE(kept.has_value());
        // 300 is the third number of the reply, so this also shows that the fields were read in
        // order.
        EXPECT_EQ(kept->maxfame, 300);
        // Cleared so that the second pass cannot succeed on the list kept by the first.
        game::gameDataManager->playerInfo.laofangData.reset();
        if (prisoners == 0) {
            EXPECT_EQ(toasts(), std::vector<std::string>{"牢房开启"});
            EXPECT_TRUE(opened->empty());
        } else {
            EXPECT_TRUE(toasts().empty());
            ASSERT_EQ(openedKeys(), std::vector<std::string>{"UILaoFang"});
            EXPECT_EQ(std::any_cast<game::sc_Prison_GetList>(opened->front().args.at(0)).maxfame, 300);
        }
    }
}

// The 5 passed with the reply marks it as refused. Besides opening nothing, the handler's request
// must leave the stored stage at 0, its value before any reply.
TEST_F(MainCityButtonsTest, AReplyRefusedByTheServerOpensNothing) {
    UIMainCity::onClickGuanka();
    reply(7500, 1, {}, 5);
    frames(2);
    EXPECT_TRUE(opened->empty());
    EXPECT_EQ(game::gameDataManager->getGuanqiaData().guanQiaSid, 0);
}

// Statuses 4 and 5 open the same window as 1 but each also calls one hook, once. Statuses 2 and 3
// open the outside window with a toast giving the reason. The unlisted status 6 opens nothing, and
// its number is appended to the toast's text.
TEST_F(MainCityButtonsTest, TheAllianceOpensByTheMembershipStatus) {
    struct Case {
        int status;
        const char* window;  // "" none
        const char* toast;   // "" none
        int password, leader;
    };
    const std::vector<Case> cases = {
        {0, "UIAllianceOutside", "", 0, 0},
        {1, "UIAllianceMain", "", 0, 0},
        {2, "UIAllianceOutside", "联盟已解散", 0, 0},
        {3, "UIAllianceOutside", "你已被请离联盟", 0, 0},
        {4, "UIAllianceMain", "", 1, 0},
        {5, "UIAllianceMain", "", 0, 1},
        {6, "", "联盟状态异常：6", 0, 0},
    };
    // Once is enough, as clearing the records does not change the player.
    become({13});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        resetRecords();
        int password = 0, leader = 0;
        MainCityHooks& hooks = game::mainCityHooks.get();
        // Answers at once within the call, so the results can be compared without running frames
        // or sending a reply.
        hooks.allianceReload = [status = c.status](std::function<void(int)> done) { done(status); };
        // Both counters live for one pass; the hooks are replaced at the start of the next, before
        // the handler runs again.
        hooks.setAllianceMsgPassword = [&password] { ++password; };
        hooks.setAllianceMsgLeader = [&leader] { ++leader; };
        UIMainCity::onClickLianmeng();
        EXPECT_EQ(openedKeys(), *c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{});
        EXPECT_EQ(toasts(), *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(password, c.password);
        EXPECT_EQ(leader, c.leader);
    }
}

// Taps the real nodes of the prefab, so it covers the link from path to handler that the direct
// calls skip.
TEST_F(MainCityButtonsTest, TheCityBindsEveryBuildingToItsHandler) {
    become({60, 40, 1});
    auto city = openCity();
    ASSERT_TRUE(city);
    ASSERT_TRUE(city->isOpen());
    // Drops whatever opening the city itself recorded, leaving only the effects of the taps.
    resetRecords();
    // Each window opened covers the city (the big-window pass hides it); the player comes back.
    for (const char* path : {"imgBg/btnHuanggong", "imgBg/btnShengBinGe", "btnConfig", "imgBg/btnGuanka"}) {
        city->root()->setActive(true);
        ASSERT_TRUE(tap(*city, path)) << path;
    }
    EXPECT_EQ(sentOf(7500, 1), 1u);
    // The stages tap adds no window here because its request is never answered; the other three
    // appear in the order tapped.
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"UIPalaceMain", "UIShengBin", "UISettings"}));
}

TEST_F(MainCityButtonsTest, TheRoutersReachTheHandlersWithoutAnyWindow) {
    game::installMainCityRoutes();
    become({8});
    // Writes into the same record as the windows, so the final comparison also proves that the
    // school was entered before the stages opened.
    game::mainCityHooks->openShuyuan = [this] { opened->push_back({"school entry", {}}); };
    game::gameTools::clickGotoFunction(14);  // the school, after leaving the residence
    game::gameTools::clickGotoFunction(35);  // the stages
    EXPECT_EQ(sentOf(7500, 1), 1u);
    // Only this reply lets the stages window open; the school entry needs none.
    reply(7500, 1, stageReply(10112, 900));
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"school entry", "UIGuanqia"}));
}

}  // namespace
}  // namespace maincity
