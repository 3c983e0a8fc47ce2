#pragma once
// What a player reads on an open window: every Text that shows, after the window's code ran.

#include "client/ui/UIBase.h"
#include "platform/engine/Components.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace test {

// The path (under the window's prefab) of each Text that shows and reads blank: a Text on a node
// active in the hierarchy whose words are empty or only spaces.
inline std::vector<std::string> blankShownTexts(game::UIBase& w) {
    std::vector<std::string> out;
    const auto walk = [&out](const auto& self, const engine::GameObject& node, const std::string& path) -> void {
        if (!node.activeSelf()) return;
        if (const auto* t = node.getComponent<engine::Text>()) {
            const bool blank = std::all_of(t->text.begin(), t->text.end(),
                                           [](unsigned char c) { return std::isspace(c) != 0; });
            if (blank) out.push_back(path);
        }
        for (const auto& child : node.children())
            if (child) self(self, *child, path + "/" + child->name());
    };
    if (engine::GameObject* root = w.root())
        for (const auto& child : root->children())
            if (child) walk(walk, *child, child->name());
    return out;
}

}  // namespace test
