/*
 * Draws the parts of a goods row that two shop windows share, and links them to the gain toasts
 * and the batch popup. The caller owns the box vector: drawGoods only appends to it, and the
 * window unloads the boxes at its next rebuild. Item names come from itemData, currency icons from
 * t_item.
 */
#include "client/ui/activityshop/shopRows.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupMultipleBuy.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/engine/Components.h"

namespace game::shopRows {

using cellWidgets::setTextAt;
using cellWidgets::showAt;

namespace {
// The sid a gain event carries (the pushes broadcast it as a 64-bit or a 32-bit value).
std::optional<std::int64_t> sidOf(const EventParams& p) {
    // The pointer form of any_cast matches the exact type and gives null otherwise, so both widths
    // are tried in turn; any other payload yields nullopt and no toast.
    if (const auto* v = std::any_cast<std::int64_t>(&p)) return *v;
    if (const auto* v = std::any_cast<std::int32_t>(&p)) return *v;
    return std::nullopt;
}
}  // namespace

void setCurrencyIcon(engine::GameObject* image, std::int64_t currencyType) {
    auto* img = image ? image->getComponent<engine::Image>() : nullptr;
    const config::Row* row = t_item[currencyType];
    if (!img || !row) return;
    const std::string_view atlas = row->getText("icon_atlas");
    const std::string_view icon = row->getText("icon");
    // When either text is empty the image keeps the sprite it had.
    if (!atlas.empty() && !icon.empty()) img->sprite = std::string(icon);
}

void drawGoods(UIBase& window, engine::GameObject& cell, const std::vector<std::int32_t>& items,
               std::int16_t currencyType, const std::string& price, bool vipBadge,
               std::vector<UIBoxPtr>& boxes) {
    engine::GameObject* slot = cell.find("nodeItem");
    // The list is read as sid, then count: {1001, 5} draws item 1001 with count 5, and elements
    // after the second are ignored. A single element counts as no item.
    if (items.size() >= 2) {
        boxes.push_back(window.loadItemBox(slot, items[0], items[1]));
        const ItemRecord* rec = itemData->get(items[0]);
        setTextAt(&cell, "txtName", rec ? rec->name : std::string());
        setTextAt(&cell, "txtDesc", rec ? rec->desc : std::string());
    } else {
        // No item to show: the row keeps an empty slot and its price and limit.
        setTextAt(&cell, "txtName", "");
        setTextAt(&cell, "txtDesc", "");
    }
    setCurrencyIcon(cell.find("imgCurrency"), currencyType);
    setTextAt(&cell, "txtPrice", price);
    showAt(&cell, "imgVip", vipBadge);
}

void registerGainToasts(UIBase& window) {
    window.registerEvent(EventType::Shop_GetNewWife, &window, [](const EventParams& p) {
        if (auto sid = sidOf(p)) uiPopupIconAward::showWithSIDAndNum(EAwardType::Wife, *sid, 1);
    });
    window.registerEvent(EventType::Shop_GetNewGuest, &window, [](const EventParams& p) {
        if (auto sid = sidOf(p)) uiPopupIconAward::showWithSIDAndNum(EAwardType::Menke, *sid, 1);
    });
}

void pickCount(std::int64_t sid, std::int64_t countRemain, const std::vector<std::int32_t>& items,
               std::function<void(std::int64_t)> buy) {
    PopupGoods g;
    g.sid = sid;
    g.countRemain = countRemain;
    for (std::int32_t v : items) g.items.push_back(v);
    // The popup's first callback argument is not needed; only the chosen count reaches buy, which
    // is moved in because the popup outlasts this call.
    uiPopupMultipleBuy::show(g, [buy = std::move(buy)](const std::any&, std::int64_t n) { buy(n); });
}

}  // namespace game::shopRows
