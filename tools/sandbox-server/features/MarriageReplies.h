#pragma once
// The marriage block 1100 of a sandbox role and the marriage list of the children block (5000,
// command 9). Other players are played by the sandbox: two of their children propose to the
// player (a daughter of 苏大人 whose exam identity matches the role's grown son, and a son of
// 钱尚书), and every single grown child is offered three candidates of the other sex and the same
// identity. An agreement marries the children at once (push 30027 with the wedding time, then the
// reply's award); a proposal stays open 72 hours on the server's clock; a withdrawal gives the
// proposal's price back as it was paid.

#include "Household.h"
#include "Marriages.h"
#include "Protocol.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sandbox {

class Purse;

inline constexpr std::int64_t kProposalMs = 72LL * 60 * 60 * 1000;

// The proposals addressed to a new role.
std::vector<SandboxProposal> seedRequests();
// The three candidates the sandbox offers a child of that identity and sex.
std::vector<SandboxProposal> candidatesFor(std::int64_t childId, std::int16_t identity, std::int16_t sex);

// Whether the request is one of these.
bool servesMarriage(const Request& r);
// The reply to a marriage request or to the marriage list, with the pushes sent before it. A
// proposal and an agreement are paid by the child's exam identity, in gold or with its item; the
// wedding's silver and item are credited, a withdrawn proposal's price given back as it was paid.
// A targeted proposal goes only to a player `otherPlayer` knows (another role of this sandbox):
// to any other id it is refused (9946) and nothing is paid.
using OtherPlayerCheck = std::function<bool(std::int64_t playerId)>;
std::optional<Bytes> marriageReply(MarriageState& state, ChildrenState& children, Request& r,
                                   std::int64_t nowMs, std::vector<Bytes>& pushes, Purse& purse,
                                   const OtherPlayerCheck& otherPlayer = {});

}  // namespace sandbox
