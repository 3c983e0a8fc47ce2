#pragma once
// The results a chat send (7200/1) is answered with besides 0, on every channel: the chat and the
// camp chat both answer sends, and the client reads the mute's reason and end after its result.

#include <cstdint>

namespace sandbox::chat {

inline constexpr std::int16_t kMuted = 34;    // followed by reason and end time
inline constexpr std::int16_t kRefused = 33;  // nothing follows
inline constexpr std::int16_t kShadow = 222;  // the fake mute

}  // namespace sandbox::chat
