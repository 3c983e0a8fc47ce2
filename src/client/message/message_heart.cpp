/*
 * Builds the heartbeat from the current context's own module and registers its reply decoder.
 */
#include "client/message/message_heart.h"

#include "platform/engine/Context.h"

namespace game {

BuiltRequest cs_heart(int type) {
    return buildCommandRequest(engine::Context::current().get<message_cs_heart>(), type);
}

GAME_REGISTER_MESSAGE(message_sc_heart)

}  // namespace game
