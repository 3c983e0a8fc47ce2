#pragma once
// Opening a web address in the device's browser. This headless build has no browser: the
// stand-in keeps every address it was given, in order, and prints it to the engine log.

#include "platform/engine/Context.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class UrlOpener {
public:
    // Opens the address. An empty address is logged and not kept.
    void open(std::string_view url);
    // Every address opened, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

inline constexpr engine::Singleton<UrlOpener> urlOpener{};

}  // namespace host
