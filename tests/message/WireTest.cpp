// The declared records' generic reader, writer, sizer and visitor: wire order, the kinds a member's
// type gives and the ones a declaration names, the fixed-width runs, reply results, lists, nested
// and hand-read records, and short or hostile input.

#include "client/message/Wire.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Inner : game::MsgRecord {
    std::int16_t a = 0;
    std::string s;
    GAME_FIELDS(Inner, a, s)
};

// Every kind: a run of fixed fields, a text, number lists of two widths, a record list, a nested
// record, a member wider than its wire field, and a renamed one.
struct Everything : game::MsgRecord {
    std::int8_t b = 0;
    bool flag = false;
    std::int16_t sh = 0;
    std::int32_t i = 0;
    std::int64_t l = 0;
    float f = 0;
    std::string text;
    std::vector<std::int32_t> ints;
    std::vector<std::int64_t> longs;
    std::vector<Inner> inners;
    Inner one;
    int small = 0;     // carried as one byte
    int autoJoin = 0;  // logged as "auto"
    std::vector<std::string> names;
    GAME_FIELDS(Everything, b, flag, sh, i, l, f, text, ints, longs, inners, one, (small, game::wire::i8),
                (autoJoin, game::wire::i32, "auto"), names)
};

struct SomeReply : game::MsgData {
    std::int32_t sid = 0;
    std::vector<Inner> rows;
    GAME_REPLY_FIELDS(SomeReply, sid, rows)
};

// A record whose second field says how the third is carried.
struct Tagged : game::MsgRecord {
    std::int8_t wide = 0;
    std::int64_t value = 0;
    GAME_FIELDS(Tagged, wide, value)
    static void readWire(host::ByteBuffer& b, Tagged& r) {
        r.wide = b.ReadByte();
        r.value = r.wide ? b.ReadLong() : b.ReadInt();
    }
    void writeWire(host::ByteBuffer& b) const {
        b.WriteByte(wide);
        if (wide)
            b.WriteLong(value);
        else
            b.WriteInt(static_cast<std::int32_t>(value));
    }
};

struct HoldsTagged : game::MsgRecord {
    std::vector<Tagged> tags;
    std::int8_t end = 0;
    GAME_FIELDS(HoldsTagged, tags, end)
};

Everything sample() {
    Everything e;
    e.b = -2;
    e.flag = true;
    e.sh = -300;
    e.i = 70000;
    e.l = 9'007'199'254'740'993LL;
    e.f = 1.5f;
    e.text = "宝箱";
    e.ints = {1, -1};
    e.longs = {1LL << 40};
    Inner in;
    in.a = 7;
    in.s = "x";
    e.inners = {in, in};
    e.one.a = 9;
    e.small = 5;
    e.autoJoin = 1;
    e.names = {"甲", ""};
    return e;
}

// The same record written field by field with the buffer's own writers.
Bytes sampleBytes() {
    host::ByteBuffer b;
    b.WriteByte(-2);
    b.WriteBoolean(true);
    b.WriteShort(-300);
    b.WriteInt(70000);
    b.WriteLong(9'007'199'254'740'993LL);
    b.WriteFloat(1.5f);
    b.WriteUTF("宝箱");
    b.WriteShort(2);
    b.WriteInt(1);
    b.WriteInt(-1);
    b.WriteShort(1);
    b.WriteLong(1LL << 40);
    b.WriteShort(2);
    for (int k = 0; k < 2; ++k) {
        b.WriteShort(7);
        b.WriteUTF("x");
    }
    b.WriteShort(9);
    b.WriteUTF("");
    b.WriteByte(5);
    b.WriteInt(1);
    b.WriteShort(2);
    b.WriteUTF("甲");
    b.WriteUTF("");
    return b.bytes();
}

TEST(WireTest, ARecordIsWrittenAndSizedInItsDeclaredOrderAndReadBackWhole) {
    const Everything e = sample();
    host::ByteBuffer out;
    game::wire::write(out, e);
    EXPECT_EQ(out.bytes(), sampleBytes());
    EXPECT_EQ(game::wire::size(e), 78u);
    EXPECT_EQ(out.bytes().size(), 78u);

    host::ByteBuffer in{sampleBytes()};
    const Everything r = game::wire::read<Everything>(in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.remaining(), 0u);
    nlohmann::json got;
    r.toJson(got);
    EXPECT_EQ(got, nlohmann::json::parse(R"({"b": -2, "flag": true, "sh": -300, "i": 70000,
        "l": 9007199254740993, "f": 1.5, "text": "宝箱", "ints": [1, -1], "longs": [1099511627776],
        "inners": [{"a": 7, "s": "x"}, {"a": 7, "s": "x"}], "one": {"a": 9, "s": ""}, "small": 5,
        "auto": 1, "names": ["甲", ""]})"));
}

TEST(WireTest, AReplyCarriesItsFieldsOnlyBehindAResultOfZero) {
    SomeReply ok;
    ok.sid = 1201;
    ok.rows.resize(1);
    ok.rows[0].a = 3;
    host::ByteBuffer b;
    game::wire::write(b, ok);
    EXPECT_EQ(b.bytes(), (Bytes{0, 0, 0, 0, 4, 0xB1, 0, 1, 0, 3, 0, 0}));
    EXPECT_EQ(game::wire::size(ok), 12u);

    SomeReply refused;
    refused.result = 17;
    refused.sid = 5;
    host::ByteBuffer r;
    game::wire::write(r, refused);
    EXPECT_EQ(r.bytes(), (Bytes{0, 17}));
    nlohmann::json j;
    refused.toJson(j);
    EXPECT_EQ(j, nlohmann::json::parse(R"({"result": 17})"));

    // Read back: a refusal leaves the fields alone, so what follows it is not read as them.
    host::ByteBuffer in{Bytes{0, 17, 0, 0, 0, 9}};
    auto decoded = game::wire::decode<SomeReply>(in);
    const auto* reply = game::msgAs<SomeReply>(*decoded);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->result, 17);
    EXPECT_EQ(reply->sid, 0);
    EXPECT_EQ(in.remaining(), 4u);

    host::ByteBuffer whole{Bytes{0, 0, 0, 0, 4, 0xB1, 0, 1, 0, 3, 0, 0}};
    decoded = game::wire::decode<SomeReply>(whole);
    reply = game::msgAs<SomeReply>(*decoded);
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(whole.failed());
    EXPECT_EQ(reply->sid, 1201);
    ASSERT_EQ(reply->rows.size(), 1u);
    EXPECT_EQ(reply->rows[0].a, 3);
}

TEST(WireTest, AHandReadRecordIsReadAndWrittenByItsOwnCodeWhereverItIsNested) {
    HoldsTagged h;
    h.tags.resize(2);
    h.tags[0].wide = 1;
    h.tags[0].value = 1LL << 33;
    h.tags[1].value = 6;
    h.end = 4;
    host::ByteBuffer b;
    game::wire::write(b, h);
    const Bytes expected{0, 2, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 6, 4};
    EXPECT_EQ(b.bytes(), expected);
    EXPECT_EQ(game::wire::size(h), 17u);
    host::ByteBuffer in{expected};
    const HoldsTagged r = game::wire::read<HoldsTagged>(in);
    EXPECT_FALSE(in.failed());
    nlohmann::json j;
    r.toJson(j);
    EXPECT_EQ(j, nlohmann::json::parse(
                     R"({"tags": [{"wide": 1, "value": 8589934592}, {"wide": 0, "value": 6}], "end": 4})"));
}

// Every way a message can be cut or lie: the buffer fails and no read runs past its end.
TEST(WireTest, ShortOrHostileInputFailsTheBuffer) {
    const Bytes whole = sampleBytes();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        host::ByteBuffer in{Bytes(whole.begin(), whole.begin() + static_cast<long>(cut))};
        game::wire::read<Everything>(in);
        EXPECT_TRUE(in.failed()) << "cut at " << cut;
    }
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a negative count", {0xFF, 0xFF}},
        {"more records than bytes left", {0x7F, 0xFF, 0, 1}},
        {"more numbers than bytes left", {0, 3, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        host::ByteBuffer records{c.bytes};
        game::wire::readList<Inner>(records);
        EXPECT_TRUE(records.failed()) << c.what;
        host::ByteBuffer numbers{c.bytes};
        EXPECT_TRUE(game::wire::readList<std::int32_t>(numbers).empty()) << c.what;
        EXPECT_TRUE(numbers.failed()) << c.what;
    }
}

TEST(WireTest, AListLongerThanItsCountCanCarryFailsTheWrite) {
    struct Ints : game::MsgRecord {
        std::vector<std::int32_t> v;
        GAME_FIELDS(Ints, v)
    };
    Ints fits;
    fits.v.assign(0x7FFF, 1);
    host::ByteBuffer ok;
    game::wire::write(ok, fits);
    EXPECT_FALSE(ok.failed());
    EXPECT_EQ(ok.bytes().size(), 2u + 4u * 0x7FFF);

    Ints over;
    over.v.assign(0x8000, 1);
    host::ByteBuffer bad;
    game::wire::write(bad, over);
    EXPECT_TRUE(bad.failed());
}

}  // namespace
