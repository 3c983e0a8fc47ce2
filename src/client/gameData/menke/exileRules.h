#pragma once
// The rules of the exile cages on the last list reply: which record stands in which cage, the
// prices, the countdown text, the leaves over the cages and the exile condition.

#include "client/message/menke/menkeMsgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::exile {

// Exiling needs more than this many retainers outside exile.
inline constexpr std::int64_t kMinKept = 30;
inline constexpr std::int64_t kRecallPerDay = 100;

// The most cages a list is drawn with: far more than the cage prices let a player buy, so a
// count from the server past it cannot have the window build millions of cages.
inline constexpr std::int32_t kMostCages = 100;
// The cages a list of this size is drawn with: the size, from 0 up to kMostCages.
std::int32_t cageCount(std::int32_t size);
// For cage p (1 to the cages drawn) the last record of the reply with that position, or none; a
// size past kMostCages is logged and cut to it.
std::vector<std::optional<p_liufangmenke_menke>> cages(const sc_LiufangMenke_GetList& data);
// The gold of the next cage with `size` owned: entry size of t_global row 66; none past its end
// (the add-cage button then hides).
std::optional<std::int64_t> cagePrice(std::int32_t size);
// An early recall's price before any doubling: 100 a whole day left, plus 100.
std::int64_t recallPrice(std::int32_t secondsLeft);
// The cage's countdown: lang(14817) at 0 or below, else days and hours, hours and minutes, or
// minutes and seconds.
std::string countdownText(double secondsLeft);
// One leaf effect for the first cage and one for every started group of four more, over the
// cages drawn.
int leafCount(std::int32_t size);
// Whether one more retainer may be exiled (more than 30 outside exile).
bool canExile();
// The exile time of t_global row 67 in whole days.
std::int64_t exileDays();

}  // namespace game::exile
