#pragma once
// Configuration access over the loaded tables. This header grows with the loader.

#include <cstdint>
#include <string>
#include <string_view>

namespace game::dataConfigMgr {

// The content of row `id` of t_language, or "key is nil with id" followed directly by the id.
std::string getLanguage(std::int64_t id);

// Loads (or replaces) one table of the current context from the text of its file; false, with a
// logged error naming the table and row, when the text is malformed. Tests build fixtures with it.
bool loadTableJson(std::string_view tableName, std::string_view jsonText);

}  // namespace game::dataConfigMgr
