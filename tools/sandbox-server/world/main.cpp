// sandbox-server: a scripted game server and server-list service on loopback, for running the
// client and for the end-to-end tests. tools/sandbox-server/README.md and docs/sandbox-server.md
// describe the command line, the control commands and every answer.

#include "ActivityPeriod.h"
#include "SandboxLog.h"
#include "Server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace {

// Turns the command line into an Options value, builds the server on a single io_context and runs
// that context on the main thread until it is stopped or has no work left. Options are read left
// to right, and the first bad one ends the program before any server object exists. The exit
// status tells a calling script what happened: 2 for a bad command line, 1 for a failed start or
// an exception out of the event loop, 0 for --help or a normal stop.
const char* const kUsage =
    "usage: sandbox-server [--host 127.0.0.1] [--port N] [--http-port N] [--control-port N]\n"
    "                      [--ready-file FILE] [--exit-on-stdin-eof] [--role-level N]\n"
    "                      [--epoch-day YYYY-MM-DD] [--wide-values] [--data DIR]\n"
    "  --host               loopback address to listen on (default 127.0.0.1)\n"
    "  --port               game server port (default 8702; 0 picks a free one)\n"
    "  --http-port          server-list port (default 8701; 0 picks a free one)\n"
    "  --control-port       also take control commands on this loopback port (0 picks one)\n"
    "  --ready-file         write the chosen ports here once listening\n"
    "  --exit-on-stdin-eof  stop when standard input ends\n"
    "  --role-level N       player level of new roles (default 1)\n"
    "  --epoch-day DAY      first day of the running activities' week (default: two days\n"
    "                       before today, UTC)\n"
    "  --wide-values        new roles carry values past 32 bits (a child's force, a confidante's\n"
    "                       intimacy and charm, the first retainer's attributes), for tests of\n"
    "                       the 64-bit fields\n"
    "  --data DIR           the shipped data directory, whose config/t_newLevel.json gives the\n"
    "                       level caps, t_global.json the make-up prices and t_lottery.json the\n"
    "                       wheel's costs (default: data, from the working directory)\n"
    "Once listening, prints `game=N http=M [control=C]`; control commands are read a line at a\n"
    "time from standard input (`help` lists them).\n";

// Accepts plain decimal digits only, so a sign, a space or an empty or null text gives nullopt.
// The five-character cap keeps v at 99999 or less, so the sum cannot overflow; "70000" passes the
// loop and is turned down by the range check after it. 0 is a valid result, distinct from nullopt.
std::optional<std::uint16_t> portValue(const char* text) {
    if (!text || !*text || std::strlen(text) > 5) return std::nullopt;
    long v = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        v = v * 10 + (*p - '0');
    }
    if (v > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(v);
}

}  // namespace

// A repeated option overwrites the earlier value, so the last one wins.
int main(int argc, char** argv) {
    sandbox::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only a peek at the next argument, null at the end of the list. A branch that uses it
        // must also advance i, or the value would be read as an option on the next round.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // On failure it prints the reason and leaves both out and i alone; the caller then only
        // has to return 2.
        auto port = [&](std::uint16_t& out) {
            auto p = portValue(value);
            if (!p) {
                std::fprintf(stderr, "sandbox-server: %s needs a port number (0..65535)\n%s", arg.c_str(),
                             kUsage);
                return false;
            }
            out = *p;
            ++i;
            return true;
        };
        // With no value left, the test fails and the option drops through to the last branch,
        // which reports it as incomplete. The port options skip this test because portValue
        // handles null.
        if (arg == "--host" && value) {
            options.host = value;
            ++i;
        } else if (arg == "--port") {
            if (!port(options.gamePort)) return 2;
        } else if (arg == "--http-port") {
            if (!port(options.httpPort)) return 2;
        } else if (arg == "--control-port") {
            // Parsed into a local first, so controlPort is set only once the option was given with
            // a valid number, 0 included.
            std::uint16_t p = 0;
            if (!port(p)) return 2;
            options.controlPort = p;
        } else if (arg == "--ready-file" && value) {
            options.readyFile = value;
            ++i;
        } else if (arg == "--role-level" && value) {
            char* end = nullptr;
            const long level = std::strtol(value, &end, 10);
            // "12x" stops at the x and fails the end test; an empty text yields 0 and fails the
            // lower bound. strtol clamps huge numbers to the limits of long, which the range also
            // rejects, so the cast below cannot lose bits.
            if (!end || *end != '\0' || level < 1 || level > 1000) {
                std::fprintf(stderr, "sandbox-server: --role-level needs a level (1..1000)\n%s", kUsage);
                return 2;
            }
            options.roleLevel = static_cast<std::int32_t>(level);
            ++i;
        } else if (arg == "--epoch-day" && value) {
            options.epochDayMs = sandbox::parseDay(value);
            if (!options.epochDayMs) {
                std::fprintf(stderr, "sandbox-server: --epoch-day needs a date as YYYY-MM-DD\n%s", kUsage);
                return 2;
            }
            ++i;
        } else if (arg == "--data" && value) {
            options.dataDir = value;
            ++i;
        } else if (arg == "--wide-values") {
            options.wideValues = true;
        } else if (arg == "--exit-on-stdin-eof") {
            options.exitOnStdinEof = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "sandbox-server: unknown or incomplete option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }

    // A reader of standard output that went away must not kill the server.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared before the server so that it is destroyed after it.
    asio::io_context io;
    sandbox::Server server(io, options);
    if (!server.start()) return 1;
    try {
        // Blocks here for the server's whole life. An exception thrown by a handler leaves run()
        // and ends the program; the loop is not resumed.
        io.run();
    } catch (const std::exception& e) {
        sandbox::logError(std::string("stopped by an unexpected error: ") + e.what());
        return 1;
    }
    sandbox::logInfo("stopped");
    return 0;
}
