#pragma once
// Fills the alliance main screen's war slot: the entry request (8100/30), then the war's hub with
// the reply. Runs when the framework loads.

namespace game {
void installAllianceCrossFightEntry();
}
