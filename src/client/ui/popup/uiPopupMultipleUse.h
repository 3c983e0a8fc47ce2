#pragma once
// The count picker for using (or buying) several of one item. Open arguments: {sid, str (not
// shown), confirmCallback, confirmTable, maxCount, buy}. No cap beyond maxCount.

#include "client/ui/popup/popupCountPicker.h"

#include <string>

namespace game {

class uiPopupMultipleUse final : public PopupCountPicker {
public:
    static void show(std::int64_t sid, std::int64_t maxCount, const std::string& str,
                     PopupCountCallback confirmCallback = {}, std::any confirmTable = {}, bool buy = false);

    void start(const OpenArgs& args) override;

    bool buyItem = false;
};

}  // namespace game
