#pragma once
// The open arguments of the retainer windows. Windows hold the model's own objects through
// shared pointers: a reconnect replaces every retainer of the model, and a window still open on
// an old one keeps it alive (it then hears no more pushes) rather than pointing at freed memory.

#include "client/gameData/menke/menkeData.h"
#include "client/message/menke/stuntMsgs.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// UIMenkeDetail: the retainers to page through, the position (from 1) of the one shown first,
// and that retainer.
struct MenkeDetailArgs {
    std::vector<std::shared_ptr<Menke>> list;
    int index = 1;
    std::shared_ptr<Menke> menke;
};

// The awakening, stunt and practice windows take the records of menkeWindowArgs.h.

// The retainer at open argument i, or null (logged with the window's name) when it is missing.
std::shared_ptr<Menke> menkeArgAt(const std::vector<std::any>& args, std::size_t i, std::string_view window);

// The model's own shared object of a retainer the window was handed (null when the model no
// longer holds that very object).
inline std::shared_ptr<Menke> sharedMenke(const Menke* m) {
    if (!m) return nullptr;
    const auto it = menkeData->menkes.find(m->sid);
    return it != menkeData->menkes.end() && it->second.get() == m ? it->second : nullptr;
}

// The record the main-line task's go-to opens the detail with: every retainer not in exile by
// total aptitude (high first), then sid; the position of retainer `sid`, 1 when it is not there.
MenkeDetailArgs mainTaskDetailArgs(std::int32_t sid);
// Registers that go-to target (run when the framework loads).
void installMenkeRoutes();

}  // namespace game
