#pragma once
// A shipped configuration table (data/config/t_*.json: its "columns" and "rows") as the sandbox
// reads it at start. Every table the sandbox prices with is read here, so a missing file, a file
// that is not a table or a missing column is found and worded the same way for each.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

struct ShippedTable {
    std::vector<std::string> columns;
    nlohmann::json rows = nlohmann::json::array();  // each row an array, in file order
    std::string error;                              // why the file gave no table; empty when it did

    // The position of a column, or nothing when the table lacks it.
    std::optional<std::size_t> column(std::string_view name) const;
};

// Reads the table at `path`; each of `required` must be a column ("lacks the column n_exp").
ShippedTable readShippedTable(const std::string& path, std::initializer_list<std::string_view> required = {});

}  // namespace sandbox
