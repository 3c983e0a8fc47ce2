/*
 * Checks that hooks added with addUpdate run in the order they were added, after the client's own
 * update, until their handle is passed to removeUpdate. A removal takes effect within the running
 * pass.
 */
#include "client/common/gameTools.h"
#include "platform/engine/Engine.h"

#include "common/CommonTestSupport.h"

#include <string>
#include <vector>

namespace {

namespace gameTools = game::gameTools;

class UpdateHooksTest : public test::CommonTest {};

TEST_F(UpdateHooksTest, HooksRunAfterTheClientUpdateInOrderAndStopOnceRemoved) {
    std::vector<std::string> order;
    // Declared before the first hook, which captures it by reference. It gets its value only when
    // the second hook is added, still ahead of the step that reads it.
    engine::UpdateHandle second;
    const auto first = gameTools::addUpdate([&] {
        order.push_back("first");
        gameTools::removeUpdate(second);  // removed before its turn in this pass
    });
    second = gameTools::addUpdate([&] { order.push_back("second"); });
    gameTools::addUpdate([&] { order.push_back("third"); });
    EXPECT_TRUE(first);

    engine::frameLoop->step(0.016, [&] { order.push_back("gameMain.update"); });
    EXPECT_EQ(order, (std::vector<std::string>{"gameMain.update", "first", "third"}));

    order.clear();
    gameTools::removeUpdate(first);
    gameTools::removeUpdate(first);  // twice: ignored
    gameTools::removeUpdate({});     // no hook: ignored
    engine::frameLoop->step(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"third"}));
}

TEST_F(UpdateHooksTest, EmptyFunctionGetsNoHandle) {
    EXPECT_FALSE(gameTools::addUpdate({}));
    EXPECT_TRUE(log().contains("addUpdate: no function given"));
}

}  // namespace
