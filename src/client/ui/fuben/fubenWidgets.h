#pragma once
// Small drawing steps the dungeon and expedition windows share: showing and labelling nodes by
// path (a missing node is logged by the window base), list rows copied from a hidden template,
// and a ranking row's place (a medal sprite and a colour format for places 1 to 3).

#include "client/ui/UIBase.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace game::fubenWidgets {

void shown(UIBase& w, std::string_view path, bool on, engine::GameObject* base = nullptr);
void text(UIBase& w, std::string_view path, const std::string& value, engine::GameObject* base = nullptr);
// Sets an image's sprite to a large image (loading it) or to a sprite of an atlas.
void largeImage(UIBase& w, std::string_view path, const std::string& name,
                engine::GameObject* base = nullptr);
void atlasSprite(UIBase& w, std::string_view path, std::string_view atlas, const std::string& name,
                 engine::GameObject* base = nullptr);

// Empties the rows node under `list` ("<list>/content") and hides the template
// ("<list>/itemTemplate").
void clearRows(UIBase& w, std::string_view list);
// A new row from the template, named "item" + index, shown; nullptr (logged) without template.
engine::GameObject* addRow(UIBase& w, std::string_view list, std::size_t index);

// A ranking row's place: "imgMedal" shows com_paihang00<place> of atlas_common for places 1 to
// 3 with "txtRank" empty, else "txtRank" holds the number; "txtName" and "txtValue" go through
// lang(30135), lang(30136) or lang(30137) at places 1 to 3, plain below.
void rankRow(UIBase& w, engine::GameObject& row, std::size_t place, const std::string& name,
             const std::string& value);

}  // namespace game::fubenWidgets
