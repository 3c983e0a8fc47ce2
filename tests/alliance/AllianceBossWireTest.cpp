// The alliance bosses on block 8100 byte by byte (the six requests, the four replies with
// fields, the two pushes), the doubling query of block 1800 that the build asks, and the 64-bit
// hit points and damage kept whole.

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/alliance/allianceBossMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using alliancetest::be;
using alliancetest::Bytes;
using alliancetest::cat;
using alliancetest::utf;

// Every test here works on raw bytes. A request is compared with the exact bytes recorded as sent,
// and a reply is built by hand, delivered through the fake network and compared as JSON, so a
// swapped, narrowed or dropped field shows up as a difference in one value.
class AllianceBossWireTest : public alliancetest::AllianceTest {
protected:
    // Sends the request, delivers `fields` as its reply and gives the decoded reply as JSON (null
    // when the reply was dropped or refused).
    nlohmann::json roundTrip(const game::BuiltRequest& request, int key, const Bytes& fields) {
        // A default nlohmann::json is null and only the reply callback fills it, so null
        // afterwards means the callback did not run. It is returned right after deliverNow, which
        // therefore has to run the callback before it returns.
        nlohmann::json got;
        game::gameTools::sendMsg(request, [&](const game::MsgData& d) { d.toJson(got); });
        // The head repeats the unique id of the request just sent, so the reply is matched to it.
        // The command is the key less the block: key 8114 gives command 14.
        host::ByteBuffer b = test::FakeNetwork::replyHead(8100, net->lastUniqueId(), key - 8100, 0);
        for (std::uint8_t c : fields) b.WriteByte(static_cast<std::int8_t>(c));
        net->deliverNow(b);
        return got;
    }
};

TEST_F(AllianceBossWireTest, EveryRequestWritesItsFieldsInWireOrder) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        std::uint16_t block, command;
        Bytes fields;
    };
    // Each case holds a function, not a finished request, so the request is built inside the loop
    // just before it is sent. The "log all" case passes -1, which must go out as the four bytes FF
    // FF FF FF, and "status" has no fields at all, so its message ends after the command.
    const std::vector<Case> cases = {
        {"open with wealth", [] { return game::cs_AllianceActivityOpen(13, 12, 0); }, 8100, 13,
         cat({be(12, 4), be(0, 2)})},
        {"open with gold", [] { return game::cs_AllianceActivityOpen(13, 3, 1); }, 8100, 13,
         cat({be(3, 4), be(1, 2)})},
        {"status", [] { return game::cs_AllianceActivityStatus(14); }, 8100, 14, {}},
        {"fight", [] { return game::cs_AllianceActivityFight(15, 7, 1105); }, 8100, 15,
         cat({be(7, 4), be(1105, 4)})},
        {"reset", [] { return game::cs_AllianceActivityResetMenke(16, 1102); }, 8100, 16, be(1102, 4)},
        {"log newest", [] { return game::cs_AllianceActivityLog(17, 2, 1); }, 8100, 17,
         cat({be(2, 4), be(1, 4)})},
        {"log all", [] { return game::cs_AllianceActivityLog(17, 2, -1); }, 8100, 17,
         cat({be(2, 4), be(0xFFFFFFFFu, 4)})},
        {"rank", [] { return game::cs_AllianceActivityRank(26, 11); }, 8100, 26, be(11, 4)},
        {"doubling query", [] { return game::cs_Activity_GetParameterInfo(56, 1905); }, 1800, 56,
         be(1905, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuiltRequest request = c.build();
        request.send();
        // The expected message is the block twice, the request's own unique id, the command and
        // then the fields. The id is read from the built request because it is not a fixed number,
        // so the same object has to be used for sending and for comparing.
        EXPECT_EQ(net->sent().back(),
                  cat({be(c.block, 2), be(c.block, 2), be(static_cast<std::uint32_t>(request.uniqueId), 4),
                       be(c.command, 2), c.fields}));
    }
}

TEST_F(AllianceBossWireTest, RepliesAreReadInWireOrderWithSixtyFourBitHitPointsWhole) {
    // Boss 12 at full hit points (200,000,000,000) and a blow of 3,000,000,000, both beyond 2^31.
    const Bytes status = cat({be(2, 2), be(12, 4), be(1, 4), be(90061, 4), be(200000000000ull, 8), be(1, 4),
                              be(2, 4), be(0, 4), be(0, 8), be(2, 2), be(1101, 4), be(1105, 4)});
    // The first 2 counts the activities, each made of id, status, cd and an eight-byte hp; the
    // second 2 counts the ids in menkeID. No field byte holds "result": that value comes with the
    // reply's head.
    EXPECT_EQ(roundTrip(game::cs_AllianceActivityStatus(14), 8114, status),
              (nlohmann::json{{"result", 0},
                              {"activities",
                               {{{"id", 12}, {"status", 1}, {"cd", 90061}, {"hp", 200000000000LL}},
                                {{"id", 1}, {"status", 2}, {"cd", 0}, {"hp", 0}}}},
                              {"menkeID", {1101, 1105}}}));

    const Bytes fight = cat(
        {{0x01}, be(3000000000ull, 8), be(0, 8), be(6600, 8), be(3000, 4), be(5712, 4), be(2, 4), {0x00}});
    // The two flags at either end are one byte each and differ, 1 for finished and 0 for closed,
    // so reading them the wrong way round would fail. A signed 32-bit read of 3,000,000,000 would
    // turn negative.
    EXPECT_EQ(roundTrip(game::cs_AllianceActivityFight(15, 12, 1101), 8115, fight),
              (nlohmann::json{{"result", 0},
                              {"finished", true},
                              {"hp", 3000000000LL},
                              {"currentHP", 0},
                              {"exp", 6600},
                              {"score", 3000},
                              {"itemid", 5712},
                              {"itemcount", 2},
                              {"closed", false}}));

    const Bytes log =
        cat({be(1, 2), be(1, 4), be(1798243200, 4), utf("萧远山"), be(1103, 4), be(2500000000ull, 8)});
    // The name has a variable length and stands before menkeID and hp, so both come out right only
    // if the whole string was consumed. The damage of 2,500,000,000 is again too large for a
    // signed 32-bit number.
    EXPECT_EQ(roundTrip(game::cs_AllianceActivityLog(17, 12, -1), 8117, log),
              (nlohmann::json{{"result", 0},
                              {"logs",
                               {{{"type", 1},
                                 {"time", 1798243200},
                                 {"name", "萧远山"},
                                 {"menkeID", 1103},
                                 {"hp", 2500000000LL}}}}}));

    const Bytes rank = cat({be(1, 2),
                            be(9007199254740993ull, 8),
                            utf("段正淳"),
                            be(1, 4),
                            be(123456789012ull, 8),
                            be(600, 4),
                            {0x01}});
    // The id 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. If it
    // passed through a double on the way it would come out as 9007199254740992 and the comparison
    // would fail.
    EXPECT_EQ(roundTrip(game::cs_AllianceActivityRank(26, 12), 8126, rank),
              (nlohmann::json{{"result", 0},
                              {"ranks",
                               {{{"id", 9007199254740993LL},
                                 {"name", "段正淳"},
                                 {"rank", 1},
                                 {"damage", 123456789012LL},
                                 {"score", 600},
                                 {"finished", true}}}}}));

    // The error naming key 8115 is allowed before the short reply is delivered, since it is
    // expected here.
    allowError("8115");
    // Only the last byte, the closed flag, is cut off. Every other field could still be read, yet
    // the caller must get nothing rather than a reply that is partly filled.
    EXPECT_TRUE(
        roundTrip(game::cs_AllianceActivityFight(15, 12, 1101), 8115, Bytes(fight.begin(), fight.end() - 1))
            .is_null())
        << "a reply cut short is dropped";
}

TEST_F(AllianceBossWireTest, TheTwoPushesRaiseTheirEventsAndCarryNothing) {
    std::vector<int> heard;
    // The key is captured by value because the loop variable changes between the two
    // registrations, while the list is shared by reference so that both handlers write into one
    // sequence.
    for (int key : {game::EventType::AllianceActivityOpen, game::EventType::AllianceActivityClose})
        game::eventMgr->registerEvent(key, [&heard, key](const game::EventParams&) { heard.push_back(key); });
    // Push 30035 stands for the opening and 30042 for the closing. Sending the opening again at
    // the end shows that a handler is not removed after its first event.
    push(30035);
    push(30042);
    push(30035);
    EXPECT_EQ(heard,
              (std::vector<int>{game::EventType::AllianceActivityOpen, game::EventType::AllianceActivityClose,
                                game::EventType::AllianceActivityOpen}))
        << "handlers are kept: the second opening is heard too";
}

}  // namespace
