#pragma once
// Sums and products of the numbers a reply carries. They are outside input, so two counts the
// server sends may add past what their type holds; the result stops at the type's bound instead
// of wrapping (which, for a signed type, is undefined).

#include <concepts>
#include <limits>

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

}  // namespace game
