#pragma once
// The request-wait mask: one window for the whole run (opened by the window manager's init, out
// of the open list). It counts the unique ids of the requests whose replies are pending and takes
// every touch while any is. It waits 10 s from the oldest request still unanswered (or from when
// it was last put up, if later), however many requests are sent meanwhile; 2 s into the wait a
// spinner turns; when the time runs out the first time in the run the mask gives way to a retry prompt
// (lang(30211)), and every later time it drops the pending ids and a prompt (lang(30212)) logs
// the player out.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <map>

namespace game {

class UIConnecting final : public UIBase {
public:
    static constexpr double kMaxTime = 10.0;
    // The spinner turns once timer falls below this (2 s into the wait).
    static constexpr double kSpinnerFrom = 8.0;
    static constexpr int kSpinFrames = 5;         // it turns on every 5th frame ...
    static constexpr float kSpinDegrees = 30.0f;  // ... by 30 degrees clockwise

    void resourceLoaded(const OpenArgs& args) override;
    void start(const OpenArgs& args) override;
    void onClear() override;

    // Counts a request on: its id once more, the mask shown; the wait restarts only when the mask
    // was hidden.
    void onShow(int uniqueId);
    // Counts a reply off; an id the mask does not hold is ignored. The last one hides the mask.
    void onHide(int uniqueId);
    // Per frame while showing: the countdown, the spinner and the time-outs.
    void onUpdate();
    // The first time-out of the run: hides, keeps the ids, shows the retry prompt.
    void timeOut();
    // Every later time-out: hides, drops the ids, shows the prompt that logs out.
    void logout();
    // The connection is gone, so no pending reply can come any more: hides and drops the ids at
    // once (no prompt: the connection callbacks show the player their own text).
    void connectionLost();
    // Back to the state of a run's start: no id counted, hidden, no time-out had yet. For a host
    // that plays many sessions in one process (the windows' fuzz target), where one session's
    // time-out must not decide which prompt the next one's shows.
    void startRunAgain();

    // Shown and taking every touch.
    bool blocksInput() const;
    // The requests still counted (every id's count added).
    int pendingCount() const;

    double timer = 0.0;
    double maxTime = kMaxTime;
    std::map<int, int> mapUniqueIds;  // unique id -> times counted on
    bool isShowing = false;
    bool isPopuped = false;  // set at the first time-out; never cleared in a run
    engine::GameObjectRef imgRotate;

private:
    // timer from the oldest pending request's send time or the last grant, whichever is later.
    void restartTimer();
    void setObjectVisible(bool visible);
    void hideAll();

    double clock_ = 0.0;            // frame time since the mask started ticking
    double grantedAt_ = 0.0;        // when the mask was last put up or granted more time
    std::map<int, double> sentAt_;  // unique id -> when it was first counted on
    bool retryPromptOpen_ = false;  // the first time-out's prompt waits for its button
};

}  // namespace game
