#pragma once
// Fills the main city's alliance slots (the model's reload, the password and new-leader flags).
// Runs when the framework loads.

namespace game {
void installAllianceEntry();
}
