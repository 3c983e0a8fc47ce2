#include "ItemReplies.h"

#include "EstateState.h"
#include "GlobalTable.h"
#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"
#include "TableCells.h"
#include "Role.h"

#include "client/message/item/itemMsgs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

namespace sandbox {

namespace {

constexpr std::int32_t kEstateToken = 5710;
constexpr std::int32_t kAffairsToken = 5711;
constexpr std::int16_t kTradesToday = 34;     // the daily state of the day's fragment trades
constexpr std::int32_t kDailyTrades = 232;    // t_global: the trades a day
constexpr std::int16_t kNoTradesLeft = 9982;  // 购买次数已用完
constexpr std::int64_t kItemKind = 10, kGoldKind = 3;
constexpr std::int32_t kWeaponGradeCap = 229;  // t_global: the highest divine-weapon grade

// A reply with an empty reward list: what the use gave came by its pushes.
Bytes noAwards(const Request& r) {
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, game::sc_ItemAwardReply{});
    return out.bytes();
}

Bytes use(EstateState& estate, Request& r, Purse& purse) {
    const auto used = game::wire::read<game::cs_USE_ITEM_fields>(r.fields);
    const std::int64_t target = used.targetId;
    const std::int32_t sid = used.id;
    const std::int32_t count = used.count;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const bool refill = sid == kEstateToken;
    if (count < 1 || (refill && (target < 7 || target > 9))) return beginReply(r, result::kMalformed).bytes();
    if (!purse.chargeItem(sid, count)) return beginReply(r, kShortOfItems).bytes();
    if (refill) estate.counters[static_cast<std::size_t>(target - 7)].count += count;
    if (sid == kAffairsToken) estate.affairs.count += count;
    return noAwards(r);
}

// A fragment trade of the t_Exchange row, `count` times over, as the exchange window counts it: the
// row's fragments and gold a trade (its material's two triples) and no more trades than the day's
// limit leaves; the prize items (its prizeAll triple) go to the bag, the trades into daily state 34.
Bytes exchange(Role& role, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_Fragment_Exchange_fields>(r.fields);
    const std::int32_t row = asked.id;
    const std::int32_t count = asked.count;
    if (!complete(r.fields) || count < 1) return beginReply(r, result::kMalformed).bytes();
    const std::vector<std::int64_t> material = tableInts("t_Exchange", row, "nl_material");
    const std::vector<std::int64_t> prize = tableInts("t_Exchange", row, "nl_prizeAll");
    if (material.size() != 6 || material[0] != kItemKind || material[3] != kGoldKind || prize.size() != 3 ||
        prize[0] != kItemKind || material[2] < 1 || material[5] < 0 || prize[2] < 1) {
        logWarning("fragment exchange: t_Exchange has no trade " + std::to_string(row));
        return beginReply(r, result::kMalformed).bytes();
    }
    const auto today = role.dailyStates.find(kTradesToday);
    const std::int32_t done = today == role.dailyStates.end() ? 0 : today->second;
    if (done + static_cast<std::int64_t>(count) > globalInt(kDailyTrades))
        return beginReply(r, kNoTradesLeft).bytes();
    const auto fragment = static_cast<std::int32_t>(material[1]);
    const std::int64_t fragments = material[2] * count;
    if (fragments > INT32_MAX || purse.held(fragment) < fragments)
        return beginReply(r, kShortOfItems).bytes();
    if (!purse.chargeGold(material[5] * count)) return beginReply(r, kShortOfGold).bytes();
    purse.chargeItem(fragment, static_cast<std::int32_t>(fragments));
    const std::pair<std::int32_t, std::int32_t> gained{static_cast<std::int32_t>(prize[1]),
                                                       static_cast<std::int32_t>(prize[2] * count)};
    purse.creditItems({gained});
    role.dailyStates[kTradesToday] = done + count;
    game::sc_ItemAwardReply reply;
    reply.award.push_back(awardOf(AwardFields{.items = {gained.first, gained.second}}));
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    return out.bytes();
}

// A divine weapon's activation (4100/11, its t_equipment id): the fragments its row's synthetic
// material names, which the detail window counts against the twenty it asks, for the weapon at its
// initial level and grade 1, kept with the role and handed back in the item list. Refused with
// 200 short of the fragments, 9998 for a row without material or a weapon already held.
Bytes activate(Role& role, Request& r, Purse& purse) {
    const std::int32_t sid = game::wire::read<game::cs_Holy_Synthesis_fields>(r.fields).id;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const std::vector<std::int64_t> material = tableInts("t_equipment", sid, "nl_syntheticMaterial");
    const bool held = std::any_of(role.equips.begin(), role.equips.end(),
                                  [sid](const game::p_equipment& e) { return e.sid == sid; });
    if (material.size() != 2 || material[1] < 1 || material[1] > INT32_MAX || held) {
        logWarning("divine weapon " + std::to_string(sid) + ": no activation (no material, or held)");
        return beginReply(r, result::kMalformed).bytes();
    }
    if (!purse.chargeItem(static_cast<std::int32_t>(material[0]), static_cast<std::int32_t>(material[1])))
        return beginReply(r, kShortOfItems).bytes();
    game::p_equipment weapon;
    weapon.sid = sid;
    weapon.count = 1;
    weapon.userId = tableInt("t_equipment", sid, "n_guestid");
    weapon.id = 10001 + static_cast<std::int64_t>(role.equips.size());
    weapon.level = static_cast<std::int32_t>(tableInt("t_equipment", sid, "n_initLevel"));
    weapon.grade = 1;
    role.equips.push_back(weapon);
    game::sc_Holy_Synthesis activated;
    activated.equipment = weapon;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, activated);
    return out.bytes();
}

// The divine weapon of the role's that a level or grade step names by its record id, or null.
game::p_equipment* heldWeapon(Role& role, std::int64_t id) {
    const auto it = std::find_if(role.equips.begin(), role.equips.end(),
                                 [id](const game::p_equipment& e) { return e.id == id; });
    return it == role.equips.end() ? nullptr : &*it;
}

// A divine weapon's level step (4100/1, its record id; one level whatever the count): below the
// row's level cap, every level-up item of the row in the count the detail window quotes,
// floor((0.0015 E² + 0.5 level + 2) × quality factor) with E = level + (grade − 1) × 100.
// Refused with 200 short of an item, 9998 for a weapon not held or at its cap.
Bytes levelUp(Role& role, Request& r, Purse& purse) {
    const std::int64_t id = game::wire::read<game::cs_EquipUp_Level_fields>(r.fields).id;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::p_equipment* weapon = heldWeapon(role, id);
    const std::int64_t sid = weapon ? weapon->sid : 0;
    const std::vector<std::int64_t> items = tableInts("t_equipment", sid, "nl_levelupitem");
    if (!weapon || items.empty() || weapon->level >= tableInt("t_equipment", sid, "n_maxlevel")) {
        logWarning("divine weapon " + std::to_string(id) + ": no level step (not held, or at its cap)");
        return beginReply(r, result::kMalformed).bytes();
    }
    const double level = weapon->level;
    const double curve = level + (weapon->grade - 1) * 100.0;
    const double cost = std::floor((0.0015 * curve * curve + 0.5 * level + 2.0) *
                                   static_cast<double>(tableInt("t_equipment", sid, "n_qualityvalue")));
    if (cost > INT32_MAX) return beginReply(r, kShortOfItems).bytes();
    std::vector<std::pair<std::int32_t, std::int32_t>> spent;
    for (const std::int64_t item : items)
        spent.emplace_back(static_cast<std::int32_t>(item), static_cast<std::int32_t>(cost));
    if (!purse.chargeItems(spent)) return beginReply(r, kShortOfItems).bytes();
    ++weapon->level;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::sc_EquipUp_Level levelled;
    levelled.newlevel = weapon->level;
    game::wire::writeFields(out, levelled);
    return out.bytes();
}

// A divine weapon's grade step (4100/2, its record id): at the row's level cap, below its grade
// cap and t_global 229's, the (item, count) couples of the row's gradeupitem entry for the present
// grade (a count of 0 asks nothing); the weapon then stands at level 1 of the next grade. The
// shipped table's cells come flattened, so the entries are told apart by their equal width (the
// cell's numbers over the row's grade steps). Refused with 200 short of an item, 9998 otherwise.
Bytes gradeUp(Role& role, Request& r, Purse& purse) {
    const std::int64_t id = game::wire::read<game::cs_EquipUp_Grade_fields>(r.fields).id;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::p_equipment* weapon = heldWeapon(role, id);
    const std::int64_t sid = weapon ? weapon->sid : 0;
    const std::int64_t maxGrade = tableInt("t_equipment", sid, "n_maxgrade");
    const std::int64_t cap = globalInt(kWeaponGradeCap);
    const std::vector<std::int64_t> costs = tableInts("t_equipment", sid, "nl_gradeupitem");
    const std::size_t steps = maxGrade > 1 ? static_cast<std::size_t>(maxGrade - 1) : 0;
    const std::size_t width = steps ? costs.size() / steps : 0;
    if (!weapon || weapon->level != tableInt("t_equipment", sid, "n_maxlevel") || weapon->grade < 1 ||
        weapon->grade >= maxGrade || (cap > 0 && weapon->grade >= cap) || width == 0 || width % 2 != 0 ||
        width * steps != costs.size()) {
        logWarning("divine weapon " + std::to_string(id) + ": no grade step (not held, below its level "
                   "cap, at a grade cap, or no cost entry)");
        return beginReply(r, result::kMalformed).bytes();
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> spent;
    const std::size_t from = static_cast<std::size_t>(weapon->grade - 1) * width;
    for (std::size_t i = from; i + 1 < from + width; i += 2)
        if (costs[i + 1] > 0)
            spent.emplace_back(static_cast<std::int32_t>(costs[i]),
                               static_cast<std::int32_t>(std::min<std::int64_t>(costs[i + 1], INT32_MAX)));
    if (!spent.empty() && !purse.chargeItems(spent)) return beginReply(r, kShortOfItems).bytes();
    ++weapon->grade;
    weapon->level = 1;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::sc_EquipUp_Grade graded;
    graded.newgrade = weapon->grade;
    game::wire::writeFields(out, graded);
    return out.bytes();
}

}  // namespace

bool ItemReplies::serves(const Request& r) {
    if (r.block == 4000)
        return r.command == 2 || r.command == 3 || r.command == 4 || (r.command >= 6 && r.command <= 8);
    return r.block == 4100 && (r.command == 1 || r.command == 2 || r.command == 11);
}

Bytes ItemReplies::answer(Role& role, EstateState& estate, Request& r, Purse& purse) {
    if (r.block == 4100) {
        if (r.command == 11) return activate(role, r, purse);
        return r.command == 1 ? levelUp(role, r, purse) : gradeUp(role, r, purse);
    }
    switch (r.command) {
        case 2:
            return use(estate, r, purse);
        case 4: {  // an outfit or title on (held) or off
            const auto worn = game::wire::read<game::cs_FASHION_fields>(r.fields);
            const std::int32_t sid = worn.itemSid;
            const std::int8_t isUse = worn.isUse;
            if (!complete(r.fields) || (isUse != 0 && isUse != 1))
                return beginReply(r, result::kMalformed).bytes();
            if (isUse == 1 && purse.held(sid) < 1) return beginReply(r, kShortOfItems).bytes();
            return beginReply(r, result::kOk).bytes();
        }
        case 6: {  // a new portrait, paid with the item when one is named
            auto changed = game::wire::read<game::cs_CHANGE_HEAD_fields>(r.fields);
            const std::int32_t sid = changed.itemSid;
            std::string head = std::move(changed.newHead);
            const std::int8_t sex = changed.sex;
            if (!complete(r.fields) || head.empty() || (sex != 1 && sex != 2))
                return beginReply(r, result::kMalformed).bytes();
            if (sid > 0 && !purse.chargeItem(sid, 1)) return beginReply(r, kShortOfItems).bytes();
            role.head = std::move(head);
            role.sex = sex;
            return beginReply(r, result::kOk).bytes();
        }
        case 7: {  // a choice pack: the packs are taken, the chosen prize is not kept
            const auto chosen = game::wire::read<game::cs_USE_ChoosAward_ITEM_fields>(r.fields);
            const std::int32_t sid = chosen.id;
            const std::int32_t count = chosen.count;
            const std::int32_t pos = chosen.pos;
            if (!complete(r.fields) || count < 1 || pos < 0) return beginReply(r, result::kMalformed).bytes();
            if (!purse.chargeItem(sid, count)) return beginReply(r, kShortOfItems).bytes();
            return noAwards(r);
        }
        case 8:
            return exchange(role, r, purse);
        default: {  // compose (3): id, count
            (void)game::wire::read<game::cs_SYNTHETIC_fields>(r.fields);
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            return beginReply(r, kShortOfItems).bytes();
        }
    }
}

}  // namespace sandbox
