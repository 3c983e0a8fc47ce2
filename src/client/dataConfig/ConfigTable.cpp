#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/ConfigTableParts.h"

#include "platform/engine/Log.h"

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <memory>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <functional>
#include <thread>
#include <unordered_map>

namespace game::config {

namespace {

// Bump allocator for the cells' lists and unescaped texts. Blocks never move, so views into them
// stay valid for the table's life.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() {
        for (const Block& b : blocks_) {
            if (b.mapped)
                ::munmap(b.data, b.size);
            else
                delete[] reinterpret_cast<std::uint64_t*>(b.data);
        }
    }

    // Sizes the memory for a table read from `fileBytes` of text, which takes from a fifth of that
    // (text-heavy) to twice it (number-heavy). A table of 256 KiB or more gets one region of twice
    // its file, reserved but not yet memory, backed by huge pages where the system gives them,
    // that becomes memory two megabytes at a time as it is used, every page of a step in one call.
    // Huge pages are what pays, twice: fresh memory costs the kernel a fifth of what 4 KiB pages
    // cost it (the dearest part of a first load), and the parse writes its cells all over the
    // region, where the address translations that 4 KiB pages miss cost a fifth of a load, warm
    // or cold. What the table did not use is given back at the end. Smaller tables take blocks of
    // a quarter of their file.
    void sizeFor(std::size_t fileBytes) {
        block_ = std::clamp<std::size_t>(fileBytes / 4 / kPage * kPage, kPage, 4 << 20);
        if (2 * fileBytes >= kRegionFrom) reserveRegion(2 * fileBytes);
    }
    // `align` is 1, 2, 4 or 8; a block begins 8-aligned. Texts take no padding.
    [[gnu::always_inline]] void* allocate(std::size_t bytes, std::size_t align = 8) {
        const std::size_t pad = (0 - reinterpret_cast<std::uintptr_t>(next_)) & (align - 1);
        if (bytes + pad > left_) return allocateAfterGrowing(bytes, align);
        char* out = next_ + pad;
        next_ += pad + bytes;
        left_ -= pad + bytes;
        return out;
    }
    template <class T>
    T* copy(const T* from, std::size_t n) {
        if (n == 0) return nullptr;
        T* out = static_cast<T*>(allocate(n * sizeof(T), alignof(T)));
        std::memcpy(out, from, n * sizeof(T));
        return out;
    }
    // Gives back the whole pages at the end of the last block that were never handed out.
    void trim() {
        if (blocks_.empty() || !blocks_.back().mapped) return;
        Block& b = blocks_.back();
        const std::size_t used = (static_cast<std::size_t>(next_ - b.data) + kPage - 1) & ~(kPage - 1);
        if (used >= b.size || used == 0) return;
        ::munmap(b.data + used, b.size - used);
        reserved_ -= b.committed - std::min(used, b.committed);
        b.size = b.committed = used;
        left_ = 0;
    }
    std::size_t bytes() const { return reserved_; }

private:
    static constexpr std::size_t kPage = 4096;
    // Blocks this large are mapped with every page in place at once: one call instead of a page
    // fault a page, which is most of what a first load costs beside the parsing.
    static constexpr std::size_t kMapped = 256 * 1024;
    static constexpr std::size_t kStep = 2 << 20;
    static constexpr std::size_t kRegionFrom = 512 << 10;
    struct Block {
        char* data;
        std::size_t size;       // mapped or allocated
        std::size_t committed;  // of which in use as memory (a region fills as it is used)
        bool mapped;
    };

    // A region of whole steps; left as blocks when the address space is short.
    void reserveRegion(std::size_t bytes) {
        const std::size_t size = (bytes + kStep - 1) & ~(kStep - 1);
        // A step more than the region, so that a part of it aligned to a step can be kept.
        void* m = ::mmap(nullptr, size + kStep, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (m == MAP_FAILED) return;
        char* const raw = static_cast<char*>(m);
        char* const start =
            reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + kStep - 1) & ~(kStep - 1));
        if (start > raw) ::munmap(raw, static_cast<std::size_t>(start - raw));
        ::munmap(start + size, static_cast<std::size_t>(raw + kStep - start));
#ifdef MADV_HUGEPAGE
        ::madvise(start, size, MADV_HUGEPAGE);  // a hint: without huge pages the region works the same
#endif
        blocks_.push_back(Block{start, size, 0, true});
        next_ = start;
        left_ = 0;
    }
    // Makes more of the last region memory, when it has room for `bytes`.
    bool extendRegion(std::size_t bytes) {
        if (blocks_.empty()) return false;
        Block& b = blocks_.back();
        if (!b.mapped || b.committed == b.size) return false;
        char* const committedEnd = b.data + b.committed;
        const std::size_t need = bytes - left_;
        const std::size_t chunk =
            std::min(b.size - b.committed, std::max(kStep, (need + kStep - 1) & ~(kStep - 1)));
        if (chunk < need) return false;
#ifdef MADV_POPULATE_WRITE
        // All pages of the chunk in one call; where the call is missing they come on first touch.
        ::madvise(committedEnd, chunk, MADV_POPULATE_WRITE);
#endif
        b.committed += chunk;
        reserved_ += chunk;
        left_ += chunk;
        return true;
    }
    [[gnu::noinline]] void* allocateAfterGrowing(std::size_t bytes, std::size_t align) {
        const std::size_t pad = (0 - reinterpret_cast<std::uintptr_t>(next_)) & (align - 1);
        // An allocation of half a block or more (a table's rows) outside a region takes a block of
        // its own when the block being filled still has room, which is then not left unused.
        if (bytes >= block_ / 2 && left_ >= kPage && !extendRegion(bytes + pad)) return sideBlock(bytes);
        if (bytes + pad > left_) grow(bytes + pad);
        return allocate(bytes, align);
    }
    void grow(std::size_t bytes) {
        if (extendRegion(bytes)) return;
        const Block b = newBlock(std::max(bytes, block_));
        blocks_.push_back(b);
        next_ = b.data;
        left_ = b.size;
    }
    // A block for `bytes` alone, kept before the block being filled (which trim() may shorten).
    void* sideBlock(std::size_t bytes) {
        const Block b = newBlock(bytes);
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, b);
        return b.data;
    }
    Block newBlock(std::size_t size) {
        Block b{nullptr, size, size, false};
        if (size >= kMapped) {
            size = (size + kPage - 1) & ~(kPage - 1);
            void* m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (m != MAP_FAILED) b = Block{static_cast<char*>(m), size, size, true};
        }
        // Not zeroed: every byte handed out is written before it is read.
        if (!b.data) b.data = reinterpret_cast<char*>(new std::uint64_t[(size + 7) / 8]);
        reserved_ += b.size;
        return b;
    }

    std::size_t block_ = 4096;
    std::vector<Block> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t reserved_ = 0;
};

struct FieldHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const char* kindName(CellKind kind) {
    switch (kind) {
        case CellKind::Number:
            return "a number";
        case CellKind::NumList:
            return "a list of numbers";
        case CellKind::Groups:
            return "a list of groups of numbers";
        case CellKind::TextList:
            return "a list of texts";
        case CellKind::Bool:
            return "the text \"true\" or \"false\"";
        case CellKind::Text:
            return "a text";
    }
    return "?";
}

// What a cell's address leads to (Cell in ConfigTable.h).
// A number that is not a whole number of 62 bits or less.
struct NumberRecord {
    union {
        double number;
        std::int64_t integer;
    };
    bool whole;
};
// A non-empty list: its count, then (8-aligned) its numbers, its groups' views or its texts' views.
struct ListRecord {
    std::uint32_t count;
    std::uint8_t form;  // NumForm of a flat list of numbers
    bool groups;        // an nl_ cell that held groups
};
static_assert(sizeof(ListRecord) == 8);
// A text: its length, then its bytes, packed without padding (the length is read bytewise).
constexpr std::size_t kTextHead = sizeof(std::uint32_t);

constexpr std::int64_t kInlineMax = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kInlineMin = -(std::int64_t{1} << 62);

const NumberRecord* numberRecord(const Cell& c) {
    return c.bits & 1 ? nullptr : reinterpret_cast<const NumberRecord*>(c.bits);
}
std::int64_t cellInt(const Cell& c) {
    if (c.bits & 1) return static_cast<std::int64_t>(c.bits) >> 1;
    const NumberRecord* r = numberRecord(c);
    return !r ? 0 : r->whole ? r->integer : toInt(r->number);
}
double cellNumber(const Cell& c) {
    if (c.bits & 1) return static_cast<double>(static_cast<std::int64_t>(c.bits) >> 1);
    const NumberRecord* r = numberRecord(c);
    return !r ? 0.0 : r->whole ? static_cast<double>(r->integer) : r->number;
}
bool cellWhole(const Cell& c) {
    const NumberRecord* r = numberRecord(c);
    return !r || r->whole;
}
std::string_view cellText(const Cell& c) {
    if (c.bits == 0) return {};
    const char* at = reinterpret_cast<const char*>(c.bits);
    std::uint32_t size;
    std::memcpy(&size, at, kTextHead);
    return {at + kTextHead, size};
}
const ListRecord* cellList(const Cell& c) {
    return reinterpret_cast<const ListRecord*>(c.bits);
}
const void* listItems(const ListRecord* list) {
    return list + 1;
}
void* listItems(ListRecord* list) {
    return list + 1;
}
NumList cellNumList(const Cell& c) {
    const ListRecord* list = cellList(c);
    return list && !list->groups ? NumList(listItems(list), list->count, static_cast<NumForm>(list->form))
                                 : NumList();
}
GroupList cellGroups(const Cell& c) {
    const ListRecord* list = cellList(c);
    return list && list->groups ? GroupList(static_cast<const NumList*>(listItems(list)), list->count)
                                : GroupList();
}
TextList cellTexts(const Cell& c) {
    const ListRecord* list = cellList(c);
    return list ? TextList(static_cast<const std::string_view*>(listItems(list)), list->count) : TextList();
}

}  // namespace

struct Table::Impl {
    Arena arena;  // rows' cells, lists and unescaped texts
    std::unordered_map<std::string, int, FieldHash, std::equal_to<>> fieldIndex;
    // The arenas of the rows read on other threads (a large table's parts), kept with the table.
    std::vector<std::unique_ptr<Table>> parts;
};

Table::Table() : impl_(std::make_unique<Impl>()) {}
Table::~Table() = default;

const Row* Table::find(std::int64_t key) const {
    if (direct_) {
        const std::uint64_t slot = static_cast<std::uint64_t>(key) - static_cast<std::uint64_t>(directBase_);
        if (slot >= directSize_) return nullptr;
        const std::int32_t index = direct_[slot];
        return index < 0 ? nullptr : &rows_[static_cast<std::size_t>(index)];
    }
    const Row* end = rows_ + rowCount_;
    const Row* it =
        std::lower_bound(rows_, end, key, [](const Row& row, std::int64_t k) { return row.key() < k; });
    return it != end && it->key() == key ? it : nullptr;
}

std::size_t Table::memoryBytes() const {
    std::size_t parts = 0;
    for (const auto& part : impl_->parts) parts += part->impl_->arena.bytes();
    return parts + impl_->arena.bytes() + words_.capacity() * sizeof(std::string_view);
}

int Table::columnIndex(std::string_view field) const {
    auto it = impl_->fieldIndex.find(field);
    return it == impl_->fieldIndex.end() ? -1 : it->second;
}

// ---- Row access ----

const Cell* Row::find(std::string_view field, CellKind want) const {
    const int index = table_->columnIndex(field);
    if (index < 0) {
        engine::logError(table_->name() + ": no field \"" + std::string(field) + "\"");
        return nullptr;
    }
    const Cell& cell = cells_[index];
    const CellKind declared = table_->column(static_cast<std::size_t>(index)).kind;
    // An nl_ column holds flat lists or groups cell by cell; a b_ cell is a text as well.
    const bool ok = declared == (want == CellKind::Groups ? CellKind::NumList : want) ||
                    (want == CellKind::Text && declared == CellKind::Bool);
    if (!ok) {
        engine::logError(table_->name() + ": field \"" + std::string(field) + "\" is " + kindName(declared) +
                         ", read as " + kindName(want));
        return nullptr;
    }
    return &cell;
}

bool Row::has(std::string_view field) const {
    return table_->columnIndex(field) >= 0;
}

double Row::getNumber(std::string_view field) const {
    const Cell* c = find(field, CellKind::Number);
    return c ? cellNumber(*c) : 0.0;
}

std::int64_t Row::getInt(std::string_view field) const {
    const Cell* c = find(field, CellKind::Number);
    return c ? cellInt(*c) : 0;
}

std::string_view Row::getText(std::string_view field) const {
    const Cell* c = find(field, CellKind::Text);
    return c ? cellText(*c) : std::string_view();
}

bool Row::getBool(std::string_view field) const {
    const Cell* c = find(field, CellKind::Bool);
    return c && cellText(*c) == "true";
}

NumList Row::getNumList(std::string_view field) const {
    const Cell* c = find(field, CellKind::NumList);
    return c ? cellNumList(*c) : NumList();
}

GroupList Row::getGroups(std::string_view field) const {
    const Cell* c = find(field, CellKind::Groups);
    return c ? cellGroups(*c) : GroupList();
}

TextList Row::getTextList(std::string_view field) const {
    const Cell* c = find(field, CellKind::TextList);
    return c ? cellTexts(*c) : TextList();
}

// ---- Writing a row ----

namespace {
void jsonText(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}
void jsonInt(std::string& out, std::int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
// A whole double is written without a fraction; the range is checked before the conversion.
void jsonNumber(std::string& out, double v) {
    if (v >= -9223372036854775808.0 && v < 9223372036854775808.0 && v == static_cast<double>(toInt(v))) {
        jsonInt(out, toInt(v));
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
void jsonNumbers(std::string& out, const NumList& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        if (list.isWhole(i))
            jsonInt(out, list.intAt(i));
        else
            jsonNumber(out, list[i]);
    }
    out += ']';
}
}  // namespace

std::string rowToJson(const Row& row) {
    std::string out = "{";
    const Table& t = row.table();
    for (std::size_t i = 0; i < t.columnCount(); ++i) {
        if (i) out += ',';
        jsonText(out, t.column(i).field);
        out += ':';
        const Cell& c = row.cells_[i];
        switch (t.column(i).kind) {
            case CellKind::Number:
                if (cellWhole(c))
                    jsonInt(out, cellInt(c));
                else
                    jsonNumber(out, cellNumber(c));
                break;
            case CellKind::Text:
            case CellKind::Bool:
                jsonText(out, cellText(c));
                break;
            case CellKind::NumList:
            case CellKind::Groups: {
                const ListRecord* list = cellList(c);
                if (!list || !list->groups) {
                    jsonNumbers(out, cellNumList(c));
                    break;
                }
                out += '[';
                const GroupList groups = cellGroups(c);
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    if (g) out += ',';
                    jsonNumbers(out, groups[g]);
                }
                out += ']';
                break;
            }
            case CellKind::TextList: {
                out += '[';
                const TextList texts = cellTexts(c);
                for (std::size_t k = 0; k < texts.size(); ++k) {
                    if (k) out += ',';
                    jsonText(out, texts[k]);
                }
                out += ']';
                break;
            }
        }
    }
    out += '}';
    return out;
}

// ---- Reading a table file ----

// One pass over the file's bytes. Cells are written straight into the table; lists go through
// reusable scratch buffers into the arena.
class TableBuilder {
public:
    TableBuilder(Table& table, std::string_view text, std::string_view label, LoadError& error,
                 unsigned parts = 1)
        : t_(table), text_(text), label_(label), error_(error), parts_(parts) {}

    // A table read from `text`, or nullptr with `error` filled.
    static std::unique_ptr<Table> read(std::string name, std::string_view text, std::string_view label,
                                       LoadError& error, unsigned parts) {
        auto table = std::make_unique<Table>();
        table->name_ = std::move(name);
        TableBuilder builder(*table, text, label, error, parts);
        if (!builder.run()) return nullptr;
        return table;
    }

    bool run() {
        p_ = text_.data();
        begin_ = p_;
        end_ = p_ + text_.size();
        t_.sourceBytes_ = text_.size();
        t_.impl_->arena.sizeFor(text_.size());
        if (!parseTop()) return false;
        t_.impl_->arena.trim();
        return finish();
    }

private:
    enum class Decl : std::uint8_t { Skip, Number, NumList, TextList, Bool, Text };
    struct DeclColumn {
        std::string declared;
        Decl decl = Decl::Skip;
        int delivered = -1;  // index among delivered columns
    };

    // ---- errors ----
    bool fail(const std::string& what) {
        std::size_t line = 1;
        const char* stop = std::min(p_, end_);
        for (const char* q = begin_; q < stop; ++q) line += *q == '\n';
        std::string msg = std::string(label_) + ": ";
        if (row_ > 0) {
            msg += (afterRow_ ? "after row " : "row ") + std::to_string(row_);
            if (haveKey_) msg += " (key " + std::to_string(rowKey_) + ")";
            if (col_ >= 0 && static_cast<std::size_t>(col_) < decls_.size())
                msg += ", column " + std::to_string(col_ + 1) + " \"" + decls_[col_].declared + "\"";
            msg += ": ";
        }
        msg += what + " (line " + std::to_string(line) + ", byte " + std::to_string(stop - begin_) + ")";
        error_.message = std::move(msg);
        return false;
    }
    bool syntax(const char* expected) {
        if (p_ >= end_) return fail(std::string("unexpected end of file, expected ") + expected);
        return fail(std::string("expected ") + expected + ", found '" + printable(*p_) + "'");
    }
    static std::string printable(char c) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
            return buf;
        }
        return std::string(1, c);
    }

    // ---- lexing ----
    [[gnu::always_inline]] void ws() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool eat(char c) {
        ws();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    bool expect(char c, const char* what) { return eat(c) || syntax(what); }

    // The first byte from `p` on that is a quote, a backslash or a control byte, or end_.
    [[gnu::always_inline]] const char* plainEnd(const char* p) const {
#if defined(__SSE2__)
        // Sixteen bytes at a time up to the first quote, backslash or control byte.
        while (end_ - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
            const __m128i slash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
            const __m128i low = _mm_set1_epi8(0x1f);
            const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(v, low), low);  // unsigned v <= 0x1f
            const int hit = _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, slash), control));
            if (hit) return p + __builtin_ctz(static_cast<unsigned>(hit));
            p += 16;
        }
#endif
        // Eight bytes at a time while none is a quote, a backslash or a control byte.
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
        while (end_ - p >= 8) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            const std::uint64_t q = v ^ (kOnes * '"'), b = v ^ (kOnes * '\\');
            const std::uint64_t hit = ((q - kOnes) & ~q) | ((b - kOnes) & ~b) | ((v - kOnes * 0x20) & ~v);
            if (hit & kHigh) break;
            p += 8;
        }
        for (; p < end_; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == '"' || c == '\\' || c < 0x20) break;
        }
        return p;
    }

    // What becomes of a text read: a view into the file or the scratch text, valid until the
    // next text; a copy in the table's arena; or a copy with its length before it, a cell's record.
    enum class Keep : std::uint8_t { No, Copy, Record };
    const char* keepText(const char* from, std::size_t n, Keep keep) {
        Arena& arena = t_.impl_->arena;
        if (keep == Keep::No) return from;
        if (keep == Keep::Copy) return arena.copy(from, n);
        char* at = static_cast<char*>(arena.allocate(kTextHead + n, 1));
        const auto size = static_cast<std::uint32_t>(n);
        std::memcpy(at, &size, kTextHead);
        if (n) std::memcpy(at + kTextHead, from, n);
        return at + kTextHead;
    }
    static void setText(Cell& c, std::string_view kept) {
        c.bits = reinterpret_cast<std::uintptr_t>(kept.data() - kTextHead);
    }

    // A JSON string at p_ (after whitespace), kept as `keep` says.
    bool string(std::string_view& out, Keep keep = Keep::No) {
        ws();
        if (p_ >= end_ || *p_ != '"') return syntax("a text");
        ++p_;
        const char* start = p_;
        p_ = plainEnd(p_);
        if (p_ >= end_) return fail("unterminated text");
        if (*p_ == '"') {
            const std::size_t n = static_cast<std::size_t>(p_ - start);
            out = std::string_view(keepText(start, n, keep), n);
            ++p_;
            return true;
        }
        if (*p_ == '\\') return escapedString(start, out, keep);
        return fail("control byte inside a text");
    }

    static void putUtf8(std::string& s, std::uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool hex4(std::uint32_t& out) {
        if (end_ - p_ < 4) return fail("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return fail("bad \\u escape");
        }
        return true;
    }
    bool escapedString(const char* start, std::string_view& out, Keep keep) {
        std::string& s = scratchText_;
        s.assign(start, p_);
        while (p_ < end_) {
            // The plain bytes up to the next quote, backslash or control byte, at once.
            const char* run = plainEnd(p_);
            s.append(p_, run);
            p_ = run;
            if (p_ >= end_) break;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                out = std::string_view(keepText(s.data(), s.size(), keep), s.size());
                return true;
            }
            if (c < 0x20) return fail("control byte inside a text");
            if (++p_ >= end_) break;  // the backslash ends the file
            const char e = *p_++;
            switch (e) {
                case '"':
                    s += '"';
                    break;
                case '\\':
                    s += '\\';
                    break;
                case '/':
                    s += '/';
                    break;
                case 'b':
                    s += '\b';
                    break;
                case 'f':
                    s += '\f';
                    break;
                case 'n':
                    s += '\n';
                    break;
                case 'r':
                    s += '\r';
                    break;
                case 't':
                    s += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        std::uint32_t lo = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                            return fail("unpaired surrogate escape");
                        p_ += 2;
                        if (!hex4(lo)) return false;
                        if (lo < 0xDC00 || lo >= 0xE000) return fail("unpaired surrogate escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return fail("unpaired surrogate escape");
                    }
                    putUtf8(s, cp);
                    break;
                }
                default:
                    --p_;
                    return fail("bad escape in a text");
            }
        }
        return fail("unterminated text");
    }

    // A JSON number: a whole number written without a fraction or an exponent is an exact 64-bit
    // integer, and one beyond that range is a fault; anything else is a double. `skipping` (an
    // undelivered column) accepts any integer, since nothing reads it.
    struct Num {
        std::int64_t i = 0;
        double d = 0;
        bool whole = false;
    };
    bool number(Num& out, bool skipping = false) {
        ws();
        const char* s = p_;
        const char* q = p_;
        bool neg = false;
        if (q < end_ && *q == '-') {
            neg = true;
            ++q;
        }
        if (q >= end_ || *q < '0' || *q > '9') return syntax("a number");
        if (*q == '0' && q + 1 < end_ && q[1] >= '0' && q[1] <= '9')
            return fail("number with a leading zero");
        std::uint64_t v = 0;
        const char* digits = q;
        while (q < end_ && *q >= '0' && *q <= '9') {
            v = v * 10 + static_cast<std::uint64_t>(*q - '0');  // wraps past 19 digits; unused then
            ++q;
        }
        const bool frac = q < end_ && (*q == '.' || *q == 'e' || *q == 'E');
        if (!frac) {
            out.whole = true;
            if (q - digits <= 18) {
                out.i = neg ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
                p_ = q;
                return true;
            }
            auto ri = std::from_chars(s, q, out.i);
            if ((ri.ec == std::errc() && ri.ptr == q) || skipping) {
                p_ = q;
                return true;
            }
            constexpr std::ptrdiff_t kShown = 40;
            return fail("the whole number " +
                        std::string(s, static_cast<std::size_t>(std::min(q - s, kShown))) +
                        (q - s > kShown ? "..." : "") + " is beyond the 64-bit integer range");
        }
        auto r = std::from_chars(s, end_, out.d);
        if (r.ec != std::errc() || r.ptr == s) return fail("malformed number");
        p_ = r.ptr;
        out.whole = false;
        return true;
    }

    // A whole number of up to 18 digits at p_ (after whitespace), read without the general path;
    // false (nothing consumed) for anything else, which number() then reads and checks in full.
    [[gnu::always_inline]] bool quickWhole(std::int64_t& out) {
        const char* q = p_;
        const bool neg = q < end_ && *q == '-';
        q += neg;
        const char* digits = q;
        std::uint64_t v = 0;
        while (q < end_ && q - digits < 19 && static_cast<unsigned>(*q - '0') < 10)
            v = v * 10 + static_cast<std::uint64_t>(*q++ - '0');
        const std::ptrdiff_t n = q - digits;
        if (n == 0 || n > 18 || (*digits == '0' && n > 1)) return false;
        if (q < end_ && (*q == '.' || *q == 'e' || *q == 'E' || static_cast<unsigned>(*q - '0') < 10))
            return false;
        out = neg ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
        p_ = q;
        return true;
    }
    // An element of a list: the short path first.
    [[gnu::always_inline]] bool listNumber(Num& out) {
        if (quickWhole(out.i)) {
            out.whole = true;
            return true;
        }
        return number(out);
    }

    // The numbers of a list in the table's arena, and the form they are kept in.
    // With `head`, that many bytes (a multiple of 8) come before the numbers, in one allocation
    // whose start is returned.
    void* storeNumbers(const Num* nums, std::size_t n, NumForm& form, std::size_t head = 0) {
        bool anyWhole = false, anyDouble = false;
        for (std::size_t i = 0; i < n; ++i) (nums[i].whole ? anyWhole : anyDouble) = true;
        form = anyDouble ? (anyWhole ? NumForm::Mixed : NumForm::Doubles) : NumForm::Ints;
        if (n == 0) return nullptr;
        Arena& arena = t_.impl_->arena;
        if (form == NumForm::Doubles) {
            char* start = static_cast<char*>(arena.allocate(head + n * sizeof(double)));
            auto* out = reinterpret_cast<double*>(start + head);
            for (std::size_t i = 0; i < n; ++i) out[i] = nums[i].d;
            return start;
        }
        char* start =
            static_cast<char*>(arena.allocate(head + n * (form == NumForm::Mixed ? 2 : 1) * sizeof(std::int64_t)));
        auto* ints = reinterpret_cast<std::int64_t*>(start + head);
        for (std::size_t i = 0; i < n; ++i) ints[i] = nums[i].whole ? nums[i].i : toInt(nums[i].d);
        if (form == NumForm::Mixed) {
            auto* doubles = reinterpret_cast<double*>(ints + n);
            for (std::size_t i = 0; i < n; ++i)
                doubles[i] = nums[i].whole ? static_cast<double>(nums[i].i) : nums[i].d;
        }
        return start;
    }

    // Skips any JSON value (bar and unnamed columns, unknown top-level members).
    bool skipValue(int depth = 0) {
        if (depth > 64) return fail("nesting too deep");
        ws();
        if (p_ >= end_) return syntax("a value");
        const char c = *p_;
        if (c == '"') {
            std::string_view ignored;
            return string(ignored);
        }
        if (c == '[' || c == '{') {
            const bool object = c == '{';
            ++p_;
            if (eat(object ? '}' : ']')) return true;
            while (true) {
                if (object) {
                    std::string_view key;
                    if (!string(key) || !expect(':', "':'")) return false;
                }
                if (!skipValue(depth + 1)) return false;
                if (eat(',')) continue;
                return expect(object ? '}' : ']', object ? "',' or '}'" : "',' or ']'");
            }
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            Num ignored;
            return number(ignored, true);
        }
        for (std::string_view lit :
             {std::string_view("true"), std::string_view("false"), std::string_view("null")}) {
            if (static_cast<std::size_t>(end_ - p_) >= lit.size() &&
                std::memcmp(p_, lit.data(), lit.size()) == 0) {
                p_ += lit.size();
                return true;
            }
        }
        return syntax("a value");
    }

    // ---- structure ----
    bool parseTop() {
        if (!expect('{', "'{' opening the table")) return false;
        bool sawColumns = false, sawRows = false, sawWords = false;
        if (!eat('}')) {
            while (true) {
                std::string_view key;
                if (!string(key) || !expect(':', "':'")) return false;
                if (key == "columns") {
                    if (sawColumns) return fail("\"columns\" given twice");
                    if (!parseColumns()) return false;
                    sawColumns = true;
                } else if (key == "rows") {
                    if (!sawColumns) return fail("\"rows\" before \"columns\"");
                    if (sawRows) return fail("\"rows\" given twice");
                    if (!parseRows()) return false;
                    sawRows = true;
                } else if (key == "words") {
                    if (sawWords) return fail("\"words\" given twice");
                    if (!parseWords()) return false;
                    sawWords = true;
                } else if (!skipValue()) {
                    return false;
                }
                if (eat(',')) continue;
                if (!expect('}', "',' or '}'")) return false;
                break;
            }
        }
        ws();
        if (p_ != end_) return fail("text after the end of the table");
        if (sawWords && (sawColumns || sawRows)) return fail("a word list has no columns or rows");
        if (t_.name_ == "t_shieldWord" && !sawWords) return fail("expected a \"words\" list");
        if (sawWords) {
            t_.wordList_ = true;
            return true;
        }
        if (!sawColumns) return fail("no \"columns\"");
        if (!sawRows) return fail("no \"rows\"");
        return true;
    }

    bool parseWords() {
        if (!expect('[', "'[' opening the words")) return false;
        if (eat(']')) return true;
        while (true) {
            std::string_view w;
            if (!string(w, Keep::Copy)) return false;
            t_.words_.push_back(w);
            if (eat(',')) continue;
            return expect(']', "',' or ']'");
        }
    }

    bool parseColumns() {
        if (!expect('[', "'[' opening the columns")) return false;
        if (eat(']')) return fail("no columns declared");
        while (true) {
            std::string_view name;
            if (!string(name)) return false;
            if (!declare(name)) return false;
            if (eat(',')) continue;
            if (!expect(']', "',' or ']'")) return false;
            break;
        }
        const DeclColumn& first = decls_.front();
        if (first.decl != Decl::Number && first.decl != Decl::Skip)
            return fail("the first column \"" + first.declared + "\" must be the numeric ID column");
        return true;
    }

    bool declare(std::string_view name) {
        DeclColumn d;
        d.declared = std::string(name);
        std::string_view field = name;
        CellKind kind = CellKind::Text;
        auto strip = [&](std::string_view prefix, Decl decl, CellKind k) {
            if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
            field = name.substr(prefix.size());
            d.decl = decl;
            kind = k;
            return true;
        };
        if (name.empty() || name == "|") {
            d.decl = Decl::Skip;
        } else if (strip("nl_", Decl::NumList, CellKind::NumList) ||
                   strip("n_", Decl::Number, CellKind::Number) ||
                   strip("l_", Decl::TextList, CellKind::TextList)) {
        } else if (name.size() > 2 && name.substr(0, 2) == "b_") {
            d.decl = Decl::Bool;
            kind = CellKind::Bool;
        } else {
            d.decl = Decl::Text;
        }
        if (d.decl != Decl::Skip) {
            if (t_.impl_->fieldIndex.count(field))
                return fail("column \"" + d.declared + "\" delivers the field \"" + std::string(field) +
                            "\" a second time");
            d.delivered = static_cast<int>(t_.columns_.size());
            t_.impl_->fieldIndex.emplace(std::string(field), d.delivered);
            t_.columns_.push_back(Column{std::string(field), kind});
        }
        decls_.push_back(std::move(d));
        return true;
    }

    bool parseRows() {
        if (!expect('[', "'[' opening the rows")) return false;
        if (eat(']')) return true;
        if (parts_ > 1) return rowsInParts();
        return rowLoop(nullptr) == Rows::Ended;
    }

    // How a run of rows ended: at the closing ']' of the rows, exactly at the byte where the next
    // part begins, or not as expected (a fault of the file, or a part that did not begin at a row).
    enum class Rows : std::uint8_t { Ended, AtStop, Failed };

    // Reads rows from p_ (at a row's '['): to the end of the rows, or, with `stop`, up to the row
    // that begins at `stop`.
    Rows rowLoop(const char* stop) {
        const std::size_t width = t_.columns_.size();
        ws();
        rowsFrom_ = p_;
        while (true) {
            ++row_;
            haveKey_ = false;
            col_ = -1;
            if (!expect('[', "'[' opening a row")) return Rows::Failed;
            Cell* cells = static_cast<Cell*>(t_.impl_->arena.allocate(width * sizeof(Cell)));
            for (std::size_t i = 0; i < width; ++i) new (&cells[i]) Cell();
            std::size_t n = 0;
            if (!eat(']')) {
                while (true) {
                    if (n >= decls_.size()) {
                        fail("row has more cells than the " + std::to_string(decls_.size()) +
                             " declared columns");
                        return Rows::Failed;
                    }
                    col_ = static_cast<int>(n);
                    const Quick quick = n > 0 ? quickCell(decls_[n], cells) : Quick::No;
                    if (quick == Quick::Failed || (quick == Quick::No && !cell(decls_[n], cells)))
                        return Rows::Failed;
                    ++n;
                    if (p_ < end_ && *p_ == ',') {
                        ++p_;
                        continue;
                    }
                    if (eat(',')) continue;
                    if (!expect(']', "',' or ']'")) return Rows::Failed;
                    break;
                }
            }
            col_ = -1;
            if (n != decls_.size()) {
                fail("row has " + std::to_string(n) + (n == 1 ? " cell" : " cells") +
                     ", the columns declare " + std::to_string(decls_.size()));
                return Rows::Failed;
            }
            Row& r = newRow(stop);
            r.table_ = &t_;
            r.cells_ = cells;
            r.key_ = rowKey_;
            afterRow_ = true;
            if (eat(',')) {
                afterRow_ = false;
                if (stop) {
                    ws();
                    if (p_ == stop) return Rows::AtStop;
                    if (p_ > stop) return Rows::Failed;
                }
                continue;
            }
            if (!expect(']', "',' or ']'")) return Rows::Failed;
            break;
        }
        row_ = 0;
        return stop ? Rows::Failed : Rows::Ended;
    }

    // A large table's rows in parts read at once, each on a thread and into an arena of its own,
    // then joined in file order. A part begins at a '[' that opens a line: outside every text
    // (a raw line break cannot be inside one), and a row's start if the part before it reads up to
    // exactly that byte; if any part fails or does not meet the next, the caller reads the table
    // again on one thread, which also gives the fault its row and column.
    bool rowsInParts() {
        ws();
        std::vector<const char*> starts{p_};
        for (unsigned k = 1; k < parts_; ++k) {
            const char* from = p_ + (end_ - p_) / parts_ * k;
            if (from <= starts.back()) continue;
            const void* nl = std::memchr(from, '\n', static_cast<std::size_t>(end_ - from));
            while (nl) {
                const char* at = static_cast<const char*>(nl) + 1;
                if (at < end_ && *at == '[') {
                    starts.push_back(at);
                    break;
                }
                nl = at < end_ ? std::memchr(at, '\n', static_cast<std::size_t>(end_ - at)) : nullptr;
            }
        }
        const std::size_t count = starts.size();
        if (count == 1) return rowLoop(nullptr) == Rows::Ended;
        rowsOnHeap_ = true;  // until the parts are joined

        struct Part {
            std::unique_ptr<Table> table = std::make_unique<Table>();
            LoadError error;
            Rows result = Rows::Failed;
            const char* end = nullptr;
            std::unique_ptr<Row[]> rows;  // the part table's rows
        };
        std::vector<Part> parts(count - 1);
        auto readPart = [&](std::size_t k) {
            Part& part = parts[k - 1];
            const char* stop = k + 1 < count ? starts[k + 1] : nullptr;
            TableBuilder b(*part.table, text_, label_, part.error);
            b.startPart(*this, starts[k], stop);
            part.result = b.rowLoop(stop);
            b.publishRows();
            part.rows = std::move(b.heapRows_);
            part.end = b.p_;
            part.table->impl_->arena.trim();
        };
        std::vector<std::thread> threads;
        for (std::size_t k = 1; k < count; ++k) {
            try {
                threads.emplace_back(readPart, k);
            } catch (const std::system_error&) {
                readPart(k);  // no thread to be had: read it here
            }
        }
        const Rows first = rowLoop(starts[1]);
        for (std::thread& t : threads) t.join();
        if (first != Rows::AtStop) return false;
        for (std::size_t k = 1; k < count; ++k) {
            const Rows want = k + 1 < count ? Rows::AtStop : Rows::Ended;
            if (parts[k - 1].result != want) return false;
        }
        std::size_t total = rowCount_;
        for (const Part& part : parts) total += part.table->rowCount_;
        Row* all = static_cast<Row*>(t_.impl_->arena.allocate(total * sizeof(Row), alignof(Row)));
        auto at = static_cast<std::size_t>(std::uninitialized_copy_n(rowBuf_, rowCount_, all) - all);
        for (Part& part : parts) {
            for (std::size_t i = 0; i < part.table->rowCount_; ++i) {
                Row& r = *new (&all[at++]) Row(part.table->rows_[i]);
                r.table_ = &t_;
            }
            part.table->rows_ = nullptr;
            part.table->rowCount_ = 0;
            t_.impl_->parts.push_back(std::move(part.table));
        }
        rowBuf_ = all;
        rowCount_ = rowCap_ = total;
        heapRows_.reset();
        rowsOnHeap_ = false;
        p_ = parts.back().end;
        row_ = 0;
        return true;
    }

    // Sets up this builder to read one part of `whole`'s rows, from `from` up to `stop`.
    void startPart(const TableBuilder& whole, const char* from, const char* stop) {
        begin_ = text_.data();
        end_ = begin_ + text_.size();
        p_ = from;
        decls_ = whole.decls_;
        t_.columns_ = whole.t_.columns_;
        rowsOnHeap_ = true;
        const std::size_t bytes = static_cast<std::size_t>((stop ? stop : end_) - from);
        t_.impl_->arena.sizeFor(bytes);
    }

    // A whole number kept in the cell itself; it must lie in [kInlineMin, kInlineMax].
    static std::uint64_t inlineInt(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) | 1; }
    void setNumber(Cell& c, const Num& v) {
        if (v.whole && v.i >= kInlineMin && v.i <= kInlineMax) {
            c.bits = inlineInt(v.i);
            return;
        }
        auto* r = static_cast<NumberRecord*>(t_.impl_->arena.allocate(sizeof(NumberRecord)));
        if (v.whole)
            r->integer = v.i;
        else
            r->number = v.d;
        r->whole = v.whole;
        c.bits = reinterpret_cast<std::uintptr_t>(r);
    }

    // The commonest cells, read without the general path: a whole number of up to 18 digits in an
    // n_ column, a text in a text or bar column, an empty list. No (nothing consumed) for anything
    // else, which cell() then reads and checks in full.
    enum class Quick : std::uint8_t { No, Done, Failed };
    [[gnu::always_inline]] Quick quickCell(const DeclColumn& d, Cell* cells) {
        ws();
        const char* q = p_;
        if (end_ - q < 2) return Quick::No;
        if (d.decl == Decl::Number) {
            std::int64_t v = 0;
            if (!quickWhole(v)) return Quick::No;
            cells[d.delivered].bits = inlineInt(v);  // 18 digits always fit the cell
            return Quick::Done;
        }
        if (q[0] == '"' && (d.decl == Decl::Skip || d.decl == Decl::Text)) {
            if (q[1] == '"') {
                p_ += 2;  // the cell's default is the empty text
                return Quick::Done;
            }
            std::string_view text;
            if (d.decl == Decl::Skip) return string(text) ? Quick::Done : Quick::Failed;
            if (!string(text, Keep::Record)) return Quick::Failed;
            setText(cells[d.delivered], text);
            return Quick::Done;
        }
        if (q[0] == '[' && q[1] == ']') {
            // The cell's default is the empty list.
            if (d.decl != Decl::NumList && d.decl != Decl::TextList && d.decl != Decl::Skip) return Quick::No;
            p_ += 2;
            return Quick::Done;
        }
        return Quick::No;
    }

    bool cell(const DeclColumn& d, Cell* cells) {
        const bool isKey = col_ == 0;
        if (isKey) {
            ws();
            if (p_ >= end_ || !(*p_ == '-' || (*p_ >= '0' && *p_ <= '9'))) return syntax("a numeric key");
            Num key;
            if (!listNumber(key)) return false;
            if (!key.whole) return fail("key is not a 64-bit integer");
            rowKey_ = key.i;
            haveKey_ = true;
            if (d.decl == Decl::Number) setNumber(cells[0], key);
            return true;
        }
        if (d.decl == Decl::Skip) return skipValue();
        Cell& c = cells[d.delivered];
        ws();
        switch (d.decl) {
            case Decl::Number: {
                if (p_ < end_ && *p_ != '-' && (*p_ < '0' || *p_ > '9')) return wrongType("a number");
                Num v;
                if (!number(v)) return false;
                setNumber(c, v);
                return true;
            }
            case Decl::Text: {
                if (p_ < end_ && *p_ != '"') return wrongType("a text");
                std::string_view s;
                if (!string(s, Keep::Record)) return false;
                setText(c, s);
                return true;
            }
            case Decl::Bool: {
                if (p_ < end_ && *p_ != '"') return wrongType("the text \"true\" or \"false\"");
                std::string_view s;
                if (!string(s)) return false;
                // The two texts a b_ cell may hold, kept once for every table.
                struct BoolText {
                    std::uint32_t size;
                    char text[8];
                };
                static constexpr BoolText kTrue{4, "true"}, kFalse{5, "false"};
                static_assert(offsetof(BoolText, text) == kTextHead);
                if (s != "true" && s != "false") return fail("expected the text \"true\" or \"false\"");
                c.bits = reinterpret_cast<std::uintptr_t>(s == "true" ? &kTrue : &kFalse);
                return true;
            }
            case Decl::TextList: {
                if (p_ < end_ && *p_ != '[') return wrongType("a list of texts");
                ++p_;
                scratchTexts_.clear();
                if (!eat(']')) {
                    while (true) {
                        ws();
                        if (p_ < end_ && *p_ != '"') return wrongType("a list of texts");
                        std::string_view s;
                        if (!string(s, Keep::Copy)) return false;
                        scratchTexts_.push_back(s);
                        if (eat(',')) continue;
                        if (!expect(']', "',' or ']'")) return false;
                        break;
                    }
                }
                if (scratchTexts_.empty()) return true;  // the cell's default is the empty list
                auto* list = static_cast<ListRecord*>(t_.impl_->arena.allocate(
                    sizeof(ListRecord) + scratchTexts_.size() * sizeof(std::string_view)));
                *list = ListRecord{static_cast<std::uint32_t>(scratchTexts_.size()), 0, false};
                std::uninitialized_copy(scratchTexts_.begin(), scratchTexts_.end(),
                                        static_cast<std::string_view*>(listItems(list)));
                c.bits = reinterpret_cast<std::uintptr_t>(list);
                return true;
            }
            case Decl::NumList:
                return numList(c);
            case Decl::Skip:
                break;
        }
        return true;
    }

    bool wrongType(const char* expected) {
        if (p_ >= end_) return syntax(expected);
        return fail(std::string("expected ") + expected + ", found '" + printable(*p_) + "'");
    }

    bool isNumberStart() const {
        return p_ < end_ && (*p_ == '-' || (*p_ >= '0' && *p_ <= '9'));
    }

    // nl_: a bare number (a list of one), a flat list of numbers, or a list of groups.
    bool numList(Cell& c) {
        NumForm form = NumForm::Ints;
        if (isNumberStart()) {
            Num v;
            if (!listNumber(v)) return false;
            flatList(c, &v, 1);
            return true;
        }
        if (p_ >= end_ || *p_ != '[') return wrongType("a list of numbers");
        ++p_;
        if (eat(']')) return true;  // the cell's default is the empty list
        ws();
        scratchNums_.clear();
        if (p_ < end_ && *p_ == '[') {
            scratchGroups_.clear();
            while (true) {
                ws();
                if (p_ >= end_ || *p_ != '[')
                    return wrongType("a group of numbers (the list mixes groups and numbers)");
                ++p_;
                const std::size_t start = scratchNums_.size();
                if (!eat(']')) {
                    while (true) {
                        ws();
                        if (!isNumberStart()) return wrongType("a number inside a group");
                        if (!listNumber(scratchNums_.emplace_back())) return false;
                        if (eat(',')) continue;
                        if (!expect(']', "',' or ']'")) return false;
                        break;
                    }
                }
                scratchGroups_.emplace_back(start, scratchNums_.size() - start);
                if (eat(',')) continue;
                if (!expect(']', "',' or ']'")) return false;
                break;
            }
            const std::size_t count = scratchGroups_.size();
            auto* list = static_cast<ListRecord*>(
                t_.impl_->arena.allocate(sizeof(ListRecord) + count * sizeof(NumList)));
            *list = ListRecord{static_cast<std::uint32_t>(count), 0, true};
            auto* groups = static_cast<NumList*>(listItems(list));
            for (std::size_t i = 0; i < count; ++i) {
                const auto [start, size] = scratchGroups_[i];
                const void* nums = storeNumbers(scratchNums_.data() + start, size, form);
                new (&groups[i]) NumList(nums, static_cast<std::uint32_t>(size), form);
            }
            c.bits = reinterpret_cast<std::uintptr_t>(list);
            return true;
        }
        while (true) {
            ws();
            if (!isNumberStart()) return wrongType("a number (the list mixes numbers and groups)");
            if (!listNumber(scratchNums_.emplace_back())) return false;
            if (eat(',')) continue;
            if (!expect(']', "',' or ']'")) return false;
            break;
        }
        flatList(c, scratchNums_.data(), scratchNums_.size());
        return true;
    }
    // A non-empty flat list of numbers as the cell's record.
    void flatList(Cell& c, const Num* nums, std::size_t n) {
        NumForm form = NumForm::Ints;
        auto* list = static_cast<ListRecord*>(storeNumbers(nums, n, form, sizeof(ListRecord)));
        *list = ListRecord{static_cast<std::uint32_t>(n), static_cast<std::uint8_t>(form), false};
        c.bits = reinterpret_cast<std::uintptr_t>(list);
    }

    // Builds the rows in key order and the key index; duplicate keys are a fault of the file.
    bool finish() {
        publishRows();
        Row* const rows = rowBuf_;
        const std::size_t n = rowCount_;
        bool sorted = true;
        for (std::size_t i = 1; i < n && sorted; ++i) sorted = rows[i - 1].key_ < rows[i].key_;
        if (!sorted) {
            // (key, file position): equal keys sit together, in file order.
            std::vector<std::pair<std::int64_t, std::size_t>> order(n);
            for (std::size_t i = 0; i < n; ++i) order[i] = {rows[i].key_, i};
            std::sort(order.begin(), order.end());
            for (std::size_t i = 1; i < n; ++i) {
                if (order[i].first == order[i - 1].first) {
                    error_.message = std::string(label_) + ": row " + std::to_string(order[i].second + 1) +
                                     " repeats the key " + std::to_string(order[i].first) + " of row " +
                                     std::to_string(order[i - 1].second + 1);
                    return false;
                }
            }
            const std::vector<Row> inFileOrder(rows, rows + n);
            for (std::size_t i = 0; i < n; ++i) rows[i] = inFileOrder[order[i].second];
        }
        if (n > 0) {
            const std::int64_t lo = rows[0].key_, hi = rows[n - 1].key_;
            // hi - lo in unsigned arithmetic never overflows; the span itself could (all 2^64 keys).
            const std::uint64_t diff = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
            if (diff < 2 * n + 64 && diff < (1u << 30)) {
                const std::size_t span = static_cast<std::size_t>(diff) + 1;
                auto* direct =
                    static_cast<std::int32_t*>(t_.impl_->arena.allocate(span * sizeof(std::int32_t), 4));
                std::fill_n(direct, span, -1);
                for (std::size_t i = 0; i < n; ++i)
                    direct[static_cast<std::size_t>(rows[i].key_ - lo)] = static_cast<std::int32_t>(i);
                t_.directBase_ = lo;
                t_.direct_ = direct;
                t_.directSize_ = span;
            }
        }
        return true;
    }

    // The next row's place in the arena. After the first rows the room is sized for the rest (up
    // to `stop` or the end), so that the rows are copied once at most; past that it doubles.
    Row& newRow(const char* stop) {
        if (rowCount_ == rowCap_) {
            constexpr std::size_t kFirstRows = 32;
            std::size_t cap = rowCap_ * 2;
            if (rowCap_ == 0)
                cap = kFirstRows;
            else if (rowCap_ == kFirstRows)
                cap = rowCount_ + 16 + rowsLeft(p_, stop ? stop : end_);
            if (rowsOnHeap_) {
                auto grown = std::make_unique<Row[]>(cap);
                std::copy_n(rowBuf_, rowCount_, grown.get());
                heapRows_ = std::move(grown);
                rowBuf_ = heapRows_.get();
            } else {
                Row* grown = static_cast<Row*>(t_.impl_->arena.allocate(cap * sizeof(Row), alignof(Row)));
                std::uninitialized_copy_n(rowBuf_, rowCount_, grown);
                rowBuf_ = grown;
            }
            rowCap_ = cap;
        }
        return *new (&rowBuf_[rowCount_++]) Row();
    }
    // About how many rows [from, to) holds, an eighth more. The export writes a row a line, so the
    // line breaks are counted: all of them in a small rest, else in samples spread over it (rows
    // of one table differ in length from its start to its end). A rest without line breaks is
    // sized from the rows read so far. A row takes four bytes at the least ("[1],").
    std::size_t rowsLeft(const char* from, const char* to) const {
        const auto left = static_cast<std::size_t>(to - from);
        constexpr std::size_t kSamples = 16, kSample = 2048;
        std::size_t lines = 0, sampled = left;
        if (left > kSamples * kSample) {
            for (std::size_t k = 0; k < kSamples; ++k) {
                const char* at = from + left / kSamples * k;
                lines += static_cast<std::size_t>(std::count(at, at + kSample, '\n'));
            }
            sampled = kSamples * kSample;
        } else {
            lines = static_cast<std::size_t>(std::count(from, to, '\n'));
        }
        const double perByte = lines > 0 ? static_cast<double>(lines) / static_cast<double>(sampled)
                                         : static_cast<double>(rowCount_) / static_cast<double>(from - rowsFrom_);
        return static_cast<std::size_t>(
            std::min(static_cast<double>(left) * perByte * 1.125, static_cast<double>(left) / 4));
    }
    // Hands the rows read so far to the table.
    void publishRows() {
        t_.rows_ = rowBuf_;
        t_.rowCount_ = rowCount_;
    }

    Table& t_;
    std::string_view text_;
    std::string_view label_;
    LoadError& error_;
    unsigned parts_ = 1;  // threads the rows may be read on (a large table)
    const char* p_ = nullptr;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    std::vector<DeclColumn> decls_;
    std::size_t row_ = 0;
    int col_ = -1;
    bool haveKey_ = false;
    bool afterRow_ = false;  // a row has ended; the fault is before the next one
    std::int64_t rowKey_ = 0;
    Row* rowBuf_ = nullptr;  // in the table's arena, or heapRows_
    // A part's rows, which are copied into the whole table's arena when the parts are joined.
    bool rowsOnHeap_ = false;
    std::unique_ptr<Row[]> heapRows_;
    std::size_t rowCount_ = 0;
    std::size_t rowCap_ = 0;
    const char* rowsFrom_ = nullptr;  // where the first row began
    std::string scratchText_;
    std::vector<std::string_view> scratchTexts_;
    std::vector<Num> scratchNums_;
    std::vector<std::pair<std::size_t, std::size_t>> scratchGroups_;
};

std::unique_ptr<Table> parseTableInParts(std::string tableName, std::string_view text,
                                         std::string_view fileLabel, LoadError& error, unsigned parts) {
    if (parts > 1) {
        if (auto table = TableBuilder::read(tableName, text, fileLabel, error, parts)) return table;
        error = LoadError{};  // read again in one pass, for the fault's place (or a part that missed)
    }
    return TableBuilder::read(std::move(tableName), text, fileLabel, error, 1);
}

unsigned partsFor(std::size_t bytes) {
    // A table this large (the language table of a live set, most of its bytes) would otherwise
    // keep one thread busy long after the others are done.
    constexpr std::size_t kPartBytes = 8u << 20;
    constexpr std::size_t kMaxParts = 3;
    // Asked once: each question reads the system's list of processors, a quarter of a small
    // table's parse.
    static const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min({kMaxParts, bytes / kPartBytes, cores})));
}

std::unique_ptr<Table> parseTable(std::string tableName, std::string_view text, std::string_view fileLabel,
                                  LoadError& error) {
    return parseTableInParts(std::move(tableName), text, fileLabel, error, partsFor(text.size()));
}

}  // namespace game::config
