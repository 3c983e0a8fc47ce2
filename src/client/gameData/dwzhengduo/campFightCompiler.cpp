/*
 * Runs the shared team duel compiler under the camp war's rules.
 */
#include "client/gameData/dwzhengduo/campFightCompiler.h"

namespace game {

CompiledDuels compileCampFight(const sc_BattleFight& fight) {
    return compileDuels(fight.left, fight.right, fight.logs, duelRules::kCampWar);
}

}  // namespace game
