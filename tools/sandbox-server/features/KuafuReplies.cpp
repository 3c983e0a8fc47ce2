/*
 * Simulates a cross-server rank rush whose ranking is computed, not stored: twenty players in two
 * areas, with the asking role always in fourth place. A request has to pass serves before it
 * reaches answer, which relies on the command and sid having been checked there. The phase is
 * derived from the script clock on each call, and it decides what the replies show and whether a
 * prize can be claimed. Two things are remembered by account: the award kinds already claimed,
 * which also drive the waiting flag, and the last phase announced, which catchUp compares with the
 * present one.
 */
#include "KuafuReplies.h"

#include "ActivityPeriod.h"
#include "Prizes.h"
#include "Awards.h"
#include "NewRole.h"
#include "SandboxLog.h"

#include "client/message/activity/activityMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"

#include <array>

namespace sandbox {

namespace {

constexpr int kActivityBlock = 1800;
constexpr std::int64_t kDbId = 7'700'000'000'123LL;  // the instance: chat key and arena instance
// Settled at the week's end; the awards open a minute later and last to the award period's end.
constexpr std::int64_t kSettlingMs = 60'000;
constexpr int kPlayers = 20;
// Counted from 1, while scoreAt and areaAt take an index from 0, so calls for the own row pass
// kOwnPlace - 1: place 4 is index 3, with 8,250,000,000 points.
constexpr int kOwnPlace = 4;
// kWinArea has to agree with the sums of areaTotal, since the info reply sends both; the own
// area's second place in answer rests on the same outcome.
constexpr std::int32_t kOwnServer = start::kOwnServer, kOwnArea = 1, kWinArea = 2;

// Place k (from 0): alternately area 2 and area 1, scores falling by 250 million from 9 billion.
std::int64_t scoreAt(int k) {
    return 9'000'000'000LL - 250'000'000LL * k;
}
std::int32_t areaAt(int k) {
    // The own index is pinned to the own area, so moving kOwnPlace to an odd place keeps the role
    // in area 1 but shifts the area totals.
    return k == kOwnPlace - 1 ? kOwnArea : (k % 2 == 0 ? kWinArea : kOwnArea);
}

std::vector<game::p_serverrank_player> players(std::int64_t roleId, const std::string& roleName) {
    static constexpr std::array<const char*, 10> kNames{"上官婉儿", "司马青云", "东方白", "慕容复",
                                                        "欧阳锋",   "诸葛明",   "令狐冲", "独孤求败",
                                                        "李寻欢",   "楚留香"};
    std::vector<game::p_serverrank_player> out;
    for (int k = 0; k < kPlayers; ++k) {
        const bool me = k == kOwnPlace - 1;
        const std::int32_t area = areaAt(k);
        game::p_serverrank_player& row = out.emplace_back();
        // Invented players take ids from kDbId + 1 upwards by index, so they stay distinct from
        // one another and the same in every reply.
        row.id = me ? roleId : kDbId + 1 + k;
        row.name =
            me ? roleName : std::string(kNames[static_cast<std::size_t>(k % 10)]) + std::to_string(k + 1);
        row.serverid = area + 10;
        row.areaid = area;
        row.value = scoreAt(k);
        row.iseliminate = false;
    }
    return out;
}

// The award tiers by place, players' and areas': first place, last place, t_prize row.
std::vector<game::p_activity_rankaward> playerTiers() {
    // The tiers run from 1 to 20 without a gap, matching kPlayers; a claim looks up its prize in
    // these same lists, so the shown and the paid prize cannot differ.
    return awardTiers({{1, 1, 13}, {2, 2, 12}, {3, 3, 12}, {4, 10, 11}, {11, 20, 10}});
}
std::vector<game::p_activity_rankaward> serverTiers() {
    return awardTiers({{1, 1, 15}, {2, 2, 14}});
}

// Index 0, 2 to 18 gives area 2 a total of 67.5 billion; 1, 3 to 19 gives area 1 65 billion.
std::int64_t areaTotal(std::int32_t area) {
    std::int64_t total = 0;
    for (int k = 0; k < kPlayers; ++k)
        if (areaAt(k) == area) total += scoreAt(k);
    return total;
}

}  // namespace

bool KuafuReplies::serves(const Request& r) {
    if (r.block != kActivityBlock ||
        (r.command != 39 && r.command != 41 && r.command != 43 && r.command != 45))
        return false;
    // Reading from a copy leaves the request's own fields unread for answer. The info layout
    // serves for all four commands, as only the sid is wanted here.
    host::ByteBuffer peek = r.fields;
    const std::int32_t sid = game::wire::read<game::cs_Activity_ServerRankInfo_fields>(peek).sid;
    return sid == kRankRush && !peek.failed();
}

std::int16_t KuafuReplies::state(const ScriptClock& clock) {
    return crossServerPhase(clock, kSettlingMs).state;
}

std::int64_t KuafuReplies::countdown(const ScriptClock& clock) {
    return crossServerPhase(clock, kSettlingMs).left;
}

bool KuafuReplies::awardWaits(const std::string& accountId, const ScriptClock& clock) const {
    const auto it = claimed_.find(accountId);
    // True only in the claimable phase, until both kinds, 0 for the player and 1 for the area, are
    // in the set; an account without an entry has claimed nothing.
    return state(clock) == 2 && (it == claimed_.end() || it->second.size() < 2);
}

std::vector<Bytes> KuafuReplies::catchUp(const std::string& accountId, const ScriptClock& clock) {
    // An account is taken to know the running state the list showed at its login.
    auto it = heard_.try_emplace(accountId, 1).first;
    const std::int16_t now = state(clock);
    // Only the present phase is sent, so phases passed between two calls are skipped. An account
    // first seen in phase 2 gets that step at once, and nothing more until the phase changes.
    if (it->second == now) return {};
    it->second = now;
    logInfo("kuafu rank rush step " + std::to_string(now));
    return {crossServerStep(kRankRush, now, countdown(clock))};
}

game::p_rank_activity KuafuReplies::entry(const std::string& accountId, const ScriptClock& clock) const {
    return crossServerEntry(kRankRush, "跨服冲榜", clock, kSettlingMs, awardWaits(accountId, clock));
}

Bytes KuafuReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                           Request& r, const ScriptClock& clock, Purse& purse) {
    // The sid was checked by serves.
    std::int16_t kind = 0;
    if (r.command == 43)
        kind = game::wire::read<game::cs_Activity_ServerRankAwardGet_fields>(r.fields).awardtype;
    else
        (void)game::wire::read<game::cs_Activity_ServerRankInfo_fields>(r.fields);
    if (!complete(r.fields) || (r.command == 43 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    const std::int16_t now = state(clock);
    const bool settled = now != 1;
    std::set<std::int16_t>& taken = claimed_[accountId];
    // Claim states are not phase numbers: 3 here means taken, while phase 3 (over) gives 0. Taken
    // is tested first, so a claimed award still shows 3 after the end.
    const auto claimState = [&](std::int16_t k) -> std::int16_t {
        if (taken.count(k)) return 3;
        return now == 1 || now == 3 ? 0 : now;  // not settled or over; 5 being computed, 2 claimable
    };
    host::ByteBuffer out;
    switch (r.command) {
        case 39: {
            game::sc_Activity_ServerRankInfo info;
            info.id = kDbId;
            info.rank = kOwnPlace;
            info.value = scoreAt(kOwnPlace - 1);
            info.serverid = kOwnServer;
            info.areaid = kOwnArea;
            info.winareaid = settled ? kWinArea : 0;
            // A flag for a waiting award, not the phase.
            info.state = awardWaits(accountId, clock) ? 1 : 0;
            info.countdown = countdown(clock);
            info.qualified = 1;
            info.playerList = players(roleId, roleName);
            for (const std::int32_t area : {kOwnArea, kWinArea}) {
                game::p_serverrank_server& server = info.serverList.emplace_back();
                server.areaid = area;
                server.value = areaTotal(area);
            }
            out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 41: {
            game::sc_Activity_ServerRankAwardList awards;
            awards.playerstate = claimState(0);
            awards.serverstate = claimState(1);
            awards.playerlist = playerTiers();
            awards.serverlist = serverTiers();
            out = beginReply(r, result::kOk);
            game::wire::writeFields(out, awards);
            return out.bytes();
        }
        case 43:
            if (claimState(kind) != 2)
                return beginReply(r, taken.count(kind) ? result::kClaimedAlready : result::kNotClaimable)
                    .bytes();
            // Recorded before the prize is credited, so a repeated request finds claim state 3 and
            // is refused as claimed already.
            taken.insert(kind);
            {
                // The prize of the tier the place falls in, as the award list shows it: the
                // player's fourth place, the own area's second.
                game::sc_Activity_ServerRankAwardGet claimed;
                // Kind 0 looks up place 4, in the tier 4 to 10, and pays t_prize row 11; kind 1
                // looks up place 2 and pays row 14.
                claimed.award = creditPrize(prizeOf(prizeAtRank(kind == 0 ? playerTiers() : serverTiers(),
                                                                kind == 0 ? kOwnPlace : 2)),
                                            purse);
                out = beginReply(r, result::kOk);
                game::wire::writeFields(out, claimed);
            }
            logInfo("kuafu rank rush award " + std::to_string(kind) + " claimed by " + accountId);
            return out.bytes();
        // Command 45, the only one left that serves lets through.
        default: {
            game::sc_Activity_ServerPlayerRankList ranking;
            ranking.rank = kOwnPlace;
            ranking.value = scoreAt(kOwnPlace - 1);
            ranking.areaid = kOwnArea;
            ranking.playerList = players(roleId, roleName);
            out = beginReply(r, result::kOk);
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
