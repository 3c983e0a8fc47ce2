#pragma once
// The scripted officials of this server that are no sandbox role: the chat's senders, the
// rankings' rows, the red packets' claimants and the cards the profile shows of them. One id a
// name in every reply, so a sender's card is his own.

#include <cstdint>

namespace sandbox {

// The first official's id; the others follow it one by one.
inline constexpr std::int64_t kFirstScriptedOfficial = 9'007'199'254'740'993 + 10;
inline constexpr int kScriptedOfficials = 5;

// The name of a scripted official by his id; null for any other.
const char* scriptedOfficialName(std::int64_t id);

}  // namespace sandbox
