#pragma once
// The cells of the shipped tables (data/config/t_*.json) other than t_global (GlobalTable.h) that
// the sandbox prices with: the costs, prices and awards a window quotes from the same rows, so
// what the sandbox charges or grants is what the player was shown. Read at start; a table that
// cannot be read, or lacks a row or a column built in here, keeps the values built in as shipped
// and says so in the log.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

// Reads every table named below from `configDir`; false (logged) when any kept its built-in cells.
bool loadTableCells(const std::string& configDir);

// The whole numbers of a cell (a number, a text of numbers by commas, or a list of those, lists
// flattened); empty for a cell neither read nor built in, or one that holds none.
std::vector<std::int64_t> tableInts(std::string_view table, std::int64_t row, std::string_view column);
// The cell's first number, or `otherwise` when it holds none.
std::int64_t tableInt(std::string_view table, std::int64_t row, std::string_view column,
                      std::int64_t otherwise = 0);
// The rows of the table that hold the column, in key order.
std::vector<std::int64_t> tableRows(std::string_view table, std::string_view column);

}  // namespace sandbox
