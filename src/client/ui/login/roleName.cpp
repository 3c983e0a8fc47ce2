/*
 * Checks a role name and returns the text id of the first rule it breaks.
 */
#include "client/ui/login/roleName.h"

#include "client/common/shieldWord.h"

namespace game {

int checkRoleNameAnyLength(std::string_view name) {
    if (name.empty()) return 30213;
    if (name.find(' ') != std::string_view::npos) return 30214;
    if (!gameTools::shieldStr(name)) return 30214;
    return 0;
}

int checkRoleName(std::string_view name) {
    if (const int refusal = checkRoleNameAnyLength(name)) return refusal;
    // Runs last, so a long name with a space gets 30214; a count of 7 passes, 8 gives 9003.
    if (gameTools::getStringWordNum(name) > kMaxRoleNameChars) return 9003;
    return 0;
}

}  // namespace game
