#pragma once
// What the expedition's windows read of a wave's t_crusade row by target place (1 to 3): the
// name text, the office of the grade, the images and the soldier model. A place the row's lists
// do not reach gives an empty text (no office, no image).

#include <cstdint>
#include <string>

namespace game::config {
class Row;
}

namespace game::taofaRows {

std::string npcName(const config::Row& row, int index);
// The name, with the office of npcLv[index] in full-width parentheses when it names a grade.
std::string npcNameWithOffice(const config::Row& row, int index);
std::string npcBsx(const config::Row& row, int index);
std::string npcHead(const config::Row& row, int index);
std::string soldierAnima(const config::Row& row, int index);

}  // namespace game::taofaRows
