// Load speed and memory of the configuration tables at the sizes a live game ships.
// A full data set (every table of the client, t_language at 60,000 rows, t_item at 5,000) is
// generated once into a temporary directory; each iteration loads it into a fresh context.

#include "client/dataConfig/ConfigStore.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Column kinds of a generated table, one letter a column: k key, n number, f fraction,
// L list of numbers, G groups, S list of texts, b b_ text, t short text, c long text (Chinese),
// | bar column holding a text.
struct Shape {
    std::string_view name;
    std::string_view columns;
    int rows;
};

// Sizes chosen after what a live game of this kind ships (docs/config.md lists them).
constexpr Shape kShapes[] = {
    {"t_language", "k||C|ccccc", 60000},
    {"t_item", "k||||nnnntnn|nnLttnntn|", 5000},
    {"t_prize", "k|||nnnnnnnnnnnnnnnnLLLLLLLLLLLLL|||||||n", 8000},
    {"t_errorcode", "kc", 1200},
    {"t_global", "k|t|", 400},
    {"t_newLevel", "k|nnnnnnnnn", 300},
    {"t_vip", "k||nnnnnnnn|ttnnnnnnnnttttttntt", 16},
    {"t_systemOpen", "k|||nnnnnn", 36},
    {"t_childrenName", "kt", 20000},
    {"t_childrenFamilyName", "kt", 1500},
    {"t_familyName", "kt", 1000},
    {"t_name", "kt", 5000},
    {"t_headPortrait", "kntt", 40},
    {"t_guanqia", "k|nnnLLGnnt", 9000},
    {"t_tollgate", "k|nnnnnLGtt", 3000},
    {"t_storyLine", "k|nnntttnn", 8000},
    {"t_guide", "k|nttttLLLtntLnn", 600},
    {"t_menke", "k|nnnnnnnLLtttn", 300},
    {"t_confidante", "k|nnnnnLtttttn", 200},
    {"t_equipment", "k|n|nttnnnnnnnnLGnnnnnnLLLLLLLLnLLL", 1000},
    {"t_activity", "k|nnnnGttbtn", 500},
    {"t_achievement", "k|nnnnnnt", 1000},
    {"t_Exchange", "k|nnnLL", 56},
};
constexpr std::string_view kDefaultColumns = "k||nnnnttLLS|b";
constexpr int kDefaultRows = 200;

const char* const kHan[] = {"门", "客", "红", "颜", "子", "嗣", "府", "邸", "银", "两",
                            "粮", "草", "士", "兵", "官", "职", "商", "农", "征", "书",
                            "院", "宴", "会", "联", "盟", "城", "战", "的"};

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    std::string table(const Shape& s) {
        std::string out = "{\"columns\": [";
        for (std::size_t i = 0; i < s.columns.size(); ++i) {
            if (i) out += ", ";
            out += '"' + columnName(s.columns[i], i) + '"';
        }
        out += "],\n\"rows\": [\n";
        for (int r = 0; r < s.rows; ++r) {
            out += r ? ",\n[" : "[";
            for (std::size_t i = 0; i < s.columns.size(); ++i) {
                if (i) out += ", ";
                cell(out, s.columns[i], r);
            }
            out += ']';
        }
        out += "\n]}\n";
        return out;
    }

    std::string words(int n) {
        std::string out = "{\"words\": [";
        for (int i = 0; i < n; ++i) {
            if (i) out += ", ";
            out += '"';
            han(out, 1 + i % 4);
            out += std::to_string(i) + '"';
        }
        out += "]}\n";
        return out;
    }

private:
    static std::string columnName(char kind, std::size_t i) {
        const std::string n = std::to_string(i);
        switch (kind) {
            case 'k':
                return "n_sid";
            case 'n':
            case 'f':
                return "n_v" + n;
            case 'L':
            case 'G':
                return "nl_v" + n;
            case 'S':
                return "l_v" + n;
            case 'b':
                return "b_v" + n;
            case '|':
                return "|";
            case 'C':
                return "content";
            default:
                return "v" + n;
        }
    }
    void han(std::string& out, int chars) {
        for (int i = 0; i < chars; ++i) out += kHan[pick(std::size(kHan))];
    }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    void cell(std::string& out, char kind, int row) {
        switch (kind) {
            case 'k':
                out += std::to_string(row + 1);
                break;
            case 'n':
                out += std::to_string(pick(100000));
                break;
            case 'f':
                out += std::to_string(pick(100)) + ".5";
                break;
            case 'L': {
                out += '[';
                const std::size_t n = pick(7);
                for (std::size_t i = 0; i < n; ++i) out += (i ? ", " : "") + std::to_string(pick(10000));
                out += ']';
                break;
            }
            case 'G': {
                out += '[';
                const std::size_t n = 1 + pick(4);
                for (std::size_t i = 0; i < n; ++i)
                    out += (i ? ", [" : "[") + std::to_string(pick(100)) + ", " +
                           std::to_string(pick(10000)) + ", " + std::to_string(pick(50)) + "]";
                out += ']';
                break;
            }
            case 'S':
                out += "[\"icon_a\", \"icon_b\"]";
                break;
            case 'b':
                out += pick(2) ? "\"true\"" : "\"false\"";
                break;
            case 't':
                out += "\"atlas_item" + std::to_string(pick(1000)) + "\"";
                break;
            case '|':
                out += "\"server note " + std::to_string(pick(1000)) + "\"";
                break;
            case 'C':
            case 'c': {
                out += '"';
                han(out, 6 + static_cast<int>(pick(30)));
                if (pick(8) == 0) out += "<color=#FF4B4B>%s</color>";
                if (pick(50) == 0) out += "\\n";
                out += '"';
                break;
            }
        }
    }
    std::mt19937 rng_;
};

struct DataSet {
    fs::path dir;
    std::size_t bytes = 0;
    std::map<std::string, std::size_t> fileBytes;

    DataSet() {
        dir = fs::temp_directory_path() / ("bench_config_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Generator gen(42);
        for (std::string_view name : game::config::kTableNames) {
            Shape shape{name, kDefaultColumns, kDefaultRows};
            for (const Shape& s : kShapes)
                if (s.name == name) shape = s;
            const std::string text = name == "t_shieldWord" ? gen.words(8000) : gen.table(shape);
            std::ofstream(dir / (std::string(name) + ".json"), std::ios::binary) << text;
            bytes += text.size();
            fileBytes[std::string(name)] = text.size();
        }
    }
    ~DataSet() {
        std::error_code ec;
        if (std::getenv("BENCH_CONFIG_KEEP")) return;
        fs::remove_all(dir, ec);
    }
};

// Resident memory in bytes (second field of /proc/self/statm).
double residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return n == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) : 0;
}

// The data set, and what loading it the first time in this process cost in resident memory
// (later loads reuse memory the allocator kept, so only the first shows the real growth).
struct Measured {
    DataSet set;
    double firstRssGrowth = 0;
    double tableMemory = 0;
    Measured() {
        engine::Context ctx;
        engine::ContextScope scope(ctx);
        const double before = residentBytes();
        if (!game::dataConfigMgr::loadAll(set.dir.string())) return;
        firstRssGrowth = residentBytes() - before;
        tableMemory = static_cast<double>(ctx.get<game::config::ConfigStore>().memoryBytes());
    }
};
Measured& measured() {
    static Measured m;
    return m;
}

void BM_LoadAllTables(benchmark::State& state) {
    Measured& m = measured();
    DataSet& set = m.set;
    for (auto _ : state) {
        state.PauseTiming();
        auto ctx = std::make_unique<engine::Context>();
        state.ResumeTiming();
        {
            engine::ContextScope scope(*ctx);
            auto result = game::dataConfigMgr::loadAll(set.dir.string());
            if (!result) {
                state.SkipWithError(result.error.c_str());
                break;
            }
            benchmark::DoNotOptimize(ctx->get<game::config::ConfigStore>().tableCount());
        }
        state.PauseTiming();  // tearing the tables down is not counted in the load
        ctx.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["dataMB"] = static_cast<double>(set.bytes) / 1e6;
    state.counters["firstLoadRssMB"] = m.firstRssGrowth / 1e6;
    state.counters["tableMemoryMB"] = m.tableMemory / 1e6;
    state.counters["memoryPerFileByte"] = m.tableMemory / static_cast<double>(set.bytes);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->UseRealTime();

// One table alone, parsed from memory (no file reading): the text-heavy t_language and the
// number-heavy t_prize.
void BM_ParseTable(benchmark::State& state) {
    Generator gen(7);
    const Shape& shape = kShapes[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(shape.name));
    const std::string text = gen.table(shape);
    for (auto _ : state) {
        game::config::LoadError error;
        auto t = game::config::parseTable(std::string(shape.name), text, "bench.json", error);
        if (!t) {
            state.SkipWithError(error.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(t->size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["fileMB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ParseTable)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// A lookup as client code does it: by key, then a field by name.
void BM_RowLookup(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    Generator gen(9);
    game::dataConfigMgr::loadTableJson("t_item", gen.table(kShapes[1]));
    std::int64_t sid = 1, sum = 0;
    for (auto _ : state) {
        sum += game::dataConfigMgr::getItemConfig(sid)->getInt("v5");
        sid = sid % 5000 + 1;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RowLookup);

}  // namespace
