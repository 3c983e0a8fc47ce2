/*
 * Holds the settings rows as text by id and parses the numbers out of a row at each lookup. The
 * map starts with built-in rows; a load builds a separate map and swaps it in only after every
 * check has passed, so a refused file changes nothing. The lookups build on one another: the
 * single-value forms take their entry from the parsed list, and an unknown row ends as an empty
 * list or 0.
 */
#include "GlobalTable.h"

#include "SandboxLog.h"
#include "ShippedTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>

namespace sandbox {

namespace {

// The rows as shipped, for a sandbox started without the data directory.
std::map<std::int32_t, std::string>& table() {
    static std::map<std::int32_t, std::string> rows{
        {globals::kArenaRestGoldPerMinute, "10"},
        {globals::kCampWarPointPrices, "50,100,200,400"},
        {globals::kCampWarFreeRevives, "1"},
        {globals::kCampWarRevivePrices, "10,20,30"},
        {globals::kTrialShopRefreshGold, "20"},
        {globals::kChildSeatPrices, "12000,24000,40000,80000,120000,160000,200000,200000"},
        {globals::kAllianceCreateGold, "2000"},
        {globals::kRatedAwardItems, "2,3,4,5"},
        {globals::kStaminaPillPrices, "20,40,80"},
        {globals::kChildVigourPrices, "20,40,80"},
        {globals::kConfidanteEnergyPrices, "20,40,80"},
        {globals::kEstateRoundPrices, "20,40,80"},
        {globals::kAffairsCasePrices, "20,40,80"},
        {globals::kBanquetSeatPrices, "100,200,300"},
        {globals::kHeroHallLevelExp, "100,200,400,800,1600"},
        {globals::kHeroHandInBonus, "6001,50,6002,100,6003,200,6011,50,6012,100,6013,200"},
        {globals::kHeroTaskRefreshGold, "100"},
        {globals::kHeroHandInPoints, "6001,1,6002,5,6003,10,6011,2,6012,5,6013,10"},
        {globals::kHeroHandInScores, "6001,5,6002,20,6003,50,6011,5,6012,20,6013,50"},
        {globals::kHeroHandInProgress, "6001,10,6002,50,6003,100"}};
    return rows;
}

// Returns false so that a failing check in loadGlobalTable can log and leave in one statement.
bool refuse(const std::string& path, const std::string& why) {
    logError("global table " + path + ": " + why + "; the built-in rows stay");
    return false;
}

}  // namespace

bool loadGlobalTable(const std::string& path) {
    const ShippedTable global = readShippedTable(path, {"n_sid", "value"});
    if (!global.error.empty()) return refuse(path, global.error);
    // Dereferencing the columns relies on the error check above: an empty error has to mean that
    // both were found.
    const std::size_t sidColumn = *global.column("n_sid"), valueColumn = *global.column("value");
    std::map<std::int32_t, std::string> read;
    for (const nlohmann::json& row : global.rows) {
        // A row that is too short or has the wrong types is skipped, not fatal by itself; if it
        // carried a required id, the check after the loop refuses the file. A repeated id keeps
        // its last value.
        if (!row.is_array() || row.size() <= std::max(sidColumn, valueColumn)) continue;
        const nlohmann::json& sid = row[sidColumn];
        const nlohmann::json& value = row[valueColumn];
        if (!sid.is_number_integer() || !value.is_string()) continue;
        read[sid.get<std::int32_t>()] = value.get<std::string>();
    }
    // Each id already in the table must be in the file too, since a missing one would make
    // globalInt return 0 and its price would turn free. Extra ids in the file are kept.
    for (const auto& [sid, builtIn] : table())
        if (!read.count(sid)) return refuse(path, "lacks row " + std::to_string(sid));
    table() = std::move(read);
    logInfo("global table: " + std::to_string(table().size()) + " rows from " + path);
    return true;
}

std::vector<std::int64_t> globalInts(std::int32_t sid) {
    std::vector<std::int64_t> out;
    const auto it = table().find(sid);
    if (it == table().end()) return out;
    const std::string& text = it->second;
    // Walks the pieces between commas; the last piece ends at the text's size because find's npos
    // is cut down to it. For "20,40,80" the pieces start at 0, 3 and 6, then 9 passes the size 8
    // and ends the loop.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        std::int64_t v = 0;
        const auto [p, ec] = std::from_chars(text.data() + at, text.data() + end, v);
        // Only a piece that is a number to its last character counts. An empty piece, "4x" or "
        // 40" is dropped, which moves the later entries one place forward.
        if (ec == std::errc{} && p == text.data() + end) out.push_back(v);
        at = end + 1;
    }
    return out;
}

std::int64_t globalInt(std::int32_t sid) {
    return globalNth(sid, 0);
}

std::int64_t globalNth(std::int32_t sid, std::int64_t done) {
    const std::vector<std::int64_t> prices = globalInts(sid);
    if (prices.empty()) return 0;
    // With "20,40,80", done 1 gives 40, done 5 stays at 80 and a negative done gives 20. The empty
    // check above is needed because the upper bound would otherwise be -1.
    return prices[static_cast<std::size_t>(std::clamp<std::int64_t>(done, 0, std::ssize(prices) - 1))];
}

}  // namespace sandbox
