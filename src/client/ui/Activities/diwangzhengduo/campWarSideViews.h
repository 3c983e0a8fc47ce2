#pragma once
// What the camp war's side windows share: the tab buttons (selected look "imgOn"), the text
// colours of rows, and the name of a camp for a ranking or record line.

#include "client/ui/UIBase.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game::campWarSide {

inline constexpr engine::Color kDark{0.24f, 0.19f, 0.12f, 1.0f};
inline constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};

// Labels every tab (both looks) and shows the selected look of tab `selected` only; `paths[i]`
// is tab i's button.
void labelTabs(UIBase& w, const char* const* paths, const std::int64_t* texts, int count);
void markTab(UIBase& w, const char* const* paths, int count, int selected);

// The colour of the text at `path` under `base`.
void tint(engine::GameObject* base, std::string_view path, engine::Color color);

// The name of camp `campID` in the war's camps; lang(35588) for 0 (no camp) and an empty text,
// logged, for an id the war does not have.
std::string campName(std::int32_t campID);

}  // namespace game::campWarSide
