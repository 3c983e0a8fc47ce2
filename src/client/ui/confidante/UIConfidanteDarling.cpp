/*
 * Plays a timed scene for one confidante, drawing what start is given and then moving it frame by
 * frame. start resets the timers, draws the opening state with the portrait and the bubble parts
 * transparent, and registers update. update drives three clocks that run side by side: the delay
 * of the intimacy text, the portrait's fade-in and the countdown to the cross-fade. done_ joins
 * the parts: update sets it when the scene ends, and the close click is ignored until then. What
 * follows the visit happens in onClear, from the args_ kept since start.
 */
#include "client/ui/confidante/UIConfidanteDarling.h"

#include "client/ui/confidante/UIConfidanteList.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "platform/engine/Clock.h"

#include <algorithm>
#include <random>

namespace game {

GAME_REGISTER_UI(UIConfidanteDarling, .resName = "uiChongxing");

namespace {

constexpr const char* kPortrait = "imgPortrait";
constexpr const char* kStrip = "imgStrip";
constexpr const char* kBubble = "imgBubble";
constexpr const char* kBubbleText = "imgBubble/txtBubble";

}  // namespace

void UIConfidanteDarling::start(const OpenArgs& args) {
    args_ = {};
    if (!args.empty())
        if (const auto* a = std::any_cast<DarlingArgs>(&args.front())) args_ = *a;
    const config::Row* row = t_confidante[args_.sid];
    if (!row)
        gameTools::logError("UIConfidanteDarling: confidante " + std::to_string(args_.sid) + " has no row");

    if (row) audioMgr->playSound(row->getText("sounds"), true);
    countdown_ = kCountdown;
    done_ = false;
    addClickByPath("btnClose", &UIConfidanteDarling::onCloseClicked);

    // A confidante without lines (or without a row) shows an empty bubble.
    std::string line;
    if (row) {
        const config::NumList dialogue = row->getNumList("dialogue");
        if (!dialogue.empty()) {
            // The distribution includes both ends, so three lines give picks 0 to 2. The empty
            // check above is needed, since size() - 1 would wrap round on an empty list.
            std::uniform_int_distribution<std::size_t> pick(0, dialogue.size() - 1);
            line = lang(dialogue.intAt(pick(gameDataManager->random)));
        }
    }
    confidanteView::setText(*this, kBubbleText, line);
    confidanteView::setText(*this, "txtName", confidanteView::nameOf(args_.sid));
    const confidanteView::Look look = confidanteView::lookOf(args_.sid);
    confidanteView::setLargeImage(*this, kPortrait, look.bsxImg);
    confidanteView::setAlpha(*this, kPortrait, 0);
    fadeInLeft_ = kFadeIn;
    confidanteView::setLargeImage(*this, kStrip, look.stripImg);
    for (const char* path : {kStrip, kBubble, kBubbleText}) confidanteView::setAlpha(*this, path, 0);

    if (args_.exp > 0) uiPopupTextAward::showWithStr(lang(30197, static_cast<std::int64_t>(args_.exp)));
    // Waits half a second after the experience text, so the two don't start together; -1 means no
    // text is due.
    intimacyTextIn_ = args_.intimacy > 0 ? kIntimacyDelay : -1;

    startTick(&UIConfidanteDarling::update);
    guideFlags->chongxingHongyanWindowClosed = false;
}

void UIConfidanteDarling::update() {
    const double dt = engine::frameClock->deltaTime();
    // Runs ahead of the done_ check, so a waiting text isn't tied to the scene's end.
    if (intimacyTextIn_ >= 0) {
        intimacyTextIn_ -= dt;
        if (intimacyTextIn_ < 0)
            uiPopupTextAward::showWithStr(lang(30198, static_cast<std::int64_t>(args_.intimacy)));
    }
    if (done_) return;
    // The fade-in writes the portrait's opacity until it ends at 2.5 s; the cross-fade from the
    // 2-second mark lowers whatever opacity the portrait has in that frame.
    if (fadeInLeft_ > 0) {
        fadeInLeft_ -= dt;
        confidanteView::setAlpha(*this, kPortrait,
                                 static_cast<float>(std::clamp(1.0 - fadeInLeft_ / kFadeIn, 0.0, 1.0)));
    }
    countdown_ -= dt;
    if (countdown_ >= 0) return;
    if (gameDataManager->isShieldWifeStrip) {
        done_ = true;
        return;
    }
    // The cross-fade moves opacity one whole unit a second, from what the fade-in reached.
    const float portrait = confidanteView::alphaOf(*this, kPortrait) - static_cast<float>(dt);
    // The bubble parts rise from 0 at the 2-second mark and are full at about 3 s. The portrait is
    // rewritten by the fade-in until 2.5 s, falls from 1 after that and reaches 0 at about 3.5 s,
    // which is when done_ is set.
    const float bubble = std::min(1.0f, confidanteView::alphaOf(*this, kBubbleText) + static_cast<float>(dt));
    confidanteView::setAlpha(*this, kPortrait, std::max(0.0f, portrait));
    for (const char* path : {kBubbleText, kBubble, kStrip}) confidanteView::setAlpha(*this, path, bubble);
    if (portrait <= 0) done_ = true;
}

void UIConfidanteDarling::onCloseClicked(engine::GameObject& /*object*/) {
    if (!done_) return;
    uiMgr->closeUIConfig("UIConfidanteDarling");
    UIConfidanteList::initOpen();
}

void UIConfidanteDarling::onClear() {
    // With an empty showNewChild hook only the notice is skipped: a log line is written and the
    // flag below is still set.
    if (args_.child) {
        if (confidanteHooks->showNewChild)
            confidanteHooks->showNewChild(*args_.child);
        else
            gameTools::logInfo("UIConfidanteDarling: the new-child notice is not in this client");
    }
    guideFlags->chongxingHongyanWindowClosed = true;
}

}  // namespace game
