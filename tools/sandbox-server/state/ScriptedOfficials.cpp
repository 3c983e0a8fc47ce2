/*
 * Finds a scripted official's name by his id's distance from the first id; ids outside give null.
 */
#include "ScriptedOfficials.h"

namespace sandbox {

namespace {

constexpr const char* kNames[kScriptedOfficials] = {"李尚书", "王将军", "钱御史", "赵侍郎", "欧阳学士"};

}  // namespace

const char* scriptedOfficialName(std::int64_t id) {
    const std::int64_t i = id - kFirstScriptedOfficial;
    return i >= 0 && i < kScriptedOfficials ? kNames[i] : nullptr;
}

}  // namespace sandbox
