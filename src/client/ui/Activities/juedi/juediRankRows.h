#pragma once
// The rank cell and the query of both contest rankings: medals for positions 1 to 3, and the
// filter that keeps an entry whose position or key, in decimal, equals the query (all for none).

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::juediRankRows {

// The medal "com_paihang00<n>" for positions 1 to 3, else the position as text in `colour`.
void drawRankCell(engine::GameObject* cell, std::int64_t position, const std::string& text);
// Hides the medal and the number.
void blankRankCell(engine::GameObject* cell);
// The 1-based positions whose entry matches the query (empty: every position).
std::vector<std::size_t> matching(const std::string& query, const std::vector<std::int64_t>& keys);

}  // namespace game::juediRankRows
