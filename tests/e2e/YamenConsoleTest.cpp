// The office arena through the console of the real client against the sandbox: a new role's ten
// retainers open the arena building, the first cooldown is ended for gold, an attack offer is
// bought for gold (the offers' panel shows what is left), and a normal mission is played to its
// end: three fights replayed round by round (a plain win, a win of critical strikes, the third win
// that turns a streak card), the chain's end and the next cooldown. Every check is a whole line of
// the window as the console dumps it.

#include "ConsoleSession.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::AnyOf;
using ::testing::Eq;

class YamenConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eArena", "衙门官"); }
    // The node's own line of `tree <window> <path>`: its name, widgets, state and text.
    std::string line(const std::string& path, const std::string& window = "UIYamen") {
        const auto lines = client.command("tree " + window + " " + path);
        return lines.size() >= 2 && lines.back() == "ok" ? lines.front() : "error: " + lines.back();
    }
    static std::string label(const std::string& name, const std::string& text) {
        return name + " [Text] \"" + text + "\"";
    }
};

TEST_F(YamenConsoleTest, ANormalMissionArrestsThreeRetainersAndEndsInTheNextCooldown) {
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    run("tap UIMainCity imgBg/btnYamen");
    run("wait 1");
    ASSERT_TRUE(open("UIYamen")) << "ten retainers open the arena\n" << client.log();
    // The sandbox's 2-second cooldown, a second or two of it left.
    EXPECT_THAT(line("nodeQingzhan/imgBgXiuxi/txtXiuxi"),
                AnyOf(Eq(label("txtXiuxi", "休息中 00:00:02")), Eq(label("txtXiuxi", "休息中 00:00:01"))));
    EXPECT_EQ(line("nodeQingzhan/nodeDuihua"), "nodeDuihua (hidden) [Image]");
    EXPECT_EQ(line("nodeQingzhan/nodeNewLog/txtLogTitle"), label("txtLogTitle", "知府李四"));
    EXPECT_EQ(line("nodeQingzhan/nodeNewLog/txtLogContent"),
              label("txtLogContent", "赵子谦大闹沙盒官员的衙门，将3名门客全部缉拿！"));

    // The cooldown ended for gold: one started minute at row 92's 10 gold, then a fresh state.
    run("tap UIYamen nodeQingzhan/imgBgXiuxi");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupUse"));
    EXPECT_EQ(line("nodeWindow/txtTiShi", "uiPopupUse"), label("txtTiShi", "是否花费10元宝立即结束休息？"));
    run("tap uiPopupUse nodeWindow/btnOk");
    run("wait 1");
    EXPECT_EQ(line("nodeQingzhan/imgBgXiuxi"), "imgBgXiuxi (hidden) [Image Button]");
    EXPECT_EQ(line("nodeQingzhan/nodeDuihua/txtDuihua"), label("txtDuihua", "大人，李文渊已在堂前候命！"));

    run("tap UIYamen nodeQingzhan/imgBody");
    run("wait 1");
    EXPECT_EQ(line("nodeStartFight/nodeWindow/txtDialog"),
              label("txtDialog", "大人，是否前往知府李四的衙门缉捕？"));
    EXPECT_EQ(line("nodeStartFight/nodeWindow/btnYes/txtLabel"), label("txtLabel", "前往"));
    run("tap UIYamen nodeStartFight/nodeWindow/btnYes");
    run("wait 1");
    EXPECT_EQ(line("nodeStartFight"), "nodeStartFight (hidden)");
    EXPECT_EQ(line("nodeJibu/txtEnemy"), label("txtEnemy", "知府李四（积分：318）"));
    EXPECT_EQ(line("nodeJibu/txtPlayer"), label("txtPlayer", "衙门官（积分：260）"));
    EXPECT_EQ(line("nodeJibu/txtMenke"), label("txtMenke", "李文渊  等级151"));
    EXPECT_EQ(line("nodeJibu/txtStanding"), label("txtStanding", "剩余门客：3/3"));
    // The offers' panel opens with the arrest: the gold left after the opening's favour of 1211
    // (90 x 10) and the rest's 10, 8,888 - 900 - 10, then the 25 % attack offer bought for 100
    // gold while the arena currency stays.
    const std::string offers = "nodeLinshishuxing/nodeWindow/";
    EXPECT_EQ(line(offers + "txtGold"), label("txtGold", "7978"));
    EXPECT_EQ(line(offers + "txtCurrency"), label("txtCurrency", "88"));
    run("tap UIYamen " + offers + "nodeSkill2/btnGoumai");
    run("wait 1");
    EXPECT_EQ(line(offers + "txtGold"), label("txtGold", "7878"));  // 7,978 - 100
    EXPECT_EQ(line(offers + "txtCurrency"), label("txtCurrency", "88"));
    EXPECT_EQ(line(offers + "nodeSkill2/imgBought/txtLabel"), label("txtLabel", "已购买"));

    // Three fights against the defenders as they stand; each replay runs to its result panel.
    const struct {
        const char* enemy;
        const char* greeting;
        const char* enemyLife;
        const char* ownLife;
        const char* streak;    // the win panel's, null for the third win's streak cards
        const char* standing;  // back on the arrest panel
        const char* arrestLife;
    } fights[] = {
        {"李文渊", "在下李文渊，请赐教！", "0/900", "5999999000/6000000000",
         "已连胜1场，再胜2场可获得连胜奖励", "剩余门客：2/3", "5999999000/6000000000"},
        {"赵子谦", "赵子谦在此，谁敢放肆？", "0/1200", "5999998000/6000000000",
         "已连胜2场，再胜1场可获得连胜奖励", "剩余门客：1/3", "5999998000/6000000000"},
        {"孙伯远", "孙伯远奉陪到底！", "0/700", "5999997000/6000000000", nullptr, nullptr, nullptr},
    };
    for (const auto& f : fights) {
        SCOPED_TRACE(f.enemy);
        run("tap UIYamen nodeJibu/nodeHead1");
        run("wait 1");
        EXPECT_EQ(line("nodeDuizhan/nodeEnemy/txtName"), label("txtName", f.enemy));
        EXPECT_EQ(line("nodeDuizhan/nodeEnemy/nodeBubble/txtBubble"), label("txtBubble", f.greeting));
        EXPECT_EQ(line("nodeDuizhan/nodeSelf/txtName"), label("txtName", "李文渊"));
        run("wait 15");
        EXPECT_EQ(line("nodeDuizhan/nodeEnemy/txtLife"), label("txtLife", f.enemyLife));
        EXPECT_EQ(line("nodeDuizhan/nodeSelf/txtLife"), label("txtLife", f.ownLife));
        if (!f.streak) break;
        EXPECT_EQ(line("nodeDuizhan/nodeShengli"), "nodeShengli");
        EXPECT_EQ(line("nodeDuizhan/nodeShengli/nodeWindow/txtScore"), label("txtScore", "衙门积分+2"));
        EXPECT_EQ(line("nodeDuizhan/nodeShengli/nodeWindow/txtStreak"), label("txtStreak", f.streak));
        run("tap UIYamen nodeDuizhan/nodeShengli/imgMask");
        run("wait 1");
        EXPECT_EQ(line("nodeDuizhan"), "nodeDuizhan (hidden)");
        EXPECT_EQ(line("nodeJibu/txtStanding"), label("txtStanding", f.standing));
        EXPECT_EQ(line("nodeJibu/txtLife"), label("txtLife", f.arrestLife));
    }

    // The third win turns a streak card; the chain ends with every defender arrested.
    EXPECT_EQ(line("nodeDuizhan/nodeShengli"), "nodeShengli (hidden)");
    EXPECT_EQ(line("nodeDuizhan/nodeLianshengjiangli"), "nodeLianshengjiangli");
    run("tap UIYamen nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon2");
    run("wait 2");
    const std::string cards = "nodeDuizhan/nodeLianshengjiangli/nodeWindow/";
    EXPECT_EQ(line(cards + "imgIcon2/txtNum"), label("txtNum", "书籍经验12"));
    EXPECT_EQ(line(cards + "imgIcon2/imgSelect"), "imgSelect [Image]");
    EXPECT_EQ(line(cards + "imgIcon1/imgSelect"), "imgSelect (hidden) [Image]") << "a decoy";
    run("tap UIYamen nodeDuizhan/nodeLianshengjiangli/imgMask");
    run("wait 1");
    EXPECT_EQ(line("nodeStartFight/nodeWindow/txtDialog"),
              label("txtDialog", "大人，知府李四的衙门已被我们踏平，共缉拿3名门客！"));
    run("tap UIYamen nodeStartFight/nodeWindow/btnYes");
    run("wait 1");
    EXPECT_EQ(line("nodeStartFight"), "nodeStartFight (hidden)");
    EXPECT_EQ(line("nodeQingzhan/nodeDuihua"), "nodeDuihua (hidden) [Image]");
    EXPECT_THAT(line("nodeQingzhan/imgBgXiuxi/txtXiuxi"),
                AnyOf(Eq(label("txtXiuxi", "休息中 00:00:02")), Eq(label("txtXiuxi", "休息中 00:00:01"))))
        << "the chain's end starts a cooldown";
}

}  // namespace
