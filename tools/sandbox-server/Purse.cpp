/*
 * Charges and credits two totals held by reference, queuing after each real change a push with the
 * new total, so the pushes stand in the order of the changes.
 */
#include "Purse.h"

#include "Records.h"

namespace sandbox {

bool Purse::chargeMoney(std::int64_t amount) {
    // A negative amount is refused because subtracting it would raise the total.
    if (amount < 0 || money_ < amount) return false;
    if (amount == 0) return true;
    // The total changes before the push is built, since pushMoney reads it from money_.
    money_ -= amount;
    pushMoney();
    return true;
}

bool Purse::chargeGold(std::int64_t amount) {
    if (amount < 0 || gold_ < amount) return false;
    if (amount == 0) return true;
    gold_ -= amount;
    pushGold();
    return true;
}

void Purse::creditMoney(std::int64_t amount) {
    if (amount <= 0) return;
    money_ += amount;
    pushMoney();
}

void Purse::creditGold(std::int64_t amount) {
    if (amount <= 0) return;
    gold_ += amount;
    pushGold();
}

void Purse::creditItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    if (!items.empty()) pushes_.push_back(itemGainPush(items));
}

void Purse::pushMoney() {
    host::ByteBuffer push = beginPush(30003);
    push.WriteShort(0);  // reasonType
    push.WriteLong(money_);
    pushes_.push_back(push.bytes());
}

void Purse::pushGold() {
    pushes_.push_back(goldPush(kPlainGoldReason, gold_));
}

}  // namespace sandbox
