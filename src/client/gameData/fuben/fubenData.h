#pragma once
// The dungeon's four holders (state, fight, rankings, shop), kept for the whole run of the
// client and replaced whole by each reply, with the functions around the fight state, and the
// dungeon's rules the two windows share: the phase of a state, the shop price, the boss's HP
// percentage, the re-placing of the player's damage row and the retainer proposal.

#include "client/message/fuben/fubenMsgs.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct FubenStore {
    std::optional<sc_WarZone_GetNowWar> fubenData;
    std::optional<sc_WarZone_EnterWar> fubenFightData;
    std::optional<sc_WarZone_GetWarRank> fubenRankData;
    std::optional<sc_WarZone_GetWarShop> fubenShopData;
};
inline constexpr engine::Singleton<FubenStore> fubenStore{};

namespace fubenData {

// The dungeon states of the state reply.
inline constexpr int kStateIdle = 0;
inline constexpr int kStateArmy = 1;
inline constexpr int kStateArmyFallen = 2;
inline constexpr int kStateArmyOver = 3;
inline constexpr int kStateBoss = 4;
inline constexpr int kStateBossFallen = 5;
inline constexpr std::int32_t kTokenItem = 5712;  // restores a spent retainer
inline constexpr std::size_t kRankRows = 100;     // the damage ranking's length

// The holders; nullptr while empty.
void setFubenData(const sc_WarZone_GetNowWar& data);
sc_WarZone_GetNowWar* getFubenData();
// Turns the reply's guests into the set of spent retainers before it keeps the reply.
void setFubenFightData(const sc_WarZone_EnterWar& data);
sc_WarZone_EnterWar* getFubenFightData();
void setFubenRankData(const sc_WarZone_GetWarRank& data);
sc_WarZone_GetWarRank* getFubenRankData();
void setFubenShopData(const sc_WarZone_GetWarShop& data);
sc_WarZone_GetWarShop* getFubenShopData();

// On the fight state; each does nothing (logged) while it is empty.
void setFubenReportData(std::vector<p_warzone_record> list);
const std::vector<p_warzone_record>& getFubenReportData();
void addFubenFightMenke(std::int32_t sid);
void recoverFubenMenke(std::int32_t sid);
bool isFubenMenkeSpent(std::int32_t sid);
// Adds a boss strike's damage to the player's total and re-places the player's row (found by
// the player's name; a new row carries lasting state 12011 as its VIP level).
void setFubenSelfDamageData(std::int64_t damage);

// The re-placing itself over a ranking in place order: the player's row takes `total`, moving
// up past every row whose value is below it; rows pushed beyond place 100 are dropped; a player
// without a row is added at the end only while the list holds fewer than 100 rows.
void rePlaceDamageRow(std::vector<p_warzone_record>& rows, std::int32_t& playerrank, const std::string& name,
                      std::int64_t total, std::int16_t viplevel);

// The phase a request names: 1 the boss in states 4 and 5, 2 the army otherwise.
std::int16_t wartypeOf(int state);
// The price of a goods: floor(exchangeScore x 1.2 ^ (exchangeNum - buycount)).
std::int64_t shopPrice(std::int64_t exchangeScore, std::int64_t exchangeNum, std::int64_t buycount);
// floor(hp / maxhp x 10000) / 100 with at most two decimals ("33.33", "50", "10.5"); "0" for a
// maxhp of 0 or less, which would divide by zero.
std::string bossPercentText(std::int64_t hp, std::int64_t maxhp);

// A retainer as the proposal sees it.
struct Candidate {
    std::int32_t sid = 0;
    double power = 0;
    bool spent = false;
};
// Not spent first, then by power: rising for sort type 1, falling for 2.
void sortCandidates(std::vector<Candidate>& list, int sortType);
// The weakest unspent retainer whose power reaches hp; else the list's first when it is not
// spent; else none (0).
std::int32_t proposeCandidate(const std::vector<Candidate>& sorted, std::int64_t hp);

}  // namespace fubenData
}  // namespace game
