/*
 * Checks the go-to router for a target before calling it, so an unregistered name ends in a log
 * line and a toast; leaving goes straight to the bottom bar's handler.
 */
#include "client/ui/task/taskJumps.h"

#include "client/common/gameTools.h"
#include "client/common/systemOpen.h"
#include "client/ui/mainCity/UIMainCityBottom.h"

#include <string>

namespace game::taskJumps {

void route(std::string_view target) {
    if (gotoRouter->has(target)) {
        gotoRouter->call(target);
        return;
    }
    gameTools::logWarning("no handler for " + std::string(target) + " yet");
    alert("功能暂未开启");
}

void leaveHouse() {
    UIMainCityBottom::onClickChufu();
}

}  // namespace game::taskJumps
