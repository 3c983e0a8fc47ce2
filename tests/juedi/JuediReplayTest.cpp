// The contest arena's fight replay on the frame clock and the result that follows: rounds and hits
// on time with 64-bit lives, lives stopping at 0 under the whole hurt, a skip anywhere opening one
// panel, the panel chosen by the outcome and the win count alone, where closing it leads (the
// arrest panel, the summary, or out of a window that served the chain unseen), a script without
// rounds, and a reply or tween after the close touching nothing.
#include "juedi/JuediTestSupport.h"
#include "yamen/YamenTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/UIJuediYamenWrap.h"

namespace {

constexpr std::int64_t kReplayDb = 9'007'199'254'740'993LL;  // the contest's database id
// The script opens with both lives, then gives isSelf, isCrit and hurt for each round, and closes
// with the outcome. Both lives exceed 32 bits. The defender goes 5,000,000,000 to 3,000,000,000 to
// 0, the last hurt being 500,000,000 more than is left, and the attacker drops once to
// 4,500,000,000.
constexpr const char* kReplayScript =
    "atkLife=6000000000;defLife=5000000000;isSelf=true;isCrit=false;hurt=2000000000;"
    "isSelf=false;isCrit=true;hurt=1500000000;isSelf=true;isCrit=true;hurt=3500000000;"
    "isWin=1;defMenkeCount=2";

// Drives the real window from the arena to a running replay, then reads what it shows by node path
// and counts the map reloads it asks for.
class JuediReplay : public yamen::YamenTest {
protected:
    JuediReplay() {
        juedi::useContestBundles();
        game::juediData->init();
        // The listener lives as long as the fixture, so reloads adds up over all windows a test
        // opens; tests compare with a value taken beforehand.
        reloadEvent_ = game::eventMgr->registerEvent(game::EventType::ReloadJuediMap,
                                                     [this](const game::EventParams&) { ++reloads; });
    }
    // The callback holds this, so it has to go before the fixture does, or a later event would
    // call into a destroyed object.
    ~JuediReplay() override { game::eventMgr->remByUniqueId(reloadEvent_); }

    // The contest arena in a mission (a challenge served unseen under `hideMain`, else a normal
    // one from the map), its arrest panel open and defender 1 fought: the reply carries the
    // script, the win count after the fight, whether it ended the mission and the defenders left.
    std::shared_ptr<game::UIJuediYamenWrap> fightOn(const std::string& script, std::int32_t winCount,
                                                    bool end, bool hideMain = false,
                                                    std::int32_t standing = 2) {
        yamen::FightInfo f;
        f.missionType = hideMain ? 4 : 1;
        f.maxLife = f.life = 6'000'000'000;
        // The mission is stored before the window opens, because the window and its arrest panel
        // read it from there.
        game::juediYamenData->setYamenData(yamen::info(0, 3, f));
        std::optional<game::JuediYamenParam> extra;
        // An absent parameter, not one with hideMain false, stands for the normal way in from the
        // map.
        if (hideMain) extra = game::JuediYamenParam{.hideMain = true};
        auto w = open<game::UIJuediYamenWrap>("UIJuediYamenWrap",
                                              game::makeArgs(std::int64_t{1310}, kReplayDb, extra));
        // The gtest ASSERT macros need a function returning void, so this helper records the
        // failure and returns null; callers check the pointer themselves.
        EXPECT_NE(w, nullptr);
        if (!w) return w;
        // Answers the fight log request if the window has sent one.
        if (net->findSent(3100, 6)) reply(3100, 6, juedi::serverLogReply({}));
        if (hideMain)
            w->openJibuPanel();  // as the mission reply of the served list does
        else
            EXPECT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
        EXPECT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
        // Exactly one fight request per tap. The count holds in loops because requests are cleared
        // between the cases.
        EXPECT_EQ(net->sentCountOf(3100, 3), 1u);
        // Changed after the request, so the new win count can reach the store through the fight
        // reply alone.
        f.winCount = winCount;
        f.standing = standing;
        reply(3100, 3, yamen::fightReply(script, f, end, standing));
        return w;
    }
    // The frame lets the close run through before the requests are cleared; the next fightOn then
    // counts from zero.
    void closeWrap() {
        game::uiMgr->closeUIConfig("UIJuediYamenWrap");
        frame();
        net->clearSent();
    }
    static bool windowOpen() { return game::uiMgr->findWindow("UIJuediYamenWrap") != nullptr; }
    std::string enemyLife(game::UIBase& w) { return text(w, "nodeDuizhan/nodeEnemy/txtLife"); }
    std::string selfLife(game::UIBase& w) { return text(w, "nodeDuizhan/nodeSelf/txtLife"); }
    // The result panel open: "win", "fail", "streak", or "" (none); "several" when more are.
    std::string panel(game::UIBase& w) {
        // Looks at all three panels instead of stopping at the first, so two open at once show as
        // "several" and fail any comparison with a single name.
        std::string open;
        int count = 0;
        for (auto [leaf, name] : {std::pair{"nodeShengli", "win"}, std::pair{"nodeShibai", "fail"},
                                  std::pair{"nodeLianshengjiangli", "streak"}})
            if (shown(w, std::string("nodeDuizhan/") + leaf)) {
                open = name;
                ++count;
            }
        return count > 1 ? "several" : open;
    }
    // Lists the damage texts opened so far, over all fights of a test, unless the opened list is
    // cleared.
    std::vector<std::string> damage() const { return texts("uiPopupTextAward"); }

    // Number of ReloadJuediMap events seen since the fixture was built.
    int reloads = 0;

private:
    int reloadEvent_ = 0;
};

TEST_F(JuediReplay, RoundsStartAndHitOnTheClockAndLivesStopAtZero) {
    auto w = fightOn(kReplayScript, 1, false);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(*w, "nodeDuizhan"));
    EXPECT_FALSE(shown(*w, "nodeJibu"));
    EXPECT_EQ(enemyLife(*w), "5000000000/5000000000");
    EXPECT_EQ(selfLife(*w), "6000000000/6000000000");
    // Round 1 after 1 s, its hit 1.8 s later; the opponent's critical round 2 after the 2.3 s
    // round and 1 s of pause, its hit 2.8 s in; round 3, critical, overkills what is left.
    struct Mark {
        // Times are absolute, so the loop runs the difference to the previous mark.
        double at;  // seconds since the fight reply
        int round;
        const char* enemy;
        const char* self;
        std::size_t damageTexts;
        const char* panel;
    };
    // The marks stand 0.05 s either side of each change: 1.0 start, 2.8 hit, 4.3 start, 7.1 hit,
    // 11.4 hit, 11.9 panel. A round ends 0.5 s after its hit, so the critical round 2 lasts 3.3 s
    // and round 3 starts at 4.3 + 3.3 + 1 = 8.6. No pause follows the last round.
    const Mark marks[] = {
        {0.95, 0, "5000000000/5000000000", "6000000000/6000000000", 0, ""},
        {1.05, 1, "5000000000/5000000000", "6000000000/6000000000", 0, ""},
        {2.75, 1, "5000000000/5000000000", "6000000000/6000000000", 0, ""},
        {2.85, 1, "3000000000/5000000000", "6000000000/6000000000", 1, ""},
        {4.25, 1, "3000000000/5000000000", "6000000000/6000000000", 1, ""},
        {4.35, 2, "3000000000/5000000000", "6000000000/6000000000", 1, ""},
        {7.05, 2, "3000000000/5000000000", "6000000000/6000000000", 1, ""},
        {7.15, 2, "3000000000/5000000000", "4500000000/6000000000", 2, ""},
        {11.35, 3, "3000000000/5000000000", "4500000000/6000000000", 2, ""},
        {11.45, 3, "0/5000000000", "4500000000/6000000000", 3, ""},
        {11.85, 3, "0/5000000000", "4500000000/6000000000", 3, ""},
        {11.95, 3, "0/5000000000", "4500000000/6000000000", 3, "win"},
    };
    double now = 0;
    for (const Mark& m : marks) {
        // The 0.01 s step stays well inside the 0.05 s margin; a coarser one could carry a change
        // past its mark.
        run(m.at - now, 0.01);
        now = m.at;
        EXPECT_EQ(w->curFightRound, m.round) << m.at;
        EXPECT_EQ(enemyLife(*w), m.enemy) << m.at;
        EXPECT_EQ(selfLife(*w), m.self) << m.at;
        EXPECT_EQ(damage().size(), m.damageTexts) << m.at;
        EXPECT_EQ(panel(*w), m.panel) << m.at;
    }
    // The whole hurt floats up, though the bar stopped at 0; the stored script stopped there too.
    EXPECT_EQ(damage(),
              (std::vector<std::string>{"<color=red>-2000000000</color>", "<color=red>-1500000000</color>",
                                        "<color=red>-3500000000</color>"}));
    // The replay writes the lives back into the stored script as hits land, so the store ends at
    // the same values as the bars.
    EXPECT_EQ(game::juediYamenData->getYamenFightProcess().defLife, 0);
    EXPECT_EQ(game::juediYamenData->getYamenFightProcess().atkLife, 4'500'000'000LL);
    EXPECT_EQ(text(*w, "nodeDuizhan/nodeShengli/nodeWindow/txtStreak"), "已连胜1场，再胜2场可获得连胜奖励");
    // Time after the end must not open a second panel or replay a hit.
    run(5, 0.05);
    EXPECT_EQ(w->resultPanelsOpened, 1);
    EXPECT_EQ(damage().size(), 3u);
}

TEST_F(JuediReplay, ASkipAnywhereOpensOnePanelAndStopsTheHits) {
    // The four moments differ in what is still pending: the first start (due at 1.0 s), a hit (2.8
    // s), the next round (4.3 s), and the end of the last round, between its hit at 11.4 s and the
    // panel at 11.9 s. A skip has to cancel whichever is waiting.
    struct Case {
        const char* name;
        double before;  // seconds of replay before the skip
        const char* enemy;
        const char* self;
    };
    const Case cases[] = {
        {"before the first round", 0.5, "5000000000/5000000000", "6000000000/6000000000"},
        {"within round 1, before its hit", 2.0, "5000000000/5000000000", "6000000000/6000000000"},
        {"in the pause after round 1", 3.8, "3000000000/5000000000", "6000000000/6000000000"},
        {"in the last round's bar slide", 11.7, "0/5000000000", "4500000000/6000000000"},
    };
    for (const Case& c : cases) {
        // Empties the texts left by the previous case, so the count taken before the skip belongs
        // to this fight.
        opened->clear();
        auto w = fightOn(kReplayScript, 2, false);
        ASSERT_NE(w, nullptr) << c.name;
        run(c.before, 0.05);
        const std::size_t hits = damage().size();
        ASSERT_TRUE(tap(*w, "nodeDuizhan/btnTiaoguo")) << c.name;
        EXPECT_EQ(panel(*w), "win") << c.name;
        // Long enough for the next pending hit to have landed in the first three cases, and for
        // the panel's own timer to have fired in the last.
        run(10, 0.05);
        EXPECT_EQ(panel(*w), "win") << c.name;
        EXPECT_EQ(w->resultPanelsOpened, 1) << c.name;
        // A skip leaves the lives where they stood and does not play the remaining hurt into them.
        EXPECT_EQ(enemyLife(*w), c.enemy) << c.name;
        EXPECT_EQ(selfLife(*w), c.self) << c.name;
        EXPECT_EQ(damage().size(), hits) << c.name << ": no hit after the skip";
        EXPECT_EQ(text(*w, "nodeDuizhan/nodeShengli/nodeWindow/txtStreak"),
                  "已连胜2场，再胜1场可获得连胜奖励")
            << c.name;
        closeWrap();
    }
}

TEST_F(JuediReplay, ThePanelRestsOnTheOutcomeAndTheWinCountAlone) {
    // One round that takes the defender's 300 with 500: its life stops at 0 whatever the outcome.
    const auto oneRound = [](int isWin) {
        return "atkLife=900;defLife=300;isSelf=true;isCrit=false;hurt=500;isWin=" + std::to_string(isWin) +
               ";defMenkeCount=0";
    };
    // A streak needs isWin 1 and a win count divisible by 3; isWin 0 and 2 both lose, even at
    // count 3. The line counts up to the next multiple: 4 wins need 2 more to reach 6, and 5 need
    // 1.
    struct Case {
        int isWin;
        std::int32_t winCount;
        const char* panel;
        const char* streakLine;  // the win panel's line
    };
    const Case cases[] = {
        {1, 3, "streak", nullptr},
        {1, 6, "streak", nullptr},
        {1, 4, "win", "已连胜4场，再胜2场可获得连胜奖励"},
        {1, 5, "win", "已连胜5场，再胜1场可获得连胜奖励"},
        {2, 3, "fail", nullptr},
        {0, 4, "fail", nullptr},
    };
    for (const Case& c : cases) {
        const std::string name =
            "isWin " + std::to_string(c.isWin) + ", winCount " + std::to_string(c.winCount);
        auto w = fightOn(oneRound(c.isWin), c.winCount, false);
        ASSERT_NE(w, nullptr) << name;
        // A plain round hits at 2.8 s and ends at 3.3 s, so the panel is open by 3.6 s.
        run(3.6, 0.05);
        EXPECT_EQ(enemyLife(*w), "0/300") << name;
        // The texts of earlier cases are still in the list, so the last one is this fight's.
        EXPECT_EQ(damage().back(), "<color=red>-500</color>") << name;
        // The script leaves the defender at 0 life and no defenders standing in every row, yet the
        // panels differ, so neither value may be used to choose one.
        EXPECT_EQ(panel(*w), c.panel) << name;
        if (c.streakLine) {
            EXPECT_EQ(text(*w, "nodeDuizhan/nodeShengli/nodeWindow/txtStreak"), c.streakLine) << name;
            EXPECT_EQ(text(*w, "nodeDuizhan/nodeShengli/nodeWindow/txtScore"), "衙门积分+2") << name;
        } else if (std::string(c.panel) == "fail") {
            EXPECT_EQ(text(*w, "nodeDuizhan/nodeShibai/nodeWindow/txtScore"), "衙门积分-1") << name;
            EXPECT_EQ(text(*w, "nodeDuizhan/nodeShibai/nodeWindow/txtTip"), "招募更多士兵再来挑战吧") << name;
        } else {
            EXPECT_EQ(text(*w, "nodeDuizhan/nodeLianshengjiangli/nodeWindow/txtExp"), "书籍经验+2") << name;
        }
        closeWrap();
    }
}

TEST_F(JuediReplay, ClosingTheResultLeadsToTheNextDefenderTheSummaryOrOut) {
    // While the mission goes on, closing the result returns to the arrest panel, whether or not
    // the main view was hidden. Once it has ended, a hidden main means the window closes, and
    // otherwise the summary shows.
    struct Case {
        const char* name;
        const char* script;
        std::int32_t winCount;
        bool end;
        bool hideMain;
        std::int32_t standing;
        const char* panel;
        const char* leadsTo;  // "arrest", "summary" or "closed"
        const char* summary;
    };
    // Neither script has rounds, so the result panel is open as soon as the reply is handled and
    // no time has to be run.
    const char* won = "atkLife=900;defLife=600;isWin=1;defMenkeCount=1";
    const char* lost = "atkLife=900;defLife=600;isWin=0;defMenkeCount=2";
    const Case cases[] = {
        {"a win, defenders left", won, 1, false, false, 2, "win", "arrest", nullptr},
        {"a win, defenders left, unseen main", won, 2, false, true, 1, "win", "arrest", nullptr},
        {"a loss ending the mission, unseen main", lost, 1, true, true, 2, "fail", "closed", nullptr},
        {"a loss ending the mission", lost, 1, true, false, 2, "fail", "summary",
         "大人，此行缉拿了知府李四的1名门客"},
        {"the third win, unseen main", won, 3, true, true, 0, "streak", "closed", nullptr},
        {"the third win", won, 3, true, false, 0, "streak", "summary",
         "大人，知府李四的衙门已被我们踏平，共缉拿3名门客！"},
    };
    for (const Case& c : cases) {
        auto w = fightOn(c.script, c.winCount, c.end, c.hideMain, c.standing);
        ASSERT_NE(w, nullptr) << c.name;
        ASSERT_EQ(panel(*w), c.panel) << c.name;
        const std::string path =
            std::string("nodeDuizhan/") + (c.panel == std::string("win")    ? "nodeShengli"
                                           : c.panel == std::string("fail") ? "nodeShibai"
                                                                            : "nodeLianshengjiangli");
        if (c.panel == std::string("streak")) {
            // The streak panel ignores its mask until a card has been picked, so this first tap
            // must leave it open.
            ASSERT_TRUE(tap(*w, path + "/imgMask"));
            frame();
            EXPECT_EQ(panel(*w), "streak") << c.name << ": no card turned yet";
            ASSERT_TRUE(tap(*w, path + "/nodeWindow/imgIcon2"));
            run(2.0, 0.05);  // the card turned, then the five decoys
        }
        const int before = reloads;
        // Makes the zero below cover the close by itself: leaving the result sends no request.
        net->clearSent();
        ASSERT_TRUE(tap(*w, path + "/imgMask")) << c.name;
        frame();
        const std::string leads = c.leadsTo;
        EXPECT_EQ(windowOpen(), leads != "closed") << c.name;
        // The map reloads when the window goes away, and not on a move to another panel inside it.
        EXPECT_EQ(reloads, before + (leads == "closed" ? 1 : 0)) << c.name;
        EXPECT_EQ(net->sentCount(), 0u) << c.name;
        if (leads != "closed") {
            EXPECT_FALSE(shown(*w, "nodeDuizhan")) << c.name;
            EXPECT_EQ(shown(*w, "nodeJibu"), leads == "arrest") << c.name;
            EXPECT_EQ(shown(*w, "nodeStartFight"), leads == "summary") << c.name;
        }
        if (leads == "arrest") {
            // The heads shown match the defenders left in the reply: with standing 1, head 1 shows
            // and heads 2 and 3 are hidden.
            for (std::int32_t i = 1; i <= 3; ++i)
                EXPECT_EQ(shown(*w, "nodeJibu/nodeHead" + std::to_string(i)), i <= c.standing) << c.name << i;
        }
        if (leads == "summary") {
            // The summary's number is the win count: 1 for the lost mission, 3 for the completed
            // one.
            EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"), c.summary) << c.name;
            EXPECT_FALSE(shown(*w, "nodeStartFight/nodeWindow/btnNo")) << c.name;
        }
        // In the "closed" cases the window is already gone.
        if (windowOpen()) closeWrap();
    }
}

TEST_F(JuediReplay, AScriptWithoutRoundsOpensTheResultAtOnce) {
    auto w = fightOn("atkLife=900;defLife=600;isWin=1;defMenkeCount=2", 2, false);
    ASSERT_NE(w, nullptr);
    // With nothing to play the fight never counts as begun, and the lives stay as the script opens
    // them.
    EXPECT_FALSE(w->isBeginFight);
    EXPECT_EQ(panel(*w), "win");
    EXPECT_EQ(enemyLife(*w), "600/600");
    // Checks that no timer set up for a replay opens the panel a second time.
    run(5, 0.05);
    EXPECT_EQ(w->resultPanelsOpened, 1);
    EXPECT_EQ(panel(*w), "win");
    EXPECT_TRUE(damage().empty());
    ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeShengli/imgMask"));
    frame();
    EXPECT_TRUE(shown(*w, "nodeJibu"));
}

TEST_F(JuediReplay, AReplyOrTweenAfterTheCloseTouchesNothing) {
    // A round under way, its hit still to come, when the window closes (a scene change).
    auto w = fightOn(kReplayScript, 1, false);
    ASSERT_NE(w, nullptr);
    // Stops 0.8 s before the first hit, which is due at 2.8 s.
    run(2.0, 0.05);
    const int before = reloads;
    // The pointer w keeps the window object alive past the close, so a tween that went on would
    // still have something to act on and would show in the checks.
    game::uiMgr->closeUIConfig("UIJuediYamenWrap");
    // Longer than the full replay of 11.9 s, so anything still scheduled has had its turn.
    run(15, 0.05);
    EXPECT_EQ(reloads, before + 1);
    // The first hit would have brought this to 3,000,000,000.
    EXPECT_EQ(game::juediYamenData->getYamenFightProcess().defLife, 5'000'000'000LL);
    EXPECT_TRUE(damage().empty());

    // A fight asked for before the close and answered after it stores nothing and opens nothing.
    yamen::FightInfo f;
    f.missionType = 1;
    // Sets a fresh mission but leaves the fight script of the first part in the store, which the
    // check at the end relies on.
    game::juediYamenData->setYamenData(yamen::info(0, 3, f));
    w = open<game::UIJuediYamenWrap>(
        "UIJuediYamenWrap",
        game::makeArgs(std::int64_t{1310}, kReplayDb, std::optional<game::JuediYamenParam>{}));
    ASSERT_NE(w, nullptr);
    reply(3100, 6, juedi::serverLogReply({}));
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    // Sends the fight request, which stays unanswered until after the close.
    ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
    game::uiMgr->closeUIConfig("UIJuediYamenWrap");
    frame();
    yamen::FightInfo after = f;
    // A win count of 3 with the mission ended would both change the store and call for the streak
    // panel, so a reply that got through could not go unnoticed.
    after.winCount = 3;
    reply(3100, 3, yamen::fightReply("atkLife=900;defLife=600;isWin=1;defMenkeCount=0", after, true));
    run(15, 0.05);
    // A stored late script would read 600 here.
    EXPECT_EQ(game::juediYamenData->getYamenFightProcess().defLife, 5'000'000'000LL)
        << "the earlier script, not the late one";
    EXPECT_EQ(game::juediYamenData->getYamenSelfFightInfo().winCount, 0);
    EXPECT_FALSE(windowOpen());
    EXPECT_TRUE(damage().empty());
}

}  // namespace
