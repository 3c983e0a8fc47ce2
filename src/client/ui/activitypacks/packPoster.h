#pragma once
// What the daily and the limited-time pack windows share: a tab list of pack names with the
// selected look, and the contents of a pack as award boxes under one node.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::packPoster {

// Fills the tab list at `path` with one tab per name; a tab click calls onSelect(position).
void fillTabs(UIBase& window, std::string_view path, const std::vector<std::string>& names,
              std::function<void(std::size_t)> onSelect);
// Gives the tab at `selected` the selected look and the others the unselected one.
void markTabs(UIBase& window, std::string_view path, std::size_t selected);
// One award box per award item of the prize, in order, under the node at `path`.
void drawContents(UIBase& window, std::string_view path, std::int64_t prizeSid, std::vector<UIBoxPtr>& boxes);
// The panel "nodeWindow" grows from nothing to full size over kPopTime on an ease-out sine; the
// tab list at `tabs` takes no drag until it has.
inline constexpr double kPopTime = 0.25;
void popOpen(UIBase& window, std::string_view tabs);
// The text of a text id written as text ("" stays "").
std::string textOf(std::string_view id);

}  // namespace game::packPoster
