/*
 * Decides whether a feature is unlocked by comparing a progress count with the threshold in its
 * config row, and turns a task goal kind into calls on named handlers. The check reads its counts
 * afresh from the game data or from slots that other code fills. The go-to path maps the kind to a
 * route, the route to an ordered list of target names, and runs each through the router. Handlers
 * must be registered before a jump reaches them.
 */
#include "client/common/systemOpen.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"

namespace game {

namespace {

// Calling an empty std::function throws std::bad_function_call, so the slot is tested first.
std::int64_t slotCount(const std::function<std::int64_t()>& slot) {
    return slot ? slot() : 0;
}

// The chapter of the stage the player has reached: its wave row's chapter, as t_chapter numbers
// it. No progress yet, or a stage or chapter the tables lack, counts as chapter 0.
std::int64_t chapterReached() {
    const std::int32_t stage = gameDataManager->getGuanqiaData().guanQiaSid;
    if (stage == 0) return 0;
    const config::Row* wave = dataConfigMgr::getZhanDouBoCiConfig(stage);
    if (!wave) return 0;
    // Two lookups: the stage's wave row names a chapterSid, and that chapter's row gives the Id to
    // compare.
    const config::Row* chapter = dataConfigMgr::getChapterConfig(wave->getInt("chapterSid"));
    return chapter ? chapter->getInt("Id") : 0;
}

struct Route {
    bool leaveResidence = false;
    std::string_view target;  // empty: only leave the residence
};

// No route (nullopt) differs from a route with an empty target, which still leaves the residence.
std::optional<Route> routeOf(std::int64_t kind) {
    namespace T = gotoTarget;
    switch (kind) {
        case 1:
        case 23:
        case 24:
        case 30:
            return Route{false, T::onClickMenke};
        case 2:
            return Route{false, T::onClickTouxiang};
        case 3:
            return Route{false, T::mainTaskMenkeDetail};
        case 6:
        case 38:
            return Route{false, T::onClickWelfare};
        case 9:
            return Route{false, T::onClickPack};
        case 10:
            return Route{false, T::onShiYeClicked};
        case 14:
        case 27:
            return Route{true, T::onClickShuyuan};
        case 15:
        case 16:
        case 17:
        case 19:
        case 25:
            return Route{false, T::onHongYanClicked};
        case 18:
        case 26:
            return Route{false, T::onZiSiClicked};
        case 20:
            return Route{true, T::onClickXunfang};
        case 21:
            return Route{true, T::onClickYamen};
        case 22:
            return Route{true, T::onClickLaofang};
        case 28:
            return Route{false, T::onClickShop};
        case 29:
            return Route{false, T::onMeiPoClicked};
        case 31:
        case 32:
        case 33:
        case 34:
            return Route{true, {}};
        case 35:
            return Route{true, T::onClickGuanka};
        case 36:
            return Route{true, T::onClickFuben};
        case 37:
            return Route{false, T::onClickAch};
        case 39:
            return Route{false, T::onClickTask};
        case 40:
            return Route{true, T::onClickJiulou};
        default:
            return std::nullopt;
    }
}

}  // namespace

// An empty result means there is nothing to compare, so the feature is open; a count of 0 is still
// held against the row's value.
std::optional<std::int64_t> systemOpenCount(std::int64_t conditionType) {
    GameDataManager& store = gameDataManager.get();
    SystemOpenCounts& counts = systemOpenCounts.get();
    switch (conditionType) {
        case 2:
            return static_cast<std::int64_t>(store.getWifeInfo().size());
        case 3:
            return static_cast<std::int64_t>(store.getAllChildrenListData().size());
        case 4:
            return slotCount(counts.grownChildren);
        case 5:
            return chapterReached();
        case 6:
            return store.playerInfo.grade;
        case 7:
            return slotCount(counts.retainers);
        case 8:
            return store.hooks.prisonerCount ? store.hooks.prisonerCount() : 0;
        case 9:
            return slotCount(counts.marriedChildren);
        case 10:
            return store.playerInfo.level;
        default:
            return std::nullopt;  // 1 and every other kind: open
    }
}

namespace gameTools {

bool checkSystemIsOpen(std::int64_t sid, bool notShowTips) {
    const config::Row* row = t_systemOpen[sid];
    if (!row) return false;
    const std::optional<std::int64_t> count = systemOpenCount(row->getInt("conditionType"));
    // The empty case is tested before the count is dereferenced. For conditionType 2 and value 3,
    // two entries in getWifeInfo() keep the feature closed and a third opens it.
    if (!count || *count >= row->getInt("value")) return true;
    if (!notShowTips) alert(dataConfigMgr::getLanguage(row->getInt("desc")));
    return false;
}

void clickGotoFunction(std::int64_t kind) {
    // The result of call() is not used, so a missing handler for leaving the residence does not
    // stop the feature's own target from running.
    for (std::string_view target : gotoTargetsOf(kind)) gotoRouter->call(target);
}

}  // namespace gameTools

// Kind 14 gives onClickChufu then onClickShuyuan, kind 31 only onClickChufu, kind 1 only
// onClickMenke, and kind 5 nothing. The views point at constant literals, so they outlive the
// vector.
std::vector<std::string_view> gotoTargetsOf(std::int64_t kind) {
    const std::optional<Route> route = routeOf(kind);
    if (!route) return {};
    std::vector<std::string_view> targets;
    if (route->leaveResidence) targets.push_back(gotoTarget::onClickChufu);
    if (!route->target.empty()) targets.push_back(route->target);
    return targets;
}

// An empty handler removes the target instead of being stored, so call() never finds an entry it
// cannot invoke.
void GotoRouter::register_(std::string_view target, Handler handler) {
    if (!handler) {
        unregister(target);
        return;
    }
    // The key is an owned string, so the caller's view need not outlive this call.
    handlers_[std::string(target)] = std::move(handler);
}

void GotoRouter::unregister(std::string_view target) {
    // The map's std::less<> lets find() take the view without building a string. An unknown target
    // is ignored.
    if (auto it = handlers_.find(target); it != handlers_.end()) handlers_.erase(it);
}

bool GotoRouter::has(std::string_view target) const {
    return handlers_.find(target) != handlers_.end();
}

bool GotoRouter::call(std::string_view target) const {
    auto it = handlers_.find(target);
    if (it == handlers_.end()) {
        gameTools::logWarning("clickGotoFunction: no handler for " + std::string(target));
        return false;
    }
    // A copy: the handler may register or unregister targets while it runs.
    const Handler handler = it->second;
    handler();
    return true;
}

}  // namespace game
