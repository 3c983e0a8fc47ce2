#pragma once
// The server log's row, shared by the arena window's log panel and the contest fight log window:
// the attacker's name line, what the attack did, its time and the challenge button's caption.

#include "client/gameData/yamen/yamenData.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace game::yamenLogRow {

// The name of a retainer sid (its t_menke row's nameid text); empty for an unknown sid.
std::string menkeName(std::int32_t sid);

// The content line's text: a pursuit in which every defender fell, any other attack in which every
// defender fell, or an attack in which not all fell.
int descTextId(const YamenLog& row);
// Fills the row's name, content and time lines and the challenge caption of `cell`; gives the
// challenge button (nullptr when the cell has none), shown only on another player's attack.
engine::GameObject* draw(engine::GameObject* cell, const YamenLog& row);

}  // namespace game::yamenLogRow
