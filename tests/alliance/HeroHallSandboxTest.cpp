// The sandbox server's hero hall hand-ins over loopback: the items handed in are the bag's, taken
// by the item push before the reply and gone from the item list; a hand-in of more than the bag
// holds is refused with 200 and takes nothing; handing in all takes every hand-in item held in
// one push, and the hall's points, progress and pool follow.

#include "e2e/SandboxSocketTest.h"

#include "client/message/alliance/heroHallMsgs.h"

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class HeroHallSandboxTest : public test::SandboxSocketTest {
protected:
    void joinAnAlliance() {
        createRole("hero-hall", "英雄殿主");
        ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
        (void)push(30037);
    }
    void askHandIn(std::int32_t sid, std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        f.WriteInt(count);
        ask(2800, 5, f);
    }
    static void whole(host::ByteBuffer& b) {
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
    }
    // The item list's counts of the hand-in items by sid.
    std::map<std::int32_t, std::int32_t> handIns() {
        ask(4000, 1);
        host::ByteBuffer items = reply(4000, 1);
        std::map<std::int32_t, std::int32_t> out;
        for (std::int16_t n = items.ReadShort(), i = 0; i < n && !items.failed(); ++i) {
            const std::int32_t sid = items.ReadInt();
            const std::int32_t count = items.ReadInt();
            if (sid >= 6001 && sid <= 6013) out[sid] = count;
            (void)items.ReadLong();
            (void)items.ReadByte();
        }
        EXPECT_EQ(items.ReadShort(), 0) << "no equipment";
        whole(items);
        return out;
    }
    // The hall's level, build progress and merit points.
    std::tuple<std::int32_t, std::int64_t, std::int32_t> hall() {
        ask(2800, 1);
        host::ByteBuffer b = reply(2800, 1);
        const std::int32_t level = b.ReadInt();
        const std::int64_t exp = b.ReadLong();
        const std::int32_t point = b.ReadInt();
        return {level, exp, point};
    }
    // The ranking's alliance-wide figures: the header's three, the own row's, and the pool's
    // award and build bonuses.
    struct Standing {
        std::int32_t all, build, week, own;
        std::string award, speed;
        bool operator==(const Standing&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Standing& s) {
            return os << s.all << "/" << s.build << "/" << s.week << " own " << s.own << " award " << s.award
                      << "% build " << s.speed << "%";
        }
    };
    Standing standing() {
        ask(8100, 40);
        host::ByteBuffer b = reply(8100, 40);
        Standing s;
        s.all = b.ReadInt();
        s.build = b.ReadInt();
        s.week = b.ReadInt();
        (void)b.ReadInt();  // the countdown
        (void)game::wire::readList<game::p_award>(b);
        (void)game::wire::readList<game::p_herorank>(b);
        s.own = game::wire::read<game::p_herorank>(b).point_all;
        s.award = b.ReadUTF();
        s.speed = b.ReadUTF();
        whole(b);
        return s;
    }
    std::map<std::int32_t, std::int32_t> pool() {
        ask(2800, 4);
        host::ByteBuffer b = reply(2800, 4);
        std::map<std::int32_t, std::int32_t> out;
        for (std::int16_t n = b.ReadShort(), i = 0; i < n && !b.failed(); ++i) {
            const std::int32_t sid = b.ReadInt();
            out[sid] = b.ReadInt();
        }
        whole(b);
        return out;
    }
};

using Counts = std::map<std::int32_t, std::int32_t>;
using Hall = std::tuple<std::int32_t, std::int64_t, std::int32_t>;

TEST_F(HeroHallSandboxTest, AHandInTakesTheItemsFromTheBagAndMoreThanHeldIsRefusedWith200) {
    joinAnAlliance();
    EXPECT_EQ(handIns(), (Counts{{6001, 5}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}));
    EXPECT_EQ(hall(), (Hall{3, 250, 2300}));

    askHandIn(6001, 3);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{6001, 3}}}));
    reply(2800, 5);
    EXPECT_EQ(handIns(), (Counts{{6001, 2}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}));
    EXPECT_EQ(hall(), (Hall{3, 280, 2303})) << "a point and ten progress a unit";

    // Refused: each answered at once with no push, the bag and the hall as they were.
    struct Refusal {
        std::int32_t sid, count;
        std::int16_t code;
    };
    for (const Refusal& c : {Refusal{6003, 2, 200}, Refusal{6013, 1, 200}, Refusal{6001, 3, 200},
                             Refusal{5960, 1, 9990}, Refusal{6002, 0, 9990}}) {
        SCOPED_TRACE(c.sid);
        askHandIn(c.sid, c.count);
        reply(2800, 5, c.code);
    }
    EXPECT_EQ(handIns(), (Counts{{6001, 2}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}));
    EXPECT_EQ(hall(), (Hall{3, 280, 2303}));

    // All: every hand-in item held in one push; a second finds none and sends nothing.
    ask(2800, 6);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{6001, 2}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}}));
    reply(2800, 6);
    EXPECT_EQ(handIns(), Counts{});
    EXPECT_EQ(hall(), (Hall{3, 550, 2354}));
    ask(2800, 6);
    reply(2800, 6);
    EXPECT_EQ(pool(), (Counts{{6001, 23}, {6002, 6}, {6003, 1}, {6011, 2}, {6012, 6}}));
    askHandIn(6001, 1);
    reply(2800, 5, 200);
}

// The alliance's hero hall score is its members' week: the five scripted members' fixed 601 to
// 605 (3,015) and what the player's hand-ins show as 联盟贡献; the pool's bonuses are its items
// at t_global 104's rates, so they rise by the window's 英雄任务额外奖励概率 and 英雄殿建设速度.
TEST_F(HeroHallSandboxTest, TheRankingSumsTheAlliancesHandInsAndThePoolsBonusesFollowTheTable) {
    joinAnAlliance();
    // The pool: 18 drawings, 3 scrolls (12 %) and 2 of 6012 (2 %).
    EXPECT_EQ(standing(), (Standing{3015, 3015, 3015, 3015, "12", "2"}));

    // Two drawings: 联盟贡献+10, 英雄任务额外奖励概率+1%.
    askHandIn(6001, 2);
    (void)pushedItems();
    reply(2800, 5);
    EXPECT_EQ(standing(), (Standing{3025, 3025, 3025, 3025, "13", "2"}));

    // The rest held: 联盟贡献+215, 英雄任务额外奖励概率+6.5%, 英雄殿建设速度+5%.
    ask(2800, 6);
    (void)pushedItems();
    reply(2800, 6);
    EXPECT_EQ(standing(), (Standing{3240, 3240, 3240, 3240, "19.5", "7"}));

    // A refused hand-in moves nothing.
    askHandIn(6001, 1);
    reply(2800, 5, 200);
    EXPECT_EQ(standing(), (Standing{3240, 3240, 3240, 3240, "19.5", "7"}));
}


// A task sends the account's own retainers as they stand: one who joined after the start (1135,
// granted) may go once he is held, one never held (1136) may not, and neither may one already out
// on a task (1101 on task 13).
TEST_F(HeroHallSandboxTest, ATaskSendsTheAccountsOwnRetainersOneWhoJoinedLaterToo) {
    joinAnAlliance();
    const auto start = [&](std::vector<std::int32_t> guests) {
        game::cs_AllianceHeroTask_Start_fields f;
        f.taskid = 1;
        f.guestid = std::move(guests);
        host::ByteBuffer b;
        game::wire::writeFields(b, f);
        ask(8100, 38, b);
    };
    for (const std::vector<std::int32_t>& refused : {std::vector<std::int32_t>{1104, 1135},
                                                     std::vector<std::int32_t>{1104, 1101}}) {
        start(refused);
        replyAfterPushes(8100, 38, 9988);
    }
    ASSERT_EQ(server.control("guest 1135"), "ok guest 1135 1");
    start({1104, 1136});
    replyAfterPushes(8100, 38, 9988);
    start({1104, 1135});
    host::ByteBuffer started = replyAfterPushes(8100, 38);
    EXPECT_EQ(started.ReadInt(), 30) << "the task's extra score";
    whole(started);
}

}  // namespace
