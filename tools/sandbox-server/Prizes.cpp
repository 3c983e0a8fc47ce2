/*
 * Reads prizes from the t_prize table, finds the prize for a rank, and credits a prize to a purse
 * while building the matching award record for the reply.
 */
#include "Prizes.h"

#include "Records.h"
#include "TableCells.h"

namespace sandbox {

std::vector<std::int32_t> Prize::flat() const {
    std::vector<std::int32_t> out;
    for (const auto& [sid, count] : items) out.insert(out.end(), {sid, count});
    return out;
}

Prize prizeOf(std::int64_t sid) {
    Prize p;
    p.money = tableInt("t_prize", sid, "n_money");
    p.gold = tableInt("t_prize", sid, "n_gold");
    p.food = tableInt("t_prize", sid, "n_food");
    const std::vector<std::int64_t> list = tableInts("t_prize", sid, "nl_items");
    // Items are stored as sid, count pairs; the bound drops an unpaired last value, so five
    // numbers give two items.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        p.items.emplace_back(static_cast<std::int32_t>(list[i]), static_cast<std::int32_t>(list[i + 1]));
    return p;
}

// Both ends of a tier are inclusive and the first match wins; 0 means no tier covers the rank.
std::int64_t prizeAtRank(const std::vector<game::p_activity_rankaward>& tiers, std::int32_t rank) {
    for (const game::p_activity_rankaward& t : tiers)
        if (rank >= t.startrank && rank <= t.endrank) return t.prizeid;
    return 0;
}

game::p_award creditPrize(const Prize& p, Purse& purse, std::int32_t reasonType) {
    purse.creditMoney(p.money);
    purse.creditGold(p.gold);
    purse.creditItems(p.items);
    return awardOf(AwardFields{.reasonType = reasonType, .money = p.money, .gold = p.gold, .items = p.flat()});
}

}  // namespace sandbox
