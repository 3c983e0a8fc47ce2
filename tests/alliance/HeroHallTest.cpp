// The hero hall on blocks 2800 and 8100 byte by byte, push 30050 in both of its layouts, the
// settlement push, and the model's bond, gain and preview rules on the shipped tables.

#include "AllianceTestSupport.h"
#include "menke/MenkeTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/menke/menkeFetters.h"
#include "client/message/alliance/heroHallMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>

namespace {

using alliancetest::be;
using alliancetest::Bytes;
using alliancetest::cat;

// Tests the hero hall from the wire up to the model's rules. Requests are compared as sent bytes,
// and pushes and replies are delivered through the fake network to see which events and callbacks
// follow. The rule tests skip the wire: they build a decoded reply with info(), hand it to
// applyFetters and read the bonds back from the shared fetterData. Each applyFetters replaces the
// bond states of the one before, so a test can step through several replies in a row.
class HeroHallTest : public alliancetest::AllianceTest {
protected:
    // GoogleTest constructs the fixture anew for each test, so this runs before every body. The
    // last test applies no reply at all and relies on the bonds being in place by then.
    HeroHallTest() { game::fetterData->initFetters(); }
    // A push answers no request, so its head takes just the message id, unlike replyHead, which
    // needs a unique id.
    void push(int id, const Bytes& fields) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(id);
        for (std::uint8_t c : fields) b.WriteByte(static_cast<std::int8_t>(c));
        net->deliverNow(b);
    }
    // Level 3 and exp 250 are fixed, so the tests vary only the points and the bonds, given as
    // pairs of sid and level.
    static game::sc_HeroHouse_GetInfo info(std::int32_t point,
                                           std::vector<std::pair<std::int32_t, std::int32_t>> bonds) {
        game::sc_HeroHouse_GetInfo r;
        r.level = 3;
        r.exp = 250;
        r.point = point;
        for (auto [sid, level] : bonds) {
            game::p_fetter f;
            f.sid = sid;
            f.level = level;
            r.fetterlist.push_back(f);
        }
        return r;
    }
};

TEST_F(HeroHallTest, EveryRequestWritesItsFieldsInWireOrder) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        std::uint16_t block, command;
        Bytes fields;
    };
    const std::vector<Case> cases = {
        {"hall", [] { return game::cs_HeroHouse_GetInfo(1); }, 2800, 1, {}},
        {"activate", [] { return game::cs_HeroHouse_Study(2, 7); }, 2800, 2, be(7, 4)},
        {"level up", [] { return game::cs_HeroHouse_Levelup(3, 10); }, 2800, 3, be(10, 4)},
        {"pool", [] { return game::cs_HeroHouse_GetTurnInItemList(4); }, 2800, 4, {}},
        {"hand in", [] { return game::cs_HeroHouse_TurnInItem(5, 6001, 3); }, 2800, 5,
         cat({be(6001, 4), be(3, 4)})},
        {"hand in all", [] { return game::cs_HeroHouse_TurnInItemAll(6); }, 2800, 6, {}},
        {"tasks", [] { return game::cs_AllianceHeroTask_GetInfo(37); }, 8100, 37, {}},
        {"start with two",
         [] {
             // The retainer list goes out as a two-byte count followed by four bytes for each id:
             // 4 + 2 + 2 × 4 = 14 bytes of fields here.
             return game::cs_AllianceHeroTask_Start(38, 29, {1101, 1135});
         },
         8100, 38, cat({be(29, 4), be(2, 2), be(1101, 4), be(1135, 4)})},
        {"refresh", [] { return game::cs_AllianceHeroTask_Refresh(39); }, 8100, 39, {}},
        {"rank", [] { return game::cs_AllianceHeroTask_Rank(40); }, 8100, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuiltRequest request = c.build();
        request.send();
        // The ten-byte head is spelled out because the cases span two blocks: the block twice, the
        // unique id, then the command. A request without fields, such as the hall's, is the head
        // alone.
        EXPECT_EQ(net->sent().back(),
                  cat({be(c.block, 2), be(c.block, 2), be(static_cast<std::uint32_t>(request.uniqueId), 4),
                       be(c.command, 2), c.fields}));
    }
}

TEST(HeroHallPushTest, OneDecoderReadsEitherLayoutOfPush30050Whole) {
    std::vector<const game::MessageModule*> found;
    for (const game::MessageModule& m : game::messageRegistry())
        if (m.MsgId == 30050) found.push_back(&m);
    ASSERT_EQ(found.size(), 1u) << "two registrants of different layouts would drop each other's pushes";
    struct Case {
        const char* name;
        Bytes fields;
        nlohmann::json expected;
    };
    // The fields carry no separate layout marker, but their lengths differ: 4 bytes for a bond, 7
    // × 4 = 28 for the group purchase.
    const std::vector<Case> cases = {
        {"a bond", be(4, 4), {{"fetterId", 4}}},
        {"the group purchase",
         cat({be(3, 4), be(101, 4), be(5, 4), be(20, 4), be(1000, 4), be(800, 4), be(600, 4)}),
         {{"groupPurchase", {3, 101, 5, 20, 1000, 800, 600}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ByteBuffer b(c.fields);
        std::unique_ptr<game::MsgData> data = found[0]->decode(b);
        ASSERT_TRUE(data);
        // Together with the next check this pins the length: nothing read past the end, and
        // nothing left over.
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
        nlohmann::json got;
        data->toJson(got);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(HeroHallTest, TheBondPushIsReadInEitherLayoutAndTheSettlementIsHeard) {
    int closes = 0;
    game::eventMgr->registerEvent(game::EventType::CloseFetter,
                                  [&closes](const game::EventParams&) { ++closes; });
    push(30050, be(4, 4));
    push(30050, cat({be(3, 4), be(101, 4), be(5, 4), be(20, 4), be(1000, 4), be(800, 4), be(600, 4)}));
    push(30051, {});
    push(30051, {});
    // Two settlements must give two closes. A handler dropped after the first would leave 1, and a
    // close raised by either 30050 push would make it more than 2.
    EXPECT_EQ(closes, 2) << "the settlement's handlers are kept";
}

TEST_F(HeroHallTest, BondStatesFollowThePointsAndTheLevel) {
    allowError("the hero hall lists bond 999 without a t_Fetter row; skipped");
    game::FetterData& m = game::fetterData.get();
    m.applyFetters(info(200, {{1, 0}, {2, 5}, {3, 1}, {999, 2}}));
    // Bond 1 is listed at level 0: being listed unlocks it, but it is not active until it has a
    // level. The 200 points equal its cost exactly, which is already enough to activate it.
    const game::Fetter& open = *m.fettersMap.at(1);
    EXPECT_TRUE(open.unlocked);
    EXPECT_FALSE(open.active);
    EXPECT_EQ(open.cost, 200);
    EXPECT_FALSE(open.addition.has_value());
    EXPECT_TRUE(open.canActive);
    EXPECT_TRUE(open.isRed);
    // Level 5 is the top, so there is no next cost, and the optional stays empty rather than
    // holding 0.
    const game::Fetter& top = *m.fettersMap.at(2);
    EXPECT_TRUE(top.isMax);
    EXPECT_FALSE(top.cost.has_value());
    EXPECT_FALSE(top.isRed);
    EXPECT_FALSE(m.fettersMap.at(4)->unlocked) << "a bond not listed is closed";

    // One point either side of the limit: raising bond 3 from level 1 takes 800, so 799 falls
    // short and 800 is enough.
    m.applyFetters(info(799, {{3, 1}}));
    EXPECT_FALSE(m.fettersMap.at(3)->canLevelUp);
    m.applyFetters(info(800, {{3, 1}}));
    EXPECT_TRUE(m.fettersMap.at(3)->canLevelUp);
    EXPECT_FALSE(m.fettersMap.at(1)->unlocked) << "a reload drops a bond no longer listed";
    EXPECT_EQ(m.maxExp, 800);
    EXPECT_EQ(m.curFetter->id, 4);
}

TEST_F(HeroHallTest, AdditionsTakeFiveEntryListsOnlyAndRoundEachTermDown) {
    game::FetterData& m = game::fetterData.get();
    // With 0 points the bond still gives its addition, which follows the level and not the points.
    m.applyFetters(info(0, {{3, 3}}));
    const game::FetterAddition& a = *m.fettersMap.at(3)->addition;
    EXPECT_EQ(a.WL, 2000);
    EXPECT_EQ(a.ZL, 0) << "a single 0 gives nothing";
    auto guest = game::Menke::create(test::guest(1106, 1, 2200));
    ASSERT_TRUE(guest);
    guest->WL_base = 999;
    guest->ZL_base = guest->ML_base = guest->ZZ_base = 5000;
    // The 2000 counts in ten-thousandths: 999 × 2000 / 10000 = 199.8, rounded down to 199. The
    // other three bases are large, so a rate wrongly read for one of them would show in the sum.
    EXPECT_EQ(m.getAllAddition(*guest), 199);
    m.applyFetters(info(0, {{3, 0}}));
    EXPECT_EQ(m.getAllAddition(*guest), 0) << "a bond at level 0 adds nothing";
}

TEST_F(HeroHallTest, PreviewIsTheRoundedPointsOverTheNeededCount) {
    allowError("the hero task list holds task 77 without a t_heroTask row; skipped");
    allowError("hero task 29 needs no retainer; preview 0");
    game::FetterData& m = game::fetterData.get();
    game::sc_AllianceHeroTask_GetInfo tasks;
    for (std::int32_t id : {1, 29, 77}) {
        game::p_herotask t;
        t.taskID = id;
        if (id == 29) t.condition = {1101, 1135};
        tasks.tasklist.push_back(t);
    }
    m.applyTasks(tasks, 100);
    // An assertion that stops the test, since tasks[0] and tasks[1] are indexed below. The kept
    // tasks stay in reply order, so these are 1 and 29.
    ASSERT_EQ(m.tasks.size(), 2u) << "a task without its row is skipped";
    const game::HeroTask& task = m.tasks[0];
    EXPECT_EQ(game::FetterData::getTaskGuestCount(task), 2);
    auto guest = game::Menke::create(test::guest(1106, 1, 2200));
    ASSERT_TRUE(guest);
    // The logarithm to base 10 of 12345 is about 4.09, and its square 16.74. The whole product is
    // about 80.35, which rounds to 80.
    guest->ALL = 12345;
    guest->specialsID = {1};
    // 1 (base) × 1.2 (title 2200) × 16.74 (log10 12345 squared) × 2 (specialty) × 2 (factor).
    EXPECT_EQ(game::fetterRules::guestPreviewPoint(task, *guest), 80);
    // The sum is divided by the number needed, not by the number sent: 80 / 2 = 40 with one of the
    // two places filled.
    EXPECT_EQ(m.getPreviewPoint(task, std::vector<const game::Menke*>{guest.get()}, 2), 40)
        << "one of two: half";
    EXPECT_EQ(m.getPreviewPoint(task, {}, 2), 0);
    guest->ALL = 0;
    EXPECT_EQ(m.getPreviewPoint(task, std::vector<const game::Menke*>{guest.get()}, 2), 0)
        << "no logarithm of 0";
    // A copy, so that clearing its retainers leaves the model's task 29 alone. With none named the
    // needed count is 0, which must be caught before the division and gives the second allowed
    // error.
    game::HeroTask empty = m.tasks[1];
    empty.condition.guests.clear();
    EXPECT_EQ(m.getPreviewPoint(empty, std::vector<const game::Menke*>{guest.get()},
                                game::FetterData::getTaskGuestCount(empty)),
              0)
        << "a task naming nobody: no division by zero";
}

TEST_F(HeroHallTest, BondsReplyCallsBackBeforeTheRedrawAndARefusedRankAsksNoPool) {
    std::vector<std::string> order;
    // Each entry records the points at that moment, so the list shows both the order of the two
    // and that the model was already updated when the callback ran.
    game::eventMgr->registerEvent(game::EventType::RefreshFetter, [&order](const game::EventParams&) {
        order.push_back("refresh at " + std::to_string(game::fetterData->point));
    });
    game::fetterData->loadFetters(
        [&order] { order.push_back("callback at " + std::to_string(game::fetterData->point)); });
    host::ByteBuffer b = test::FakeNetwork::replyHead(2800, net->lastUniqueId(), 1, 0);
    // Level, eight-byte exp, points, then a two-byte count and one bond. The exp of 5,000,000,000
    // does not fit in 32 bits, and 850 points are above the 800 that bond 3 needs at level 1.
    for (std::uint8_t c :
         cat({be(4, 4), be(5'000'000'000LL, 8), be(850, 4), be(1, 2), be(3, 4), be(1, 1), be(1, 4)}))
        b.WriteByte(static_cast<std::int8_t>(c));
    net->deliverNow(b);
    EXPECT_EQ(order, (std::vector<std::string>{"callback at 850", "refresh at 850"}));
    EXPECT_EQ(game::fetterData->exp, 5'000'000'000LL);
    EXPECT_TRUE(game::fetterData->fettersMap.at(3)->canLevelUp);

    bool called = false;
    game::fetterData->getRankData([&called](const game::HeroRankData&) { called = true; });
    // Counted after the ranking request has gone out, so any increase could come only from
    // handling the refusal, marked by the nonzero 17 in the head.
    const std::size_t sent = net->sent().size();
    net->deliverNow(test::FakeNetwork::replyHead(8100, net->lastUniqueId(), 40, 17));
    EXPECT_EQ(net->sent().size(), sent) << "a refused ranking asks for no pool";
    EXPECT_FALSE(called);
}

TEST_F(HeroHallTest, TheRetainerDetailReadsTheBondsOfTheModel) {
    // Retainer 1106 belongs to bond 3 and 1110 to bond 4, so the two lookups cover an active bond
    // and one that is unlocked but still at level 0.
    game::fetterData->applyFetters(info(0, {{3, 3}, {4, 0}}));
    const std::vector<game::MenkeFetter> bonds = game::menkeFetterHooks->getFettersByGuestID(1106);
    ASSERT_EQ(bonds.size(), 1u);
    EXPECT_EQ(bonds[0].id, 3);
    EXPECT_EQ(bonds[0].level, 3);
    EXPECT_TRUE(bonds[0].active);
    EXPECT_EQ(bonds[0].WL, 2000);
    EXPECT_EQ(bonds[0].ZZ, 0);
    const std::vector<game::MenkeFetter> closed = game::menkeFetterHooks->getFettersByGuestID(1110);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].unlocked);
    EXPECT_FALSE(closed[0].active);
    // The model holds no addition for such a bond, and the detail shows that as 0.
    EXPECT_EQ(closed[0].WL, 0) << "no addition before activation";
}

// Every bond of the shipped table names its retainers (5 and 10 name the two newest); a missing
// t_menke row would log an error and leave the name empty.
TEST_F(HeroHallTest, EveryShippedBondNamesItsRetainers) {
    std::map<std::int32_t, std::string> names;
    for (const auto& f : game::fetterData->fetters) names[f->id] = game::fetterData->getGuestNames(*f, false);
    // The map is keyed by id, so bonds sharing an id would collapse and bring the count below 10.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.at(5), "陆怀瑾");
    EXPECT_EQ(names.at(10), "秦北辰");
    for (const auto& [id, name] : names) EXPECT_FALSE(name.empty()) << "bond " << id;
}

}  // namespace
