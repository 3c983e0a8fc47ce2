#pragma once
// The sandbox's timed activities: the activity list (block 1800, command 1) with entries of
// every family, the rankings and rank awards (commands 6, 8, 10, 20, 21, 28, 29, 30) and the
// doubling-event query (56: the events that run and double their price or gain, DoublingEvents.h).
//
// The rank rush 108 runs on the scripted contests' clock (ActivityPeriod.h: the world's, moved on
// by the control command `activity`): it starts as the week ends (push 30031, the client lists
// again), two minutes later it reaches its award period and is flagged (30029 step 2, 30023
// flag), two more and it ends (30029 step 3, flag cleared). Each session hears each change once,
// the next time pushes are asked for.

#include "ActivityPeriod.h"
#include "CampWarClock.h"
#include "CrossServer.h"
#include "Protocol.h"

#include "client/message/activity/activityMsgs.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

// The reply to a doubling-event query (DoublingEvents.h), or nothing for any other request.
std::optional<Bytes> eventParameterReply(Request& r);

struct Alliance;

// What a ranking shows of the player: its role, its own kept score in the activity asked
// (the punishment's rank score, the rank rush's power) and the alliance it founded or joined.
struct RankStanding {
    std::int64_t roleId = 0;
    std::string name;
    std::int64_t score = 0;
    const Alliance* alliance = nullptr;  // none: outside every alliance
    std::int64_t allianceScore = 0;      // the alliance's on the same ranking
};

class ActivityEvents {
public:
    // The cross-server contests whose entries the list carries, in order; each keeps its own
    // state and gives its own entry (set by the world).
    std::vector<const CrossServerContest*> crossServer;
    // The camp war whose phase and countdown its entry carries (set by the world).
    CampWarClock* campWar = nullptr;

    static bool serves(const Request& r);
    // A rank award claimed is credited to the purse with its pushes. `nowMs` is the world's
    // clock, against which the activities' settlement (accountTime) is judged; `standing` gives
    // the player's own score in an activity.
    // `pushesAfter`: where the states push that follows a list asked again after relisted() goes.
    Bytes answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs = 0,
                 const std::function<RankStanding(std::int32_t sid)>& standing = {},
                 std::vector<Bytes>* pushesAfter = nullptr);
    // The account was told to list again (30031) since the moments moved: its next list is
    // followed by the cross-server entries' states (30023), the push an open cross-server list
    // redraws on.
    void relisted(const std::string& accountId) { relisting_.insert(accountId); }
    // Moves the activity clock on: the seconds `activity` added, which the scripted contests,
    // the hunt's regeneration and the group purchase's scripted buyers go by.
    void advance(std::int64_t seconds) { clockS_ += seconds; }
    std::int64_t clock() const { return clockS_; }
    // The scripted contests' clock at the world time nowMs.
    ScriptClock scriptClock(std::int64_t nowMs) const { return {nowMs, clockS_ * 1000}; }
    // The pushes of the changes this account has not heard yet at nowMs, in order. `relisting`:
    // the list is pushed for anyway (the moments moved), so 108's start adds no re-list push.
    std::vector<Bytes> catchUp(const std::string& accountId, std::int64_t nowMs, bool relisting = false);
    // Whether this account has listed the activities, and so holds their moments.
    bool listed(const std::string& accountId) const { return heard_.count(accountId) != 0; }

    // The rank rush that the clock moves, and its stage: 0 not listed, 1 running, 2 award
    // period, 3 ended.
    static constexpr std::int32_t kMovingRankRush = 108;
    static int stage(const ScriptClock& clock);

private:
    using StandingOf = std::function<RankStanding(std::int32_t sid)>;
    game::sc_Activity_GetInfoList listOf(const std::string& accountId, std::int64_t nowMs) const;
    // The player's place on the ranking the award info and the claim of `sid` go by, as its list
    // shows it (-1: not ranked).
    static std::int32_t placeOf(std::int32_t sid, bool alliance, const StandingOf& standing);
    Bytes rankAwardInfo(Request& r, const std::string& accountId, bool alliance, std::int64_t nowMs,
                        const StandingOf& standing);
    Bytes claim(Request& r, const std::string& accountId, Purse& purse, bool alliance, std::int64_t nowMs,
                const StandingOf& standing);
    // Whether an activity's ranking is settled at nowMs: 108 on the scripted clock, the
    // punishments 1 and 2, the rank rush 107 and the hunt 1101 at the end of their running phase
    // (accountTime), the others always.
    bool settled(std::int32_t sid, std::int64_t nowMs) const;

    std::int64_t clockS_ = 0;
    std::map<std::string, int> heard_;                       // stage each account was told
    std::set<std::string> relisting_;                        // told to list again, not yet listed
    std::map<std::string, std::set<std::int32_t>> claimed_;  // personal rank awards claimed by account
    std::map<std::string, std::set<std::int32_t>> allianceClaimed_;  // alliance rank awards by account
};

}  // namespace sandbox
