#pragma once
// The sandbox's welfare and shop answers, as a server that keeps the counts would give them:
// the monthly sign-in (7600: sign or make-up 3, cumulative reward 10), the next-day login reward
// (7600/9) and the shop (7800: goods 1, buy 2, one-key buy 5) with stock that purchases use up
// (the two activity shops are ActivityMallReplies'). The sign-in counts live in the role's
// lasting states, so the next login's player record carries them; every change is also pushed as
// a state push (30014) before the reply, and bought items arrive as an item push (30006).

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

struct Role;

class WelfareReplies {
public:
    static bool serves(int block, int command);
    // Reads the make-up prices from the shipped t_global (row 98, "50,100,200": the month's first,
    // second and every later make-up); false (logged, the built-in 50, 100, 200 kept) when the
    // file cannot be read or the row is not a list of whole numbers.
    static bool loadMakeUpPrices(const std::string& path);
    // At the first request or login of a new day the daily states are emptied, and at a new month
    // the month's sign-in counts too (the role's first day sets the day without clearing).
    static void newDay(Role& role, std::int64_t nowMs);
    // The reply (and the pushes to send before it), or nothing when the request is not one of
    // them. nowMs is the server clock; the gains are credited to the purse (the role's gold and
    // the account's silver) with their pushes.
    std::optional<Bytes> answer(const std::string& accountId, Role& role, Request& request,
                                std::int64_t nowMs, Purse& purse, std::vector<Bytes>& pushes);

    struct Goods {
        std::int32_t sid;
        std::vector<std::int32_t> items;
        std::int32_t countRemain;
        std::int32_t startTime, endTime;
        std::string name;
        float price, originalPrice;
        std::int8_t type;
        std::int16_t minVipLevel;
        std::string bigType;
        std::int32_t gmLevel;
    };

private:
    std::vector<Goods>& shopOf(const std::string& accountId);
    std::map<std::string, std::vector<Goods>> shops_;
};

}  // namespace sandbox
