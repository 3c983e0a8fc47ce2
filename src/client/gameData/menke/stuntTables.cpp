/*
 * Turns a star, a level or an attribute kind into a 1-based position in the flat lists of t_stunt
 * and reads the cost, bonus or icon item there. The lookups by stunt fetch the row first, so a
 * missing row is logged even when the step is out of range too. They then read through at() or
 * pair(), which give nothing past a list's end. seatCost parses a text column instead, and
 * levelCap is plain arithmetic.
 */
#include "client/gameData/menke/stuntTables.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace game::stunt {

namespace {

const config::Row* stuntRow(std::int64_t sid) {
    const config::Row* row = t_stunt[sid];
    if (!row) gameTools::logError("no t_stunt row " + std::to_string(sid));
    return row;
}

// Entry `pos` (from 1) of a list, or nothing past its end.
std::optional<double> at(const config::NumList& list, std::int64_t pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(pos - 1)];
}

// Gives a cost only when both entries exist, so a list cut off in the middle of a pair never
// yields an item without its count.
std::optional<ItemCost> pair(const config::NumList& list, std::int64_t itemPos, std::int64_t countPos) {
    const std::optional<double> item = at(list, itemPos);
    const std::optional<double> count = at(list, countPos);
    if (!item || !count) return std::nullopt;
    return ItemCost{static_cast<std::int64_t>(*item), static_cast<std::int64_t>(*count)};
}

// The whole text must be one number: an empty text, a leading space, trailing characters or a
// value too large for 64 bits gives nothing.
std::optional<std::int64_t> toInt(std::string_view s) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<ItemCost> starCost(std::int64_t stuntSid, std::int64_t star) {
    const config::Row* row = stuntRow(stuntSid);
    if (!row || star < 0 || star > 4) return std::nullopt;
    // Two entries a step: star 0 reads positions 1 and 2, star 4 positions 9 and 10.
    return pair(row->getNumList("upStarConsume"), 2 * star + 1, 2 * star + 2);
}

std::optional<ItemCost> levelCost(std::int64_t stuntSid, std::int64_t level) {
    const config::Row* row = stuntRow(stuntSid);
    if (!row || level < 1 || level > 29) return std::nullopt;
    // Three entries a step, of which the second and third are read: level 1 reads positions 2 and
    // 3, level 29 positions 86 and 87.
    return pair(row->getNumList("upLevelConsume"), 3 * level - 1, 3 * level);
}

std::optional<double> levelBonus(std::int64_t stuntSid, std::int64_t level, int kind) {
    const config::Row* row = stuntRow(stuntSid);
    if (!row || level < 1 || level > 30 || kind < 1 || kind > 4) return std::nullopt;
    // Eight entries a level, with the bonuses at the even positions: level 2, kind 3 reads
    // position 14, and level 30, kind 4 position 240.
    return at(row->getNumList("levelAttr"), 8 * (level - 1) + 2 * kind);
}

std::optional<std::int64_t> iconItem(std::int64_t stuntSid) {
    const config::Row* row = stuntRow(stuntSid);
    if (!row) return std::nullopt;
    // The same item that starCost gives for star 0.
    const std::optional<double> item = at(row->getNumList("upStarConsume"), 1);
    if (!item) return std::nullopt;
    return static_cast<std::int64_t>(*item);
}

std::optional<ItemCost> seatCost(std::int64_t seat) {
    const config::Row* row = t_stuntseat[seat];
    if (!row) {
        gameTools::logError("no t_stuntseat row " + std::to_string(seat));
        return std::nullopt;
    }
    const std::string_view consume = row->getText("consume");
    const std::size_t comma = consume.find(',');
    // A text without a comma gives nothing and is not logged, unlike a bad number below. Only the
    // first comma splits, so a third part would make the count unreadable.
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<std::int64_t> sid = toInt(consume.substr(0, comma));
    const std::optional<std::int64_t> count = toInt(consume.substr(comma + 1));
    if (!sid || !count) {
        gameTools::logError("t_stuntseat row " + std::to_string(seat) + ": bad consume \"" +
                            std::string(consume) + "\"");
        return std::nullopt;
    }
    return ItemCost{*sid, *count};
}

std::int64_t levelCap(std::int64_t star) {
    // Star 0 gives 5 and star 5 reaches 30; star 6 would give 35 and is held at 30.
    return std::min<std::int64_t>(30, 5 * star + 5);
}

}  // namespace game::stunt
