// The console tells what the player meets: every toast and award toast shown is printed, a
// window covers what lies under it as it would a finger, a refusal says its cause and what to do,
// and `state` prints each model whole and agrees with itself.

#include "ConsoleSession.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class ConsoleTellsTest : public test::ConsoleSession {
protected:
    // The residence's retainer list, and the detail of its first retainer over it.
    void openFirstRetainer() {
        run("tap UIHouse uiZhuchengdi/btnMenke");
        run("wait 1");
        run("tap UIMenke nodeWindow/list/View/Content/nodePrefab[0]/btnHead");
        run("wait 1");
    }
    nlohmann::json parsed(const std::string& line) {
        const Lines lines = client.command(line);
        if (lines.size() != 2 || lines[1] != "ok") return nullptr;
        return nlohmann::json::parse(lines[0], nullptr, false);
    }
};

// A toast that a window opens itself (the shop's VIP gate) is printed as one that goes through
// the alert hook, and each award toast of a reward (the weekly VIP gift) as `award:`.
TEST_F(ConsoleTellsTest, EveryToastAndAwardToastShownIsPrinted) {
    start("teller", "说书");
    run("tap UIHouse uiZhuchengdi/btnShop");
    run("wait 1");
    const std::string goods = "tap UIShangcheng nodeWindow/pageDanPin/listDanPin/View/Content/";
    EXPECT_EQ(client.command(goods + "nodePrefab[1]/btnBuy"), (Lines{"toast: VIP等级不足", "ok"}));
    run("tap UIShangcheng nodeWindow/btnClose");
    run("wait 1");
    ASSERT_EQ(server.control("vip 1").value_or(""), "ok vip 1 1");
    run("wait 1");
    run("tap UIHouse uiZhuchengDing/btnAddYuanbao");
    run("wait 1");
    run("tap UIRecharge nodeTabs/btnTabVip");
    run("wait 1");
    Lines claimed = client.command("tap UIRecharge nodeWeekGift/btnGet");
    const Lines after = client.command("wait 1");
    claimed.insert(claimed.end(), after.begin(), after.end());
    EXPECT_EQ(claimed, (Lines{"ok", "award: 佳肴+1", "ok"}));
}

// The retainer's detail, a full-screen window of the list's own layer whose background is
// stretched over it, covers the list: the list's close button refuses the finger and the list
// stays. Closed, the list takes it again. A toast over a window is no full-screen cover.
TEST_F(ConsoleTellsTest, AFullScreenWindowOfTheSameLayerCoversTheWindowUnderIt) {
    start("covered", "盖住");
    openFirstRetainer();
    EXPECT_EQ(client.command("tap UIMenke nodeWindow/btnClose"),
              Lines{"error: covered by UIMenkeDetail (tap UIMenkeDetail nodeTop/btnClose to close it)"});
    EXPECT_TRUE(open("UIMenke"));
    EXPECT_EQ(client.command("tap UIMenkeDetail nodeTop/btnClose"), (Lines{"closed UIMenkeDetail", "ok"}));
    run("wait 1");
    EXPECT_FALSE(open("UIMenkeDetail"));
    EXPECT_EQ(client.command("tap UIMenke nodeWindow/btnClose"), (Lines{"closed UIMenke", "ok"}));
    run("wait 1");
    EXPECT_FALSE(open("UIMenke"));
    // The gate's toast is up while the main city takes the next tap.
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    const std::string gated = "tap UIMainCity imgBg/btnLianmeng";
    EXPECT_EQ(client.command(gated), (Lines{"toast: 达到13级后开启", "ok"}));
    EXPECT_TRUE(open("uiPopupWarning"));
    EXPECT_EQ(client.command(gated), (Lines{"toast: 达到13级后开启", "ok"}));
}

// Each refusal of a finger names its cause and what to do, as whole texts.
TEST_F(ConsoleTellsTest, ARefusalSaysItsCauseAndWhatToDo) {
    start("refused", "拒绝");
    openFirstRetainer();
    // The halo page: the first halo rises by itself, its row's level-up button hidden, while the
    // row template under the same names without the index is shown.
    run("tap UIMenkeDetail nodeTabs/tabs/tabHalo/btn");
    run("wait 1");
    const std::string halos = "nodeTabs/pageHalo/list/View/Content/";
    struct Case {
        std::string command;
        std::string answer;
    };
    const Case cases[] = {
        {"tap UIHouse uiZhuchengdi/btnMenke",
         "error: the node does not take input: UIHouse is hidden under UIMenkeDetail (close UIMenkeDetail "
         "first)"},
        {"tap UIMenkeDetail nodeInfo/imgMask",
         "error: the node does not take input: nodeInfo is hidden (tree UIMenkeDetail shows it)"},
        {"tap UIMenkeDetail nodeAttr/txtLevel",
         "error: the node has no such widget: tap needs a Button or a Toggle, the node has [Text]"},
        {"input UIMenkeDetail nodeAttr/txtLevel 5",
         "error: the node has no such widget: input needs an InputField, the node has [Text]"},
        {"toggle UIMenkeDetail nodeAttr/btnLevelUp 1",
         "error: the node has no such widget: toggle needs a Toggle, the node has [Image Button]"},
        {"slide UIMenkeDetail nodeAttr 0.5",
         "error: the node has no such widget: slide needs a Slider or a UIList, the node has no component"},
        {"tap UIMenkeDetail nodeAttr/btnNope",
         "error: no node nodeAttr/btnNope: nodeAttr has no btnNope (tree UIMenkeDetail nodeAttr lists its "
         "nodes)"},
        {"tree UIMenkeDetail nope/btnClose",
         "error: no node nope/btnClose: UIMenkeDetail has no nope (tree UIMenkeDetail lists its nodes)"},
        {"tap UIMenkeDetail " + halos + "nodePrefab[0]/btnLevelUp",
         "error: the node does not take input: " + halos +
             "nodePrefab[0]/btnLevelUp is hidden (tree UIMenkeDetail shows it)"},
    };
    for (const Case& c : cases) EXPECT_EQ(client.command(c.command), Lines{c.answer}) << c.command;
}

// `state retainers` prints every field of the retainer model, whole numbers as integers; after
// a level-up `state` carries the same retainers and no stale copy of them.
TEST_F(ConsoleTellsTest, StatePrintsEveryFieldOfTheModelAndAgreesWithItself) {
    start("fields", "字段");
    openFirstRetainer();
    const nlohmann::json before = parsed("state retainers");
    ASSERT_TRUE(before.is_array()) << before.dump();
    ASSERT_FALSE(before.empty());
    nlohmann::json first = before[0];
    const nlohmann::json books = first["books"], skills = first["skills"];
    first.erase("books");
    first.erase("skills");
    EXPECT_EQ(first.dump(),
              R"({"ALL":1454380,"ML":297012,"ML_base":297012,"WL":486123,"WL_base":486123,"ZL":352456,)"
              R"("ZL_base":352456,"ZZ":318789,"ZZ_base":318789,"bornSkill":{"4101":35,"4102":300},)"
              R"("bornSkillInit":{"4101":0,"4102":10000},"bsxImg":"menkeSkin_01_001","costItems":[{"cost":1,)"
              R"("sid":5531},{"cost":1,"sid":5532},{"cost":1,"sid":5533}],"costMoney":5323800,"curskin":10101,)"
              R"("exp":1250000,"exp_book":4800,"exp_skill":95,"fightPower":181686123,"halos":[{"level":3,)"
              R"("sid":1},{"level":6,"sid":2}],"headBg":"lag_tx_mk_bg_03","headBorder":"lag_tx_mk_box_03",)"
              R"("icon":"menkeSkinHead_01_001","icon_atlas":"atlas_ui","isLiufang":false,"level":151,)"
              R"("maxlevel":200,"maxlevel_book":300,"maxlevel_skill":300,"name":"李文渊","red":true,"red_book":true,)"
              R"("red_halo":false,"red_promote":false,"red_skill":true,"red_skin":false,"red_xiulian":false,)"
              R"("sid":1101,"skins":[{"active":false,"attr":[1,0,2,0,3,0,4,0],"enable":true,)"
              R"("head":"lag_tx_mk_001","id":0,"img":"lag_bsx_mk_001","name":"默认皮肤"},{"active":true,"attr":[1,)"
              R"(500,2,500,3,500,4,500],"enable":true,"head":"menkeSkinHead_01_001","id":10101,)"
              R"("img":"menkeSkin_01_001","name":"青衫素袍"},{"active":false,"attr":[1,1000,2,1000,3,1000,4,1000],)"
              R"("enable":false,"head":"menkeSkinHead_02_001","id":10102,"img":"menkeSkin_02_001",)"
              R"("name":"紫金朝服"}],"sounds":"talk_male_1","specialsID":[5],"specialsName":"全属性","star":2,)"
              R"("title":2202,"titleBg":"lag_menke_bg001","titleBg_atlas":"atlas_ui","titleIcon":"3",)"
              R"("titleIcon_atlas":"atlas_uiMenKe","titleName":"举人","titleNameCurrent":"举人","titleNameLast":"秀才",)"
              R"("titleNameNext":"贡士","titleReward":400,"titleValueCurrent":200,"titleValueNext":"250",)"
              R"("totalBookValue":315000000})");
    EXPECT_EQ(books.dump(),
              R"([{"bookid":5401,"bookodds":5000,"costExp":400,"costValue":"400","currentValue":"武力书：240",)"
              R"("icon":"com_icon01_bdh","icon_atlas":"atlas_common","isFull":false,"isMax":false,"level":120,)"
              R"("name":"孙子兵法","nextValue":"下一级武力书：242","red":true,"sid":3106,"star":2,"text":"《孙子兵法》等级120",)"
              R"("text_nohanlin":"《孙子兵法》等级120","type":1,"typeName":"武力书","value":240},{"bookid":5402,)"
              R"("bookodds":5000,"costExp":400,"costValue":"400","currentValue":"智力书：160",)"
              R"("icon":"com_icon02_bdh","icon_atlas":"atlas_common","isFull":false,"isMax":false,"level":80,)"
              R"("name":"孟子","nextValue":"下一级智力书：162","red":true,"sid":3206,"star":2,"text":"《孟子》等级80",)"
              R"("text_nohanlin":"《孟子》等级80","type":2,"typeName":"智力书","value":160},{"bookid":5403,)"
              R"("bookodds":5000,"costExp":400,"costValue":"400","currentValue":"魅力书：120",)"
              R"("icon":"com_icon04_bdh","icon_atlas":"atlas_common","isFull":false,"isMax":false,"level":60,)"
              R"("name":"楚辞","nextValue":"下一级魅力书：122","red":true,"sid":3306,"star":2,"text":"《楚辞》等级60",)"
              R"("text_nohanlin":"《楚辞》等级60","type":3,"typeName":"魅力书","value":120},{"bookid":5404,)"
              R"("bookodds":5000,"costExp":400,"costValue":"400","currentValue":"政治书：110",)"
              R"("icon":"com_icon03_bdh","icon_atlas":"atlas_common","isFull":false,"isMax":false,"level":55,)"
              R"("name":"春秋","nextValue":"下一级政治书：112","red":true,"sid":3406,"star":2,"text":"《春秋》等级55",)"
              R"("text_nohanlin":"《春秋》等级55","type":4,"typeName":"政治书","value":110}])");
    EXPECT_EQ(skills.dump(),
              R"([{"costExp":90,"costValue":"消耗技能经验：90","currentValue":"14%主动技能","icon":"icon_skill001",)"
              R"("icon_atlas":"atlas_uimenke","isFull":false,"isMax":false,"level":40,"name":"文韬",)"
              R"("nextValue":"14.35%主动技能","red":true,"sid":4101,"text":"文韬等级40","type":1},{"costExp":46,)"
              R"("costValue":"消耗技能经验：46","currentValue":"175%被动技能","icon":"icon_skill002",)"
              R"("icon_atlas":"atlas_uimenke","isFull":false,"isMax":false,"level":25,"name":"武略",)"
              R"("nextValue":"178%被动技能","red":true,"sid":4102,"text":"武略等级25","type":2}])");
    run("tap UIMenkeDetail nodeAttr/btnLevelUp");
    run("wait 1");
    const nlohmann::json retainers = parsed("state retainers");
    const nlohmann::json store = parsed("state");
    ASSERT_TRUE(store.is_object());
    EXPECT_EQ(retainers[0]["level"], 161);
    EXPECT_EQ(store["retainers"], retainers);
    EXPECT_FALSE(store["playerInfo"].contains("guestList")) << store["playerInfo"]["guestList"].dump();
}

// The models keep countdowns as fractional seconds less the time since their reply; `state`
// prints them to the millisecond and a whole one as an integer, as a player would read them.
TEST_F(ConsoleTellsTest, StatePrintsCountdownsAsRoundedSeconds) {
    start("seconds", "读秒");
    run("wait 3");
    const std::regex overlong("[0-9]\\.[0-9]{4,}");
    for (const char* command : {"state", "state activities"}) {
        const Lines lines = client.command(command);
        ASSERT_EQ(lines.size(), 2u) << command;
        EXPECT_FALSE(std::regex_search(lines[0], overlong)) << command << ": " << lines[0].substr(0, 4000);
    }
    const Lines store = client.command("state");
    ASSERT_FALSE(store.empty());
    EXPECT_NE(store[0].find("\"energycd\":0,"), std::string::npos) << "not 0.0";
    EXPECT_EQ(store[0].find("\"energycd\":0.0"), std::string::npos);
}

}  // namespace
