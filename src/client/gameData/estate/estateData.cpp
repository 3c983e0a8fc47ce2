/*
 * Advances three counters of the player record frame by frame between replies. When they are
 * empty, regenerate fills the caps from the level table and seeds the countdowns from the record's
 * cooldown fields; an expired countdown then becomes one step of its counter and a new period
 * derived from the retainers' total intelligence. The switches over Kind tie a kind to its
 * counter, cooldown, cap and countdown, so they have to agree with each other. A store hook
 * reports the countdowns as JSON.
 */
#include "client/gameData/estate/estateData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace estate {

// The step count is limited to 1e6 while still a double, because casting a value too large for the
// integer type is undefined. A total of 25,000 gives floor(3.5) = 3 steps, so 180 s; 290,000 gives
// 30 steps, which is exactly the limit.
std::int64_t periodFor(double totalIntelligence) {
    const double steps = std::floor(std::max(0.0, totalIntelligence) / 10000.0 + 1.0);
    return std::min<std::int64_t>(kLongestPeriod, 60 * static_cast<std::int64_t>(std::min(steps, 1e6)));
}

double totalIntelligence() {
    double sum = 0;
    for (const auto& [sid, menke] : menkeData->menkes)
        if (menke) sum += menke->ZL;
    return sum;
}

// Returns a reference into p, so assigning to it changes the record itself. Business leaves the
// switch for the final return, which gives a value outside the enum a valid reference too.
std::int32_t& counterOf(PlayerInfo& p, Kind kind) {
    switch (kind) {
        case Kind::Agriculture:
            return p.agriculture;
        case Kind::Recruit:
            return p.recruit;
        case Kind::Business:
            break;
    }
    return p.business;
}

std::int32_t& cooldownOf(PlayerInfo& p, Kind kind) {
    switch (kind) {
        case Kind::Agriculture:
            return p.agriculturecd;
        case Kind::Recruit:
            return p.recruitcd;
        case Kind::Business:
            break;
    }
    return p.businesscd;
}

std::int64_t Caps::of(Kind kind) const {
    switch (kind) {
        case Kind::Agriculture:
            return farm;
        case Kind::Recruit:
            return soldier;
        case Kind::Business:
            break;
    }
    return business;
}

}  // namespace estate

std::optional<double>& UIJingYingStatic::countdownOf(estate::Kind kind) {
    switch (kind) {
        case estate::Kind::Agriculture:
            return agCDAcc;
        case estate::Kind::Recruit:
            return soCDAcc;
        case estate::Kind::Business:
            break;
    }
    return buCDAcc;
}

void UIJingYingStatic::loadLevelData() {
    const config::Row* row = dataConfigMgr::getSelfLevelData();
    if (!row) {
        const std::int32_t level = gameDataManager->playerInfo.level;
        // While the caps are empty regenerate calls this each frame, so the level already warned
        // about is remembered; a successful load clears it.
        if (missingRowLevel_ != level) {
            missingRowLevel_ = level;
            gameTools::logWarning("estate: the level table has no row for player level " +
                                  std::to_string(level) + "; the estate counters stand still");
        }
        levelData.reset();
        return;
    }
    missingRowLevel_.reset();
    levelData =
        estate::Caps{row->getInt("businessCount"), row->getInt("farmCount"), row->getInt("soldierCount")};
}

void UIJingYingStatic::regenerate(double dt) {
    GameDataManager& store = gameDataManager.get();
    if (!store.isLoggedIn) return;
    if (!levelData) loadLevelData();
    if (!levelData) return;
    PlayerInfo& p = store.playerInfo;
    for (estate::Kind kind : estate::kKinds) {
        std::optional<double>& countdown = countdownOf(kind);
        if (!countdown) countdown = static_cast<double>(estate::cooldownOf(p, kind));
        *countdown -= dt;
    }
    for (estate::Kind kind : estate::kKinds) {
        std::optional<double>& countdown = countdownOf(kind);
        if (*countdown >= 0) continue;
        const std::int64_t period = estate::periodFor(estate::totalIntelligence());
        std::int32_t& counter = estate::counterOf(p, kind);
        const std::int64_t cap = levelData->of(kind);
        // With a cap of 10, a counter of 9 becomes 10 and 10 stays 10. The inner max leaves a
        // counter already at 15 untouched instead of cutting it down to the cap. Adding in 64 bits
        // keeps the +1 from overflowing.
        counter = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{counter} + 1, std::max(cap, std::int64_t{counter})));
        estate::cooldownOf(p, kind) = static_cast<std::int32_t>(period);
        countdown = static_cast<double>(period);
    }
}

namespace {

nlohmann::json countdownJson(const std::optional<double>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json();
}

void installEstateStoreHooks(StoreHooks& h) {
    h.stateJson.push_back([](nlohmann::json& out) {
        const UIJingYingStatic& s = jingYingStatic.get();
        out["jingYingStatic"] = {{"buCDAcc", countdownJson(s.buCDAcc)},
                                 {"agCDAcc", countdownJson(s.agCDAcc)},
                                 {"soCDAcc", countdownJson(s.soCDAcc)}};
    });
}

}  // namespace
GAME_STORE_HOOKS(installEstateStoreHooks);

}  // namespace game
