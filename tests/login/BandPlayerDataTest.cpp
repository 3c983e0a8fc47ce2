// The per-device daily account limit on the server clock, with the store in memory.

#include "client/gameData/bandPlayerData.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "message/ClientTestSupport.h"
#include "platform/host/LocalStore.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <string>

namespace {

// Drives the daily account limit through the client's shared objects: each press sets the server
// clock and then asks checkCanLogin, so time moves only when a test moves it. init() reads the
// "loginPlayer" text into the list in memory, an accepted press with an account and a server
// writes the list back, and stored() parses the written text for comparison. The limits come from
// row 230 of t_global, which the constructor loads before any init(). A test sets serverTime ahead
// of init(), since that call drops records of other days.
class BandPlayerDataTest : public test::ClientTest {
protected:
    // Three accounts on a server, then a wait of 3600 seconds before another new one.
    BandPlayerDataTest() { limits("3,3600"); }

    // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so
    // the load sits in a void helper. A failure ends this helper, not the test.
    static void limits(const std::string& value) {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_global", R"({"columns":["n_sid","value"],"rows":[[230,")" + value + R"("]]})"));
    }
    // Local time of a day in 2026 (hours and minutes) as epoch seconds.
    static double at(int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = 2026 - 1900;
        // tm_mon counts from 0, so 2 is March.
        tm.tm_mon = 2;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // -1 lets mktime work out daylight saving for that date; a fixed 0 or 1 could shift the
        // result by an hour in some zones.
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm));
    }
    // The clock stays at t afterwards, so a remainingWait() that follows belongs to this press.
    bool pressAt(double t, const std::string& account, const std::string& server = "7") {
        game::gameDataManager->serverTime = t;
        return game::bandPlayerData->checkCanLogin(account, server);
    }
    // parse throws on text that is not JSON, so call this only once a press has been recorded.
    static nlohmann::json stored() {
        return nlohmann::json::parse(host::localStore->GetString("loginPlayer"));
    }

    game::BandPlayerData& band() { return game::bandPlayerData.get(); }
};

TEST_F(BandPlayerDataTest, AFirstPressWritesOneRecordAndNoServerWritesNothing) {
    game::gameDataManager->serverTime = at(10, 9, 0);
    band().init();
    EXPECT_TRUE(pressAt(at(10, 9, 0), "A", "-1"));
    EXPECT_FALSE(host::localStore->HasKey("loginPlayer")) << "no server chosen: nothing recorded";

    EXPECT_TRUE(pressAt(at(10, 9, 0), "A"));
    const nlohmann::json doc = stored();
    ASSERT_EQ(doc["loginPlayer"].size(), 1u);
    EXPECT_EQ(doc["loginPlayer"][0]["id"], "A");
    EXPECT_EQ(doc["loginPlayer"][0]["serverId"], "7");
    // The time is kept as text rather than as a JSON number, hence the stod here and in the later
    // checks.
    ASSERT_TRUE(doc["loginPlayer"][0]["loginTime"].is_string());
    EXPECT_EQ(std::stod(doc["loginPlayer"][0]["loginTime"].get<std::string>()), at(10, 9, 0));
}

TEST_F(BandPlayerDataTest, AFourthAccountWaitsAnHourAfterTheLatestLoginOnThatServer) {
    game::gameDataManager->serverTime = at(10, 9, 0);
    band().init();
    EXPECT_TRUE(pressAt(at(10, 10, 0), "A"));
    EXPECT_TRUE(pressAt(at(10, 10, 5), "B"));
    EXPECT_TRUE(pressAt(at(10, 10, 10), "C"));
    // X logs in later than C, yet D's wait on server 7 still runs from C's 10:10.
    EXPECT_TRUE(pressAt(at(10, 10, 20), "X", "8")) << "another server's records do not count";

    EXPECT_FALSE(pressAt(at(10, 10, 30), "D"));
    // The latest login on server 7 is C's at 10:10, so the wait ends at 11:10; at 10:30 that
    // leaves 40 minutes, 2400 seconds.
    EXPECT_DOUBLE_EQ(band().remainingWait(), 40 * 60.0);
    EXPECT_EQ(stored()["loginPlayer"].size(), 4u) << "a refusal records nothing";

    // 61 minutes after C's login, one more than the interval asks for.
    EXPECT_TRUE(pressAt(at(10, 11, 11), "D"));
    EXPECT_TRUE(pressAt(at(10, 11, 40), "A")) << "a recorded account always passes";
    EXPECT_FALSE(pressAt(at(10, 11, 50), "E"));
    // Counted from D's 11:11 the wait would be 21 minutes; 50 shows that a repeated login by a
    // recorded account moves the start to 11:40.
    EXPECT_DOUBLE_EQ(band().remainingWait(), 50 * 60.0)
        << "A's login restarted the wait: E waits until 12:40";
    EXPECT_FALSE(pressAt(at(10, 12, 40), "E")) << "exactly the interval is not more than it";
    EXPECT_TRUE(pressAt(at(10, 12, 41), "E"));

    // A kept its place and got the new time; D and E were appended.
    const nlohmann::json list = stored()["loginPlayer"];
    // One list holds the records of both servers: A, B, C, X, D, E.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]["id"], "A");
    EXPECT_EQ(std::stod(list[0]["loginTime"].get<std::string>()), at(10, 11, 40));
    EXPECT_EQ(list[4]["id"], "D");
    EXPECT_EQ(list[5]["id"], "E");
}

TEST_F(BandPlayerDataTest, YesterdaysRecordsAreDroppedWhenTheWindowStartsOnANewDay) {
    game::gameDataManager->serverTime = at(10, 23, 30);
    band().init();
    for (const char* account : {"A", "B", "C"}) EXPECT_TRUE(pressAt(at(10, 23, 30), account));
    EXPECT_FALSE(pressAt(at(10, 23, 40), "D"));

    // Still the same run, past midnight: the list loaded at the last start still counts.
    EXPECT_FALSE(pressAt(at(11, 0, 10), "D"));

    // init() judges the day by serverTime, so the clock is set first.
    game::gameDataManager->serverTime = at(11, 0, 10);
    band().init();  // the login window starts again on the new day
    EXPECT_TRUE(band().loginPlayer.empty());
    EXPECT_TRUE(pressAt(at(11, 0, 10), "D"));
    EXPECT_EQ(stored()["loginPlayer"].size(), 1u) << "the old day's records vanish at the save";
}

TEST_F(BandPlayerDataTest, BadStoredRecordsAreSkippedAndBadTextReadsAsEmpty) {
    game::gameDataManager->serverTime = at(10, 9, 0);
    // The cast gives plain whole digits; to_string on the double itself would add six decimals.
    const std::string today = std::to_string(static_cast<long long>(at(10, 8, 0)));
    host::localStore->SetString("loginPlayer",
                                R"({"loginPlayer":[{"id":"A","loginTime":")" + today +
                                    R"(","serverId":"7"},{"id":"B","loginTime":"x","serverId":"7"},)" +
                                    R"({"id":"C","loginTime":")" + today +
                                    R"(","serverId":"nil"},{"id":"D","loginTime":")" + today + R"("},7]})");
    band().init();
    // Only A is whole: B's time is not a number, C's server is "nil", D has no serverId, and 7 is
    // not an object.
    ASSERT_EQ(band().loginPlayer.size(), 1u);
    EXPECT_EQ(band().loginPlayer[0].id, "A");

    host::localStore->SetString("loginPlayer", "{not json");
    band().init();
    EXPECT_TRUE(band().loginPlayer.empty());
    // init() only reads: a text it cannot parse gives an empty list and is not overwritten.
    EXPECT_EQ(host::localStore->GetString("loginPlayer"), "{not json") << "kept until the next save";
}

// The stored text is read as a JSON document reads: a repeated key counts with its last value,
// a member of another kind counts as absent, and keys below a record's own level are not its.
TEST_F(BandPlayerDataTest, StoredTextsReadAsTheirDocumentWouldWithNoDocumentBuilt) {
    game::gameDataManager->serverTime = at(10, 9, 0);
    const std::string t = std::to_string(static_cast<long long>(at(10, 8, 0)));
    const std::string a = R"({"id":"A","loginTime":")" + t + R"(","serverId":"7"})";
    // Unlike a, this record holds its time and server as JSON numbers; both forms must load.
    const std::string b = R"({"id":"B","loginTime":)" + t + R"(,"serverId":8})";
    // A record without a usable id is kept with an empty one ("@7"), but one without a usable
    // loginTime or serverId is dropped. The largest unsigned 64-bit id reads as -1. An error in
    // the document itself, such as a trailing "x" or comma, loses the whole list, the well-formed
    // A included.
    const struct {
        std::string text;
        const char* records;  // id@server of each record kept, in order
    } cases[] = {
        {R"({"loginPlayer":[)" + a + "," + b + "]}", "A@7 B@8"},
        {R"({"loginPlayer":[)" + a + R"(],"loginPlayer":[)" + b + "]}", "B@8"},
        {R"({"loginPlayer":[)" + a + R"(],"loginPlayer":5})", ""},
        {R"({"loginPlayer":5,"loginPlayer":[)" + a + "]}", "A@7"},
        {R"({"loginPlayer":[{"loginTime":"x","loginTime":")" + t + R"(","serverId":"7"}]})", "@7"},
        {R"({"loginPlayer":[{"loginTime":")" + t + R"(","loginTime":"x","serverId":"7"}]})", ""},
        {R"({"loginPlayer":[{"id":{"a":1},"loginTime":")" + t + R"(","serverId":"7"}]})", "@7"},
        {R"({"loginPlayer":[{"id":1.5,"loginTime":")" + t + R"(","serverId":"7"}]})", "@7"},
        {R"({"loginPlayer":[{"id":18446744073709551615,"loginTime":")" + t + R"(","serverId":"7"}]})", "-1@7"},
        {R"({"loginPlayer":[{"loginTime":")" + t + R"(","serverId":["7"]}]})", ""},
        {R"({"loginPlayer":[{"loginTime":")" + t + R"(","serverId":7.5}]})", ""},
        {R"({"loginPlayer":[{"loginTime":{"loginTime":")" + t + R"("},"serverId":"7"}]})", ""},
        {R"({"loginPlayer":[{"id":"A","x":{"serverId":"nil","id":"Z"},"loginTime":")" + t +
             R"(","serverId":"7"}]})",
         "A@7"},
        {R"({"loginPlayer":[[)" + a + "]," + b + "]}", "B@8"},
        {R"({"other":[)" + a + "]}", ""},
        {R"({"loginPlayer":{"list":[)" + a + "]}}", ""},
        {"[" + std::string(R"({"loginPlayer":[)") + a + "]}]", ""},
        {R"({"loginPlayer":[)" + a + "]} x", ""},
        {R"({"loginPlayer":[)" + a + ",]}", ""},
    };
    for (const auto& c : cases) {
        host::localStore->SetString("loginPlayer", c.text);
        // Each init() replaces the list, so no case sees the records of the one before.
        band().init();
        std::string kept;
        for (const game::LoginPlayerRecord& r : band().loginPlayer)
            kept += (kept.empty() ? "" : " ") + r.id + "@" + r.serverId;
        EXPECT_EQ(kept, c.records) << c.text;
        // The kept time must be 08:00 whether it was stored as text or as a number.
        for (const game::LoginPlayerRecord& r : band().loginPlayer)
            EXPECT_DOUBLE_EQ(r.loginTime, at(10, 8, 0)) << c.text;
    }
}

TEST_F(BandPlayerDataTest, AMissingLimitsRowLeavesNoLimitAndThePressWithoutAccountPasses) {
    // Replaces the constructor's row before init(), leaving no numbers to read; the fourth and
    // fifth accounts then pass within the same minute.
    limits("");
    game::gameDataManager->serverTime = at(10, 9, 0);
    band().init();
    for (const char* account : {"A", "B", "C", "D", "E"}) EXPECT_TRUE(pressAt(at(10, 9, 1), account));
    EXPECT_FALSE(log().captured().empty());

    EXPECT_TRUE(pressAt(at(10, 9, 2), ""));
    EXPECT_EQ(stored()["loginPlayer"].size(), 5u) << "a press before any channel login records nothing";
}

TEST_F(BandPlayerDataTest, TheServerListTimeSetsTheServerClockInSeconds) {
    // The argument is in milliseconds: 1,700,000,000,000 becomes 1,700,000,000 seconds.
    band().setServerTime(1'700'000'000'000);
    EXPECT_DOUBLE_EQ(game::gameDataManager->serverTime, 1'700'000'000.0);
}

}  // namespace
