// What the welfare features fill in the residence's hooks: their activity icons, appended to the
// list of whoever filled the slot before (so the timed activities' own list keeps its entries).
#include "client/framework/frameworkLoad.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/welfare/welfareIcons.h"

namespace game {

namespace {
void installWelfareIcons() {
    HouseHooks& hooks = houseHooks.get();
    hooks.getAllActivityIconData = [previous = hooks.getAllActivityIconData] {
        std::vector<ActivityIconEntry> list = previous ? previous() : std::vector<ActivityIconEntry>{};
        for (ActivityIconEntry& e : welfareIcons::entries()) list.push_back(std::move(e));
        return list;
    };
}
}  // namespace

GAME_ON_FRAMEWORK_LOAD(installWelfareIcons)

}  // namespace game
