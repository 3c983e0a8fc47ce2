// The detail window (favor cost and prompt, gifts, skins) and the skill window (values, locked and
// top-level rows), with the one level-up rule both follow.
#include "confidante/ConfidanteTestSupport.h"

#include "client/framework/uiManager.h"
#include "client/ui/confidante/UIConfidanteDetail.h"
#include "client/ui/confidante/UIConfidanteSkill.h"
#include "client/ui/guide/GuideData.h"
#include "client/dataConfig/tables.h"
#include "platform/host/UIList.h"

namespace confidantetest {
namespace {

class ConfidanteDetail : public ConfidanteTest {
protected:
    std::shared_ptr<game::UIConfidanteDetail> openDetail(std::int32_t sid) {
        return open<game::UIConfidanteDetail>("UIConfidanteDetail", game::makeArgs(sid));
    }
    // Taps the favor button and answers the parameter request of activity 1911.
    void favor(game::UIConfidanteDetail& w, bool running, const char* parameter) {
        tap(w, "nodeButton/nodeChongXing/btnChongXing");
        reply(1800, 56, [&](host::ByteBuffer& b) {
            b.WriteBoolean(running);
            b.WriteUTF(parameter);
        });
    }
};

// The price is ten gold a point with the points capped at 10000: 1234 costs 12340, and 50000 costs
// the same 100000 as 10000. A running activity multiplies this by its parameter, 12340 * 2 =
// 24680; when it is not running the parameter is ignored, though it is still sent.
TEST_F(ConfidanteDetail, TheFavorCostIsTenGoldAnIntimacyPointUpToAHundredThousand) {
    struct Case {
        std::int64_t intimacy;
        bool running;
        const char* parameter;
        const char* prompt;
    } cases[] = {
        {0, false, "2", "是否花费0元宝宠幸红颜？"},
        {1234, false, "2", "是否花费12340元宝宠幸红颜？"},
        {10000, false, "2", "是否花费100000元宝宠幸红颜？"},
        {50000, false, "2", "是否花费100000元宝宠幸红颜？"},
        {1234, true, "2", "是否花费24680元宝宠幸红颜？"},
    };
    ownFour();
    auto w = openDetail(1201);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intimacy);
        // One window serves all the cases, so the record of opened popups is emptied to leave only
        // the prompt of this case.
        opened->clear();
        // The model is changed behind the window's back; the price must come from the intimacy at
        // the time of the tap.
        model().getWifeDataById(1201)->intimacy = c.intimacy;
        favor(*w, c.running, c.parameter);
        EXPECT_EQ(textsOf("uiPopupTwoButtons"), std::vector<std::string>{c.prompt});
        EXPECT_EQ(sentOf(2000, 2), 0u) << "nothing is sent before the prompt's OK";
    }
}

// With the flag set, the favor request goes out as soon as the activity reply arrives. The flag is
// used up by that one favor, so the second at the end prompts again.
TEST_F(ConfidanteDetail, TheGuideFlagSkipsOnePromptAndTheFavorReplyOpensTheScene) {
    ownFour();
    game::guideFlags->chongxingWithoutQuery = true;
    auto w = openDetail(1201);
    favor(*w, false, "1");
    EXPECT_TRUE(openedOf("uiPopupTwoButtons").empty());
    EXPECT_EQ(sentOf(2000, 2), 1u);
    EXPECT_FALSE(game::guideFlags->chongxingWithoutQuery);
    // State 6998 holds the number of favors today. It is set before the reply so that the scene
    // the reply opens finds it; a count equal to the limit still shows the intimacy gain, and the
    // next test goes one past it.
    game::gameDataManager->setPlayerDailyStatesByKey(6998, 10);  // t_global 251 is 10
    // The fields are read in this order: confidante, new intimacy total, experience gained, number
    // of children, then the children. Intimacy is a total that replaces the old value, while
    // experience is a gain.
    reply(2000, 2, [](host::ByteBuffer& b) {
        b.WriteInt(1201);
        b.WriteLong(1240);
        b.WriteLong(200);
        b.WriteShort(2);
        writeChild(b, 7001, 1201);
        writeChild(b, 7002, 1201);
    });
    const game::p_wife& her = *model().getWifeDataById(1201);
    EXPECT_EQ(her.intimacy, 1240);
    EXPECT_EQ(her.childcount, 2);
    EXPECT_EQ(text(*w, "nodeAttr/txtIntimacy"), "亲密度: 1240");
    auto scene = game::uiMgr->getUI("UIConfidanteDarling");
    ASSERT_TRUE(scene->isOpen());
    frame();  // the scene starts in the next frame
    EXPECT_EQ(textsOf("uiPopupTextAward"), (std::vector<std::string>{"经验+200"}));
    // Thirty frames of 0.02 make 0.6 s, enough for the intimacy text, which floats up after the
    // experience text.
    for (int k = 0; k < 30; ++k) frame(0.02);
    EXPECT_EQ(textsOf("uiPopupTextAward"), (std::vector<std::string>{"经验+200", "亲密度+1"}))
        << "ten favors today, t_global 251 is 10: shown as adding intimacy";
    EXPECT_EQ(sentOf(7000, 4), 1u) << "the promotion requirements are asked again";
    favor(*w, false, "1");
    EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), 1u) << "the second favor asks again";
}

TEST_F(ConfidanteDetail, AFavorPastTheCountOfTheRowIsShownWithoutIntimacy) {
    ownFour();
    game::guideFlags->chongxingWithoutQuery = true;
    auto w = openDetail(1202);
    favor(*w, false, "1");
    // One more than the limit of 10, so the intimacy gain is no longer shown. The experience in
    // the reply is 0, which shows no text either, so the list of texts must stay empty.
    game::gameDataManager->setPlayerDailyStatesByKey(6998, 11);
    reply(2000, 2, [](host::ByteBuffer& b) {
        b.WriteInt(1202);
        b.WriteLong(11);
        b.WriteLong(0);
        b.WriteShort(0);
    });
    for (int k = 0; k < 40; ++k) frame(0.02);
    EXPECT_TRUE(textsOf("uiPopupTextAward").empty()) << "no experience, no intimacy shown";
    EXPECT_EQ(model().getWifeDataById(1202)->childcount, 0);
}

// The number owned decides the path: up to ten, a tap sends a single gift at once; from eleven on
// it opens a picker and sends nothing yet. Both sides of the limit are in the bag, as items 5910
// and 5911.
TEST_F(ConfidanteDetail, TenGiftsGoOneAtATimeElevenOpenTheBatchPicker) {
    ownFour();
    bag({{5910, 10}, {5911, 11}});
    auto w = openDetail(1202);
    EXPECT_TRUE(shown(*w, "nodeButton/btnGift/imgRed"));
    tap(*w, "nodeButton/btnGift");
    const std::string rows = "nodeGift/nodeWindow/list/View/Content/item";
    EXPECT_EQ(text(*w, rows + "0/txtOwned"), "拥有：10");
    tap(*w, rows + "0/btnUse");
    ASSERT_EQ(sentOf(2000, 4), 1u);
    // The request holds the confidante, the item and the amount, in that order.
    host::ByteBuffer sent = net->fields(*net->findSent(2000, 4));
    EXPECT_EQ(sent.ReadInt(), 1202);
    EXPECT_EQ(sent.ReadInt(), 5910);
    EXPECT_EQ(sent.ReadInt(), 1);
    EXPECT_TRUE(openedOf("uiPopupMultipleUse").empty());
    tap(*w, rows + "1/btnUse");
    ASSERT_EQ(openedOf("uiPopupMultipleUse").size(), 1u);
    // Argument 4 is the number owned. The cast throws unless it was stored as exactly
    // std::int64_t, so its type is checked along with its value.
    EXPECT_EQ(std::any_cast<std::int64_t>(openedOf("uiPopupMultipleUse").front().args[4]), 11);
    // The first gift's reply: only the charm gain, half a second later.
    opened->clear();
    // After the confidante come the intimacy gain and the charm gain. These are amounts to
    // announce, not totals; the gain of 0 gets no text.
    net->answerLast(2000, 4, [](host::ByteBuffer& b) {
        b.WriteInt(1202);
        b.WriteLong(0);
        b.WriteLong(5);
    });
    EXPECT_TRUE(textsOf("uiPopupTextAward").empty());
    // This covers 0.6 s, just past the half-second delay; the check before it proves the text is
    // not shown early.
    for (int k = 0; k < 30; ++k) frame(0.02);
    EXPECT_EQ(textsOf("uiPopupTextAward"), (std::vector<std::string>{"魅力值+5"}));
    // The totals come with push 30025, after the reply: the window and its gift panel show them.
    EXPECT_EQ(text(*w, "nodeAttr/txtCharm"), "魅力值: 20");
    // The push carries totals. Until it arrives the window still shows charm 20, although the gain
    // of 5 has been announced; adding the gain locally as well would count it twice.
    push(30025, {.sid = 1202, .intimacy = 15, .charm = 25, .skills = skillsOf(1202)});
    EXPECT_EQ(text(*w, "nodeAttr/txtIntimacy"), "亲密度: 15");
    EXPECT_EQ(text(*w, "nodeAttr/txtCharm"), "魅力值: 25");
    EXPECT_EQ(text(*w, "nodeGift/nodeWindow/txtIntimacy"), "亲密度: 15");
    EXPECT_EQ(text(*w, "nodeGift/nodeWindow/txtCharm"), "魅力值: 25");
}

// The gift row is drawn even when none is owned, so it can still be tapped; the tap must end in
// the alert without a request.
TEST_F(ConfidanteDetail, ANoGiftLeftWarnsAndSendsNothing) {
    ownFour();
    bag({});
    auto w = openDetail(1201);
    EXPECT_FALSE(shown(*w, "nodeButton/btnGift/imgRed"));
    tap(*w, "nodeButton/btnGift");
    tap(*w, "nodeGift/nodeWindow/list/View/Content/item0/btnUse");
    EXPECT_EQ(alerts(), (std::vector<std::string>{"道具不足"}));
    EXPECT_EQ(sentOf(2000, 4), 0u);
}

// Tapping a skin only previews it. The worn skin and the look stored with the confidante change
// when the server answers the dress request.
TEST_F(ConfidanteDetail, ASkinNotOwnedShowsButCannotBeDressedAndADressMovesTheLook) {
    player().wifeList = {wife({.sid = 1201, .skins = {20101}})};
    auto w = openDetail(1201);
    tap(*w, "nodeButton/btnSkin");
    const std::string rows = "nodeSkin/list/View/Content/item";
    tap(*w, rows + "2/imgHead");  // 20102, not owned
    EXPECT_EQ(w->getCom<engine::Image>("imgPortrait")->sprite, "hongyanSkin_02_025");
    EXPECT_TRUE(shown(*w, "nodeSkin/imgNotOwned"));
    EXPECT_FALSE(shown(*w, "nodeSkin/btnDress"));
    tap(*w, rows + "1/imgHead");  // 20101, owned
    EXPECT_EQ(text(*w, "nodeSkin/txtIntimacyBonus"), "亲密度加成：50000");
    EXPECT_EQ(text(*w, "nodeSkin/txtCharmBonus"), "魅力值加成：2000");
    ASSERT_TRUE(shown(*w, "nodeSkin/btnDress"));
    tap(*w, "nodeSkin/btnDress");
    // No fields are written into this reply, so the client has to know by itself which skin it
    // asked for.
    reply(2000, 10);
    const game::p_wife& her = *model().getWifeDataById(1201);
    EXPECT_EQ(her.curskin, 20101);
    EXPECT_EQ(her.bsxImg, "hongyanSkin_01_016");
    EXPECT_TRUE(shown(*w, "nodeSkin/imgWorn"));
    // The table row is shared data and must keep the default look; only the player's own record
    // takes the skin's picture.
    EXPECT_EQ(game::t_confidante[1201]->getText("bsxImg"), "lag_bsx_hy1_025");
    tap(*w, "nodeButton/btnSkin");
    EXPECT_EQ(w->getCom<engine::Image>("imgPortrait")->sprite, "hongyanSkin_01_016");
}

// Derived only to reuse openDetail under a suite name of its own.
class ConfidanteSkills : public ConfidanteDetail {};

// The value is the level times the step of the first addition. Skill 4201 gains 200 a level, so
// level 6 gives 1200; 4204 gains 2.5% a level, so level 4 gives 10%, written without a decimal.
TEST_F(ConfidanteSkills, ValuesFollowTheFirstAdditionPerLevel) {
    struct Case {
        int skill;
        int level;
        const char* value;
    } cases[] = {{4201, 5, "1000"}, {4201, 6, "1200"}, {4204, 3, "7.5%"}, {4204, 4, "10%"}, {4202, 1, "400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(game::UIConfidanteSkill::valueAt(*game::t_confidanteSkill[c.skill], c.level), c.value);
    }
    EXPECT_EQ(game::UIConfidanteSkill::attributesOf(*game::t_confidanteSkill[4201]), "魅力");
    // These rows cover the wording of attributes. Row 1 adds to all of 1 to 4 and gets the single
    // word for all attributes; row 2 has an empty addition in the middle, which is skipped, and
    // names the other two with a separator.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_confidanteSkill",
                                                   R"({"columns": ["n_id", "n_name", "n_unlockValue",
        "nl_exp", "n_generalId", "nl_additions"], "rows": [[1, 2111, 0, [5], 1101, [[1, 1, 1], [2, 1, 1], [3, 1, 1], [4, 1, 1]]],
        [2, 2111, 0, [5], 1101, [[1, 1, 1], [], [4, 2, 1]]]]})"));
    EXPECT_EQ(game::UIConfidanteSkill::attributesOf(*game::t_confidanteSkill[1]), "全属性");
    EXPECT_EQ(game::UIConfidanteSkill::attributesOf(*game::t_confidanteSkill[2]), "武力、政治");
}

// Three row states are set up: 4201 is open, 4202 is locked because 15 is below its 20, and 4203
// is at its top level. A locked row shows the intimacy it needs where the cost would be, and has
// no button.
TEST_F(ConfidanteSkills, TheWindowDrawsUnlockedLockedAndTopLevelRows) {
    // 4201 unlocks at 10, 4202 at 20: intimacy 15 opens the first only.
    player().wifeList = {
        wife({.sid = 1201, .intimacy = 15, .exp = 40, .skills = {{4201, 5}, {4202, 1}, {4203, 300}}})};
    auto w = open<game::UIConfidanteSkill>("UIConfidanteSkill", game::makeArgs(std::int32_t{1201}));
    const std::string row = "nodeWindow/list/View/Content/item";
    EXPECT_EQ(text(*w, row + "0/txtName"), "倾城(Lv:5)");
    EXPECT_EQ(text(*w, row + "0/txtCurrent"), "当前: 李文渊魅力+1000");
    EXPECT_EQ(text(*w, row + "0/txtNext"), "下一级: 李文渊魅力+1200");
    EXPECT_EQ(text(*w, row + "0/txtCost"), "消耗经验：12");
    EXPECT_TRUE(shown(*w, row + "0/btnUp"));
    EXPECT_EQ(text(*w, row + "1/txtCost"), "<color=#8A8A8A>亲密度达到20</color>");
    EXPECT_FALSE(shown(*w, row + "1/btnUp"));
    tap(*w, row + "0/btnUp");
    // The reply gives the confidante, the skill, its new level and the experience left: 40 minus
    // the cost of 12 is 28. The row and the experience text must both follow.
    reply(2000, 3, [](host::ByteBuffer& b) {
        b.WriteInt(1201);
        b.WriteInt(4201);
        b.WriteInt(6);
        b.WriteLong(28);
    });
    frame();
    EXPECT_EQ(text(*w, "nodeWindow/txtExp"), "28");
    EXPECT_EQ(text(*w, row + "0/txtName"), "倾城(Lv:6)");
}

// The list is checked twice, right after opening and after 40 frames, because scrolling is
// switched on by the end of the opening animation and not by the window's setup.
TEST_F(ConfidanteSkills, TheListScrollsOnlyOnceTheWindowHasPoppedOpen) {
    player().wifeList = {wife({.sid = 1201, .intimacy = 15, .skills = {{4201, 5}}})};
    auto w = open<game::UIConfidanteSkill>("UIConfidanteSkill", game::makeArgs(std::int32_t{1201}));
    auto* list = w->getCom<host::UIList>("nodeWindow/list");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->scrollable) << "while it pops open";
    frames(40);
    EXPECT_TRUE(list->scrollable);
}

// The dot in the detail window and the button in the skill window must agree. At level 300 of 300
// neither is offered, however much experience there is; the amount is beyond 32 bits, so a
// narrowed comparison would show up too.
TEST_F(ConfidanteSkills, ASkillAtItsTopLevelLightsNoDotAndOffersNoLevelUp) {
    // 4203 unlocks at 50; its exp list has 300 entries.
    player().wifeList = {wife({.sid = 1201, .intimacy = 100, .exp = 9'000'000'000, .skills = {{4203, 300}}})};
    auto d = openDetail(1201);
    EXPECT_FALSE(shown(*d, "nodeButton/btnSkill/imgRed"));
    auto w = open<game::UIConfidanteSkill>("UIConfidanteSkill", game::makeArgs(std::int32_t{1201}));
    const std::string row = "nodeWindow/list/View/Content/item0/";
    EXPECT_EQ(text(*w, row + "txtNext"), "已满级");
    EXPECT_EQ(text(*w, row + "txtCost"), "");
    EXPECT_FALSE(shown(*w, row + "btnUp"));
    model().getWifeDataById(1201)->skillList[0].level = 299;
    // The model is changed directly, which tells the window nothing, so the dot has to be
    // refreshed by hand.
    d->refreshRed();
    EXPECT_TRUE(shown(*d, "nodeButton/btnSkill/imgRed")) << "one below the top, the experience covers it";
    model().getWifeDataById(1201)->exp = 0;
    d->refreshRed();
    EXPECT_FALSE(shown(*d, "nodeButton/btnSkill/imgRed"));
}

// The player's data may name a skill the table does not have. Its row is still drawn, with no name
// and no button, instead of failing on the missing row.
TEST_F(ConfidanteSkills, ASkillWithoutARowDrawsEmpty) {
    player().wifeList = {wife({.sid = 1201, .intimacy = 100, .skills = {{4999, 1}}})};
    auto w = open<game::UIConfidanteSkill>("UIConfidanteSkill", game::makeArgs(std::int32_t{1201}));
    const std::string row = "nodeWindow/list/View/Content/item0/";
    EXPECT_EQ(text(*w, row + "txtName"), "");
    EXPECT_FALSE(shown(*w, row + "btnUp"));
    log().clearCaptured();  // the missing row is logged on purpose
}

}  // namespace
}  // namespace confidantetest
