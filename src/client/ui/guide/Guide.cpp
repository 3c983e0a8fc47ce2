/*
 * Moves one guide step through its statuses: check() makes at most one transition per call, and
 * update() repeats it until a status has to wait. The constructor parses a table row into entry
 * lists, and their commands run later through the shared CommandData. The overlay hears of each
 * transition through onStatus, unless the step's type is Empty. Two waits end from outside: the
 * story's close callback clears dialogOpen, and the driver clears waitingClick on a click.
 */
#include "client/ui/guide/Guide.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/framework/UIConfig.h"
#include "client/framework/uiManager.h"
#include "client/ui/UIGuide.h"
#include "client/ui/guide/GuideData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"

#include <functional>

namespace game {

namespace {

constexpr std::string_view kStoryPlayer = "UIJuqing";

std::vector<double> numbers(const config::NumList& list) {
    return std::vector<double>(list.begin(), list.end());
}

double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

std::shared_ptr<UIGuide> overlay() {
    return uiMgr->getUIAs<UIGuide>("UIGuide");
}

}  // namespace

// Keeps a plain pointer to commands, so the registry must outlive the step.
Guide::Guide(const config::Row& row, const CommandData& commands) : commands_(&commands) {
    sid = static_cast<int>(row.getInt("sid"));
    type = static_cast<GuideType>(row.getInt("type"));
    alpha = static_cast<int>(row.getInt("alpha"));
    window = std::string(row.getText("window"));
    dialog = static_cast<int>(row.getInt("dialog"));
    // The table holds milliseconds: 1500 becomes 1.5 seconds.
    delay = row.getNumber("delay") / 1000.0;
    if (!window.empty() && !UIConfig->find(window)) throw GuideError(lang(30381) + window);
    last = guideSidList(numbers(row.getNumList("last")));
    next = guideSidList(numbers(row.getNumList("next")));
    save = guideSidList(numbers(row.getNumList("save")));
    openCondition = parseGuideEntries(row.getText("openCondition"), commands, window);
    closeCondition = parseGuideEntries(row.getText("closeCondition"), commands, window);
    operation = parseGuideEntries(row.getText("operation"), commands, window);
    holes = parseGuideHoles(row.getText("holes"));
    targets = parseGuideTargets(row.getText("targets"));
    const std::vector<double> tipNumbers = numbers(row.getNumList("tips"));
    // A list of just -1 means no tip; tips then stays unset.
    if (!(tipNumbers.size() == 1 && tipNumbers[0] == -1)) tips = parseGuideTip(tipNumbers);
    // Without holes there is no control to click, so such a step waits for its story to close
    // instead.
    fullDialog = holes.empty();
}

void Guide::update() {
    while (check()) {
    }
}

// An empty list holds. Testing stops at the first failure, and order matters because the one-shot
// commands clear their flag when they are tested.
bool Guide::conditionsHold(const std::vector<GuideEntry>& entries) const {
    for (const GuideEntry& entry : entries)
        if (!commands_->check(entry.id, entry.args)) return false;
    return true;
}

// A sid in last that has no step blocks this one, just like an unfinished step.
bool Guide::prerequisitesComplete() const {
    for (int sid : last) {
        const auto it = guideData->guides.find(sid);
        if (it == guideData->guides.end() || !it->second->isFinish()) return false;
    }
    return true;
}

void Guide::openStory() {
    // Set before openUI, so a close reported while the story is still opening is not overwritten.
    dialogOpen = true;
    storyStarted = true;
    std::weak_ptr<Guide> weak = weak_from_this();
    std::function<void()> onClose = [weak] {
        if (auto self = weak.lock()) self->dialogOpen = false;
    };
    auto story =
        uiMgr->openUI(kStoryPlayer, true, makeArgs(dialog, std::move(onClose), fullDialog, false, false));
    if (!story) {
        // No story player came up (none registered, or one is playing already): its close would
        // never clear the flag, and a full-dialog step would wait for it for ever.
        gameTools::logError("guide " + std::to_string(sid) + ": story " + std::to_string(dialog) +
                            " did not open; the step goes on without it");
        dialogOpen = false;
    }
}

// Called again on every update while the step is in Delay, hence the storyStarted test: the story
// must open once although the mask is requested on each pass.
bool Guide::leaveDelay() {
    if (delay > 0 && now() - delayTime < delay) return false;
    if (usesOverlay())
        if (auto o = overlay()) o->showMask(*this);
    if (dialog >= 0) {
        if (!storyStarted) openStory();
    } else {
        dialogOpen = false;
    }
    if (usesOverlay()) {
        // The story is already open at this point, so it can play while the target window is still
        // starting.
        const auto open = uiMgr->isUIConfigExistOpenList(window);
        if (open.empty() || !open.front().first->_started) {
            gameTools::logInfo("waiting guide target window delay for" + window);
            return false;
        }
    }
    return true;
}

bool Guide::check() {
    switch (status) {
        case GuideStatus::Enable:
            if (!prerequisitesComplete() || !conditionsHold(openCondition)) return false;
            // The overlay receives the step before its first onStatus call.
            showWindow();
            gameTools::logInfo("guide:" + std::to_string(sid));
            onStatus(GuideStatus::Active);
            return true;
        case GuideStatus::Active:
            delayTime = delay > 0 ? now() : 0;
            onStatus(GuideStatus::Delay);
            return true;
        case GuideStatus::Delay:
            if (!leaveDelay()) return false;
            onStatus(GuideStatus::Dialog);
            return true;
        case GuideStatus::Dialog:
            if (fullDialog && dialogOpen) return false;
            // A full-dialog step passes Click at once; one with holes leaves its story open and
            // waits for the click.
            waitingClick = !fullDialog;
            onStatus(GuideStatus::Click);
            return true;
        case GuideStatus::Click:
            if (waitingClick) return false;
            // The click has come, so a story still on screen is closed before the close conditions
            // are tested.
            if (!holes.empty() && dialog >= 0 && !uiMgr->isUIConfigExistOpenList(kStoryPlayer).empty())
                uiMgr->closeUIConfig(kStoryPlayer);
            onStatus(GuideStatus::Check);
            return true;
        case GuideStatus::Check:
            if (!conditionsHold(closeCondition)) return false;
            // Saves the sids listed in save, which need not include this step's own.
            if (!save.empty()) guideData->saveStatus(save);
            onStatus(GuideStatus::Operation);
            return true;
        case GuideStatus::Operation:
            for (const GuideEntry& entry : operation) commands_->execute(entry.id, entry.args);
            onStatus(GuideStatus::Complete);
            hideWindow();
            return true;
        case GuideStatus::Complete:
            return false;
    }
    return false;
}

void Guide::onStatus(GuideStatus newStatus) {
    // Stored first, so the overlay already sees the new status on the step.
    status = newStatus;
    if (!usesOverlay()) return;
    if (auto o = overlay()) o->onStatus(*this, newStatus);
}

void Guide::showWindow() {
    if (!usesOverlay()) return;
    if (auto o = overlay()) o->show(shared_from_this());
}

void Guide::hideWindow() {
    if (auto o = overlay()) o->hide();
}

}  // namespace game
