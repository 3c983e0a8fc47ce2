// The real client against the sandbox through the console: what a road costs or gives arrives
// as the server's pushes, so the player's totals move by exactly that, and a claim is granted once.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class SpendAndGainConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(client.start(server.httpPort()));
        ASSERT_EQ(client.command("wait 1").back(), "ok");
    }
    void enter(const std::string& account, const std::string& role) {
        ASSERT_EQ(client.command("login " + account + " " + role, 30s).back(), "ok") << client.log();
        ASSERT_TRUE(test::leaveTheOpening(client));
    }
    void tap(const std::string& window, const std::string& path) {
        ASSERT_EQ(client.command("tap " + window + " " + path).back(), "ok") << path << "\n" << client.log();
        ASSERT_EQ(client.command("wait 1").back(), "ok");
    }
    // The bag as `state items` gives it: sid to count.
    nlohmann::json items() {
        const auto lines = client.command("state items");
        if (lines.size() != 2 || lines.back() != "ok") return nlohmann::json();
        return nlohmann::json::parse(lines.front(), nullptr, false);
    }
    // Taps the bag's cells in turn until the detail names the item; its detail's lines, or none
    // when no cell holds it.
    std::vector<std::string> selectInBag(const std::string& name) {
        for (int i = 0; i < 60; ++i) {
            const std::string cell = "nodeWindow/listDaoJu/View/Content/nodePrefab[" + std::to_string(i) +
                                     "]/nodeDaoJu/itemBox/imgIcon";
            if (client.command("tap UIItem " + cell).back() != "ok") break;
            std::vector<std::string> detail = client.command("tree UIItem nodeWindow/nodeDetailContent");
            if (test::treeHas(detail, "txtPropName", name)) return detail;
        }
        return {};
    }
    nlohmann::json player() {
        const nlohmann::json state = test::consoleState(client);
        return state.is_object() ? state["playerInfo"] : nlohmann::json();
    }

    test::SandboxServerProcess server;
    test::ClientProcess client;
};

// Without --wide-values the played role's numbers are a player's, not the 64-bit fields' tests'.
TEST_F(SpendAndGainConsoleTest, ThePlayedRoleCarriesPlausibleNumbers) {
    enter("player", "寻常官");
    const nlohmann::json p = player();
    // The opening's favour (the guide's) redraws another confidante's record, which may come first.
    nlohmann::json first;
    for (const auto& w : p["wifeList"])
        if (w["sid"] == 1201) first = w;
    ASSERT_FALSE(first.is_null()) << p["wifeList"].dump().substr(0, 400);
    EXPECT_EQ(first["intimacy"], 3200);
    EXPECT_EQ(first["charm"], 18000);
    ASSERT_FALSE(p["chlidrenlist"].empty()) << p.dump().substr(0, 400);
    EXPECT_EQ(p["chlidrenlist"][0]["name"], "赵乾");
    EXPECT_EQ(p["chlidrenlist"][0]["fight"], 420);
    // 李文渊 at level 151 and the role's power, the ten retainers' attributes together.
    const nlohmann::json retainers = test::consoleState(client)["retainers"];
    ASSERT_FALSE(retainers.empty()) << retainers.dump().substr(0, 400);
    EXPECT_EQ(retainers[0]["sid"], 1101);
    EXPECT_EQ(retainers[0]["level"], 151);
    EXPECT_EQ(retainers[0]["WL"], 486123);
    EXPECT_EQ(p["power"], 2934580);
}

TEST_F(SpendAndGainConsoleTest, ARetainerLevelUpTakesItsSilverThroughTheMoneyPush) {
    enter("spender", "花银官");
    EXPECT_EQ(player()["money"], 123456789);
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "uiZhuchengdi/btnMenke");
    tap("UIMenke", "nodeWindow/list/View/Content/nodePrefab[0]/btnHead");
    // Ten levels of 李文渊 from 151: 58,141,830 silver less the 1,250,000 his experience holds.
    tap("UIMenkeDetail", "nodeAttr/btnLevelUp");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    EXPECT_TRUE(test::treeHas(client.command("tree UIMenkeDetail nodeAttr/txtLevel"), "txtLevel", "161"))
        << client.log();
    EXPECT_EQ(player()["money"], 66564959);
}

// A divine weapon from the main city's pavilion: the activation takes the twenty fragments its
// detail counts, and the level step the 8 black iron its level page quotes at level 0, both
// through the item push; the page then stands at level 1 and quotes the next step's 10.
TEST_F(SpendAndGainConsoleTest, ADivineWeaponIsActivatedAndLevelledForWhatItsDetailQuotes) {
    enter("weaponsmith", "神兵官");
    ASSERT_EQ(server.control("item 6201 20").value_or(""), "ok item 6201 20 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "imgBg/btnShengBinGe");
    tap("UIShengBin", "nodeWindow/listShengBin/View/Content/nodePrefab[0]/btnEntry");
    tap("UIShengBinInfo", "nodeWindow/nodeNoGet/btnActive");
    EXPECT_EQ(items()["6101"], 10) << client.log();
    tap("UIShengBinGet", "nodeWindow/btnClose");
    auto page = client.command("tree UIShengBinInfo nodeWindow/pageLevel");
    EXPECT_TRUE(test::treeHas(page, "txtNum", "8/20")) << "level 0 quotes 8 of the 20 held";
    tap("UIShengBinInfo", "nodeWindow/pageLevel/nodeCost/btnLevelUp");
    EXPECT_EQ(items()["6201"], 12) << client.log();
    page = client.command("tree UIShengBinInfo nodeWindow/pageLevel");
    EXPECT_TRUE(test::treeHas(page, "txtLevel", "1")) << client.log();
    EXPECT_TRUE(test::treeHas(page, "txtNum", "10/12"));
}

// Awakening from the main city: 李文渊's step from star 2 takes the 30 of 5170 and of 6101 the bag
// holds, through the item push; the window then shows star 3 and the next step's 45 and 40 unmet.
TEST_F(SpendAndGainConsoleTest, AnAwakeningTakesItsItemsThroughTheItemPush) {
    enter("awakener", "觉醒官");
    ASSERT_EQ(server.control("level 50").value_or(""), "ok level 50 1");  // awakening opens at 50
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "uiZhuchengdi/btnMenke");
    tap("UIMenke", "nodeWindow/list/View/Content/nodePrefab[0]/btnHead");
    tap("UIMenkeDetail", "nodePortrait/btnJuexing");
    auto tree = client.command("tree UIJuexing nodeWindow");
    EXPECT_TRUE(test::treeHas(tree, "txtStarLevel", "觉醒等级：二")) << client.log();
    EXPECT_TRUE(test::treeHas(tree, "txtCount", "30/30")) << "both items held, in green";
    tap("UIJuexing", "nodeWindow/btnAwaken");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    tree = client.command("tree UIJuexing nodeWindow");
    EXPECT_TRUE(test::treeHas(tree, "txtStarLevel", "觉醒等级：三")) << client.log();
    // The counts held come from the bag, which only the item push lowered.
    EXPECT_TRUE(test::treeHas(tree, "txtCount", "0/45"));
    EXPECT_TRUE(test::treeHas(tree, "txtCount", "0/40"));
}

TEST_F(SpendAndGainConsoleTest, AMailAttachmentIsTakenOnceAndTheMailIsGoneOnReopen) {
    enter("reader", "收信官");
    EXPECT_EQ(player()["gold"], 7988);  // 8,888 less the opening's favour of 1211, 90 x 10
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "btnMail");
    // The letter is listed first, the maintenance mail with its attachment second.
    tap("UIMailList", "nodeWindow/list/View/Content/nodePrefab[1]/btnRow");
    tap("UIMailList", "nodeDetail/btnClaim");
    // The maintenance mail's 100 gold arrive by the gold push: 7,988 + 100.
    EXPECT_EQ(player()["gold"], 8088) << client.log();
    tap("UIMailList", "nodeWindow/btnClose");
    tap("UIMainCity", "btnMail");
    const nlohmann::json state = test::consoleState(client);
    ASSERT_TRUE(state.is_object());
    ASSERT_EQ(state["mailListData"].size(), 1u) << state["mailListData"].dump();
    EXPECT_EQ(state["mailListData"][0]["title"], "同僚来信");
}

TEST_F(SpendAndGainConsoleTest, APushedMailsItemsArriveInTheBagOnceAndTheMailLeaves) {
    enter("collector", "收藏官");
    const nlohmann::json bag = items();
    ASSERT_TRUE(bag.is_object());
    EXPECT_FALSE(bag.contains("1001")) << bag.dump();
    ASSERT_EQ(server.control("mail").value_or(""), "ok mail 1");
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "btnMail");
    // The pushed mail is one of the three rows: its detail names it.
    bool found = false;
    for (int row = 0; row < 3 && !found; ++row) {
        tap("UIMailList", "nodeWindow/list/View/Content/nodePrefab[" + std::to_string(row) + "]/btnRow");
        found = test::treeHas(client.command("tree UIMailList"), "txtTitle", "标题：朝廷犒赏");
        if (!found) tap("UIMailList", "nodeDetail/btnClose");
    }
    ASSERT_TRUE(found) << client.log();
    tap("UIMailList", "nodeDetail/btnClaim");
    EXPECT_EQ(items().value("1001", 0), 3) << client.log();
    // 8,888 less the opening's favour (90 x 10) and the attachment's 8,888,888,888.
    EXPECT_EQ(player()["gold"], 8'888'896'876);
    tap("UIMailList", "nodeWindow/btnClose");
    tap("UIMainCity", "btnMail");
    const nlohmann::json state = test::consoleState(client);
    ASSERT_TRUE(state.is_object());
    std::vector<std::string> titles;
    for (const auto& m : state["mailListData"]) titles.push_back(m.value("title", ""));
    EXPECT_EQ(titles, (std::vector<std::string>{"维护补偿", "同僚来信"}));
    EXPECT_EQ(items().value("1001", 0), 3) << "nothing more arrives";
}

TEST_F(SpendAndGainConsoleTest, TheDailySignRaisesSilverByTheOneAwardItsTileShowsThroughItsPush) {
    enter("signer2", "签到者");
    const int invitations = items().value("5952", 0);
    tap("UIHouse", "uiZhuchengdi/btnWelfare");
    tap("UIFuli", "nodeWindow/nodeCenter/nodeQianDao/listDay/View/Content/nodePrefab[0]/btnClick");
    const nlohmann::json p = player();
    // The first day's tile, t_prize 100: its one award box, 2,000 silver; no gold, no item.
    EXPECT_EQ(p["gold"], 7988) << client.log();  // 8,888 less the opening's favour (90 x 10)
    EXPECT_EQ(p["money"], 123458789);
    EXPECT_EQ(items().value("5952", 0), invitations) << "no invitation beside the tile's box";
}

// A missed day made up in the sign-in window: the window asks the price, the gold push lowers the
// total by it (the day's tile holds no gold), and a make-up the role cannot pay is refused with its text.
TEST_F(SpendAndGainConsoleTest, AMakeUpSignTakesThePriceTheWindowAsksOrIsRefusedWhenShort) {
    // Two make-ups after today's sign need the third day of the month or later.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    if (utc.tm_mday < 3) {
        const std::string shift = std::to_string((3 - utc.tm_mday) * 86400);
        ASSERT_EQ(server.control("clock " + shift), "ok clock " + shift);
    }
    enter("makeup", "补签官");
    tap("UIHouse", "uiZhuchengdi/btnWelfare");
    const std::string day = "nodeWindow/nodeCenter/nodeQianDao/listDay/View/Content/nodePrefab";
    tap("UIFuli", day + "[0]/btnClick");
    EXPECT_EQ(player()["gold"], 7988) << client.log();  // 8,888 less the opening's favour (90 x 10)
    tap("UIFuli", day + "[1]/btnClick");
    EXPECT_TRUE(test::has(client.command("tree uiPopupTwoButtons"), "是否花费50元宝补签一天？"))
        << client.log();
    tap("uiPopupTwoButtons", "imgBg/nodeButton/btnOk");
    EXPECT_EQ(player()["gold"], 7988 - 50) << client.log();

    ASSERT_EQ(server.control("spend-gold 7900"), "ok spend-gold 7900 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(player()["gold"], 38);  // 7,938 - 7,900
    tap("UIFuli", day + "[2]/btnClick");
    EXPECT_TRUE(test::has(client.command("tree uiPopupTwoButtons"), "是否花费100元宝补签一天？"))
        << client.log();
    tap("uiPopupTwoButtons", "imgBg/nodeButton/btnOk");
    EXPECT_TRUE(test::treeHas(client.command("tree uiPopupWarning"), "txtTiShi", "元宝不足")) << client.log();
    EXPECT_EQ(player()["gold"], 38);
}

// The role's one rename card, used from the bag: the rename takes it (its item push comes before
// the reply), so the bag holds none, and the player carries the new name.
TEST_F(SpendAndGainConsoleTest, ARenameUsesUpTheRenameCardFromTheBag) {
    enter("renamer", "旧名官");
    tap("UIHouse", "uiZhuchengdi/btnPack");
    const std::vector<std::string> card = selectInBag("改名卡");
    ASSERT_FALSE(card.empty()) << client.log();
    EXPECT_TRUE(test::treeHas(card, "txtPropNum", "拥有：1"));
    tap("UIItem", "nodeWindow/nodeDetailContent/nodeButtons/btnShiYong");
    ASSERT_EQ(client.command("input UIRename nodeWindow/inputName 新名官").back(), "ok") << client.log();
    tap("UIRename", "nodeWindow/btnOK");
    EXPECT_TRUE(test::treeHas(client.command("tree uiPopupWarning"), "txtTiShi", "改名成功")) << client.log();
    EXPECT_EQ(player()["name"], "新名官");
    // The open bag keeps the spent card's cell, grey: none held and no use button.
    const std::vector<std::string> spent = selectInBag("改名卡");
    EXPECT_TRUE(test::treeHas(spent, "txtPropNum", "拥有：0")) << client.log();
    EXPECT_TRUE(test::has(spent, "btnShiYong (hidden)"));
}

TEST_F(SpendAndGainConsoleTest, ARewardCodePaysOnceAndASecondUseIsRefusedWithItsText) {
    enter("redeemer", "兑换官");
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "btnConfig");
    tap("UISettings", "nodeWindow/btnCDKey");
    ASSERT_EQ(client.command("input UICDKey nodeWindow/inputCode SANDBOX888").back(), "ok");
    tap("UICDKey", "nodeWindow/btnExchange");
    // 8,888 less the opening's favour (90 x 10), + the code's 5,000,000,000.
    EXPECT_EQ(player()["gold"], 5'000'007'988) << client.log();
    EXPECT_FALSE(test::hasLine(client.command("windows"), "uiPopupWarning Dialog"));
    tap("UICDKey", "nodeWindow/btnExchange");
    EXPECT_TRUE(test::treeHas(client.command("tree uiPopupWarning"), "txtTiShi", "输入的奖励码不正确"))
        << client.log();
    EXPECT_EQ(player()["gold"], 5'000'007'988);
}

}  // namespace
