#pragma once
// What every ranking row shares: its place from 1, the first three as the badges
// "com_paihang001" to "com_paihang003" of atlas_common with their texts in the formats of
// texts 30135 to 30137, the others as a plain number; and the ranking windows' scale in and out.

#include "client/ui/UIBase.h"
#include "platform/host/UIList.h"

#include <functional>
#include <string>
#include <vector>

namespace game::rankRows {

// The badge node "imgRank" and the number "txtRank" of a row at a place from 1.
void drawPlace(UIBase& window, engine::GameObject& row, int place);
// The text as a row at that place shows it.
std::string atPlace(int place, const std::string& text);
// The text of the node at path under row, when it has one.
void setRowText(UIBase& window, engine::GameObject& row, const char* path, const std::string& text);

// The record a list item stands for: its data is its place from 1 in rows; nullptr when out of range.
template <class T>
const T* rowAt(const std::vector<T>& rows, const host::UIListItem& item) {
    const int* place = std::any_cast<int>(&item.data);
    if (!place || *place < 1 || static_cast<std::size_t>(*place) > rows.size() || !item.go) return nullptr;
    return &rows[static_cast<std::size_t>(*place - 1)];
}
inline int placeOf(const host::UIListItem& item) {
    const int* place = std::any_cast<int>(&item.data);
    return place ? *place : 0;
}

// A ranking window's start: "nodeWindow" scales from 0 to 1 over 0.25 s (linear), its lists
// (paths under the window) not scrolling until then; then the chooser's gates listen again;
// nothing runs once the window has closed.
void scaleInRanking(UIBase& window, std::vector<std::string> lists);
// A ranking window's close button: "nodeWindow" scales from 1 to 0 over 0.25 s, then the window
// closes and the chooser (when still open) shuts the doors of its gate. closing guards a second tap.
void closeRanking(UIBase& window, bool& closing, bool kuafu);

}  // namespace game::rankRows
