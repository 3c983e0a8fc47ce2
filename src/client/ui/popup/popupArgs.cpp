/*
 * Turns std::any arguments into typed optionals by testing one exact type after another, because
 * any_cast does not convert: a stored int is found by the int test alone. The index is checked
 * first, directly or through at, so a short argument list gives the same empty result as a wrong
 * type. requireObj does the matching job for prefab nodes.
 */
#include "client/ui/popup/popupArgs.h"

#include <string_view>

namespace game::popupArgs {

std::optional<std::string> text(const OpenArgs& args, std::size_t i) {
    if (const auto* s = at<std::string>(args, i)) return *s;
    if (const auto* v = at<std::string_view>(args, i)) return std::string(*v);
    if (const auto* c = at<const char*>(args, i)) {
        // A null pointer counts as not given, since building a std::string from it is undefined.
        if (*c) return std::string(*c);
    }
    return std::nullopt;
}

std::optional<double> number(const OpenArgs& args, std::size_t i) {
    if (i >= args.size()) return std::nullopt;
    const std::any& a = args[i];
    if (const auto* v = std::any_cast<double>(&a)) return *v;
    if (const auto* v = std::any_cast<float>(&a)) return *v;
    if (const auto* v = std::any_cast<int>(&a)) return *v;
    if (const auto* v = std::any_cast<long>(&a)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<long long>(&a)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<unsigned>(&a)) return *v;
    if (const auto* v = std::any_cast<unsigned long>(&a)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<unsigned long long>(&a)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<short>(&a)) return *v;
    return std::nullopt;
}

std::optional<std::int64_t> integer(const OpenArgs& args, std::size_t i) {
    if (i >= args.size()) return std::nullopt;
    const std::any& a = args[i];
    // Integers first, so 64-bit values keep every digit.
    if (const auto* v = std::any_cast<int>(&a)) return *v;
    if (const auto* v = std::any_cast<long>(&a)) return *v;
    if (const auto* v = std::any_cast<long long>(&a)) return *v;
    if (const auto* v = std::any_cast<short>(&a)) return *v;
    if (const auto* v = std::any_cast<unsigned>(&a)) return *v;
    // double, float, unsigned long and unsigned long long arrive here as a double; 2.7 becomes 2
    // and -2.7 becomes -2.
    if (const std::optional<double> d = number(args, i)) {
        // The test is negated so that NaN, which fails both comparisons, is turned away before the
        // cast, which is undefined for values out of range.
        if (!(*d > -9.2e18 && *d < 9.2e18)) return std::nullopt;  // NaN or beyond 64 bits
        return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::function<void()> action(const OpenArgs& args, std::size_t i) {
    if (const auto* f = at<std::function<void()>>(args, i)) return *f;
    return {};
}

std::any value(const OpenArgs& args, std::size_t i) {
    return i < args.size() ? args[i] : std::any{};
}

}  // namespace game::popupArgs

namespace game {

engine::GameObject* requireObj(UIBase& window, std::string_view path) {
    engine::GameObject* node = window.getObj(path);
    // The caller still gets null for a missing node and must test for it.
    if (!node) window.getCom(path, UICom::RectTransform);  // logs the missing node
    return node;
}

}  // namespace game
