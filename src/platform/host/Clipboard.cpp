/*
 * Stores each text as current, appends it to history and logs it.
 */
#include "platform/host/Clipboard.h"

#include "platform/engine/Log.h"

namespace host {

void Clipboard::setText(std::string_view text) {
    text_.assign(text);
    history_.push_back(text_);
    engine::logInfo("clipboard: " + text_);
}

}  // namespace host
