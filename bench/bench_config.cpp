// Load speed and memory of the configuration tables at the sizes a live game ships (the shipped
// data scaled by scripts/make-live-data.py, and its text-light variant).
//
// Cold: every iteration forks a child that loads the set into a fresh context, in a process that
// has never loaded tables, so each page the tables take is new to it (as at every start); the
// child reports its time, its resident growth and a row it looked up. Warm: loads in this process,
// one after another, reusing the memory the allocator kept from the previous load.

#include "live_data.h"

#include "client/dataConfig/ConfigStore.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "platform/engine/Context.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one load did, checked so that a load that skipped its work cannot pass.
struct LoadReport {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;  // of every thread, user and system (page faults included)
    double residentGrowth = 0;
    double tableMemory = 0;
    std::string error;
};

double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Loads the set into a fresh context and checks the rows a reader would look up.
LoadReport loadOnce(const std::string& dir, unsigned threads) {
    LoadReport report;
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    const double before = bench::residentBytes();
    const double cpuBefore = processCpuSeconds();
    const auto began = std::chrono::steady_clock::now();
    const auto result = game::dataConfigMgr::loadAll(dir + "/config", threads);
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    report.cpuSeconds = processCpuSeconds() - cpuBefore;
    report.residentGrowth = bench::residentBytes() - before;
    if (!result) {
        report.error = result.error.substr(0, 400);
        return report;
    }
    const game::config::Table& items = *game::t_item;
    const game::config::Table& texts = *game::t_language;
    if (items.size() < 5000 || texts.size() < 60000 || !game::t_item[items.maxKey()] ||
        game::dataConfigMgr::getLanguage(texts.maxKey()).rfind("key is nil", 0) == 0) {
        report.error = "the loaded set lacks its rows";
        return report;
    }
    report.tableMemory = static_cast<double>(ctx.get<game::config::ConfigStore>().memoryBytes());
    report.ok = true;
    return report;
}

// loadOnce in a child process: the child's heap has never held tables.
LoadReport loadInFreshProcess(const std::string& dir, unsigned threads) {
    int fds[2];
    LoadReport report;
    if (::pipe(fds) != 0) {
        report.error = "pipe failed";
        return report;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const LoadReport r = loadOnce(dir, threads);
        std::ostringstream out;
        out.precision(17);
        out << r.ok << ' ' << r.seconds << ' ' << r.cpuSeconds << ' ' << r.residentGrowth << ' '
            << r.tableMemory << ' ' << r.error;
        const std::string text = out.str();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[1024];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    std::istringstream in(text);
    in >> report.ok >> report.seconds >> report.cpuSeconds >> report.residentGrowth >> report.tableMemory;
    std::getline(in, report.error);
    if (text.empty()) report.error = "the child process did not report";
    return report;
}

const std::string& setDir(benchmark::State& state) {
    const auto set = state.range(0) == 0 ? bench::DataSet::Live : bench::DataSet::TextLight;
    state.SetLabel(set == bench::DataSet::Live ? "live" : "text-light");
    return bench::dataDir(set);
}

// Times `load` each iteration and reports the counters of the loads. Wall time is the benchmark's
// time; the CPU time beside it is what the load costs a core that nothing else shares (the two
// differ on a busy machine).
template <class Load>
void runLoads(benchmark::State& state, const std::string& dir, Load load) {
    LoadReport last;
    double cpuSeconds = 0;
    for (auto _ : state) {
        last = load();
        if (!last.ok) {
            state.SkipWithError(("load failed: " + last.error).c_str());
            return;
        }
        state.SetIterationTime(last.seconds);
        cpuSeconds += last.cpuSeconds;
    }
    const double bytes = bench::tableBytes(dir);
    const double iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(iterations * bytes));
    state.counters["cpuMs"] = iterations > 0 ? cpuSeconds / iterations * 1e3 : 0;
    state.counters["MBperCpuSecond"] = cpuSeconds > 0 ? bytes * iterations / cpuSeconds / 1e6 : 0;
    state.counters["dataMB"] = bytes / 1e6;
    state.counters["residentGrowthMB"] = last.residentGrowth / 1e6;
    state.counters["tableMemoryMB"] = last.tableMemory / 1e6;
}

// The first load in a process, on one thread (range 1 = 1) or on as many as loadAll takes (0).
void BM_LoadAllTablesCold(benchmark::State& state) {
    const std::string& dir = setDir(state);
    const auto threads = static_cast<unsigned>(state.range(1));
    runLoads(state, dir, [&] { return loadInFreshProcess(dir, threads); });
}
BENCHMARK(BM_LoadAllTablesCold)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"set", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Loads one after another in this process, on one thread.
void BM_LoadAllTablesWarm(benchmark::State& state) {
    const std::string& dir = setDir(state);
    runLoads(state, dir, [&] { return loadOnce(dir, 1); });
}
BENCHMARK(BM_LoadAllTablesWarm)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("set")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One table alone, parsed from memory (no file reading): the text-heavy t_language and the
// number-heavy t_prize of the live set.
void BM_ParseTable(benchmark::State& state) {
    const char* name = state.range(0) == 0 ? "t_language" : "t_prize";
    state.SetLabel(name);
    std::ifstream file(bench::dataDir(bench::DataSet::Live) + "/config/" + name + ".json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t rows = 0;
    for (auto _ : state) {
        game::config::LoadError error;
        auto t = game::config::parseTable(name, text, "bench.json", error);
        if (!t) {
            state.SkipWithError(error.message.c_str());
            break;
        }
        rows = t->size();
        benchmark::DoNotOptimize(t->find(1));
    }
    if (rows < 8000) state.SkipWithError("the table lacks its rows");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["fileMB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ParseTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A lookup as client code does it: by key, then a field by name.
void BM_RowLookup(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    if (!game::dataConfigMgr::loadTableFile("t_item",
                                            bench::dataDir(bench::DataSet::Live) + "/config/t_item.json")) {
        state.SkipWithError("t_item did not load");
        return;
    }
    std::vector<std::int64_t> keys;
    for (const game::config::Row& row : game::t_item->rows()) keys.push_back(row.key());
    std::size_t at = 0;
    std::int64_t sum = 0;
    for (auto _ : state) {
        if (const game::config::Row* row = game::dataConfigMgr::getItemConfig(keys[at]))
            sum += row->getInt("quality");
        at = at + 1 == keys.size() ? 0 : at + 1;
    }
    if (sum == 0) state.SkipWithError("no row was read");
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RowLookup);

}  // namespace
