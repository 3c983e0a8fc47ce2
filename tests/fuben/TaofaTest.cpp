// The punitive expedition: the sweep's gate and slider, the achievement bar at the top level,
// the no-targets state of a wave short of three, five boxes of seven extra awards, the office
// beside a name, the fight panel fed from the reply, the result panel's lines and boxes, its
// closing, the ranking's unranked line, and a slide-out cut short by closing the window.

#include "FubenTestSupport.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/taofa/taofaData.h"
#include "client/ui/taofa/UITaoFaFightPanel.h"
#include "client/ui/taofa/UITaoFaMain.h"
#include "client/ui/taofa/UITaoFaWinPanel.h"
#include "shipped/ShippedFiles.h"
#include "support/ShownTexts.h"

namespace {

// Builds one target of a wave. The wave number goes into sid, and the item list is flat, holding
// an item sid followed by its count. The fixed force of 123,456,789 is the number the fight panel
// test later expects, shortened, beside the enemy.
game::p_taofa_enemy enemy(int index, std::int32_t wave, std::int64_t soldier, std::int64_t maxSoldier,
                          std::vector<std::int32_t> items = {}) {
    game::p_taofa_enemy e;
    e.index = static_cast<std::int8_t>(index);
    e.wuli = 123'456'789;
    e.soldier = soldier;
    e.maxSoldier = maxSoldier;
    e.sid = wave;
    e.extraAward.itemList = std::move(items);
    return e;
}

// Targets are numbered from 1 and each is at full strength, with target i holding i times the
// base. So wave(8, 3) gives 200,000, 400,000 and 600,000 soldiers. A count below three yields the
// state in which the main window shows no targets at all.
game::p_taofa_info wave(std::int32_t sid, int targets, std::int64_t soldier = 200'000) {
    game::p_taofa_info info;
    info.sid = sid;
    for (int i = 1; i <= targets; ++i) info.targetList.push_back(enemy(i, sid, soldier * i, soldier * i));
    return info;
}

class TaofaTest : public fubentest::FubenTest {
protected:
    TaofaTest() { record("UIMenkeTips"); }
    // The open call passes only the window's name, so the state has to be in taofaData before the
    // window opens. The returned pointer keeps the window object alive after it is closed, which
    // the slide-out test depends on.
    std::shared_ptr<game::UITaoFaMain> openMain(const game::p_taofa_info& info) {
        game::taofaData::setTaoFaInfo(info);
        return open<game::UITaoFaMain>("UITaoFaMain");
    }
    // Answers a fight request with the outcome, the army before the fight, the loss, an award and
    // the state that follows. The fields are written one after another with no names, so their
    // order and widths must stay as the reply's reader expects them.
    void answerFight(bool win, std::int64_t before, std::int64_t loss, const game::p_taofa_info& after,
                     const std::vector<std::int32_t>& bookExp = {}) {
        reply(6100, 2, [&](host::ByteBuffer& b) {
            b.WriteInt(5);
            b.WriteInt(1);
            b.WriteBoolean(win);
            b.WriteLong(before);
            b.WriteLong(loss);
            estatetest::writeAward(b, win ? 50000 : 0, 5, {});
            b.WriteInt(after.sid);
            // The count goes ahead of the targets as a 16-bit number. Each target is then sent
            // with an empty extra award, so item lists set in the after state do not reach the
            // client through this helper.
            b.WriteShort(static_cast<std::int16_t>(after.targetList.size()));
            for (const auto& t : after.targetList) {
                b.WriteByte(t.index);
                b.WriteLong(t.wuli);
                b.WriteLong(t.soldier);
                b.WriteLong(t.maxSoldier);
                b.WriteInt(t.sid);
                estatetest::writeAward(b, 0, 0, {});
            }
        });
        (void)bookExp;
    }
};

// The wave reached is kept in the player's states under key 10032. Wave 9 still shows the lock
// text and wave 10 shows the button, so the limit itself counts as reached. A missing key behaves
// like a wave that is too low.
TEST_F(TaofaTest, SweepShowsFromTheTenthWave) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> reached;
        bool sweep;
    } cases[] = {{"no state", std::nullopt, false}, {"wave 9", 9, false}, {"wave 10", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& states = game::gameDataManager->playerInfo.states;
        // The states outlive a case, so the key is removed before each one. Otherwise a case
        // without a value would run on whatever an earlier case had left.
        states.erase(10032);
        if (c.reached) states[10032] = *c.reached;
        auto w = openMain(wave(1, 3));
        EXPECT_EQ(shown(*w, "nodeBottom/btnOneKey"), c.sweep);
        EXPECT_EQ(shown(*w, "nodeBottom/txtLock"), !c.sweep);
        close("UITaoFaMain");
    }
}

TEST_F(TaofaTest, TargetsNeedAllThreeAndShowTheirRewards) {
    // The level is set to the number of rows in the level table, which puts the player at the top.
    // There the bar shows a fixed text and a value of exactly 1 instead of progress towards
    // another level.
    game::gameDataManager->playerInfo.level = static_cast<std::int32_t>(game::t_newLevel->size());
    auto info = wave(8, 3);
    // Six sid and count pairs, plus the money set on the next line, make the seven awards. The
    // target has five boxes, so the awards exceed them by two and all five boxes must be shown.
    info.targetList[0].extraAward.itemList = {5511, 1, 5512, 1, 5513, 1, 5211, 1, 5221, 1, 5712, 1};
    info.targetList[0].extraAward.money = 5000;  // seven awards
    auto w = openMain(info);
    EXPECT_TRUE(w->targetsShown());
    EXPECT_EQ(text(*w, "sliderExp/txtExp"), "政绩已满");
    EXPECT_EQ(w->getCom<engine::Slider>("sliderExp")->value(), 1.0f);
    EXPECT_EQ(text(*w, "txtWave"), "第8波");
    const std::string one = "nodeTargets/nodeTaoFaMuBiao1/";
    for (int b = 1; b <= 5; ++b) EXPECT_TRUE(shown(*w, one + "box" + std::to_string(b))) << b;
    EXPECT_FALSE(shown(*w, "nodeTargets/nodeTaoFaMuBiao2/box1")) << "no extra award";
    // The first target holds 200,000 times 1 soldiers, and a number of this size is printed in
    // full.
    EXPECT_EQ(text(*w, one + "txtSoldier"), "200000");
    EXPECT_EQ(text(*w, one + "txtAward"), "讨伐积分+2  政绩+7");
    // Wave 8 names the grades 2, 0 and 3: an office beside the first and third names only.
    const game::config::Row* g2 = game::t_government[2];
    ASSERT_TRUE(g2);
    EXPECT_EQ(text(*w, one + "txtName"), "山寨头目（" + game::lang(g2->getInt("officeName")) + "）");
    EXPECT_EQ(text(*w, "nodeTargets/nodeTaoFaMuBiao2/txtName"), "绿林好汉");
    close("UITaoFaMain");

    // Two targets are one short of three. The window then hides the target area as well as the
    // bottom bar with the sweep, and shows the message in their place.
    auto two = openMain(wave(3, 2));
    EXPECT_FALSE(two->targetsShown());
    EXPECT_FALSE(shown(*two, "nodeTargets"));
    EXPECT_FALSE(shown(*two, "nodeBottom"));
    EXPECT_TRUE(shown(*two, "txtNoTarget"));
    EXPECT_EQ(text(*two, "txtNoTarget"), "叛军已尽数伏诛，请大人明日再来");
}

// The boxes are filled by descending award kind: 23, 20, then the item, then money as 2. That is
// why the item sits in box3 although it is set first. Inserting another award kind here shifts the
// boxes that the cases name.
TEST_F(TaofaTest, AnExtraAwardThatIsNotAnItemOpensItsOwnDetail) {
    auto info = wave(8, 3);
    game::p_award& extra = info.targetList[0].extraAward;
    extra.itemList = {5511, 1};
    extra.menkeBookExp = {1101, 30};
    extra.wifeMeiLi = {1201, 5};
    extra.money = 5000;
    auto w = openMain(info);
    const std::string boxes = "nodeTargets/nodeTaoFaMuBiao1/";
    struct Case {
        const char* box;  // by kind, the highest first
        std::int64_t kind;
        std::int32_t sid;
        const char* name;
        const char* desc;
    } cases[] = {{"box1", 23, 1201, "红颜魅力", "柳如烟+5"},
                 {"box2", 20, 1101, "书籍经验", "李文渊+30"},
                 {"box4", 2, 0, "银两", "可获得的资源+5000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The record of opened windows is emptied before each tap, so the lookup below cannot find
        // the detail opened by an earlier case.
        opened->clear();
        ASSERT_TRUE(tap(*w, boxes + c.box + "/itemBox/imgIcon"));
        frame();
        // For an award that is not an item, the detail gets two arguments: a made-up item record
        // with name and description, then the kind. Money has no sid of its own and carries 0.
        const game::OpenArgs* args = lastOpened("UIItemDetail");
        ASSERT_TRUE(args);
        ASSERT_EQ(args->size(), 2u);
        // The pointer form of any_cast gives null when the stored type differs, which the
        // assertion reports. The value form used for the kind throws instead, so the kind must be
        // stored as exactly a 64-bit integer.
        const auto* record = std::any_cast<game::ItemRecord>(&args->at(0));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->sid, c.sid);
        EXPECT_EQ(record->name, c.name);
        EXPECT_EQ(record->desc, c.desc);
        EXPECT_EQ(std::any_cast<std::int64_t>(args->at(1)), c.kind);
    }
    // The item keeps its box's own detail: the item alone.
    opened->clear();
    ASSERT_TRUE(tap(*w, boxes + "box3/itemBox/imgIcon"));
    frame();
    const game::OpenArgs* args = lastOpened("UIItemDetail");
    ASSERT_TRUE(args);
    ASSERT_EQ(args->size(), 1u);
    EXPECT_EQ(std::any_cast<std::int64_t>(args->at(0)), 5511);
}

// The slider counts waves, beginning with the current one. From wave 4 a value of n ends at wave 4
// + n - 1, and the cost is the sum of the first n entries. Two waves end at wave 5 and cost
// 400,000 + 500,000 = 900,000.
TEST_F(TaofaTest, SweepSliderSnapsToOneAndSendsTheLastWave) {
    // Any value from 10 up would do here. Without it the sweep button is hidden and could not be
    // tapped.
    game::gameDataManager->playerInfo.states[10032] = 12;
    auto w = openMain(wave(4, 3));
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    reply(6100, 5, [](host::ByteBuffer& b) {
        // The cost list is a 16-bit count followed by one 64-bit cost per wave, here for waves 4,
        // 5 and 6. These are costs of single waves, not running totals.
        b.WriteShort(3);
        for (std::int64_t c : {400'000LL, 500'000LL, 600'000LL}) b.WriteLong(c);
    });
    ASSERT_TRUE(shown(*w, "panelOneKey"));
    EXPECT_EQ(text(*w, "panelOneKey/txtCost"), "消耗兵力：400000/1亿");
    EXPECT_EQ(text(*w, "panelOneKey/slider/handle/txtLabel"), "4");
    // A value of 0 is pushed back to one wave, so it keeps wave 4 and its cost. The step with
    // value 2 must stay last, because the confirmation below sends whatever the slider was left
    // at.
    struct Step {
        float value;
        std::int32_t sid;
        const char* cost;
    } steps[] = {{0.0f, 4, "消耗兵力：400000/1亿"},
                 {3.0f, 6, "消耗兵力：1500000/1亿"},
                 {2.0f, 5, "消耗兵力：900000/1亿"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        w->getCom<engine::Slider>("panelOneKey/slider")->setValue(s.value);
        EXPECT_EQ(w->oneKeyTaoFaSid(), s.sid);
        EXPECT_EQ(text(*w, "panelOneKey/txtCost"), s.cost);
    }
    EXPECT_EQ(w->getCom<engine::Slider>("panelOneKey/slider")->value(), 2.0f);
    ASSERT_TRUE(tap(*w, "panelOneKey/btnConfirm"));
    // The request carries the number of the last wave to fight, not how many waves were chosen.
    auto sent = net->findSent(6100, 3);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadInt(), 5) << "two waves: the kept sid + 1";

    // An empty cost list opens no panel.
    ASSERT_TRUE(tap(*w, "panelOneKey/btnClose"));
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    reply(6100, 5, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_FALSE(shown(*w, "panelOneKey"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"暂无可一键讨伐的波数"}));
}

// Follows one fight from the tap on a target to the result and back to the main window, once won
// and once lost. The two cases differ in where the enemy's loss comes from: all 300,000 soldiers
// after a win, or 3,000,000 - 2,000,000 = 1,000,000 after a defeat.
TEST_F(TaofaTest, FightPanelFeedsTheBattleFromTheReply) {
    struct Case {
        const char* name;
        bool win;
        std::int64_t enemyLeft;   // the target's soldiers before the fight
        std::int64_t enemyAfter;  // its soldiers in the new state (lost fights)
        std::int64_t loss;
    } cases[] = {{"won: all the target had", true, 300'000, 0, 300'000},
                 {"lost: what the target lost", false, 3'000'000, 2'000'000, 1'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This stored amount is far below the 9,000,000 sent as the army before the fight. A panel
        // that read the store would therefore show a different maximum on its own blood bar.
        game::gameDataManager->playerInfo.soldier = 50'000;  // the store has changed already
        auto info = wave(2, 3);
        // The second target starts below its maximum of 4,000,000, so the check on the enemy's
        // blood bar can tell the maximum from the soldiers it has left.
        info.targetList[1] = enemy(2, 2, c.enemyLeft, 4'000'000);
        auto w = openMain(info);
        ASSERT_TRUE(tap(*w, "nodeTargets/nodeTaoFaMuBiao2/btnFight"));
        auto sent = net->findSent(6100, 2);
        ASSERT_TRUE(sent);
        host::ByteBuffer f = net->fields(*sent);
        // The request holds the wave as a 32-bit number and then the target's index as one byte.
        // Both happen to be 2 here.
        EXPECT_EQ(f.ReadInt(), 2);
        EXPECT_EQ(f.ReadByte(), 2);
        // A win moves on to wave 3 with fresh targets. A defeat keeps wave 2, and only the fought
        // target has fewer soldiers.
        auto after = c.win ? wave(3, 3) : info;
        if (!c.win) after.targetList[1].soldier = c.enemyAfter;
        answerFight(c.win, 9'000'000, 2'000'000, after);
        frame();
        auto panel = game::uiMgr->getUIAs<game::UITaoFaFightPanel>("UITaoFaFightPanel");
        ASSERT_TRUE(panel && panel->isOpen());
        ASSERT_TRUE(panel->battle());
        EXPECT_EQ(panel->battle()->soldierTotalCount > 0, true);
        EXPECT_EQ(game::taofaData::enemyLoss(panel->data()), c.loss);
        EXPECT_EQ(text(*panel, "nodeSelf/txtForce"),
                  "武力：" + std::to_string(game::gameDataManager->getPlayerWuli()));
        EXPECT_EQ(text(*panel, "nodeEnemy/txtForce"),
                  "武力：" + game::gameTools::bigNumberConvert(123'456'789LL));
        EXPECT_EQ(panel->getCom<engine::Slider>("nodeEnemy/sliderBlood")->maxValue(), 4'000'000.0f);
        EXPECT_EQ(panel->getCom<engine::Slider>("nodeSelf/sliderBlood")->maxValue(), 9'000'000.0f)
            << "the army is built from beforeSoldier";
        EXPECT_EQ(game::taofaData::getTaoFaInfo()->sid, c.win ? 3 : 2) << "the new state is kept";
        ASSERT_TRUE(tap(*panel, "btnClose"));
        EXPECT_TRUE(panel->isOpen()) << "no closing during the battle";
        // Thirty-five seconds are enough for the battle to play to its end. The extra frame
        // afterwards lets the result panel open before it is looked up.
        run(35.0);
        EXPECT_FALSE(panel->isFighting());
        frame();
        ASSERT_TRUE(isOpen("UITaoFaWinPanel"));
        auto result = game::uiMgr->getUIAs<game::UITaoFaWinPanel>("UITaoFaWinPanel");
        EXPECT_EQ(shown(*result, "nodeFail"), !c.win);
        EXPECT_EQ(shown(*result, "nodeWin"), c.win);
        if (c.win) {
            EXPECT_EQ(text(*result, "nodeWin/lines/content/item0/txtLine"), "政绩+5");
            EXPECT_EQ(text(*result, "nodeWin/lines/content/item1/txtLine"), "讨伐积分+1");
            EXPECT_FALSE(result->root()->find("nodeWin/lines/content/item2")) << "exactly two lines";
            EXPECT_EQ(text(*panel, "nodeEnemy/txtBlood"), "全军覆没");
        } else {
            EXPECT_EQ(text(*result, "nodeFail/txtDesc"), "请大人提升门客实力后再战");
            EXPECT_EQ(text(*panel, "nodeSelf/txtBlood"), "全军覆没");
        }
        ASSERT_TRUE(tap(*result, "mask"));
        EXPECT_FALSE(isOpen("UITaoFaWinPanel"));
        EXPECT_FALSE(isOpen("UITaoFaFightPanel")) << "the fight panel closes with it";
        // The main window needs this time to finish its movement before the wave text is compared.
        // It also brings the targets to rest, so the position taken below is a steady one.
        run(1.5);
        EXPECT_EQ(text(*w, "txtWave"), c.win ? "第3波" : "第2波");
        // A second close of the closed result does nothing: no slide-out starts again.
        const engine::Vec3 home = node(*w, "nodeTargets/nodeTaoFaMuBiao1")->position();
        result->onCloseBtnClick();
        run(0.3);
        EXPECT_EQ(node(*w, "nodeTargets/nodeTaoFaMuBiao1")->position(), home);
        close("UITaoFaMain");
        // Sent requests are dropped so that the next case cannot pass by finding this case's fight
        // request.
        net->clearSent();
    }
}

// Book experience is a flat list of retainer sid and amount, so six elements describe three
// retainers. In the result it becomes lines of text, whereas an extra award with the same kind of
// experience gets a box on the target.
TEST_F(TaofaTest, ResultLinesAndBoxesOfAnAward) {
    game::p_award a;
    a.menkeBookExp = {1101, 300, 1102, 200, 1103, 100};
    a.itemList = {5511, 2};
    a.money = 80'000;
    const auto lines = game::UITaoFaWinPanel::describedAwards(a);
    ASSERT_EQ(lines.size(), 3u) << "six book-experience elements: three lines";
    const auto* m = game::t_menke[1101];
    ASSERT_TRUE(m);
    EXPECT_EQ(lines[0], game::lang(m->getInt("nameid")) + "书籍经验+300");
    const auto boxes = game::taofaData::boxedAwards(a);
    ASSERT_EQ(boxes.size(), 2u) << "no box for retainer experience";
    EXPECT_EQ(boxes[0].type, 10);
    EXPECT_EQ(boxes[0].sid, 5511);
    EXPECT_EQ(boxes[1].type, 2) << "money last";
}

// The panel is opened directly with a sweep reply as its second argument, so no request is needed.
// The first tap comes one frame after opening and is swallowed. The second comes 0.12 seconds
// later, past the limit, and closes the panel but leaves the main window open.
TEST_F(TaofaTest, SweepResultIgnoresTapsForATenthOfASecond) {
    auto w = openMain(wave(4, 3));
    game::sc_taofa_onekey_fight sweep;
    sweep.totalWave = 3;
    sweep.zhengji = 15;
    sweep.score = 3;
    game::uiMgr->openUI("UITaoFaWinPanel", true, game::makeArgs(true, sweep));
    frame();
    auto result = game::uiMgr->getUIAs<game::UITaoFaWinPanel>("UITaoFaWinPanel");
    ASSERT_TRUE(result);
    EXPECT_EQ(text(*result, "nodeOneKey/view/content/txtDesc"), "一键讨伐3波叛军，获得：");
    ASSERT_TRUE(tap(*result, "mask"));
    EXPECT_TRUE(isOpen("UITaoFaWinPanel")) << "within 0.1 s";
    run(0.12);
    EXPECT_EQ(result->root()->find("nodeOneKey/view/content")->size().y, 713.0f)
        << "a short result is 713 high";
    ASSERT_TRUE(tap(*result, "mask"));
    EXPECT_FALSE(isOpen("UITaoFaWinPanel"));
    EXPECT_TRUE(isOpen("UITaoFaMain"));
}

// A rank of 0 means the player is not on the list. List item i shows rank i + 1, so item3 is rank
// 4 with the value 100 - 3 = 97. It is the first row with a rank in digits.
TEST_F(TaofaTest, RankingShowsTheUnrankedLineAndMedals) {
    game::sc_taofa_get_rank rank;
    rank.selfRank = 0;
    rank.selfScore = 12;
    for (int i = 0; i < 4; ++i) {
        game::p_rank r;
        r.name = std::string("将") + std::to_string(i + 1);
        r.value = 100 - i;
        rank.rankList.push_back(r);
    }
    game::uiMgr->openUI("UITaoFaRankPanel", true, game::makeArgs(rank));
    frame();
    auto w = game::uiMgr->getUI("UITaoFaRankPanel");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtSelfRank"), "我的排名：未上榜");
    EXPECT_EQ(text(*w, "nodeWindow/txtSelfScore"), "积分: 12");
    EXPECT_EQ(text(*w, "nodeWindow/list/content/item0/txtName"), "<color=#FF4B4B>将1</color>");
    EXPECT_EQ(text(*w, "nodeWindow/list/content/item3/txtRank"), "4");
    EXPECT_EQ(text(*w, "nodeWindow/list/content/item3/txtValue"), "97");
    // The rank and name columns have their heads; the medals stand in for the first three ranks.
    EXPECT_EQ(text(*w, "nodeWindow/txtHead1"), "排名");
    EXPECT_EQ(text(*w, "nodeWindow/txtHead2"), "名字");
    // Collects the texts that are visible but empty. Comparing the whole list proves that the
    // three medal rows are the only blanks, so a new label without text in this window fails here
    // too.
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)),
              "nodeWindow/list/content/item0/txtRank\nnodeWindow/list/content/item1/txtRank\n"
              "nodeWindow/list/content/item2/txtRank\n");
}

TEST_F(TaofaTest, ClosingDuringTheSlideOutBindsNothing) {
    auto w = openMain(wave(1, 3));
    // The slide starts here and is still under way after 0.3 seconds, when the window is closed.
    // The following second gives any step left over from it time to run against the closed window,
    // which the local pointer still keeps alive.
    w->doRemoveEffect();
    run(0.3);
    close("UITaoFaMain");
    run(1.0);
    EXPECT_FALSE(w->isOpen());
    w->doRemoveEffect();  // a call into the closed window does nothing
    run(1.0);
}

TEST_F(TaofaTest, MainCityEntryKeepsTheStateAndOpensTheWindow) {
    // The load steps must run first, as the assertion on the hook below needs it to be installed.
    // The hook then asks for the state, and the reply both stores it and opens the window. A state
    // with no targets is enough for that.
    for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();
    ASSERT_TRUE(game::mainCityHooks->openTaofa);
    game::mainCityHooks->openTaofa();
    reply(6100, 1, [](host::ByteBuffer& b) {
        b.WriteInt(1);
        b.WriteShort(0);
    });
    EXPECT_TRUE(isOpen("UITaoFaMain"));
    ASSERT_TRUE(game::taofaData::getTaoFaInfo());
    EXPECT_EQ(game::taofaData::getTaoFaInfo()->sid, 1);
}

}  // namespace
