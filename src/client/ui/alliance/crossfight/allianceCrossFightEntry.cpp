/*
 * Puts a function into allianceHooks->openCrossFight that sends the entry request and opens the
 * prepare window from the reply handler. The window therefore appears only after an
 * sc_AllianceFightEntry has come; a message of another type opens nothing.
 */
#include "client/ui/alliance/crossfight/allianceCrossFightEntry.h"

#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/message/alliance/allianceFightMsgs.h"

namespace game {

void installAllianceCrossFightEntry() {
    allianceHooks->openCrossFight = [] {
        gameTools::sendMsg(cs_AllianceFightEntry(30), [](const MsgData& data) {
            if (const auto* reply = msgAs<sc_AllianceFightEntry>(data))
                uiMgr->openUI("UIAllianceCrossFightPrepare", true, makeArgs(*reply));
        });
    };
}
GAME_ON_FRAMEWORK_LOAD(installAllianceCrossFightEntry)

}  // namespace game
