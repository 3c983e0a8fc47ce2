#include "client/ui/UIGuide.h"

namespace game {

GAME_REGISTER_UI(UIGuide, .resName = "uiGuide", .uiLayerType = UILayerType::Guide);

void UIGuide::start(const OpenArgs& /*args*/) {
    // No step runs yet: the overlay stays hidden so it blocks nothing.
    if (engine::GameObject* node = getObj("nodeGuide")) {
        nodeGuide_ = node->ref();
        node->setActive(false);
    }
    getCom("nodeGuide/imgMask", UICom::Image);
}

}  // namespace game
