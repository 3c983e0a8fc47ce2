#pragma once
// A model declared with GAME_MODEL_FIELDS (ModelFields.h) as JSON.

#include "client/gameData/ModelFields.h"
#include "client/message/MsgData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

namespace modelJsonDetail {
template <class T>
concept HasModelFields = requires(const T& t) { t.forEachField([](const char*, const auto&) {}); };
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
}  // namespace modelJsonDetail

// A model value as JSON: a whole number held as a double is written as an integer (1454380, not
// 1454380.0), lists as arrays, maps as objects keyed by the decimal key, an empty optional as
// null, a wire record by its own toJson and a model by its field list.
template <class T>
nlohmann::json modelToJson(const T& value) {
    using namespace modelJsonDetail;
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e18)
            return static_cast<std::int64_t>(value);
        return value;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : value) out.push_back(modelToJson(e));
        return out;
    } else if constexpr (IsMap<T>::value) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [k, v] : value) out[std::to_string(k)] = modelToJson(v);
        return out;
    } else if constexpr (IsOptional<T>::value) {
        return value ? modelToJson(*value) : nlohmann::json();
    } else if constexpr (HasModelFields<T>) {
        nlohmann::json out = nlohmann::json::object();
        value.forEachField([&out](const char* name, const auto& field) { out[name] = modelToJson(field); });
        return out;
    } else {
        static_assert(std::is_base_of_v<MsgRecord, T>, "modelToJson: a value of no known kind");
        nlohmann::json out = nlohmann::json::object();
        value.toJson(out);
        return out;
    }
}

}  // namespace game
