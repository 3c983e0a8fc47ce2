// The player snapshot: its 45 fields in order, and entries naming a confidante or retainer that
// has no configuration row left out without losing the rest.
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/playerRecord.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "records/SnapshotSample.h"

#include <gtest/gtest.h>

namespace {

using namespace test::samples;

// Gives the tests below their own engine context with two small configuration tables in it. The
// ids in those tables decide which entries survive a read: confidante 1 and retainers 12 and 13
// have a row, while 404 and 999 do not.
class PlayerRecord : public ::testing::Test {
protected:
    void SetUp() override {
        // Capture has to be on before a read, because the test of unknown ids searches the
        // captured log for them afterwards.
        ctx.get<engine::Logger>().setCapture(true);
        ctx.get<engine::Logger>().setQuiet(true);
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_confidante",
            R"({"columns": ["n_id", "head", "bsxImg", "stripImg", "bgImg", "nl_skin", "n_isShow"],
                               "rows": [[1, "h1", "b1", "s1", "g1", [], 1]]})"));
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", R"({"columns": ["n_id", "head"],
                                                                     "rows": [[12, "m12"], [13, "m13"]]})"));
    }
    engine::Context ctx;
    // Declared after ctx because it refers to it; members are destroyed in reverse order, so the
    // scope ends while the context still exists.
    engine::ContextScope scope{ctx};
};

TEST_F(PlayerRecord, EveryFieldIsReadInOrder) {
    const test::RecordWriter w = snapshot();
    host::ByteBuffer b = w.buffer();
    const game::p_player_bytesWriteFore r = game::p_player_bytesWriteFore_read(b);
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    nlohmann::json got = nlohmann::json::object();
    r.toJson(got);
    // A copy, since one expected value has to differ from what the writer recorded: toJson masks
    // userName, while the record itself keeps the real one.
    nlohmann::json want = w.json();
    want["userName"] = "******";  // the game token role creation sent: never shown
    EXPECT_EQ(got, want) << got.dump();
    EXPECT_EQ(r.userName, "acct") << "read and kept";
    EXPECT_EQ(r.id, kBig);
    // Above the 32-bit limit of 2,147,483,647; a reader taking four bytes would give a different
    // number and shift the fields behind it.
    EXPECT_EQ(r.gold, 3'000'000'000LL);
}

// With the level 0 and the flag false, the whole tail is zero bytes: 22 + 4 + 1 + 2 = 29. A field
// added to or dropped from the end of the sample breaks the byte comparison, and the read after it
// holds the reader to the same layout.
TEST_F(PlayerRecord, AnEmptySnapshotEndsWithElevenCountsThenAcademyFlagAndPackCount) {
    SnapshotShape shape;
    shape.emptyLists = true;
    shape.hanlinlevel = 0;
    shape.isAllianceMember = false;
    const test::RecordWriter w = snapshot(shape);
    // After serverTime: 11 zero counts, hanlinlevel (4 bytes), the flag, a twelfth zero count.
    const std::size_t tail = 11 * 2 + 4 + 1 + 2;
    // Must come before the subtraction from end() below, which would otherwise step in front of
    // the first byte.
    ASSERT_GT(w.bytes().size(), tail);
    const std::vector<std::uint8_t> last(w.bytes().end() - static_cast<long>(tail), w.bytes().end());
    EXPECT_EQ(last, std::vector<std::uint8_t>(tail, 0));
    host::ByteBuffer b = w.buffer();
    // One extra byte behind the snapshot. A reader that takes a field too many eats it and leaves
    // 0 instead of 1.
    b.WriteByte(1);
    game::p_player_bytesWriteFore_read(b);
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 1u);
}

// The lists share one element layout, so a swapped order would still parse. Distinct keys, values
// and sizes (14, then two entries, then value 5) make such a swap visible.
TEST_F(PlayerRecord, StateListsComeDailyLastingClientThenCooldowns) {
    SnapshotShape shape;
    shape.dailyStates = {state(14, 1)};
    shape.states = {state(10004, 2), state(-3, 9)};
    shape.clientStates = {state(1314, 5)};
    host::ByteBuffer b = snapshot(shape).buffer();
    const auto r = game::p_player_bytesWriteFore_read(b);
    ASSERT_EQ(r.dailyStates.size(), 1u);
    EXPECT_EQ(r.dailyStates[0].key, 14);
    ASSERT_EQ(r.states.size(), 2u);
    EXPECT_EQ(r.states[1].key, -3) << "keys are signed 16-bit in the snapshot";
    ASSERT_EQ(r.clientStates.size(), 1u);
    EXPECT_EQ(r.clientStates[0].value, 5);
    // The shape sets no cooldowns here, so this entry is the one snapshot() supplies by itself.
    ASSERT_EQ(r.cdStates.size(), 1u);
}

TEST_F(PlayerRecord, UnknownConfidantesAndRetainersAreLeftOutAndTheRestKept) {
    SnapshotShape shape;
    // The unknown id sits between two known ones, so dropping it must not disturb the next entry.
    // The repeated id 1 is kept twice: duplicates are not merged.
    shape.wives = {wife(1, 0, {}), wife(404, 0, {}), wife(1, 0, {})};
    shape.guests = {guest(12), guest(999), guest(13)};
    shape.welfare = {welfare(3, false, 1'800'000'000'000LL)};
    host::ByteBuffer b = snapshot(shape).buffer();
    const auto r = game::p_player_bytesWriteFore_read(b);
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    ASSERT_EQ(r.wifeList.size(), 2u);
    EXPECT_EQ(r.wifeList[0].sid, 1);
    // This wife owns no skins and the table row's nl_skin is empty, yet one skin is expected after
    // the build.
    EXPECT_EQ(r.wifeList[1].skins.size(), 1u) << "kept confidantes get their skins built";
    ASSERT_EQ(r.guestList.size(), 2u);
    EXPECT_EQ(r.guestList[1].sid, 13);
    EXPECT_EQ(r.hanlinlevel, 3) << "fields after the lists are read in place";
    ASSERT_EQ(r.levelDirectWelfare.size(), 1u);
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("404"));
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("999"));
}

// Just the final byte is missing, well behind the confidante list. Skins must still be empty, so
// building them has to wait until the whole snapshot has been read without failure.
TEST_F(PlayerRecord, ASnapshotCutShortFailsAndBuildsNoSkins) {
    SnapshotShape shape;
    shape.wives = {wife(1, 0, {})};
    host::ByteBuffer b = snapshot(shape).truncated();
    const auto r = game::p_player_bytesWriteFore_read(b);
    EXPECT_TRUE(b.failed());
    for (const auto& w : r.wifeList) EXPECT_TRUE(w.skins.empty());
}

TEST_F(PlayerRecord, EveryCutOfAFullSnapshotFailsCleanly) {
    SnapshotShape shape;
    shape.wives = {wife(1, 0, {})};
    shape.guests = {guest(12)};
    shape.states = {state(10004, 1)};
    shape.welfare = {welfare(3, false, 1)};
    const std::vector<std::uint8_t> whole = snapshot(shape).bytes();
    // Starts at 0, the empty buffer, and stops before the full size, which is the one length that
    // must succeed. The filled lists make cuts fall inside elements as well as between fields.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        host::ByteBuffer b(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n)));
        game::p_player_bytesWriteFore_read(b);
        ASSERT_TRUE(b.failed()) << "a snapshot cut after " << n << " of " << whole.size() << " bytes";
    }
}

}  // namespace
