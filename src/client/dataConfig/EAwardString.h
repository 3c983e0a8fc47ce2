#pragma once
// Display names of the award kinds (EAwardType), taken from t_language once the tables are loaded.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

namespace config {
// The name of an award kind reached through the current context.
struct AwardStrings {
    // The kind's name, or nullptr for a kind without one (FetterPoint and a few others).
    const std::string* find(int kind) const;
    // The kind's name, or "" for a kind without one.
    std::string_view operator[](int kind) const;
    // Takes the names from t_language (dataConfigMgr::loadAll does this after the tables).
    void build() const;
    // The text id each named kind takes its name from, or 0.
    static std::int64_t textId(int kind);
};
}  // namespace config

inline constexpr config::AwardStrings EAwardString{};

}  // namespace game
