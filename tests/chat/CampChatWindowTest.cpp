// The camp war's chat window against the network double: the pages each tab asks for and where a
// page leaves the view, one page a channel at a time, the camp rows' labels, blocked senders and
// the cards taps open, the camp tab drawn again on each selection, and sending: the level gate,
// the input, the repeat check and every reply code.

#include "chat/ChatTestSupport.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoChat.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

namespace {

using chat::Line;
using game::UIDWzhengduoChat;

// The id is 2^53 + 9, an odd number that a double cannot hold: passed through one it would come
// back as 9'007'199'254'741'000, so a tap would ask for another player.
constexpr std::int64_t kCampSender = 9'007'199'254'741'001;

Line campLine(std::string text, std::int64_t camp, std::int64_t sendTime = 1'699'999'000'000,
              std::string name = "赵校尉", std::int64_t id = kCampSender) {
    // A camp line carries its camp number in activityDbId, and the row's 【】 label is found from
    // it. titleId -1 leaves the title empty.
    return Line{.type = 104,
                .name = std::move(name),
                .playerId = id,
                .sendTime = sendTime,
                .text = std::move(text),
                .activityDbId = camp,
                .titleId = -1};
}

// Of the 7200 commands, 2 is the own server's page, 7 the camp's page and 1 a send. Tests that
// start with openCamp() find the camp page asked for but unanswered and deliver it themselves with
// reply(7200, 7, ...). The list helpers read the camp list unless given another path.
class CampChatWindowTest : public chat::ChatTest {
protected:
    CampChatWindowTest() {
        useWindowBundles();
        loadLanguage(R"([14578, "系统"], [13406, "点击输入聊天内容"], [16615, "阵营"], [30174, "前"],
            [30176, "，禁言结束时间："], [30177, "发言失败，请稍后再试"], [30445, "发送内容不能为空"],
            [30531, "%Y年%m月%d日 %H:%M"], [30595, "等级达到20级后才能发言"],
            [16315, "未参加群雄逐鹿，无法在阵营频道发言"], [91700, "青龙营"], [91701, "白虎营"],
            [11047, "九五至尊"], [13420, "已清空屏蔽列表"], [13421, "已解除屏蔽"], [6074, "编号："])");
        // Entry 126 pairs a camp with a language id: 1 with 91700, 青龙营, and 2 with 91701, 白虎营.
        // Camp 3 has no pair, so its rows show a bare name.
        loadTable("t_global", R"({"columns": ["n_sid", "value"], "rows": [[126, "1,91700,2,91701"],
            [133, "2023-11-01 00:00:00,2023-12-01 00:00:00"]]})");
        loadTable("t_errorcode", R"({"columns": ["n_id", "desc"], "rows": [[210, "发言过于频繁"]]})");
        for (const char* key : {"UIHuoDongPlayerInfo", "uiPopupSingleConfirm"}) record(key);
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.name = "新科状元";
        // The lowest level that may speak; 19 is refused.
        p.level = 20;
        // The tables are loaded before init(), and the camp is set after it, so init() cannot
        // replace the 1. The player's own local line takes its camp label from this value.
        game::dwzhengduoData->init();
        game::dwzhengduoData->campID = 1;
    }

    // The window opens on the own-server tab and asks for that page at once, which is answered
    // empty here. Tapping the camp tab then asks for the camp page, but only while no camp line is
    // held.
    std::shared_ptr<UIDWzhengduoChat> openCamp() {
        auto w = open<UIDWzhengduoChat>("UIDWzhengduoChat");
        reply(7200, 2, chat::page({}));  // the own-server page of the opening
        tap(*w, "nodeWindow/nodeTabs/tabKuafu");
        return w;
    }
    static host::UIList* list(UIDWzhengduoChat& w, const char* path = "nodeWindow/listCamp") {
        return w.getCom<host::UIList>(path);
    }
    // field picks the node that is read in a row, so the same walk gives the texts or the sender
    // names.
    std::vector<std::string> rows(UIDWzhengduoChat& w, const char* field = "btnText/txtText",
                                  const char* path = "nodeWindow/listCamp") {
        std::vector<std::string> out;
        list(w, path)->loopItems([&](host::UIListItem& item, const std::any&) {
            out.push_back(test::probeText(w, field, item.go.get()));
        });
        return out;
    }
    // Returns -1 when nothing was asked; the times expected here are positive, so a missing ask
    // fails the comparison instead of stopping the test.
    std::int64_t askedBefore(int command) {
        const auto at = net->findSent(7200, command);
        if (!at) return -1;
        auto f = net->fields(*at);
        return f.ReadLong();
    }
    // Fills the input without sending, so that a test can look at the text as the input kept it.
    void type(UIDWzhengduoChat& w, const std::string& s) {
        w.getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->setText(s);
    }
    void send(UIDWzhengduoChat& w, const std::string& s) {
        type(w, s);
        tap(w, "nodeWindow/nodeInput/btnSend");
    }
    std::string input(UIDWzhengduoChat& w) {
        return w.getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->text();
    }
};

TEST_F(CampChatWindowTest, EachTabAsksItsPageBeforeNowAndAPageAnchorsNearTheTop) {
    // The clock is a double in seconds. The ask carries whole milliseconds with the rest cut off:
    // .9876 gives 987, not 988.
    game::gameDataManager->serverTime = 1'700'000'000.9876;
    auto w = open<UIDWzhengduoChat>("UIDWzhengduoChat");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chatType, 1);
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTabs/tabSystem"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTabs/tabLianmeng"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeTabs/tabKuafu/txtLabel"), "阵营");
    EXPECT_EQ(text(*w, "nodeWindow/txtTip"), "点击输入聊天内容");
    EXPECT_EQ(askedBefore(2), 1'700'000'000'987);
    reply(7200, 2, chat::page({Line{.text = "本服一"}}));
    EXPECT_EQ(rows(*w, "btnText/txtText", "nodeWindow/listChat"), (std::vector<std::string>{"本服一"}));

    // The camp list is empty: the first selection asks before now.
    tap(*w, "nodeWindow/nodeTabs/tabKuafu");
    EXPECT_EQ(w->chatType, 104);
    EXPECT_EQ(askedBefore(7), 1'700'000'000'987);
    // A pull while that page is on its way asks nothing more.
    w->pullHistory();
    EXPECT_EQ(sentOf(7200, 7), 1u);
    reply(7200, 7, chat::page({campLine("三", 1, 30), campLine("四", 2, 40), campLine("五", 1, 50)}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"三", "四", "五"}));
    // Nothing was shown before, so the page lands on its last row: 3 - 0 - 1 = 2.
    EXPECT_EQ(list(*w)->viewIndex(), 2);

    // The pull on the camp tab's own list: past the line the spinner turns; letting go asks.
    engine::GameObject* spinner = w->getObj("nodeWindow/imgLoading");
    // The pull has two halves. Holding the list at 120 only shows the spinner and turns it, by 5
    // degrees in this frame; letting go, given as nullopt, hides it again and sends the request.
    ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listCamp", 120.0f), host::InputResult::Done);
    frame();
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_FLOAT_EQ(spinner->rotation().z, -5.0f);
    ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listCamp", std::nullopt), host::InputResult::Done);
    frame();
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(sentOf(7200, 7), 2u);
    // Once lines are held, the ask goes by the oldest of them, sent at 30, and no longer by the
    // clock.
    EXPECT_EQ(askedBefore(7), 30) << "before the oldest camp line held";
    reply(7200, 7, chat::page({campLine("一", 1, 10), campLine("二", 2, 20)}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二", "三", "四", "五"}));
    // Five rows less the three shown before less 1 gives 1, the row of 二.
    EXPECT_EQ(list(*w)->viewIndex(), 1) << "the page's last row, above the rows shown before";
    // An empty page leaves the rows, at row 1 again.
    w->pullHistory();
    reply(7200, 7, chat::page({}));
    // The same sum would give 5 - 5 - 1 = -1 for an empty page, so the row is lifted to 1.
    EXPECT_EQ(rows(*w).size(), 5u);
    EXPECT_EQ(list(*w)->viewIndex(), 1);
    // A refused camp page shows the common failure text.
    w->pullHistory();
    reply(7200, 7, {}, 210);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"发言过于频繁"}));
}

TEST_F(CampChatWindowTest, CampMessagesAlreadyPushedAreShownWithoutAPage) {
    auto w = open<UIDWzhengduoChat>("UIDWzhengduoChat");
    reply(7200, 2, chat::page({}));
    // The line arrives while the own-server tab is open and still goes into the camp list. The tab
    // then finds that list filled and has no reason to ask.
    push(campLine("城下见", 2));
    tap(*w, "nodeWindow/nodeTabs/tabKuafu");
    EXPECT_EQ(sentOf(7200, 7), 0u);
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"城下见"}));
}

TEST_F(CampChatWindowTest, AReopenedWindowStillHearsPushesAndClosedCards) {
    openCamp();
    reply(7200, 7, chat::page({campLine("一", 1, 30)}));
    close("UIDWzhengduoChat");
    // 104 as the argument opens straight on the camp tab, and the line held from the first window
    // is drawn without a new page.
    auto w = open<UIDWzhengduoChat>("UIDWzhengduoChat", game::makeArgs(104));
    ASSERT_TRUE(w);
    ASSERT_EQ(rows(*w), (std::vector<std::string>{"一"}));

    push(campLine("重开之后", 2));
    // The push adds exactly one row in the second window.
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "重开之后"}));
    // A player card closed: the list is drawn again, at its end.
    list(*w)->moveTo(*list(*w)->getItem(0));
    game::eventMgr->broadcastEvent(game::EventType::ChatRefresh);
    // The redraw leaves row 0, where the view was just put, for the last of the two rows.
    EXPECT_EQ(list(*w)->viewIndex(), 1);
}

TEST_F(CampChatWindowTest, CampRowsCarryTheCampBlockedSendersVanishAndTapsReachTheirSender) {
    auto w = openCamp();
    // In this window 5635 is taken as a title directly. A title also swaps the row's plain
    // background for the titled one, checked on this row below.
    Line titled = campLine("白虎营在此", 2, 20, "钱都尉", 77);
    titled.titleId = 5635;
    reply(7200, 7,
          chat::page({campLine("随我取城", 1, 10), titled, campLine("无营之人", 3, 30, "孙参将", 78),
                      campLine("再会", 1, 40, "周先锋", kCampSender + 1)}));
    EXPECT_EQ(rows(*w, "btnName/txtName"), (std::vector<std::string>{"【青龙营】赵校尉", "【白虎营】钱都尉",
                                                                     "孙参将", "【青龙营】周先锋"}));
    engine::GameObject* second = list(*w)->getItem(1)->go.get();
    EXPECT_EQ(test::probeText(*w, "txtTitle", second),
              "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>九五至尊</outline></gradient>");
    EXPECT_TRUE(second->find("imgBgTitle")->activeSelf());
    EXPECT_FALSE(second->find("imgBg")->activeSelf());
    EXPECT_EQ(test::probeText(*w, "txtTitle", list(*w)->getItem(0)->go.get()), "");
    EXPECT_EQ(test::probeText(*w, "txtServer", second), "");

    // Blocking the second and third senders drops their rows; the row after them reaches its own.
    game::shieldPlayerData->addShieldPlayerData("77", "钱都尉");
    game::shieldPlayerData->addShieldPlayerData("78", "孙参将");
    // The rows follow the block at once, without a reply or a new selection of the tab, and 再会
    // moves up from row 3 to row 1.
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"随我取城", "再会"}));
    // Row 1 showed sender 77 before the block, so the tap has to go by the line the row shows now.
    ASSERT_TRUE(test::probeTap(*w, "btnName", list(*w)->getItem(1)->go.get()));
    EXPECT_EQ(net->fields(*net->findSent(7600, 1)).ReadLong(), kCampSender + 1);
    // The tap only asks for the card; the card window is opened when the answer comes.
    reply(7600, 1, [](host::ByteBuffer& b) { chat::writePlayerCard(b, kCampSender + 1); });
    ASSERT_FALSE(opened->empty());
    ASSERT_EQ(opened->back().key, "UIHuoDongPlayerInfo");
    EXPECT_EQ(std::any_cast<bool>(opened->back().args.at(1)), false) << "no block or report from the camp";

    // Lines pushed while the own-server tab shows appear when the camp tab is selected again,
    // and a tap on a redrawn row still reaches its sender.
    tap(*w, "nodeWindow/nodeTabs/tabBenfu");
    push(campLine("援军已到", 1, 50, "李将军", 79));
    tap(*w, "nodeWindow/nodeTabs/tabKuafu");
    // No page is delivered for this selection: the two visible lines were held already and the
    // third came with the push.
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"随我取城", "再会", "援军已到"}));
    ASSERT_TRUE(test::probeTap(*w, "btnName", list(*w)->getItem(2)->go.get()));
    EXPECT_EQ(net->fields(*net->findSent(7600, 1)).ReadLong(), 79);
}

TEST_F(CampChatWindowTest, TheBlockListPopsInListsItsPlayersAndPopsOutBeforeItHides) {
    auto w = openCamp();
    reply(7200, 7, chat::page({campLine("随我取城", 1, 10)}));
    // None of the three wrote the line on screen, so blocking them must leave that row in place.
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"77", "钱都尉"}, {"78", "孙参将"}, {"79", "李将军"}})
        game::shieldPlayerData->addShieldPlayerData(id, name);
    engine::GameObject* panel = w->getObj("nodeBlack");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf());

    ASSERT_TRUE(tap(*w, "nodeWindow/btnBlacklist"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->scale().x, 0.0f) << "the panel pops in from nothing";
    // Fifteen frames carry the scale from 0 to 1. Right after the tap the panel is already active
    // but has no size yet.
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_FLOAT_EQ(panel->scale().x, 1.0f);
    EXPECT_EQ(test::probeText(*w, "nodeBlack/txtCount"), "3/50");
    std::vector<std::string> shown;
    w->getCom<host::UIList>("nodeBlack/list")->loopItems([&](host::UIListItem& item, const std::any&) {
        shown.push_back(test::probeText(*w, "txtIndex", item.go.get()) + " " +
                        test::probeText(*w, "txtName", item.go.get()) + " " +
                        test::probeText(*w, "txtId", item.go.get()));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1 钱都尉 编号：77", "2 孙参将 编号：78", "3 李将军 编号：79"}));

    ASSERT_TRUE(tap(*w, "nodeBlack/btnClose"));
    // The panel may be switched off only when the pop-out has played, so it is still active right
    // after the tap and hidden after the frames below.
    EXPECT_TRUE(panel->activeSelf()) << "it pops out first";
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"随我取城"}));
}

TEST_F(CampChatWindowTest, SendingKeepsTheGateAndTheRepeatRule) {
    auto w = openCamp();
    reply(7200, 7, chat::page({}));
    game::gameDataManager->playerInfo.level = 19;
    // The level comes before the check for empty text, and a refusal here does not touch the
    // input.
    send(*w, "出征");
    EXPECT_EQ(input(*w), "出征") << "below level 20 the text stays";
    game::gameDataManager->playerInfo.level = 20;
    send(*w, "");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"等级达到20级后才能发言", "发送内容不能为空"}));
    EXPECT_EQ(sentOf(7200, 1), 0u);

    std::string thirtySix;
    // 36 characters go in and 35 stay. The limit counts characters, not bytes: 字 takes three bytes
    // in UTF-8, so the 35 that are kept make 105 bytes.
    for (int i = 0; i < 36; ++i) thirtySix += "字";
    type(*w, thirtySix);
    EXPECT_EQ(game::gameTools::getStringWordNum(input(*w)), 35u);
    EXPECT_EQ(text(*w, "nodeWindow/nodeInput/txtCount"), "35/35");

    // 19 characters are sent every time; 20 once, then shown to the sender alone.
    const std::string nineteen = "一二三四五六七八九十一二三四五六七八九";
    const std::string twenty = nineteen + "十";
    // The repeat rule starts at 20 characters. The shorter line goes out twice, the longer one
    // once, and its second try is drawn locally instead. That makes three sends but a single row,
    // because an accepted line appears only with its push and none is delivered here.
    for (const std::string& t : {nineteen, nineteen, twenty, twenty}) {
        const std::size_t before = sentOf(7200, 1);
        send(*w, t);
        // Only a line that went out has a request waiting; the repeat that was held back must not
        // be given a reply.
        if (sentOf(7200, 1) > before) reply(7200, 1, {}, 0);
    }
    EXPECT_EQ(sentOf(7200, 1), 3u);
    auto sent = net->fields(*net->findSent(7200, 1));
    // The fields are channel, text and sender id, then a last number that is 0 for the camp
    // channel.
    EXPECT_EQ(sent.ReadShort(), 104);
    EXPECT_EQ(sent.ReadUTF(), twenty);
    EXPECT_EQ(sent.ReadLong(), 4242);
    EXPECT_EQ(sent.ReadLong(), 0);
    EXPECT_EQ(rows(*w), (std::vector<std::string>{twenty}));
    EXPECT_EQ(rows(*w, "btnName/txtName"), (std::vector<std::string>{"【青龙营】新科状元"}));
    EXPECT_EQ(input(*w), "");
}

TEST_F(CampChatWindowTest, EveryReplyCodeShowsWhatItMeans) {
    auto w = openCamp();
    reply(7200, 7, chat::page({}));
    struct Case {
        const char* what;
        int result;
        std::vector<std::string> toasts;
        std::size_t localRows;
        bool ownSend;
    };
    // Code 0 adds no row, as the accepted line comes with its push, but it sets the own-send mark.
    // 33 and 36 have fixed texts, 210 takes its text from t_errorcode, and 5, which is not in that
    // table, shows nothing. 222 draws the line for the sender and gives no hint of the mute.
    const std::vector<Case> cases = {
        {"sent", 0, {}, 0, true},
        {"refused", 33, {"发言失败，请稍后再试"}, 0, false},
        {"too often", 210, {"发言过于频繁"}, 0, false},
        {"not in the war", 36, {"未参加群雄逐鹿，无法在阵营频道发言"}, 0, false},
        {"unknown code: nothing", 5, {}, 0, false},
        {"fake mute: the sender alone sees it", 222, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened->clear();
        // An accepted send leaves the mark set until its push comes, and a fake mute leaves a row.
        // Both are reset so that a case sees only its own effects.
        game::chatData->getDWzhengduoChatMsgData().clear();
        w->isMySlefSend = false;
        // Two characters are far below the 20 at which repeats are held back, so the same text can
        // be sent in every round.
        send(*w, "攻城");
        net->deliverNow(test::FakeNetwork::replyHead(7200, net->lastUniqueId(), 1, c.result));
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(w->isMySlefSend, c.ownSend);
        EXPECT_EQ(game::chatData->getDWzhengduoChatMsgData().size(), c.localRows);
        EXPECT_EQ(rows(*w).size(), c.localRows);
    }
    // 34: the reason and the end of the mute.
    send(*w, "攻城");
    EXPECT_EQ(deliverMuted(), "刷屏，禁言结束时间：" +
                                  game::gameTools::transDateFormat(1'700'003'600'000, "%Y年%m月%d日 %H:%M"));

    // The accepted line comes back as the push and the list follows it to the end.
    send(*w, "随我来");
    reply(7200, 1, {}, 0);
    push(campLine("随我来", 1, 1'700'000'000'000, "新科状元", 4242));
    // The reply sets the mark and the push takes it back, so the next line from another player
    // does not pull the view down.
    EXPECT_FALSE(w->isMySlefSend);
    EXPECT_EQ(rows(*w).back(), "随我来");
    // The fake-muted line of the last case is still held, so the end of the list is not row 0.
    EXPECT_EQ(list(*w)->viewIndex(), static_cast<int>(list(*w)->getItemCount()) - 1);
}

TEST_F(CampChatWindowTest, PushesAddTheirRowsAndEachListKeepsTheNewestFiveHundred) {
    struct Case {
        const char* what;
        const char* path;
        int channel;
    };
    const std::vector<Case> cases = {{"own server", "nodeWindow/listChat", 1},
                                     {"camp", "nodeWindow/listCamp", 104}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is shared by both cases, so it is emptied first to make the row counts below
        // exact.
        store().initChatMsgData();
        auto w = open<UIDWzhengduoChat>("UIDWzhengduoChat", game::makeArgs(c.channel));
        ASSERT_TRUE(w);
        const Line old = c.channel == 1 ? Line{.text = "旧话"} : campLine("旧话", 1, 10);
        // The page command goes with the tab: 2 for the own server, 7 for the camp. A reply to the
        // other one would leave the opening's ask unanswered.
        reply(7200, c.channel == 1 ? 2 : 7, chat::page({old}));
        auto pushLines = [&](int from, int to) {
            for (int i = from; i <= to; ++i) {
                const std::string said = "军报" + std::to_string(i);
                const std::int64_t id = i == 101 ? 12 : kCampSender;
                push(c.channel == 1 ? Line{.playerId = id, .text = said}
                                    : campLine(said, 1, 1'699'999'000'000 + i, "赵校尉", id));
            }
        };
        // One line from the page and 499 pushes make 500 rows, the most a list keeps.
        pushLines(1, 499);
        host::UIList& l = *list(*w, c.path);
        const std::vector<engine::GameObjectRef> cells = cellsOf(l);
        ASSERT_EQ(cells.size(), 500u);
        // 101 further lines push out 旧话 and 军报1 to 军报100, so 军报101 is first and 军报600 last.
        pushLines(500, 600);
        std::vector<std::string> newest;
        for (int i = 101; i <= 600; ++i) newest.push_back("军报" + std::to_string(i));
        EXPECT_EQ(rows(*w, "btnText/txtText", c.path), newest);
        EXPECT_EQ(l.viewIndex(), 499);
        // The rows of the dropped lines carried the new ones: the same 500 cells, none destroyed.
        expectCellsKept(cells);

        // A tap on the first row reaches the sender of the line it shows.
        ASSERT_TRUE(test::probeTap(*w, "btnName", l.getItem(0)->go.get()));
        EXPECT_EQ(net->fields(*net->findSent(7600, 1)).ReadLong(), 12);

        // A reader who scrolled up keeps the row read while the oldest rows go.
        l.moveTo(*l.getItem(10));
        push(c.channel == 1 ? Line{.text = "又一句"} : campLine("又一句", 2));
        // The row read was number 10, 军报111. With one line gone from the top it is number 9, and
        // the view follows it instead of staying at 10.
        EXPECT_EQ(l.viewIndex(), 9);
        EXPECT_EQ(test::probeText(*w, "btnText/txtText", l.getItem(9)->go.get()), "军报111");

        close("UIDWzhengduoChat");
    }
}

}  // namespace
