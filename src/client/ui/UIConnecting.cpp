#include "client/ui/UIConnecting.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"

#include <algorithm>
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
    // A request sent while the mask already waits does not restart the wait: a window that polls
    // with the mask would otherwise keep a lost reply from ever timing out.
    ++mapUniqueIds[uniqueId];
    sentAt_.emplace(uniqueId, clock_);
    // While the retry prompt is up, a window's poll is counted but does not put the mask over the
    // prompt: its button decides whether to wait again.
    if (retryPromptOpen_) return;
    if (!isShowing) grantedAt_ = clock_;
    isShowing = true;
    setObjectVisible(true);
    restartTimer();
}

void UIConnecting::onHide(int uniqueId) {
    auto it = mapUniqueIds.find(uniqueId);
    if (it == mapUniqueIds.end()) return;  // heartbeats, preloads, replies after the ids were dropped
    if (--it->second <= 0) {
        mapUniqueIds.erase(it);
        sentAt_.erase(uniqueId);
    }
    if (mapUniqueIds.empty())
        hideAll();
    else
        restartTimer();  // the oldest may have been answered: the next oldest sets the wait
}

void UIConnecting::restartTimer() {
    if (!isShowing) return;
    // The wait runs from the oldest request still unanswered, or from when the mask was last put
    // up (from hidden, or by the retry prompt's button), whichever is later.
    double oldest = clock_;
    for (const auto& entry : mapUniqueIds) {
        auto sent = sentAt_.find(entry.first);
        if (sent != sentAt_.end() && sent->second < oldest) oldest = sent->second;
    }
    timer = maxTime - (clock_ - std::max(oldest, grantedAt_));
}

void UIConnecting::onUpdate() {
    clock_ += engine::frameClock->deltaTime();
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
    retryPromptOpen_ = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::showSingleConfirm(lang(30211), [weak] {
        auto self = std::static_pointer_cast<UIConnecting>(weak.lock());
        if (!self) return;
        self->retryPromptOpen_ = false;
        if (self->mapUniqueIds.empty()) {
            self->timer = 0;
            self->isShowing = false;
            self->setObjectVisible(false);
        } else {
            self->isShowing = true;
            self->setObjectVisible(true);
            self->grantedAt_ = self->clock_;
            self->timer = self->maxTime;
        }
    });
}

void UIConnecting::logout() {
    retryPromptOpen_ = false;
    timer = 0;
    isShowing = false;
    setObjectVisible(false);
    mapUniqueIds.clear();  // the dispatcher's pending listeners stay
    sentAt_.clear();
    gameTools::showSingleConfirm(lang(30212), [] {
        gameDataManager->isLoggedIn = false;
        gameTools::logInfo("request-wait mask: the publisher SDK logs out (forced)");
        sdkMgr->logout(true);
    });
}

void UIConnecting::connectionLost() {
    mapUniqueIds.clear();  // the dispatcher's pending listeners stay
    sentAt_.clear();
    hideAll();
}

void UIConnecting::startRunAgain() {
    connectionLost();
    isPopuped = false;
    clock_ = 0.0;
    grantedAt_ = 0.0;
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
    retryPromptOpen_ = false;
    timer = 0;
    isShowing = false;
    setObjectVisible(false);
    if (engine::GameObject* spinner = imgRotate.get()) spinner->setActive(false);
}

}  // namespace game
