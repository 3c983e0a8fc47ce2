/*
 * Checks what reaches the log and the record of UI calls. Messages are flattened to one line from
 * either their JSON or their visited fields, with the values of secret fields left out, and the
 * switches in gameDef decide whether anything is written. Most tests read the lines that the
 * fixture's logger captured, and one reads a real file back. The last tests cover the UI hooks,
 * where a call is recorded first and then passed to its slot if one is set.
 */
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/MsgData.h"

#include "common/CommonTestSupport.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace gameTools = game::gameTools;

class LoggingTest : public test::CommonTest {};

// A record carrying secrets at the top and at depth 3 (record -> list -> record).
struct SecretRecord : game::MsgRecord {
    void toJson(nlohmann::json& out) const override {
        game::MsgRecord::toJson(out);
        out["account"] = "alice";
        out["password"] = "hunter2-top";
        out["sdkToken"] = "sdk-secret-1";
        // A braced list of pairs that start with a string becomes a JSON object, so the explicit
        // array call is what makes members a list holding one record. "Password" has a capital to
        // show that secret names match whatever their case.
        out["alliance"] = {{"name", "Moon"},
                           {"members", nlohmann::json::array({{{"id", 7}, {"gameToken", "game-secret-3"}}})},
                           {"settings", {{"deep", {{"Password", "mixed-case-secret"}}}}}};
    }
};

// The same secrets, described through visitFields (the path every converted record takes).
struct VisitedSecretRecord : game::MsgRecord {
    struct Member : game::MsgRecord {
        std::int64_t id = 7;
        std::string gameToken = "game-secret-3";
        bool visitFields(game::FieldVisitor& v) const override {
            v("id", id);
            v("gameToken", gameToken);
            return true;
        }
    };
    bool visitFields(game::FieldVisitor& v) const override {
        v("account", std::string("alice"));
        v("password", std::string("hunter2-top"));
        v("sdkTokens", std::vector<std::string>{"sdk-secret-1", "sdk-secret-2"});
        // One default-built member supplies id 7 and its token from the initialisers above, which
        // puts a secret inside a list of records.
        v("members", std::vector<Member>(1));
        v("note", std::string("two\nlines\t\\"));
        v("rate", 0.5);
        v("open", true);
        return true;
    }
};

TEST_F(LoggingTest, MessageLogIsOnePlainLineWithSecretsByNameOnlyAtAnyDepth) {
    gameTools::printMsg(12, SecretRecord{});
    gameTools::printMsg(13, VisitedSecretRecord{});
    // The first line has its keys in alphabetical order because a JSON object sorts them; the
    // second keeps the order in which the fields were visited. A secret leaves only its name, even
    // when its value is a whole list, as with sdkTokens. Newline, tab and backslash are written as
    // escapes, so a text cannot break the message into several lines.
    EXPECT_EQ(log().captured(),
              (std::vector<std::string>{
                  "W msg print : '12' account: alice, alliance: {members: [{gameToken, id: 7}], name: Moon, "
                  "settings: {deep: {Password}}}, password, sdkToken",
                  "W msg print : '13' account: alice, password, sdkTokens, members: [{id: 7, gameToken}], "
                  "note: two\\nlines\\t\\\\, rate: 0.5, open: true"}));
    // Names the exact secret and line on a leak, and still holds if the wording expected above is
    // changed.
    for (const std::string& line : log().captured()) {
        for (const char* secret :
             {"hunter2-top", "sdk-secret-1", "sdk-secret-2", "game-secret-3", "mixed-case-secret"})
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " leaked: " << line;
    }
}

TEST_F(LoggingTest, VisitedFieldsGiveTheSameJsonAsBefore) {
    nlohmann::json j;
    VisitedSecretRecord{}.toJson(j);
    // Secrets are left out only when a message is logged: toJson keeps their values. The raw
    // string hands \n and \t to the JSON parser, which turns them into the real characters held by
    // the record.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"account":"alice","password":"hunter2-top",
        "sdkTokens":["sdk-secret-1","sdk-secret-2"],"members":[{"id":7,"gameToken":"game-secret-3"}],
        "note":"two\nlines\t\\","rate":0.5,"open":true})"));
}

TEST_F(LoggingTest, PrintTableNestsOneSpaceDeeperAndHidesSecrets) {
    const nlohmann::json tab = {{"a", 1}, {"b", {{"c", "x"}, {"token", "t-secret"}}}};
    // These pieces join into one string. Every newline but the last is followed by two spaces, and
    // then comes the entry's own indent, two spaces at the top and three one level down.
    EXPECT_EQ(gameTools::printTable(tab),
              "  a: 1\n  "
              "  b:\n  "
              "   c: x\n  "
              "   token\n");
}

TEST_F(LoggingTest, PushLabelStandsInForTheUniqueId) {
    gameTools::printMsg(gameTools::pushMsgLabel(30006), game::MsgData{});
    ASSERT_EQ(log().captured().size(), 1u);
    EXPECT_EQ(log().captured()[0], "W msg print : '广播消息 : 30006' result: 0");
}

TEST_F(LoggingTest, SwitchesOffMeanNothingIsWritten) {
    // This switch silences printMsg alone, which is why the error after it is still written;
    // LogEnable then silences the three writers. Neither is set back here, so other tests in the
    // same process need a fresh gameDef.
    game::gameDef->MsgLogEnable = false;
    gameTools::printMsg(1, SecretRecord{});
    EXPECT_TRUE(log().captured().empty());
    gameTools::logError("still written");
    game::gameDef->LogEnable = false;
    gameTools::logError("e");
    gameTools::logWarning("w");
    gameTools::logInfo("i");
    EXPECT_EQ(log().captured(), (std::vector<std::string>{"E still written"}));
}

TEST_F(LoggingTest, WritersUseTheirLevels) {
    gameTools::logError("bad");
    gameTools::logWarning("odd");
    gameTools::logInfo("note");
    EXPECT_EQ(log().captured(), (std::vector<std::string>{"E bad", "W odd", "I note"}));
}

// The log file is plain text: an error's colour tags and a label's rich text are dropped as a
// label drops them, other angle brackets stay.
TEST_F(LoggingTest, TheLogFileIsPlainText) {
    // The process id keeps test processes running side by side from sharing a file, and a leftover
    // file is removed so that its old lines cannot be read back.
    const std::string path = ::testing::TempDir() + "plain-log-" + std::to_string(::getpid()) + ".log";
    std::remove(path.c_str());
    ASSERT_TRUE(log().setFile(path));
    log().setQuiet(false);
    gameTools::logError("OnConnectException 10101");
    gameTools::logInfo("alert: <b>VIP</b><size=30>等级不足</size> a<b and <x>");
    // The lines are read through a second stream, so anything still buffered in the logger would
    // be missing without this.
    log().flush();
    std::ifstream in(path);
    std::vector<std::string> lines;
    // Drops the 15 characters in front of the level tag. The min matters for a shorter line, where
    // substr would throw if its start lay past the end.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(std::min<std::size_t>(15, line.size())));
    std::remove(path.c_str());
    EXPECT_EQ(lines, (std::vector<std::string>{"[error] OnConnectException 10101", "[info] alert: VIP等级不足 a<b and <x>"}));
}

TEST_F(LoggingTest, AssertLogsAndReturnsFalseAssumeShowsTheToast) {
    EXPECT_TRUE(game::assert_(true, "fine"));
    EXPECT_FALSE(game::assert_(false, "grade missing"));
    EXPECT_TRUE(log().contains("assertion failed: grade missing"));
    EXPECT_FALSE(game::assume(false, "not yet"));
    EXPECT_TRUE(game::uiHookLog->has(game::uiHookName::kAlert, "not yet"));
}

TEST_F(LoggingTest, UiHooksRecordAndThenCallTheSlotWhenSet) {
    std::string shown;
    game::alert("first");
    // The first alert ran with no slot set and was only recorded. The second is both recorded and
    // shown, which gives a count of 2 but only "second" in shown.
    game::uiHooks->alert = [&](const std::string& t) { shown = t; };
    game::alert("second");
    EXPECT_EQ(shown, "second");
    EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kAlert), 2u);

    bool pressed = false;
    gameTools::showSingleConfirm("lost", [&] { pressed = true; });
    gameTools::closeConnnecting(17);
    gameTools::openReconectWindow("again?");
    gameTools::switchToLoginScene("bye");
    gameTools::sendMsgReconnect();
    // Looked up by hook name, so the other hooks called since then do not hide it. The record
    // keeps the confirm callback, and pressed stays false until the test calls it.
    const auto* popup = game::uiHookLog->last(game::uiHookName::kSingleConfirm);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text, "lost");
    popup->onConfirm();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(game::uiHookLog->last(game::uiHookName::kCloseConnnecting)->uniqueId, 17);
    EXPECT_TRUE(game::uiHookLog->has(game::uiHookName::kReconectWindow, "again?"));
    EXPECT_TRUE(game::uiHookLog->has(game::uiHookName::kSwitchToLoginScene, "bye"));
    EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kSendMsgReconnect), 1u);
}

TEST_F(LoggingTest, HookLogKeepsOnlyTheNewestCalls) {
    // The texts run from "0" and ten more calls are made than fit, so "0" to "9" are dropped and
    // "10" is the oldest one left.
    for (std::size_t i = 0; i < game::UiHookLog::kMaxCalls + 10; ++i) game::alert(std::to_string(i));
    EXPECT_EQ(game::uiHookLog->calls().size(), game::UiHookLog::kMaxCalls);
    EXPECT_EQ(game::uiHookLog->calls().front().text, "10");
}

}  // namespace
