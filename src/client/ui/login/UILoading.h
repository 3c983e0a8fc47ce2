#pragma once
// The loading window: runs a scene's preload list between the login and the entry of the main
// city. Every request leaves at once (no wait mask); each reply with result 0 runs its entry's
// callback and adds a step; once every reply is in, the list's windows load in the background,
// each adding a step when the window manager has made it. The bar follows the steps at 6 a
// second and, once full, the scene is entered and the window closes. A lost login closes it and
// leads back to the login scene with lang(30268).
//
// Decisions where the run could hang:
// - Only the list's own windows count as loaded steps: the window manager's PreLoadCallBack is
//   counted while one of them is still awaited and it has become open, so a toast or popup made
//   during the run adds nothing, and the windows open only when every reply is in.
// - A list window that cannot be opened (no such window, a lost load) counts as done (logged),
//   so a missing window never holds the bar.
// - A request refused (non-zero result, the common error toast) or unanswered keeps the run from
//   finishing; after kPreloadTimeout seconds without the run completing the window closes and
//   leads back to the login scene with lang(30268), as for a lost login.

#include "client/scene/PreLoadInfo.h"
#include "client/ui/UIBase.h"

#include <set>
#include <string>

namespace game {

class UILoading final : public UIBase {
public:
    static constexpr double kStepsPerSecond = 6.0;
    static constexpr double kPreloadTimeout = 30.0;

    void start(const OpenArgs& args) override;
    void onClear() override;

    int curProgress() const { return curProgress_; }
    int messageCount() const { return messageCount_; }
    float barValue() const;
    float barMax() const;

private:
    void tick();
    void onMessageDone();
    void onWindowLoaded(const EventParams& params);
    void openWindows();
    void giveUp();

    PreLoadList preLoadList_;
    int messageCount_ = 0;
    int messagesIn_ = 0;
    int curProgress_ = 0;
    int maxValue_ = 0;
    double elapsed_ = 0.0;
    bool windowsOpened_ = false;
    bool finished_ = false;
    std::set<std::string> awaitedWindows_;
};

}  // namespace game
