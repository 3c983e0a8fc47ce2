/*
 * Turns a command type and a list of named integers into one message-log record, and does nothing
 * while the log switch is off.
 */
#include "client/message/fuben/intRequestLog.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"

namespace game {

void logIntRequest(int uniqueId, int commandType,
                   std::initializer_list<std::pair<std::string_view, std::int64_t>> fields) {
    if (!gameDef->MsgLogEnable) return;
    IntRequestFields params;
    // Added first so the type leads the caller's fields, which keep their given order.
    params.fields.emplace_back("type", commandType);
    params.fields.insert(params.fields.end(), fields.begin(), fields.end());
    gameTools::printMsg(uniqueId, params);
}

}  // namespace game
