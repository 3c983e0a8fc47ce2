/*
 * Loads a JSON table of column names and rows; a failure is reported in the table's error text
 * instead of being thrown.
 */
#include "ShippedTable.h"

#include <algorithm>
#include <fstream>

namespace sandbox {

std::optional<std::size_t> ShippedTable::column(std::string_view name) const {
    const auto it = std::find(columns.begin(), columns.end(), name);
    if (it == columns.end()) return std::nullopt;
    return static_cast<std::size_t>(it - columns.begin());
}

ShippedTable readShippedTable(const std::string& path, std::initializer_list<std::string_view> required) {
    ShippedTable t;
    std::ifstream in(path);
    if (!in) {
        t.error = "cannot be read";
        return t;
    }
    // The false turns parse exceptions off, so bad text comes back as a discarded value, tested
    // first below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("columns") || !doc.contains("rows") ||
        !doc["columns"].is_array() || !doc["rows"].is_array()) {
        t.error = "lacks its columns or rows";
        return t;
    }
    // A name that is not a string becomes an empty one instead of being skipped, which keeps later
    // columns at their own index.
    for (const nlohmann::json& c : doc["columns"])
        t.columns.push_back(c.is_string() ? c.get<std::string>() : "");
    for (const std::string_view name : required)
        if (!t.column(name)) {
            t.error = "lacks the column " + std::string(name);
            t.columns.clear();
            return t;
        }
    t.rows = doc["rows"];
    return t;
}

}  // namespace sandbox
