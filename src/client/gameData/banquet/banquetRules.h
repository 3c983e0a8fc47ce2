#pragma once
// What the banquet hall reckons from the replies and the tables (the client keeps no banquet
// state between replies): seats, guest counts, the hall's order, the join kinds as shown, the
// hosting costs, the shop's refresh price, the signed numbers and the ranking place, the search
// field and the day's join allowance.

#include "client/message/banquet/banquetMsgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::banquetRules {

inline constexpr int kDisruptKind = 4;
inline constexpr std::int32_t kExtraJoinItem = 5956;
inline constexpr int kExtraJoinState = 29;  // daily state: extra joins taken today
inline constexpr std::int32_t kDoublingEvent = 1908;
inline constexpr std::size_t kSearchDigits = 13;

// 10 seats for a family banquet (type 1), 50 for any other type.
int seatCount(int type);
// Guests with an id above 0 (id 0 marks a record that takes its seat but is no guest).
int guestCount(const std::vector<p_party_guest>& guests);
// One entry a seat, from seat 0: the guest sitting there or none. A record whose seat lies outside
// the banquet is left out (logged); a second record for a taken seat too.
std::vector<std::optional<p_party_guest>> seats(const std::vector<p_party_guest>& guests, int type);
// Official banquets before family ones; the order among equal types stays as the reply gave it.
std::vector<p_party> hallOrder(std::vector<p_party> banquets);

// "+" and the number when it is 0 or more, else "-" and its absolute value.
std::string getFlagNunberText(std::int64_t number);

// A join kind as the panels show it.
struct JoinInfo {
    int id = 0;
    std::string name;
    std::int64_t count = 0;   // the cost amount
    std::int32_t itemId = 0;  // 3 stands for gold
    std::int64_t score = 0;
    std::string desc, desc2, effect;
    int type = 0;  // 3 gold, 10 an item
};
// The t_partyjoin row `typeid` (none when the table lacks it, logged). Kind 4 always takes the
// multiplier 1; a given score replaces the row's times the multiplier.
std::optional<JoinInfo> getJoinInfo(int typeId, std::string_view joinname = {}, double rate = 1,
                                    std::optional<std::int64_t> score = std::nullopt);
// Every join kind, ascending by id, at the multiplier 1.
std::vector<JoinInfo> joinKinds();

// The hosting cost of a banquet type from t_global row 22: the first entry serves the family
// banquet, the second the official one. None (logged) when the row lacks the entry or a number.
struct HostingCost {
    std::int64_t gold = 0;
    std::int32_t item1 = 0, count1 = 0, item2 = 0, count2 = 0;
};
std::optional<HostingCost> hostingCost(int type);

// The price of the next paid shop refresh: element used + 1 of t_global row 34, the last one past
// the list's end; 0 when the row is missing or empty.
std::int64_t refreshCost(std::int64_t used);

// The ranking place as shown: the place, or text 14567 when unranked (value 0 or less, place 0 or
// less, or above 10000).
std::string rankPlaceText(std::int32_t myrank, std::int32_t myvalue);

// The host id typed in a search field: a whole decimal number above 0 of at most 13 digits.
std::optional<std::int64_t> readSearchId(std::string_view text);

// The arrivals panel's sums: entries, entries that took points, and all points.
struct Arrivals {
    int count = 0;
    int negative = 0;
    std::int64_t sum = 0;
};
Arrivals arrivals(const std::vector<p_party_guest>& entries);
// The guests a finished banquet counts (id above 0) and their total, never below 0.
std::vector<p_party_guest> resultGuests(const std::vector<p_party_guest>& guests);
std::int64_t resultTotal(const std::vector<p_party_guest>& guests);

// The day's join allowance: the VIP row's partyJoinCount plus the extra joins taken today.
std::int64_t joinAllowance();
// The extra joins a day the VIP level allows (t_vip directBuyItemJoinParty).
std::int64_t extraJoinLimit();
std::int64_t extraJoinsToday();

}  // namespace game::banquetRules
