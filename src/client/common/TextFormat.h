#pragma once
// A type-checked printf-style formatter for texts that come from data (t_language, t_global):
// the text decides the layout, the C++ arguments are checked against every conversion, and
// nothing is read that was not given. Conversions: d i u c x X o (integers), e E f F g G a A
// (numbers), s (anything), %% and positional %n$ forms. A placeholder that has no fitting argument,
// or that is not a conversion we know, stays in the result as written; the caller learns of every
// mismatch (extra arguments included) through FormatResult::errors.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace game {

class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
        FormatArg(T v) {  // NOLINT: implicit on purpose
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (v > static_cast<T>(INT64_MAX)) {
                value_ = static_cast<double>(v);
                return;
            }
        }
        value_ = static_cast<std::int64_t>(v);
    }
    template <class T>
    requires std::is_floating_point_v<T> FormatArg(T v) : value_(static_cast<double>(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    // A truth value is no text argument: say what to show instead.
    FormatArg(bool) = delete;

    const std::variant<std::int64_t, double, std::string>& value() const { return value_; }

private:
    std::variant<std::int64_t, double, std::string> value_;
};

struct FormatResult {
    std::string text;
    std::string errors;  // empty when every conversion had its argument and every argument was used
    bool ok() const { return errors.empty(); }
};

FormatResult formatText(std::string_view format, std::span<const FormatArg> args);

// Text of a number as table texts show it: integers in decimal, other numbers with up to 14 significant digits.
std::string numberToText(double v);

}  // namespace game
