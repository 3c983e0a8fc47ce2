// The contest arena's arrest panel on the shipped cross-server arena prefab: the one-key switch
// against the round's clock and the VIP level, the opponent's score without its band, the item-gain
// effect after every one-key outcome, the offers (bought tag, the life offer's question on 64-bit
// lives) and the arrest panel's close in an opening over an unseen main panel.
#include "juedi/JuediTestSupport.h"
#include "yamen/YamenTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/UIJuediYamenWrap.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/LocalStore.h"

namespace jarrest {

// 2^53 + 1, the smallest positive integer a double cannot hold. Read through a double it would
// turn into 9007199254740992, so an id that loses precision on its way comes out as a different
// id.
constexpr std::int64_t kDb = 9'007'199'254'740'993LL;
constexpr const char* kSwitch = "nodeJibu/togYijianjibu";
// Ends in a slash so that node names can be appended. It is a plain pointer, so callers wrap it in
// std::string before using +.
constexpr const char* kOffers = "nodeLinshishuxing/nodeWindow/";

// Fixture for the arrest panel. The tests put an arena state into the shared model, open the
// window on it, then compare what the panel draws with the block 3100 requests it sends. The
// round's clock, the VIP level and the item-gain flag are globals that outlive a window, so the
// helpers and the destructor set them explicitly.
class JuediArrest : public yamen::YamenTest {
protected:
    // The contest is started and listed before a window opens. The alert hook is replaced by a
    // collector, which keeps the common failure texts in `alerts`, apart from the toasts the panel
    // raises itself.
    JuediArrest() {
        juedi::startContestArena();
        juedi::listContest(juedi::kStartMs);
        game::uiHooks->alert = [this](const std::string& t) { alerts.push_back(t); };
        // Both handlers capture `this`, so their registration ids are kept for the destructor to
        // take them off again.
        reloads_ = game::eventMgr->registerEvent(game::EventType::ReloadJuediMap,
                                                 [this](const game::EventParams&) { ++reloads; });
        bookFails_ = game::eventMgr->registerEvent(game::EventType::Menke_LevelUpBookFail,
                                                   [this](const game::EventParams&) { ++bookFails; });
    }
    // The handlers go first, since they would count into a destroyed fixture. The two flags are
    // put back here as well because an ASSERT that fails between a one-key arrest and its reply
    // leaves the item-gain effect switched off for the next test.
    ~JuediArrest() override {
        game::eventMgr->remByUniqueId(reloads_);
        game::eventMgr->remByUniqueId(bookFails_);
        game::gameDef->IsPlayItemGetEffect = true;
        game::gameDataManager->hideYaMenTempAttr = false;
    }

    // A state in a normal mission, the opponent on server 7.
    static game::sc_YaMenGET_INFO mission(const yamen::FightInfo& base = {}) {
        // Works on a copy of `base` and sets mission type 1 whatever the caller passed, so a test
        // only fills in the fields it cares about.
        yamen::FightInfo f = base;
        f.missionType = 1;
        game::sc_YaMenGET_INFO s = yamen::info(0, 3, f);
        s.enemyInfo[0].serverId = 7;
        s.enemyInfo[0].serverSortId = 70;
        return s;
    }

    // Opens the window on `s` with the arrest panel drawn `left` seconds before the round's end.
    std::shared_ptr<game::UIJuediYamenWrap> openJibu(
        const game::sc_YaMenGET_INFO& s, std::optional<game::JuediYamenParam> extra = std::nullopt,
        double left = 7200) {
        // The state goes into the model before the window is opened, because the window draws from
        // it.
        game::juediYamenData->setYamenData(s);
        auto w =
            open<game::UIJuediYamenWrap>("UIJuediYamenWrap", game::makeArgs(std::int64_t{1310}, kDb, extra));
        // The window may ask for the server log while opening. An empty log answers that request,
        // and nothing is sent back if it was not made.
        if (net->findSent(3100, 6)) reply(3100, 6, juedi::serverLogReply({}));
        frame();
        // The clock has to be set before the panel is drawn, as the drawing decides whether the
        // one-key switch is shown: 1801 seconds show it, 1800 hide it.
        roundLeft(left);
        if (w) w->openJibuPanel();
        // Popups and requests from the opening are dropped, so the counts a test makes afterwards
        // start from zero.
        opened->clear();
        net->clearSent();
        return w;
    }
    void closeWrap() {
        game::uiMgr->closeUIConfig("UIJuediYamenWrap");
        frame();
    }
    // The round's end is an absolute time on the clock that counts from startup, not on the wall
    // clock. Calling it again after the panel is drawn moves the end without redrawing anything.
    static void roundLeft(double seconds) {
        game::juediData->roundEndTime = engine::frameClock->realtimeSinceStartup() + seconds;
    }
    // Needs a player of VIP 6 or higher and a panel drawn with more than 1800 seconds left;
    // otherwise one of its assertions fails. A failed ASSERT leaves just this helper and the
    // calling test runs on. The switch's own toast is cleared so that later toast checks see what
    // follows.
    void switchOn(game::UIJuediYamenWrap& w) {
        ASSERT_TRUE(tap(w, kSwitch));
        ASSERT_TRUE(w.isOneKeyJibu);
        opened->clear();
    }

    int reloads = 0;
    int bookFails = 0;
    std::vector<std::string> alerts;  // the common failure handler's toasts

private:
    // Ids returned by registerEvent, needed to unregister exactly these two handlers.
    int reloads_ = 0;
    int bookFails_ = 0;
};

TEST_F(JuediArrest, OneKeyNeedsVipSixAndLeavesWithTheRoundsLastHalfHour) {
    struct Case {
        const char* name;
        int vip;
        double leftAtDrawing, leftAtTouch;
        // `sent` expects the one-key request (command 9), `plainArrest` the single fight (command
        // 3). Both are false when the touch is refused outright, as in the last row.
        bool switchShown, sent, plainArrest;
        std::vector<std::string> toasts;  // from the switch's touch on
    };
    // The limit is strict: 1801 seconds allow the one-key arrest, 1800 do not. The last row
    // crosses it between drawing and touch, which shows that the time is checked again at the
    // touch and not just when the switch is drawn.
    const Case cases[] = {
        {"vip 5", 5, 7200, 7200, true, false, true, {"VIP6开启一键缉捕"}},
        {"vip 6", 6, 7200, 7200, true, true, false, {"已开启一键缉捕"}},
        {"1801 s left", 6, 1801, 1801, true, true, false, {"已开启一键缉捕"}},
        {"1800 s left", 6, 1800, 1800, false, false, true, {}},
        {"switched on at 1801, touched at 1800",
         6,
         1801,
         1800,
         true,
         false,
         false,
         {"已开启一键缉捕", "本轮剩余时间不足30分钟，暂时无法一键缉捕"}},
    };
    for (const Case& c : cases) {
        // Stays set after the loop. The last row leaves VIP 6, which the one-defender part at the
        // end needs to turn the switch on.
        game::gameDataManager->playerInfo.vipLv = c.vip;
        auto w = openJibu(mission(), std::nullopt, c.leftAtDrawing);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(*w, kSwitch), c.switchShown) << c.name;
        if (c.switchShown) {
            ASSERT_TRUE(tap(*w, kSwitch));
            // Below VIP 6 the touch is taken but the switch stays off, so the following touch on a
            // defender is a plain arrest.
            EXPECT_EQ(w->isOneKeyJibu, c.vip >= 6) << c.name;
        }
        roundLeft(c.leftAtTouch);
        ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead3"));
        EXPECT_EQ(toasts(), c.toasts) << c.name;
        EXPECT_EQ(net->sentCountOf(3100, 9), c.sent ? 1u : 0u) << c.name;
        if (c.sent) {
            // The one-key request has an empty body: it names no defender, although the third slot
            // was touched.
            EXPECT_EQ(net->fields(*net->findSent(3100, 9)).remaining(), 0u) << c.name;
            EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect) << c.name;
        }
        // With one-key off the touch is a plain arrest; a refused one-key sends nothing.
        EXPECT_EQ(net->sentCountOf(3100, 3), c.plainArrest ? 1u : 0u) << c.name;
        // In the last row the switch was on before the touch, so false here means that the refusal
        // also turned it off. After a request that was sent it stays on.
        EXPECT_EQ(w->isOneKeyJibu, c.sent) << c.name;
        EXPECT_EQ(shown(*w, "nodeJibu/togYijianjibu/imgCheck"), c.sent) << c.name;
        closeWrap();
        // No row answers the request, and the reply is what brings the effect back, so the flag is
        // restored by hand before the next row.
        game::gameDef->IsPlayItemGetEffect = true;
    }
    // With the switch gone the slots fight one by one.
    auto w = openJibu(mission(), std::nullopt, 1800);
    ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead2"));
    const auto fight = net->findSent(3100, 3);
    ASSERT_TRUE(fight);
    // A plain arrest carries one int, the id of the touched slot's defender: 1102 for the second
    // slot.
    host::ByteBuffer f = net->fields(*fight);
    EXPECT_EQ(f.ReadInt(), 1102);
    EXPECT_EQ(f.remaining(), 0u);
    closeWrap();

    // One defender left: the other slots are hidden and the one shown starts the one-key arrest.
    yamen::FightInfo last;
    // The standing count and the defender list are cut to one together, so the text 1/3 and the
    // single visible slot describe the same state.
    last.standing = 1;
    game::sc_YaMenGET_INFO one = mission(last);
    one.enemyMenkeList.resize(1);
    w = openJibu(one);
    EXPECT_EQ(text(*w, "nodeJibu/txtStanding"), "剩余门客：1/3");
    EXPECT_TRUE(shown(*w, "nodeJibu/nodeHead1"));
    EXPECT_FALSE(shown(*w, "nodeJibu/nodeHead2"));
    EXPECT_FALSE(shown(*w, "nodeJibu/nodeHead3"));
    switchOn(*w);
    ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
    EXPECT_EQ(net->sentCountOf(3100, 9), 1u);
    EXPECT_EQ(net->sentCountOf(3100, 3), 0u);
}

TEST_F(JuediArrest, TheOpponentsScoreLosesItsBandTheOwnStaysAsReceived) {
    // The band is the multiple of 100,000,000 nearest to the score, an exact half going down.
    // 250,000,001 loses 300,000,000 and shows -49999999, while 250,000,000 loses 200,000,000 and
    // shows 50000000. Below 50,000,001 nothing is taken off.
    const std::pair<std::int32_t, std::string> cases[] = {
        {300'000'318, "318"},
        {250'000'001, "-49999999"},
        {250'000'000, "50000000"},
        {150'000'001, "-49999999"},
        {50'000'001, "-49999999"},
        {50'000'000, "50000000"},
        {318, "318"},
    };
    for (const auto& [score, shownScore] : cases) {
        yamen::FightInfo own;
        // Lies in the 200,000,000 band, so stripping the player's own score by mistake would show
        // 260.
        own.score = 200'000'260;
        game::sc_YaMenGET_INFO s = mission(own);
        s.enemyInfo[0].score = score;
        auto w = openJibu(s);
        EXPECT_EQ(text(*w, "nodeJibu/txtEnemy"), "知府李四（积分：" + shownScore + "）") << score;
        EXPECT_EQ(text(*w, "nodeJibu/txtPlayer"), "沙盒官员（积分：200000260）") << score;
        closeWrap();
    }
}

TEST_F(JuediArrest, TheItemGainEffectComesBackAfterEveryOneKeyOutcome) {
    struct Case {
        const char* name;
        int result;
        bool closeFirst;
        bool resultPanel;
        std::vector<std::string> alerts;
        int bookFails;
    };
    // Result 110 raises the book failure event without any text; 9999 goes through the alert hook.
    // In every row the effect has to be back on, also when the window that sent the request is
    // already closed.
    const Case cases[] = {
        {"won", 0, false, true, {}, 0},
        {"refused 110", 110, false, false, {}, 1},
        {"refused 9999", 9999, false, false, {"该功能暂未开放"}, 0},
        {"answered after the close", 0, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        // Both collectors belong to the fixture and not to a row, so they are emptied before each
        // one.
        bookFails = 0;
        alerts.clear();
        auto w = openJibu(mission());
        switchOn(*w);
        ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
        // Confirms the starting point: without the effect being off here, finding it on after the
        // reply would prove nothing.
        ASSERT_FALSE(game::gameDef->IsPlayItemGetEffect) << c.name;
        if (c.closeFirst) closeWrap();
        // The body in wire order: won, 3 defenders beaten, 6 score, 40 currency, 12 book
        // experience, then a zero short. The result panel's texts below repeat these four numbers.
        const auto won = [](host::ByteBuffer& b) {
            b.WriteBoolean(true);
            for (std::int32_t v : {3, 6, 40, 12}) b.WriteInt(v);
            b.WriteShort(0);
        };
        if (c.result == 0)
            reply(3100, 9, won);
        else
            reply(3100, 9, {}, c.result);
        frame();
        EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect) << c.name;
        EXPECT_EQ(bookFails, c.bookFails) << c.name;
        EXPECT_EQ(alerts, c.alerts) << c.name;
        EXPECT_TRUE(toasts().empty()) << c.name;
        // After an early close there is no window left to inspect; the flag and the two collectors
        // were checked above.
        if (!c.closeFirst) {
            EXPECT_EQ(shown(*w, "nodeOneKeyWin"), c.resultPanel) << c.name;
            EXPECT_TRUE(shown(*w, "nodeJibu")) << c.name;
            if (c.resultPanel) {
                EXPECT_TRUE(shown(*w, "nodeOneKeyWin/nodeWindow/imgWin")) << c.name;
                EXPECT_EQ(text(*w, "nodeOneKeyWin/nodeWindow/txtScore"), "衙门积分+6") << c.name;
                EXPECT_EQ(text(*w, "nodeOneKeyWin/nodeWindow/txtCurrency"), "+40") << c.name;
                EXPECT_EQ(text(*w, "nodeOneKeyWin/nodeWindow/txtExp"), "书籍经验+12") << c.name;
                EXPECT_EQ(text(*w, "nodeOneKeyWin/nodeWindow/txtWinCount"), "共缉拿3名门客") << c.name;
            } else {
                EXPECT_TRUE(w->isOneKeyJibu) << c.name << ": a refusal leaves one-key on";
            }
            closeWrap();
        }
    }
}

TEST_F(JuediArrest, OffersShowWhatWasBoughtAndALifeOfferFillingTheBarAsks) {
    // Offer 1 adds 20 % of the full life, offer 2 is an attack offer.
    constexpr std::int64_t kFull = 9'000'000'000'000'000'000LL;
    struct Case {
        const char* name;
        std::int64_t maxLife, life;
        bool asks;
    };
    // Reaching the maximum exactly already asks: 800 + 200 = 1000 does, 799 + 200 = 999 does not.
    // The 64-bit rows need integer arithmetic that cannot overflow: 9.0e18 + 1.8e18 is past the
    // 64-bit limit of about 9.22e18, and near 7.2e18 doubles lie 1024 apart, so one short of 80 %
    // would round up to 80 %.
    const Case cases[] = {
        {"80 %", 1000, 800, true},
        {"just under 80 %", 1000, 799, false},
        {"full", 1000, 1000, true},
        {"80 % of a 64-bit life", kFull, 7'200'000'000'000'000'000LL, true},
        {"one short of 80 % of a 64-bit life", kFull, 7'199'999'999'999'999'999LL, false},
        {"half a 64-bit life", kFull, 4'500'000'000'000'000'000LL, false},
        {"a full 64-bit life", kFull, kFull, true},
    };
    for (const Case& c : cases) {
        yamen::FightInfo f;
        f.maxLife = c.maxLife;
        f.life = c.life;
        auto w = openJibu(mission(f));
        ASSERT_TRUE(shown(*w, "nodeLinshishuxing")) << c.name;
        EXPECT_EQ(text(*w, std::string(kOffers) + "txtLife"),
                  std::to_string(c.life) + "/" + std::to_string(c.maxLife))
            << c.name;
        ASSERT_TRUE(tap(*w, std::string(kOffers) + "nodeSkill1/btnGoumai"));
        const auto asked = openedOf("uiPopupTwoButtons");
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u) << c.name;
        if (c.asks) {
            EXPECT_EQ(std::any_cast<std::string>(asked[0].args.at(0)),
                      "门客生命将超过上限，超出部分不会保留，是否继续购买？")
                << c.name;
            // Nothing may be sent while the question is open. The purchase goes out when the
            // confirm callback, the popup's second argument, is called.
            EXPECT_EQ(net->sentCountOf(3100, 4), 0u) << c.name;
            (*game::popupArgs::at<game::PopupConfirmCallback>(asked[0].args, 1))({}, {});
        }
        const auto buy = net->findSent(3100, 4);
        ASSERT_TRUE(buy) << c.name;
        // The request counts offers from zero: the button of nodeSkill1 sends 0, that of
        // nodeSkill2 sends 1.
        host::ByteBuffer b = net->fields(*buy);
        EXPECT_EQ(b.ReadByte(), 0) << c.name;
        EXPECT_EQ(b.remaining(), 0u) << c.name;
        // The attack offer never asks.
        net->clearSent();
        ASSERT_TRUE(tap(*w, std::string(kOffers) + "nodeSkill2/btnGoumai"));
        // The recorded popups were not cleared since the first purchase, so an unchanged count
        // means that the attack offer added none.
        EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), c.asks ? 1u : 0u) << c.name;
        ASSERT_EQ(net->sentCountOf(3100, 4), 1u) << c.name;
        EXPECT_EQ(net->fields(*net->findSent(3100, 4)).ReadByte(), 1) << c.name;
        closeWrap();
    }

    // The purchase of offer 2 arrives: no buy buttons, the tag on offer 2 alone, one-key off.
    auto w = openJibu(mission());
    // Turned on first so that the check at the end can see the purchase's reply turn it off.
    switchOn(*w);
    ASSERT_TRUE(tap(*w, std::string(kOffers) + "nodeSkill2/btnGoumai"));
    // This state replaces the old one and does not pass through mission(), so the mission type has
    // to be set here too.
    yamen::FightInfo bought;
    bought.missionType = 1;
    // The reply counts offers from one, with 0 for none bought, unlike the request's index: buying
    // with index 1 comes back as 2.
    bought.buyAdd = 2;
    // In ten-thousandths: 4000 is drawn as 40 %.
    bought.fightAdd = 4000;
    reply(3100, 4, [bought](host::ByteBuffer& b) { yamen::writeFightInfo(b, bought); });
    for (int n = 1; n <= 3; ++n) {
        const std::string skill = std::string(kOffers) + "nodeSkill" + std::to_string(n);
        EXPECT_FALSE(shown(*w, skill + "/btnGoumai")) << n;
        EXPECT_EQ(shown(*w, skill + "/imgBought"), n == 2) << n;
    }
    EXPECT_EQ(text(*w, std::string(kOffers) + "nodeSkill2/imgBought/txtLabel"), "已购买");
    EXPECT_EQ(text(*w, "nodeJibu/txtAttack"), "攻击加成：40%");
    EXPECT_FALSE(w->isOneKeyJibu);
    EXPECT_FALSE(shown(*w, "nodeJibu/togYijianjibu/imgCheck"));
}

TEST_F(JuediArrest, TheArrestPanelsCloseEndsAnUnseenMainOpeningAfterTheCities) {
    // Over an unseen main panel: the cities first, then the window closes and the map reloads.
    auto w = openJibu(mission(), game::JuediYamenParam{.hideMain = true});
    // The touch by itself just asks for the cities (command 21). The window stays open and the map
    // is not reloaded until that reply is in, which the next checks hold to.
    ASSERT_TRUE(tap(*w, "nodeJibu/btnClosed"));
    EXPECT_TRUE(game::uiMgr->findWindow("UIJuediYamenWrap") != nullptr);
    EXPECT_EQ(reloads, 0);
    ASSERT_EQ(net->sentCountOf(3100, 21), 1u);
    reply(3100, 21, juedi::citiesReply());
    frame();
    EXPECT_TRUE(game::uiMgr->findWindow("UIJuediYamenWrap") == nullptr);
    EXPECT_EQ(reloads, 1);

    // With the main panel seen the mission goes on there.
    w = openJibu(mission());
    ASSERT_TRUE(tap(*w, "nodeJibu/btnClosed"));
    // The reopening cleared the earlier requests, so zero means that this close asked for no
    // cities.
    EXPECT_EQ(net->sentCountOf(3100, 21), 0u);
    EXPECT_FALSE(shown(*w, "nodeJibu"));
    EXPECT_TRUE(shown(*w, "nodeQingzhan"));
    EXPECT_TRUE(game::uiMgr->findWindow("UIJuediYamenWrap") != nullptr);
    // Still the one reload from the first half, as the counter runs through the whole test.
    EXPECT_EQ(reloads, 1);
}

}  // namespace jarrest
