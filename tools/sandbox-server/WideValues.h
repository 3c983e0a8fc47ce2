#pragma once
// Whether new roles' households carry the 64-bit test values (`--wide-values`): confidante 1201's
// intimacy 5,000,000,000 and charm 6,000,000,123, the first son's force 4,294,967,400. Off, the
// played role shows numbers a player could have; the tests of 64-bit fields switch it on.

namespace sandbox {

bool wideValues();
void setWideValues(bool on);

}  // namespace sandbox
