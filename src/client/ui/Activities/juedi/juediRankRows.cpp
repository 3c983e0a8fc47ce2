#include "client/ui/Activities/juedi/juediRankRows.h"

#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

namespace game::juediRankRows {

using namespace rechargeWidgets;

void drawRankCell(engine::GameObject* cell, std::int64_t position, const std::string& text) {
    const bool medal = position >= 1 && position <= 3;
    setShownIn(cell, "imgMedal", medal);
    setShownIn(cell, "txtRank", !medal);
    if (auto* img = componentIn<engine::Image>(cell, "imgMedal"); img && medal)
        img->sprite = "com_paihang00" + std::to_string(position);
    setTextIn(cell, "txtRank", medal ? std::string() : text);
}

void blankRankCell(engine::GameObject* cell) {
    setShownIn(cell, "imgMedal", false);
    setShownIn(cell, "txtRank", false);
}

std::vector<std::size_t> matching(const std::string& query, const std::vector<std::int64_t>& keys) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (query.empty() || query == std::to_string(i + 1) || query == std::to_string(keys[i]))
            out.push_back(i + 1);
    return out;
}

}  // namespace game::juediRankRows
