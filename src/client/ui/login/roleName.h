#pragma once
// The one rule for a role name, on every road that sets one (role creation, the rename popup):
// not empty, no space character, no banned word, at most seven characters.

#include <cstddef>
#include <string_view>

namespace game {

inline constexpr std::size_t kMaxRoleNameChars = 7;

// 0 when the name is accepted, else the text id of the refusal: 30213 empty, 30214 a space or a
// banned word, 9003 too long.
int checkRoleName(std::string_view name);

}  // namespace game
