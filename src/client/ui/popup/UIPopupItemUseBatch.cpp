/*
 * Lets the player choose how many of an owned item to use. The slider holds the chosen count: the
 * step buttons only move it, its change handler rewrites the label, and onUse() reads it. start()
 * must set maxValue first, since the slider range and the label both use it. Use and close share
 * closing_, so only the first tap on either of them takes effect.
 */
#include "client/ui/popup/UIPopupItemUseBatch.h"

#include "client/gameData/itemData.h"
#include "client/ui/popup/popupCountPicker.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIPopupItemUseBatch, .resName = "uiPopupItemUseBatch", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

namespace {
constexpr const char* kSlider = "nodeRoot/sliderPiLiang";
}

void UIPopupItemUseBatch::start(const OpenArgs& args) {
    closing_ = false;
    sid = popupArgs::integer(args, 0).value_or(0);
    callback_ = {};
    if (const auto* f = popupArgs::at<PopupCountOnlyCallback>(args, 1)) callback_ = *f;

    const ItemRecord* item = itemData->get(static_cast<std::int32_t>(sid));
    // 25000 owned gives 10000; an item that is not found gives 0.
    maxValue = std::min<std::int64_t>(item ? item->count : 0, kMaxCount);
    auto* slider = getCom<engine::Slider>(kSlider);
    if (slider) {
        slider->wholeNumbers = true;
        slider->setRange(0.0f, static_cast<float>(maxValue));
        addSliderValueChange(&slider->gameObject(), [this](float v) { onSlider(v); });
    }
    if (engine::GameObject* parent = requireObj(*this, "nodeRoot/itemBox"))
        itemBox_ = loadItemBox(parent, sid, 0);
    // The layout is its twins'; the prefab leaves the title blank.
    if (auto* title = getCom<engine::Text>("nodeRoot/nodePiLiangTiShiDiBan/txtTitle"))
        title->text = countPicker::kUseTitle;
    if (auto* name = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtDaoJuMingCheng"))
        name->text = item ? item->name : "";
    if (auto* desc = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtDaoJuMiaoShu"))
        desc->text = item ? item->desc : "";
    requireObj(*this, "mask");

    addClickByPath("nodeRoot/btnClose", &UIPopupItemUseBatch::onClose);
    addClickByPath("nodeRoot/btnJian", [this](engine::GameObject&) { onStep(-1.0f); });
    addClickByPath("nodeRoot/btnJia", [this](engine::GameObject&) { onStep(1.0f); });
    addClickByPath("nodeRoot/btnShiYong", &UIPopupItemUseBatch::onUse);

    if (slider) {
        slider->setRange(1.0f, static_cast<float>(maxValue));
        // Set without notifying, so onSlider() is not relied on here and the first label is
        // written directly below.
        slider->setValueWithoutNotify(1.0f);
    }
    if (auto* label = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtShuLiang"))
        label->text = "1/" + std::to_string(maxValue);
    scaleToOpen(getObj("nodeRoot"));
}

void UIPopupItemUseBatch::writeLabel(float value) {
    if (auto* label = getCom<engine::Text>("nodeRoot/nodeDaoJuXinXi/txtShuLiang"))
        label->text = std::to_string(countPicker::roundSlider(value)) + "/" + std::to_string(maxValue);
}

void UIPopupItemUseBatch::onSlider(float value) {
    writeLabel(value);
}

// No bounds are checked here; keeping the value within 1 to maxValue is left to the slider. The
// label is not touched either, as it follows through onSlider().
void UIPopupItemUseBatch::onStep(float delta) {
    if (auto* slider = getCom<engine::Slider>(kSlider)) slider->setValue(slider->value() + delta);
}

void UIPopupItemUseBatch::onUse(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    auto* slider = getCom<engine::Slider>(kSlider);
    // Count and callback are copied at the tap, so moving the slider during the scale-out no
    // longer changes what is used. Without a slider the callback receives 0.
    const std::int64_t count = slider ? countPicker::roundSlider(slider->value()) : 0;
    PopupCountOnlyCallback callback = callback_;
    scaleToClose(getObj("nodeRoot"), [callback, count](UIBase& self) {
        if (engine::GameObject* mask = self.getObj("mask")) mask->setActive(false);
        if (callback) callback(count);
    });
}

// Once use was tapped, closing_ makes this do nothing, so a late close tap cannot start a second
// scale-out over the one that will call back.
void UIPopupItemUseBatch::onClose(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    scaleToClose(getObj("nodeRoot"));
}

}  // namespace game
