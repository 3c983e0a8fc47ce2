#pragma once
// What a window test reads and does on a window's prefab, as a player would: find a node, tap a
// button or toggle, ask whether a node shows and read a label. A missing node or widget fails the
// test with its path.

#include "client/framework/resourceManager.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace test {

// The node at path under base, or under the window's prefab when base is null.
inline engine::GameObject* probeNode(game::UIBase& w, const std::string& path,
                                     engine::GameObject* base = nullptr) {
    engine::GameObject* root = base ? base : w.root();
    engine::GameObject* o = root ? root->find(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
}

// A tap on the toggle or button at path; whether it reached the widget.
inline bool probeTap(game::UIBase& w, const std::string& path, engine::GameObject* base = nullptr) {
    engine::GameObject* o = probeNode(w, path, base);
    if (!o) return false;
    if (auto* toggle = o->getComponent<engine::Toggle>()) return toggle->click();
    auto* b = o->getComponent<engine::Button>();
    EXPECT_NE(b, nullptr) << path;
    return b && b->click();
}

inline bool probeShown(game::UIBase& w, const std::string& path) {
    engine::GameObject* o = probeNode(w, path);
    return o && o->activeInHierarchy();
}

inline std::string probeText(game::UIBase& w, const std::string& path, engine::GameObject* base = nullptr) {
    engine::GameObject* o = probeNode(w, path, base);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->text : std::string();
}

// The cells of the list at path under the window's prefab, in order.
inline std::vector<engine::GameObject*> probeCells(game::UIBase& w, const std::string& path) {
    std::vector<engine::GameObject*> out;
    auto* list = w.getCom<host::UIList>(path);
    EXPECT_NE(list, nullptr) << path;
    if (!list) return out;
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        if (host::UIListItem* item = list->getItem(i)) out.push_back(item->go.get());
    return out;
}

// The label at path under a list cell (or any node).
inline std::string probeCellText(engine::GameObject* cell, const std::string& path) {
    engine::GameObject* o = cell ? cell->find(path) : nullptr;
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->text : std::string();
}

// The sprite the image at path shows when the bundle holds it and is loaded; empty otherwise (a
// sprite named but never loaded draws nothing).
inline std::string probeImageFrom(game::UIBase& w, const std::string& path, const std::string& bundle,
                                  engine::GameObject* base = nullptr) {
    engine::GameObject* o = probeNode(w, path, base);
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    if (!image || image->sprite.empty()) return {};
    const auto it = game::resMgr->mapGameAssets.find(bundle);
    const bool held = it != game::resMgr->mapGameAssets.end() && it->second->bundle &&
                      it->second->bundle->asset(image->sprite);
    return held ? image->sprite : std::string();
}

// The large image the image at path shows: from the bundle "pic_" followed by the lower-cased name.
inline std::string probeLargeImage(game::UIBase& w, const std::string& path, engine::GameObject* base = nullptr) {
    engine::GameObject* o = probeNode(w, path, base);
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    std::string bundle = "pic_" + (image ? image->sprite : std::string());
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return probeImageFrom(w, path, bundle, base);
}

// The atlas sprite the image at path shows, from the atlas bundle named.
inline std::string probeAtlasSprite(game::UIBase& w, const std::string& path, const std::string& atlas,
                                    engine::GameObject* base = nullptr) {
    return probeImageFrom(w, path, atlas, base);
}

}  // namespace test
