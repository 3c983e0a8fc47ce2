#pragma once
// What a hand-in of the hero hall's items brings, as the hand-in window shows it and the server
// credits it. Header-only so that the sandbox server credits with the same rule without linking
// the client.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace game {

// What one unit of each item gives, by item sid (t_global rows 113, 111, 112 and 104); an item a
// row does not list gives 0 of it.
struct HeroHandInRows {
    std::map<std::int64_t, std::int64_t> progress, points, scores, bonus;
};

struct HeroHandInGains {
    std::int64_t exp = 0;     // build progress
    std::int64_t point = 0;   // merit points
    std::int64_t score = 0;   // contribution, personal and the alliance's alike
    std::int64_t chance = 0;  // extra-reward chance, hundredths of a percent
    std::int64_t speed = 0;   // build speed-up, hundredths of a percent
};

// The build items (6001 to 6003) build the hall and raise the chance; the others speed it up.
inline bool heroHandInBuilds(std::int64_t sid) {
    return sid == 6001 || sid == 6002 || sid == 6003;
}

// A row read as alternating item sids and amounts; an odd last entry is left out.
inline std::map<std::int64_t, std::int64_t> heroHandInAmounts(const std::vector<std::int64_t>& pairs) {
    std::map<std::int64_t, std::int64_t> out;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) out[pairs[i]] = pairs[i + 1];
    return out;
}

// The gains of `count` units of each (sid, count) handed in.
inline HeroHandInGains heroHandInGains(const HeroHandInRows& rows,
                                       const std::vector<std::pair<std::int32_t, std::int64_t>>& units) {
    auto of = [](const std::map<std::int64_t, std::int64_t>& m, std::int64_t sid) {
        const auto it = m.find(sid);
        return it == m.end() ? std::int64_t{0} : it->second;
    };
    HeroHandInGains g;
    for (const auto& [sid, count] : units) {
        if (heroHandInBuilds(sid)) {
            g.exp += of(rows.progress, sid) * count;
            g.chance += of(rows.bonus, sid) * count;
        } else {
            g.speed += of(rows.bonus, sid) * count;
        }
        g.point += of(rows.points, sid) * count;
        g.score += of(rows.scores, sid) * count;
    }
    return g;
}

}  // namespace game
