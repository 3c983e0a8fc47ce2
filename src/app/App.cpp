/*
 * Turns command-line words into options, prepares the current context's platform parts, and then
 * drives frames until a budget runs out or quitting is requested. An App is meant to be used in
 * order: setUp(), start(), then run() or runFor(). Both loops go through frame(), which polls the
 * network, HTTP and SDK sources before the client's update and counts the frame. Console mode
 * interleaves those frames with reading standard input, and its commands end the loop through the
 * same quitting_ flag. Real time is paced to kFrameStep by sleeping or waiting on input, while
 * virtual time runs without that pacing.
 */
#include "app/App.h"

#include "app/Console.h"

#include "client/common/gameDef.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/gameMain.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CNetworkManager.h"
#include "platform/host/HttpClient.h"
#include "platform/host/LocalStore.h"
#include "platform/host/SdkBridges.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

namespace app {

std::string usage() {
    return "usage: gameclient [--data DIR] [--assets DIR] [--meta FILE] [--store FILE] [--log FILE] "
           "[--virtual-time] [--frames N] [--console] [--strict] [--help]";
}

std::string help() {
    return usage() +
           "\n"
           "\n"
           "  --data DIR      configuration tables (DIR/config) and app metadata (default: data)\n"
           "  --assets DIR    resource bundles (DIR/bundles) and app-shipped prefabs (DIR/app)\n"
           "                  (default: assets)\n"
           "  --meta FILE     the app metadata, one flat JSON object (default: DIR/app.json of --data)\n"
           "  --store FILE    the device's local store (default: the user's data directory)\n"
           "  --log FILE      write the log to FILE (default: standard error)\n"
           "  --virtual-time  client time moves one frame step a frame; with --console, only\n"
           "                  while a command is pending\n"
           "  --frames N      stop after N frames (default: run until quit)\n"
           "  --console       read commands on standard input, answer on standard output\n"
           "                  (`help` at the console lists the commands; see docs/console.md);\n"
           "                  the exit status is 1 when the last login failed\n"
           "  --strict        with --console, the exit status is 1 also when any command answered\n"
           "                  an error\n"
           "  --help          this text\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves i onto it, so the loop does not read it again
        // as an option. The word is not inspected: `--data --console` makes "--console" the data
        // directory.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--meta") {
            if (!value(o.metaFile)) return std::nullopt;
        } else if (a == "--store") {
            if (!value(o.storeFile)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--virtual-time") {
            o.virtualTime = true;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            try {
                // `used` catches trailing characters: "12x" parses as 12 with used 2 against a
                // size of 3, and is refused. stoll itself throws on an empty, non-numeric or
                // overflowing text, and the catch below turns all of these into one message. A
                // typed -1 is refused too, so running without a limit is had by leaving the option
                // out.
                std::size_t used = 0;
                o.frames = std::stoll(n, &used);
                if (used != n.size() || o.frames < 0) throw std::invalid_argument(n);
            } catch (const std::exception&) {
                error = "--frames takes a whole number, not \"" + n + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Derived after the loop so that the order of --data and --meta does not matter: `--data d`
    // alone gives "d/app.json".
    if (o.metaFile.empty()) o.metaFile = o.dataDir + "/app.json";
    return o;
}

App::App(Options options) : options_(std::move(options)) {}

bool App::setUp() {
    auto& ctx = engine::Context::current();
    // A start that fails says why on standard error, and in the log when that is a file.
    bool logInFile = false;
    // Returns false so that a failing step can report and leave setUp() in one statement.
    // logInFile is captured by reference because it changes after this point; while it is false
    // the reason is not logged as well, which would print it twice on standard error.
    const auto fail = [&logInFile](const std::string& why) {
        std::cerr << "gameclient: cannot start: " << why << std::endl;
        if (logInFile) engine::logError("cannot start: " + why);
        return false;
    };
    if (!options_.logFile.empty()) {
        if (!ctx.get<engine::Logger>().setFile(options_.logFile))
            return fail("the log file " + options_.logFile + " cannot be written");
        logInFile = true;
    }
    // Replaces the context's clock before the framework is loaded and the first frame runs.
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(
        options_.virtualTime ? engine::Clock::makeVirtual(kFrameStep) : engine::Clock()));

    {
        std::ifstream meta(options_.metaFile);
        if (!meta) return fail("the app metadata " + options_.metaFile + " cannot be read");
        // With exceptions turned off, malformed text comes back as a discarded value and ends in
        // the message below. The document is parsed here just to check it; gameUtil is given the
        // file's path further down.
        const auto doc = nlohmann::json::parse(meta, nullptr, false);
        if (doc.is_discarded() || !doc.is_object())
            return fail("the app metadata " + options_.metaFile + " is not one JSON object");
    }
    std::error_code ec;
    // The error_code overload makes an unreadable or missing path count as "not a file" instead of
    // throwing out of setUp().
    if (!std::filesystem::is_regular_file(options_.assetsDir + "/app/UIRoot.prefab.json", ec))
        return fail("the assets directory " + options_.assetsDir + " has no app/UIRoot.prefab.json");
    engine::bundles->setAssetsDir(options_.assetsDir);
    game::gameDef->setResRootPath(options_.assetsDir + "/bundles/");
    host::gameUtil->setMetaDataPath(options_.metaFile);
    host::gameUtil->setAbOriginPath(engine::bundles->bundleRoot());
    host::gameUtil->setLocalDataDir(options_.dataDir);
    host::localStore->open(options_.storeFile.empty() ? host::LocalStore::defaultPath() : options_.storeFile);

    // The tables come before loadFramework(), so a failed load returns with the framework not yet
    // loaded.
    const auto loaded = game::dataConfigMgr::loadAll(options_.dataDir + "/config");
    if (!loaded) return fail("the configuration tables could not be loaded:\n" + loaded.error);
    game::loadFramework();
    return true;
}

void App::start() {
    // Needs a setUp() that returned true, since that is where the framework is loaded.
    game::gameMain->start();
}

void App::frame() {
    // Under the virtual clock no time passes while we wait, so whenever a reply is still awaited
    // a frame gives the peer up to its own step of real time: the client's clock never runs
    // ahead of a slow reply. (A few milliseconds were once too few on a loaded machine: a
    // console wait ended before the reply came.)
    int waitMs = 0;
    if (!game::ProtocolManager::state().communiCallBack.empty())
        waitMs = engine::Context::current().get<engine::Clock>().networkWaitMs();
    // The polls come before update(), so what they deliver is there for the same frame's update
    // instead of the next one.
    engine::frameLoop->frame([&] {
        host::NetworkMgr->poll(waitMs);
        host::httpClient->poll();
        host::pollSdkBridges();
        game::gameMain->update();
    });
    // Counted once the frame is done; the loops compare it with --frames, and runConsole() also
    // uses it to recognise its first pass.
    ++framesRun_;
}

void App::runFor(double seconds) {
    const auto& clock = engine::Context::current().get<engine::Clock>();
    // The end is a point in client time, so under the virtual clock runFor(1.0) takes about 60
    // frames however long they really last. quit() ends it early.
    const double end = clock.realtimeSinceStartup() + seconds;
    while (!quitting_ && engine::Context::current().get<engine::Clock>().realtimeSinceStartup() < end) {
        const auto began = std::chrono::steady_clock::now();
        frame();
        // The wait is measured from the frame's start: a frame that took 10 ms sleeps about 6.7 ms
        // more, and one that overran does not sleep. Lost time is not made up by later frames.
        if (!options_.virtualTime)
            std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrameStep));
    }
}

namespace {

// Reads what standard input holds without waiting longer than waitMs; false at its end.
bool pollStdin(Console& console, int waitMs) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    // A timeout and an interrupted or failed poll both report the input as still open.
    if (::poll(&fd, 1, waitMs) <= 0) return true;
    char buffer[4096];
    // One call reads at most 4096 bytes and leaves the rest for the next. The bytes may stop in
    // the middle of a line, which the console keeps until its newline arrives.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
        console.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        return true;
    }
    // A non-blocking read may find nothing or be interrupted, and neither means the end. A read of
    // 0 bytes does, and other errors are treated the same way.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    return false;
}

// Real time: the rest of the frame is spent waiting on standard input, so an idle frame wakes
// the process once rather than once for the input and once for the sleep. False at its end.
bool waitStdinUntil(Console& console, std::chrono::steady_clock::time_point end) {
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        // Split into whole seconds and a remainder because timespec wants both: 16,666,666 ns
        // becomes 0 s and 16,666,666 ns. Poll's millisecond timeout could not express that.
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(end - now).count();
        const timespec wait{static_cast<time_t>(left / 1'000'000'000),
                            static_cast<long>(left % 1'000'000'000)};
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        // Timeouts and interruptions go back to the loop condition, which looks at the clock
        // again.
        if (::ppoll(&fd, 1, &wait, nullptr) <= 0) continue;
        // ppoll has already seen input, so no further wait is needed. After feeding it, the loop
        // goes on waiting for what is left of the frame.
        if (!pollStdin(console, 0)) return false;
    }
    return true;
}

}  // namespace

int App::runConsole() {
    Console console(std::cout, [this] { quit(); });
    // The flags are kept to be put back at the end: O_NONBLOCK belongs to the open file
    // description, which other processes such as the calling shell may share.
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    if (flags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    bool inputOpen = true;
    while (!quitting_ && (options_.frames < 0 || framesRun_ < options_.frames)) {
        if (inputOpen) {
            // With no command pending under the virtual clock there is no frame to run, so the
            // poll may wait up to 50 ms instead of spinning. A pending command gets 0, so its
            // frames are not held up.
            const bool idleVirtual = options_.virtualTime && !console.busy();
            // In real time the previous frame's rest waited on the input already.
            if ((options_.virtualTime || framesRun_ == 0) && !pollStdin(console, idleVirtual ? 50 : 0)) {
                // endOfInput() still runs a last line that lacks its newline, so the loop may have
                // to go on for a command that takes frames.
                inputOpen = false;
                console.endOfInput();
            }
            // A command answered between frames may have logged: write it out now.
            engine::Context::current().get<engine::Logger>().flush();
            // Feeding input can run `quit` on the spot; no further frame follows it.
            if (quitting_) break;
            // Skips the frame, so client time stands still and nothing is taken from the --frames
            // budget.
            if (options_.virtualTime && !console.busy()) continue;
        } else if (options_.virtualTime && !console.busy()) {
            break;
        }
        const auto began = std::chrono::steady_clock::now();
        frame();
        // Steps the pending command after the update, so it judges the state this frame left; it
        // may also start queued commands or quit.
        console.afterFrame();
        if (options_.virtualTime) continue;
        const auto end = began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(kFrameStep));
        // Once closed, standard input would report ready at once and the wait would spin, so the
        // rest of the frame is slept instead.
        if (!inputOpen) {
            std::this_thread::sleep_until(end);
        } else if (!waitStdinUntil(console, end)) {
            inputOpen = false;
            console.endOfInput();
        }
    }
    if (flags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, flags);
    // A script learns that its run failed: the login, or under --strict any command.
    if (console.loginFailed() || (options_.strict && console.errorCount() > 0)) return 1;
    return 0;
}

int App::run() {
    if (options_.console) return runConsole();
    // Both conditions are tested between frames, so a quit() during a frame lets that frame
    // finish. `--frames 0` runs none, and a negative count sets no limit.
    while (!quitting_ && (options_.frames < 0 || framesRun_ < options_.frames)) {
        const auto began = std::chrono::steady_clock::now();
        frame();
        if (!options_.virtualTime)
            std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrameStep));
    }
    return 0;
}

}  // namespace app
