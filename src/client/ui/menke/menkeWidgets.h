#pragma once
// The small drawing steps the retainer windows share: labels and switches by path under a window
// or a list cell, pictures (large images and atlas sprites through the window's cache), and the
// shortest-number form of bonuses in hundredths of a percent.

#include "client/ui/UIBase.h"

#include <string>
#include <string_view>

namespace game::menkeWidgets {

// By path under the window's prefab; a missing node is logged as a missing widget.
bool setShown(UIBase& window, std::string_view path, bool shown);
void setText(UIBase& window, std::string_view path, const std::string& text);
// By path under a list cell; a missing node changes nothing.
void setCellShown(engine::GameObject* cell, std::string_view path, bool shown);
void setCellText(engine::GameObject* cell, std::string_view path, const std::string& text);
// The large image `name` on the Image at path under base (the window's prefab when null); an
// empty name clears the picture.
void setLargeImage(UIBase& window, engine::GameObject* base, std::string_view path, const std::string& name);
// The sprite of an atlas on the Image at path under base (the window's prefab when null).
void setSprite(UIBase& window, engine::GameObject* base, std::string_view path, const std::string& atlas,
               const std::string& sprite);
// A bonus in hundredths of a percent as a number of percent, shortest form (150 -> "1.5").
std::string percentText(double hundredths);

}  // namespace game::menkeWidgets
