#pragma once
// The main-line task panel over the residence: the current task's number and name, its
// description, progress and rewards, and a go button (unfinished), a claim button (done) or the
// finished effect (the chain's last task claimed). The residence hosts it by key:
//     uiMgr->openUIWith("UIZhuxianrenwu", true, std::weak_ptr<MainTaskPanelHost>(house));
// and implements MainTaskPanelHost, whose two calls the panel makes after a claim. The panel
// redraws at its start, after its claim and on MainTask_Refresh (push 30013).

#include "client/ui/UIBase.h"
#include "platform/engine/Context.h"

#include <memory>
#include <vector>

namespace game {

// What the panel asks of the window it was opened over (the residence).
class MainTaskPanelHost {
public:
    virtual ~MainTaskPanelHost() = default;
    // The task finger shows while this timer (seconds) is above 0.
    virtual void setMainTaskFingerTimer(double seconds) = 0;
    // Redraws the main-task bar from the store.
    virtual void refreshMainTaskBar() = 0;
};

struct MainTaskPanelGlobals {
    bool zhuxianWindowOpened = false;  // from the panel's start until it is cleared
};
inline constexpr engine::Singleton<MainTaskPanelGlobals> mainTaskPanelGlobals{};

class UIZhuxianrenwu final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The go button of a main-task kind; true when the panel closes after it.
    static bool jump(int kind, std::int32_t needTarget);
    // Closes every open panel (the windows a go button leads to call it when they start).
    static void closeAll();

private:
    void redraw();
    void onClaim(engine::GameObject& object);

    std::weak_ptr<MainTaskPanelHost> host_;
    std::vector<UIBoxPtr> awardBoxes_;
};

}  // namespace game
