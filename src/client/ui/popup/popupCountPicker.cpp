/*
 * Keeps one count in step with a slider, two step buttons and a label. The handlers change
 * currentCount freely and then call updateCountLabel, which clamps it, so the limits are applied
 * in one place. maxCount has to be set before setUp, which draws the label and the slider range
 * from it. Confirm and close share closing_, so the first of them to run settles the window and
 * later taps do nothing.
 */
#include "client/ui/popup/popupCountPicker.h"

#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"

#include <cmath>

namespace game {

namespace {
constexpr const char* kSlider = "nodeRoot/sliderPiLiang";
constexpr const char* kBuyTitle =
    "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>批量购买</outline></gradient>";
}  // namespace

namespace countPicker {

std::int64_t clampCount(std::int64_t count, std::int64_t maxCount) {
    if (count > maxCount) count = maxCount;
    if (count < 1) count = 1;
    return count;
}

std::int64_t roundSlider(double value) {
    const double rounded = std::floor(value + 0.5);
    // The negated test also catches NaN; it has to come before the cast, which is undefined beyond
    // the 64-bit range.
    if (!(rounded > -9.2e18 && rounded < 9.2e18)) return 0;
    return static_cast<std::int64_t>(rounded);
}

// The limit replaces countRemain instead of being combined with it: 3 remaining with a limit of 20
// gives 20, and 50000 remaining without a limit gives 10000. Zero and negative results pass
// through.
std::int64_t goodsMaxCount(std::int64_t countRemain, std::optional<std::int64_t> limit) {
    const std::int64_t most = limit ? *limit : countRemain;
    return most > kMaxBuy ? kMaxBuy : most;
}

}  // namespace countPicker

void PopupCountPicker::setUp(bool buyWording) {
    // An instance set up a second time would otherwise ignore confirm and close.
    closing_ = false;
    currentCount = 1;
    if (engine::GameObject* slider = requireObj(*this, kSlider)) {
        getCom<engine::Slider>(kSlider);
        addSliderValueChange(slider, [this](float v) { onSlider(v); });
    }
    if (auto* title = getCom<engine::Text>("nodeRoot/nodePiLiangTiShiDiBan/txtTitle"))
        title->text = buyWording ? kBuyTitle : countPicker::kUseTitle;
    if (auto* label = getCom<engine::Text>("nodeRoot/btnShiYong/txtShiYong"))
        label->text = buyWording ? "购买" : "使用";
    updateCountLabel(true);
    addClickByPath("nodeRoot/btnShiYong", &PopupCountPicker::onConfirm);
    addClickByPath("nodeRoot/btnClose", &PopupCountPicker::onClose);
    addClickByPath("nodeRoot/btnJia", &PopupCountPicker::onPlus);
    addClickByPath("nodeRoot/btnJian", &PopupCountPicker::onMinus);
}

void PopupCountPicker::writeItemTexts(std::int64_t itemSid) {
    const ItemRecord* item = itemData->get(static_cast<std::int32_t>(itemSid));
    if (auto* name = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtDaoJuMingCheng"))
        name->text = item ? item->name : "";
    if (auto* desc = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtDaoJuMiaoShu"))
        desc->text = item ? item->desc : "";
}

void PopupCountPicker::updateCountLabel(bool bIsUpdateValue) {
    currentCount = countPicker::clampCount(currentCount, maxCount);
    if (auto* label = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtShuLiang"))
        label->text = std::to_string(currentCount) + " / " + std::to_string(maxCount);
    if (auto* slider = getCom<engine::Slider>(kSlider)) {
        // Without notifying: the slider's own handler would only write the same count again.
        const float keep = slider->value();
        slider->setRange(0.0f, static_cast<float>(maxCount));
        // keep was read before the range changed, so without bIsUpdateValue the handle goes back
        // to where the player left it.
        slider->setValueWithoutNotify(bIsUpdateValue ? static_cast<float>(currentCount) : keep);
    }
}

void PopupCountPicker::onSlider(float value) {
    currentCount = countPicker::roundSlider(value);
    // Below 1 the handle is moved to the clamped count: 0.3 rounds to 0, is lifted to 1, and the
    // slider jumps to 1. From 1 up the handle stays under the finger: 2.6 shows a count of 3 while
    // the slider remains at 2.6.
    updateCountLabel(value < 1.0f);
}

void PopupCountPicker::onPlus(engine::GameObject& /*object*/) {
    // May pass the limit for a moment: at 10 of 10 it becomes 11, and updateCountLabel brings it
    // back to 10.
    ++currentCount;
    updateCountLabel(true);
}

void PopupCountPicker::onMinus(engine::GameObject& /*object*/) {
    --currentCount;
    updateCountLabel(true);
}

void PopupCountPicker::onConfirm(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    // Callback first, then the close: the caller may read the picker while it sends.
    if (confirmCallback) {
        // Called through a copy, so the running function stays alive if the callback replaces or
        // clears confirmCallback.
        PopupCountCallback callback = confirmCallback;
        callback(confirmTable, currentCount);
    }
    // The callback may already have closed this window.
    if (isOpen()) uiMgr->closeUIInstance(*this);
}

void PopupCountPicker::onClose(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    uiMgr->closeUIInstance(*this);
}

}  // namespace game
