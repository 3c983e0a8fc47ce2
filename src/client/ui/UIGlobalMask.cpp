#include "client/ui/UIGlobalMask.h"

#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"

namespace game {

// Above every window whose input it blocks; out of the open list so that leaving a scene never
// closes it.
GAME_REGISTER_UI(UIGlobalMask, .resName = "uiGlobalMask", .uiLayerType = UILayerType::Fixed,
                 .singleton = true, .ignoreManage = true);

namespace {
std::shared_ptr<UIGlobalMask> inputBlocker() {
    return uiMgr->getUIAs<UIGlobalMask>("UIGlobalMask");
}

// The request wrapper below the windows (client/common/sendMsg.h) reaches the blocker through these.
const bool kInputBlockerSlots = SlotDefaults<MaskHooks>::add([](MaskHooks& hooks) {
    hooks.setInputEnable = [](bool enabled) {
        auto blocker = inputBlocker();
        if (!blocker) return false;
        if (enabled)
            blocker->onHide();
        else
            blocker->onShow();
        return true;
    };
    hooks.blockerBlocks = [] {
        auto blocker = inputBlocker();
        return blocker && blocker->blocksInput();
    };
});
}  // namespace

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
