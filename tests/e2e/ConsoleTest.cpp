// The console is an interface checked from outside: each command's answer, ending in "ok" or
// "error: <reason>", against the real binary.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

// Googletest builds a fresh fixture for each TEST_F, so every case gets its own sandbox and its
// own client process, and nothing typed or toggled in one case reaches the next.
class ConsoleTest : public ::testing::Test {
protected:
    // The server has to be up first because the client is started with its port. A fatal failure
    // here makes googletest skip the test body, so the cases can take a running client with its
    // login windows open for granted.
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(client.start(server.httpPort()));
        // Let the login window start and its server list arrive.
        ASSERT_EQ(client.command("wait 1").back(), "ok") << client.log();
    }
    // Declared before the client on purpose of order: members are destroyed in reverse, so the
    // client goes away while its server still exists.
    test::SandboxServerProcess server;
    test::ClientProcess client;
};

TEST_F(ConsoleTest, WindowsListsTheOpenWindowsBottomToTopWithTheirLayers) {
    const auto lines = client.command("windows");
    // The status line counts as a line of the answer, so three lines mean at least two windows and
    // the closing "ok". The check is fatal because fixed indexes are read below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "ok");
    EXPECT_EQ(lines[0], "UILogin Normal");
    EXPECT_EQ(lines[1], "UICPChannelLogin Normal");
    // UIConnecting is searched for instead of indexed, so further windows may lie between it and
    // the two at the bottom.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UIConnecting Fixed"), lines.end());
}

TEST_F(ConsoleTest, TreeDumpsAWindowOrOneOfItsNodes) {
    const auto lines = client.command("tree UILogin btnServer");
    // One line for the node, two for its children and one for the status. Each level of depth is
    // indented by two spaces.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "btnServer [Image Button]");
    // rfind with position 0 matches only at the very start, so it is a prefix test; the rest of
    // the server's label is left open.
    EXPECT_EQ(lines[1].rfind("  txtName [Text] \"【1", 0), 0u) << lines[1];
    EXPECT_EQ(lines[3], "ok");
    // A hidden node can still be dumped. It is marked after its name and not reported as an error,
    // which is how a caller finds out why a tap on it is refused.
    const auto hidden = client.command("tree UILogin nodeLimit");
    EXPECT_EQ(hidden[0], "nodeLimit (hidden)");
}

// Each step's whole answer, in order: typed text kept as typed, secrets masked wherever shown,
// the toggle's state, lines refused whole, and errors that echo at most 200 bytes, escaped.
TEST_F(ConsoleTest, RulesOfTheConsole) {
    // The answer is the complete list of lines, status included, so an unexpected extra line such
    // as a toast or a "closed" notice fails the step as well.
    struct Step {
        std::string command;
        std::vector<std::string> answer;
    };
    const std::string account = "nodeJieMian/inputAccount";
    // The steps share one client and build on each other, so their order matters: the login window
    // refuses taps until the form has been submitted and the wait has closed it. The password
    // "pass word" has nine characters with its blank and shows as nine asterisks. Of 300 bytes the
    // echo keeps 200 and adds the full length; the bytes 01 and ff and the backslash come back
    // escaped. The last step is sent to a toggle, yet the answer is about the number: the argument
    // is checked before the kind of widget.
    const Step steps[] = {
        {"input UICPChannelLogin " + account + " tom  and   jerry", {"ok"}},
        {"tree UICPChannelLogin " + account, {"inputAccount [InputField] \"tom  and   jerry\"", "ok"}},
        {"input UICPChannelLogin " + account + " \"quoted  \\\"text\\\"\"", {"ok"}},
        {"tree UICPChannelLogin " + account, {"inputAccount [InputField] \"quoted  \\\"text\\\"\"", "ok"}},
        {"input UICPChannelLogin " + account + " \"quoted\" extra",
         {"error: usage: input <window> <path> <text>: words after the quoted text"}},
        {"input UICPChannelLogin \"" + account + " tom", {"error: unclosed quote"}},
        {"input UICPChannelLogin nodeJieMian/inputPassword \"s3cret", {"error: unclosed quote"}},
        {"input UICPChannelLogin nodeJieMian/inputPassword pass word", {"ok"}},
        {"tree UICPChannelLogin nodeJieMian/inputPassword",
         {"inputPassword [InputField] \"*********\"", "ok"}},
        // The form's mask covers the login window as it would a finger; once the form is done
        // with, the login window takes the taps.
        {"toggle UILogin toggleXieyi 1", {"error: covered by UICPChannelLogin"}},
        {"tap UILogin btnEnter", {"error: covered by UICPChannelLogin"}},
        {"input UICPChannelLogin " + account + " tom", {"ok"}},
        {"tap UICPChannelLogin nodeJieMian/btnLogin", {"ok"}},
        {"wait 1", {"closed UICPChannelLogin", "ok"}},
        {"toggle UILogin toggleXieyi 1", {"ok"}},
        {"tree UILogin toggleXieyi", {"toggleXieyi [Toggle] on", "  txt [Text] \"我已阅读并同意\"", "ok"}},
        {"toggle UILogin toggleXieyi 0", {"ok"}},
        {"tree UILogin toggleXieyi", {"toggleXieyi [Toggle] off", "  txt [Text] \"我已阅读并同意\"", "ok"}},
        {"toggle UILogin toggleXieyi 2", {"error: toggle takes 0 or 1"}},
        {"windows now", {"error: usage: windows"}},
        {"state please", {"error: usage: state [retainers|confidantes|children|alliance|items|activities]"}},
        {"tree " + std::string(300, 'w'),
         {"error: no open window " + std::string(200, 'w') +
          "... (300 bytes) (windows lists the open ones)"}},
        {"tree UI\x01\xff\\", {"error: no open window UI\\x01\\xff\\\\ (windows lists the open ones)"}},
        {"tap UILogin no/such", {"error: no node no/such: UILogin has no no (tree UILogin lists its nodes)"}},
        {"tap UILogin nodeLimit/btnOk",
         {"error: the node does not take input: nodeLimit is hidden (tree UILogin shows it)"}},
        {std::string(70000, 'x'), {"error: line too long (70000 bytes, at most 65536)"}},
        {"slide UILogin toggleXieyi x", {"error: not a number: x"}},
    };
    // EXPECT lets the remaining steps run after a mismatch, though one wrong step can upset those
    // that rely on it. The message cuts the command to 120 bytes because one of them is 70000
    // long.
    for (const Step& step : steps)
        EXPECT_EQ(client.command(step.command), step.answer) << step.command.substr(0, 120);
    // After all of that the console still answers.
    EXPECT_EQ(client.command("row t_global 230").back(), "ok");
}

TEST_F(ConsoleTest, ListEntriesAreAddressedByTheirIndex) {
    // The login form has to be filled in, submitted and given time to close first, since it covers
    // the login window and the tap on btnServer would be refused.
    ASSERT_EQ(client.command("input UICPChannelLogin nodeJieMian/inputAccount tom").back(), "ok");
    ASSERT_EQ(client.command("tap UICPChannelLogin nodeJieMian/btnLogin").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UILogin btnServer").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    const auto lines = client.command("tree UIServerList nodeJiemian/listServer/View/Content");
    const std::vector<std::string> expected{
        "Content",
        "  nodePrefab (hidden)",
        "    txtName [Text] \"\"",
        "    txtState [Text] \"\"",
        "    btnServer [Image Button]",
        "  nodePrefab[0]",
        lines.size() > 6 ? lines[6] : "<missing>",  // the sandbox server's label
        lines.size() > 7 ? lines[7] : "<missing>",
        "    btnServer [Image Button]",
        "ok",
    };
    EXPECT_EQ(lines, expected);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6].rfind("    txtName [Text] \"【1", 0), 0u) << lines[6];
    // With one server in the list, index 1 is the first past the end. The error names the deepest
    // node that was found, Content, and the piece missing below it.
    EXPECT_EQ(client.command("tree UIServerList nodeJiemian/listServer/View/Content/nodePrefab[1]"),
              std::vector<std::string>{"error: no node nodeJiemian/listServer/View/Content/nodePrefab[1]: "
                                       "nodeJiemian/listServer/View/Content has no nodePrefab[1] (tree UIServerList "
                                       "nodeJiemian/listServer/View/Content lists its nodes)"});
    EXPECT_EQ(client.command("tap UIServerList nodeJiemian/listServer/View/Content/nodePrefab[0]/btnServer"),
              std::vector<std::string>{"ok"});
    // Choosing a server closes the list, but the window is looked for only after client time has
    // passed.
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    const auto windows = client.command("windows");
    EXPECT_EQ(std::find(windows.begin(), windows.end(), "UIServerList Normal"), windows.end());
}

TEST_F(ConsoleTest, ErrorsNameWhatIsWrong) {
    struct Case {
        const char* command;
        const char* answer;
    };
    // Every answer is compared as a list of one line, so an error is the last line and no "ok"
    // follows it. The two row cases tell an unknown table from an unknown row in a known table.
    const Case cases[] = {
        {"bogus", "error: unknown command bogus (help lists the commands)"},
        {"tree UINowhere", "error: no open window UINowhere (windows lists the open ones)"},
        {"tree UILogin no/such", "error: no node no/such: UILogin has no no (tree UILogin lists its nodes)"},
        {"wait -1", "error: usage: wait <seconds>"},
        {"row t_nosuch 1", "error: no table t_nosuch"},
        {"row t_global 99999999", "error: no row"},
        {"login", "error: usage: login <account> [<role name>]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client.command(c.command), std::vector<std::string>{c.answer}) << c.command;
}

// `help` lists every command with one line; `help <command>` gives its syntax and an example.
TEST_F(ConsoleTest, HelpListsTheCommandsAndGivesOnesSyntaxAndExample) {
    // The whole text is pinned, order included: adding, renaming or rewording a command means
    // changing this list too.
    const std::vector<std::string> list{
        "login    log in through the login windows; prints each window as it opens",
        "windows  the open windows, bottom to top, with their layers",
        "tree     a window's nodes, widget states and the texts the player reads",
        "tap      tap a button or a toggle as a finger would (refused when covered)",
        "input    type the rest of the line into a text field",
        "toggle   switch a toggle off or on",
        "slide    move a slider to a value, or hold a scroll list's content at a position (release lets go)",
        "wait     let client time pass (0 to 86400 seconds)",
        "clock    read or (under --virtual-time) set the device's local time",
        "state    the store as one JSON object, or one model the windows show",
        "row      a configuration table's row as JSON",
        "help     the commands, or one command's syntax and an example",
        "quit     end the client",
        "help <command> gives its syntax and an example; docs/console.md has every rule",
        "ok",
    };
    EXPECT_EQ(client.command("help"), list);
    struct Case {
        const char* command;
        std::vector<std::string> answer;
    };
    // An unknown name and a surplus word are told apart: the first gets the usage with the reason
    // after it, the second the bare usage. The description in each full answer is the same text as
    // in the list above.
    const Case cases[] = {
        {"help tap",
         {"usage: tap <window> <path>", "tap a button or a toggle as a finger would (refused when covered)",
          "example: tap UIHouse uiZhuchengdi/btnSwitch", "ok"}},
        {"help state",
         {"usage: state [retainers|confidantes|children|alliance|items|activities]",
          "the store as one JSON object, or one model the windows show", "example: state retainers", "ok"}},
        {"help bogus", {"error: usage: help [<command>]: no command bogus"}},
        {"help tap tree", {"error: usage: help [<command>]"}},
    };
    for (const Case& c : cases) EXPECT_EQ(client.command(c.command), c.answer) << c.command;
}

TEST_F(ConsoleTest, TheClockSetsTheDevicesLocalTimeAndRunsOnFromIt) {
    EXPECT_EQ(client.command("clock 2026-12-28 08:59:30"),
              (std::vector<std::string>{"2026-12-28 08:59:30", "ok"}));
    // 08:59:30 plus 31 seconds is 09:00:01, so the carry into both the minute and the hour is
    // covered. The exact match holds only if the clock moves by the time waited and by nothing
    // else.
    ASSERT_EQ(client.command("wait 31").back(), "ok");
    EXPECT_EQ(client.command("clock"), (std::vector<std::string>{"2026-12-28 09:00:01", "ok"}));
    // Seconds may be left out and count as 00. 2028 is a leap year, so 29 February is accepted
    // here, while the same day of 2027 is among the refused lines below.
    EXPECT_EQ(client.command("clock 2028-02-29 10:00"),
              (std::vector<std::string>{"2028-02-29 10:00:00", "ok"}));
    const std::string usage = "error: usage: clock [<YYYY-MM-DD> <HH:MM[:SS]>]";
    // Each line breaks one rule: a day that does not exist, an hour or minute past its range, a
    // missing time, a surplus word, a letter in a number, an empty field, a field too many and a
    // date without its year. All get the same usage line.
    for (const char* bad : {"clock 2027-02-29 10:00", "clock 2026-12-28 24:00", "clock 2026-12-28 10:60",
                            "clock 2026-12-28", "clock 2026-12-28 10:00 x", "clock 2026-1x-28 10:00",
                            "clock 2026-12-28 10::00", "clock 2026-12-28 10:00:00:00", "clock 12-28 10:00"})
        EXPECT_EQ(client.command(bad), std::vector<std::string>{usage}) << bad;
    EXPECT_EQ(client.command("clock"), (std::vector<std::string>{"2028-02-29 10:00:00", "ok"}))
        << "a refused line leaves the clock";
}

TEST_F(ConsoleTest, InputToggleAndTapActLikeThePlayer) {
    EXPECT_EQ(client.command("input UICPChannelLogin nodeJieMian/inputAccount tom").back(), "ok");
    EXPECT_EQ(client.command("tap UICPChannelLogin nodeJieMian/btnLogin").back(), "ok");
    // The tap's "ok" says only that the tap was taken. The form closes during this wait, and the
    // toggle under it can be switched only after that.
    EXPECT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(client.command("toggle UILogin toggleXieyi 1").back(), "ok");
    const auto windows = client.command("windows");
    EXPECT_EQ(std::find(windows.begin(), windows.end(), "UICPChannelLogin Normal"), windows.end());
    // The toggle is on, as the player switched it.
    EXPECT_EQ(client.command("tree UILogin toggleXieyi").front(), "toggleXieyi [Toggle] on");
}

TEST_F(ConsoleTest, StateAndRowAnswerOneJsonObject) {
    const auto state = client.command("state");
    // The JSON object takes a single line whatever its size, followed by the status.
    ASSERT_EQ(state.size(), 2u);
    // Malformed text makes parse throw, which googletest reports as a failure of this test.
    const auto json = nlohmann::json::parse(state[0]);
    for (const char* key :
         {"playerInfo", "states", "dailyStates", "clientStates", "serverTime", "isLoggedIn"})
        EXPECT_TRUE(json.contains(key)) << key;
    // No login was made in this case, so the store is read in its initial state.
    EXPECT_EQ(json["isLoggedIn"], false);
    // Read as a double because the value may have a fraction. The bound rules out a time that is
    // still zero or that counts from the start of the run.
    EXPECT_GE(json["serverTime"].get<double>(), 1700000000.0);
    const auto row = client.command("row t_global 230");
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(row[0])["sid"], 230);
}

TEST_F(ConsoleTest, QuitAndTheEndOfInputEndTheClient) {
    EXPECT_EQ(client.command("quit").back(), "ok");
    // The client answers before it ends, so the exit is awaited separately, for at most five
    // seconds. The result is a raw wait status from which WEXITSTATUS takes the exit code, and it
    // is empty when the time runs out.
    auto status = client.waitExit(5s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// This case starts its own server and client without the fixture, so no command has been sent
// before the pair below.
TEST(ConsoleInputTest, TheEndOfInputAnswersPendingCommandsFirst) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start());
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    // Two commands in one write, then the end of input: both answered, in order, then exit.
    EXPECT_EQ(client.command("wait 2\nrow t_global 230").back(), "ok");
    // command() returned at the first "ok", the one that answers the wait. The row's answer is
    // still unread and is taken line by line: the JSON object, then its status.
    auto next = client.readLine(5s);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->rfind("{", 0), 0u);
    client.closeStdin();
    // An empty result, when no line comes in time, turns into "" and fails the comparison instead
    // of being dereferenced.
    EXPECT_EQ(client.readLine(5s).value_or(""), "ok");
    ASSERT_TRUE(client.waitExit(5s).has_value());
}

}  // namespace

namespace {

// Standard output and standard error are kept apart because the cases require one to be empty or
// search only one of them. The status stays -1 unless the command exits normally.
struct ClientRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The command line, from the source directory, its input empty.
ClientRun runInSource(const std::string& commandLine) {
    // Files of this process and call: ctest runs the cases of this suite side by side.
    static int calls = 0;
    // The process id separates test processes running at once, the counter separates calls within
    // one process: process 4711 gets client-run-4711-1, then client-run-4711-2.
    const std::string stem =
        ::testing::TempDir() + "/client-run-" + std::to_string(::getpid()) + "-" + std::to_string(++calls);
    const std::string out = stem + ".out", err = stem + ".err";
    // The paths are quoted here, but commandLine goes to the shell as it is, so callers can put a
    // variable assignment before the program and must quote their own arguments. Relative paths in
    // it are resolved from the source directory. If cd fails, the command is not run.
    const std::string command = "cd '" + std::string(GAME_SOURCE_DIR) + "' && " + commandLine +
                                " </dev/null >'" + out + "' 2>'" + err + "'";
    ClientRun run;
    // system() blocks until the command has ended, so both output files are complete when they are
    // read.
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Reads the file whole, line breaks included; a file that cannot be opened gives an empty
    // string.
    const auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    run.out = slurp(out);
    run.err = slurp(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

// The binary with these arguments, from the source directory, its input empty.
ClientRun runClient(const std::string& args) {
    return runInSource("'" + std::string(GAME_BINARY_DIR) + "/gameclient' " + args);
}

TEST(ConsoleCommandLineTest, HelpListsEveryOption) {
    const ClientRun run = runClient("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The line break and two blanks before the name tie each option to the start of its own line,
    // so a mention inside another option's description does not count.
    for (const char* option : {"--data DIR", "--assets DIR", "--meta FILE", "--store FILE", "--log FILE",
                               "--virtual-time", "--frames N", "--console", "--strict", "--help"})
        EXPECT_NE(run.out.find("\n  " + std::string(option)), std::string::npos) << option << "\n" << run.out;
}

// The run command's usage comes at once: nothing built, no sandbox started, nobody logged in.
TEST(ConsoleCommandLineTest, TheRunCommandsHelpPrintsTheUsageWithoutLoggingIn) {
    // The assignment before the script sets BUILD_DIR for this one command and leaves the test's
    // own environment alone.
    const ClientRun run =
        runInSource("BUILD_DIR='" + std::string(GAME_BINARY_DIR) + "' scripts/run.sh --help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("usage: scripts/run.sh [client options]\n", 0), 0u) << run.out;
    // The script's help continues with the client's own: "usage: gameclient" has to follow the
    // "client options:" heading directly, and --strict stands for the options listed there.
    for (const char* part : {"\n  ROLE_LEVEL=<n>    the player level new roles start at (default 1)\n",
                             "\nclient options:\nusage: gameclient ", "\n  --strict  "})
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
}

TEST(ConsoleCommandLineTest, AFailedStartSaysWhyOnStandardErrorAndInTheLogAndExitsNonZero) {
    const std::string dir = ::testing::TempDir();
    // One file a process: several suites may run this test at once.
    const std::string log = dir + "/failed-start-" + std::to_string(::getpid()) + ".log";
    struct Case {
        std::string args;
        int status;
        std::string firstLine;  // the line of standard error that gives the reason
    };
    // Status 1 means that the options were understood but the start failed, status 2 that the
    // command line itself was refused. The first case can name data/app.json because the client
    // runs from the source directory. /dev/null is not a directory, so no log file can be created
    // below it, whatever the user's rights.
    const Case cases[] = {
        {"--data /nonexistent-data --meta data/app.json", 1,
         "gameclient: cannot start: the configuration tables could not be loaded:"},
        {"--meta /nonexistent-meta.json", 1,
         "gameclient: cannot start: the app metadata /nonexistent-meta.json cannot be read"},
        {"--assets /nonexistent-assets", 1,
         "gameclient: cannot start: the assets directory /nonexistent-assets has no app/UIRoot.prefab.json"},
        {"--log /dev/null/x.log", 1,
         "gameclient: cannot start: the log file /dev/null/x.log cannot be written"},
        {"--bogus", 2, "gameclient: unknown option --bogus"},
        {"--frames x", 2, "gameclient: --frames takes a whole number, not \"x\""},
    };
    for (const Case& c : cases) {
        // The cases share one log path, so it is cleared each time; otherwise a reason left by an
        // earlier case could be found.
        std::remove(log.c_str());
        // A log is asked for and read only where one can be expected: "--data ..." with status 1
        // gets one, "--bogus" with status 2 does not, and the case that brings its own --log keeps
        // its unwritable path.
        const bool logged = c.args.find("--log") == std::string::npos && c.status == 1;
        const ClientRun run = runClient(c.args + (logged ? " --log '" + log + "'" : ""));
        EXPECT_EQ(run.status, c.status) << c.args;
        // The reason, as one line of its own on standard error.
        std::string first;
        std::istringstream lines(run.err);
        // Other output may come before the reason, so the first line that starts with the
        // program's name is kept and the rest is passed over.
        for (std::string line; std::getline(lines, line);)
            if (first.empty() && line.rfind("gameclient: ", 0) == 0) first = line;
        EXPECT_EQ(first, c.firstLine) << c.args << ": " << run.err;
        if (logged) {
            std::ifstream in(log);
            std::stringstream s;
            s << in.rdbuf();
            // Only the text after "gameclient: " is looked for, anywhere in the log, so the log
            // may put something else around it.
            const std::string reason = first.substr(std::string("gameclient: ").size());
            EXPECT_NE(s.str().find(reason), std::string::npos) << c.args << "\n" << s.str();
        }
    }
}

}  // namespace
