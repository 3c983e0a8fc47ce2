#pragma once
// The live-size data sets of the load and start benchmarks, written by scripts/make-live-data.py
// (the shipped data scaled to what a live game ships; docs/config.md) once a run into a temporary
// directory. BENCH_LIVE_DATA / BENCH_LIGHT_DATA name a set written before, to skip that step.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

enum class DataSet { Live, TextLight };

// Resident memory of this process in bytes (/proc/self/statm).
inline double residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return n == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) : 0;
}

// The data directory (app.json, config/) of a set; "" when it could not be written.
inline const std::string& dataDir(DataSet set) {
    struct Written {
        std::string dir;
        bool owned = false;
        explicit Written(DataSet set) {
            const char* given = std::getenv(set == DataSet::Live ? "BENCH_LIVE_DATA" : "BENCH_LIGHT_DATA");
            if (given && *given) {
                dir = given;
                return;
            }
            namespace fs = std::filesystem;
            dir = (fs::temp_directory_path() /
                   ((set == DataSet::Live ? "bench_live_" : "bench_light_") + std::to_string(::getpid())))
                      .string();
            const std::string command = std::string("python3 '") + GAME_SOURCE_DIR +
                                        "/scripts/make-live-data.py' '" + dir + "'" +
                                        (set == DataSet::TextLight ? " --text-light" : "") + " >/dev/null";
            if (std::system(command.c_str()) != 0) dir.clear();
            owned = !dir.empty();
        }
        ~Written() {
            std::error_code ec;
            if (owned && !std::getenv("BENCH_KEEP_DATA")) std::filesystem::remove_all(dir, ec);
        }
    };
    static Written live(DataSet::Live);
    if (set == DataSet::Live) return live.dir;
    static Written light(DataSet::TextLight);
    return light.dir;
}

// Bytes of a set's table files.
inline double tableBytes(const std::string& dir) {
    double total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/config", ec))
        if (entry.is_regular_file()) total += static_cast<double>(entry.file_size());
    return total;
}

}  // namespace bench
