/*
 * Small helpers shared by the confidante windows: picture and name lookup, writes to nodes that
 * tolerate a missing target, row naming and number text. nameRow and rowIndex form a pair, as the
 * index is stored in the node's name and parsed back from it.
 */
#include "client/ui/confidante/confidanteViews.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/confidante/confidanteData.h"

#include <cmath>
#include <cstdio>

namespace game::confidanteView {

// Her own record wins over the config table, and an unknown sid gives empty names. The
// initialisers are positional, so they must follow the field order of Look.
Look lookOf(std::int32_t sid) {
    Look look;
    if (const p_wife* w = confidanteData->getWifeDataById(sid)) {
        look = {w->head, w->bsxImg, w->stripImg, w->bgImg};
    } else if (const config::Row* row = t_confidante[sid]) {
        look = {std::string(row->getText("head")), std::string(row->getText("bsxImg")),
                std::string(row->getText("stripImg")), std::string(row->getText("bgImg"))};
    }
    return look;
}

std::string nameOf(std::int32_t sid) {
    const config::Row* row = t_confidante[sid];
    return row ? lang(row->getInt("name")) : std::string();
}

void setText(UIBase& w, std::string_view path, const std::string& text, engine::GameObject* base) {
    if (auto* t = w.getCom<engine::Text>(path, base)) t->text = text;
}

void setShown(UIBase& w, std::string_view path, bool shown, engine::GameObject* base) {
    // Without a base the path starts at the window's root.
    engine::GameObject* root = base ? base : w.root();
    engine::GameObject* node = root ? root->find(path) : nullptr;
    if (!node) {
        gameTools::logError(std::string(w.uiName) + ": no node " + std::string(path));
        return;
    }
    node->setActive(shown);
}

void setLargeImage(UIBase& w, std::string_view path, const std::string& name, engine::GameObject* base) {
    auto* image = w.getCom<engine::Image>(path, base);
    if (!image) return;
    // An empty name or a failed load clears the sprite, so an earlier picture does not stay.
    image->sprite = name.empty() || !w.loadLargeImg(name) ? std::string() : name;
}

void setAlpha(UIBase& w, std::string_view path, float alpha) {
    engine::GameObject* node = w.getObj(path);
    if (!node) return;
    if (auto* image = node->getComponent<engine::Image>()) image->color.a = alpha;
    if (auto* text = node->getComponent<engine::Text>()) text->color.a = alpha;
}

// An Image is preferred over a Text, and a missing node reads as 0.
float alphaOf(UIBase& w, std::string_view path) {
    engine::GameObject* node = w.getObj(path);
    if (!node) return 0;
    if (auto* image = node->getComponent<engine::Image>()) return image->color.a;
    if (auto* text = node->getComponent<engine::Text>()) return text->color.a;
    return 0;
}

void nameRow(engine::GameObject& cell, int index) {
    cell.setName("item" + std::to_string(index));
}

// "item12" gives 12; "item", "item1a" and "row3" give -1.
int rowIndex(const engine::GameObject& row) {
    const std::string& name = row.name();
    if (name.rfind("item", 0) != 0 || name.size() == 4) return -1;
    int k = 0;
    for (std::size_t i = 4; i < name.size(); ++i) {
        // Testing k before it grows bounds the result at 1000009, well within int.
        if (name[i] < '0' || name[i] > '9' || k > 100000) return -1;
        k = k * 10 + (name[i] - '0');
    }
    return k;
}

// The search starts at the node itself and returns the nearest match upwards.
const engine::GameObject* rowOf(const engine::GameObject& node) {
    for (const engine::GameObject* n = &node; n; n = n->parent())
        if (rowIndex(*n) >= 0) return n;
    return nullptr;
}

std::string plainNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    // Trimming stops at the point, so 100 goes from "100.0000" to "100." and keeps its own zeros.
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and would otherwise show a sign.
    if (s == "-0") s = "0";
    return s;
}

}  // namespace game::confidanteView
