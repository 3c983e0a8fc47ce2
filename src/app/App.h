#pragma once
// One run of the client: the command line, the set-up of a context's platform parts, the frame
// loop. main() and the end-to-end tests share it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataDir = "data";
    std::string assetsDir = "assets";
    std::string metaFile;   // default: <dataDir>/app.json
    std::string storeFile;  // default: the user's data directory
    std::string logFile;    // default: standard error
    bool virtualTime = false;
    std::int64_t frames = -1;  // -1: run until quit
    bool console = false;
    bool strict = false;  // --strict: the console's exit status counts every answered error
    bool help = false;    // --help: print help() and exit
};

// Parses the command line; nullopt with `error` set when it is malformed.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();
// The usage line and one line on each option.
std::string help();

// Frames per second of the real-time loop and the step of the virtual clock.
inline constexpr double kFrameStep = 1.0 / 60.0;

class App {
public:
    explicit App(Options options);

    // Sets up the platform parts of the current context and loads the configuration tables;
    // false when the client cannot start, the reason written on standard error and the log.
    bool setUp();
    // gameMain.start().
    void start();
    // One frame: clock, network and HTTP polls, the client's update, the engine's steps.
    void frame();
    // Runs frames for `seconds` of client time (virtual or real).
    void runFor(double seconds);
    // The main loop: frames until the frame budget is spent or quit() (or the console ends).
    // With --console, standard input is polled between frames (never blocking a frame); under
    // the virtual clock frames run only while a console command is pending, so client time
    // stands still between commands.
    int run();
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    const Options& options() const { return options_; }

private:
    int runConsole();

    Options options_;
    bool quitting_ = false;
    std::int64_t framesRun_ = 0;
};

}  // namespace app
