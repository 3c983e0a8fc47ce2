// The contest's chat through the console of the real client against the sandbox: the map's chat
// button opens it on the contest's instance with the newest history page; a new role is refused
// for its level, and after rising to level 10 its line comes back as the push and shows last.

#include "ConsoleSession.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ActivityChatConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eXChat", "论战官"); }

    // The texts of the chat list's rows, in order.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const std::string& l : client.command("tree UIJuediChat nodeWindow/listChat/View/Content")) {
            if (l.find("txtText") == std::string::npos) continue;
            const std::size_t open = l.find('"');
            const std::size_t close = l.rfind('"');
            if (open != std::string::npos && close > open + 1)  // the template row's text is empty
                out.push_back(l.substr(open + 1, close - open - 1));
        }
        return out;
    }
};

TEST_F(ActivityChatConsoleTest, TheContestChatShowsItsHistoryAndTheOwnLineComesBack) {
    run("wait 1");
    ASSERT_TRUE(server.control("contest 570").value_or("").rfind("ok contest ", 0) == 0);
    const std::string icon = stripIcon("巅峰决战");
    ASSERT_FALSE(icon.empty()) << client.log();
    run("tap UIHouse " + icon);
    run("wait 1");
    ASSERT_TRUE(open("UIJuedi")) << client.log();
    dismiss("UIJuediPreview", "imgMask");
    run("tap UIJuedi nodeWindow/btnChat");
    run("wait 1");
    ASSERT_TRUE(open("UIJuediChat")) << client.log();
    EXPECT_EQ(rows(), (std::vector<std::string>{"我服上下一心，必拔头筹。", "那便榜上见分晓🎉",
                                                "奖励丰厚，诸位加油。"}))
        << client.log();

    run("input UIJuediChat nodeWindow/nodeInput/inputChat 诸位大人请了");
    run("tap UIJuediChat nodeWindow/nodeInput/btnSend");
    run("wait 1");
    EXPECT_EQ(rows().size(), 3u) << "level 1: nothing sent";

    ASSERT_TRUE(server.control("level 10").value_or("").rfind("ok", 0) == 0);
    run("wait 1");
    run("input UIJuediChat nodeWindow/nodeInput/inputChat 诸位大人请了");
    run("tap UIJuediChat nodeWindow/nodeInput/btnSend");
    ASSERT_TRUE(settle([&] {
        const std::vector<std::string> r = rows();
        return r.size() == 4 && r.back() == "诸位大人请了";
    })) << client.log();
}

}  // namespace
