/*
 * Drawing helpers that find a node by path, below an optional base node, and change it only if it
 * is there, so a caller need not check each node first. Lists work in pairs of calls: clearRows
 * empties the content node and hides the template, then addRow copies the template once per entry,
 * and rankRow can fill such a copy.
 */
#include "client/ui/fuben/fubenWidgets.h"

#include "client/common/gameTools.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <vector>

namespace game::fubenWidgets {

void shown(UIBase& w, std::string_view path, bool on, engine::GameObject* base) {
    if (engine::GameObject* o = w.getObj(path, base)) o->setActive(on);
}

void text(UIBase& w, std::string_view path, const std::string& value, engine::GameObject* base) {
    if (auto* t = w.getCom<engine::Text>(path, base)) t->text = value;
}

void largeImage(UIBase& w, std::string_view path, const std::string& name, engine::GameObject* base) {
    if (auto* i = w.getCom<engine::Image>(path, base)) {
        i->sprite = name;
        // An empty name clears the sprite and has nothing to load.
        if (!name.empty()) w.loadLargeImg(name);
    }
}

void atlasSprite(UIBase& w, std::string_view path, std::string_view atlas, const std::string& name,
                 engine::GameObject* base) {
    if (auto* i = w.getCom<engine::Image>(path, base)) {
        i->sprite = name;
        if (!name.empty()) w.loadSprite(atlas, name);
    }
}

void clearRows(UIBase& w, std::string_view list) {
    const std::string at(list);
    shown(w, at + "/itemTemplate", false);
    // Iterates over a copy of the child list, since destroying a child changes the original during
    // the loop. The template sits beside "content", not in it, and so survives.
    if (engine::GameObject* rows = w.getObj(at + "/content"))
        for (const auto& child : std::vector(rows->children())) engine::destroyImmediate(*child);
}

engine::GameObject* addRow(UIBase& w, std::string_view list, std::size_t index) {
    const std::string at(list);
    engine::GameObject* rows = w.getObj(at + "/content");
    engine::GameObject* templ = w.getObj(at + "/itemTemplate");
    if (!rows || !templ) return nullptr;
    auto row = engine::instantiate(*templ, rows);
    row->setName("item" + std::to_string(index));
    // The copy is taken from a template that clearRows has hidden, so it has to be switched on
    // itself.
    row->setActive(true);
    // The pointer does not own the row; the content node does. Do not keep it past the next
    // clearRows.
    return row.get();
}

void rankRow(UIBase& w, engine::GameObject& row, std::size_t place, const std::string& name,
             const std::string& value) {
    // Places count from 1, so callers pass their index plus one.
    const bool medal = place >= 1 && place <= 3;
    shown(w, "imgMedal", medal, &row);
    if (medal) {
        atlasSprite(w, "imgMedal", "atlas_common", "com_paihang00" + std::to_string(place), &row);
        // Place 2, for example, gives 30134 + 2 = 30136, used for both name and value.
        const std::int64_t format = 30134 + static_cast<std::int64_t>(place);
        text(w, "txtRank", "", &row);
        text(w, "txtName", lang(format, name), &row);
        text(w, "txtValue", lang(format, value), &row);
    } else {
        text(w, "txtRank", std::to_string(place), &row);
        text(w, "txtName", name, &row);
        text(w, "txtValue", value, &row);
    }
}

}  // namespace game::fubenWidgets
