#pragma once
// A shipped configuration table (data/config/t_*.json: its "columns" and "rows") as the sandbox
// reads it at start. Every table the sandbox prices with is read here, so a missing file, a file
// that is not a table or a missing column is found and worded the same way for each.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// A cell's whole numbers: a number, a text of numbers split at "," or ";" ("9101", "1,2;3"), or
// a list of those, flattened; nothing when it holds anything else.
std::optional<std::vector<std::int64_t>> wholeNumbers(const nlohmann::json& cell);

// What a t_prize row gives that the sandbox credits: its gold, food and items (sid, count).
struct ShippedPrize {
    std::int64_t gold = 0, food = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
};
// The rows of the prize table at `path` by sid; nothing, with `error` set ("cannot be read",
// "lacks the column n_food"), when it is not that table. A row without a whole-number sid is
// left out, an amount that is not a whole number counts 0.
std::map<std::int64_t, ShippedPrize> readShippedPrizes(const std::string& path, std::string& error);
// Each row's cells in the columns `names`, in that order, as whole numbers from 0 to 2^31 - 1;
// nothing when a column is missing or a row holds anything else in one, `bad` then the position
// of that row (from 0).
std::optional<std::vector<std::vector<std::int32_t>>> wholeNumberRows(
    const ShippedTable& table, std::initializer_list<std::string_view> names, std::size_t& bad);

}  // namespace sandbox
