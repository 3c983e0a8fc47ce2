// Block 5000 and push 30022, byte by byte: every request's header and fields, the replies read
// into whole records, the children list's 19 fields, and the push's order of events.
#include "children/ChildrenTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/preload/preloadMsgs.h"

namespace childrentest {
namespace {

using B = std::vector<std::uint8_t>;

// Two paths run through this fixture. For requests, sent() captures the raw frame so that a test
// can compare it byte by byte. For replies, answered() sends a request, feeds hand-written field
// bytes back as its answer and returns the JSON of the record decoded from them. Expected bytes
// are spelled out in the tests rather than produced by the encoders, so a change in field order or
// width shows up.
class ChildrenMsgs : public ChildrenTest {
protected:
    B sent(const game::BuiltRequest& r) {
        r.send();
        return net->sent().back();
    }
    // Sends the request, answers it with the bytes, and gives the reply's JSON.
    template <class Encoder, class... A>
    nlohmann::json answered(int command, Encoder enc, std::tuple<A...> args, const B& fields) {
        // A fresh JSON value is null and only the callback fills it, so a reply that never reaches
        // the callback comes back as null. The callback holds a reference to this local, so the
        // answer has to be delivered before the return.
        nlohmann::json got;
        game::gameTools::sendMsg(enc, args, [&got](const game::MsgData& d) { d.toJson(got); });
        // The request must already be out, because answerLast replies to the last one sent.
        // WriteByte takes a signed byte; the cast keeps the bits, so 0xE4 goes in as -28 and is
        // written as 0xE4 again.
        EXPECT_TRUE(net->answerLast(5000, command, [&](host::ByteBuffer& b) {
            for (std::uint8_t c : fields) b.WriteByte(static_cast<std::int8_t>(c));
        }));
        return got;
    }
};

// 5'000'000'001 as a Long.
const B kId = {0, 0, 0, 0x01, 0x2A, 0x05, 0xF2, 0x01};

// Joins the parts in the order given. An empty part adds nothing, which lets a command without
// fields share the same comparison as one with an id or a name.
B cat(std::initializer_list<B> parts) {
    B out;
    for (const B& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each expected frame is a ten-byte head followed by the case's fields. The first argument given
// to each encoder is the command and appears in the head, not among the fields.
TEST_F(ChildrenMsgs, EveryRequestWritesItsHeaderAndFieldsInWireOrder) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        // Strings carry a two-byte length that counts UTF-8 bytes, not characters: the one
        // character of the name case has length 3.
        B fields;
    } cases[] = {
        {"name", [] { return game::cs_Children_SetName(1, 5'000'000'001, "乾"); }, 1,
         cat({kId, {0, 3, 0xE4, 0xB9, 0xBE}})},
        {"cultivate", [] { return game::cs_Children_Train(2, 5'000'000'001); }, 2, kId},
        {"recover", [] { return game::cs_Children_Recovery(3, 5'000'000'001); }, 3, kId},
        {"exam", [] { return game::cs_Children_Keju(4, 5'000'000'001); }, 4, kId},
        {"seat", [] { return game::cs_Children_buypos(5); }, 5, {}},
        {"one-key recovery", [] { return game::cs_Children_allRecovery(6); }, 6, {}},
        {"one-key cultivation", [] { return game::cs_Children_allTrain(7); }, 7, {}},
        {"vitality list", [] { return game::cs_Children_allEnergy(8); }, 8, {}},
        {"marriage list", [] { return game::cs_Children_all_Marriage(9); }, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuiltRequest r = c.build();
        // The id differs from request to request, so it is read from the built request. It is made
        // unsigned before being split, high byte first: an id of 258 gives 0, 0, 1, 2.
        const auto u = static_cast<std::uint32_t>(r.uniqueId);
        const B head = {0x13,
                        0x88,
                        0x13,
                        0x88,
                        static_cast<std::uint8_t>(u >> 24),
                        static_cast<std::uint8_t>(u >> 16),
                        static_cast<std::uint8_t>(u >> 8),
                        static_cast<std::uint8_t>(u),
                        0,
                        static_cast<std::uint8_t>(c.command)};
        // The whole frame is compared, so a surplus byte at the end fails as well. For the
        // commands without fields the frame must be exactly the ten bytes of the head.
        EXPECT_EQ(sent(r), cat({head, c.fields}));
    }
}

// Covers a complete record first, then the same record cut short.
TEST_F(ChildrenMsgs, TheChildrenListReadsNineteenFieldsAChild) {
    // The order and width of each entry are the contract: sex and grownstage take two bytes,
    // motherid four, fatherid eight. One wrong width shifts every later field. The fight value of
    // 2^32 has its low four bytes at zero, so a reader that kept only 32 bits would give 0.
    const B record = cat({kId,
                          {0, 6, 0xE8, 0xB5, 0xB5, 0xE4, 0xB9, 0xBE},  // name "赵乾"
                          {0, 2},                                      // sex
                          {0, 0, 0, 0x01, 0x2A, 0x05, 0xF5, 0x84},     // fatherid 5'000'000'900
                          {0, 0, 0x04, 0xB1},                          // motherid 1201
                          {0, 1},                                      // grownstage
                          {0, 0, 0, 3},                                // aptitude
                          {0, 0, 0, 0},                                // identity
                          {0, 0, 0, 9},                                // level
                          {0, 0, 0, 0, 0, 0, 0, 15},                   // exp
                          {0, 0, 0, 1, 0, 0, 0, 0},                    // fight 2^32
                          {0, 0, 0, 0, 0, 0, 0, 20},                   // intelligence
                          {0, 0, 0, 0, 0, 0, 0, 30},                   // politics
                          {0, 0, 0, 0, 0, 0, 0, 40},                   // charm
                          {0, 0, 0, 1},                                // energy
                          {0, 0, 0, 0, 0, 0, 0, 7},                    // energytime
                          {0, 0, 0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00},  // marriagetime 1'700'000'000'000
                          {0, 0, 0x07, 0x08},                          // energyCd 1800
                          {0, 3, 'b', 's', 'x'}});
    game::ensurePreloadDecoders();  // as the main city's preload does
    // The leading {0, 1} is the two-byte number of records that follow.
    nlohmann::json got = answered(0, game::cs_Children_List, std::tuple{0}, cat({{0, 1}, record}));
    EXPECT_EQ(got, nlohmann::json::parse(R"({"result": 0, "chlidrenlist": [{"id": 5000000001, "name": "赵乾",
        "sex": 2, "fatherid": 5000000900, "motherid": 1201, "grownstage": 1, "aptitude": 3, "identity": 0,
        "level": 9, "exp": 15, "fight": 4294967296, "intelligence": 20, "politics": 30, "charm": 40,
        "energy": 1, "energytime": 7, "marriagetime": 1700000000000, "energyCd": 1800, "bsx": "bsx"}]})"));
    // One byte short: the reply is dropped whole.
    nlohmann::json cut;
    // Sent by hand rather than through answered(), which expects answerLast to return true; here
    // that return value is left unchecked.
    game::gameTools::sendMsg(game::cs_Children_List, std::tuple{0},
                             [&cut](const game::MsgData& d) { d.toJson(cut); });
    B shorter = cat({{0, 1}, record});
    // The byte removed is the final 'x' of bsx. Its length still says 3 while two bytes remain, so
    // the count and the first eighteen fields are complete and only the last string runs out.
    shorter.pop_back();
    net->answerLast(5000, 0, [&](host::ByteBuffer& b) {
        for (std::uint8_t c : shorter) b.WriteByte(static_cast<std::int8_t>(c));
    });
    // Still null means the callback did not run at all, rather than running with a half-filled
    // record.
    EXPECT_TRUE(cut.is_null());
    log().clearCaptured();  // the drop is logged on purpose
}

// Each case gives a command, the bytes after the reply's head and the JSON they must decode to.
TEST_F(ChildrenMsgs, RepliesReadTheirFieldsIntoWholeRecords) {
    // Child id, vitality 1 and 0x0707 = 1799 seconds. Commands 6 and 8 share this layout but put
    // it under different keys, "list" and "energy".
    const B energycd = cat({kId, {0, 0, 0, 1}, {0, 0, 0x07, 0x07}});
    struct Case {
        int command;
        B fields;
        const char* json;
    };
    const std::vector<Case> cases = {
        {1, cat({kId, {0, 3, 0xE4, 0xB9, 0xBE}}), R"({"result":0,"sid":5000000001,"name":"乾"})"},
        {2, cat({kId, {0, 0, 0, 1}, {0, 0, 0, 10}}),
         R"({"result":0,"sid":5000000001,"addLevel":1,"addExp":10})"},
        {3, kId, R"({"result":0,"sid":5000000001})"},
        {4, cat({kId, {0, 3}}), R"({"result":0,"sid":5000000001,"identity":3})"},
        {5, {0, 5}, R"({"result":0,"count":5})"},
        {6, cat({{0, 1}, energycd}), R"({"result":0,"list":[{"sid":5000000001,"nowEnergy":1,"cd":1799}]})"},
        {7, cat({{0, 1}, kId, {0, 0, 0, 2}, {0, 0, 0, 45}, {0, 0, 0, 0}, {0, 0, 0x07, 0x08}}),
         R"({"result":0,"children":[{"sid":5000000001,"addLevel":2,"addExp":45,"nowEnergy":0,"energycd":1800}]})"},
        {8, cat({{0, 1}, energycd}), R"({"result":0,"energy":[{"sid":5000000001,"nowEnergy":1,"cd":1799}]})"},
        {9,
         cat({{0, 1},
              kId,
              {0, 4},
              kId,
              {0, 3, 0xE4, 0xB9, 0xBE},
              {0, 0, 0, 9},
              {0, 3, 0xE4, 0xB9, 0xBE},
              {0, 1, 'b'},
              {0, 1, 'f'},
              {0, 0, 0, 0, 0, 0, 0, 99}}),
         R"({"result":0,"mlist":[{"id":5000000001,"marriagestate":4,"requestid":5000000001,"requestname":"乾",
            "requestcountdown":9,"marriagename":"乾","marriagebsx":"b","marriagefathername":"f","marriageattr":99}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        nlohmann::json got;
        // One encoder serves all the cases: it needs nothing but the command, and the reply is
        // decoded by that command, not by which function built the request.
        game::gameTools::sendMsg(game::cs_Children_buypos, std::tuple{c.command},
                                 [&got](const game::MsgData& d) { d.toJson(got); });
        // Stops the test if the answer is not accepted, since the comparison below would then only
        // report a null value.
        ASSERT_TRUE(net->answerLast(5000, c.command, [&](host::ByteBuffer& b) {
            for (std::uint8_t x : c.fields) b.WriteByte(static_cast<std::int8_t>(x));
        }));
        // Comparing whole objects also catches a missing or extra key, not just a wrong value. The
        // order of keys does not matter.
        EXPECT_EQ(got, nlohmann::json::parse(c.json));
    }
}

// Fixes the order for push 30022: listeners run first, while the store still holds the old values,
// and the store is written afterwards. Listeners that work out a gain depend on this, as it is the
// pushed value minus the stored one.
TEST_F(ChildrenMsgs, ListenersOfTheAttributePushSeeTheOldAttributesAndTheStoreTheNewAfter) {
    children({{.id = 5'000'000'001, .fight = 10, .intelligence = 20, .politics = 30, .charm = 40}});
    std::vector<std::int64_t> seen;
    std::vector<std::int64_t> pushed;
    game::eventMgr->registerEvent(game::EventType::Child_Attr_Change, [&](const game::EventParams& p) {
        const game::p_children& c = stored(5'000'000'001);
        seen = {c.fight, c.intelligence, c.politics, c.charm};
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // payload leaves pushed empty and fails the check below.
        if (const auto* r = std::any_cast<game::sc_broadcast_resetChildAttr>(&p))
            pushed = {r->fight, r->charm};
    });
    host::ByteBuffer b = test::FakeNetwork::pushHead(30022);
    for (std::uint8_t c : cat({kId,
                               {0, 0, 0, 1, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0, 21},
                               {0, 0, 0, 0, 0, 0, 0, 33},
                               {0, 0, 0, 0, 0, 0, 0, 44}}))
        b.WriteByte(static_cast<std::int8_t>(c));
    net->deliverNow(b);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{10, 20, 30, 40}));
    EXPECT_EQ(pushed, (std::vector<std::int64_t>{4'294'967'296, 44}));
    const game::p_children& c = stored(5'000'000'001);
    // The pushed numbers are new totals, not increments: intelligence goes from 20 to 21, not to
    // 41.
    EXPECT_EQ((std::vector<std::int64_t>{c.fight, c.intelligence, c.politics, c.charm}),
              (std::vector<std::int64_t>{4'294'967'296, 21, 33, 44}));
}

}  // namespace
}  // namespace childrentest
