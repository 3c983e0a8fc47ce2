#pragma once
// The sandbox's trial ground and its answers to block 3400: each account climbs fifteen stages
// with any retainer the role holds at level 60 or more (below: 9988; one it does not hold: 9950).
// A retainer's full trial life is his total book value (the guest record's totalBookValue) and a
// strike takes a tenth of it. The state reply lists every retainer of level 60 or more, the unhurt
// at their full life, so the client's choosing window shows the life of his books now. A stage's
// enemies are two retainers at the stage's strength; a win brings the stage's trial points as the
// shipped stage table gives them (data/config/t_proving.json, read at start, the shipped rows
// built in); the fight is played here turn by turn, player
// first, each side's living fighters striking the other side's first living one, and written out
// as the fight string the client replays. Lives carry over between fights; a revive restores one
// for an item 6304 from the bag (200 without). The points shop sells four goods for trial points,
// credited to the bag with the item push; a refresh turns the goods over for
// (refreshes so far + 1) x t_global 253 gold (17 short of gold).

#include "CagedCheck.h"
#include "Protocol.h"
#include "Purse.h"
#include "Retainers.h"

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
inline constexpr std::int16_t kTooLow = 9988;  // 门客不符合要求
inline constexpr std::int32_t kMinLevel = 60;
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
    // `guests` are the role's retainers; `purse` pays the revives and refreshes and takes the goods.
    static constexpr std::int32_t kReviveItem = 6304;
    // A fight sending out a retainer `caged` holds is refused (2302).
    std::optional<Bytes> answer(const std::string& accountId, Request& request,
                                const std::vector<Guest>& guests, Purse& purse,
                                const CagedCheck& caged = {});
    // A retainer in the trial: full life and the damage of a strike.
    struct Fighter {
        std::int32_t sid;
        std::int64_t maxLife;
        std::int64_t attack;
    };
    static Fighter fighterOf(const Guest& g);
    // Reads the stage table; false (logged, the points left as they were) when it cannot be read
    // or does not hold stages 1 to 15 with whole-number points.
    static bool loadStages(const std::string& path);
    // The trial points a win of `stage` brings; 0 outside the stages.
    static std::int32_t pointsOf(std::int32_t stage);
    // The fight string of `own` (fighters in their places, sid -1 empty) against the stage's
    // enemies; the turns change `lives` and the enemies' lives as they are played. True when the
    // player won.
    static bool play(std::int32_t stage, const std::vector<Fighter>& own,
                     std::map<std::int32_t, std::int64_t>& lives, std::vector<std::int64_t>& enemyLives,
                     std::string& text);

private:
    ProvingState& of(const std::string& accountId);
    std::map<std::string, ProvingState> states_;
};

}  // namespace sandbox
