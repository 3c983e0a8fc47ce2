/*
 * Turns rows of t_prize into amounts, scales them by an activity's multiple and pays them out. A
 * caller finds the row with prizeAtRank, reads it with prizeOf, may pass it through ratedPrize,
 * and ends at creditPrize, which moves the purse and returns the matching reward record. The
 * rating has to come before the credit, because the record repeats exactly the amounts it is
 * given.
 */
#include "Prizes.h"

#include "GlobalTable.h"
#include "Awards.h"
#include "TableCells.h"

#include "client/common/award/activityRate.h"

#include <set>

namespace sandbox {

const std::vector<std::pair<std::int32_t, std::int16_t>>& activityMultiples() {
    // The recharge activity's three (400 to 402) share one multiple: its window, opened on 400,
    // shows every tab's awards under 400's.
    static const std::vector<std::pair<std::int32_t, std::int16_t>> multiples = {
        {107, 2}, {400, 2}, {401, 2}, {402, 2}, {1800, 3}};
    return multiples;
}

std::int64_t activityMultiple(std::int64_t sid) {
    for (const auto& [listed, multiple] : activityMultiples())
        if (listed == sid) return multiple;
    return 1;
}

std::vector<std::int32_t> Prize::flat() const {
    std::vector<std::int32_t> out;
    // Pairs become one run of numbers: {5710, 2}, {5711, 1} gives 5710, 2, 5711, 1.
    for (const auto& [sid, count] : items) out.insert(out.end(), {sid, count});
    return out;
}

Prize prizeOf(std::int64_t sid) {
    Prize p;
    p.money = tableInt("t_prize", sid, "n_money");
    p.gold = tableInt("t_prize", sid, "n_gold");
    p.food = tableInt("t_prize", sid, "n_food");
    const std::vector<std::int64_t> list = tableInts("t_prize", sid, "nl_items");
    // Testing i + 1 drops an odd last value and takes no step on an empty list, where size() - 1
    // would wrap round.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        p.items.emplace_back(static_cast<std::int32_t>(list[i]), static_cast<std::int32_t>(list[i + 1]));
    return p;
}

std::int64_t prizeAtRank(const std::vector<game::p_activity_rankaward>& tiers, std::int32_t rank) {
    // The first tier that holds the rank wins, so the order of the tiers matters if two overlap.
    for (const game::p_activity_rankaward& t : tiers)
        if (rank >= t.startrank && rank <= t.endrank) return t.prizeid;
    return 0;
}

Prize ratedPrize(const Prize& p, std::int64_t activitySid) {
    const std::int64_t multiple = activityMultiple(activitySid);
    // An unlisted activity leaves the prize as it is, without reading the activity table.
    if (multiple == 1) return p;
    namespace K = game::EAwardType;
    const std::int64_t kind = tableInt("t_activity", activitySid, "n_type");
    const std::vector<std::int64_t> listed = globalInts(globals::kRatedAwardItems);
    const std::set<std::int64_t> rated(listed.begin(), listed.end());
    // Silver and gold have no item sid, hence the nullopt; items pass theirs so that the rule can
    // look it up among the rated ones.
    const auto rate = [&](int type, std::optional<std::int64_t> sid, std::int64_t num) {
        return game::activityRatedNum(type, sid, num, multiple, kind, rated);
    };
    Prize out;
    out.money = rate(K::Money, std::nullopt, p.money);
    out.gold = rate(K::Gold, std::nullopt, p.gold);
    for (const auto& [sid, count] : p.items)
        out.items.emplace_back(sid, static_cast<std::int32_t>(rate(K::Item, sid, count)));
    return out;
}

game::p_award creditPrize(const Prize& p, Purse& purse, std::int32_t reasonType) {
    purse.creditMoney(p.money);
    purse.creditGold(p.gold);
    purse.creditItems(p.items);
    return awardOf(AwardFields{.reasonType = reasonType, .money = p.money, .gold = p.gold, .items = p.flat()});
}

}  // namespace sandbox
