#pragma once
// The estate's three counters between replies: commerce (money), farming (food) and
// conscription (soldiers). The counters and their cooldown fields live in the player record; the
// running countdowns and the cached caps live here for the whole run, outside any window, so the
// counters keep regenerating while the estate window is closed. Nothing empties this state:
// logging out and in, or reconnecting, leaves the countdowns and the cached caps as they are.

#include "platform/engine/Context.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

struct PlayerInfo;

namespace estate {

enum class Kind : int { Business = 0, Agriculture = 1, Recruit = 2 };
inline constexpr std::array<Kind, 3> kKinds{Kind::Business, Kind::Agriculture, Kind::Recruit};

// The longest period, reached at a total intelligence of 290,000.
inline constexpr std::int64_t kLongestPeriod = 1800;

// The period of one +1 for the retainers' total intelligence: 60 s below 10,000, 60 s more with
// every further 10,000, at most 1,800 s. More intelligence gives a longer period.
std::int64_t periodFor(double totalIntelligence);
// The sum of the intelligence of every retainer the player owns, taken anew at each call.
double totalIntelligence();

// The record's counter and cooldown field of a kind.
std::int32_t& counterOf(PlayerInfo& p, Kind kind);
std::int32_t& cooldownOf(PlayerInfo& p, Kind kind);

// The caps of the player's level row of t_newLevel, as cached.
struct Caps {
    std::int64_t business = 0;
    std::int64_t farm = 0;
    std::int64_t soldier = 0;
    std::int64_t of(Kind kind) const;
};

}  // namespace estate

// UIJingYingStatic: one for the whole run (a context singleton).
struct UIJingYingStatic {
    // Seconds left to each counter's next +1; empty until first loaded from the record.
    std::optional<double> buCDAcc;
    std::optional<double> agCDAcc;
    std::optional<double> soCDAcc;
    // The caps of the player's level row; empty until first loaded, or while the row is missing.
    std::optional<estate::Caps> levelData;

    std::optional<double>& countdownOf(estate::Kind kind);
    // Takes the caps from the level row of the player's current level; a level without a row
    // leaves them empty (logged once per level).
    void loadLevelData();
    // One frame of regeneration: does nothing unless the player is logged in. Loads what is
    // empty, counts every countdown down by dt, and for each one below 0 adds 1 to its counter
    // (never above the cap), stores the new period in the record's cooldown field and restarts
    // the countdown at it, dropping what ran below 0; so a long pause adds at most 1.
    void regenerate(double dt);

private:
    std::optional<std::int32_t> missingRowLevel_;
};
inline constexpr engine::Singleton<UIJingYingStatic> jingYingStatic{};

}  // namespace game
