/*
 * Pins down the wire format of ByteBuffer: big-endian numbers, and texts led by a two-byte length.
 * Values are written to one buffer, its bytes are compared as hex with fixed strings, and a second
 * buffer built from those bytes reads them back. Other tests start from hex typed by hand, to
 * reach short, negative or invalid input that the writers would not produce. Failure is a state
 * the buffer keeps, so the tests look at failed(), the position and the values returned after it.
 * Each test has its own engine context, whose logger captures messages for the checks.
 */
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/host/ByteBuffer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using host::ByteBuffer;

// Writes the high half of the byte first and keeps leading zeros, so each byte gives exactly two
// digits: 0x0a has 0 and 10 as its halves and becomes "0a".
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

// The inverse of hex(). The test i + 1 < size() handles empty text without subtracting from an
// unsigned zero, and it leaves out an odd last digit: "abc" gives the single byte ab. A pair such
// as "zz" makes std::stoi throw.
std::vector<std::uint8_t> unhex(const std::string& text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

class ByteBufferTest : public ::testing::Test {
protected:
    ByteBufferTest() : scope_(ctx_) {
        ctx_.get<engine::Logger>().setCapture(true);
        ctx_.get<engine::Logger>().setQuiet(true);
    }
    engine::Logger& logger() { return ctx_.get<engine::Logger>(); }

    // Declared before scope_, so it is built first and destroyed last; the scope refers to it for
    // its whole life.
    engine::Context ctx_;
    engine::ContextScope scope_;
};

// One value: how it is written, the exact bytes, and a check that reading them gives it back.
struct WireCase {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    // Null for the longest text, whose hex would be unwieldy; the loop then checks the size and
    // the length prefix instead.
    const char* bytes;
    std::function<bool(ByteBuffer&)> readsBack;
};

// T is deduced from both the member pointer and the expected value, so the two must agree exactly.
// That is why the table writes std::int8_t{-128} or std::string("abc"): a plain int or a literal
// would not compile here.
template <class T>
std::function<bool(ByteBuffer&)> reads(T (ByteBuffer::*read)(), T expected) {
    // Copies the member pointer and the expected value, since the returned function is called long
    // after this call has ended.
    return [=](ByteBuffer& b) { return (b.*read)() == expected; };
}

// Compares bit patterns because == on floats treats -0.0 and 0.0 as equal, and a lost sign would
// go unnoticed.
std::function<bool(ByteBuffer&)> readsFloatBits(std::uint32_t bits) {
    return [=](ByteBuffer& b) { return std::bit_cast<std::uint32_t>(b.ReadFloat()) == bits; };
}

TEST_F(ByteBufferTest, EveryTypedValueHasItsExactBytesAndReadsBack) {
    using L = std::numeric_limits<std::int64_t>;
    const std::string twoByte = "\xC3\xA9";                     // é
    // One, three and four bytes, so the length prefix must be 8; a count of characters would give
    // 3.
    const std::string mixed = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, 中, 😀
    // Numbers put the high byte first: 1003 is 3 * 256 + 235, hence "03eb". The lambdas that
    // capture by reference use twoByte and mixed, which must therefore be declared before the
    // table and outlive it.
    const std::vector<WireCase> cases = {
        {"byte min", [](ByteBuffer& b) { b.WriteByte(-128); }, "80",
         reads(&ByteBuffer::ReadByte, std::int8_t{-128})},
        {"byte max", [](ByteBuffer& b) { b.WriteByte(127); }, "7f",
         reads(&ByteBuffer::ReadByte, std::int8_t{127})},
        {"byte -1", [](ByteBuffer& b) { b.WriteByte(-1); }, "ff",
         reads(&ByteBuffer::ReadByte, std::int8_t{-1})},
        {"false", [](ByteBuffer& b) { b.WriteBoolean(false); }, "00", reads(&ByteBuffer::ReadBoolean, false)},
        {"true", [](ByteBuffer& b) { b.WriteBoolean(true); }, "01", reads(&ByteBuffer::ReadBoolean, true)},
        {"short min", [](ByteBuffer& b) { b.WriteShort(-32768); }, "8000",
         reads(&ByteBuffer::ReadShort, std::int16_t{-32768})},
        {"short max", [](ByteBuffer& b) { b.WriteShort(32767); }, "7fff",
         reads(&ByteBuffer::ReadShort, std::int16_t{32767})},
        {"short 1003", [](ByteBuffer& b) { b.WriteShort(1003); }, "03eb",
         reads(&ByteBuffer::ReadShort, std::int16_t{1003})},
        {"short -2", [](ByteBuffer& b) { b.WriteShort(-2); }, "fffe",
         reads(&ByteBuffer::ReadShort, std::int16_t{-2})},
        {"int min", [](ByteBuffer& b) { b.WriteInt(std::numeric_limits<std::int32_t>::min()); }, "80000000",
         reads(&ByteBuffer::ReadInt, std::numeric_limits<std::int32_t>::min())},
        {"int max", [](ByteBuffer& b) { b.WriteInt(std::numeric_limits<std::int32_t>::max()); }, "7fffffff",
         reads(&ByteBuffer::ReadInt, std::numeric_limits<std::int32_t>::max())},
        {"int 0x01020304", [](ByteBuffer& b) { b.WriteInt(0x01020304); }, "01020304",
         reads(&ByteBuffer::ReadInt, std::int32_t{0x01020304})},
        {"int -1", [](ByteBuffer& b) { b.WriteInt(-1); }, "ffffffff",
         reads(&ByteBuffer::ReadInt, std::int32_t{-1})},
        {"long min", [](ByteBuffer& b) { b.WriteLong(L::min()); }, "8000000000000000",
         reads(&ByteBuffer::ReadLong, L::min())},
        {"long max", [](ByteBuffer& b) { b.WriteLong(L::max()); }, "7fffffffffffffff",
         reads(&ByteBuffer::ReadLong, L::max())},
        // Above 2^53 a double cannot hold the value; the buffer must keep every bit.
        {"long 2^53+1", [](ByteBuffer& b) { b.WriteLong((std::int64_t{1} << 53) + 1); }, "0020000000000001",
         reads(&ByteBuffer::ReadLong, (std::int64_t{1} << 53) + 1)},
        {"long -(2^53+1)", [](ByteBuffer& b) { b.WriteLong(-((std::int64_t{1} << 53) + 1)); },
         "ffdfffffffffffff", reads(&ByteBuffer::ReadLong, -((std::int64_t{1} << 53) + 1))},
        {"long ms time", [](ByteBuffer& b) { b.WriteLong(1'700'000'123'999); }, "0000018bcfe74c5f",
         reads(&ByteBuffer::ReadLong, std::int64_t{1'700'000'123'999})},
        {"float 1.5", [](ByteBuffer& b) { b.WriteFloat(1.5f); }, "3fc00000", readsFloatBits(0x3fc00000)},
        {"float -0", [](ByteBuffer& b) { b.WriteFloat(-0.0f); }, "80000000", readsFloatBits(0x80000000)},
        {"float +inf", [](ByteBuffer& b) { b.WriteFloat(std::numeric_limits<float>::infinity()); },
         "7f800000", readsFloatBits(0x7f800000)},
        {"float -inf", [](ByteBuffer& b) { b.WriteFloat(-std::numeric_limits<float>::infinity()); },
         "ff800000", readsFloatBits(0xff800000)},
        {"float max", [](ByteBuffer& b) { b.WriteFloat(std::numeric_limits<float>::max()); }, "7f7fffff",
         readsFloatBits(0x7f7fffff)},
        {"float smallest subnormal",
         [](ByteBuffer& b) { b.WriteFloat(std::numeric_limits<float>::denorm_min()); }, "00000001",
         readsFloatBits(0x00000001)},
        {"empty text", [](ByteBuffer& b) { b.WriteUTF(""); }, "0000",
         reads(&ByteBuffer::ReadUTF, std::string())},
        {"ascii text", [](ByteBuffer& b) { b.WriteUTF("abc"); }, "0003616263",
         reads(&ByteBuffer::ReadUTF, std::string("abc"))},
        {"two-byte text", [&](ByteBuffer& b) { b.WriteUTF(twoByte); }, "0002c3a9",
         reads(&ByteBuffer::ReadUTF, twoByte)},
        {"mixed text", [&](ByteBuffer& b) { b.WriteUTF(mixed); }, "000861e4b8adf09f9880",
         reads(&ByteBuffer::ReadUTF, mixed)},
        {"longest text", [](ByteBuffer& b) { b.WriteUTF(std::string(65535, 'x')); },
         nullptr /* checked by size below */, reads(&ByteBuffer::ReadUTF, std::string(65535, 'x'))},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer out;
        c.write(out);
        EXPECT_FALSE(out.failed());
        if (c.bytes) {
            EXPECT_EQ(hex(out.bytes()), c.bytes);
        } else {
            // Two length bytes plus 65535 bytes of text.
            EXPECT_EQ(out.size(), 65537u);
            // 65535 is the largest length two bytes can hold. Reading the prefix as a signed short
            // would give -1, so this case also shows that ReadUTF takes it as unsigned.
            EXPECT_EQ(hex({out.bytes()[0], out.bytes()[1]}), "ffff");
        }
        // A new buffer over the same bytes begins reading at the start, and its failure state is
        // separate from that of the writer.
        ByteBuffer in(out.bytes());
        EXPECT_TRUE(c.readsBack(in));
        EXPECT_FALSE(in.failed());
        // Nothing left over means the read took exactly as many bytes as the write produced; a
        // mismatch would shift each later field of a real message.
        EXPECT_EQ(in.remaining(), 0u);
    }
}

TEST_F(ByteBufferTest, ReadsFollowCallOrderOverARequestHeader) {
    ByteBuffer b;
    b.WriteShort(7200);
    b.WriteShort(7200);
    b.WriteInt(42);
    b.WriteByte(3);
    b.WriteUTF("hi");
    b.WriteBoolean(true);
    // 7200 is 0x1c20, twice; then 42 as four bytes, 3 as one, the length 2 with "hi" as 6869, and
    // 01 for true. The 14 bytes hold no type marks or padding, so a reader has to ask for the same
    // types in the same order.
    EXPECT_EQ(hex(b.bytes()), "1c201c200000002a030002686901");
    ByteBuffer in(b.bytes());
    EXPECT_EQ(in.ReadShort(), 7200);
    EXPECT_EQ(in.ReadShort(), 7200);
    EXPECT_EQ(in.ReadInt(), 42);
    EXPECT_EQ(in.ReadByte(), 3);
    EXPECT_EQ(in.ReadUTF(), "hi");
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_FALSE(in.failed());
}

TEST_F(ByteBufferTest, AnyNonZeroByteReadsAsTrue) {
    // 02 would fail a comparison with 1, and 80 is -128 as a signed byte and would fail a test for
    // greater than zero; both must read as true.
    ByteBuffer in(unhex("0002ff80"));
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
}

// A read that does not fit fails the buffer, gives zero and leaves the position alone, and every
// later read fails too, so a decoder can check once at the end.
TEST_F(ByteBufferTest, ReadPastTheEndFailsAndLeavesThePosition) {
    struct ShortRead {
        const char* name;
        const char* bytes;
        // Moves the start of the failing read away from zero, so a reset to the beginning can be
        // told from a position left alone.
        std::size_t skip;  // bytes read (by ReadByte) before the failing read
        std::function<bool(ByteBuffer&)> readGivesZero;
    };
    // In "int after one byte" two of five bytes are skipped, leaving three where an int needs
    // four. In "text body cut" the length 5 can be read but just three bytes follow; the position
    // must return to before the length, not stay behind it.
    const std::vector<ShortRead> cases = {
        {"byte of nothing", "", 0, [](ByteBuffer& b) { return b.ReadByte() == 0; }},
        {"boolean of nothing", "", 0, [](ByteBuffer& b) { return b.ReadBoolean() == false; }},
        {"short of one byte", "7f", 0, [](ByteBuffer& b) { return b.ReadShort() == 0; }},
        {"int of three bytes", "7f7f7f", 0, [](ByteBuffer& b) { return b.ReadInt() == 0; }},
        {"int after one byte", "0101010101", 2, [](ByteBuffer& b) { return b.ReadInt() == 0; }},
        {"long of seven bytes", "01020304050607", 0, [](ByteBuffer& b) { return b.ReadLong() == 0; }},
        {"float of two bytes", "3fc0", 0, [](ByteBuffer& b) { return b.ReadFloat() == 0.0f; }},
        {"text length cut", "00", 0, [](ByteBuffer& b) { return b.ReadUTF().empty(); }},
        {"text body cut", "0005616263", 0, [](ByteBuffer& b) { return b.ReadUTF().empty(); }},
        {"count of one byte", "00", 0, [](ByteBuffer& b) { return b.ReadCount() == 0; }},
    };
    for (const ShortRead& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer in(unhex(c.bytes));
        for (std::size_t i = 0; i < c.skip; ++i) in.ReadByte();
        // Stops the test if the skipped bytes already failed the buffer, since the checks below
        // would then pass for the wrong reason.
        ASSERT_FALSE(in.failed());
        EXPECT_TRUE(c.readGivesZero(in));
        EXPECT_TRUE(in.failed());
        EXPECT_EQ(in.position(), c.skip);
        // Once failed, even a read that would fit gives zero.
        if (in.remaining() > 0) {
            // The bytes are still there, yet the read is refused and the position does not move.
            EXPECT_EQ(in.ReadByte(), 0);
            EXPECT_EQ(in.position(), c.skip);
        }
    }
}

TEST_F(ByteBufferTest, NegativeListCountIsMalformed) {
    // ffff is -1 as a signed short. Enough bytes are present, so it is the value that is refused,
    // and it fails the buffer just as a short read does, with the position back at 0.
    ByteBuffer in(unhex("ffff0003"));
    EXPECT_EQ(in.ReadCount(), 0);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.position(), 0u);

    // The largest count is accepted with no elements behind it: ReadCount does not compare the
    // count with the bytes that remain.
    ByteBuffer ok(unhex("7fff"));
    EXPECT_EQ(ok.ReadCount(), 32767);
    EXPECT_FALSE(ok.failed());
}

TEST_F(ByteBufferTest, InvalidUtf8IsReplacedInReceivedTexts) {
    // U+FFFD, the Unicode replacement character, in its three UTF-8 bytes.
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // Replacement goes byte by byte, not once for a whole broken sequence: the surrogate ED A0 80
    // gives three marks and the cut E4 B8 gives two. A valid byte after a broken lead survives, so
    // E4 followed by "a" becomes one mark and "a". A text can therefore grow, up to three times
    // its length in bytes.
    const std::vector<Case> cases = {
        {"valid kept", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {"lone continuation",
         "a\x80"
         "b",
         "a" + r + "b"},
        {"invalid lead bytes", "\xC0\xC1\xF5\xFF", r + r + r + r},
        {"overlong two-byte slash", "\xC0\xAF", r + r},
        {"overlong three-byte", "\xE0\x80\xAF", r + r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"cut at the end", "ok\xE4\xB8", "ok" + r + r},
        {"cut by ascii",
         "\xE4"
         "a",
         r + "a"},
        {"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer raw;
        raw.WriteUTF(c.in);
        ByteBuffer in(raw.bytes());
        const std::string got = in.ReadUTF();
        // Compared as hex so that a failure prints readable output even for invalid bytes and an
        // embedded zero.
        EXPECT_EQ(hex({got.begin(), got.end()}), hex({c.out.begin(), c.out.end()}));
        EXPECT_FALSE(in.failed());
    }
}

// Writing a text that cannot be framed is refused loudly, never cut short.
TEST_F(ByteBufferTest, OverlongTextIsRefusedAndFailsTheBuffer) {
    ByteBuffer b;
    b.WriteShort(1);
    // One byte more than the two-byte length can express.
    b.WriteUTF(std::string(65536, 'x'));
    // Unlike reads, writes still add their bytes after a failure; the 0002 at the end of the
    // expected hex comes from this call. A caller has to look at failed() and cannot tell from the
    // size.
    b.WriteShort(2);
    EXPECT_TRUE(b.failed());
    EXPECT_TRUE(logger().contains("65536 bytes"));
    // The message keeps its shape (an empty text in place) so nothing after it shifts.
    EXPECT_EQ(hex(b.bytes()), "000100000002");
}

}  // namespace
