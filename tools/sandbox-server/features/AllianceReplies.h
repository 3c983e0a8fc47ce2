#pragma once
// The sandbox's alliances and its answers to block 8100 (membership, management and the
// limited-time recharge). Three alliances of other players exist from the start, one of them
// taking random joins; their members carry ids beyond 2^53 and multi-byte names. Creating an
// alliance costs t_global 50's gold (the gold push goes before the reply), checks the password's
// 6 to 15 bytes, and brings a second player's application (push 30041 after the reply). A
// random join, or an application to an alliance that takes them, is answered by push 30037
// after the empty reply. Passwords are kept here to be checked, and never logged.
//
// push() plays the server's alliance pushes on command, changing the state as the server would.

#include "Alliance.h"
#include "AllianceView.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

struct Role;

namespace alliance {
inline constexpr std::int32_t kRejoinCd = 3600;  // seconds after leaving
// The limited-time recharge is the cumulative one (224): its tiers count the gold the members
// topped up, which the panel titles as the alliance's total recharge; any other event the panel
// titles as a count of the members who recharged.
inline constexpr std::int32_t kLimitActivity = 224;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kBadPassword = 9970;
inline constexpr std::int16_t kNoGold = 17;  // 元宝不足, as every gold refusal
inline constexpr std::int16_t kAlreadyMember = 9972;
// 9973, outside every alliance: kNoAlliance (AllianceView.h).
inline constexpr std::int16_t kNotAllowed = 9974;
inline constexpr std::int16_t kNoMember = 9975;
inline constexpr std::int16_t kBadName = 9976;
inline constexpr std::int16_t kNoLevel = 9977;
}  // namespace alliance

struct AllianceMembership {
    std::int64_t allianceId = 0;     // 0: none
    std::int32_t pendingStatus = 0;  // 2 dissolved or 3 expelled, reported once by the next info
    bool newLeader = false;
    std::int64_t cdEndMs = 0;
    std::vector<std::int32_t> claimed;  // limit levels this player claimed
};

class AllianceReplies : public AllianceView {
public:
    AllianceReplies();
    static bool serves(const Request& request);
    // The reply; pushes to send before and after it are appended.
    // A recharge tier claimed credits its prize to the purse.
    std::optional<Bytes> answer(const std::string& accountId, Role& role, Request& request,
                                std::int64_t nowMs, std::vector<Bytes>& pushesBefore,
                                std::vector<Bytes>& pushesAfter, Purse& purse);
    // The server's push of this kind (expel, leader, dissolve, join, job, level, build, apply,
    // limit) for the account, with the state changed to match; none for an unknown kind or one
    // that does not fit the account (an expulsion outside an alliance).
    std::optional<Bytes> push(const std::string& accountId, Role& role, const std::string& kind,
                              std::int64_t nowMs);

    const Alliance* allianceOf(const std::string& accountId) const override;
    const Alliance* find(std::int64_t id) const {
        auto it = alliances_.find(id);
        return it == alliances_.end() ? nullptr : &it->second;
    }
    static void writeAlliance(host::ByteBuffer& out, const Alliance& a);
    // The account's alliance and the role's member row in it, for the other alliance replies.
    Alliance* own(const std::string& accountId) override;
    AllianceMember* self(Alliance& a, const Role& role) override;
    // The role's own member row takes the player's level and power as the player record has them,
    // so every alliance reply names the player as the player's own windows do; nothing outside an
    // alliance.
    void followPlayer(const std::string& accountId, const Role& role, std::int32_t level, std::int64_t power);

private:
    void join(const std::string& accountId, Role& role, Alliance& a, std::int64_t nowMs);
    void leave(const std::string& accountId, Role& role, std::int64_t nowMs);

    std::map<std::int64_t, Alliance> alliances_;
    std::map<std::string, AllianceMembership> members_;
    // Thirteen digits at most, as the alliance search takes them; past 32 bits.
    std::int64_t nextId_ = 8'888'000'000'001LL;
    std::int64_t nextApplicant_ = 9007199254760001LL;
};

}  // namespace sandbox
