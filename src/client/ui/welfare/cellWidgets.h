#pragma once
// Filling list cells and card nodes by path below a node (a missing node or widget is skipped
// quietly: cells of one template differ only in what they show).

#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

#include <string>
#include <string_view>

namespace game::cellWidgets {

inline void setTextAt(engine::GameObject* base, std::string_view path, const std::string& text) {
    engine::GameObject* o = base ? base->find(path) : nullptr;
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = text;
}

inline void showAt(engine::GameObject* base, std::string_view path, bool shown) {
    if (engine::GameObject* o = base ? base->find(path) : nullptr) o->setActive(shown);
}

}  // namespace game::cellWidgets
