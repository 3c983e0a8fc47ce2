// The cross-server rank rush window and the contest list on their shipped prefabs: two servers of
// five leading players; the sides, marks and tips over the state and the winner; the redraw that
// draws on the rank info it asked for; the own row and claim button without a rank; the shared
// tier titles; claims and the red flag; the arena's gate; the list's rows over states, their
// countdowns written once a second, the rows that survive a new activity list, and entering.
#include "chat/ChatTestSupport.h"
#include "estate/EstateTestSupport.h"
#include "items/ItemRecordSamples.h"

#include "client/common/EventType.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/common/eventManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/juedi/juediData.h"
#include "client/ui/Activities/kfZhengba/UIKuaFuZhengBaList.h"
#include "client/ui/Activities/kuafuchongbang/UIKuafuChongBang.h"
#include "client/ui/popup/popupArgs.h"

namespace {

// 2^53 + 1, which a double cannot hold: an id that passed through one on its way would come back
// one lower, and the checks that read kDb back would fail.
constexpr std::int64_t kDb = 9'007'199'254'740'993LL;
constexpr std::int64_t kStartMs = 1'798'243'200'000LL;  // 2026-12-26 00:00 UTC
// Server time is in seconds while the activity times are in milliseconds, hence kStartMs divided
// by 1000 here before the hour is added.
constexpr double kNow = 1'798'243'200.0 + 3600;         // an hour in

struct Server {
    std::int32_t areaid = 0;
    std::int64_t value = 0;
};

// The defaults describe a ranked, qualified player whose area 1 trails area 2, the named winner,
// so a test sets just the fields it is about. Both totals are above the 32-bit range.
struct RankInfo {
    std::int32_t rank = 3;
    std::int32_t winareaid = 2;
    std::int16_t state = 0;
    std::int16_t qualified = 1;
    std::vector<Server> servers = {{1, 8'800'000'000LL}, {2, 9'100'000'000LL}};
};

// Five leading players of servers 11 (area 1, the own) and 12 (area 2).
std::function<void(host::ByteBuffer&)> rankInfoReply(const RankInfo& r) {
    // The info is captured by value, because callers pass temporaries such as RankInfo{} and the
    // writer may run after they are gone. The writes follow the order in which the message is
    // read, so a field moved here shifts all that come after it.
    return [r](host::ByteBuffer& b) {
        b.WriteLong(kDb);
        b.WriteInt(r.rank);
        b.WriteLong(6'000'000'000LL);
        b.WriteInt(11);
        b.WriteInt(1);
        b.WriteInt(r.winareaid);
        b.WriteShort(r.state);
        b.WriteLong(0);
        b.WriteShort(r.qualified);
        const struct {
            std::int64_t id;
            const char* name;
            std::int32_t server;
        } players[] = {{101, "李尚书", 12},
                       {102, "王侍郎", 11},
                       {103, "赵御史", 12},
                       {104, "孙主簿", 11},
                       {105, "周县令", 11}};
        // The count goes ahead of the rows and must match the length of the array above; with a
        // different number the reader would take row bytes for the server list or the other way
        // round.
        b.WriteShort(5);
        std::int64_t value = 3'000'000'000LL;
        for (const auto& p : players) {
            b.WriteLong(p.id);
            b.WriteUTF(p.name);
            b.WriteInt(p.server);
            // The area follows from the server number: 12 gives area 2 and 11 gives area 1.
            b.WriteInt(p.server - 10);
            b.WriteLong(value);
            b.WriteBoolean(false);
            // Each place scores 100 million less than the one before, so the fifth row holds 3.0 -
            // 4 x 0.1 = 2.6 billion, the figure the row test expects.
            value -= 100'000'000;
        }
        b.WriteShort(static_cast<std::int16_t>(r.servers.size()));
        for (const Server& s : r.servers) {
            b.WriteInt(s.areaid);
            b.WriteLong(s.value);
        }
    };
}

// Places start to end, both included, share one prize, which is a row id of t_prize. The fixture
// loads rows 7 and 1.
struct Tier {
    std::int32_t start, end, prize;
};
// Builds the tiers reply: the claim state of the personal tab, that of the server tab, then both
// tier lists, each led by its count. The tests use state 2 for a tab whose award can be claimed.
std::function<void(host::ByteBuffer&)> tiersReply(
    std::int16_t playerstate, std::int16_t serverstate,
    std::vector<Tier> players = {{1, 1, 7}, {2, 2, 1}, {3, 3, 1}, {4, 10, 99}},
    std::vector<Tier> servers = {{1, 1, 7}, {2, 2, 1}}) {
    // Capturing by copy matters for the loop below: the two addresses it takes are those of the
    // closure's own vectors, not of parameters that end with the outer call.
    return [=](host::ByteBuffer& b) {
        b.WriteShort(playerstate);
        b.WriteShort(serverstate);
        for (const std::vector<Tier>* list : {&players, &servers}) {
            b.WriteShort(static_cast<std::int16_t>(list->size()));
            for (const Tier& t : *list) {
                b.WriteInt(t.start);
                b.WriteInt(t.end);
                b.WriteInt(t.prize);
            }
        }
    };
}

// Settling comes two hours after the start and the end 26 hours after it. At kNow, one hour in,
// that leaves 01:00:00 to the settling and 25:00:00 to the end. The countdown is separate and in
// seconds: 1200 reads 00:20:00.
game::p_rank_activity entry(std::int32_t sid, std::int16_t state, double countdown = 1200) {
    game::p_rank_activity e;
    e.sid = sid;
    e.startTime = kStartMs;
    e.accountTime = kStartMs + 2 * 3'600'000LL;
    e.endTime = kStartMs + 26 * 3'600'000LL;
    e.curState = state;
    e.countdown = countdown;
    return e;
}

// Gives the whole rich text of a side's name, so a comparison checks both gradient colours and
// their order along with the words.
std::string grad(const char* from, const char* to, const std::string& text) {
    return std::string("<gradient=") + from + "," + to + "><outline=2,1,#44150F>" + text +
           "</outline></gradient>";
}

// Sets up the store, tables and clock shared by the rank rush tests and the list tests, with one
// running 1202 entry. openRush plays the part of the contest list, so a test can start at the open
// window.
class KuafuWindows : public estatetest::WindowTest {
protected:
    KuafuWindows() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/kuafuchongbang/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        // The tests look up opens of the windows named here through opens() and lastOpened(),
        // which read the recorded key and arguments.
        for (const char* key : {"uiPopupSingleConfirm", "UIActivityChat", "UIKuaFuYaMen",
                                "UIHuoDongPlayerInfo", "UIKuaFuZhengBa", "UIMenkeTips"})
            record(key);
        // Prize 7 has gold plus six pairs of item id and count, seven cells in all, enough to need
        // a second line of boxes. Prize 1 has gold and no items.
        loadTable("t_prize", R"({"columns": ["n_sid", "n_gold", "nl_items"],
            "rows": [[7, 100, [5952, 1, 5953, 1, 5954, 1, 5412, 1, 5701, 1, 5703, 1]], [1, 50, []]]})");
        game::gameDataManager->playerInfo.name = "李文渊";
        game::gameDataManager->serverTime = kNow;
        // Start times are shown as local dates, so without a fixed offset the expected 2026-12-26
        // 00:00 would depend on the machine's time zone.
        engine::frameClock->setUtcOffset(0);
        game::juediData->init();
        game::activityStore->activityData.serverActivityList = {entry(1202, 1)};
        // Comes last, so that the exact request counts in the tests start from zero whatever the
        // set-up has sent.
        net->clearSent();
    }

    // Refers to the first entry of the current list, which must not be empty. Fetch it anew after
    // the list is replaced, as an old reference may dangle.
    game::p_rank_activity& rush() { return game::activityStore->activityData.serverActivityList.front(); }

    // Sets the entry's state and sid first, then asks, answers and lets the reply's callback open
    // the window. One frame has already run when it returns, which the animation tests count in.
    // The result is null if the window did not open.
    std::shared_ptr<game::UIKuafuChongBang> openRush(const RankInfo& r, std::int16_t state = 1,
                                                     std::int32_t sid = 1202) {
        rush().curState = state;
        rush().sid = sid;
        // As the contest list does: the open argument is the decoded reply.
        game::gameTools::sendMsg(
            game::cs_Activity_ServerRankInfo, std::tuple{39, sid}, [sid](const game::MsgData& data) {
                // A message of another type opens nothing, and the caller's null check then
                // reports it.
                if (const auto* reply = game::msgAs<game::sc_Activity_ServerRankInfo>(data))
                    game::uiMgr->openUIWith("UIKuafuChongBang", true, game::KuafuChongBangArgs{sid, *reply});
            });
        reply(1800, 39, rankInfoReply(r));
        frame();
        return std::dynamic_pointer_cast<game::UIKuafuChongBang>(game::uiMgr->findWindow("UIKuafuChongBang"));
    }
    // True proves that the node exists, has a button and that the button is disabled. False also
    // covers a missing node or button, so pair it with a check that the button is shown.
    bool grey(game::UIBase& w, const std::string& path) {
        auto* b = node(w, path) ? node(w, path)->getComponent<engine::Button>() : nullptr;
        return b && !b->interactable;
    }
    std::size_t opens(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& o : *opened) n += o.key == key;
        return n;
    }
};

// ---- the rank rush ----

TEST_F(KuafuWindows, FewerThanTwoServersPromptAndTheButtonClosesTheWindow) {
    // The reply still carries rank 3, yet the own row is expected to read not ranked and the left
    // name to stay empty: with one server the window prompts instead of drawing the info.
    RankInfo r;
    r.servers = {{1, 500}};
    auto w = openRush(r);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opens("uiPopupSingleConfirm"), 1u);
    const game::OpenArgs* args = lastOpened("uiPopupSingleConfirm");
    EXPECT_EQ(game::popupArgs::text(*args, 0).value_or(""), "暂无参赛区服");
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtRank"), "未上榜");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLeft/txtName"), "");
    EXPECT_FALSE(shown(*w, "nodeWindow/txtTips"));
    EXPECT_EQ(sentOf(1800, 41), 0u) << "nothing is asked";
    // Argument 1 of the prompt holds what its button does; calling it stands for the press, as the
    // prompt itself is just recorded.
    game::popupArgs::action(*args, 1)();
    frame();
    EXPECT_FALSE(isOpen("UIKuafuChongBang"));
}

TEST_F(KuafuWindows, SidesMarksAndTipsFollowTheStateAndTheWinner) {
    // The text of a side is the same in every case and the gradient alone tells a loser's grey
    // from the side's own colour, blue on the left and red on the right.
    const std::string greyL = grad("#8d8a8a", "#ced1d1d1", "1服"),
                      greyR = grad("#8d8a8a", "#ced1d1d1", "2服");
    const std::string blue = grad("#2aa7e2", "#a3eaf2", "1服"), red = grad("#e2322a", "#f2dda3", "2服");
    // The named area decides the winner, not the totals: with 77, which is neither side, the
    // second wins with 800 against 900. Grey sides and the mark need state 2. In state 5 the tip
    // already names the winner while both sides keep their colours, and a winner at 0 greys both
    // sides and marks none.
    struct Case {
        const char* name;
        std::int16_t state;
        std::int32_t win;
        std::vector<Server> servers;
        bool leftGrey, rightGrey, leftMark, rightMark;
        const char* tips;
    } cases[] = {
        {"second named",
         2,
         2,
         {{1, 800}, {2, 900}},
         true,
         false,
         false,
         true,
         "积分比拼结束，2服胜出，请在领奖期内领取奖励"},
        {"neither named: the second",
         2,
         77,
         {{1, 900}, {2, 800}},
         true,
         false,
         false,
         true,
         "积分比拼结束，2服胜出，请在领奖期内领取奖励"},
        {"first named",
         2,
         1,
         {{1, 900}, {2, 800}},
         false,
         true,
         true,
         false,
         "积分比拼结束，1服胜出，请在领奖期内领取奖励"},
        {"winner at 0",
         2,
         1,
         {{1, 0}, {2, 0}},
         true,
         true,
         false,
         false,
         "双方积分均为0，本次冲榜无胜出区服，请在领奖期内领取奖励"},
        {"running", 1, 2, {{1, 800}, {2, 900}}, false, false, false, false, "提升积分，助1服赢得冲榜！"},
        {"settling",
         5,
         2,
         {{1, 800}, {2, 900}},
         false,
         false,
         false,
         false,
         "积分比拼结束，2服胜出，请在领奖期内领取奖励"},
    };
    for (const Case& k : cases) {
        RankInfo r;
        r.winareaid = k.win;
        r.servers = k.servers;
        auto w = openRush(r, k.state);
        ASSERT_NE(w, nullptr) << k.name;
        EXPECT_EQ(text(*w, "nodeWindow/nodeLeft/txtName"), k.leftGrey ? greyL : blue) << k.name;
        EXPECT_EQ(text(*w, "nodeWindow/nodeRight/txtName"), k.rightGrey ? greyR : red) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/nodeLeft/imgBg1"), !k.leftGrey) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/nodeRight/imgBg2"), !k.rightGrey) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/nodeLeft/imgWin"), k.leftMark) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/nodeRight/imgWin"), k.rightMark) << k.name;
        EXPECT_EQ(text(*w, "nodeWindow/txtTips"), k.tips) << k.name;
        // Closing between cases makes the next one start from a newly opened window, so no grey
        // side or mark can carry over.
        close("UIKuafuChongBang");
        frame();
    }
}

// Each draw of the sides: both slide in from 360 units outwards in half a second, the VS mark
// grows to 1.4 and back (0.2 s each), and only then the winner's mark pops from twice its size.
TEST_F(KuafuWindows, TheSidesSlideInThenTheVsPulsesThenTheWinnersMarkPops) {
    RankInfo r;
    r.winareaid = 2;
    r.servers = {{1, 800}, {2, 900}};
    auto w = openRush(r, 2);
    ASSERT_NE(w, nullptr);
    engine::GameObject* left = node(*w, "nodeWindow/nodeLeft");
    engine::GameObject* right = node(*w, "nodeWindow/nodeRight");
    engine::GameObject* vs = node(*w, "nodeWindow/imgVs");
    engine::GameObject* mark = node(*w, "nodeWindow/nodeRight/imgWin");
    ASSERT_TRUE(left && right && vs && mark);
    // The mark's node is active from the start and hidden by a scale of zero alone, so shown() is
    // true here while nothing can be seen yet.
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeRight/imgWin"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeLeft/imgWin"));
    EXPECT_LT(left->position().x, -300.0f);
    EXPECT_GT(right->position().x, 300.0f);
    EXPECT_EQ(mark->scale(), engine::Vec3::zero()) << "unseen while the sides move";
    // Ten frames make 0.2 s below, so one frame is 0.02 s. The slide needs 25 of them, and
    // openRush has already run the first.
    for (int i = 0; i < 24; ++i) frame();  // 0.5 s since the draw
    EXPECT_EQ(left->position(), engine::Vec3::zero());
    EXPECT_EQ(right->position(), engine::Vec3::zero());
    EXPECT_EQ(mark->scale(), engine::Vec3::zero());
    // Now 0.7 s after the draw, the peak of the pulse, where the scale is close to 1.4.
    for (int i = 0; i < 10; ++i) frame();  // 0.2 s into the pulse
    EXPECT_GT(vs->scale().x, 1.3f);
    EXPECT_EQ(mark->scale(), engine::Vec3::zero()) << "unseen while the VS mark pulses";
    // At 0.9 s the VS mark is back at its size and the winner's mark has just begun, near scale 2.
    for (int i = 0; i < 10; ++i) frame();  // the pulse is over
    EXPECT_EQ(vs->scale(), engine::Vec3::one());
    EXPECT_GT(mark->scale().x, 1.5f) << "the mark starts at twice its size";
    // The mark needs 0.2 s, or ten frames, to shrink to its size; the eleventh leaves a margin for
    // the end of the chain.
    for (int i = 0; i < 11; ++i) frame();
    EXPECT_EQ(mark->scale(), engine::Vec3::one());
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeLeft/imgWin")) << "the loser's mark stays hidden";
}

TEST_F(KuafuWindows, AwardPeriodWithTheWinnerAtZeroReadsNoWinnerOnTheServerTabAndTheClaim) {
    RankInfo r;
    // Area 1 is both the player's own and the named winner, but with 0 points it does not count as
    // one. That is why the claim below is titled as taking part and not as winning.
    r.winareaid = 1;
    r.servers = {{1, 0}, {2, 0}};
    auto w = openRush(r, 2);
    ASSERT_NE(w, nullptr);
    // Personal state 3 and server state 2: the claim is to be made on the server tab, so the test
    // switches tabs before it taps.
    reply(1800, 41, tiersReply(3, 2));
    frame();
    ASSERT_TRUE(shown(*w, "nodeDetail")) << "the award period opens the details";
    ASSERT_TRUE(tap(*w, "nodeDetail/tabs/tabServer"));
    EXPECT_EQ(text(*w, "nodeDetail/txtResult"), "本次跨服冲榜没有胜出区服");
    ASSERT_TRUE(tap(*w, "nodeDetail/btnGet"));
    host::ByteBuffer claim = net->fields(*net->findSent(1800, 43));
    EXPECT_EQ(claim.ReadInt(), 1202);
    // The short after the sid tells which award is claimed; it is 1 from the server tab.
    EXPECT_EQ(claim.ReadShort(), 1);
    reply(1800, 43, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 300}); });
    frame();
    EXPECT_TRUE(shown(*w, "nodeResult"));
    EXPECT_EQ(text(*w, "nodeResult/txtTitle"), "区服参与奖励");
}

// The opening and every redraw ask for the rank info; its reply is held for the next redraw, which
// draws at once on it.
TEST_F(KuafuWindows, ARedrawDrawsAtOnceOnTheRankInfoHeldAndAsksForItAgain) {
    RankInfo running;
    auto w = openRush(running, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentOf(1800, 39), 3u) << "the list's ask, then the opening's and its redraw's";
    reply(1800, 41, tiersReply(0, 0));
    // Differs from the first reply in the winner, 1 instead of 2, and in the state, 1 instead of
    // 0. Whatever is drawn later therefore shows which of the two replies was used.
    RankInfo settled;
    settled.winareaid = 1;
    settled.state = 1;
    reply(1800, 39, rankInfoReply(settled));
    frame();
    EXPECT_FALSE(shown(*w, "nodeWindow/btnDetail/imgRed")) << "the reply alone draws nothing";
    EXPECT_EQ(w->rankInfo().winareaid, 1) << "it is held";
    // The winner's mark needs the award period, so the entry is moved to state 2 before the event
    // asks for the redraw.
    rush().curState = 2;
    game::eventMgr->broadcastEvent(static_cast<int>(game::EventType::RefreshKuaFuActivity));
    // The redraw sends one more ask, and no reply to it is delivered here. The marks checked below
    // can then come just from the info already held.
    EXPECT_EQ(sentOf(1800, 39), 4u);
    EXPECT_EQ(sentOf(1800, 41), 2u) << "drawn at once, ending with the tiers";
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeLeft/imgWin")) << "the winner of the reply held";
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeRight/imgWin"));
    EXPECT_TRUE(shown(*w, "nodeWindow/btnDetail/imgRed"));
}

// The sides slide in from 360 units outwards in 0.5 s, the VS mark grows to 1.4 and back (0.2 s
// each), then the winner's mark grows in from twice its size in 0.2 s, invisible until then.
TEST_F(KuafuWindows, TheSidesSlideInTheVsMarkPulsesAndTheWinnerMarkGrowsIn) {
    RankInfo r;
    r.winareaid = 2;
    auto w = openRush(r, 2);
    ASSERT_NE(w, nullptr);
    engine::GameObject* left = node(*w, "nodeWindow/nodeLeft");
    engine::GameObject* right = node(*w, "nodeWindow/nodeRight");
    engine::GameObject* vs = node(*w, "nodeWindow/imgVs");
    engine::GameObject* mark = node(*w, "nodeWindow/nodeRight/imgWin");
    ASSERT_TRUE(left && right && vs && mark);
    ASSERT_TRUE(mark->activeSelf()) << "the winner's mark";
    EXPECT_LT(left->position().x, -300.0f) << "from the left";
    EXPECT_GT(right->position().x, 300.0f) << "from the right";
    EXPECT_FLOAT_EQ(mark->scale().x, 0.0f) << "invisible while the sides slide";
    // At a steady pace 0.2 s of the 0.5 s slide leaves the side at -360 x 0.6 = -216. The wide
    // limits check that it is moving and leave the exact pace free.
    run(0.2);
    EXPECT_GT(left->position().x, -300.0f);
    EXPECT_LT(left->position().x, -60.0f) << "on its way";
    // The slide has ended and the VS mark is about 0.1 s into its growth, halfway to 1.4.
    run(0.4);  // 0.6 s in
    EXPECT_FLOAT_EQ(left->position().x, 0.0f);
    EXPECT_FLOAT_EQ(right->position().x, 0.0f);
    EXPECT_GT(vs->scale().x, 1.1f) << "the VS mark grows";
    EXPECT_FLOAT_EQ(mark->scale().x, 0.0f);
    // The pulse ends at 0.9 s, so the winner's mark is about 0.06 s into its 0.2 s: at a steady
    // pace 2 - 0.3 = 1.7.
    run(0.36);  // 0.96 s in
    EXPECT_LT(vs->scale().x, 1.15f) << "and comes back";
    EXPECT_GT(mark->scale().x, 1.3f) << "the mark appears large";
    EXPECT_LE(mark->scale().x, 2.0f);
    run(0.3);
    EXPECT_FLOAT_EQ(vs->scale().x, 1.0f);
    EXPECT_FLOAT_EQ(mark->scale().x, 1.0f) << "and shrinks to its size";
}

TEST_F(KuafuWindows, WithoutARankTheOwnRowAndRankLineReadNotRankedAndTheClaimIsDisabled) {
    RankInfo r;
    // Rank 0 stands for no rank. The reply still has a score and an area, so the own row keeps
    // both and replaces just the rank.
    r.rank = 0;
    auto w = openRush(r, 2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtRank"), "未上榜");
    // The name is built from the area, 1, and not from the server number 11 sent beside it.
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtServer"), "1服");
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtScore"), "6000000000");
    reply(1800, 41, tiersReply(2, 0));
    frame();
    ASSERT_TRUE(shown(*w, "nodeDetail"));
    EXPECT_EQ(text(*w, "nodeDetail/txtRank"), "未上榜");
    EXPECT_TRUE(shown(*w, "nodeDetail/txtRank"));
    EXPECT_TRUE(shown(*w, "nodeDetail/btnGet"));
    EXPECT_TRUE(grey(*w, "nodeDetail/btnGet"));
    // A tap that is refused passes, and so does one that goes through without a request. The
    // request is looked up after a successful tap alone.
    ASSERT_FALSE(tap(*w, "nodeDetail/btnGet") && net->findSent(1800, 43)) << "a disabled claim sends nothing";

    close("UIKuafuChongBang");
    frame();
    // The tier states stay the same as before, so the enabled button can be due to the rank alone.
    r.rank = 4;
    w = openRush(r, 2);
    reply(1800, 41, tiersReply(2, 0));
    frame();
    EXPECT_EQ(text(*w, "nodeDetail/txtRank"), "我的排名：4");
    EXPECT_FALSE(grey(*w, "nodeDetail/btnGet"));
}

TEST_F(KuafuWindows, TopRowsAreColouredByServerAndTiersTitledByPlace) {
    auto w = openRush(RankInfo{}, 2);
    ASSERT_NE(w, nullptr);
    const std::vector<engine::GameObject*> cells = test::probeCells(*w, "nodeWindow/list");
    ASSERT_EQ(cells.size(), 5u);
    // The first player is from area 2 and gets the red, the second is from area 1 and gets the
    // blue.
    EXPECT_EQ(test::probeCellText(cells[0], "txtName"), "<color=#FF4B4B>李尚书</color>");
    EXPECT_EQ(test::probeCellText(cells[1], "txtName"), "<color=#71C0EE>王侍郎</color>");
    EXPECT_EQ(test::probeCellText(cells[4], "txtServer"), "<color=#71C0EE>1服</color>");
    EXPECT_EQ(test::probeCellText(cells[4], "txtScore"), "<color=#71C0EE>2600000000</color>");
    reply(1800, 41, tiersReply(2, 2));
    frame();
    engine::GameObject* content = node(*w, "nodeDetail/nodeAward/scroll/content");
    // A tier that starts and ends on the same place has that place's name; the tier from 4 to 10
    // is titled as a range.
    const char* personal[] = {"第一名", "第二名", "第三名", "第4-10名"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(test::probeCellText(content->find("tier" + std::to_string(i + 1)), "txtTitle"),
                  personal[i]);
    EXPECT_EQ(content->find("tier1/line2")->childCount(), 2u) << "gold and six items: five and two";
    for (const auto& box : content->find("tier1/line1")->children()) {
        engine::GameObject* fx = box->find("shouchongfl_fx");
        ASSERT_TRUE(fx);
        EXPECT_TRUE(fx->activeInHierarchy()) << "every tier box shows its cell's highlight effect";
    }
    // Kept to compare addresses after the tab change: equal texts alone would not show that the
    // block was reused.
    const engine::GameObject* firstBlock = content->find("tier1");
    ASSERT_TRUE(tap(*w, "nodeDetail/tabs/tabServer"));
    EXPECT_EQ(test::probeCellText(content->find("tier1"), "txtTitle"), "胜出区服奖励");
    EXPECT_EQ(test::probeCellText(content->find("tier2"), "txtTitle"), "参与区服奖励");
    EXPECT_EQ(content->find("tier1"), firstBlock) << "the block is refilled, not made again";
    // A spare block stays in the tree and is switched off, so the lookup still finds it and the
    // check is on its own active flag.
    engine::GameObject* third = content->find("tier3");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->activeSelf()) << "two server tiers: the personal tab's third block hides";
}

TEST_F(KuafuWindows, AClaimKeepsTheRedFlagWhileTheOtherTabIsStillClaimable) {
    // The red flag has two sources, this one on the activity entry and the state in the rank info.
    // Both start set, and both tabs are claimable.
    rush().cangetrankaward = true;
    RankInfo r;
    r.winareaid = 1;
    r.state = 1;
    auto w = openRush(r, 2);
    ASSERT_NE(w, nullptr);
    reply(1800, 41, tiersReply(2, 2));
    frame();
    // Taken after the window has opened and drawn, so the checks below count just what the claim
    // itself sends.
    const std::size_t rankAsks = sentOf(1800, 39), tierAsks = sentOf(1800, 41);
    ASSERT_TRUE(tap(*w, "nodeDetail/btnGet"));
    reply(1800, 43, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 300}); });
    EXPECT_EQ(sentOf(1800, 39), rankAsks + 1) << "the claim redraws at once, which asks for the rank info";
    EXPECT_EQ(sentOf(1800, 41), tierAsks + 2) << "the redraw's tiers, then the details' own";
    engine::GameObject* line = node(*w, "nodeResult/nodeAwards/line1");
    ASSERT_TRUE(line);
    ASSERT_EQ(line->childCount(), 1u) << "the gold";
    engine::GameObject* fx = line->children().front()->find("shouchongfl_fx");
    ASSERT_TRUE(fx);
    EXPECT_TRUE(fx->activeInHierarchy()) << "the result cell's highlight effect is on";
    // One tab is still in state 2 after the first claim, so neither the entry's flag nor the state
    // held by the window may drop yet.
    EXPECT_TRUE(rush().cangetrankaward) << "the server award still waits";
    EXPECT_EQ(w->rankInfo().state, 1);
    EXPECT_EQ(text(*w, "nodeResult/txtTitle"), "个人奖励");
    EXPECT_TRUE(shown(*w, "nodeDetail/imgGot"));
    EXPECT_FALSE(shown(*w, "nodeDetail/btnGet"));

    // No new tiers reply has been delivered since the first claim, so this one relies on the tier
    // states the window holds.
    ASSERT_TRUE(tap(*w, "nodeDetail/tabs/tabServer"));
    ASSERT_TRUE(tap(*w, "nodeDetail/btnGet"));
    reply(1800, 43, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 500}); });
    // With nothing left to claim on either tab, the entry's flag and the held state are cleared
    // together.
    EXPECT_FALSE(rush().cangetrankaward);
    EXPECT_EQ(w->rankInfo().state, 0);
    EXPECT_EQ(text(*w, "nodeResult/txtTitle"), "区服胜出奖励") << "the own area 1 won";
}

TEST_F(KuafuWindows, TheArenaOnlyFor1202RunningQualifiedAndPastItsGate) {
    RankInfo r;
    // A player who is not qualified still sees the button; the refusal comes on the tap, as a
    // toast and without a request.
    r.qualified = 0;
    auto w = openRush(r, 1);
    ASSERT_TRUE(shown(*w, "nodeWindow/btnArena"));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnArena"));
    EXPECT_EQ(toasts().back(), "未获得参赛资格，无法进入跨服衙门");
    EXPECT_EQ(sentOf(2600, 1), 0u);
    close("UIKuafuChongBang");
    frame();

    w = openRush(RankInfo{}, 1);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnArena"));
    EXPECT_EQ(toasts().back(), "拥有10位门客后开启") << "gate 126 wants ten retainers";
    EXPECT_EQ(sentOf(2600, 1), 0u);
    // The same window is tapped again after the count changes, which shows that the gate is
    // checked at each tap and not once at opening.
    game::systemOpenCounts->retainers = [] { return std::int64_t{10}; };
    ASSERT_TRUE(tap(*w, "nodeWindow/btnArena"));
    host::ByteBuffer info = net->fields(*net->findSent(2600, 1));
    EXPECT_EQ(info.ReadLong(), kDb);
    close("UIKuafuChongBang");
    frame();

    // The button is hidden for the award period and for settling, and also for a running 1302, so
    // both the state and the sid matter.
    for (const auto& [state, sid] : {std::pair{2, 1202}, std::pair{5, 1202}, std::pair{1, 1302}}) {
        w = openRush(RankInfo{}, static_cast<std::int16_t>(state), sid);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(shown(*w, "nodeWindow/btnArena")) << state << " " << sid;
        close("UIKuafuChongBang");
        frame();
    }
}

TEST_F(KuafuWindows, TheChatLineAsksAnEmptyChannelsHistoryOnceAndShowsItsNewestLine) {
    // Done before the window opens, because opening it already looks for the channel's history.
    game::chatData->initChatMsgData();
    auto w = openRush(RankInfo{});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(sentOf(7200, 5), 1u);
    EXPECT_EQ(net->fields(*net->findSent(7200, 5)).ReadLong(), kDb);
    // Another activity's push looks again; the first ask is still out.
    host::ByteBuffer other = test::FakeNetwork::pushHead(30001);
    // The line belongs to activity 77 and not to kDb, so it must neither show in this window's
    // chat line nor count as its history.
    chat::Line{.type = 101, .text = "别处", .activityDbId = 77}.write(other);
    net->deliverNow(other);
    EXPECT_EQ(sentOf(7200, 5), 1u);
    EXPECT_EQ(text(*w, "nodeWindow/btnChat/txtChat"), "");
    // The two lines are 100 s apart, and the later one is expected on the button.
    reply(7200, 5,
          chat::page(
              {chat::Line{
                   .type = 101, .sendTime = 1'798'000'000'000LL, .text = "两服同台", .activityDbId = kDb},
               chat::Line{
                   .type = 101, .sendTime = 1'798'000'100'000LL, .text = "各显神通", .activityDbId = kDb}}));
    EXPECT_EQ(text(*w, "nodeWindow/btnChat/txtChat"), "各显神通");
}

// ---- the contest list ----

class KuafuList : public KuafuWindows {
protected:
    std::shared_ptr<game::UIKuaFuZhengBaList> openList() {
        auto w = open<game::UIKuaFuZhengBaList>("UIKuaFuZhengBaList");
        frame();
        return w;
    }
    std::string countdownOf(game::UIKuaFuZhengBaList& w, std::size_t row) {
        const std::vector<engine::GameObject*> cells = test::probeCells(w, "nodeWindow/list");
        // A missing row gives a readable text, so the comparison fails with a clear message and
        // the cells are not indexed past their end.
        return row < cells.size() ? test::probeCellText(cells[row], "txtCountdown") : std::string("(no row)");
    }
};

TEST_F(KuafuList, RowsForStatesOneTwoAndFiveButNeverTheEliminationContest) {
    // 1310 is running and still gets no row, 1401 drops out for state 0 and 1402 for state 3. The
    // three that remain keep the order of the activity list.
    game::activityStore->activityData.serverActivityList = {entry(1310, 1), entry(1202, 1), entry(1401, 0),
                                                            entry(1302, 2), entry(1402, 3), entry(1201, 5)};
    auto w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->rowSids(), (std::vector<std::int32_t>{1202, 1302, 1201}));
    EXPECT_EQ(countdownOf(*w, 0), "距离结算：01:00:00");
    EXPECT_EQ(countdownOf(*w, 1), "领奖剩余：25:00:00");
    EXPECT_EQ(countdownOf(*w, 2), "结算中：00:20:00") << "settling counts its own countdown";
    const std::vector<engine::GameObject*> cells = test::probeCells(*w, "nodeWindow/list");
    EXPECT_EQ(test::probeCellText(cells[0], "txtTitle"), "跨服冲榜");
    EXPECT_EQ(test::probeCellText(cells[0], "txtStart"), "开始时间：2026-12-26 00:00");
    EXPECT_EQ(test::probeCellText(cells[0], "btnEnter/txt"), "进入");
}

TEST_F(KuafuList, ARowTurnedEndedReadsEndedUntilARebuildDropsItAndPastItsEndReadsZero) {
    game::activityStore->activityData.serverActivityList = {entry(1202, 1), entry(1302, 1)};
    auto w = openList();
    // Three hours after the start, so the settling time is an hour past. The remaining time must
    // stop at zero and not turn negative.
    game::gameDataManager->serverTime = kNow + 2 * 3600;
    frame();
    EXPECT_EQ(countdownOf(*w, 0), "距离结算：00:00:00");
    game::activityStore->activityData.serverActivityList[1].curState = 3;
    frame();
    EXPECT_EQ(countdownOf(*w, 1), "该活动已结束");
    EXPECT_EQ(w->rowSids(), (std::vector<std::int32_t>{1202, 1302}));
    // The rebuild goes by the state and not by the countdown: 1202 stays, being still in state 1
    // with its time run out, while 1302 in state 3 goes.
    w->bindPanel();
    EXPECT_EQ(w->rowSids(), (std::vector<std::int32_t>{1202}));
}

TEST_F(KuafuList, RowsReadTheEntriesOfANewActivityList) {
    game::activityStore->activityData.serverActivityList = {entry(1202, 1)};
    auto w = openList();
    game::p_rank_activity later = entry(1202, 2);
    later.cangetrankaward = true;
    // The row's entry moves from first to second place. A row that looked it up by position would
    // now read the running 1302 and show the time to its settling; looked up by sid, it shows the
    // 25 hours left to claim.
    game::activityStore->activityData.serverActivityList = {entry(1302, 1), later};
    frame();
    EXPECT_EQ(countdownOf(*w, 0), "领奖剩余：25:00:00");
    const std::vector<engine::GameObject*> cells = test::probeCells(*w, "nodeWindow/list");
    EXPECT_TRUE(cells[0]->find("btnEnter/imgRed")->activeSelf());
    game::activityStore->activityData.serverActivityList.clear();
    frame();
    // The row outlives its entry and reads as ended, so the lookup has to cope with a sid that is
    // no longer in the list.
    EXPECT_EQ(countdownOf(*w, 0), "该活动已结束") << "a row whose entry is gone";
}

TEST_F(KuafuList, CountdownsAreWrittenOnlyWhenTheirSecondChanges) {
    game::activityStore->activityData.serverActivityList = {entry(1202, 1), entry(1302, 2)};
    auto w = openList();
    const std::size_t atOpen = w->textWrites();
    run(0.5);
    EXPECT_EQ(w->textWrites(), atOpen);
    // Of the 3600 s to the settling 3598.5 remain, cut to 3598, which reads 00:59:58. The second
    // row changes too, so the count grows by two: one write for each row, though the clock passed
    // over a whole second.
    game::gameDataManager->serverTime = kNow + 1.5;
    run(0.5);
    EXPECT_EQ(w->textWrites(), atOpen + 2);
    EXPECT_EQ(countdownOf(*w, 0), "距离结算：00:59:58");
}

TEST_F(KuafuList, ARankRushOpensOnItsRankInfoAndAWarStoresItsInfoFirst) {
    game::activityStore->activityData.serverActivityList = {entry(1202, 1), entry(1302, 1)};
    auto w = openList();
    const std::vector<engine::GameObject*> cells = test::probeCells(*w, "nodeWindow/list");
    ASSERT_TRUE(test::probeTap(*w, "btnEnter", cells[0]));
    host::ByteBuffer ask = net->fields(*net->findSent(1800, 39));
    EXPECT_EQ(ask.ReadInt(), 1202);
    // The frame gives a window opened too early the chance to appear; the list must wait for the
    // reply, which becomes the window's argument.
    frame();
    EXPECT_FALSE(isOpen("UIKuafuChongBang"));
    reply(1800, 39, rankInfoReply(RankInfo{}));
    frame();
    auto rushWindow =
        std::dynamic_pointer_cast<game::UIKuafuChongBang>(game::uiMgr->findWindow("UIKuafuChongBang"));
    ASSERT_NE(rushWindow, nullptr);
    EXPECT_EQ(rushWindow->rankInfo().id, kDb);
    EXPECT_TRUE(isOpen("UIKuaFuZhengBaList")) << "the list stays below";
    close("UIKuafuChongBang");
    frame();

    ASSERT_TRUE(test::probeTap(*w, "btnEnter", cells[1]));
    EXPECT_EQ(opens("UIKuaFuZhengBa"), 0u);
    reply(1800, 40, [](host::ByteBuffer& b) {
        // The first long is the id, looked for in the store below; the remaining fields just have
        // to be there for the message to be read in full.
        b.WriteLong(kDb);
        b.WriteInt(-1);
        b.WriteLong(0);
        b.WriteInt(1);
        b.WriteInt(-1);
        b.WriteLong(0);
        b.WriteShort(0);
        b.WriteLong(0);
        b.WriteShort(1);
        b.WriteShort(0);
        b.WriteShort(0);
    });
    frame();
    // Unlike the rank rush, the war window is opened with the sid as its argument 0, and the reply
    // is found in the store's detail slot.
    const auto* stored = game::activityStore->details.get<game::sc_Activity_ServerWarInfo>(
        game::DetailSlot::kfZhengBaActivityData);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->id, kDb);
    ASSERT_EQ(opens("UIKuaFuZhengBa"), 1u);
    EXPECT_EQ(game::popupArgs::integer(*lastOpened("UIKuaFuZhengBa"), 0), 1302);
}

}  // namespace
