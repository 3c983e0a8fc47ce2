#pragma once
// The banned-word check over UTF-8 text: a byte-keyed search tree over the words of t_shieldWord,
// the clean-text check used by names and alliance texts, the masking used by chat and letters,
// the character filter and the two character counters. docs/helpers.md gives the choices made.

#include "platform/engine/Context.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The search tree: one node per byte of a word, words sharing leading bytes share nodes, and the
// node after a word's last byte carries an end mark. The end mark lets a walk report every word
// it passes, so a banned word that begins a longer banned word is found wherever it occurs.
class ShieldWordTree {
public:
    // Builds the tree from the words, byte for byte (no case folding, no trimming). Empty words
    // are skipped. Replaces an earlier build.
    void build(std::span<const std::string_view> words);
    // Built by dataConfigMgr::init() (or on the check's first use in a context).
    bool built() const { return built_; }

    // Calls found(begin, end) for every banned word that starts at a byte position of the text,
    // [begin, end) in bytes, shorter before longer for one start; stops when found gives false.
    void search(std::string_view text, const std::function<bool(std::size_t, std::size_t)>& found) const;
    // Whether any banned word occurs in the text.
    bool containsWord(std::string_view text) const;

    std::size_t nodeCount() const { return nodes_.size(); }

private:
    // A node's children are the edges firstEdge .. firstEdge + edgeCount - 1, in byte order: all
    // edges sit in two flat arrays, so building the tree allocates no memory a node.
    struct Node {
        std::uint32_t firstEdge = 0;
        std::uint32_t edgeCount = 0;
        bool isWord = false;
    };
    std::uint32_t child(std::uint32_t node, std::uint8_t byte) const;

    std::vector<Node> nodes_;
    std::vector<std::uint8_t> edgeByte_;
    std::vector<std::uint32_t> edgeChild_;
    bool built_ = false;
};

// The current context's tree, dataConfigMgr's shieldWord_dict (filled by dataConfigMgr::init(), or
// here on first use when init() has not run).
const ShieldWordTree& shieldWordTree();
// Builds the current context's tree again from the loaded t_shieldWord (after a reload).
void rebuildShieldWordTree();

namespace gameTools {

// True when the text is clean: the character filter keeps it whole and it holds no banned word.
bool shieldStr(std::string_view content);
// The text with every character covered by at least one banned word replaced by one "*"; every
// other byte is kept. Positions refer to the text as given, however many words overlap.
std::string replaceShieldStr(std::string_view content);
// The text with every character outside the allowed set removed: ASCII (and stray continuation
// bytes) and the three-byte characters U+3000..U+3FFF, U+4E00..U+9FA5 and U+A000..U+FFFF stay;
// two-, four-, five- and six-byte sequences, the other three-byte ones and malformed three-byte
// sequences go. The bytes 254 and 255 are dropped one at a time.
std::string deletedEmoji(std::string_view str);
// Characters by lead byte, up to six bytes long; a character cut off by the end counts as one.
std::size_t utfstrlen(std::string_view str);
// Characters by lead byte, up to four bytes long (128..223 counts as a two-byte lead); a byte 0
// or a byte of 248 or more ends the count there. A character cut off by the end counts as one.
std::size_t getStringWordNum(std::string_view str);

}  // namespace gameTools
}  // namespace game
