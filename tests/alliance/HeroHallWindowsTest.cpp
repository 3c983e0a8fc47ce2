// The hero hall's windows on the shipped tables and texts: the bonds window's four states and its
// activation, the hub and the settlement close, the task list's clock, refresh and dispatch, the
// ranking and the hand-in with its gains.

#include "AllianceTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/records/guestRecords.h"
#include "client/ui/alliance/hero/UIAllianceHeroFetter.h"
#include "client/ui/alliance/hero/UIAllianceHeroMenkeList.h"
#include "client/ui/alliance/hero/UIAllianceHeroRank.h"
#include "client/ui/alliance/hero/UIAllianceHeroTaskList.h"
#include "client/ui/alliance/hero/UIAllianceHeroTaskMain.h"
#include "client/ui/alliance/hero/UIAllianceHeroTurnIn.h"
#include "client/ui/alliance/hero/heroHallEntry.h"
#include "client/ui/popup/popupArgs.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace herohallwin {

// Expected texts are compared with their colour markup included, so a test fails on a wrong colour
// as well as on wrong words.
constexpr const char* kGreen = "<color=#15BF0F>%s</color>";
constexpr const char* kRed = "<color=#FF4B4B>%s</color>";
std::string green(const std::string& s) {
    return game::stringFormat(kGreen, s);
}
std::string red(const std::string& s) {
    return game::stringFormat(kRed, s);
}

// One task in the field order writeTasks puts it on the wire. The tests use isStart 1 for a
// running task, with countdown as its seconds left; condition lists retainers the task names and
// guests those already sent.
struct TaskRow {
    std::int32_t id;
    std::int16_t isStart;
    std::int32_t countdown;
    std::vector<std::int32_t> condition;
    std::vector<std::int32_t> guests;
};

// The helpers play the server's part. own and holdHall fill the global models directly, answerHall
// and answerTasks feed encoded replies through the message path, and openHub and openTaskList
// click their way to a window the way a player would.
class HeroHallWindowsTest : public alliancetest::AllianceTest {
protected:
    // The recorded popups are read back through opened instead of being worked as windows. The six
    // hand-in items and the empty task list are set here so that no expectation depends on what
    // the global fetterData held before.
    HeroHallWindowsTest() {
        for (const char* key :
             {"UIMenkeTips", "UIPopupItemUseBatch", "uiPopupTextAward", "uiPopupSingleConfirm"})
            record(key);
        game::fetterData->initFetters();
        game::fetterData->turnInItems = {6001, 6002, 6003, 6011, 6012, 6013};
        game::fetterData->tasks.clear();
        game::installHeroHallEntries();
    }

    // Owns these retainers (sid, force); every other attribute 100.
    static void own(const std::vector<std::pair<std::int32_t, std::int64_t>>& guests) {
        // Replaces the owned retainers instead of adding to them, so a test may call own again
        // halfway to change who is owned.
        game::menkeData->menkes.clear();
        for (auto [sid, force] : guests) {
            game::p_guest g;
            g.sid = sid;
            g.level = 1;
            g.title = 2200;
            // Only the force differs between retainers, so a total of all attributes is force plus
            // 300: a force of 400 gives 700.
            g.fight = force;
            g.intelligence = g.politics = g.charm = 100;
            // A failed ASSERT in a helper returns from the helper only; the test itself runs on
            // with the retainers added so far.
            ASSERT_TRUE(game::menkeData->addMenke(g)) << sid;
        }
    }
    // Body of the hall reply. The order and the widths are the protocol: level, a 64-bit progress,
    // points, then a 16-bit count before the bonds.
    static void writeHall(host::ByteBuffer& b, std::int32_t level, std::int64_t exp, std::int32_t point,
                          const std::vector<std::pair<std::int32_t, std::int32_t>>& bonds) {
        b.WriteInt(level);
        b.WriteLong(exp);
        b.WriteInt(point);
        b.WriteShort(static_cast<std::int16_t>(bonds.size()));
        for (auto [sid, lv] : bonds) {
            b.WriteInt(sid);
            // The flag follows from the level, so a bond listed with level 0 is written as not
            // activated: {2, 0} becomes 2, false, 0.
            b.WriteBoolean(lv > 0);
            b.WriteInt(lv);
        }
    }
    void answerHall(std::int32_t level, std::int64_t exp, std::int32_t point,
                    const std::vector<std::pair<std::int32_t, std::int32_t>>& bonds) {
        // Goes through the message handling, so open windows react to it; holdHall changes the
        // model without any message.
        reply(2800, 1, [&](host::ByteBuffer& b) { writeHall(b, level, exp, point, bonds); });
    }
    // Keeps a hall reply in the model as the login's load would.
    static void holdHall(std::int32_t level, std::int64_t exp, std::int32_t point,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& bonds) {
        // Only the id and the level of a bond are set here, while the wire form in writeHall also
        // carries a flag.
        game::sc_HeroHouse_GetInfo r;
        r.level = level;
        r.exp = exp;
        r.point = point;
        for (auto [sid, lv] : bonds) {
            game::p_fetter f;
            f.sid = sid;
            f.level = lv;
            r.fetterlist.push_back(f);
        }
        game::fetterData->applyFetters(r);
    }
    // Body of the task list reply: a 16-bit count, the tasks, and one trailing flag that says
    // whether the next refresh is free.
    static void writeTasks(host::ByteBuffer& b, const std::vector<TaskRow>& tasks, bool isfree) {
        b.WriteShort(static_cast<std::int16_t>(tasks.size()));
        for (const TaskRow& t : tasks) {
            b.WriteInt(t.id);
            b.WriteShort(t.isStart);
            b.WriteInt(t.countdown);
            // Both lists have the same form, a 16-bit count and then the ids, so nothing but their
            // order tells them apart: condition first, guests second.
            for (const auto* list : {&t.condition, &t.guests}) {
                b.WriteShort(static_cast<std::int16_t>(list->size()));
                for (std::int32_t v : *list) b.WriteInt(v);
            }
        }
        b.WriteBoolean(isfree);
    }
    void answerTasks(const std::vector<TaskRow>& tasks, bool isfree = false) {
        reply(8100, 37, [&](host::ByteBuffer& b) { writeTasks(b, tasks, isfree); });
    }
    // The pointer form of any_cast gives null on another type instead of throwing, so a null args
    // or a first argument that is no std::string reads as an empty text.
    static std::string argText(const game::OpenArgs* args) {
        const auto* s = args ? std::any_cast<std::string>(&args->at(0)) : nullptr;
        return s ? *s : std::string();
    }
    // The floating award texts in the order they were opened, since the last time opened was
    // cleared.
    std::vector<std::string> floats() const {
        std::vector<std::string> out;
        for (const auto& o : *opened)
            if (o.key == "uiPopupTextAward") out.push_back(argText(&o.args));
        return out;
    }
    // Counts openings since the last opened->clear(), not windows that are open now; use isOpen
    // for those.
    std::size_t openedCount(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& o : *opened) n += o.key == key;
        return n;
    }
    template <class W>
    std::shared_ptr<W> window(const std::string& key) {
        // Null both when no window has this key and when it is of another class, which is why
        // callers assert the result before using it.
        return std::dynamic_pointer_cast<W>(game::uiMgr->findWindow(key));
    }
    // Opens the hub as the alliance main screen does: the hall's reload, then the window.
    std::shared_ptr<game::UIAllianceHeroTaskMain> openHub(std::int32_t level = 3) {
        // The hook sends the hall request, and the answer has to arrive before the frame in which
        // the hub is looked up.
        game::allianceHooks->openHeroHall();
        // Later expectations rest on these values: a progress of 250, 1000 points, bond 1 at level
        // 2, and bonds 2 and 3 listed but not activated.
        answerHall(level, 250, 1000, {{1, 2}, {2, 0}, {3, 0}});
        frame();
        return window<game::UIAllianceHeroTaskMain>("UIAllianceHeroTaskMain");
    }
    std::shared_ptr<game::UIAllianceHeroTaskList> openTaskList(const std::vector<TaskRow>& tasks,
                                                               bool isfree) {
        auto hub = openHub();
        // tap fails on a greyed button, so this returns null when the hub did not open or does not
        // let the tasks be entered.
        if (!hub || !tap(*hub, "nodeWindow/btnTask")) return nullptr;
        answerTasks(tasks, isfree);
        frame();
        return window<game::UIAllianceHeroTaskList>("UIAllianceHeroTaskList");
    }
    // Looks the cell up afresh on each call, so a test holds no pointer from before the list was
    // filled again. Null past the end.
    static engine::GameObject* cellOf(game::UIBase& w, const std::string& list, std::size_t i) {
        const auto cells = test::probeCells(w, list);
        return i < cells.size() ? cells[i] : nullptr;
    }
};

constexpr const char* kBondList = "nodeWindow/listFetter";
constexpr const char* kTaskList = "nodeWindow/listTask";
constexpr const char* kPicker = "nodeWindow/listMenke";

// One details panel serves all bonds, so each case first selects its cell and then reads the
// panel. The four cases are a bond at its top level, one that can be raised, one that can be
// activated, and one the hall's level still locks.
TEST_F(HeroHallWindowsTest, TheSelectedBondShowsOneOfFourStates) {
    own({{1104, 100}, {1106, 999}});
    // The bonds come out of id order on purpose. The window must show 1 and 3, which are active,
    // then 2, which is open, then the locked 4; sorting by id alone would put 2 second.
    holdHall(3, 250, 1000, {{1, 5}, {3, 2}, {2, 0}});
    // The reply repeats the values held above, so the expected states are the same whether the
    // window reads the model before or after the reload.
    game::mainCityHooks->openFetter();
    answerHall(3, 250, 1000, {{1, 5}, {3, 2}, {2, 0}});
    frame();
    auto w = window<game::UIAllianceHeroFetter>("UIAllianceHeroFetter");
    ASSERT_TRUE(w);
    // Open bonds first, the active ones first among them, then by id.
    const auto cells = test::probeCells(*w, kBondList);
    ASSERT_EQ(cells.size(), 10u);
    std::vector<std::string> names;
    for (auto* c : cells) names.push_back(test::probeCellText(c, "txtName"));
    // Only active bonds get the gold name. Bond 2 is open but not activated, so its name stays
    // plain like that of the locked one.
    const std::string gold = "<gradient=#fde069,#c96b06><outline=2,1,#000000>%s</outline></gradient>";
    EXPECT_EQ(names[0], game::stringFormat(gold, "经世济民"));
    EXPECT_EQ(names[1], game::stringFormat(gold, "万夫莫敌"));
    EXPECT_EQ(names[2], "倾国倾城");
    EXPECT_EQ(names[3], "勇冠三军");
    struct Case {
        std::size_t cell;
        const char* line;
        std::string attribute;
        // Whether the attribute line is drawn in the colour of a working bonus instead of grey.
        bool inForce;
        std::string cost;
        const char* button;
        bool pressable;
    };
    // The price belongs to the next level: 2000 for the bond at level 2, 200 for the one not
    // activated, none at the top level. A bond not activated previews the bonus of its first
    // level. The second case lacks points, 1000 of 2000, and its button still works, because the
    // shortage is reported on the press.
    const std::vector<Case> cases = {
        {0, "txtZZ", "政治加成：30%", true, red("已是最高官职"), "升级", false},
        {1, "txtWL", "武力加成：15%", true, "消耗功勋：" + red("1000/2000"), "升级", true},
        {2, "txtML", "魅力加成：10%", false, "消耗功勋：" + green("1000/200") + red("(未激活)"), "激活",
         true},
        {3, "txtWL", "武力加成：10%", false, red("英雄殿等级不足"), "激活", false},
    };
    const std::string info = "nodeWindow/nodeInfo/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ASSERT_TRUE(test::probeTap(*w, "btnSelect", cells[c.cell]));
        EXPECT_EQ(text(*w, info + c.line), c.attribute);
        auto* t = node(*w, info + c.line)->getComponent<engine::Text>();
        // The green channel tells the two colours apart: above 0.8 the bonus is in force, below it
        // the line is grey.
        EXPECT_EQ(t->color.g > 0.8f, c.inForce);
        EXPECT_EQ(text(*w, info + "txtCost"), c.cost);
        EXPECT_EQ(text(*w, info + "btnUse/txtName"), c.button);
        EXPECT_EQ(node(*w, info + "btnUse")->getComponent<engine::Button>()->interactable, c.pressable);
        // The cells were collected once before the loop, so this also shows that selecting a bond
        // updates the existing cells.
        EXPECT_TRUE(cells[c.cell]->find("imgSelected")->activeSelf());
    }
    // A bond attribute without additions reads 0% in grey, in force or not.
    ASSERT_TRUE(test::probeTap(*w, "btnSelect", cells[0]));
    EXPECT_EQ(text(*w, info + "txtWL"), "武力加成：0%");
    EXPECT_LT(node(*w, info + "txtWL")->getComponent<engine::Text>()->color.g, 0.8f);
    // The condition is green because the hall, at level 3, is past the required level 1.
    EXPECT_EQ(text(*w, info + "txtCondition"), green("英雄殿1级解锁"));
    EXPECT_TRUE(cells[0]->find("nodeEffect")->activeSelf()) << "active with its retainer owned";
    EXPECT_EQ(test::probeCellText(cells[1], "txtLevel"), "羁绊等级：2");
    // A bond at level 0 hides its level label instead of showing a zero.
    EXPECT_FALSE(cells[2]->find("txtLevel")->activeSelf());
    // Tab four has no bond: no details and a grey activation.
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tab4"));
    EXPECT_TRUE(test::probeCells(*w, kBondList).empty());
    // With no bond selected the panel must not keep the price of the bond shown before the tab
    // changed.
    EXPECT_FALSE(shown(*w, info + "txtCost"));
    EXPECT_EQ(text(*w, info + "btnUse/txtName"), "激活");
    EXPECT_FALSE(node(*w, info + "btnUse")->getComponent<engine::Button>()->interactable);
}

TEST_F(HeroHallWindowsTest, ActivationAsksTwiceForAMissingRetainerAndNeedsThePoints) {
    own({{1104, 100}});  // bond 2 wants 1105
    // 199 points are one short of the 200 the activation costs.
    holdHall(3, 250, 199, {{2, 0}});
    // Opened directly, without the hook, so the window works from the held model and no hall reply
    // is needed.
    auto w = open<game::UIAllianceHeroFetter>("UIAllianceHeroFetter");
    ASSERT_TRUE(w);
    const std::string info = "nodeWindow/nodeInfo/";
    // Bond 2 is the only one the held reply lists, so it comes first and is selected on opening.
    EXPECT_EQ(w->selected()->id, 2);
    // Membership changes only the wording of the final toast. Both passes go through the same two
    // questions.
    for (const bool member : {false, true}) {
        SCOPED_TRACE(member);
        game::gameDataManager->playerInfo.isAllianceMember = member;
        opened->clear();
        ASSERT_TRUE(tap(*w, info + "btnUse"));
        EXPECT_EQ(twoButtonsText(), "羁绊门客陈景行尚未拥有，激活后羁绊暂不生效，是否继续？");
        // The order is the missing retainer, then the price, and only after both answers the check
        // of the points. The toast therefore comes last and no request goes out.
        confirmTwoButtons();
        EXPECT_EQ(twoButtonsText(), "激活该羁绊需要消耗200功勋，是否激活？");
        confirmTwoButtons();
        EXPECT_EQ(toasts(), std::vector<std::string>{member ? "功勋不足，完成英雄任务或上交物资可获得功勋"
                                                            : "功勋不足，加入联盟完成英雄任务可获得功勋"});
        EXPECT_EQ(sentOf(2800, 2), 0u);
    }
    // With the retainer owned it asks once; the reload keeps the bond selected, now in force.
    own({{1104, 100}, {1105, 100}});
    // Changed underneath the open window: the press reads the models at that moment, so it sees
    // the new retainer and the 1000 points without reopening.
    holdHall(3, 250, 1000, {{2, 0}});
    opened->clear();
    ASSERT_TRUE(tap(*w, info + "btnUse"));
    EXPECT_EQ(twoButtonsText(), "激活该羁绊需要消耗200功勋，是否激活？");
    // One popup in total proves that the question about the missing retainer was skipped, not just
    // answered earlier.
    EXPECT_EQ(openedCount("uiPopupTwoButtons"), 1u);
    confirmTwoButtons();
    ASSERT_EQ(sentOf(2800, 2), 1u);
    EXPECT_EQ(net->fields(*net->findSent(2800, 2)).ReadInt(), 2);
    // The activation's own reply has no body. The new state comes with the hall reload that
    // follows: 1000 - 200 = 800 points and bond 2 at level 1.
    reply(2800, 2);
    answerHall(3, 250, 800, {{2, 1}});
    frame();
    EXPECT_EQ(w->selected()->id, 2);
    EXPECT_EQ(text(*w, info + "txtML"), "魅力加成：10%");
    EXPECT_GT(node(*w, info + "txtML")->getComponent<engine::Text>()->color.g, 0.8f);
    // Exactly enough counts as enough: 800 points against a price of 800 is green, and the raise
    // below is sent.
    EXPECT_EQ(text(*w, info + "txtCost"), "消耗功勋：" + green("800/800"));
    EXPECT_EQ(test::probeCellText(cellOf(*w, kBondList, 0), "txtLevel"), "羁绊等级：1");
    EXPECT_TRUE(node(*w, info + "nodeEffect")->activeSelf());
    // Raising an active bond sends at once, without a question.
    opened->clear();
    ASSERT_TRUE(tap(*w, info + "btnUse"));
    EXPECT_EQ(openedCount("uiPopupTwoButtons"), 0u);
    EXPECT_EQ(sentOf(2800, 3), 1u);
}

// The progress line names the next level and the bond it unlocks, both worked out from the held
// level; at the top level a fixed text takes its place.
TEST_F(HeroHallWindowsTest, TheHubShowsTheProgressAndAtTheTopGreysTheTasks) {
    own({{1106, 100}});
    auto hub = openHub(3);
    ASSERT_TRUE(hub);
    // Opening the hub costs one hall request; the window does not ask a second time.
    EXPECT_EQ(sentOf(2800, 1), 1u);
    EXPECT_EQ(text(*hub, "nodeWindow/txtProgress"),
              "英雄殿4级建设进度：250/800\n解锁羁绊：勇冠三军（何清和）");
    EXPECT_TRUE(node(*hub, "nodeWindow/btnTask")->getComponent<engine::Button>()->interactable);
    // A hall reply while the hub is open moves the text at once.
    game::fetterData->loadFetters();
    // Level 5 is the top, so the progress of 0 is not shown.
    answerHall(5, 0, 1000, {});
    EXPECT_EQ(text(*hub, "nodeWindow/txtProgress"), "英雄殿已建设至最高等级");
    // tap refuses a greyed button, and the missing 8100/37 request confirms that no task list was
    // asked for. The bonds stay reachable.
    EXPECT_FALSE(tap(*hub, "nodeWindow/btnTask"));
    EXPECT_EQ(sentOf(8100, 37), 0u);
    ASSERT_TRUE(tap(*hub, "nodeWindow/btnFetter"));
    frame();
    EXPECT_TRUE(isOpen("UIAllianceHeroFetter"));
}

TEST_F(HeroHallWindowsTest, TheSettlementClosesEveryHeroWindowButTheResults) {
    // Leaves both the hub and the task list open, the two windows that the settlement has to
    // close.
    auto list = openTaskList({{1, 0, 86400, {}, {}}}, true);
    ASSERT_TRUE(list);
    // The numbers are spelled as std::int64_t because window arguments are stored in std::any,
    // which hands a value back only under its exact type.
    game::uiMgr->openUIWith("UIAllianceHeroTaskResult", true, std::int64_t{120}, std::int64_t{40},
                            std::int64_t{0});
    frame();
    push(30051);
    frame();
    ASSERT_EQ(openedCount("uiPopupSingleConfirm"), 1u);
    // Argument 0 is the text and argument 1 the callback behind the OK button. The popup is only
    // recorded, so the test calls the callback itself.
    const game::OpenArgs* args = lastOpened("uiPopupSingleConfirm");
    EXPECT_EQ(argText(args), "本期英雄殿已结算，英雄殿将关闭，请稍后再来");
    EXPECT_TRUE(isOpen("UIAllianceHeroTaskList")) << "nothing closes before the OK";
    (*game::popupArgs::at<std::function<void()>>(*args, 1))();
    // Gives the closing windows time to go before they are looked up.
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceHeroTaskMain"));
    EXPECT_FALSE(isOpen("UIAllianceHeroTaskList"));
    EXPECT_TRUE(isOpen("UIAllianceHeroTaskResult"));
}

// The bonds window can also be entered from the main city. With no hub open it stands alone, so
// the settlement neither asks nor closes it.
TEST_F(HeroHallWindowsTest, TheSettlementLeavesABondsWindowWithoutTheHubOpen) {
    auto w = open<game::UIAllianceHeroFetter>("UIAllianceHeroFetter");
    ASSERT_TRUE(w);
    push(30051);
    run(0.5);
    EXPECT_EQ(openedCount("uiPopupSingleConfirm"), 0u);
    EXPECT_TRUE(isOpen("UIAllianceHeroFetter"));
}

TEST_F(HeroHallWindowsTest, RowsFollowTheClockAndTheRefreshFreesWhenATaskEnds) {
    own({{1102, 100}, {1106, 100}});
    // Both tasks run, with 2 and 5 seconds left, so one ends while the other goes on. The two
    // guests of the first must fill two slots.
    auto list = openTaskList({{7, 1, 2, {}, {1102, 1106}}, {13, 1, 5, {}, {}}}, false);
    ASSERT_TRUE(list);
    auto row = [&](std::size_t i) { return cellOf(*list, kTaskList, i); };
    EXPECT_EQ(test::probeCellText(row(0), "txtName"), "平定匪患");
    EXPECT_EQ(test::probeCellText(row(0), "txtCondition"), "条件：武力门客×2");
    // A frame has passed since the reply, and the rest is cut to whole seconds: about 1.98 seconds
    // left reads 00:00:01.
    EXPECT_EQ(test::probeCellText(row(0), "txtTime"), "剩余时间：00:00:01");
    EXPECT_TRUE(row(0)->find("nodeStars/imgStar2")->activeSelf());
    EXPECT_FALSE(row(0)->find("nodeStars/imgStar3")->activeSelf());
    EXPECT_TRUE(row(0)->find("nodeSlots/nodeSlot2")->activeSelf());
    EXPECT_FALSE(row(0)->find("nodeSlots/nodeSlot3")->activeSelf());
    auto refreshButton = [&] { return node(*list, "nodeWindow/btnRefresh")->getComponent<engine::Button>(); };
    EXPECT_FALSE(refreshButton()->interactable) << "every task runs";
    // Stops in the very frame the first row turns finished, so the button check below proves that
    // both change together. The limit of 200 frames keeps a failure from looping for ever.
    for (int i = 0; i < 200 && !row(0)->find("imgFinished")->activeSelf(); ++i) frame();
    EXPECT_TRUE(row(0)->find("imgFinished")->activeSelf());
    EXPECT_FALSE(row(0)->find("txtTime")->activeSelf());
    EXPECT_TRUE(refreshButton()->interactable) << "freed the frame the first task ended";
    // The second task still has seconds left, so one finished task is enough to free the refresh.
    EXPECT_FALSE(row(1)->find("imgFinished")->activeSelf());
}

// A press can ask up to two questions, first about a hard task not yet dispatched and then about
// the gold. The gold itself is checked only after the second answer.
TEST_F(HeroHallWindowsTest, ARefreshAsksForHardTasksAndForGoldAndSendsNothingWithoutIt) {
    struct Case {
        const char* name;
        bool isfree;
        std::int64_t gold;
        std::vector<std::string> questions;
        std::vector<std::string> toasts;
        std::size_t sent;
    };
    // 99 gold is one short of the price of 100 and 100 is just enough. The free refresh is tried
    // with no gold at all and must skip the question about the price.
    const std::vector<Case> cases = {
        {"too little gold",
         false,
         99,
         {"还有四星及以上的任务尚未派遣，确定要刷新任务吗？", "刷新任务需要消耗100元宝，是否刷新？"},
         {"元宝不足"},
         0},
        {"paid",
         false,
         100,
         {"还有四星及以上的任务尚未派遣，确定要刷新任务吗？", "刷新任务需要消耗100元宝，是否刷新？"},
         {},
         1},
        {"free", true, 0, {"还有四星及以上的任务尚未派遣，确定要刷新任务吗？"}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = openTaskList({{19, 0, 86400, {}, {}}}, c.isfree);
        ASSERT_TRUE(list);
        // Set after the window opened, because the amount matters only when the button is pressed.
        game::gameDataManager->playerInfo.gold = c.gold;
        opened->clear();
        ASSERT_TRUE(tap(*list, "nodeWindow/btnRefresh"));
        std::vector<std::string> asked;
        // opened keeps the answered questions too, so a count above asked.size() means that a new
        // one is waiting. In the paid case the counts are 1 over 0, then 2 over 1, then 2 over 2,
        // which ends the loop.
        while (openedCount("uiPopupTwoButtons") > asked.size()) {
            asked.push_back(twoButtonsText());
            confirmTwoButtons();
        }
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(sentOf(8100, 39), c.sent);
        if (c.sent) {
            reply(8100, 39);
            answerTasks({{2, 0, 86400, {}, {}}}, false);  // the model's own read
            answerTasks({{2, 0, 86400, {}, {}}}, false);  // the window's
            frame();
            EXPECT_EQ(test::probeCellText(cellOf(*list, kTaskList, 0), "txtName"), "整理典籍");
        }
        // The next case opens both windows anew and counts its requests from zero, so windows and
        // sent messages must be gone by then.
        close("UIAllianceHeroTaskList");
        close("UIAllianceHeroTaskMain");
        net->clearSent();
    }
}

TEST_F(HeroHallWindowsTest, ADispatchReportsItsPointsAndProgressAcrossALevelUp) {
    // 1102 and 1106 have the wanted specialty and 1103 has not. 1106 is stronger than 1103 but
    // weaker than 1102, which fixes the expected order.
    own({{1102, 5000}, {1103, 3000}, {1106, 4000}});
    auto list = openTaskList({{1, 0, 86400, {}, {}}}, false);
    ASSERT_TRUE(list);
    ASSERT_TRUE(test::probeTap(*list, "btnSend", cellOf(*list, kTaskList, 0)));
    frame();
    run(0.5);  // the list scrolls and takes taps once the opening has ended
    auto picker = window<game::UIAllianceHeroMenkeList>("UIAllianceHeroMenkeList");
    ASSERT_TRUE(picker);
    EXPECT_EQ(text(*picker, "nodeWindow/txtTip"), "需要武力特长门客2名");
    // The suited first (1102 and 1106 hold force), then the stronger.
    std::vector<std::int32_t> order;
    for (const auto& e : picker->entries()) order.push_back(e.sid);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1102, 1106, 1103}));
    EXPECT_EQ(test::probeCellText(cellOf(*picker, kPicker, 0), "txtAttr"), "武力：5000");
    // Nobody is chosen yet, so the preview starts at zero.
    EXPECT_EQ(text(*picker, "nodeWindow/txtPreview"), "预计获得功勋：0");
    ASSERT_TRUE(test::probeTap(*picker, "btnChoose", cellOf(*picker, kPicker, 0)));
    // Cell 2 is 1103, which lacks the specialty. It may be chosen, and the window asks about it
    // only on confirming.
    ASSERT_TRUE(test::probeTap(*picker, "btnChoose", cellOf(*picker, kPicker, 2)));
    EXPECT_FALSE(cellOf(*picker, kPicker, 0)->find("btnChoose")->activeSelf());
    // The task takes two retainers, so the third choice is refused with a toast and the first two
    // stay chosen, as the request below shows.
    ASSERT_TRUE(test::probeTap(*picker, "btnChoose", cellOf(*picker, kPicker, 1)));
    EXPECT_EQ(toasts(), std::vector<std::string>{"已选满所需门客"});
    // The retainer lacking the specialty is asked about; OK dispatches.
    ASSERT_TRUE(tap(*picker, "nodeWindow/btnConfirm"));
    EXPECT_EQ(twoButtonsText(), "所选门客中有不具备武力特长的门客，派遣收益会降低，是否继续派遣？");
    confirmTwoButtons();
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceHeroMenkeList"));
    ASSERT_EQ(sentOf(8100, 38), 1u);
    // The request carries the task id, a 16-bit count and the chosen retainers in the order they
    // were picked.
    host::ByteBuffer f = net->fields(*net->findSent(8100, 38));
    EXPECT_EQ(f.ReadInt(), 1);
    EXPECT_EQ(f.ReadShort(), 2);
    EXPECT_EQ(f.ReadInt(), 1102);
    EXPECT_EQ(f.ReadInt(), 1103);
    // Noted: 1000 points, level 3 with 250 of 800; the reply: level 4 with 90, 1150 points. Level
    // 5's bond names retainer 1135, which the shipped retainer table does not hold yet.
    allowError("t_menke has no row 1135");
    // The dispatch reply holds only the extra points. The rest of the result needs the reloaded
    // tasks and the reloaded hall, which follow in that order.
    reply(8100, 38, [](host::ByteBuffer& b) { b.WriteInt(30); });
    answerTasks({{1, 1, 1800, {}, {1102, 1103}}}, false);
    answerHall(4, 90, 1150, {{1, 2}, {2, 0}, {3, 0}, {4, 0}});
    frame();
    auto popup = game::uiMgr->findWindow("UIAllianceHeroTaskResult");
    ASSERT_TRUE(popup);
    // The points grew by 1150 - 1000 = 150, of which 30 are the extra, leaving 120. The progress
    // crosses a level, so it is what level 3 still lacked plus what level 4 has: (800 - 250) + 90
    // = 640.
    EXPECT_EQ(text(*popup, "nodeWindow/txtContent"),
              "派遣完成，获得功勋120+30\n功勋+120\n英雄殿建设进度+640\n个人贡献+120\n");
    // The extra points also get an award toast of their own, with 30 and not the total of 150.
    EXPECT_EQ(toastsAsked(),
              (std::vector<std::pair<int, std::int64_t>>{{game::EAwardType::FetterPoint, 30}}));
    // The row of the dispatched task now runs and shows its time, although the task list was open
    // the whole time.
    EXPECT_TRUE(cellOf(*list, kTaskList, 0)->find("txtTime")->activeSelf());
}

TEST_F(HeroHallWindowsTest, TheRankingFillsEmptyPlacesAndFollowsThePool) {
    // The window takes its data as an argument, so no reply is needed until the pool is asked for
    // again.
    game::HeroRankData data;
    data.rank.point_all = 120000;
    data.rank.countdown = 2;
    // Two alliances for the three places the window shows, so the last place has to be filled with
    // the texts for an empty one.
    for (int i = 0; i < 2; ++i) {
        game::p_herorank r;
        r.rank = i + 1;
        r.allianceName = i == 0 ? "青龙会" : "白虎堂";
        r.allianceLeaderName = "慕容雪";
        r.allianceLevel = 9;
        r.allianceMemberCount = 48;
        r.serverName = "天下第一服";
        r.serverID = 1001;
        r.point_all = 2'000'000'000;
        r.point_rank = 150;
        data.rank.ranks.push_back(r);
    }
    game::p_award five;
    // A flat list of item and amount in turn: ten numbers, five awards.
    five.itemList = {5952, 1, 5953, 2, 5910, 3, 5911, 4, 5902, 5};
    data.rank.awards = {five};
    // The own alliance gets no rank here, and the window must read that as not ranked.
    data.rank.myrank.allianceName = "逍遥阁";
    data.rank.addition_award = "1.5";
    // Only 6001 is in the pool; the cell of an item missing from it reads 0.
    data.items = {{6001, 18003}};
    auto w = open<game::UIAllianceHeroRank>("UIAllianceHeroRank", game::makeArgs(data));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtPointAll"), "联盟总积分：120000");
    EXPECT_EQ(text(*w, "nodeWindow/pageAward/nodeMy/txtRank"), "排名：未上榜");
    const auto blocks = test::probeCells(*w, "nodeWindow/pageAward/listAward");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(test::probeCellText(blocks[0], "txtServer"), "区服：天下第一服（1001区）");
    EXPECT_EQ(test::probeCellText(blocks[2], "txtServer"), "虚位以待");
    EXPECT_EQ(test::probeCellText(blocks[2], "txtName"), "联盟：无");
    std::vector<std::size_t> lines;
    for (auto* b : blocks) lines.push_back(b->find("listLine")->getComponent<host::UIList>()->getItemCount());
    // The five awards of the first place take two lines. The other places have no award entry and
    // so no lines, which must not stop their blocks from showing.
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 0, 0}));
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabRank"));
    const auto rowsShown = test::probeCells(*w, "nodeWindow/pageRank/listRank");
    ASSERT_EQ(rowsShown.size(), 3u);
    EXPECT_EQ(test::probeCellText(rowsShown[1], "txtName"), "白虎堂(LV.9)");
    EXPECT_EQ(test::probeCellText(rowsShown[2], "txtLeader"), "盟主：无");
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabPool"));
    EXPECT_EQ(text(*w, "nodeWindow/pagePool/txtAward"), "奖励加成：1.5%");
    EXPECT_EQ(text(*w, "nodeWindow/pagePool/nodeCells/nodeCell1/txtPool"), "已上交：18003");
    EXPECT_EQ(text(*w, "nodeWindow/pagePool/nodeCells/nodeCell2/txtPool"), "已上交：0");
    // Longer than the countdown of 2 seconds, to show that the clock stops at zero instead of
    // running below it.
    run(3.0);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "剩余时间：00:00:00");
    // A change of the bag asks for the pool again and the counts follow.
    game::eventMgr->broadcastEvent(game::EventType::RefreshPlayerItems);
    ASSERT_EQ(sentOf(2800, 4), 1u);
    // A 16-bit count, then item and amount. The reply replaces the pool instead of adding to it,
    // so 6001, which it leaves out, falls from 18003 to 0.
    reply(2800, 4, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteInt(6002);
        b.WriteInt(7);
    });
    EXPECT_EQ(text(*w, "nodeWindow/pagePool/nodeCells/nodeCell1/txtPool"), "已上交：0");
    EXPECT_EQ(text(*w, "nodeWindow/pagePool/nodeCells/nodeCell2/txtPool"), "已上交：7");
}

TEST_F(HeroHallWindowsTest, TheGainsOfAHandInComeFromTheTables) {
    struct Case {
        std::vector<std::int32_t> units;
        std::int64_t exp, point, score;
        std::string chance, speed;
    };
    // units holds one entry for each single item, so three pieces are the same id three times. One
    // 6001 gives 10, 1, 5 and 0.5%, hence 30, 3, 15 and 1.5%. The empty list must give zeros, and
    // percent drops needless decimals: 2% and not 2.0%.
    const std::vector<Case> cases = {
        {{6001, 6001, 6001}, 30, 3, 15, "1.5%", "0%"},
        {{6012}, 0, 5, 20, "0%", "1%"},
        {{6003, 6013}, 100, 20, 100, "2%", "2%"},
        {{}, 0, 0, 0, "0%", "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units.size());
        // A static function that works from the tables, so no window has to be open.
        const game::TurnInGains g = game::UIAllianceHeroTurnIn::getItemAddition(c.units);
        EXPECT_EQ(g.exp, c.exp);
        EXPECT_EQ(g.point, c.point);
        EXPECT_EQ(g.score, c.score);
        EXPECT_EQ(game::UIAllianceHeroTurnIn::percent(g.acc_point), c.chance);
        EXPECT_EQ(game::UIAllianceHeroTurnIn::percent(g.acc_speed), c.speed);
    }
}

TEST_F(HeroHallWindowsTest, AHandInFloatsItsGainsASecondApartAndAllOpensTheResult) {
    auto w = open<game::UIAllianceHeroTurnIn>("UIAllianceHeroTurnIn");
    ASSERT_TRUE(w);
    run(0.5);
    const auto rowsShown = test::probeCells(*w, "nodeWindow/listItem");
    ASSERT_EQ(rowsShown.size(), 6u);
    // Nothing is owned at first, so the six rows are listed but none can be handed in.
    for (auto* r : rowsShown)
        EXPECT_FALSE(r->find("btnTurnIn")->getComponent<engine::Button>()->interactable);
    EXPECT_FALSE(node(*w, "nodeWindow/btnTurnInAll")->getComponent<engine::Button>()->interactable);
    ASSERT_TRUE(game::itemData->add(6001, 3));
    ASSERT_TRUE(game::itemData->add(6012, 1));
    // The test sends the event itself after adding the items. The cells collected earlier must
    // then show the new amounts, so the rows are updated in place.
    game::eventMgr->broadcastEvent(game::EventType::RefreshPlayerItems);
    EXPECT_EQ(test::probeCellText(rowsShown[0], "txtCount"), "拥有：3");
    EXPECT_EQ(test::probeCellText(rowsShown[0], "txtName"), "建设图纸");
    ASSERT_TRUE(test::probeTap(*w, "btnTurnIn", rowsShown[0]));
    // The amount popup is only recorded. Its argument 1 is the callback that takes the chosen
    // amount, called here with all three pieces.
    const game::OpenArgs* batch = lastOpened("UIPopupItemUseBatch");
    ASSERT_NE(batch, nullptr);
    (*game::popupArgs::at<game::PopupCountOnlyCallback>(*batch, 1))(3);
    host::ByteBuffer f = net->fields(*net->findSent(2800, 5));
    EXPECT_EQ(f.ReadInt(), 6001);
    EXPECT_EQ(f.ReadInt(), 3);
    // The hand-in reply is empty, and the first text floats once the hall reload after it has
    // arrived.
    reply(2800, 5);
    answerHall(3, 280, 1003, {});
    // Three pieces of 6001 give these five gains, the score counting for the player and the
    // alliance alike. The building speed gains 0% and therefore gets no text.
    const std::vector<std::string> all = {"英雄殿建设进度+30", "功勋+3", "个人贡献+15", "联盟贡献+15",
                                          "英雄任务额外奖励概率+1.5%"};
    EXPECT_EQ(floats(), std::vector<std::string>(all.begin(), all.begin() + 1));
    // The two runs, 0.96 and then 1.02 seconds in total, bracket the one-second step: still one
    // text before it, two after.
    run(0.96);
    EXPECT_EQ(floats().size(), 1u);
    run(0.06);
    EXPECT_EQ(floats(), std::vector<std::string>(all.begin(), all.begin() + 2));
    // Three texts are left at one a second, so three more seconds show them all.
    run(3.0);
    EXPECT_EQ(floats(), all);
    // Everything owned at once: no question, then the result with every value.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTurnInAll"));
    EXPECT_EQ(sentOf(2800, 6), 1u);
    reply(2800, 6);
    answerHall(3, 280, 1010, {});
    frame();
    auto result = game::uiMgr->findWindow("UIAllianceHeroTurnInResult");
    ASSERT_TRUE(result);
    // No bag change followed the first hand-in, so 3 of 6001 and 1 of 6012 are still owned: points
    // 3 + 5 = 8, score 15 + 20 = 35. The sums come from the items, not from the points in the hall
    // reply.
    EXPECT_EQ(text(*result, "nodeWindow/txtContent"),
              "本次上交共获得：\n英雄殿建设进度+30\n功勋+8\n个人贡献+35\n联盟贡献+35\n"
              "英雄任务额外奖励概率+1.5%\n英雄殿建设速度+1%\n");
}

}  // namespace herohallwin

namespace herohallwin {

TEST_F(HeroHallWindowsTest, AQuarterPercentAdditionReadsTwoAndAHalf) {
    // Replaces the shipped bonds with a single one whose force bonus starts at 250. The table
    // counts in hundredths of a percent: 250 / 100 = 2.5%.
    loadTable("t_Fetter", R"({"columns": ["n_id", "n_nameid", "nl_guests", "n_openlevel", "nl_levelconsume",
        "nl_fight", "nl_intelligence", "nl_charm", "nl_politics"],
        "rows": [[1, 20301, [1104], 1, [200, 800, 2000, 5000, 15000], [250, 500, 750, 1000, 1250], [0], [0], [0]]]})");
    // The constructor has already built the bonds from the shipped table, so they must be built
    // again after the table is replaced.
    game::fetterData->initFetters();
    own({{1104, 100}});
    holdHall(3, 250, 1000, {{1, 1}});
    auto w = open<game::UIAllianceHeroFetter>("UIAllianceHeroFetter");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/nodeInfo/txtWL"), "武力加成：2.5%");
}

TEST_F(HeroHallWindowsTest, TaskTextsNameEverySpecialtyAndTheHallTextsAreTheHallsOwn) {
    struct Case {
        std::int32_t task;
        std::string desc;
    };
    const std::vector<Case> cases = {
        {1, "武力门客×2"}, {4, "政治门客×2"}, {5, "全属性门客×1"}, {6, "均衡门客×1"}};
    // This local hides the fixture's reply helper for the rest of the test.
    game::sc_AllianceHeroTask_GetInfo reply;
    for (const Case& c : cases) {
        game::p_herotask t;
        t.taskID = c.task;
        reply.tasklist.push_back(t);
    }
    game::fetterData->applyTasks(reply, 0);
    // An assertion that ends the test, because the loop below indexes tasks by the position of the
    // case.
    ASSERT_EQ(game::fetterData->tasks.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].task);
        EXPECT_EQ(game::FetterData::getTaskDesc(game::fetterData->tasks[i]), cases[i].desc);
    }
    // The bond names on their ids, and the items whose texts sat there before keep their names.
    EXPECT_EQ(game::fetterData->fettersMap.at(4)->name, "勇冠三军");
    EXPECT_EQ(game::fetterData->tasks[0].name, "剿灭山贼");
    EXPECT_EQ(game::itemData->get(5170)->name, "觉醒石");
    EXPECT_EQ(game::itemData->get(6104)->name, "龙泉碎片");
    // A specialty-5 task's picker line shows the total, the specialty matching no attribute.
    own({{1101, 400}});
    // tasks[2] is task 5, since the order of the reply is kept. The callback is empty because
    // nothing is confirmed here, but it still needs the exact std::function type to be found among
    // the arguments.
    auto picker = open<game::UIAllianceHeroMenkeList>(
        "UIAllianceHeroMenkeList",
        game::makeArgs(game::fetterData->tasks[2], std::function<void(std::vector<std::int32_t>)>{}));
    ASSERT_TRUE(picker);
    // The total is the force of 400 plus three attributes of 100 each.
    EXPECT_EQ(test::probeCellText(cellOf(*picker, kPicker, 0), "txtAttr"), "总属性：700");
}

}  // namespace herohallwin

namespace herohallwin {

TEST_F(HeroHallWindowsTest, AHubWhoseNextLevelOpensNoBondSaysSoInsteadOfNamingNone) {
    // The only bond left opens at level 1, so the hall's step from 3 to 4 unlocks nothing.
    loadTable("t_Fetter", R"({"columns": ["n_id", "n_nameid", "nl_guests", "n_openlevel", "nl_levelconsume",
        "nl_fight", "nl_intelligence", "nl_charm", "nl_politics"],
        "rows": [[1, 20301, [1104], 1, [200, 800, 2000, 5000, 15000], [0], [0], [0], [0]]]})");
    game::fetterData->initFetters();
    // Both errors are expected from opening the hub, so they are allowed before it opens.
    allowError("the hero hall's next level unlocks no bond");
    allowError("without a t_Fetter row");  // the hub's reload lists bonds 2 and 3
    auto hub = openHub(3);
    ASSERT_TRUE(hub);
    // The text is the one used at the top level, but the hall is only at level 3, so the task
    // button must go by the level and not by this text.
    EXPECT_EQ(text(*hub, "nodeWindow/txtProgress"), "英雄殿已建设至最高等级");
    EXPECT_TRUE(logged("the hero hall's next level unlocks no bond"));
    EXPECT_TRUE(node(*hub, "nodeWindow/btnTask")->getComponent<engine::Button>()->interactable)
        << "the hall is not at its top: its tasks stay open";
}

}  // namespace herohallwin

namespace herohallwin {

// A task with a condition accepts only the retainers it names, however strong the others are; this
// picker also skips the question about a missing specialty.
TEST_F(HeroHallWindowsTest, ANamedRetainerTaskTakesOnlyItsRetainers) {
    own({{1101, 100}, {1102, 9000}, {1103, 100}});
    game::sc_AllianceHeroTask_GetInfo reply;
    game::p_herotask t;
    t.taskID = 25;
    // 1102 is left out although it is by far the strongest, so strength alone cannot put it first
    // or let it be chosen.
    t.condition = {1101, 1103};
    reply.tasklist.push_back(t);
    game::fetterData->applyTasks(reply, 0);
    // Collects what the picker hands over on confirming. The callback holds it by reference and
    // stands in for the dispatch, so no request has to be checked.
    std::vector<std::vector<std::int32_t>> handed;
    auto picker = open<game::UIAllianceHeroMenkeList>(
        "UIAllianceHeroMenkeList",
        game::makeArgs(game::fetterData->tasks[0], std::function<void(std::vector<std::int32_t>)>(
                                                       [&handed](std::vector<std::int32_t> sids) {
                                                           handed.push_back(std::move(sids));
                                                       })));
    ASSERT_TRUE(picker);
    run(0.5);
    EXPECT_EQ(text(*picker, "nodeWindow/txtTip"), "需要门客：李文渊,孙伯远");
    std::vector<std::int32_t> order;
    for (const auto& e : picker->entries()) order.push_back(e.sid);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1101, 1103, 1102})) << "the named first, then the stronger";
    // 9000 plus three attributes of 100. A task with named retainers shows the total instead of a
    // single attribute.
    EXPECT_EQ(test::probeCellText(cellOf(*picker, kPicker, 2), "txtAttr"), "总属性：9300");
    ASSERT_TRUE(test::probeTap(*picker, "btnChoose", cellOf(*picker, kPicker, 2)));
    EXPECT_EQ(toasts(), std::vector<std::string>{"该任务只能派遣：李文渊,孙伯远"});
    // The refused retainer keeps its choose button, so the refusal left it unchosen, and the
    // confirm below finds nobody picked.
    EXPECT_TRUE(cellOf(*picker, kPicker, 2)->find("btnChoose")->activeSelf());
    ASSERT_TRUE(tap(*picker, "nodeWindow/btnConfirm"));
    // The toast of the refusal is still in the list, so only the last one is compared.
    EXPECT_EQ(toasts().back(), "请先选择要派遣的门客");
    ASSERT_TRUE(test::probeTap(*picker, "btnChoose", cellOf(*picker, kPicker, 0)));
    ASSERT_TRUE(tap(*picker, "nodeWindow/btnConfirm"));
    EXPECT_EQ(openedCount("uiPopupTwoButtons"), 0u) << "a named task asks nothing";
    // One of the two named retainers is enough to confirm, and the callback runs once.
    EXPECT_EQ(handed, (std::vector<std::vector<std::int32_t>>{{1101}}));
}

}  // namespace herohallwin
