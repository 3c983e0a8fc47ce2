/*
 * Answers a scripted war between two servers from fixed numbers. Only two things are remembered
 * per account: the state last announced and the award kinds taken. The clock alone decides the
 * state, so the detail, the claims and the pushes agree on it. A request is first matched by
 * serves, which looks at the activity id without consuming it; answer then reads the same bytes
 * again and builds the reply. catchUp works apart from requests and turns a change of state into a
 * push.
 */
#include "ServerWarReplies.h"

#include "Prizes.h"
#include "Awards.h"
#include "SandboxLog.h"

#include "client/message/kuafu/serverRankMsgs.h"

#include <array>

namespace sandbox {

namespace {

// The award tiers by rank, players' and servers': first rank, last rank, t_prize row.
std::vector<game::p_activity_rankaward> playerTiers() {
    // The four ranges run from 1 to 20 without a gap, the same span as kPlayers, so kMyPlace falls
    // in a tier: 4 lies in 4 to 10 and gives row 11.
    return awardTiers({{1, 1, 13}, {2, 3, 12}, {4, 10, 11}, {11, 20, 10}});
}
std::vector<game::p_activity_rankaward> serverTiers() {
    return awardTiers({{1, 1, 15}, {2, 2, 14}});
}

constexpr int kBlock = 1800;
// Settled at the week's end; the awards open two minutes later.
constexpr std::int64_t kSettlingMs = 120'000;
constexpr std::int64_t kWarDbId = 9'007'199'254'740'997LL;  // beyond a double's 53 bits
constexpr std::int32_t kOwnArea = 1;
constexpr int kPlayers = 20;
constexpr int kMyPlace = 4;  // the player's place among the twenty, from 1
constexpr std::int64_t kTop = 8'600'000'000LL;
constexpr std::array<const char*, 10> kNames{"上官婉儿", "司马青云", "东方白",   "慕容复", "欧阳锋",
                                             "诸葛明",   "令狐冲",   "独孤求败", "谢晓峰", "萧十一郎"};

// Scores fall by an equal step: place 4 has 8,600,000,000 - 3 * 310,000,000 = 7,670,000,000, and
// place 20 still has 2,710,000,000. The player's own value in the replies is taken from here too,
// so it matches the row in the list.
std::int64_t playerScore(int place) {
    return kTop - 310'000'000LL * (place - 1);
}

// The twenty players, the player at place 4; areas alternate, area 2 leading.
std::vector<game::p_serverrank_player> players(std::int64_t roleId, const std::string& roleName) {
    std::vector<game::p_serverrank_player> out;
    for (int place = 1; place <= kPlayers; ++place) {
        const bool me = place == kMyPlace;
        const std::int32_t area = me ? kOwnArea : (place % 2 == 1 ? 2 : 1);
        game::p_serverrank_player& row = out.emplace_back();
        row.id = me ? roleId : kWarDbId + place;
        row.name =
            me ? roleName : std::string(kNames[static_cast<std::size_t>(place % 10)]) + std::to_string(place);
        row.serverid = 10 + area;
        row.areaid = area;
        row.value = playerScore(place);
        row.iseliminate = false;
    }
    return out;
}

// The rows stand in rank order. The own server's value and its rank 2 are written out again in
// answer, so a change here has to be made there too.
std::vector<game::p_serverrank_server> servers() {
    std::vector<game::p_serverrank_server> out(2);
    out[0].areaid = 2;
    out[0].value = 61'000'000'000LL;
    out[1].areaid = kOwnArea;
    out[1].value = 52'500'000'000LL;
    return out;
}

}  // namespace

bool ServerWarReplies::serves(const Request& r) {
    if (r.block != kBlock) return false;
    if (r.command != 40 && r.command != 42 && r.command != 44 && r.command != 45 && r.command != 46)
        return false;
    const auto& bytes = r.fields.bytes();
    // The id is read from a copy of the next four bytes, so the request's position stays put and
    // answer can read the body from its start. A body too short for an id is not taken as the
    // war's.
    const std::size_t at = r.fields.position();
    if (bytes.size() < at + 4) return false;
    host::ByteBuffer peek(std::span<const std::uint8_t>(bytes.data() + at, 4));
    return game::wire::read<game::cs_Activity_ServerWarInfo_fields>(peek).sid == kWar;
}

std::int16_t ServerWarReplies::state(const ScriptClock& clock) {
    return crossServerPhase(clock, kSettlingMs).state;
}

std::int64_t ServerWarReplies::left(const ScriptClock& clock) {
    return crossServerPhase(clock, kSettlingMs).left;
}

game::p_rank_activity ServerWarReplies::entry(const std::string&, const ScriptClock& clock) const {
    return crossServerEntry(kWar, "跨服争霸", clock, kSettlingMs, false);
}

std::vector<Bytes> ServerWarReplies::catchUp(const std::string& accountId, const ScriptClock& clock) {
    std::vector<Bytes> out;
    // An account is taken to know the running state the list showed at its login.
    auto it = heard_.try_emplace(accountId, 1).first;
    // A call gives at most one push, for the state as it is now: an account that last heard 1 and
    // is next looked at in state 2 gets 2 alone, without the 5 between.
    const std::int16_t now = state(clock);
    if (it->second == now) return out;
    out.push_back(crossServerStep(kWar, now, left(clock)));
    logInfo("server war " + std::to_string(kWar) + " steps to " + std::to_string(now));
    it->second = now;
    return out;
}

Bytes ServerWarReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                               Request& r, const ScriptClock& clock, Purse& purse) {
    // The war was checked by serves.
    std::int16_t kind = 0;
    if (r.command == 44)
        kind = game::wire::read<game::cs_Activity_ServerWarAwardGet_fields>(r.fields).awardtype;
    else
        (void)game::wire::read<game::cs_Activity_ServerWarInfo_fields>(r.fields);
    if (!complete(r.fields) || (r.command == 44 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    const std::int16_t s = state(clock);
    std::set<std::int16_t>& taken = claimed_[accountId];
    // A claim outranks the clock: a kind once taken stays 3, even after the award period.
    const auto claimState = [&](std::int16_t k) -> std::int16_t {
        if (taken.count(k)) return 3;
        if (s == 1 || s == 3) return 0;  // not settled, or the award period is over
        return s;                        // 5 being computed, 2 claimable
    };
    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 40: {
            game::sc_Activity_ServerWarInfo info;
            info.id = kWarDbId;
            info.rank = kMyPlace;
            info.value = playerScore(kMyPlace);
            info.serverid = kOwnArea;
            info.serverrank = 2;  // the own server's rank
            info.servervalue = 52'500'000'000LL;
            // Raised in the award period alone, while a kind is still open; taken holds nothing
            // but 0 and 1, so size 2 means both are claimed.
            info.state = s == 2 && taken.size() < 2 ? 1 : 0;
            info.countdown = left(clock);
            info.qualified = 1;
            info.playerList = players(roleId, roleName);
            info.serverList = servers();
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 42: {
            game::sc_Activity_ServerWarAwardList awards;
            awards.playerstate = claimState(0);
            awards.serverstate = claimState(1);
            awards.playerlist = playerTiers();
            awards.serverlist = serverTiers();
            game::wire::writeFields(out, awards);
            return out.bytes();
        }
        case 44: {
            // Both refusals come before the insert, so a failed claim leaves the kind open. A kind
            // already taken is reported as claimed even when the period is over.
            if (s != 2 || taken.count(kind))
                return beginReply(r, taken.count(kind) ? result::kClaimedAlready : result::kNotClaimable)
                    .bytes();
            taken.insert(kind);
            game::sc_Activity_ServerWarAwardGet claimed;
            // Kind 0 has rank 4 and finds row 11; kind 1 has rank 2 and finds row 14.
            claimed.rank = kind == 0 ? kMyPlace : 2;  // the rank the award was given on
            // The prize of the tier the rank falls in, as the award list shows it.
            claimed.award = creditPrize(
                prizeOf(prizeAtRank(kind == 0 ? playerTiers() : serverTiers(), claimed.rank)), purse);
            game::wire::writeFields(out, claimed);
            logInfo("server war award " + std::to_string(kind) + " claimed by " + accountId);
            return out.bytes();
        }
        case 45: {
            game::sc_Activity_ServerPlayerRankList ranking;
            ranking.rank = kMyPlace;
            ranking.value = playerScore(kMyPlace);
            ranking.areaid = kOwnArea;
            ranking.playerList = players(roleId, roleName);
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
        // Command 46, the one command serves lets in that has no case above.
        default: {
            game::sc_Activity_ServerServerRankList ranking;
            ranking.rank = 2;
            ranking.value = 52'500'000'000LL;
            ranking.areaid = kOwnArea;
            ranking.serverList = servers();
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
