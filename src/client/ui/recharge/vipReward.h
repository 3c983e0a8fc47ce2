#pragma once
// The VIP rewards: the t_fuli rows whose rootNodeName is "nodeVip", one a VIP level, each claimed
// once (lasting state 19000 + sid). The welfare panel and the VIP rewards window claim them with
// the same request and one success road.
//
// Claimed has two rules, as the two roads to the rewards have them: the VIP rewards window and its
// entry in the residence's strip count only the value 1, the one a successful claim writes; the
// welfare hub's panel (and its red dot, canGetVipChest) counts any value present and not 0.

#include "client/dataConfig/ConfigTable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

struct sc_playerGET_VIP_AWARD;

namespace vipReward {

inline constexpr int kStateBase = 19000;
inline constexpr std::int32_t kClaimed = 1;

// The window's and its entry's rule: the state equals 1.
bool isClaimed(std::int64_t sid);
// The welfare panel's rule: the state present and not 0.
bool isClaimedInPanel(std::int64_t sid);
// The reward rows of t_fuli (rootNodeName "nodeVip"), in key order.
std::vector<const config::Row*> rows();
// The prize of a row: the first element of its award list; 0 none.
std::int64_t prizeOf(const config::Row& row);
// Sends the claim with the power effect off; on success: effect on, sound "get", the state set
// to 1, a toast per non-item award, then done().
void claim(std::int64_t sid, std::function<void()> done);

}  // namespace vipReward
}  // namespace game
