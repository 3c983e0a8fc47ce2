#pragma once
// The camp war's fight, rebuilt bout by bout from the fight reply (9104): the alliance war's team
// duel compiler under the camp war's rules (a member stays while it wins, whatever its
// fightCount, and brings no ambush retainer). A pure function of the reply.

#include "client/gameData/alliance/teamDuelCompiler.h"
#include "client/message/dwzhengduo/battleMsgs.h"

namespace game {

CompiledDuels compileCampFight(const sc_BattleFight& fight);

}  // namespace game
