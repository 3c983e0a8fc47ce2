#pragma once
// Fills the alliance main screen's slots of the bosses, the build and the contribution shop.
// Runs when the framework loads.

#include "client/message/ProtocolManager.h"

namespace game {
void installAllianceFeatureEntries();

// Asks for the bosses' states (8100/14) unless that request is already on its way, which then
// serves this ask too: the main screen and the boss list both reload on one push.
void askBossStatuses(MsgCallback onReply, MsgCallback onRefusal = {});
}
