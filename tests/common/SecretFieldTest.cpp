// Which field names the message log masks: any name holding "token" or "password" in any case,
// wherever the word sits; no other name, however close.

#include "client/common/gameTools.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct NameCase {
    std::string_view name;
    bool secret;
};

TEST(SecretFieldTest, NamesHoldingTokenOrPasswordInAnyCaseAreSecret) {
    const NameCase cases[] = {
        {"token", true},
        {"TOKEN", true},
        {"gameToken", true},
        {"sdkTokens", true},
        {"tOkEnId", true},
        {"xtoken", true},
        {"password", true},
        {"Password", true},
        {"PASSWORD", true},
        {"userPassWord2", true},
        {"oldpassword", true},
        {"tokpassword", true},
        {"tok", false},
        {"toke", false},
        {"tken", false},
        {"t0ken", false},
        {"passwor", false},
        {"asswordp", false},
        {"pass_word", false},
        {"wordpass", false},
        {"keyword", false},
        {"workCount", false},
        {"bookExp", false},
        {"reasonType", false},
        {"", false},
        {"k", false},
        {"w", false},
        {"名字token", true},
        {"名字", false},
        // Long names, the word in each place of the eight-byte runs the check reads them in
        {"abcdefgtoken", true},
        {"abcdefghijktoken", true},
        {"abcdefghijklTOKEN", true},
        {"menkeSkillExpPassword", true},
        {"aaaaaaaaaaaaaaaaaaaapassWord", true},
        {"tokenaaaaaaaaaaaaaaaa", true},
        {"abcdefghijklmnopk", false},
        {"aaaaaaaaaaaaaaaaaaaaw", false},
        {"menkeSkillExp", false},
        {"wifeIntimacyWork", false},
        {"agricultureCount", false},
        {"tokeN", true},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(game::gameTools::isSecretField(c.name), c.secret) << "\"" << c.name << "\"";
}

}  // namespace
