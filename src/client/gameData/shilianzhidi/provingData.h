#pragma once
// The trial ground's rules the window draws with: the fight string read into turns, the two
// percentage forms, the candidate retainers and the three places with the place to fill, the
// tower's locks, and the price of a shop refresh.

#include "client/message/shilianzhidi/provingMsgs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::provingData {

inline constexpr int kStages = 15;
inline constexpr std::int32_t kMinLevel = 60;
inline constexpr std::int32_t kReviveItem = 6304;
inline constexpr int kRefreshCountState = 6997;  // DAILY_PROVING_SHOP_REFRESH
inline constexpr std::int64_t kRefreshPriceRow = 253;

// One turn of a fight: who hits whom, for how much, the defender's life after, and whether one
// of the player's retainers attacks.
struct Turn {
    std::int32_t attacker = 0;
    std::int32_t defender = 0;
    std::int64_t hurt = 0;
    std::int64_t lifeAfter = 0;
    bool playerAttacks = false;
    bool operator==(const Turn&) const = default;
};
// Entries "key=value" separated by ";": a value "true" or "false" (any key) sets the side,
// attGuestSid, defGuestSid and hurt set the turn's numbers, defGuestLife closes a turn once a
// side is set; other keys are passed over. An entry without "=" or with a number that does not
// read is logged and skipped.
std::vector<Turn> parseFightWarString(std::string_view text);

// The fight's start: life / maxLife x 100 raised to the next tenth, one decimal at most and none
// when whole ("33.4"), without "%". A maxLife of 0 or less gives "0".
std::string startPercent(std::int64_t life, std::int64_t maxLife);
// A turn: the percentage lowered to a whole number ("33").
std::string turnPercent(std::int64_t life, std::int64_t maxLife);

struct Candidate {
    std::int32_t sid = 0;
    std::int64_t maxLife = 0;
    std::int64_t life = 0;
    double aptitude = 0;
    bool alive = true;
};
// The retainers not exiled of level 60 or more with their trial lives (full at totalBookValue
// unless `lives` holds their sid), living first and higher aptitude first, without `placed`.
std::vector<Candidate> candidates(const std::vector<p_proving_war>& lives,
                                  const std::vector<std::int32_t>& placed);

// The three places and the place to fill (1 to 3, 4 when the third was just filled).
struct Places {
    std::array<std::optional<Candidate>, 3> slots;
    int toFill = 1;
    // The place to fill takes the retainer and the next place is to fill; at 4 nothing happens.
    bool pick(const Candidate& c);
    // An empty place becomes the place to fill; a filled one is emptied and becomes it.
    void tapPlace(int place);
    // The sids in place order, -1 for an empty place.
    std::array<std::int32_t, 3> fightSids() const;
    std::vector<std::int32_t> placedSids() const;
};

// The toast of a stage tap, or "" when the stage opens the choice panel.
std::string stageTapToast(int stage, int current);

// The cost of the next refresh: (refreshes today + 1) x the base price of t_global row 253.
std::int64_t refreshCost();

}  // namespace game::provingData
