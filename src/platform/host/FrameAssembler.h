#pragma once
// Cuts the byte stream of the connection into frames: a 32-bit big-endian body length, then the
// body. Bytes arrive in whatever pieces the socket gives; a frame is handed out once it is whole.
// A length outside kMinFrameBody..kMaxFrameBody cannot be resynchronised, so the assembler
// stops there and the connection is dropped (docs/network.md).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

class FrameAssembler {
public:
    enum class Cut { Frame, NeedMore, BadLength };

    // Appends received bytes.
    void append(std::span<const std::uint8_t> bytes);
    // Moves the next whole frame's body into `body` (Frame), or says that the next frame is not
    // whole yet (NeedMore) or announces a length outside the limits (BadLength, for good: the
    // length is in announced() and nothing more is cut until clear()).
    Cut next(std::vector<std::uint8_t>& body);
    std::uint32_t announced() const { return announced_; }
    // Bytes received and not yet handed out as a frame.
    std::size_t buffered() const { return inbox_.size() - offset_; }
    void clear();

private:
    std::vector<std::uint8_t> inbox_;
    std::size_t offset_ = 0;  // start of the first byte not yet handed out
    std::uint32_t announced_ = 0;
    bool bad_ = false;
};

}  // namespace host
