#pragma once
// The VIP rewards: the t_fuli rows whose rootNodeName is "nodeVip", one a VIP level, each claimed
// once (lasting state 19000 + sid). The welfare panel and the VIP rewards window claim them with
// the same request and one success road.
//
// Claimed has one rule everywhere: the state present and not 0. Counting only the value 1 in the
// window (and anything non-zero in the hub) would let the window offer again a reward the server
// recorded with another value, whose claim the server then refuses.

#include "client/dataConfig/ConfigTable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

struct sc_playerGET_VIP_AWARD;

namespace vipReward {

inline constexpr int kStateBase = 19000;

bool isClaimed(std::int64_t sid);
// The reward rows of t_fuli (rootNodeName "nodeVip"), in key order.
std::vector<const config::Row*> rows();
// The prize of a row: the first element of its award list; 0 none.
std::int64_t prizeOf(const config::Row& row);
// Sends the claim with the power effect off; on success: effect on, sound "get", the state set
// to 1, a toast per non-item award, then done().
void claim(std::int64_t sid, std::function<void()> done);

}  // namespace vipReward
}  // namespace game
