#pragma once
// What restoring a retainer who has struck a hunt target costs: the prompt of the hunt's fight
// window quotes it and the server takes it. Header-only so that the sandbox server charges the
// same without linking the client.

#include <cstdint>

namespace game::huntRestore {

inline constexpr std::int32_t kBattleOrder = 5712;  // t_item: 出战令
inline constexpr std::int32_t kOrdersPerRestore = 1;

}  // namespace game::huntRestore
