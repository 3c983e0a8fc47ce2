#pragma once
// What a new role starts with, read by the world that creates it and by the replies that write
// its record or stand it in a ranking.

#include <cstdint>

namespace sandbox {

// Starting values of a new role.
namespace start {
// Amounts on both sides of the hundred-million mark, so the bars show both number forms.
inline constexpr std::int64_t kMoney = 123456789;
inline constexpr std::int64_t kGold = 8888;
inline constexpr std::int64_t kFood = 99999999;
inline constexpr std::int64_t kSoldier = 100000000;
inline constexpr std::int32_t kLevel = 1;  // player level
inline constexpr std::int32_t kGrade = 1;  // office grade
inline constexpr std::int32_t kFirstWave = 10111;
inline constexpr std::int64_t kFirstWaveLife = 800;
inline constexpr std::int32_t kFirstChapter = 1;
// The role's own server (the server list's only one): its area on every cross-server ranking.
inline constexpr std::int32_t kOwnServer = 1;
}  // namespace start

}  // namespace sandbox
