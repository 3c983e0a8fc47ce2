// The horse race's replies: decoded when they arrive though nothing asks for them; a list of
// records without a known layout drops its message and leaves the next one readable.
#include "activity/ActivityTestSupport.h"

namespace {

using activitytest::Bytes;

// Feeds fixed bytes to the decoders under keys 6401 to 6406 and compares the results as JSON; no
// request is sent.
class HorseRaceWire : public activitytest::ActivityTest {};

TEST_F(HorseRaceWire, TheRepliesAreReadByTheirLayouts) {
    struct Case {
        int key;
        Bytes fields;
        const char* json;
    } cases[] = {
        {6401,
         {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0xFF, 0xFF, 0, 2, 0, 5, 0, 1},
         R"({"result":0,"state":1,"timediff":8589934592,"horseid":3,"winhorseid":-1,"pos":[5,1]})"},
        {6402, {0, 0, 0, 0}, R"({"result":0,"items":[]})"},
        {6403, {0, 0, 0, 0}, R"({"result":0,"items":[]})"},
        {6404, {0, 0}, R"({"result":0})"},
        {6405, {0, 3}, R"({"result":3})"},
        {6406, {0, 0, 0x01, 0x2C}, R"({"result":0,"amount":300})"},
    };
    // In the 6401 case the time takes 64 bits and the state, horse ids and positions 16 each,
    // signed, so FF FF reads as -1. The lists of 6402 and 6403 decode here only because their
    // count is 0.
    for (const Case& c : cases) {
        const auto r = activitytest::decode(c.key, c.fields);
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(activitytest::jsonOf(*r), nlohmann::json::parse(c.json)) << c.key;
    }
}

TEST_F(HorseRaceWire, AListOfUnknownRecordsDropsItsMessageAndTheNextStillDecodes) {
    for (int key : {6402, 6403}) {
        // Result 0, a count of 1, then four bytes of a record. The decoder is called directly
        // because the test must inspect the buffer's failed state afterwards.
        host::ByteBuffer listed = activitytest::bufferOf({0, 0, 0, 1, 0, 0, 0, 7});
        game::ProtocolManager::state().protocol.at(key).decode(listed);
        EXPECT_TRUE(listed.failed()) << key;
    }
    const auto next = activitytest::decode(6406, {0, 0, 0, 9});
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(activitytest::jsonOf(*next), nlohmann::json::parse(R"({"result":0,"amount":9})"));
    ctx.get<engine::Logger>().clearCaptured();
}

}  // namespace
