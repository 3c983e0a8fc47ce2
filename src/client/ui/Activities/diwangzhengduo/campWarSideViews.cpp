/*
 * Small helpers that let the war's side windows label and mark tabs, colour row texts and name
 * camps in one way. They keep no state; only campName reads the war model.
 */
#include "client/ui/Activities/diwangzhengduo/campWarSideViews.h"

#include "client/common/gameTools.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/Log.h"

namespace game::campWarSide {

using namespace rechargeWidgets;

void labelTabs(UIBase& w, const char* const* paths, const std::int64_t* texts, int count) {
    for (int i = 0; i < count; ++i) {
        setText(w, std::string(paths[i]) + "/txt", lang(texts[i]));
        // The selected look has its own text node, so both need the label.
        setText(w, std::string(paths[i]) + "/imgOn/txt", lang(texts[i]));
    }
}

void markTab(UIBase& w, const char* const* paths, int count, int selected) {
    // Also hides the mark on the other tabs, so no earlier selection has to be remembered.
    for (int i = 0; i < count; ++i) setShown(w, std::string(paths[i]) + "/imgOn", i == selected);
}

void tint(engine::GameObject* base, std::string_view path, engine::Color color) {
    if (auto* t = componentIn<engine::Text>(base, path)) t->color = color;
}

std::string campName(std::int32_t campID) {
    // Handled before the lookup, so having no camp isn't logged as an error.
    if (campID == 0) return lang(35588);
    const auto& camps = dwzhengduoData->camps;
    auto it = camps.find(campID);
    if (it == camps.end()) {
        engine::logError("camp war: a line names camp " + std::to_string(campID) +
                         ", which the war does not have; shown without a name");
        return std::string();
    }
    return it->second.name;
}

}  // namespace game::campWarSide
