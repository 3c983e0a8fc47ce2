#pragma once
// The punitive expedition's kept state (the last p_taofa_info, on the store's expedition holder,
// emptied at every login) and the rules its windows share: the sweep's gate, wave and cost, the
// enemy's loss a fight panel feeds the battle, the five extra-award boxes of a target and the
// boxed awards of a result.

#include "client/common/award/award.h"
#include "client/message/taofa/taofaMsgs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// A fight reply as the fight and result panels take it: the main window adds the state before
// the fight and the place of the target fought.
struct TaoFaFightData {
    sc_taofa_fight reply;
    p_taofa_info oldTaoFaInfo;
    int index = 0;
};

namespace taofaData {

inline constexpr int kMaxWaveState = 10032;  // the highest wave reached
inline constexpr std::int32_t kSweepFrom = 10;
inline constexpr std::size_t kExtraBoxes = 5;

// nullptr before the first reply of a login.
const p_taofa_info* getTaoFaInfo();
void setTaoFaInfo(const p_taofa_info& info);

// The sweep shows from lasting state 10032 at 10; a player without the state counts as -1.
bool sweepUnlocked();
// A slider value below 1 counts as 1.
int sweepWaves(double sliderValue);
// The last wave a sweep of `waves` reaches from the current one: sid + waves - 1.
std::int32_t sweepSid(std::int32_t currentSid, int waves);
// The soldiers that sweeping the first `waves` entries costs.
std::int64_t sweepCost(const std::vector<std::int64_t>& costs, int waves);

// The target at `index` (1 to 3) of the state: the entry at that place; nullptr without one.
const p_taofa_enemy* targetAt(const p_taofa_info& info, int index);
// What the target lost: won, all it had (its soldiers left before the fight); lost, its soldiers
// before minus those of the entry at the same place after (0 when the new state has no entry
// there or holds more, which would make the battle's loss negative).
std::int64_t enemyLoss(const TaoFaFightData& data);

// The target's extra awards, the highest award kind first, at most five.
AwardList extraAwardBoxes(const p_award& award);
// The award boxes of a result, in the order the result panel shows them: amounts that are not 0
// (yamen currency and money only above 0), items and retainer gains in pairs, confidantes and
// retainers gained one a box. Charm and book and skill experience are lines, never boxes.
AwardList boxedAwards(const p_award& award);

}  // namespace taofaData
}  // namespace game
