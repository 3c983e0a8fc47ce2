#pragma once
// The device clipboard. This headless build has none: the stand-in keeps what it was given
// (the current text and every text set, in order) and prints each text to the engine log.

#include "platform/engine/Context.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Clipboard {
public:
    // Puts a text on the clipboard.
    void setText(std::string_view text);
    // The text last put on it; empty before any.
    const std::string& text() const { return text_; }
    // Every text put on it, oldest first.
    const std::vector<std::string>& history() const { return history_; }

private:
    std::string text_;
    std::vector<std::string> history_;
};

inline constexpr engine::Singleton<Clipboard> clipboard{};

}  // namespace host
