// The message log as shipped (MsgLogEnable on): every request and every reply the dispatcher
// delivers is one plain line through the engine log, with the secrets masked; the game token that
// role creation sends as userName and a server echoes in the player record is masked in the log
// and in the store's JSON (the console's `state`).

#include "message/ClientTestSupport.h"
#include "records/RecordSamples.h"
#include "records/SnapshotSample.h"

#include "client/common/gameDef.h"
#include "client/common/sendMsg.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/message_heart.h"
#include "client/message/records/p_award.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using test::FakeNetwork;
namespace pm = game::ProtocolManager;

constexpr int kAwardKey = 7601;

struct AwardReply : game::MsgData {
    game::p_award award;
    std::string note;
    bool visitFields(game::FieldVisitor& v) const override {
        v("result", result);
        // A refused reply shows its result and nothing else, which gives the bare "result: 52" of
        // request 4.
        if (result != 0) return true;
        v("award", award);
        v("note", note);
        return true;
    }
};

// Reads in the order the test writes: result, record, text. A non-zero result returns early
// because such a reply ends there, and reading on would run past its last byte.
std::unique_ptr<game::MsgData> decodeAward(host::ByteBuffer& b) {
    auto r = std::make_unique<AwardReply>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->award = game::wire::read<game::p_award>(b);
    r->note = b.ReadUTF();
    return r;
}

class MessageLogTest : public test::ClientTest {
protected:
    MessageLogTest() {
        // With logging off, msgLines() would be empty and the comparisons below would fail without
        // saying why.
        EXPECT_TRUE(game::gameDef->MsgLogEnable) << "on as shipped";
        pm::register_(kAwardKey, {kAwardKey, "message_sc_award_probe", decodeAward, nullptr});
    }
    // Keeps only the message lines, in the order logged, so other output in the log cannot disturb
    // the exact comparisons.
    std::vector<std::string> msgLines() {
        std::vector<std::string> out;
        for (const std::string& line : log().captured())
            if (line.find("msg print") != std::string::npos) out.push_back(line);
        return out;
    }
    // A search for a leaked token must cover every captured line, not just the message lines. The
    // newline after each line keeps a match from forming across two of them.
    std::string wholeLog() {
        std::string all;
        for (const std::string& line : log().captured()) all += line + "\n";
        return all;
    }
};

TEST_F(MessageLogTest, EveryRequestAndReplyIsOnePlainLineWithSecretsMasked) {
    // The token field appears in the expected line by name alone, without its value.
    game::gameTools::sendMsg(game::cs_login(0, "GAME-SECRET-2"));  // id 1
    game::cs_heart(0).send();                                      // id 2
    host::ByteBuffer heart = FakeNetwork::replyHead(1003, 2, 0, 0);
    heart.WriteLong(1'700'000'123'999);
    // Seven flags in wire order; the first and the last are true, which the log line shows as
    // shuyuan and laofang.
    for (bool dot : {true, false, false, false, false, false, true}) heart.WriteBoolean(dot);
    feed(std::move(heart));

    // No request is sent for id 3; the listener alone lets the fed reply find its decoder.
    pm::addListener(3, {}, {}, kAwardKey);
    host::ByteBuffer award = FakeNetwork::replyHead(7600, 3, 1, 0);
    const test::RecordWriter awardRecord = test::samples::award();
    for (std::uint8_t byte : awardRecord.bytes()) award.WriteByte(static_cast<std::int8_t>(byte));
    // The line break inside the text must come out as the two characters backslash and n,
    // otherwise this reply would take two log lines.
    award.WriteUTF("第一行\n第二行");
    feed(std::move(award));

    pm::addListener(
        4, {}, [](const game::MsgData&) {}, kAwardKey);
    // The head's last value, 52, is the result that decodeAward reads first; no record follows it.
    feed(FakeNetwork::replyHead(7600, 4, 1, 52));

    // Comparing the whole list also catches an extra, missing or reordered line. 9007199254740993
    // is 2^53 + 1, which a double cannot hold, so a value passing through one would print as
    // 9007199254740992.
    EXPECT_EQ(msgLines(),
              (std::vector<std::string>{
                  "W msg print : '1' type: 0, gameToken",
                  "W msg print : '2' type: 0",
                  "W msg print : '2' result: 0, serverTime: 1700000123999, shuyuan: true, xuanfang: false, "
                  "yamen: false, huanggong: false, paihangbang: false, jiulou: false, laofang: true",
                  "W msg print : '3' result: 0, award: {reasonType: 17, state: 2, money: 9007199254740993, "
                  "gold: 3000000000, exp: 5, vipExp: 6, food: 9007199254740995, soldier: 9007199254740997, "
                  "energy: 9, businessCount: 10, agricultureCount: 11, recruitCount: 12, "
                  "itemList: [101, 2, 102, 3], wifeSid: [7], menkeWuLi: [1, 10], menkeZhiLi: [1, 11], "
                  "menkeZhengZhi: [2, 12], menkeMeiLi: [2, 13], menkeBookExp: [3, 14], "
                  "menkeSkillExp: [3, 15], wifeSkillExp: [7, 16], wifeMeiLi: [7, 17], "
                  "wifeIntimacy: [7, 9007199254740993], xunfangEnergy: 24, prestigeMax: 25, prestige: 26, "
                  "childrenEnergy: [9007199254740999, 3], yamenCurrency: 28, governmentCount: 29, "
                  "menkeSid: [4, 5], fetterPoint: 31, gm_level_exp: 32, menkeSkin: [301], "
                  "wifeSkin: [401, 402]}, note: 第一行\\n第二行",
                  "W msg print : '4' result: 52",
              }));
    EXPECT_EQ(wholeLog().find("GAME-SECRET"), std::string::npos) << wholeLog();
    EXPECT_EQ(wholeLog().find("<color=green>"), std::string::npos) << "no colour markup";
}

TEST_F(MessageLogTest, GameTokenEchoedAsUserNameIsMaskedInTheLogAndInTheState) {
    test::samples::SnapshotShape shape;
    shape.userName = "GAME-SECRET-9";
    // ASSERT_TRUE inside the callback leaves only the callback, not the test. The flag is set on
    // its last line, so checking it after the feed shows that the reply was decoded and stored.
    bool filled = false;
    game::gameTools::sendMsg(game::cs_login(0, "GAME-SECRET-9"), [&](const game::MsgData& d) {
        const auto* reply = game::msgAs<game::LoginReply>(d);
        ASSERT_TRUE(reply && reply->player_bytesWriteFore);
        EXPECT_EQ(reply->player_bytesWriteFore->userName, "GAME-SECRET-9") << "kept, only never shown";
        game::gameDataManager->setPlayerInfo(*reply->player_bytesWriteFore);
        filled = true;
    });
    host::ByteBuffer login = FakeNetwork::replyHead(1001, 1, 0, 0);
    const test::RecordWriter snapshot = test::samples::snapshot(shape);
    for (std::uint8_t byte : snapshot.bytes()) login.WriteByte(static_cast<std::int8_t>(byte));
    feed(std::move(login));
    ASSERT_TRUE(filled);

    const std::vector<std::string> lines = msgLines();
    // The request, its reply, the retainer model's exile list, the in-laws model's four lists, the
    // hero hall's two loads, and the login setup's last step: the gold pig state request.
    ASSERT_EQ(lines.size(), 10u);
    // The first two lines are the login request and its reply; the other eight are compared
    // exactly. Their ids go from 2 to 4, so id 3 has no message line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"W msg print : '2' type: 1", "W msg print : '4' type: 1",
                                        "W msg print : '5' type: 12",
                                        "W msg print : '6' type: 9", "W msg print : '7' type: 11",
                                        "W msg print : '8' type: 1", "W msg print : '9' type: 37",
                                        "W msg print : '10' type: 1"}));
    // The commas on both sides pin the whole value: a mask followed by leftover characters of the
    // token would not match.
    EXPECT_NE(lines[1].find(", userName: ******, "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("name: 王大人"), std::string::npos) << "the other fields are written";
    EXPECT_EQ(wholeLog().find("GAME-SECRET"), std::string::npos) << wholeLog();

    const nlohmann::json state = game::gameDataManager->toJson();
    EXPECT_EQ(state["playerInfo"]["userName"], "******");
    EXPECT_EQ(state["playerInfo"]["name"], "王大人");
    // The dump searches the complete state, so a copy of the token under another key would be
    // found too.
    EXPECT_EQ(state.dump().find("GAME-SECRET"), std::string::npos) << state.dump();

    // An account without a name has nothing to hide.
    game::p_player_bytesWriteFore none;
    game::gameDataManager->setPlayerInfo(none);
    EXPECT_EQ(game::gameDataManager->toJson()["playerInfo"]["userName"], "");
}

}  // namespace
