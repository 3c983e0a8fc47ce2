#include "client/ui/UIGlobalMask.h"

#include "client/common/sendMsg.h"

namespace game {

// Above every window whose input it blocks; out of the open list so that leaving a scene never
// closes it.
GAME_REGISTER_UI(UIGlobalMask, .resName = "uiGlobalMask", .uiLayerType = UILayerType::Fixed,
                 .singleton = true, .ignoreManage = true);

void UIGlobalMask::resourceLoaded(const OpenArgs& /*args*/) {
    gameTools::installMaskHooks();
    // Hidden from the moment the prefab is attached (not only from start, a frame later), so the
    // blocker never takes touches nobody asked it to.
    onHide();
}

void UIGlobalMask::onShow() {
    if (engine::GameObject* node = root()) node->setActive(true);
}

void UIGlobalMask::onHide() {
    if (engine::GameObject* node = root()) node->setActive(false);
}

bool UIGlobalMask::blocksInput() const {
    const engine::GameObject* node = root();
    return node && node->activeSelf();
}

}  // namespace game
