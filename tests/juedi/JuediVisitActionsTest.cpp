// The contest arena's visit panel: its revenge and pursuit buttons grey at 08:59, after the round
// and for a player not taking part; a pursuit refused while the contest is in its award period or
// over, without a target and of a player of one's own server; the defence row of no change "+0".
#include "juedi/JuediTestSupport.h"
#include "support/WindowProbe.h"
#include "yamen/YamenTestSupport.h"

#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/UIJuediYamenWrap.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

namespace {

constexpr double kVisitTen = 1'771'495'200;  // 2026-02-19 10:00 UTC
// 1'771'491'540 is 32,340 seconds past midnight UTC, 8 h 59 min: one minute short of nine, where
// the arena's buttons are still grey.
constexpr double kVisitEightFiftyNine = 1'771'491'540;
constexpr const char* kVisitBase = "nodeLaifangxiaoxi/nodeWindow/";

// Opens the arena on hand-made logs. The constructor sets bundles, player and clock before the
// contest model starts, then lists a running contest; each test changes standing, clock or contest
// state and calls openLogs.
class JuediVisitActions : public yamen::YamenTest {
protected:
    JuediVisitActions() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/juedi/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"UIJuediMyServerInfo", "UIJuediEnemyServerInfo", "UIJuediYamenFightLog"})
            record(key);
        host::localStore->openInMemory();
        // The pursuit test's "own server" case relies on this number: its target is on server 1
        // too.
        game::gameDataManager->playerInfo.serverId = 1;
        // With no offset the two epoch constants above read as 10:00 and 08:59 on the device.
        engine::frameClock->setUtcOffset(0);
        engine::frameClock->setWallClock(kVisitTen);
        game::juediData->init();
        game::installJuediOpeners();
        juedi::listContest(juedi::kStartMs, 1);
        net->clearSent();
    }

    // The model as a cities load leaves it: taking part or not, the round's end `left` seconds on.
    static void standing(std::int16_t qualified, double left) {
        game::juediData->qualified = qualified;
        // The round's end is counted on the time since startup, not on the wall clock, so moving
        // the device to 08:59 leaves the round running. A `left` of -1 puts the end one second in
        // the past.
        game::juediData->roundEndTime = engine::frameClock->realtimeSinceStartup() + left;
    }

    // The arena opened on the own logs: one defence row without a change and one enemy.
    std::shared_ptr<game::UIJuediYamenWrap> openLogs() {
        game::sc_YaMenGET_MY_Player_LOG logs;
        game::YamenLog defence;
        defence.attackPlayerName = "司马青云";
        defence.attackMenKeSid = 1101;
        defence.changeScore = 0;
        logs.fangshouLog = {defence};
        // The enemy starts as a copy of the defence row, so both share the name and retainer; the
        // id, server and level are what set it apart.
        game::YamenLog enemy = defence;
        // This id is odd and above 2^53, so a double could not hold it exactly.
        enemy.attackPlayerId = 9'007'199'254'740'995LL;
        enemy.attackServerId = 13;
        enemy.attackLv = 1;
        logs.jingdiLog = {enemy};
        game::juediYamenData->setYamenData(yamen::info(0, 3));
        auto w = open<game::UIJuediYamenWrap>(
            "UIJuediYamenWrap",
            game::makeArgs(std::int64_t{1310}, std::int64_t{7}, std::optional<game::JuediYamenParam>{}));
        // The server log is answered with no rows if the opening asked for it, so the request does
        // not stay pending.
        if (net->findSent(3100, 6)) reply(3100, 6, juedi::serverLogReply({}));
        frame();
        if (!w) return nullptr;
        // The own logs go into the model after the window is open and before the visit panel,
        // whose lists are read from them.
        game::juediYamenData->setYamenMyLogData(logs);
        w->openVisitPanel();
        run(0.3);
        return w;
    }

    std::vector<engine::GameObject*> rowsOf(game::UIBase& w, const std::string& path) {
        // A path without a list gives an empty vector, which the callers' size checks catch. The
        // pointers belong to the list's items, so read them before the arena closes.
        std::vector<engine::GameObject*> out;
        if (auto* list = w.getCom<host::UIList>(path))
            list->loopItems([&](host::UIListItem& item, const std::any&) { out.push_back(item.go.get()); });
        return out;
    }
    static bool interactable(engine::GameObject* o) {
        // A missing object or button also counts as not interactable; the 10:00 case, which
        // expects true, is what shows that the buttons exist.
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
    void closeArena() {
        game::uiMgr->closeUIConfig("UIJuediYamenWrap");
        run(0.3);
    }
};

TEST_F(JuediVisitActions, RevengeAndPursuitAreGreyAtEightFiftyNineAfterTheRoundAndForANonTaker) {
    // The first case is the baseline with active buttons. Each of the others changes one condition
    // from it: the hour, the round's end or taking part.
    struct Case {
        const char* name;
        std::int16_t qualified;
        double left;
        double deviceTime;
        bool grey;
    } cases[] = {{"taking part at 10:00", 1, 3600, kVisitTen, false},
                 {"at 08:59", 1, 3600, kVisitEightFiftyNine, true},
                 {"after the round", 1, -1, kVisitTen, true},
                 {"not taking part", 0, 3600, kVisitTen, true}};
    for (const Case& k : cases) {
        // Clock and standing are set before the arena opens, so the panel is built under the
        // case's conditions.
        engine::frameClock->setWallClock(k.deviceTime);
        standing(k.qualified, k.left);
        auto w = openLogs();
        ASSERT_NE(w, nullptr) << k.name;
        // The defence row without a change reads "+0".
        const auto defence = rowsOf(*w, std::string(kVisitBase) + "nodeFangshou/listXinxi");
        ASSERT_EQ(defence.size(), 1u) << k.name;
        EXPECT_EQ(test::probeCellText(defence[0], "txtScore"), "积分+0") << k.name;

        ASSERT_TRUE(tap(*w, std::string(kVisitBase) + "nodeTabs/btnChouren")) << k.name;
        const auto enemies = rowsOf(*w, std::string(kVisitBase) + "nodeChouren/listChouren");
        ASSERT_EQ(enemies.size(), 1u) << k.name;
        EXPECT_EQ(interactable(enemies[0]->find("btnFuchou")), !k.grey) << k.name;
        ASSERT_TRUE(tap(*w, std::string(kVisitBase) + "nodeTabs/btnZhuisha")) << k.name;
        EXPECT_EQ(interactable(node(*w, std::string(kVisitBase) + "nodeZhuisha/btnZhuisha")), !k.grey)
            << k.name;
        // A grey button must also refuse the tap itself. The revenge button is looked up inside
        // the enemy's row, and the retainer list must stay closed after both tries.
        if (k.grey) {
            EXPECT_FALSE(tap(*w, std::string(kVisitBase) + "nodeZhuisha/btnZhuisha")) << k.name;
            EXPECT_FALSE(test::probeTap(*w, "btnFuchou", enemies[0])) << k.name;
            EXPECT_FALSE(shown(*w, "nodeChooseMenke")) << k.name;
        }
        closeArena();
    }
}

TEST_F(JuediVisitActions, APursuitIsRefusedInTheAwardPeriodAndAfterWithoutATargetAndOnOnesOwnServer) {
    struct Case {
        const char* name;
        std::int16_t state;
        std::optional<std::int32_t> targetServer;
        const char* toast;  // nullptr: the retainer list opens for a pursuit
    } cases[] = {{"award period", 2, 13, "活动已结束"},
                 {"ended", 3, 13, "活动已结束"},
                 {"no target", 1, std::nullopt, "请先查询追杀目标"},
                 {"own server", 1, 1, "本服未获得参赛资格，使用参赛令可在首日加入巅峰决战"},
                 {"another server", 1, 13, nullptr}};
    for (const Case& k : cases) {
        // Taking part with an hour left at 10:00 keeps the button active, so a refusal comes from
        // the pursuit's own checks and not from a grey button.
        standing(1, 3600);
        juedi::listContest(juedi::kStartMs, k.state);
        std::optional<game::sc_YaMenGET_TARGET_YAMEN> target;
        if (k.targetServer) {
            target.emplace();
            target->serverId = *k.targetServer;
            target->id = 9'007'199'254'740'995LL;
            target->level = 1;
        }
        // Set in each case, even when empty: otherwise the "no target" case would still hold the
        // target of the case before it.
        game::juediYamenData->setYamenZhuishaTargetData(target);
        auto w = openLogs();
        ASSERT_NE(w, nullptr) << k.name;
        ASSERT_TRUE(tap(*w, std::string(kVisitBase) + "nodeTabs/btnZhuisha")) << k.name;
        // Toasts of earlier cases may still be there, so the test compares counts: a refusal adds
        // exactly one, an accepted pursuit none.
        const std::size_t before = texts("uiPopupWarning").size();
        ASSERT_TRUE(tap(*w, std::string(kVisitBase) + "nodeZhuisha/btnZhuisha")) << k.name;
        frame();
        const auto toasts = texts("uiPopupWarning");
        if (k.toast) {
            ASSERT_EQ(toasts.size(), before + 1) << k.name;
            EXPECT_EQ(toasts.back(), k.toast) << k.name;
            EXPECT_FALSE(shown(*w, "nodeChooseMenke")) << k.name;
        } else {
            EXPECT_EQ(toasts.size(), before) << k.name;
            EXPECT_TRUE(shown(*w, "nodeChooseMenke")) << k.name;
        }
        closeArena();
    }
}

}  // namespace
