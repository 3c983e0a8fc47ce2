#pragma once
// The open arguments of the alliance's small dialogs, shared by their openers.

#include <functional>
#include <optional>
#include <string>

namespace game {

// UIAlliancePassword's options; an absent one takes the dialog's default.
struct AlliancePasswordOptions {
    bool CANCEL = false;                     // show the Cancel button (OK is always shown)
    std::optional<std::string> Title;        // shown inside lang(14688); default lang(14687)
    std::optional<std::string> Notice;       // default lang(14689)
    std::optional<std::string> Placeholder;  // default lang(14690)
    std::string Password;                    // the text the input starts with
    std::size_t Min = 0;                     // least length accepted, in bytes
    std::size_t Max = 15;                    // the input's character limit
    bool rename = false;                     // the name field in place of the password field
    std::function<void(const std::string& text)> OnOk;
    std::function<void()> OnCancel;
};

// UIAllianceTips: runs when the player closes the notice.
using AllianceTipsClosed = std::function<void()>;

}  // namespace game
