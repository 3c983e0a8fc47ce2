#pragma once
// The sandbox's log: one line a message on standard error, which belongs to the log (standard
// output carries the ready line and the answers to control commands).

#include <string_view>

namespace sandbox {

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

}  // namespace sandbox
