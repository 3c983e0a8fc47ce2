// What an activity window, a pack window or a price shows is what the sandbox credits or takes,
// through the real client's windows: the award boxes under the activity's reward multiple, a
// pack's contents, the group purchase's price and pack. Each road reads the figures the window
// shows, takes the gain or pays, and checks that the totals the sandbox pushed moved by exactly
// those figures.

#include "ConsoleSession.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using Counts = std::map<std::string, int>;  // item sid to count

class ShownCreditedConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eShown", "明账官"); }

    // The visible texts under the node, in tree order.
    std::vector<std::string> shownTexts(const std::string& window, const std::string& path) {
        std::vector<std::string> out;
        std::size_t hiddenIndent = std::string::npos;
        for (const std::string& l : client.command("tree " + window + " " + path)) {
            const std::size_t indent = l.find_first_not_of(' ');
            if (indent == std::string::npos) continue;
            if (hiddenIndent != std::string::npos && indent > hiddenIndent) continue;
            hiddenIndent = l.find("(hidden)") != std::string::npos ? indent : std::string::npos;
            if (hiddenIndent != std::string::npos) continue;
            const std::size_t at = l.find("[Text] \"");
            if (at != std::string::npos) out.push_back(l.substr(at + 8, l.size() - at - 9));
        }
        return out;
    }
    std::int64_t gold() { return state()["playerInfo"]["gold"].get<std::int64_t>(); }
    // The listed items' counts in the bag.
    Counts held(const std::vector<std::string>& sids) {
        const auto lines = client.command("state items");
        const nlohmann::json bag =
            lines.size() == 2 ? nlohmann::json::parse(lines.front(), nullptr, false) : nlohmann::json();
        Counts out;
        for (const std::string& sid : sids)
            out[sid] = bag.is_object() && bag.contains(sid) ? bag[sid].get<int>() : 0;
        return out;
    }
    void openFromStrip(const std::string& label, const std::string& window) {
        const std::string icon = stripIcon(label);
        ASSERT_FALSE(icon.empty()) << label << "\n" << client.log();
        run("tap UIHouse " + icon);
        run("wait 1");
        ASSERT_TRUE(open(window)) << window << "\n" << client.log();
    }
    // Waits for the gold and the items to reach what the window showed.
    void expectTotals(std::int64_t goldWanted, const Counts& itemsWanted) {
        std::vector<std::string> sids;
        for (const auto& [sid, count] : itemsWanted) sids.push_back(sid);
        settle([&] { return gold() == goldWanted && held(sids) == itemsWanted; });
        EXPECT_EQ(gold(), goldWanted) << client.log();
        EXPECT_EQ(held(sids), itemsWanted);
    }
};

// The rank rush 107 runs at the multiple 2 (t_activity type 2): its band boxes show the gold
// doubled and the item 5101, outside t_global 263, as it stands; the claim credits the same.
TEST_F(ShownCreditedConsoleTest, TheRankRushCreditsTheBandAsItsBoxesShowItUnderTheMultiple) {
    run("wait 1");
    passTheWeeksEnd();
    openFromStrip("个人冲榜", "UIChongBangMain");
    run("tap UIChongBangMain nodeWindow/list/View/Content/nodePrefab[0]/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIChongBangGeRen")) << client.log();
    EXPECT_EQ(shownTexts("UIChongBangGeRen", "nodeWindow/listBand/View/Content/nodePrefab[1]/nodeAwards"),
              (std::vector<std::string>{"2000", "2"}))
        << "band 2-3: t_prize 30402, 1000 gold doubled and 5101 x2";
    const std::int64_t before = gold();
    const Counts items = held({"5101"});
    run("tap UIChongBangGeRen nodeWindow/btnAward");
    run("wait 1");
    expectTotals(before + 2000, {{"5101", items.at("5101") + 2}});
}

// The recharge activity 400 (multiple 2) and the festival recharge 1800 (multiple 3) are of
// t_activity types 5 and 19: gold and every item are multiplied, in the boxes and in the credit.
TEST_F(ShownCreditedConsoleTest, RechargeTiersCreditTheirBoxesUnderTheMultiple) {
    struct Case {
        std::string label, window;
        std::vector<std::string> shown;
        std::int64_t gold;
        int first, second;  // 5101, 5102
    };
    const Case cases[] = {{"充值奖励", "UIRechargeActivity", {"4000", "10", "6"}, 4000, 10, 6},
                          {"元旦充值", "UIJieRiRechargeActivity", {"6000", "15", "9"}, 6000, 15, 9}};
    run("wait 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        openFromStrip(c.label, c.window);
        const std::string tier = "nodeWindow/panel1/list/View/Content/nodePrefab[0]";
        EXPECT_EQ(shownTexts(c.window, tier + "/nodeAwards"), c.shown) << "tier 1: t_prize 30401";
        const std::int64_t before = gold();
        const Counts items = held({"5101", "5102"});
        run("tap " + c.window + " " + tier + "/btnGet");
        run("wait 1");
        expectTotals(before + c.gold,
                     {{"5101", items.at("5101") + c.first}, {"5102", items.at("5102") + c.second}});
        run("tap " + c.window + " nodeWindow/btnClose");
        run("wait 1");
    }
}

// The limited-time pack of 12 yuan (99) lists t_prize 30402; bought on the own channel it gives
// that, with its purchase taken. The ended pack (97) is refused with the text of a sale past its
// time, and nothing moves.
TEST_F(ShownCreditedConsoleTest, ALimitedPackGivesWhatItListsAndAnEndedOneIsRefusedAsEnded) {
    run("wait 1");
    openFromStrip("限时礼包", "UIXianShiLiBao");
    const std::string tabs = "nodeWindow/listTabs/View/Content/nodePrefab";
    const std::int64_t before = gold();
    const Counts items = held({"5101"});
    run("tap UIXianShiLiBao " + tabs + "[0]/btnTab");  // 97, its timer at 00:00:00
    run("wait 1");
    std::vector<std::string> said = client.command("tap UIXianShiLiBao nodeWindow/nodePoster/btnBuy");
    for (const std::string& l : client.command("wait 1")) said.push_back(l);
    EXPECT_TRUE(test::hasLine(said, "toast: 该商品已过售卖时间")) << client.log();
    EXPECT_EQ(gold(), before);

    run("tap UIXianShiLiBao " + tabs + "[1]/btnTab");  // 99
    run("wait 1");
    EXPECT_EQ(shownTexts("UIXianShiLiBao", "nodeWindow/nodePoster/nodeAwards"),
              (std::vector<std::string>{"1000", "2"}));
    run("tap UIXianShiLiBao nodeWindow/nodePoster/btnBuy");
    run("wait 1");
    expectTotals(before + 1000, {{"5101", items.at("5101") + 2}});
    EXPECT_EQ(line("UIXianShiLiBao", "nodeWindow/nodePoster/btnBuy"), "btnBuy (hidden) [Image Button]");
}

// The daily pack of 6 yuan (401) lists its t_chargeItem awardId, t_prize 30401, and gives that in
// place of the product's 60 gold.
TEST_F(ShownCreditedConsoleTest, ADailyPackGivesTheContentsItLists) {
    run("wait 1");
    openFromStrip("每日礼包", "UIMeiRiLiBao");
    EXPECT_EQ(shownTexts("UIMeiRiLiBao", "nodeWindow/nodePoster/nodeAwards"),
              (std::vector<std::string>{"2000", "5", "3"}));
    const std::int64_t before = gold();
    const Counts items = held({"5101", "5102"});
    run("wait 1");  // the product list asked on opening
    run("tap UIMeiRiLiBao nodeWindow/nodePoster/btnBuy");
    run("wait 1");
    expectTotals(before + 2000, {{"5101", items.at("5101") + 5}, {"5102", items.at("5102") + 3}});
}

// The group purchase's small pack costs the 680 its button shows and gives the t_prize 30401 its
// boxes show.
TEST_F(ShownCreditedConsoleTest, TheGroupPurchaseTakesItsPriceAndGivesItsPack) {
    run("wait 1");
    openFromStrip("新春团购", "UITuangou");
    const std::string pack = "nodeWindow/list/View/Content/nodePrefab[0]";
    EXPECT_EQ(shownTexts("UITuangou", pack + "/btnPrice"), (std::vector<std::string>{"680"}));
    EXPECT_EQ(shownTexts("UITuangou", pack + "/nodeAwards"), (std::vector<std::string>{"2000", "5", "3"}));
    const std::int64_t before = gold();
    const Counts items = held({"5101", "5102"});
    run("tap UITuangou " + pack + "/btnPrice");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupTwoButtons")) << client.log();
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 1");
    expectTotals(before - 680 + 2000, {{"5101", items.at("5101") + 5}, {"5102", items.at("5102") + 3}});
}

}  // namespace
