// A fight of the elimination contest through the console of the real client against the sandbox:
// the map's fight button, grey until 09:00 on the device's clock, opens the contest arena; a
// normal mission's three fights are replayed (the first to its end, the second skipped, the third
// turning a streak card) with lives in the billions; the mission's summary leads back to the
// arena's main panel, and closing the arena reloads the map, which has passed into the next round.

#include "ConsoleSession.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::Not;

class JuediFightConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eJdFight", "缉捕官"); }
    std::string arena(const std::string& path) { return line("UIJuediYamenWrap", path); }
    void contest(int seconds) {
        const auto answer = server.control("contest " + std::to_string(seconds));
        ASSERT_TRUE(answer && answer->rfind("ok contest ", 0) == 0) << (answer ? *answer : "no answer");
    }
    static std::string label(const std::string& name, const std::string& text) {
        return name + " [Text] \"" + text + "\"";
    }
};

TEST_F(JuediFightConsoleTest, TheMapsFightButtonLeadsThroughAMissionsReplaysToTheResultAndBack) {
    ASSERT_EQ(client.command("clock 2026-12-27 08:59:57"),
              (std::vector<std::string>{"2026-12-27 08:59:57", "ok"}));
    const std::string icon = stripIcon("巅峰决战");
    ASSERT_FALSE(icon.empty()) << client.log();
    const std::size_t logs = received(3100, 6);
    run("tap UIHouse " + icon);
    run("wait 1");
    ASSERT_TRUE(open("UIJuedi")) << client.log();
    EXPECT_EQ(received(3100, 6), logs + 1) << "the opening asks for the server log once";
    dismiss("UIJuediPreview", "imgMask");
    EXPECT_THAT(line("UIJuedi", "nodeWindow/btnFight"), HasSubstr("disabled")) << "before 09:00";
    run("wait 3");
    EXPECT_THAT(line("UIJuedi", "nodeWindow/btnFight"), Not(HasSubstr("disabled"))) << "from 09:00";
    EXPECT_THAT(line("UIJuedi", "nodeWindow/txtRound"), HasSubstr("第420名"));

    run("tap UIJuedi nodeWindow/btnFight");
    run("wait 1");
    ASSERT_TRUE(open("UIJuediYamenWrap")) << client.log();
    // The sandbox's 2-second cooldown runs on the contest's clock, which moves past it; the
    // arena's own countdown then asks for the info again.
    contest(3);
    run("wait 3");
    EXPECT_EQ(arena("nodeQingzhan/nodeDuihua/txtDuihua"), label("txtDuihua", "大人，李文渊已在堂前候命！"));
    run("tap UIJuediYamenWrap nodeQingzhan/imgBody");
    run("wait 1");
    // The opponent's server 7 (area 70) is not in the sandbox's server list: named by its id.
    EXPECT_EQ(arena("nodeStartFight/nodeWindow/txtDialog"),
              label("txtDialog", "大人，是否前往70服[7]知府李四的衙门缉捕？"));
    run("tap UIJuediYamenWrap nodeStartFight/nodeWindow/btnYes");
    run("wait 1");
    EXPECT_EQ(arena("nodeJibu/txtStanding"), label("txtStanding", "剩余门客：3/3"));

    // The first fight plays to its end: both lives in the billions, the defender's stopping at 0.
    run("tap UIJuediYamenWrap nodeJibu/nodeHead1");
    run("wait 0.5");
    EXPECT_EQ(arena("nodeDuizhan/nodeEnemy/txtLife"), label("txtLife", "4200000000/4200000000"));
    EXPECT_EQ(arena("nodeDuizhan/nodeSelf/txtLife"), label("txtLife", "6000000000/6000000000"));
    EXPECT_EQ(arena("nodeDuizhan/nodeShengli"), "nodeShengli (hidden)");
    run("wait 12");
    EXPECT_EQ(arena("nodeDuizhan/nodeEnemy/txtLife"), label("txtLife", "0/4200000000"));
    EXPECT_EQ(arena("nodeDuizhan/nodeSelf/txtLife"), label("txtLife", "5999999000/6000000000"));
    EXPECT_EQ(arena("nodeDuizhan/nodeShengli"), "nodeShengli");
    EXPECT_EQ(arena("nodeDuizhan/nodeShengli/nodeWindow/txtStreak"),
              label("txtStreak", "已连胜1场，再胜2场可获得连胜奖励"));
    run("tap UIJuediYamenWrap nodeDuizhan/nodeShengli/imgMask");
    run("wait 1");
    EXPECT_EQ(arena("nodeDuizhan"), "nodeDuizhan (hidden)");
    EXPECT_EQ(arena("nodeJibu/txtStanding"), label("txtStanding", "剩余门客：2/3"));

    // The second is skipped before its first round: the result at once, the bars where they stood.
    run("tap UIJuediYamenWrap nodeJibu/nodeHead1");
    run("wait 0.5");
    run("tap UIJuediYamenWrap nodeDuizhan/btnTiaoguo");
    run("wait 5");
    EXPECT_EQ(arena("nodeDuizhan/nodeEnemy/txtLife"), label("txtLife", "5100000000/5100000000"));
    EXPECT_EQ(arena("nodeDuizhan/nodeShengli/nodeWindow/txtStreak"),
              label("txtStreak", "已连胜2场，再胜1场可获得连胜奖励"));
    run("tap UIJuediYamenWrap nodeDuizhan/nodeShengli/imgMask");
    run("wait 1");
    EXPECT_EQ(arena("nodeJibu/txtStanding"), label("txtStanding", "剩余门客：1/3"));

    // The third win opens the streak cards; the real award lies under the card turned.
    run("tap UIJuediYamenWrap nodeJibu/nodeHead1");
    run("wait 8");
    EXPECT_EQ(arena("nodeDuizhan/nodeEnemy/txtLife"), label("txtLife", "0/3300000000"));
    EXPECT_EQ(arena("nodeDuizhan/nodeShengli"), "nodeShengli (hidden)");
    EXPECT_EQ(arena("nodeDuizhan/nodeLianshengjiangli"), "nodeLianshengjiangli");
    run("tap UIJuediYamenWrap nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon5");
    run("wait 2");
    EXPECT_EQ(arena("nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon5/txtNum"),
              label("txtNum", "书籍经验12"));
    run("tap UIJuediYamenWrap nodeDuizhan/nodeLianshengjiangli/imgMask");
    run("wait 1");
    EXPECT_EQ(arena("nodeStartFight/nodeWindow/txtDialog"),
              label("txtDialog", "大人，知府李四的衙门已被我们踏平，共缉拿3名门客！"));
    run("tap UIJuediYamenWrap nodeStartFight/nodeWindow/btnYes");
    run("wait 1");
    EXPECT_EQ(arena("nodeStartFight"), "nodeStartFight (hidden)");
    EXPECT_THAT(arena("nodeQingzhan/imgBgXiuxi/txtXiuxi"),
                AnyOf(Eq(label("txtXiuxi", "休整中 00:00:02")), Eq(label("txtXiuxi", "休整中 00:00:01"))))
        << "the mission's end starts a cooldown";

    // The round ends meanwhile; closing the arena reloads the map, which shows the next cut.
    contest(600);
    run("tap UIJuediYamenWrap nodeQingzhan/btn_closed");
    run("wait 1");
    EXPECT_FALSE(open("UIJuediYamenWrap"));
    EXPECT_THAT(line("UIJuedi", "nodeWindow/txtRound"), HasSubstr("第210名")) << client.log();
}

}  // namespace
