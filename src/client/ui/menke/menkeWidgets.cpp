/*
 * Resolves a path to a node or component and writes one property on it. Window labels and switches
 * go through mainCityWidgets, while cell ones look the node up directly. Pictures are loaded
 * through the window before the Image takes their name.
 */
#include "client/ui/menke/menkeWidgets.h"

#include "client/common/TextFormat.h"
#include "client/common/gameTools.h"
#include "client/ui/menke/menkeOpenArgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game::menkeWidgets {

bool setShown(UIBase& window, std::string_view path, bool shown) {
    return mainCityWidgets::setShown(window, path, shown);
}

void setText(UIBase& window, std::string_view path, const std::string& text) {
    mainCityWidgets::setText(window, path, text);
}

void setCellShown(engine::GameObject* cell, std::string_view path, bool shown) {
    if (engine::GameObject* o = cell ? cell->find(path) : nullptr) o->setActive(shown);
}

// A null cell, or a node without a Text component, is skipped as quietly as a missing node.
void setCellText(engine::GameObject* cell, std::string_view path, const std::string& text) {
    engine::GameObject* o = cell ? cell->find(path) : nullptr;
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = text;
}

namespace {
engine::Image* imageAt(UIBase& window, engine::GameObject* base, std::string_view path) {
    return base ? window.getCom<engine::Image>(path, base) : window.getCom<engine::Image>(path);
}
}  // namespace

void setLargeImage(UIBase& window, engine::GameObject* base, std::string_view path, const std::string& name) {
    engine::Image* img = imageAt(window, base, path);
    if (!img) return;
    if (name.empty()) {
        img->sprite.clear();
        return;
    }
    // The name is set only once the load succeeds, so a failed load keeps the previous picture.
    if (window.loadLargeImg(name)) img->sprite = name;
}

void setSprite(UIBase& window, engine::GameObject* base, std::string_view path, const std::string& atlas,
               const std::string& sprite) {
    engine::Image* img = imageAt(window, base, path);
    if (!img) return;
    if (window.loadSprite(atlas, sprite)) img->sprite = sprite;
}

std::string percentText(double hundredths) {
    return numberToText(hundredths / 100);
}

}  // namespace game::menkeWidgets

namespace game {

std::shared_ptr<Menke> menkeArgAt(const std::vector<std::any>& args, std::size_t i, std::string_view window) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
    // must hold exactly a std::shared_ptr<Menke>: a bare sid, or a shared pointer that is null, is
    // logged as missing too.
    const auto* m = i < args.size() ? std::any_cast<std::shared_ptr<Menke>>(&args[i]) : nullptr;
    if (m && *m) return *m;
    gameTools::logError(std::string(window) + ": opened without a retainer");
    return nullptr;
}

}  // namespace game
