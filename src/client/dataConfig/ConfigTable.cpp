#include "client/dataConfig/ConfigTable.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <functional>
#include <unordered_map>

namespace game::config {

namespace {

// Bump allocator for the cells' lists and unescaped texts. Blocks never move, so views into them
// stay valid for the table's life.
class Arena {
public:
    void* allocate(std::size_t bytes) {
        bytes = (bytes + 7) & ~std::size_t{7};
        if (bytes > left_) {
            const std::size_t size = std::max(bytes, kBlock);
            blocks_.push_back(std::make_unique<std::uint64_t[]>(size / 8));
            reserved_ += size;
            next_ = reinterpret_cast<char*>(blocks_.back().get());
            left_ = size;
        }
        char* out = next_;
        next_ += bytes;
        left_ -= bytes;
        return out;
    }
    template <class T>
    T* copy(const T* from, std::size_t n) {
        if (n == 0) return nullptr;
        T* out = static_cast<T*>(allocate(n * sizeof(T)));
        std::memcpy(out, from, n * sizeof(T));
        return out;
    }
    std::size_t bytes() const { return reserved_; }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<std::uint64_t[]>> blocks_;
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

}  // namespace

struct Table::Impl {
    Arena arena;  // rows' cells, lists and unescaped texts
    std::unordered_map<std::string, int, FieldHash, std::equal_to<>> fieldIndex;
};

Table::Table() : impl_(std::make_unique<Impl>()) {}
Table::~Table() = default;

const Row* Table::find(std::int64_t key) const {
    if (!direct_.empty()) {
        const std::uint64_t slot = static_cast<std::uint64_t>(key) - static_cast<std::uint64_t>(directBase_);
        if (slot >= direct_.size()) return nullptr;
        const std::int32_t index = direct_[slot];
        return index < 0 ? nullptr : &rows_[static_cast<std::size_t>(index)];
    }
    auto it = std::lower_bound(rows_.begin(), rows_.end(), key,
                               [](const Row& row, std::int64_t k) { return row.key() < k; });
    return it != rows_.end() && it->key() == key ? &*it : nullptr;
}

std::size_t Table::memoryBytes() const {
    return source_.capacity() + impl_->arena.bytes() + rows_.capacity() * sizeof(Row) +
           direct_.capacity() * sizeof(std::int32_t) + words_.capacity() * sizeof(std::string_view);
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
    return c ? c->number : 0.0;
}

std::int64_t Row::getInt(std::string_view field) const {
    const Cell* c = find(field, CellKind::Number);
    return c ? toInt(c->number) : 0;
}

std::string_view Row::getText(std::string_view field) const {
    const Cell* c = find(field, CellKind::Text);
    return c ? std::string_view(c->text, c->count) : std::string_view();
}

bool Row::getBool(std::string_view field) const {
    const Cell* c = find(field, CellKind::Bool);
    return c && std::string_view(c->text, c->count) == "true";
}

NumList Row::getNumList(std::string_view field) const {
    const Cell* c = find(field, CellKind::NumList);
    return c && c->kind == CellKind::NumList ? NumList(c->numbers, c->count) : NumList();
}

GroupList Row::getGroups(std::string_view field) const {
    const Cell* c = find(field, CellKind::Groups);
    return c && c->kind == CellKind::Groups ? GroupList(c->groups, c->count) : GroupList();
}

TextList Row::getTextList(std::string_view field) const {
    const Cell* c = find(field, CellKind::TextList);
    return c ? TextList(c->texts, c->count) : TextList();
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
void jsonNumber(std::string& out, double v) {
    char buf[32];
    if (v == static_cast<double>(static_cast<std::int64_t>(v)) && v > -9.2e18 && v < 9.2e18) {
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v));
        out.append(buf, r.ptr);
    } else {
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
}
void jsonNumbers(std::string& out, const NumList& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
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
        const Cell& c = row.cell(i);
        switch (c.kind) {
            case CellKind::Number:
                jsonNumber(out, c.number);
                break;
            case CellKind::Text:
            case CellKind::Bool:
                jsonText(out, std::string_view(c.text, c.count));
                break;
            case CellKind::NumList:
                jsonNumbers(out, NumList(c.numbers, c.count));
                break;
            case CellKind::Groups:
                out += '[';
                for (std::uint32_t g = 0; g < c.count; ++g) {
                    if (g) out += ',';
                    jsonNumbers(out, c.groups[g]);
                }
                out += ']';
                break;
            case CellKind::TextList:
                out += '[';
                for (std::uint32_t k = 0; k < c.count; ++k) {
                    if (k) out += ',';
                    jsonText(out, c.texts[k]);
                }
                out += ']';
                break;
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
    TableBuilder(Table& table, std::string_view label, LoadError& error)
        : t_(table), label_(label), error_(error) {}

    bool run() {
        p_ = t_.source_.data();
        begin_ = p_;
        end_ = p_ + t_.source_.size();
        if (!parseTop()) return false;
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
    void ws() {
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

    // A JSON string at p_ (after whitespace). Texts without escapes stay views into the file.
    bool string(std::string_view& out) {
        ws();
        if (p_ >= end_ || *p_ != '"') return syntax("a text");
        ++p_;
        const char* start = p_;
        // Eight bytes at a time while none is a quote, a backslash or a control byte.
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
        while (end_ - p_ >= 8) {
            std::uint64_t v;
            std::memcpy(&v, p_, 8);
            const std::uint64_t q = v ^ (kOnes * '"'), b = v ^ (kOnes * '\\');
            const std::uint64_t hit = ((q - kOnes) & ~q) | ((b - kOnes) & ~b) | ((v - kOnes * 0x20) & ~v);
            if (hit & kHigh) break;
            p_ += 8;
        }
        while (p_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(p_ - start));
                ++p_;
                return true;
            }
            if (c == '\\') return escapedString(start, out);
            if (c < 0x20) return fail("control byte inside a text");
            ++p_;
        }
        return fail("unterminated text");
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
    bool escapedString(const char* start, std::string_view& out) {
        std::string& s = scratchText_;
        s.assign(start, p_);
        while (p_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                char* mem = t_.impl_->arena.copy(s.data(), s.size());
                out = std::string_view(mem, s.size());
                return true;
            }
            if (c < 0x20) return fail("control byte inside a text");
            if (c != '\\') {
                s += static_cast<char>(c);
                ++p_;
                continue;
            }
            if (++p_ >= end_) break;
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

    // A JSON number. Integers take the fast path; fractions and exponents go through from_chars.
    bool number(double& out, bool* isInteger = nullptr, std::int64_t* asInt = nullptr) {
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
        int digits = 0;
        while (q < end_ && *q >= '0' && *q <= '9') {
            v = v * 10 + static_cast<std::uint64_t>(*q - '0');
            ++q;
            ++digits;
        }
        const bool frac = q < end_ && (*q == '.' || *q == 'e' || *q == 'E');
        if (!frac && digits <= 18) {
            const std::int64_t i = neg ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
            out = static_cast<double>(i);
            if (isInteger) *isInteger = true;
            if (asInt) *asInt = i;
            p_ = q;
            return true;
        }
        if (!frac) {
            // Long integers: exact when they fit in 64 bits, else a (rounded) number.
            std::int64_t i = 0;
            auto ri = std::from_chars(s, q, i);
            if (ri.ec == std::errc() && ri.ptr == q) {
                out = static_cast<double>(i);
                if (isInteger) *isInteger = true;
                if (asInt) *asInt = i;
                p_ = q;
                return true;
            }
        }
        auto r = std::from_chars(s, end_, out);
        if (r.ec != std::errc() || r.ptr == s) return fail("malformed number");
        p_ = r.ptr;
        if (isInteger) *isInteger = false;
        return true;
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
            double d;
            return number(d);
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
            if (!string(w)) return false;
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
        const std::size_t width = t_.columns_.size();
        while (true) {
            ++row_;
            haveKey_ = false;
            col_ = -1;
            if (!expect('[', "'[' opening a row")) return false;
            Cell* cells = static_cast<Cell*>(t_.impl_->arena.allocate(width * sizeof(Cell)));
            for (std::size_t i = 0; i < width; ++i) new (&cells[i]) Cell();
            std::size_t n = 0;
            if (!eat(']')) {
                while (true) {
                    if (n >= decls_.size())
                        return fail("row has more cells than the " + std::to_string(decls_.size()) +
                                    " declared columns");
                    col_ = static_cast<int>(n);
                    if (!cell(decls_[n], cells)) return false;
                    ++n;
                    if (eat(',')) continue;
                    if (!expect(']', "',' or ']'")) return false;
                    break;
                }
            }
            col_ = -1;
            if (n != decls_.size())
                return fail("row has " + std::to_string(n) + (n == 1 ? " cell" : " cells") +
                            ", the columns declare " + std::to_string(decls_.size()));
            Row& r = t_.rows_.emplace_back();
            r.table_ = &t_;
            r.cells_ = cells;
            r.key_ = rowKey_;
            afterRow_ = true;
            if (eat(',')) {
                afterRow_ = false;
                continue;
            }
            if (!expect(']', "',' or ']'")) return false;
            break;
        }
        row_ = 0;
        return true;
    }

    bool cell(const DeclColumn& d, Cell* cells) {
        const bool isKey = col_ == 0;
        if (isKey) {
            bool integral = false;
            std::int64_t key = 0;
            double v;
            ws();
            if (p_ >= end_ || !(*p_ == '-' || (*p_ >= '0' && *p_ <= '9'))) return syntax("a numeric key");
            if (!number(v, &integral, &key)) return false;
            if (!integral) return fail("key is not a 64-bit integer");
            rowKey_ = key;
            haveKey_ = true;
            if (d.decl == Decl::Number) {
                cells[0].number = static_cast<double>(key);
                cells[0].kind = CellKind::Number;
            }
            return true;
        }
        if (d.decl == Decl::Skip) return skipValue();
        Cell& c = cells[d.delivered];
        ws();
        switch (d.decl) {
            case Decl::Number:
                c.kind = CellKind::Number;
                if (p_ < end_ && *p_ != '-' && (*p_ < '0' || *p_ > '9')) return wrongType("a number");
                return number(c.number);
            case Decl::Text: {
                c.kind = CellKind::Text;
                if (p_ < end_ && *p_ != '"') return wrongType("a text");
                std::string_view s;
                if (!string(s)) return false;
                c.text = s.data();
                c.count = static_cast<std::uint32_t>(s.size());
                return true;
            }
            case Decl::Bool: {
                c.kind = CellKind::Bool;
                if (p_ < end_ && *p_ != '"') return wrongType("the text \"true\" or \"false\"");
                std::string_view s;
                if (!string(s)) return false;
                if (s != "true" && s != "false") return fail("expected the text \"true\" or \"false\"");
                c.text = s.data();
                c.count = static_cast<std::uint32_t>(s.size());
                return true;
            }
            case Decl::TextList: {
                c.kind = CellKind::TextList;
                if (p_ < end_ && *p_ != '[') return wrongType("a list of texts");
                ++p_;
                scratchTexts_.clear();
                if (!eat(']')) {
                    while (true) {
                        ws();
                        if (p_ < end_ && *p_ != '"') return wrongType("a list of texts");
                        std::string_view s;
                        if (!string(s)) return false;
                        scratchTexts_.push_back(s);
                        if (eat(',')) continue;
                        if (!expect(']', "',' or ']'")) return false;
                        break;
                    }
                }
                c.texts = t_.impl_->arena.copy(scratchTexts_.data(), scratchTexts_.size());
                c.count = static_cast<std::uint32_t>(scratchTexts_.size());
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

    bool isNumberStart() const { return p_ < end_ && (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')); }

    // nl_: a bare number (a list of one), a flat list of numbers, or a list of groups.
    bool numList(Cell& c) {
        c.kind = CellKind::NumList;
        Arena& arena = t_.impl_->arena;
        if (isNumberStart()) {
            double v;
            if (!number(v)) return false;
            c.numbers = arena.copy(&v, 1);
            c.count = 1;
            return true;
        }
        if (p_ >= end_ || *p_ != '[') return wrongType("a list of numbers");
        ++p_;
        if (eat(']')) return true;
        ws();
        if (p_ < end_ && *p_ == '[') {
            scratchNums_.clear();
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
                        double v;
                        if (!number(v)) return false;
                        scratchNums_.push_back(v);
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
            const double* nums = arena.copy(scratchNums_.data(), scratchNums_.size());
            NumList* groups = static_cast<NumList*>(arena.allocate(scratchGroups_.size() * sizeof(NumList)));
            for (std::size_t i = 0; i < scratchGroups_.size(); ++i)
                new (&groups[i]) NumList(nums ? nums + scratchGroups_[i].first : nullptr,
                                         static_cast<std::uint32_t>(scratchGroups_[i].second));
            c.kind = CellKind::Groups;
            c.groups = groups;
            c.count = static_cast<std::uint32_t>(scratchGroups_.size());
            return true;
        }
        scratchNums_.clear();
        while (true) {
            ws();
            if (!isNumberStart()) return wrongType("a number (the list mixes numbers and groups)");
            double v;
            if (!number(v)) return false;
            scratchNums_.push_back(v);
            if (eat(',')) continue;
            if (!expect(']', "',' or ']'")) return false;
            break;
        }
        c.numbers = arena.copy(scratchNums_.data(), scratchNums_.size());
        c.count = static_cast<std::uint32_t>(scratchNums_.size());
        return true;
    }

    // Builds the rows in key order and the key index; duplicate keys are a fault of the file.
    bool finish() {
        std::vector<Row>& rows = t_.rows_;
        rows.shrink_to_fit();
        const std::size_t n = rows.size();
        bool sorted = true;
        for (std::size_t i = 1; i < n && sorted; ++i) sorted = rows[i - 1].key_ < rows[i].key_;
        if (!sorted) {
            std::vector<std::size_t> order(n);
            for (std::size_t i = 0; i < n; ++i) order[i] = i;
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return rows[a].key_ < rows[b].key_; });
            for (std::size_t i = 1; i < n; ++i) {
                if (rows[order[i]].key_ == rows[order[i - 1]].key_) {
                    error_.message = std::string(label_) + ": row " + std::to_string(order[i] + 1) +
                                     " repeats the key " + std::to_string(rows[order[i]].key_) + " of row " +
                                     std::to_string(order[i - 1] + 1);
                    return false;
                }
            }
            std::vector<Row> sortedRows(n);
            for (std::size_t i = 0; i < n; ++i) sortedRows[i] = rows[order[i]];
            rows = std::move(sortedRows);
        }
        if (n > 0) {
            const std::int64_t lo = t_.rows_.front().key_, hi = t_.rows_.back().key_;
            // hi - lo in unsigned arithmetic never overflows; the span itself could (all 2^64 keys).
            const std::uint64_t diff = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
            if (diff < 2 * n + 64 && diff < (1u << 30)) {
                const std::uint64_t span = diff + 1;
                t_.directBase_ = lo;
                t_.direct_.assign(span, -1);
                for (std::size_t i = 0; i < n; ++i)
                    t_.direct_[static_cast<std::size_t>(t_.rows_[i].key_ - lo)] =
                        static_cast<std::int32_t>(i);
            }
        }
        return true;
    }

    Table& t_;
    std::string_view label_;
    LoadError& error_;
    const char* p_ = nullptr;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    std::vector<DeclColumn> decls_;
    std::size_t row_ = 0;
    int col_ = -1;
    bool haveKey_ = false;
    bool afterRow_ = false;  // a row has ended; the fault is before the next one
    std::int64_t rowKey_ = 0;
    std::string scratchText_;
    std::vector<std::string_view> scratchTexts_;
    std::vector<double> scratchNums_;
    std::vector<std::pair<std::size_t, std::size_t>> scratchGroups_;
};

std::unique_ptr<Table> parseTable(std::string tableName, std::string text, std::string_view fileLabel,
                                  LoadError& error) {
    auto table = std::make_unique<Table>();
    table->name_ = std::move(tableName);
    table->source_ = std::move(text);
    TableBuilder builder(*table, fileLabel, error);
    if (!builder.run()) return nullptr;
    return table;
}

}  // namespace game::config
