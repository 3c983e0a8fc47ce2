/*
 * Runs a preload list and moves a progress bar until the scene can be entered. start copies the
 * list and sends its message entries; their replies go through onMessageDone, and the last one
 * triggers openWindows, which loads the window entries. Both kinds of work raise curProgress_,
 * while tick moves the bar after it and decides how the run ends: loadCompleted once the bar is
 * full, giveUp on a lost login or a timeout. openWindows, onWindowLoaded and tick share the set of
 * awaited names, and a step is added only as a name is erased, so one awaited window never counts
 * twice.
 */
#include "client/ui/login/UILoading.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/levelManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/login/loginBackground.h"
#include "client/ui/login/loginUiState.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/host/CGameUtil.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UILoading, .resName = "uiLoading");

void UILoading::start(const OpenArgs& args) {
    // 1. background, by the login window's rule
    if (auto* bg = getCom<engine::Image>("imgBg")) setLoginBackground(*this, *bg);

    // 2. the list; the window-made event
    preLoadList_.clear();
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The list then
    // stays empty, and an empty run counts as complete on the first tick with a login.
    if (!args.empty()) {
        if (const auto* list = std::any_cast<PreLoadList>(&args[0]))
            preLoadList_ = *list;
        else
            gameTools::logError("UILoading opened without a preload list");
    }
    registerEvent(EventType::PreLoadCallBack, &UILoading::onWindowLoaded);

    // 3. initial state
    curProgress_ = 0;
    messagesIn_ = 0;
    elapsed_ = 0.0;
    windowsOpened_ = false;
    finished_ = false;
    awaitedWindows_.clear();
    messageCount_ = static_cast<int>(std::count_if(preLoadList_.begin(), preLoadList_.end(),
                                                   [](const PreLoadInfo& e) { return e.isMessage(); }));
    maxValue_ = static_cast<int>(preLoadList_.size());
    if (auto* bar = getCom<engine::Slider>("slider")) {
        bar->setRange(0.0f, static_cast<float>(maxValue_));
        bar->setValueWithoutNotify(0.0f);
    }
    if (auto* title = getCom<engine::Text>("txtTitle")) title->text = lang(30539);
    if (auto* tip = getCom<engine::Text>("txtTip")) {
        const auto ids = dataConfigMgr::getGlobalInts(15);
        if (!ids.empty()) {
            // Both bounds are inclusive, hence size() - 1: three ids give 0 to 2. The empty check
            // keeps the subtraction from wrapping round.
            const auto pick =
                std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(gameDataManager->random);
            tip->text = lang(ids[pick]);
        }
    }

    // 4. the per-frame update, then every request at once
    startTick(&UILoading::tick);
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The counters and messageCount_ must be set before the first send, because onMessageDone
    // compares against them.
    for (const PreLoadInfo& entry : preLoadList_) {
        if (!entry.isMessage()) continue;
        // A reply may come after the window has closed or gone, so the callback holds a weak
        // pointer and counts nothing unless the window is still open.
        entry.send([weak] {
            if (auto self = std::static_pointer_cast<UILoading>(weak.lock()); self && self->isOpen())
                self->onMessageDone();
        });
    }
    if (messageCount_ == 0) openWindows();
}

void UILoading::onClear() {
    awaitedWindows_.clear();
}

float UILoading::barValue() const {
    auto* self = const_cast<UILoading*>(this);
    auto* bar = self->getObj("slider") ? self->getObj("slider")->getComponent<engine::Slider>() : nullptr;
    return bar ? bar->value() : 0.0f;
}

float UILoading::barMax() const {
    return static_cast<float>(maxValue_);
}

void UILoading::onMessageDone() {
    ++messagesIn_;
    curProgress_ = std::min(curProgress_ + 1, maxValue_);
    if (messagesIn_ == messageCount_) openWindows();
}

void UILoading::openWindows() {
    if (windowsOpened_) return;
    windowsOpened_ = true;
    // All names go in before the first openUI, so a window made during that call is already
    // awaited when its event arrives.
    for (const PreLoadInfo& entry : preLoadList_) {
        if (entry.isMessage()) continue;
        awaitedWindows_.insert(entry.assetName);
    }
    for (const PreLoadInfo& entry : preLoadList_) {
        if (entry.isMessage()) continue;
        if (!uiMgr->openUI(entry.assetName, false) && !uiMgr->isLoading(entry.assetName)) {
            // Not opened and not loading (no such window, refused): nothing will report it.
            gameTools::logError("preload: window " + entry.assetName +
                                " could not be opened; counted as done");
            // erase returns 0 when the name is already gone, and then no second step is added.
            if (awaitedWindows_.erase(entry.assetName)) curProgress_ = std::min(curProgress_ + 1, maxValue_);
        }
    }
}

void UILoading::onWindowLoaded(const EventParams& /*params*/) {
    // The event names no window: count the awaited list windows that have become open.
    for (auto it = awaitedWindows_.begin(); it != awaitedWindows_.end();) {
        if (uiMgr->findWindow(*it)) {
            curProgress_ = std::min(curProgress_ + 1, maxValue_);
            it = awaitedWindows_.erase(it);
        } else {
            ++it;
        }
    }
}

void UILoading::giveUp() {
    // Set before closing, so a later tick returns at once and does not ask for the scene switch
    // again.
    finished_ = true;
    closeSelf();
    gameTools::switchToLoginScene(lang(30268));
}

void UILoading::tick() {
    if (finished_) return;
    if (!gameDataManager->isLoggedIn) {
        giveUp();
        return;
    }
    const double dt = engine::frameClock->deltaTime();
    elapsed_ += dt;
    // A window whose load was lost never reports: count it once the resource manager has let go.
    if (windowsOpened_) {
        for (auto it = awaitedWindows_.begin(); it != awaitedWindows_.end();) {
            if (!uiMgr->isLoading(*it) && !uiMgr->findWindow(*it)) {
                // The name is logged before the erase, which destroys the string that the iterator
                // points to.
                gameTools::logError("preload: window " + *it + " did not load; counted as done");
                curProgress_ = std::min(curProgress_ + 1, maxValue_);
                it = awaitedWindows_.erase(it);
            } else {
                ++it;
            }
        }
    }
    auto* bar = getCom<engine::Slider>("slider");
    const float value = bar ? bar->value() : 0.0f;
    // At 6 steps a second, a frame of 0.05 s moves the bar by 0.3. The cap at maxValue_ keeps it
    // inside the slider's range.
    if (value < static_cast<float>(curProgress_)) {
        if (bar)
            bar->setValueWithoutNotify(
                std::min(value + static_cast<float>(dt * kStepsPerSecond), static_cast<float>(maxValue_)));
    } else if (value >= static_cast<float>(maxValue_)) {
        finished_ = true;
        levelMgr->loadCompleted();
        ++loginUiState->mainCityEntries;
        closeSelf();
        return;
    }
    // Tested after the completion branch, so a bar that is already full still enters the scene in
    // the frame that passes the limit.
    if (elapsed_ > kPreloadTimeout) {
        gameTools::logError("preload: the run did not complete in time (" + std::to_string(curProgress_) +
                            " of " + std::to_string(maxValue_) + " steps)");
        giveUp();
    }
}

}  // namespace game
