// The war's matchup: both sides drawn where the match puts them, members by position from the
// leader down, the figures with and without an outfit, and the countdown to the meeting, which
// stays at 00:00:00 once it has run out.

#include "AllianceWarTestSupport.h"

namespace {

class AllianceWarMatchupTest : public alliancewartest::AllianceWarTest {
protected:
    // The figures' large images come with resource bundles this build does not ship.
    AllianceWarMatchupTest() {
        allowError("bundle pic_");
        allowError("TransToSprite: no image given");
    }
    std::shared_ptr<game::UIBase> openMatchup(const game::sc_AllianceFightEntry& e) {
        hub_ = openHub(e);
        if (!hub_ || !tap(*hub_, "nodeWindow/btnNpc2")) return nullptr;
        frame();
        return game::uiMgr->findWindow("UIAllianceCrossFightFight");
    }
    std::vector<std::string> members(game::UIBase& w, const std::string& side) {
        std::vector<std::string> out;
        for (engine::GameObject* cell : rows(w, "nodeWindow/" + side + "/listMember"))
            out.push_back(cellText(cell, "txtName"));
        return out;
    }
    std::shared_ptr<game::UIAllianceCrossFightPrepare> hub_;
};

TEST_F(AllianceWarMatchupTest, SidesStayWhereTheMatchPutsThemWithMembersLeaderFirst) {
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(1, 10, 90);
    // The opponent on the left, with positions 0, 3, 1, 2 and an outfit; the own side on the right.
    game::p_alliancefight_waiting_alliance enemy =
        alliancewartest::side(alliancewartest::kEnemyId, 27, "九霄殿", 0);
    for (auto [position, name] : {std::pair{0, "上官飞燕"}, {3, "慕容雪"}, {1, "独孤求败"}, {2, "令狐冲"}}) {
        game::p_alliancefight_waiting_member m;
        m.position = position;
        m.name = name;
        enemy.members.push_back(m);
    }
    enemy.head = "head_nv02";
    enemy.level = 8;
    enemy.fashionSid = 5601;
    e.waiting.left = enemy;
    e.waiting.right = alliancewartest::side(alliancewartest::kOwnId, 3, "凌云阁", 10);
    auto w = openMatchup(e);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "跨服盟战");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLeft/txtName"), "九霄殿");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLeft/txtServer"), "27服");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLeft/txtCount"), "参战人数：4");
    EXPECT_EQ(members(*w, "nodeLeft"), (std::vector<std::string>{"【盟主】慕容雪", "【副盟主】令狐冲",
                                                                 "【精英】独孤求败", "【成员】上官飞燕"}));
    EXPECT_EQ(sprite(*w, "nodeWindow/nodeLeft/imgHead"), "head_nv02");
    EXPECT_EQ(sprite(*w, "nodeWindow/nodeLeft/imgBody"), "fashion_title5601") << "the outfit's image";
    EXPECT_EQ(text(*w, "nodeWindow/nodeRight/txtName"), "凌云阁");
    EXPECT_EQ(text(*w, "nodeWindow/nodeRight/txtServer"), "3服");
    EXPECT_EQ(text(*w, "nodeWindow/nodeRight/txtCount"), "参战人数：10");
    EXPECT_EQ(members(*w, "nodeRight").front(), "【盟主】成员1");
    EXPECT_EQ(sprite(*w, "nodeWindow/nodeRight/imgBody"), "clothes_zhujue_guanzhi01")
        << "grade 1 without an outfit";
    EXPECT_EQ(text(*w, "nodeWindow/txtTime"), "距离开战：00:01:29");
}

TEST_F(AllianceWarMatchupTest, TheCountdownTicksAndStaysAtZeroOnceRunOut) {
    auto w = openMatchup(alliancewartest::warEntry(1, 10, 3));
    ASSERT_TRUE(w);
    // Two frames have passed since the hub set the end: 2.96 s are left.
    EXPECT_EQ(text(*w, "nodeWindow/txtTime"), "距离开战：00:00:02");
    run(1.5);
    EXPECT_EQ(text(*w, "nodeWindow/txtTime"), "距离开战：00:00:01");
    run(5.0);
    EXPECT_EQ(text(*w, "nodeWindow/txtTime"), "距离开战：00:00:00");
    EXPECT_TRUE(isOpen("UIAllianceCrossFightFight")) << "it does not follow the war";
    EXPECT_EQ(text(*w, "nodeWindow/nodeLeft/txtName"), "凌云阁");
}

}  // namespace
