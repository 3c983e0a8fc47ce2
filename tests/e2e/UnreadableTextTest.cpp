// What the console sessions count as a text a player reads wrongly: a markup tag the labels left
// in, a lookup of a missing text, the fallback of a refusal with no text of its own.

#include "EndToEndClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct UnreadableCase {
    const char* shown;
    const char* why;
};

TEST(UnreadableText, TagsNilKeysAndTheUnknownErrorAreCaughtPlainTextIsNot) {
    const std::vector<UnreadableCase> cases = {
        {R"(    txtName [Text] "个人<zz>冲榜")", "a raw tag"},
        {"toast: <color=#ff0000>银两不足</color>", "a raw tag"},
        {R"(txtName [Text] "key is nil with id30545")", "a nil key"},
        {"popup: 未知错误，错误码：9999", "the unknown error"},
        {R"(    txtName [Text] "个人冲榜")", ""},
        {"toast: 等级<5时不可挑战", ""},
        {"window UIHouse: 老爷，家中产业该打理了。 | 管家", ""},
        {R"(txtRank [Text] "1 < 2 > 0")", ""},
    };
    for (const UnreadableCase& c : cases) EXPECT_EQ(test::unreadableBecause(c.shown), c.why) << c.shown;
}

}  // namespace
