/*
 * Keeps each attribute total as a base plus the share the bonds give on it, and supplies the
 * starting lists and the experience push. attributesOf fixes the index order that the bonus
 * columns and bonded follow. splitBonds finds the base hidden in a plain total and records the
 * share in bonded; settleBonds relies on that record to get the base back. A guest whose totals
 * already include the share therefore has to be split before he is settled, or the share is added
 * a second time.
 */
#include "Retainers.h"

#include "client/common/fetterShare.h"
#include "client/message/menke/menkePushes.h"

#include <algorithm>

namespace sandbox {

// The pointers aim into g itself, so writing through them changes the guest. They go stale when g
// is destroyed or when a vector holding him reallocates.
std::array<std::int64_t*, 4> attributesOf(Guest& g) {
    return {&g.fight, &g.intelligence, &g.politics, &g.charm};
}

// Summed bond by bond and not from the added bonuses, because the rounding differs: on a base of
// 5, two bonds of 1500 give 0 + 0, while a single one of 3000 would give 1.
std::int64_t bondShare(const Guest& g, std::size_t k, std::int64_t base) {
    std::int64_t share = 0;
    for (const auto& bonus : g.bondBonus) share += game::fetterShare(base, bonus[k]);
    return share;
}

// Estimates the base as total * 10000 / (10000 + bonus), splitting the total into quotient and
// remainder so that large totals are not multiplied whole. Since each bond rounds on its own, the
// estimate is then stepped to the exact answer. For a total of 88000 and a bonus of 1500 it starts
// at 76521, whose sum is 87999, and moves to 76522, whose share of 11478 gives 88000.
void splitBonds(Guest& g) {
    std::array<std::int64_t*, 4> totals = attributesOf(g);
    for (std::size_t k = 0; k < 4; ++k) {
        std::int64_t bonus = 0;
        for (const auto& b : g.bondBonus) bonus += std::max<std::int64_t>(0, b[k]);
        const std::int64_t total = *totals[k];
        // With no bonus or nothing to divide, the total and the recorded share stay as they are.
        if (bonus <= 0 || total <= 0) continue;
        // From the base the bonus leaves unrounded, a step or two to the largest that fits.
        std::int64_t base = total / (10000 + bonus) * 10000 + total % (10000 + bonus) * 10000 / (10000 + bonus);
        while (base + 1 + bondShare(g, k, base + 1) <= total) ++base;
        while (base > 0 && base + bondShare(g, k, base) > total) --base;
        // The sum written back can be lower than the total handed in. With a bonus of 1500 no base
        // gives 7: a base of 6 gives 6 and a base of 7 gives 8, so 6 is kept. Storing the sum
        // keeps the total equal to base plus bonded.
        g.bonded[k] = bondShare(g, k, base);
        *totals[k] = base + g.bonded[k];
    }
}

// Callers change the total or bondBonus and leave bonded alone, since it must still hold the share
// contained in the old total. With 88000 and a recorded share of 11478, raising the bonus from
// 1500 to 2000 recovers the base 76522, takes a share of 15304 and makes the total 91826. With the
// bonds gone, the total falls back to the base.
void settleBonds(Guest& g) {
    std::array<std::int64_t*, 4> totals = attributesOf(g);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::int64_t base = *totals[k] - g.bonded[k];
        // Overwrites the old share, so the base has to be taken out first.
        g.bonded[k] = bondShare(g, k, base);
        *totals[k] = base + g.bonded[k];
    }
}

namespace {
// Takes the list by value, so the guests can be changed in place before they move into the static
// list.
std::vector<Guest> withBondsSplit(std::vector<Guest> list) {
    for (Guest& g : list) splitBonds(g);
    return list;
}
}  // namespace

// Built on the first call and shared by every later caller, so an account that changes a guest
// needs its own copy. Only 1104 has a bond, so the split affects just his politics, held as 76522
// + 11478. Keep 1101 first: playedGuests changes the front entry without checking its sid.
const std::vector<Guest>& startingGuests() {
    // The record a login hands out reads the bonds' share apart, before the account is first
    // changed, so the list holds it split.
    static const std::vector<Guest> list = withBondsSplit({
        {.sid = 1101,
         .level = 151,
         .title = 2202,
         .moneyexp = 1250000,
         .bookexp = 4800,
         .skillexp = 95,
         .fight = 5000000123,
         .intelligence = 3100000456,
         .politics = 2900000789,
         .charm = 2700000012,
         .skills = {{4101, 40}, {4102, 25}},
         .books = {{3106, 120}, {3206, 80}, {3306, 60}, {3406, 55}},
         .halos = {1, 3, 2, 6},
         .star = 2,
         .curskin = 10101,
         .skins = {10101}},
        {.sid = 1102,
         .level = 60,
         .title = 2200,
         .moneyexp = 3400,
         .bookexp = 650,
         .skillexp = 12,
         .fight = 120000,
         .intelligence = 98000,
         .politics = 87000,
         .charm = 91000,
         .skills = {{4101, 8}, {4102, 5}},
         .books = {{3106, 30}, {3121, 12}, {3201, 25}, {3301, 20}, {3406, 18}},
         .halos = {4, 1},
         .star = 0,
         .curskin = 0,
         .skins = {10201}},
        {.sid = 1103,
         .level = 12,
         .title = 2200,
         .moneyexp = 0,
         .bookexp = 200,
         .skillexp = 3,
         .fight = 8800,
         .intelligence = 9100,
         .politics = 8700,
         .charm = 9900,
         .skills = {{4101, 1}, {4102, 1}},
         .books = {{3101, 5}, {3236, 2}, {3306, 4}, {3406, 3}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {}},
        {.sid = 1104,
         .level = 85,
         .title = 2200,
         .moneyexp = 420000,
         .bookexp = 380,
         .skillexp = 8,
         .fight = 96000,
         .intelligence = 71000,
         .politics = 88000,
         .charm = 104000,
         .skills = {{4101, 6}, {4102, 4}},
         .books = {{3101, 22}, {3206, 18}, {3306, 15}, {3401, 14}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {},
         // Bond 1 at level 2, which every hero hall starts with: 15 % of his base politics.
         .bondBonus = {{0, 0, 1500, 0}}},
        {.sid = 1105,
         .level = 72,
         .title = 2200,
         .moneyexp = 180000,
         .bookexp = 300,
         .skillexp = 6,
         .fight = 64000,
         .intelligence = 58000,
         .politics = 61000,
         .charm = 83000,
         .skills = {{4101, 5}, {4102, 3}},
         .books = {{3106, 20}, {3201, 16}, {3301, 12}, {3406, 11}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {}},
        {.sid = 1106,
         .level = 60,
         .title = 2200,
         .moneyexp = 95000,
         .bookexp = 240,
         .skillexp = 4,
         .fight = 71000,
         .intelligence = 39000,
         .politics = 42000,
         .charm = 40000,
         .skills = {{4101, 4}, {4102, 3}},
         .books = {{3111, 14}, {3201, 9}, {3301, 8}, {3401, 8}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {}},
        {.sid = 1107,
         .level = 45,
         .title = 2200,
         .moneyexp = 42000,
         .bookexp = 150,
         .skillexp = 3,
         .fight = 28000,
         .intelligence = 36000,
         .politics = 25000,
         .charm = 24000,
         .skills = {{4101, 3}, {4102, 2}},
         .books = {{3101, 9}, {3206, 11}, {3301, 6}, {3401, 5}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {}},
        {.sid = 1108,
         .level = 30,
         .title = 2200,
         .moneyexp = 16000,
         .bookexp = 90,
         .skillexp = 2,
         .fight = 15000,
         .intelligence = 14000,
         .politics = 19000,
         .charm = 13500,
         .skills = {{4101, 2}, {4102, 2}},
         .books = {{3101, 6}, {3201, 5}, {3306, 7}, {3401, 4}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {}},
        {.sid = 1109,
         .level = 20,
         .title = 2200,
         .moneyexp = 6400,
         .bookexp = 60,
         .skillexp = 1,
         .fight = 9800,
         .intelligence = 9600,
         .politics = 9700,
         .charm = 9900,
         .skills = {{4101, 2}, {4102, 1}},
         .books = {{3106, 4}, {3206, 4}, {3306, 4}, {3406, 4}},
         .halos = {},
         .star = 0,
         .curskin = 0,
         .skins = {}},
        {.sid = 1110,
         .level = 8,
         .title = 2200,
         .moneyexp = 900,
         .bookexp = 20,
         .skillexp = 0,
         .fight = 4100,
         .intelligence = 3900,
         .politics = 4000,
         .charm = 5200,
         .skills = {{4101, 1}, {4102, 1}},
         .books = {{3101, 100}, {3201, 1}, {3301, 1}, {3406, 2}},
         .halos =  // the first book at its title's cap
         {},
         .star = 10,
         .curskin =  // the top star
         0,
         .skins = {}},
    });
    return list;
}

// Copies the starting list, so that one keeps its large values and 1104 arrives here already
// split. The new attributes are assigned directly, without splitBonds, which holds as long as the
// first guest has no bonds.
const std::vector<Guest>& playedGuests() {
    static const std::vector<Guest> list = [] {
        std::vector<Guest> l = startingGuests();
        Guest& first = l.front();
        first.fight = 486123;
        first.intelligence = 352456;
        first.politics = 318789;
        first.charm = 297012;
        return l;
    }();
    return list;
}

// Sends the experience as it now stands, not the amount gained, so call it after the guest has
// been changed. The push is appended behind those already queued.
void pushExperience(const Guest& g, std::vector<Bytes>& pushes) {
    game::sc_broadcast_resetGuestBookSkill experience;
    experience.sid = g.sid;
    experience.bookExp = g.bookexp;
    experience.skillExp = g.skillexp;
    host::ByteBuffer push = beginPush(30021);
    game::wire::write(push, experience);
    pushes.push_back(push.bytes());
}

}  // namespace sandbox
