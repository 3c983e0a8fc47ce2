/*
 * Owns the registered states and forwards calls to the current one; until a first successful
 * changeState, update does nothing.
 */
#include "client/unit/Fsm.h"

#include "client/common/gameTools.h"

namespace game {

void Fsm::registerState(std::unique_ptr<FsmState> state) {
    if (!state || state->name.empty() || stateDic.count(state->name)) return;
    std::string key = state->name;
    stateDic.emplace(std::move(key), std::move(state));
}

void Fsm::changeState(std::string_view name) {
    const auto it = stateDic.find(name);
    if (it == stateDic.end()) {
        gameTools::logError("目标状态不存在 ~");
        return;
    }
    if (curState) curState->exit(*this);
    // Set before enter, so a state that changes state from inside enter is itself the one exited.
    curState = it->second.get();
    curState->enter(*this);
}

void Fsm::update() {
    if (curState) curState->update(*this);
}

}  // namespace game
