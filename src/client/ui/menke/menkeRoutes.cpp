// The go-to router's retainer target of the main-line task: the detail of the retainer the task
// names, paging through every retainer not in exile by total aptitude (high first), then sid.
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/task/taskStore.h"
#include "client/ui/menke/menkeOpenArgs.h"

#include <algorithm>

namespace game {

namespace {

bool byAptitude(const Menke& a, const Menke& b) {
    const double za = a.getAllTypeZZ(), zb = b.getAllTypeZZ();
    if (za != zb) return za > zb;
    return a.sid < b.sid;
}

}  // namespace

// The detail's open record for the retainer `sid`: position 1 when it is not in the list; an
// exiled retainer is still the one shown, one not held gives way to the list's first.
MenkeDetailArgs mainTaskDetailArgs(std::int32_t sid) {
    MenkeDetailArgs args;
    for (Menke* m : menkeData->getMenkeList([](const Menke& x) { return !x.isLiufang; }, &byAptitude))
        if (auto shared = sharedMenke(m)) args.list.push_back(std::move(shared));
    const auto it = std::find_if(args.list.begin(), args.list.end(),
                                 [sid](const std::shared_ptr<Menke>& m) { return m->sid == sid; });
    args.index = it == args.list.end() ? 1 : static_cast<int>(it - args.list.begin()) + 1;
    if (it != args.list.end()) {
        args.menke = *it;
    } else if (const auto held = menkeData->menkes.find(sid);
               held != menkeData->menkes.end() && held->second) {
        // An exiled retainer is left out of the paging list, yet the task is his: his own detail.
        args.menke = held->second;
    } else if (!args.list.empty()) {
        args.menke = args.list.front();
    }
    return args;
}

namespace {

void openMainTaskDetail() {
    const auto& task = taskStore::state().mainTask;
    const config::Row* row = task ? t_mainTask[task->sid] : nullptr;
    MenkeDetailArgs args = mainTaskDetailArgs(row ? static_cast<std::int32_t>(row->getInt("needTarget")) : 0);
    if (!args.menke) {
        // No retainer to show: the list says so.
        gotoRouter->call(gotoTarget::onClickMenke);
        return;
    }
    uiMgr->openUIWith("UIMenkeDetail", true, std::move(args));
}

}  // namespace

void installMenkeRoutes() {
    gotoRouter->register_(gotoTarget::mainTaskMenkeDetail, [] { openMainTaskDetail(); });
}

GAME_ON_FRAMEWORK_LOAD(installMenkeRoutes)

}  // namespace game
