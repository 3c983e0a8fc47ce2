// The standing-ranks page (bonus, lights, moves and their panels, bad lists) and the laundry house
// (seat prices, early recall, countdowns, put-in and recall).
#include "confidante/ConfidanteTestSupport.h"

#include "client/framework/uiManager.h"
#include "client/ui/confidante/UIConfidanteList.h"
#include "client/ui/confidante/UIHuanYiFang.h"

namespace confidantetest {
namespace {

// Each test fills the player's confidantes, opens a window from a built server reply or from the
// laundry model, and then drives it through taps, timed frames and answers passed to reply(). The
// outcome is read from widget texts and visibility, the requests counted by sentOf, the recorded
// popups and the model itself. StandingRanks and Laundry each add an opener that puts the data in
// place before the window is built. Confidantes have to be owned before an opener runs, since the
// code under test looks them up by sid. Where one test opens a window several times, it closes the
// window in between so that each case starts from a fresh one.
constexpr const char* kRanks = "nodeWeiFen/scroll/View/Content/";

// Rank r sits at index r - 1 of the lists passed around here, and a lower number is the higher
// rank: going from 5 to 3 is a promotion.
class StandingRanks : public ConfidanteTest {
protected:
    // The outer vector goes into the reply just as given, whatever its length, so a test can also
    // send a malformed list. The tab tap is what brings up the ranks page.
    std::shared_ptr<game::UIConfidanteList> openRanks(std::vector<std::vector<std::int32_t>> ranks) {
        game::sc_getWifeStandingList reply;
        for (const auto& r : ranks) {
            game::p_wife_weifen w;
            w.wifeIdList = r;
            reply.weifenList.push_back(w);
        }
        reply.energy = 1;
        auto w = open<game::UIConfidanteList>("UIConfidanteList", game::makeArgs(reply));
        tap(*w, "tabs/tabWeiFen");
        return w;
    }
    // Expands a sparse map into the eleven lists the page expects: {5, {1203}} puts 1203 at index
    // 4 and leaves the other ten empty. Keys must lie in 1 to 11, as the index is not checked.
    static std::vector<std::vector<std::int32_t>> ranks(std::map<int, std::vector<std::int32_t>> holders) {
        std::vector<std::vector<std::int32_t>> out(11);
        for (auto& [r, sids] : holders) out[static_cast<std::size_t>(r - 1)] = sids;
        return out;
    }
    // Steps in 0.05 s frames rather than one long one, so timers advance as they would in play.
    // The 1e-9 margin keeps rounding in the summed t from adding a frame: 1.5 s should take 30
    // frames, not 31.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) frame(0.05);
    }
};

// Rank 10 gets two holders so that a total counted by rank would differ from one counted by
// holder. Its row shows its own 0.2% effect and a capacity of ten, while rank 11's count has no
// capacity. With no holders at all the total reads +0%, not a blank.
TEST_F(StandingRanks, TheBonusSumsEveryHolder) {
    ownFour();
    auto w = openRanks(ranks({{1, {1201}}, {10, {1202, 1203}}, {11, {1204}}}));
    EXPECT_EQ(text(*w, "nodeWeiFen/txtBonus"), "位分加成：<color=#85CD96>子嗣属性+31.4%</color>");
    EXPECT_EQ(text(*w, std::string(kRanks) + "weiFen10/txtCount"), "(2/10)");
    EXPECT_EQ(text(*w, std::string(kRanks) + "weiFen11/txtCount"), "(1)");
    EXPECT_EQ(text(*w, std::string(kRanks) + "weiFen10/txtEffect"), "子嗣属性+0.2%");
    EXPECT_TRUE(shown(*w, std::string(kRanks) + "weiFen2/slot1/imgEmpty"));
    game::uiMgr->closeUIConfig("UIConfidanteList");
    auto empty = openRanks(ranks({}));
    EXPECT_EQ(text(*empty, "nodeWeiFen/txtBonus"), "位分加成：<color=#85CD96>子嗣属性+0%</color>");
}

// Both limits are inclusive and both must be met: 1000 intimacy with 5000 charm lights 1204's head
// at rank 11, and one point less of either leaves it dark. 1201 is far past both limits at rank 1,
// so if the top rank were considered too, the tab's dot would show in the unlit cases.
TEST_F(StandingRanks, AHolderReachingTheRankAboveLightsHerHeadAndTheTab) {
    struct Case {
        std::int64_t intimacy, charm;
        bool lit;
    } cases[] = {{1000, 5000, true}, {999, 5000, false}, {1000, 4999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intimacy * 10000 + c.charm);
        player().wifeList = {wife({.sid = 1201, .intimacy = 9'000'000, .charm = 9'000'000}),
                             wife({.sid = 1204, .intimacy = c.intimacy, .charm = c.charm})};
        auto w = openRanks(ranks({{1, {1201}}, {11, {1204}}}));
        EXPECT_EQ(shown(*w, std::string(kRanks) + "weiFen11/listHeads/imgHeadBg0/imgLight"), c.lit);
        EXPECT_EQ(shown(*w, "tabs/tabWeiFen/imgRed"), c.lit);
        EXPECT_FALSE(shown(*w, std::string(kRanks) + "weiFen1/slot1/imgLight")) << "rank 1 has no rank above";
        game::uiMgr->closeUIConfig("UIConfidanteList");
    }
}

// Runs the same move in both directions: appoint list, request, reply, result panel. The lists are
// checked after the reply, which names the old and the new rank.
TEST_F(StandingRanks, AMoveUpPromotesAMoveDownDemotesAndThePanelIgnoresTapsForTwoSeconds) {
    ownFour();
    struct Case {
        int from, to;
        const char* panel;
    } cases[] = {{5, 3, "nodePromote"}, {3, 5, "nodeDemote"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        auto w = openRanks(ranks({{c.from, {1203}}}));
        const std::string row = std::string(kRanks) + "weiFen" + std::to_string(c.from) + "/";
        // Rank 3, used in the second case, shows its holder in a slot, while rank 5 shows hers in
        // a list of heads, so the widget path depends on the starting rank.
        tap(*w, row + (c.from <= 3 ? "slot1/btnHead1203" : "listHeads/imgHeadBg0/btnHead1203"));
        ASSERT_TRUE(shown(*w, "nodeInfo"));
        tap(*w, "nodeInfo/nodeWindow/btnAppoint");
        // The appoint list counts from 0, so item4 stands for rank 5. Picking the rank she already
        // holds must leave the network untouched.
        tap(*w, "nodeAppoint/nodeWindow/list/View/Content/item" + std::to_string(c.from - 1) + "/btn");
        EXPECT_EQ(sentOf(2000, 8), 0u) << "her own rank sends nothing";
        tap(*w, "nodeAppoint/nodeWindow/list/View/Content/item" + std::to_string(c.to - 1) + "/btn");
        // The request carries her sid as an int and then the target rank as a short; reading them
        // in another order or width would give wrong values.
        host::ByteBuffer sent = net->fields(*net->findSent(2000, 8));
        EXPECT_EQ(sent.ReadInt(), 1203);
        EXPECT_EQ(sent.ReadShort(), c.to);
        reply(2000, 8, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(c.from));
            b.WriteShort(static_cast<std::int16_t>(c.to));
        });
        EXPECT_TRUE(w->weifenList[static_cast<std::size_t>(c.from - 1)].empty());
        EXPECT_EQ(w->weifenList[static_cast<std::size_t>(c.to - 1)], (std::vector<std::int32_t>{1203}));
        EXPECT_TRUE(shown(*w, c.panel));
        EXPECT_FALSE(shown(*w, "nodeAppoint"));
        // 1.5 s is still inside the two-second hold, so the tap does nothing. Another 0.6 s makes
        // 2.1 s, and the same tap then closes the panel together with the info window beneath it.
        run(1.5);
        tap(*w, std::string(c.panel) + "/imgMask");
        EXPECT_TRUE(shown(*w, c.panel));
        run(0.6);
        tap(*w, std::string(c.panel) + "/imgMask");
        EXPECT_FALSE(shown(*w, c.panel));
        EXPECT_FALSE(shown(*w, "nodeInfo"));
        game::uiMgr->closeUIConfig("UIConfidanteList");
        // Without this the second case would find the first case's move when it expects nothing
        // sent for her own rank.
        net->clearSent();
    }
}

// A fold lives only until the list is drawn again, and a rank with nobody in it has nothing to
// fold.
TEST_F(StandingRanks, FoldingHidesTheHeadsUntilTheNextDrawAndAHeadOpensOneAppointList) {
    ownFour();
    auto w = openRanks(ranks({{6, {1203, 1204}}, {7, {}}}));
    const std::string heads = std::string(kRanks) + "weiFen6/listHeads";
    ASSERT_TRUE(shown(*w, heads));
    tap(*w, std::string(kRanks) + "weiFen6/btnTitle");
    EXPECT_FALSE(shown(*w, heads));
    tap(*w, std::string(kRanks) + "weiFen6/btnTitle");
    EXPECT_TRUE(shown(*w, heads));
    // Leaves the row folded, so that the redraw alone can account for the heads being visible
    // again.
    tap(*w, std::string(kRanks) + "weiFen6/btnTitle");
    w->bindWeiFenListPanel(false);
    EXPECT_TRUE(shown(*w, heads)) << "the next draw unfolds it";
    tap(*w, std::string(kRanks) + "weiFen7/btnTitle");
    EXPECT_FALSE(shown(*w, std::string(kRanks) + "weiFen7/listHeads")) << "a rank without holders ignores it";
    // Heads opened twice still send one move for one tap.
    for (int k = 0; k < 2; ++k) tap(*w, std::string(kRanks) + "weiFen6/listHeads/imgHeadBg1/btnHead1204");
    // If each of the two openings had left its own handler on the appoint list, this single choice
    // of item2, rank 3, would send two moves.
    tap(*w, "nodeInfo/nodeWindow/btnAppoint");
    tap(*w, "nodeAppoint/nodeWindow/list/View/Content/item2/btn");
    EXPECT_EQ(sentOf(2000, 8), 1u);
}

// Bad server data must neither crash the page nor half apply: a list of the wrong length is
// dropped whole, an unowned sid is dropped alone, and a move naming a rank outside 1 to 11 changes
// nothing.
TEST_F(StandingRanks, AListOfOtherThanElevenRanksOrAMoveOfUnknownRanksIsLoggedAndSkipped) {
    ownFour();
    // Ten lists, each holding an owned confidante, so the empty result comes from the wrong length
    // and not from unknown sids.
    auto w = openRanks(std::vector<std::vector<std::int32_t>>(10, std::vector<std::int32_t>{1201}));
    for (const auto& r : w->weifenList) EXPECT_TRUE(r.empty());
    EXPECT_FALSE(log().captured().empty());
    // The fixture fails a test that leaves unexpected errors in the log, so the expected ones are
    // cleared once checked.
    log().clearCaptured();
    game::uiMgr->closeUIConfig("UIConfidanteList");
    w = openRanks(ranks({{5, {1203, 1299}}}));
    EXPECT_EQ(w->weifenList[4], (std::vector<std::int32_t>{1203})) << "a confidante not owned is skipped";
    log().clearCaptured();
    tap(*w, std::string(kRanks) + "weiFen5/listHeads/imgHeadBg0/btnHead1203");
    tap(*w, "nodeInfo/nodeWindow/btnAppoint");
    tap(*w, "nodeAppoint/nodeWindow/list/View/Content/item2/btn");
    // The old rank 12 does not exist. Although the new rank 3 is valid, 1203 stays at rank 5, rank
    // 3 stays empty and no panel opens.
    reply(2000, 8, [](host::ByteBuffer& b) {
        b.WriteShort(12);
        b.WriteShort(3);
    });
    EXPECT_EQ(w->weifenList[4], (std::vector<std::int32_t>{1203}));
    EXPECT_TRUE(w->weifenList[2].empty());
    EXPECT_FALSE(shown(*w, "nodePromote"));
    log().clearCaptured();
}

class Laundry : public ConfidanteTest {
protected:
    // Takes one pair per seat, sid and seconds left, with sid 0 for an empty seat. Each seated
    // confidante who is owned is also flagged isliufang, so that her record agrees with the seat;
    // call ownFour first, or the lookup finds nobody to flag.
    std::shared_ptr<game::UIHuanYiFang> openLaundry(std::vector<std::pair<std::int32_t, double>> seats) {
        std::vector<game::p_liufangwife_wife> list;
        for (auto [sid, time] : seats) {
            game::p_liufangwife_wife s;
            s.wifeID = sid;
            s.time = time;
            list.push_back(s);
            if (game::p_wife* w = model().getWifeDataById(sid)) w->isliufang = true;
        }
        model().setLiuFangWifeData(static_cast<std::int32_t>(list.size()), list);
        return open<game::UIHuanYiFang>("UIHuanYiFang");
    }
};

// The countdown shows the two largest units and drops the rest: 90061 s is 1 day, 1 hour, 1 minute
// and 1 second and reads 1天1时. Part seconds are cut, not rounded, and zero or less means she can
// be recalled.
TEST_F(Laundry, CountdownsAndEarlyRecallGold) {
    struct Case {
        double seconds;
        const char* text;
    } texts[] = {{90061, "1天1时"}, {3700, "1时1分"}, {59.5, "0分59秒"}, {0, "可召回"}, {-3, "可召回"}};
    for (const Case& c : texts) EXPECT_EQ(game::UIHuanYiFang::countdownText(c.seconds), c.text) << c.seconds;
    // The prices fit ten gold plus ten for each whole day left: half a day costs 10, exactly one
    // day 20, and 2.9 days 10 + 2 x 10 = 30.
    struct Gold {
        double days;
        std::int64_t gold;
    } golds[] = {{0.5, 10}, {1, 20}, {2.9, 30}};
    for (const Gold& g : golds) EXPECT_EQ(game::UIHuanYiFang::recallGold(g.days * 86400), g.gold) << g.days;
}

// The tap first asks for the activity; the prompt follows its reply. With 2.9 days left the base
// is 30, and the active multiplier "2" makes the 60 in the text.
TEST_F(Laundry, TheEarlyRecallPromptShowsGoldAndTheActivityMultipliesIt) {
    ownFour();
    auto w = openLaundry({{1203, 2.9 * 86400}, {0, 0}});
    tap(*w, "listSeat/View/Content/item0/btnSeat");
    reply(1800, 56, [](host::ByteBuffer& b) {
        b.WriteBoolean(true);
        b.WriteUTF("2");
    });
    ASSERT_EQ(openedOf("uiPopupUse").size(), 1u);
    // The casts need the exact stored types: a value cast to another type, such as int for the
    // gold, throws.
    const game::OpenArgs args = openedOf("uiPopupUse").front().args;
    EXPECT_EQ(std::any_cast<std::int64_t>(args[0]), 3) << "the gold item";
    EXPECT_EQ(std::any_cast<std::int64_t>(args[1]), 5000) << "the player's gold";
    EXPECT_EQ(std::any_cast<std::string>(args[2]), "提前召回需花费60元宝，是否召回？");
    (*std::any_cast<std::function<void()>>(&args[3]))();
    reply(2400, 4);
    EXPECT_FALSE(model().getWifeDataById(1203)->isliufang);
    EXPECT_EQ(model().getLiuFangWifeNum(), 0);
    EXPECT_EQ(alerts(), (std::vector<std::string>{game::confidanteView::nameOf(1203) + "已回府"}));
}

TEST_F(Laundry, ATimeUpRecallIsFreeAndWithoutPrompt) {
    ownFour();
    auto w = openLaundry({{1203, 1}});
    // Two frames total 1.1 s, past the single second she had left.
    realFrame(0.5);
    realFrame(0.6);
    EXPECT_EQ(text(*w, "listSeat/View/Content/item0/txtTime"), "可召回");
    tap(*w, "listSeat/View/Content/item0/btnSeat");
    // With the time up, the tap skips the activity query and sends the recall straight away.
    EXPECT_EQ(sentOf(1800, 56), 0u);
    EXPECT_EQ(sentOf(2400, 4), 1u);
}

// The seat time of 900000 s is over ten days, so the countdown cannot end during the 30 s
// simulated here (600 frames of 0.05 s).
TEST_F(Laundry, ASeatsNextBubbleWaitsFiveSecondsAfterItsFirstAndThreeAfterTheOthers) {
    ownFour();
    auto w = openLaundry({{1203, 900000}});
    std::vector<double> gaps;  // from each bubble's start to the earliest start of the next
    double last = -1;
    for (int k = 0; k < 600; ++k) {
        // timeDialogEnd changes when a new bubble starts, so a value unlike the last one marks a
        // start; values of zero or below are not counted. The gap is taken from the clock before
        // the frame advances it.
        const double end = model().getLiuFangWifeData().wifes[0].timeDialogEnd;
        if (end != last && end > 0) {
            gaps.push_back(end - engine::frameClock->realtimeSinceStartup());
            last = end;
        }
        realFrame(0.05);
    }
    // Even at the longest gaps, 8 s and then 6 s, the third bubble falls due 14 s after the first,
    // well within the run.
    ASSERT_GE(gaps.size(), 3u);
    EXPECT_GE(gaps[0], 5.0);
    EXPECT_LE(gaps[0], 8.0);
    for (std::size_t k = 1; k < gaps.size(); ++k) {
        EXPECT_GE(gaps[k], 3.0) << k;
        EXPECT_LE(gaps[k], 6.0) << k;
    }
}

// The price is looked up by the number of seats held, from 1 to 4: with one seat the next costs
// 100, with four it costs 1000. Zero and five have no price, and the button is hidden at five.
TEST_F(Laundry, NoPriceIsReadOutsideTheSeatList) {
    // t_global 65 holds four prices: 100, 200, 500, 1000.
    EXPECT_EQ(game::UIHuanYiFang::seatPrice(0), std::nullopt);
    EXPECT_EQ(game::UIHuanYiFang::seatPrice(1), 100);
    EXPECT_EQ(game::UIHuanYiFang::seatPrice(4), 1000);
    EXPECT_EQ(game::UIHuanYiFang::seatPrice(5), std::nullopt);
    ownFour();
    auto w = openLaundry({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    EXPECT_FALSE(shown(*w, "btnBuy"));
    game::uiMgr->closeUIConfig("UIHuanYiFang");
    w = openLaundry({});
    ASSERT_TRUE(shown(*w, "btnBuy"));
    tap(*w, "btnBuy");
    EXPECT_EQ(sentOf(1800, 56), 0u) << "no seat, no price: nothing asked";
    EXPECT_TRUE(openedOf("uiPopupUse").empty());
    // Drops whatever the tap without a price logged, as leftover errors would fail the test.
    log().clearCaptured();
    game::uiMgr->closeUIConfig("UIHuanYiFang");
    w = openLaundry({{0, 0}});
    tap(*w, "btnBuy");
    // The activity flag is false, so the "3" sent with it is ignored and the prompt asks for 100,
    // not 300.
    reply(1800, 56, [](host::ByteBuffer& b) {
        b.WriteBoolean(false);
        b.WriteUTF("3");
    });
    EXPECT_EQ(textsOf("uiPopupUse", 2),
              (std::vector<std::string>{"是否花费<color=#15BF0F>100元宝</color>开启新席位？"}));
}

// Four are owned and one is seated, so three can be chosen; after the put-in two remain.
TEST_F(Laundry, APutInSeatsHerAndTakesHerOffTheList) {
    ownFour();
    auto w = openLaundry({{0, 0}, {1204, 500}});
    tap(*w, "listSeat/View/Content/item0/btnSeat");
    ASSERT_TRUE(shown(*w, "nodeChoose"));
    EXPECT_EQ(text(*w, "nodeChoose/nodeWindow/txtCount"), "可入住红颜：3");
    tap(*w, "nodeChoose/nodeWindow/list/View/Content/item0/btnPut");
    tap(*w, "nodeConfirm/nodeWindow/btnOk");
    host::ByteBuffer sent = net->fields(*net->findSent(2400, 3));
    // The first field is the seat, counted from 1, so item0 goes out as 1. Her sid is taken from
    // the request because the test does not fix who comes first in the list.
    EXPECT_EQ(sent.ReadInt(), 1);
    const std::int32_t sid = sent.ReadInt();
    reply(2400, 3);
    EXPECT_TRUE(model().getWifeDataById(sid)->isliufang);
    EXPECT_EQ(model().getLiuFangWifeData().wifes[0].wifeID, sid);
    // The reply has no body, so the client fills the seat itself, with a full stay of 3 x 86400 =
    // 259200 s.
    EXPECT_DOUBLE_EQ(model().getLiuFangWifeData().wifes[0].time, 259200);
    EXPECT_EQ(text(*w, "txtSeats"), "席位：2/2");
    EXPECT_TRUE(shown(*w, "nodeSuccess"));
    tap(*w, "nodeSuccess/imgMask");
    EXPECT_TRUE(shown(*w, "nodeSuccess")) << "taps are ignored while it fades in";
    // 0.6 s of real time outlasts the fade, after which the mask accepts the tap.
    realFrame(0.3);
    realFrame(0.3);
    tap(*w, "nodeSuccess/imgMask");
    EXPECT_FALSE(shown(*w, "nodeSuccess"));
    EXPECT_EQ(model().getDontLiuFangWifeList().size(), 2u);
}

}  // namespace
}  // namespace confidantetest
