#pragma once
// Outside bytes (a console line, a server reply) made safe to echo on one line of a log or an
// answer: at most maxBytes of the input, cut at a character boundary; whole UTF-8 characters
// stay as they are, control characters, invalid bytes and the backslash are written as \xNN or
// \\; a cut input ends with "... (N bytes)".

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

std::string textExcerpt(std::string_view bytes, std::size_t maxBytes);

}  // namespace game
