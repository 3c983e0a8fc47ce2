// The ranking windows on the shipped prefabs and texts: the chooser's gates and doors (deaf while
// the doors move, never calling back once closed), the server rankings' tabs, worship controls,
// own lines and rows (powers whole, chapters by name), the cross-server rankings' tabs, tips and
// rows (powers in hundred-millions), the rank kinds a worship names, and the worship popup's
// award sequence with its deaf backdrop and its costume.

#include "chat/ChatTestSupport.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"

#include "client/common/EAwardType.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/rank/UIKuafuPaihangbang.h"
#include "client/ui/rank/UIPaihangbang.h"
#include "client/ui/rank/UIPaihangbangfenlei.h"
#include "client/ui/rank/UIPaihangbangmobai.h"
#include "platform/host/UIList.h"

namespace {

using game::UIKuafuPaihangbang;
using game::UIPaihangbang;
using game::UIPaihangbangfenlei;
using game::UIPaihangbangmobai;

// This is 2^53 + 1, the first whole number that a double cannot hold: it would turn into 2^53.
// Player ids count up from here, so an id that passes through a double is caught by the requests
// checked below.
constexpr std::int64_t kBig = 9'007'199'254'740'993;

// What the tests vary in a ranking row. The value is 64 bits wide because powers go beyond 32
// bits; in the stage ranking it is the wave.
struct Row {
    std::string name;
    std::int64_t value = 0;
};

// Builds the writer for a 1400/1 reply. A rankcount of -1 is a player who is not ranked, and a
// worship of 1 means that today's choice is used up, so the window shows the mark and no button.
// Everything is captured by value, so temporaries may be passed in.
std::function<void(host::ByteBuffer&)> serverRanking(std::int32_t rankcount, std::vector<Row> rows,
                                                     std::int16_t worship) {
    return [=](host::ByteBuffer& b) {
        b.WriteInt(rankcount);
        b.WriteShort(static_cast<std::int16_t>(rows.size()));
        std::int64_t id = kBig;
        for (const Row& r : rows) {
            b.WriteLong(id++);
            b.WriteUTF(r.name);
            b.WriteInt(1);
            b.WriteLong(r.value);
        }
        b.WriteShort(worship);
    };
}

// The writer for a 1400/3 reply. Unlike the server ranking it names the player's own area ahead of
// the rows, and each row carries both a server id and an area.
std::function<void(host::ByteBuffer&)> crossPlayers(std::int32_t rankcount, std::vector<Row> rows,
                                                    std::int16_t worship) {
    return [=](host::ByteBuffer& b) {
        b.WriteInt(rankcount);
        b.WriteInt(3);  // own area
        b.WriteShort(static_cast<std::int16_t>(rows.size()));
        // Starts 40 above the ids of the server ranking, so that with these short lists no player
        // of one ranking shares an id with a player of the other.
        std::int64_t id = kBig + 40;
        for (const Row& r : rows) {
            b.WriteLong(id++);
            b.WriteUTF(r.name);
            b.WriteInt(9);
            // Server id and area differ on purpose. The row must show the area, 8服, while the
            // request for a player's card must carry the server id, 27; equal numbers would hide a
            // mix-up.
            b.WriteInt(27);  // server id
            b.WriteInt(8);   // area
            b.WriteLong(r.value);
        }
        b.WriteShort(worship);
    };
}

// The writer for a 1400/4 reply with a single alliance. The alliance named before the count is the
// player's own; the one in the list has level 5, 28 of 30 members and a power of 9'876'543'210,
// which the row shows as 98.765亿.
std::function<void(host::ByteBuffer&)> crossAlliances(std::int32_t rankcount, std::int16_t worship) {
    return [=](host::ByteBuffer& b) {
        b.WriteInt(rankcount);
        b.WriteInt(3);
        b.WriteUTF("江南烟雨阁");
        b.WriteShort(1);
        b.WriteUTF("天下第一盟");
        b.WriteInt(5);
        b.WriteUTF("孙盟主");
        b.WriteInt(11);
        b.WriteInt(28);
        b.WriteInt(30);
        b.WriteLong(9'876'543'210);
        b.WriteShort(worship);
    };
}

// The writer for a 1400/2 reply. Of its fields the tests vary the outfit of the one worshipped,
// where -1 stands for none, and the amount of the award.
std::function<void(host::ByteBuffer&)> worshipReply(std::int64_t clothe, std::int32_t gold) {
    return [=](host::ByteBuffer& b) {
        b.WriteUTF("李尚书");
        b.WriteUTF("head002");
        b.WriteInt(1);
        b.WriteLong(clothe);
        b.WriteInt(gold);
        b.WriteInt(0);
    };
}

const std::vector<Row> kThree = {{"李尚书", 123'456'789}, {"王将军", 98'765'432}, {"钱御史", 5'000'000}};

class RankWindowsTest : public chat::ChatTest {
protected:
    RankWindowsTest() {
        useWindowBundles();
        // Windows that the rankings open on their way but that are not tested here: the player's
        // card and the award popup.
        for (const char* key : {"UIHuoDongPlayerInfo", "uiPopupIconAward"}) record(key);
        game::gameDataManager->playerInfo.name = "欧阳修";
        // Above the 32-bit range, which ends at 4'294'967'295 even without a sign, so the player's
        // own line shows whether the power is kept whole.
        game::gameDataManager->playerInfo.power = 12'345'678'901;
    }

    std::shared_ptr<UIPaihangbangfenlei> chooser(bool crossOpen = true) {
        return open<UIPaihangbangfenlei>("UIPaihangbangfenlei", game::makeArgs(crossOpen));
    }
    // The chooser, its own-server gate tapped and answered, the doors open and the window in.
    std::shared_ptr<UIPaihangbang> serverRankings(const std::function<void(host::ByteBuffer&)>& first) {
        auto c = chooser();
        // A null return tells the caller that the chooser or its gate was not there; the tests
        // assert on the result before they use it.
        if (!c || !tap(*c, "nodeBenfu/btnGate")) return nullptr;
        reply(1400, 1, first);
        // Long enough for the whole way in: the ranking opens about 2 s after the reply, as the
        // doors finish, and has scaled in by 2.4 s. With less time the lists would not scroll yet
        // and the gates would still be deaf.
        run(2.4);
        return game::uiMgr->getUIAs<UIPaihangbang>("UIPaihangbang");
    }
    // The same way in through the other gate: its request is 1400/3, so the answer has to come
    // from crossPlayers().
    std::shared_ptr<UIKuafuPaihangbang> crossRankings(const std::function<void(host::ByteBuffer&)>& first) {
        auto c = chooser();
        if (!c || !tap(*c, "nodeKuafu/btnGate")) return nullptr;
        reply(1400, 3, first);
        run(2.4);
        return game::uiMgr->getUIAs<UIKuafuPaihangbang>("UIKuafuPaihangbang");
    }
    // Gives null, with a failure recorded, both for a list that is not there and for a row beyond
    // its end. Callers that need the row for a tap have to check it.
    host::UIListItem* row(game::UIBase& w, const std::string& list, std::size_t i) {
        auto* l = w.getCom<host::UIList>(list);
        host::UIListItem* item = l ? l->getItem(i) : nullptr;
        EXPECT_NE(item, nullptr) << list << " row " << i;
        return item;
    }
    std::string rowText(game::UIBase& w, const std::string& list, std::size_t i, const std::string& path) {
        host::UIListItem* item = row(w, list, i);
        return item ? test::probeText(w, path, item->go.get()) : std::string();
    }
    // Reads the kind from a worship request, its first field and a short. One must have been sent
    // before the call.
    std::int16_t sentRankKind() { return net->fields(*net->findSent(1400, 2)).ReadShort(); }
};

TEST_F(RankWindowsTest, GatesAreDeafWhileTheDoorsOpenAndWhileTheyClose) {
    auto c = chooser();
    ASSERT_TRUE(c);
    ASSERT_TRUE(tap(*c, "nodeBenfu/btnGate"));
    EXPECT_EQ(net->fields(*net->findSent(1400, 1)).ReadShort(), 0) << "power first";
    reply(1400, 1, serverRanking(-1, kThree, 0));
    EXPECT_FALSE(shown(*c, "nodeBenfu/btnGate"));

    // 1.9 s after the reply the doors are still moving: the other gate ignores the tap and no
    // ranking is open yet. The next step, to 2.1 s, passes the moment at which it opens.
    run(1.9);
    tap(*c, "nodeKuafu/btnGate");
    EXPECT_EQ(sentOf(1400, 3), 0u) << "doors opening";
    EXPECT_FALSE(isOpen("UIPaihangbang"));
    run(0.2);
    ASSERT_TRUE(isOpen("UIPaihangbang")) << "opens as the doors finish";
    tap(*c, "nodeKuafu/btnGate");
    EXPECT_EQ(sentOf(1400, 3), 0u) << "still scaling in";
    // Now 2.4 s after the reply: the scaling in is over and the chooser drops its flag.
    run(0.3);
    EXPECT_FALSE(c->animating);

    auto w = game::uiMgr->getUIAs<UIPaihangbang>("UIPaihangbang");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnClose"));
    run(0.3);
    EXPECT_FALSE(isOpen("UIPaihangbang"));
    // 1.1 s after the tap on close. The ranking itself was gone after 0.3 s, but the doors are
    // still on their way back, so the gates stay deaf for longer than the window is open.
    run(0.8);
    tap(*c, "nodeKuafu/btnGate");
    EXPECT_EQ(sentOf(1400, 3), 0u) << "doors closing";
    EXPECT_FALSE(shown(*c, "nodeBenfu/btnGate"));
    run(0.3);
    EXPECT_TRUE(shown(*c, "nodeBenfu/btnGate")) << "the gate's button pops back";
    ASSERT_TRUE(tap(*c, "nodeKuafu/btnGate"));
    // Four taps on this gate in the whole test and one request: the three made during a movement
    // are dropped, not kept for later.
    EXPECT_EQ(sentOf(1400, 3), 1u);
}

TEST_F(RankWindowsTest, TheListsScrollOnlyOnceTheRankingHasScaledIn) {
    struct Case {
        const char* gate;
        int command;
        const char* key;
        std::vector<std::string> lists;
    } cases[] = {
        {"nodeBenfu/btnGate", 1, "UIPaihangbang", {"nodeWindow/list"}},
        {"nodeKuafu/btnGate", 3, "UIKuafuPaihangbang", {"nodeWindow/listPlayer", "nodeWindow/listAlliance"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto chooserWindow = chooser();
        ASSERT_TRUE(chooserWindow);
        ASSERT_TRUE(tap(*chooserWindow, c.gate));
        if (c.command == 1)
            reply(1400, 1, serverRanking(-1, kThree, 0));
        else
            reply(1400, 3, crossPlayers(0, kThree, 0));
        // 2.1 s after the reply falls between the opening of the ranking and the end of its
        // scaling, the stretch in which the lists must hold still.
        run(2.1);
        auto w = game::uiMgr->getUIAs<game::UIBase>(c.key);
        ASSERT_TRUE(w && w->isOpen());
        for (const std::string& list : c.lists) {
            auto* l = w->getCom<host::UIList>(list);
            ASSERT_NE(l, nullptr) << list;
            // Both cross-server lists are checked, the hidden alliance list too, so a change of
            // tab cannot bring up a list that was left locked or unlocked by mistake.
            EXPECT_FALSE(l->scrollable) << list << " while the window scales in";
        }
        run(0.3);
        for (const std::string& list : c.lists) EXPECT_TRUE(w->getCom<host::UIList>(list)->scrollable) << list;
        game::uiMgr->closeUIConfig(c.key);
        game::uiMgr->closeUIConfig("UIPaihangbangfenlei");
        // Lets the closing movements run out, so the next case does not meet a chooser that is
        // still busy.
        run(1.5);
    }
}

TEST_F(RankWindowsTest, AChooserClosedWhileItsDoorsOpenOpensNothingAndIsNotCalledBack) {
    auto c = chooser();
    ASSERT_TRUE(tap(*c, "nodeBenfu/btnGate"));
    reply(1400, 1, serverRanking(-1, kThree, 0));
    // In the middle of the doors' movement, which takes about 2 s. The further 2 s after the close
    // go well past the moment at which the ranking would have opened.
    run(1.0);
    close("UIPaihangbangfenlei");
    run(2.0);
    EXPECT_FALSE(isOpen("UIPaihangbang")) << "no ranking behind a closed chooser";

    // Opened again, it listens at once.
    c = chooser();
    // The chooser was closed while it was deaf. This tap must get through, so opening has to clear
    // that state and not rely on the interrupted movement to do it.
    ASSERT_TRUE(tap(*c, "nodeBenfu/btnGate"));
    reply(1400, 1, serverRanking(-1, kThree, 0));
    run(2.4);
    auto w = game::uiMgr->getUIAs<UIPaihangbang>("UIPaihangbang");
    ASSERT_TRUE(w && w->isOpen());
    // The chooser goes while the ranking is open: the ranking closes without a chooser to call.
    game::uiMgr->closeUIConfig("UIPaihangbangfenlei");
    run(0.5);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnClose"));
    run(1.5);
    EXPECT_FALSE(isOpen("UIPaihangbang"));
    // The close of the ranking normally reports back to the chooser. With that gone, it must
    // neither fail nor bring the chooser back.
    EXPECT_FALSE(isOpen("UIPaihangbangfenlei"));
}

TEST_F(RankWindowsTest, AClosedCrossServerGateIsMaskedAndOnlyTells) {
    auto c = chooser(false);
    EXPECT_TRUE(shown(*c, "nodeKuafu/imgMask"));
    // The mask covers the gate without taking its button away: the tap arrives, sends nothing and
    // gives a toast.
    ASSERT_TRUE(tap(*c, "nodeKuafu/btnGate"));
    EXPECT_EQ(sentOf(1400, 3), 0u);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"跨服排行榜暂未开启"}));
    close("UIPaihangbangfenlei");
    // The opening argument is applied afresh each time, so the mask of the earlier opening must
    // not stay on.
    c = chooser(true);
    EXPECT_FALSE(shown(*c, "nodeKuafu/imgMask"));
}

TEST_F(RankWindowsTest, WorshipButtonMarkAndOwnRankFollowTheReply) {
    struct Case {
        const char* what;
        std::int32_t rankcount;
        std::vector<Row> rows;
        std::int16_t worship;
        // The button needs both rows and a worship of 0, since there is nobody to worship in an
        // empty ranking. The mark follows the worship flag alone and shows over an empty list too.
        bool button, mark;
        const char* rankLine;
    };
    // The rank line follows rankcount and not the rows: -1 gives 未上榜, while 0 is shown as the
    // number 0. The cross-server ranking treats 0 differently: there it brings up the tip.
    const std::vector<Case> cases = {
        {"empty, may worship", -1, {}, 0, false, false, "我的排名：未上榜"},
        {"empty, worshipped", 0, {}, 1, false, true, "我的排名：0"},
        {"rows, may worship", 2, kThree, 0, true, false, "我的排名：2"},
        {"rows, worshipped", -1, kThree, 1, false, true, "我的排名：未上榜"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto w = serverRankings(serverRanking(k.rankcount, k.rows, k.worship));
        ASSERT_TRUE(w && w->isOpen());
        EXPECT_EQ(shown(*w, "nodeWindow/btnMobai"), k.button);
        EXPECT_EQ(shown(*w, "nodeWindow/imgMobaied"), k.mark);
        EXPECT_EQ(text(*w, "nodeWindow/txtMyRank"), k.rankLine);
        EXPECT_EQ(w->getCom<host::UIList>("nodeWindow/list")->getItemCount(), k.rows.size());
        close("UIPaihangbang");
        // The chooser is closed as well, because serverRankings() opens it anew for each case.
        close("UIPaihangbangfenlei");
    }
}

TEST_F(RankWindowsTest, PowersShowWholeAtHomeAndInHundredMillionsAcrossServers) {
    const std::vector<Row> rows = {
        {"李尚书", 123'456'789}, {"王将军", 12'345'678'901}, {"钱御史", 99}, {"赵侍郎", 7}};
    auto w = serverRankings(serverRanking(-1, rows, 0));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtValueHead"), "势力");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyValue"), "我的势力：12345678901");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyName"), "名字：欧阳修");
    // The first row and the second have their own colours, wrapped round the value as rich-text
    // tags; the fourth is plain text, so it is compared without tags.
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 0, "txtValue"), "<color=#FF4B4B>123456789</color>");
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 1, "txtValue"), "<color=#F9D568>12345678901</color>");
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 0, "btnName/txtName"), "<color=#FF4B4B>李尚书</color>");
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 3, "btnName/txtName"), "赵侍郎");
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 3, "txtRank"), "4");
    host::UIListItem* first = row(*w, "nodeWindow/list", 0);
    host::UIListItem* fourth = row(*w, "nodeWindow/list", 3);
    ASSERT_TRUE(first && fourth);
    EXPECT_EQ(first->go->find("imgRank")->getComponent<engine::Image>()->sprite, "com_paihang001");
    // The first place shows a picture for its rank. From the fourth on the picture is off and the
    // number stands in its place.
    EXPECT_FALSE(fourth->go->find("imgRank")->activeSelf());
    close("UIPaihangbang");
    close("UIPaihangbangfenlei");

    auto k = crossRankings(crossPlayers(4, rows, 0));
    ASSERT_TRUE(k);
    // The power is divided by 100'000'000 and cut to three decimals, not rounded: 123'456'789 is
    // 1.23456789 and shows as 1.234, where rounding would give 1.235. In the same way
    // 12'345'678'901 shows as 123.456.
    EXPECT_EQ(rowText(*k, "nodeWindow/listPlayer", 0, "txtPower"), "<color=#FF4B4B>1.234亿</color>");
    EXPECT_EQ(rowText(*k, "nodeWindow/listPlayer", 1, "txtPower"), "<color=#F9D568>123.456亿</color>");
    // A power as small as 7 is written as it is, without the unit; in hundred-millions it would
    // read as zero.
    EXPECT_EQ(rowText(*k, "nodeWindow/listPlayer", 3, "txtPower"), "7");
    EXPECT_EQ(rowText(*k, "nodeWindow/listPlayer", 3, "txtServer"), "8服");
}

TEST_F(RankWindowsTest, StageRowsNameTheirChapterAndAWaveWithoutARowShowsNone) {
    // The player's own stage comes from the game data and not from the reply, which names no rank
    // here. Wave 10111 belongs to the chapter whose name is text 12101.
    game::gameDataManager->setGuanqiaData([] {
        game::GuanqiaInfo g;
        g.guanQiaSid = 10111;
        return g;
    }());
    auto w = serverRankings(serverRanking(-1, kThree, 0));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnGuanqia"));
    EXPECT_EQ(net->fields(*net->findSent(1400, 1)).ReadShort(), 1);
    // Must come before the reply: building the row for wave 99'999 logs an error, and the test
    // expects it, as the logged() check at the end shows.
    allowError("no chapter");
    reply(1400, 1, serverRanking(-1, {{"李尚书", 10111}, {"王将军", 99'999}}, 0));
    // Tab numbers and request kinds do not agree: the stage ranking is tab 2 but was asked for
    // with kind 1.
    EXPECT_EQ(w->selectedTab, 2);
    EXPECT_EQ(text(*w, "nodeWindow/txtValueHead"), "关卡");
    const std::string chapter = game::lang(12101);
    // A missing text comes back as a string that starts with "key is nil". Without this check the
    // comparisons below could pass with that same message on both sides.
    ASSERT_NE(chapter.rfind("key is nil", 0), 0u) << "the shipped chapter name";
    EXPECT_EQ(text(*w, "nodeWindow/txtMyValue"), "我的关卡：" + chapter);
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 0, "txtValue"), "<color=#FF4B4B>" + chapter + "</color>");
    // The colour tags stay round an empty value: the row is kept and only the chapter name is
    // missing.
    EXPECT_EQ(rowText(*w, "nodeWindow/list", 1, "txtValue"), "<color=#F9D568></color>");
    EXPECT_TRUE(logged("stage wave 99999 names no chapter"));

    // A refused tab request leaves the stage ranking on show.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnQinmidu"));
    // The last argument makes this an error reply. The tab and the heading change when the data
    // arrives, not at the tap, so a refusal leaves both as they were.
    reply(1400, 1, {}, 9989);
    EXPECT_EQ(w->selectedTab, 2);
    EXPECT_EQ(text(*w, "nodeWindow/txtValueHead"), "关卡");
}

TEST_F(RankWindowsTest, AWorshipNamesTheKindOfTheRankingOnShow) {
    struct Case {
        const char* what;
        const char* tab;  // "" for the tab opened first
        int kind;
    };
    for (const Case& k :
         std::vector<Case>{{"power", "", 0}, {"stage", "btnGuanqia", 1}, {"intimacy", "btnQinmidu", 2}}) {
        SCOPED_TRACE(k.what);
        auto w = serverRankings(serverRanking(-1, kThree, 0));
        ASSERT_TRUE(w);
        // An empty tab name stands for the power ranking, which serverRankings() already shows, so
        // no tab is tapped.
        if (*k.tab) {
            ASSERT_TRUE(tap(*w, std::string("nodeWindow/") + k.tab));
            reply(1400, 1, serverRanking(-1, kThree, 0));
        }
        ASSERT_TRUE(tap(*w, "nodeWindow/btnMobai"));
        EXPECT_EQ(sentRankKind(), k.kind);
        // The reply to the worship does two things: it swaps the button for the mark in the
        // ranking and opens the popup, which is looked up a frame later.
        reply(1400, 2, worshipReply(-1, 16000));
        frame();
        EXPECT_FALSE(shown(*w, "nodeWindow/btnMobai"));
        EXPECT_TRUE(shown(*w, "nodeWindow/imgMobaied"));
        auto popup = game::uiMgr->getUIAs<UIPaihangbangmobai>("UIPaihangbangmobai");
        ASSERT_TRUE(popup && popup->isOpen());
        EXPECT_FALSE(popup->isKuafu);
        // The popup's award takes about 2.3 s to run through; closing comes after it, so the next
        // case does not start amid its steps.
        run(2.5);
        close("UIPaihangbangmobai");
        close("UIPaihangbang");
        close("UIPaihangbangfenlei");
    }

    auto w = crossRankings(crossPlayers(0, kThree, 0));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnMobai"));
    // The same command serves both windows, and the kind tells them apart: 0 to 2 for the server's
    // rankings, 6 for players and 7 for alliances across servers.
    EXPECT_EQ(sentRankKind(), 6);
    reply(1400, 2, worshipReply(-1, 5000));
    frame();
    EXPECT_FALSE(shown(*w, "nodeWindow/btnMobai"));
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMobaied"));
    auto popup = game::uiMgr->getUIAs<UIPaihangbangmobai>("UIPaihangbangmobai");
    ASSERT_TRUE(popup && popup->isOpen());
    EXPECT_TRUE(popup->isKuafu);
    run(2.5);
    close("UIPaihangbangmobai");

    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabAlliance"));
    // The worship of 0 in this reply brings the button back although the players' ranking was just
    // worshipped: each ranking keeps its own state.
    reply(1400, 4, crossAlliances(0, 0));
    EXPECT_EQ(w->index, 1);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnMobai"));
    EXPECT_EQ(sentRankKind(), 7);
}

TEST_F(RankWindowsTest, CrossServerOwnLinesOrTheTip) {
    // A rank of 0 is off the list here, so the tip replaces the player's own lines. The worship of
    // 1 hides the button even though there are rows.
    auto w = crossRankings(crossPlayers(0, kThree, 1));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "跨服排行榜");
    EXPECT_EQ(text(*w, "nodeWindow/btnMobai/txt"), "膜拜");
    EXPECT_TRUE(shown(*w, "nodeWindow/txtNoRank"));
    EXPECT_EQ(text(*w, "nodeWindow/txtNoRank"), "大人暂未上榜，继续努力吧");
    EXPECT_FALSE(shown(*w, "nodeWindow/txtMyRank"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnMobai"));
    EXPECT_TRUE(shown(*w, "nodeWindow/imgMobaied"));

    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabAlliance"));
    // For alliances the test gives -1 as the rank, and the tip then speaks of the alliance and not
    // of the player.
    reply(1400, 4, crossAlliances(-1, 0));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeHead"));
    EXPECT_TRUE(shown(*w, "nodeWindow/listAlliance"));
    EXPECT_EQ(text(*w, "nodeWindow/txtNoRank"), "大人的联盟暂未上榜");
    EXPECT_TRUE(shown(*w, "nodeWindow/btnMobai"));
    EXPECT_EQ(rowText(*w, "nodeWindow/listAlliance", 0, "txtName"),
              "<color=#FF4B4B>天下第一盟（Lv:5）</color>");
    EXPECT_EQ(rowText(*w, "nodeWindow/listAlliance", 0, "txtLeader"), "<color=#FF4B4B>盟主：孙盟主</color>");
    EXPECT_EQ(rowText(*w, "nodeWindow/listAlliance", 0, "txtPower"), "<color=#FF4B4B>势力：98.765亿</color>");
    EXPECT_EQ(rowText(*w, "nodeWindow/listAlliance", 0, "txtMembers"), "<color=#FF4B4B>成员：28/30</color>");

    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabPlayer"));
    // Ranked, but with an empty list: the tip goes and the own lines return, filled from the
    // reply. The area in 区服：3服 is the own area that crossPlayers() writes before the rows.
    reply(1400, 3, crossPlayers(5, {}, 0));
    EXPECT_EQ(w->index, 0);
    EXPECT_FALSE(shown(*w, "nodeWindow/txtNoRank"));
    EXPECT_EQ(text(*w, "nodeWindow/txtMyName"), "我的名字：欧阳修");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyRank"), "我的排名：5");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyServer"), "区服：3服");
    EXPECT_FALSE(shown(*w, "nodeWindow/btnMobai")) << "an empty list offers no worship";
    EXPECT_FALSE(shown(*w, "nodeWindow/imgMobaied"));
}

TEST_F(RankWindowsTest, ARowsNameOpensThatPlayersCard) {
    auto w = serverRankings(serverRanking(-1, kThree, 0));
    ASSERT_TRUE(w);
    host::UIListItem* second = row(*w, "nodeWindow/list", 1);
    ASSERT_TRUE(second && test::probeTap(*w, "btnName", second->go.get()));
    // Row 1 must ask for the second id, kBig + 1. This shows that the tap uses the player of its
    // own row and that the id arrives whole.
    EXPECT_EQ(net->fields(*net->findSent(7600, 1)).ReadLong(), kBig + 1);
    close("UIPaihangbang");
    close("UIPaihangbangfenlei");

    auto k = crossRankings(crossPlayers(0, kThree, 0));
    ASSERT_TRUE(k);
    host::UIListItem* first = row(*k, "nodeWindow/listPlayer", 0);
    ASSERT_TRUE(first && test::probeTap(*k, "btnName", first->go.get()));
    // A player of another server is asked for with a different command that also needs the server
    // id. 27 is that id; the 8 shown in the row is the area.
    host::ByteBuffer f = net->fields(*net->findSent(1800, 47));
    EXPECT_EQ(f.ReadLong(), kBig + 40);
    EXPECT_EQ(f.ReadInt(), 27);
}

TEST_F(RankWindowsTest, TheWorshipPopupsBackdropIsDeafUntilItsAwardHasShown) {
    struct Case {
        const char* what;
        bool kuafu;
        std::int64_t clothe;
        int awardKind;
        const char* icon;
        const char* body;
    };
    // The window kind decides the award, gold at home and experience across servers, although the
    // amount comes from the reply's gold field in both. An outfit of -1 and one that names no item
    // both fall back to the default body; the second is also logged.
    const std::vector<Case> cases = {
        {"server, no outfit", false, -1, game::EAwardType::Gold, "com_ziyuan004", "clothes_zhujue_guanzhi01"},
        {"cross-server, outfit", true, 5601, game::EAwardType::Exp, "com_ziyuan005", "fashion_title5601"},
        {"an outfit without an item", false, 99'999, game::EAwardType::Gold, "com_ziyuan004",
         "clothes_zhujue_guanzhi01"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The queue is shared by the cases. Without clearing it, front() below could still be the
        // award of the case before.
        game::iconAwardQueue->cache.clear();
        // Inside the loop this name hides the fixture's reply(). No network is needed: the struct
        // goes to the popup directly as its opening argument.
        game::sc_Rank_Worship reply;
        reply.name = "李尚书";
        reply.head = "head002";
        reply.level = 1;
        reply.clothe = k.clothe;
        reply.gold = 16000;
        auto p = open<UIPaihangbangmobai>("UIPaihangbangmobai", game::makeArgs(reply, k.kuafu));
        ASSERT_TRUE(p);
        EXPECT_EQ(text(*p, "nodeWindow/txtName"), "李尚书");
        EXPECT_EQ(sprite(*p, "nodeWindow/imgBody"), k.body);
        EXPECT_EQ(sprite(*p, "nodeWindow/imgIcon"), k.icon);
        EXPECT_FALSE(shown(*p, "nodeWindow/nodeBubble"));
        EXPECT_FALSE(shown(*p, "nodeWindow/txtGold"));
        run(0.6);
        EXPECT_TRUE(shown(*p, "nodeWindow/nodeBubble"));
        // The result of this tap is left aside: the backdrop is deaf, and what counts is that the
        // popup is still open afterwards.
        tap(*p, "imgMask");
        EXPECT_TRUE(isOpen("UIPaihangbangmobai"));
        // 1.9 s in: the amount is on show and the award is in the queue, but the backdrop goes on
        // ignoring taps for a moment longer.
        run(1.3);
        EXPECT_TRUE(shown(*p, "nodeWindow/txtGold"));
        EXPECT_EQ(text(*p, "nodeWindow/txtGold"), "+16000");
        ASSERT_FALSE(game::iconAwardQueue->cache.empty());
        EXPECT_EQ(game::iconAwardQueue->cache.front().type, k.awardKind);
        EXPECT_EQ(game::iconAwardQueue->cache.front().num, 16000);
        tap(*p, "imgMask");
        EXPECT_TRUE(isOpen("UIPaihangbangmobai")) << "1.9 s in";
        run(0.3);
        tap(*p, "imgMask");
        EXPECT_TRUE(isOpen("UIPaihangbangmobai")) << "2.2 s in";
        // The last deaf check is at 2.2 s and the tap that must work at 2.3 s, so a change to the
        // popup's timing of a tenth of a second can upset this test.
        run(0.1);
        ASSERT_TRUE(tap(*p, "imgMask"));
        run(0.5);
        EXPECT_FALSE(isOpen("UIPaihangbangmobai"));
    }
    EXPECT_TRUE(logged("outfit 99999 names no item"));
}

}  // namespace
