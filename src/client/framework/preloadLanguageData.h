#pragma once
// The fixed texts every prefab receives when it is instantiated: for a lower-cased prefab name,
// the node paths inside it and the t_language ids whose text they show. Windows add their
// prefab's entries next to their own code (GAME_PRELOAD_TEXTS), as with the window registry.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct PreloadText {
    std::string path;
    std::int64_t langid = 0;
};

// Lower-cased prefab name -> entries. Read-only once static initialisation is over.
const std::map<std::string, std::vector<PreloadText>, std::less<>>& preloadLanguageData();

// Adds entries for a prefab (any case); used from static initialisers.
bool registerPreloadTexts(std::string_view prefab, std::vector<PreloadText> entries);

// Fills the prefab texts of resName (looked up lower-cased) into a freshly made instance: each
// entry's node, when it exists and has a Text widget, gets lang(langid). Missing nodes, nodes
// without a Text and rich-text widgets are passed over silently. Returns how many were filled.
int preloadObject(std::string_view resName, engine::GameObject& object);

}  // namespace game

#define GAME_PRELOAD_TEXTS_CAT2(a, b) a##b
#define GAME_PRELOAD_TEXTS_CAT(a, b) GAME_PRELOAD_TEXTS_CAT2(a, b)
// GAME_PRELOAD_TEXTS("uiGuide", {{"nodeTip/txt", 35100}});
#define GAME_PRELOAD_TEXTS(prefab, ...)                                  \
    static const bool GAME_PRELOAD_TEXTS_CAT(kPreloadTexts_, __LINE__) = \
        ::game::registerPreloadTexts(prefab, std::vector<::game::PreloadText> __VA_ARGS__)
