#pragma once
// A loaded configuration table: rows keyed by a 64-bit integer, each row a fixed set of typed
// cells. Every cell lives in memory the table owns (the file's bytes or its arena), so a row costs
// no allocation of its own and the views handed out stay valid for the table's life.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::config {

// The type a column's declared prefix gives its cells.
enum class CellKind : std::uint8_t {
    Number,    // n_: an integer or a fraction
    NumList,   // nl_: a list of numbers
    Groups,    // nl_: a list of groups of numbers (the cell held arrays)
    TextList,  // l_: a list of texts
    Bool,      // b_: the text "true" or "false"
    Text,      // no prefix
};

// A table number as an integer: fractions truncate toward zero; values beyond 64 bits clamp.
// The range is checked before the conversion, which is undefined for a value out of range.
inline std::int64_t toInt(double v) {
    if (v != v) return 0;
    if (v >= 9223372036854775808.0) return INT64_MAX;
    if (v < -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(v);
}

// How a list keeps its numbers. A number written without a fraction or an exponent is an exact
// 64-bit integer; only numbers written with one are doubles. A list that holds both keeps each
// element both ways (integers first, then the same elements as doubles).
enum class NumForm : std::uint8_t { Ints, Doubles, Mixed };

// A view of numbers inside a table.
class NumList {
public:
    NumList() = default;
    NumList(const void* data, std::uint32_t size, NumForm form) : data_(data), size_(size), form_(form) {}
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The element as a double (a whole number beyond 2^53 rounds).
    double operator[](std::size_t i) const {
        return form_ == NumForm::Ints ? static_cast<double>(ints()[i]) : doubles()[i];
    }
    // The element as an integer, exact for whole numbers (fractions truncate); 0 past the end.
    std::int64_t intAt(std::size_t i) const {
        if (i >= size_) return 0;
        return form_ == NumForm::Doubles ? toInt(doubles()[i]) : ints()[i];
    }
    // Whether the element was written as a whole number (a double that is whole counts too).
    bool isWhole(std::size_t i) const {
        if (form_ == NumForm::Ints) return true;
        const double d = doubles()[i];
        return d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == static_cast<double>(intAt(i));
    }
    NumForm form() const { return form_; }

    // An input iterator over the elements as doubles, so standard algorithms and containers take it.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = double;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = double;

        Iterator(const NumList* list, std::size_t i) : list_(list), i_(i) {}
        double operator*() const { return (*list_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

    private:
        const NumList* list_;
        std::size_t i_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size_); }

private:
    const std::int64_t* ints() const { return static_cast<const std::int64_t*>(data_); }
    const double* doubles() const {
        return form_ == NumForm::Doubles ? static_cast<const double*>(data_)
                                         : reinterpret_cast<const double*>(ints() + size_);
    }
    const void* data_ = nullptr;
    std::uint32_t size_ = 0;
    NumForm form_ = NumForm::Ints;
};

// A view of groups of numbers; an nl_ cell that held a flat list reads as no groups.
class GroupList {
public:
    GroupList() = default;
    GroupList(const NumList* data, std::uint32_t size) : data_(data), size_(size) {}
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const NumList& operator[](std::size_t i) const { return data_[i]; }
    const NumList* begin() const { return data_; }
    const NumList* end() const { return data_ + size_; }

private:
    const NumList* data_ = nullptr;
    std::uint32_t size_ = 0;
};

// A view of texts inside a table.
class TextList {
public:
    TextList() = default;
    TextList(const std::string_view* data, std::uint32_t size) : data_(data), size_(size) {}
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view operator[](std::size_t i) const { return data_[i]; }
    const std::string_view* begin() const { return data_; }
    const std::string_view* end() const { return data_ + size_; }

private:
    const std::string_view* data_ = nullptr;
    std::uint32_t size_ = 0;
};

// One cell: 8 bytes, read through a row's getters. What it holds depends on its column's kind: a
// whole number of up to 62 bits is kept in the cell itself (twice the number, plus one); anything
// else is the address of its record in the table's memory (a text with its length before it, a
// list with its count, a fraction or a larger whole number), and 0 is the empty value (0, "", an
// empty list). Most cells are small whole numbers and empty lists, and a table's cells were half
// its memory at 16 bytes each.
struct Cell {
    std::uint64_t bits = 0;
};

class Table;

// A delivered row. Fields are reached by their delivered name: the declared name without its
// n_/nl_/l_ prefix, a b_ column by its whole name (`getInt("quality")` for n_quality,
// `getBool("b_open")`). Asking for a field the table does not deliver, or as the wrong type, logs
// the fault and gives the empty value (0, "", an empty list), so a caller never reads garbage.
class Row {
public:
    std::int64_t key() const { return key_; }
    const Table& table() const { return *table_; }

    bool has(std::string_view field) const;
    // n_ fields. getInt is exact for a whole number and truncates a fraction; getNumber rounds a
    // whole number beyond 2^53. A number field read as text is a fault.
    double getNumber(std::string_view field) const;
    std::int64_t getInt(std::string_view field) const;
    // Unprefixed and b_ fields.
    std::string_view getText(std::string_view field) const;
    // b_ fields: true only for the text "true".
    bool getBool(std::string_view field) const;
    // nl_ fields: the flat list (empty when the cell held groups) and the groups (empty when it
    // held a flat list; an empty cell is empty either way).
    NumList getNumList(std::string_view field) const;
    GroupList getGroups(std::string_view field) const;
    // l_ fields.
    TextList getTextList(std::string_view field) const;

private:
    friend class Table;
    friend class TableBuilder;
    friend std::string rowToJson(const Row& row);
    const Cell* find(std::string_view field, CellKind want) const;

    const Table* table_ = nullptr;
    const Cell* cells_ = nullptr;
    std::int64_t key_ = 0;
};

struct Column {
    std::string field;  // delivered name
    CellKind kind = CellKind::Text;
};

// A table (or the banned-word list, which has no rows, only `words()`).
class Table {
public:
    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& name() const { return name_; }
    // The row of `key`, or nullptr.
    const Row* find(std::int64_t key) const;
    const Row* operator[](std::int64_t key) const { return find(key); }
    std::size_t size() const { return rowCount_; }
    // Rows in ascending key order.
    std::span<const Row> rows() const { return {rows_, rowCount_}; }
    std::int64_t maxKey() const { return rowCount_ == 0 ? 0 : rows_[rowCount_ - 1].key_; }

    std::size_t columnCount() const { return columns_.size(); }
    const Column& column(std::size_t i) const { return columns_[i]; }
    // The position of a delivered field, or -1.
    int columnIndex(std::string_view field) const;

    // The banned-word list (t_shieldWord), in file order.
    const std::vector<std::string_view>& words() const { return words_; }
    bool isWordList() const { return wordList_; }

    // Bytes of the source file this table was read from, and the memory the table holds in all
    // (delivered texts, cells, lists, rows and index; the file itself is not kept).
    std::size_t sourceBytes() const { return sourceBytes_; }
    std::size_t memoryBytes() const;

private:
    friend class TableBuilder;
    friend class Row;
    friend std::unique_ptr<Table> parseTable(std::string, std::string_view, std::string_view,
                                             struct LoadError&);
    struct Impl;

    std::string name_;
    std::size_t sourceBytes_ = 0;
    std::vector<Column> columns_;
    // The rows and the key index live in the table's arena with its cells: fresh memory for them
    // is the dearest part of a first load.
    const Row* rows_ = nullptr;
    std::size_t rowCount_ = 0;
    const std::int32_t* direct_ = nullptr;  // key - directBase_ -> row index, or -1; null when sparse
    std::size_t directSize_ = 0;
    std::int64_t directBase_ = 0;
    std::vector<std::string_view> words_;
    bool wordList_ = false;
    std::unique_ptr<Impl> impl_;  // cells, arena and the field index
};

// The delivered row as one JSON object from field name to value, in column order (the console's
// `row` command). Integral numbers are written without a fraction.
std::string rowToJson(const Row& row);

// What went wrong reading a table file, with where: the message names the file, and the row and
// column where the fault is in one.
struct LoadError {
    std::string message;
};

// Reads a table from the text of its file; `fileLabel` names it in errors. The delivered texts are
// copied into the table, so `text` may go once this returns. Touches nothing outside the table it
// builds, so tables may be read on several threads at once. On failure gives nullptr and fills
// `error`.
std::unique_ptr<Table> parseTable(std::string tableName, std::string_view text, std::string_view fileLabel,
                                  LoadError& error);

}  // namespace game::config
