// The activity chat and the contest's chat against the network double: every opening asks one
// history page from the oldest time held and lands on the page's boundary, one ask at a time
// however many pushes come; pushes scroll down after an own send or at the bottom and otherwise
// keep the place; the send checks in order and every reply code; the rows of both windows.

#include "chat/ChatTestSupport.h"

#include "client/common/gameTools.h"
#include "client/gameData/chat/activityChatHistory.h"
#include "client/ui/Activities/juedi/UIJuediChat.h"
#include "client/ui/Activities/uiActivityChat/UIActivityChat.h"
#include "platform/host/UIList.h"

namespace {

using chat::Line;
using game::UIActivityChat;

// The instance the windows are opened on. History is asked for by this id, and a pushed line shows
// only when it carries the same one.
constexpr std::int64_t kDb = 9'007'199'254'741'302;
// A second instance whose pushes arrive while the window shows kDb; its lines must not add a row
// there.
constexpr std::int64_t kOtherDb = 9'007'199'254'741'202;
constexpr std::int64_t kNowMs = 1'700'000'000'000;

// A line of the instance kDb from a player of area 8.
Line said(const char* text, std::int64_t sendTime, std::int64_t db = kDb) {
    // 101 is also the channel number that the window's own sends carry. The sender's name and id
    // stay at the defaults of Line.
    return Line{.type = 101, .sendTime = sendTime, .text = text, .activityDbId = db, .serverSort = 8};
}

// openChat() makes the window ask for history, reply(7200, 5, ...) delivers the page and push() a
// live line; rows(), list() and lastAsk() then read back the painted rows, the scroll position and
// the request. A test that gives no reply leaves its ask pending, and that blocks further asks for
// the instance.
class ActivityChatWindowTest : public chat::ChatTest {
protected:
    ActivityChatWindowTest() {
        useWindowBundles();
        // Only 406 gets a text here, so another code such as 12345 has to fall back to the
        // unknown-error message.
        loadTable("t_errorcode",
                  R"({"columns": ["n_id", "desc"], "rows": [[406, "VIP等级不足，无法发言"]]})");
        // Openings of these two keys are noted in opened with their arguments, where the tests
        // read them.
        for (const char* key : {"UIHuoDongPlayerInfo", "uiPopupSingleConfirm"}) record(key);
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        // The name and the VIP level come back in the line that a fake-muted sender sees. Level 10
        // is the lowest that may speak, so one step down is enough to meet the refusal.
        p.name = "新科状元";
        p.vipLv = 5;
        p.level = 10;
    }

    // The contest window is handled as a UIActivityChat too, so the helpers below serve both keys.
    std::shared_ptr<UIActivityChat> openChat(const char* key = "UIActivityChat", std::int64_t db = kDb) {
        return open<UIActivityChat>(key, game::makeArgs(db));
    }
    host::UIList* list(UIActivityChat& w) { return w.getCom<host::UIList>("nodeWindow/listChat"); }
    // Reads the text nodes of the laid-out rows and not the store, so a line that is held but not
    // drawn is missing here.
    std::vector<std::string> rows(UIActivityChat& w) {
        std::vector<std::string> out;
        list(w)->loopItems([&](host::UIListItem& item, const std::any&) {
            out.push_back(test::probeText(w, "btnText/txtText", item.go.get()));
        });
        return out;
    }
    std::string input(UIActivityChat& w) {
        return w.getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->text();
    }
    void send(UIActivityChat& w, const std::string& s) {
        w.getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->setText(s);
        tap(w, "nodeWindow/nodeInput/btnSend");
    }
    // The DB id and time of the last history ask.
    std::pair<std::int64_t, std::int64_t> lastAsk() {
        // Call this only after an ask went out, as findSent's result is used unchecked. The id is
        // read first because reads move through the buffer in field order.
        auto fields = net->fields(*net->findSent(7200, 5));
        const std::int64_t db = fields.ReadLong();
        return {db, fields.ReadLong()};
    }
};

TEST_F(ActivityChatWindowTest, EveryOpeningAsksFromTheOldestTimeHeldAndLandsOnThePageBoundary) {
    auto w = openChat();
    ASSERT_TRUE(w);
    EXPECT_EQ(lastAsk(), std::make_pair(kDb, kNowMs)) << "a new instance: the server clock in ms";
    reply(7200, 5,
          chat::page(
              {said("一", 1'699'999'000'000), said("二", 1'699'999'100'000), said("三", 1'699'999'200'000)}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二", "三"}));
    // The landing row is rows now less rows shown before less 1: 3 - 0 - 1 = 2, the last one.
    EXPECT_EQ(list(*w)->viewIndex(), 2) << "nothing shown before: the newest line";

    // Another instance's push rebuilds, and shows only this instance's lines.
    push(said("别处", kNowMs, kOtherDb));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二", "三"}));

    close("UIActivityChat");
    push(said("四", kNowMs));  // kept while the window is closed
    w = openChat();
    EXPECT_EQ(lastAsk(), std::make_pair(kDb, std::int64_t{1'699'999'000'000})) << "the oldest line held";
    // Four lines are held by now, yet the reopened window draws none of them until a page or a
    // push arrives.
    EXPECT_TRUE(rows(*w).empty()) << "nothing shown before the page";
    push(said("五", kNowMs + 1));  // shown while the page is on its way: five rows
    // The push drew the four held lines and itself. These five rows are what the landing of the
    // page below is measured from.
    EXPECT_EQ(rows(*w).size(), 5u);
    reply(7200, 5,
          chat::page(
              {said("甲", 1'699'000'000'000), said("乙", 1'699'000'100'000), said("丙", 1'699'000'200'000)}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"甲", "乙", "丙", "一", "二", "三", "四", "五"}));
    // Row 2 is 丙, the newest line of the page just added.
    EXPECT_EQ(list(*w)->viewIndex(), 2) << "8 held, 5 shown before: row 8 - 5 - 1";
    // The page moves the stored time back to its own oldest line, which is where the next opening
    // asks from.
    EXPECT_EQ(table().activityChatHistoryTime.at(std::to_string(kDb)), 1'699'000'000'000);

    // A page of one line under five rows: never above row 1.
    close("UIActivityChat");
    w = openChat();
    // The eight held lines and these five make 13 rows before the one-line page comes.
    for (int i = 0; i < 5; ++i) push(said("新", kNowMs + 10 + i));
    reply(7200, 5, chat::page({said("最早", 1'698'000'000'000)}));
    EXPECT_EQ(rows(*w).size(), 14u);
    EXPECT_EQ(list(*w)->viewIndex(), 1) << "14 held, 13 shown before: row 14 - 13 - 1 = 0, lifted to 1";
}

TEST_F(ActivityChatWindowTest, OneHistoryAskAtATimeWhateverComesMeanwhile) {
    // Closed and opened again without a reply in between: the second opening finds the first ask
    // pending and sends nothing.
    auto w = openChat();
    close("UIActivityChat");
    w = openChat();
    // The flood belongs to the other instance, so the list must still be empty when the refusal
    // comes below.
    for (int i = 0; i < 10'000; ++i) push(said("刷", kNowMs + i, kOtherDb));
    EXPECT_EQ(sentOf(7200, 5), 1u) << "the first ask is still unanswered";
    EXPECT_FALSE(game::activityChat::requestHistory(kDb));
    EXPECT_TRUE(game::activityChat::historyInFlight(kDb));

    // Refused: nothing shown, no text, and the next opening asks again.
    reply(7200, 5, {}, 17);
    // A refusal has to release the pending mark just as a page does; otherwise this instance could
    // not ask for history again.
    EXPECT_FALSE(game::activityChat::historyInFlight(kDb));
    EXPECT_TRUE(rows(*w).empty());
    EXPECT_TRUE(toasts().empty());
    close("UIActivityChat");
    w = openChat();
    EXPECT_EQ(sentOf(7200, 5), 2u);
    EXPECT_EQ(lastAsk(), std::make_pair(kDb, kNowMs)) << "still the time the list was made at";
    // A lost connection drops the pending ask; the next one goes out.
    game::ProtocolManager::clearCommuniCallBack();
    // No reply can arrive for an ask dropped this way, so its pending mark must go with it. True
    // means that a request was sent, here the third.
    EXPECT_TRUE(game::activityChat::requestHistory(kDb));
    EXPECT_EQ(sentOf(7200, 5), 3u);
}

TEST_F(ActivityChatWindowTest, APushScrollsDownAfterAnOwnSendOrAtTheBottomElseKeepsThePlace) {
    auto w = openChat();
    reply(7200, 5,
          chat::page(
              {said("一", 1'699'999'000'000), said("二", 1'699'999'100'000), said("三", 1'699'999'200'000)}));
    push(said("四", kNowMs));
    EXPECT_EQ(list(*w)->viewIndex(), 3) << "at the bottom: follows";

    list(*w)->moveTo(*list(*w)->getItem(1));  // the player reads back
    // Row 1 of four is not the bottom and the line is not his own, so neither reason to scroll
    // applies.
    push(said("五", kNowMs + 1));
    EXPECT_EQ(rows(*w).size(), 5u);
    EXPECT_EQ(list(*w)->viewIndex(), 1) << "reading back: the place kept";

    send(*w, "诸位好");
    // The accepted send is marked as his own, and the push that follows uses the mark up. The view
    // stood at row 1, so only the mark explains the jump to row 5.
    reply(7200, 1, {}, 0);
    push(said("诸位好", kNowMs + 2));
    EXPECT_EQ(list(*w)->viewIndex(), 5) << "after the own send: to the end";
    EXPECT_FALSE(w->isMySelfSend);

    list(*w)->moveTo(*list(*w)->getItem(0));
    push(said("六", kNowMs + 3));
    EXPECT_EQ(list(*w)->viewIndex(), 0) << "the flag served once";
}

TEST_F(ActivityChatWindowTest, SendingChecksInOrderAndEveryReplyCodeShows) {
    auto w = openChat();
    reply(7200, 5, chat::page({}));
    EXPECT_TRUE(rows(*w).empty());

    game::gameDataManager->playerInfo.level = 9;
    // The level is checked before the text and leaves the input alone, so nothing typed is lost. A
    // line of nothing but emoji passes the level, is stripped to nothing, and does clear the
    // input.
    send(*w, "大人好");
    EXPECT_EQ(input(*w), "大人好") << "refused for the level: the text stays";
    game::gameDataManager->playerInfo.level = 10;
    send(*w, "🎉🎉");
    EXPECT_EQ(input(*w), "");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"达到10级后才可发言", "发送内容不能为空"}));
    EXPECT_EQ(sentOf(7200, 1), 0u);

    // Emoji are taken out of a mixed line before it is sent: the request below carries only 大人好.
    send(*w, "大人好🎉");
    ASSERT_EQ(sentOf(7200, 1), 1u);
    auto sent = net->fields(*net->findSent(7200, 1));
    // The order of the fields in a send: channel, text, sender id, instance id.
    EXPECT_EQ(sent.ReadShort(), 101);
    EXPECT_EQ(sent.ReadUTF(), "大人好");
    EXPECT_EQ(sent.ReadLong(), 4242);
    EXPECT_EQ(sent.ReadLong(), kDb);

    struct Case {
        const char* what;
        int result;
        std::vector<std::string> toasts;
        bool localRow;
    };
    // The fake mute has to stand last: its line stays held for kDb, and a later case that expects
    // no held line would find it.
    const std::vector<Case> cases = {
        {"refused", 33, {"发言失败，请稍后再试"}, false},
        {"another code: its text", 406, {"VIP等级不足，无法发言"}, false},
        {"a code without a text", 12345, {"未知错误，错误码：12345"}, false},
        {"fake mute", 222, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied so that toasts() gives only what this case showed.
        opened->clear();
        send(*w, "大人好");
        // The reply must carry the id of the latest send to be matched with this case's request.
        host::ByteBuffer r = test::FakeNetwork::replyHead(7200, net->lastUniqueId(), 1, c.result);
        net->deliverNow(r);
        EXPECT_EQ(toasts(), c.toasts);
        const game::ChatList& held = store().getActivityChatData(kDb);
        ASSERT_EQ(held.size(), c.localRow ? 1u : 0u);
        if (!c.localRow) continue;
        // This line is built on the client from the player's own data. It is held under kDb
        // although its own activityDbId is 0, and its area 0 is what puts 0服 before the name.
        EXPECT_EQ(held[0].type, 101);
        EXPECT_EQ(held[0].sendName, "新科状元");
        EXPECT_EQ(held[0].sendPlayerId, 4242);
        EXPECT_EQ(held[0].sendTime, kNowMs);
        EXPECT_EQ(held[0].vip, 5);
        EXPECT_EQ(held[0].activityDbId, 0);
        EXPECT_EQ(held[0].sendServerSortId, 0);
        EXPECT_EQ(rows(*w), (std::vector<std::string>{"大人好"}));
        EXPECT_EQ(test::probeText(*w, "btnName/txtName", list(*w)->getItem(0)->go.get()), "0服  新科状元   ");
        EXPECT_EQ(list(*w)->viewIndex(), 0);
    }

    send(*w, "大人好");
    host::ByteBuffer muted = test::FakeNetwork::replyHead(7200, net->lastUniqueId(), 1, 34);
    // After the head, the mute reply carries the reason and then the end time in seconds. The date
    // helper takes milliseconds, so 1'700'003'600 becomes 1'700'003'600'000, one hour after
    // kNowMs.
    muted.WriteUTF("刷屏");
    muted.WriteInt(1'700'003'600);
    net->deliverNow(muted);
    ASSERT_FALSE(opened->empty());
    EXPECT_EQ(opened->back().key, "uiPopupSingleConfirm");
    EXPECT_EQ(
        std::any_cast<std::string>(opened->back().args.at(0)),
        "刷屏，禁言结束时间：" + game::gameTools::transDateFormat(1'700'003'600'000, "%Y年%m月%d日 %H:%M"));
    // One send for the emoji line, four for the cases and one for the mute make six.
    EXPECT_EQ(sentOf(7200, 1), 6u) << "nothing sent again for a refused line";
}

TEST_F(ActivityChatWindowTest, TheContestChatIsTheActivityChatDressedAsTheCrossServerTab) {
    // Outfit item 30160 carries palace title 5601; 5635 is an item without one.
    loadTable("t_item", R"({"columns": ["n_sid", "n_fashionTitleID"], "rows": [[30160, 5601], [5635, 0]]})");
    // The two windows read titleId differently. The activity chat takes it as a title, so 5635
    // gives 九五至尊 and 30160 nothing. The contest chat looks it up as an item, so 30160 leads
    // through 5601 to 天子, while 5635, whose entry is 0, gives nothing. -1 and 0 give no title in
    // either.
    const std::vector<Line> lines = {
        Line{.type = 101, .text = "甲", .activityDbId = kDb, .titleId = 5635, .serverSort = 3},
        Line{.type = 101, .text = "乙", .activityDbId = kDb, .titleId = 30160, .serverSort = 8},
        Line{.type = 101, .text = "丙", .activityDbId = kDb, .titleId = -1, .serverSort = 8},
        Line{.type = 100, .text = "丁", .activityDbId = kDb, .titleId = 0, .vip = 7, .serverSort = 8},
    };
    const std::string style = "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>%s</outline></gradient>";
    struct Case {
        const char* key;
        const char* tab;
        std::vector<std::string> titles;
        std::string banquetText;
        bool banquetVip;
    };
    // The last line is of type 100: the activity chat underlines it and hides the VIP badge, the
    // contest chat draws it plain with the badge.
    const std::vector<Case> cases = {
        {"UIActivityChat",
         "tabBenfu",
         {game::stringFormat(style, "九五至尊"), "", "", ""},
         "<underline=#FFFFFF>丁</underline>",
         false},
        {"UIJuediChat", "tabKuafu", {"", game::stringFormat(style, "天子"), "", ""}, "丁", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Both windows open on kDb, so lines left from the first would be counted with the four of
        // the second.
        store().initChatMsgData();
        auto w = openChat(c.key);
        ASSERT_TRUE(w);
        for (const char* tab : {"tabBenfu", "tabSystem", "tabKuafu", "tabLianmeng"}) {
            const std::string path = std::string("nodeWindow/nodeTabs/") + tab;
            EXPECT_EQ(shown(*w, path), std::string(tab) == c.tab) << tab;
        }
        EXPECT_EQ(text(*w, std::string("nodeWindow/nodeTabs/") + c.tab + "/txtLabel"), "跨服频道");
        EXPECT_TRUE(shown(*w, std::string("nodeWindow/nodeTabs/") + c.tab + "/imgSelected"));
        EXPECT_FALSE(shown(*w, "nodeWindow/nodeInput/imgHornIcon"));
        EXPECT_FALSE(shown(*w, "nodeWindow/btnBlacklist"));
        EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "活动聊天");
        EXPECT_EQ(text(*w, "nodeWindow/nodeInput/txtLabel"), "发言：");
        EXPECT_EQ(text(*w, "nodeWindow/nodeInput/txtCount"), "0/35");
        reply(7200, 5, chat::page(lines));
        ASSERT_EQ(list(*w)->getItemCount(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            engine::GameObject* row = list(*w)->getItem(i)->go.get();
            EXPECT_EQ(test::probeText(*w, "txtTitle", row), c.titles[i]) << i;
            EXPECT_EQ(test::probeNode(*w, "imgBgTitle", row)->activeSelf(), i == 0) << i;
        }
        engine::GameObject* first = list(*w)->getItem(0)->go.get();
        EXPECT_EQ(test::probeText(*w, "btnName/txtName", first), "3服  李尚书   ");
        // 1000 s are 16 minutes and 40 seconds, and the remainder is cut.
        EXPECT_EQ(test::probeText(*w, "txtTime", first), "16分钟前") << "1000 s old";
        engine::GameObject* banquet = list(*w)->getItem(3)->go.get();
        EXPECT_EQ(test::probeText(*w, "btnText/txtText", banquet), c.banquetText);
        EXPECT_EQ(test::probeNode(*w, "imgVip", banquet)->activeSelf(), c.banquetVip);

        // The name asks for the sender's card and opens it without its block and report buttons.
        ASSERT_TRUE(test::probeTap(*w, "btnName", first));
        auto asked = net->fields(*net->findSent(1800, 47));
        // This id is 2^53 + 1, the first whole number a double cannot hold; passed through one it
        // would come back as 9'007'199'254'740'992.
        EXPECT_EQ(asked.ReadLong(), 9'007'199'254'740'993);
        EXPECT_EQ(asked.ReadInt(), 1);
        close(c.key);
    }
}

TEST_F(ActivityChatWindowTest, PushesAddTheirRowsAndTheListKeepsTheNewestFiveHundred) {
    for (const char* key : {"UIActivityChat", "UIJuediChat"}) {
        SCOPED_TRACE(key);
        store().initChatMsgData();
        auto w = openChat(key);
        ASSERT_TRUE(w);
        reply(7200, 5, chat::page({said("旧话", 1'699'999'000'000)}));
        auto pushLines = [this](int from, int to) {
            for (int i = from; i <= to; ++i) {
                Line line = said(("战报" + std::to_string(i)).c_str(), kNowMs + i);
                // 战报101 becomes the first row after the drop below. Its sender of its own shows
                // whether a reused cell still answers taps for the line it carried earlier.
                if (i == 101) line.playerId = 12;
                push(line);
                push(said("别处", kNowMs + i, kOtherDb));  // another instance's: no row here
            }
        };
        // The line from the page and these 499 fill the list to exactly 500 rows, the most it
        // keeps, before its cells are noted.
        pushLines(1, 499);
        host::UIList& l = *list(*w);
        const std::vector<engine::GameObjectRef> cells = cellsOf(l);
        ASSERT_EQ(cells.size(), 500u);
        // These 101 lines push out 旧话 and 战报1 to 战报100, so the first row left is 战报101.
        pushLines(500, 600);
        std::vector<std::string> newest;
        for (int i = 101; i <= 600; ++i) newest.push_back("战报" + std::to_string(i));
        EXPECT_EQ(rows(*w), newest);
        EXPECT_EQ(l.viewIndex(), 499);
        // The rows of the dropped lines carried the new ones: the same 500 cells, none destroyed.
        expectCellsKept(cells);

        // A tap on the first row reaches the sender of the line it shows.
        ASSERT_TRUE(test::probeTap(*w, "btnName", l.getItem(0)->go.get()));
        EXPECT_EQ(net->fields(*net->findSent(1800, 47)).ReadLong(), 12);

        // A reader who scrolled up keeps the row read while the oldest rows go.
        l.moveTo(*l.getItem(10));
        push(said("又一句", kNowMs + 700));
        // Row 10 showed 战报111. One line dropped from the top makes it row 9, and the view has to
        // move with it.
        EXPECT_EQ(l.viewIndex(), 9);
        EXPECT_EQ(test::probeText(*w, "btnText/txtText", l.getItem(9)->go.get()), "战报111");

        close(key);
    }
}

}  // namespace
