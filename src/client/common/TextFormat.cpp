/*
 * Fills printf-style texts from typed arguments at run time and reports mismatches as text instead
 * of failing. The format is walked once from left to right: each conversion is parsed into a
 * Placeholder and matched to an argument, and for numbers it is rebuilt as a C format whose length
 * modifier fits the type handed to snprintf. Text conversions are cut and padded here without
 * snprintf. A conversion that cannot be served stays in the output as written, and the reason
 * joins the error list.
 */
#include "client/common/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace game {

namespace {

constexpr int kMaxWidth = 99;  // two digits, as the scripting runtime allowed

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A numeric text as a number (decimal with sign, fraction and exponent); none for anything else.
std::optional<double> textToNumber(std::string_view s) {
    s = trim(s);
    if (s.empty()) return std::nullopt;
    // from_chars takes a leading minus but not a plus, so the plus is dropped first.
    if (s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed: "12" converts, "12abc" does not.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// One parsed conversion. -1 means no width or precision was written, which differs from a written
// precision of 0.
struct Placeholder {
    std::string flags;
    int width = -1;
    int precision = -1;
    char conv = 0;
    int position = 0;  // 1-based for %n$, else 0
};

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Parses a conversion that starts after the '%' at `i`. On success sets `next` past it.
bool parsePlaceholder(std::string_view f, std::size_t i, Placeholder& ph, std::size_t& next) {
    std::size_t p = i;
    // Positional form: digits then '$'.
    std::size_t q = p;
    while (q < f.size() && isDigit(f[q])) ++q;
    // Without a '$' the digits are left unread, because they may be flags and width: "%05d" is
    // flag 0 and width 5, while "%2$s" takes the second argument.
    if (q > p && q < f.size() && f[q] == '$') {
        if (q - p > 2) return false;
        int n = 0;
        for (std::size_t k = p; k < q; ++k) n = n * 10 + (f[k] - '0');
        if (n == 0) return false;
        ph.position = n;
        p = q + 1;
    }
    while (p < f.size() && isFlag(f[p])) ph.flags += f[p++];
    if (ph.flags.size() > 5) return false;
    std::size_t w = p;
    while (p < f.size() && isDigit(f[p])) ++p;
    if (p - w > 2) return false;
    if (p > w) {
        ph.width = 0;
        for (std::size_t k = w; k < p; ++k) ph.width = ph.width * 10 + (f[k] - '0');
    }
    if (p < f.size() && f[p] == '.') {
        ++p;
        std::size_t d = p;
        while (p < f.size() && isDigit(f[p])) ++p;
        if (p - d > 2) return false;
        // A dot with no digits counts as precision 0, as in C.
        ph.precision = 0;
        for (std::size_t k = d; k < p; ++k) ph.precision = ph.precision * 10 + (f[k] - '0');
    }
    while (p < f.size() && isLength(f[p])) ++p;
    // The length modifiers skipped above are not stored; formatText adds the one that fits its own
    // value type.
    if (p >= f.size()) return false;
    const char c = f[p];
    switch (c) {
        case 'd':
        case 'i':
        case 'u':
        case 'c':
        case 'x':
        case 'X':
        case 'o':
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
        case 's':
            ph.conv = c;
            next = p + 1;
            return ph.width <= kMaxWidth && ph.precision <= kMaxWidth;
        default:
            return false;
    }
}

// The type of value must match the conversion in ph, since snprintf cannot check it.
std::string cFormat(const std::string& ph, auto value) {
    char small[128];
    const int n = std::snprintf(small, sizeof small, ph.c_str(), value);
    if (n < 0) return {};
    // snprintf returns the full length without the terminator, so a result of 128 or more was cut.
    // It is then printed again into a buffer of the exact size; "%f" of 1e300 takes this path.
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), ph.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Rebuilds the conversion without its position, length modifier and letter: "%2$-8.3ld" gives
// "%-8.3".
std::string placeholderPrefix(const Placeholder& s) {
    std::string out = "%" + s.flags;
    if (s.width >= 0) out += std::to_string(s.width);
    if (s.precision >= 0) out += "." + std::to_string(s.precision);
    return out;
}

// Cuts a text to at most `bytes` bytes without splitting a UTF-8 character.
std::string_view cutUtf8(std::string_view s, std::size_t bytes) {
    if (s.size() <= bytes) return s;
    // s[end] is the first byte dropped. While it is a continuation byte the cut moves back, so a
    // two-byte character cut at 1 vanishes entirely.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

void addError(std::string& errors, const std::string& what) {
    if (!errors.empty()) errors += "; ";
    errors += what;
}

}  // namespace

std::string numberToText(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Whole values print without fraction or exponent, 3.0 as "3". The bound keeps the cast in
    // range; 1e15 itself goes on to "%.14g" and gives "1e+15".
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return cFormat("%.14g", v);
}

FormatResult formatText(std::string_view f, std::span<const FormatArg> args) {
    FormatResult r;
    std::vector<bool> used(args.size(), false);
    // Advanced only by conversions without a position, so "%2$s %s" takes argument 2 and then
    // argument 1.
    std::size_t sequential = 0;
    std::size_t i = 0;
    while (i < f.size()) {
        const std::size_t pct = f.find('%', i);
        if (pct == std::string_view::npos) {
            r.text.append(f.substr(i));
            break;
        }
        r.text.append(f.substr(i, pct - i));
        if (pct + 1 < f.size() && f[pct + 1] == '%') {
            r.text += '%';
            i = pct + 2;
            continue;
        }
        Placeholder ph;
        std::size_t next = 0;
        if (!parsePlaceholder(f, pct + 1, ph, next)) {
            // Not a conversion we know: keep the '%' as written and go on after it.
            addError(r.errors, "unknown conversion at byte " + std::to_string(pct));
            r.text += '%';
            i = pct + 1;
            continue;
        }
        const std::string_view written = f.substr(pct, next - pct);
        i = next;
        const std::size_t index = ph.position > 0 ? static_cast<std::size_t>(ph.position - 1) : sequential++;
        if (index >= args.size()) {
            addError(r.errors, "no argument for '" + std::string(written) + "'");
            r.text.append(written);
            continue;
        }
        // Marked before the value is checked, so a mismatched argument is not reported as unused
        // too.
        used[index] = true;
        const auto& value = args[index].value();
        const std::string prefix = placeholderPrefix(ph);
        const char c = ph.conv;
        if (c == 's') {
            std::string text;
            if (const auto* s = std::get_if<std::string>(&value))
                text = *s;
            else if (const auto* n = std::get_if<std::int64_t>(&value))
                text = std::to_string(*n);
            else
                text = numberToText(std::get<double>(value));
            // Precision and width count bytes, not characters. "%-5.2s" with "abc" gives "ab" and
            // three spaces; padding is spaces even with the 0 flag.
            std::string_view shown = text;
            if (ph.precision >= 0) shown = cutUtf8(shown, static_cast<std::size_t>(ph.precision));
            const std::size_t width = ph.width > 0 ? static_cast<std::size_t>(ph.width) : 0;
            const std::size_t pad = shown.size() < width ? width - shown.size() : 0;
            const bool left = ph.flags.find('-') != std::string::npos;
            if (!left) r.text.append(pad, ' ');
            r.text.append(shown);
            if (left) r.text.append(pad, ' ');
            continue;
        }
        const bool integer = c == 'd' || c == 'i' || c == 'u' || c == 'c' || c == 'x' || c == 'X' || c == 'o';
        std::optional<double> number;
        std::optional<std::int64_t> whole;
        // Integers stay in whole and never pass through double for integer conversions, which
        // keeps all 64 bits exact.
        if (const auto* n = std::get_if<std::int64_t>(&value)) {
            whole = *n;
        } else if (const auto* d = std::get_if<double>(&value)) {
            number = *d;
        } else {
            number = textToNumber(std::get<std::string>(value));
            if (!number) {
                addError(r.errors, "text argument " + std::to_string(index + 1) + " for '" +
                                       std::string(written) + "'");
                r.text.append(written);
                continue;
            }
        }
        if (integer) {
            if (!whole) {
                const double d = *number;
                // The limits lie just inside the int64 range (about 9.22e18), so the cast below is
                // defined; infinities and NaN are refused here as well.
                if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) {
                    addError(r.errors, "argument " + std::to_string(index + 1) + " out of range for '" +
                                           std::string(written) + "'");
                    r.text.append(written);
                    continue;
                }
                // A fraction is reported but still printed, cut toward zero: 2.7 under "%d" gives
                // "2".
                if (d != std::trunc(d))
                    addError(r.errors, "argument " + std::to_string(index + 1) + " is not whole for '" +
                                           std::string(written) + "'");
                whole = static_cast<std::int64_t>(std::trunc(d));
            }
            if (c == 'c') {
                // Only the low byte is printed, so 321 gives "A".
                r.text += cFormat(prefix + "c", static_cast<int>(static_cast<unsigned char>(*whole & 0xFF)));
            } else if (c == 'd' || c == 'i') {
                r.text += cFormat(prefix + "lld", static_cast<long long>(*whole));
            } else {
                // Negative values appear as their 64-bit two's complement: -1 under "%x" is
                // sixteen f's.
                r.text += cFormat(prefix + "ll" + std::string(1, c), static_cast<unsigned long long>(*whole));
            }
        } else {
            // Integers beyond 2^53 may be rounded here.
            const double d = whole ? static_cast<double>(*whole) : *number;
            r.text += cFormat(prefix + std::string(1, c), d);
        }
    }
    std::size_t unused = 0;
    for (bool u : used)
        if (!u) ++unused;
    // Counted last, since a positional conversion may use any argument; "%s" with two arguments
    // reports one.
    if (unused > 0) addError(r.errors, std::to_string(unused) + " argument(s) not used");
    return r;
}

}  // namespace game
