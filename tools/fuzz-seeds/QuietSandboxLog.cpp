// The sandbox world answers the generator's requests without its log: the generator's own
// output is the problems it finds.

#include "sandbox-server/base/SandboxLog.h"

namespace sandbox {

void logInfo(std::string_view) {}
void logWarning(std::string_view) {}
void logError(std::string_view) {}

}  // namespace sandbox
