/*
 * Keeps each non-empty address it is given and logs it; an empty one only draws a warning.
 */
#include "platform/host/UrlOpener.h"

#include "platform/engine/Log.h"

namespace host {

void UrlOpener::open(std::string_view url) {
    if (url.empty()) {
        engine::logWarning("open url: empty address ignored");
        return;
    }
    opened_.emplace_back(url);
    engine::logInfo("open url: " + opened_.back());
}

}  // namespace host
