// Start to the login window with the live-size data set, as a whole process: each iteration runs
// `gameclient --console --virtual-time --data <live set>` with `windows` on its input and times
// from the launch to the console's answer, which comes once gameMain.start() has opened the login
// window. The answer must list the login window; the client's resident memory at that point is
// reported too. BENCH_GAMECLIENT names the binary (default: gameclient next to bench/).

#include "live_data.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An unset or empty BENCH_GAMECLIENT falls through to the running binary's path with two levels
// taken off: build/bench/bench_start gives build/gameclient. If the link can't be read, the result
// is plain "gameclient", which execv looks for in the working directory, not in PATH.
std::string gameclientPath() {
    if (const char* given = std::getenv("BENCH_GAMECLIENT"); given && *given) return given;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "gameclient").string();
}

// The resident size of a process in bytes (VmRSS of /proc/<pid>/status).
double residentOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // The number starts after the six characters of "VmRSS:"; atof skips the blanks and stops at
    // the unit. The kernel counts in units of 1024 bytes, so "VmRSS: 2048 kB" gives 2'097'152.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) * 1024.0;
    return 0;
}

struct StartReport {
    bool ok = false;
    double seconds = 0;
    double resident = 0;
    std::string answer;
};

// The pipe `in` carries commands to the client and `out` brings its answers back. The timed span
// runs from just before the fork to the end of the answer; quitting and reaping come after it.
StartReport startOnce(const std::string& client, const std::string& dataDir, const std::string& scratch) {
    StartReport report;
    int in[2], out[2];
    if (::pipe(in) != 0) return report;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return report;
    }
    const std::string assets = std::string(GAME_SOURCE_DIR) + "/assets";
    const std::string store = scratch + "/store.db", log = scratch + "/client.log";
    std::vector<std::string> args = {client,     "--console", "--virtual-time", "--data", dataDir,
                                     "--assets", assets,      "--store",        store,    "--log",
                                     log};
    // argv points into the strings of args, so args must be complete before this and stay
    // unchanged until the exec.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    // The child closes the original pipe ends after dup2; a kept copy of in[1] would stop its own
    // input from ever reaching end of file. _exit skips the exit handlers and buffers inherited
    // from the benchmark process.
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // Sent without waiting for the client to be ready: the pipe holds the line until it is read.
    const std::string command = "windows\n";
    [[maybe_unused]] ssize_t written = ::write(in[1], command.data(), command.size());
    char buffer[4096];
    // A read may return part of an answer, so the search covers all the text gathered so far.
    while (report.answer.find("ok\n") == std::string::npos &&
           report.answer.find("error") == std::string::npos) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        report.answer.append(buffer, static_cast<std::size_t>(n));
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Taken after the clock has stopped and before "quit", while the client still has its memory.
    if (pid > 0) report.resident = residentOf(pid);
    written = ::write(in[1], "quit\n", 5);
    ::close(in[1]);
    // Draining the output until end of file keeps the client from blocking on a full pipe while it
    // shuts down.
    while (::read(out[0], buffer, sizeof buffer) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    report.ok = pid > 0 && report.answer.find("UILogin Normal\n") != std::string::npos &&
                report.answer.find("ok\n") != std::string::npos;
    return report;
}

void BM_StartToLoginWindow(benchmark::State& state) {
    const std::string& dir =
        bench::dataDir(state.range(0) == 0 ? bench::DataSet::Live : bench::DataSet::TextLight);
    state.SetLabel(state.range(0) == 0 ? "live" : "text-light");
    const std::string client = gameclientPath();
    const std::string scratch =
        (std::filesystem::temp_directory_path() / ("bench_start_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(scratch);
    StartReport last;
    for (auto _ : state) {
        // The launches share one scratch directory, so later ones are given the same store path as
        // the first.
        last = startOnce(client, dir, scratch);
        if (!last.ok) {
            state.SkipWithError(("no login window: " + last.answer.substr(0, 300)).c_str());
            break;
        }
        // With UseManualTime this value is the iteration's time, so shutdown isn't counted.
        state.SetIterationTime(last.seconds);
    }
    // The memory figure comes from the last launch alone, in units of 1'000'000 bytes.
    state.counters["clientResidentMB"] = last.resident / 1e6;
    state.counters["dataMB"] = bench::tableBytes(dir) / 1e6;
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}
BENCHMARK(BM_StartToLoginWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("set")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
