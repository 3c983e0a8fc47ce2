#pragma once
// The sandbox's sockets, all on one asio event loop: the game listener with its connections,
// the server-list HTTP listener, the control channel (standard input, and a loopback control
// port when asked for) and the stop signals.

#include "Http.h"
#include "World.h"

#include <asio.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t gamePort = 8702;
    std::uint16_t httpPort = 8701;
    std::optional<std::uint16_t> controlPort;  // none: control on standard input only
    std::string readyFile;
    bool exitOnStdinEof = false;
    std::int32_t roleLevel = 1;              // player level of new roles
    bool wideValues = false;                 // new roles carry values past 32 bits
    std::optional<std::int64_t> epochDayMs;  // the activities' first day; none: two days before today
    std::string dataDir = "data";            // the shipped tables (the level table is read from it)
};

class Server {
public:
    Server(asio::io_context& io, Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds every listener, starts the control channel and announces the ports. False (logged)
    // when a listener cannot be opened.
    bool start();
    void stop();
    bool stopped() const { return stopped_; }

    // Runs one control command and gives its one-line answer.
    std::string control(const std::string& line);

    class GameSession;
    class HttpSession;
    class ControlSession;

private:
    friend class GameSession;
    friend class HttpSession;
    friend class ControlSession;

    bool listen(asio::ip::tcp::acceptor& acceptor, std::uint16_t port, const char* what);
    void acceptGame();
    void acceptHttp();
    void acceptControl();
    void startStdin();
    void readStdin();
    void stdinLine(const std::string& line);
    void stdinEnded();
    void announce();

    // From a game session.
    void onLoggedIn(GameSession& session);
    void onSessionClosed(int id);

    int forEachSession(const std::function<void(GameSession&)>& fn);

    // A control command: `help` lists each with its syntax, `help <name>` tells what it does,
    // and the handler, given the command's words (its name first), gives the answer.
    struct ControlCommand {
        const char* name;
        const char* syntax;
        const char* help;
        std::string (*handler)(Server& server, const std::vector<std::string>& words);
    };
    static const std::vector<ControlCommand>& controlCommands();

    asio::io_context& io_;
    Options options_;
    World world_;
    ServerListSettings listSettings_;
    asio::ip::tcp::acceptor gameAcceptor_;
    asio::ip::tcp::acceptor httpAcceptor_;
    asio::ip::tcp::acceptor controlAcceptor_;
    asio::posix::stream_descriptor stdin_;
    std::string stdinBuffer_;
    asio::signal_set signals_;
    std::map<int, std::shared_ptr<GameSession>> sessions_;
    int nextSessionId_ = 1;
    long httpRequests_ = 0;
    std::chrono::milliseconds lag_{0};  // how long each game frame waits for its answer (`lag`)
    bool stopped_ = false;
};

}  // namespace sandbox
