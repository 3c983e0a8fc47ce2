#pragma once
// Writers of the elimination contest's replies in wire order (cities, awards, rankings, the
// contest arena's info and server log) and a three-city contest: areas 3, 1 and 2 arrive out of
// order; area 1 is the player's own server (server 11), area 2 has no player left.

#include "client/gameData/activity/activityStore.h"
#include "client/common/gameDef.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/juedi/juediData.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "platform/engine/Bundles.h"
#include "platform/host/LocalStore.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace juedi {

inline constexpr std::int64_t kStartMs = 1'771'459'200'000LL;  // 2026-02-19 00:00 UTC, the contest's start

// The contest's windows load their prefabs from tests/juedi/fixtures.
inline void useContestBundles() {
    const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/juedi/fixtures/bundles/";
    engine::bundles->setBundleRoot(root);
    game::gameDef->setResRootPath(root);
}

// An arena test's start: the contest's bundles, an empty device store, the player on server 1 and
// a fresh contest model with the window openers installed.
inline void startContestArena() {
    useContestBundles();
    host::localStore->openInMemory();
    game::gameDataManager->playerInfo.serverId = 1;
    game::juediData->init();
    game::installJuediOpeners();
}

struct City {
    std::int32_t serverID = 0, areaId = 0, living = 0, eliminated = 0, maxRank = 0;
};

struct Cities {
    std::int64_t actDbId = 9'007'199'254'740'993LL;
    std::int32_t cut = 500;
    std::int32_t turnCountdown = 3600;
    std::int32_t fightCD = 0;
    std::int16_t qualified = 1;
    std::vector<City> cities = {{13, 3, 900, 100, 650}, {11, 1, 1200, 300, 500}, {12, 2, 0, 1000, 0}};
    std::int32_t myRank = 37;
    std::int64_t myScore = 300'000'120;
    bool isFightOver = true;
};

inline std::function<void(host::ByteBuffer&)> citiesReply(const Cities& c = {}) {
    return [c](host::ByteBuffer& b) {
        b.WriteLong(c.actDbId);
        b.WriteInt(c.cut);
        b.WriteInt(c.turnCountdown);
        b.WriteInt(c.fightCD);
        b.WriteInt(3);
        b.WriteInt(1);
        b.WriteShort(c.qualified);
        b.WriteShort(1);
        b.WriteShort(static_cast<std::int16_t>(c.cities.size()));
        for (const City& x : c.cities)
            for (std::int32_t v : {x.serverID, x.areaId, x.living, x.eliminated, x.maxRank}) b.WriteInt(v);
        b.WriteInt(c.myRank);
        b.WriteLong(c.myScore);
        b.WriteBoolean(c.isFightOver);
    };
}

struct Tier {
    std::int32_t start = 1, end = 1, prize = 0;
};

inline std::function<void(host::ByteBuffer&)> awardsReply(std::int16_t playerstate, std::int16_t serverstate,
                                                          std::vector<Tier> players = {{1, 1, 0}},
                                                          std::vector<Tier> servers = {{1, 1, 0}}) {
    return [=](host::ByteBuffer& b) {
        b.WriteShort(playerstate);
        b.WriteShort(serverstate);
        for (const std::vector<Tier>* list : {&players, &servers}) {
            b.WriteShort(static_cast<std::int16_t>(list->size()));
            for (const Tier& t : *list) {
                b.WriteInt(t.start);
                b.WriteInt(t.end);
                b.WriteInt(t.prize);
            }
        }
    };
}

// The contest arena's info: no cooldown, the mission type, nothing else under way.
inline std::function<void(host::ByteBuffer&)> yamenInfoReply(std::int8_t missionType) {
    return [missionType](host::ByteBuffer& b) {
        for (std::int32_t v : {0, 3, 0}) b.WriteInt(v);
        for (std::int32_t v : {120, 1101, 800, 0}) b.WriteInt(v);
        b.WriteLong(1000);
        b.WriteLong(1000);
        for (std::int32_t v : {0, 0, 0, 0, 3, 3}) b.WriteInt(v);
        b.WriteByte(missionType);
        b.WriteShort(0);  // retainers sent
        b.WriteShort(0);  // offers
        b.WriteShort(0);  // opponent
        b.WriteShort(0);  // defenders
    };
}

struct LogRow {
    std::string attacker;
    std::int32_t menke = 0;
    bool killAll = false;
    std::int32_t killCount = 0;
    std::int64_t time = 0;
    std::string defender;
    std::int32_t missionType = 1;
    std::int64_t attackerId = 9'007'199'254'740'993LL;
    std::int32_t changeScore = 2;
    std::int64_t power = 123456;
};

// One row of the contest arena's logs (p_server_yamen_fight_log), the attacker on server 12.
inline void writeLogRow(host::ByteBuffer& b, const LogRow& r) {
    b.WriteInt(12);
    b.WriteInt(2);
    b.WriteLong(r.attackerId);
    b.WriteUTF(r.attacker);
    b.WriteInt(300);
    b.WriteInt(0);
    b.WriteInt(5);
    b.WriteLong(r.power);
    b.WriteInt(r.menke);
    b.WriteBoolean(r.killAll);
    b.WriteInt(r.killCount);
    b.WriteLong(r.time);
    b.WriteInt(r.changeScore);
    b.WriteLong(77);
    b.WriteUTF(r.defender);
    b.WriteInt(r.missionType);
}

inline std::function<void(host::ByteBuffer&)> serverLogReply(std::vector<LogRow> rows) {
    return [rows](host::ByteBuffer& b) {
        b.WriteLong(0);
        b.WriteInt(0);
        b.WriteUTF("");
        b.WriteShort(static_cast<std::int16_t>(rows.size()));
        for (const LogRow& r : rows) writeLogRow(b, r);
    };
}

struct RankRow {
    std::int64_t id = 0;
    std::string name;
    std::int32_t areaid = 0;
    std::int64_t value = 0;
    bool eliminated = false;
};

inline std::function<void(host::ByteBuffer&)> playerRankReply(std::vector<RankRow> rows) {
    return [rows](host::ByteBuffer& b) {
        b.WriteInt(2);
        b.WriteLong(0);
        b.WriteInt(1);
        b.WriteShort(static_cast<std::int16_t>(rows.size()));
        for (const RankRow& r : rows) {
            b.WriteLong(r.id);
            b.WriteUTF(r.name);
            b.WriteInt(r.areaid + 10);
            b.WriteInt(r.areaid);
            b.WriteLong(r.value);
            b.WriteBoolean(r.eliminated);
        }
    };
}

// Server rows: {area, value}; `own` the player's own area.
inline std::function<void(host::ByteBuffer&)> serverRankReply(
    std::int32_t own, std::vector<std::pair<std::int32_t, std::int64_t>> rows) {
    return [=](host::ByteBuffer& b) {
        b.WriteInt(1);
        b.WriteLong(0);
        b.WriteInt(own);
        b.WriteShort(static_cast<std::int16_t>(rows.size()));
        for (const auto& [area, value] : rows) {
            b.WriteInt(area);
            b.WriteLong(value);
        }
    };
}

// The contest's entry in the cross-server list: started `startMs`, in state `state`.
inline void listContest(std::int64_t startMs, std::int16_t state = 1, double countdown = 7200) {
    game::p_rank_activity e;
    e.sid = 1310;
    e.startTime = startMs;
    e.accountTime = startMs + 3 * 86'400'000LL;
    e.endTime = startMs + 4 * 86'400'000LL;
    e.curState = state;
    e.countdown = countdown;
    game::activityStore->activityData.serverActivityList = {e};
}

}  // namespace juedi
