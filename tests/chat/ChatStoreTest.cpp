// The chat store as pushes and pages fill it: where each channel goes, the order and sequence
// numbers of a page, the history marks, the bar's preview line, the repeat check, the date
// parser, the block list on the device and the bound on every list.

#include "chat/ChatTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "platform/host/LocalStore.h"

#include <nlohmann/json.hpp>

namespace {

using chat::Line;
using chat::texts;

// Fixture that counts the two chat events for every test in it. The counters run on through a
// test, so a test that checks them sets them back to 0 first.
class ChatStoreTest : public chat::ChatTest {
protected:
    ChatStoreTest() {
        // Row 14578 is the label the preview line shows for a sender without a name.
        loadLanguage(R"([14578, "系统"])");
        game::eventMgr->registerEvent(game::EventType::Broad_Chat, [this](const auto&...) { ++chatEvents; });
        game::eventMgr->registerEvent(game::EventType::Broad_ActivityChat,
                                      [this](const auto&...) { ++activityEvents; });
    }
    int chatEvents = 0;
    int activityEvents = 0;
};

TEST_F(ChatStoreTest, PushesGoToTheListsOfTheirChannel) {
    struct Case {
        const char* what;
        std::int16_t type;
        std::vector<std::string> own, system, marquee, cross;
        std::size_t packets;
        int chatEvents, activityEvents;
    };
    // Each row names the lists that must hold the message, and an empty list means it must not
    // turn up there. The two numbers at the end are the expected counts of Broad_Chat and
    // Broad_ActivityChat.
    const std::vector<Case> cases = {
        {"own server", 1, {"甲"}, {}, {}, {}, 0, 1, 0},
        {"system then marquee", 4, {}, {"甲"}, {"甲"}, {}, 0, 1, 0},
        {"marquee only, still an event", 3, {}, {}, {"甲"}, {}, 0, 1, 0},
        {"red packet: both notice lists and a packet", 105, {}, {"甲"}, {"甲"}, {}, 1, 1, 0},
        {"academy notice", 103, {"甲"}, {}, {}, {}, 0, 1, 0},
        {"banquet notice", 100, {"甲"}, {}, {}, {}, 0, 1, 0},
        {"cross-server", 102, {}, {}, {}, {"甲"}, 0, 1, 0},
        {"unknown channel dropped", 77, {}, {}, {}, {}, 0, 1, 0},
        {"activity chat", 101, {}, {}, {}, {}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().initChatMsgData();
        chatEvents = activityEvents = 0;
        // The id 555 goes into every message but matters only for some channels: type 105 makes a
        // packet of it, and type 101 uses it to choose the activity's list.
        push(Line{.type = c.type, .text = "甲", .activityDbId = 555});
        EXPECT_EQ(texts(table().benfuChatData), c.own);
        EXPECT_EQ(texts(table().systemMsgData), c.system);
        EXPECT_EQ(texts(store().getZouMaDengChatMsgData()), c.marquee);
        EXPECT_EQ(texts(table().kuafuChatData), c.cross);
        EXPECT_EQ(table().hongbaoData.size(), c.packets);
        // The event does not depend on the message being kept: type 77 fills none of the lists and
        // still counts one Broad_Chat.
        EXPECT_EQ(chatEvents, c.chatEvents);
        EXPECT_EQ(activityEvents, c.activityEvents);
    }
    // The activity's list holds the message without a sequence number.
    const game::ChatList& activity = store().getActivityChatData(555);
    // This relies on the activity case being the last in the table, because each round begins by
    // resetting the store.
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_FALSE(activity[0].gid.has_value());

    // Logged out, a push is dropped.
    store().initChatMsgData();
    // The flag is cleared after the reset, so the empty list below is due to the dropped push
    // alone.
    game::gameDataManager->isLoggedIn = false;
    push(Line{});
    EXPECT_TRUE(table().benfuChatData.empty());
}

TEST_F(ChatStoreTest, APageKeepsItsOrderAtTheHeadWithFallingSequenceNumbers) {
    // This message is already in the list when the page arrives and must end up behind it.
    push(Line{.sendTime = 1'699'999'900'000, .text = "已在"});
    // The page mixes channels on purpose. Types 101 and 103 must not enter the own-server list,
    // although a pushed 103 does, and type 3 goes to the marquee.
    store().addChatMsgDataListToHead(
        {Line{.sendTime = 1'699'999'000'000, .text = "一"}.message(),
         Line{.type = 3, .sendTime = 1'699'999'100'000, .text = "公告"}.message(),
         Line{.sendTime = 1'699'999'200'000, .text = "二"}.message(),
         Line{.type = 101, .text = "活动"}.message(), Line{.type = 103, .text = "翰林"}.message(),
         Line{.sendTime = 1'699'999'300'000, .text = "三"}.message()});
    EXPECT_EQ(texts(table().benfuChatData), (std::vector<std::string>{"一", "二", "三", "已在"}));
    EXPECT_EQ(texts(store().getZouMaDengChatMsgData()), (std::vector<std::string>{"公告"}));
    const game::ChatList& own = table().benfuChatData;
    // Within the page the numbers fall from front to back, so the first line has the highest one
    // although it is the oldest. gid is optional, and the dereference needs it to be set for these
    // lines.
    EXPECT_GT(*own[0].gid, *own[1].gid);
    EXPECT_GT(*own[1].gid, *own[2].gid);
    // The mark is the oldest time in the list: the page's first line lowers it from the
    // 1'699'999'900'000 of the pushed message.
    EXPECT_EQ(table().benfuHistoryTime, 1'699'999'000'000);

    // An empty page leaves the mark; a newer push leaves it, an older one lowers it.
    store().addChatMsgDataListToHead({});
    push(Line{.sendTime = 1'700'000'000'000});
    EXPECT_EQ(table().benfuHistoryTime, 1'699'999'000'000);
    // Older than everything held so far, so the mark must follow it down.
    push(Line{.sendTime = 1'600'000'000'000});
    EXPECT_EQ(table().benfuHistoryTime, 1'600'000'000'000);
}

TEST_F(ChatStoreTest, ThePreviewLineSkipsBlockedSendersAndPrefersTheNewerCrossServerLine) {
    struct Case {
        const char* what;
        bool open;
        bool crossNewer;
        bool blockNewestCross;
        bool blockOwn;
        std::string line;
    };
    // The name is the default sender of Line, which is why the own-server push in the loop sets
    // only a text. Cross-server lines use another colour, so the expected string also tells which
    // list was chosen.
    const std::string own = "<color=#FFDD56>李尚书：</color>本服";
    const std::vector<Case> cases = {
        {"closed: own server", false, true, false, false, own},
        {"open, cross newer", true, true, false, false, "<color=#F9D568>王将军：跨服二</color>"},
        {"open, cross older", true, false, false, false, own},
        {"newest cross blocked: the older one", true, true, true, false,
         "<color=#F9D568>赵侍郎：跨服一</color>"},
        {"own blocked, cross closed", false, true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().initChatMsgData();
        store().chatMsgData.kufuisopen = c.open;
        // No line sets a sendTime, so only the order of the pushes tells newer from older: the
        // cross-server pair goes before or after the own-server line. Within the pair, player 12
        // is always the newer.
        if (!c.crossNewer) push(Line{.type = 102, .name = "赵侍郎", .playerId = 11, .text = "跨服一"});
        if (!c.crossNewer) push(Line{.type = 102, .name = "王将军", .playerId = 12, .text = "跨服二"});
        push(Line{.text = "本服"});
        if (c.crossNewer) push(Line{.type = 102, .name = "赵侍郎", .playerId = 11, .text = "跨服一"});
        if (c.crossNewer) push(Line{.type = 102, .name = "王将军", .playerId = 12, .text = "跨服二"});
        // The loop never clears the block list, so the cases that block come last. In the final
        // case player 12 may still be blocked, which changes nothing because the cross-server side
        // is closed there.
        if (c.blockNewestCross) game::shieldPlayerData->list.push_back({"12", "王将军"});
        // This is the default sender id of Line written as a string, since the block list keeps
        // its ids as text.
        if (c.blockOwn) game::shieldPlayerData->list.push_back({"9007199254740993", "李尚书"});
        EXPECT_EQ(store().currentShowMsgData(), c.line);
    }
    // A system sender without a name is labelled.
    store().initChatMsgData();
    // Sender id 0 keeps this line clear of the blocks added in the loop, so only the missing name
    // is tested.
    push(Line{.name = "", .playerId = 0, .text = "维护"});
    EXPECT_EQ(store().currentShowMsgData(), "<color=#FFDD56>系统：</color>维护");
}

TEST_F(ChatStoreTest, TheRepeatListHoldsLongTextsOnlyAndTheNewestThirty) {
    // The limit counts characters, not bytes: these 19 take 57 bytes in UTF-8, and a byte count
    // would let them in.
    const std::string nineteen = "一二三四五六七八九十一二三四五六七八九";
    const std::string twenty = nineteen + "十";
    store().addRubbishMessage(nineteen);
    store().addRubbishMessage(twenty);
    EXPECT_FALSE(store().checkisRubblishMessage(nineteen));
    EXPECT_TRUE(store().checkisRubblishMessage(twenty));
    // With the text added above this makes 1 + 29 = 30 entries, exactly the bound.
    for (int i = 0; i < 29; ++i) store().addRubbishMessage(twenty + std::to_string(i));
    EXPECT_TRUE(store().checkisRubblishMessage(twenty)) << "30 held, the first still among them";
    // The 31st entry. The length stays at 30, so the oldest, the plain text of twenty characters,
    // has to go.
    store().addRubbishMessage(twenty + "x");
    EXPECT_FALSE(store().checkisRubblishMessage(twenty)) << "the 31st pushes out the oldest";
    EXPECT_EQ(table().rubbishChat.size(), 30u);
}

TEST_F(ChatStoreTest, TheDateParserNeedsSixRunsOfDigits) {
    // Builds the expected time through the same clock instead of a fixed number, so the test holds
    // in any time zone. tm_year counts from 1900 and tm_mon from 0, and tm_isdst = -1 leaves
    // daylight saving to the library.
    std::tm local{};
    local.tm_year = 2019 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_isdst = -1;
    const std::int64_t midnight = engine::frameClock->fromLocalTime(local);
    EXPECT_EQ(game::chatRules::timeExchage("2019-1-1 0:00:00"), midnight);
    // The separators do not matter, and digits after the sixth run, here the 5, are ignored. The
    // result is in seconds, hence midnight + 7.
    EXPECT_EQ(game::chatRules::timeExchage("2019/01/01 00:00:07 extra 5"), midnight + 7);
    allowError("timeString is a invalid time string");
    // Only five runs, 2019, 01, 01, 10 and 00, so there is no result and the error is logged.
    EXPECT_EQ(game::chatRules::timeExchage("2019-01-01 10:00"), std::nullopt);
}

TEST_F(ChatStoreTest, TheBlockListSurvivesNamesWithSeparatorsAndIsSavedAtEachChange) {
    game::ShieldPlayerData& list = game::shieldPlayerData.get();
    list.addShieldPlayerData("9007199254740993", "李,尚;书%2C");
    list.addShieldPlayerData("12", "王将军");
    const std::string key = "ShieldPlayerData7playerId4242";
    // In a name the comma becomes %2C, the semicolon %3B and the percent sign %25, so 李,尚;书%2C is
    // stored as 李%2C尚%3B书%252C. Without escaping the percent sign, the %2C typed in the name would
    // be read back as a comma. The leading "#2;" is absent from the older form tested at the end.
    EXPECT_EQ(host::localStore->GetString(key), "#2;9007199254740993,李%2C尚%3B书%252C;12,王将军;");

    // The bar reads the device again: nothing is lost.
    list.getShieldPlayerData();
    ASSERT_EQ(list.getShieldPlayerCount(), 2u);
    EXPECT_EQ(list.list[0].name, "李,尚;书%2C");
    // The read that follows would bring the player back if the removal had changed only memory, so
    // the count of 1 proves that it was saved.
    list.delectShieldPlayerData("12");
    list.getShieldPlayerData();
    EXPECT_EQ(list.getShieldPlayerCount(), 1u);
    // Same check for clearing: an empty list must reach the device too.
    list.clearAllShieldPlayer();
    list.getShieldPlayerData();
    EXPECT_EQ(list.getShieldPlayerCount(), 0u);

    // The older unescaped form is still read; pieces without both parts are skipped.
    host::localStore->SetString(key, "11,赵侍郎;broken;12,王将军,extra;;");
    // Set back here so that only the events of the next read are counted.
    chatEvents = 0;
    list.getShieldPlayerData();
    // Splitting at semicolons gives "11,赵侍郎", "broken", "12,王将军,extra" and empty pieces. "broken"
    // has no name and is skipped, as are the empty ones.
    ASSERT_EQ(list.getShieldPlayerCount(), 2u);
    EXPECT_EQ(list.list[0].id, "11");
    EXPECT_EQ(list.list[0].name, "赵侍郎");
    // The part after the second comma is dropped, so the name ends before "extra".
    EXPECT_EQ(list.list[1].name, "王将军");
    EXPECT_EQ(chatEvents, 2);
}

TEST_F(ChatStoreTest, TenThousandPushesStayBoundedAndPagingReachesWhatWasDropped) {
    for (int i = 0; i < 10'000; ++i) {
        // Each message is one millisecond later than the one before and has its index as text, so
        // the text shows which messages were kept.
        push(Line{.sendTime = 1'600'000'000'000 + i, .text = std::to_string(i)});
        // Type 4 goes to the system list and to the marquee, so this one push tests the bound of
        // both.
        push(Line{.type = 4, .sendTime = 1'600'000'000'000 + i, .text = std::to_string(i)});
    }
    EXPECT_EQ(table().benfuChatData.size(), 500u);
    EXPECT_EQ(table().systemMsgData.size(), 500u);
    EXPECT_EQ(store().getZouMaDengChatMsgData().size(), 500u);
    // Of the indices 0 to 9999 the last 500 stay, so the front is 10000 - 500 = 9500.
    EXPECT_EQ(table().benfuChatData.front().text, "9500");
    // The next page asks for what came before the oldest message kept.
    EXPECT_EQ(table().benfuHistoryTime, 1'600'000'009'500);
}

TEST_F(ChatStoreTest, TheAllianceResetEmptiesTwoListsAndMarksThemNow) {
    push(Line{.type = 2, .text = "联盟"});
    push(Line{.type = 102, .text = "跨服"});
    push(Line{.text = "本服"});
    // The reset touches the alliance and cross-server lists only, and the own-server line pushed
    // above must survive it.
    store().resetChatMsgData();
    EXPECT_TRUE(store().getLianMengCharMsgData().empty());
    EXPECT_TRUE(table().kuafuChatData.empty());
    // With the list empty there is no oldest message to take the mark from, so it is set to the
    // current time and the next page starts there.
    EXPECT_EQ(table().lianmengHistoryTime, 1'700'000'000'000);
    EXPECT_EQ(table().kuaFuHistoryTime, 1'700'000'000'000);
    EXPECT_EQ(texts(table().benfuChatData), (std::vector<std::string>{"本服"}));
}

}  // namespace

namespace {

// Fixture for the red-packet list, which lives in two places: in memory, filled by notices, and on
// the device as JSON under kKey. The tests compare the two after notices, claims and reads.
class HongBaoStoreTest : public chat::ChatTest {
protected:
    static constexpr const char* kKey = "hongBaoData7playerId4242";
    // Announces a packet as the server does, with a chat push of type 105. The packet's id travels
    // as activityDbId.
    void notice(std::int64_t id, std::int64_t sendTime) {
        push(Line{.type = 105, .sendTime = sendTime, .text = "红包", .activityDbId = id, .titleId = 30160});
    }
    // Turns a local date into milliseconds. The month is given as 1 to 12 and the year in full, so
    // 2023, 11 becomes tm_year 123 and tm_mon 10. The clock answers in seconds, hence the factor
    // 1000.
    std::int64_t localMs(int y, int mo, int d, int h, int mi, int s) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        t.tm_isdst = -1;
        return engine::frameClock->fromLocalTime(t) * 1000;
    }
};

TEST_F(HongBaoStoreTest, ThePeriodTakesItsStartAndNotItsEndAndAPacketHasOneEntry) {
    const std::int64_t start = localMs(2023, 11, 1, 0, 0, 0);
    const std::int64_t end = localMs(2023, 12, 1, 0, 0, 0);
    // The four notices sit one millisecond before and exactly on each edge of the period, so an
    // edge that is off by one changes which ids are stored.
    notice(1, start - 1);
    notice(2, start);
    notice(3, end - 1);
    notice(4, end);
    // Only the growth caused by the repeated notice matters here, so the count is taken now and
    // not written as a number.
    const std::size_t entries = table().hongbaoData.size();
    notice(2, start + 5);  // the same packet announced again
    EXPECT_EQ(table().hongbaoData.size(), entries) << "one entry a packet";
    const nlohmann::json stored = nlohmann::json::parse(host::localStore->GetString(kKey));
    const auto at = [&](std::int64_t ms) { return std::to_string(ms); };
    // Only packets 2 and 3 are stored: the start belongs to the period and the end does not.
    // Packet 2 keeps its first time, start and not start + 5, and numbers are saved as strings.
    // Comparing parsed JSON ignores spacing and key order but not the order of the entries.
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"hongbaoData": [
        {"id": "2", "sendTime": ")" + at(start) +
                                            R"(", "state": "0", "getNum": "0", "titleId": "30160"},
        {"id": "3", "sendTime": ")" + at(end - 1) +
                                            R"(", "state": "0", "getNum": "0", "titleId": "30160"}]})"));

    // Packet 2 is marked as claimed with 88. The calls below show that one claimed packet does not
    // hide the others.
    store().updateHongBaoState(2, 1, 88);
    const auto& list = table().hongbaoData;
    // Looked up by id, because the position depends on which notices from outside the period are
    // still in memory.
    const auto two = std::find_if(list.begin(), list.end(), [](const auto& e) { return e.id == 2; });
    ASSERT_NE(two, list.end());
    EXPECT_EQ(two->state, 1);
    EXPECT_EQ(two->getNum, 88);
    EXPECT_TRUE(store().getCanGetHongBao()) << "packet 3 is still to grab";
    store().updateHongBaoState(3, 1, 0);
    EXPECT_TRUE(store().getCanGetHongBao()) << "packet 4, from the period's end, waits until the next read";
    // The read rebuilds the list from what was stored. Packet 4 was never written, so it
    // disappears and nothing is left to claim.
    store().getHongBaoData();
    EXPECT_FALSE(store().getCanGetHongBao());
}

TEST_F(HongBaoStoreTest, NoticesBeforeTheDeviceIsReadKeepTheSavedClaims) {
    const std::int64_t t = localMs(2023, 11, 10, 12, 0, 0);
    const std::string at = std::to_string(t), after = std::to_string(t + 1);
    // Both saved packets are already claimed, with 520 and 3, values that a fresh notice could not
    // supply.
    host::localStore->SetString(kKey, R"({"hongbaoData": [
        {"id": "7", "sendTime": ")" + at + R"(", "state": "1", "getNum": "520", "titleId": "30160"},
        {"id": "8", "sendTime": ")" + after +
                                          R"(", "state": "1", "getNum": "3", "titleId": "0"}]})");
    // A login's first notice repeats packet 7 and announces packet 9 before the city reads the device.
    notice(7, t);
    // Packet 9 is new, so it makes the store save while the claims of 7 and 8 are still known only
    // to the device.
    notice(9, t + 2);
    store().getHongBaoData();
    ASSERT_EQ(table().hongbaoData.size(), 3u);
    EXPECT_EQ(table().hongbaoData[0].id, 7);
    // State 1 comes from the saved entry. Had the repeated notice won, packet 7 would be open
    // again with state 0.
    EXPECT_EQ(table().hongbaoData[0].state, 1);
    EXPECT_EQ(table().hongbaoData[0].getNum, 520);
    EXPECT_EQ(table().hongbaoData[1].id, 8);
    EXPECT_EQ(table().hongbaoData[2].state, 0);
    const nlohmann::json stored = nlohmann::json::parse(host::localStore->GetString(kKey));
    // The stored list is checked as well as memory: writing only the noticed packets 7 and 9 would
    // have lost packet 8 and the 520 of packet 7.
    ASSERT_EQ(stored.at("hongbaoData").size(), 3u);
    EXPECT_EQ(stored["hongbaoData"][0].at("getNum"), "520");
}

TEST_F(HongBaoStoreTest, BadStoredJsonOrABadPeriodIsLoggedAndHidesTheButton) {
    host::localStore->SetString(kKey, "{not json");
    allowError("is not a red-packet list");
    store().getHongBaoData();
    // Text that cannot be parsed counts as an empty list. It is logged and does not end the read
    // with an exception.
    EXPECT_TRUE(table().hongbaoData.empty());
    EXPECT_TRUE(logged("is not a red-packet list"));

    // A notice still works after the failed read, so the broken text does not block later packets.
    notice(5, localMs(2023, 11, 10, 12, 0, 0));
    EXPECT_TRUE(store().getCanGetHongBao());
    // A period without its six numbers: the main city finds no period and hides the button; the
    // packet waiting in the list is still there.
    loadTable("t_global", R"({"columns": ["n_sid", "value"], "rows": [[133, "2023-11-01 00:00"]]})");
    allowError("t_global 133");
    EXPECT_FALSE(game::mainCityRules::getHongBaoStartTime());
    EXPECT_TRUE(logged("t_global 133"));
    // This answer comes from the packets in the list and not from the period, so it stays true
    // even though no period can be read.
    EXPECT_TRUE(store().getCanGetHongBao());
}

// A notice sent outside the period that comes after the device was read stays in the list,
// unclaimed, and lights the button's effect until the next read leaves it out; it is never
// written. One inside the period is written and read back.
TEST_F(HongBaoStoreTest, AnUnclaimedNoticeFromOutsideThePeriodWaitsUntilTheNextRead) {
    const std::int64_t inside = localMs(2023, 11, 10, 12, 0, 0);
    notice(1, inside);
    // Claims packet 1, so from here on only a new notice can light the button.
    store().updateHongBaoState(1, 1, 66);
    EXPECT_FALSE(store().getCanGetHongBao()) << "the only packet is claimed";
    notice(2, localMs(2023, 12, 1, 0, 0, 0));  // at the period's end, so outside it
    EXPECT_TRUE(store().getCanGetHongBao());
    // Memory holds both packets while the device holds one. The difference lasts until the next
    // read.
    ASSERT_EQ(table().hongbaoData.size(), 2u);
    const nlohmann::json stored = nlohmann::json::parse(host::localStore->GetString(kKey));
    // The entry carries state 1 and 66, so the claim was saved as well as the notice.
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"hongbaoData": [{"id": "1", "sendTime": ")" +
                                            std::to_string(inside) +
                                            R"(", "state": "1", "getNum": "66", "titleId": "30160"}]})"));
    store().getHongBaoData();
    ASSERT_EQ(table().hongbaoData.size(), 1u);
    EXPECT_EQ(table().hongbaoData[0].id, 1);
    EXPECT_FALSE(store().getCanGetHongBao());
}

}  // namespace

namespace {

// The claim reply of block 2900 read byte by byte, and what the red-packet window takes from it.
TEST_F(HongBaoStoreTest, AClaimReadsTheSharesLeftAndMarksEveryEqualBestClaim) {
    struct Claim {
        std::int64_t playerId;
        std::int32_t value;
    };
    struct Case {
        const char* what;
        std::vector<Claim> claims;
        // mine is what player 4242 got, and sharesLeft is how many shares nobody has taken yet.
        std::int32_t mine, sharesLeft;
        std::int64_t amountLeft;
        // One flag for each claim, in the order of claims.
        std::vector<bool> best;
    };
    // Each reply below announces 5 shares of 1000 in total. In the first case 300 + 200 are taken,
    // leaving 3 shares and 500. In the second 300 + 150 + 300 = 750 leave 2 shares and 250, and
    // both claims of 300 count as best. In the third five claims add up to 1000, leaving 0 and 0.
    const std::vector<Case> cases = {
        {"no own record: 0", {{11, 300}, {12, 200}}, 0, 3, 500, {true, false}},
        {"own share, two equal best", {{11, 300}, {4242, 150}, {12, 300}}, 150, 2, 250, {true, false, true}},
        {"all shares gone",
         {{11, 400}, {12, 100}, {13, 100}, {14, 200}, {4242, 200}},
         200,
         0,
         0,
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a reply that is not read cannot pass with the result of the
        // case before.
        std::optional<game::p_redEnvelope> got;
        game::gameTools::sendMsg(game::cs_GET_AWARD(1, 9'007'199'254'741'105), [&](const game::MsgData& d) {
            if (const auto* r = game::msgAs<game::sc_GET_AWARD>(d)) got = r->redEnvelope;
        });
        // Read before the reply is delivered: the body of the claim request starts with the
        // packet's id.
        host::ByteBuffer sent = net->fields(*net->findSent(2900, 1));
        EXPECT_EQ(sent.ReadLong(), 9'007'199'254'741'105);
        reply(2900, 1, [&](host::ByteBuffer& b) {
            b.WriteLong(9'007'199'254'741'105);
            b.WriteInt(30160);
            b.WriteLong(1'699'999'000'000);
            // The 5 and the 1000 are the totals from which sharesLeft and amountLeft subtract the
            // claims listed after them.
            b.WriteInt(5);
            b.WriteInt(1000);
            // The count must match the rows written by the loop, otherwise the reply would not be
            // read whole.
            b.WriteShort(static_cast<std::int16_t>(c.claims.size()));
            for (const Claim& k : c.claims) {
                b.WriteLong(1);
                b.WriteLong(1'699'999'100'000);
                b.WriteInt(k.value);
                b.WriteLong(k.playerId);
                b.WriteUTF("某人");
                b.WriteInt(3);
                b.WriteInt(0);
            }
        });
        ASSERT_TRUE(got);
        EXPECT_EQ(got->id, 9'007'199'254'741'105);
        // With no claim by 4242 in the list, as in the first case, the share is 0 and not an
        // error.
        EXPECT_EQ(game::redEnvelopeRules::myShare(*got, 4242), c.mine);
        EXPECT_EQ(game::redEnvelopeRules::sharesLeft(*got), c.sharesLeft);
        EXPECT_EQ(game::redEnvelopeRules::amountLeft(*got), c.amountLeft);
        for (std::size_t i = 0; i < c.best.size(); ++i)
            EXPECT_EQ(game::redEnvelopeRules::isBest(*got, i), c.best[i]) << i;
    }
}

}  // namespace
