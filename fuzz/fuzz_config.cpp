// Feeds arbitrary bytes to the table reader, as an ordinary table and as the banned-word list,
// and reads every delivered row back (as the console's JSON and through the typed getter of each
// column), so a malformed file can only ever be a reported error. The context is set up once;
// an input changes nothing in it (parseTable builds a table of its own) but the item table, which
// every input replaces. The same bytes are read in parts, which must give what one pass gives, and
// from a file, alone and as the whole set.

#include "ScratchDir.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/ConfigTableParts.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using game::config::CellKind;

// Every value of a row through the getter its column's type calls for, summed (wrapping) so
// that nothing is optimised away.
std::uint64_t readRow(const game::config::Row& row) {
    auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
    std::uint64_t sum = u(row.key());
    const game::config::Table& t = row.table();
    for (std::size_t i = 0; i < t.columnCount(); ++i) {
        const std::string& field = t.column(i).field;
        switch (t.column(i).kind) {
            case CellKind::Number:
                sum += u(row.getInt(field)) + (row.getNumber(field) != 0);
                break;
            case CellKind::NumList:
            case CellKind::Groups: {
                const auto list = row.getNumList(field);
                for (std::size_t k = 0; k <= list.size(); ++k) sum += u(list.intAt(k));
                for (double v : list) sum += v > 0;
                for (const auto& group : row.getGroups(field))
                    for (std::size_t k = 0; k < group.size(); ++k) sum += u(group.intAt(k)) + (group[k] > 0);
                break;
            }
            case CellKind::TextList:
                for (std::string_view s : row.getTextList(field)) sum += s.size();
                break;
            case CellKind::Bool:
                sum += row.getBool(field);
                break;
            case CellKind::Text:
                sum += row.getText(field).size();
                break;
        }
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Context ctx;
    static engine::ContextScope scope(ctx);
    static const bool quiet = (ctx.get<engine::Logger>().setQuiet(true), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    volatile std::uint64_t sink = 0;
    // Read as an ordinary table, which takes a word list as well; the banned-word table differs
    // only in refusing anything else, so short inputs are read under that name too.
    for (const char* name : {"t_item", "t_shieldWord"}) {
        if (name[2] == 's' && size > 512) break;
        game::config::LoadError error;
        auto table = game::config::parseTable(name, text, "fuzz", error);
        if (!table) continue;
        for (const auto& row : table->rows()) {
            sink = sink + game::config::rowToJson(row).size() + readRow(row);
            if (table->find(row.key()) != &row) __builtin_trap();  // every row is found by its key
        }
        for (std::string_view w : table->words()) sink = sink + w.size();
    }
    // Each of the next readers costs threads or files: an input takes one of them by its length.
    // Read in parts (the way a file of 16 MiB and more is read): the same table, or the same
    // fault, as one pass.
    if (size % 8 == 0) {
        game::config::LoadError one, inParts;
        const auto whole = game::config::parseTableInParts("t_item", text, "fuzz", one, 1);
        const auto parted = game::config::parseTableInParts("t_item", text, "fuzz", inParts, 2 + size / 8 % 2);
        if (!whole != !parted || one.message != inParts.message) std::abort();
        if (whole && whole->rows().size() != parted->rows().size()) std::abort();
    }
    // From a file, as the client loads its tables: one table alone, and the whole set from a
    // directory that holds only this one (every other table missing, each reported).
    static const std::string dir = fuzzing::scratchDir().string();
    if (size % 8 != 1 && size % 64 != 2) return 0;
    std::ofstream(dir + "/t_item.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (size % 8 == 1) {
        const game::dataConfigMgr::LoadResult one = game::dataConfigMgr::loadTableFile("t_item", dir + "/t_item.json");
        if (!one && one.error.empty()) std::abort();
    } else {
        const game::dataConfigMgr::LoadResult all = game::dataConfigMgr::loadAll(dir, 1);
        if (all || all.error.empty()) std::abort();  // the other tables are missing
    }
    return 0;
}
