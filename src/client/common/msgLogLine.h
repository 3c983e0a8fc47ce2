#pragma once

namespace game::gameTools {

// Frees the buffer the message log writes its lines in. It keeps the size its longest line grew
// it to, so whether a line grows it depends on the lines before; a caller that must see the same
// branches for the same message whatever came before (the dispatch fuzz target) frees it first.
void releaseMsgLine();

}  // namespace game::gameTools
