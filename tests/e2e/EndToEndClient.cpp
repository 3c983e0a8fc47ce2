#include "EndToEndClient.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace test {

ClientProcess::~ClientProcess() {
    closeStdin();
    if (pid_ > 0) {
        if (!waitExit(std::chrono::milliseconds(2000))) {
            ::kill(pid_, SIGTERM);
            if (!waitExit(std::chrono::milliseconds(2000))) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
    }
    if (stdoutFd_ >= 0) ::close(stdoutFd_);
}

bool ClientProcess::start(std::uint16_t httpPort, const std::vector<std::string>& extraArgs) {
    char tmpl[] = "/tmp/gameclient-e2e.XXXXXX";
    if (!::mkdtemp(tmpl)) return false;
    dir_ = tmpl;
    {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/data/app.json");
        std::stringstream meta;
        meta << in.rdbuf();
        std::string text = meta.str();
        const auto at = text.find("\"GMCPort\"");
        if (at == std::string::npos) return false;
        const auto open = text.find('"', text.find(':', at) + 1);
        const auto close = text.find('"', open + 1);
        text.replace(open + 1, close - open - 1, std::to_string(httpPort));
        std::ofstream(dir_ + "/app.json") << text;
    }
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return false;
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        if (::chdir(GAME_SOURCE_DIR) != 0) ::_exit(127);
        const std::string binary = std::string(GAME_BINARY_DIR) + "/gameclient";
        std::vector<std::string> args{binary,
                                      "--console",
                                      "--virtual-time",
                                      "--meta",
                                      dir_ + "/app.json",
                                      "--store",
                                      dir_ + "/store.sqlite",
                                      "--log",
                                      dir_ + "/client.log"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    stdinFd_ = in[1];
    stdoutFd_ = out[0];
    ::signal(SIGPIPE, SIG_IGN);
    return true;
}

std::optional<std::string> ClientProcess::readLine(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (auto nl = pending_.find('\n'); nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || stdoutFd_ < 0) return std::nullopt;
        pollfd fd{stdoutFd_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(stdoutFd_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::vector<std::string> ClientProcess::command(const std::string& line, std::chrono::milliseconds limit) {
    std::vector<std::string> lines;
    const std::string text = line + "\n";
    if (stdinFd_ < 0 || ::write(stdinFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        return lines;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        auto next = readLine(left);
        if (!next) return lines;
        lines.push_back(*next);
        if (*next == "ok" || next->rfind("error: ", 0) == 0) break;
    }
    // What the player read: a tree's lines, and the windows, toasts and popups the command showed.
    const bool tree = line.rfind("tree ", 0) == 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& l = lines[i];
        const bool shown =
            tree || l.rfind("toast: ", 0) == 0 || l.rfind("popup: ", 0) == 0 || l.rfind("window ", 0) == 0;
        if (!shown) continue;
        const std::string why = unreadableBecause(l);
        if (!why.empty()) unreadable_.push_back(line + ": " + why + ": " + l);
    }
    return lines;
}

std::string unreadableBecause(const std::string& shown) {
    static const std::regex tag(R"(<[A-Za-z/][^<>]*>)");
    if (std::regex_search(shown, tag)) return "a raw tag";
    if (shown.find("key is nil") != std::string::npos) return "a nil key";
    if (shown.find("未知错误") != std::string::npos) return "the unknown error";
    return {};
}

namespace {

// The control the new-player guide lifts over its mask for the running step, as a path to tap:
// the first shown button at or under what it lifted (a list row takes its tap on a child).
// Empty while no step asks for a tap.
std::string liftedControl(const ConsoleCommand& command) {
    constexpr const char* kHolder = "layer2/nodeDynamic/buttons";
    std::vector<std::string> path;                // the names from the holder down to the current line
    std::size_t hiddenBelow = std::string::npos;  // the depth of a hidden ancestor, if any
    for (const std::string& line : command(std::string("tree UIGuide ") + kHolder)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent == 0 || indent % 2 != 0) continue;
        const std::size_t depth = indent / 2;  // the holder's children stand at depth 1
        // A name may hold blanks: it ends where the hidden mark, the components or the text begin.
        std::size_t end = line.size();
        for (const char* after : {" (hidden)", " [", " \""}) end = std::min(end, line.find(after, indent));
        const std::string name = line.substr(indent, end - indent);
        path.resize(depth - 1);
        path.push_back(name);
        if (hiddenBelow != std::string::npos && depth > hiddenBelow) continue;
        hiddenBelow = std::string::npos;
        if (line.find(" (hidden)") != std::string::npos) {
            hiddenBelow = depth;
            continue;
        }
        const std::size_t components = line.find(" [");
        if (components == std::string::npos) continue;
        const std::string kinds = line.substr(components, line.find(']', components) - components);
        if (kinds.find("Button") == std::string::npos) continue;
        std::string at = kHolder;
        for (const std::string& step : path) at += "/" + step;
        return at;
    }
    return {};
}

}  // namespace

bool leaveTheOpening(const ConsoleCommand& command, std::string* left) {
    struct Cover {
        const char* window;
        std::vector<const char*> taps;  // the first that answers ok moves it on
    };
    static const Cover kCovers[] = {
        {"UIJuqing",
         {"nodePanel1/nodeBox", "nodePanel1/btnFull", "nodePanel2/btnCurtain", "nodePanel3/btnFull"}},
        {"UIGonggao", {"nodeWindow/btnClose"}},
        {"UIHuodongXianshiDenglu", {"nodeWindow/btnClose"}},
        // The confidante the first login brings (and a retainer's, when one comes).
        {"UIHuoDeHongYan", {"imgMask"}},
        {"UIHuoDeMenKe", {"imgMask"}},
        // Where the guide's first chain leaves the player: the favour it asks for, her detail and
        // the confidante list under them.
        {"UIConfidanteDarling", {"btnClose"}},
        {"UIConfidanteDetail", {"btnClose"}},
        {"UIConfidanteList", {"btnClose"}},
    };
    std::vector<std::string> windows;
    bool quiet = false;
    // A third of a second a round keeps the client time it takes short (the story holds its opening
    // for six), so countdowns that a test reads after the login have not run far.
    for (int round = 0; round < 150; ++round) {
        // A guide step that waits for a tap comes first: its mask covers everything else.
        if (const std::string lifted = liftedControl(command); !lifted.empty()) {
            command("tap UIGuide " + lifted);
            command("wait 0.3");
            quiet = false;
            continue;
        }
        windows = command("windows");
        const Cover* top = nullptr;
        for (auto it = windows.rbegin(); it != windows.rend() && !top; ++it)
            for (const Cover& c : kCovers)
                if (it->rfind(std::string(c.window) + " ", 0) == 0) top = &c;
        if (!top) {
            // Settled only when a second look a second later finds none either: a closed window's
            // request may still be out, the next cover may come with its reply, and a guide step
            // shows neither between its dialogue and its pointer.
            if (quiet) return true;
            quiet = true;
            command("wait 1");
            continue;
        }
        quiet = false;
        for (const char* tap : top->taps) {
            const std::vector<std::string> answer = command("tap " + std::string(top->window) + " " + tap);
            if (!answer.empty() && answer.back() == "ok") break;
        }
        command("wait 0.3");
    }
    if (left)
        for (const auto& w : windows) *left += w + "\n";
    return false;
}

bool leaveTheOpening(ClientProcess& client, std::string* left) {
    return leaveTheOpening([&client](const std::string& line) { return client.command(line); }, left);
}

void ClientProcess::closeStdin() {
    if (stdinFd_ >= 0) ::close(stdinFd_);
    stdinFd_ = -1;
}

std::optional<int> ClientProcess::waitExit(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

std::string ClientProcess::log() const {
    std::ifstream in(dir_ + "/client.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test
