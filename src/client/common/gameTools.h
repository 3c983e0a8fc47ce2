#pragma once
// Shared helpers (the helper table of the client). This header holds the log writers; the other
// helpers are declared beside it as they are built.

#include <string>
#include <string_view>

namespace game {
struct MsgRecord;

namespace gameTools {
// Each writes to the engine log when gameDef.LogEnable is on.
void logError(std::string_view msg);
void logWarning(std::string_view msg);
void logInfo(std::string_view msg);
// Logs a request, reply or push when gameDef.MsgLogEnable is on; secrets are named, not shown.
void printMsg(int uniqueId, const MsgRecord& data);
void printMsg(std::string_view label, const MsgRecord& data);
}  // namespace gameTools
}  // namespace game
