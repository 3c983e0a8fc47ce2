// A chat row's time with the shipped texts: how long ago, said once ("16分钟前", never
// "16分钟前前"); an age text without the suffix still gets it.

#include "ChatTestSupport.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/ui/chat/chatRows.h"

namespace {

class ChatTimeTextTest : public chat::ChatTest {};

// The store's clock stands at 1,700,000,000 s (ChatTest).
game::p_chatMessage sentSecondsAgo(std::int64_t seconds) {
    chat::Line line;
    line.sendTime = (1'700'000'000 - seconds) * 1000;
    return line.message();
}

TEST_F(ChatTimeTextTest, AgeWithTheShippedTextsSaysAgoOnce) {
    ASSERT_TRUE(game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config"));
    struct Case {
        std::int64_t ageS;
        const char* text;
    };
    const Case cases[] = {
        {30, "1分钟前"},       {1000, "16分钟前"},     {7205, "2小时前"},
        {3 * 86'400, "3天前"}, {10 * 86'400, "1周前"}, {40 * 86'400, "1个月前"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::chatRows::timeText(sentSecondsAgo(c.ageS)), c.text) << c.ageS;
}

TEST_F(ChatTimeTextTest, AgeTextWithoutTheSuffixGetsIt) {
    loadLanguage(R"([30010, "%s小时"], [30011, "%s分钟"], [30174, "前"])");
    EXPECT_EQ(game::chatRows::timeText(sentSecondsAgo(1000)), "16分钟前");
    EXPECT_EQ(game::chatRows::timeText(sentSecondsAgo(7205)), "2小时前");
}

}  // namespace
