// Blocks 4000 and 4100: every request byte by byte in the wire format, and the replies decoded
// and delivered to their listeners.

#include "ItemTestSupport.h"

#include "client/message/item/itemMsgs.h"

#include <cstdint>
#include <functional>

namespace test {
namespace {

// Big-endian bytes of a value of `width` bytes.
void be(std::vector<std::uint8_t>& out, std::int64_t v, int width) {
    // Highest byte first. The shift runs on the unsigned form, so a negative value keeps its two's
    // complement bits: -1 at width 8 gives eight 0xFF bytes, and 10001 gives six zeros, then 0x27
    // 0x11. Bits above `width` bytes are dropped.
    for (int i = width - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

// One payload field behind the fixed head. With width 0 `value` is ignored; with a real width
// `text` is ignored, which is why number rows carry "".
struct Field {
    std::int64_t value;
    int width;  // 1, 2, 4 or 8; 0 marks a text given in `text`
    std::string text;
};

// Builds the expected bytes on its own, without the client's writer: a ten-byte head (block twice,
// uniqueId in four bytes, command type in two), then the fields in the order given.
std::vector<std::uint8_t> request(int block, int uniqueId, int commandType,
                                  const std::vector<Field>& fields) {
    std::vector<std::uint8_t> out;
    be(out, block, 2);
    be(out, block, 2);
    be(out, uniqueId, 4);
    be(out, commandType, 2);
    for (const Field& f : fields) {
        // A text goes out as a two-byte length and its raw bytes, with no terminator. The length
        // counts bytes, not characters: "head_07" gives 0, 7 and then seven bytes.
        if (f.width == 0) {
            be(out, static_cast<std::int64_t>(f.text.size()), 2);
            out.insert(out.end(), f.text.begin(), f.text.end());
        } else {
            be(out, f.value, f.width);
        }
    }
    return out;
}

class ItemMsgsTest : public ItemFixture {};

// Sends the requests of a table one by one through the network double and compares the captured
// bytes whole, so a missing, extra or reordered field fails as surely as a wrong value.
TEST_F(ItemMsgsTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        // Held as a function so that a request is built only when the loop reaches its row, after
        // the sent list was cleared.
        std::function<game::BuiltRequest()> build;
        int block;
        int commandType;
        std::vector<Field> fields;
    };
    // Multi-byte text, so a length counted in characters would differ from the expected one. The
    // CHANGE_NAME row captures this string by reference.
    const std::string name = "新名字";
    // The builders' first argument comes back as the command type, while the block is chosen by
    // the builder. The id 0x0102030405060708 has eight different bytes, so a swapped or cut long
    // can't pass.
    const Case cases[] = {
        {"GET_ITEMS", [] { return game::cs_GET_ITEMS(1); }, 4000, 1, {}},
        {"USE_ITEM plain",
         [] { return game::cs_USE_ITEM(2, -1, 5903, 3); },
         4000,
         2,
         {{-1, 8, ""}, {5903, 4, ""}, {3, 4, ""}}},
        {"USE_ITEM retainer",
         [] { return game::cs_USE_ITEM(2, 1101, 501, 1); },
         4000,
         2,
         {{1101, 8, ""}, {501, 4, ""}, {1, 4, ""}}},
        {"USE_ITEM estate",
         [] { return game::cs_USE_ITEM(2, 8, 5710, 2); },
         4000,
         2,
         {{8, 8, ""}, {5710, 4, ""}, {2, 4, ""}}},
        {"SYNTHETIC", [] { return game::cs_SYNTHETIC(3, 301, 6); }, 4000, 3, {{301, 4, ""}, {6, 4, ""}}},
        {"FASHION on", [] { return game::cs_FASHION(4, 401, 1); }, 4000, 4, {{401, 4, ""}, {1, 1, ""}}},
        {"FASHION off", [] { return game::cs_FASHION(4, 401, 0); }, 4000, 4, {{401, 4, ""}, {0, 1, ""}}},
        {"CHANGE_NAME", [&] { return game::cs_CHANGE_NAME(5, name); }, 4000, 5, {{0, 0, name}}},
        {"CHANGE_HEAD",
         [] { return game::cs_CHANGE_HEAD(6, 5721, "head_07", 2); },
         4000,
         6,
         {{5721, 4, ""}, {0, 0, "head_07"}, {2, 1, ""}}},
        {"USE_ChoosAward_ITEM",
         [] { return game::cs_USE_ChoosAward_ITEM(7, 5800, 4, 2); },
         4000,
         7,
         {{5800, 4, ""}, {4, 4, ""}, {2, 4, ""}}},
        {"Fragment_Exchange",
         [] { return game::cs_Fragment_Exchange(8, 12, 3); },
         4000,
         8,
         {{12, 4, ""}, {3, 4, ""}}},
        {"EquipUp_Level",
         [] { return game::cs_EquipUp_Level(1, 0x0102030405060708LL, 1); },
         4100,
         1,
         {{0x0102030405060708LL, 8, ""}, {1, 4, ""}}},
        {"EquipUp_Grade", [] { return game::cs_EquipUp_Grade(2, 10001); }, 4100, 2, {{10001, 8, ""}}},
        {"Holy_Synthesis", [] { return game::cs_Holy_Synthesis(11, 1001); }, 4100, 11, {{1001, 4, ""}}},
    };
    for (const Case& c : cases) {
        // Without this, sentCount() would include the earlier rows and sent()[0] would still be
        // the first row's request.
        net->clearSent();
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        // The uniqueId is read back from the built request, since the table can't know it
        // beforehand; the other expected values come from the row.
        const std::vector<std::uint8_t> expected = request(c.block, built.uniqueId, c.commandType, c.fields);
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
    // Spot check of the encoding itself, independent of the helper above.
    net->clearSent();
    const game::BuiltRequest grade = game::cs_EquipUp_Grade(2, 10001);
    grade.send();
    // The literal below has three zero bytes before `u`, so it matches only while the uniqueId is
    // under 256.
    const std::uint8_t u = static_cast<std::uint8_t>(grade.uniqueId);
    // 18 bytes: 4100 is 0x1004, written twice, then the id, command 2, and 10001 (0x2711) as an
    // eight-byte long.
    EXPECT_EQ(net->sent()[0], (std::vector<std::uint8_t>{0x10, 0x04, 0x10, 0x04, 0, 0, 0, u, 0, 2, 0, 0, 0, 0,
                                                         0, 0, 0x27, 0x11}));
}

TEST_F(ItemMsgsTest, ItemsReplyLoadsTheBagThroughItsListener) {
    const game::BuiltRequest req = game::cs_GET_ITEMS(1);
    // An ASSERT in a lambda leaves only the lambda. If the reply had another type the bag would
    // stay unloaded, and the check of `loaded` after the delivery stops the test.
    req.send([this](const game::MsgData& d) {
        const auto* reply = game::msgAs<game::sc_GET_ITEMS>(d);
        ASSERT_NE(reply, nullptr);
        model().loadAll(*reply);
    });
    // The reply repeats the request's uniqueId, which ties it to the listener given to send(); the
    // closing 0 is the result code for success.
    host::ByteBuffer b = FakeNetwork::replyHead(4000, req.uniqueId, 1, 0);
    b.WriteShort(1);  // items
    b.WriteInt(fx::kPlainA);
    b.WriteInt(4);
    b.WriteLong(99);
    b.WriteByte(1);
    b.WriteShort(1);  // equips
    // An equipment record is two ints, three longs and six ints. The values differ where they are
    // checked: 7 returns as userId, 10001 as id, 3 and 2 as level and grade, 11 and 14 as the
    // first and last growth value.
    for (std::int32_t v : {1001, 1}) b.WriteInt(v);
    for (std::int64_t v : {0LL, 7LL, 10001LL}) b.WriteLong(v);
    for (std::int32_t v : {3, 2, 11, 12, 13, 14}) b.WriteInt(v);
    net->deliverNow(b);
    ASSERT_TRUE(model().loaded);
    EXPECT_EQ(model().getCount(fx::kPlainA), 4);
    EXPECT_TRUE(model().get(fx::kPlainA)->using_);
    ASSERT_EQ(model().playershenbing.size(), 1u);
    const game::EquipmentRecord& w = *model().playershenbing[0];
    EXPECT_EQ(w.id, 10001);
    EXPECT_EQ(w.userId, 7);
    EXPECT_EQ(w.level, 3);
    EXPECT_EQ(w.grade, 2);
    EXPECT_EQ(w.currentgrowUpFight, 11);
    EXPECT_EQ(w.currentgrowUpCharm, 14);

    // An empty reply loads an empty bag.
    const game::BuiltRequest again = game::cs_GET_ITEMS(1);
    // Loading replaces the bag instead of merging into it: the 4 items from the first reply are
    // gone after two zero counts.
    again.send([this](const game::MsgData& d) { model().loadAll(*game::msgAs<game::sc_GET_ITEMS>(d)); });
    host::ByteBuffer empty = FakeNetwork::replyHead(4000, again.uniqueId, 1, 0);
    empty.WriteShort(0);
    empty.WriteShort(0);
    net->deliverNow(empty);
    EXPECT_EQ(model().getCount(fx::kPlainA), 0);
    EXPECT_TRUE(model().playerequipment.empty());
}

TEST_F(ItemMsgsTest, RepliesCarryTheirFieldsOnlyOnSuccess) {
    std::vector<const game::MsgData*> got;
    // Copies of the delivered messages, so the checks after a delivery don't depend on how long
    // the message itself lives. The index follows the delivery order: level, synthesis, refused
    // use, accepted use.
    std::vector<std::unique_ptr<game::MsgData>> keep;
    auto capture = [&](const game::MsgData& d) {
        got.push_back(&d);
        if (auto* l = game::msgAs<game::sc_EquipUp_Level>(d))
            keep.push_back(std::make_unique<game::sc_EquipUp_Level>(*l));
        if (auto* s = game::msgAs<game::sc_Holy_Synthesis>(d))
            keep.push_back(std::make_unique<game::sc_Holy_Synthesis>(*s));
        if (auto* u = game::msgAs<game::sc_USE_ITEM>(d))
            keep.push_back(std::make_unique<game::sc_USE_ITEM>(*u));
    };

    const game::BuiltRequest level = game::cs_EquipUp_Level(1, 10001, 1);
    // `capture` fills both listener slots, so the reply is kept whichever of the two it is handed
    // to.
    level.send(capture, capture);
    host::ByteBuffer b = FakeNetwork::replyHead(4100, level.uniqueId, 1, 0);
    b.WriteInt(42);
    net->deliverNow(b);
    ASSERT_EQ(keep.size(), 1u);
    // The unchecked cast relies on the delivery order above; moving a request would make it read
    // the wrong type.
    EXPECT_EQ(static_cast<game::sc_EquipUp_Level&>(*keep[0]).newlevel, 42);

    const game::BuiltRequest holy = game::cs_Holy_Synthesis(11, 1001);
    holy.send(capture, capture);
    host::ByteBuffer h = FakeNetwork::replyHead(4100, holy.uniqueId, 11, 0);
    // The same record layout as in the bag reply, but without a count before it, because the reply
    // carries exactly one. The third long is the id.
    for (std::int32_t v : {1001, 1}) h.WriteInt(v);
    for (std::int64_t v : {0LL, 0LL, 10002LL}) h.WriteLong(v);
    for (std::int32_t v : {1, 1, 0, 0, 0, 0}) h.WriteInt(v);
    net->deliverNow(h);
    ASSERT_EQ(keep.size(), 2u);
    EXPECT_EQ(static_cast<game::sc_Holy_Synthesis&>(*keep[1]).equipment.id, 10002);

    // A refusal carries the result alone.
    const game::BuiltRequest use = game::cs_USE_ITEM(2, -1, fx::kPlainA, 1);
    use.send(capture, capture);
    // Only a head with result 17 is delivered. A decoder that went on to read the award would run
    // past the end of the buffer.
    net->deliverNow(FakeNetwork::replyHead(4000, use.uniqueId, 2, 17));
    ASSERT_EQ(keep.size(), 3u);
    EXPECT_EQ(keep[2]->result, 17);
    EXPECT_TRUE(static_cast<game::sc_USE_ITEM&>(*keep[2]).award.empty());

    // A use reply leaves counts to the item push.
    load({item(fx::kPlainA, 3)});
    const game::BuiltRequest ok = game::cs_USE_ITEM(2, -1, fx::kPlainA, 1);
    ok.send(capture, capture);
    host::ByteBuffer r = FakeNetwork::replyHead(4000, ok.uniqueId, 2, 0);
    r.WriteShort(0);
    net->deliverNow(r);
    ASSERT_EQ(keep.size(), 4u);
    EXPECT_EQ(keep[3]->result, 0);
    // Still 3 after an accepted use of one: the reply by itself doesn't lower the count.
    EXPECT_EQ(model().getCount(fx::kPlainA), 3);
}

}  // namespace
}  // namespace test
