/*
 * Keeps a table of fixed texts per prefab and writes them into a new instance of that prefab.
 * Static initialisers add entries through registerPreloadTexts(), and preloadObject() later reads
 * them. Both lower-case the prefab name, so the spelling used by either side does not matter.
 */
#include "client/framework/preloadLanguageData.h"

#include "client/common/gameTools.h"
#include "client/framework/UIConfig.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace game {

namespace {
// A function-local static is built on first use, so a registration from another file's static
// initialiser finds it ready whatever the initialisation order.
std::map<std::string, std::vector<PreloadText>, std::less<>>& table() {
    // The entries of the shared prefabs; windows add theirs with GAME_PRELOAD_TEXTS.
    static std::map<std::string, std::vector<PreloadText>, std::less<>> t{
        {"uichengjiu",
         {{"nodeBg/imgTitleBg/txtTitle", 35001},
          {"nodePopup/nodeWindow/imgTitleBg/txtTitle", 35004},
          {"nodePopup/nodeWindow/list/View/Content/nodePrefab/txtAwardTitle", 35005},
          {"nodePopup/nodeWindow/list/View/Content/nodePrefab/nodeStatus/btnGet/txt", 35006},
          {"nodePopup/nodeWindow/list/View/Content/nodePrefab/nodeStatus/txtStatus", 35007},
          {"nodePopup/nodeWindow/list/View/Content/nodePrefab/nodeStatus/imgIcon/txt", 35008}}},
        {"uichongzhi",
         {{"nodeCenter/txtTips", 35009},
          {"nodeBottom/nodeList/listChongZhi/View/Content/nodePrefab/btn/imgTagBg/txtTagValue", 35010},
          {"nodePayTips/nodeWindow/btnClose/txt", 35011}}},
    };
    return t;
}
}  // namespace

const std::map<std::string, std::vector<PreloadText>, std::less<>>& preloadLanguageData() {
    return table();
}

bool registerPreloadTexts(std::string_view prefab, std::vector<PreloadText> entries) {
    // A prefab that is already listed keeps its entries and gets the new ones appended; "uiGuide"
    // and "uiguide" share one list.
    auto& list = table()[toLowerAscii(prefab)];
    for (auto& e : entries) list.push_back(std::move(e));
    // The value carries no result: it gives the static bool in GAME_PRELOAD_TEXTS something to be
    // initialised with.
    return true;
}

int preloadObject(std::string_view resName, engine::GameObject& object) {
    const auto& t = table();
    auto it = t.find(toLowerAscii(resName));
    if (it == t.end()) return 0;
    int filled = 0;
    for (const PreloadText& e : it->second) {
        engine::GameObject* node = object.find(e.path);
        if (!node) continue;
        auto* text = node->getComponent<engine::Text>();
        if (!text) continue;
        text->text = lang(e.langid);
        ++filled;
    }
    return filled;
}

}  // namespace game
