#include "DirectBuyReplies.h"

#include "EstateState.h"
#include "GlobalTable.h"
#include "Purse.h"
#include "Awards.h"
#include "VipTable.h"
#include "Role.h"

namespace sandbox {

namespace {

constexpr std::int32_t kFirstKind = 24;
constexpr std::int32_t kLastKind = 27;
constexpr std::int32_t kMaxCount = 100;
constexpr std::int16_t kBadPurchase = 9206;  // t_errorcode: 购买信息有误

// The t_global row of a kind's prices: the first, second, then every further purchase of the day.
std::int32_t priceRow(std::int32_t kind) {
    switch (kind) {
        case 24:
            return globals::kEstateRoundPrices;
        case 25:
            return globals::kAffairsCasePrices;
        case 26:
            return globals::kConfidanteEnergyPrices;
        case 27:
            return globals::kChildVigourPrices;
        default:
            return globals::kBanquetSeatPrices;
    }
}

std::int32_t boughtToday(const Role& role, std::int32_t kind) {
    const auto it = role.dailyStates.find(static_cast<std::int16_t>(kind));
    return it == role.dailyStates.end() ? 0 : it->second;
}

// Charges the day's next `count` purchases of the kind; false (nothing changed) when the gold is
// short.
bool pay(Role& role, std::int16_t kind, std::int32_t count, Purse& purse) {
    const std::int32_t used = boughtToday(role, kind);
    std::int64_t cost = 0;
    for (std::int32_t i = 0; i < count; ++i) cost += globalNth(priceRow(kind), used + i);
    if (!purse.chargeGold(cost)) return false;
    role.dailyStates[kind] = used + count;
    return true;
}

}  // namespace

bool DirectBuyReplies::serves(const Request& r) {
    return r.block == 7800 && (r.command == 3 || r.command == 4);
}

Bytes DirectBuyReplies::answer(Role& role, EstateState& estate, const HouseholdCare& household,
                               std::int64_t nowMs, Request& r, Purse& purse, const ExtraSeatsLeft& seatsLeft) {
    const bool seats = r.command == 4;
    const std::int32_t kind = seats ? banquet::kExtraJoinsState : r.fields.ReadInt();
    if (!seats) (void)r.fields.ReadInt();                           // itemSid
    const std::int64_t targetId = seats ? 0 : r.fields.ReadLong();  // the counter, confidante or child
    const std::int32_t count = r.fields.ReadInt();
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    const bool known = seats || (kind >= kFirstKind && kind <= kLastKind);
    if (!known || count < 1 || count > kMaxCount || (kind == 24 && (targetId < 7 || targetId > 9)))
        return beginReply(r, kBadPurchase).bytes();
    // As many seats a day as the VIP level allows beyond its joins, and as many of the other kinds
    // as the purchase prompt counts against.
    if (seats && count > seatsLeft(role)) return beginReply(r, banquet::kNoPurchaseLeft).bytes();
    if (!seats && boughtToday(role, kind) + count > directBuysADay(vipRow(role.vipLv), kind))
        return beginReply(r, banquet::kNoPurchaseLeft).bytes();
    household.seed(role, nowMs);
    // A child's vigour goes to a young child of the role; anything else is no purchase.
    if (kind == 27 && !household.hasYoungChild(role, targetId, nowMs))
        return beginReply(r, kBadPurchase).bytes();
    if (!pay(role, static_cast<std::int16_t>(kind), count, purse)) return beginReply(r, kShortOfGold).bytes();
    // Each seat is one more join today: the daily state the banquet hall counts them by.
    if (seats) return beginReply(r, result::kOk).bytes();
    AwardFields award;
    if (kind == 24) {
        // The target names the counter: 7 commerce, 8 farming, 9 conscription.
        estate.counters[static_cast<std::size_t>(targetId - 7)].count += count;
    } else if (kind == 25) {
        estate.affairs.count += count;
        award.governmentCount = count;
    } else if (kind == 26) {
        // A pill each, taken at once.
        household.restoreEnergy(role, count, nowMs);
        award.energy = count;
    } else {
        household.restoreVitality(role, targetId, count, nowMs);
        award.childrenEnergy = {targetId, count};
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeAward(out, award);
    return out.bytes();
}

}  // namespace sandbox
