#pragma once
// The sandbox camp war's side answers (block 9100): the long rankings (command 8), the points shop
// and its exchange (10, 11), the war items (14), the rank award bands and their claim (17, 18) and
// the records of all nine kinds (19). The war items are the bag's (a new role holds 5 of each), a
// limited shop (5, 3 and 1 exchanges) and three awards, each
// claimable once in the award phase: the camp award at any rank, the personal and kill awards
// within the bands (1, 2-3, 4-10), each the band's t_prize row whole, as the award window lists
// it (its gold with the gold push 30004). The shop's goods and the awards' items are credited to
// the account's bag and the war items used are taken from it, each with its item push (30006); a
// war item the bag lacks is refused with 200.

#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct WarPlayer;

namespace campwar {
inline constexpr std::int16_t kSoldOut = 9950;
inline constexpr std::int16_t kNoPoints = 9951;
inline constexpr std::int16_t kNoItem = 9952;
inline constexpr std::int16_t kClaimed = 9953;
inline constexpr std::int16_t kNotEarned = 9954;
inline constexpr std::int32_t kLastAwardedRank = 10;
}  // namespace campwar

// What the side answers read of the war.
struct CampWarView {
    std::int32_t phase = 0;
    std::int32_t campScore1 = 0, campScore2 = 0;
    std::int64_t nowMs = 0;
};

class CampWarSideReplies {
public:
    static bool serves(int command);
    std::optional<Bytes> answer(Request& r, WarPlayer& p, std::int64_t playerId, const CampWarView& war,
                                Purse& purse);
    // The item bonuses (aptitude, attribute) of the items the player has used.
    std::pair<std::int32_t, std::int32_t> itemBonus(std::int64_t playerId) const;

    // The player's place in the personal and kill rankings (1 from the top; 0 not ranked).
    static std::int32_t personalRank(const WarPlayer& p);
    static std::int32_t killRank(const WarPlayer& p);

private:
    struct Side {
        std::map<std::int32_t, std::int32_t> left;  // shop item -> exchanges left
        std::int32_t used = 0;
        bool got[3] = {false, false, false};
    };
    Side& side(std::int64_t playerId);
    std::map<std::int64_t, Side> sides_;
};

}  // namespace sandbox
