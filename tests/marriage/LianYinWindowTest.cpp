// The matchmaker window and its dialogs: the two lists and the selection, the countdown and the
// withdraw, the proposal with its two mode toggles and the id input, the requests and the choice
// of an own child, the agreement and the wedding, and the guide's test and samples.
#include "marriage/MarriageTestSupport.h"

#include "client/common/EventType.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/guide/guideCommands.h"
#include "platform/host/UITabs.h"

namespace marriagetest {
namespace {

// Plays the matchmaker window as a user and its server would: a test fills the child store, opens
// the window, taps buttons, checks the bytes sent and feeds back a reply. The window's texts and
// panels are then compared with the marriage state in the store. Ids travel as eight bytes,
// highest first, so 5'000'000'102 is sent as 0, 0, 0, 1, 2A, 05, F2, 66 in hexadecimal. A
// proposal, withdrawal or agreement changes a child when its reply arrives, so the order of tap,
// check and reply matters.
constexpr std::int64_t kA = 5'000'000'101, kB = 5'000'000'102, kC = 5'000'000'103, kD = 5'000'000'104;
const std::string kUnmarried = "nodeXinxi/nodeBiaoqianye/listWeihunZisi";
const std::string kMarried = "nodeXinxi/nodeBiaoqianye/listYihunZisi";
// This prefix and kTiqin end in a slash because node names are appended directly. The two list
// paths above have none, as cell and column take the list itself.
const std::string kPanel = "nodeXinxi/nodeWeihun/";
const std::string kTiqin = "nodeTiqin/nodeWindow/";
const std::string kInput = "nodeTiqin/nodeWindow/nodeRight/inputNum";

class LianYin : public MarriageTest {
protected:
    // Three grown children: two sons and a daughter, all of identity 3.
    void threeGrown(std::int64_t a = 500, std::int64_t b = 900, std::int64_t c = 700) {
        // With the default totals the store order is kA, kB, kC while the order by total is kB,
        // kC, kA, so a test can tell which of the two a list or a selection follows.
        children(
            {grownChild(kA, "钱穆", 1, a), grownChild(kB, "孙策", 1, b), grownChild(kC, "李清照", 2, c)});
    }
    void type(game::UIBase& w, const std::string& text) {
        w.getCom<engine::InputField>(kInput)->setText(text);
    }
    std::string typed(game::UIBase& w) { return w.getCom<engine::InputField>(kInput)->text(); }
    bool on(game::UIBase& w, const std::string& toggle) {
        return w.getCom<engine::Toggle>(kTiqin + "nodeRight/" + toggle)->isOn();
    }
    // Index 0 is the unmarried tab and 1 the married one.
    void selectTab(game::UIBase& w, int index) {
        w.getCom<host::UITabs>("nodeXinxi/nodeBiaoqianye")->select(index);
    }
    // Opens the proposal panel for the selected child from the chooser.
    void openProposal(game::UIBase& w) {
        // The selected child must have no proposal pending: for one in state 1 this same button
        // asks about withdrawing instead of opening the chooser.
        tap(w, kPanel + "nodeZisixinxi/btnLianyin");
        tap(w, "nodeChoose/nodeWindow/btnTiqin");
        frames(20);
    }
    void answerProposal(bool withChild = true) {
        // The leading short says whether a child follows. The child written is kB with a total of
        // 900 whichever child is selected, so this form fits proposals for kB.
        reply(1100, 6, [&](host::ByteBuffer& b) {
            b.WriteShort(withChild ? 1 : 0);
            if (withChild) childrentest::writeChild(b, grownChild(kB, "孙策", 1, 900));
        });
    }
};

TEST_F(LianYin, TheUnmarriedListSortsByTotalAndTheTabRoundTripSelectsTheFirstInStoreOrder) {
    threeGrown();
    auto w = openWindow();
    // Totals 900, 700, 500 run downwards. The name colour follows the sex: blue for the sons, pink
    // for the daughter.
    EXPECT_EQ(column(*w, kUnmarried, "txtName"),
              (std::vector<std::string>{"<color=#68c4ef>孙策</color>", "<color=#f177ff>李清照</color>",
                                        "<color=#68c4ef>钱穆</color>"}));
    EXPECT_EQ(w->selectedId(), kB);
    EXPECT_TRUE(shown(*w, cell(kUnmarried, 0) + "imgXuan"));
    EXPECT_FALSE(shown(*w, cell(kUnmarried, 2) + "imgXuan"));
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/txtName"), "孙策");
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/txtShuxing"), "属性：900");
    EXPECT_EQ(text(*w, kPanel + "imgBgShenfen/txtShenfen"), "举人");
    EXPECT_EQ(text(*w, kPanel + "txtNameMuqin"), "母亲：柳如烟");
    EXPECT_EQ(text(*w, kPanel + "txtQinmi"), "亲密度：1234");
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/btnLianyin/txtLianyin"), "媒婆");
    EXPECT_FALSE(shown(*w, "nodeXinxi/imgQipaokuang"));
    EXPECT_FALSE(w->isClear()) << "the unmarried panel shows";
    EXPECT_EQ(text(*w, "nodeXinxi/nodeBiaoqianye/tabYihun/txt"), "已婚子嗣");

    selectTab(*w, 1);
    // Holds when either nothing is selected or the unmarried panel is hidden, so a selection may
    // exist on the married tab as long as that panel is gone.
    EXPECT_FALSE(w->selectedId().has_value() && shown(*w, "nodeXinxi/nodeWeihun"));
    selectTab(*w, 0);
    // Opening selected kB, the top row by total; returning to the tab selects kA, the first in the
    // store, although it is the last row.
    EXPECT_EQ(w->selectedId(), kA) << "the first of the store's grown children, not the top entry";
}

TEST_F(LianYin, TheMarriedListRunsLastFirstAndItsTabSelectsTheLast) {
    threeGrown();
    marriageList({married(kA, "林婉儿", 4321, "苏大人"), married(kB, "周雨桐", 3700, "周学士"),
                  married(kC, "郑景行", 3000, "郑御史")});
    // The marriage time is kept in milliseconds, unlike the server time, which is in seconds.
    cd().getChildDataFromAllChildren(kA)->marriagetime = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
    auto w = openWindow();
    EXPECT_FALSE(w->selectedId().has_value()) << "nothing unmarried";
    // The rows are the store order reversed, kC, kB, kA, and the colour is that of the spouse's
    // sex rather than the own child's.
    EXPECT_EQ(column(*w, kMarried, "txtNameRight"),
              (std::vector<std::string>{"<color=#68c4ef>郑景行</color>", "<color=#f177ff>周雨桐</color>",
                                        "<color=#f177ff>林婉儿</color>"}));
    // Row 2 is kA, because the list runs backwards.
    EXPECT_EQ(text(*w, cell(kMarried, 2) + "txtNameQinjia"), "亲家：苏大人");
    EXPECT_EQ(text(*w, cell(kMarried, 2) + "txtShuxingRight"), "<color=#f177ff>属性：4321</color>");
    selectTab(*w, 1);
    // kC is the last child in the store and therefore the first row shown.
    EXPECT_EQ(w->selectedId(), kC);
    EXPECT_TRUE(shown(*w, "nodeXinxi/nodeYihun"));
    EXPECT_EQ(text(*w, "nodeXinxi/nodeYihun/txtNameQinjia"), "亲家：郑御史");
    EXPECT_EQ(text(*w, "nodeXinxi/imgQipaokuang/txtNeirong"), "喜结良缘，白头偕老");
}

TEST_F(LianYin, EachTabShowsItsOwnListOnly) {
    threeGrown();  // nobody married: the married list stays empty
    auto w = openWindow();
    struct Step {
        std::optional<int> tab;
        bool unmarried, married;
    };
    // The empty first step checks the state straight after opening, before a tab is chosen; the
    // other two switch away and back.
    const std::vector<Step> steps = {{std::nullopt, true, false}, {1, false, true}, {0, true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab ? "tab " + std::to_string(*step.tab) : std::string("opened"));
        if (step.tab) selectTab(*w, *step.tab);
        EXPECT_EQ(shown(*w, kUnmarried), step.unmarried);
        EXPECT_EQ(shown(*w, kMarried), step.married);
        // Neither list draws its template as a row, the empty one neither.
        EXPECT_FALSE(shown(*w, kUnmarried + "/View/Content/nodePrefab"));
        EXPECT_FALSE(shown(*w, kMarried + "/View/Content/nodePrefab"));
    }
}

TEST_F(LianYin, TheServersSecondsLeftBecomeADeadlineWhenTheListArrives) {
    threeGrown();
    // Must be set before the list arrives, since the deadline is worked out at that moment: 100 +
    // 3600 = 3700.
    game::gameDataManager->timeSinceLogin = 100;
    game::p_children_marriage m = state(kB, 1);
    m.requestcountdown = 3600;
    marriageList({m});
    EXPECT_EQ(cd().getChildDataFromAllChildren(kB)->marriage->requestcountdown, 3700);
    auto w = openWindow();
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/txtTime"), "剩余时间：01:00:00");
    // 3700 - 130 leaves 3570 s, shown as 00:59:30. The stored deadline stays put and the window
    // subtracts the current time on each refresh.
    game::gameDataManager->timeSinceLogin = 130;
    frame();
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/txtTime"), "剩余时间：00:59:30");
    EXPECT_EQ(text(*w, "nodeXinxi/imgQipaokuang/txtNeirong"), "正在向全服提亲，静候佳音");
}

// State 1 is a proposal still open and state 2 a refused one. The passed deadline changes the
// clock text alone: the child stays in state 1 and the withdrawal goes through.
TEST_F(LianYin, APassedDeadlineReadsZeroAndCanStillBeWithdrawn) {
    threeGrown();
    game::p_children_marriage m = state(kB, 1);
    m.requestid = 12'345'678'901;
    m.requestname = "苏大人";
    marriageList({m, state(kC, 2)});
    // Moves the clock far beyond the deadline fixed when the list arrived; the remaining time is
    // held at zero and does not go negative.
    game::gameDataManager->timeSinceLogin = 5000;
    auto w = openWindow();
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/txtTime"), "剩余时间：00:00:00");
    EXPECT_EQ(text(*w, "nodeXinxi/imgQipaokuang/txtNeirong"), "正在向苏大人提亲，静候佳音");
    EXPECT_TRUE(shown(*w, cell(kUnmarried, 0) + "imgTiqinzhong"));
    EXPECT_TRUE(shown(*w, cell(kUnmarried, 1) + "imgYijujue"));
    tap(*w, kPanel + "nodeZisixinxi/btnLianyin");
    EXPECT_EQ(textsOf("uiPopupTwoButtons"), std::vector<std::string>{"确定撤回该子嗣的提亲吗？"});
    EXPECT_EQ(sentOf(1100, 9), 0u) << "nothing before the OK";
    // The withdrawal is sent from the dialog's OK, and its one field is the child's id.
    confirm();
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x66}));
    reply(1100, 9, [](host::ByteBuffer& b) { put(b, award(0, {5904, 1})); });
    // The reply brings only an award, so the window itself returns the child to state 0, which
    // also empties the countdown text.
    EXPECT_EQ(cd().getChildDataFromAllChildren(kB)->marriage->marriagestate, 0);
    EXPECT_TRUE(openedOf("uiPopupIconAward").empty()) << "an award of items only shows no icons";
    EXPECT_EQ(w->selectedId(), kB);
    EXPECT_EQ(text(*w, kPanel + "nodeZisixinxi/txtTime"), "");
}

TEST_F(LianYin, TheModeTogglesActAsOneChoiceAndAnOpenProposalKeepsTheMode) {
    threeGrown();
    auto w = openWindow();
    openProposal(*w);
    // Mode 1, a proposal to one named player, is the starting choice; mode 2 goes to the whole
    // server.
    EXPECT_TRUE(on(*w, "togZhidingtiqin"));
    EXPECT_FALSE(on(*w, "togQuanfutiqin"));
    type(*w, "12345678901");
    // Changing the mode empties the id input in both directions, so an id typed earlier cannot
    // come back unnoticed.
    tap(*w, kTiqin + "nodeRight/togQuanfutiqin");
    EXPECT_EQ(w->proposalMode(), 2);
    EXPECT_FALSE(on(*w, "togZhidingtiqin"));
    EXPECT_EQ(typed(*w), "");
    tap(*w, kTiqin + "nodeRight/togZhidingtiqin");
    EXPECT_EQ(w->proposalMode(), 1);
    EXPECT_FALSE(on(*w, "togQuanfutiqin"));
    EXPECT_EQ(typed(*w), "") << "switching back does not restore the id";
    tap(*w, kTiqin + "nodeRight/togQuanfutiqin");
    type(*w, "777");  // not read in open mode
    tap(*w, kTiqin + "nodeDaojuDown/btnChoose");
    // child kB, otherid 0, payment kind 2
    EXPECT_EQ(lastFields(),
              (std::vector<std::uint8_t>{0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x66, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    // Set before the reply because the 72 hours start when it arrives: 259200 + 40 = 259240.
    game::gameDataManager->timeSinceLogin = 40;
    // The reply carries no child here, so state 1 and the deadline have to be set by the client
    // itself.
    answerProposal(false);
    const game::p_children& b = *cd().getChildDataFromAllChildren(kB);
    EXPECT_EQ(b.marriage->marriagestate, 1);
    EXPECT_EQ(b.marriage->requestcountdown, 72 * 3600 + 40);
    EXPECT_FALSE(shown(*w, "nodeTiqin"));
    EXPECT_FALSE(shown(*w, "nodeChoose"));
    EXPECT_EQ(text(*w, "nodeXinxi/imgQipaokuang/txtNeirong"), "正在向全服提亲，静候佳音");

    // kB now has a proposal pending, and its button would ask about withdrawing; another child
    // must be selected before the proposal panel can open again.
    tap(*w, cell(kUnmarried, 1) + "btnBg");  // 李清照
    openProposal(*w);
    EXPECT_TRUE(on(*w, "togQuanfutiqin")) << "the mode is not reset by a proposal";
    // Closing with the panel's own button resets the mode to 1, whereas closing through a
    // successful proposal left it at 2.
    tap(*w, kTiqin + "btnClosed");
    frames(20);
    openProposal(*w);
    EXPECT_TRUE(on(*w, "togZhidingtiqin"));
}

// The item is checked as well as the id, and a refusal sends nothing and leaves the panel open for
// another try.
TEST_F(LianYin, AProposalIsSentOnlyWithTheItemAndAWholeDecimalId) {
    threeGrown();
    auto w = openWindow();
    openProposal(*w);
    EXPECT_EQ(text(*w, kTiqin + "nodeDaojuDown/txtXiaohao"), "消耗：1红鸾帖");
    EXPECT_EQ(text(*w, kTiqin + "nodeDaojuDown/txtYongyou"), "拥有：2");
    struct Case {
        int items;
        std::string typed;
        std::string toast;
    };
    // The first case has a valid id and no item. The others have the item and a bad id: letters, a
    // sign, a leading space and zero are refused, and so is the 20-digit number, which is beyond
    // the 64-bit maximum of 9223372036854775807.
    const Case refused[] = {
        {0, "12345678901", "红鸾帖不足"},
        {2, "", "请输入玩家ID"},
        {2, "12a", "玩家ID只能是数字"},
        {2, "-5", "玩家ID只能是数字"},
        {2, "0", "玩家ID只能是数字"},
        {2, " 42", "玩家ID只能是数字"},
        {2, "99999999999999999999", "玩家ID只能是数字"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        bag({{5904, c.items}});
        // Drops earlier windows so that toasts() returns this case's message alone.
        opened->clear();
        type(*w, c.typed);
        tap(*w, kTiqin + "nodeDaojuDown/btnChoose");
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(sentOf(1100, 6), 0u);
        EXPECT_TRUE(shown(*w, "nodeTiqin")) << "the panel stays";
    }
    // The last refused case left two items in the bag, so with a whole decimal id both conditions
    // are now met.
    type(*w, "12345678901");
    tap(*w, kTiqin + "nodeDaojuDown/btnChoose");
    // otherid 12'345'678'901 as a Long
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x66, 0, 0, 0, 0x02,
                                                       0xDF, 0xDC, 0x1C, 0x35, 0, 2}));
    answerProposal();
    const game::p_children& b = *cd().getChildDataFromAllChildren(kB);
    // The test puts no target id into the reply's child, so the expected value has to come from
    // the text typed into the panel.
    EXPECT_EQ(b.marriage->requestid, 12'345'678'901);
    EXPECT_EQ(text(*w, "nodeXinxi/imgQipaokuang/txtNeirong"), "正在向12345678901提亲，静候佳音")
        << "a targeted proposal never reads as one to the whole server";
}

TEST_F(LianYin, TheChooseChildListHoldsSingleChildrenOfTheOtherSexAndTheSameIdentity) {
    // Against a girl of identity 3 each of the others fails one test: kB has a proposal pending,
    // kC is a girl too, and kD has identity 4.
    children({grownChild(kA, "钱穆", 1, 500), grownChild(kB, "孙策", 1, 900),
              grownChild(kC, "李清照", 2, 700), grownChild(kD, "王猛", 1, 800, 4)});
    marriageList({state(kB, 1)});
    const auto picked =
        game::UILianYin::matchingChildren(info({.id = 8'000'000'000'001, .identity = 3, .sex = 2}));
    std::vector<std::int64_t> ids;
    for (const game::p_children* c : picked) ids.push_back(c->id);
    EXPECT_EQ(ids, std::vector<std::int64_t>{kA}) << "single, a boy, identity 3";
    // None of the children has identity 6, and the result is then an empty list.
    EXPECT_TRUE(game::UILianYin::matchingChildren(info({.identity = 6, .sex = 2})).empty());
}

TEST_F(LianYin, AnAgreementFromTheRequestsEndsOnTheMarriedTabWithTheWedding) {
    threeGrown();
    game::gameDataManager->playerInfo.name = "张大人";
    // The half second must survive the change to milliseconds: 1'767'225'600.5 s becomes
    // 1'767'225'600'500 in the child's marriage time below.
    game::gameDataManager->serverTime = 1'767'225'600.5;
    auto w = openWindow();
    tap(*w, "nodeXinxi/btnTiqinqingqiu");
    // The second request has a higher identity, which changes both the price and the item asked
    // for, and a total too large for 32 bits.
    const std::vector<Proposal> requests = {
        {.id = 8'000'000'000'001, .name = "林婉儿", .attr = 4321, .player = "苏大人"},
        {.id = 8'000'000'000'002,
         .name = "赵子轩",
         .identity = 5,
         .sex = 1,
         .attr = 12'345'678'901,
         .player = "钱尚书"}};
    reply(1100, 1, [&](host::ByteBuffer& b) { writeProposals(b, requests); });
    frames(20);
    ASSERT_EQ(game::gameDataManager->playerInfo.marriageRequest.size(), 2u);
    const std::string list = "nodeTiqinqingqiu/nodeWindow/listTiqinduixiang";
    EXPECT_EQ(column(*w, list, "txtName"), (std::vector<std::string>{"林婉儿", "赵子轩"}));
    EXPECT_EQ(column(*w, list, "txtFeiyongValue"),
              (std::vector<std::string>{"200000 / 1 红鸾帖", "400000 / 1 鸳鸯帖"}));
    EXPECT_EQ(column(*w, list, "imgBgZhiwei/txtZhiwei"), (std::vector<std::string>{"举人", "进士"}));
    EXPECT_EQ(column(*w, list, "btnJujue/txt"), (std::vector<std::string>{"拒绝", "拒绝"}));

    tap(*w, cell(list, 0) + "btnChoose");
    frames(20);
    const std::string zisi = "nodeChooseZisi/nodeWindow/listChooseZisi";
    // Both sons match the request. They stand in store order, not by total, so row 0 is kA with
    // 500 and not kB with 900.
    EXPECT_EQ(column(*w, zisi, "imgBgName/txtName"), (std::vector<std::string>{"钱穆", "孙策"}));
    tap(*w, cell(zisi, 0) + "btnLianyin");
    EXPECT_TRUE(shown(*w, "nodeChooseType"));
    tap(*w, "nodeChooseType/nodeWindow/nodeDaojuDown/btnChoose");
    // kind 2, own child kA, the request's child
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0, 2, 0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x65, 0, 0, 0x07,
                                                       0x46, 0xA5, 0x28, 0x80, 0x01}));
    // The reply holds only the award; the spouse's name, father and total checked below have to be
    // copied from the chosen request.
    reply(1100, 4, [](host::ByteBuffer& b) { put(b, award(20, {5901, 1})); });
    frames(20);
    const game::p_children& a = *cd().getChildDataFromAllChildren(kA);
    EXPECT_EQ(a.marriage->marriagestate, 4);
    EXPECT_EQ(a.marriage->marriagename, "林婉儿");
    EXPECT_EQ(a.marriage->marriagefathername, "苏大人");
    EXPECT_EQ(a.marriage->marriageattr, 4321);
    EXPECT_EQ(a.marriagetime, 1'767'225'600'500);
    // Equal counts would also hold if neither event had been sent, so the next line asks for at
    // least one.
    EXPECT_EQ(events[game::EventType::Qingjia_Refresh], events[game::EventType::Qingjia_Red]);
    EXPECT_GE(events[game::EventType::Qingjia_Refresh], 1);
    EXPECT_EQ(w->getCom<host::UITabs>("nodeXinxi/nodeBiaoqianye")->selectedIndex(), 1);
    // The agreement was reached through several stacked panels, and each must be hidden so that
    // the wedding is left over the married tab.
    for (const char* p :
         {"nodeChooseType", "nodeChooseZisi", "nodeTiqinqingqiu", "nodeChoose", "nodeChooseZhaoqin"})
        EXPECT_FALSE(shown(*w, p)) << p;
    EXPECT_TRUE(shown(*w, "nodeJiehun"));
    EXPECT_EQ(text(*w, "nodeJiehun/nodeWindow/nodeXinxiLeft/txtFuName"), "张大人");
    EXPECT_EQ(text(*w, "nodeJiehun/nodeWindow/nodeXinxiRight/txtName"), "林婉儿");
    EXPECT_EQ(text(*w, "nodeJiehun/nodeWindow/nodeXinxiRight/txtShuxingNum"), "4321");
    EXPECT_EQ(textsOf("uiPopupTextAward"), std::vector<std::string>{"联姻成功，属性加成+4321"});
    EXPECT_EQ(openedOf("uiPopupIconAward").size(), 1u) << "the gold, not the item";
    EXPECT_EQ(game::gameDataManager->playerInfo.marriageRequest.size(), 2u) << "kept until the next load";
    tap(*w, "nodeJiehun/imgMask");
    frames(20);
    EXPECT_FALSE(shown(*w, "nodeJiehun"));
}

TEST_F(LianYin, RefusingOneReloadsTheRequestsAndRefusingAllEmptiesThem) {
    threeGrown();
    auto w = openWindow();
    tap(*w, "nodeXinxi/btnTiqinqingqiu");
    reply(1100, 1, [](host::ByteBuffer& b) {
        writeProposals(
            b, {{.id = 8'000'000'000'001, .name = "林婉儿"}, {.id = 8'000'000'000'002, .name = "赵子轩"}});
    });
    const std::string list = "nodeTiqinqingqiu/nodeWindow/listTiqinduixiang";
    tap(*w, cell(list, 1) + "btnJujue");
    // The id ending in 02 is that of the second request, matching the tapped row 1.
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0, 0, 0x07, 0x46, 0xA5, 0x28, 0x80, 0x02}));
    reply(1100, 3);
    // The refusal's reply does not edit the list; it makes the window ask for the requests again,
    // and the answer to that replaces them.
    EXPECT_EQ(sentOf(1100, 1), 2u);
    reply(1100, 1,
          [](host::ByteBuffer& b) { writeProposals(b, {{.id = 8'000'000'000'001, .name = "林婉儿"}}); });
    EXPECT_EQ(column(*w, list, "txtName"), std::vector<std::string>{"林婉儿"});
    tap(*w, "nodeTiqinqingqiu/nodeWindow/btnYijianjujue");
    // Refusing all works differently: the stored requests are emptied on this reply, with no
    // reloaded list fed in, and the main city's hook then reports none.
    reply(1100, 5);
    EXPECT_TRUE(game::gameDataManager->playerInfo.marriageRequest.empty());
    EXPECT_TRUE(column(*w, list, "txtName").empty());
    EXPECT_FALSE(game::mainCityHooks->hasMarriageRequest());
}

TEST_F(LianYin, AFailedReplyChangesNoChild) {
    threeGrown();
    auto w = openWindow();
    openProposal(*w);
    // The open mode needs no id, so the proposal is sent and the failure can come only from the
    // reply.
    tap(*w, kTiqin + "nodeRight/togQuanfutiqin");
    tap(*w, kTiqin + "nodeDaojuDown/btnChoose");
    reply(1100, 6, {}, 1101);
    // A child may have no marriage record at all after the failure, and value_or then counts it as
    // state 0.
    EXPECT_EQ(
        cd().getChildDataFromAllChildren(kB)->marriage.value_or(game::ChildMarriageState{}).marriagestate, 0);
    EXPECT_TRUE(shown(*w, "nodeTiqin"));
}

TEST_F(LianYin, TheGuideSeesTheWindowClearAndItsClickStepShowsTwoSamples) {
    children({});
    auto w = openWindow();
    EXPECT_TRUE(w->isClear());
    EXPECT_TRUE(game::guideWindowHooks->lianYinIsClear());
    // Closed here and opened again below, so that the window starts anew with the three children.
    game::uiMgr->closeUIConfig("UILianYin");
    frames(5);

    threeGrown();
    // Gives the guide a single step bound to this window. The table must be loaded before
    // loadStatus, whose result is checked for step 12705.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_guide",
        R"({"columns": ["n_sid", "|", "|", "n_type", "window", "openCondition", "closeCondition",
        "operation", "nl_last", "nl_next", "nl_save", "holes", "n_alpha", "targets", "nl_tips", "n_dialog",
        "n_delay"], "rows": [[12705, "", "", 0, "UILianYin", "", "", "", [-1], [-1], [], "", 200, "", [-1], -1, 0]]})"));
    game::guideData->loadStatus({});
    ASSERT_TRUE(game::guideData->guides.count(12705));
    w = openWindow();
    EXPECT_FALSE(game::guideWindowHooks->lianYinIsClear());
    // The samples depend on this step being the current one and in the Click status, so both are
    // set before the buttons are tapped.
    game::guideData->guide = game::guideData->guides.at(12705);
    game::guideData->guide->status = game::GuideStatus::Click;
    tap(*w, kPanel + "nodeZisixinxi/btnLianyin");
    tap(*w, "nodeChoose/nodeWindow/btnZhaoqin");
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x66}));
    // The server answers with one real child, yet during the step the list shows two nameless
    // samples in its place.
    reply(1100, 2,
          [](host::ByteBuffer& b) { writeProposals(b, {{.id = 9'000'000'000'001, .name = "孙若兰"}}); });
    const std::string list = "nodeChooseZhaoqin/nodeWindow/listZhaoqinduixiang";
    EXPECT_EQ(column(*w, list, "txtName"), (std::vector<std::string>{"神秘子嗣", "神秘子嗣"}));
    EXPECT_EQ(column(*w, list, "txtShenfenValue"), (std::vector<std::string>{"秀才", "举人"}));
    EXPECT_EQ(column(*w, list, "txtShuxingNum"), (std::vector<std::string>{"1000", "1000"}));
    EXPECT_EQ(column(*w, list, "txtFuName"), (std::vector<std::string>{"", ""}));
    // The guide closes panels by command name, the candidate list first and then the chooser
    // beneath it.
    game::guideWindowHooks->hideLianYinNode("hideLianYinNodeChooseZhaoqin");
    EXPECT_FALSE(shown(*w, "nodeChooseZhaoqin"));
    game::guideWindowHooks->hideLianYinNode("hideLianYinNodeChoose");
    EXPECT_FALSE(shown(*w, "nodeChoose"));
    // With no current step, the same taps and the same reply now show the server's child.
    game::guideData->guide = nullptr;

    tap(*w, kPanel + "nodeZisixinxi/btnLianyin");
    frames(20);
    tap(*w, "nodeChoose/nodeWindow/btnZhaoqin");
    reply(1100, 2,
          [](host::ByteBuffer& b) { writeProposals(b, {{.id = 9'000'000'000'001, .name = "孙若兰"}}); });
    frame();  // the cells given up go at the frame's end
    EXPECT_EQ(column(*w, list, "txtName"), std::vector<std::string>{"孙若兰"})
        << "the server's outside the step";
}

}  // namespace
}  // namespace marriagetest
