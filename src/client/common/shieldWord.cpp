/*
 * Finds banned words by walking a byte tree from each position of a text, and filters or counts
 * characters by their lead bytes. The tree is flat: nodes refer to runs in two parallel arrays,
 * one of edge bytes and one of child indices. build fills them, search walks them through child,
 * and both the clean-text check and the masking rest on search. The free functions take the tree
 * from dataConfigMgr, which is asked to fill it before each use.
 */
#include "client/common/shieldWord.h"

#include "client/dataConfig/dataConfigMgr.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::uint32_t kNone = 0;  // the root is never a child, so index 0 means "no child"

// The length the masking and utfstrlen give a character from its lead byte.
std::size_t leadLength6(std::uint8_t c) {
    // Stray continuation bytes (128 to 191) count as one like ASCII. The result is at least 1, so
    // a walk over any bytes moves forward.
    if (c < 192) return 1;
    if (c < 224) return 2;
    if (c < 240) return 3;
    if (c < 248) return 4;
    if (c < 252) return 5;
    return 6;
}
}  // namespace

// For "ab", "abc" and "b" the root gets children a (node 1) and b (node 2), then ab is node 3 and
// abc node 4, with nodes 2, 3 and 4 marked as words. The bytes are copied into the edges, so the
// views need not outlive the call.
void ShieldWordTree::build(std::span<const std::string_view> words) {
    // The words sorted by bytes: the words under a node are then one run, and its children the
    // runs of equal bytes at the node's depth, so the tree is built breadth first, each node's
    // edges appended together and in byte order.
    std::vector<std::string_view> sorted;
    sorted.reserve(words.size());
    for (std::string_view word : words)
        if (!word.empty()) sorted.push_back(word);
    // string_view compares chars as unsigned bytes, the order the binary search in child relies
    // on.
    std::sort(sorted.begin(), sorted.end());

    nodes_.assign(1, Node{});  // root
    edgeByte_.clear();
    edgeChild_.clear();
    struct Run {
        std::uint32_t node;
        std::size_t begin, end, depth;
    };
    std::vector<Run> runs{{0, 0, sorted.size(), 0}};
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // A copy, since the push_back below can reallocate runs and leave a reference dangling.
        const Run run = runs[r];
        std::size_t i = run.begin;
        // The words that end here sort first among those sharing the node's prefix.
        for (; i < run.end && sorted[i].size() == run.depth; ++i) nodes_[run.node].isWord = true;
        // Children are only queued here and visited later, so no other node's edges can land
        // between this node's own.
        const auto first = static_cast<std::uint32_t>(edgeByte_.size());
        while (i < run.end) {
            const auto byte = static_cast<std::uint8_t>(sorted[i][run.depth]);
            std::size_t j = i + 1;
            while (j < run.end && static_cast<std::uint8_t>(sorted[j][run.depth]) == byte) ++j;
            const auto next = static_cast<std::uint32_t>(nodes_.size());
            nodes_.emplace_back();
            edgeByte_.push_back(byte);
            edgeChild_.push_back(next);
            runs.push_back({next, i, j, run.depth + 1});
            i = j;
        }
        nodes_[run.node].firstEdge = first;
        nodes_[run.node].edgeCount = static_cast<std::uint32_t>(edgeByte_.size()) - first;
    }
    built_ = true;
}

// Needs a valid node index. A node without edges gives an empty range and so kNone.
std::uint32_t ShieldWordTree::child(std::uint32_t node, std::uint8_t byte) const {
    const Node& n = nodes_[node];
    const std::uint8_t* begin = edgeByte_.data() + n.firstEdge;
    const std::uint8_t* end = begin + n.edgeCount;
    const std::uint8_t* it = std::lower_bound(begin, end, byte);
    // The offset counts from the start of edgeByte_, not from this node's first edge, because
    // edgeChild_ is indexed in parallel with the whole array.
    return it != end && *it == byte ? edgeChild_[static_cast<std::size_t>(it - edgeByte_.data())] : kNone;
}

void ShieldWordTree::search(std::string_view text,
                            const std::function<bool(std::size_t, std::size_t)>& found) const {
    // Before the first build there is not even a root, and child would read past the empty array.
    if (nodes_.empty()) return;
    for (std::size_t p = 0; p < text.size(); ++p) {
        std::uint32_t at = 0;
        for (std::size_t q = p; q < text.size(); ++q) {
            at = child(at, static_cast<std::uint8_t>(text[q]));
            if (at == kNone) break;
            // The walk goes on after a hit, so longer and overlapping words are reported too: with
            // "ab", "abc" and "b", the text "abc" gives [0,2), [0,3) and [1,2).
            if (nodes_[at].isWord && !found(p, q + 1)) return;
        }
    }
}

bool ShieldWordTree::containsWord(std::string_view text) const {
    bool any = false;
    search(text, [&](std::size_t, std::size_t) {
        any = true;
        return false;
    });
    return any;
}

const ShieldWordTree& shieldWordTree() {
    dataConfigMgr::initShieldWord();
    return dataConfigMgr::getShieldStrConfig().shieldWord_dict;
}

void rebuildShieldWordTree() {
    dataConfigMgr::refillShieldWord();
}

namespace gameTools {

bool shieldStr(std::string_view content) {
    // Text the filter would shorten is refused before the tree is needed. Empty text passes both
    // tests.
    if (deletedEmoji(content) != content) return false;
    return !shieldWordTree().containsWord(content);
}

std::string replaceShieldStr(std::string_view content) {
    // One mark per byte of the original, filled completely before any output is written, so
    // overlapping words simply mark the same bytes twice.
    std::vector<bool> covered(content.size(), false);
    bool any = false;
    shieldWordTree().search(content, [&](std::size_t begin, std::size_t end) {
        std::fill(covered.begin() + static_cast<std::ptrdiff_t>(begin),
                  covered.begin() + static_cast<std::ptrdiff_t>(end), true);
        any = true;
        return true;
    });
    if (!any) return std::string(content);
    std::string out;
    out.reserve(content.size());
    for (std::size_t i = 0; i < content.size();) {
        // Cut to what is left, so a truncated last character does not read beyond the text.
        const std::size_t len =
            std::min(leadLength6(static_cast<std::uint8_t>(content[i])), content.size() - i);
        // One covered byte masks the whole character, and the character gives a single star:
        // banning "bc" turns "abcd" into "a**d", while a three-byte character becomes one "*".
        const bool masked =
            std::any_of(covered.begin() + static_cast<std::ptrdiff_t>(i),
                        covered.begin() + static_cast<std::ptrdiff_t>(i + len), [](bool b) { return b; });
        if (masked)
            out += '*';
        else
            out.append(content.substr(i, len));
        i += len;
    }
    return out;
}

std::string deletedEmoji(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    const std::size_t n = str.size();
    auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(str[i]); };
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t c = at(i);
        if (c < 192) {
            out += static_cast<char>(c);
            i += 1;
        } else if (c < 224) {
            i += 2;
        } else if (c < 227) {
            // Leads 224 to 226 encode characters below U+3000.
            i += 3;
        } else if (c < 240) {
            bool keep = i + 2 < n;
            if (keep) {
                const std::uint8_t c2 = at(i + 1);
                const std::uint8_t c3 = at(i + 2);
                keep = c2 >= 128 && c2 <= 191 && c3 >= 128 && c3 <= 191;
                // U+4E00 is 228, 184, 128, so a smaller second byte under this lead means a
                // character before the allowed block.
                if (keep && c == 228) keep = c2 >= 184;
                // U+9FA5 is 233, 190, 165, the last one kept; 233, 190, 166 is dropped.
                if (keep && c == 233) keep = c2 < 190 || (c2 == 190 && c3 <= 165);
            }
            if (keep) out.append(str.substr(i, 3));
            i += 3;
        } else if (c < 248) {
            i += 4;
        } else if (c < 252) {
            i += 5;
        } else if (c < 254) {
            i += 6;
        } else {
            i += 1;  // 254 and 255 never occur in UTF-8: dropped alone
        }
    }
    return out;
}

std::size_t utfstrlen(std::string_view str) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < str.size(); i += leadLength6(static_cast<std::uint8_t>(str[i]))) ++count;
    return count;
}

// Differs from utfstrlen on stray continuation bytes: for the bytes 128, 65 this steps over both
// and gives 1, while utfstrlen gives 2.
std::size_t getStringWordNum(std::string_view str) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < str.size();) {
        const auto c = static_cast<std::uint8_t>(str[i]);
        std::size_t len = 0;
        if (c == 0 || c >= 248)
            break;
        else if (c < 128)
            len = 1;
        else if (c < 224)
            len = 2;
        else if (c < 240)
            len = 3;
        else
            len = 4;
        ++count;
        i += len;
    }
    return count;
}

}  // namespace gameTools
}  // namespace game
