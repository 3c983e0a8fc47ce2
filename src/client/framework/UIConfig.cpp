/*
 * Collects window and child-panel registrations in two process-wide lists, then copies them into
 * per-context tables keyed by name. The registerDefault functions append without checking; a bad
 * registration is logged and left out later, when a table's constructor passes it through add. For
 * singleton windows add also runs the factory, so building the window table constructs those
 * windows.
 */
#include "client/framework/UIConfig.h"

#include "client/common/gameTools.h"
#include "client/framework/UIBase.h"

#include <utility>

namespace game {

namespace {
struct DefaultRow {
    std::string key;
    UIConfigDef def;
    UIFactory create;
};
// Filled during static initialisation only; read-only afterwards (each context copies it).
std::vector<DefaultRow>& defaultRows() {
    // Built on the first call, so a registration in another source file can run before this file's
    // own statics are initialised.
    static std::vector<DefaultRow> rows;
    return rows;
}
struct DefaultPanel {
    std::string key;
    std::string resName;
    UIFactory create;
};
std::vector<DefaultPanel>& defaultPanels() {
    static std::vector<DefaultPanel> rows;
    return rows;
}
}  // namespace

// Bytes outside A to Z, including those of multi-byte UTF-8 characters, pass through unchanged.
std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A resName of "uiGuide" gives "ui_uiguide".
std::string UIConfigRow::bundleName() const {
    return "ui_" + toLowerAscii(resName);
}
std::string UIChildPanelRow::bundleName() const {
    return "ui_" + toLowerAscii(resName);
}

bool UIConfigTable::registerDefault(std::string key, UIConfigDef def, UIFactory create) {
    defaultRows().push_back({std::move(key), std::move(def), std::move(create)});
    // The constant result lets GAME_REGISTER_UI initialise a static bool with this call, which is
    // what makes the registration run.
    return true;
}

UIConfigTable::UIConfigTable() {
    // Rows go in by registration order, so for a duplicate key the later one wins.
    for (const DefaultRow& r : defaultRows()) add(r.key, r.def, r.create);
}

bool UIConfigTable::add(std::string key, UIConfigDef def, UIFactory create) {
    if (!create || key.empty() || def.resName.empty()) {
        gameTools::logError("Window class is not a valid Class(name : " + key + ")");
        return false;
    }
    UIConfigRow row;
    // Copied, not moved: key is still needed for the error message and the map insertion below.
    row.uiName = key;
    row.resName = std::move(def.resName);
    row.uiLayerType = std::string(def.uiLayerType);
    row.singleton = def.singleton;
    row.scale = std::move(def.scale);
    row.ignoreManage = def.ignoreManage;
    row.create = std::move(create);
    if (row.singleton) {
        // Made before the row is stored, so a factory that returns null leaves an earlier row
        // under this key untouched.
        row.instance = row.create();
        if (!row.instance) {
            gameTools::logError("Window class is not a valid Class(name : " + key + ")");
            return false;
        }
    }
    // Replacing assigns into the existing map node, so a pointer obtained from find stays valid
    // but now shows the new row.
    rows_.insert_or_assign(std::move(key), std::move(row));
    return true;
}

const UIConfigRow* UIConfigTable::find(std::string_view key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

UIConfigRow* UIConfigTable::findMutable(std::string_view key) {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

bool UIChildPanelTable::registerDefault(std::string key, std::string resName, UIFactory create) {
    defaultPanels().push_back({std::move(key), std::move(resName), std::move(create)});
    return true;
}

UIChildPanelTable::UIChildPanelTable() {
    for (const DefaultPanel& p : defaultPanels()) add(p.key, p.resName, p.create);
}

// Unlike the window table, this never calls the factory; it is only stored.
bool UIChildPanelTable::add(std::string key, std::string resName, UIFactory create) {
    if (!create || key.empty() || resName.empty()) {
        gameTools::logError("Window class is not a valid Class(name : " + key + ")");
        return false;
    }
    UIChildPanelRow row{key, std::move(resName), std::move(create)};
    rows_.insert_or_assign(std::move(key), std::move(row));
    return true;
}

const UIChildPanelRow* UIChildPanelTable::find(std::string_view key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace game
