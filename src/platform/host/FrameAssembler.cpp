#include "platform/host/FrameAssembler.h"

#include "platform/host/CNetworkManager.h"

namespace host {

void FrameAssembler::append(std::span<const std::uint8_t> bytes) {
    // Handed-out frames are dropped from the front before the buffer grows, so it holds at most
    // one unfinished frame plus the newest piece.
    if (offset_ > 0) {
        inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
    inbox_.insert(inbox_.end(), bytes.begin(), bytes.end());
}

FrameAssembler::Cut FrameAssembler::next(std::vector<std::uint8_t>& body) {
    if (bad_) return Cut::BadLength;
    if (buffered() < 4) return Cut::NeedMore;
    const std::uint8_t* p = inbox_.data() + offset_;
    const std::uint32_t n = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                            (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
    if (n < kMinFrameBody || n > kMaxFrameBody) {
        announced_ = n;
        bad_ = true;
        return Cut::BadLength;
    }
    if (buffered() - 4 < n) return Cut::NeedMore;
    body.assign(p + 4, p + 4 + n);
    offset_ += 4 + n;
    return Cut::Frame;
}

void FrameAssembler::clear() {
    inbox_.clear();
    offset_ = 0;
    announced_ = 0;
    bad_ = false;
}

}  // namespace host
