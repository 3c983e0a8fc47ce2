// An idle frame of the shipped client after a first login against the sandbox server, as the
// player leaves it: the residence over the main city with the first login's notice and story
// popups, and the main city alone after the opening and the residence's switch button. Frames run under the
// virtual clock (60 a second of client time), so work done once a second costs what it costs a
// player. The figure to read is the processor time a frame: under 50 microseconds, so an idle
// client stays under 0.3 % of a core at 60 frames a second.

#include "app/App.h"
#include "app/Console.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "e2e/EndToEndClient.h"
#include "e2e/SandboxServerProcess.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "shipped_client.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The shipped metadata with its server list on the sandbox's HTTP port.
bool writeMeta(const std::filesystem::path& path, std::uint16_t httpPort) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/data/app.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string meta = std::regex_replace(text.str(), std::regex(R"("GMCPort": *"[^"]*")"),
                                          "\"GMCPort\": \"" + std::to_string(httpPort) + "\"");
    meta = std::regex_replace(meta, std::regex(R"("GMCDomainName": *"[^"]*")"),
                              "\"GMCDomainName\": \"127.0.0.1\"");
    std::ofstream(path) << meta;
    return static_cast<bool>(in);
}

std::set<std::string> openKeys() {
    std::set<std::string> keys;
    for (const auto& w : game::uiMgr->openWindows()) keys.insert(w.key);
    return keys;
}

// A logged-in client in a context of its own, driven through its console.
struct IdleClient {
    explicit IdleClient(const std::string& name) : store(bench::benchStore(name)), meta(store) {
        meta.replace_extension(".json");
        if (!server.start() || !writeMeta(meta, server.httpPort())) return;
        app::Options options = bench::shippedClientOptions(store);
        options.metaFile = meta.string();
        client = std::make_unique<app::App>(options);
        if (!client->setUp()) return;
        client->start();
        console = std::make_unique<app::Console>(answers, [] {});
        ok = run("login " + name + " 闲官");
    }
    ~IdleClient() {
        console.reset();
        client.reset();
        std::filesystem::remove(store);
        std::filesystem::remove(meta);
    }
    // One console command, frames until it is answered; true on "ok".
    bool run(const std::string& line) {
        answers.str({});
        console->submit(line);
        for (int i = 0; i < 60 * 120 && console->busy(); ++i) step();
        return answers.str().size() >= 3 && answers.str().compare(answers.str().size() - 3, 3, "ok\n") == 0;
    }
    // One console command, frames until it is answered; the answer's lines.
    std::vector<std::string> lines(const std::string& line) {
        run(line);
        std::vector<std::string> out;
        std::istringstream in(answers.str());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    void step() {
        client->frame();
        console->afterFrame();
    }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
    std::filesystem::path store;
    std::filesystem::path meta;
    test::SandboxServerProcess server;
    std::unique_ptr<app::App> client;
    std::ostringstream answers;
    std::unique_ptr<app::Console> console;
    bool ok = false;
};

void idleFrames(benchmark::State& state, IdleClient& idle, const std::set<std::string>& want) {
    for (int i = 0; i < 120; ++i) idle.step();  // two seconds: the openings' tweens have ended
    const std::set<std::string> open = openKeys();
    for (const std::string& key : want)
        if (!open.count(key)) {
            state.SkipWithError((key + " is not open").c_str());
            return;
        }
    // The client's own clock: the server's time follows the sandbox's, which heartbeats may set
    // back after an opening that ran client time ahead of it.
    const engine::Clock& clock = engine::Context::current().get<engine::Clock>();
    const double clockBefore = clock.realtimeSinceStartup();
    for (auto _ : state) idle.step();
    if (openKeys() != open) state.SkipWithError("the open windows changed during the run");
    if (!(clock.realtimeSinceStartup() > clockBefore)) state.SkipWithError("the clock did not move");
    if (!game::gameDataManager->isLoggedIn) state.SkipWithError("the login was lost");
    state.counters["windows"] = static_cast<double>(open.size());
}

void BM_IdleResidence(benchmark::State& state) {
    IdleClient idle("idlehouse");
    if (!idle.ok) {
        state.SkipWithError(("the login failed: " + idle.answers.str()).c_str());
        return;
    }
    idleFrames(state, idle, {"UIMainCity", "UIHouse", "UIGonggao", "UIJuqing"});
}
BENCHMARK(BM_IdleResidence)->Unit(benchmark::kMicrosecond);

void BM_IdleMainCity(benchmark::State& state) {
    IdleClient idle("idlecity");
    // The player first goes through the opening (its story, notice and the guide's first chain).
    if (!idle.ok || !test::leaveTheOpening([&idle](const std::string& line) { return idle.lines(line); }) ||
        !idle.run("tap UIHouse uiZhuchengdi/btnSwitch")) {
        state.SkipWithError(("the login or the switch failed: " + idle.answers.str()).c_str());
        return;
    }
    idleFrames(state, idle, {"UIMainCity"});
}
BENCHMARK(BM_IdleMainCity)->Unit(benchmark::kMicrosecond);

}  // namespace
