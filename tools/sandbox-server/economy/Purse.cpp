/*
 * Changes an account's silver, gold and items and queues the push that reports each change. Two
 * templates, charge and credit, hold the rules for a single total; the free functions bind them to
 * a push, and Purse applies those to the totals it refers to. Item charges check everything they
 * need before they touch the bag, so a refusal leaves both bag and push list as they were. The
 * pushes queue up in the order of the calls.
 */
#include "Purse.h"

#include "Awards.h"

#include "client/message/item/itemPushes.h"
#include "client/message/player/playerPushes.h"

#include <algorithm>

namespace sandbox {

namespace {

Bytes silverPush(std::int64_t total, std::int16_t reason) {
    game::sc_broadcast_RESET_MONEY money;
    money.reasonType = reason;
    money.Money = total;
    host::ByteBuffer push = beginPush(30003);
    game::wire::write(push, money);
    return push.bytes();
}

// A charge of one total, pushed by `push`; false (nothing taken) when the total holds less.
template <typename Push>
bool charge(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes, Push push) {
    // Checked before any change. A negative amount is refused because subtracting it would raise
    // the total. With 50 held, a charge of 60 answers false, while a charge of 20 leaves 30 and
    // pushes 30.
    if (amount < 0 || total < amount) return false;
    // A price of nothing counts as paid, with no push since the total did not move.
    if (amount == 0) return true;
    total -= amount;
    pushes.push_back(push(total));
    return true;
}

template <typename Push>
void credit(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes, Push push) {
    // A negative gain is ignored, so a credit cannot lower a total.
    if (amount <= 0) return;
    total += amount;
    pushes.push_back(push(total));
}

}  // namespace

bool chargeSilver(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes, std::int16_t reason) {
    return charge(total, amount, pushes, [reason](std::int64_t t) { return silverPush(t, reason); });
}

void creditSilver(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes, std::int16_t reason) {
    credit(total, amount, pushes, [reason](std::int64_t t) { return silverPush(t, reason); });
}

bool chargeGold(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes, std::int16_t reason) {
    // The lambda fixes the reason and takes only the new total, which is what charge passes;
    // goldPush takes its arguments in the other order from silverPush.
    return charge(total, amount, pushes, [reason](std::int64_t t) { return goldPush(reason, t); });
}

void creditGold(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes, std::int16_t reason) {
    credit(total, amount, pushes, [reason](std::int64_t t) { return goldPush(reason, t); });
}

void creditPaidGold(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes,
                    std::int16_t reason) {
    // A negative amount adds nothing, yet the push below still goes out with the unchanged total.
    total += std::max<std::int64_t>(amount, 0);
    pushes.push_back(goldPush(reason, total));
}

bool Purse::chargeMoney(std::int64_t amount) {
    return chargeSilver(money_, amount, pushes_);
}

bool Purse::chargeGold(std::int64_t amount) {
    // The sandbox:: is needed: inside the class the name chargeGold finds the member, which hides
    // the free function.
    return sandbox::chargeGold(gold_, amount, pushes_);
}

void Purse::creditMoney(std::int64_t amount) {
    creditSilver(money_, amount, pushes_);
}

void Purse::setMoney(std::int64_t amount) {
    // money_ is a reference, so this writes the owner's total directly.
    money_ = amount;
    pushMoney();
}

void Purse::creditGold(std::int64_t amount) {
    sandbox::creditGold(gold_, amount, pushes_);
}

void Purse::creditItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    if (items.empty()) return;
    // Without a bag the gain is still pushed, but no count is kept.
    if (items_)
        for (const auto& [sid, count] : items) (*items_)[sid] += count;
    pushes_.push_back(itemGainPush(items));
}

std::int32_t Purse::held(std::int32_t sid) const {
    // With no bag nothing is held, so every item charge of a positive count is refused.
    if (!items_) return 0;
    const auto it = items_->find(sid);
    return it == items_->end() ? 0 : it->second;
}

bool Purse::chargeItem(std::int32_t sid, std::int32_t count) {
    // This also guards the dereference below: held gives 0 for a null bag, which is less than any
    // count that gets past the first test.
    if (count <= 0 || held(sid) < count) return false;
    // An item used up leaves the map, so no entry of 0 stays behind.
    if (((*items_)[sid] -= count) == 0) items_->erase(sid);
    game::sc_broadcast_itemBoxUpdate lost;  // a loss
    game::p_simple_item item;
    item.sid = sid;
    item.num = count;
    lost.list.push_back(item);
    host::ByteBuffer push = beginPush(30006);
    game::wire::write(push, lost);
    pushes_.push_back(push.bytes());
    return true;
}

bool Purse::chargeItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    if (items.empty()) return true;
    // Counts are summed per item first, since a list may name one twice. With 5 of item 5262 held,
    // two entries of 3 would each pass alone, but their sum of 6 is refused.
    std::map<std::int32_t, std::int32_t> wanted;
    for (const auto& [sid, count] : items) {
        if (count <= 0) return false;
        wanted[sid] += count;
    }
    for (const auto& [sid, count] : wanted)
        if (held(sid) < count) return false;
    game::sc_broadcast_itemBoxUpdate lost;  // a loss
    for (const auto& [sid, count] : items) {
        // Nothing can fail from here on: the sums were covered, so no running count drops below 0
        // and an erased item is not met again.
        if (((*items_)[sid] -= count) == 0) items_->erase(sid);
        game::p_simple_item item;
        item.sid = sid;
        item.num = count;
        lost.list.push_back(item);
    }
    host::ByteBuffer push = beginPush(30006);
    game::wire::write(push, lost);
    pushes_.push_back(push.bytes());
    return true;
}

std::map<std::int32_t, std::int32_t> startingBag() {
    // Each sid should stand here once; a map keeps one entry for a repeated key and does not add
    // the counts.
    return {{5910, 12}, {5911, 3},  {5902, 2},  {5904, 3}, {5725, 5}, {5726, 3}, {5952, 5},  {5953, 5},
            {5716, 1},  {5724, 1},  {5262, 5},  {5263, 5}, {5264, 5}, {5265, 5}, {5170, 30}, {6101, 30},
            {5511, 2},  {5512, 2},  {5513, 2},  {5531, 2}, {5532, 2}, {5533, 2}, {5180, 60}, {5181, 6},
            {5290, 10}, {5291, 10}, {7401, 10}, {5710, 5}, {5711, 5},
            {5720, 1},  {5714, 3},  {5715, 3},  {5722, 3},  {6304, 2}, {7402, 20},
            {5960, 40}, {6001, 5},  {6002, 3},  {6003, 1},  {6011, 2},  {6012, 4}};
}

void Purse::pushMoney() {
    pushes_.push_back(silverPush(money_, 0));  // no reason
}

}  // namespace sandbox
