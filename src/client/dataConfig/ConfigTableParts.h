#pragma once
// Reading one table's rows on several threads: parseTable does it for a large file. Declared
// apart so that the tests can read small tables in parts and compare them with one pass.

#include "client/dataConfig/ConfigTable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace game::config {

// The parts parseTable reads a file of `bytes` in: 1 below 16 MiB, up to 3 (and the machine's
// cores) above.
unsigned partsFor(std::size_t bytes);

// parseTable with the rows read in up to `parts` pieces at once (1: one pass). The table, and on
// a fault the message, are the same as those of one pass.
std::unique_ptr<Table> parseTableInParts(std::string tableName, std::string_view text,
                                         std::string_view fileLabel, LoadError& error, unsigned parts);

}  // namespace game::config
