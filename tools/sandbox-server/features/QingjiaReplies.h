#pragma once
// The in-laws block 2500 of a sandbox role, playing the other players. A role starts with two
// in-laws: 孙侍郎 with three letters (one of his unread and answerable) and two unread outcomes of
// the grown child's tours when he was young (one refused, one cared for), and 周学士 without
// letters; each sends a child who asks for care. Every young child has three study tours. A tour
// lasts kTourMs on the server's clock and then ends as cared for; a recall ends it without an
// outcome. A new letter takes a letter item, an answer none. A wedding makes the partner's father
// an in-law (push 30043, sent before the agreement's reply).
//
// The control command `qingjia` plays the in-laws' side on demand: a new in-law (30043), a letter
// from the first in-law (30044), a care or a refusal of the running tour (30045), a new care
// request (30048).

#include "Household.h"
#include "Marriages.h"
#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

inline constexpr std::int64_t kTourMs = 30LL * 60 * 1000;
inline constexpr std::int16_t kToursPerChild = 3;
inline constexpr std::int32_t kTourToken = 5726;  // 游学令: a study tour takes one
inline constexpr std::int32_t kLetterItem = 5725;  // a new letter takes one

// The role's state as a new role has it (no effect once seeded).
void seedQingjia(QingjiaState& s, std::int64_t roleId, std::int64_t nowMs);
bool servesQingjia(const Request& r);
std::optional<Bytes> qingjiaReply(QingjiaState& s, ChildrenState& children, const ConfidanteState& wives,
                                  std::int64_t roleId, Request& r, std::int64_t nowMs, Purse& purse);
// A wedding of the role's child with a child of `fatherName`: that father becomes an in-law
// (unless he is one already); push 30043.
Bytes qingjiaWedding(QingjiaState& s, const std::string& fatherName, std::int64_t nowMs);
// The `qingjia` control command of that kind (create, mail, agree, refuse, visit): the push and
// the state change, or none when it does not fit (no in-law, no tour running).
std::optional<Bytes> qingjiaPush(QingjiaState& s, ChildrenState& children, std::int64_t roleId,
                                 const std::string& kind, std::int64_t nowMs);

}  // namespace sandbox
