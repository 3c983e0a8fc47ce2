/*
 * Runs the sandbox's loopback listeners (game, server list and, if configured, control) and the
 * commands from standard input on one asio event loop. Accepted sockets become session objects
 * kept alive by the shared pointers in their pending handlers; game sessions also sit in sessions_
 * until they close. A game frame goes from its session to world_.handle and back out through the
 * session's queue. Command lines from either source go through Server::control, which finds the
 * command and reaches the players through forEachSession. State is shared without locks, so the
 * handlers must run on one thread.
 */
#include "Server.h"

#include "ActivityPeriod.h"
#include "GlobalTable.h"
#include "LevelTable.h"
#include "ConfidanteReplies.h"
#include "MenkeReplies.h"
#include "Records.h"
#include "SandboxLog.h"
#include "TableCells.h"
#include "VipTable.h"

#include "client/message/login/loginMsgs.h"
#include "client/message/player/playerPushes.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <type_traits>
#include <vector>

namespace sandbox {

namespace {

using asio::ip::tcp;

// How long a closing connection waits for its peer to close before it is cut.
constexpr auto kLinger = std::chrono::seconds(2);
// An HTTP connection that has not sent a whole request head by then is closed.
constexpr auto kHttpIdle = std::chrono::seconds(10);
// A head that reaches 16384 bytes without its blank line makes the read fail, and the connection
// closes without an answer.
constexpr std::size_t kMaxHttpHead = 16 * 1024;
// Limits the buffer of both command inputs. On standard input, text that fills it without a
// newline is dropped and reading goes on; on the control port it ends the session once the queued
// answers have left.
constexpr std::size_t kMaxControlLine = 4096;

// Standard output carries the ready line and the control answers, one whole line a write.
void sayLine(const std::string& text) {
    // A write may take only part of the line, so p and left move on by what went out, and a write
    // interrupted by a signal is tried again.
    std::string line = text + "\n";
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nobody reads it any more; the log still has everything
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Splits on any run of white space, so leading, trailing and doubled spaces make no empty words: "
// lag   50 " gives "lag" and "50", and a blank line gives an empty list. The casts to unsigned
// char are needed because isspace is undefined for negative values, which the bytes of UTF-8 text
// can be where char is signed.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Rebuilds the free text at the end of a command, with single spaces whatever the line had between
// the words. For "kick 2 back   soon" and from = 2 it gives "back soon"; a start past the last
// word gives an empty string.
std::string joinFrom(const std::vector<std::string>& w, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += w[i];
    }
    return out;
}

// Accepts a whole decimal number with an optional minus and nothing else: "-5" gives -5, while "",
// "-", "+5" and "5s" give nullopt. Checking the characters first keeps std::stol from throwing on
// bad text, and the cap of 12 characters keeps the value within a 64-bit long. Ranges are for the
// commands to check.
std::optional<long> number(const std::string& text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    return std::stol(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One game connection: reads frames, answers through the world, sends pushes.

class Server::GameSession : public std::enable_shared_from_this<GameSession> {
public:
    // The session keeps a reference to the server, so the server has to exist for as long as
    // handlers of the session still run. Both timers use the server's event loop.
    GameSession(Server& server, tcp::socket socket, int id)
        : id(id), server_(server), socket_(std::move(socket)), linger_(server.io_), lag_(server.io_) {}

    void start() { readHeader(); }

    // Queues one frame and starts writing unless a write is already under way. Once closing has
    // begun the body is dropped silently, so a last message has to be sent before
    // closeAfterSending, as the collision push is.
    void send(const Bytes& body) {
        if (closed_ || closing_) return;
        outbox_.push_back(frame(body));
        flush();
    }
    // Frames sent together leave in one write: a reply and the pushes around it reach the peer
    // at once, as a server flushing its tick would send them. Written apart, a loaded machine let
    // the client see the reply, run on and only later find the push that followed it.
    void send(const std::vector<const Bytes*>& bodies) {
        if (closed_ || closing_ || bodies.empty()) return;
        // The frames are joined into one queue entry. Each body is framed on its own first, so the
        // peer still reads separate frames.
        Bytes all;
        for (const Bytes* body : bodies) {
            const Bytes f = frame(*body);
            all.insert(all.end(), f.begin(), f.end());
        }
        outbox_.push_back(std::move(all));
        flush();
    }

    // Sends what is queued, then closes the sending side and waits for the peer to close, so
    // the peer reads everything before the end of the stream.
    void closeAfterSending() {
        // A second call does nothing. With a write under way the flag alone is enough: its
        // completion handler sends the rest of the queue and then calls finishSending.
        if (closed_ || closing_) return;
        closing_ = true;
        if (!writing_) finishSending();
    }

    // Cuts the connection at once and loses what is still queued. closed_ goes up first, so
    // handlers that still come in return early and the server hears of the close only once.
    // onSessionClosed drops the map's pointer to this session, so the caller must hold another one
    // until this returns: the handlers do so by their self copy, forEachSession by its list.
    void closeNow() {
        if (closed_) return;
        closed_ = true;
        asio::error_code ec;
        socket_.shutdown(tcp::socket::shutdown_both, ec);
        socket_.close(ec);
        linger_.cancel();
        lag_.cancel();
        logInfo("connection " + std::to_string(id) + " closed");
        server_.onSessionClosed(id);
    }

    // A session that is sending its last frames no longer counts as open, so forEachSession leaves
    // it out.
    bool open() const { return !closed_ && !closing_; }

    const int id;
    // Passed to world_.handle with each frame and read by the server to find the connections of an
    // account. A login collision clears loggedIn here while the connection is still closing.
    SessionState state;

private:
    // Reads the four length bytes of the next frame. The captured self keeps the session alive
    // while the read is pending, even after it has left sessions_. There is one read at a time:
    // the next header is asked for only when the last frame has been dealt with, so requests are
    // handled strictly in order.
    void readHeader() {
        auto self = shared_from_this();
        asio::async_read(socket_, asio::buffer(header_), [this, self](asio::error_code ec, std::size_t) {
            if (closed_) return;
            if (ec) return ended(ec);
            // The length is big-endian and counts the body only: 00 00 01 02 is a body of 258
            // bytes. The bytes are widened before the shift, so the top one cannot overflow an
            // int.
            const std::size_t n = (std::size_t{header_[0]} << 24) | (std::size_t{header_[1]} << 16) |
                                  (std::size_t{header_[2]} << 8) | std::size_t{header_[3]};
            // Checked before body_ is sized, so a wrong length cannot make the server allocate
            // that much. The stream cannot be picked up again after a bad length, because nothing
            // else marks where the next frame starts.
            if (n < kMinFrameBody || n > kMaxFrameBody) {
                logError("connection " + std::to_string(id) + ": frame of " + std::to_string(n) +
                         " bytes is outside the allowed sizes; closing");
                return closeNow();
            }
            body_.assign(n, 0);
            readBody();
        });
    }

    void readBody() {
        auto self = shared_from_this();
        // Completes without an error only when all of body_ has arrived, so answer gets a whole
        // frame.
        asio::async_read(socket_, asio::buffer(body_), [this, self](asio::error_code ec, std::size_t) {
            if (closed_) return;
            if (ec) return ended(ec);
            // The lag is looked up for each frame, so a change made by the lag command applies
            // from the next body that arrives; a frame already waiting keeps its old delay.
            if (server_.lag_.count() == 0) return answer();
            // A slow server (`lag`): the frame is answered, and the next one read, after the lag.
            lag_.expires_after(server_.lag_);
            // closeNow cancels this timer, which brings the handler here with an error, and the
            // frame is then dropped.
            lag_.async_wait([this, self](asio::error_code waited) {
                if (!waited && !closed_) answer();
            });
        });
    }

    // Hands the frame to the world and sends its pushes, the reply and the later pushes as one
    // queue entry, in that order. While the session is closing, frames are read and thrown away,
    // so that the peer's end of stream is still noticed.
    void answer() {
        if (!closing_) {
            Outcome outcome = server_.world_.handle(state, body_);
            // These pointers lead into outcome, which must live until send has copied the bytes.
            std::vector<const Bytes*> frames;
            for (const Bytes& push : outcome.pushes) frames.push_back(&push);
            if (outcome.reply) frames.push_back(&*outcome.reply);
            for (const Bytes& push : outcome.pushesAfter) frames.push_back(&push);
            send(frames);
            // The new connection's own reply is queued before the server looks for older
            // connections of the account.
            if (outcome.loggedIn) server_.onLoggedIn(*this);
        }
        // body_ is reused for every frame, so the next read may start only here, when handle is
        // done with it.
        readHeader();
    }

    // An ordinary end of stream and an operation cancelled on this side go unlogged; both still
    // close the session, as any other error does.
    void ended(const asio::error_code& ec) {
        if (ec != asio::error::eof && ec != asio::error::operation_aborted)
            logInfo("connection " + std::to_string(id) + ": " + ec.message());
        closeNow();
    }

    // Starts a write if none is running. Two overlapping async_write calls on one socket could mix
    // their bytes, so writing_ lets one through at a time, and later frames wait in outbox_. Three
    // frames queued during a write therefore leave together in the one that follows it.
    void flush() {
        if (writing_ || outbox_.empty() || closed_) return;
        writing_ = true;
        // What queued up behind a write goes out in the next one, whole.
        if (outbox_.size() > 1) {
            Bytes all;
            for (const Bytes& queued : outbox_) all.insert(all.end(), queued.begin(), queued.end());
            outbox_.clear();
            outbox_.push_back(std::move(all));
        }
        auto self = shared_from_this();
        // The buffer points into the front entry, which has to stay untouched until the handler
        // runs. Frames added in the meantime go to the back, and a deque's push_back does not move
        // its elements.
        asio::async_write(socket_, asio::buffer(outbox_.front()),
                          [this, self](asio::error_code ec, std::size_t) {
                              // The flag is cleared before anything else so that flush can start
                              // the next write. The front entry is removed only after a successful
                              // write, and a closing session goes on to finishSending only when
                              // the queue is empty.
                              writing_ = false;
                              if (closed_) return;
                              if (ec) return ended(ec);
                              outbox_.pop_front();
                              if (!outbox_.empty()) return flush();
                              if (closing_) finishSending();
                          });
    }

    // Ends the sending direction, so the peer sees the end of the stream after the last frame.
    // Reading goes on; whichever comes first, the peer's close or the end of the linger time,
    // leads to closeNow.
    void finishSending() {
        asio::error_code ec;
        socket_.shutdown(tcp::socket::shutdown_send, ec);
        auto self = shared_from_this();
        linger_.expires_after(kLinger);
        linger_.async_wait([this, self](asio::error_code ec) {
            if (!ec) closeNow();
        });
    }

    Server& server_;
    tcp::socket socket_;
    asio::steady_timer linger_;
    asio::steady_timer lag_;
    std::array<std::uint8_t, 4> header_{};
    Bytes body_;
    // While writing_ is set, the front entry is the one being written and must not be changed or
    // removed.
    std::deque<Bytes> outbox_;
    bool writing_ = false;
    // Set once and not cleared again: nothing new is queued, but what is queued still goes out.
    bool closing_ = false;
    // Set once by closeNow; after it no new read or write may be started on the socket.
    bool closed_ = false;
};

// ---------------------------------------------------------------------------------------------
// One HTTP exchange: a request head in, one response out, then the connection closes.

class Server::HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Server& server, tcp::socket socket)
        : server_(server), socket_(std::move(socket)), timer_(server.io_) {}

    // Waits for a complete request head, however many reads it takes. The idle timer is restarted
    // only when the answer has been written, so its ten seconds cover both the reading and the
    // writing. When it fires it closes the socket, which makes the pending operation fail.
    void start() {
        auto self = shared_from_this();
        timer_.expires_after(kHttpIdle);
        timer_.async_wait([this, self](asio::error_code ec) {
            if (!ec) close();
        });
        asio::async_read_until(socket_, asio::dynamic_buffer(buffer_, kMaxHttpHead), "\r\n\r\n",
                               [this, self](asio::error_code ec, std::size_t n) {
                                   // A closed connection, a timeout and a head over the size limit
                                   // all end here without an answer.
                                   if (ec) return close();
                                   // Counts each whole head that arrives, whatever its path or the
                                   // status it is answered with; the stats command reports the
                                   // number.
                                   ++server_.httpRequests_;
                                   // Only the first n bytes, up to and including the blank line,
                                   // are parsed; anything after them is ignored. The answer is
                                   // kept in a member because the write needs its bytes until it
                                   // completes.
                                   reply_ = answerHttp(std::string_view(buffer_).substr(0, n),
                                                       server_.listSettings_, server_.world_.nowMs());
                                   write();
                               });
    }

private:
    void write() {
        auto self = shared_from_this();
        asio::async_write(socket_, asio::buffer(reply_), [this, self](asio::error_code ec, std::size_t) {
            if (ec) return close();
            asio::error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_send, ignored);
            // Setting a new expiry cancels the idle wait, whose handler then gets an error and
            // does not close the connection.
            timer_.expires_after(kLinger);
            timer_.async_wait([this, self](asio::error_code e) {
                if (!e) close();
            });
            drain();
        });
    }

    // Reads until the client closes, so closing never resets a connection with unread input.
    void drain() {
        // What arrives goes into scratch_ and is discarded. The loop ends with an error, which may
        // be the client's end of stream or the timer having closed the socket.
        auto self = shared_from_this();
        socket_.async_read_some(asio::buffer(scratch_), [this, self](asio::error_code ec, std::size_t) {
            if (ec) return close();
            drain();
        });
    }

    // May run more than once, for the timer and again for the read it cuts off; the later calls
    // have nothing left to do. Cancelling the timer lets its handler finish, which releases the
    // pointer to the session it holds.
    void close() {
        asio::error_code ec;
        timer_.cancel();
        socket_.close(ec);
    }

    Server& server_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    std::string buffer_;
    std::string reply_;
    std::array<char, 1024> scratch_{};
};

// ---------------------------------------------------------------------------------------------
// One connection to the control port: a command a line, an answer a line.

class Server::ControlSession : public std::enable_shared_from_this<ControlSession> {
public:
    ControlSession(Server& server, tcp::socket socket) : server_(server), socket_(std::move(socket)) {}

    void start() { read(); }

private:
    // Runs each command as soon as its line is complete and asks for the next line without waiting
    // for the answer to be written. Commands run inside this handler, one after another, so the
    // answers keep the order of the lines.
    void read() {
        auto self = shared_from_this();
        asio::async_read_until(socket_, asio::dynamic_buffer(buffer_, kMaxControlLine), '\n',
                               [this, self](asio::error_code ec, std::size_t n) {
                                   if (ec) {
                                       // The answers already queued still go out.
                                       ended_ = true;
                                       // A client may send its commands and end its sending side
                                       // at once, as a script piping into a socket does. If
                                       // answers are still waiting, flush closes the session after
                                       // the last one.
                                       if (!writing_ && outbox_.empty()) close();
                                       return;
                                   }
                                   // n counts the newline, so the line is the first n - 1
                                   // characters. Further lines already received stay in buffer_,
                                   // and the next read finds them without waiting for the network.
                                   std::string line = buffer_.substr(0, n - 1);
                                   buffer_.erase(0, n);
                                   if (!line.empty() && line.back() == '\r') line.pop_back();
                                   outbox_.push_back(server_.control(line) + "\n");
                                   flush();
                                   read();
                               });
    }

    // One write at a time, as in the game session, but each answer gets its own: the front string
    // must stay in place until its write completes.
    void flush() {
        if (writing_ || outbox_.empty()) return;
        writing_ = true;
        auto self = shared_from_this();
        asio::async_write(socket_, asio::buffer(outbox_.front()),
                          [this, self](asio::error_code ec, std::size_t) {
                              writing_ = false;
                              if (ec) return close();
                              outbox_.pop_front();
                              // With the input over and no answer left, no handler is pending any
                              // more, so the connection has to be closed here.
                              if (outbox_.empty() && ended_) return close();
                              flush();
                          });
    }

    void close() {
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    Server& server_;
    tcp::socket socket_;
    std::string buffer_;
    std::deque<std::string> outbox_;
    bool writing_ = false;
    bool ended_ = false;
};

// ---------------------------------------------------------------------------------------------

Server::Server(asio::io_context& io, Options options)
    : io_(io),
      options_(std::move(options)),
      gameAcceptor_(io),
      httpAcceptor_(io),
      controlAcceptor_(io),
      stdin_(io),
      signals_(io) {
    // The port of the list entry is not known yet: start fills it in when the game listener is
    // open.
    listSettings_.gameHost = options_.host;
    world_.setRoleLevel(options_.roleLevel);
    world_.setWideValues(options_.wideValues);
    // The tables are read here, before any connection is accepted, so the first request already
    // finds them loaded. They come from the config directory below dataDir.
    loadLevelTable(options_.dataDir + "/config/t_newLevel.json");
    MenkeReplies::loadSkillCosts(options_.dataDir + "/config/t_skillExp.json");
    SchoolReplies::loadTables(options_.dataDir + "/config/t_global.json");
    WelfareReplies::loadMakeUpPrices(options_.dataDir + "/config/t_global.json");
    RechargeReplies::loadWheelCosts(options_.dataDir + "/config/t_lottery.json");
    RechargeReplies::loadWeekGifts(options_.dataDir + "/config");
    MenkeReplies::loadGrowthTables(options_.dataDir + "/config");
    loadConfidanteSkillCosts(options_.dataDir + "/config/t_confidanteSkill.json");
    loadGlobalTable(options_.dataDir + "/config/t_global.json");
    TradeReplies::loadTables(options_.dataDir + "/config");
    loadTableCells(options_.dataDir + "/config");
    loadVipTable(options_.dataDir + "/config/t_vip.json");
    GuanqiaReplies::loadCampaign(options_.dataDir + "/config/t_guanqia.json");
    ProvingReplies::loadStages(options_.dataDir + "/config/t_proving.json");
    // A given epoch day fixes the activities' week whatever the day of the run; otherwise the week
    // is taken from the world's clock at start-up.
    setActivityPeriod(options_.epochDayMs ? periodFrom(*options_.epochDayMs)
                                          : periodStartedAt(world_.nowMs()));
    logInfo("activities run from " + dayText(activityPeriod().startMs) + " to " +
            dayText(activityPeriod().endMs));
}

Server::~Server() = default;

bool Server::listen(tcp::acceptor& acceptor, std::uint16_t port, const char* what) {
    asio::error_code ec;
    const auto address = asio::ip::make_address(options_.host, ec);
    if (ec || !address.is_loopback()) {
        logError(std::string("refusing to listen on ") + options_.host +
                 ": only loopback addresses are allowed");
        return false;
    }
    const tcp::endpoint endpoint(address, port);
    // Each step runs only if the ones before it succeeded, so ec keeps the first error for the
    // message below. reuse_address has to be set before bind to have an effect; it lets a
    // restarted server take its port again while old connections are still in TIME_WAIT.
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        logError(std::string("cannot open the ") + what + " port " + options_.host + ":" +
                 std::to_string(port) + ": " + ec.message());
        return false;
    }
    return true;
}

// Opens the listeners, arms the signals and starts accepting; it returns false as soon as one port
// cannot be opened. Connections are served by the event loop, which the caller has to run.
bool Server::start() {
    if (!listen(gameAcceptor_, options_.gamePort, "game")) return false;
    if (!listen(httpAcceptor_, options_.httpPort, "server-list")) return false;
    if (options_.controlPort && !listen(controlAcceptor_, *options_.controlPort, "control")) return false;
    // With a configured port of 0 the system picks one, so the real number is read back from the
    // listener. It has to be in the settings before the first server-list request is answered.
    listSettings_.gamePort = gameAcceptor_.local_endpoint().port();

    signals_.add(SIGINT);
    signals_.add(SIGTERM);
    signals_.async_wait([this](asio::error_code ec, int signo) {
        if (ec) return;
        logInfo("signal " + std::to_string(signo) + ": stopping");
        stop();
    });

    acceptGame();
    acceptHttp();
    if (options_.controlPort) acceptControl();
    // Announced only when every configured listener is open, so whoever waits for the line can
    // connect at once.
    announce();
    // Comes last, because commands from a plain file run inside this call, and the end of the
    // input may already stop the server. start still returns true in that case.
    startStdin();
    return true;
}

// Reports the ports really bound, as in "game=40001 http=40002", with control= added only when
// that port is configured. The same line goes to the log, to standard output and, if one is named,
// to the ready file.
void Server::announce() {
    std::string line = "game=" + std::to_string(gameAcceptor_.local_endpoint().port()) +
                       " http=" + std::to_string(httpAcceptor_.local_endpoint().port());
    if (options_.controlPort) line += " control=" + std::to_string(controlAcceptor_.local_endpoint().port());
    logInfo("listening on " + options_.host + ": " + line);
    if (!options_.readyFile.empty()) {
        // Written whole under another name first, so a reader never sees half a line.
        const std::string temp = options_.readyFile + ".tmp";
        {
            std::ofstream out(temp, std::ios::trunc);
            out << line << "\n";
        }
        // Renaming within one directory replaces an older ready file in a single step. A failure
        // is only logged; the line still goes to standard output.
        if (std::rename(temp.c_str(), options_.readyFile.c_str()) != 0)
            logError("cannot write the ready file " + options_.readyFile);
    }
    sayLine(line);
}

// Reached from a signal, from quit and from the end of standard input; the flag makes later calls
// do nothing. It is set before the listeners close, so that no accept handler starts another
// accept. io_.stop() comes last and ends the event loop without waiting for answers still queued.
void Server::stop() {
    if (stopped_) return;
    stopped_ = true;
    asio::error_code ec;
    gameAcceptor_.close(ec);
    httpAcceptor_.close(ec);
    controlAcceptor_.close(ec);
    forEachSession([](GameSession& s) { s.closeNow(); });
    stdin_.close(ec);
    signals_.cancel(ec);
    io_.stop();
}

// Accepts one connection, then arms itself again. After an error it goes on accepting too, unless
// the listener was closed or the server is stopping.
void Server::acceptGame() {
    gameAcceptor_.async_accept([this](asio::error_code ec, tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted) logError("game accept: " + ec.message());
            if (!stopped_ && ec != asio::error::operation_aborted) acceptGame();
            return;
        }
        asio::error_code ignored;
        // Turns off Nagle's algorithm, which could hold a small frame back until earlier data is
        // acknowledged. A failure here costs only speed, so it is ignored.
        socket.set_option(tcp::no_delay(true), ignored);
        // Ids only count up and are not reused, so an id in the log stands for one connection
        // throughout the run.
        const int id = nextSessionId_++;
        logInfo("connection " + std::to_string(id) + " opened");
        auto session = std::make_shared<GameSession>(*this, std::move(socket), id);
        // Entered before start, so that commands and the login check can reach the session from
        // its first frame.
        sessions_[id] = session;
        session->start();
        acceptGame();
    });
}

// The session is kept in no list: the handlers it starts hold the only pointers to it, and it goes
// away with the last of them. For the same reason stop does not close these sessions one by one.
void Server::acceptHttp() {
    httpAcceptor_.async_accept([this](asio::error_code ec, tcp::socket socket) {
        if (ec) {
            if (!stopped_ && ec != asio::error::operation_aborted) acceptHttp();
            return;
        }
        std::make_shared<HttpSession>(*this, std::move(socket))->start();
        acceptHttp();
    });
}

// Works like acceptHttp. Several control connections may be open together; their commands run one
// after another on the event loop.
void Server::acceptControl() {
    controlAcceptor_.async_accept([this](asio::error_code ec, tcp::socket socket) {
        if (ec) {
            if (!stopped_ && ec != asio::error::operation_aborted) acceptControl();
            return;
        }
        std::make_shared<ControlSession>(*this, std::move(socket))->start();
        acceptControl();
    });
}

void Server::startStdin() {
    // The event loop watches a duplicate of descriptor 0, so closing stdin_ later leaves the
    // original open. assign fails for inputs the system cannot poll, such as a plain file on
    // Linux; the duplicate then still belongs to this function and has to be closed here.
    const int fd = ::dup(STDIN_FILENO);
    asio::error_code ec;
    if (fd >= 0) stdin_.assign(fd, ec);
    if (fd >= 0 && !ec) return readStdin();
    if (fd >= 0 && ec) ::close(fd);
    // A file or /dev/null cannot be watched by the event loop; it never blocks, so its lines
    // are run at once, as a start-up script.
    std::string line;
    while (!stopped_ && std::getline(std::cin, line)) stdinLine(line);
    stdinEnded();
}

// Reads commands line by line on the event loop. The descriptor and its buffer are members of the
// server, so the handler needs no shared pointer, but the server must exist while a read is
// pending.
void Server::readStdin() {
    asio::async_read_until(stdin_, asio::dynamic_buffer(stdinBuffer_, kMaxControlLine), '\n',
                           [this](asio::error_code ec, std::size_t n) {
                               if (ec == asio::error::operation_aborted) return;
                               // The buffer is full and holds no newline. It has to be emptied, or
                               // the next read would fail in the same way at once.
                               if (ec == asio::error::not_found) {
                                   logError("control line too long; dropped");
                                   stdinBuffer_.clear();
                                   return readStdin();
                               }
                               // A last line without a newline is still run before the input
                               // counts as ended.
                               if (ec) {
                                   if (!stdinBuffer_.empty()) stdinLine(stdinBuffer_);
                                   stdinBuffer_.clear();
                                   return stdinEnded();
                               }
                               std::string line = stdinBuffer_.substr(0, n - 1);
                               stdinBuffer_.erase(0, n);
                               stdinLine(line);
                               if (!stopped_) readStdin();
                           });
}

// Blank lines are skipped without an answer here, while the control port answers them with an
// error.
void Server::stdinLine(const std::string& line) {
    std::string text = line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (words(text).empty()) return;
    sayLine(control(text));
}

// Reached at the end of the input and also at a read error. With exitOnStdinEof set, the server
// ends together with the process that holds the other end of the pipe; without it, the listeners
// go on as before.
void Server::stdinEnded() {
    asio::error_code ec;
    stdin_.close(ec);
    if (options_.exitOnStdinEof) {
        logInfo("standard input ended: stopping");
        stop();
    } else {
        logInfo("standard input ended; control continues on the control port only");
    }
}

void Server::onLoggedIn(GameSession& session) {
    // One login an account: an older connection of the same account hears of the collision and
    // is closed, as a login from another device does to it.
    const std::string account = session.state.accountId;
    const int id = session.id;
    // The new connection is told apart by its id, since both now carry the same account. The push
    // has to be queued before closeAfterSending, which makes send refuse anything later.
    forEachSession([&](GameSession& other) {
        if (other.id == id || !other.open() || !other.state.loggedIn || other.state.accountId != account)
            return;
        logInfo("connection " + std::to_string(other.id) + ": its account logged in again elsewhere");
        other.state.loggedIn = false;
        other.send(beginPush(30002).bytes());
        other.closeAfterSending();
    });
}

// Releases the server's own pointer; the session object lives on until its last handler is gone.
void Server::onSessionClosed(int id) {
    sessions_.erase(id);
}

// Calls fn for the open sessions, logged in or not, and returns how many there were at the start.
// It works on a copy of the pointers because fn may close sessions: closeNow erases them from
// sessions_, which would break a loop over the map. The copies also keep each session alive until
// fn is done with it.
int Server::forEachSession(const std::function<void(GameSession&)>& fn) {
    std::vector<std::shared_ptr<GameSession>> all;
    for (auto& [id, s] : sessions_)
        if (s->open()) all.push_back(s);
    for (auto& s : all) fn(*s);
    return static_cast<int>(all.size());
}

// The control commands, in the order `help` lists them: each entry's handler gets the command's
// words (the name first) and gives its one-line answer.
const std::vector<Server::ControlCommand>& Server::controlCommands() {
    using Words = std::vector<std::string>;
    // Sends every logged-in role what `pushesFor(accountId)` gives it (one push or a list); a role
    // it gives none (nullopt) is left out of the count of roles reached that it returns.
    static constexpr auto toEachRole = [](Server& server, auto&& pushesFor) {
        int reached = 0;
        server.forEachSession([&](GameSession& s) {
            if (!s.state.loggedIn) return;
            // pushesFor may change the role as it makes the pushes, as the grants do, so it is
            // called just once for a session. A result that holds an empty list still counts as a
            // role reached.
            auto pushes = pushesFor(s.state.accountId);
            if (!pushes) return;
            if constexpr (std::is_same_v<std::decay_t<decltype(*pushes)>, Bytes>)
                s.send(*pushes);
            else
                for (const Bytes& push : *pushes) s.send(push);
            ++reached;
        });
        return reached;
    };
    // "<name> <account> <text>; ..." for every logged-in role `textOf(accountId)` reads (nullopt:
    // left out): the server's own state, read without changing it.
    static constexpr auto eachRoleText = [](Server& server, const std::string& name, auto&& textOf) {
        // For two roles the answer has the form "purse a1 ...; a2 ...": each text is ended by a
        // semicolon and the last one is taken off again. With no role to report it is the bare
        // name.
        std::string answer = name;
        server.forEachSession([&](GameSession& s) {
            if (!s.state.loggedIn) return;
            if (auto text = textOf(s.state.accountId)) answer += " " + s.state.accountId + " " + *text + ";";
        });
        if (answer.back() == ';') answer.pop_back();
        return answer;
    };
    // "HH:MM" as seconds since 00:00; nullopt for anything else.
    static constexpr auto secondOfDay = [](const std::string& text) -> std::optional<long> {
        // "08:30" gives 8 * 3600 + 30 * 60 = 30600. Both parts go through number, so "8:5" is
        // accepted as 08:05, while "24:00" and "12:60" are out of range.
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const auto h = number(text.substr(0, colon));
        const auto m = number(text.substr(colon + 1));
        if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
        return *h * 3600 + *m * 60;
    };
    // Grants to every logged-in role (`gold`, `money`, `item`, `guest <sid>`).
    static constexpr auto grant = [](Server& server, const Words& w) -> std::string {
        const std::string& cmd = w[0];
        // Grants to every logged-in role, each told by the pushes a server sends with a gain.
        const std::size_t words = cmd == "item" ? 3 : 2;
        auto a = w.size() == words ? number(w[1]) : std::nullopt;
        // Without a second value the count is 1, which passes the checks below.
        auto b = w.size() == 3 ? number(w[2]) : std::optional<long>(1);
        const bool amount = cmd == "gold" || cmd == "money";
        // Gold and money may exceed 32 bits, since they are passed on whole; a sid and a count are
        // narrowed to 32 bits further down and have to fit first. Zero and negative values are
        // refused for all four commands.
        if (!a || !b || *a <= 0 || *b <= 0 || *b > INT32_MAX || (!amount && *a > INT32_MAX))
            return amount          ? "error: " + cmd + " <amount>"
                   : cmd == "item" ? "error: item <sid> <count>"
                                   : "error: guest <sid>";
        const int granted = toEachRole(server, [&](const std::string& account) {
            // For gold and money this narrowed value goes unused; they get *a itself.
            const auto sid = static_cast<std::int32_t>(*a);
            return cmd == "gold"    ? server.world_.grantGold(account, *a)
                   : cmd == "money" ? server.world_.grantMoney(account, *a)
                   : cmd == "item"  ? server.world_.grantItem(account, sid, static_cast<std::int32_t>(*b))
                                    : server.world_.grantGuest(account, sid);
        });
        // Repeats the command and adds the number of roles reached: "item 12 3" for two roles
        // gives "ok item 12 3 2".
        return "ok " + joinFrom(w, 0) + " " + std::to_string(granted);
    };
    // `silent`, `unsilent`.
    static constexpr auto silent = [](Server& server, const Words& w) -> std::string {
        const std::string& cmd = w[0];
        auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
        // The range is checked before the narrowing to int, so a number too large becomes the
        // usage error and not some other block.
        auto block = n && *n >= 0 && *n <= 32767 ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
        if (!block) return "error: " + cmd + " <block>";
        // One handler serves both commands; the name typed decides whether the block falls silent
        // or is answered again.
        server.world_.setSilent(*block, cmd == "silent");
        return "ok " + cmd + " " + std::to_string(*block);
    };
    // `chat`, `mail`, `redpacket`.
    static constexpr auto notices = [](Server& server, const Words& w) -> std::string {
        const std::string& cmd = w[0];
        // Notices of every kind to every logged-in player, one new mail with an attachment, or
        // the notice of a red packet already sold out.
        int sent = 0;
        // sent counts the players, not the pushes, so chat adds one for a player however many
        // notices he gets.
        server.forEachSession([&](GameSession& s) {
            if (!s.state.loggedIn) return;
            const std::int64_t now = server.world_.nowMs();
            if (cmd == "chat")
                for (const Bytes& push : server.world_.chat().noticePushes(now)) s.send(push);
            else if (cmd == "redpacket")
                s.send(server.world_.chat().redPacketPush(now));
            else
                s.send(server.world_.deliverMail(s.state.accountId));
            ++sent;
        });
        return "ok " + cmd + " " + std::to_string(sent);
    };
    // `alliance`: the server's alliance pushes, each with the state change it reports, to every
    // logged-in role it fits. `qingjia`: the in-laws' side: a new in-law, a letter, an answer to
    // the running tour, a visiting child.
    static constexpr auto kindPushes = [](Server& server, const Words& w) -> std::string {
        const bool alliance = w[0] == "alliance";
        if (w.size() != 2)
            return alliance ? "error: alliance expel|leader|dissolve|join|job|level|build|apply|limit"
                            : "error: qingjia create|mail|agree|refuse|visit";
        // The kind is passed on as typed. When the world gives a role nothing for it, the role is
        // not counted, so the answer can be "ok" with a count of 0.
        const int sent = toEachRole(server, [&](const std::string& account) {
            return alliance ? server.world_.alliancePush(account, w[1]) : server.world_.qingjiaPush(account, w[1]);
        });
        return "ok " + w[0] + " " + w[1] + " " + std::to_string(sent);
    };
    // Built at the first call and kept for the rest of the run. The handlers capture nothing and
    // get the server and the words as arguments, so one table serves every caller. help prints
    // from the same entries, so a new command shows up there by itself.
    static const std::vector<ControlCommand> kCommands = {
        {"drop", "", "closes every open game connection at once",
         [](Server& server, const Words&) -> std::string {
             // Cuts the connections without a word to the client and loses their queued frames.
             // The count includes connections that have not logged in.
             const int n = server.forEachSession([](GameSession& s) { s.closeNow(); });
             return "ok drop " + std::to_string(n);
         }},
        {"collision", "", "the login-collision push 30002 on every game connection, then closes it",
         [](Server& server, const Words&) -> std::string {
             // Takes the same steps as onLoggedIn does with an older connection, but for every
             // open one, logged in or not.
             const int n = server.forEachSession([](GameSession& s) {
                 s.state.loggedIn = false;
                 s.send(beginPush(30002).bytes());
                 s.closeAfterSending();
             });
             return "ok collision " + std::to_string(n);
         }},
        {"kick", "[type] [reason]", "the kick notice push 30049 on every game connection, which stays open",
         [](Server& server, const Words& w) -> std::string {
             // "kick 2 back soon" sends close type 2 and the reason "back soon"; a bare "kick"
             // sends type 1 and the default text. The type must fit the signed byte it is written
             // as, and a reason can only follow a type.
             long closeType = 1;
             if (w.size() >= 2) {
                 auto n = number(w[1]);
                 if (!n || *n < -128 || *n > 127) return "error: kick [closeType -128..127] [reason...]";
                 closeType = *n;
             }
             const std::string reason = w.size() >= 3 ? joinFrom(w, 2) : "kicked by the sandbox";
             game::sc_broadcast_kickPlayer kick;
             kick.closeType = static_cast<std::int8_t>(closeType);
             kick.reasonText = reason;
             host::ByteBuffer push = beginPush(30049);
             game::wire::write(push, kick);
             // The push is the same for all, so it is built once and only framed again for each
             // session.
             const Bytes body = push.bytes();
             const int n = server.forEachSession([&](GameSession& s) { s.send(body); });
             return "ok kick " + std::to_string(n);
         }},
        {"ban", "<account> [seconds] [reason]", "bans the account (default a day), also before it exists",
         [](Server& server, const Words& w) -> std::string {
             if (w.size() < 2) return "error: ban <account> [seconds] [reason...]";
             long seconds = 86400;
             if (w.size() >= 3) {
                 auto n = number(w[2]);
                 if (!n || *n <= 0) return "error: ban <account> [seconds > 0] [reason...]";
                 seconds = *n;
             }
             const std::string reason = w.size() >= 4 ? joinFrom(w, 3) : "banned by the sandbox";
             // number lets through more than 32 bits hold, so longer bans are cut to the maximum:
             // 3000000000 becomes 2147483647 seconds. This handler closes no connection of the
             // account.
             server.world_.ban(w[1], static_cast<std::int32_t>(std::min<long>(seconds, INT32_MAX)), reason);
             return "ok ban " + w[1];
         }},
        {"unban", "<account>", "lifts a ban",
         [](Server& server, const Words& w) -> std::string {
             if (w.size() != 2) return "error: unban <account>";
             return server.world_.unban(w[1]) ? "ok unban " + w[1] : "error: " + w[1] + " is not banned";
         }},
        {"silent", "<block>", "stops answering every request of that block", silent},
        {"unsilent", "<block>", "answers the block again", silent},
        {"lag", "<ms>", "answers each game frame that many milliseconds late, in order",
         [](Server& server, const Words& w) -> std::string {
             const auto ms = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!ms || *ms < 0 || *ms > 10000) return "error: lag <milliseconds, 0 to 10000>";
             // One value for the whole server; each game session reads it as a frame arrives. 0
             // goes back to answering without a timer.
             server.lag_ = std::chrono::milliseconds(*ms);
             return "ok lag " + std::to_string(*ms);
         }},
        {"stats", "", "counts of the requests received, per block, and of the server-list requests",
         [](Server& server, const Words&) -> std::string {
             // The separating space is added only when there are block counts, so that an answer
             // without any reads "stats http=0" and not with two spaces.
             std::string text = server.world_.statsText();
             if (!text.empty()) text += ' ';
             return "stats " + text + "http=" + std::to_string(server.httpRequests_);
         }},
        {"sessions", "", "the number of open game connections",
         [](Server& server, const Words&) -> std::string {
             // The empty function is there only for the return value, the number of open sessions.
             return "sessions " + std::to_string(server.forEachSession([](GameSession&) {}));
         }},
        {"reddot", "<7 digits>", "forces the building red dots of later heartbeat replies on",
         [](Server& server, const Words& w) -> std::string {
             if (w.size() != 2 || w[1].size() != 7 || w[1].find_first_not_of("01") != std::string::npos)
                 return "error: reddot <seven digits 0 or 1>";
             // Digit i sets dot i: "0100001" turns on dots 1 and 6, counted from 0. All seven are
             // passed on at once, so a dot given as 0 is set to false and does not keep an earlier
             // value.
             std::array<bool, 7> dots{};
             for (int i = 0; i < 7; ++i)
                 dots[static_cast<std::size_t>(i)] = w[1][static_cast<std::size_t>(i)] == '1';
             server.world_.setRedDots(dots);
             return "ok reddot " + w[1];
         }},
        {"level", "<n>", "every logged-in role takes that player level (push 30010)",
         [](Server& server, const Words& w) -> std::string {
             // What the server's level push tells a player who rose: every logged-in role takes the
             // level (office grade 1, experience 0), and keeps it at its next login.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 1 || *n > 1000) return "error: level <1..1000>";
             game::sc_broadcast_resetLevelExp level;  // no reason, no experience
             level.governmentLevel = start::kGrade;
             level.newLevel = static_cast<std::int32_t>(*n);
             host::ByteBuffer push = beginPush(30010);
             game::wire::write(push, level);
             const Bytes body = push.bytes();
             int sent = 0;
             server.forEachSession([&](GameSession& s) {
                 if (!s.state.loggedIn) return;
                 // The world keeps the level and the push tells the client; without either, the
                 // two would disagree about it.
                 server.world_.setLevel(s.state.accountId, static_cast<std::int32_t>(*n));
                 s.send(body);
                 ++sent;
             });
             return "ok level " + w[1] + " " + std::to_string(sent);
         }},
        {"prisoner", "<sid>", "every logged-in role catches that official (push 30026)",
         [](Server& server, const Words& w) -> std::string {
             // A boss wave's corrupt official caught: every logged-in role holds him and hears 30026.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             // The sid is narrowed to 16 bits below, hence the upper bound.
             if (!n || *n < 1 || *n > 32767) return "error: prisoner <sid>";
             const int sent = toEachRole(server, [&](const std::string& account) {
                 return server.world_.capturePrisoner(account, static_cast<std::int16_t>(*n));
             });
             return "ok prisoner " + w[1] + " " + std::to_string(sent);
         }},
        {"visit-seed", "<n>", "the visit draws of every logged-in role start again from that seed",
         [](Server& server, const Words& w) -> std::string {
             // The draws are the account's own otherwise, seeded by its name.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             // The bound is the largest 32-bit unsigned value, so the cast below loses nothing.
             if (!n || *n < 0 || *n > 4294967295LL) return "error: visit-seed <n>";
             int seeded = 0;
             server.forEachSession([&](GameSession& s) {
                 if (!s.state.loggedIn) return;
                 server.world_.seedVisits(s.state.accountId, static_cast<std::uint32_t>(*n));
                 ++seeded;
             });
             return "ok visit-seed " + w[1] + " " + std::to_string(seeded);
         }},
        {"banquet-end", "", "the running banquet of every connected account ends",
         [](Server& server, const Words&) -> std::string {
             // The running banquet of every connection's account ends; its results wait for the host.
             int ended = 0;
             server.forEachSession([&](GameSession& s) {
                 // Counts only the accounts for which endBanquet returned true.
                 if (server.world_.endBanquet(s.state.accountId)) ++ended;
             });
             return "ok banquet-end " + std::to_string(ended);
         }},
        {"hanlin-seize", "", "a scholar takes the academy desk of every connected account at one",
         [](Server& server, const Words&) -> std::string {
             // A scholar takes the academy desk of every connection's account that sits at one.
             const int sent =
                 toEachRole(server, [&](const std::string& account) { return server.world_.seizeHanlinDesk(account); });
             return "ok hanlin-seize " + std::to_string(sent);
         }},
        {"paid", "<orderId>", "the publisher's notice that an open order was paid: credits it",
         [](Server& server, const Words& w) -> std::string {
             if (w.size() != 2) return "error: paid <orderId>";
             // The order is credited here, whether or not its owner is connected. The loop after
             // it only delivers the pushes, so a count of 0 in the answer means credited with
             // nobody to tell.
             auto credited = server.world_.payOrder(w[1]);
             if (!credited) return "error: no open order " + w[1];
             int n = 0;
             server.forEachSession([&](GameSession& s) {
                 if (!s.state.loggedIn || s.state.accountId != credited->first) return;
                 for (const Bytes& push : credited->second) s.send(push);
                 ++n;
             });
             return "ok paid " + w[1] + " " + std::to_string(n);
         }},
        {"dungeon", "<HH:MM>", "the dungeon's clock moves to that UTC time of day",
         [](Server& server, const Words& w) -> std::string {
             // The dungeon's clock set to a UTC time of day, to walk it through its phases.
             const auto at = w.size() == 2 ? secondOfDay(w[1]) : std::nullopt;
             if (!at) return "error: dungeon <HH:MM>";
             // shiftClock is not called here, so the world's own clock keeps its time; the clock
             // command is the one that moves it.
             server.world_.fuben().setTimeOfDay(server.world_.nowMs(), *at);
             return "ok dungeon " + w[1];
         }},
        {"stage-lose", "<soldiers>", "the next soldier-wave fight is lost with that many soldiers",
         [](Server& server, const Words& w) -> std::string {
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 0) return "error: stage-lose <soldiers>";
             server.world_.guanqia().loseNext(*n);
             return "ok stage-lose " + w[1];
         }},
        {"stage-wave", "<wave id>", "every account's current wave becomes that wave",
         [](Server& server, const Words& w) -> std::string {
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || !server.world_.guanqia().jumpTo(static_cast<std::int32_t>(*n)))
                 return "error: stage-wave <wave id>";
             return "ok stage-wave " + w[1];
         }},
        {"recruit-push", "before|after",
         "whether a recruit's new-retainer push goes before or after its reply",
         [](Server& server, const Words& w) -> std::string {
             if (w.size() != 2 || (w[1] != "before" && w[1] != "after"))
                 return "error: recruit-push before|after";
             server.world_.recruit().setGuestPushAfter(w[1] == "after");
             return "ok recruit-push " + w[1];
         }},
        {"gold", "<amount>", "credits every logged-in role that much gold (push 30004)", grant},
        {"spend-gold", "<amount>", "takes that much gold from every logged-in role that holds it",
         [](Server& server, const Words& w) -> std::string {
             // A role that spent its gold elsewhere, for the refusals of a player who cannot pay.
             auto a = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!a || *a <= 0) return "error: spend-gold <amount>";
             // A role for which spendGold gives nothing is left out of the count, so the answer
             // tells how many were charged.
             const int charged =
                 toEachRole(server, [&](const std::string& account) { return server.world_.spendGold(account, *a); });
             return "ok spend-gold " + w[1] + " " + std::to_string(charged);
         }},
        {"money", "<amount>", "credits every logged-in role that much silver (push 30003)", grant},
        {"item", "<sid> <count>", "puts that many of the item into every logged-in role's bag (push 30006)",
         grant},
        {"purse", "", "what the server holds for every logged-in role: its silver, gold, food, soldiers and bag",
         [](Server& server, const Words& w) -> std::string {
             // The server's own totals, for a check that what a client was shown is what it holds.
             if (w.size() != 1) return "error: purse";
             return eachRoleText(server, "purse",
                                 [&](const std::string& account) { return server.world_.purseText(account); });
         }},
        {"retainers", "", "what the server holds for every logged-in role's retainers: each one's four attributes",
         [](Server& server, const Words& w) -> std::string {
             // The server's own attributes, for a check that a shown gain is what a retainer holds.
             if (w.size() != 1) return "error: retainers";
             return eachRoleText(server, "retainers",
                                 [&](const std::string& account) { return server.world_.retainersText(account); });
         }},
        {"guest", "<sid>|all", "gives every logged-in role that retainer, or every shipped one it lacks",
         [](Server& server, const Words& w) -> std::string {
             // "all" has to be caught before grant, which would refuse the word because it is not
             // a number.
             if (w.size() == 2 && w[1] == "all") {
                 // Every shipped retainer a role lacks, enough to reach the exile cages' gate.
                 const int granted = toEachRole(
                     server, [&](const std::string& account) { return server.world_.grantAllGuests(account); });
                 return "ok guest all " + std::to_string(granted);
             }
             return grant(server, w);
         }},
        {"clock", "<seconds>|<HH:MM>",
         "moves the world's clock on (by seconds, or to the next UTC time of day): cooldowns, "
         "regeneration, countdowns",
         [](Server& server, const Words& w) -> std::string {
             // A time of day: on to its next moment, so the features open only some hours of the
             // day (the punishment, the hunt) can be reached whenever a run starts.
             const auto seconds = [&]() -> long {
                 // -1 stands for an unusable argument and is turned into the usage line below.
                 if (w.size() != 2) return -1;
                 if (const auto at = secondOfDay(w[1])) {
                     const long now = static_cast<long>((server.world_.nowMs() / 1000) % 86'400);
                     // Adding a day before the remainder keeps the result from 0 to 86399. At
                     // 23:00 (82800), "08:00" (28800) gives 28800 - 82800 + 86400 = 32400, nine
                     // hours on. The present second itself gives 0, not a whole day.
                     return (*at - now + 86'400) % 86'400;
                 }
                 return w[1].find(':') == std::string::npos ? number(w[1]).value_or(-1) : -1;
             };
             const long n = seconds();
             // One step covers at most 365 days of 86400 seconds.
             if (n < 0 || n > 31'536'000) return "error: clock <seconds>|<HH:MM>";
             // Read before the shift; comparing it with the time afterwards tells which ends were
             // passed.
             const std::int64_t before = server.world_.nowMs();
             server.world_.shiftClock(n);
             // The week's end and the end of its award days change the activities' phases: a
             // client that holds the list hears it is to list again (30031), as at a real week's end.
             const std::int64_t after = server.world_.nowMs();
             const ActivityPeriod& period = activityPeriod();
             // The interval leaves out its start and includes its end, so an end reached exactly
             // is reported once: moving from 900 to 1000 crosses 1000, and moving on from 1000 to
             // 1100 does not cross it again.
             const auto crossed = [&](std::int64_t ms) { return before < ms && ms <= after; };
             // A shift past both ends still sends a role one push, since listing again once shows
             // the client both changes.
             if (crossed(period.endMs) || crossed(period.awardEndMs))
                 toEachRole(server, [&](const std::string& account) {
                     return server.world_.activities().listed(account)
                                ? std::optional<Bytes>(beginPush(30031).bytes())
                                : std::nullopt;
                 });
             return "ok clock " + std::to_string(n);
         }},
        {"silver", "<amount>", "sets every logged-in role's silver to the amount (push 30003)",
         [](Server& server, const Words& w) -> std::string {
             // Every logged-in role's silver becomes the amount (0 for a role that cannot pay), told by
             // the silver push of the new total.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             // Zero is allowed here, unlike in the grants, because the amount is a new total and
             // not a gain.
             if (!n || *n < 0) return "error: silver <amount>";
             const int set =
                 toEachRole(server, [&](const std::string& account) { return server.world_.setSilver(account, *n); });
             return "ok silver " + w[1] + " " + std::to_string(set);
         }},
        {"review", "on|off", "the server list reports a review and lists a review server",
         [](Server& server, const Words& w) -> std::string {
             if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return "error: review on|off";
             // HTTP sessions read these settings as they answer, so the next request sees the
             // change; a client that already has its list is not told.
             server.listSettings_.reviewing = w[1] == "on";
             return "ok review " + w[1];
         }},
        {"http-status", "<code>", "answers every server-list request with that HTTP status",
         [](Server& server, const Words& w) -> std::string {
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 200 || *n > 599) return "error: http-status <200..599>";
             // Applies to well-formed GET requests for the list only: a wrong path or method still
             // gets its 404 or 405. Setting 200 brings the normal list back.
             server.listSettings_.status = static_cast<int>(*n);
             return "ok http-status " + w[1];
         }},
        {"chat", "", "one chat push of each notice channel to every logged-in connection", notices},
        {"chatburst", "<n>", "n own-server chat pushes to every logged-in connection in one go",
         [](Server& server, const Words& w) -> std::string {
             // A flood of own-server chat lines to every logged-in player, written in one go.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 1 || *n > 100'000) return "error: chatburst <1..100000>";
             // The pushes are built once for all players. On an idle connection the first one
             // starts a write and the rest queue up behind it, and flush then joins them into one
             // large write.
             const std::vector<Bytes> pushes =
                 server.world_.chat().burstPushes(static_cast<int>(*n), server.world_.nowMs());
             int sent = 0;
             server.forEachSession([&](GameSession& s) {
                 if (!s.state.loggedIn) return;
                 for (const Bytes& push : pushes) s.send(push);
                 ++sent;
             });
             return "ok chatburst " + w[1] + " " + std::to_string(sent);
         }},
        {"mail", "", "a new unread mail with an attachment in every logged-in account's mailbox", notices},
        {"redpacket", "", "the notice of a red packet already sold out to every logged-in connection",
         notices},
        {"chatresult", "<0|33|34|222>", "the result later chat sends are answered with",
         [](Server& server, const Words& w) -> std::string {
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             // The chat decides which results it takes; when it returns false, the usage line is
             // the answer.
             if (!n || !server.world_.chat().setSendResult(static_cast<std::int16_t>(*n)))
                 return "error: chatresult 0|33|34|222";
             return "ok chatresult " + w[1];
         }},
        {"vip", "<n>", "every logged-in role becomes VIP n (push 30019)",
         [](Server& server, const Words& w) -> std::string {
             // What the server's VIP push tells a player who recharged (the chat gate reads the level).
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 0 || *n > 20) return "error: vip <0..20>";
             game::sc_broadcast_resetVIP vip;  // no experience
             vip.vipLv = static_cast<std::int32_t>(*n);
             host::ByteBuffer push = beginPush(30019);
             game::wire::write(push, vip);
             // Every role gets the same level, so one body serves all of them; the world stores
             // the level for each account in the loop.
             const Bytes body = push.bytes();
             int sent = 0;
             server.forEachSession([&](GameSession& s) {
                 if (!s.state.loggedIn) return;
                 (void)server.world_.setVipLevel(s.state.accountId, static_cast<std::int32_t>(*n));
                 s.send(body);
                 ++sent;
             });
             return "ok vip " + w[1] + " " + std::to_string(sent);
         }},
        {"alliance", "<push>", "the server's alliance push of that kind to every logged-in role it fits",
         kindPushes},
        {"qingjia", "<push>", "the in-laws' push of that kind to every logged-in role", kindPushes},
        {"activity", "<seconds>|end",
         "moves the activity clock on, by seconds or to the week's end; every logged-in role hears what "
         "changed",
         [](Server& server, const Words& w) -> std::string {
             // The scripted contests settle at the week's end, days away: `end` moves them there.
             // Every logged-in player hears what changed (30031, 30029, 30023), as the server's own
             // clock would tell it.
             ActivityEvents& activities = server.world_.activities();
             // Stays empty for a missing or unreadable argument. For "end" it becomes the distance
             // from the scripted clock to the week's end; should that be negative, the check below
             // refuses it.
             std::optional<long> n;
             if (w.size() == 2 && w[1] == "end")
                 n = activities.scriptClock(server.world_.nowMs()).secondsTo(activityPeriod().endMs);
             else if (w.size() == 2)
                 n = number(w[1]);
             if (!n || *n < 0 || *n > 31'536'000) return "error: activity <seconds>|end";
             // Comes before the loop, because the scripted clock read for each role has to include
             // the advance.
             activities.advance(*n);
             // "activity 0" moves nothing but still runs the catch-up for every logged-in role;
             // only the notice to list again is left out.
             const bool moved = *n > 0;
             const int sent = toEachRole(server, [&](const std::string& account) {
                 const std::int64_t now = server.world_.nowMs();
                 const ScriptClock clock = activities.scriptClock(now);
                 // Collects the role's pushes from three sources, the activities, kuafu and
                 // serverWar, in that order. The 30031 is appended last, so the client has the
                 // other changes before it is told to list again.
                 std::vector<Bytes> pushes = activities.catchUp(account, now, moved);
                 for (Bytes& push : server.world_.kuafu().catchUp(account, clock))
                     pushes.push_back(std::move(push));
                 for (Bytes& push : server.world_.serverWar().catchUp(account, clock))
                     pushes.push_back(std::move(push));
                 // The scripted moments moved: a client that holds them lists again (30031).
                 if (moved && activities.listed(account)) {
                    pushes.push_back(beginPush(30031).bytes());
                    activities.relisted(account);
                }
                 // Holds a value even when the list is empty, so every logged-in role counts as
                 // reached.
                 return std::optional<std::vector<Bytes>>(std::move(pushes));
             });
             return "ok activity " + std::to_string(activities.clock()) + " " + std::to_string(sent);
         }},
        {"contest", "<seconds>", "moves the elimination contest's clock on",
         [](Server& server, const Words& w) -> std::string {
             // The elimination contest's clock moves on; clients see it at their next request.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             // One step covers at most four days, 345600 seconds.
             if (!n || *n < 0 || *n > 4 * 86'400) return "error: contest <seconds>";
             server.world_.contest().advance(*n);
             return "ok contest " + std::to_string(server.world_.contest().clock(server.world_.nowMs()));
         }},
        {"grade", "<n>", "every logged-in role's estate takes that office grade (push 30010)",
         [](Server& server, const Words& w) -> std::string {
             // A promotion of every logged-in role to that office grade (level push 30010).
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 1 || *n > 19) return "error: grade <1..19>";
             int sent = 0;
             server.forEachSession([&](GameSession& s) {
                 const EstateState* e =
                     s.state.loggedIn
                         ? server.world_.setGrade(s.state.accountId, static_cast<std::int32_t>(*n))
                         : nullptr;
                 // Null, for a connection that is not logged in or when setGrade gives no estate,
                 // means no push and no count.
                 if (!e) return;
                 game::sc_broadcast_resetLevelExp level;  // no reason
                 // The push carries grade, experience and level together, all read from the estate
                 // after the change, so the client is not left with values that differ from the
                 // server's.
                 level.governmentLevel = e->grade;
                 level.exp = e->exp;
                 level.newLevel = e->level;
                 host::ByteBuffer push = beginPush(30010);
                 game::wire::write(push, level);
                 s.send(push.bytes());
                 ++sent;
             });
             return "ok grade " + w[1] + " " + std::to_string(sent);
         }},
        {"campwar", "<phase>", "the camp war moves to that phase (0 closed to 3 awards)",
         [](Server& server, const Words& w) -> std::string {
             // The camp war moves to a phase (0 closed, 1 sign-up, 2 fighting, 3 awards); every
             // logged-in player hears that the cities changed.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n ||
                 !server.world_.campWar().setPhase(static_cast<std::int32_t>(*n), server.world_.nowMs()))
                 return "error: campwar <phase 0..3>";
             // Nothing is written after beginPush, so the push has no fields of its own and one
             // body serves every player.
             const Bytes body = beginPush(30053).bytes();
             const int sent = server.forEachSession([&](GameSession& s) {
                 if (s.state.loggedIn) s.send(body);
             });
             return "ok campwar " + w[1] + " " + std::to_string(sent);
         }},
        {"alliancewar", "<state>", "every account's alliance war moves into that state",
         [](Server& server, const Words& w) -> std::string {
             // Every account's alliance war moves to a second into a state (0 dispatch, 1 matched, 2
             // finished, 3 closed) of its running war; the client hears of it at its next war request.
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || *n < 0 || *n > 3) return "error: alliancewar <state 0..3>";
             // The count comes from moveTo and not from the open connections, so it says nothing
             // about who is online.
             const int moved =
                 server.world_.allianceWar().moveTo(static_cast<std::int32_t>(*n), server.world_.nowMs());
             return "ok alliancewar " + w[1] + " " + std::to_string(moved);
         }},
        {"campchat", "<0|33|34|36|210|222>", "the result later camp chat sends are answered with",
         [](Server& server, const Words& w) -> std::string {
             auto n = w.size() == 2 ? number(w[1]) : std::nullopt;
             if (!n || !server.world_.campChat().setSendResult(static_cast<std::int16_t>(*n)))
                 return "error: campchat 0|33|34|36|210|222";
             return "ok campchat " + w[1];
         }},
        {"quit", "", "stops the server",
         [](Server& server, const Words&) -> std::string {
             // stop is posted and not called, so this handler can still return its answer and the
             // caller can print or queue it before the sessions are closed and the event loop
             // ends.
             asio::post(server.io_, [&server] { server.stop(); });
             return "ok quit";
         }},
        {"help", "[command]", "lists the commands, or tells what one does",
         [](Server&, const Words& w) -> std::string {
             // Asking for the table from inside one of its own handlers works because handlers run
             // only after it has been built.
             if (w.size() == 2) {
                 for (const ControlCommand& c : controlCommands())
                     if (w[1] == c.name)
                         return std::string(c.name) + (*c.syntax ? " " : "") + c.syntax + ": " + c.help;
                 return "error: unknown command " + w[1];
             }
             // Lists the commands with their syntax, the first after a space and the rest after a
             // comma: "commands: drop, collision, kick [type] [reason], ...". The first is known
             // by its address, which works because each call returns the same table.
             std::string text = "commands:";
             for (const ControlCommand& c : controlCommands())
                 text += std::string(&c == &controlCommands().front() ? " " : ", ") + c.name +
                         (*c.syntax ? " " : "") + c.syntax;
             return text;
         }},
    };
    return kCommands;
}

// The one entry point for both command inputs. Only the command's name goes into the log, not its
// arguments. Names are compared whole and with case, so "Drop" is unknown. The answer has to stay
// a single line, since the callers end it with a newline and the reader on the other side takes
// one line as one answer.
std::string Server::control(const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.empty()) return "error: empty command";
    logInfo("control: " + w[0]);
    for (const ControlCommand& c : controlCommands())
        if (w[0] == c.name) return c.handler(*this, w);
    return "error: unknown command " + w[0];
}

}  // namespace sandbox
