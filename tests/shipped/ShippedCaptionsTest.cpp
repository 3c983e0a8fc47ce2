// Every button of the shipped window prefabs that has a caption slot (a "txt" or "txtLabel" text
// right under it) gets its caption from the prefab, from the prefab's fixed texts, or from its
// window's code. Every window and panel title ("txtTitle" outside list rows) is set the same way.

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
        for (const WindowSource& s : sources_) {
            if (s.path.parent_path() != it->second) continue;
            for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), include);
                 m != std::sregex_iterator(); ++m)
                folders.insert((fs::path(GAME_SOURCE_DIR) / "src/client/ui" / (*m)[1].str()).parent_path());
        }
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

struct CaptionFaults {
    std::vector<std::string> captions;  // caption slots nothing writes
    std::vector<std::string> titles;    // titles nothing writes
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

void checkNode(const WindowCode& code, const std::string& prefab, const nlohmann::json& node,
               const std::string& path, bool inRow, CaptionFaults& faults) {
    const std::string name = node.value("name", "");
    const std::vector<std::string> types = componentTypes(node);
    const auto has = [&types](const char* t) {
        return std::find(types.begin(), types.end(), t) != types.end();
    };
    static const std::regex buttonName("^(btn|tab|tog)", std::regex::icase);
    if ((has("Button") || has("Toggle")) && std::regex_search(name, buttonName)) {
        for (const auto& child : node.value("children", nlohmann::json::array())) {
            const std::string childName = child.value("name", "");
            const std::optional<std::string> text = textOfNode(child);
            if ((childName != "txt" && childName != "txtLabel") || !text) continue;
            const std::string textPath = path + "/" + childName;
            if (blank(*text) && !fixedText(prefab, textPath) && !namedByCode(code, prefab, textPath) &&
                !composedByCode(code, prefab, path, childName))
                faults.captions.push_back(prefab + " " + textPath);
        }
    }
    inRow = inRow || isRowNode(name);
    if (name == "txtTitle" && !inRow) {
        const std::optional<std::string> text = textOfNode(node);
        const std::string parent = path.find('/') == std::string::npos ? "" : path.substr(0, path.rfind('/'));
        if (text && blank(*text) && !fixedText(prefab, path) && !namedByCode(code, prefab, path) &&
            !(!parent.empty() && composedByCode(code, prefab, parent, "txtTitle")))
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
            if (!code.knows(prefab)) {
                windowless.push_back(prefab);
                continue;
            }
            const nlohmann::json root = nlohmann::json::parse(shippedtest::fileText(file.path()));
            for (const auto& child : root.value("children", nlohmann::json::array()))
                checkNode(code, prefab, child, child.value("name", ""), false, faults);
        }
    }
    for (auto* list : {&faults.captions, &faults.titles}) std::sort(list->begin(), list->end());
    return faults;
}

TEST(ShippedCaptions, EveryCaptionSlotAndEveryTitleIsWritten) {
    std::vector<std::string> windowless;
    const CaptionFaults faults = shippedCaptionFaults(windowless);
    EXPECT_EQ(shippedtest::joinedLines(faults.captions), "");
    EXPECT_EQ(shippedtest::joinedLines(faults.titles), "");
    // Prefabs that no window loads by name: parts the windows instantiate themselves.
    std::sort(windowless.begin(), windowless.end());
    EXPECT_EQ(windowless,
              (std::vector<std::string>{"itemBox", "uiLianMengLog", "uiZhuchengDing", "uiZhuchengdi"}));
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
}

}  // namespace
