// The real gameclient against the sandbox server, whose preload replies carry entries as a live
// server's do: after the login the main city is entered (the loading window filled), and the
// store holds every list the sandbox sent, field for field.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"
#include "records/AwardJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Builds one expected activity entry. The three times are in milliseconds and the same for all
// entries: the start is midnight UTC of 2026-12-26, the day given to the sandbox, the settlement
// comes 7 days later and the end 2 days after that.
nlohmann::json activity(int sid, const char* describe, nlohmann::json rest) {
    nlohmann::json out = {{"sid", sid},
                          {"describe", describe},
                          {"startTime", 1'798'243'200'000},
                          {"accountTime", 1'798'848'000'000},
                          {"endTime", 1'799'020'800'000}};
    // Keys in rest are added to the common ones and would replace any of the same name, so a
    // caller passes just what its family has beyond the five fields above.
    out.update(rest);
    return out;
}

// Builds one expected chat entry with every field the store keeps, because the comparison is of
// whole objects. The fields no caller varies (destPlayerId, activityDbId, titleId) are written as
// 0.
nlohmann::json chatLine(int type, const char* name, std::int64_t playerId, const char* head,
                        std::int64_t time, const char* text, int vip, int gid) {
    // A line without a sending player, such as the maintenance notice with playerId 0, carries
    // server 0; a player's line carries server 1, in both server fields.
    const int server = playerId == 0 ? 0 : 1;
    return {{"type", type},      {"sendName", name},       {"sendPlayerId", playerId},   {"sendHead", head},
            {"sendTime", time},  {"text", text},           {"destPlayerId", 0},          {"vip", vip},
            {"activityDbId", 0}, {"sendServerId", server}, {"sendServerSortId", server}, {"titleId", 0},
            {"gid", gid}};
}

// The value is 64 bits wide because round B holds a task at 9'000'000'000, more than an int can
// take.
nlohmann::json task(int sid, int kind, std::int64_t value, bool getAward) {
    return {{"sid", sid}, {"kind", kind}, {"value", value}, {"getAward", getAward}};
}

// One login and one state answer feed every check below, so all expectations describe the same
// moment. ASSERT is used where a later line would index or parse what failed; EXPECT lets the
// remaining lists still be compared.
TEST(EndToEndPreloadTest, TheMainCityIsEnteredWithEveryPreloadListInTheStore) {
    // Declared before the client, so it is destroyed after it, also when a failed ASSERT leaves
    // the test early.
    test::SandboxServerProcess server;
    // The activities' week pinned to the dates written below.
    ASSERT_TRUE(server.start({"--epoch-day", "2026-12-26"})) << server.log();
    // The countdowns run to the week's settlement (accountTime) and the end of its award period
    // (endTime), seconds from before the list was sent: none once that moment passed.
    const std::int64_t startS =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The dates are pinned but the clock is the real one, so the expected countdown depends on
    // when the test runs: at second 1'798'300'000 toAccount is 548'000 and toEnd 720'800. The
    // template argument is spelled out because the literal 0 is an int and the difference is 64
    // bits wide.
    const std::int64_t toAccount = std::max<std::int64_t>(0, 1'798'848'000 - startS);
    const std::int64_t toEnd = std::max<std::int64_t>(0, 1'799'020'800 - startS);
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    const auto login = client.command("login preloadUser 满城", 30s);
    // Checked before back(), which is undefined on an empty vector.
    ASSERT_FALSE(login.empty()) << client.log();
    ASSERT_EQ(login.back(), "ok") << client.log();

    const auto answer = client.command("state");
    // The state as one line of JSON, then the closing answer line.
    ASSERT_EQ(answer.size(), 2u);
    const nlohmann::json state = nlohmann::json::parse(answer[0]);
    // at() throws on a missing key, so a list absent from the store fails the test at that point.
    const nlohmann::json& player = state.at("playerInfo");
    // The first mail and the second are both addressed to the role of this login, so the expected
    // receiver is read from the state and not written as a constant.
    const std::int64_t roleId = player.at("id").get<std::int64_t>();
    // An explicit empty array: a bare {} inside the expected values would become null and not
    // equal an empty list.
    const nlohmann::json none = nlohmann::json::array();

    // The first id is 2^53 + 1, which a double cannot hold: an id that had passed through one
    // would come out as 9'007'199'254'740'992 and differ. postTime is in seconds, unlike the
    // activities' times. Key order does not matter in these comparisons, but the order of the
    // mails does.
    EXPECT_EQ(state.at("mailListData"),
              (nlohmann::json{{{"id", 9'007'199'254'740'993},
                               {"type", 1},
                               {"state", 0},
                               {"senderPid", 0},
                               {"receiverPid", roleId},
                               {"postTime", 1'798'243'200},
                               {"title", "维护补偿"},
                               {"text", "因服务器维护，特发放补偿，请大人查收附件。"},
                               {"fujian", {test::goldAndItemsAward(100, {1001, 5})}}},
                              {{"id", 9'007'199'254'740'994},
                               {"type", 2},
                               {"state", 1},
                               {"senderPid", 9'007'199'254'740'995},
                               {"receiverPid", roleId},
                               {"postTime", 1'798'000'000},
                               {"title", "同僚来信"},
                               {"text", "初入官场，望大人勤勉为民。"},
                               {"fujian", none}}}));

    // MarriageConsoleTest expects the first proposal's name, father and attribute on the married
    // son, so a change to these values concerns both tests. That attribute, 12'345'678'901, also
    // does not fit in 32 bits.
    EXPECT_EQ(player.at("marriageRequest"), (nlohmann::json{{{"requestchildrenId", 8'000'000'000'001},
                                                             {"requestchildrenName", "林婉儿"},
                                                             {"requestchildrenIdentity", 3},
                                                             {"requestchildrenSex", 2},
                                                             {"requestchildrenBsx", "child_girl_03"},
                                                             {"requestchildrenAttr", 12'345'678'901},
                                                             {"requestplayerName", "苏大人"}},
                                                            {{"requestchildrenId", 8'000'000'000'002},
                                                             {"requestchildrenName", "赵子轩"},
                                                             {"requestchildrenIdentity", 5},
                                                             {"requestchildrenSex", 1},
                                                             {"requestchildrenBsx", "child_boy_05"},
                                                             {"requestchildrenAttr", 98'765},
                                                             {"requestplayerName", "钱尚书"}}}));

    // These entries have no countdown, so the tolerance loop below skips them and they must match
    // exactly.
    const auto punishment = [](int sid, std::int64_t blood, bool award) {
        return activity(sid, "惩治贪官，为民除害",
                        {{"curState", 1}, {"isfight", 0}, {"curBlood", blood}, {"cangetrankaward", award}});
    };
    const auto ranked = [toAccount](int sid, const char* describe, bool award, int phase = 1,
                                    std::int64_t countdown = -1) {
        // A default argument cannot use the local toAccount, so -1 stands for it. No real
        // countdown is negative, as toAccount and toEnd are both held at 0 or above; an explicit 0
        // is therefore kept.
        if (countdown < 0) countdown = toAccount;
        return activity(sid, describe,
                        {{"countdown", countdown}, {"curState", phase}, {"cangetrankaward", award}});
    };
    const auto festival = [toAccount](int sid, bool award) {
        return activity(
            sid, "节日充值",
            {{"countdown", toAccount}, {"curState", 1}, {"cangetrankaward", award}, {"namestr", "元旦充值"}});
    };
    // The cross-server contests settle at the week's end: running until then, and (past a minute
    // or two of settling) in their award period to its end, the rank rush's award waiting.
    const auto crossServer = [&](int sid, const char* describe) {
        // Chosen by startS, the same reading the countdowns use. At second 1'798'900'000 the
        // settlement is past and the end is not: phase 2, a countdown of 120'800, and
        // cangetrankaward true for 1202 but false for 1302. From the end on it is phase 3 with
        // countdown 0 and no award.
        if (startS < 1'798'848'000) return ranked(sid, describe, false);
        const int phase = startS < 1'799'020'800 ? 2 : 3;
        return ranked(sid, describe, sid == 1202 && phase == 2, phase, toEnd);
    };
    // A copy, because the fields that move with time are checked apart and then removed or
    // overwritten before the exact comparison.
    nlohmann::json activities = state.at("activityData");
    ASSERT_EQ(activities.at("battlecitylist").size(), 1u);
    EXPECT_NEAR(activities["battlecitylist"][0].at("curEndTime").get<double>(), 7200.0, 60.0)
        << "the camp war's entry follows the war's own clock: in sign-up, two hours to the fighting";
    // Already checked with its tolerance of 60 seconds; the expected entry does not list it, so
    // leaving it in would fail the whole comparison.
    activities["battlecitylist"][0].erase("curEndTime");
    const nlohmann::json expected = nlohmann::json{
        {"chengfalist", {punishment(1, 500'000, false), punishment(2, 123'456, false)}},
        {"ranklist", {ranked(107, "冲榜赢大奖", false)}},
        {"awardlist", {ranked(201, "累计消耗元宝", true)}},
        {"recruitlist",
         {ranked(300, "名士招募", false), ranked(301, "谏臣招募", false), ranked(302, "五虎招募", false),
          ranked(303, "美男招募", false, 2, toEnd)}},
        {"chargelist",
         {ranked(400, "充值返利", true), ranked(401, "累计充值返元宝", true),
          ranked(402, "累计充值天数有礼", false)}},
        {"allianceranklist", {ranked(110, "联盟冲榜", false, 1)}},
        {"explorefightlist",
         {activity(1101, "讨伐妖后",
                   {{"curState", 1}, {"isfight", 0}, {"curBlood", 0}, {"cangetrankaward", false}})}},
        {"jijinList",
         {activity(1201, "基金",
                   {{"countdown", toAccount},
                    {"curState", 1},
                    {"parameter", "1,680,2,1280"},
                    {"cangetrankaward", false}})}},
        {"serverActivityList",
         {crossServer(1202, "跨服冲榜"), crossServer(1302, "跨服争霸"), ranked(1310, "巅峰决战", true)}},
        {"festivalchargelist", {ranked(1501, "限时充值", false)}},
        {"loginlist", {ranked(1601, "登录有礼", true)}},
        {"festivalgolduselist", {ranked(1701, "节日消费", false, 2, toEnd)}},
        {"multipleawardchargelist",
         {festival(1800, true), festival(1801, true), festival(1802, false), festival(1803, true)}},
        {"grouppurchaselist",
         {activity(
             2101,
             "团购",
             {{"countdown", toAccount}, {"curState", 1}, {"name", "新春团购"}, {"pic", "tuangou_01"}})}},
        {"battlecitylist",
         {activity(2201, "群雄逐鹿",
                   {{"countdown", 7200}, {"curState", 1}, {"cangetrankaward", false}})}}};
    // Ten families count down every frame since the list arrived; the others keep the server's.
    for (auto& [family, entries] : activities.items()) {
        // Stops at the shorter of the two lists, so a missing or extra entry is not indexed here;
        // the comparison after the loop reports it.
        for (std::size_t i = 0; i < entries.size() && i < expected[family].size(); ++i) {
            // A reference, so that the countdown written at the end of the loop body lands in
            // activities.
            nlohmann::json& got = entries[i];
            if (!got.contains("countdown")) continue;
            const double given = expected[family][i].at("countdown").get<double>();
            const double left = got["countdown"].get<double>();
            // The expected value was computed from a clock reading taken before the login, so time
            // can only have lowered what the store shows. With 7200 given, anything above 7140 and
            // up to 7200 passes.
            EXPECT_LE(left, given) << family;
            EXPECT_GT(left, given - 60) << family;
            // With its range checked, the countdown is set to the expected value so that the exact
            // comparison covers all the other fields.
            got["countdown"] = expected[family][i]["countdown"];
        }
    }
    // Also catches what the loop passes over: a family too many, a different number of entries, or
    // an unexpected field in one.
    EXPECT_EQ(activities, expected);

    EXPECT_EQ(player.at("laofangData"),
              (nlohmann::json{
                  {"nowfame", 120},
                  {"addfame", 50},
                  {"maxfame", 1000},
                  {"prisoners",
                   {{{"sid", 1}, {"hp", 100}}, {{"sid", 2}, {"hp", 120}}, {{"sid", 3}, {"hp", 500}}}}}));

    // The page is merged from its last message back, so the sequence numbers fall along it.
    EXPECT_EQ(
        state.at("chatMsgData"),
        (nlohmann::json{{"benfuChatData",
                         {chatLine(1, "李尚书", 9'007'199'254'741'003, "head_2", 1'798'000'000'000,
                                   "诸位大人早安！", 3, 3),
                          chatLine(1, "王将军", 9'007'199'254'741'004, "head_5", 1'798'000'060'000,
                                   "今日京城热闹非凡🎉", 0, 2)}},
                        {"kuafuChatData", none},
                        {"systemMsgData",
                         {chatLine(5, "", 0, "", 1'798'000'120'000, "服务器将于今晚二十三点维护。", 0, 1)}},
                        {"dwZhengDuoData", none},
                        {"benfuHistoryTime", 1'798'000'000'000},
                        {"hongbaoData", none},
                        {"kufuisopen", true},  // the residence bar's poll, answered open
                        {"zoumadengChatData", none}}));

    // A fresh device has stored no goods: both kinds are new.
    EXPECT_EQ(state.at("isShopDanPinRedDotTips"), true);
    EXPECT_EQ(state.at("isShopLiBaoRedDotTips"), true);

    // The career journey: round A at day 3 (42 tasks), round B at day 8 (14 tasks).
    const nlohmann::json& roundA = state.at("shiTuActivityData");
    EXPECT_EQ(roundA.at("activePoint"), 250);
    EXPECT_EQ(roundA.at("getActivePointList"), nlohmann::json::array({1}));
    EXPECT_EQ(roundA.at("curDayNum"), 3);
    // The size is fixed first, then samples stand for the list: in this round a task's sid is its
    // index plus 1, from 1 at index 0 to 42 at index 41.
    ASSERT_EQ(roundA.at("list").size(), 42u);
    EXPECT_EQ(roundA.at("list").at(0), task(1, 1, 1, true));
    EXPECT_EQ(roundA.at("list").at(27), task(28, 19, 0, false));
    EXPECT_EQ(roundA.at("list").at(34), task(35, 3, 3'000, false));
    EXPECT_EQ(roundA.at("list").at(41), task(42, 19, 0, false));
    const nlohmann::json& roundB = state.at("shiTuActivityData2");
    EXPECT_EQ(roundB.at("activePoint"), 260);
    EXPECT_EQ(roundB.at("getActivePointList"), nlohmann::json::array({11}));
    EXPECT_EQ(roundB.at("curDayNum"), 8);
    ASSERT_EQ(roundB.at("list").size(), 14u);
    EXPECT_EQ(roundB.at("list").at(0), task(99, 1, 1, false));
    // Round B's sids start at 99, so index 6 is task 105; its value would be cut short in 32 bits.
    EXPECT_EQ(roundB.at("list").at(6), task(105, 3, 9'000'000'000, false));

    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
