// Block 7500 byte by byte: the five requests (the fight's retainer in 16 bits, the revive's in
// 32), the fight reply field by field from literal bytes and the stage state it carries, and a
// fight reply cut short dropped whole.

#include "GuanqiaTestSupport.h"

#include "client/gameData/guanqia/guanqiaData.h"
#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/message/preload/preloadMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Requests are built, sent through the fake network and compared with the recorded bytes; replies
// are written field by field, fed back in and read through the request's callback. The remaining
// tests skip the wire: they store a stage state in the game data manager or pass values straight
// to the game::guanqia helpers. Tests that provoke an error log must allow its text first.
class GuanqiaWireTest : public guanqiatest::WindowTest {};

TEST_F(GuanqiaWireTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        Bytes fields;
    };
    // Numbers go out high byte first: 1101 is 0x044D, so the strike ends in 04 4D and the revive,
    // with its wider field, in 00 00 04 4D. Wave 10211 is 0x27E3. A soldier wave names no retainer
    // and sends 0.
    const Case cases[] = {
        {"stage info", [] { return game::cs_guanqiaGET_INFO(1); }, 1, {}},
        {"soldier wave", [] { return game::cs_guanqiaFIGHT(2, 0); }, 2, {0x00, 0x00}},
        {"boss strike", [] { return game::cs_guanqiaFIGHT(2, 1101); }, 2, {0x04, 0x4D}},
        {"story read", [] { return game::cs_guanqiaReadStory(3); }, 3, {}},
        {"revive",
         [] { return game::cs_guanqiaADD_MENKE_FIGHT_COUNT(4, 1101); },
         4,
         {0x00, 0x00, 0x04, 0x4D}},
        {"one-key", [] { return game::cs_ONE_KEY_FIGHT(5, 10211); }, 5, {0x00, 0x00, 0x27, 0xE3}},
    };
    for (const Case& c : cases) {
        net->clearSent();
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        // The expected head is the block id twice, the request's own unique id in 32 bits, then
        // the command. The id is taken from the built request, so the case does not depend on how
        // many requests came before it.
        host::ByteBuffer head;
        head.WriteShort(7500);
        head.WriteShort(7500);
        head.WriteInt(built.uniqueId);
        head.WriteShort(static_cast<std::int16_t>(c.command));
        Bytes expected = head.bytes();
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
}

TEST_F(GuanqiaWireTest, FightRepliesCarryTheOutcomeTheRewardTheNewStateAndTheLoss) {
    // The single fight and the one-key fight share one reply layout, so the same bytes must decode
    // alike for both.
    for (int command : {2, 5}) {
        nlohmann::json got;
        const game::BuiltRequest request =
            command == 2 ? game::cs_guanqiaFIGHT(2, 0) : game::cs_ONE_KEY_FIGHT(5, 10211);
        request.send([&](const game::MsgData& d) { d.toJson(got); });
        // The values are picked to expose a narrowed field: 9'007'199'254'740'993 is 2^53 + 1,
        // which a double cannot hold, and 3'540'000'000 does not fit in a signed 32-bit integer.
        // The wave fought and the next wave differ, so swapping them would show.
        reply(7500, command, [](host::ByteBuffer& b) {
            guanqiatest::writeFight(b, true, 10211, 30, 10212, 9'007'199'254'740'993, 2'490, 3'540'000'000,
                                    {1101, 1102});
        });
        EXPECT_EQ(got["result"], 0) << command;
        EXPECT_EQ(got["win"], 1) << command;
        EXPECT_EQ(got["lastGuanqiaId"], 10211) << command;
        EXPECT_EQ(got["award"]["money"], 8000) << command;
        EXPECT_EQ(got["award"]["exp"], 30) << command;
        EXPECT_EQ(got["guanQiaSid"], 10212) << command;
        EXPECT_EQ(got["maxLife"], 9'007'199'254'740'993) << command;
        EXPECT_EQ(got["life"], 2'490) << command;
        EXPECT_EQ(got["menke"], nlohmann::json::parse("[1101, 1102]")) << command;
        EXPECT_EQ(got["lossSoilder"], 3'540'000'000) << command;
    }
}

TEST_F(GuanqiaWireTest, TheStoredStateKeepsEachRetainerOnce) {
    game::GuanqiaInfo s;
    s.guanQiaSid = 10161;
    s.menke = {1101, 1102, 1101};
    game::gameDataManager->setGuanqiaData(s);
    EXPECT_EQ(game::gameDataManager->getMenkeFightList(), (std::set<int>{1101, 1102}));
    game::guanqia::removeFightMenke(1101);
    EXPECT_EQ(game::gameDataManager->getMenkeFightList(), (std::set<int>{1102}));
    // Storing a state replaces the earlier list and does not merge with it, so 1102 has to go too.
    s.menke.clear();
    game::gameDataManager->setGuanqiaData(s);
    EXPECT_TRUE(game::gameDataManager->getMenkeFightList().empty());
}

TEST_F(GuanqiaWireTest, AFightReplyCutShortIsDroppedWhole) {
    allowError("ends before its fields do");
    int calls = 0;
    game::cs_guanqiaFIGHT(2, 0).send([&](const game::MsgData&) { ++calls; });
    // The outcome and the wave can still be read, but the callback must not run on a partial
    // reply.
    reply(7500, 2, [](host::ByteBuffer& b) {
        b.WriteByte(1);
        b.WriteInt(10111);  // the award and everything after it missing
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logged("ends before its fields do"));
}

TEST_F(GuanqiaWireTest, MissingRowsAndAnEmptyBossLifeAreDrawnEmpty) {
    allowError("不存在");
    // A maximum of 0 gives "0" and no division by zero. One decimal is kept and a trailing zero
    // dropped, so 600 of 1000 is "60".
    EXPECT_EQ(game::guanqia::lifePercent(5, 0), "0");
    EXPECT_EQ(game::guanqia::lifePercent(666, 1000), "66.6");
    EXPECT_EQ(game::guanqia::lifePercent(600, 1000), "60");
    // Near the top of the 64-bit range, multiplying the life by 100 before dividing would
    // overflow.
    EXPECT_EQ(game::guanqia::lifePercent(9'000'000'000'000'000'000, 9'100'000'000'000'000'000), "98.9");
    game::GuanqiaInfo s;
    s.guanQiaSid = 99999;  // no such wave
    const auto looks = game::guanqia::stagePointLooks(s);
    for (auto look : looks) EXPECT_EQ(look, game::guanqia::PointLook::Hidden);
    EXPECT_TRUE(game::guanqia::wavePoints(s).empty());
    EXPECT_EQ(game::guanqia::dueStory(s), 0);
    EXPECT_TRUE(logged("战斗波次配置表id : 99999不存在"));
}

}  // namespace
