/*
 * Sells up to a hundred units of one of four kinds for gold, at a price that rises with the units
 * of that kind already recorded in role.dailyStates. answer() relies on serves() having checked
 * the kind, since its last branch treats every kind other than 24 to 26 as 27. Nothing is changed
 * until all checks and the payment have succeeded.
 */
#include "DirectBuyReplies.h"

#include "Purse.h"
#include "Records.h"
#include "World.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int32_t kFirstKind = 24;
constexpr std::int32_t kLastKind = 27;
constexpr std::int64_t kPrices[] = {20, 40, 80};  // t_global 87 to 90: the first, second, then every one
constexpr std::int32_t kMaxCount = 100;
constexpr std::int16_t kBadPurchase = 9206;  // t_errorcode: 购买信息有误

}  // namespace

bool DirectBuyReplies::serves(const Request& r) {
    if (r.block != 7800 || r.command != 3) return false;
    // Reads from a copy, so the request's own fields still start at the kind when answer() reads
    // them.
    host::ByteBuffer peek = r.fields;
    const std::int32_t kind = peek.ReadInt();
    return !peek.failed() && kind >= kFirstKind && kind <= kLastKind;
}

Bytes DirectBuyReplies::answer(Role& role, EstateState& estate, Request& r, Purse& purse) {
    const std::int32_t kind = r.fields.ReadInt();
    (void)r.fields.ReadInt();                           // itemSid
    const std::int64_t targetId = r.fields.ReadLong();  // the confidante or child
    const std::int32_t count = r.fields.ReadInt();
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    if (count < 1 || count > kMaxCount) return beginReply(r, kBadPurchase).bytes();
    const auto key = static_cast<std::int16_t>(kind);
    const std::int32_t used = role.dailyStates.count(key) ? role.dailyStates.at(key) : 0;
    std::int64_t cost = 0;
    // Each unit is priced by its position of the day, and the index stops at the last price: four
    // units with none used cost 20 + 40 + 80 + 80 = 220, two units after one used cost 40 + 80 =
    // 120.
    for (std::int32_t i = 0; i < count; ++i)
        cost += kPrices[std::min<std::size_t>(static_cast<std::size_t>(used + i), std::size(kPrices) - 1)];
    if (!purse.chargeGold(cost)) return beginReply(r, kShortOfGold).bytes();
    role.dailyStates[key] = used + count;
    AwardFields award;
    if (kind == 24) {
        // The count is added to every one of the estate's counters, not shared out among them.
        for (Regenerating& c : estate.counters) c.count += count;
        award.estateRounds = count;
    } else if (kind == 25) {
        estate.affairs.count += count;
        award.governmentCount = count;
    } else if (kind == 26) {
        award.energy = count;
    } else {
        award.childrenEnergy = {targetId, count};
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeAward(out, award);
    return out.bytes();
}

}  // namespace sandbox
