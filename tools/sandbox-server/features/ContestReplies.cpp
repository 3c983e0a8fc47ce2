#include "ContestReplies.h"

#include "ContestArrestReplies.h"
#include "ContestLogReplies.h"
#include "Prizes.h"
#include "Awards.h"
#include "SandboxLog.h"

#include "client/message/juedi/juediMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sandbox {

namespace {

// The award tiers by rank, players' and servers': first rank, last rank, t_prize row.
std::vector<game::p_activity_rankaward> playerTiers() {
    return awardTiers({{1, 1, 13}, {2, 3, 12}, {4, 10, 11}, {11, 50, 10}});
}
std::vector<game::p_activity_rankaward> serverTiers() {
    return awardTiers({{1, 1, 15}, {2, 3, 14}, {4, 14, 11}});
}

constexpr int kBlock = 3100;
constexpr int kActivityBlock = 1800;
constexpr std::int32_t kActivityId = 1310;
constexpr std::int64_t kContestDbId = 9'007'199'254'740'993LL;  // beyond a double's 53 bits
constexpr std::int64_t kDayS = 86'400;  // rounds are days from the list's start (ActivityPeriod.h)
constexpr int kRounds = 3;
constexpr std::int64_t kFirstClockS = 2 * kDayS - 600;  // the second round, 10 minutes left
constexpr std::int32_t kFirstServer = 1;                // the sandbox's own server, area 1
constexpr int kServers = 14;
constexpr std::int32_t kMembers = 5000;
constexpr std::array<std::int32_t, kRounds> kShares{5000, 3000, 1500};  // t_global 149 after its base 100
constexpr std::int32_t kBase = 100;
constexpr std::int32_t kMyRank = 37;
constexpr std::int64_t kBand = 100'000'000;
constexpr std::int64_t kMyScore = 3 * kBand + 12'345;

std::int32_t cut(int round) {
    return kBase * kServers * kShares[static_cast<std::size_t>(round - 1)] / 10'000;
}

// Every fourth server loses all its players in the first round; the others share the places
// within a cut by weight, the lower areas holding the better places, in one block a server.
std::int32_t weight(int i) {
    return i % 4 == 3 ? 0 : kServers - i;
}

std::array<std::int32_t, kServers> quota(std::int32_t places) {
    std::array<std::int32_t, kServers> q{};
    std::int32_t total = 0, given = 0;
    for (int i = 0; i < kServers; ++i) total += weight(i);
    for (int i = 0; i < kServers; ++i) {
        q[static_cast<std::size_t>(i)] = places * weight(i) / total;
        given += q[static_cast<std::size_t>(i)];
    }
    q[0] += places - given;
    return q;
}

struct City {
    std::int32_t serverID = 0, areaId = 0, living = 0, eliminated = 0, maxRank = 0;
};

struct Standing {
    int round = 1;  // the round running, or the last one once the contest is over
    bool over = false;
    std::int64_t left = 0;  // seconds to the round's end
    std::vector<City> cities;
};

Standing standingAt(std::int64_t clockS) {
    Standing s;
    const std::int64_t day = clockS / kDayS;
    s.over = day >= kRounds;
    s.round = s.over ? kRounds : static_cast<int>(day) + 1;
    s.left = s.over ? 0 : (day + 1) * kDayS - clockS;
    // Players left: everyone in the first round; after a round's end, those within its cut.
    const int judged = s.over ? kRounds : s.round - 1;
    const std::array<std::int32_t, kServers> q =
        judged > 0 ? quota(cut(judged)) : std::array<std::int32_t, kServers>{};
    std::int32_t worst = 0;
    for (int i = 0; i < kServers; ++i) {
        City c;
        c.serverID = kFirstServer + i;
        c.areaId = i + 1;
        c.living = judged > 0 ? q[static_cast<std::size_t>(i)] : kMembers;
        c.eliminated = kMembers - c.living;
        worst += c.living;
        c.maxRank = c.living > 0 ? worst : 0;
        s.cities.push_back(c);
    }
    return s;
}

Bytes cities(Request& r, std::int64_t clockS) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const Standing s = standingAt(clockS);
    game::sc_JuediGetCities reply;
    reply.actDbId = kContestDbId;
    reply.eliminateSort = cut(s.round);
    reply.turnCountdown = static_cast<std::int32_t>(s.left);
    reply.fightCD = 0;
    reply.fightCount = 3;
    reply.arrestCount = 1;
    reply.qualified = 1;
    reply.state = static_cast<std::int16_t>(s.round);
    for (const City& c : s.cities) {
        game::p_juedi_city& city = reply.cities.emplace_back();
        city.serverID = c.serverID;
        city.areaId = c.areaId;
        city.livingMember = c.living;
        city.eliminateMember = c.eliminated;
        city.maxRank = c.maxRank;
    }
    reply.myRank = kMyRank;
    reply.myScore = kMyScore;
    reply.isFightOver = true;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    logInfo("contest cities: round " + std::to_string(s.round) + (s.over ? " (over)" : "") + ", cut rank " +
            std::to_string(cut(s.round)));
    return out.bytes();
}

struct Member {
    std::int64_t id = 0;
    std::string name;
    std::int32_t rank = 0;
    std::int64_t score = 0;  // with its band offset
    bool out = false;
};

// A city's players. The own server holds the player, the best place, one member standing at the
// cut and one just past it; after the first round each server also lists a member who fell out.
std::vector<Member> members(int i, const Standing& s, std::int64_t roleId, const std::string& roleName) {
    const City& c = s.cities[static_cast<std::size_t>(i)];
    const std::int64_t base = kContestDbId + 100 * c.serverID;
    const std::int32_t line = cut(s.round);
    const bool judged = s.over || s.round > 1;
    std::vector<Member> out;
    if (i == 0) {
        out = {{base + 1, "上官婉儿", 1, 3 * kBand + 52'000, false},
               {roleId, roleName, kMyRank, kMyScore, false},
               {base + 2, "司马青云", line, 2 * kBand + 9'000, false},
               {base + 3, "东方白", line + 1, 2 * kBand + 8'800, false}};
    } else {
        static constexpr std::array<const char*, 3> kNames{"诸葛明", "令狐冲", "独孤求败"};
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            const auto n = static_cast<std::int32_t>(k);
            const bool gone = c.living == 0;
            out.push_back({base + n, kNames[k], gone ? line + 1 + n : std::max(1, c.maxRank - 2 + n),
                           n * kBand + 9'000 - 1'000 * n, gone});
        }
    }
    if (judged) out.push_back({base + 9, "慕容复", line + 50 + i, kBand + 120, true});
    return out;
}

Bytes cityInfo(Request& r, std::int64_t clockS, std::int64_t roleId, const std::string& roleName) {
    const std::int32_t serverId = game::wire::read<game::cs_JuediGetCityInfo_fields>(r.fields).serverID;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const int i = serverId - kFirstServer;
    if (i < 0 || i >= kServers) return beginReply(r, result::kMalformed).bytes();
    const Standing s = standingAt(clockS);
    const std::vector<Member> list = members(i, s, roleId, roleName);
    game::sc_JuediGetCityInfo reply;
    reply.myNewValue = kMyScore;
    reply.mySort = kMyRank;
    reply.serverSort = i + 1;
    for (const Member& m : list) {
        game::p_juedi_player& player = reply.players.emplace_back();
        player.playerID = m.id;
        player.name = m.name;
        player.rank = m.rank;
        player.score = m.score;
        player.head = "head_nan02";
        player.eliminate = m.out;
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    logInfo("contest city " + std::to_string(serverId) + ": " + std::to_string(list.size()) + " players");
    return out.bytes();
}

std::int16_t claimState(bool over, bool claimed) {
    if (!over) return 0;  // not settled
    return claimed ? 3 : 2;
}

// A contest arena request while the world has handed the contest no office: logged, not handled.
Bytes noArena(const Request& r) {
    logError("contest arena request " + std::to_string(r.command) + " without an office to keep the arena");
    return beginReply(r, result::kNotHandled).bytes();
}

}  // namespace

bool ContestReplies::serves(const Request& r) {
    if (r.block == kBlock)
        return (r.command >= 1 && r.command <= 4) || contestLogs::serves(r.command) || r.command == 9 ||
               r.command == 21 || r.command == 22;
    return r.block == kActivityBlock &&
           (r.command == 42 || r.command == 44 || r.command == 45 || r.command == 46);
}

std::int64_t ContestReplies::clock(std::int64_t nowMs) {
    if (!startedMs_) startedMs_ = nowMs;
    return kFirstClockS + (nowMs - *startedMs_) / 1000 + offsetS_;
}

Bytes ContestReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                             Request& r, std::int64_t nowMs, Purse& purse,
                             std::map<std::int16_t, std::int32_t>* dailyStates) {
    const std::int64_t clockS = clock(nowMs);
    if (r.block == kBlock) {
        switch (r.command) {
            case 21:
                return cities(r, clockS);
            case 22:
                return cityInfo(r, clockS, roleId, roleName);
            case 4:
            case 9:
                // The purchases and the one-key arrest on the contest arena's state and round.
                if (!arena_) return noArena(r);
                return ContestArrestReplies::answer(arena_->contestArena(accountId), standingAt(clockS).left,
                                                    nowMs + offsetS_ * 1000, r);
            case 1:
            case 2:
            case 3:
                // The arena's cooldowns run on the contest's clock, which `contest <seconds>` moves.
                if (!arena_) return noArena(r);
                if (std::optional<Bytes> reply =
                        arena_->answerContest(accountId, nowMs + offsetS_ * 1000, r, purse, dailyStates))
                    return std::move(*reply);
                return beginReply(r, result::kNotHandled).bytes();
            default:
                return contestLogs::answer(roleId, roleName, r, nowMs, kServers);
        }
    }
    std::int32_t sid = 0;
    std::int16_t kind = 0;
    if (r.command == 44) {
        const auto claim = game::wire::read<game::cs_Activity_ServerWarAwardGet_fields>(r.fields);
        sid = claim.sid;
        kind = claim.awardtype;
    } else {
        sid = game::wire::read<game::cs_Activity_ServerWarAwardList_fields>(r.fields).sid;
    }
    if (!complete(r.fields) || (r.command == 44 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    if (sid != kActivityId) return beginReply(r, result::kNoActivity).bytes();
    const bool over = standingAt(clockS).over;
    std::set<std::int16_t>& taken = claimed_[accountId];
    host::ByteBuffer out;
    switch (r.command) {
        case 42: {
            game::sc_Activity_ServerWarAwardList awards;
            awards.playerstate = claimState(over, taken.count(0) != 0);
            awards.serverstate = claimState(over, taken.count(1) != 0);
            awards.playerlist = playerTiers();
            awards.serverlist = serverTiers();
            out = beginReply(r, result::kOk);
            game::wire::writeFields(out, awards);
            return out.bytes();
        }
        case 44:
            if (!over || taken.count(kind))
                return beginReply(r, taken.count(kind) ? result::kClaimedAlready : result::kNotClaimable)
                    .bytes();
            taken.insert(kind);
            {
                game::sc_Activity_ServerWarAwardGet claimed;
                // The rank the award is given on: the player's own, as the contest map and the
                // ranking show it, and the server's first place.
                claimed.rank = kind == 0 ? kMyRank : 1;
                // The prize of the tier the rank falls in, as the award list shows it.
                claimed.award = creditPrize(
                    prizeOf(prizeAtRank(kind == 0 ? playerTiers() : serverTiers(), claimed.rank)), purse);
                out = beginReply(r, result::kOk);
                game::wire::writeFields(out, claimed);
                logInfo("contest award " + std::to_string(kind) + " claimed by " + accountId);
                return out.bytes();
            }
        case 45: {
            static constexpr std::array<const char*, 8> kNames{"上官婉儿", "司马青云", "东方白", "慕容复",
                                                               "欧阳锋",   "诸葛明",   "令狐冲", "独孤求败"};
            game::sc_Activity_ServerPlayerRankList ranking;
            // The player's own line: the contest's rank, below the twenty rows listed.
            ranking.rank = kMyRank;
            ranking.value = kMyScore;
            ranking.areaid = 1;
            constexpr int kRows = 20;
            for (int k = 0; k < kRows; ++k) {
                game::p_serverrank_player& row = ranking.playerList.emplace_back();
                row.id = kContestDbId + k;
                row.name = std::string(kNames[static_cast<std::size_t>(k % 8)]) + std::to_string(k);
                const std::int32_t area = 1 + k % kServers;
                row.serverid = kFirstServer + area - 1;
                row.areaid = area;
                row.value = (k % 4) * kBand + 60'000 - 2'500 * k;
                row.iseliminate = k >= 17;  // the last three fell below a cut
            }
            out = beginReply(r, result::kOk);
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
        default: {
            game::sc_Activity_ServerServerRankList ranking;
            ranking.rank = 1;
            ranking.value = 2 * kBand + 880'000;
            ranking.areaid = 1;
            for (int i = 0; i < kServers; ++i) {
                game::p_serverrank_server& row = ranking.serverList.emplace_back();
                row.areaid = i + 1;
                row.value = (i % 4) * kBand + 900'000 - 50'000 * i;
            }
            out = beginReply(r, result::kOk);
            game::wire::writeFields(out, ranking);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
