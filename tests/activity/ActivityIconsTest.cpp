// The residence's activity strip as the store builds it: its order, which families give one
// icon or one per activity, the red dots, the cards, the packs and the fixed tail.
#include "activity/ActivityTestSupport.h"

#include "client/dataConfig/tables.h"
#include "client/gameData/activity/activityIcons.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/playerGlobals.h"

#include <cmath>
#include <sstream>

namespace activitytest {
namespace {

// The fixture silences every icon that depends on the player's own state, so a test starts from
// the strip "-102 503 -121 -110 -111 -112" and each further id in an expectation comes from what
// that test switched on.
class ActivityIcons : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // Nothing of the paid side or the welfare hub is due: next-day gift taken, first-charge
        // gift claimed, month and year card bought just now, every VIP reward claimed.
        store().setPlayerStatesByKey(10033, 1);
        store().setPlayerStatesByKey(10025, 1);
        // A card's state is its purchase time in seconds, cut to 32 bits, and the card holds for
        // 30 days from it, so the current server time means a fresh card.
        store().setPlayerStatesByKey(10023, static_cast<std::int32_t>(store().serverTime));
        store().setPlayerStatesByKey(10024, static_cast<std::int32_t>(store().serverTime));
        // A VIP reward's state key is 19000 plus its row key: row 109 is tracked under 19109, the
        // key a later test reopens. One unclaimed row would keep the VIP entry on the strip.
        for (const auto& row : game::t_fuli->rows())
            if (row.getText("rootNodeName") == "nodeVip")
                store().setPlayerStatesByKey(19000 + static_cast<int>(row.key()), 1);
    }

    // The strip as text: ids in order, "*" after a red one, "V" for the VIP rewards entry.
    static std::string strip() {
        std::ostringstream out;
        for (const game::ActivityIconEntry& e : game::activityIcons::getAllActivityIconData()) {
            // The position is 0 until the first entry is written, so spaces fall only between
            // entries and the text compares exactly.
            if (out.tellp() > 0) out << ' ';
            // Both flags are needed for "V"; an entry with just one of them prints its id. The VIP
            // entry's own id therefore never reaches an expectation.
            if (e.isConst && e.isXianshiVip)
                out << 'V';
            else
                out << e.activityId;
            if (e.isRedTip) out << '*';
        }
        return out.str();
    }
};

// Builds an entry for any family that has sid and curState. The flag lands only in types with a
// cangetrankaward member; for the others it is dropped without an error.
template <class Entry>
Entry entry(std::int32_t sid, std::int16_t state, bool flag = false) {
    Entry e;
    e.sid = sid;
    e.curState = state;
    if constexpr (requires { e.cangetrankaward; }) e.cangetrankaward = flag;
    return e;
}

TEST_F(ActivityIcons, TheStripFollowsItsFixedOrder) {
    // The tail closes every expected strip here. -102 stays out of it because the login,
    // multiple-award, group purchase and camp war icons come between the two.
    const std::string tail = "503 -121 -110 -111 -112";
    struct Case {
        const char* name;
        std::function<void(game::ActivityLists&)> lists;
        std::string expected;
    } cases[] = {
        {"nothing running", [](auto&) {}, "-102 " + tail},
        {"every family running",
         [](game::ActivityLists& d) {
             // Punishments give one icon each: 1 is red by its flag, 2 shows in state 2, and 3
             // gives nothing in state 0 although its flag is set.
             d.chengfalist = {chengfaEntry(1, 1, true), chengfaEntry(2, 2), chengfaEntry(3, 0, true)};
             d.awardlist = {rankEntry(201, 1)};
             d.recruitlist = {rankEntry(300, 1, 0, true), rankEntry(301, 2)};
             // The rank rush gives a single icon with the last running entry's id but a dot from
             // either: 107 has the flag, 108 does not, and the strip reads "108*".
             d.ranklist = {rankEntry(107, 1, 0, true), rankEntry(108, 2)};
             d.allianceranklist = {rankEntry(110, 1)};
             d.explorefightlist = {chengfaEntry(1101, 1)};
             // Charge entries also share one icon, but under the first id: the flag of 401 turns
             // 400 red.
             d.chargelist = {rankEntry(400, 1), rankEntry(401, 1, 0, true)};
             d.jijinList = {entry<game::p_jijin_activity>(1201, 1)};
             d.serverActivityList = {rankEntry(1302, 5), rankEntry(1310, 1)};
             d.festivalchargelist = {rankEntry(1501, 1)};
             d.festivalgolduselist = {rankEntry(1701, 2)};
             d.loginlist = {rankEntry(1601, 1, 0, true)};
             game::p_multiple_award_charge_activity festival =
                 entry<game::p_multiple_award_charge_activity>(1800, 1);
             festival.namestr = "元旦充值";
             d.multipleawardchargelist = {festival};
             d.grouppurchaselist = {entry<game::p_grouppurchase_activity>(2101, 1)};
             d.battlecitylist = {entry<game::p_battlecity_activity>(2201, 6)};
         },
         "1* 2 201 300* 301 108* 110 1101 400* 1201 1302 1310 1501 1701 -102 1601* 1800 2101 2201 " + tail},
        {"ended and unstarted entries give nothing",
         [](game::ActivityLists& d) {
             // The flag on 107 checks that an ended entry leaves no dot behind as well as no icon.
             d.ranklist = {rankEntry(107, 3, 0, true), rankEntry(108, 0)};
             d.serverActivityList = {rankEntry(1302, 3), rankEntry(1310, 3)};
             d.battlecitylist = {entry<game::p_battlecity_activity>(2201, 0)};
         },
         "-102 " + tail},
        {"the contest alone in phase 5, apart from the cross-server icon",
         [](game::ActivityLists& d) {
             d.serverActivityList = {rankEntry(1310, 5, 0, true), rankEntry(1302, 3)};
         },
         "1310* -102 " + tail},
        {"a fund's dot is its last running entry's own",
         [](game::ActivityLists& d) {
             // Unlike the rank rush, an earlier entry's flag does not carry over: 1201 has it, yet
             // the icon is 1202 without a dot.
             d.jijinList = {entry<game::p_jijin_activity>(1201, 1, true),
                            entry<game::p_jijin_activity>(1202, 1)};
         },
         "1202 -102 " + tail},
        {"the camp war in phase 3 still shows",
         [](game::ActivityLists& d) {
             // State 3 removes rank rush and cross-server entries, but the camp war keeps its icon
             // there, and its reward flag still makes it red.
             game::p_battlecity_activity war = entry<game::p_battlecity_activity>(2201, 3);
             war.cangetrankaward = true;
             d.battlecitylist = {war};
         },
         "-102 2201* " + tail},
    };
    for (const Case& c : cases) {
        // Emptying the lists first keeps one case's activities out of the next, since all cases
        // fill the same store.
        lists() = {};
        c.lists(lists());
        EXPECT_EQ(strip(), c.expected) << c.name;
    }
}

TEST_F(ActivityIcons, TheFestivalAndGroupEntriesCarryTheServersName) {
    game::p_multiple_award_charge_activity festival = entry<game::p_multiple_award_charge_activity>(1800, 1);
    festival.namestr = "元旦充值";
    game::p_grouppurchase_activity group = entry<game::p_grouppurchase_activity>(2101, 2);
    group.name = "新春团购";
    lists().multipleawardchargelist = {festival};
    lists().grouppurchaselist = {group};
    // The two messages name their text differently, namestr and name, but both must arrive in the
    // icon's name, in strip order. Entries without a name are skipped.
    std::vector<std::string> names;
    for (const auto& e : game::activityIcons::getAllActivityIconData())
        if (!e.name.empty()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"元旦充值", "新春团购"}));
}

TEST_F(ActivityIcons, StatesDecideTheGiftTheFirstChargeTheCardsAndTheVipEntry) {
    const double now = store().serverTime;
    // Exactly 30 days after purchase the card no longer counts, so 800 returns. One second less,
    // as set next, still hides it.
    store().setPlayerStatesByKey(10023, static_cast<std::int32_t>(now - 30 * 86'400));
    EXPECT_EQ(strip(), "800 -102 503 -121 -110 -111 -112") << "the month card ran out today";
    store().setPlayerStatesByKey(10023, static_cast<std::int32_t>(now - 30 * 86'400 + 1));
    store().setPlayerStatesByKey(10024, 0);
    EXPECT_EQ(strip(), "900 -102 503 -121 -110 -111 -112") << "a month card with a second left, no year card";

    store().setPlayerStatesByKey(10024, static_cast<std::int32_t>(now));
    store().setPlayerStatesByKey(10025, 0);
    store().setPlayerStatesByKey(10004, 1);
    store().setPlayerStatesByKey(19109, 0);  // the first VIP reward row, vipLevel 2
    // The reopened reward needs VIP level 2. At level 2 the entry is red; at level 1 it stays on
    // the strip without a dot, so level decides the dot and the claim state decides the entry.
    store().playerInfo.vipLv = 2;
    EXPECT_EQ(strip(), "601* -102 503 V* -121 -110 -111 -112");
    store().playerInfo.vipLv = 1;
    EXPECT_EQ(strip(), "601* -102 503 V -121 -110 -111 -112");
    // Claimed is the state 1 alone: another value from the server still offers the reward.
    store().setPlayerStatesByKey(19109, 2);
    EXPECT_EQ(strip(), "601* -102 503 V -121 -110 -111 -112");
    store().setPlayerStatesByKey(19109, 1);
    EXPECT_EQ(strip(), "601* -102 503 -121 -110 -111 -112");
}

TEST_F(ActivityIcons, ALimitedPackShowsUntilItsEndAndTheStripIsRebuiltWhenItGoes) {
    int rebuilds = 0;
    store().hooks.isResidenceOpen = [] { return true; };
    // The residence's rebuild builds the strip again, as the shipped one does.
    store().hooks.residenceActivityCtrl = [&rebuilds] {
        // The count goes up before the strip is built again, so a build that set off another
        // rebuild would show up as an extra count.
        ++rebuilds;
        (void)strip();
    };
    // overTime is made from whole seconds. With a server time of 1000.7 it would be 1000000 ms,
    // already past, and the pack would be gone before the first check.
    store().serverTime = std::floor(store().serverTime);
    game::p_levelDirectWelfare pack;
    pack.overTime = static_cast<std::int64_t>(store().serverTime) * 1000;
    // The bought copy has the same end and stands first, so the check also shows that it does not
    // hide the open pack behind it.
    game::p_levelDirectWelfare bought = pack;
    bought.isbuy = true;
    store().setXianShiLiBaoData({bought, pack});
    EXPECT_EQ(strip(), "-101* -102 503 -121 -110 -111 -112") << "at overTime / 1000 it still counts";
    EXPECT_TRUE(game::playerGlobals->isShowXianShiLiBaoIcon);
    frame(0.5);
    EXPECT_EQ(rebuilds, 0);
    // One second past the end is enough for the pack to go. The next frame must notice it without
    // new data from the server, and the frame after that must not rebuild again.
    store().serverTime += 1;
    frame(0.5);
    EXPECT_EQ(rebuilds, 1) << "the frame the last pack goes rebuilds the strip";
    EXPECT_EQ(strip(), "-102 503 -121 -110 -111 -112");
    EXPECT_FALSE(game::playerGlobals->isShowXianShiLiBaoIcon);
    frame(0.5);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(ActivityIcons, ACareerRoundShowsWhileItHoldsTasksAndIsRedForAReachedOne) {
    // Small tables replace the loaded ones so the thresholds are known here: task 2 needs 60, and
    // tasks 1 and 101 need 1.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_sevenSignTask", R"({"columns": ["n_sid", "n_tabKind", "n_kind", "n_day", "n_need"],
        "rows": [[1, 1, 1, 0, 1], [2, 1, 2, 0, 60], [101, 1, 1, 7, 1]]})"));
    // Each round has its own chests, at 60 and 250 points: 1 and 2 for the first round, 11 and 12
    // for the second.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_sevenSignTaskChest",
                                                   R"({"columns": ["n_sid", "n_round", "n_need"],
        "rows": [[1, 1, 60], [2, 1, 250], [11, 2, 60], [12, 2, 250]]})"));
    auto task = [](std::int32_t sid, std::int64_t value, bool got) {
        game::p_sevenSign_Task t;
        t.sid = sid;
        t.value = value;
        t.getAward = got;
        return t;
    };
    game::sc_SevenSign_GET_INFO a;
    // Round one has nothing to take: task 1 is already claimed, task 2 stands at 45 of 60, and 20
    // points are short of the first chest's 60.
    a.list = {task(1, 1, true), task(2, 45, false)};
    a.activePoint = 20;
    game::sc_SevenSign_GET_INFO b;
    b.list = {task(101, 0, false)};
    // 70 points reach chest 11, which is claimed, but not chest 12 at 250, so the second round has
    // no dot either.
    b.activePoint = 70;
    b.getActivePointList = {11};
    game::shiTuZhiLvData->setShiTuActivityData(a);
    game::shiTuZhiLvData->setShiTuActivityData2(b);
    EXPECT_EQ(strip(), "1401 1402 -102 503 -121 -110 -111 -112") << "nothing reached, chest 11 claimed";
    // Each round now turns red for a different reason: the first by task 2 reaching 60, the second
    // by its points reaching chest 12.
    a.list[1].value = 60;
    b.activePoint = 250;
    game::shiTuZhiLvData->setShiTuActivityData(a);
    game::shiTuZhiLvData->setShiTuActivityData2(b);
    EXPECT_EQ(strip(), "1401* 1402* -102 503 -121 -110 -111 -112");
    // An empty reply leaves the first round without tasks, which removes 1401 and its dot while
    // 1402 keeps its own.
    game::shiTuZhiLvData->setShiTuActivityData({});
    EXPECT_EQ(strip(), "1402* -102 503 -121 -110 -111 -112");
}

}  // namespace
}  // namespace activitytest
