/*
 * Answers the activity chat base class with a fixed tab path and a title looked up from each
 * message's titleId.
 */
#include "client/ui/Activities/juedi/UIJuediChat.h"

#include "client/ui/chengfa/chengFaViews.h"

namespace game {

GAME_REGISTER_UI(UIJuediChat, .resName = "uiChat");

std::string_view UIJuediChat::shownTab() const {
    return "nodeWindow/nodeTabs/tabKuafu";
}

std::string UIJuediChat::rowTitle(const p_chatMessage& m) const {
    return chengFa::titleText(m.titleId);
}

}  // namespace game
