// The elimination contest's arena window on the shipped cross-server arena prefab: what it does
// differently from the cross-server arena (requests without the database id, the contest's texts,
// no extra missions for sale), its openers over `extra` with the main panel bound unseen, every
// close reloading the map while only the close button forgets the pursuit target, and the item
// cost and daily counters of a revenge, pursuit or challenge; the map's fight button opens it.
#include "juedi/JuediTestSupport.h"
#include "yamen/YamenTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/itemData.h"
#include "client/message/login/loginMsgs.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"
#include "client/ui/Activities/juedi/UIJuediYamenWrap.h"
#include "client/ui/Activities/juedi/juediWindows.h"

#include <tuple>

namespace {

// This is 2^53 + 1, which a double cannot hold: an id that passed through one would come back as
// 9007199254740992 and fail the comparisons below.
constexpr std::int64_t kContestDb = 9'007'199'254'740'993LL;
constexpr const char* kList = "nodeChooseMenke/nodeWindow/listMenke";

// The fields of a mission reply (3102): the own state, the offers, an opponent on server 12
// with three defenders.
std::function<void(host::ByteBuffer&)> missionReply(const yamen::FightInfo& f) {
    // The state is captured by value, so the writer stays usable after the caller's FightInfo is
    // gone.
    return [f](host::ByteBuffer& b) {
        yamen::writeFightInfo(b, f);
        // The 12 equals the number of ints written by the next line, so the two must change
        // together.
        b.WriteShort(12);
        for (std::int32_t v : {11, 30, 1, 2000, 3, 100, 2, 2500, 3, 300, 3, 5000}) b.WriteInt(v);
        b.WriteShort(1);
        b.WriteInt(12);
        b.WriteInt(120);
        b.WriteLong(kContestDb);
        b.WriteUTF("司马青云");
        b.WriteInt(5);
        b.WriteInt(300'000'318);
        // This short is the number of defender records the loop below writes, four ints for each.
        b.WriteShort(3);
        for (std::int32_t sid : {1101, 1102, 1103})
            for (std::int32_t v : {sid, 80, 2200, 4321}) b.WriteInt(v);
    };
}

// Drives the real window through recorded network traffic: a test opens it with openWrap, taps
// nodes, feeds replies, then checks the requests sent, the windows recorded in `opened` and the
// count of map reloads.
class JuediArena : public yamen::YamenTest {
protected:
    JuediArena() {
        juedi::useContestBundles();
        for (const char* key : {"UIJuediChat", "UIJuediPreview", "UIJuediMyServerInfo",
                                "UIJuediEnemyServerInfo", "UIJuediYamenFightLog"})
            record(key);
        host::localStore->openInMemory();
        game::gameDataManager->playerInfo.serverId = 1;
        // The name shows up in the fight question as 70服[青龙殿], looked up by the opponent's
        // serverId of 7, not by its display number.
        game::loginGlobals->t_serverList["7"].name = "青龙殿";
        game::juediData->init();
        game::installJuediOpeners();
        // The handler captures this fixture, so its id is kept and the destructor unregisters it.
        reloads_ = game::eventMgr->registerEvent(game::EventType::ReloadJuediMap,
                                                 [this](const game::EventParams&) { ++reloads; });
        // Comes last so that nothing sent during the setup above counts in a test's assertions.
        net->clearSent();
    }
    ~JuediArena() override {
        // The event manager is reached through a global and the handler points into this object,
        // so it has to go before the fixture does. The server list is global too and is emptied
        // for the next test.
        game::eventMgr->remByUniqueId(reloads_);
        game::loginGlobals->t_serverList.clear();
    }

    // A state with the opponent on server 7 (display number 70).
    static game::sc_YaMenGET_INFO state(std::int32_t cd, std::int32_t surplus, const yamen::FightInfo& f = {},
                                        bool withOpponent = true) {
        game::sc_YaMenGET_INFO s = yamen::info(cd, surplus, f, withOpponent);
        // Without an opponent there is no first entry to adjust, so the index is used only under
        // this check.
        if (withOpponent) {
            // The two numbers differ on purpose: a request must carry 7 while the dialog shows 70,
            // so a mix-up of the two fails a test.
            s.enemyInfo[0].serverId = 7;
            s.enemyInfo[0].serverSortId = 70;
        }
        return s;
    }

    // The state is stored before the window opens, because the opening binds the main panel from
    // it. An empty `extra` stands for the plain opening from the map; the fields of a filled one
    // pick the panel shown first.
    std::shared_ptr<game::UIJuediYamenWrap> openWrap(
        const game::sc_YaMenGET_INFO& s, std::optional<game::JuediYamenParam> extra = std::nullopt) {
        game::juediYamenData->setYamenData(s);
        auto w = open<game::UIJuediYamenWrap>("UIJuediYamenWrap",
                                              game::makeArgs(std::int64_t{1310}, kContestDb, extra));
        // Answers the server log request with an empty log, but only if one is in the sent list; a
        // test that still wants to inspect the request can, since replying does not clear it.
        if (net->findSent(3100, 6)) reply(3100, 6, juedi::serverLogReply({}));
        frame();
        return w;
    }

    // Closes through the UI manager and not by the close button, so a stored pursuit target
    // survives this helper. The frame lets the close finish before the caller looks.
    void closeWrap() {
        game::uiMgr->closeUIConfig("UIJuediYamenWrap");
        frame();
    }

    float mainAlpha(game::UIBase& w) {
        auto* g = node(w, "nodeQingzhan")->getComponent<engine::CanvasGroup>();
        // A panel without a CanvasGroup counts as fully visible, so 1 is expected both when none
        // was added and when its alpha was left alone.
        return g ? g->alpha : 1.0f;
    }

    // Items 5722 and 5714 with their names and the counts held.
    static void tokens(std::int64_t revenge, std::int64_t pursuit) {
        for (auto [sid, name, count] :
             {std::tuple{5722, "复仇令", revenge}, std::tuple{5714, "追杀令", pursuit}}) {
            game::ItemRecord& r = game::itemData->items[sid];
            r.sid = sid;
            r.name = name;
            r.count = count;
        }
    }

    // Gives the row objects in the order the list walks them. The pointers are borrowed from the
    // list, so use them while the window is open. A path without a list yields an empty vector,
    // which is why callers check it or use at(0).
    std::vector<engine::GameObject*> cells(game::UIBase& w, const std::string& path) {
        std::vector<engine::GameObject*> out;
        if (auto* list = w.getCom<host::UIList>(path))
            list->loopItems([&](host::UIListItem& item, const std::any&) { out.push_back(item.go.get()); });
        return out;
    }
    static bool isOpen(const std::string& key) { return game::uiMgr->findWindow(key) != nullptr; }
    // Searches from the back, so repeated openings give the latest one. The pointer leads into
    // `opened` and must not be kept across a clear; null means the key was not recorded.
    const game::OpenArgs* lastOpened(const std::string& key) const {
        for (auto it = opened->rbegin(); it != opened->rend(); ++it)
            if (it->key == key) return &it->args;
        return nullptr;
    }
    // A zero UTC offset makes the device's local time equal to UTC, so results do not depend on
    // the time zone of the machine running the test.
    static void atDevice(double epochSeconds) {
        engine::frameClock->setUtcOffset(0);
        engine::frameClock->setWallClock(epochSeconds);
    }

    // Keeps counting for the whole test, so tests note the value before an action and expect
    // exactly one more.
    int reloads = 0;

private:
    // The registration id of the reload handler, not a count; the destructor needs it.
    int reloads_ = 0;
};

TEST_F(JuediArena, TheContestsOwnRequestsTextsAndStatusBox) {
    // 65 seconds of rest and 3 missions left: the box must read 00:01:05.
    auto w = openWrap(state(65, 3));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(*w, "nodeQingzhan/txtTitle"), "巅峰决战");
    EXPECT_FALSE(shown(*w, "nodeQingzhan/btnPaihangbang"));
    // The opening's log request names no database id.
    const auto log = net->findSent(3100, 6);
    ASSERT_TRUE(log);
    EXPECT_EQ(net->fields(*log).remaining(), 0u);
    // The same sub id under 2600 must stay unused: the contest's window talks through 3100.
    EXPECT_EQ(net->sentCountOf(2600, 6), 0u);
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休整中 00:01:05");
    // The status box sells nothing in the contest.
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBgXiuxi"));
    EXPECT_TRUE(openedOf("uiPopupUse").empty());
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnGuize"));
    frame();
    ASSERT_NE(lastOpened("UIMenkeTips"), nullptr);
    // rfind with position 0 can match only at the start, so this is a prefix test: it returns 0 on
    // a match and npos otherwise.
    EXPECT_EQ(std::any_cast<std::string>(lastOpened("UIMenkeTips")->at(0)).rfind("巅峰决战衙门规则：", 0),
              0u);
    // The countdown running out asks for the contest's info, without fields.
    game::gameDataManager->realDeltaTime = 1;
    // With one second per frame, 64 frames take the countdown from 65 to 1, just short of the
    // request.
    frames(64);
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休整中 00:00:01");
    EXPECT_EQ(net->sentCountOf(3100, 1), 0u);
    // One frame would reach zero; the extra two show that the text stays at 00:00:00 and that the
    // request is not repeated on later frames.
    frames(3);
    // Stops time again so that later frames in this test do not move any countdown.
    game::gameDataManager->realDeltaTime = 0;
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休整中 00:00:00");
    ASSERT_EQ(net->sentCountOf(3100, 1), 1u);
    EXPECT_EQ(net->fields(*net->findSent(3100, 1)).remaining(), 0u);
    // The zero rest time in the reply swaps the resting box for the opponent's dialog.
    reply(3100, 1, juedi::yamenInfoReply(0));
    EXPECT_FALSE(shown(*w, "nodeQingzhan/imgBgXiuxi"));
    EXPECT_TRUE(shown(*w, "nodeQingzhan/nodeDuihua"));
    closeWrap();

    // No opponent: the toast, nothing sent; with one, the question names its server.
    w = openWrap(state(0, 3, {}, false));
    net->clearSent();
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"暂无可缉捕的对手，请稍后再来"}));
    EXPECT_FALSE(shown(*w, "nodeStartFight"));
    closeWrap();
    w = openWrap(state(0, 3));
    net->clearSent();
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"),
              "大人，是否前往70服[青龙殿]知府李四的衙门缉捕？");
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    const auto mission = net->findSent(3100, 2);
    ASSERT_TRUE(mission);
    // The fields are read in the order sent: mission type, opponent's server, player id, retainer.
    // A normal mission leaves the last two at zero; the revenge, pursuit and challenge requests
    // further down fill them in.
    host::ByteBuffer m = net->fields(*mission);
    EXPECT_EQ(m.ReadByte(), 1);
    // The real server id, not the 70 shown in the question.
    EXPECT_EQ(m.ReadInt(), 7);
    EXPECT_EQ(m.ReadLong(), 0);
    EXPECT_EQ(m.ReadInt(), 0);
    EXPECT_EQ(m.remaining(), 0u);
    EXPECT_EQ(net->sentCountOf(2600, 2), 0u);
}

// The limit is a division by five rounded down: 9 gives 1, 4 gives 0 and 10 gives 2.
TEST_F(JuediArena, TheExtraMissionLimitIsAFifthOfTheEligibleRetainers) {
    const struct {
        int eligible;
        int expected;
    } cases[] = {{9, 1}, {4, 0}, {10, 2}};
    moreMenkeRows(10);
    for (const auto& c : cases) {
        std::vector<std::pair<std::int32_t, std::int32_t>> list;
        for (int i = 0; i < c.eligible; ++i) list.emplace_back(2001 + i, 60);
        // This one must not count. If it did, 9 eligible would become 10 and give 2, and 4 would
        // become 5 and give 1, so both of those cases catch it.
        list.emplace_back(1103, 59);  // below the level
        retainers(list);
        // No rest time and no missions left, the state in which the box tells about extra
        // missions. It reports the limit as reached even where getMaxExtraCount is above zero,
        // since the contest sells none.
        auto w = openWrap(state(0, 0));
        EXPECT_EQ(w->getMaxExtraCount(), c.expected) << c.eligible;
        EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "今日增加次数已达上限") << c.eligible;
        closeWrap();
    }
}

TEST_F(JuediArena, OpenersServeOnePanelOverAnUnseenMainPanel) {
    game::sc_YaMenGET_TARGET_YAMEN target;
    target.serverId = 12;
    target.id = kContestDb;
    struct Case {
        // For each opener: the expected opacity of the main panel, the number of own log requests,
        // and whether a retainer list opens and of which type. When fromFight and fromTrace are
        // both set, the fight wins and the list is type 4.
        const char* name;
        std::optional<game::JuediYamenParam> extra;
        float alpha;
        std::size_t ownLogs;
        bool list;
        int listType;
    };
    const Case cases[] = {
        {"the map", std::nullopt, 1.0f, 0, false, 0},
        {"access log", game::JuediYamenParam{.hideMain = true, .fromAccessLog = true}, 0.0f, 1, false, 0},
        {"fight",
         game::JuediYamenParam{.hideMain = true, .fromFight = true, .serverID = 12, .playerID = kContestDb},
         0.0f, 0, true, 4},
        {"trace", game::JuediYamenParam{.hideMain = true, .fromTrace = true}, 0.0f, 0, true, 3},
        {"fight with trace",
         game::JuediYamenParam{.fromFight = true, .fromTrace = true, .serverID = 12, .playerID = 5}, 1.0f, 0,
         true, 4},
    };
    for (const Case& c : cases) {
        // Stored afresh for every case, since the trace opener pursues this target and the check
        // after closing expects it to be still there.
        game::juediYamenData->setYamenZhuishaTargetData(target);
        // Makes the request counts below belong to this opening alone.
        net->clearSent();
        auto w = openWrap(state(30, 3), c.extra);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(mainAlpha(*w), c.alpha) << c.name;
        // The main panel is bound either way, its countdown included.
        EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休整中 00:00:30") << c.name;
        EXPECT_TRUE(w->isCheckBattleCd) << c.name;
        EXPECT_EQ(net->sentCountOf(3100, 7), c.ownLogs) << c.name;
        EXPECT_EQ(shown(*w, "nodeChooseMenke"), c.list) << c.name;
        if (c.list) {
            EXPECT_EQ(w->menkeChuZhanType, c.listType) << c.name;
        }
        // Type 4 appears only in cases that fill `extra`, so reading its playerID here cannot hit
        // an empty optional.
        if (c.listType == 4) {
            EXPECT_EQ(w->curSelectChallengeServerId, 12) << c.name;
            EXPECT_EQ(w->curSelectChallengeId, c.extra->playerID) << c.name;
        }
        // Closing the list an opener opened closes the window, and the map reloads.
        const int before = reloads;
        if (c.ownLogs) {
            // Two zero counts make an empty log. The visits panel is checked after this reply, and
            // only then is its close button tapped.
            reply(3100, 7, [](host::ByteBuffer& b) {
                b.WriteShort(0);
                b.WriteShort(0);
            });
            EXPECT_TRUE(shown(*w, "nodeLaifangxiaoxi")) << c.name;
            ASSERT_TRUE(tap(*w, "nodeLaifangxiaoxi/nodeWindow/btnClosed")) << c.name;
            frame();
            EXPECT_FALSE(isOpen("UIJuediYamenWrap")) << c.name;
            EXPECT_EQ(reloads, before + 1) << c.name;
        } else if (c.list) {
            ASSERT_TRUE(tap(*w, "nodeChooseMenke/nodeWindow/btnClosed")) << c.name;
            frame();
            EXPECT_FALSE(isOpen("UIJuediYamenWrap")) << c.name;
            EXPECT_EQ(reloads, before + 1) << c.name;
            // Leaving by the list's close button keeps the pursuit target; the main panel's close
            // button is the one that clears it.
            EXPECT_NE(game::juediYamenData->getYamenZhuishaTargetData(), nullptr) << c.name;
        } else {
            closeWrap();
        }
    }
    // Opened from a log row, the list only hides.
    auto w = openWrap(state(30, 3));
    // Called directly on a window opened without `extra`, so no opener owns the list and closing
    // it must leave the window standing.
    w->openMenkeList(4);
    ASSERT_TRUE(tap(*w, "nodeChooseMenke/nodeWindow/btnClosed"));
    frame();
    EXPECT_TRUE(isOpen("UIJuediYamenWrap"));
    EXPECT_FALSE(shown(*w, "nodeChooseMenke"));
    // The visits button's panel only hides too.
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnLaifangxiaoxi"));
    reply(3100, 7, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteShort(0);
    });
    ASSERT_TRUE(tap(*w, "nodeLaifangxiaoxi/nodeWindow/btnClosed"));
    frame();
    EXPECT_TRUE(isOpen("UIJuediYamenWrap"));
    EXPECT_FALSE(shown(*w, "nodeLaifangxiaoxi"));
}

// Two targets are stored, 77 for the contest and 42 for the cross-server arena, so the test can
// tell which store a close touches.
TEST_F(JuediArena, EveryCloseReloadsTheMapOnlyTheCloseButtonForgetsThePursuitTarget) {
    game::sc_YaMenGET_TARGET_YAMEN target;
    target.serverId = 12;
    target.id = 77;
    game::sc_YaMenGET_TARGET_YAMEN other;
    other.id = 42;
    game::kuaFuYamenData->setYamenZhuishaTargetData(other);
    yamen::FightInfo ended;
    // Standing 0 marks the opponent's house as beaten, which gives the closing dialog of a chain
    // with its single yes button.
    ended.standing = 0;
    struct Case {
        const char* name;
        std::optional<game::JuediYamenParam> extra;
        std::function<void(game::UIJuediYamenWrap&)> close;
        // True when the contest's pursuit target must be gone after this way of closing.
        bool forgets;
    };
    const Case cases[] = {
        {"close button", std::nullopt,
         [this](game::UIJuediYamenWrap& w) { tap(w, "nodeQingzhan/btn_closed"); }, true},
        {"end of a chain under hideMain", game::JuediYamenParam{.hideMain = true},
         [this](game::UIJuediYamenWrap& w) {
             w.openStartFight(2);
             EXPECT_EQ(text(w, "nodeStartFight/nodeWindow/txtDialog"),
                       "大人，知府李四的衙门已被我们踏平，共缉拿3名门客！");
             EXPECT_FALSE(shown(w, "nodeStartFight/nodeWindow/btnNo"));
             tap(w, "nodeStartFight/nodeWindow/btnYes");
         },
         false},
        {"a scene change", std::nullopt,
         [](game::UIJuediYamenWrap&) { game::uiMgr->closeUIConfig("UIJuediYamenWrap"); }, false},
    };
    for (const Case& c : cases) {
        game::juediYamenData->setYamenZhuishaTargetData(target);
        auto w = openWrap(state(0, 3, ended), c.extra);
        const int before = reloads;
        net->clearSent();
        c.close(*w);
        frame();
        EXPECT_FALSE(isOpen("UIJuediYamenWrap")) << c.name;
        // Exactly one more reload: a close that raised the event twice would fail here as well.
        EXPECT_EQ(reloads, before + 1) << c.name;
        // Under hideMain the yes button closes the window and does not ask for fresh info, unlike
        // the plain opening tested after the loop.
        EXPECT_EQ(net->sentCountOf(3100, 1), 0u) << c.name;
        EXPECT_EQ(game::juediYamenData->getYamenZhuishaTargetData() == nullptr, c.forgets) << c.name;
        ASSERT_NE(game::kuaFuYamenData->getYamenZhuishaTargetData(), nullptr) << c.name;
        // No way of closing the contest's window may change the cross-server arena's own target.
        EXPECT_EQ(game::kuaFuYamenData->getYamenZhuishaTargetData()->id, 42) << c.name;
    }
    // Without hideMain the end of a chain asks for the info and the window stays.
    auto w = openWrap(state(0, 3, ended));
    w->openStartFight(2);
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    EXPECT_EQ(net->sentCountOf(3100, 1), 1u);
    EXPECT_TRUE(isOpen("UIJuediYamenWrap"));
}

// The price doubles with the missions of that kind already done today and stops at 8: counters 0,
// 1, 2, 3 and 10 cost 1, 2, 4, 8 and 8. A missing counter is treated as 0.
TEST_F(JuediArena, AMissionsCostFollowsTheDayAndItsCounterRisesOnlyOnItsOwnReply) {
    tokens(9, 2);
    const struct {
        const char* name;
        std::optional<std::int32_t> counter;
        std::int32_t cost;
    } costs[] = {
        {"missing", std::nullopt, 1}, {"0", 0, 1}, {"1", 1, 2}, {"2", 2, 4}, {"3", 3, 8}, {"10", 10, 8}};
    for (const auto& c : costs) {
        // Empties the counters first, so that the "missing" case really has no entry for key 33,
        // the revenge counter.
        game::gameDataManager->setPlayerDailyStates({});
        if (c.counter) game::gameDataManager->setPlayerDailyStatesByKey(33, *c.counter);
        opened->clear();
        net->clearSent();
        auto w = openWrap(state(0, 3));
        // The tests set the chosen enemy by hand, standing in for a pick made before the list
        // opens.
        w->curSelectChouRenServerId = 12;
        w->curSelectChouRenId = kContestDb;
        w->openMenkeList(2);
        EXPECT_EQ(text(*w, "nodeChooseMenke/nodeWindow/txtToken"), "复仇令: 9") << c.name;
        const auto rows = cells(*w, kList);
        ASSERT_FALSE(rows.empty()) << c.name;
        ASSERT_TRUE(tapIn(rows[0], "btnFuchou")) << c.name;
        const auto asks = openedOf("uiPopupUse");
        ASSERT_EQ(asks.size(), 1u) << c.name;
        // The popup's arguments in order: item id, number held, question, and the function to run
        // on confirmation. That function is not called in this loop, so no mission request may go
        // out.
        EXPECT_EQ(std::any_cast<std::int64_t>(asks[0].args[0]), 5722) << c.name;
        EXPECT_EQ(std::any_cast<std::int64_t>(asks[0].args[1]), 9) << c.name;
        EXPECT_EQ(std::any_cast<std::string>(asks[0].args[2]),
                  "本次出战将消耗<color=#85CD69>复仇令×" + std::to_string(c.cost) + "</color>个")
            << c.name;
        EXPECT_EQ(net->sentCountOf(3100, 2), 0u) << "cancel sends nothing: " << c.name;
        closeWrap();
    }

    // Each kind: its item, its counter, its text; the reply raises that counter only.
    struct Kind {
        // List type, which is also the mission type sent; then the daily counter's key, its value
        // before the mission, the item, the question, and the opponent the request must name.
        int type;
        int key;
        std::int32_t n;
        std::int64_t item;
        std::string question;
        std::int32_t server;
        std::int64_t pid;
    };
    const Kind kinds[] = {
        {2, 33, 2, 5722, "本次出战将消耗<color=#85CD69>复仇令×4</color>个", 12, kContestDb},
        {3, 32, 1, 5714, "本次出战将消耗<color=#85CD69>追杀令×2</color>个!", 13, 9'007'199'254'740'995LL},
        {4, 31, 3, 5722, "本次出战将消耗<color=#85CD69>复仇令×8</color>个!", 14, 600'001},
    };
    for (const Kind& k : kinds) {
        game::gameDataManager->setPlayerDailyStates({});
        // The other two counters start at 5. Pricing a revenge from the wrong one would ask for 8
        // instead of 4, and raising the wrong one would leave a 6 behind.
        for (int key : {31, 32, 33})
            game::gameDataManager->setPlayerDailyStatesByKey(key, key == k.key ? k.n : 5);
        game::sc_YaMenGET_TARGET_YAMEN target;
        // A pursuit takes its opponent from this stored target, while revenge and challenge use
        // the selections set below. Servers 12, 13 and 14 differ so that a swapped source shows up
        // in the request.
        target.serverId = 13;
        target.id = 9'007'199'254'740'995LL;
        game::juediYamenData->setYamenZhuishaTargetData(target);
        opened->clear();
        net->clearSent();
        auto w = openWrap(state(0, 3));
        w->curSelectChouRenServerId = 12;
        w->curSelectChouRenId = kContestDb;
        w->curSelectChallengeServerId = 14;
        w->curSelectChallengeId = 600'001;
        w->openMenkeList(k.type);
        const auto rows = cells(*w, kList);
        ASSERT_FALSE(rows.empty()) << k.type;
        ASSERT_TRUE(tapIn(rows[0], "btnFuchou")) << k.type;
        const auto asks = openedOf("uiPopupUse");
        ASSERT_EQ(asks.size(), 1u) << k.type;
        EXPECT_EQ(std::any_cast<std::int64_t>(asks[0].args[0]), k.item) << k.type;
        EXPECT_EQ(std::any_cast<std::string>(asks[0].args[2]), k.question) << k.type;
        // Runs the popup's confirmation, which is what sends the mission request.
        std::any_cast<std::function<void()>>(asks[0].args[3])();
        const auto sent = net->findSent(3100, 2);
        ASSERT_TRUE(sent) << k.type;
        host::ByteBuffer f = net->fields(*sent);
        EXPECT_EQ(f.ReadByte(), k.type);
        EXPECT_EQ(f.ReadInt(), k.server);
        EXPECT_EQ(f.ReadLong(), k.pid);
        EXPECT_EQ(f.ReadInt(), 1101);  // the first row: the weakest
        EXPECT_EQ(f.remaining(), 0u);
        // Sending alone must not raise the counter, since the server has not yet accepted the
        // mission.
        EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(k.key, -1), k.n) << "not before the reply";
        yamen::FightInfo running;
        running.missionType = static_cast<std::int8_t>(k.type);
        reply(3100, 2, missionReply(running));
        // After the reply the matching key is one higher, for example 33 goes from 2 to 3, and the
        // others still hold 5.
        for (int key : {31, 32, 33})
            EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(key, -1), key == k.key ? k.n + 1 : 5)
                << k.type << " key " << key;
        EXPECT_TRUE(shown(*w, "nodeJibu")) << k.type;
        EXPECT_FALSE(shown(*w, "nodeChooseMenke")) << k.type;
        closeWrap();
    }

    // A normal mission after a revenge confirmation changes no counter.
    game::gameDataManager->setPlayerDailyStates({});
    game::gameDataManager->setPlayerDailyStatesByKey(33, 1);
    opened->clear();
    auto w = openWrap(state(0, 3));
    w->openMenkeList(2);
    // The popup is opened but its confirmation never runs, so the revenge stays pending while a
    // normal mission is started.
    ASSERT_TRUE(tapIn(cells(*w, kList).at(0), "btnFuchou"));
    ASSERT_EQ(openedOf("uiPopupUse").size(), 1u);
    ASSERT_TRUE(tap(*w, "nodeChooseMenke/nodeWindow/btnClosed"));
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    yamen::FightInfo normal;
    // Type 1 is a normal mission. The counter must follow the mission that was really started, not
    // the type of the abandoned popup.
    normal.missionType = 1;
    reply(3100, 2, missionReply(normal));
    EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(33, -1), 1);
    EXPECT_TRUE(shown(*w, "nodeJibu"));
}

// The popup can outlast the arena window, so its confirmation may run late. The window object
// itself is still held by `w` here, so it is the closed state that has to stop the request, not
// the object being gone.
TEST_F(JuediArena, AConfirmationAfterTheCloseSendsNothing) {
    tokens(3, 0);
    auto w = openWrap(state(0, 3));
    w->openMenkeList(2);
    ASSERT_TRUE(tapIn(cells(*w, kList).at(0), "btnFuchou"));
    const auto asks = openedOf("uiPopupUse");
    ASSERT_EQ(asks.size(), 1u);
    closeWrap();
    // Done after the close, so traffic from opening and closing does not hide a late request.
    net->clearSent();
    std::any_cast<std::function<void()>>(asks[0].args[3])();
    EXPECT_EQ(net->sentCount(), 0u);
}

TEST_F(JuediArena, StartingClosesTheMainLineTaskPanel) {
    game::uiMgr->openUI("UIZhuxianrenwu", true);
    frame();
    ASSERT_TRUE(game::uiMgr->findWindow("UIZhuxianrenwu"));
    auto w = openWrap(state(0, 3));
    // Several frames are allowed for the task panel to go; the arena must still be open
    // afterwards.
    frames(10);
    EXPECT_TRUE(w->isOpen());
    EXPECT_FALSE(game::uiMgr->findWindow("UIZhuxianrenwu"));
}

TEST_F(JuediArena, TheMapsFightButtonOpensTheArena) {
    atDevice(1'771'495'200);  // 10:00 UTC
    juedi::listContest(juedi::kStartMs);
    // Server time is in seconds while kStartMs is in milliseconds, hence the division; the extra
    // 3600 places the clock one hour into the contest.
    game::gameDataManager->serverTime = static_cast<double>(juedi::kStartMs) / 1000 + 3600;
    // at() throws if no opener is registered for 1310, so a missing registration fails the test
    // right here.
    game::houseHooks->activityById.at(1310)(game::ActivityIconEntry{1310});
    // The map's own requests are answered first: the cities, the awards and the arena info. Only
    // then is the map window looked up.
    reply(3100, 21, juedi::citiesReply());
    reply(1800, 42, juedi::awardsReply(0, 0));
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    auto* map = game::uiMgr->findWindow("UIJuedi").get();
    ASSERT_NE(map, nullptr);
    // Counts from here on cover the tap and the close, not the opening of the map.
    net->clearSent();
    ASSERT_TRUE(tap(*map, "nodeWindow/btnFight"));
    reply(3100, 21, juedi::citiesReply());
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    auto w = std::dynamic_pointer_cast<game::UIJuediYamenWrap>(game::uiMgr->findWindow("UIJuediYamenWrap"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->activityId, 1310);
    // The id comes from the contest listed above and must arrive with every digit intact.
    EXPECT_EQ(w->activityDBId, kContestDb);
    EXPECT_EQ(mainAlpha(*w), 1.0f);
    EXPECT_EQ(text(*w, "nodeQingzhan/nodeDuihua/txtDuihua"), "大人，李文渊已在堂前候命！");
    EXPECT_EQ(net->sentCountOf(3100, 6), 1u) << "one tap asks for the server log once, as the arena opens";
    const int before = reloads;
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btn_closed"));
    frame();
    EXPECT_EQ(reloads, before + 1);
    // One request comes from the tap on the fight button, the other from the reload after the
    // arena closes.
    EXPECT_EQ(net->sentCountOf(3100, 21), 2u) << "the map reloads its cities";
}

}  // namespace
