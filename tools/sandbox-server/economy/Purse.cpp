#include "Purse.h"

#include "Awards.h"

#include "client/message/item/itemPushes.h"
#include "client/message/player/playerPushes.h"

namespace sandbox {

bool Purse::chargeMoney(std::int64_t amount) {
    if (amount < 0 || money_ < amount) return false;
    if (amount == 0) return true;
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

void Purse::setMoney(std::int64_t amount) {
    money_ = amount;
    pushMoney();
}

void Purse::creditGold(std::int64_t amount) {
    if (amount <= 0) return;
    gold_ += amount;
    pushGold();
}

void Purse::creditItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    if (items.empty()) return;
    if (items_)
        for (const auto& [sid, count] : items) (*items_)[sid] += count;
    pushes_.push_back(itemGainPush(items));
}

std::int32_t Purse::held(std::int32_t sid) const {
    if (!items_) return 0;
    const auto it = items_->find(sid);
    return it == items_->end() ? 0 : it->second;
}

bool Purse::chargeItem(std::int32_t sid, std::int32_t count) {
    if (count <= 0 || held(sid) < count) return false;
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
    std::map<std::int32_t, std::int32_t> wanted;
    for (const auto& [sid, count] : items) {
        if (count <= 0) return false;
        wanted[sid] += count;
    }
    for (const auto& [sid, count] : wanted)
        if (held(sid) < count) return false;
    game::sc_broadcast_itemBoxUpdate lost;  // a loss
    for (const auto& [sid, count] : items) {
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
    return {{5910, 12}, {5911, 3},  {5902, 2},  {5904, 3}, {5725, 5}, {5726, 3}, {5952, 5},  {5953, 5},
            {5716, 1},  {5724, 1},  {5262, 5},  {5263, 5}, {5264, 5}, {5265, 5}, {5170, 30}, {6101, 30},
            {5511, 2},  {5512, 2},  {5513, 2},  {5531, 2}, {5532, 2}, {5533, 2}, {5180, 60}, {5181, 6},
            {5290, 10}, {5291, 10}, {7401, 10}, {5710, 5}, {5711, 5},
            {5720, 1},  {5714, 3},  {5715, 3},  {5722, 3},  {6304, 2}, {7402, 20},
            {5960, 40}, {6001, 5},  {6002, 3},  {6003, 1},  {6011, 2},  {6012, 4}};
}

void Purse::pushMoney() {
    game::sc_broadcast_RESET_MONEY money;  // no reason
    money.Money = money_;
    host::ByteBuffer push = beginPush(30003);
    game::wire::write(push, money);
    pushes_.push_back(push.bytes());
}

void Purse::pushGold() {
    pushes_.push_back(goldPush(kPlainGoldReason, gold_));
}

}  // namespace sandbox
