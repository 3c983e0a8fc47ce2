/*
 * Column text becomes calls in two steps: parseGuideEntries resolves each entry's name to a
 * command id, and check or execute later runs the callback under that id with the entry's
 * arguments. Commands must therefore be registered before a column that names them is parsed. The
 * parsers for holes, targets, tips and step lists produce plain values and drop what they cannot
 * read, so one bad piece does not lose the rest of a column. Unknown names, ids and operators
 * throw GuideError instead.
 */
#include "client/gameData/guide/guideCommand.h"

#include "client/common/TextFormat.h"
#include "client/common/gameTools.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole text must be one finite number, apart from blanks around it: " +5 " gives 5, while
// "5x" and an empty text give none.
std::optional<double> toNumber(std::string_view text) {
    text = trim(text);
    // std::from_chars takes a leading minus but refuses a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters, and isfinite refuses "inf" and "nan", which
    // from_chars accepts as numbers.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> cut(std::string_view text, std::string_view sep) {
    return splitToString(text, sep);
}

// A number as a 32-bit id, a fraction cut off; none beyond that range, whose conversion would be
// undefined.
std::optional<int> toId(double v) {
    // The open bounds lie one beyond the int range because the cast cuts the fraction:
    // 2147483647.9 still becomes 2147483647. Written as a negated test so that NaN, which fails
    // every comparison, is refused too.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

void CommandData::registerCommand(int id, CommandType type, std::string name,
                                  std::function<bool(const CommandArgs&)> callback) {
    // Tested first because emplace would silently keep the old command and drop the new one.
    if (commands.count(id)) throw GuideError(lang(30378) + name);
    commands.emplace(id, CommandRecord{id, type, std::move(name), std::move(callback)});
}

// The map is walked in id order, so of two commands sharing a name the lower id wins;
// registerCommand refuses duplicate ids, not duplicate names.
int CommandData::nameToID(std::string_view name) const {
    for (const auto& [id, command] : commands)
        if (command.name == name) return id;
    throw GuideError("condition not exist of commandData，name=" + std::string(name));
}

bool CommandData::check(int id, const CommandArgs& args) const {
    const auto it = commands.find(id);
    if (it == commands.end() || it->second.type != CommandType::Condition)
        throw GuideError(lang(30379) + std::to_string(id));
    // A condition without a callback is false; calling an empty std::function would throw
    // std::bad_function_call, which is no GuideError.
    return it->second.callback && it->second.callback(args);
}

void CommandData::execute(int id, const CommandArgs& args) const {
    const auto it = commands.find(id);
    if (it == commands.end() || it->second.type != CommandType::Operation)
        throw GuideError("check fail, command not exist, id=" + std::to_string(id));
    // An operation without a callback does nothing, and the callback's answer is discarded.
    if (it->second.callback) it->second.callback(args);
}

// The operator is checked before the values, so an unknown one is reported even when the values
// are bad as well. Both values must be numbers for "||" too: "1" || "x" throws, although the first
// side alone would decide it.
bool CommandCompare(std::string_view a, std::string_view b, std::string_view op) {
    static constexpr std::string_view kKnown[] = {"=", ">", ">=", "<", "<=", "!=", "&&", "||"};
    bool known = false;
    for (std::string_view k : kKnown) known = known || k == op;
    if (!known) throw GuideError(lang(30376) + std::string(op));
    const std::optional<double> x = toNumber(a);
    const std::optional<double> y = toNumber(b);
    if (!x || !y)
        throw GuideError("guide compare: not a number: \"" + std::string(a) + "\" " + std::string(op) +
                         " \"" + std::string(b) + "\"");
    if (op == "=") return *x == *y;
    if (op == ">") return *x > *y;
    if (op == ">=") return *x >= *y;
    if (op == "<") return *x < *y;
    if (op == "<=") return *x <= *y;
    if (op == "!=") return *x != *y;
    if (op == "&&") return *x > 0 && *y > 0;
    // Only "||" can reach this line, since the list above has refused all other operators.
    return *x > 0 || *y > 0;
}

std::vector<GuideEntry> parseGuideEntries(std::string_view column, const CommandData& commands,
                                          std::string_view windowKey) {
    std::vector<GuideEntry> out;
    if (column.empty()) return out;
    for (const std::string& piece : cut(column, ";")) {
        const SplitByOpResult split = splitByOp(piece);
        if (split.op.empty() || split.pieces.size() != 2) continue;
        GuideEntry entry;
        entry.name = split.pieces[0];
        entry.id = commands.nameToID(entry.name);
        // Operator, window key and value are joined and then cut at the commas in one go. With
        // window key "W", "moveto=Content,-491,640" gives the arguments "=", "W", "Content",
        // "-491", "640"; another command gets no key.
        std::string argText = split.op + ",";
        if (entry.name == "moveto") argText += std::string(windowKey) + ",";
        argText += split.pieces[1];
        entry.args = cut(argText, ",");
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<GuideHole> parseGuideHoles(std::string_view column) {
    std::vector<GuideHole> out;
    if (column.empty()) return out;
    for (const std::string& piece : cut(column, ";")) {
        const std::vector<std::string> parts = cut(piece, ",");
        if (parts.size() != 5) continue;
        double v[5];
        bool ok = true;
        // Stops at the first piece that is no number, so v may be partly unset; it is read only
        // after ok has held for all five.
        for (std::size_t i = 0; i < 5 && ok; ++i) {
            const std::optional<double> n = toNumber(parts[i]);
            ok = n.has_value();
            if (ok) v[i] = *n;
        }
        if (!ok) continue;
        const std::optional<int> border = toId(v[4]);
        if (!border) {
            gameTools::logError("guide hole \"" + piece + "\": the border is beyond any id; dropped");
            continue;
        }
        out.push_back({v[0], v[1], v[2], v[3], *border});
    }
    return out;
}

// A path that itself contains "=" cuts into more than two parts and is dropped. A second part that
// is no number keeps the target, without its arrow.
std::vector<GuideTarget> parseGuideTargets(std::string_view column) {
    std::vector<GuideTarget> out;
    if (column.empty()) return out;
    for (const std::string& piece : cut(column, ";")) {
        const std::vector<std::string> parts = cut(piece, "=");
        if (parts.size() != 2) continue;
        const std::optional<double> flag = toNumber(parts[1]);
        out.push_back({parts[0], flag && *flag == 1});
    }
    return out;
}

std::optional<GuideTip> parseGuideTip(const std::vector<double>& numbers) {
    if (numbers.size() < 5) return std::nullopt;
    // The text id, a fraction cut off; beyond 64 bits its conversion would be undefined.
    const double id = numbers[4];
    // The upper bound is strict because 2 to the power 63 exists as a double but not as a signed
    // 64-bit integer. The negated form also refuses NaN.
    if (!(id >= -9223372036854775808.0 && id < 9223372036854775808.0)) {
        gameTools::logError("guide tip: the text id " + numberToText(id) + " is beyond any id; no tip");
        return std::nullopt;
    }
    return GuideTip{numbers[0], numbers[1], numbers[2], numbers[3], static_cast<std::int64_t>(id)};
}

std::vector<int> guideSidList(const std::vector<double>& numbers) {
    // Only a lone -1 means an empty list; a -1 beside other numbers is kept as an id.
    if (numbers.size() == 1 && numbers[0] == -1) return {};
    std::vector<int> out;
    for (double n : numbers) {
        if (const std::optional<int> sid = toId(n))
            out.push_back(*sid);
        else
            gameTools::logError("guide step list: " + numberToText(n) + " is no step id; dropped");
    }
    return out;
}

}  // namespace game
