#pragma once
// The doubling events and whether each runs: the school seat's 1900, the alliance build's
// contribution 1905, the laundry house's 1910 and the palace salary's 1914 run, each at twice its
// price (the contribution at twice its gain); every other event is off. The activities answer the
// client's query of them (block 1800, command 56), and the families whose prices they double read
// them here.

#include <cstdint>

namespace sandbox {

// Whether the doubling event `sid` runs.
bool eventRuns(std::int32_t sid);
// What a price the event `sid` doubles is multiplied by: 2 while it runs, else 1.
std::int64_t eventMultiplier(std::int32_t sid);

}  // namespace sandbox
