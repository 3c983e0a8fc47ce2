#pragma once
// The sandbox's trial ground and its answers to block 3400: each account climbs fifteen stages
// with the sandbox role's retainers (mirrors: retainer, full trial life, attack). A stage's
// enemies are two of the player's own retainers at the stage's strength; the fight is played
// here turn by turn, player first, each side's living fighters striking the other side's first
// living one, and written out as the fight string the client replays. Lives carry over between
// fights; a revive restores one. The points shop sells four goods for trial points; a refresh
// turns the goods over.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

namespace proving {
inline constexpr std::int32_t kStages = 15;
inline constexpr std::int32_t kStartPoints = 3000;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kNotOwned = 9950;
inline constexpr std::int16_t kDown = 9951;
inline constexpr std::int16_t kNobody = 9952;
inline constexpr std::int16_t kAllCleared = 9953;
inline constexpr std::int16_t kNoGoods = 9954;
inline constexpr std::int16_t kNoPoints = 9955;
inline constexpr std::int16_t kSoldOut = 9956;
inline constexpr std::int16_t kNotDown = 9957;
}  // namespace proving

struct ProvingGoodsState {
    std::int32_t item, quantity, price, left;
};

struct ProvingState {
    std::int32_t stage = 1;
    std::map<std::int32_t, std::int64_t> lives;  // retainer -> life left, for those the trial has touched
    std::int32_t points = proving::kStartPoints;
    std::vector<ProvingGoodsState> goods;
    std::int32_t refreshes = 0;
};

class ProvingReplies {
public:
    static bool serves(const Request& request);
    std::optional<Bytes> answer(const std::string& accountId, Request& request);
    // The fight string of `own` (sids, -1 empty) against the stage's enemies; the turns change
    // `lives` and the enemies' lives as they are played. True when the player won.
    static bool play(std::int32_t stage, const std::vector<std::int32_t>& own,
                     std::map<std::int32_t, std::int64_t>& lives, std::vector<std::int64_t>& enemyLives,
                     std::string& text);

private:
    ProvingState& of(const std::string& accountId);
    std::map<std::string, ProvingState> states_;
};

}  // namespace sandbox
