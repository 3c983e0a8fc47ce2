#pragma once
// The JSON of a reward record that carries only gold and items, as toJson writes it, for tests
// that compare a stored record holding such a reward.

#include "client/message/records/p_award.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace test {

inline nlohmann::json goldAndItemsAward(std::int64_t gold, std::vector<std::int32_t> items) {
    game::p_award a;
    a.gold = gold;
    a.itemList = std::move(items);
    nlohmann::json out = nlohmann::json::object();
    a.toJson(out);
    return out;
}

}  // namespace test
