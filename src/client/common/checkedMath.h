#pragma once
// Sums and products of the numbers a reply carries. They are outside input, so two counts the
// server sends may add past what their type holds; the result stops at the type's bound instead
// of wrapping (which, for a signed type, is undefined).

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace game {

template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Left to right, each step saturated: a + b + c + ...
template <std::integral T, std::same_as<T>... Rest>
constexpr T saturatingSum(T first, Rest... rest) {
    ((first = saturatingAdd(first, rest)), ...);
    return first;
}

template <std::integral T>
constexpr T saturatingMul(T a, T b) {
    T out{};
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A number read from a table or a reply as a whole 64-bit value: one that is not finite or lies
// past the type's range has none, where a cast of it would be undefined.
inline std::optional<std::int64_t> wholeOf(double v) {
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

}  // namespace game
