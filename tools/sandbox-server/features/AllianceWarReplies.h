#pragma once
// The sandbox's cross-server alliance war and its answers to block 8100, commands 30 to 36. Each
// account's war runs from its first war request on the world's clock through dispatch (state 0,
// 30 minutes), matched (1, 10 minutes), finished (2, 20 minutes) and closed (3, 10 minutes), then
// starts again; a test moves the clock to reach each state. Nine scripted allies dispatch beside
// the player (ten with the player, enough to take part), and a scripted alliance of area 27 stands opposite
// (13-digit ids, multi-byte names). The meeting is fought here by the server's own rule: the stronger
// fighter wins and keeps the difference, equals fall together, a winner leaves after its permitted wins, and
// an ambush retainer follows its member's main one; the side standing after the last duel wins, as the
// replay ends it. Fighters carry the position bonus the line-up quotes for their alliance's level, the
// player's retainers the power the retainer choice shows. Each award is claimable once, in states 0 and 2;
// a claim credits the items the award window shows, the first four of its t_prize row (to the bag, with
// the item push 30006 before its reply), and the alliance award's experience to the alliance. A
// request that finds the war in another state than the last one the account saw gets the step
// push 30047 before its reply.

#include "Protocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

namespace alliancewar {
inline constexpr std::int64_t kDispatchMs = 30 * 60 * 1000;
inline constexpr std::int64_t kMatchedMs = 10 * 60 * 1000;
inline constexpr std::int64_t kFinishedMs = 20 * 60 * 1000;
inline constexpr std::int64_t kClosedMs = 10 * 60 * 1000;
inline constexpr std::int64_t kEnemyAllianceId = 9'007'199'254'790LL;
inline constexpr std::int32_t kEnemyArea = 27;
inline constexpr std::int32_t kOwnArea = 1;  // the role's own server (start::kOwnServer)
inline constexpr std::int32_t kAmbushBox = 5804;
inline constexpr std::int32_t kAmbushRetainer = 1102;  // 1103 when 1102 is the dispatched one
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kWrongState = 9960;
inline constexpr std::int16_t kNotDispatched = 9961;
inline constexpr std::int16_t kBoxUsed = 9962;
inline constexpr std::int16_t kUnknownBox = 9963;
inline constexpr std::int16_t kClaimed = 9964;
inline constexpr std::int16_t kNoMeeting = 9965;
inline constexpr std::int16_t kUnknownAward = 9966;
inline constexpr std::int16_t kNoAlliance = 9973;  // t_errorcode: 联盟、宴会或怪物不存在 (as the alliance's)
}  // namespace alliancewar

// One fighter of a side as the server sees it.
struct WarFighter {
    std::int32_t position = 0;
    std::string name;
    std::int32_t menkeID = 0;
    std::int32_t menkeIDExtra = 0;
    std::int32_t usedItems = 0;
    std::int64_t power = 0;
    std::int64_t powerExtra = 0;
    std::int32_t additionOffice = 0;
    std::int32_t additionInc = 0;
    std::int32_t additionDec = 0;
    std::int32_t fightCount = 2;
};

struct WarMeeting {
    std::int64_t winId = 0;
    std::int32_t winArea = 0, loseArea = 0;
    std::string winName, loseName;
    std::int64_t winPower = 0;
    std::int64_t timeMs = 0;
    std::int32_t score = 0;
    std::vector<WarFighter> left, right;                       // left: the own alliance
    std::vector<std::pair<std::int64_t, std::int64_t>> duels;  // hp left to each side
    bool ownWon = false;
};

struct AllianceWar {
    std::int64_t startMs = 0;
    std::int64_t cycle = -1;         // the cycle whose meeting was last fought
    std::int64_t dispatchCycle = 0;  // the cycle the dispatch below belongs to
    std::int32_t lastState = -1;
    std::int32_t menkeID = 0;
    std::int32_t usedItem = 0;
    bool claimedAlliance = false, claimedPersonal = false;
    std::vector<WarMeeting> meetings;  // oldest first
};

class AllianceWarReplies {
public:
    static bool serves(const Request& request);
    // allianceId and allianceName: the player's alliance, 0 and "" when none: a war request is
    // then refused with kNoAlliance, as only an alliance goes to war; position the player's in it
    // (3 leader, 2 deputy, below that a plain member, who may not take the alliance's award). A box
    // is taken from the account's bag (`purse`): one the account does not hold is refused.
    // `allianceExp` is the alliance's experience, which the alliance award's experience joins, as
    // its window says it does. `allianceLevel` sets the members' position bonus, as the line-up
    // quotes it. `retainerPower` gives the fight power of the player's retainer of
    // that sid, the figure the retainer choice shows, which the hub, the line-up and the meeting
    // use for the dispatched and the ambush retainer.
    std::optional<Bytes> answer(const std::string& accountId, const std::string& playerName,
                                std::int64_t allianceId, const std::string& allianceName, Request& request,
                                std::int64_t nowMs, Purse& purse, std::vector<Bytes>& pushes,
                                std::int32_t position = 3, std::int64_t* allianceExp = nullptr,
                                std::int32_t allianceLevel = 1,
                                const std::function<std::int64_t(std::int32_t sid)>& retainerPower = {});
    // The state of the account's war at nowMs (0 to 3), with the milliseconds left in it.
    static std::pair<std::int32_t, std::int64_t> stateAt(const AllianceWar& war, std::int64_t nowMs);
    // Moves every account's running war to a second into `state`; gives how many wars moved.
    int moveTo(std::int32_t state, std::int64_t nowMs);
    // The server's own rule: the hp left to each side after each duel.
    static std::vector<std::pair<std::int64_t, std::int64_t>> fight(const std::vector<WarFighter>& left,
                                                                    const std::vector<WarFighter>& right);

private:
    AllianceWar& of(const std::string& accountId, std::int64_t nowMs);
    std::map<std::string, AllianceWar> wars_;
};

}  // namespace sandbox
