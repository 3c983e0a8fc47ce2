// The war's line-up, retainer choice and tactic boxes: the groups by position with their bonuses
// (levels past the table's nine included), the rows with box names and ambush lines, what each
// retainer's row offers, the sort, the six boxes, and an action that reloads the hub before it
// closes while a refusal keeps the window open.

#include "AllianceWarTestSupport.h"

#include "client/gameData/alliance/allianceFightRules.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightSelect.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightView.h"

namespace {

// An index after such a path counts shown children, so nodeGroup[0] is the first visible group and
// becomes the members' group when the three above it are empty.
constexpr const char* kLineUpGroup = "nodeWindow/scrollGroups/View/Content/nodeGroup";
constexpr const char* kLineUpChoice = "nodeWindow/listMenke/View/Content/nodePrefab";
constexpr const char* kLineUpBox = "nodeWindow/listBox/View/Content/nodePrefab";

class AllianceWarLineUpTest : public alliancewartest::AllianceWarTest {
protected:
    // The hub in dispatch with this reply, and the line-up its NPC opens.
    std::shared_ptr<game::UIAllianceCrossFightView> openLineUp(const game::sc_AllianceFightEntry& e) {
        // The hub stays in hub_ because tests read it again after an entry reply has redrawn it
        // beneath the line-up. A hub that did not open or a missing button gives nullptr, which
        // the caller's ASSERT_TRUE(v) stops on.
        hub_ = openHub(e);
        if (!hub_ || !tap(*hub_, "nodeWindow/btnNpc1")) return nullptr;
        frame();
        return std::dynamic_pointer_cast<game::UIAllianceCrossFightView>(
            game::uiMgr->findWindow("UIAllianceCrossFightView"));
    }
    // Taps a button of the line-up, lets one frame pass and looks the new window up by its key.
    // The result is also null when a window of that key exists but is no W; game::UIBase serves as
    // W where the generic probes are enough.
    template <class W>
    std::shared_ptr<W> openFrom(game::UIAllianceCrossFightView& v, const char* button, const char* key) {
        if (!tap(v, button)) return nullptr;
        frame();
        return std::dynamic_pointer_cast<W>(game::uiMgr->findWindow(key));
    }
    static std::string at(const std::string& path, int i) { return path + "[" + std::to_string(i) + "]"; }
    std::shared_ptr<game::UIAllianceCrossFightPrepare> hub_;
};

TEST_F(AllianceWarLineUpTest, GroupsRunLeaderToMemberWithTheirBonusesAndHideWhenEmpty) {
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 0);
    // The positions arrive as 0, 3, 1, 0, 2, so the expected leader-to-member order can come only
    // from grouping and not from the order of the reply. The fifth argument is the box, the sixth
    // and seventh are the second retainer and its power.
    e.dispatch.members = {alliancewartest::dispatched(0, "甲", 1101, 1'000),
                          alliancewartest::dispatched(3, "乙", 1102, 2'000'000'000LL, 5801),
                          alliancewartest::dispatched(1, "丙", 1103, 3'000, 5804, 1104, 45'600'000'000LL),
                          alliancewartest::dispatched(0, "丁", 1105, 4'000),
                          alliancewartest::dispatched(2, "戊", 1101, 5'000)};
    auto v = openLineUp(e);
    ASSERT_TRUE(v);
    EXPECT_EQ(text(*v, "nodeWindow/txtTitle"), "出战阵容");
    EXPECT_EQ(text(*v, "nodeWindow/txtCount"), "参战人数：5");
    // This is the entry's own fightpower, not a sum of the rows: 12,345,678,901 / 100,000,000 =
    // 123.45678901, cut to three decimals. Rounding would show 123.457.
    EXPECT_EQ(text(*v, "nodeWindow/txtPower"), "总战力：123.456亿");
    const char* titles[] = {"盟主", "副盟主", "精英", "成员"};
    // The fixture's alliance has level 3, and the rates per level are 5, 3, 1 and 0 percent from
    // leader to member: 3 x 5 = 15, 3 x 3 = 9, 3 x 1 = 3.
    const char* bonuses[] = {"联盟3级：战力加成15%", "联盟3级：战力加成9%", "联盟3级：战力加成3%",
                             "联盟3级：战力加成0%"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text(*v, at(kLineUpGroup, i) + "/txtTitle"), titles[i]);
        EXPECT_EQ(text(*v, at(kLineUpGroup, i) + "/txtDesc"), bonuses[i]);
    }
    // Absence is tested with node(), since text() and shown() fail the test when the path leads
    // nowhere.
    EXPECT_EQ(node(*v, at(kLineUpGroup, 4)), nullptr);
    const std::string leader = at(kLineUpGroup, 0) + "/nodeRows/nodeRow[0]";
    EXPECT_EQ(text(*v, leader + "/txtName"), "乙（死士锦囊）");
    EXPECT_EQ(text(*v, leader + "/txtPower1"), "战力：20亿");
    // 乙 was given no second retainer, so its label must exist but be hidden; shown() would report
    // a missing node as a failure of its own.
    EXPECT_FALSE(shown(*v, leader + "/txtMenke2"));
    const std::string elite = at(kLineUpGroup, 2) + "/nodeRows/nodeRow[0]";
    EXPECT_EQ(text(*v, elite + "/txtName"), "丙（伏兵锦囊）");
    EXPECT_TRUE(shown(*v, elite + "/txtMenke2"));
    EXPECT_EQ(text(*v, elite + "/txtPower2"), "战力：456亿");
    // 甲 and 丁 share position 0 and 甲 comes first in the reply, so 丁 must be the second row.
    EXPECT_EQ(text(*v, at(kLineUpGroup, 3) + "/nodeRows/nodeRow[1]/txtName"), "丁")
        << "list order within a group";
    // The label follows the player's own state in the entry: menkeID is 1101 and
    // dispatch.usedItems is 0. The boxes 乙 and 丙 carry in their member records do not affect it.
    EXPECT_EQ(text(*v, "nodeWindow/btnDispatch/txtName"), "更换门客") << "dispatched, no box used";
}

TEST_F(AllianceWarLineUpTest, APlayerAtAnUnknownPositionIsCountedLoggedAndInNoGroup) {
    // The error is announced before the window opens, and the check at the end makes sure that it
    // was really logged.
    allowError("the war's dispatch names 庚 at position 7, which no group holds");
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 0);
    e.dispatch.members = {alliancewartest::dispatched(7, "庚", 1101, 1'000),
                          alliancewartest::dispatched(0, "辛", 1102, 1'000)};
    auto v = openLineUp(e);
    ASSERT_TRUE(v);
    // The count comes from the whole list, so 庚 is included although no row shows that player.
    EXPECT_EQ(text(*v, "nodeWindow/txtCount"), "参战人数：2");
    EXPECT_EQ(text(*v, at(kLineUpGroup, 0) + "/txtTitle"), "成员");
    EXPECT_EQ(node(*v, at(kLineUpGroup, 1)), nullptr);
    EXPECT_TRUE(logged("the war's dispatch names 庚 at position 7, which no group holds"));
}

TEST_F(AllianceWarLineUpTest, ADispatchWithoutPlayersHidesEveryGroup) {
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 0);
    // warEntry sets 1101 as the player's retainer even with no players, so it is cleared here to
    // get the dispatch label instead of the change label.
    e.menkeID = 0;
    auto v = openLineUp(e);
    ASSERT_TRUE(v);
    EXPECT_EQ(text(*v, "nodeWindow/txtCount"), "参战人数：0");
    EXPECT_EQ(node(*v, at(kLineUpGroup, 0)), nullptr);
    EXPECT_EQ(text(*v, "nodeWindow/btnDispatch/txtName"), "派遣");
}

TEST_F(AllianceWarLineUpTest, PositionBonusesByLevelPastTheTablesNineReadItsLastRow) {
    // Up to level 9 the bonus is the level times 5, 3, 1 or 0, so level 9 gives 45, 27 and 9.
    // Levels 10 and 12 must repeat those figures, while level 0 and a negative level give nothing.
    struct Case {
        std::int32_t level;
        std::int32_t leader, deputy, elite, member;
    } cases[] = {{0, 0, 0, 0, 0},    {1, 5, 3, 1, 0},    {3, 15, 9, 3, 0}, {9, 45, 27, 9, 0},
                 {10, 45, 27, 9, 0}, {12, 45, 27, 9, 0}, {-4, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game::allianceFight::positionBonus(c.level, 3), c.leader);
        EXPECT_EQ(game::allianceFight::positionBonus(c.level, 2), c.deputy);
        EXPECT_EQ(game::allianceFight::positionBonus(c.level, 1), c.elite);
        EXPECT_EQ(game::allianceFight::positionBonus(c.level, 0), c.member);
        // Position 4 is one past the leader's 3 and must yield 0 instead of reading beyond the
        // positions.
        EXPECT_EQ(game::allianceFight::positionBonus(c.level, 4), 0);
    }
    // This replaces the fixture's level 3 alliance and has to come before the window is opened.
    // The text must name the real level, 11, beside the bonus of the last row, 27 for a deputy.
    hold(1, alliancetest::alliance(11, 0));
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 0);
    e.dispatch.members = {alliancewartest::dispatched(2, "甲", 1101, 1'000)};
    auto v = openLineUp(e);
    ASSERT_TRUE(v);
    EXPECT_EQ(text(*v, at(kLineUpGroup, 0) + "/txtDesc"), "联盟11级：战力加成27%");
    EXPECT_EQ(node(*v, at(kLineUpGroup, 1)), nullptr) << "the groups without players are hidden";
}

TEST_F(AllianceWarLineUpTest, EachRetainerRowOffersWhatTheDispatchAllows) {
    // 1101 dispatched, 1102 the ambush one; 1101 and 1103 exiled.
    game::menkeData->menkes.at(1101)->isLiufang = true;
    // An exiled retainer is listed only while it is the dispatched one. 1103 is therefore absent
    // from every case, and 1101 is missing only from the last, where nothing is dispatched.
    game::menkeData->menkes.at(1103)->isLiufang = true;
    struct Case {
        const char* name;
        std::int32_t menke, extra, box;
        std::vector<std::int32_t> listed;  // by id, in list order from the strongest
        std::vector<const char*> shown;    // per listed row: the button or the label text
    } cases[] = {
        {"after the ambush box",
         1101,
         1102,
         5804,
         {1105, 1104, 1102, 1101},
         {"btnChange", "btnChange", "伏兵", "已锁定"}},
        {"dispatched, no box",
         1101,
         0,
         0,
         {1105, 1104, 1102, 1101},
         {"btnChange", "btnChange", "btnChange", "btnWithdraw"}},
        {"another box",
         1101,
         0,
         5801,
         {1105, 1104, 1102, 1101},
         {"btnChange", "btnChange", "btnChange", "btnWithdraw"}},
        {"nothing dispatched", 0, 0, 0, {1105, 1104, 1102}, {"btnDispatch", "btnDispatch", "btnDispatch"}},
    };
    // After the ambush box both retainers in use show a label and the others can still be
    // exchanged. Another box, such as 5801, leaves the rows as they are without a box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 10);
        e.menkeID = c.menke;
        e.menkeID_extra = c.extra;
        e.dispatch.usedItems = c.box;
        auto v = openLineUp(e);
        ASSERT_TRUE(v);
        auto s = openFrom<game::UIAllianceCrossFightSelect>(*v, "nodeWindow/btnDispatch",
                                                            "UIAllianceCrossFightSelect");
        ASSERT_TRUE(s);
        // listed() gives the ids behind the rows; the loop below then checks what those rows
        // really display.
        EXPECT_EQ(s->listed(), c.listed);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            const std::string row = at(kLineUpChoice, static_cast<int>(i));
            const std::string what = c.shown[i];
            // Whatever is visible in the row is joined with "+", so a row that shows two controls
            // at once, such as "btnDispatch+btnChange", differs from the single expected text and
            // fails.
            std::string seen;
            for (const char* b : {"btnDispatch", "btnWithdraw", "btnChange"})
                if (shown(*s, row + "/" + b)) seen += seen.empty() ? b : std::string("+") + b;
            if (shown(*s, row + "/txtStatus"))
                seen += (seen.empty() ? "" : "+") + text(*s, row + "/txtStatus");
            EXPECT_EQ(seen, what) << "row " << i;
        }
        // The windows are closed from the top one down, so that the next case finds windows built
        // from its own reply.
        close("UIAllianceCrossFightSelect");
        close("UIAllianceCrossFightView");
        close("UIAllianceCrossFightPrepare");
    }
}

TEST_F(AllianceWarLineUpTest, TheSortButtonReversesTheOrderAndItsLabel) {
    auto v = openLineUp(alliancewartest::warEntry(0, 10));
    ASSERT_TRUE(v);
    auto s = openFrom<game::UIAllianceCrossFightSelect>(*v, "nodeWindow/btnDispatch",
                                                        "UIAllianceCrossFightSelect");
    ASSERT_TRUE(s);
    // The ids fall with the forces the fixture sets, 5e12 for 1105 down to 1e12 for 1101.
    const std::vector<std::int32_t> down = {1105, 1104, 1103, 1102, 1101};
    EXPECT_EQ(s->listed(), down);
    EXPECT_EQ(text(*s, "nodeWindow/btnSort/txtName"), "战力降序");
    EXPECT_EQ(text(*s, at(kLineUpChoice, 0) + "/txtLevel"), "等级：1");
    EXPECT_EQ(text(*s, at(kLineUpChoice, 0) + "/txtForce"), "武力：5000000000000") << "the force in full";
    ASSERT_TRUE(tap(*s, "nodeWindow/btnSort"));
    frame();  // the old rows go at the frame's end
    EXPECT_EQ(s->listed(), std::vector<std::int32_t>(down.rbegin(), down.rend()));
    EXPECT_EQ(text(*s, "nodeWindow/btnSort/txtName"), "战力升序");
    EXPECT_EQ(text(*s, at(kLineUpChoice, 0) + "/txtName"), game::menkeData->menkes.at(1101)->name);
    ASSERT_TRUE(tap(*s, "nodeWindow/btnSort"));
    // No frame is needed before this check, as it reads the list of ids and not the row nodes.
    EXPECT_EQ(s->listed(), down);
}

TEST_F(AllianceWarLineUpTest, AnActionReloadsTheHubRedrawsTheLineUpThenCloses) {
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 3);
    // With nothing dispatched, the first row, 1105 as the strongest, offers btnDispatch.
    e.menkeID = 0;
    auto v = openLineUp(e);
    ASSERT_TRUE(v);
    auto s = openFrom<game::UIAllianceCrossFightSelect>(*v, "nodeWindow/btnDispatch",
                                                        "UIAllianceCrossFightSelect");
    ASSERT_TRUE(s);
    // The baseline of entry requests sent so far: a refusal must leave it unchanged and a success
    // must raise it by exactly one.
    const std::size_t entries = sentOf(8100, 30);

    // Refused: the error toast, no reload, the window stays.
    ASSERT_TRUE(tap(*s, at(kLineUpChoice, 0) + "/btnDispatch"));
    reply(8100, 33, {}, 9961);
    EXPECT_EQ(toasts().back(), "已入座、已派遣或数量不足");
    EXPECT_EQ(sentOf(8100, 30), entries);
    EXPECT_TRUE(isOpen("UIAllianceCrossFightSelect"));

    // Accepted: request (true, 1105), the toast, the hub reloads, and only its reply closes.
    ASSERT_TRUE(tap(*s, at(kLineUpChoice, 0) + "/btnDispatch"));
    // The body is a flag byte, 1 for dispatch, then the id in four big-endian bytes: 1105 is 00 00
    // 04 51. The request is compared after the tap, so lastUniqueId() belongs to this request.
    EXPECT_EQ(net->sent().back(),
              alliancetest::allianceRequest(net->lastUniqueId(), 33,
                                            alliancetest::cat({{0x01}, alliancetest::be(1105, 4)})));
    reply(8100, 33);
    EXPECT_EQ(toasts().back(), "派遣成功");
    // A fatal check, because the entry reply given below would otherwise answer a request that was
    // never sent.
    ASSERT_EQ(sentOf(8100, 30), entries + 1);
    EXPECT_TRUE(isOpen("UIAllianceCrossFightSelect"));
    // One player more than before, so the count going from 3 to 4 proves that the open line-up was
    // redrawn from this reply.
    game::sc_AllianceFightEntry after = alliancewartest::warEntry(0, 4);
    after.menkeID = 1105;
    answerEntry(after);
    run(0.5);  // its pop-out
    EXPECT_FALSE(isOpen("UIAllianceCrossFightSelect"));
    EXPECT_EQ(text(*v, "nodeWindow/txtCount"), "参战人数：4");
    EXPECT_EQ(text(*hub_, "nodeWindow/nodeMenke/txtName"),
              "出战门客：" + game::menkeData->menkes.at(1105)->name);

    // Withdraw from a fresh choice: request (false, 1105); a refused reload keeps it open.
    s = openFrom<game::UIAllianceCrossFightSelect>(*v, "nodeWindow/btnDispatch",
                                                   "UIAllianceCrossFightSelect");
    ASSERT_TRUE(s);
    // 1105 is now the dispatched retainer, so the same first row offers withdrawal.
    ASSERT_TRUE(tap(*s, at(kLineUpChoice, 0) + "/btnWithdraw"));
    EXPECT_EQ(net->sent().back(),
              alliancetest::allianceRequest(net->lastUniqueId(), 33,
                                            alliancetest::cat({{0x00}, alliancetest::be(1105, 4)})));
    reply(8100, 33);
    EXPECT_EQ(toasts().back(), "召回成功");
    // The refused reply still carries a body with 3 players. The count staying at 4 shows that the
    // body of a refusal is not applied.
    answerEntry(alliancewartest::warEntry(0, 3), 9960);
    // As long as the wait after the accepted dispatch, so a window about to close would be gone by
    // the check.
    run(0.5);
    EXPECT_TRUE(isOpen("UIAllianceCrossFightSelect"));
    EXPECT_EQ(text(*v, "nodeWindow/txtCount"), "参战人数：4") << "the line-up as it was";
}

TEST_F(AllianceWarLineUpTest, TheBoxWindowOffersUseUntilABoxIsUsedAndMarksThatOne) {
    struct Case {
        std::int32_t used;
        int marked;  // the row showing "已使用", -1 none
    } cases[] = {{0, -1}, {5803, 2}, {5806, 5}, {9999, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 10);
        e.dispatch.usedItems = c.used;
        auto v = openLineUp(e);
        ASSERT_TRUE(v);
        auto b = openFrom<game::UIBase>(*v, "nodeWindow/btnBox", "UIAllianceCrossFightUseBox");
        ASSERT_TRUE(b);
        EXPECT_EQ(text(*b, "nodeWindow/txtTitle"), "盟战锦囊");
        const char* names[] = {"死士锦囊", "鼓舞锦囊", "连胜锦囊", "伏兵锦囊", "嘲讽锦囊", "助威锦囊"};
        for (int i = 0; i < 6; ++i) {
            const std::string row = at(kLineUpBox, i);
            EXPECT_EQ(text(*b, row + "/txtName"), names[i]);
            EXPECT_EQ(text(*b, row + "/txtCount"), "拥有：0");
            // One used box takes the button from all six rows, not just from its own.
            EXPECT_EQ(shown(*b, row + "/btnUse"), c.marked < 0) << i;
            EXPECT_EQ(shown(*b, row + "/txtUsed"), i == c.marked) << i;
        }
        EXPECT_EQ(node(*b, at(kLineUpBox, 6)), nullptr);
        close("UIAllianceCrossFightUseBox");
        close("UIAllianceCrossFightView");
        close("UIAllianceCrossFightPrepare");
    }
}

TEST_F(AllianceWarLineUpTest, UsingABoxSendsItWhateverTheCountAndClosesAfterTheReload) {
    auto v = openLineUp(alliancewartest::warEntry(0, 10));
    ASSERT_TRUE(v);
    auto b = openFrom<game::UIBase>(*v, "nodeWindow/btnBox", "UIAllianceCrossFightUseBox");
    ASSERT_TRUE(b);
    // Row 3 is box 5804. The previous test shows the owned count as 0, and the button must still
    // send the request.
    ASSERT_TRUE(tap(*b, at(kLineUpBox, 3) + "/btnUse"));
    // Unlike a dispatch, the body is the box id alone, without a flag byte.
    EXPECT_EQ(net->sent().back(),
              alliancetest::allianceRequest(net->lastUniqueId(), 35, alliancetest::be(5804, 4)));
    reply(8100, 35, {}, 9963);
    EXPECT_TRUE(isOpen("UIAllianceCrossFightUseBox")) << "refused: stays open";
    ASSERT_TRUE(tap(*b, at(kLineUpBox, 3) + "/btnUse"));
    reply(8100, 35);
    EXPECT_EQ(toasts().back(), "使用成功");
    game::sc_AllianceFightEntry after = alliancewartest::warEntry(0, 10);
    // Two fields carry the box: the one on the dispatch decides what the player may still do, and
    // the one on the member record puts the box name behind that player's name.
    after.dispatch.usedItems = 5804;
    after.dispatch.members[0].usedItems = 5804;
    answerEntry(after);
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceCrossFightUseBox"));
    // warEntry places its players at position 0, so the first visible group is the members' one
    // and 盟友1 is its first row.
    EXPECT_EQ(text(*v, at(kLineUpGroup, 0) + "/nodeRows/nodeRow[0]/txtName"), "盟友1（伏兵锦囊）");
    // menkeID is still 1101 here, so it is the used box that turns the label back from change to
    // dispatch.
    EXPECT_EQ(text(*v, "nodeWindow/btnDispatch/txtName"), "派遣") << "a box used: no more change";
}

}  // namespace
