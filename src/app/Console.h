#pragma once
// The console (--console): one command a line, answers on the given stream, every answer ending
// with a line "ok" or "error: <reason>". Commands that take time (`wait`, `login`) stay pending
// while the app keeps running frames; lines that arrive meanwhile wait their turn. docs/console.md
// lists the commands.

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {
struct UiHookCall;
class UIBase;
}  // namespace game

namespace app {

// A local date "YYYY-MM-DD" and time "HH:MM" or "HH:MM:SS", every field in its range; nullopt
// for anything else (the `clock` command's argument).
std::optional<std::tm> parseLocalTime(std::string_view date, std::string_view time);

class Console {
public:
    // quit: ends the app.
    Console(std::ostream& out, std::function<void()> quit);
    ~Console();

    // Bytes of standard input; complete lines are queued as commands.
    void feed(std::string_view bytes);
    // Standard input has ended: a last unterminated line is taken, then quit once idle.
    void endOfInput();
    // Takes one command line at once (queued behind a pending one).
    void submit(const std::string& line);
    // Called after every frame: moves the pending command on and starts queued ones.
    void afterFrame();
    // A command is pending or queued.
    bool busy() const;
    bool quitRequested() const { return quit_; }
    // Whether the last `login` answered an error, and how many commands answered one.
    bool loginFailed() const { return loginFailed_; }
    int errorCount() const { return errors_; }

    // Splits a command line into words; "..." quotes a word holding spaces (\" and \\ inside).
    static std::vector<std::string> split(std::string_view line);

    // Longer lines are refused whole (with their length), never kept.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    // A command that takes frames, and one command line as its handler in the command table
    // gets it (defined in Console.cpp).
    struct Pending;
    struct Call;

private:
    struct Word {
        std::string text;
        std::size_t begin = 0;  // where it starts and ends in the line (quotes included)
        std::size_t end = 0;
        bool quoted = false;
    };
    // A queued line, or the length of one refused as too long.
    struct Line {
        std::string text;
        std::size_t tooLongBytes = 0;
    };
    // False on an unclosed quote.
    static bool tokenize(std::string_view line, std::vector<Word>& words);
    void take(std::string_view bytes);
    void startNext();
    void run(const std::string& line);
    void answer(const std::vector<std::string>& lines, const std::string& last);
    void finish(const std::string& last);
    // Writes what the command caused the player to be shown, then its last line.
    void conclude(const std::string& last);
    // The windows opened (drawn) and closed since the last answer, as lines; shown_ follows.
    std::vector<std::string> windowChanges();

    std::ostream& out_;
    std::function<void()> quitApp_;
    std::string partial_;
    std::size_t overlongBytes_ = 0;  // length of the unfinished line once past the limit
    std::deque<Line> queue_;
    std::unique_ptr<Pending> pending_;
    bool inputEnded_ = false;
    bool quit_ = false;
    // The newest call of the UI hook log when the running command began: what it caused since
    // is printed before its answer.
    const game::UiHookCall* commandMark_ = nullptr;
    // The windows the answers have reported open, bottom to top.
    struct ShownWindow {
        std::weak_ptr<game::UIBase> window;
        std::string key;
    };
    std::vector<ShownWindow> shown_;
    bool windowsPrimed_ = false;  // shown_ holds the windows open before the first command
    bool loginRunning_ = false;  // a `login` is on its road (not refused at once)
    bool loginFailed_ = false;
    int errors_ = 0;
};

}  // namespace app
