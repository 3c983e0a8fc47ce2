// What the confidante, item, divine-weapon, in-law, academy and dungeon windows name as a cost, a condition or a count is
// what the sandbox takes, checks and keeps: a standing rank's seats and thresholds, the day's
// favours, the fragment exchange's trade, a new letter's letter item, the in-laws' history of the
// role's own children, the dungeon restore's battle order and the kill list's dates.

#include "e2e/SandboxCallTest.h"

#include "client/message/academy/academyMsgs.h"
#include "client/message/confidante/confidanteMsgs.h"
#include "client/message/fuben/fubenMsgs.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/qingjia/qingjiaMsgs.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using test::Items;
using test::Seen;

using test::fieldsOf;

class SandboxShownCostsTest : public test::SandboxCallTest {
protected:
    host::ByteBuffer rank(std::int32_t sid, std::int16_t standing) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        f.WriteShort(standing);
        return f;
    }
    std::vector<std::vector<std::int32_t>> standings() {
        Seen seen = call(2000, 9);
        EXPECT_EQ(seen.result, 0);
        std::vector<std::vector<std::int32_t>> out;
        for (const auto& holders : fieldsOf<game::sc_getWifeStandingList>(seen.reply).weifenList)
            out.push_back(holders.wifeIdList);
        return out;
    }
    bool logged(const std::string& text) { return server.log().find(text) != std::string::npos; }
};

// A rank is granted only to a confidante whose intimacy and charm reach the rank's row of
// t_wifestanding: 叶知秋 (1211, 90 and 150) is refused 平妻, 1203 (2,500 and 12,000) takes rank 9
// beside 1201 and is refused rank 1; nothing moves on a refusal.
TEST_F(SandboxShownCostsTest, AStandingRankIsGrantedOnlyAtItsIntimacyAndCharm) {
    createRole("ranks", "位分官");
    const auto before = standings();
    ASSERT_EQ(before.size(), 11u);
    EXPECT_EQ(before[8], (std::vector<std::int32_t>{1201})) << "3,200 and 18,000 meet rank 9, not rank 1";
    EXPECT_TRUE(before[0].empty());
    EXPECT_EQ(before[9], (std::vector<std::int32_t>{1202, 1203}));

    Seen refused = call(2000, 8, rank(1211, 2));
    EXPECT_EQ(refused.result, 9992);
    EXPECT_TRUE(logged("1211 is below rank 2")) << server.log();
    refused = call(2000, 8, rank(1203, 1));
    EXPECT_EQ(refused.result, 9992);
    EXPECT_TRUE(logged("1203 is below rank 1"));
    EXPECT_EQ(standings(), before) << "a refusal moves nobody";

    Seen granted = call(2000, 8, rank(1203, 9));
    ASSERT_EQ(granted.result, 0);
    const auto moved = fieldsOf<game::sc_SetWifeStanding>(granted.reply);
    EXPECT_EQ(moved.oldStanding, 10);
    EXPECT_EQ(moved.newStanding, 9);
    const auto after = standings();
    EXPECT_EQ(after[8], (std::vector<std::int32_t>{1201, 1203}));
    EXPECT_EQ(after[9], (std::vector<std::int32_t>{1202}));
}

class SandboxWideShownCostsTest : public SandboxShownCostsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start({"--wide-values"})) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }
};

// 正室 has one seat: while 1201 holds it nobody else is seated there ("(2/1)" never shows); once
// she steps down to 平妻 the seat is free again, for her and for nobody below its condition.
TEST_F(SandboxWideShownCostsTest, AStandingRankSeatsNoMoreThanItsCount) {
    createRole("seats", "位分官");
    ASSERT_EQ(standings()[0], (std::vector<std::int32_t>{1201}));
    EXPECT_EQ(call(2000, 8, rank(1203, 1)).result, 9992);
    EXPECT_TRUE(logged("every seat of rank 1 is held")) << server.log();
    EXPECT_EQ(standings()[0], (std::vector<std::int32_t>{1201}));

    Seen down = call(2000, 8, rank(1201, 2));
    ASSERT_EQ(down.result, 0);
    EXPECT_EQ(fieldsOf<game::sc_SetWifeStanding>(down.reply).newStanding, 2);
    EXPECT_TRUE(standings()[0].empty());
    Seen back = call(2000, 8, rank(1201, 1));
    ASSERT_EQ(back.result, 0);
    EXPECT_EQ(fieldsOf<game::sc_SetWifeStanding>(back.reply).oldStanding, 2);
    EXPECT_EQ(standings()[0], (std::vector<std::int32_t>{1201}));
}

// Every favour counts in the day's favours (daily state 6998), pushed before the reply that the
// detail window answers by showing the count and, up to t_global 251's ten, one intimacy gained:
// the eleventh favour is paid but leaves her intimacy where it was.
TEST_F(SandboxShownCostsTest, AFavourCountsInTheDaysFavoursAndGivesIntimacyUpToTheTenth) {
    createRole("favours", "宠幸官");
    control("gold 100000", "ok gold 100000 1");
    std::int64_t gold = -1;
    for (std::int32_t n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        Seen seen = call(2000, 2, intField(1211));
        ASSERT_EQ(seen.result, 0);
        EXPECT_EQ(seen.states, (std::vector<std::pair<std::int32_t, std::int32_t>>{{6998, n}}));
        const std::int64_t intimacy = fieldsOf<game::sc_ChooseWifePort>(seen.reply).intimacy;
        EXPECT_EQ(intimacy, n <= 10 ? 90 + n : 100);
        ASSERT_EQ(seen.gold.size(), 1u);
        // Her price is ten gold an intimacy she held before the favour.
        if (gold >= 0) {
            EXPECT_EQ(gold - seen.gold.back().second, 10 * (n <= 10 ? 90 + n - 1 : 100));
        }
        gold = seen.gold.back().second;
    }
}

// The exchange trades as its window counts "数量：n / max": a row's fragment and 2,500 gold a
// trade for one chest, refused when the fragments, the gold or the day's five trades (t_global
// 232) fall short, with nothing taken.
TEST_F(SandboxShownCostsTest, TheFragmentExchangeTradesWhatItsWindowCounts) {
    createRole("fragments", "兑换官");
    const auto trade = [this](std::int32_t row, std::int32_t count) {
        return call(4000, 8, twoInts(row, count));
    };
    ASSERT_EQ(held(6101), 30);
    ASSERT_EQ(held(6231), 0);

    // Row 13: one 青龙碎片 (6101) and 2,500 gold for one 初级宝箱 (6231). Four cost 10,000 gold.
    const struct {
        std::int32_t row, count;
        std::int16_t result;
    } refusals[] = {{13, 0, 9998}, {13, 4, 17}, {1, 1, 200}, {999, 1, 9998}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.row * 100 + c.count);
        Seen seen = trade(c.row, c.count);
        EXPECT_EQ(seen.result, c.result);
        nothingMoved(seen);
    }

    Seen traded = trade(13, 3);
    ASSERT_EQ(traded.result, 0);
    EXPECT_EQ(traded.gold, (test::Gold{{0, 8888 - 7500}}));
    EXPECT_EQ(traded.items, (test::ItemPushes{{false, Items{{6101, 3}}}, {true, Items{{6231, 3}}}}));
    const auto awards = fieldsOf<game::sc_ItemAwardReply>(traded.reply).award;
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].itemList, (std::vector<std::int32_t>{6231, 3}));
    EXPECT_EQ(held(6101), 27);
    EXPECT_EQ(held(6231), 3);

    control("gold 100000", "ok gold 100000 1");
    Seen overLimit = trade(13, 3);
    EXPECT_EQ(overLimit.result, 9982) << "three done and three more pass the day's five";
    nothingMoved(overLimit);
    EXPECT_EQ(trade(13, 2).result, 0);
    EXPECT_EQ(trade(13, 1).result, 9982);
    EXPECT_EQ(held(6231), 5);
}

// A new letter takes the one letter item (5725) its prompt names, and without one is refused and
// sent nowhere; an answer to an answerable letter is free.
TEST_F(SandboxShownCostsTest, ANewLetterTakesOneLetterItemAndAnAnswerNone) {
    createRole("letters", "书信官");
    constexpr std::int64_t kSun = 8'000'000'000'201;
    const auto letters = [this] {
        Seen seen = call(2500, 1);
        EXPECT_EQ(seen.result, 0);
        return fieldsOf<game::sc_QingjiaList>(seen.reply).qingjias.at(0).mails;
    };
    const auto write = [this](std::int64_t replyID) {
        host::ByteBuffer f;
        f.WriteLong(kSun);
        f.WriteUTF("亲家近来可好？");
        f.WriteLong(replyID);
        return call(2500, 2, f);
    };
    const auto first = letters();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_TRUE(first[0].reply) << "his first letter may be answered";

    Seen answer = write(first[0].mailID);
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.items.empty()) << "an answer takes no letter item";
    EXPECT_EQ(held(5725), 5);
    for (int i = 0; i < 5; ++i) {
        Seen sent = write(0);
        ASSERT_EQ(sent.result, 0);
        EXPECT_EQ(sent.items, (test::ItemPushes{{false, Items{{5725, 1}}}}));
    }
    EXPECT_EQ(held(5725), 0);
    EXPECT_EQ(letters().size(), 9u);
    Seen refused = write(0);
    EXPECT_EQ(refused.result, 200);
    nothingMoved(refused);
    EXPECT_EQ(letters().size(), 9u) << "a refused letter is not sent";
}

// The seeded history tells of the role's own grown child 钱穆, cared for by the in-law's
// confidante, his total after the care the one the children list gives him.
TEST_F(SandboxShownCostsTest, TheInLawsHistoryTellsOfTheRolesOwnChildAsTheChildrenListHasHim) {
    createRole("history", "亲家官");
    Seen list = call(2500, 1);
    ASSERT_EQ(list.result, 0);
    const auto histories = fieldsOf<game::sc_QingjiaList>(list.reply).qingjias.at(0).histores;
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[0].childname, "钱穆");
    EXPECT_EQ(histories[0].isagree, 2) << "refused";
    EXPECT_EQ(histories[1].fathername, "孙侍郎");
    EXPECT_EQ(histories[1].childname, "钱穆");
    EXPECT_EQ(histories[1].wifename, "苏婉");
    EXPECT_EQ(histories[1].isagree, 1);
    EXPECT_EQ(histories[1].addpower, 1200);
    EXPECT_EQ(histories[1].afterpower, 4000);

    Seen children = call(5000, 0);
    ASSERT_EQ(children.result, 0);
    std::int64_t total = -1;
    for (const auto& c : fieldsOf<game::sc_Children_List>(children.reply).chlidrenlist)
        if (c.name == "钱穆") total = c.fight + c.intelligence + c.politics + c.charm;
    EXPECT_EQ(total, 4000);
}

// The restore asks "是否消耗出战令×1" and takes that battle order (5712): without one it is
// refused and the retainer stays spent; with one the order goes and the retainer strikes again.
TEST_F(SandboxShownCostsTest, TheDungeonRestoreTakesOneBattleOrder) {
    createRole("restore", "副本官");
    ASSERT_EQ(server.control("dungeon 12:30").value_or(""), "ok dungeon 12:30");
    host::ByteBuffer token;
    token.WriteShort(2);
    token.WriteInt(1101);
    ASSERT_EQ(call(1500, 3, intField(1101)).result, 0);
    EXPECT_EQ(call(1500, 3, intField(1101)).result, 9971) << "spent";

    Seen refused = call(1500, 8, token);
    EXPECT_EQ(refused.result, 200);
    nothingMoved(refused);
    EXPECT_EQ(call(1500, 3, intField(1101)).result, 9971) << "still spent";

    control("item 5712 1", "ok item 5712 1 1");
    Seen restored = call(1500, 8, token);
    ASSERT_EQ(restored.result, 0);
    EXPECT_EQ(restored.items, (test::ItemPushes{{false, Items{{5712, 1}}}}));
    EXPECT_EQ(fieldsOf<game::sc_WarZone_UseToken>(restored.reply).sid, 1101);
    EXPECT_EQ(held(5712), 0);
    EXPECT_EQ(call(1500, 3, intField(1101)).result, 0) << "restored";
    EXPECT_EQ(call(1500, 8, token).result, 200) << "no order left";
}

// The kill list's earlier kills lie in the sandbox's own past (its clock the real one here):
// yesterday's and the day before's boss phases, half an hour in, 20:30 UTC.
TEST_F(SandboxShownCostsTest, TheDungeonsKillListIsDatedFromTheSandboxsClock) {
    createRole("kills", "副本官");
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Seen seen = call(1500, 5);
    ASSERT_EQ(seen.result, 0);
    const auto kills = fieldsOf<game::sc_WarZone_GetWarRank>(seen.reply).killranklist;
    ASSERT_EQ(kills.size(), 2u);
    const std::int64_t yesterday = (now / 86'400 - 1) * 86'400;
    EXPECT_EQ(kills[0].value, (yesterday + 20 * 3600 + 1800) * 1000);
    EXPECT_EQ(kills[1].value, (yesterday - 86'400 + 20 * 3600 + 1800) * 1000);
}

// The academy's create panel shows a room's cost as one 翰林令 (5716) and the protect
// confirmation names one 黄马褂 (5724): each is taken with its push, and a protection without the
// item is refused with nothing taken.
TEST_F(SandboxShownCostsTest, TheAcademysRoomAndDeskProtectionTakeTheItemTheirPanelsName) {
    createRole("academy", "翰林官");
    ASSERT_EQ(held(5716), 1);
    ASSERT_EQ(held(5724), 1);
    Seen list = call(2200, 1);
    ASSERT_EQ(list.result, 0);
    const auto rooms = fieldsOf<game::sc_hanlinGetList>(list.reply).teams;
    ASSERT_FALSE(rooms.empty());
    host::ByteBuffer seat;
    seat.WriteLong(rooms.front().teamID);
    seat.WriteByte(3);  // the fourth desk, free
    Seen seated = call(2200, 5, seat);
    ASSERT_EQ(seated.result, 0);
    EXPECT_TRUE(seated.items.empty()) << "a free desk costs nothing";

    Seen protectedDesk = call(2200, 7);
    ASSERT_EQ(protectedDesk.result, 0);
    EXPECT_EQ(protectedDesk.items, (std::vector<std::pair<bool, Items>>{{false, {{5724, 1}}}}));
    EXPECT_EQ(held(5724), 0);
    Seen refused = call(2200, 7);
    EXPECT_EQ(refused.result, 200) << "no yellow jacket left";
    nothingMoved(refused);
}

TEST_F(SandboxShownCostsTest, AnAcademyRoomTakesTheTokenItsCreatePanelShows) {
    createRole("room", "开馆官");
    ASSERT_EQ(held(5716), 1);
    Seen created = call(2200, 3);
    ASSERT_EQ(created.result, 0);
    EXPECT_EQ(created.items, (std::vector<std::pair<bool, Items>>{{false, {{5716, 1}}}}));
    EXPECT_EQ(held(5716), 0);
}

// A divine weapon whose fragments the detail window counts as gathered ("已集齐20个青龙碎片") is
// activated for those twenty: the weapon comes at level 0 and grade 1, belongs to its retainer and
// stays in the item list; a second activation, or one short of the fragments, takes nothing.
TEST_F(SandboxShownCostsTest, ADivineWeaponIsActivatedForTheFragmentsItsDetailCounts) {
    createRole("weapons", "神兵官");
    ASSERT_EQ(held(6101), 30);
    Seen activated = call(4100, 11, intField(1001));
    ASSERT_EQ(activated.result, 0);
    EXPECT_EQ(activated.items, (std::vector<std::pair<bool, Items>>{{false, {{6101, 20}}}}));
    EXPECT_EQ(held(6101), 10);
    const game::p_equipment weapon = fieldsOf<game::sc_Holy_Synthesis>(activated.reply).equipment;
    EXPECT_EQ(weapon.sid, 1001);
    EXPECT_EQ(weapon.level, 0);
    EXPECT_EQ(weapon.grade, 1);
    EXPECT_EQ(weapon.userId, 1101);

    Seen list = call(4000, 1);
    ASSERT_EQ(list.result, 0);
    const auto equips = fieldsOf<game::sc_GET_ITEMS>(list.reply).equips;
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips.front().id, weapon.id);

    Seen again = call(4100, 11, intField(1001));
    EXPECT_EQ(again.result, 9998) << "held already";
    nothingMoved(again);
    Seen short_ = call(4100, 11, intField(1002));
    EXPECT_EQ(short_.result, 200) << "no 丈八蛇矛 fragment held";
    nothingMoved(short_);
    EXPECT_EQ(held(6101), 10);
}

// A divine weapon's level step takes the black iron its detail window quotes (8 at level 0, 10 at
// level 1, 12,625 for the hundred levels of grade 1, 71 at level 1 of grade 2), one level a step up
// to the level cap of 100; the grade step waits for that cap and at grade 1 costs nothing; a step
// short of iron, beyond a cap or on a weapon not held takes nothing.
TEST_F(SandboxShownCostsTest, ADivineWeaponsLevelAndGradeStepsTakeWhatItsDetailQuotes) {
    createRole("weaponsteps", "神兵升级官");
    Seen activated = call(4100, 11, intField(1001));
    ASSERT_EQ(activated.result, 0);
    const std::int64_t id = fieldsOf<game::sc_Holy_Synthesis>(activated.reply).equipment.id;
    host::ByteBuffer weapon;
    weapon.WriteLong(id);
    host::ByteBuffer oneLevel;
    oneLevel.WriteLong(id);
    oneLevel.WriteInt(1);
    const auto levelUp = [&] { return call(4100, 1, oneLevel); };
    const auto gradeUp = [&] { return call(4100, 2, weapon); };

    control("item 6201 7", "ok item 6201 7 1");
    Seen short_ = levelUp();
    EXPECT_EQ(short_.result, 200) << "level 0 costs 8";
    nothingMoved(short_);
    Seen early = gradeUp();
    EXPECT_EQ(early.result, 9998) << "below the level cap";
    nothingMoved(early);

    control("item 6201 1", "ok item 6201 1 1");
    Seen first = levelUp();
    ASSERT_EQ(first.result, 0);
    EXPECT_EQ(fieldsOf<game::sc_EquipUp_Level>(first.reply).newlevel, 1);
    EXPECT_EQ(first.items, (std::vector<std::pair<bool, Items>>{{false, {{6201, 8}}}}));
    control("item 6201 10", "ok item 6201 10 1");
    Seen second = levelUp();
    ASSERT_EQ(second.result, 0);
    EXPECT_EQ(second.items, (std::vector<std::pair<bool, Items>>{{false, {{6201, 10}}}}));
    EXPECT_EQ(held(6201), 0);

    control("item 6201 12607", "ok item 6201 12607 1");
    std::int32_t level = 2;
    for (; level < 100; ++level) {
        Seen step = levelUp();
        ASSERT_EQ(step.result, 0) << "level " << level;
        EXPECT_EQ(fieldsOf<game::sc_EquipUp_Level>(step.reply).newlevel, level + 1);
    }
    EXPECT_EQ(held(6201), 0) << "the hundred levels of grade 1 cost 12,625";
    control("item 6201 300", "ok item 6201 300 1");
    Seen capped = levelUp();
    EXPECT_EQ(capped.result, 9998) << "at the level cap";
    nothingMoved(capped);

    Seen graded = gradeUp();
    ASSERT_EQ(graded.result, 0);
    EXPECT_EQ(fieldsOf<game::sc_EquipUp_Grade>(graded.reply).newgrade, 2);
    EXPECT_TRUE(graded.items.empty()) << "grade 1's couples ask 0 and 0";
    const auto equips = fieldsOf<game::sc_GET_ITEMS>(call(4000, 1).reply).equips;
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips.front().level, 1);
    EXPECT_EQ(equips.front().grade, 2);
    Seen again = gradeUp();
    EXPECT_EQ(again.result, 9998) << "level 1 is below the cap again";
    nothingMoved(again);

    Seen next = levelUp();
    ASSERT_EQ(next.result, 0);
    EXPECT_EQ(next.items, (std::vector<std::pair<bool, Items>>{{false, {{6201, 71}}}}));
    EXPECT_EQ(held(6201), 229);

    host::ByteBuffer stranger;
    stranger.WriteLong(id + 1);
    stranger.WriteInt(1);
    Seen notHeld = call(4100, 1, stranger);
    EXPECT_EQ(notHeld.result, 9998);
    nothingMoved(notHeld);
}

}  // namespace
