// The contest arena's logs and visits and the contest's fight log and preview windows on their
// shipped prefabs: the log rows' texts and challenge buttons (one row drawing for the arena's log
// panel and the fight log), the contest action buttons grey outside the round, the pursuit's
// refusals, the look-up's typed numbers, the trace that opens the arena only after its look-up,
// the fight log's checks in order, and the preview's lines.
#include "juedi/JuediTestSupport.h"
#include "yamen/YamenTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/UIJuediPreview.h"
#include "client/ui/Activities/juedi/UIJuediYamenFightLog.h"
#include "client/ui/Activities/juedi/UIJuediYamenWrap.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

namespace {

constexpr std::int64_t kBigId = 9'007'199'254'740'993LL;  // 2^53 + 1: no double holds it
constexpr std::int64_t kTenAm = 1'771'495'200;            // 2026-02-19 10:00 UTC, in seconds
// Ends in a slash so that the tab, list and card names of the visit panel can be appended.
constexpr const char* kVisitBase = "nodeLaifangxiaoxi/nodeWindow/";

// Fixture that starts from a state in which fighting is allowed: taking part, no fight running,
// two hours left in the round, ten in the morning. Each test then spoils one or more of these
// conditions and looks at the buttons, toasts and requests that follow.
class JuediLogs : public yamen::YamenTest {
protected:
    JuediLogs() {
        juedi::startContestArena();
        game::juediData->qualified = 1;
        // True means that no defender is out fighting; the busy rows set it to false.
        game::juediData->isFightOver = true;
        // Two clocks matter here. The round's end is measured on the clock that counts from
        // startup, the opening hour on the device's wall clock, so tests set them separately.
        game::juediData->roundEndTime = realNow() + 7200;
        atDevice(kTenAm);
        juedi::listContest(juedi::kStartMs);
        // Alert texts are shown as warning popups instead of being collected in a list of their
        // own.
        game::uiHooks->alert = [](const std::string& t) { game::uiPopupWarning::show(t); };
        net->clearSent();
    }

    static double realNow() { return engine::frameClock->realtimeSinceStartup(); }
    // The UTC offset is fixed at zero, so that the 09:00 opening and the times drawn in the rows
    // do not depend on the time zone of the machine running the tests.
    static void atDevice(double epochSeconds) {
        engine::frameClock->setUtcOffset(0);
        engine::frameClock->setWallClock(epochSeconds);
    }

    // Fills the model before opening and answers the server log request with an empty log if the
    // window made one. The main panel is left in front, ready for its buttons.
    std::shared_ptr<game::UIJuediYamenWrap> openWrap(
        std::optional<game::JuediYamenParam> extra = std::nullopt) {
        game::juediYamenData->setYamenData(yamen::info(0, 3));
        auto w = open<game::UIJuediYamenWrap>("UIJuediYamenWrap",
                                              game::makeArgs(std::int64_t{1310}, kBigId, extra));
        if (net->findSent(3100, 6)) reply(3100, 6, juedi::serverLogReply({}));
        frame();
        return w;
    }
    void closeWindow(const std::string& key) {
        game::uiMgr->closeUIConfig(key);
        frame();
    }

    // The visit panel on its pursuit page, from the visits button.
    void openPursuitPage(game::UIJuediYamenWrap& w) {
        ASSERT_TRUE(tap(w, "nodeQingzhan/btnLaifangxiaoxi"));
        // Two zero shorts are two empty lists: the visits to the player's own arena, then the
        // enemies.
        reply(3100, 7, [](host::ByteBuffer& b) {
            b.WriteShort(0);
            b.WriteShort(0);
        });
        ASSERT_TRUE(tap(w, std::string(kVisitBase) + "nodeTabs/btnZhuisha"));
    }

    // Returns the cells in the order the list draws them, as plain pointers that the list keeps
    // owning, so they must not be used once the window is gone. A path without a list gives an
    // empty result just like a list without rows, so callers assert the size before indexing.
    std::vector<engine::GameObject*> cellsOf(game::UIBase& w, const std::string& path) {
        std::vector<engine::GameObject*> out;
        if (auto* list = w.getCom<host::UIList>(path))
            list->loopItems([&](host::UIListItem& item, const std::any&) { out.push_back(item.go.get()); });
        return out;
    }
    // Tells whether a button can be pressed, not whether it is shown. A missing object or one
    // without a Button counts as not usable.
    static bool usable(engine::GameObject* button) {
        auto* b = button ? button->getComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
    // Null when no arena window is open.
    static std::shared_ptr<game::UIJuediYamenWrap> wrap() {
        return std::dynamic_pointer_cast<game::UIJuediYamenWrap>(game::uiMgr->findWindow("UIJuediYamenWrap"));
    }
    // The model's arena opening: nothing before the arena's info arrives, then the arena.
    std::shared_ptr<game::UIJuediYamenWrap> arenaAfterItsInfo() {
        // An EXPECT because the function returns a value, and ASSERT can only be used in functions
        // returning void. On failure the test goes on to the window check of the caller.
        EXPECT_EQ(wrap(), nullptr) << "not before the arena's info";
        reply(3100, 1, juedi::yamenInfoReply(0));
        frame();
        return wrap();
    }
};

// A minute apart, newest first: pursuits with and without every defender fallen, a challenge and a
// normal mission, and the player's own revenge.
struct RowCase {
    juedi::LogRow row;
    const char* desc;
    const char* time;
    // Whether the row offers its challenge button while the player may fight.
    bool challenge;
};
// The number after the defender's name is the mission type: 3 pursuit, 4 challenge, 1 normal, 2
// revenge. The flag after the defender's id picks the sentence for all beaten, and a pursuit gets
// its own verb just when that flag is set: the first two rows are both type 3 but read
// differently. Times are in milliseconds. The last row is the player's own attack, so it has no
// challenge button.
const RowCase kRows[] = {
    {{"司马青云", 1101, true, 3, (kTenAm - 0) * 1000, "东方白", 3},
     "李文渊追杀至东方白的衙门，将3名门客全部缉拿！",
     "02-19 10:00",
     true},
    {{"上官婉儿", 1102, false, 1, (kTenAm - 60) * 1000, "慕容复", 3},
     "赵子谦前往慕容复的衙门，缉拿了1名门客",
     "02-19 09:59",
     true},
    {{"诸葛明", 1103, true, 3, (kTenAm - 120) * 1000, "欧阳锋", 4},
     "孙伯远大闹欧阳锋的衙门，将3名门客全部缉拿！",
     "02-19 09:58",
     true},
    {{"令狐冲", 1101, false, 2, (kTenAm - 180) * 1000, "司马青云", 1},
     "李文渊前往司马青云的衙门，缉拿了2名门客",
     "02-19 09:57",
     true},
    {{"沙盒官员", 1102, true, 3, (kTenAm - 240) * 1000, "诸葛明", 2, 100001},
     "赵子谦大闹诸葛明的衙门，将3名门客全部缉拿！",
     "02-19 09:56",
     false},
};

std::vector<juedi::LogRow> rowsOf(const RowCase* cases, std::size_t n) {
    std::vector<juedi::LogRow> out;
    // The index is tested before it is decremented, which lets an unsigned counter run down to 0
    // and stop; n = 0 gives an empty list. With n = 2 the result is kRows[1], then kRows[0].
    for (std::size_t i = n; i-- > 0;) out.push_back(cases[i].row);  // oldest first: the store sorts
    return out;
}

TEST_F(JuediLogs, TheArenaLogPanelAndTheFightLogDrawTheSameRows) {
    const auto rows = rowsOf(kRows, std::size(kRows));
    auto w = openWrap();
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnChakangengduo"));
    // The opening's log request was answered with an empty log, so the rows checked here come from
    // this second reply.
    reply(3100, 6, juedi::serverLogReply(rows));
    ASSERT_TRUE(shown(*w, "nodeChakangengduo"));
    // Collected before the other window opens and used again at the end for the tap, so the arena
    // has to stay open throughout the test.
    const auto arena = cellsOf(*w, "nodeChakangengduo/listTiaozhan");

    // Only sends the request; the window is created when the log arrives.
    game::openJuediFightLog();
    EXPECT_EQ(game::uiMgr->findWindow("UIJuediYamenFightLog"), nullptr) << "not before the log arrives";
    reply(3100, 6, juedi::serverLogReply(rows));
    frame();
    auto window = game::uiMgr->findWindow("UIJuediYamenFightLog");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(*window, "nodeWindow/btnClose/txt"), "返回");
    const auto fightLog = cellsOf(*window, "nodeWindow/list");

    // Both lists go through the same checks, so a change to the row drawing that reaches just one
    // of them fails here.
    for (const auto* cells : {&arena, &fightLog}) {
        ASSERT_EQ(cells->size(), std::size(kRows));
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            engine::GameObject* cell = (*cells)[i];
            const RowCase& c = kRows[i];
            const std::string id = std::to_string(c.row.attackerId);
            // The lookup starts from the cell passed last, so `w` can stand in as the window for
            // the fight log's cells as well.
            EXPECT_EQ(text(*w, "txtName", cell), c.row.attacker + "（编号：" + id + "  积分：300）") << i;
            EXPECT_EQ(text(*w, "txtDesc", cell), c.desc) << i;
            EXPECT_EQ(text(*w, "txtTime", cell), c.time) << i;
            EXPECT_EQ(text(*w, "btnTiaozhan/txtLabel", cell), "缉捕") << i;
            EXPECT_EQ(cell->find("btnTiaozhan")->activeSelf(), c.challenge) << i;
        }
    }
    // The arena's challenge takes the row's attacker as the target of a challenge mission.
    ASSERT_TRUE(tapIn(arena[1], "btnTiaozhan"));
    EXPECT_TRUE(shown(*w, "nodeChooseMenke"));
    EXPECT_EQ(w->menkeChuZhanType, 4);
    EXPECT_EQ(w->curSelectChallengeId, kBigId);
    EXPECT_EQ(w->curSelectChallengeServerId, 12);
}

TEST_F(JuediLogs, TheFightLogsButtonFollowsTakingPartAndTheRound) {
    struct Case {
        const char* name;
        std::int16_t qualified;
        double deviceTime;
        bool roundOver;
        bool shownButton;
        bool usableButton;
    };
    // 3600 + 60 seconds before ten is 08:59, still closed, while 09:00 sharp is open. A player who
    // takes no part does not get the button at all; outside the hours or after the round it stays
    // visible but grey.
    const Case cases[] = {
        {"in the round", 1, kTenAm, false, true, true}, {"08:59", 1, kTenAm - 3600 - 60, false, true, false},
        {"09:00", 1, kTenAm - 3600, false, true, true}, {"round over", 1, kTenAm, true, true, false},
        {"no part", 0, kTenAm, false, false, false},
    };
    for (const Case& c : cases) {
        game::juediData->qualified = c.qualified;
        // Zero seconds left already counts as over.
        game::juediData->roundEndTime = realNow() + (c.roundOver ? 0 : 7200);
        atDevice(c.deviceTime);
        game::openJuediFightLog();
        // The first two rows both offer a challenge inside the round, so any difference in their
        // buttons comes from the case and not from the row.
        reply(3100, 6, juedi::serverLogReply(rowsOf(kRows, 2)));
        frame();
        auto window = game::uiMgr->findWindow("UIJuediYamenFightLog");
        ASSERT_NE(window, nullptr) << c.name;
        const auto cells = cellsOf(*window, "nodeWindow/list");
        ASSERT_EQ(cells.size(), 2u) << c.name;
        for (engine::GameObject* cell : cells) {
            EXPECT_EQ(cell->find("btnTiaozhan")->activeSelf(), c.shownButton) << c.name;
            EXPECT_EQ(usable(cell->find("btnTiaozhan")), c.usableButton) << c.name;
        }
        closeWindow("UIJuediYamenFightLog");
    }
    // An empty log shows an empty list; a refused load opens nothing.
    game::openJuediFightLog();
    reply(3100, 6, juedi::serverLogReply({}));
    frame();
    auto window = game::uiMgr->findWindow("UIJuediYamenFightLog");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(cellsOf(*window, "nodeWindow/list").empty());
    closeWindow("UIJuediYamenFightLog");
    game::openJuediFightLog();
    // A non-zero result carries no log, and the window must not open without one.
    reply(3100, 6, {}, 215);
    frame();
    EXPECT_EQ(game::uiMgr->findWindow("UIJuediYamenFightLog"), nullptr);
    log().clearCaptured();  // the refusal's common error text
}

TEST_F(JuediLogs, TheFightLogsFightChecksInOrderThenOpensTheChallenge) {
    // Server and player id are the only fields set, and both turn up again as the arena's
    // challenge target below.
    game::YamenLog target;
    target.attackServerId = 12;
    target.attackPlayerId = kBigId;
    struct Case {
        // Applied on top of the good state restored at the start of each turn, so a row lists
        // nothing but what it breaks.
        const char* name;
        std::function<void()> set;
        std::vector<std::string> toasts;
    };
    // Each row drops the failure that won in the row before and keeps the rest. As every row
    // expects a single toast, the four rows together fix the order: round over, not taking part,
    // opening hour, busy. The lambdas need no capture because the clock helpers are static.
    const Case cases[] = {
        {"round over, not taking part, before 9, busy",
         [] {
             game::juediData->roundEndTime = realNow();
             game::juediData->qualified = 0;
             game::juediData->isFightOver = false;
             atDevice(kTenAm - 7200);
         },
         {"本轮比赛已结束，请等待下一轮"}},
        {"not taking part, before 9, busy",
         [] {
             game::juediData->qualified = 0;
             game::juediData->isFightOver = false;
             atDevice(kTenAm - 7200);
         },
         {"您未获得本次巅峰决战的参赛资格"}},
        {"before 9, busy",
         [] {
             game::juediData->isFightOver = false;
             atDevice(kTenAm - 7200);
         },
         {"本轮比赛未开始或已结束"}},
        {"busy", [] { game::juediData->isFightOver = false; }, {"已有门客战斗中"}},
    };
    for (const Case& c : cases) {
        // Restored before every row, since the conditions are globals and the previous row has
        // just spoiled them.
        game::juediData->qualified = 1;
        game::juediData->isFightOver = true;
        game::juediData->roundEndTime = realNow() + 7200;
        atDevice(kTenAm);
        opened->clear();
        net->clearSent();
        c.set();
        // Called directly as a static function, so the checks run without a fight log window being
        // open.
        game::UIJuediYamenFightLog::onClickFight(target);
        EXPECT_EQ(toasts(), c.toasts) << c.name;
        EXPECT_EQ(net->sentCount(), 0u) << c.name;
    }
    // All clear: the arena's info, then the arena serving a challenge of that attacker.
    atDevice(kTenAm);
    // The last row left the player busy, so the whole good state is set once more.
    game::juediData->qualified = 1;
    game::juediData->isFightOver = true;
    game::juediData->roundEndTime = realNow() + 7200;
    opened->clear();
    game::UIJuediYamenFightLog::onClickFight(target);
    EXPECT_TRUE(toasts().empty());
    auto w = arenaAfterItsInfo();
    ASSERT_NE(w, nullptr);
    // The fight log's opening asks for the arena without its main panel and marks where it came
    // from; the choice of a defender is then shown straight away.
    EXPECT_TRUE(w->extra.hideMain);
    EXPECT_TRUE(w->extra.fromFight);
    EXPECT_EQ(w->curSelectChallengeServerId, 12);
    EXPECT_EQ(w->curSelectChallengeId, kBigId);
    EXPECT_TRUE(shown(*w, "nodeChooseMenke"));
    // Type 4 is a challenge, the same type that the arena's own log button starts.
    EXPECT_EQ(w->menkeChuZhanType, 4);
}

TEST_F(JuediLogs, ThePreviewShowsRankScoreAndCut) {
    const struct {
        std::int32_t rank;
        const char* line;
    } cases[] = {{0, "未上榜"}, {37, "我的排名：第37名"}};
    // Rank 0 stands for not ranked and gets a sentence of its own instead of a number.
    for (const auto& c : cases) {
        game::juediData->myRank = c.rank;
        game::juediData->myScore = 12'345;
        game::juediData->roundNumber = 420;
        // Cleared before the opening, so the zero further down shows that the preview draws from
        // the stored contest data and asks the server for nothing.
        net->clearSent();
        auto p = open<game::UIJuediPreview>("UIJuediPreview");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(*p, "nodeWindow/txtRank"), c.line);
        EXPECT_EQ(text(*p, "nodeWindow/txtScore"), "我的积分：12345");
        EXPECT_EQ(text(*p, "nodeWindow/txtRound"), "本轮淘汰线：第420名");
        EXPECT_EQ(text(*p, "nodeWindow/txtTip"),
                  "每轮结束时排名在淘汰线之后的玩家将被淘汰，请尽快前往衙门缉捕提升积分！");
        EXPECT_EQ(net->sentCount(), 0u);
        ASSERT_TRUE(tap(*p, "imgMask"));
        frame();
        EXPECT_EQ(game::uiMgr->findWindow("UIJuediPreview"), nullptr);
    }
}

TEST_F(JuediLogs, RevengeAndPursuitAreGreyOutsideTheRound) {
    struct Case {
        const char* name;
        std::int16_t qualified;
        double deviceTime;
        bool roundOver;
        bool usableButtons;
    };
    // The same limits as for the fight log's button, but here a player without a part sees grey
    // buttons instead of none.
    const Case cases[] = {
        {"in the round", 1, kTenAm, false, true},
        {"08:59", 1, kTenAm - 3600 - 60, false, false},
        {"round over", 1, kTenAm, true, false},
        {"no part", 0, kTenAm, false, false},
    };
    const std::string base = kVisitBase;
    for (const Case& c : cases) {
        game::juediData->qualified = c.qualified;
        // The conditions are set before the window opens, as the buttons are drawn from them.
        game::juediData->roundEndTime = realNow() + (c.roundOver ? 0 : 7200);
        atDevice(c.deviceTime);
        auto w = openWrap();
        ASSERT_TRUE(tap(*w, "nodeQingzhan/btnLaifangxiaoxi"));
        // The first list holds one visit with a score change of 0, the second one enemy with -6.
        // The zero has to be drawn with its plus sign.
        reply(3100, 7, [](host::ByteBuffer& b) {
            b.WriteShort(1);
            juedi::writeLogRow(b, {"上官婉儿", 1102, false, 1, kTenAm * 1000, "沙盒官员", 1, kBigId, 0});
            b.WriteShort(1);
            juedi::writeLogRow(b, {"司马青云", 1101, true, 3, kTenAm * 1000, "沙盒官员", 3, kBigId, -6});
        });
        const auto def = cellsOf(*w, base + "nodeFangshou/listXinxi");
        ASSERT_EQ(def.size(), 1u) << c.name;
        EXPECT_EQ(text(*w, "txtScore", def[0]), "积分+0") << c.name;
        ASSERT_TRUE(tap(*w, base + "nodeTabs/btnChouren"));
        const auto enemies = cellsOf(*w, base + "nodeChouren/listChouren");
        ASSERT_EQ(enemies.size(), 1u) << c.name;
        EXPECT_EQ(usable(enemies[0]->find("btnFuchou")), c.usableButtons) << c.name;
        // tapIn reports whether the touch got through, so a grey button must refuse it, and the
        // choice of a defender must then stay closed.
        EXPECT_EQ(tapIn(enemies[0], "btnFuchou"), c.usableButtons) << c.name;
        EXPECT_EQ(shown(*w, "nodeChooseMenke"), c.usableButtons) << c.name;
        if (c.usableButtons) {
            EXPECT_EQ(w->curSelectChouRenId, kBigId);
            EXPECT_EQ(w->curSelectChouRenServerId, 12);
            // Closes the choice again so that the pursuit tab can be tapped next. The grey cases
            // never opened it.
            ASSERT_TRUE(tap(*w, "nodeChooseMenke/nodeWindow/btnClosed"));
        }
        ASSERT_TRUE(tap(*w, base + "nodeTabs/btnZhuisha"));
        EXPECT_EQ(usable(node(*w, base + "nodeZhuisha/btnZhuisha")), c.usableButtons) << c.name;
        closeWindow("UIJuediYamenWrap");
    }
}

// Power past a hundred million stands in full on an enemy's row and on the pursuit card.
TEST_F(JuediLogs, TheEnemiesRowAndThePursuitCardShowThePowerAsItComes) {
    const std::string base = kVisitBase;
    // Put into the model before the window opens, so the pursuit card has a target without any
    // look-up being made.
    game::sc_YaMenGET_TARGET_YAMEN t;
    t.serverId = 12;
    t.id = kBigId;
    t.level = 1;
    // Beyond 32 bits, as is the enemy's power below. A narrower field on the way would show a
    // different number, and a shortened display would not match the full digits either.
    t.power = 98'765'432'109LL;
    game::juediYamenData->setYamenZhuishaTargetData(t);
    auto w = openWrap();
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnLaifangxiaoxi"));
    reply(3100, 7, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteShort(1);
        juedi::LogRow row{"司马青云", 1101, true, 3, kTenAm * 1000, "沙盒官员", 3, kBigId, -6};
        row.power = 12'345'678'901LL;
        juedi::writeLogRow(b, row);
    });
    ASSERT_TRUE(tap(*w, base + "nodeTabs/btnChouren"));
    const auto enemies = cellsOf(*w, base + "nodeChouren/listChouren");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(text(*w, "txtPower", enemies[0]), "势力：12345678901");
    ASSERT_TRUE(tap(*w, base + "nodeTabs/btnZhuisha"));
    EXPECT_EQ(text(*w, base + "nodeZhuisha/nodeCard/txtPower"), "势力：98765432109");
}

TEST_F(JuediLogs, ThePursuitIsRefusedOnceTheContestEndsWithoutATargetAndOnTheOwnServer) {
    struct Case {
        const char* name;
        // An empty state leaves the contest out of the activity list altogether, which is a
        // different case from a listed contest that has ended.
        std::optional<std::int16_t> state;  // none: the contest not listed
        std::optional<std::int32_t> targetServer;
        std::vector<std::string> toasts;
    };
    // States 2 and 3 both count as ended, and that check comes before the one for a target: the
    // third row lacks one and still gets the ended text. The player is on server 1, so a target
    // there is refused. A contest that is not listed does not block the pursuit.
    const Case cases[] = {
        {"award period", 2, 12, {"活动已结束"}},
        {"ended", 3, 12, {"活动已结束"}},
        {"ended without a target", 3, std::nullopt, {"活动已结束"}},
        {"no target", 1, std::nullopt, {"请先查询追杀目标"}},
        {"own server", 1, 1, {"本服未获得参赛资格，使用参赛令可在首日加入巅峰决战"}},
        {"another server", 1, 12, {}},
        {"not listed", std::nullopt, 12, {}},
    };
    for (const Case& c : cases) {
        if (c.state)
            juedi::listContest(juedi::kStartMs, *c.state);
        else
            game::activityStore->activityData.serverActivityList.clear();
        if (c.targetServer) {
            game::sc_YaMenGET_TARGET_YAMEN t;
            t.serverId = *c.targetServer;
            t.id = kBigId;
            t.level = 1;
            game::juediYamenData->setYamenZhuishaTargetData(t);
        } else {
            // The stored target outlives the window, so a row without one has to remove what the
            // row before left behind.
            game::juediYamenData->setYamenZhuishaTargetData(std::nullopt);
        }
        auto w = openWrap();
        openPursuitPage(*w);
        // Drops whatever was opened on the way to the page, leaving the toasts of the pursuit
        // button alone.
        opened->clear();
        ASSERT_TRUE(tap(*w, std::string(kVisitBase) + "nodeZhuisha/btnZhuisha")) << c.name;
        EXPECT_EQ(toasts(), c.toasts) << c.name;
        // No toast means that the pursuit goes ahead, so the expected panel follows from the
        // expected texts.
        const bool opens = c.toasts.empty();
        EXPECT_EQ(shown(*w, "nodeChooseMenke"), opens) << c.name;
        if (opens) {
            EXPECT_EQ(w->menkeChuZhanType, 3) << c.name;
        }
        closeWindow("UIJuediYamenWrap");
    }
}

TEST_F(JuediLogs, TheLookUpReadsWholeDecimalNumbersOnly) {
    const std::string base = std::string(kVisitBase) + "nodeZhuisha/";
    const std::string badPlayer = "请输入正确的玩家编号";
    const std::string badServer = "请输入正确的服务器编号";
    const struct {
        const char* player;
        const char* server;
        // Every row expects exactly one toast. The large numbers are one past the limit of their
        // type: a player number has to fit a signed 64-bit integer, a server number a signed
        // 32-bit one. Spaces and exponents are refused instead of being trimmed or converted.
        std::string toast;
    } refused[] = {
        {"", "12", badPlayer},
        {" 12", "12", badPlayer},
        {"1e3", "12", badPlayer},
        {"9223372036854775808", "12", badPlayer},  // 2^63
        {"12a", "", badPlayer},                    // the player number comes first
        {"9007199254740993", "", badServer},
        {"9007199254740993", " 12", badServer},
        {"9007199254740993", "1e3", badServer},
        {"9007199254740993", "2147483648", badServer},  // 2^31
        {"9007199254740993", "9223372036854775808", badServer},
    };
    // One window serves all the rows, since a refused look-up leaves the page and its input fields
    // in place.
    auto w = openWrap();
    openPursuitPage(*w);
    auto* player = w->getCom<engine::InputField>(base + "inputId");
    auto* server = w->getCom<engine::InputField>(base + "inputServer");
    ASSERT_TRUE(player && server);
    for (const auto& c : refused) {
        opened->clear();
        player->setText(c.player);
        server->setText(c.server);
        ASSERT_TRUE(tap(*w, base + "btnChaxun"));
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast}) << c.player << " / " << c.server;
        EXPECT_EQ(net->sentCountOf(3100, 8), 0u) << c.player << " / " << c.server;
    }
    opened->clear();
    player->setText("9007199254740993");
    // 2^31 - 1, the largest server number that is accepted, one below the refused 2147483648.
    server->setText("2147483647");
    ASSERT_TRUE(tap(*w, base + "btnChaxun"));
    EXPECT_TRUE(toasts().empty());
    const auto sent = net->findSent(3100, 8);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    // On the wire the server comes first and the player second, the reverse of the order in which
    // the two inputs are checked.
    EXPECT_EQ(f.ReadInt(), 2'147'483'647);
    EXPECT_EQ(f.ReadLong(), kBigId);
    EXPECT_EQ(f.remaining(), 0u);
    // The card appears with the reply, not with the request.
    EXPECT_FALSE(shown(*w, base + "nodeCard"));
    // Rank -1 is drawn as not ranked. The reply names server 12 although another was asked for, as
    // the reply is made up by the test.
    reply(3100, 8, yamen::crossTargetCard(12, kBigId, "巡按赵六", -1));
    EXPECT_TRUE(shown(*w, base + "nodeCard"));
    EXPECT_EQ(text(*w, base + "nodeCard/txtName"), "巡按赵六");
    EXPECT_EQ(text(*w, base + "nodeCard/txtRank"), "衙门排名：未上榜");
    ASSERT_NE(game::juediYamenData->getYamenZhuishaTargetData(), nullptr);
    // The reply also stores the target in the model, where the pursuit button looks for it.
    EXPECT_EQ(game::juediYamenData->getYamenZhuishaTargetData()->id, kBigId);
}

TEST_F(JuediLogs, ATraceOpensTheArenaOnlyAfterItsLookUp) {
    game::traceJuediTarget(12, kBigId);
    const auto sent = net->findSent(3100, 8);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadInt(), 12);
    EXPECT_EQ(f.ReadLong(), kBigId);
    EXPECT_EQ(f.remaining(), 0u);
    // The arena's own request (command 1) has to wait for the look-up's result.
    EXPECT_EQ(net->sentCountOf(3100, 1), 0u);
    // A refused look-up stores nothing and opens no arena.
    reply(3100, 8, {}, 215);
    frame();
    // The target is checked too, as one left in the model could later be pursued although its
    // look-up failed.
    EXPECT_EQ(game::juediYamenData->getYamenZhuishaTargetData(), nullptr);
    EXPECT_EQ(net->sentCountOf(3100, 1), 0u);
    EXPECT_EQ(wrap(), nullptr);
    log().clearCaptured();

    // The same target once more: an earlier refusal does not block a new trace.
    game::traceJuediTarget(12, kBigId);
    reply(3100, 8, yamen::crossTargetCard(12, kBigId, "巡按赵六", 12));
    // Stored as soon as the look-up is answered, before the arena's info is in and the window
    // exists.
    ASSERT_NE(game::juediYamenData->getYamenZhuishaTargetData(), nullptr);
    EXPECT_EQ(game::juediYamenData->getYamenZhuishaTargetData()->id, kBigId);
    auto w = arenaAfterItsInfo();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->extra.hideMain);
    // Marks the opening as coming from a trace, where the fight log sets fromFight. That leads to
    // mission type 3, a pursuit, instead of the challenge's 4.
    EXPECT_TRUE(w->extra.fromTrace);
    EXPECT_TRUE(shown(*w, "nodeChooseMenke"));
    EXPECT_EQ(w->menkeChuZhanType, 3);
}

}  // namespace
