#include "client/ui/UIConnecting.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"

#include <cmath>
#include <memory>

namespace game {

// Above every window whose input it blocks; out of the open list so that leaving a scene never
// closes it.
GAME_REGISTER_UI(UIConnecting, .resName = "uiConnecting", .uiLayerType = UILayerType::Fixed,
                 .singleton = true, .ignoreManage = true);

namespace {
std::shared_ptr<UIConnecting> requestWaitMask() {
    return uiMgr->getUIAs<UIConnecting>("UIConnecting");
}

// The request wrapper below the windows (client/common/sendMsg.h) reaches the mask through these.
const bool kRequestWaitMaskSlots = SlotDefaults<MaskHooks>::add([](MaskHooks& hooks) {
    hooks.countOn = [](int uniqueId) {
        auto mask = requestWaitMask();
        if (mask) mask->onShow(uniqueId);
        return mask != nullptr;
    };
    hooks.countOff = [](int uniqueId) {
        auto mask = requestWaitMask();
        if (mask) mask->onHide(uniqueId);
        return mask != nullptr;
    };
    hooks.dropAll = [] {
        auto mask = requestWaitMask();
        if (mask) mask->connectionLost();
        return mask != nullptr;
    };
    hooks.waitMaskBlocks = [] {
        auto mask = requestWaitMask();
        return mask && mask->blocksInput();
    };
});
}  // namespace

void UIConnecting::resourceLoaded(const OpenArgs& /*args*/) {
    gameTools::installMaskHooks();
    // Requests counted before the prefab came keep the mask up.
    isShowing = !mapUniqueIds.empty();
    setObjectVisible(isShowing);
}

void UIConnecting::start(const OpenArgs& /*args*/) {
    engine::Image* spinner = getCom<engine::Image>("imgRotate");  // a missing node is logged
    imgRotate = spinner ? spinner->gameObject().ref() : engine::GameObjectRef{};
    // The state stays as resourceLoaded left it (the ids counted meanwhile included).
    isShowing = !mapUniqueIds.empty();
    setObjectVisible(isShowing);
    startTick(&UIConnecting::onUpdate);
}

void UIConnecting::onClear() {
    isShowing = false;
}

void UIConnecting::onShow(int uniqueId) {
    timer = maxTime;
    ++mapUniqueIds[uniqueId];
    isShowing = true;
    setObjectVisible(true);
}

void UIConnecting::onHide(int uniqueId) {
    auto it = mapUniqueIds.find(uniqueId);
    if (it == mapUniqueIds.end()) return;  // heartbeats, preloads, replies after the ids were dropped
    if (--it->second <= 0) mapUniqueIds.erase(it);
    if (mapUniqueIds.empty()) hideAll();
}

void UIConnecting::onUpdate() {
    if (!isShowing) return;
    timer -= engine::frameClock->deltaTime();
    if (timer < kSpinnerFrom) {
        if (engine::GameObject* spinner = imgRotate.get()) {
            spinner->setActive(true);
            if (engine::frameLoop->frameCount() % kSpinFrames == 0) {
                engine::Vec3 r = spinner->rotation();
                r.z = std::fmod(r.z - kSpinDegrees, 360.0f);  // clockwise
                spinner->setRotation(r);
            }
        }
    }
    if (timer < 0) {
        if (isPopuped)
            logout();
        else
            timeOut();
    }
}

void UIConnecting::timeOut() {
    isShowing = false;
    setObjectVisible(false);
    isPopuped = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::showSingleConfirm(lang(30211), [weak] {
        auto self = std::static_pointer_cast<UIConnecting>(weak.lock());
        if (!self) return;
        if (self->mapUniqueIds.empty()) {
            self->timer = 0;
            self->isShowing = false;
            self->setObjectVisible(false);
        } else {
            self->isShowing = true;
            self->setObjectVisible(true);
            self->timer = self->maxTime;
        }
    });
}

void UIConnecting::logout() {
    timer = 0;
    isShowing = false;
    setObjectVisible(false);
    mapUniqueIds.clear();  // the dispatcher's pending listeners stay
    gameTools::showSingleConfirm(lang(30212), [] {
        gameDataManager->isLoggedIn = false;
        gameTools::logInfo("request-wait mask: the publisher SDK logs out (forced)");
        sdkMgr->logout(true);
    });
}

void UIConnecting::connectionLost() {
    mapUniqueIds.clear();  // the dispatcher's pending listeners stay
    hideAll();
}

bool UIConnecting::blocksInput() const {
    const engine::GameObject* node = root();
    return isShowing && node && node->activeSelf();
}

int UIConnecting::pendingCount() const {
    int n = 0;
    for (const auto& [id, count] : mapUniqueIds) n += count;
    return n;
}

void UIConnecting::setObjectVisible(bool visible) {
    if (engine::GameObject* node = root()) node->setActive(visible);
}

void UIConnecting::hideAll() {
    timer = 0;
    isShowing = false;
    setObjectVisible(false);
    if (engine::GameObject* spinner = imgRotate.get()) spinner->setActive(false);
}

}  // namespace game
