#pragma once
// What the war's side windows (fight log, member ranking, awards) take from the windows around
// them, kept to plain values so that each side window opens and is tested without the hub:
// the hub is reached through AllianceFightHubLink, the replay is opened by its key with
// AllianceFightReviewOpen as its one argument. docs/alliancewar-windows.md lists the seam.

#include "client/message/alliance/allianceFightMsgs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The hub as the award window uses it. data gives the hub's last entry reply, nullptr once the
// hub is gone; reload sends the entry request again and, on success, calls its callback after
// the hub has kept and drawn the new reply (a refusal never calls it).
struct AllianceFightHubLink {
    std::function<const sc_AllianceFightEntry*()> data;
    std::function<void(std::function<void()>)> reload;
};

// The replay window's result panel: own meeting (from the hub) or any logged meeting.
struct AllianceFightReviewResult {
    std::int32_t iswin = 0;  // 1: the success image
    std::int32_t score = 0;
    bool isOther = false;  // another alliance's meeting: the winner's texts
    std::string winnerName;
    std::string enemyName;
    std::int64_t allianceID = 0;  // whose meeting: the ranking request's key
};

// The replay window's open argument: the review reply of allianceID's meeting and its result.
struct AllianceFightReviewOpen {
    sc_AllianceFightReview serverData;
    AllianceFightReviewResult result;
};

namespace allianceFightKeys {
inline constexpr const char* kReview = "UIAllianceCrossFightReview";
inline constexpr const char* kRank = "UIAllianceCrossFightRank";
inline constexpr const char* kLog = "UIAllianceCrossFightLog";
inline constexpr const char* kAward = "UIAllianceCrossFightAward";
inline constexpr const char* kGetAward = "UIAllianceCrossFightGetAward";
}  // namespace allianceFightKeys

}  // namespace game
