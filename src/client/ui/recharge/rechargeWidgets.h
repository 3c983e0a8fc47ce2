#pragma once
// Small helpers shared by the recharge windows and panels: widget access under a cell, the price
// texts (fen), and the item lists of prize rows.

#include "client/ui/UIBase.h"
#include "client/ui/mainCity/mainCityWidgets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {
struct p_award;
}

namespace game::rechargeWidgets {

using mainCityWidgets::node;
using mainCityWidgets::setShown;
using mainCityWidgets::setText;

template <class T>
T* componentIn(engine::GameObject* base, std::string_view path) {
    engine::GameObject* found = base ? base->find(path) : nullptr;
    return found ? found->getComponent<T>() : nullptr;
}
void setTextIn(engine::GameObject* base, std::string_view path, const std::string& text);
void setShownIn(engine::GameObject* base, std::string_view path, bool shown);
void clearChildren(engine::GameObject& parent);

// A price text in fen as a number; none (logged) when it is no number.
std::optional<double> priceNumber(const std::string& price);
// The price in yuan: "600" -> "6", "648" -> "6.48".
std::string yuanText(const std::string& price);
// The text of a text id written as decimal text; the text itself when it is no number.
std::string langOfText(std::string_view id);
// The {sid, count} items of a t_prize row's `items` (flat pairs or groups); none for "0", no
// number or a missing row.
std::vector<std::pair<std::int64_t, std::int64_t>> prizeItems(std::int64_t prizeSid);
std::vector<std::pair<std::int64_t, std::int64_t>> prizeItems(std::string_view prizeSidText);

// Fills item places with item boxes: box i of `boxes` shows item i under the place's node at
// `places[i]` + "/" + itemNode, and the place's effect (`effect`, "" none) shows with it; places
// past the items are emptied and their effect hidden.
void fillItemPlaces(UIBase& window, const std::vector<std::string>& places, std::string_view itemNode,
                    std::string_view effect, const std::vector<std::pair<std::int64_t, std::int64_t>>& items,
                    std::vector<UIBoxPtr>& boxes);

// The running highlight frame laid over an award box (its node "shouchongfl_fx", made on first
// use): shown runs it, hidden stops it. Nothing for a released box.
inline constexpr const char* kBoxEffect = "shouchongfl_fx";
void showBoxEffect(const UIBoxPtr& box, bool shown);

// The name of a VIP gift row: "VIP<level>奖励" in the gold gradient.
std::string vipRowName(std::int64_t level);
// Up to five award boxes of a prize's awards in a list cell's places "nodeItem1".."nodeItem5",
// and the cell's name; the take button or the taken mark.
void drawVipGiftCell(UIBase& window, engine::GameObject& cell, std::int64_t level, std::int64_t prize,
                     bool taken);

// The reward toasts of a claim: one for every award of the record that is not an item (the item
// push shows gained items itself).
void showNonItemAwards(const p_award& award);

// Has the residence rebuild its activity strip when it is open.
void refreshHouseActivities();

}  // namespace game::rechargeWidgets
