#pragma once
// The shared body of the two count pickers (uiPopupMultipleUse, uiPopupMultipleBuy): a count
// from 1 to maxCount chosen with a slider and plus and minus buttons, handed to the caller's
// callback on confirm (callback first, then the close). The pure rules are free functions so
// they can be checked without a window.

#include "client/ui/UIBase.h"
#include "client/ui/popup/popupArgs.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

namespace countPicker {
// A count above maxCount becomes maxCount, then one below 1 becomes 1 (so a maxCount below 1
// gives 1).
std::int64_t clampCount(std::int64_t count, std::int64_t maxCount);
// A slider value to the nearest whole count, halves up (3.5 gives 4, 3.49 gives 3); values
// beyond the 64-bit range or NaN give 0, which the clamp then lifts to 1.
std::int64_t roundSlider(double value);
// The largest count of goods: the limit when given, else what remains; at most kMaxBuy.
inline constexpr std::int64_t kMaxBuy = 10000;
std::int64_t goodsMaxCount(std::int64_t countRemain, std::optional<std::int64_t> limit);
// The title of a picker worded for use.
inline constexpr const char* kUseTitle =
    "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>批量使用</outline></gradient>";
}  // namespace countPicker

class PopupCountPicker : public UIBase {
public:
    std::int64_t sid = 0;
    std::int64_t currentCount = 1;
    std::int64_t maxCount = 0;
    PopupCountCallback confirmCallback;
    std::any confirmTable;
    UIBoxPtr itemNode;

    // Clamps the count, writes "<count> / <max>", sets the slider's range to 0..maxCount and,
    // with bIsUpdateValue, moves the slider to the count.
    void updateCountLabel(bool bIsUpdateValue);

    void onClear() override { itemNode.reset(); }

protected:
    // Binds the slider and the four buttons, sets the wording and the count (step order of the
    // opening); the derived window then fills the item.
    void setUp(bool buyWording);
    void writeItemTexts(std::int64_t itemSid);

private:
    void onSlider(float value);
    void onPlus(engine::GameObject& object);
    void onMinus(engine::GameObject& object);
    void onConfirm(engine::GameObject& object);
    void onClose(engine::GameObject& object);
    bool closing_ = false;
};

}  // namespace game
