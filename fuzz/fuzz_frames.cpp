// Feeds a byte stream to the connection's frame assembler in arbitrary pieces and checks it cuts
// the same frames, and stops at the same bad length, as a plain reading of the whole stream.
// Input: one byte n, then n piece sizes (1..256 bytes each, used in turn), then the stream.

#include "platform/host/CNetworkManager.h"
#include "platform/host/FrameAssembler.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

struct Outcome {
    std::vector<std::vector<std::uint8_t>> frames;
    bool bad = false;
    std::uint32_t announced = 0;
    std::size_t left = 0;  // bytes of an unfinished frame
};

// The framing as the wire format states it, over the whole stream at once.
Outcome readWhole(std::span<const std::uint8_t> s) {
    Outcome out;
    std::size_t at = 0;
    while (s.size() - at >= 4) {
        const std::uint32_t n = (std::uint32_t{s[at]} << 24) | (std::uint32_t{s[at + 1]} << 16) |
                                (std::uint32_t{s[at + 2]} << 8) | std::uint32_t{s[at + 3]};
        if (n < host::kMinFrameBody || n > host::kMaxFrameBody) {
            out.bad = true;
            out.announced = n;
            break;
        }
        if (s.size() - at - 4 < n) break;
        out.frames.emplace_back(s.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                s.begin() + static_cast<std::ptrdiff_t>(at + 4 + n));
        at += 4 + n;
    }
    out.left = s.size() - at;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t pieces = std::min<std::size_t>(data[0], size - 1);
    const std::span<const std::uint8_t> sizes(data + 1, pieces);
    const std::span<const std::uint8_t> stream(data + 1 + pieces, size - 1 - pieces);

    static host::FrameAssembler assembler;  // one connection after another, as the host has it
    assembler.clear();
    Outcome got;
    std::vector<std::uint8_t> body;
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size() && !got.bad; ++i) {
        const std::size_t piece = sizes.empty() ? stream.size() : std::size_t{sizes[i % sizes.size()]} + 1;
        const std::size_t n = std::min(piece, stream.size() - at);
        assembler.append(stream.subspan(at, n));
        at += n;
        for (;;) {
            const host::FrameAssembler::Cut cut = assembler.next(body);
            if (cut == host::FrameAssembler::Cut::NeedMore) break;
            if (cut == host::FrameAssembler::Cut::BadLength) {
                got.bad = true;
                got.announced = assembler.announced();
                break;
            }
            got.frames.push_back(body);
        }
    }
    const Outcome want = readWhole(stream);
    if (got.frames != want.frames || got.bad != want.bad || got.announced != want.announced) std::abort();
    // After a bad length the rest of the stream is never read, so only a clean end is compared.
    if (!got.bad && assembler.buffered() != want.left) std::abort();
    return 0;
}
