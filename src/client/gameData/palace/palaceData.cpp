/*
 * Works out the palace figures afresh from the tables and the player's fashion data on each call;
 * no result is kept between calls. The title count and the title salary both go through
 * heldTitles, so they agree on what counts as a title. The salary builds up in steps: titleSalary,
 * then baseSalary against the level row, then shownSalary for the activity multiple.
 */
#include "client/gameData/palace/palaceData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/itemData.h"

#include <algorithm>
#include <charconv>

namespace game::palaceData {

std::vector<Building> buildings() {
    std::vector<const config::Row*> rows;
    for (const config::Row& row : t_palace->rows()) rows.push_back(&row);
    // Stable, so two rows of one sortid keep their sid order.
    std::stable_sort(rows.begin(), rows.end(), [](const config::Row* a, const config::Row* b) {
        return a->getInt("sortid") < b->getInt("sortid");
    });
    std::vector<Building> out;
    // The number is the place after sorting, not the sortid itself: sortids 10, 20, 20 become 1,
    // 2, 3.
    for (std::size_t i = 0; i < rows.size(); ++i) out.push_back({static_cast<int>(i) + 1, rows[i]});
    return out;
}

std::vector<std::int64_t> heldTitles() {
    std::vector<std::int64_t> out;
    const auto& fashion = itemData->fashionData;
    if (!fashion) return out;
    const std::vector<std::int64_t>& list = fashion->palaceList;
    // A group takes two slots and only its first, the item sid, is read, hence the step of 2.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const config::Row* item = t_item[list[i]];
        const std::int64_t title = item ? item->getInt("fashionTitleID") : 0;
        // titleSalary dereferences the t_palace row without a check, so a title that has no row
        // must not enter the list.
        if (title != 0 && t_palace[title]) out.push_back(title);
    }
    return out;
}

int titleCount() {
    return static_cast<int>(heldTitles().size());
}

std::int64_t titleSalary() {
    std::int64_t best = 0;
    for (std::int64_t title : heldTitles()) best = std::max(best, t_palace[title]->getInt("salary"));
    return best;
}

std::int64_t baseSalary() {
    const config::Row* level = dataConfigMgr::getSelfLevelData();
    return std::max(titleSalary(), level ? level->getInt("salary") : 0);
}

std::int64_t shownSalary(std::int64_t base, bool isstarting, const std::string& parameter) {
    if (!isstarting) return base;
    std::int64_t times = 0;
    const auto [end, ec] = std::from_chars(parameter.data(), parameter.data() + parameter.size(), times);
    // Both tests are needed: from_chars reads "2x" as 2 and stops at the x, which only the end
    // check catches. With a base of 500, "3" gives 1500, while "2x" or an empty text gives 500.
    if (ec != std::errc() || end != parameter.data() + parameter.size()) {
        gameTools::logError("palace: the salary activity's parameter \"" + parameter +
                            "\" is not a number; the salary is shown unmultiplied");
        return base;
    }
    return base * times;
}

std::optional<std::int32_t> shownPlace(std::int32_t mysort) {
    if (mysort >= 0 && mysort < 10000) return mysort + 1;
    return std::nullopt;
}

}  // namespace game::palaceData
