#pragma once
// The prison list's rules, over the list kept on the player record (laofangData) and the
// prisoner table t_prisoner: which prisoner is current, who follows a finished one, the number of
// punishments that finish an official, and the prison's red dot after a punishment.

#include "client/message/prison/prisonMsgs.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace game::config {
class Row;
}

namespace game::prisonData {

// From this many prisoners held the window offers the one-key punishment.
inline constexpr std::size_t kOneKeyFrom = 4;

// The t_prisoner row of an official; nullptr, logged, when the table has none.
const config::Row* prisonerConfig(std::int64_t sid);
// The number of rows of t_prisoner (the prison's places).
int placeCount();

// The first prisoner of the list whose health is above 0.
std::optional<std::size_t> firstLiving(const sc_Prison_GetList& list);
// The first prisoner after `index`, in list order, whose health is above 0.
std::optional<std::size_t> nextLivingAfter(const sc_Prison_GetList& list, std::size_t index);
// The position in the list of the official with this sid.
std::optional<std::size_t> indexOf(const sc_Prison_GetList& list, std::int64_t sid);

// Whether the window opens on the current prisoner's intro: the first prisoner of the list still
// has the full health of the table's first official.
bool introOnOpen(const sc_Prison_GetList& list);

// The punishments that finish the official: floor(hpmax / punishdecrhp); 0 for a row that takes
// no health per punishment (logged), so a faulty row never divides by zero.
std::int64_t punishLimit(const config::Row& row);

// Whether the prestige left pays for one punishment of the current prisoner. Off when no living
// prisoner is current: a finished one cannot be punished, whatever the prestige.
bool canPunish(const sc_Prison_GetList& list, std::optional<std::size_t> current, std::int32_t nowfame);

// The prison window's one-key switch, kept on the player record (feature<PrisonFlags>()): false
// until the box is first used, and gone with the record at the next login.
struct PrisonFlags {
    bool isLaofangYijianOn = false;
};

// Asks for the prison list (block 1300, command 1), keeps the reply as laofangData and then calls
// `stored`; a refusal keeps the list as it was and calls nothing. The stage fights ask after
// every fight, since a beaten boss may bring a prisoner, and broadcast RefreshOpenFunction in
// `stored`.
void askList(std::function<void()> stored = {});

// The list stored on the player record; nullptr before the first list reply.
sc_Prison_GetList* storedList();

}  // namespace game::prisonData
