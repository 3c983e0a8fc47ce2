#pragma once
// Helpers for the records' toJson: lists of numbers stay JSON arrays of integers (64-bit values
// keep every digit), lists of records become arrays of objects. Included by .cpp files only.

#include "client/message/MsgData.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace game::recordJson {

template <class T>
nlohmann::json list(const std::vector<T>& items) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& item : items) {
        if constexpr (std::is_base_of_v<MsgRecord, T>) {
            nlohmann::json one = nlohmann::json::object();
            item.toJson(one);
            out.push_back(std::move(one));
        } else {
            out.push_back(item);
        }
    }
    return out;
}

template <class T>
nlohmann::json record(const T& item) {
    nlohmann::json one = nlohmann::json::object();
    item.toJson(one);
    return one;
}

// A map from a numeric key to a value, as a JSON object keyed by the decimal key.
template <class K, class V>
nlohmann::json keyed(const std::map<K, V>& items) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : items) out[std::to_string(k)] = v;
    return out;
}

}  // namespace game::recordJson
