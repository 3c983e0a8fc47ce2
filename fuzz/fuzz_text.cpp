// Feeds arbitrary bytes to the banned-word check and the UTF-8 helpers and checks what they
// promise: every hit of the search tree is one of its words and every occurrence of a word is a
// hit; masking leaves a text without banned words as it is; the clean-text check is the filter
// and the word check together; repairing invalid UTF-8 twice changes nothing the second time.
//
// Input: lines; the first lines (up to 16) are the words of a tree built for this input, the
// rest is the text. The whole input also goes through the shipped word list.

#include "FuzzContext.h"

#include "client/common/shieldWord.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "platform/host/ByteBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Fixture {
    fuzzing::FuzzContext context;

    Fixture() {
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_shieldWord.json");
        std::stringstream text;
        text << in.rdbuf();
        if (!game::dataConfigMgr::loadTableJson("t_shieldWord", text.str())) std::abort();
        game::dataConfigMgr::init();
    }
};

void check(bool promise) {
    if (!promise) std::abort();
}

// The tree built from the input's own words against a plain search for each word.
void checkSearch(std::string_view input) {
    // A few words are enough to meet every shape of the tree; the plain search grows with each.
    constexpr std::size_t kMaxWords = 16;
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t nl; words.size() < kMaxWords && (nl = input.find('\n', start)) != std::string_view::npos;
         start = nl + 1)
        words.push_back(input.substr(start, nl - start));
    const std::string_view text = input.substr(start);

    game::ShieldWordTree tree;
    tree.build(words);
    std::vector<std::pair<std::size_t, std::size_t>> hits;
    tree.search(text, [&](std::size_t begin, std::size_t end) {
        check(begin < end && end <= text.size());
        hits.emplace_back(begin, end);
        return true;
    });
    std::vector<std::pair<std::size_t, std::size_t>> want;
    for (const std::string_view w : words) {
        if (w.empty()) continue;
        for (std::size_t at = text.find(w); at != std::string_view::npos; at = text.find(w, at + 1))
            want.emplace_back(at, at + w.size());
    }
    // A word given twice is one word.
    for (auto* list : {&hits, &want}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    check(hits == want);
    check(tree.containsWord(text) == !want.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkSearch(input);

    namespace tools = game::gameTools;
    const bool banned = game::shieldWordTree().containsWord(input);
    const std::string masked = tools::replaceShieldStr(input);
    if (!banned) check(masked == input);
    const std::string filtered = tools::deletedEmoji(input);
    check(filtered.size() <= input.size());
    check(tools::shieldStr(input) == (filtered == input && !banned));
    check(tools::utfstrlen(input) <= input.size());
    check(tools::getStringWordNum(input) <= input.size());

    const std::string repaired = host::sanitizeUtf8(input);
    check(host::sanitizeUtf8(repaired) == repaired);
    return 0;
}
