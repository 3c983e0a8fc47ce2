// The chat window against the network double: which tabs an opening offers, a pulled page that
// keeps the reading row, blocked senders' rows and the sender a tap reaches, the send button's
// rules and reply codes in their order, a reopened window that still hears its events, pushes
// that add their rows within the list's bound, the reading row kept while new lines come, and
// the sender's palace title.

#include "chat/ChatTestSupport.h"

#include "client/dataConfig/dataConfigMgr.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/gameData/itemData.h"
#include "client/message/profile/profileMsgs.h"
#include "client/ui/chat/UIChat.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"
#include "shipped/ShippedFiles.h"
#include "support/ShownTexts.h"

#include <algorithm>

namespace {

using chat::Line;
using game::UIChat;

class ChatWindowTest : public chat::ChatTest {
protected:
    ChatWindowTest() {
        useWindowBundles();
        loadLanguage(R"([14578, "系统"], [13404, "喇叭：%s"], [13406, "点击输入聊天内容"],
            [13424, "跨服发言每次消耗一个喇叭"], [30174, "前"], [30176, "，禁言结束时间："], [30177, "发言失败，请稍后再试"],
            [30445, "发送内容不能为空"], [30531, "%Y年%m月%d日 %H:%M"], [30596, "系统频道不能发言"],
            [30599, "发言太快了，请稍后再发"], [10037, "喇叭不足"], [15413, "%s服"], [13420, "已清空屏蔽列表"],
            [13421, "已解除屏蔽"], [6074, "编号："], [11040, "御史大夫"], [11047, "九五至尊"])");
        loadTable("t_global", R"({"columns": ["n_sid", "value"], "rows": [[275, "3,600"],
            [133, "2023-11-01 00:00:00,2023-12-01 00:00:00"]]})");
        loadTable(
            "t_errorcode",
            R"({"columns": ["n_id", "desc"], "rows": [[210, "发言过于频繁"], [406, "VIP等级不足，无法发言"]]})");
        for (const char* key : {"UIChatPlayerInfo", "UIHuoDongPlayerInfo", "uiPopupSingleConfirm"})
            record(key);
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.name = "新科状元";
        p.vipLv = 5;
        p.isAllianceMember = true;
    }

    // Opens the window on a channel (or none) and answers the cross-server check.
    std::shared_ptr<UIChat> openChat(std::optional<int> channel, bool crossOpen) {
        auto w = channel ? open<UIChat>("UIChat", game::makeArgs(*channel)) : open<UIChat>("UIChat");
        reply(1400, 5, [crossOpen](host::ByteBuffer& b) { b.WriteBoolean(crossOpen); });
        return w;
    }
    host::UIList* list(UIChat& w) { return w.getCom<host::UIList>("nodeWindow/listChat"); }
    std::vector<std::string> rows(UIChat& w) {
        std::vector<std::string> out;
        list(w)->loopItems([&](host::UIListItem& item, const std::any&) {
            out.push_back(text(w, "btnText/txtText", item.go.get()));
        });
        return out;
    }
    std::string text(UIChat& w, const std::string& path, engine::GameObject* base = nullptr) {
        return test::probeText(w, path, base);
    }
    void type(UIChat& w, const std::string& s) {
        w.getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->setText(s);
    }
    void send(UIChat& w, const std::string& s) {
        type(w, s);
        tap(w, "nodeWindow/nodeInput/btnSend");
    }
};

TEST_F(ChatWindowTest, TabsFollowMembershipAndTheCrossServerCheck) {
    struct Case {
        const char* what;
        bool member;
        std::optional<int> channel;
        bool crossOpen;
        int shown;
        bool allianceTab, crossTab;
        float allianceX;  // the cross-server tab stands at 75, the alliance tab's own place at 225
    };
    const std::vector<Case> cases = {
        {"alliance asked by a non-member", false, 2, true, 1, false, true, 225},
        {"cross-server asked while closed", true, 102, false, 1, true, false, 75},
        {"cross-server open", true, 102, true, 102, true, true, 225},
        {"no channel: the last one shown", true, std::nullopt, true, 102, true, true, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::gameDataManager->playerInfo.isAllianceMember = c.member;
        auto w = openChat(c.channel, c.crossOpen);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->chatType, c.shown);
        EXPECT_EQ(shown(*w, "nodeWindow/nodeTabs/tabLianmeng"), c.allianceTab);
        EXPECT_EQ(shown(*w, "nodeWindow/nodeTabs/tabKuafu"), c.crossTab);
        EXPECT_FLOAT_EQ(w->getObj("nodeWindow/nodeTabs/tabLianmeng")->position().x, c.allianceX)
            << "the alliance tab closes the cross-server tab's gap";
        close("UIChat");
    }
}

// A finger pulling the list's content down past its top (it rests at 421.6) below 250 shows the
// spinner, turning 5 degrees clockwise a frame; letting go there asks for the next page, letting
// go above it or pulling the system tab asks nothing.
TEST_F(ChatWindowTest, PullingTheListPastTheLineTurnsTheSpinnerAndLettingGoAsksForAPage) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({Line{.text = "一"}}));
    engine::GameObject* spinner = w->getObj("nodeWindow/imgLoading");
    ASSERT_TRUE(spinner);
    EXPECT_FLOAT_EQ(list(*w)->contentY(), 421.6f) << "at its top";
    const auto pull = [&](std::optional<float> y) {
        ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listChat", y), host::InputResult::Done);
    };
    pull(260);
    frame();
    EXPECT_FALSE(spinner->activeSelf()) << "not past the line";
    pull(std::nullopt);
    frame();
    EXPECT_EQ(sentOf(7200, 2), 1u) << "let go above the line: nothing asked";
    EXPECT_FLOAT_EQ(list(*w)->contentY(), 421.6f) << "back at its top";

    pull(100);
    frame();
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_FLOAT_EQ(spinner->rotation().z, -5.0f);
    frame();
    EXPECT_FLOAT_EQ(spinner->rotation().z, -10.0f) << "5 degrees clockwise a frame";
    EXPECT_EQ(sentOf(7200, 2), 1u) << "nothing while held";
    pull(300);
    frame();
    EXPECT_FALSE(spinner->activeSelf()) << "back above the line while held";
    pull(120);
    pull(std::nullopt);
    frame();
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(sentOf(7200, 2), 2u) << "let go below the line: the next page";
    reply(7200, 2, chat::page({}));

    tap(*w, "nodeWindow/nodeTabs/tabSystem");
    ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listSystem", 100.0f), host::InputResult::Done);
    frame();
    EXPECT_FALSE(spinner->activeSelf()) << "the system tab has no pull";
    ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listSystem", std::nullopt), host::InputResult::Done);
    frame();
    EXPECT_EQ(sentOf(7200, 2), 2u);
}

TEST_F(ChatWindowTest, APulledPageKeepsTheReadingRowAndBlockedSendersVanish) {
    auto w = openChat(1, false);
    reply(7200, 2,
          chat::page({Line{.text = "一"}, Line{.name = "王将军", .playerId = 12, .text = "二"},
                      Line{.text = "三"}}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(list(*w)->viewIndex(), 2);

    ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listChat", 100.0f), host::InputResult::Done);
    ASSERT_EQ(host::pull(*w->root(), "nodeWindow/listChat", std::nullopt), host::InputResult::Done);
    frame();
    auto older = net->fields(*net->findSent(7200, 2));
    EXPECT_EQ(older.ReadLong(), 1'699'999'000'000) << "the page before the oldest message held";
    reply(7200, 2,
          chat::page({Line{.sendTime = 1'699'000'000'000, .text = "甲"},
                      Line{.sendTime = 1'699'000'000'001, .text = "乙"}}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"甲", "乙", "一", "二", "三"}));
    EXPECT_EQ(list(*w)->viewIndex(), 1) << "the page's last row, right above what was shown";

    // Blocking the second sender drops its row; a tap on the row after it reaches its own sender.
    game::shieldPlayerData->addShieldPlayerData("12", "王将军");
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"甲", "乙", "一", "三"}));
    push(Line{.name = "赵侍郎", .playerId = 9'007'199'254'740'999, .text = "四"});
    engine::GameObject* last = list(*w)->getItem(4)->go.get();
    ASSERT_TRUE(test::probeTap(*w, "btnName", last));
    auto asked = net->fields(*net->findSent(7600, 1));
    EXPECT_EQ(asked.ReadLong(), 9'007'199'254'740'999);
    reply(7600, 1, [](host::ByteBuffer& b) { chat::writePlayerCard(b, 9'007'199'254'740'999); });
    ASSERT_FALSE(opened->empty());
    ASSERT_EQ(opened->back().key, "UIHuoDongPlayerInfo");
    const auto* card = std::any_cast<game::sc_Activity_ServerServerPlayerGet>(&opened->back().args.at(0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id, 9'007'199'254'740'999);
    EXPECT_EQ(card->power, 9'000'000'000);
    EXPECT_EQ(card->areaid, 7);
    EXPECT_EQ(std::any_cast<bool>(opened->back().args.at(1)), true) << "block and report offered";
}

// The block-list panel pops in with its entries, drops one or all of them (the chat list gets
// the unblocked sender's rows back at once), and pops out before it hides.
TEST_F(ChatWindowTest, TheBlockListPanelPopsInListsItsEntriesAndPopsOut) {
    game::shieldPlayerData->addShieldPlayerData("12", "王将军");
    game::shieldPlayerData->addShieldPlayerData("9007199254740999", "赵侍郎");
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({Line{.text = "一"}, Line{.name = "王将军", .playerId = 12, .text = "二"}}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一"}));
    engine::GameObject* panel = w->getObj("nodeBlack");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf());
    auto entries = [&] {
        std::vector<std::string> out;
        w->getCom<host::UIList>("nodeBlack/list")->loopItems([&](host::UIListItem& item, const std::any&) {
            out.push_back(text(*w, "txtIndex", item.go.get()) + " " + text(*w, "txtName", item.go.get()) + " " +
                          text(*w, "txtId", item.go.get()));
        });
        return out;
    };

    ASSERT_TRUE(tap(*w, "nodeWindow/btnBlacklist"));
    EXPECT_TRUE(panel->activeSelf());
    frame();
    EXPECT_LT(panel->scale().x, 1.0f) << "popping in";
    run(0.3);
    EXPECT_FLOAT_EQ(panel->scale().x, 1.0f);
    EXPECT_EQ(text(*w, "nodeBlack/txtCount"), "2/50");
    EXPECT_EQ(entries(), (std::vector<std::string>{"1 王将军 编号：12", "2 赵侍郎 编号：9007199254740999"}));

    engine::GameObject* first = w->getCom<host::UIList>("nodeBlack/list")->getItem(0)->go.get();
    ASSERT_TRUE(test::probeTap(*w, "btnRemove", first));
    EXPECT_EQ(toasts().back(), "已解除屏蔽");
    EXPECT_EQ(text(*w, "nodeBlack/txtCount"), "1/50");
    EXPECT_EQ(entries(), (std::vector<std::string>{"1 赵侍郎 编号：9007199254740999"}));
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二"})) << "the unblocked sender's row is back";

    ASSERT_TRUE(tap(*w, "nodeBlack/btnClearAll"));
    EXPECT_EQ(toasts().back(), "已清空屏蔽列表");
    EXPECT_EQ(text(*w, "nodeBlack/txtCount"), "0/50");
    EXPECT_TRUE(entries().empty());

    ASSERT_TRUE(tap(*w, "nodeBlack/btnClose"));
    frame();
    EXPECT_TRUE(panel->activeSelf()) << "shown while it pops out";
    run(0.3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二"}));
}

// A cross-server row names the sender's server before the name, its name box fits that line (the
// other channels' boxes keep the template's size), and a tap on the name asks for the card on
// the sender's server.
TEST_F(ChatWindowTest, ACrossServerRowNamesItsServerAndItsNameBoxFitsTheLine) {
    auto w = openChat(102, true);
    reply(7200, 6,
          chat::page({Line{.type = 102, .playerId = 9'007'199'254'740'999, .text = "跨服好", .serverSort = 7}}));
    ASSERT_EQ(rows(*w), (std::vector<std::string>{"跨服好"}));
    engine::GameObject* cell = list(*w)->getItem(0)->go.get();
    EXPECT_EQ(text(*w, "btnName/txtName", cell), "7服  李尚书   ");
    EXPECT_EQ(text(*w, "txtServer", cell), "") << "the server stands in the name line";
    EXPECT_FLOAT_EQ(cell->find("btnName")->size().x, 240.0f) << "ten characters of size 24";

    ASSERT_TRUE(test::probeTap(*w, "btnName", cell));
    auto asked = net->fields(*net->findSent(1800, 47));
    EXPECT_EQ(asked.ReadLong(), 9'007'199'254'740'999);
    EXPECT_EQ(asked.ReadInt(), 1) << "the sender's server id";

    const engine::Vec2 plain = w->getObj("nodeWindow/listChat/View/Content/nodePrefab/btnName")->size();
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeTabs/tabBenfu"));
    reply(7200, 2, chat::page({Line{.text = "本服好"}}));
    ASSERT_EQ(rows(*w), (std::vector<std::string>{"本服好"}));
    cell = list(*w)->getItem(0)->go.get();
    EXPECT_EQ(text(*w, "btnName/txtName", cell), "李尚书");
    EXPECT_EQ(cell->find("btnName")->size(), plain) << "an own-server row keeps the template's box";
}

TEST_F(ChatWindowTest, SendingChecksInOrderAndHandlesEveryReplyCode) {
    auto w = openChat(1, true);
    reply(7200, 2, chat::page({}));
    const std::string longText = "一二三四五六七八九十一二三四五六七八九十";  // 20 characters

    // System tab (its input row hidden): refused before anything else.
    tap(*w, "nodeWindow/nodeTabs/tabSystem");
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeInput"));
    type(*w, "大人好");
    w->onSendBtnClick();
    // Gate: VIP 2 and 500 recharged stay out; 600 recharged pass.
    tap(*w, "nodeWindow/nodeTabs/tabBenfu");
    game::gameDataManager->playerInfo.vipLv = 2;
    game::gameDataManager->playerInfo.states[12006] = 500;
    send(*w, "大人好");
    game::gameDataManager->playerInfo.states[12006] = 600;
    send(*w, "🎉🎉");      // only emoji: empty after the filter, and the interval has started
    send(*w, "大人好");  // within 5 s
    EXPECT_EQ(w->getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->text(), "大人好")
        << "a refusal in the interval keeps the text";
    EXPECT_EQ(toasts(), (std::vector<std::string>{"系统频道不能发言", "VIP等级不足，无法发言",
                                                  "发送内容不能为空", "发言太快了，请稍后再发"}));
    EXPECT_EQ(sentOf(7200, 1), 0u);

    run(5.2);
    send(*w, longText);
    ASSERT_EQ(sentOf(7200, 1), 1u);
    reply(7200, 1, {}, 0);
    run(5.2);
    send(*w, longText);  // a repeat: shown here only
    EXPECT_EQ(sentOf(7200, 1), 1u);
    EXPECT_EQ(rows(*w), (std::vector<std::string>{longText}));
    EXPECT_EQ(game::chatData->chatMsgData.rubbishChat.size(), 2u);

    // Cross-server without a horn.
    tap(*w, "nodeWindow/nodeTabs/tabKuafu");
    reply(7200, 6, chat::page({}));
    run(5.2);
    send(*w, "跨服的朋友好");
    EXPECT_EQ(toasts().back(), "喇叭不足");
}

TEST_F(ChatWindowTest, SendRepliesShowTheirTextsAndAFakeMuteShowsTheLineLocally) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({}));
    struct Case {
        const char* what;
        int result;
        std::vector<std::string> toasts;
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        {"refused", 33, {"发言失败，请稍后再试"}, 0},
        {"too often", 210, {"发言过于频繁"}, 0},
        {"too low", 406, {"VIP等级不足，无法发言"}, 0},
        {"fake mute", 222, {}, 1},
        {"unknown code: nothing", 5, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened->clear();
        game::chatData->getBenfuChatMsgData().clear();
        run(5.2);
        send(*w, "大人好");
        // The reply head and result only: 33 carries nothing after its result.
        host::ByteBuffer r = test::FakeNetwork::replyHead(7200, net->lastUniqueId(), 1, c.result);
        net->deliverNow(r);
        EXPECT_EQ(toasts(), c.toasts);
        const game::ChatList& own = game::chatData->getBenfuChatMsgData();
        ASSERT_EQ(own.size(), c.rows);
        if (c.rows) {
            EXPECT_EQ(own[0].sendName, "新科状元");
            EXPECT_EQ(own[0].sendPlayerId, 4242);
            EXPECT_EQ(own[0].sendTime, 1'700'000'000'000);
            EXPECT_EQ(rows(*w), (std::vector<std::string>{"大人好"}));
        }
    }

    // 34: the reason and the end of the mute.
    run(5.2);
    send(*w, "大人好");
    EXPECT_EQ(deliverMuted(), "刷屏，禁言结束时间：" +
                                  game::gameTools::transDateFormat(1'700'003'600'000, "%Y年%m月%d日 %H:%M"));
}

TEST_F(ChatWindowTest, TheInputTakesThirtyFiveCharacters) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({}));
    std::string thirtySix;
    for (int i = 0; i < 36; ++i) thirtySix += "字";
    type(*w, thirtySix);
    const std::string kept = w->getCom<engine::InputField>("nodeWindow/nodeInput/inputChat")->text();
    EXPECT_EQ(game::gameTools::getStringWordNum(kept), 35u);
    EXPECT_EQ(text(*w, "nodeWindow/nodeInput/txtCount"), "35/35");
}

TEST_F(ChatWindowTest, AReopenedWindowStillHearsPushesAndClosedCards) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({Line{.text = "一"}, Line{.text = "二"}}));
    close("UIChat");
    w = openChat(std::nullopt, false);
    reply(7200, 2, chat::page({}));
    ASSERT_EQ(rows(*w), (std::vector<std::string>{"一", "二"}));

    push(Line{.text = "重开之后"});
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"一", "二", "重开之后"}));
    // A player card closed: the list is drawn again, at its end.
    list(*w)->moveTo(*list(*w)->getItem(0));
    game::eventMgr->broadcastEvent(game::EventType::ChatRefresh);
    EXPECT_EQ(list(*w)->viewIndex(), 2);
}

TEST_F(ChatWindowTest, PushesAddTheirRowsAndTheListKeepsTheNewestFiveHundred) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({Line{.text = "旧话"}}));
    auto pushLines = [this](int from, int to) {
        for (int i = from; i <= to; ++i) {
            Line line{.text = "快报" + std::to_string(i)};
            if (i == 101) line.playerId = 12;
            push(line);
        }
    };
    pushLines(1, 499);
    std::vector<engine::GameObjectRef> cells;
    list(*w)->loopItems([&](host::UIListItem& item, const std::any&) { cells.push_back(item.go); });
    ASSERT_EQ(cells.size(), 500u);
    pushLines(500, 600);
    std::vector<std::string> newest;
    for (int i = 101; i <= 600; ++i) newest.push_back("快报" + std::to_string(i));
    EXPECT_EQ(rows(*w), newest);
    EXPECT_EQ(list(*w)->viewIndex(), 499);
    // The rows of the dropped lines carried the new ones: the same 500 cells, none destroyed.
    frame();
    EXPECT_TRUE(
        std::all_of(cells.begin(), cells.end(), [](const engine::GameObjectRef& c) { return c.alive(); }));
    EXPECT_EQ(engine::frameLoop->pendingDestroys(), 0u);

    // A tap on the first row reaches the sender of the line it shows.
    ASSERT_TRUE(test::probeTap(*w, "btnName", list(*w)->getItem(0)->go.get()));
    auto asked = net->fields(*net->findSent(7600, 1));
    EXPECT_EQ(asked.ReadLong(), 12);
}

// The system tab: a reader scrolled up is left alone; back at the last row, the next line brings
// every line missed and is followed.
TEST_F(ChatWindowTest, TheSystemTabIsLeftAloneWhileTheReaderIsScrolledUp) {
    auto w = openChat(5, false);
    host::UIList& l = *w->getCom<host::UIList>("nodeWindow/listSystem");
    for (const char* t : {"一", "二", "三"}) push(Line{.type = 5, .text = t});
    ASSERT_EQ(l.getItemCount(), 3u);
    l.moveTo(*l.getItem(0));
    push(Line{.type = 5, .text = "四"});
    EXPECT_EQ(l.getItemCount(), 3u) << "scrolled up: the rows are not touched";
    EXPECT_EQ(l.viewIndex(), 0);
    l.moveTo(*l.getItem(2));
    push(Line{.type = 5, .text = "五"});
    ASSERT_EQ(l.getItemCount(), 5u);
    EXPECT_EQ(text(*w, "btnText/txtText", l.getItem(3)->go.get()), "四");
    EXPECT_EQ(text(*w, "btnText/txtText", l.getItem(4)->go.get()), "五");
    EXPECT_EQ(l.viewIndex(), 4) << "at the last row: followed";
}

TEST_F(ChatWindowTest, NewLinesAreFollowedFromTheLastRowAndTheReadingRowIsKeptOtherwise) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({Line{.text = "一"}, Line{.text = "二"}, Line{.text = "三"}}));
    host::UIList& l = *list(*w);
    auto inView = [&] {
        return text(*w, "btnText/txtText", l.getItem(static_cast<std::size_t>(l.viewIndex()))->go.get());
    };

    push(Line{.text = "四"});
    EXPECT_EQ(l.viewIndex(), 3) << "at the last row: followed";
    l.moveTo(*l.getItem(1));
    push(Line{.text = "五"});
    EXPECT_EQ(l.viewIndex(), 1) << "scrolled up: the reading row stays";
    EXPECT_EQ(inView(), "二");

    // At the bound the oldest rows go: the row read moves up with them.
    for (int i = 0; i < 495; ++i) push(Line{.text = "填"});
    ASSERT_EQ(l.getItemCount(), 500u);
    l.moveTo(*l.getItem(10));
    const std::string read = inView();
    push(Line{.text = "又一句"});
    EXPECT_EQ(l.viewIndex(), 9);
    EXPECT_EQ(inView(), read);

    // The player's own line is followed from anywhere.
    run(5.2);
    send(*w, "我的话");
    reply(7200, 1, {}, 0);
    push(Line{.name = "新科状元", .playerId = 4242, .text = "我的话"});
    EXPECT_EQ(l.viewIndex(), 499);
    EXPECT_EQ(inView(), "我的话");
}

TEST_F(ChatWindowTest, ARowShowsTheSendersPalaceTitle) {
    auto w = openChat(1, false);
    reply(7200, 2, chat::page({}));
    struct Case {
        const char* what;
        std::int32_t titleId;
        std::string title;
        bool special = false;  // the highest title's background
    };
    const std::vector<Case> cases = {
        {"the outfit of a palace title", 5601,
         "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>御史大夫</outline></gradient>"},
        {"the highest title", 5635,
         "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>九五至尊</outline></gradient>", true},
        {"no title", 0, ""},
        {"below zero", -1, ""},
        {"an item without a title", 1, ""},
        {"an item the tables do not know", 99'999'999, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        push(Line{.text = c.what, .titleId = c.titleId});
        engine::GameObject* last = list(*w)->getItem(list(*w)->getItemCount() - 1)->go.get();
        EXPECT_EQ(text(*w, "btnText/txtText", last), c.what);
        EXPECT_EQ(text(*w, "txtTitle", last), c.title);
        EXPECT_EQ(last->find("imgBgTitle")->activeSelf(), c.special);
        EXPECT_EQ(last->find("imgBg")->activeSelf(), !c.special);
    }
    EXPECT_TRUE(logged("title item 99999999 has no t_item row"));
}

// On the shipped texts every text the window shows has its words: the title and the input's label
// among them (the activity chat on the same prefab writes its own).
TEST_F(ChatWindowTest, EveryShownTextHasItsWords) {
    ASSERT_TRUE(game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config"));
    auto w = openChat(1, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)), "");
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "聊天");
    EXPECT_EQ(text(*w, "nodeWindow/nodeInput/txtLabel"), "发言：");
}

}  // namespace
