// The connection's frame cutting: the same frames whatever pieces the bytes arrive in, and a
// stop, for good, at a length outside the limits.

#include "platform/host/FrameAssembler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using host::FrameAssembler;

// Feeds the stream in pieces of `piece` bytes and collects what is cut.
std::vector<Bytes> cutAll(FrameAssembler& a, const Bytes& stream, std::size_t piece,
                          FrameAssembler::Cut& last) {
    std::vector<Bytes> frames;
    Bytes body;
    last = FrameAssembler::Cut::NeedMore;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        a.append(std::span<const std::uint8_t>(stream).subspan(at, std::min(piece, stream.size() - at)));
        while ((last = a.next(body)) == FrameAssembler::Cut::Frame) frames.push_back(body);
        if (last == FrameAssembler::Cut::BadLength) break;
    }
    return frames;
}

TEST(FrameAssemblerTest, CutsTheSameFramesWhateverPiecesTheBytesArriveIn) {
    // Frames of 2 and 5 bytes, then the first 3 bytes of a 4-byte frame.
    const Bytes stream = {0, 0, 0, 2, 0xAA, 0xBB, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 4, 9, 9, 9};
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{7}, stream.size()}) {
        FrameAssembler a;
        FrameAssembler::Cut last{};
        const std::vector<Bytes> frames = cutAll(a, stream, piece, last);
        EXPECT_EQ(frames, (std::vector<Bytes>{{0xAA, 0xBB}, {1, 2, 3, 4, 5}})) << "pieces of " << piece;
        EXPECT_EQ(last, FrameAssembler::Cut::NeedMore) << "pieces of " << piece;
        EXPECT_EQ(a.buffered(), 7u) << "pieces of " << piece;
    }
}

TEST(FrameAssemblerTest, StopsForGoodAtALengthOutsideTheLimits) {
    struct Case {
        const char* name;
        Bytes badHeader;
        std::uint32_t announced;
    };
    const Case cases[] = {
        {"one byte", {0, 0, 0, 1}, 1},
        {"4 MiB and one", {0, 0x40, 0, 1}, 4u * 1024u * 1024u + 1},
        {"all ones", {0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        Bytes stream = {0, 0, 0, 2, 7, 8};
        stream.insert(stream.end(), c.badHeader.begin(), c.badHeader.end());
        stream.insert(stream.end(), {0, 0, 0, 2, 5, 6});  // a good frame after the bad one
        FrameAssembler a;
        FrameAssembler::Cut last{};
        EXPECT_EQ(cutAll(a, stream, 1, last), (std::vector<Bytes>{{7, 8}})) << c.name;
        EXPECT_EQ(last, FrameAssembler::Cut::BadLength) << c.name;
        EXPECT_EQ(a.announced(), c.announced) << c.name;
        a.append(std::span<const std::uint8_t>(stream).subspan(0, 6));
        Bytes body;
        EXPECT_EQ(a.next(body), FrameAssembler::Cut::BadLength) << c.name;
        // A new connection starts clean.
        a.clear();
        a.append(std::span<const std::uint8_t>(stream).subspan(0, 6));
        EXPECT_EQ(a.next(body), FrameAssembler::Cut::Frame) << c.name;
        EXPECT_EQ(body, (Bytes{7, 8})) << c.name;
    }
}

}  // namespace
