#pragma once
// The one-line countdowns of the cross-server windows, from an activity's state and the seconds
// left in it (an entry's `countdown`, usually fractional and possibly below 0). Plain functions:
// every cross-server window calls them without owning them.

#include <string>

namespace game {

// 0 or 3: lang(30699); 1: lang(30700), 2: lang(30701), 5: lang(15426), each with the time left as
// hours:minutes:seconds; any other state: empty.
std::string getKuafuChongbangCountdownDesc(int state, double tick);
// 1: lang(30702) with the time left; any other state: lang(30703).
std::string getKuafuChongbangCountdownDescDetail(int state, double tick);

}  // namespace game
