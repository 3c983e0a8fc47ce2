#pragma once
// The batch-use picker held in its slider: 1 .. the owned count (at most 10000), whole numbers.
// Opened by key with {item id, callback}. The use button plays the scale-out of nodeRoot, then
// hides the mask and calls callback(slider value), then the window closes; the close button
// closes the same way without calling back.

#include "client/ui/UIBase.h"
#include "client/ui/popup/popupArgs.h"

#include <cstdint>

namespace game {

class UIPopupItemUseBatch final : public UIBase {
public:
    static constexpr std::int64_t kMaxCount = 10000;

    void start(const OpenArgs& args) override;
    void onClear() override { itemBox_.reset(); }

    std::int64_t sid = 0;
    std::int64_t maxValue = 0;

private:
    void writeLabel(float value);
    void onSlider(float value);
    void onStep(float delta);
    void onUse(engine::GameObject& object);
    void onClose(engine::GameObject& object);

    PopupCountOnlyCallback callback_;
    UIBoxPtr itemBox_;
    bool closing_ = false;
};

}  // namespace game
