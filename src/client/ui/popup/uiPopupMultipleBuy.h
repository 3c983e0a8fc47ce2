#pragma once
// The count picker for shop goods: always worded for buying, at most the limit given (else what
// remains of the goods) and never more than 10000; shows the goods' first item.

#include "client/ui/popup/popupCountPicker.h"

#include <optional>
#include <vector>

namespace game {

// What the picker reads of a goods record of the shops: the goods id, how many may still be
// bought and its items as a flat list (item id, then its count).
struct PopupGoods {
    std::int64_t sid = 0;
    std::int64_t countRemain = 0;
    std::vector<std::int64_t> items;
};

class uiPopupMultipleBuy final : public PopupCountPicker {
public:
    // Opens with {data, confirmCallback, confirmTable, num}; num is the optional limit.
    static void show(const PopupGoods& data, PopupCountCallback confirmCallback = {},
                     std::any confirmTable = {}, std::optional<std::int64_t> num = std::nullopt);

    void start(const OpenArgs& args) override;
};

}  // namespace game
