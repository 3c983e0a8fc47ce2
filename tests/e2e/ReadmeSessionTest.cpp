// The README's first session, run as it stands: its shell line gives the account, the role and
// the client's options, its `>` lines are typed (the lines of docs/first-session.txt), a line `…`
// is the first minutes' road of docs/roads.md, and every other line is what the console must
// answer, but for the three texts drawn at random (the role name the role window suggests, the
// loading window's tip and the favoured confidante's greeting). The test fails when the README's
// example no longer runs as written.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// The lines of the first fenced block after the heading; empty when there is none.
std::vector<std::string> readmeBlock(const std::string& heading) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/README.md");
    std::vector<std::string> block;
    bool inSection = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == heading;
        if (!inSection) continue;
        if (line.rfind("```", 0) == 0) {
            if (inBlock) return block;
            inBlock = true;
            continue;
        }
        if (inBlock) block.push_back(line);
    }
    return {};
}

// A window line with its drawn text, if any, as "(drawn)".
std::string withoutDrawnText(const std::string& line) {
    for (const std::string& before :
         {std::string("window UICreateRole: 男 | 女 | "), std::string("window UILoading: 加载中 | "),
          std::string("window UIConfidanteDarling: ")}) {
        if (line.rfind(before, 0) != 0) continue;
        const std::size_t end = line.find(" |", before.size());
        return before + "(drawn)" + (end == std::string::npos ? "" : line.substr(end));
    }
    return line;
}

// One console word as the run command quotes it.
std::string consoleWord(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

TEST(ReadmeSessionTest, TheReadmesFirstSessionRunsAsWritten) {
    std::vector<std::string> expected = readmeBlock("## A first session");
    for (std::string& line : expected) line = withoutDrawnText(line);
    ASSERT_GE(expected.size(), 3u) << "no example block in README.md";
    // "$ ACCOUNT=a ROLE=b scripts/run.sh [options]"
    std::istringstream shell(expected[0]);
    std::string word, account, role;
    std::vector<std::string> options;
    shell >> word;
    ASSERT_EQ(word, "$") << expected[0];
    bool afterCommand = false;
    while (shell >> word) {
        if (afterCommand)
            options.push_back(word);
        else if (word.rfind("ACCOUNT=", 0) == 0)
            account = word.substr(8);
        else if (word.rfind("ROLE=", 0) == 0)
            role = word.substr(5);
        else if (word == "scripts/run.sh")
            afterCommand = true;
        else
            FAIL() << "unexpected word " << word << " in " << expected[0];
    }
    ASSERT_TRUE(afterCommand && !account.empty() && !role.empty()) << expected[0];

    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort(), options));
    // The transcript as the README writes it.
    std::vector<std::string> seen{expected[0]};
    const auto take = [&seen](const std::vector<std::string>& answer) {
        for (const std::string& line : answer) seen.push_back(withoutDrawnText(line));
    };
    take(client.command("login " + consoleWord(account) + " " + consoleWord(role), 60s));
    for (const std::string& line : expected) {
        if (line.rfind("> ", 0) == 0) {
            seen.push_back(line);
            take(client.command(line.substr(2), 60s));
        } else if (line == "…") {
            // The first minutes, as docs/roads.md gives them.
            seen.push_back(line);
            ASSERT_TRUE(test::leaveTheOpening(client));
        }
    }
    EXPECT_EQ(seen, expected) << client.log();
    // The file that plays it holds the same commands.
    std::ifstream script(std::string(GAME_SOURCE_DIR) + "/docs/first-session.txt");
    std::vector<std::string> typed, written;
    for (const std::string& line : expected)
        if (line.rfind("> ", 0) == 0) typed.push_back(line.substr(2));
    for (std::string line; std::getline(script, line);) written.push_back(line);
    EXPECT_EQ(written, typed);
    client.closeStdin();
    const auto status = client.waitExit(30s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
