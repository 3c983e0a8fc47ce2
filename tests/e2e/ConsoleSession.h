#pragma once
// A logged-in session of the real client against the sandbox, driven through the console: the
// fixture of the console tests of one feature each.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace test {

class ConsoleSession : public ::testing::Test {
protected:
    // Whatever the test checked, no window, toast or popup it saw may read wrongly.
    void TearDown() override {
        std::string lines;
        for (const std::string& l : client.unreadable()) lines += l + "\n";
        EXPECT_EQ(lines, "") << "shown texts that read wrongly";
    }
    // Starts the sandbox (with those options) and the client, logs in with that account and role
    // name and leaves the opening (its story, notice, popups and the guide's first chain).
    void start(const std::string& account, const std::string& roleName,
               const std::vector<std::string>& serverOptions = {}) {
        startAtTheOpening(account, roleName, serverOptions);
        if (HasFatalFailure()) return;
        std::string left;
        ASSERT_TRUE(leaveTheOpening(client, &left)) << left;
    }
    // The same up to the entry: the opening is still in front of the player.
    void startAtTheOpening(const std::string& account, const std::string& roleName,
                           const std::vector<std::string>& serverOptions = {}) {
        using namespace std::chrono_literals;
        ASSERT_TRUE(server.start(serverOptions)) << server.log();
        ASSERT_TRUE(client.start(server.httpPort()));
        ASSERT_EQ(client.command("wait 1").back(), "ok");
        ASSERT_EQ(client.command("login " + account + " " + roleName, 30s).back(), "ok") << client.log();
    }
    // Runs a console line. A tap refused while a request holds the input (the wait mask: a
    // heartbeat's follow-up may be in flight) is tried again a little later, as a player would.
    void run(const std::string& line) {
        using namespace std::chrono_literals;
        std::string answer = client.command(line).back();
        for (int i = 0; i < 50 && answer == "error: input is blocked"; ++i) {
            client.command("wait 0.1");
            std::this_thread::sleep_for(20ms);
            answer = client.command(line).back();
        }
        ASSERT_EQ(answer, "ok") << line << "\n" << client.log();
    }
    // Closes a window that came up over the one in use (the contest map's daily preview, the
    // new-child notice), as the player taps it away before going on; nothing when none came.
    void dismiss(const std::string& window, const std::string& path) {
        if (!open(window)) return;
        run("tap " + window + " " + path);
        run("wait 1");
    }
    bool open(const std::string& window) {
        const auto lines = client.command("windows");
        return hasLine(lines, window + " Normal") || hasLine(lines, window + " Popup") ||
               hasLine(lines, window + " Dialog");
    }
    // Runs the client a little at a time until done() holds: the sandbox's pushes reach the client
    // over a socket, so a loaded machine may deliver the last of them a moment after the command
    // that caused them has been answered. False if it never held (about five seconds).
    bool settle(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        for (int i = 0; i < 100; ++i) {
            if (done()) return true;
            client.command("wait 0.1");
            std::this_thread::sleep_for(50ms);
        }
        return done();
    }
    // In the open matchmaker: the first proposal to the player, the first own child for it, and
    // the payment; the wedding shows.
    void acceptFirstProposal() {
        run("tap UILianYin nodeXinxi/btnTiqinqingqiu");
        run("wait 1");
        run("tap UILianYin nodeTiqinqingqiu/nodeWindow/listTiqinduixiang/View/Content/item0/btnChoose");
        run("wait 1");
        run("tap UILianYin nodeChooseZisi/nodeWindow/listChooseZisi/View/Content/item0/btnLianyin");
        run("wait 1");
        run("tap UILianYin nodeChooseType/nodeWindow/nodeDaojuDown/btnChoose");
        run("wait 1");
    }
    // Moves the sandbox's world clock a minute past the week's end of the running activities (the
    // week began two days before today, UTC), where the rank rushes settle.
    void passTheWeeksEnd() {
        const auto now = std::chrono::system_clock::now();
        const auto weekEnd = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{5};
        const std::string past =
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(weekEnd - now).count() + 60);
        ASSERT_EQ(server.control("clock " + past).value_or(""), "ok clock " + past);
    }
    // The strip path of the icon whose cell carries `label`; empty when none does.
    std::string stripIcon(const std::string& label) {
        const std::vector<std::string> lines =
            client.command("tree UIHouse nodeView/nodeActivity/listActivity/View/Content");
        std::string cell;
        for (const std::string& line : lines) {
            const std::size_t at = line.find_first_not_of(' ');
            if (at == std::string::npos) continue;
            if (line.compare(at, 10, "nodePrefab") == 0) cell = line.substr(at, line.find(' ', at) - at);
            if (!cell.empty() && line.find("\"" + label + "\"") != std::string::npos)
                return "nodeView/nodeActivity/listActivity/View/Content/" + cell + "/btnIcon";
        }
        return {};
    }
    // The first line of `tree <window> <path>` (the node itself), or "error: ..." when it fails.
    std::string line(const std::string& window, const std::string& path) {
        const auto lines = client.command("tree " + window + " " + path);
        return lines.size() >= 2 && lines.back() == "ok" ? lines.front() : "error: " + lines.back();
    }
    // From the main city (or the residence, `from`): the count line of the bag's detail for the item
    // named `name`, "" when the bag holds none: each cell of the bag's first page is selected in turn.
    std::string bagCountOf(const std::string& name, const std::string& from = "UIMainCity") {
        run("tap " + from + " uiZhuchengdi/btnPack");
        run("wait 1");
        std::string count;
        for (int i = 0; count.empty(); ++i) {
            const std::string cell = "nodeWindow/listDaoJu/View/Content/nodePrefab[" + std::to_string(i) +
                                     "]/nodeDaoJu/itemBox/imgIcon";
            if (client.command("tap UIItem " + cell).back() != "ok") break;
            if (line("UIItem", "nodeWindow/nodeDetailContent/txtPropName") ==
                "txtPropName [Text] \"" + name + "\"")
                count = line("UIItem", "nodeWindow/nodeDetailContent/txtPropNum");
        }
        run("tap UIItem nodeWindow/btnClose");
        run("wait 1");
        return count;
    }
    nlohmann::json state() {
        auto lines = client.command("state");
        return lines.size() >= 2 ? nlohmann::json::parse(lines[0], nullptr, false) : nlohmann::json();
    }
    std::size_t received(int block, int command) const { return requestsReceived(server, block, command); }
    SandboxServerProcess server;
    ClientProcess client;
};

}  // namespace test
