#pragma once
// The window registry (UIConfig): for each window key (the class name) the window class, its
// prefab, layer and the flags the window manager acts on; and the child-panel registry
// (UIChildPanel). Each window registers its row next to its own code:
//
//     GAME_REGISTER_UI(UIGuide, .resName = "uiGuide", .uiLayerType = UILayerType::Guide);
//
// so no header lists every window. Rows are collected during static initialisation; every
// context builds its own registry from them on first use, making each singleton row's one
// instance then (window constructors only set their own fields). Lower layers open windows by key.

#include "client/framework/UILayerType.h"
#include "platform/engine/Context.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UIBase;

using UIFactory = std::function<std::shared_ptr<UIBase>()>;

// What a window's code gives for its row (designated initialisers; unnamed fields default).
struct UIConfigDef {
    std::string resName;  // required
    std::string_view uiLayerType = UILayerType::Normal;
    bool singleton = true;
    std::string scale;  // node path that pops in and out; "" none
    bool ignoreManage = false;
};

struct UIConfigRow {
    std::string uiName;  // the key
    std::string resName;
    std::string uiLayerType;
    bool singleton = true;
    std::string scale;
    bool ignoreManage = false;
    UIFactory create;
    // A singleton row's one instance for the whole run of the context; empty otherwise.
    std::shared_ptr<UIBase> instance;

    bool hasScale() const { return !scale.empty(); }
    // "ui_" followed by the lower-cased resName.
    std::string bundleName() const;
};

struct UIChildPanelRow {
    std::string uiName;
    std::string resName;
    UIFactory create;
    std::string bundleName() const;
};

class UIConfigTable {
public:
    // The rows registered so far (every GAME_REGISTER_UI), singleton instances made now.
    UIConfigTable();

    // nullptr for an unknown key.
    const UIConfigRow* find(std::string_view key) const;
    UIConfigRow* findMutable(std::string_view key);
    const std::map<std::string, UIConfigRow, std::less<>>& rows() const { return rows_; }

    // Adds (or replaces) a row in this context only (tests, fixtures). A factory that is empty
    // is logged as an invalid class and the row is left out; false then.
    bool add(std::string key, UIConfigDef def, UIFactory create);

    // Called by GAME_REGISTER_UI during static initialisation.
    static bool registerDefault(std::string key, UIConfigDef def, UIFactory create);

private:
    std::map<std::string, UIConfigRow, std::less<>> rows_;
};

inline constexpr engine::Singleton<UIConfigTable> UIConfig{};

class UIChildPanelTable {
public:
    UIChildPanelTable();
    const UIChildPanelRow* find(std::string_view key) const;
    bool add(std::string key, std::string resName, UIFactory create);
    static bool registerDefault(std::string key, std::string resName, UIFactory create);

private:
    std::map<std::string, UIChildPanelRow, std::less<>> rows_;
};

inline constexpr engine::Singleton<UIChildPanelTable> UIChildPanel{};

// Lower-cases ASCII letters (bundle and prefab-text names).
std::string toLowerAscii(std::string_view text);

}  // namespace game

// Registers window class Cls under the key "Cls" with the row fields given (see UIConfigDef).
// Unnamed fields take their defaults (GCC 12 warns about them in designated initialisers).
#define GAME_REGISTER_UI(Cls, ...)                                                                       \
    _Pragma("GCC diagnostic push") _Pragma(                                                              \
        "GCC diagnostic ignored \"-Wmissing-field-initializers\"") static const bool kRegisterUI_##Cls = \
        ::game::UIConfigTable::registerDefault(                                                          \
            #Cls, ::game::UIConfigDef{__VA_ARGS__},                                                      \
            []() -> std::shared_ptr<::game::UIBase> { return std::make_shared<Cls>(); });                \
    _Pragma("GCC diagnostic pop") static_assert(true, "")

// Registers child-panel class Cls under the key "Cls" with its prefab name.
#define GAME_REGISTER_CHILD_PANEL(Cls, resNameText)                                           \
    static const bool kRegisterChildPanel_##Cls = ::game::UIChildPanelTable::registerDefault( \
        #Cls, resNameText, []() -> std::shared_ptr<::game::UIBase> { return std::make_shared<Cls>(); })
