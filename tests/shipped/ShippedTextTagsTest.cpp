// No shipped text carries a rich-text tag the labels do not understand: a tag the engine does not
// know is shown to the player as it stands ("<font=3>"). The texts are those of the tables
// (t_language, t_errorcode, t_global, t_storyLine) and the fixed texts of the prefabs.

#include "shipped/ShippedFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tags a label understands: the engine's own and the three text effects.
const std::set<std::string>& knownTags() {
    static const std::set<std::string> tags = {"b",        "i",    "u",        "s",       "size",     "color",
                                               "material", "quad", "gradient", "outline", "underline"};
    return tags;
}

// The names of the tags in a text that are not known, in order. A tag is "<name", "</name" with
// the name's letters followed by ">", "=" or a blank; "a<5" and "<-" are no tags.
std::vector<std::string> unknownTags(const std::string& text) {
    static const std::regex tag(R"(<(/?)([A-Za-z][A-Za-z0-9]*)(?=[=\s>]))");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[2].str();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!knownTags().count(name)) out.push_back((*it)[1].str() + name);
    }
    return out;
}

struct ShippedText {
    std::string where;
    std::string text;
};

// The text cells of the tables whose texts reach a label.
std::vector<ShippedText> tableTexts() {
    const std::vector<std::pair<std::string, std::string>> columns = {{"t_language", "content"},
                                                                      {"t_errorcode", "desc"},
                                                                      {"t_global", "value"},
                                                                      {"t_storyLine", "content"}};
    std::vector<ShippedText> out;
    for (const auto& [table, column] : columns) {
        const nlohmann::json doc = nlohmann::json::parse(
            shippedtest::fileText(fs::path(GAME_SOURCE_DIR) / "data/config" / (table + ".json")));
        const auto& cols = doc.at("columns");
        std::size_t at = 0;
        while (at < cols.size() && cols[at] != column) ++at;
        EXPECT_LT(at, cols.size()) << table << " has no column " << column;
        for (const auto& row : doc.at("rows"))
            if (at < row.size() && row[at].is_string())
                out.push_back({table + " " + row[0].dump(), row[at].get<std::string>()});
    }
    return out;
}

// The fixed texts of every prefab under assets/.
std::vector<ShippedText> prefabTexts() {
    std::vector<ShippedText> out;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "assets")) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name.size() < 12 || name.substr(name.size() - 12) != ".prefab.json")
            continue;
        std::vector<const nlohmann::json*> stack;
        const nlohmann::json doc = nlohmann::json::parse(shippedtest::fileText(e.path()));
        stack.push_back(&doc);
        while (!stack.empty()) {
            const nlohmann::json* node = stack.back();
            stack.pop_back();
            if (node->is_object()) {
                if (auto t = node->find("text"); t != node->end() && t->is_string())
                    out.push_back({fs::relative(e.path(), GAME_SOURCE_DIR).string(), t->get<std::string>()});
                for (const auto& [key, value] : node->items()) stack.push_back(&value);
            } else if (node->is_array()) {
                for (const auto& child : *node) stack.push_back(&child);
            }
        }
    }
    return out;
}

TEST(ShippedTextTags, TheCheckKnowsExactlyTheLabelsTags) {
    EXPECT_EQ(unknownTags("<color=#FF4B4B>%s</color><b>x</b><size=20>y</size><quad name=a size=2>"),
              std::vector<std::string>{});
    EXPECT_EQ(
        unknownTags("<gradient=#fff,#000>a</gradient><outline=#000>b</outline><underline>c</underline>"),
        std::vector<std::string>{});
    EXPECT_EQ(unknownTags("<font=3>a</font><shadow>b</shadow><Color=#fff>c</Color>"),
              (std::vector<std::string>{"font", "/font", "shadow", "/shadow"}));
    EXPECT_EQ(unknownTags("a<5 and b>2, <- back, <<>>"), std::vector<std::string>{});
}

TEST(ShippedTextTags, NoShippedTextCarriesATagTheLabelsDoNotKnow) {
    std::string faults;
    std::size_t checked = 0;
    for (const std::vector<ShippedText>& texts : {tableTexts(), prefabTexts()}) {
        for (const ShippedText& t : texts) {
            ++checked;
            for (const std::string& tag : unknownTags(t.text))
                faults += t.where + ": <" + tag + "> in \"" + t.text + "\"\n";
        }
    }
    EXPECT_GT(checked, 4000u) << "the texts were read";
    EXPECT_EQ(faults, "");
}

}  // namespace
