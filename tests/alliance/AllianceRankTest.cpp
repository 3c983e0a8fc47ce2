// The alliance ranking window (the power tab's rows, own lines and apply buttons; the war tab) and
// the alliance info card, opened from the ranking, the main screen and the outside screen.

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/alliance/UIAllianceInfo.h"
#include "client/ui/alliance/UIAllianceMain.h"
#include "client/ui/alliance/UIAllianceOutside.h"
#include "client/ui/alliance/UIAllianceRank.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace {

using alliancetest::member;

// The argument sent is the place the reply carries. The rows do not show it, as the window numbers
// the listed entries itself; it appears only in the own line of an alliance whose entry is left
// out.
game::p_alliance_rank rank(std::int64_t id, std::string name, std::string leader, std::int32_t sent,
                           std::int32_t members, std::int64_t power, std::int32_t level) {
    game::p_alliance_rank r;
    r.id = id;
    r.allianceName = std::move(name);
    r.leaderName = std::move(leader);
    r.rank = sent;
    r.memberCount = members;
    r.power = power;
    r.level = level;
    return r;
}

// No place is given here: the war tab takes it from the entry's position in the list.
game::p_alliance_rank_fight fightRow(std::int64_t id, std::string name, std::int32_t area,
                                     std::int32_t score) {
    game::p_alliance_rank_fight r;
    r.id = id;
    r.allianceName = std::move(name);
    r.area = area;
    r.score = score;
    return r;
}

// Seven power entries, three of them not listed (no leader, no name, level 0), and four war entries.
game::sc_AlliancePowerRank rankings() {
    game::sc_AlliancePowerRank r;
    // The fifth id is 2^53 + 1, which a double would round to 9007199254740992, so an id that
    // passed through floating point would no longer match. Its sent place is 5, but with the
    // second and fourth entries left out it is listed third.
    r.ranks = {rank(101, "凌云阁", "萧远山", 1, 8, 9876543210LL, 5),
               rank(102, "逍遥派", "", 2, 0, 500, 3),
               rank(103, "醉仙楼", "段正淳", 3, 12, 123456789, 2),
               rank(104, "", "某人", 4, 5, 400, 4),
               rank(9007199254740993LL, "天机阁", "黄药师", 5, 3, 9999, 1),
               rank(106, "听雨轩", "林朝英", 6, 20, 12000, 4),
               rank(107, "归隐山庄", "王重阳", 7, 1, 10, 0)};
    // The ids differ from the power entries' even where the names agree, so an alliance listed in
    // one ranking is not found by its id in the other.
    r.ranks_fight = {fightRow(201, "凌云阁", 7, 3200), fightRow(202, "醉仙楼", 12, 2800),
                     fightRow(203, "天机阁", 3, 2500), fightRow(204, "听雨轩", 9, 100)};
    // The own entry has no id and no name. The war tab must therefore take the alliance's name
    // from the model and its place from the list, while the server 7 and the score 3200 come from
    // here.
    r.ranks_fight_my = fightRow(0, "", 7, 3200);
    return r;
}

// Writes the reply in the order it is read: the power entries behind a 16-bit count, the war
// entries behind theirs, then the own war entry. isCrossFight is not among these bytes; tests that
// need it set it on the record and open the window directly.
void writeRankings(host::ByteBuffer& b, const game::sc_AlliancePowerRank& r) {
    b.WriteShort(static_cast<std::int16_t>(r.ranks.size()));
    for (const auto& x : r.ranks) game::wire::write(b, x);
    b.WriteShort(static_cast<std::int16_t>(r.ranks_fight.size()));
    for (const auto& x : r.ranks_fight) game::wire::write(b, x);
    game::wire::write(b, r.ranks_fight_my);
}

// Sets the player's membership in the model and opens the ranking from a ready record, without a
// request. The last test of the group goes through the request and its reply instead.
class AllianceRankTest : public alliancetest::AllianceTest {
protected:
    // The player in the alliance of this id (a deputy), or outside any when id is 0.
    void belongTo(std::int64_t id) {
        if (id == 0) return hold(0, game::p_alliance{});
        game::p_alliance a = alliancetest::alliance(3, 2);
        a.id = id;
        // The name differs from those in the rankings, so an own line that showed the ranking
        // entry's name instead of the model's would be noticed.
        a.name = "本盟名";
        hold(1, a);
    }
    static bool cellShown(engine::GameObject* cell, const char* path) {
        // The path has to name a node of the cell, since the result of find is used at once.
        return cell->find(path)->activeSelf();
    }

    // crossFight picks the tab the window starts on: false for the power rows, true for the war
    // rows.
    std::shared_ptr<game::UIAllianceRank> openRank(bool crossFight = false) {
        game::sc_AlliancePowerRank r = rankings();
        r.isCrossFight = crossFight;
        return open<game::UIAllianceRank>("UIAllianceRank", game::makeArgs(r));
    }
};

TEST_F(AllianceRankTest, PowerRowsLeaveOutTheIncompleteEntriesAndAreNumberedWithoutGaps) {
    belongTo(0);
    auto w = openRank();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodePower"));
    EXPECT_FALSE(shown(*w, "nodeFight"));
    // Power is shortened from 10,000 up and cut, not rounded: 123456789 is 1.23456789亿 and shows
    // 1.234, where rounding would give 1.235. 9999 stays whole, and 12000 shows 1.2万 without
    // trailing zeros. The member limit follows the level: 11, 14, 20 and 23 for levels 1, 2, 4 and
    // 5. The first three places have a medal and an empty place text, and from the fourth on it is
    // the other way round.
    struct Row {
        const char* name;
        const char* leader;
        const char* power;
        const char* members;
        bool medal;
        const char* place;
    } expected[] = {{"【凌云阁】", "盟主：萧远山", "势力：98.765亿", "成员：8/23", true, ""},
                    {"【醉仙楼】", "盟主：段正淳", "势力：1.234亿", "成员：12/14", true, ""},
                    {"【天机阁】", "盟主：黄药师", "势力：9999", "成员：3/11", true, ""},
                    {"【听雨轩】", "盟主：林朝英", "势力：1.2万", "成员：20/20", false, "4"}};
    // The second pass reads the rows again after a trip to the war tab, which would show rows
    // doubled, lost or numbered on from the first drawing.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first drawn" : "after the war tab and back");
        const auto cells = rows(*w, "nodePower/listPower");
        // The expected rows are indexed by the cell's number, so a fifth cell would read past the
        // array.
        ASSERT_EQ(cells.size(), 4u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(cellText(cells[i], "btnName/txtName"), expected[i].name);
            EXPECT_EQ(cellText(cells[i], "txtLeader"), expected[i].leader);
            EXPECT_EQ(cellText(cells[i], "txtPower"), expected[i].power);
            EXPECT_EQ(cellText(cells[i], "txtMembers"), expected[i].members);
            EXPECT_EQ(cellShown(cells[i], "imgRank"), expected[i].medal);
            EXPECT_EQ(cellText(cells[i], "txtRank"), expected[i].place);
            EXPECT_EQ(cellText(cells[i], "btnApply/txtName"), "申请加入");
        }
        w->getCom<host::UITabs>("tabs")->select(1);
        w->getCom<host::UITabs>("tabs")->select(0);
    }
    // By now the tabs have gone over and back twice. 8100, 3 is the ranking's request, as its
    // reply in the last test shows.
    EXPECT_EQ(sentOf(8100, 3), 0u) << "the tabs send nothing";
}

// The own lines depend on the model's alliance id. Id 9007199254740993 was sent as 5 but stands
// third among the rows, so its place is 3. Id 102 has no leader and no row, so its sent place 2 is
// shown. Id 999 is nowhere in the list and counts as unranked.
TEST_F(AllianceRankTest, OwnLinesAndApplyButtonsFollowTheModelsAlliance) {
    struct Case {
        const char* what;
        std::int64_t own;
        const char* alliance;
        const char* place;
        // Holds for all the rows alike: only a player without an alliance can apply.
        bool apply;
    } cases[] = {
        {"outside any alliance", 0, "我的联盟：暂无联盟", "我的排名：未上榜", true},
        {"listed: its place among the rows, not the one sent", 9007199254740993LL, "我的联盟：本盟名",
         "我的排名：3", false},
        {"left out: the place it was sent with", 102, "我的联盟：本盟名", "我的排名：2", false},
        {"not in the ranking", 999, "我的联盟：本盟名", "我的排名：未上榜", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Membership is set before the window opens, and the window is closed at the end of the
        // case, so no case sees the lines drawn for the one before.
        belongTo(c.own);
        auto w = openRank();
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "nodePower/txtMyAlliance"), c.alliance);
        EXPECT_EQ(text(*w, "nodePower/txtMyRank"), c.place);
        for (engine::GameObject* cell : rows(*w, "nodePower/listPower"))
            EXPECT_EQ(cellShown(cell, "btnApply"), c.apply) << cellText(cell, "btnName/txtName");
        close("UIAllianceRank");
    }
}

TEST_F(AllianceRankTest, AnAcceptedApplicationHidesItsRowsButtonAndARefusedOneKeepsIt) {
    belongTo(0);
    auto w = openRank();
    ASSERT_TRUE(w);
    auto cells = rows(*w, "nodePower/listPower");
    ASSERT_EQ(cells.size(), 4u);
    // Cells count listed rows only: cell 1 is entry 103, as 102 is left out, and cell 2 is the
    // entry with the large id.
    ASSERT_TRUE(test::probeTap(*w, "btnApply", cells[1]));
    auto sent = net->findSent(8100, 5);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadLong(), 103);
    // A refusal must not mark the row. Cell 1 is looked at again after the next application
    // succeeds, in case the success is credited to the earlier request.
    reply(8100, 5, {}, 9974);
    EXPECT_TRUE(cellShown(cells[1], "btnApply")) << "refused";

    ASSERT_TRUE(test::probeTap(*w, "btnApply", cells[2]));
    // Not 103, so this is the second request, and the id has travelled with all its 64 bits.
    EXPECT_EQ(net->fields(*net->findSent(8100, 5)).ReadLong(), 9007199254740993LL);
    // The accepting reply has no body and names no alliance, so the window has to remember which
    // row it asked for.
    reply(8100, 5);
    EXPECT_EQ(toasts().back(), "申请已发送，请等待对方审核");
    EXPECT_FALSE(cellShown(cells[2], "btnApply"));
    EXPECT_TRUE(cellShown(cells[1], "btnApply"));
    w->getCom<host::UITabs>("tabs")->select(1);
    w->getCom<host::UITabs>("tabs")->select(0);
    // Fetched again because the tab change rebuilds the list, and the old pointers need not belong
    // to the rows now shown.
    cells = rows(*w, "nodePower/listPower");
    EXPECT_FALSE(cellShown(cells[2], "btnApply")) << "rebuilt rows keep the application";
    EXPECT_TRUE(cellShown(cells[0], "btnApply"));
}

// The own place is found by id in the war list: 204 is its fourth entry, which gives 4. Both 999
// and a player without an alliance come out as unranked.
TEST_F(AllianceRankTest, TheWarTabShowsItsRowsAndTheOwnWarEntry) {
    struct Case {
        const char* what;
        std::int64_t own;
        const char* alliance;
        const char* place;
    } cases[] = {
        {"outside any alliance", 0, "本盟：暂无联盟", "排名：未上榜"},
        {"fourth in the war ranking", 204, "本盟：本盟名", "排名：4"},
        {"absent from the war ranking", 999, "本盟：本盟名", "排名：未上榜"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        belongTo(c.own);
        auto w = openRank(true);
        ASSERT_TRUE(w);
        EXPECT_FALSE(shown(*w, "nodePower"));
        EXPECT_TRUE(shown(*w, "nodeFight"));
        EXPECT_EQ(text(*w, "nodeFight/txtMyAlliance"), c.alliance);
        EXPECT_EQ(text(*w, "nodeFight/txtMyRank"), c.place);
        // The same in every case, even outside any alliance: server and score are read from the
        // reply's own war entry, whatever the model holds.
        EXPECT_EQ(text(*w, "nodeFight/txtMyServer"), "区服：7服");
        EXPECT_EQ(text(*w, "nodeFight/txtMyScore"), "积分：3200");
        close("UIAllianceRank");
    }
    auto w = openRank(true);
    EXPECT_EQ(text(*w, "nodeFight/nodeHead/txtRank"), "排名");
    EXPECT_EQ(text(*w, "nodeFight/nodeHead/txtName"), "联盟名称");
    EXPECT_EQ(text(*w, "nodeFight/nodeHead/txtServer"), "区服");
    EXPECT_EQ(text(*w, "nodeFight/nodeHead/txtScore"), "积分");
    const auto cells = rows(*w, "nodeFight/listFight");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cellText(cells[0], "txtName"), "凌云阁");
    EXPECT_EQ(cellText(cells[0], "txtServer"), "7服");
    EXPECT_EQ(cellText(cells[0], "txtScore"), "3200");
    // The third place still has a medal, with a picture of its own, and leaves the text empty; the
    // fourth is the first to show a number.
    EXPECT_EQ(cells[2]->find("imgRank")->getComponent<engine::Image>()->sprite, "com_paihang003");
    EXPECT_EQ(cellText(cells[2], "txtRank"), "");
    EXPECT_FALSE(cellShown(cells[3], "imgRank"));
    EXPECT_EQ(cellText(cells[3], "txtRank"), "4");
    EXPECT_EQ(cellText(cells[3], "txtName"), "听雨轩");
}

TEST_F(AllianceRankTest, ANameOpensThatAlliancesCardWithItsMembersInTheRecordsOrder) {
    belongTo(0);
    auto w = openRank();
    ASSERT_TRUE(w);
    // Cell 1 is entry 103, since the incomplete 102 has no row.
    ASSERT_TRUE(test::probeTap(*w, "btnName", rows(*w, "nodePower/listPower")[1]));
    auto sent = net->findSent(8100, 2);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadLong(), 103);
    // The record answers with the helper's alliance name, not that of the row tapped, so the
    // card's title shows that it is drawn from the reply and not from the ranking.
    game::p_alliance other =
        alliancetest::alliance(5, 0, {member(11, "萧远山", 3), member(12, "段誉", 2), member(13, "阿朱", 1)});
    // The helper's own row comes first and has position 0. A plain member standing before the
    // leader shows that the card keeps the record's order and does not sort by position.
    other.members.front().name = "乔峰";
    // Large enough to be shortened in the ranking, yet the card writes it out in full; the
    // alliance's money on the same card is shortened.
    other.power = 123456789012LL;
    other.qq = "12345678";
    reply(8100, 2, [&](host::ByteBuffer& b) { game::wire::write(b, other); });
    frame();
    auto card = game::uiMgr->findWindow("UIAllianceInfo");
    ASSERT_TRUE(card);
    // The count 4/23 is the helper's row plus the three members given, against the limit for level
    // 5.
    const std::pair<const char*, const char*> lines[] = {
        {"txtName", "凌云阁（5级）"},       {"txtExp", "联盟经验：4500/400000"},
        {"txtMoney", "联盟财富：98.765亿"}, {"txtPower", "联盟势力：123456789012"},
        {"txtQQ", "QQ群：12345678"},        {"txtNotice", "欢迎加入"},
        {"txtMembers", "成员：4/23"},       {"txtColName", "名字"},
        {"txtColPosition", "职位"}};
    for (const auto& [path, expected] : lines) EXPECT_EQ(text(*card, path), expected) << path;
    const auto cells = rows(*card, "listMember");
    ASSERT_EQ(cells.size(), 4u);
    const std::pair<const char*, const char*> members[] = {
        {"乔峰", "成员"}, {"萧远山", "盟主"}, {"段誉", "副盟主"}, {"阿朱", "精英"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cellText(cells[i], "txtName"), members[i].first);
        EXPECT_EQ(cellText(cells[i], "txtPosition"), members[i].second);
    }
    // One event has to close both windows, the card and the ranking beneath it.
    game::eventMgr->broadcastEvent(game::EventType::ClearAlliance);
    frame();
    EXPECT_FALSE(isOpen("UIAllianceInfo"));
    EXPECT_FALSE(isOpen("UIAllianceRank"));
}

TEST_F(AllianceRankTest, TheScreensButtonsAskAndOpenTheRankingAndTheOwnCard) {
    hold(1, alliancetest::alliance(5, 2));
    auto main = open<game::UIAllianceMain>("UIAllianceMain");
    ASSERT_TRUE(main);
    // No reply is given here: the own card opens from what the model already holds.
    ASSERT_TRUE(tap(*main, "btnLevel"));
    frame();
    auto card = game::uiMgr->findWindow("UIAllianceInfo");
    ASSERT_TRUE(card);
    EXPECT_EQ(text(*card, "txtMoney"), "联盟财富：98.765亿");
    close("UIAllianceInfo");
    // The ranking button belongs to the group this switch brings in, so it is tapped only once the
    // slides are over.
    ASSERT_TRUE(tap(*main, "btnFigure"));
    run(0.7);  // the switch's slides
    ASSERT_TRUE(tap(*main, "nodeButtons/btnRank"));
    EXPECT_FALSE(isOpen("UIAllianceRank")) << "opened with the reply";
    // Here the rankings are written to bytes and read back, and the same four of the seven entries
    // must be left.
    reply(8100, 3, [](host::ByteBuffer& b) { writeRankings(b, rankings()); });
    frame();
    auto w = game::uiMgr->findWindow("UIAllianceRank");
    ASSERT_TRUE(w);
    EXPECT_EQ(rows(*w, "nodePower/listPower").size(), 4u);
    // This event closes the ranking by itself, with the main screen still open behind it.
    game::eventMgr->broadcastEvent(game::EventType::AllianceJoinCloseRank);
    frame();
    EXPECT_FALSE(isOpen("UIAllianceRank"));
    close("UIAllianceMain");

    // The same request from the outside screen. The player is taken out of the alliance first, so
    // the own line must say there is none.
    belongTo(0);
    auto outside = open<game::UIAllianceOutside>("UIAllianceOutside");
    ASSERT_TRUE(outside);
    ASSERT_TRUE(tap(*outside, "btnRank"));
    reply(8100, 3, [](host::ByteBuffer& b) { writeRankings(b, rankings()); });
    frame();
    w = game::uiMgr->findWindow("UIAllianceRank");
    ASSERT_TRUE(w);
    // The reply's bytes hold no cross-fight mark, so the ranking starts on its power tab.
    EXPECT_TRUE(shown(*w, "nodePower"));
    EXPECT_EQ(text(*w, "nodePower/txtMyAlliance"), "我的联盟：暂无联盟");
}

}  // namespace
