#pragma once
// Fills the alliance main screen's slots of the bosses, the build and the contribution shop.
// Runs when the framework loads.

namespace game {
void installAllianceFeatureEntries();
}
