/*
 * Turns configuration text, typed ids and language rows into pieces, numbers and display strings.
 * The list helpers share one path: splitToString cuts the text, then parseNumber, parseWhole or
 * the language table converts each piece, so a result has one entry per piece, in the same order.
 * Texts with placeholders go through formatChecked, which logs a mismatch but still returns the
 * text it got. A piece that cannot be read becomes an empty optional or a placeholder and does not
 * stop the rest.
 */
#include "client/common/gameTools.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace game {

namespace {

// langFormat recognises a missing row by this prefix, and splitToLanguage builds its own
// placeholder from it, so it has to match the start of what getLanguage returns for a missing row.
constexpr std::string_view kMissingLanguage = "key is nil with id";

// Cell-like numeric text: trims blanks, accepts a sign, fraction and exponent.
std::optional<double> parseNumber(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    // from_chars reads a leading minus but not a plus, so "+5" has to lose its sign first.
    if (s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text with a tail such as "12abc" stops before the end and is refused. The finite test is
    // needed because from_chars also reads "inf" and "nan".
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> parseWhole(std::string_view s) {
    const auto v = parseNumber(s);
    // The bounds lie just inside the 64-bit range (about 9.22e18), which keeps the cast at the end
    // defined.
    if (!v || *v != std::trunc(*v) || *v >= 9.2e18 || *v <= -9.2e18) return std::nullopt;
    // Exact for long ids: read the digits directly when the text is a plain integer.
    std::string_view t = s;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // A double would turn 9007199254740993 into 9007199254740992, so the digits are read again as
    // an integer. "5.0" and "1e3" stop early here and take the double's value, 5 and 1000.
    std::int64_t whole = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), whole);
    if (ec == std::errc() && end == t.data() + t.size()) return whole;
    return static_cast<std::int64_t>(*v);
}

}  // namespace

namespace gameTools {

std::optional<std::vector<std::string>> splitString(std::string_view str, std::string_view delimiter) {
    // splitToString would give one piece for either case; here both count as no result.
    if (str.empty() || delimiter.empty()) return std::nullopt;
    return splitToString(str, delimiter);
}

}  // namespace gameTools

std::string lang(std::int64_t id) {
    return dataConfigMgr::getLanguage(id);
}

std::string formatChecked(std::string_view format, std::span<const FormatArg> args, std::string_view what) {
    FormatResult r = formatText(format, args);
    if (!r.ok()) {
        gameTools::logError(std::string(what) + ": \"" + std::string(format) + "\" does not fit its " +
                            std::to_string(args.size()) + " argument(s): " + r.errors);
    }
    // A member of a local is not moved implicitly, so without std::move the text would be copied.
    return std::move(r.text);
}

std::string langFormat(std::int64_t id, std::span<const FormatArg> args) {
    const std::string text = dataConfigMgr::getLanguage(id);
    // A missing row shows its placeholder; the loader has said what is missing.
    if (text.starts_with(kMissingLanguage)) return text;
    return formatChecked(text, args, "lang(" + std::to_string(id) + ")");
}

std::vector<std::string> splitToString(std::string_view str, std::string_view sep) {
    std::vector<std::string> out;
    // An empty separator is found at every position without advancing start, so the loop below
    // would never end.
    if (sep.empty()) {
        out.emplace_back(str);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = str.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(str.substr(start));
            return out;
        }
        // With "a,,b" the second match is at start itself, which yields the empty middle piece.
        out.emplace_back(str.substr(start, at - start));
        start = at + sep.size();
    }
}

std::vector<std::optional<double>> splitToNumber(std::string_view str, std::string_view sep) {
    std::vector<std::optional<double>> out;
    for (const auto& piece : splitToString(str, sep)) out.push_back(parseNumber(piece));
    return out;
}

std::vector<std::optional<std::int64_t>> splitToInt(std::string_view str, std::string_view sep) {
    std::vector<std::optional<std::int64_t>> out;
    for (const auto& piece : splitToString(str, sep)) out.push_back(parseWhole(piece));
    return out;
}

std::vector<std::string> splitToLanguage(std::string_view str, std::string_view sep) {
    std::vector<std::string> out;
    for (const auto& piece : splitToString(str, sep)) {
        if (const auto id = parseWhole(piece)) {
            out.push_back(dataConfigMgr::getLanguage(*id));
        } else {
            gameTools::logError("splitToLanguage: \"" + piece + "\" is not a text id in \"" +
                                std::string(str) + "\"");
            // The bad piece still gets an entry, so later texts keep their positions.
            out.push_back(std::string(kMissingLanguage) + piece);
        }
    }
    return out;
}

SplitByOpResult splitByOp(std::string_view str) {
    SplitByOpResult r;
    for (char c : str)
        if (c == '>' || c == '<' || c == '=' || c == '!') r.op += c;
    // Without this return, splitToString would hand back the whole text as one piece for the empty
    // operator.
    if (r.op.empty()) return r;
    r.pieces = splitToString(str, r.op);
    return r;
}

std::string toJoinText(double v) {
    return numberToText(v);
}

std::string getCostTextWithColor(bool isEnough, std::string_view text) {
    // The formats of t_global rows 18 (enough) and 19 (not enough); the shipped values stand in
    // when the table is not loaded (tools, early start).
    const std::int64_t row = isEnough ? 18 : 19;
    std::string_view format = isEnough ? "<color=#15BF0F>%s</color>" : "<color=#FF4B4B>%s</color>";
    // A loaded row replaces the built-in format; its value needs one placeholder for the text, or
    // formatChecked logs an error.
    if (const config::Row* global = t_global[row]) format = global->getText("value");
    const std::array<FormatArg, 1> args{FormatArg(text)};
    return formatChecked(format, args, "t_global " + std::to_string(row));
}

std::string getOfficeName(int level) {
    const auto id = dataConfigMgr::getOfficeNameId(level);
    if (!id) {
        gameTools::logError("getOfficeName: t_government has no grade " + std::to_string(level));
        return {};
    }
    return lang(*id);
}

std::optional<std::int64_t> readTypedId(std::string_view text) {
    std::int64_t out = 0;
    // from_chars would accept a minus, so signs are turned away before it runs.
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Stricter than parseWhole: "5.0", "1e3" and "12 " leave characters unread and are refused,
    // and a number beyond 64 bits sets ec.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

}  // namespace game
