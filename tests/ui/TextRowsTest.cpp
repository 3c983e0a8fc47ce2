// Every text id a built window shows has a readable row in the shipped t_language: the fixed
// texts given to the prefabs of the bundles (assets/bundles/ui_*) and the ids the window code
// passes to lang / getLanguage (src/client/ui). A row missing, or still the placeholder
// "文本<id>", fails; so does a row whose placeholders do not match the arguments the code passes.

#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path sourceDir() {
    return fs::path(GAME_SOURCE_DIR);
}

// Where an id is named, for the failure message.
struct Use {
    std::int64_t id = 0;
    std::string where;
    std::optional<int> args;  // the number of format arguments passed with it, when known
};

// The source without its comments; string and character literals are kept as they are.
std::string withoutComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            // A raw string literal R"(...)" holds no escapes.
            if (c == '"' && i > 0 && s[i - 1] == 'R') {
                const std::size_t open = s.find('(', i);
                const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = s.find(close, open);
                const std::size_t stop = end == std::string::npos ? s.size() : end + close.size();
                out.append(s, i, stop - i);
                i = stop - 1;
                continue;
            }
            out += c;
            for (++i; i < s.size() && s[i] != c; ++i) {
                out += s[i];
                if (s[i] == '\\' && i + 1 < s.size()) out += s[++i];
            }
            if (i < s.size()) out += s[i];
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 1;
        } else {
            out += c;
        }
    }
    return out;
}

int lineOf(const std::string& s, std::size_t pos) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

bool isIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The arguments of the call whose '(' is at `open`, split at the top-level commas.
std::vector<std::string> callArguments(const std::string& s, std::size_t open) {
    std::vector<std::string> args(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            args.back() += c;
            for (++i; i < s.size() && s[i] != c; ++i) {
                args.back() += s[i];
                if (s[i] == '\\' && i + 1 < s.size()) args.back() += s[++i];
            }
            args.back() += c;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    return args;
}

// The whole numbers of three digits or more standing alone in an expression.
std::vector<std::int64_t> literalIds(const std::string& expr) {
    static const std::regex number(R"((^|[^\w.])(\d{3,6})(?![\w.]))");
    std::vector<std::int64_t> ids;
    for (auto it = std::sregex_iterator(expr.begin(), expr.end(), number); it != std::sregex_iterator(); ++it)
        ids.push_back(std::stoll((*it)[2].str()));
    return ids;
}

// The ids the window code names: in lang(...) and getLanguage(...) (their first argument, a
// literal or a choice between literals), and the text ids that functions hand back for a caller
// to show (`return 30213;`, `x ? 13150 : 13151`).
std::vector<Use> codeUses() {
    std::vector<Use> uses;
    static const std::regex returned(R"(return\s+(\d{4,6})\s*;)");
    static const std::regex chosen(R"(\?\s*(\d{4,6})\s*:\s*(\d{4,6})\b)");
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "src/client/ui")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string code = withoutComments(readFile(entry.path()));
        const std::string file = fs::relative(entry.path(), sourceDir()).string();
        for (const std::string call : {"lang(", "getLanguage("}) {
            for (std::size_t pos = code.find(call); pos != std::string::npos;
                 pos = code.find(call, pos + 1)) {
                if (pos > 0 && isIdentChar(code[pos - 1])) continue;
                const std::vector<std::string> args = callArguments(code, pos + call.size() - 1);
                const std::vector<std::int64_t> ids = literalIds(args.front());
                const std::optional<int> passed = call == "lang(" && args.size() > 1
                                                      ? std::optional<int>(static_cast<int>(args.size()) - 1)
                                                      : std::nullopt;
                for (std::int64_t id : ids)
                    uses.push_back({id, file + ":" + std::to_string(lineOf(code, pos)), passed});
            }
        }
        for (const std::regex* re : {&returned, &chosen}) {
            for (auto it = std::sregex_iterator(code.begin(), code.end(), *re); it != std::sregex_iterator();
                 ++it) {
                const std::string where =
                    file + ":" + std::to_string(lineOf(code, static_cast<std::size_t>(it->position())));
                for (std::size_t g = 1; g < it->size(); ++g)
                    uses.push_back({std::stoll((*it)[g].str()), where, {}});
            }
        }
    }
    return uses;
}

// The ids given to the prefabs of the built windows: the fixed-text entries of each prefab in a
// ui_ bundle, and any id a prefab names itself (a key holding "lang" with a whole number).
std::vector<Use> prefabUses() {
    std::vector<Use> uses;
    const auto& table = game::preloadLanguageData();
    for (const auto& bundle : fs::directory_iterator(sourceDir() / "assets/bundles")) {
        if (!bundle.is_directory() || bundle.path().filename().string().rfind("ui_", 0) != 0) continue;
        for (const auto& file : fs::directory_iterator(bundle.path())) {
            const std::string name = file.path().filename().string();
            const std::string suffix = ".prefab.json";
            if (name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string prefab = name.substr(0, name.size() - suffix.size());
            const std::string where = fs::relative(file.path(), sourceDir()).string();
            for (char& c : prefab) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (auto it = table.find(prefab); it != table.end())
                for (const game::PreloadText& t : it->second)
                    uses.push_back({t.langid, where + " " + t.path + " (fixed text)", {}});
            const nlohmann::json doc = nlohmann::json::parse(readFile(file.path()));
            std::vector<const nlohmann::json*> stack{&doc};
            while (!stack.empty()) {
                const nlohmann::json* node = stack.back();
                stack.pop_back();
                if (node->is_object()) {
                    for (auto it = node->begin(); it != node->end(); ++it) {
                        std::string key = it.key();
                        for (char& c : key)
                            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        if (key.find("lang") != std::string::npos && it->is_number_integer())
                            uses.push_back({it->get<std::int64_t>(), where + " " + it.key(), {}});
                        stack.push_back(&*it);
                    }
                } else if (node->is_array()) {
                    for (const auto& child : *node) stack.push_back(&child);
                }
            }
        }
    }
    return uses;
}

// The ids whose callers pass one argument or two, whichever the row holds placeholders for.
bool adaptsToItsRow(std::int64_t id) {
    return id == 30845;  // the direct-buy count line: "left" or "left" and the maximum
}

// The printf conversions of a row, %% not counted.
int conversions(const std::string& text) {
    static const std::regex conversion(R"(%(\d+\$)?[-+ #0]*\d*(\.\d+)?[diucxXoeEfFgGaAs])");
    const std::string plain = std::regex_replace(text, std::regex("%%"), "");
    return static_cast<int>(
        std::distance(std::sregex_iterator(plain.begin(), plain.end(), conversion), std::sregex_iterator()));
}

class TextRowsTest : public ::testing::Test {
protected:
    TextRowsTest() {
        ctx.get<engine::Logger>().setCapture(true);
        ctx.get<engine::Logger>().setQuiet(true);
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language", readFile(sourceDir() / "data/config/t_language.json")));
    }
    // The row's text, or nothing when the shipped table has no row.
    static std::optional<std::string> row(std::int64_t id) {
        const game::config::Row* r = game::t_language[id];
        if (!r) return std::nullopt;
        return std::string(r->getText("content"));
    }
    // The failures of a list of uses, one line each.
    static std::vector<std::string> unreadable(const std::vector<Use>& uses) {
        std::vector<std::string> bad;
        for (const Use& u : uses) {
            const std::optional<std::string> text = row(u.id);
            if (!text)
                bad.push_back(u.where + ": text " + std::to_string(u.id) + " has no row");
            else if (*text == "文本" + std::to_string(u.id) || text->empty())
                bad.push_back(u.where + ": text " + std::to_string(u.id) + " is a placeholder \"" + *text +
                              "\"");
            else if (u.args && conversions(*text) != *u.args && !adaptsToItsRow(u.id))
                bad.push_back(u.where + ": text " + std::to_string(u.id) + " \"" + *text + "\" has " +
                              std::to_string(conversions(*text)) + " placeholders for " +
                              std::to_string(*u.args) + " arguments");
        }
        return bad;
    }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST_F(TextRowsTest, TheScansFindTheIdsTheyAreMeantToFind) {
    // A guard on the scanners themselves: ids known to be named in each form.
    std::set<std::int64_t> code;
    for (const Use& u : codeUses()) code.insert(u.id);
    for (std::int64_t id : {30540, 30271, 40131, 17015, 17014, 13152, 30213, 30453, 30426, 30428})
        EXPECT_TRUE(code.count(id)) << id;
    EXPECT_FALSE(code.count(10000)) << "a count limit is no text id";
    std::set<std::int64_t> prefab;
    for (const Use& u : prefabUses()) prefab.insert(u.id);
    EXPECT_TRUE(prefab.count(35015)) << "the bag detail's fixed tip";
    EXPECT_FALSE(prefab.count(35013)) << "a prefab without a bundle is not a built window";

    EXPECT_EQ(conversions("%s/%s"), 2);
    EXPECT_EQ(conversions("100%%完成"), 0);
}

TEST_F(TextRowsTest, EveryIdTheBuiltWindowsNameHasAReadableRow) {
    EXPECT_EQ(joined(unreadable(prefabUses())), "");
    EXPECT_EQ(joined(unreadable(codeUses())), "");
}

TEST_F(TextRowsTest, ThePlaceholderAndAMissingRowAreCaught) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_language",
        R"({"columns":["n_id","content"],"rows":[[30540,"文本30540"],[17005,"%s/%s"],[17003,"%s级"]]})"));
    const std::vector<Use> uses = {{30540, "a", {}}, {30271, "b", {}}, {17005, "c", 2}, {17003, "d", 2}};
    EXPECT_EQ(
        unreadable(uses),
        (std::vector<std::string>{"a: text 30540 is a placeholder \"文本30540\"", "b: text 30271 has no row",
                                  "d: text 17003 \"%s级\" has 1 placeholders for 2 arguments"}));
}

TEST(TextRowsFile, RowsAreSortedByIdOneALine) {
    const std::string text = readFile(sourceDir() / "data/config/t_language.json");
    std::istringstream lines(text);
    std::string line;
    std::int64_t last = -1;
    int rows = 0;
    static const std::regex rowLine(R"(^\[(\d+), .*\],?$)");
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, rowLine)) continue;
        const std::int64_t id = std::stoll(m[1].str());
        EXPECT_LT(last, id) << "row " << id << " after " << last;
        last = id;
        ++rows;
    }
    EXPECT_EQ(static_cast<std::size_t>(rows), nlohmann::json::parse(text)["rows"].size()) << "one row a line";
}

}  // namespace
