#pragma once
// The rank cell and the query of both contest rankings: medals for positions 1 to 3, and the
// filter that keeps an entry whose position or key, in decimal, equals the query (all for none).

#include "client/ui/Activities/kuafuchongbang/kuafuTiers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::juediRankRows {

// The cross-server windows' rank cell.
using kuafuTiers::blankRankCell;
using kuafuTiers::drawRankCell;
// The 1-based positions whose entry matches the query (empty: every position).
std::vector<std::size_t> matching(const std::string& query, const std::vector<std::int64_t>& keys);

}  // namespace game::juediRankRows
