// The sandbox camp war's side answers over loopback: the city awards paid when the fighting
// closes, the limited points shop, the rank awards claimable once, the war items taken from the
// bag, the action points bought for gold, the achievement awards credited once, the long rankings
// and the records of all nine kinds.

#include "e2e/SandboxSocketTest.h"

#include <map>
#include <set>

namespace {

// Fixture for the loopback tests. A test sends with ask, takes the server's pushes, then takes the
// reply; bodies are decoded in wire order, so a field that is not compared still has to be read.
// The phase is forced through control: "campwar 2" starts the fighting and "campwar 3" opens the
// award phase.
class CampWarSideSandboxTest : public test::SandboxSocketTest {
protected:
    // Accepts an answer that begins with "ok " and the same line; text after that is ignored. It
    // returns void because gtest's ASSERT macros need a void function.
    void control(const std::string& line) {
        const auto answer = server.control(line);
        ASSERT_TRUE(answer && answer->rfind("ok " + line, 0) == 0) << (answer ? *answer : "no answer");
    }
    // Body of a request that carries a single int, such as the item to buy or use. The achievement
    // claim cannot use it, since that sends a short.
    static host::ByteBuffer one(std::int32_t v) {
        host::ByteBuffer f;
        f.WriteInt(v);
        return f;
    }
    // The shop: points, then {item, left, price}.
    std::pair<std::int32_t, std::vector<std::array<std::int32_t, 3>>> shop() {
        ask(9100, 10);
        host::ByteBuffer b = reply(9100, 10);
        const std::int32_t score = b.ReadInt();
        std::vector<std::array<std::int32_t, 3>> goods;
        // The failed() check ends the loop when the body is shorter than its count says, so a cut
        // reply gives a wrong list instead of a long run of bad reads.
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            std::array<std::int32_t, 3> g{};
            for (auto& v : g) v = b.ReadInt();
            goods.push_back(g);
        }
        return {score, goods};
    }
    // The bag as the item list gives it: sid -> count.
    std::map<std::int32_t, std::int32_t> bag() {
        ask(4000, 1);
        host::ByteBuffer b = reply(4000, 1);
        std::map<std::int32_t, std::int32_t> held;
        // A row has four fields. The last two are not used but must be consumed, or the next sid
        // would be read from the middle of this row.
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            const std::int32_t sid = b.ReadInt();
            held[sid] = b.ReadInt();
            (void)b.ReadLong();
            (void)b.ReadByte();
        }
        return held;
    }
    // An item push: gain or loss, {sid, num}.
    std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>> items() {
        // Callers take this push before the reply to their request, the order in which they expect
        // the two.
        host::ByteBuffer b = push(30006);
        const bool gain = b.ReadBoolean();
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            // Read into a local first: two ReadInt calls as arguments of one emplace_back could
            // run in either order and swap sid and count.
            const std::int32_t sid = b.ReadInt();
            out.emplace_back(sid, b.ReadInt());
        }
        return {gain, out};
    }
};

TEST_F(CampWarSideSandboxTest, ThePointsOfTheHeldCitiesBuyFromALimitedShop) {
    ask(9100, 6);
    (void)reply(9100, 6);
    control("campwar 3");
    auto [score, goods] = shop();
    EXPECT_EQ(score, 30) << "camp 1 holds one city when the fighting closes";
    EXPECT_EQ(goods,
              (std::vector<std::array<std::int32_t, 3>>{{5952, 5, 20}, {5953, 3, 50}, {5954, 1, 200}}));
    // Trying the good that is too dear first also shows that a refusal takes no points, since the
    // next purchase still starts from 30.
    ask(9100, 11, one(5953));
    (void)reply(9100, 11, 9951);  // 50 points for 30
    ask(9100, 11, one(5952));
    EXPECT_EQ(items(),
              (std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>>{true, {{5952, 1}}}));
    (void)reply(9100, 11);
    // One 5952 at 20 points leaves 30 - 20 = 10, and the stock in its row falls from 5 to 4.
    std::tie(score, goods) = shop();
    EXPECT_EQ(score, 10);
    EXPECT_EQ(goods[0][1], 4);
    EXPECT_EQ(bag().at(5952), 6) << "the bag's five and the one bought";
}

TEST_F(CampWarSideSandboxTest, EachRankAwardIsClaimedOnceInTheAwardPhaseWithinTheBands) {
    ask(9100, 6);
    (void)reply(9100, 6);
    // The same request succeeds further down, so this refusal comes from the phase and not from
    // the award.
    ask(9100, 18, one(0));
    (void)reply(9100, 18, 9940);  // not before the award phase
    control("campwar 3");
    ask(9100, 17);
    host::ByteBuffer list = reply(9100, 17);
    EXPECT_EQ(list.ReadInt(), 1) << "camp 1 leads";
    EXPECT_EQ(list.ReadInt(), 61) << "30 points rank below the 60 scripted players";
    EXPECT_EQ(list.ReadInt(), 0) << "no kills, not ranked";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(list.ReadBoolean());
    std::vector<int> bands;
    for (int kind = 0; kind < 3; ++kind) {
        const int n = list.ReadShort();
        bands.push_back(n);
        // A band is three ints, so n * 3 reads skip one list and leave the buffer at the next
        // list's count.
        for (int k = 0; k < n * 3; ++k) (void)list.ReadInt();
    }
    EXPECT_EQ(bands, (std::vector<int>{2, 3, 3}));
    ask(9100, 18, one(1));
    (void)reply(9100, 18, 9954);  // rank 61 is past the last band
    ask(9100, 18, one(0));
    host::ByteBuffer gold = push(30004);
    (void)gold.ReadShort();  // reason
    EXPECT_EQ(gold.ReadLong(), 1600) << "t_prize 27's gold, to an account that held none";
    EXPECT_EQ(items(), (std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>>{
                           true, {{5952, 16}, {5953, 1}, {5954, 1}}}));
    (void)reply(9100, 18);
    ask(9100, 18, one(0));
    (void)reply(9100, 18, 9953);  // once
    // The bag starts with five 5952, five 5953 and no 5954, which gives 5 + 16 = 21, 5 + 1 = 6 and
    // 0 + 1 = 1. The refused second claim adds nothing.
    const std::map<std::int32_t, std::int32_t> held = bag();
    EXPECT_EQ(held.at(5952), 21);
    EXPECT_EQ(held.at(5953), 6);
    EXPECT_EQ(held.at(5954), 1);
}

TEST_F(CampWarSideSandboxTest, WarItemsAreHeldAndUsedUpDuringTheFighting) {
    ask(9100, 6);
    (void)reply(9100, 6);
    control("campwar 2");
    // Five uses empty the starting stock of 5953, so the sixth use after the loop is refused.
    for (int i = 0; i < 5; ++i) {
        ask(9100, 14, one(5953));
        EXPECT_EQ(items(),
                  (std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>>{false, {{5953, 1}}}));
        (void)reply(9100, 14);
    }
    ask(9100, 14, one(5953));
    (void)reply(9100, 14, 200);  // none left in the bag: short of items
    ask(9100, 14, one(5910));
    (void)reply(9100, 14, 9952);  // a bag item that is no war item
    // An item that is used up has no row at all, rather than a row with 0. The refused 5910 keeps
    // its 12.
    const std::map<std::int32_t, std::int32_t> held = bag();
    EXPECT_FALSE(held.contains(5953)) << "the five used are gone from the bag";
    EXPECT_EQ(held.at(5952), 5);
    EXPECT_EQ(held.at(5910), 12);
}

TEST_F(CampWarSideSandboxTest, ActionPointsCostTheGoldOfEachPurchaseUntilTheRoleCannotPay) {
    createRole("e2eCampPoints", "阵营官");
    ask(9100, 20);
    (void)reply(9100, 20, 9940);  // not before the fighting, and nothing charged
    ask(9100, 6);
    (void)reply(9100, 6);
    control("campwar 2");
    ask(9100, 1);
    (void)replyAfterPushes(9100, 1);  // the cities' change the fighting's start pushes
    // t_global 130: 50, 100, 200, 400, then 400 for every further point; the role holds 8,888.
    std::int64_t gold = 8888;
    for (int bought = 1; bought <= 24; ++bought) {
        // The shift doubles the price over the first four purchases, from 50 << 0 = 50 to 50 << 3
        // = 400; from the fifth on it stays at 400.
        const std::int64_t price = bought <= 4 ? std::int64_t{50} << (bought - 1) : 400;
        ask(9100, 20);
        gold -= price;
        // The push carries the gold left, not the amount spent, so the test keeps its own running
        // total.
        EXPECT_EQ(pushedTotal(30004), gold) << bought;
        host::ByteBuffer b = reply(9100, 20);
        EXPECT_EQ(b.ReadInt(), 10 + bought) << "the points";
        EXPECT_EQ(b.ReadInt(), bought) << "the purchases";
    }
    // The first four purchases cost 750 and the other twenty 20 * 400 = 8,000, so 8,888 - 8,750 =
    // 138 is left.
    EXPECT_EQ(gold, 138);
    ask(9100, 20);
    (void)reply(9100, 20, 17);  // 400 for 138: short of gold, no push, no point
    ask(9100, 1);
    host::ByteBuffer info = reply(9100, 1);
    (void)info.ReadInt();
    (void)info.ReadBoolean();
    (void)info.ReadBoolean();
    // The points start at 10 and 24 purchases make 34; the refused one added none.
    EXPECT_EQ(info.ReadInt(), 34);
}

TEST_F(CampWarSideSandboxTest, EachAchievementAwardCreditsItsSilverOnce) {
    createRole("e2eCampAchieve", "战功官");
    host::ByteBuffer kind;
    kind.WriteShort(1);
    ask(9100, 16, kind);
    EXPECT_EQ(pushedTotal(30003), 123'461'789) << "the role's 123,456,789 silver and 5,000";
    host::ByteBuffer award = reply(9100, 16);
    EXPECT_EQ(award.ReadInt(), 100);
    ask(9100, 16, kind);
    (void)reply(9100, 16, 9940);  // once
    host::ByteBuffer kills;
    kills.WriteShort(2);
    ask(9100, 16, kills);
    // Another 5,000 on top of 123,461,789: the refused repeat in between credited nothing.
    EXPECT_EQ(pushedTotal(30003), 123'466'789);
    EXPECT_EQ(reply(9100, 16).ReadInt(), 200);
    ask(9100, 15);
    host::ByteBuffer list = reply(9100, 15);
    EXPECT_EQ(list.ReadShort(), 2);
    (void)list.ReadInt();
    (void)list.ReadInt();
    (void)list.ReadLong();
    EXPECT_TRUE(list.ReadBoolean()) << "the score award shows taken";
    (void)list.ReadInt();
    (void)list.ReadInt();
    (void)list.ReadLong();
    EXPECT_TRUE(list.ReadBoolean()) << "the kill award shows taken";
}

TEST_F(CampWarSideSandboxTest, RankingsAreLongAndRecordsCoverEveryKind) {
    ask(9100, 8);
    host::ByteBuffer r = reply(9100, 8);
    // Three own lines come before the lists and have the same four fields as a list row; they must
    // be read past to reach the first count.
    for (int own = 0; own < 3; ++own) {
        (void)r.ReadInt();
        (void)r.ReadUTF();
        (void)r.ReadInt();
        (void)r.ReadInt();
    }
    std::vector<int> lengths;
    std::string firstName;
    for (int list = 0; list < 3; ++list) {
        const int n = r.ReadShort();
        lengths.push_back(n);
        for (int i = 0; i < n && !r.failed(); ++i) {
            EXPECT_EQ(r.ReadInt(), i + 1);
            std::string name = r.ReadUTF();
            if (list == 1 && i == 0) firstName = name;
            (void)r.ReadInt();
            (void)r.ReadInt();
        }
    }
    EXPECT_EQ(lengths, (std::vector<int>{2, 60, 40}));
    EXPECT_EQ(firstName, "欧阳青龙");
    // Nothing left over shows that the layout read above accounts for the whole body.
    EXPECT_EQ(r.remaining(), 0u);

    ask(9100, 19);
    host::ByteBuffer rec = reply(9100, 19);
    std::set<std::int32_t> types;
    std::set<std::string> kinds;
    for (int n = rec.ReadShort(); n > 0 && !rec.failed(); --n) {
        const std::int32_t type = rec.ReadInt();
        (void)rec.ReadInt();
        const std::string args = rec.ReadUTF();
        types.insert(type);
        // Types 8 and 9 read differently by their first argument, so that digit is kept too: args
        // starting "1&&" under type 8 become "8:1".
        if (type >= 8) kinds.insert(std::to_string(type) + ":" + args.substr(0, 1));
    }
    EXPECT_EQ(types, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(kinds, (std::set<std::string>{"8:0", "8:1", "8:2", "9:0", "9:1"}));
}

}  // namespace
