#pragma once
// Reading the open arguments of the common popups and the callback forms they take. Open
// arguments are std::any values in a fixed order; a missing or empty value, or one of another
// type, reads as "not given" (the popups treat it so), never as an error that stops the popup.

#include "client/ui/UIBase.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class UIPopupInput;

// The confirm/cancel dialog: confirm(confirmTable, argsTable), cancel(cancelTable). A plain
// std::function<void()> is taken as well (the caller then needs no context object).
using PopupConfirmCallback = std::function<void(const std::any& confirmTable, const std::any& argsTable)>;
using PopupCancelCallback = std::function<void(const std::any& cancelTable)>;
// The count pickers: callback(confirmTable, count).
using PopupCountCallback = std::function<void(const std::any& confirmTable, std::int64_t count)>;
// The batch-use picker and the direct-buy prompt: callback(count).
using PopupCountOnlyCallback = std::function<void(std::int64_t count)>;
// The input line: callback(typed text, the popup).
using PopupInputCallback = std::function<void(const std::string& text, UIPopupInput& popup)>;

// The options record of the input line; a missing field leaves the prefab's text.
struct PopupInputOptions {
    std::optional<std::string> title;
    std::optional<std::string> tips;
    std::optional<std::string> ok;
};

namespace popupArgs {

// The argument at i when it holds a T, else nullptr.
template <class T>
const T* at(const OpenArgs& args, std::size_t i) {
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}
// A text given as std::string, std::string_view or const char*; none otherwise.
std::optional<std::string> text(const OpenArgs& args, std::size_t i);
// A number given as any integer or floating type; none otherwise. Fractions are kept in the
// double form and truncated toward zero in the integer form.
std::optional<double> number(const OpenArgs& args, std::size_t i);
std::optional<std::int64_t> integer(const OpenArgs& args, std::size_t i);
// A callable without arguments (std::function<void()>), or an empty function.
std::function<void()> action(const OpenArgs& args, std::size_t i);
// The value at i, or an empty std::any.
std::any value(const OpenArgs& args, std::size_t i);

}  // namespace popupArgs

// The node at path under the window's prefab; a missing node is logged as a missing widget.
engine::GameObject* requireObj(UIBase& window, std::string_view path);
}  // namespace game
