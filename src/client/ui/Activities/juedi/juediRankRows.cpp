/*
 * Compares the query as text with position and key, so keys {2, 70} and query "2" return positions
 * 1 and 2.
 */
#include "client/ui/Activities/juedi/juediRankRows.h"

namespace game::juediRankRows {

std::vector<std::size_t> matching(const std::string& query, const std::vector<std::int64_t>& keys) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (query.empty() || query == std::to_string(i + 1) || query == std::to_string(keys[i]))
            out.push_back(i + 1);
    return out;
}

}  // namespace game::juediRankRows
