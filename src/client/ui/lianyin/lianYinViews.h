#pragma once
// The matchmaker window's shared rules of display: attribute totals, identity names, portraits
// by exam identity and sex, the sex colours, the time left of a proposal and the wedding date.

#include "client/message/records/childrenRecords.h"

#include <cstdint>
#include <string>

namespace game::lianYinView {

std::int64_t totalOf(const p_children& child);
// lang(6035) to lang(6041) for exam identity 1 to 7; "" otherwise.
std::string identityName(std::int32_t identity);
// The identity's boyBsx for sex 1, its girlBsx otherwise; "" without a row.
std::string portraitOf(std::int32_t identity, std::int32_t sex);
// t_global 28 for a boy, 29 for a girl, around the text.
std::string sexColour(std::int32_t sex, const std::string& text);
// The deadline (seconds on the clock of the time since login) less that clock, 0 at least, as
// hours, minutes and seconds.
std::string timeLeftText(std::int64_t deadline);
// A wedding time in milliseconds, by the date format lang(30072).
std::string weddingDate(std::int64_t marriagetimeMs);

}  // namespace game::lianYinView
