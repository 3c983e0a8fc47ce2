// Every button of the shipped window prefabs shows something. Each text on its face (a Text right
// under it, or on a plain child it lays its caption on) gets its words from the prefab, from the
// prefab's fixed texts, or from its window's code; a button with no text on its face shows an icon
// (a sprite on it or on an Image child). Every window and panel title ("txtTitle" outside list
// rows) is set the same way.

#include "client/ui/preloadLanguageData.h"

#include "shipped/ShippedFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWithPath(const std::string& full, const std::string& tail) {
    return full == tail ||
           (full.size() > tail.size() && full.compare(full.size() - tail.size(), tail.size(), tail) == 0 &&
            full[full.size() - tail.size() - 1] == '/');
}

// One source file of the window code: its text and its string literals (a leading "/" dropped,
// as the code appends them to a node's path).
struct WindowSource {
    fs::path path;
    std::string text;
    std::set<std::string> literals;
};

// The window code of src/client/ui, and for each prefab the folder of the window that loads it.
class WindowCode {
public:
    WindowCode() {
        static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
        static const std::regex registered(R"re(resName = "(\w+)")re");
        for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "src/client/ui")) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // The table of fixed texts: read from its registry, for each entry's own prefab.
            if (e.path().stem() == "preloadLanguageData") continue;
            WindowSource s{e.path(), shippedtest::fileText(e.path()), {}};
            for (std::size_t at = s.text.find("'\"'"); at != std::string::npos; at = s.text.find("'\"'", at))
                s.text.erase(at, 3);
            // The fixed texts registered in the code are read from their registry, for their own
            // prefab: their paths name no node of another window.
            std::string code = s.text;
            for (std::size_t at = code.find("GAME_PRELOAD_TEXTS("); at != std::string::npos;
                 at = code.find("GAME_PRELOAD_TEXTS(", at + 1)) {
                const std::size_t end = code.find(");", at);
                code.erase(at, end == std::string::npos ? std::string::npos : end - at);
            }
            for (auto it = std::sregex_iterator(code.begin(), code.end(), literal);
                 it != std::sregex_iterator(); ++it) {
                std::string l = (*it)[1].str();
                while (!l.empty() && l.front() == '/') l.erase(0, 1);
                s.literals.insert(l);
            }
            for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), registered);
                 it != std::sregex_iterator(); ++it)
                folderOf_[lowered((*it)[1].str())] = e.path().parent_path();
            sources_.push_back(std::move(s));
        }
    }

    bool knows(const std::string& prefab) const { return folderOf_.count(lowered(prefab)) > 0; }

    // The sources of the prefab's window: its folder and the folders of the window code it includes.
    const std::vector<const WindowSource*>& scope(const std::string& prefab) const {
        auto cached = scopes_.find(lowered(prefab));
        if (cached == scopes_.end()) cached = scopes_.emplace(lowered(prefab), findScope(prefab)).first;
        return cached->second;
    }

private:
    std::vector<const WindowSource*> findScope(const std::string& prefab) const {
        std::vector<const WindowSource*> out;
        auto it = folderOf_.find(lowered(prefab));
        if (it == folderOf_.end()) return out;
        std::set<fs::path> folders{it->second};
        static const std::regex include(R"re(#include "client/ui/([^"]+)")re");
        // The window's own folder may declare a registry its panels join from elsewhere
        // (GAME_REGISTER_..._PANEL): the panels' code draws inside the window too.
        static const std::regex registry(R"re(#define (GAME_REGISTER_\w+)\()re");
        std::vector<std::string> registries;
        for (const WindowSource& s : sources_) {
            if (s.path.parent_path() != it->second) continue;
            for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), include);
                 m != std::sregex_iterator(); ++m)
                folders.insert((fs::path(GAME_SOURCE_DIR) / "src/client/ui" / (*m)[1].str()).parent_path());
            for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), registry);
                 m != std::sregex_iterator(); ++m)
                registries.push_back((*m)[1].str());
        }
        for (const WindowSource& s : sources_)
            for (const std::string& r : registries)
                if (s.path.parent_path() != it->second && s.text.find(r + "(") != std::string::npos)
                    folders.insert(s.path.parent_path());
        for (const WindowSource& s : sources_)
            if (folders.count(s.path.parent_path())) out.push_back(&s);
        return out;
    }

    std::vector<WindowSource> sources_;
    std::map<std::string, fs::path> folderOf_;
    mutable std::map<std::string, std::vector<const WindowSource*>> scopes_;
};

bool fixedText(const std::string& prefab, const std::string& path) {
    const auto& table = game::preloadLanguageData();
    auto it = table.find(lowered(prefab));
    if (it == table.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const game::PreloadText& t) { return t.path == path; });
}

// The window code writes the text at `path`: a literal names it (its end, with the parent).
bool namedByCode(const WindowCode& code, const std::string& prefab, const std::string& path) {
    const bool topLevel = path.find('/') == std::string::npos;
    for (const WindowSource* s : code.scope(prefab))
        for (const std::string& l : s->literals)
            if ((topLevel || l.find('/') != std::string::npos) && endsWithPath(path, l)) return true;
    return false;
}

// Whether the literal at `at` (its opening quote) stands in a brace-enclosed list or after "=":
// a declared node path rather than an argument of a call.
bool declaredAt(const std::string& text, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i-- > 0;) {
        const char c = text[i];
        if (c == ')') ++depth;
        if (c == '(' && depth-- == 0) return false;
        if (c == ';') return false;
        if (c == '{' && depth == 0) return true;
        if (c == '=' && depth == 0) return text[i + 1] != '=' && (i == 0 || text[i - 1] != '=');
    }
    return false;
}

// The window code writes the text as a node's path and the text's name put together: the node is
// a declared constant (or an indexed name, "tab" + n) and the code appends "/<text>".
bool composedByCode(const WindowCode& code, const std::string& prefab, const std::string& node,
                    const std::string& textName) {
    const std::vector<const WindowSource*> scope = code.scope(prefab);
    const auto appends = [&textName](const WindowSource* s) {
        for (const std::string& piece : {"\"/" + textName + "\"", "\"" + textName + "\""})
            for (std::size_t at = s->text.find(piece); at != std::string::npos;
                 at = s->text.find(piece, at + 1)) {
                std::size_t i = at;
                while (i > 0 && std::isspace(static_cast<unsigned char>(s->text[i - 1]))) --i;
                if (i > 0 && s->text[i - 1] == '+') return true;
            }
        return false;
    };
    if (std::none_of(scope.begin(), scope.end(), appends)) return false;
    std::string unindexed = node;
    while (!unindexed.empty() && std::isdigit(static_cast<unsigned char>(unindexed.back())))
        unindexed.pop_back();
    const bool indexedName = unindexed.size() < node.size();
    for (const WindowSource* s : scope) {
        const bool here = appends(s);
        for (const std::string& l : s->literals) {
            if (l.size() <= 3) continue;
            const bool indexed =
                indexedName &&
                (unindexed == l || (unindexed.size() > l.size() &&
                                    unindexed.compare(unindexed.size() - l.size(), l.size(), l) == 0 &&
                                    unindexed[unindexed.size() - l.size() - 1] == '/'));
            if (!indexed && !endsWithPath(node, l)) continue;
            bool declared = indexed;
            for (const std::string& quoted : {"\"" + l + "\"", "\"/" + l + "\""})
                for (std::size_t at = s->text.find(quoted); !declared && at != std::string::npos;
                     at = s->text.find(quoted, at + 1))
                    declared = declaredAt(s->text, at);
            if (declared && (l.find('/') != std::string::npos || here)) return true;
        }
    }
    return false;
}

// The window code reaches the button and then the text under it, in one source: a literal names
// the button (the end of its path, or that path with a "/" for the text's name to follow) and
// another names the text by its path under the button, as a row's code finds its button and then
// the button's texts. A generic caption name ("txt", "txtLabel") could be any button's: it is
// tied to this one only by a path or by a composed name.
bool reachedByCode(const WindowCode& code, const std::string& prefab, const std::string& button,
                   const std::string& under) {
    if (under == "txt" || under == "txtLabel") return false;
    for (const WindowSource* s : code.scope(prefab)) {
        if (!s->literals.count(under)) continue;
        for (std::string l : s->literals) {
            if (!l.empty() && l.back() == '/') l.pop_back();
            if (l.size() > 3 && endsWithPath(button, l)) return true;
        }
    }
    return false;
}

struct CaptionFaults {
    std::vector<std::string> captions;  // caption texts nothing writes
    std::vector<std::string> titles;    // titles nothing writes
    std::vector<std::string> blind;     // buttons with neither a caption nor an icon
    std::vector<std::string> iconOnly;  // "<prefab> <button> <sprite>" for each button an icon alone shows
    int buttons = 0;
    int captioned = 0;
};

bool isRowNode(const std::string& name) {
    static const std::regex row("(nodePrefab|Template|template|Content|nodeTier|nodeGroup|nodeLevel)$");
    return std::regex_search(name, row);
}

std::vector<std::string> componentTypes(const nlohmann::json& node) {
    std::vector<std::string> types;
    if (auto c = node.find("components"); c != node.end())
        for (const auto& comp : *c) types.push_back(comp.value("type", ""));
    return types;
}

bool hasComponent(const nlohmann::json& node, const std::string& type) {
    const std::vector<std::string> types = componentTypes(node);
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isButton(const nlohmann::json& node) {
    static const std::regex buttonName("^(btn|tab|tog)", std::regex::icase);
    return (hasComponent(node, "Button") || hasComponent(node, "Toggle")) &&
           std::regex_search(node.value("name", ""), buttonName);
}

// The Text's own text, or nothing when the node holds no Text.
std::optional<std::string> textOfNode(const nlohmann::json& node) {
    if (auto c = node.find("components"); c != node.end())
        for (const auto& comp : *c)
            if (comp.value("type", "") == "Text")
                return comp.contains("text") && comp["text"].is_string() ? comp["text"].get<std::string>()
                                                                         : "";
    return std::nullopt;
}

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// The texts a button shows on its face, by their path under it: each Text child, and each Text
// child of a plain child (a plate or a state image the caption sits on; a nested button or toggle
// carries its own caption).
std::vector<std::pair<std::string, std::string>> captionTexts(const nlohmann::json& button) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& child : button.value("children", nlohmann::json::array())) {
        const std::string name = child.value("name", "");
        if (const std::optional<std::string> text = textOfNode(child)) {
            out.emplace_back(name, *text);
            continue;
        }
        if (hasComponent(child, "Button") || hasComponent(child, "Toggle")) continue;
        for (const auto& grandchild : child.value("children", nlohmann::json::array()))
            if (const std::optional<std::string> text = textOfNode(grandchild))
                out.emplace_back(name + "/" + grandchild.value("name", ""), *text);
    }
    return out;
}

// The sprite of the first Image, on the node itself or on an Image child, that names one.
std::optional<std::string> iconOf(const nlohmann::json& button) {
    const auto spriteOf = [](const nlohmann::json& node) -> std::optional<std::string> {
        if (auto c = node.find("components"); c != node.end())
            for (const auto& comp : *c)
                if (comp.value("type", "") == "Image" && comp.contains("sprite") &&
                    comp["sprite"].is_string() && !blank(comp["sprite"].get<std::string>()))
                    return comp["sprite"].get<std::string>();
        return std::nullopt;
    };
    if (auto own = spriteOf(button)) return own;
    for (const auto& child : button.value("children", nlohmann::json::array()))
        if (auto sprite = spriteOf(child)) return sprite;
    return std::nullopt;
}

// Without the window code (a part that windows instantiate themselves) only the buttons' faces
// are checked: what writes its texts is not known.
void checkNode(const WindowCode* code, const std::string& prefab, const nlohmann::json& node,
               const std::string& path, bool inRow, CaptionFaults& faults) {
    const std::string name = node.value("name", "");
    if (isButton(node)) {
        ++faults.buttons;
        const auto texts = captionTexts(node);
        for (const auto& [under, text] : texts) {
            const std::string textPath = path + "/" + under;
            if (code && blank(text) && !fixedText(prefab, textPath) &&
                !namedByCode(*code, prefab, textPath) && !composedByCode(*code, prefab, path, under) &&
                !reachedByCode(*code, prefab, path, under))
                faults.captions.push_back(prefab + " " + textPath);
        }
        if (!texts.empty()) {
            ++faults.captioned;
        } else if (const std::optional<std::string> icon = iconOf(node)) {
            faults.iconOnly.push_back(prefab + " " + path + " " + *icon);
        } else {
            faults.blind.push_back(prefab + " " + path);
        }
    }
    inRow = inRow || isRowNode(name);
    if (code && name == "txtTitle" && !inRow) {
        const std::optional<std::string> text = textOfNode(node);
        const std::string parent = path.find('/') == std::string::npos ? "" : path.substr(0, path.rfind('/'));
        if (text && blank(*text) && !fixedText(prefab, path) && !namedByCode(*code, prefab, path) &&
            !(!parent.empty() && composedByCode(*code, prefab, parent, "txtTitle")))
            faults.titles.push_back(prefab + " " + path);
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        checkNode(code, prefab, child,
                  path.empty() ? child.value("name", "") : path + "/" + child.value("name", ""), inRow,
                  faults);
}

CaptionFaults shippedCaptionFaults(std::vector<std::string>& windowless) {
    const WindowCode code;
    CaptionFaults faults;
    for (const auto& bundle : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "assets/bundles")) {
        if (!bundle.is_directory() || bundle.path().filename().string().rfind("ui_", 0) != 0) continue;
        for (const auto& file : fs::directory_iterator(bundle.path())) {
            const std::string fileName = file.path().filename().string();
            const std::string suffix = ".prefab.json";
            if (fileName.size() <= suffix.size() ||
                fileName.substr(fileName.size() - suffix.size()) != suffix)
                continue;
            const std::string prefab = fileName.substr(0, fileName.size() - suffix.size());
            const bool known = code.knows(prefab);
            if (!known) windowless.push_back(prefab);
            const nlohmann::json root = nlohmann::json::parse(shippedtest::fileText(file.path()));
            for (const auto& child : root.value("children", nlohmann::json::array()))
                checkNode(known ? &code : nullptr, prefab, child, child.value("name", ""), false, faults);
        }
    }
    for (auto* list : {&faults.captions, &faults.titles, &faults.blind, &faults.iconOnly})
        std::sort(list->begin(), list->end());
    return faults;
}

TEST(ShippedCaptions, EveryCaptionAndEveryTitleIsWritten) {
    std::vector<std::string> windowless;
    const CaptionFaults faults = shippedCaptionFaults(windowless);
    EXPECT_EQ(shippedtest::joinedLines(faults.captions), "");
    EXPECT_EQ(shippedtest::joinedLines(faults.titles), "");
    // Prefabs that no window loads by name: parts the windows instantiate themselves.
    std::sort(windowless.begin(), windowless.end());
    EXPECT_EQ(windowless,
              (std::vector<std::string>{"itemBox", "uiLianMengLog", "uiZhuchengDing", "uiZhuchengdi"}));
}

// A button shows nothing unless a caption or an icon is on it. The buttons an icon alone shows are
// listed with their sprites in iconOnlyButtons.txt, so that a new one, or a changed icon, is seen.
TEST(ShippedCaptions, EveryButtonShowsACaptionOrAnIcon) {
    std::vector<std::string> windowless;
    const CaptionFaults faults = shippedCaptionFaults(windowless);
    EXPECT_EQ(shippedtest::joinedLines(faults.blind), "");
    EXPECT_EQ(shippedtest::joinedLines(faults.iconOnly),
              shippedtest::fileText(fs::path(GAME_SOURCE_DIR) / "tests/shipped/iconOnlyButtons.txt"));
}

TEST(ShippedCaptions, TheCheckSeesWhatEachButtonShows) {
    const nlohmann::json window = nlohmann::json::parse(R"({"name": "nodeWindow", "children": [
      {"name": "btnClose", "components": [{"type": "Image", "sprite": "com_btn_close"}, {"type": "Button"}]},
      {"name": "btnBare", "components": [{"type": "Button"}]},
      {"name": "btnBlank", "components": [{"type": "Image", "sprite": " "}, {"type": "Button"}],
       "children": [{"name": "imgRed", "components": [{"type": "Image"}]}]},
      {"name": "btnAdd", "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "imgIcon", "components": [{"type": "Image", "sprite": "com_add"}]}]},
      {"name": "btnPlate", "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "imgTitle", "components": [{"type": "Image"}],
                     "children": [{"name": "txtName", "components": [{"type": "Text", "text": "x"}]}]}]},
      {"name": "btnOuter", "components": [{"type": "Button"}],
       "children": [{"name": "togInner", "components": [{"type": "Toggle"}],
                     "children": [{"name": "txtLabel", "components": [{"type": "Text", "text": "y"}]}]}]},
      {"name": "imgPlain", "components": [{"type": "Image"}, {"type": "Button"}]}
    ]})");
    CaptionFaults faults;
    checkNode(nullptr, "uiMade", window, "nodeWindow", false, faults);
    EXPECT_EQ(faults.buttons, 7);
    EXPECT_EQ(faults.captioned, 2);
    EXPECT_EQ(faults.blind,
              (std::vector<std::string>{"uiMade nodeWindow/btnBare", "uiMade nodeWindow/btnBlank",
                                        "uiMade nodeWindow/btnOuter"}));
    EXPECT_EQ(faults.iconOnly, (std::vector<std::string>{"uiMade nodeWindow/btnClose com_btn_close",
                                                         "uiMade nodeWindow/btnAdd com_add"}));
    // The texts on a button's face: its own, and those on a plain child; not a nested toggle's.
    EXPECT_EQ(captionTexts(window["children"][4]),
              (std::vector<std::pair<std::string, std::string>>{{"imgTitle/txtName", "x"}}));
    EXPECT_TRUE(captionTexts(window["children"][5]).empty());
}

// Each shipped window prefab by its lowered name, as the fixed texts' table keys them.
std::map<std::string, nlohmann::json> shippedPrefabs() {
    std::map<std::string, nlohmann::json> out;
    const std::string suffix = ".prefab.json";
    for (const auto& bundle : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "assets/bundles")) {
        if (!bundle.is_directory() || bundle.path().filename().string().rfind("ui_", 0) != 0) continue;
        for (const auto& file : fs::directory_iterator(bundle.path())) {
            const std::string name = file.path().filename().string();
            if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
                out[lowered(name.substr(0, name.size() - suffix.size()))] =
                    nlohmann::json::parse(shippedtest::fileText(file.path()));
        }
    }
    return out;
}

// The node at a slash-separated path under the root, or null.
const nlohmann::json* prefabNodeAt(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        const nlohmann::json* next = nullptr;
        if (auto children = node->find("children"); children != node->end() && children->is_array())
            for (const auto& child : *children)
                if (child.is_object() && child.value("name", "") == part) next = &child;
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// One line for each fixed text whose prefab is not shipped or whose path holds no Text there.
std::vector<std::string> strayFixedTexts(
    const std::map<std::string, std::vector<game::PreloadText>, std::less<>>& table,
    const std::map<std::string, nlohmann::json>& prefabs) {
    std::vector<std::string> faults;
    for (const auto& [prefab, entries] : table) {
        auto it = prefabs.find(prefab);
        for (const game::PreloadText& e : entries) {
            const nlohmann::json* node = it == prefabs.end() ? nullptr : prefabNodeAt(it->second, e.path);
            if (!node || !textOfNode(*node))
                faults.push_back(prefab + " " + e.path + " (" + std::to_string(e.langid) + ")");
        }
    }
    return faults;
}

TEST(ShippedCaptions, EveryFixedTextLandsOnATextOfItsPrefab) {
    const auto prefabs = shippedPrefabs();
    EXPECT_EQ(shippedtest::joinedLines(strayFixedTexts(game::preloadLanguageData(), prefabs)), "");
    // A prefab no bundle ships, a path off the prefab, and a node with no Text are each caught.
    const std::map<std::string, std::vector<game::PreloadText>, std::less<>> made{
        {"uinowhere", {{"nodeWindow/txt", 1}}},
        {"uiitem",
         {{"nodeWindow/tabDaoJu/tabProps/txt", 2},
          {"nodeWindow/nodeAbsent/txt", 3},
          {"nodeWindow/btnClose", 4}}}};
    EXPECT_EQ(strayFixedTexts(made, prefabs),
              (std::vector<std::string>{"uiitem nodeWindow/nodeAbsent/txt (3)",
                                        "uiitem nodeWindow/btnClose (4)", "uinowhere nodeWindow/txt (1)"}));
}

TEST(ShippedCaptions, TheCheckSeesEachWayACaptionIsWritten) {
    const WindowCode code;
    // A literal path, a fixed text, a declared node with "/txt" appended, an indexed tab.
    EXPECT_TRUE(namedByCode(code, "uiYamen", "nodeQingzhan/btnGuize/txtLabel"));
    EXPECT_FALSE(namedByCode(code, "uiYamen", "nodeQingzhan/btnNothing/txtLabel"));
    EXPECT_TRUE(fixedText("uiChengjiu", "nodePopup/nodeWindow/list/View/Content/nodePrefab/txtAwardTitle"));
    EXPECT_TRUE(composedByCode(code, "uiDWzhengduoJiLu", "nodeWindow/btnCamp", "txt"));
    EXPECT_TRUE(composedByCode(code, "uiRechargeActivity", "nodeWindow/tab2", "txt"));
    EXPECT_FALSE(composedByCode(code, "uiDWzhengduo", "nodeWindow/btnApplyNot", "txt"));
    // A panel that joins its window's registry from another folder writes in that window.
    EXPECT_TRUE(namedByCode(code, "uiFuli", "nodeWindow/nodeCenter/nodeNianKa/btnGouMai/txtGouMai"));
    EXPECT_FALSE(namedByCode(code, "uiFuli", "nodeWindow/nodeCenter/nodeNianKa/btnGouMai/txtNothing"));
    // A row's button found by name and then its texts; a button path with "/" and the text's name.
    const std::string rankRow = "panelRank/nodeWindow/list/View/Content/nodePrefab/btnItem";
    EXPECT_TRUE(reachedByCode(code, "uiPalaceMain", rankRow, "txtServer"));
    EXPECT_FALSE(reachedByCode(code, "uiPalaceMain", rankRow, "txtNothing"));
    EXPECT_FALSE(reachedByCode(code, "uiPalaceMain", rankRow, "txt"));
    EXPECT_TRUE(reachedByCode(code, "uiMenkeDetail", "nodePortrait/btnShenBin", "txtName"));
    EXPECT_TRUE(reachedByCode(code, "uiLianMengCrossFightRank", "nodeWindow/tabs/tabWin", "txtOn"));
    // The street's buttons are found through a table's node names: only their fixed texts name them.
    EXPECT_FALSE(reachedByCode(code, "uiXunfang", "nodeStreet/nodeContent/btn1", "txtName"));
    EXPECT_FALSE(namedByCode(code, "uiXunfang", "nodeStreet/nodeContent/btn1/txtName"));
    EXPECT_TRUE(fixedText("uiXunfang", "nodeStreet/nodeContent/btn1/txtName"));
}

}  // namespace
