/*
 * Turns child records, config rows and the login clock into the texts and sprite names that the
 * matchmaker's windows display. The functions hold no state and do not call one another, so their
 * order is free.
 */
#include "client/ui/lianyin/lianYinViews.h"

#include "client/common/checkedMath.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"

#include <algorithm>
#include <cmath>

namespace game::lianYinView {

std::int64_t totalOf(const p_children& c) {
    return saturatingSum(c.fight, c.intelligence, c.politics, c.charm);
}

std::string identityName(std::int32_t identity) {
    if (identity < 1 || identity > 7) return {};
    return lang(6034 + identity);
}

std::string portraitOf(std::int32_t identity, std::int32_t sex) {
    const config::Row* row = dataConfigMgr::getChildKejuConfigData(identity);
    if (!row) return {};
    return std::string(row->getText(sex == 1 ? "boyBsx" : "girlBsx"));
}

std::string sexColour(std::int32_t sex, const std::string& text) {
    return stringFormat(dataConfigMgr::getGlobalConfigData(sex == 2 ? 29 : 28), text);
}

std::string timeLeftText(std::int64_t deadline) {
    // The difference is rounded down to whole seconds: deadline 100 at clock 40.5 leaves 59.5 and
    // shows 59. A deadline already past shows 0 instead of a negative time.
    const double left = static_cast<double>(deadline) - gameDataManager->getTimePassedSinceLogin();
    return gameTools::transHMS(std::max(0.0, std::floor(left)));
}

std::string weddingDate(std::int64_t marriagetimeMs) {
    return gameTools::transDateFormat(marriagetimeMs, lang(30072));
}

}  // namespace game::lianYinView
