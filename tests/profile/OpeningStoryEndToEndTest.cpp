// The shipped client against the sandbox server: a new role's first entry into the main city
// plays the opening story of the shipped story table, which the player taps through to its end,
// and the story is recorded as seen on the server.

#include "e2e/EndToEndClient.h"
#include "e2e/SandboxServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool listed(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(OpeningStoryEndToEndTest, NewRoleTapsThroughTheOpeningStory) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login storyUser 新科状元", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(listed(client.command("windows"), "UIJuqing Popup")) << client.log();

    // The opening holds taps for 6 s; then the narration, a dialogue of two pages, the poem and
    // its dialogue, and a last dialogue. Each tap completes the text being written or moves on.
    ASSERT_EQ(client.command("wait 7").back(), "ok");
    const std::vector<std::string> taps{"nodePanel3/btnFull",  // opening -> narration
                                        "nodePanel2/btnCurtain", "nodePanel2/btnCurtain",  // narration
                                        "nodePanel1/btnFull",    "nodePanel1/btnFull",     // page 1
                                        "nodePanel1/btnFull",    "nodePanel1/btnFull",     // page 2
                                        "nodePanel3/btnFull",                              // the poem at once
                                        "nodePanel1/btnFull",    "nodePanel1/btnFull",     // its dialogue
                                        "nodePanel1/btnFull",    "nodePanel1/btnFull"};    // the last frame
    for (const std::string& path : taps) {
        const auto answer = client.command("tap UIJuqing " + path);
        ASSERT_EQ(answer.back(), "ok") << path << "\n" << client.log();
    }
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(listed(client.command("windows"), "UIJuqing Popup"));
    const auto state = client.command("state");
    EXPECT_NE(state[0].find("\"clientStates\":{\"9001\":1}"), std::string::npos) << state[0];
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
