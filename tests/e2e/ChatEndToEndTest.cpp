// Chat through the console against the sandbox server: a line typed and sent comes back as the
// chat push into the own-server list and the window; a fake-muted line shows to its sender only;
// the notice command fills the marquee, system and red-packet lists; a pushed mail joins the
// mail list; a burst of ten thousand lines leaves the console answering at once, the window on
// the newest 500.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

using test::has;

std::vector<std::string> texts(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m.at("text").get<std::string>());
    return out;
}

// The console's state once done() holds of it, or the last one after about five seconds: a
// loaded machine may deliver a push a moment after the command that caused it was answered.
nlohmann::json stateOnce(test::ClientProcess& client,
                         const std::function<bool(const nlohmann::json&)>& done) {
    nlohmann::json s = test::consoleState(client);
    for (int i = 0; i < 50 && !done(s); ++i) {
        client.command("wait 0.1");
        std::this_thread::sleep_for(50ms);
        s = test::consoleState(client);
    }
    return s;
}

// The text of the last line of the own-server chat list, empty when there is none.
std::string lastOwnLine(const nlohmann::json& s) {
    const nlohmann::json own =
        s.value("chatMsgData", nlohmann::json::object()).value("benfuChatData", nlohmann::json());
    return own.is_array() && !own.empty() ? own.back().value("text", "") : "";
}

// Starts both, logs in as a new role of that account and opens the chat from the residence.
void openChatAs(test::SandboxServerProcess& server, test::ClientProcess& client, const std::string& login) {
    ASSERT_TRUE(server.start()) << server.log();
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login " + login, 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnChat").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIChat")) << client.log();
}

// The console's finger pulls the list past its top: the spinner turns while held, and letting go
// brings the older page in.
TEST(ChatEndToEndTest, PullingTheListPastItsTopTurnsTheSpinnerAndLoadsTheOlderPage) {
    test::SandboxServerProcess server;
    test::ClientProcess client;
    ASSERT_NO_FATAL_FAILURE(openChatAs(server, client, "puller 拉书人"));
    const auto ownCount = [](const nlohmann::json& j) {
        const nlohmann::json own =
            j.value("chatMsgData", nlohmann::json::object()).value("benfuChatData", nlohmann::json::array());
        return own.is_array() ? own.size() : std::size_t{0};
    };
    const std::size_t held = ownCount(test::consoleState(client));
    ASSERT_GT(held, 0u);
    ASSERT_EQ(client.command("slide UIChat nodeWindow/listChat 100").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 0.1").back(), "ok");
    EXPECT_FALSE(has(client.command("tree UIChat nodeWindow/imgLoading"), "(hidden)")) << "turning";
    ASSERT_EQ(client.command("slide UIChat nodeWindow/listChat release").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIChat nodeWindow/imgLoading"), "(hidden)"));
    const auto s = stateOnce(client, [&](const nlohmann::json& j) { return ownCount(j) > held; });
    EXPECT_GT(ownCount(s), held) << "the older page";
}

TEST(ChatEndToEndTest, ALineSentFromTheWindowComesBackAsThePush) {
    test::SandboxServerProcess server;
    test::ClientProcess client;
    ASSERT_NO_FATAL_FAILURE(openChatAs(server, client, "chatter 说书人"));
    // The first page of this opening reaches before the login page.
    auto s = test::consoleState(client);
    EXPECT_EQ(texts(s["chatMsgData"]["benfuChatData"]),
              (std::vector<std::string>{"有人一起去酒楼吗？", "门客又升了一级，可喜可贺！",
                                        "谁知道翰林院几时开门？", "诸位大人早安！", "今日京城热闹非凡🎉"}));

    // A new role is below the chat gate (VIP 1 or 100 recharged); a recharge lifts it.
    ASSERT_EQ(server.control("vip 1").value_or(""), "ok vip 1 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    stateOnce(client, [](const nlohmann::json& j) {
        return j.value("playerInfo", nlohmann::json::object()).value("vipLv", 0) >= 1;
    });

    ASSERT_EQ(client.command("input UIChat nodeWindow/nodeInput/inputChat 诸位大人，今日天气甚好").back(),
              "ok");
    ASSERT_EQ(client.command("tap UIChat nodeWindow/nodeInput/btnSend").back(), "ok") << client.log();
    s = stateOnce(client, [](const nlohmann::json& j) { return lastOwnLine(j) == "诸位大人，今日天气甚好"; });
    const nlohmann::json& own = s["chatMsgData"]["benfuChatData"];
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back()["text"], "诸位大人，今日天气甚好");
    EXPECT_EQ(own.back()["sendName"], "说书人");
    EXPECT_TRUE(has(client.command("tree UIChat nodeWindow/listChat"), "诸位大人，今日天气甚好"));

    // The server fake-mutes the next line: it shows to the sender, from the client itself.
    ASSERT_EQ(server.control("chatresult 222").value_or(""), "ok chatresult 222");
    ASSERT_EQ(client.command("wait 6").back(), "ok");
    ASSERT_EQ(client.command("input UIChat nodeWindow/nodeInput/inputChat 无人听见的话").back(), "ok");
    ASSERT_EQ(client.command("tap UIChat nodeWindow/nodeInput/btnSend").back(), "ok");
    s = stateOnce(client, [](const nlohmann::json& j) { return lastOwnLine(j) == "无人听见的话"; });
    EXPECT_EQ(s["chatMsgData"]["benfuChatData"].back()["text"], "无人听见的话");

    // Notices of every kind, then a mail with an attachment.
    ASSERT_EQ(server.control("chat").value_or(""), "ok chat 1");
    ASSERT_EQ(server.control("mail").value_or(""), "ok mail 1");
    s = stateOnce(client, [](const nlohmann::json& j) {
        return j.value("mailListData", nlohmann::json()).size() == 3 &&
               lastOwnLine(j) == "翰林院开课，诸位大人可前往研习。";
    });
    const nlohmann::json& c = s["chatMsgData"];
    EXPECT_EQ(texts(c["zoumadengChatData"]),
              (std::vector<std::string>{"恭喜钱御史晋升为一品大员！", "天下太平，五谷丰登，全服奖励已发放。",
                                        "王将军发了一个红包，快来抢！"}));
    EXPECT_EQ(c["benfuChatData"].back()["text"], "翰林院开课，诸位大人可前往研习。");
    ASSERT_EQ(c["hongbaoData"].size(), 1u);
    EXPECT_EQ(c["hongbaoData"][0]["id"], 9'007'199'254'741'105LL);
    const nlohmann::json& mails = s["mailListData"];
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails.back()["title"], "朝廷犒赏");
    EXPECT_EQ(s["mailRed"], true);
}

TEST(ChatEndToEndTest, ABurstOfTenThousandLinesLeavesTheConsoleAnsweringOnTheNewest) {
    test::SandboxServerProcess server;
    test::ClientProcess client;
    ASSERT_NO_FATAL_FAILURE(openChatAs(server, client, "burst 听雨人"));

    ASSERT_EQ(server.control("chatburst 10000", 10s).value_or(""), "ok chatburst 10000 1");
    const auto sent = std::chrono::steady_clock::now();
    // Every line has been written to the client when the control answers. Under the virtual
    // clock frames run only while a command is pending: each short wait lets the client read
    // what has come. The bound only keeps a loaded machine from failing the run: before the list
    // drew a push as one row, this burst took the client minutes.
    std::vector<std::string> tree;
    while (std::chrono::steady_clock::now() - sent < 20s) {
        ASSERT_EQ(client.command("wait 0.05", 20s).back(), "ok");
        tree = client.command("tree UIChat nodeWindow/listChat", 20s);
        if (test::treeHas(tree, "txtText", "快报10000")) break;
    }
    const auto answered = std::chrono::steady_clock::now() - sent;
    EXPECT_LT(answered, 10s) << std::chrono::duration_cast<std::chrono::milliseconds>(answered).count()
                             << " ms";
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.back(), "ok");
    // The store's bound of 500 rows, the reader at the newest: rows 快报9501 to 快报10000.
    EXPECT_TRUE(has(tree, "listChat [UIList] row=499")) << tree.front();
    std::vector<std::string> rows;  // the hidden template's empty text left out
    for (const std::string& line : tree)
        if (line.find("txtText [Text]") != std::string::npos && line.find("\"\"") == std::string::npos)
            rows.push_back(line.substr(line.find('"')));
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(rows.front(), "\"快报9501\"");
    EXPECT_EQ(rows.back(), "\"快报10000\"");
    EXPECT_TRUE(has(client.command("tree UIChat nodeWindow/listChat/View/Content/nodePrefab[499]/btnText"),
                    "\"快报10000\""));
}

// Closed and opened again from the residence, the chat still draws the lines that are pushed.
TEST(ChatEndToEndTest, AReopenedChatStillShowsThePushedLines) {
    test::SandboxServerProcess server;
    test::ClientProcess client;
    ASSERT_NO_FATAL_FAILURE(openChatAs(server, client, "reopen 观潮人"));
    ASSERT_EQ(client.command("tap UIChat nodeWindow/btnClose").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_FALSE(has(client.command("windows"), "UIChat"));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnChat").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIChat")) << client.log();

    ASSERT_EQ(server.control("chatburst 2").value_or(""), "ok chatburst 2 1");
    std::vector<std::string> tree;
    for (int i = 0; i < 100 && !test::treeHas(tree, "txtText", "快报2"); ++i) {
        ASSERT_EQ(client.command("wait 0.1").back(), "ok");
        tree = client.command("tree UIChat nodeWindow/listChat");
    }
    EXPECT_TRUE(test::treeHas(tree, "txtText", "快报1"));
    EXPECT_TRUE(test::treeHas(tree, "txtText", "快报2")) << client.log();
}

}  // namespace
