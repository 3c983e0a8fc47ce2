#pragma once
// Shared helpers: the log writers and the message log, text splitting and joining, the language
// lookup `lang` with its checked formatter, the warning toast and the other UI flow hooks, cost
// colouring, past-time, countdown and date helpers on the server clock, number shortening and the
// per-frame hooks. Helpers that belong to the helper table live in namespace gameTools; the ones
// that are plain global functions in the client (lang, alert, splitToString, ...) live in game.

#include "client/common/TextFormat.h"
#include "client/common/UiHooks.h"
#include "platform/engine/Engine.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {
struct MsgRecord;

namespace gameTools {

// ---- Logging -----------------------------------------------------------------------------------
// Each writes to the engine log when gameDef.LogEnable is on; none ever throws. logError wraps the
// text in "<color=yellow>...</color>" and writes it at the error level. No call stack is added: the
// engine log line carries time and level, and messages name their origin.
void logError(std::string_view msg);
void logWarning(std::string_view msg);
void logInfo(std::string_view msg);

// Whether a field name carries a secret (password, sdkToken, gameToken, and any other name holding
// "password" or "token", in any case). Such fields are written by name alone, at any depth.
bool isSecretField(std::string_view name);
// What a dump shows in place of a secret value that must keep its field: "******", or "" for an
// empty one (nothing to hide).
std::string maskSecret(std::string_view value);
// A text dump of a nested record: "  key: value\n" per entry, nested records one space deeper;
// list elements are keyed 1, 2, ... Secret fields show their name only.
std::string printTable(const nlohmann::json& tab);
// Logs a request, reply or push at the warning level when gameDef.MsgLogEnable is on, as one
// plain line: "msg print : '<id>' <fields>" (formatMsgFields). Secret fields show their name only.
void printMsg(int uniqueId, const MsgRecord& data);
// As above with a label in place of the unique id; push handlers pass pushMsgLabel(pushId).
void printMsg(std::string_view label, const MsgRecord& data);
std::string pushMsgLabel(int pushId);  // "广播消息 : " followed by the push id
// The fields of printMsg's line: "result: 0, award: {money: 5, itemList: [1001, 2]}", in wire
// order (in key order for a record that has only toJson); texts escaped, secrets by name alone.
std::string formatMsgFields(const MsgRecord& data);

// ---- Text --------------------------------------------------------------------------------------
// The pieces between the delimiters, empty pieces included; none for an empty text or an empty
// delimiter. A text without the delimiter gives itself.
std::optional<std::vector<std::string>> splitString(std::string_view str, std::string_view delimiter);

template <class Map>
std::size_t getTableCount(const Map& t) {
    return t.size();
}

// ---- Time --------------------------------------------------------------------------------------
// "%02d:%02d:%02d" of a number of seconds: negative counts as 0, hours are not wrapped at 24 and
// the fraction is dropped (3725.7 gives "01:02:05").
std::string transHMS(double second);
// The moment t milliseconds after the epoch (whole seconds, rounded down) in local time, written
// with a strftime format. An empty format gives "".
std::string transDateFormat(std::int64_t t, std::string_view format);
// t (seconds) minus the server clock.
double getRemainingTime(double t);
// t2 minus t1.
double timeDiff(double t1, double t2);
// Whether two times (seconds) fall on the same local calendar day.
bool isSameDay(double t1, double t2);
// Seconds from the server clock to the local midnight that ends the day of createTimeMs
// (milliseconds); negative once that midnight has passed.
double getRestOfToday(std::int64_t createTimeMs);
// The same for the player's role (gameDataManager.playerInfo.createTime).
double getRestOfToday();

// ---- Per-frame hooks ---------------------------------------------------------------------------
// Registers func with the engine's update beat, to run once a frame; returns its handle. Hooks run
// after gameMain.update(), in registration order; one added during a pass first runs in the next
// frame, one removed during a pass does not run afterwards. Its context object is
// whatever func captures.
engine::UpdateHandle addUpdate(std::function<void()> func);
// Removes a hook; an unknown or already removed handle is ignored.
void removeUpdate(engine::UpdateHandle handle);

// Sprite of an arena attribute bonus: kind 1 life, 2 attack, 3 skill; "" for any other kind.
std::string getYamenAddItemIcon(int lv, int addType);

// ---- Number and time formatting ----------------------------------------------------------------
std::string bigNumberConvertImpl(std::int64_t value, bool item);
std::string bigNumberConvertImpl(double value, bool item);
// An amount: from 100,000,000 up in hundred-millions inside lang(30005) (up to three decimals,
// truncated, trailing zeros dropped), else the whole number (rounded down).
template <class T>
requires std::is_arithmetic_v<T> std::string bigNumberConvert(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return bigNumberConvertImpl(static_cast<double>(value), false);
    else
        return bigNumberConvertImpl(static_cast<std::int64_t>(value), false);
}
// An item count: as bigNumberConvert, and from 10,000 up in ten-thousands inside lang(30006).
template <class T>
requires std::is_arithmetic_v<T> std::string bigNumberConvert_Item(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return bigNumberConvertImpl(static_cast<double>(value), true);
    else
        return bigNumberConvertImpl(static_cast<std::int64_t>(value), true);
}
// How long ago a millisecond timestamp was, by the server clock (chat lines).
std::string translateTime(std::int64_t time);

// ---- UI flow hooks (see UiHooks.h) -------------------------------------------------------------
// The one-button popup with `text`; onConfirm runs when its button is pressed.
void showSingleConfirm(const std::string& text, std::function<void()> onConfirm = {});
void openReconectWindow(const std::string& text);
void switchToLoginScene(const std::string& text);
void sendMsgReconnect();
// Hides the request-wait mask for one unique id.
void closeConnnecting(int uniqueId);

}  // namespace gameTools

// ---- Global text helpers -----------------------------------------------------------------------

// The text of t_language row `id` as it is written (no formatting, even when it holds "%s").
std::string lang(std::int64_t id);
// The text of row `id` used as a printf-style format for the arguments (ints, 64-bit ints, numbers
// and texts). A placeholder without a fitting argument stays as written; every mismatch logs an
// error naming the id. A missing row gives its placeholder text unchanged.
std::string langFormat(std::int64_t id, std::span<const FormatArg> args);
template <class A0, class... A>
std::string lang(std::int64_t id, const A0& first, const A&... rest) {
    const std::array<FormatArg, 1 + sizeof...(A)> args{FormatArg(first), FormatArg(rest)...};
    return langFormat(id, args);
}

// A printf-style format from data (t_global formats and the like) filled as lang does; mismatches
// log an error naming `what`.
std::string formatChecked(std::string_view format, std::span<const FormatArg> args, std::string_view what);
template <class... A>
std::string stringFormat(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return formatChecked(format, list, "format");
}

// The pieces of str at every occurrence of sep (plain text), in order, empty pieces kept; an empty
// text gives one empty piece, an empty separator the whole text.
std::vector<std::string> splitToString(std::string_view str, std::string_view sep = ",");
// The same pieces as numbers; a piece that is no number gives none.
std::vector<std::optional<double>> splitToNumber(std::string_view str, std::string_view sep = ",");
// The same pieces as whole numbers (64-bit); a piece that is no whole number gives none.
std::vector<std::optional<std::int64_t>> splitToInt(std::string_view str, std::string_view sep = ",");
// A typed player or server id: a whole decimal number that fits in 64 bits, nothing else (no
// sign, space, fraction, exponent or hexadecimal; the server knows only whole ids). Leading zeros
// are read as the number ("007" is 7).
std::optional<std::int64_t> readTypedId(std::string_view text);
// The same pieces read as text ids and replaced by their texts; a piece that is no id gives the
// missing-row text with the piece, and logs an error.
std::vector<std::string> splitToLanguage(std::string_view str, std::string_view sep = ",");

// A condition such as "level>=3" split at its operator (every '>', '<', '=' and '!' of the text, in
// order, joined): pieces {"level", "3"} and op ">="; no operator gives no pieces and an empty op.
struct SplitByOpResult {
    std::vector<std::string> pieces;
    std::string op;
};
SplitByOpResult splitByOp(std::string_view str);

// A number or text as the joining helpers write it.
inline std::string toJoinText(const std::string& v) {
    return v;
}
inline std::string toJoinText(std::string_view v) {
    return std::string(v);
}
inline std::string toJoinText(const char* v) {
    return v ? v : "";
}
std::string toJoinText(double v);
template <class T>
requires std::is_integral_v<T> std::string toJoinText(T v) {
    return std::to_string(v);
}
// The values joined with sep, in order; none for an empty list.
template <class List>
std::optional<std::string> contactToString(const List& ary, std::string_view sep = ",") {
    if (std::begin(ary) == std::end(ary)) return std::nullopt;
    std::string out;
    bool first = true;
    for (const auto& v : ary) {
        if (!first) out.append(sep);
        first = false;
        out += toJoinText(v);
    }
    return out;
}
template <class List, class V>
bool getValueExist(const List& ary, const V& value) {
    for (const auto& v : ary)
        if (v == value) return true;
    return false;
}

// Shows info in the warning toast.
void alert(const std::string& info);
// When exp is false: logs an error with info and gives false (it never throws, so it cannot break
// the frame loop); true otherwise.
bool assert_(bool exp, std::string_view info);
// When exp is false: shows info with alert and gives false; true otherwise.
bool assume(bool exp, std::string_view info);

// text inside the green format (t_global 18) when isEnough, else the red one (t_global 19).
std::string getCostTextWithColor(bool isEnough, std::string_view text);
// The title of an official grade: lang of the officeName of t_government row `level`; "" when the
// grade has no row.
std::string getOfficeName(int level);

// How long ago, from a number of seconds: months (30 days), days, hours or minutes followed by
// lang(30370) to lang(30373), or lang(30374) for a minute or less.
std::string getPastTimeDesc(double seconds);
// How long ago a millisecond timestamp lies before the server clock: months or days as above, else
// the local time of day "%H:%M:%S" of the timestamp.
std::string getYamenPastTimeDesc(std::int64_t t);

// A date and time from configuration ("2019-01-31 23:59:59").
struct TimeInfo {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const TimeInfo&) const = default;
};
// None, with a logged error, for a text that is not a date, a blank and a time.
std::optional<TimeInfo> getTimeInfoFromString(std::string_view str);
// Negative when t1 is earlier, 0 when equal, positive when later: the difference at the first
// field that differs, from the year down.
int compareTimeInfo(const TimeInfo& t1, const TimeInfo& t2);

}  // namespace game
