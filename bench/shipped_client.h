#pragma once
// The options of a client on the shipped data and assets, with its store in a file of this
// process's own (pid-named) and no log, for the benchmarks that run the whole client.

#include "app/App.h"
#include "platform/engine/Context.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

inline app::Options shippedClientOptions(const std::filesystem::path& store) {
    app::Options options;
    options.dataDir = std::string(GAME_SOURCE_DIR) + "/data";
    options.assetsDir = std::string(GAME_SOURCE_DIR) + "/assets";
    options.metaFile = options.dataDir + "/app.json";
    options.storeFile = store.string();
    options.logFile = "/dev/null";
    options.virtualTime = true;
    return options;
}

// A store file under the temporary directory named after the benchmark and this process.
inline std::filesystem::path benchStore(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".db");
}

// A whole client on the shipped data in a context of its own, set up and started (`ok`); its
// store file goes with it.
struct ShippedClient {
    explicit ShippedClient(const std::string& name)
        : store(benchStore(name)), client(shippedClientOptions(store)) {
        ok = client.setUp();
        if (ok) client.start();
    }
    ~ShippedClient() { std::filesystem::remove(store); }
    ShippedClient(const ShippedClient&) = delete;
    ShippedClient& operator=(const ShippedClient&) = delete;

    engine::Context ctx;
    engine::ContextScope scope{ctx};
    std::filesystem::path store;
    app::App client;
    bool ok = false;
};

}  // namespace bench
