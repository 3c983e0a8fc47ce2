/*
 * Decides a fight between two camp war teams and writes what the client needs to replay it. The
 * sides shown and the bouts fought both take their bonuses from bonusOf, so the two agree.
 * fightCamp works on its own copies of the hit points and leaves both teams as they were; the
 * caller applies the hit points it returns.
 */
#include "CampWarFightScript.h"

#include "client/message/records/activityRecords.h"

#include <algorithm>

namespace sandbox {

namespace {

// Shares in ten-thousandths, so 500 is 5 %. The item is only shown; its effect is in inc.
struct Bonus {
    std::int32_t office = 0, item = 0, inc = 0, dec = 0;
};

Bonus bonusOf(const WarTeam& t, std::size_t place) {
    Bonus b;
    if (t.campID == 0) {
        if (place == 2) b.dec = 1500;
        return b;
    }
    b.office = 500 * static_cast<std::int32_t>(place + 1);
    if (place == 0) {
        b.item = 5802;
        b.inc = 2000;
    }
    if (place == 1) b.dec = 1000;
    return b;
}

std::int64_t share(std::int64_t hp, std::int64_t tenThousandths) {
    return hp * tenThousandths / 10000;
}

// One side of the fight reply. The side's area carries the camp, its fight power the owner's
// palace title, a fighter's ambush retainer its title.
game::p_alliancefight_review_alliance sideOf(const WarTeam& t) {
    const bool npc = t.campID == 0;
    game::p_alliancefight_review_alliance side;
    side.area = t.campID;
    side.name = npc ? "NPC" : t.playerName;
    side.fightpower = npc ? 0 : t.palaceTitle;
    for (std::size_t k = 0; k < t.fighters.size(); ++k) {
        const CampFighter& f = t.fighters[k];
        const Bonus b = bonusOf(t, k);
        game::p_alliancefight_review_member m;
        m.position = npc ? f.menkeID : 0;  // a garrison member's position carries its code
        m.name = npc ? "NPC" : t.playerName;
        m.menkeID = f.menkeID;
        m.menkeID_extra = f.title;
        m.usedItems = b.item;
        m.fightpower = f.curHP;
        m.fightpower_extra = 0;
        m.addition_office = b.office;
        m.addition_inc = b.inc;
        m.addition_dec = b.dec;
        m.fightCount = 1;
        side.members.push_back(m);
    }
    return side;
}

}  // namespace

CampFight fightCamp(game::sc_BattleFight& reply, const WarTeam& mine, const WarTeam& enemy) {
    reply.left = sideOf(mine);
    reply.right = sideOf(enemy);
    CampFight fight;
    const WarTeam* teams[2] = {&mine, &enemy};
    std::vector<std::int32_t>* left[2] = {&fight.mineLeft, &fight.enemyLeft};
    std::size_t at[2] = {0, 0};
    std::int64_t hp[2] = {0, 0};
    bool entering[2] = {true, true};
    for (int s = 0; s < 2; ++s)
        for (const CampFighter& f : teams[s]->fighters) left[s]->push_back(f.curHP);
    // A 12,000 team against 9,000 garrison fighters: 15,000 meets 9,000 and keeps 6,000; the next
    // 9,000 beats that and keeps 3,000; the second fighter enters at 13,200, cuts the 3,000 by 900
    // and keeps 11,100; the third garrison fighter cuts that by 1,800, and 9,300 against 9,000
    // fells both.
    while (at[0] < mine.fighters.size() && at[1] < enemy.fighters.size()) {
        for (int s = 0; s < 2; ++s)
            if (entering[s]) {
                const Bonus b = bonusOf(*teams[s], at[s]);
                hp[s] = teams[s]->fighters[at[s]].curHP;
                hp[s] += share(hp[s], b.office + b.inc);
            }
        // Debuffs wait until both entrants are raised, or a raise would overwrite them. Each
        // strikes once, on entry, and is measured on the other fighter's unraised hit points.
        for (int s = 0; s < 2; ++s) {
            const std::int32_t dec = entering[s] ? bonusOf(*teams[s], at[s]).dec : 0;
            const int o = 1 - s;
            if (dec) hp[o] = std::max<std::int64_t>(1, hp[o] - share(teams[o]->fighters[at[o]].curHP, dec));
        }
        const std::int64_t low = std::min(hp[0], hp[1]), high = std::max(hp[0], hp[1]);
        if ((high - low) * 10 <= high) {
            hp[0] = hp[1] = 0;
        } else {
            hp[0] -= low;
            hp[1] -= low;
        }
        fight.bouts.emplace_back(hp[0], hp[1]);
        for (int s = 0; s < 2; ++s) {
            // The cap drops what bonuses added, so nobody leaves a fight with more than they
            // brought.
            const std::int32_t base = teams[s]->fighters[at[s]].curHP;
            (*left[s])[at[s]] = static_cast<std::int32_t>(std::min<std::int64_t>(hp[s], base));
            entering[s] = hp[s] == 0;
            if (entering[s]) ++at[s];
        }
    }
    // When the last fighters of both sides fall together, mine has not won.
    fight.win = at[1] >= enemy.fighters.size() && at[0] < mine.fighters.size();
    for (auto [a, b] : fight.bouts) {
        game::p_alliancefight_review_log& bout = reply.logs.emplace_back();
        bout.fightpower1 = a;
        bout.fightpower2 = b;
    }
    return fight;
}

}  // namespace sandbox
