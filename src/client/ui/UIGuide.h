#pragma once
// The new-player guide's overlay: opened by the window manager at start and never closed, it draws
// the current guide step over the windows. A click layer takes the clicks nothing else takes, the
// mask layer dims the screen except for holes over the step's controls (with a border around each
// hole), the step's target controls are lifted above the mask with a pointing arrow, a tip box
// explains, and the input-block layer swallows every click during a step's delay. The step drives
// it through show, onStatus and hide; the driver passes it the clicks.
//
// Hole rectangles and border positions share one convention: anchored positions under the
// overlay's full-screen "layer2/nodeDynamic" holder, which sits at the overlay's origin.

#include "client/ui/UIBase.h"
#include "client/ui/guide/Guide.h"

#include <memory>

namespace host {
class UIImage;
}

namespace game {

class UIGuide final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override {}

    // Takes the step when none is shown (otherwise ignored).
    void show(const GuidePtr& step);
    // Lays the shown step's holes, borders, lifted targets, arrows and tip out.
    void showInfos();
    // Removes what the shown step laid out, returns its lifted controls and switches every layer
    // off. Nothing when no step is shown.
    void hide();
    // The status of `step` changed (ignored for a step that is not the shown one).
    void onStatus(const Guide& step, GuideStatus status);
    // The step's delay has passed: the mask layer comes on.
    void showMask(const Guide& step);
    void onClickLayer(engine::GameObject& node);
    void onClickButton(engine::GameObject* node);
    // The click and mask layers: a click on them is no click on a control.
    bool isOwnLayer(const engine::GameObject& node) const;

    bool isShown() const { return opened; }
    const GuidePtr& shownStep() const { return guide; }
    host::UIImage* mask() const;

    GuidePtr guide;
    bool opened = false;
    engine::GameObjectRef layer1, layer2, layer3;

private:
    void clearLifted();
    engine::GameObjectRef nodeTips_, txtDesc_, arrow_, borderStatic_, borderDynamic_, generate_, buttons_;
};

}  // namespace game
