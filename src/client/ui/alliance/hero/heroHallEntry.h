#pragma once
// The hero hall's entries: the alliance main screen's bonds button opens the hub and the main
// city's hero hall building opens the bonds window, each once the bonds' reload is in.

namespace game {

void installHeroHallEntries();

}  // namespace game
