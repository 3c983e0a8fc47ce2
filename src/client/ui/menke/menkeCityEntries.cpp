// The main city's school and exile-cage buildings open their windows through these entries,
// pointed at when the framework loads.
#include "client/framework/frameworkLoad.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/menke/UILiufangMenke.h"
#include "client/ui/menke/UIShuYuan.h"

namespace game {

namespace {

void installMenkeCityEntries() {
    mainCityHooks->openShuyuan = &UIShuYuan::open;
    mainCityHooks->openLiufang = &UILiufangMenke::open;
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installMenkeCityEntries)

}  // namespace game
