#pragma once
// Runs the built gameclient (GAME_BINARY_DIR/gameclient) as a child process with its console on
// pipes, against a sandbox server's list service: writes the metadata file pointing at the
// server's HTTP port, a fresh store, and reads answers line by line with bounded waits. The
// destructor ends the process (SIGTERM, then SIGKILL).

#include <sys/types.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

class ClientProcess {
public:
    ClientProcess() = default;
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Starts `gameclient --console --virtual-time` with a metadata file whose server list is on
    // 127.0.0.1:httpPort, and a store and log in a fresh temporary directory.
    bool start(std::uint16_t httpPort, const std::vector<std::string>& extraArgs = {});
    // Sends one command; the answer's lines up to and including the "ok" / "error: ..." line,
    // or what came before the time-out (its last line then is neither).
    std::vector<std::string> command(const std::string& line,
                                     std::chrono::milliseconds limit = std::chrono::milliseconds(20000));
    std::optional<std::string> readLine(std::chrono::milliseconds limit);
    void closeStdin();
    // The exit status once it ended by itself, or nullopt on time-out.
    std::optional<int> waitExit(std::chrono::milliseconds limit);
    std::string log() const;
    const std::string& dir() const { return dir_; }
    // The lines a player would have read wrongly: each `tree` line, opened window and toast or
    // popup that showed a raw markup tag, a nil key or the unknown-error text, after its command.
    const std::vector<std::string>& unreadable() const { return unreadable_; }

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    std::string pending_;
    std::string dir_;
    std::vector<std::string> unreadable_;
};

// Why a shown text reads wrongly to a player: "a raw tag" for a markup tag the labels did not
// drop, "a nil key" for a lookup of nothing, "the unknown error" for the fallback of a refusal
// with no text; empty when it reads as meant.
std::string unreadableBecause(const std::string& shown);

// What a new player does after the first login before anything under them can be tapped: plays
// the opening story through and closes the notice, the login rewards and the new confidante's
// card that open over the residence, each from the top down as a finger meets them, and follows
// the new-player guide's first chain (each control it lifts is tapped, its dialogues played
// through) to where it leaves the player, whose windows are then closed. False (with the windows
// in `left`) when one of them is still open after 150 rounds.
bool leaveTheOpening(ClientProcess& client, std::string* left = nullptr);
// The same through any console: one command line in, its answer's lines out.
using ConsoleCommand = std::function<std::vector<std::string>(const std::string& line)>;
bool leaveTheOpening(const ConsoleCommand& command, std::string* left = nullptr);

// Whether one of the lines is exactly this one.
inline bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether a line of a `tree` dump names the node and carries the text.
inline bool treeHas(const std::vector<std::string>& tree, const std::string& node, const std::string& text) {
    return std::any_of(tree.begin(), tree.end(), [&](const std::string& l) {
        return l.find(node) != std::string::npos && l.find("\"" + text + "\"") != std::string::npos;
    });
}

// Whether any line holds the part.
inline bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The console's `state` as JSON; null when it did not answer with one line and "ok".
inline nlohmann::json consoleState(ClientProcess& client) {
    const auto lines = client.command("state");
    if (lines.size() != 2 || lines[1] != "ok") return nullptr;
    return nlohmann::json::parse(lines[0], nullptr, false);
}

}  // namespace test
