/*
 * Builds the field-less request of block 2000 and registers the decoder of its reply for
 * broadcast.
 */
#include "client/message/guide/guideMsgs.h"

namespace game {

BuiltRequest cs_GuideGetWife(int commandType) {
    return buildCommandRequest(guideRequests->message_cs_GuideGetWife, commandType);
}

GAME_REGISTER_MESSAGE(2007, "message_sc_GuideGetWife", wire::decode<sc_GuideGetWife>,
                      ProtocolManager::broadcast)

}  // namespace game
