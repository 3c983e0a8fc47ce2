// The mail list as a player uses it, through the console of the real client against the sandbox:
// a mail's detail opens over the list and closes alone, its attachment is claimed, and the list's
// own close puts out the city's mail dot.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class MailConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eMail", "邮件官"); }
};

const std::string kCompensationMailRow = "nodeWindow/list/View/Content/nodePrefab[1]/";

TEST_F(MailConsoleTest, TheDetailClosesAloneAndTheListsCloseClearsTheDot) {
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    EXPECT_EQ(line("UIMainCity", "btnMail/imgRed"), "imgRed [Image]") << "an attachment waits";
    run("tap UIMainCity btnMail");
    run("wait 1");
    ASSERT_TRUE(open("UIMailList")) << client.log();
    ASSERT_EQ(line("UIMailList", kCompensationMailRow + "txtTitle"), "txtTitle [Text] \"维护补偿\"");

    run("tap UIMailList " + kCompensationMailRow + "btnRow");
    run("wait 1");
    EXPECT_EQ(line("UIMailList", "nodeDetail"), "nodeDetail [Image]");
    run("tap UIMailList nodeDetail/btnClose");
    run("wait 1");
    EXPECT_TRUE(hasLine(client.command("windows"), "UIMailList Normal")) << "only the detail closed";
    EXPECT_EQ(line("UIMailList", "nodeDetail"), "nodeDetail (hidden) [Image]");

    // Again, and the attachment is claimed; the detail closes alone once more.
    run("tap UIMailList " + kCompensationMailRow + "btnRow");
    run("wait 1");
    run("tap UIMailList nodeDetail/btnClaim");
    run("wait 1");
    EXPECT_EQ(line("UIMailList", "nodeDetail/imgClaimed"), "imgClaimed [Image]");
    run("tap UIMailList nodeDetail/btnClose");
    run("wait 1");
    EXPECT_TRUE(open("UIMailList"));
    EXPECT_EQ(line("UIMailList", kCompensationMailRow + "imgRead"), "imgRead [Image]");

    run("tap UIMailList nodeWindow/btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIMailList"));
    EXPECT_EQ(line("UIMainCity", "btnMail/imgRed"), "imgRed (hidden) [Image]") << "nothing left to read";
}

}  // namespace
