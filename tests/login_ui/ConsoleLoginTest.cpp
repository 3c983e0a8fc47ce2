// The console's `login` on a fake host: what it waits for before it presses enter.

#include "LoginUiTestSupport.h"

#include "app/Console.h"
#include "client/framework/levelManager.h"

#include <sstream>

namespace test {
namespace {

class ConsoleLoginTest : public LoginUiTest {
protected:
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
            console.afterFrame();
        }
    }
    std::ostringstream out;
    app::Console console{out, [] {}};
};

TEST_F(ConsoleLoginTest, AServerListStillOnItsWayIsWaitedForBeforeEnterIsPressed) {
    // A list is held, and the window's own fetch (made at its start) is still unanswered here.
    channelLogin("alice");
    ASSERT_TRUE(login()->serverListGot());
    ASSERT_TRUE(login()->serverListLoading());
    console.submit("login alice");
    runFrames(60);
    EXPECT_TRUE(net_.connects.empty()) << out.str();
    EXPECT_TRUE(console.busy());
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

TEST_F(ConsoleLoginTest, InTheMainCityItAnswersAtOnce) {
    game::gameDataManager->isLoggedIn = true;
    game::levelMgr->changeScene(game::ESceneName::MainCity);
    console.submit("login alice");
    EXPECT_EQ(out.str(), "error: already in the main city\n");
    EXPECT_FALSE(console.busy());
}

}  // namespace
}  // namespace test
