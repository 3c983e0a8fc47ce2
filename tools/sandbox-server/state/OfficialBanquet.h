#pragma once
// The host of the banquet hall's official banquet: the hall lists his banquet, and the chat's
// banquet notice names him, so a tap on the notice opens it.

#include <cstdint>

namespace sandbox::banquet {

inline constexpr std::int64_t kOfficialHost = 1'000'000'000'101LL;
inline constexpr const char* kOfficialHostName = "王尚书";

}  // namespace sandbox::banquet
