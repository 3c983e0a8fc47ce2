#pragma once
// The rule for a role name: not empty, no space character, no banned word, and at role creation
// at most seven characters. The rename popup checks no length: the server's answer decides.

#include <cstddef>
#include <string_view>

namespace game {

inline constexpr std::size_t kMaxRoleNameChars = 7;

// 0 when the name is accepted, else the text id of the refusal: 30213 empty, 30214 a space or a
// banned word, 9003 too long.
int checkRoleName(std::string_view name);
// The same without the length (the rename popup's): 0, 30213 or 30214.
int checkRoleNameAnyLength(std::string_view name);

}  // namespace game
