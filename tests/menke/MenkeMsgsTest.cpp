// Block 3000: every request byte by byte, every reply decoded, and the pushes 30007, 30021 and
// 30024 applied to the retainer model; a push naming a retainer the player does not have, and a
// message cut short, change nothing.

#include "menke/MenkeTestSupport.h"

#include "client/common/reveal.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/menkePushes.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace test {
namespace {

// Appends the low width bytes of v, most significant first: 1101 in four bytes gives 00 00 04 4D.
// Going through an unsigned type keeps the shift free of sign extension. A value too big for its
// width loses its high bytes without notice, and a width of 0 appends nothing.
void be(std::vector<std::uint8_t>& out, std::int64_t v, int width) {
    for (int i = width - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

// One expected value behind the request's command. The width in bytes is stated per field because
// the same number can travel as one byte or as four: a 1 is both the book level-up's usetype (1
// byte) and its count (4 bytes).
struct Field {
    std::int64_t value;
    int width;
};

// Base for the request and reply tests. The pushes have their own fixture below, since they need a
// logged-in player with a retainer already in the model.
class MenkeMsgsTest : public MenkeFixture {
protected:
    // Sends the request with a capturing listener and delivers `reply` (fields after the result)
    // under its key; returns the delivered record's JSON.
    nlohmann::json roundTrip(const game::BuiltRequest& req, int command, int result,
                             const std::function<void(host::ByteBuffer&)>& fields) {
        // Stays null unless one of the two callbacks runs, so a reply that is dropped shows up as
        // a JSON mismatch instead of passing quietly.
        nlohmann::json got = nullptr;
        // One listener serves success and failure, so a refusal comes back to the caller as JSON
        // too. It writes to a local by reference, which is why the reply has to be delivered
        // before this method returns.
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        req.send(capture, capture);
        host::ByteBuffer b = FakeNetwork::replyHead(3000, req.uniqueId, command, result);
        // Replies without a payload pass an empty function, and calling an empty std::function
        // throws.
        if (fields) fields(b);
        net->deliverNow(b);
        return got;
    }
};

// Builds each request through its public function, sends it over the fake network and compares the
// whole frame. A wrong width, a swapped pair or a surplus byte therefore fails, which a check of
// single values could miss.
TEST_F(MenkeMsgsTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        std::vector<Field> fields;
    };
    const Case cases[] = {
        {"GuestLevelUp", [] { return game::cs_GuestLevelUp(1, 1101); }, 1, {{1101, 4}}},
        {"GuestPromote", [] { return game::cs_GuestPromote(2, 1102); }, 2, {{1102, 4}}},
        {"GuestBookLevelUp scroll",
         [] { return game::cs_GuestBookLevelUp(3, 1101, 3106, 1, 1); },
         3,
         {{1101, 4}, {3106, 4}, {1, 1}, {1, 4}}},
        {"GuestBookLevelUp treasures x100",
         [] { return game::cs_GuestBookLevelUp(3, 1101, 3106, 3, 100); },
         3,
         {{1101, 4}, {3106, 4}, {3, 1}, {100, 4}}},
        {"GuestSkillLevelUp",
         [] { return game::cs_GuestSkillLevelUp(4, 1103, 4102, 1); },
         4,
         {{1103, 4}, {4102, 4}, {1, 4}}},
        {"GetDetail", [] { return game::cs_GetDetail(5, 1101); }, 5, {{1101, 4}}},
        {"GuestHaloLevelUp", [] { return game::cs_GuestHaloLevelUp(6, 1101, 18); }, 6, {{1101, 4}, {18, 4}}},
        {"GuestLevelUpBatch", [] { return game::cs_GuestLevelUpBatch(7, 1101); }, 7, {{1101, 4}}},
        {"GuestPracticeh", [] { return game::cs_GuestPracticeh(8, 1102); }, 8, {{1102, 4}}},
        {"GuestPracticehContinue", [] { return game::cs_GuestPracticehContinue(9); }, 9, {}},
        {"Guest_UP_STAR", [] { return game::cs_Guest_UP_STAR(10, 1101); }, 10, {{1101, 4}}},
        {"GuestBookLevel_batchUp",
         [] { return game::cs_GuestBookLevel_batchUp(13, 1101, 3236, 100); },
         13,
         {{1101, 4}, {3236, 4}, {100, 4}}},
        {"GuestDressUp", [] { return game::cs_GuestDressUp(14, 1101, 10101); }, 14, {{1101, 4}, {10101, 4}}},
        {"GuestDressUp default", [] { return game::cs_GuestDressUp(14, 1101, 0); }, 14, {{1101, 4}, {0, 4}}},
    };
    for (const Case& c : cases) {
        // Drops the previous case's frame; otherwise the count of one and the index 0 below would
        // refer to older traffic.
        net->clearSent();
        // Built once and kept: the id expected in the frame must come from the very object that is
        // sent.
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        // Asserted rather than expected, because the frame at index 0 is read right after.
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        std::vector<std::uint8_t> expected;
        // The head is ten bytes: 3000 twice in two bytes each, the request's id in four, the
        // command in two. GuestPracticehContinue has no fields, so its frame is exactly these ten.
        be(expected, 3000, 2);
        be(expected, 3000, 2);
        be(expected, built.uniqueId, 4);
        be(expected, c.command, 2);
        for (const Field& f : c.fields) be(expected, f.value, f.width);
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
    // One spelled out: the book level-up's usetype is a single byte between two Ints.
    net->clearSent();
    const game::BuiltRequest book = game::cs_GuestBookLevelUp(3, 1101, 3106, 2, 1);
    book.send();
    // The literal below writes the id as 0, 0, 0, u, so it matches only while the id is under 256.
    const auto u = static_cast<std::uint8_t>(book.uniqueId);
    // Written by hand so that the expectation does not depend on the helper used above. 0x0BB8 is
    // 3000, 0x044D is 1101 and 0x0C22 is 3106; then come the single byte 2 and the four-byte count
    // 1, 23 bytes in all.
    EXPECT_EQ(net->sent()[0], (std::vector<std::uint8_t>{0x0B, 0xB8, 0x0B, 0xB8, 0,    0,    0, u, 0, 3, 0, 0,
                                                         0x04, 0x4D, 0,    0,    0x0C, 0x22, 2, 0, 0, 0, 1}));
}

// Feeds each reply a hand-written payload and compares the decoded record as a whole JSON object,
// so a missing, renamed or additional key fails as well as a wrong value. Command 5 has its own
// test because of its 36 values.
TEST_F(MenkeMsgsTest, EveryReplyDecodesItsFields) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        // Writes what follows the result, in wire order; left empty where the reply is the result
        // alone.
        std::function<void(host::ByteBuffer&)> fields;
        const char* json;
    };
    const Case cases[] = {
        {"3001", [] { return game::cs_GuestLevelUp(1, 1101); }, 1,
         [](host::ByteBuffer& b) {
             b.WriteByte(1);
             b.WriteShort(57);
             // Above the 32-bit range, so it survives only if the experience is read as eight
             // bytes.
             b.WriteLong(5000000001);
         },
         R"({"result":0,"code":1,"level":57,"exp":5000000001})"},
        {"3002", [] { return game::cs_GuestPromote(2, 1101); }, 2, {}, R"({"result":0})"},
        {"3003", [] { return game::cs_GuestBookLevelUp(3, 1101, 3106, 2, 1); }, 3,
         [](host::ByteBuffer& b) { b.WriteInt(1); }, R"({"result":0,"succCount":1})"},
        {"3004", [] { return game::cs_GuestSkillLevelUp(4, 1101, 4101, 1); }, 4, {}, R"({"result":0})"},
        {"3006", [] { return game::cs_GuestHaloLevelUp(6, 1101, 2); }, 6, {}, R"({"result":0})"},
        {"3007", [] { return game::cs_GuestLevelUpBatch(7, 1101); }, 7,
         [](host::ByteBuffer& b) {
             b.WriteByte(0);
             // 300 does not fit in one byte, so the level has to be read as a short.
             b.WriteShort(300);
             b.WriteLong(12);
         },
         R"({"result":0,"code":0,"level":300,"exp":12})"},
        {"3008", [] { return game::cs_GuestPracticeh(8, 1101); }, 8,
         [](host::ByteBuffer& b) {
             // In order: type, value, grade. Three different numbers make a swapped read visible.
             for (std::int32_t v : {27, 340, 0}) b.WriteInt(v);
             b.WriteBoolean(false);
         },
         R"({"result":0,"type":27,"value":340,"grade":0,"over":false})"},
        {"3009", [] { return game::cs_GuestPracticehContinue(9); }, 9,
         [](host::ByteBuffer& b) {
             for (std::int32_t v : {25, 12, 2}) b.WriteInt(v);
             b.WriteBoolean(true);
         },
         R"({"result":0,"type":25,"value":12,"grade":2,"over":true})"},
        {"3010", [] { return game::cs_Guest_UP_STAR(10, 1101); }, 10,
         [](host::ByteBuffer& b) { b.WriteInt(4); }, R"({"result":0,"star":4})"},
        {"3013", [] { return game::cs_GuestBookLevel_batchUp(13, 1101, 3106, 100); }, 13,
         [](host::ByteBuffer& b) {
             // In order: useCount, succCount, newLevel. All three differ, so no two can be
             // exchanged unnoticed.
             for (std::int32_t v : {100, 37, 137}) b.WriteInt(v);
         },
         R"({"result":0,"useCount":100,"succCount":37,"newLevel":137})"},
        {"3014", [] { return game::cs_GuestDressUp(14, 1101, 0); }, 14, {}, R"({"result":0})"},
    };
    for (const Case& c : cases) {
        const nlohmann::json got = roundTrip(c.build(), c.command, 0, c.fields);
        EXPECT_EQ(got, nlohmann::json::parse(c.json)) << c.name;
    }
    // A refusal carries the result alone, to the failure callback.
    const nlohmann::json refused = roundTrip(game::cs_GuestPracticeh(8, 1101), 8, 17, {});
    // The payload keys must be absent, not present with zeros.
    EXPECT_EQ(refused, nlohmann::json::parse(R"({"result":17})"));
}

// The reply holds four attributes of nine sources each, all sources of one attribute together:
// fight is 1 to 9, intelligence 10 to 18, politics 19 to 27, charm 28 to 36. Read source by source
// instead, aptitude_intelligence would come out as 2 rather than 10.
TEST_F(MenkeMsgsTest, AttributeBreakdownIsReadAttributeMajor) {
    nlohmann::json got = roundTrip(game::cs_GetDetail(5, 1101), 5, 0, [](host::ByteBuffer& b) {
        // Each value equals its position, so a wrong number tells which slot was read. The last
        // one exceeds 32 bits to prove the eight-byte width at the very end.
        for (std::int64_t i = 1; i <= 36; ++i) b.WriteLong(i == 36 ? 9000000000036 : i);
    });
    EXPECT_EQ(got["aptitude_fight"], 1);
    EXPECT_EQ(got["stunt_fight"], 9);
    EXPECT_EQ(got["aptitude_intelligence"], 10);
    EXPECT_EQ(got["wife_politics"], 20);
    EXPECT_EQ(got["aptitude_charm"], 28);
    EXPECT_EQ(got["stunt_charm"], 9000000000036);
    // The 36 values and the result.
    EXPECT_EQ(got.size(), 37u);
}

TEST_F(MenkeMsgsTest, TruncatedRepliesAreDroppedWhole) {
    nlohmann::json got = nullptr;
    bool called = false;
    const game::BuiltRequest req = game::cs_GuestLevelUp(1, 1101);
    // Both callbacks raise the flag: a reply cut short must not surface as a failure either, nor
    // hand over a half-filled record.
    req.send([&](const game::MsgData&) { called = true; }, [&](const game::MsgData&) { called = true; });
    host::ByteBuffer b = FakeNetwork::replyHead(3000, req.uniqueId, 1, 0);
    b.WriteByte(1);
    b.WriteShort(57);
    // Four of the eight bytes the experience takes.
    b.WriteInt(5);  // exp cut short
    net->deliverNow(b);
    EXPECT_FALSE(called);
}

// Starts each push test with a logged-in player who holds exactly one retainer, 1101, with one
// book and one halo. The tests then tell an applied push from a skipped one by the model, the log
// and the event counts.
class MenkePushTest : public MenkeFixture {
protected:
    void SetUp() override {
        MenkeFixture::SetUp();
        // The attribute push 30007 is ignored while this is false.
        game::gameDataManager->isLoggedIn = true;
        game::p_guest g = guest(1101, 100, 2200, {{3106, 10}});
        // A flat list of sid and level pairs: this is one halo, sid 2 at level 3.
        g.haloLevels = {2, 3};
        model().setMenkeList({g});
        // Empties the captured log so that a later check of a message cannot be met by something
        // logged during setup.
        log().clearCaptured();
    }
    void push(int id, const std::function<void(host::ByteBuffer&)>& fields) {
        host::ByteBuffer b = FakeNetwork::pushHead(id);
        fields(b);
        net->deliverNow(b);
    }
    // Returns a writer for the 30007 payload: the retainer, six longs, the halo list and four base
    // values. The lambda copies its arguments because it runs after this function has returned.
    static std::function<void(host::ByteBuffer&)> attrs(std::int32_t sid, std::vector<std::int32_t> halos) {
        return [sid, halos](host::ByteBuffer& b) {
            b.WriteInt(sid);
            // The first two exceed the signed 32-bit range. The fifth and sixth become exp_book
            // and exp_skill.
            for (std::int64_t v : {4000000001LL, 3000000002LL, 2000000003LL, 1000000004LL, 700LL, 90LL})
                b.WriteLong(v);
            // Counts the integers that follow, not the halos: {2, 4, 6, 1, 99} writes 5.
            b.WriteShort(static_cast<std::int16_t>(halos.size()));
            for (std::int32_t v : halos) b.WriteInt(v);
            for (std::int64_t v : {11LL, 12LL, 13LL, 14LL}) b.WriteLong(v);
        };
    }
};

TEST_F(MenkePushTest, AttributePushWritesTheRetainerAndRefreshes) {
    // The list is read in pairs: halo 2 at level 4, halo 6 at level 1. The lone 99 has no level
    // and is left out.
    push(30007, attrs(1101, {2, 4, 6, 1, 99}));
    const game::Menke& m = *model().get(1101);
    EXPECT_EQ(m.WL, 4000000001.0);
    EXPECT_EQ(m.ZL, 3000000002.0);
    EXPECT_EQ(m.ZZ, 2000000003.0);
    EXPECT_EQ(m.ML, 1000000004.0);
    EXPECT_EQ(m.exp_book, 700);
    EXPECT_EQ(m.exp_skill, 90);
    EXPECT_EQ(m.WL_base, 11);
    EXPECT_EQ(m.ML_base, 14);
    ASSERT_EQ(m.halos.size(), 2u) << "five elements give two halos";
    EXPECT_EQ(m.halos[1].sid, 6);
    EXPECT_EQ(m.halos[1].level, 1);
    // 10,000,000 from level and aptitude plus the pushed 4,000,000,001. The sum holds only if the
    // power is recalculated after the new values are stored.
    EXPECT_EQ(m.fightPower, 20.0 * 100 * 5000 + 4000000001.0) << "refreshed";
    EXPECT_TRUE(m.books[0].red) << "700 book experience pays a 400 level";
    EXPECT_EQ(eventCount(game::EventType::RefreshMenkeInfo), 1u);

    // An empty list replaces the old halos; it does not mean that they are unchanged.
    push(30007, attrs(1101, {}));
    EXPECT_TRUE(model().get(1101)->halos.empty());
}

TEST_F(MenkePushTest, AttributePushWaitsForTheLogin) {
    game::gameDataManager->isLoggedIn = false;
    push(30007, attrs(1101, {}));
    EXPECT_EQ(model().get(1101)->WL, 0);
    // The ignored push carried an empty halo list, so the halo from setup would be gone had it
    // been applied.
    EXPECT_EQ(model().get(1101)->halos.size(), 1u);
    EXPECT_EQ(eventCount(game::EventType::RefreshMenkeInfo), 0u);
    // The experience push is applied then too.
    push(30021, [](host::ByteBuffer& b) {
        b.WriteInt(1101);
        b.WriteLong(6000000000);
        b.WriteLong(5);
    });
    EXPECT_EQ(model().get(1101)->exp_book, 6000000000.0);
    EXPECT_EQ(model().get(1101)->exp_skill, 5);
    // This one event belongs to the experience push; the count was still 0 after the attribute
    // push.
    EXPECT_EQ(eventCount(game::EventType::RefreshMenkeInfo), 1u);
}

TEST_F(MenkePushTest, PushesForARetainerNotHeldAreLoggedAndSkipped) {
    push(30007, attrs(1102, {1, 1}));
    EXPECT_TRUE(logged("没有该门客：1102"));
    push(30021, [](host::ByteBuffer& b) {
        // The payload is complete, so the push is skipped for its unknown retainer and not for its
        // length.
        b.WriteInt(4040);
        b.WriteLong(1);
        b.WriteLong(1);
    });
    EXPECT_TRUE(logged("没有该门客：4040"));
    EXPECT_EQ(model().getCount(), 1);
    EXPECT_EQ(eventCount(game::EventType::RefreshMenkeInfo), 0u);
    // A new retainer without a configuration row is not added, queued or announced.
    push(30024, [](host::ByteBuffer& b) { writeGuest(b, guest(4040, 1, 2200)); });
    EXPECT_EQ(model().getCount(), 1);
    EXPECT_TRUE(game::revealQueues->newGuestList.empty());
    EXPECT_EQ(eventCount(game::EventType::Shop_GetNewGuest), 0u);
}

TEST_F(MenkePushTest, TruncatedPushesChangeNothing) {
    push(30007, [](host::ByteBuffer& b) {
        b.WriteInt(1101);
        // Only the first of the six longs. A reader that stored values as it went would leave 77
        // in the model.
        b.WriteLong(77);
    });
    EXPECT_EQ(model().get(1101)->WL, 0);
    push(30021, [](host::ByteBuffer& b) {
        b.WriteInt(1101);
        // The second experience is missing, and the first must not be kept on its own.
        b.WriteLong(77);
    });
    EXPECT_EQ(model().get(1101)->exp_book, 0);
    push(30024, [](host::ByteBuffer& b) {
        b.WriteInt(1102);
        b.WriteInt(1);
    });
    // The next test adds 1102 from a full push, so here it is the cut that keeps it out.
    EXPECT_FALSE(model().exist(1102));
    EXPECT_EQ(eventCount(game::EventType::RefreshMenkeInfo), 0u);
}

TEST_F(MenkePushTest, NewRetainerIsAddedQueuedAndAnnounced) {
    game::p_guest g = guest(1102, 1, 2200, {{3106, 1}}, {{4101, 1}});
    // Too large for 32 bits, to follow the width from the push into the model.
    g.bookexp = 5000000000;
    g.curskin = 10201;
    g.skinlist.resize(1);
    g.skinlist[0].skinid = 10201;
    push(30024, [&](host::ByteBuffer& b) { writeGuest(b, g); });
    ASSERT_TRUE(model().exist(1102));
    EXPECT_EQ(model().get(1102)->exp_book, 5000000000.0);
    // The icon follows the skin being worn, 10201.
    EXPECT_EQ(model().get(1102)->icon, "menkeSkinHead_01_002");
    ASSERT_EQ(game::revealQueues->newGuestList.size(), 1u);
    EXPECT_EQ(game::revealQueues->newGuestList[0].sid, 1102);
    ASSERT_EQ(eventCount(game::EventType::Shop_GetNewGuest), 1u);
    // The event carries the sid as a 64-bit integer; std::any_cast throws if the stored type is
    // any other.
    EXPECT_EQ(std::any_cast<std::int64_t>(events.back().second), 1102);

    // Not revealed when its row's isShow is 0, but still owned and announced.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", R"({"columns": ["n_id", "n_nameid", "head",
        "bsxImg", "n_isShow", "n_storyLine"], "rows": [[1103, 3, "h", "b", 0, 1]]})"));
    push(30024, [&](host::ByteBuffer& b) { writeGuest(b, guest(1103, 1, 2200)); });
    EXPECT_TRUE(model().exist(1103));
    // Still the single entry of 1102, while the announcement count below has risen to two.
    EXPECT_EQ(game::revealQueues->newGuestList.size(), 1u);
    EXPECT_EQ(eventCount(game::EventType::Shop_GetNewGuest), 2u);
}

}  // namespace
}  // namespace test
