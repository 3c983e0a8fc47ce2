// The war's hub: what the chest, the bubble and the NPC show and do in each state for 9 and 10
// players, the own side found on the right, the retainer and log lines, the countdowns, the fight
// log it opens and closes, and its entry request: one in flight, a refusal backing off 1, 2, 4 ...
// up to 30 seconds, all on the test's clock.

#include "AllianceWarTestSupport.h"

#include "client/framework/uiManager.h"
#include "client/ui/alliance/crossfight/crossFightLinks.h"

namespace {

constexpr const char* kHubBubble = "nodeWindow/btnBubble/txtBubble";
constexpr const char* kHubChest = "nodeWindow/btnChest";
constexpr const char* kHubChestTime = "nodeWindow/btnChest/txtTime";
constexpr const char* kHubTime = "nodeWindow/nodeTime/txtTime";

class AllianceWarHubTest : public alliancewartest::AllianceWarTest {
protected:
    std::shared_ptr<game::UIAllianceCrossFightPrepare> hub() {
        return std::dynamic_pointer_cast<game::UIAllianceCrossFightPrepare>(
            game::uiMgr->findWindow("UIAllianceCrossFightPrepare"));
    }
    // Counts the recorded openings of one window since the list was last cleared. An empty key
    // stands for "no window" in the table below and is expected to count 0.
    std::size_t opens(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& o : *opened) n += o.key == key;
        return n;
    }
};

// During dispatch (state 0) the chest depends only on whether this is the first war, not on the
// players: three are enough to show it after an earlier war. Once matched or finished (1, 2) it
// depends on having 10 players, and even a first war shows it. When closed (3) it is hidden.
TEST_F(AllianceWarHubTest, ChestBubbleAndNpcFollowTheStateThePlayersAndTheFirstWar) {
    struct Case {
        const char* name;
        std::int32_t state;
        std::size_t players;
        bool isFirst;
        // Without a retainer of one's own the dispatch bubble asks for one, even when the alliance
        // already has its 10 players.
        bool retainer;
        // Both 0 and -1 mean that no opponent was found; a real area number also appears in the
        // bubble's text.
        std::int32_t enemyArea;
        bool chest;
        const char* bubble;
        const char* toast;  // what the NPC says when pressed; "" when it opens a window
        const char* opens;  // the window it opens (recorded), or ""
    } cases[] = {
        {"dispatch, first war", 0, 3, true, true, 27, false, "本盟派遣人数不足10人，快号召盟友派遣门客吧！",
         "", "UIAllianceCrossFightView"},
        {"dispatch, a war before", 0, 3, false, true, 27, true,
         "本盟派遣人数不足10人，快号召盟友派遣门客吧！", "", "UIAllianceCrossFightView"},
        {"dispatch, none sent", 0, 10, false, false, 27, true, "大人尚未派遣门客，快去为联盟派遣门客出战吧！",
         "", "UIAllianceCrossFightView"},
        {"dispatch, ten", 0, 10, false, true, 27, true, "本盟派遣人数已满10人，静待匹配对手吧！", "",
         "UIAllianceCrossFightView"},
        {"matched, nine", 1, 9, false, true, 27, false, "本盟派遣人数不足10人，未能参加本次盟战",
         "本盟派遣人数不足10人，未能参加本次盟战", ""},
        {"matched, ten", 1, 10, false, true, 27, true, "本盟已匹配到27服的【九霄殿】，决战即将开始！", "",
         "UIAllianceCrossFightFight"},
        {"matched, no opponent", 1, 10, false, true, 0, true, "本次盟战未匹配到对手", "本次盟战未匹配到对手",
         ""},
        {"finished, nine", 2, 9, false, true, 27, false, "本盟派遣人数不足10人，未能参加本次盟战",
         "本盟派遣人数不足10人，没有战斗回放", ""},
        {"finished, ten", 2, 10, true, true, 27, true, "盟战已结束，快来观看本盟的战斗回放吧！", "", ""},
        {"finished, no opponent", 2, 10, false, true, -1, true, "本次盟战未匹配到对手",
         "本次盟战未匹配到对手", ""},
        {"closed", 3, 10, false, true, 27, false, "本期盟战已结束，敬请期待下一期盟战",
         "本期盟战已结束，敬请期待下一期盟战", ""},
    };
    // Recorded before the loop, so that pressing the NPC leaves an entry to count for these two
    // windows.
    for (const char* key : {"UIAllianceCrossFightView", "UIAllianceCrossFightFight"}) record(key);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::sc_AllianceFightEntry e = alliancewartest::warEntry(c.state, c.players);
        e.isFirst = c.isFirst;
        // warEntry seats the own side on the left, so the right side is the opponent.
        e.waiting.right.area = c.enemyArea;
        // A retainer id of 0 is how the reply says that none was sent.
        if (!c.retainer) e.menkeID = 0;
        auto w = openHub(e);
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w, kHubChest), c.chest);
        EXPECT_EQ(text(*w, kHubBubble), c.bubble);
        // Two buttons share the NPC's role and exactly one is visible: the first during dispatch,
        // the second in the other states.
        EXPECT_EQ(shown(*w, "nodeWindow/btnNpc1"), c.state == 0);
        EXPECT_EQ(shown(*w, "nodeWindow/btnNpc2"), c.state != 0);
        // Drops what opening the hub recorded, so that only the press is counted. Requests cannot
        // be cleared this way, which is why the replay requests are compared with a count taken
        // beforehand.
        opened->clear();
        const std::size_t reviews = sentOf(8100, 34);
        // Only the visible button takes the tap, and the || stops after a successful one, so the
        // NPC is pressed once whatever the state.
        ASSERT_TRUE(tap(*w, "nodeWindow/btnNpc2") || tap(*w, "nodeWindow/btnNpc1"));
        frame();
        const auto said = toasts();
        // The newest toast counts. One from an earlier row must not linger: "matched, ten" expects
        // none directly after a row that has one.
        EXPECT_EQ(said.empty() ? std::string() : said.back(), c.toast);
        EXPECT_EQ(opens(c.opens), *c.opens ? 1u : 0u);
        // Holds for "finished, ten" alone. That press shows no toast and opens nothing yet,
        // because the replay window waits for the reply; the request is its only trace here.
        EXPECT_EQ(sentOf(8100, 34) - reviews, c.state == 2 && !*c.toast ? 1u : 0u)
            << "the replay is asked for";
        close("UIAllianceCrossFightPrepare");
    }
}

// The sides are told apart by alliance id, not by seat. The player counts differ on purpose:
// judged by the left side's 4 players, the hub would say that the alliance could not take part.
TEST_F(AllianceWarHubTest, TheOwnSideIsFoundByItsIdOnTheRightAsOnTheLeft) {
    record("UIAllianceCrossFightFight");
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(1, 10);
    // The own side on the right with 10 players; the opponent on the left with 4.
    e.waiting.right = alliancewartest::side(alliancewartest::kOwnId, 3, "凌云阁", 10);
    e.waiting.left = alliancewartest::side(alliancewartest::kEnemyId, 31, "天策府", 4);
    auto w = openHub(e);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, kHubBubble), "本盟已匹配到31服的【天策府】，决战即将开始！");
    EXPECT_EQ(w->my().allianceName, "凌云阁");
    EXPECT_EQ(w->enemy().allianceName, "天策府");
    // The bubble leads to the same window as the NPC.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnBubble"));
    frame();
    const game::OpenArgs* args = lastOpened("UIAllianceCrossFightFight");
    ASSERT_NE(args, nullptr);
    const auto* data = std::any_cast<game::AllianceFightHubData>(&args->at(0));
    ASSERT_NE(data, nullptr);
    // The reply is handed on as it came, with the opponent still on the left. The receiving window
    // has to find the own side by id as well.
    EXPECT_EQ(data->reply.waiting.left.allianceName, "天策府");
    // The end time is passed along instead of a remaining time, so both windows count down to the
    // same moment.
    EXPECT_DOUBLE_EQ(data->endTime, w->endTime());
}

// Large numbers are shown in units of 亿 (10^8) with up to three decimals: 98765432100 is
// 987.654321 亿 and is drawn as 987.654亿, while a round amount has no decimals, as in 32亿.
TEST_F(AllianceWarHubTest, TheRetainerPowerAndNewestMeetingLines) {
    game::p_alliancefight_log newest;
    newest.winid = alliancewartest::kEnemyId;
    newest.winareaid = 27;
    newest.winname = "九霄殿";
    newest.winfight = 98'765'432'100LL;
    newest.loseareaid = 3;
    newest.losename = "凌云阁";
    // A second meeting that differs only in the winner's name. The list comes newest first, so
    // this name must not appear in the lines.
    game::p_alliancefight_log older = newest;
    older.winname = "旧事";
    auto w = openHub(alliancewartest::warEntry(0, 10), {newest, older});
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtPower"), "派遣总战力：123.456亿");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMenke/txtName"),
              "出战门客：" + game::menkeData->menkes.at(1101)->name);
    EXPECT_EQ(text(*w, "nodeWindow/nodeMenke/txtPower"), "战力：32亿");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtLine1"), "胜方：27服 九霄殿");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtLine2"), "战力：987.654亿  败方：3服 凌云阁");
    close("UIAllianceCrossFightPrepare");

    game::sc_AllianceFightEntry none = alliancewartest::warEntry(0, 10);
    none.menkeID = 0;
    none.menkeFightpower = 0;
    // With no meetings both lines are empty strings, and without a retainer the name falls back to
    // 白身 with a power of 0.
    w = openHub(none, {});
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/nodeMenke/txtName"), "出战门客：白身");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMenke/txtPower"), "战力：0");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtLine1"), "");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtLine2"), "");
}

// The third argument of warEntry is the countdown in seconds; left out, it gives the 00:10:00 seen
// further down.
TEST_F(AllianceWarHubTest, CountdownsTickOnceASecondAndTheChestTimeHidesWhileMatched) {
    game::sc_AllianceFightEntry e = alliancewartest::warEntry(0, 10, 5);
    // 3661 seconds are one hour, one minute and one second, so each part of the clock shows a 1
    // and a mixed-up unit would be noticed.
    e.countdown_award = 3661;
    auto w = openHub(e);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, kHubTime), "派遣剩余：00:00:05");
    EXPECT_TRUE(shown(*w, kHubChestTime));
    EXPECT_EQ(text(*w, kHubChestTime),
              "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>01:01:01</outline></gradient>");
    run(2.0);
    EXPECT_EQ(text(*w, kHubTime), "派遣剩余：00:00:03");
    // Six seconds have now passed on a countdown of five.
    run(4.0);
    EXPECT_EQ(text(*w, kHubTime), "派遣剩余：00:00:00") << "never below zero";
    close("UIAllianceCrossFightPrepare");

    // Only states 1 and 3 count down in this line; a finished war has a fixed text, and its
    // remaining time moves to the chest.
    struct Case {
        std::int32_t state;
        const char* line;
    } cases[] = {{1, "距离开战：00:10:00"}, {2, "盟战已结束"}, {3, "距离下期盟战：00:10:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        w = openHub(alliancewartest::warEntry(c.state, 10));
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, kHubTime), c.line);
        EXPECT_EQ(shown(*w, kHubChestTime), c.state == 2) << "award time left: 3600 s; no chest when closed";
        close("UIAllianceCrossFightPrepare");
    }
}

// A countdown of 0 has ended as soon as the reply arrives, so the hub keeps asking for a new entry
// until one moves the end ahead. One request may be in flight at a time.
TEST_F(AllianceWarHubTest, APassedCountdownAsksOnceInFlightAndBacksOffAfterRefusals) {
    auto w = openHub(alliancewartest::warEntry(0, 10, 0));
    ASSERT_TRUE(w);
    // The one request so far is the one that opened the hub.
    EXPECT_EQ(sentOf(8100, 30), 1u);
    run(0.9);
    EXPECT_EQ(sentOf(8100, 30), 1u) << "not before a second past the end";
    run(1.2);
    ASSERT_EQ(sentOf(8100, 30), 2u) << "one to two seconds after the draw";
    run(10.0);
    EXPECT_EQ(sentOf(8100, 30), 2u) << "nothing more while the reply is pending";

    // Each refusal doubles the wait before the next automatic ask: 1, 2, 4, 8, 16, 30, 30.
    const double waits[] = {1, 2, 4, 8, 16, 30, 30};
    // Each pass refuses the request left pending by the pass before and leaves a new one behind.
    // The ask must fall between 0.3 s before and 1.1 s after the nominal wait, which leaves room
    // for the once-a-second tick. Doubling 16 would give 32, so the last two waits show the cap of
    // 30.
    for (double wait : waits) {
        SCOPED_TRACE(wait);
        const std::size_t before = sentOf(8100, 30);
        answerEntry(alliancewartest::warEntry(0, 10, 0), 9960);
        run(wait - 0.3);
        EXPECT_EQ(sentOf(8100, 30), before) << "still waiting";
        run(1.4);
        EXPECT_EQ(sentOf(8100, 30), before + 1) << "asked again once the wait is over";
    }
    // An answer resets the wait: the reply still ends in the past, so the next ask comes 1 s on.
    answerEntry(alliancewartest::warEntry(0, 10, 0));
    // An accepted entry is followed by a request for the log lines, which is answered too; the
    // refusals above need no such answer.
    answerLogs({});
    const std::size_t before = sentOf(8100, 30);
    run(2.1);
    EXPECT_EQ(sentOf(8100, 30), before + 1);
    // A reply moving the end ahead stops the asking.
    answerEntry(alliancewartest::warEntry(0, 10, 600));
    answerLogs({});
    run(20.0);
    EXPECT_EQ(sentOf(8100, 30), before + 1);
    // 600 seconds less the 20 just run are 580, that is 9 minutes 40.
    EXPECT_EQ(text(*w, kHubTime), "派遣剩余：00:09:40");
}

// The second request leaves 1 to 2.1 seconds after the draw. After 27 more seconds it is at most
// 28.1 seconds old and still blocks a new one; 4 seconds later it is at least 31 old, counts as
// lost, and a third goes out.
TEST_F(AllianceWarHubTest, AnUnansweredAskCountsAsLostAfterThirtySeconds) {
    auto w = openHub(alliancewartest::warEntry(0, 10, 0));
    ASSERT_TRUE(w);
    run(2.1);
    ASSERT_EQ(sentOf(8100, 30), 2u);
    run(27.0);
    EXPECT_EQ(sentOf(8100, 30), 2u);
    run(4.0);
    EXPECT_EQ(sentOf(8100, 30), 3u) << "the hub is not stuck on a reply that never comes";
}

TEST_F(AllianceWarHubTest, AReloadWithACallbackJoinsTheOneInFlight) {
    auto w = openHub(alliancewartest::warEntry(0, 10, 0));
    ASSERT_TRUE(w);
    run(2.1);
    ASSERT_EQ(sentOf(8100, 30), 2u);
    int called = 0;
    // The automatic request is still pending, so the callback is attached to it and runs when that
    // reply arrives.
    w->reload([&] { ++called; });
    EXPECT_EQ(sentOf(8100, 30), 2u) << "no second request";
    answerEntry(alliancewartest::warEntry(1, 10, 600));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(w->data().reply.state, 1);
    EXPECT_EQ(text(*w, kHubTime), "距离开战：00:10:00");

    // A refused reload drops its callback and leaves the hub as it was.
    w->reload([&] { ++called; });
    // The refused reply carries state 2 on purpose: with an error status its contents must be
    // ignored, so the hub stays in state 1. The callback is dropped, not kept for a later reply.
    answerEntry(alliancewartest::warEntry(2, 10, 600), 9960);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(w->data().reply.state, 1);
    EXPECT_EQ(toasts().back(), "当前状态无法进行此操作");
}

TEST_F(AllianceWarHubTest, TheLogButtonOpensAndClosesTheFightLogWhichClosesWithTheHub) {
    game::p_alliancefight_log l;
    l.winid = alliancewartest::kOwnId;
    l.winareaid = 3;
    l.winname = "凌云阁";
    l.loseareaid = 27;
    l.losename = "九霄殿";
    // Too large for 32 bits, so the check further down also shows that the time reaches the log
    // window uncut.
    l.addtiem = 1'700'000'000'123LL;
    auto w = openHub(alliancewartest::warEntry(0, 10), {l});
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodeWindow/btnLog/imgUp"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnLog/imgDown"));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnLog"));
    // The window opens on the reply, not on the press. Two entries are sent where the hub got one
    // when it opened, which proves that the window receives the fresh list.
    answerLogs({l, l});
    const game::OpenArgs* args = lastOpened("UIAllianceCrossFightLog");
    ASSERT_NE(args, nullptr);
    const auto* logs = std::any_cast<std::vector<game::p_alliancefight_log>>(&args->at(0));
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->size(), 2u);
    EXPECT_EQ(logs->front().addtiem, 1'700'000'000'123LL);
    EXPECT_TRUE(w->logOpen());
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeLog/txtLine1"));
    EXPECT_TRUE(shown(*w, "nodeWindow/btnLog/imgDown"));
    EXPECT_TRUE(isOpen("UIAllianceCrossFightLog"));

    // With the log open, the same button closes it and brings back the hub's own lines.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnLog"));
    frame();
    EXPECT_FALSE(w->logOpen());
    EXPECT_FALSE(isOpen("UIAllianceCrossFightLog"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeLog/txtLine1"));
    EXPECT_TRUE(shown(*w, "nodeWindow/btnLog/imgUp"));
    // One request came from opening the hub and one from the first press.
    EXPECT_EQ(sentOf(8100, 32), 2u) << "closing asks nothing";

    // A log closed by its own hand: the next press brings the lines back and asks again.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnLog"));
    answerLogs({l});
    ASSERT_TRUE(isOpen("UIAllianceCrossFightLog"));
    close("UIAllianceCrossFightLog");
    // The log window was closed without the button, and this press must not be spent on closing it
    // again. It asks at once, which makes four requests: the hub's opening and the first, third
    // and fourth presses.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnLog"));
    EXPECT_EQ(sentOf(8100, 32), 4u);
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeLog/txtLine1")) << "until the new reply";
    answerLogs({l});
    EXPECT_TRUE(isOpen("UIAllianceCrossFightLog"));
    EXPECT_TRUE(w->logOpen());
    close("UIAllianceCrossFightPrepare");
    EXPECT_FALSE(isOpen("UIAllianceCrossFightLog")) << "the fight log closes with the hub";
}

TEST_F(AllianceWarHubTest, TheFinishedNpcOpensTheOwnReplayWithItsResult) {
    auto w = openHub(alliancewartest::warEntry(2, 10));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnNpc2"));
    // The left side's fields are written first and the right side's second, so the second name has
    // to end up in right.
    reply(8100, 34, [](host::ByteBuffer& b) {
        for (const char* name : {"凌云阁", "九霄殿"}) {
            b.WriteInt(3);
            b.WriteUTF(name);
            b.WriteLong(0);
            b.WriteShort(0);
        }
        b.WriteShort(0);
    });
    const game::OpenArgs* args = lastOpened("UIAllianceCrossFightReview");
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 2u);
    const auto* server = std::any_cast<game::sc_AllianceFightReview>(&args->at(0));
    const auto* result = std::any_cast<game::AllianceFightReviewResult>(&args->at(1));
    ASSERT_TRUE(server && result);
    EXPECT_EQ(server->right.name, "九霄殿");
    // The reply above holds neither a winner nor a score, so these values come from the entry the
    // hub already has.
    EXPECT_EQ(result->iswin, 1);
    EXPECT_EQ(result->score, 12);
    EXPECT_EQ(result->enemyName, "九霄殿");
    EXPECT_EQ(result->allianceID, alliancewartest::kOwnId);
    EXPECT_FALSE(result->isOther);
}

// The award window gets a link to the hub instead of a copy of its data, so after a claim it can
// reload through the hub and read the new state from the same place.
TEST_F(AllianceWarHubTest, TheChestOpensTheAwardWindowWithALinkToTheHub) {
    auto w = openHub(alliancewartest::warEntry(2, 10));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, kHubChest));
    frame();
    const game::OpenArgs* args = lastOpened("UIAllianceCrossFightAward");
    ASSERT_NE(args, nullptr);
    const auto* link = std::any_cast<game::AllianceFightHubLink>(&args->at(0));
    ASSERT_NE(link, nullptr);
    // Compares addresses: the link points at the hub's own reply.
    ASSERT_EQ(link->data(), &w->data().reply);
    int reloaded = 0;
    link->reload([&] { ++reloaded; });
    game::sc_AllianceFightEntry claimed = alliancewartest::warEntry(2, 10);
    claimed.award.alliance.got = true;
    answerEntry(claimed);
    EXPECT_EQ(reloaded, 1);
    EXPECT_TRUE(link->data()->award.alliance.got) << "the link reads the hub's new reply";
    close("UIAllianceCrossFightPrepare");
    // Anyone keeping a link must check for null at each use, as the hub can close first. The test
    // still holds w here, so being closed is enough to end the link.
    EXPECT_EQ(link->data(), nullptr) << "a closed hub is not handed out";
}

}  // namespace
