// The replay of a fight on the frame clock: when rounds start and hits land, lives floored at 0,
// a skip at any point opening one result panel, the result panel by outcome and streak, the
// streak cards, what follows a result panel, and a script without rounds.

#include "menke/WornSkinGuest.h"
#include "yamen/YamenTestSupport.h"

namespace yamen {
namespace {

class YamenReplayTest : public YamenTest {
protected:
    // An open arena in a normal mission, the arrest panel open, the fight asked for defender 1.
    std::shared_ptr<game::UIYamen> fightOn(const std::string& script, std::int32_t winCount, bool end = false,
                                           std::int32_t standing = 2) {
        FightInfo f;
        f.missionType = 1;
        f.life = 900;
        auto w = openArena(info(0, 3, f));
        EXPECT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
        EXPECT_TRUE(shown(*w, "nodeJibu"));
        EXPECT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
        FightInfo after = f;
        after.winCount = winCount;
        after.standing = standing;
        // The readiness asked before (the store's fill) has its answer by now, as the server
        // answers in order: one still in flight would serve the fight's ask and send nothing.
        if (net->sentCountOf(7000, 4) > 0) answerReadiness();
        promotionAsks = net->sentCountOf(7000, 4);
        reply(7700, 3, fightReply(script, after, end));
        promotionAsks = net->sentCountOf(7000, 4) - promotionAsks;
        return w;
    }
    // A won fight (the first of the chain) against one defender of that sid.
    std::shared_ptr<game::UIYamen> fightAgainst(std::int32_t sid) {
        FightInfo f;
        f.missionType = 1;
        game::sc_YaMenGET_INFO state = info(0, 3, f);
        state.enemyMenkeList = {guest(sid)};
        auto w = openArena(state);
        EXPECT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
        EXPECT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
        FightInfo after = f;
        after.winCount = 1;
        reply(7700, 3, fightReply(kThreeRounds, after, false));
        return w;
    }
    void answerReadiness() {
        reply(7000, 4, [](host::ByteBuffer& b) {
            b.WriteInt(0);
            b.WriteLong(0);
            b.WriteLong(0);
            for (int i = 0; i < 5; ++i) b.WriteInt(0);
            b.WriteLong(0);
            b.WriteLong(0);
            b.WriteInt(0);
        });
    }
    std::size_t promotionAsks = 0;
    std::string enemyLife(game::UIYamen& w) { return text(w, "nodeDuizhan/nodeEnemy/txtLife"); }
    std::string selfLife(game::UIYamen& w) { return text(w, "nodeDuizhan/nodeSelf/txtLife"); }
    int panelsShown(game::UIYamen& w) {
        return shown(w, "nodeDuizhan/nodeShengli") + shown(w, "nodeDuizhan/nodeShibai") +
               shown(w, "nodeDuizhan/nodeLianshengjiangli");
    }
};

TEST_F(YamenReplayTest, RoundsStartAndHitOnTheFrameClock) {
    game::gameDataManager->playerInfo.vipLv = 0;
    auto w = fightOn(kThreeRounds, 1);
    EXPECT_EQ(promotionAsks, 1u);  // the promotion requirements again
    EXPECT_TRUE(shown(*w, "nodeDuizhan"));
    EXPECT_FALSE(shown(*w, "nodeJibu"));
    EXPECT_EQ(enemyLife(*w), "600/600");
    EXPECT_EQ(selfLife(*w), "900/1000");
    run(0.9);
    EXPECT_EQ(w->curFightRound, 0);
    run(0.3);  // 1.2 s
    EXPECT_EQ(w->curFightRound, 1);
    run(1.5);  // 2.7 s: round 1 struck 1.8 s after it began, not yet
    EXPECT_EQ(enemyLife(*w), "600/600");
    run(0.3);  // 3.0 s
    EXPECT_EQ(enemyLife(*w), "350/600");
    // Round 2 is a critical strike of the opponent: its hit comes 2.8 s after the round began.
    run(5.6);  // 8.6 s
    EXPECT_EQ(w->curFightRound, 2);
    EXPECT_EQ(selfLife(*w), "500/1000");
    run(4.5);  // round 3: 380 against the 350 left
    EXPECT_EQ(enemyLife(*w), "0/600");
    EXPECT_EQ(game::yamenData->getYamenFightProcess().defLife, 0);
    EXPECT_FALSE(w->isBeginFight);
    EXPECT_TRUE(shown(*w, "nodeDuizhan/nodeShengli"));
    EXPECT_EQ(panelsShown(*w), 1);
    EXPECT_EQ(text(*w, "nodeDuizhan/nodeShengli/nodeWindow/txtStreak"), "已连胜1场，再胜2场可获得连胜奖励");
    EXPECT_EQ(text(*w, "nodeDuizhan/nodeShengli/nodeWindow/txtScore"), "衙门积分+2");
    // Closing the win panel leads back to the arrest panel with the defenders still standing.
    ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeShengli/imgMask"));
    run(0.3);
    EXPECT_FALSE(shown(*w, "nodeDuizhan"));
    EXPECT_TRUE(shown(*w, "nodeJibu"));
    EXPECT_TRUE(shown(*w, "nodeJibu/nodeHead2"));
    EXPECT_FALSE(shown(*w, "nodeJibu/nodeHead3"));
}

TEST_F(YamenReplayTest, PortraitsEaseFlinchAndFlushAndTheBarRunsDown) {
    auto w = fightOn(kThreeRounds, 1);
    engine::GameObject* enemy = node(*w, "nodeDuizhan/nodeEnemy/imgBody");
    engine::GameObject* self = node(*w, "nodeDuizhan/nodeSelf/imgBody");
    auto* bar = w->getCom<engine::Slider>("nodeDuizhan/nodeEnemy/sliderLife");
    auto* tint = enemy->getComponent<engine::Image>();
    ASSERT_TRUE(bar && tint);
    for (int i = 0; i < 40 && w->curFightRound == 0; ++i) frame(0.05);
    ASSERT_EQ(w->curFightRound, 1) << "round 1: the player's retainer strikes";
    run(0.15);
    EXPECT_GT(self->scale().x, 1.0f) << "the attacker is growing";
    EXPECT_LT(self->scale().x, 1.1f);
    run(0.3);
    EXPECT_FLOAT_EQ(self->scale().x, 1.1f);
    EXPECT_FLOAT_EQ(enemy->scale().x, 1.0f);
    EXPECT_EQ(tint->color, engine::Color::white());

    for (int i = 0; i < 60 && enemyLife(*w) == "600/600"; ++i) frame(0.05);
    ASSERT_EQ(enemyLife(*w), "350/600") << "the text shows the new life at the hit";
    EXPECT_LT(tint->color.g, 0.1f) << "flushed red";
    EXPECT_FLOAT_EQ(tint->color.r, 1.0f);
    EXPECT_GT(bar->value(), 500.0f) << "the bar starts from the old life";
    run(0.1);
    EXPECT_LT(enemy->scale().x, 1.0f) << "flinching";
    EXPECT_GT(enemy->scale().x, 0.9f - 1e-4f);
    EXPECT_GT(bar->value(), 350.0f);
    EXPECT_LT(bar->value(), 600.0f);
    EXPECT_GT(tint->color.g, 0.0f);
    EXPECT_LT(tint->color.g, 1.0f);
    run(0.25);
    // The hit landed within the frame before it showed: 0.4 s into the bar's half second.
    EXPECT_NEAR(bar->value(), 400.0f, 5.0f) << "the bar runs down from 600 to 350 in 0.5 s";
    run(0.25);
    EXPECT_FLOAT_EQ(bar->value(), 350.0f);
    EXPECT_FLOAT_EQ(enemy->scale().x, 1.0f);
    EXPECT_LT(tint->color.g, 1.0f) << "still fading after 0.6 s";
    run(0.5);
    EXPECT_EQ(tint->color, engine::Color::white());
}

// The strike effect shows under the window's root where the defender's hit point shows: 120
// above the enemy (placed at 260) and 170 above the own retainer (placed at -340).
TEST_F(YamenReplayTest, TheStrikeEffectLandsOnTheDefendersHitPoint) {
    auto w = fightOn(kThreeRounds, 1);
    auto effect = [&](const char* name) -> engine::GameObject* {
        for (const auto& c : w->root()->children())
            if (c->name() == name && c->activeSelf()) return c.get();
        return nullptr;
    };
    engine::GameObject* plain = nullptr;
    for (int i = 0; i < 100 && !plain; ++i) {
        frame(0.05);
        plain = effect("yamen_atk_01_fx");
    }
    ASSERT_TRUE(plain) << "round 1: the player's retainer strikes the enemy";
    EXPECT_EQ(plain->position(), (engine::Vec3{0, 380, 0}));
    EXPECT_EQ(plain->scale(), engine::Vec3::one());
    engine::GameObject* critical = nullptr;
    for (int i = 0; i < 200 && !critical; ++i) {
        frame(0.05);
        critical = effect("yamen_atk_02_fx");
    }
    ASSERT_TRUE(critical) << "round 2: the enemy's critical strike";
    EXPECT_EQ(critical->position(), (engine::Vec3{0, -170, 0}));
}

TEST_F(YamenReplayTest, TheOwnRetainerFightsInHisWornSkinTheOpponentInTheDefaultLook) {
    game::menkeData->addMenke(test::wornSkinGuest(1101, 151, 2200, 10101));
    auto w = fightOn(kThreeRounds, 1);
    EXPECT_EQ(w->getCom<engine::Image>("nodeDuizhan/nodeSelf/imgBody")->sprite, "menkeSkin_01_001");
    EXPECT_EQ(w->getCom<engine::Image>("nodeDuizhan/nodeEnemy/imgBody")->sprite, "lag_bsx_mk_001")
        << "the opponent's 1101 is another player's";
}

TEST_F(YamenReplayTest, ASkipAnywhereOpensOneResultPanel) {
    struct Case {
        const char* name;
        double before;  // seconds of replay before the skip
        const char* enemy;
    };
    // Before the first round, within round 1 before its hit, and in the last round's bar tween.
    const Case cases[] = {
        {"before", 0.5, "600/600"}, {"within", 2.0, "600/600"}, {"last tween", 11.7, "0/600"}};
    for (const Case& c : cases) {
        auto w = fightOn(kThreeRounds, 2);
        run(c.before);
        EXPECT_EQ(enemyLife(*w), c.enemy) << c.name;
        ASSERT_TRUE(tap(*w, "nodeDuizhan/btnTiaoguo")) << c.name;
        EXPECT_EQ(panelsShown(*w), 1) << c.name;
        run(8);
        EXPECT_EQ(enemyLife(*w), c.enemy) << c.name << ": no damage after the skip";
        EXPECT_EQ(w->resultPanelsOpened, 1) << c.name;
        EXPECT_EQ(panelsShown(*w), 1) << c.name;
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
        net->clearSent();
    }
}

TEST_F(YamenReplayTest, TheResultPanelFollowsTheOutcomeAndTheStreak) {
    struct Case {
        const char* script;
        std::int32_t winCount;
        const char* panel;
    };
    const Case cases[] = {
        {"a=900;b=600;w=1;d=0", 0, "nodeLianshengjiangli"},
        {"a=900;b=600;w=1;d=0", 3, "nodeLianshengjiangli"},
        {"a=900;b=600;w=1;d=0", 6, "nodeLianshengjiangli"},
        {"a=900;b=600;w=1;d=0", 1, "nodeShengli"},
        {"a=900;b=600;w=1;d=0", 2, "nodeShengli"},
        {"a=900;b=600;w=0;d=0", 3, "nodeShibai"},
        {"a=900;b=600;w=2;d=0", 3, "nodeShibai"},
    };
    for (const Case& c : cases) {
        // No rounds: the result opens with the reply, not a round later.
        auto w = fightOn(c.script, c.winCount);
        EXPECT_TRUE(shown(*w, std::string("nodeDuizhan/") + c.panel)) << c.script << " " << c.winCount;
        EXPECT_EQ(panelsShown(*w), 1) << c.winCount;
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
        net->clearSent();
    }
}

TEST_F(YamenReplayTest, StreakCardsCloseOnlyAfterATurn) {
    auto w = fightOn("a=900;b=600;w=1;d=0", 3, true);
    const std::string panel = "nodeDuizhan/nodeLianshengjiangli";
    ASSERT_TRUE(tap(*w, panel + "/imgMask"));
    run(0.5);
    EXPECT_TRUE(shown(*w, panel)) << "no card turned yet";
    ASSERT_TRUE(tap(*w, panel + "/nodeWindow/imgIcon4"));
    // It turns to 90 degrees over 0.3 s, shows the award, and turns back over 0.3 s.
    engine::GameObject* card = node(*w, panel + "/nodeWindow/imgIcon4");
    run(0.16);
    EXPECT_GT(card->rotation().y, 5.0f) << "turning";
    EXPECT_LT(card->rotation().y, 60.0f);
    EXPECT_FALSE(shown(*w, panel + "/nodeWindow/imgIcon4/nodeBox"));
    run(0.2);
    EXPECT_TRUE(shown(*w, panel + "/nodeWindow/imgIcon4/nodeBox")) << "the award edge-on";
    EXPECT_GT(card->rotation().y, 30.0f) << "turning back";
    EXPECT_LT(card->rotation().y, 90.0f);
    EXPECT_EQ(text(*w, panel + "/nodeWindow/imgIcon4/txtNum"), "");
    run(0.3);
    EXPECT_FLOAT_EQ(card->rotation().y, 0.0f);
    run(0.34);
    // The tapped card carries the real award: 12 book experience (kind 20).
    EXPECT_EQ(text(*w, panel + "/nodeWindow/imgIcon4/txtNum"), "书籍经验12");
    EXPECT_TRUE(shown(*w, panel + "/nodeWindow/imgIcon4/imgSelect"));
    EXPECT_FALSE(shown(*w, panel + "/nodeWindow/imgIcon1/imgSelect"));
    ASSERT_TRUE(tap(*w, panel + "/nodeWindow/imgIcon1"));  // a second turn does nothing
    run(1.0);
    EXPECT_TRUE(w->isCanCloseLianshengPanel);
    EXPECT_FALSE(text(*w, panel + "/nodeWindow/imgIcon1/txtNum").empty());
    EXPECT_EQ(w->virtualAwardList.size(), 6u);
    ASSERT_TRUE(tap(*w, panel + "/imgMask"));
    run(0.3);
    EXPECT_FALSE(shown(*w, "nodeDuizhan"));
    // The chain ended: the start-fight dialogue in its end-of-chain form (2 of 3 standing).
    EXPECT_TRUE(shown(*w, "nodeStartFight"));
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"), "大人，此行缉拿了知府李四的1名门客");
}

// The critical strike's background of the striking side shows from 1.8 s to 2.8 s of its round,
// its particles drawn with the additive shader the window set when it started.
TEST_F(YamenReplayTest, ACriticalStrikeShowsItsBackgroundWhoseParticlesTheStartSetUp) {
    auto w = fightOn("a=900;b=600;isSelf=true;isCrit=true;hurt=100;w=1;d=0", 1);
    for (const char* side : {"nodeEnemy", "nodeSelf"}) {
        engine::GameObject* fx = node(*w, std::string("nodeDuizhan/") + side + "/imgCritBg/effCrit");
        ASSERT_NE(fx, nullptr) << side;
        EXPECT_EQ(fx->getComponent<engine::ParticleSystem>()->shader, "UI/Particles/Additive") << side;
    }
    run(1.1);  // the round began at about 1.05 s
    EXPECT_EQ(w->curFightRound, 1);
    run(2.1);  // 3.2 s: 2.15 s into the round
    EXPECT_TRUE(shown(*w, "nodeDuizhan/nodeSelf/imgCritBg"));
    EXPECT_FALSE(shown(*w, "nodeDuizhan/nodeEnemy/imgCritBg"));
    run(1.0);  // 4.2 s: 3.15 s into the round
    EXPECT_FALSE(shown(*w, "nodeDuizhan/nodeSelf/imgCritBg"));
}

// Every streak card holds one item box from the window's start on; each turn fills that box
// anew, so two streaks in one opening leave one box a card, showing the latest award.
TEST_F(YamenReplayTest, EachStreakCardKeepsOneItemBoxThatEveryTurnFillsAnew) {
    const std::string cards = "nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon";
    const auto boxesPerCard = [&](game::UIYamen& w) {
        std::vector<std::size_t> counts;
        for (int i = 1; i <= 6; ++i) counts.push_back(node(w, cards + std::to_string(i) + "/nodeBox")->childCount());
        return counts;
    };
    const std::vector<std::size_t> one(6, 1u);
    auto w = fightOn("a=900;b=600;w=1;d=0", 3);
    EXPECT_EQ(boxesPerCard(*w), one) << "loaded at the start";
    ASSERT_TRUE(tap(*w, cards + "4"));
    run(1.5);
    EXPECT_EQ(boxesPerCard(*w), one);
    ASSERT_TRUE(w->isCanCloseLianshengPanel);
    ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeLianshengjiangli/imgMask"));
    run(0.3);
    ASSERT_TRUE(shown(*w, "nodeJibu")) << "the chain goes on";
    // The sixth win: a streak again, its award one extra-mission token (held once already; its
    // icon one the test atlas holds).
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_item", R"({"columns": ["n_sid", "n_nameid", "n_descid", "n_quality", "n_type", "value", "n_sort",
                                  "n_visible", "n_use", "n_prizeSid", "nl_syntheticMaterial", "icon_atlas",
                                  "icon", "n_fashionTitleID", "n_fashionOverTime", "fashionImage",
                                  "n_editShow"],
                      "rows": [[5715, 20000, 20001, 2, 10, "", 100, 1, 0, 0, [], "atlas_item", "i42", 0, 0,
                                "", 0]]})"));
    load({item(5715, 1)});
    ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
    FightInfo f;
    f.missionType = 1;
    f.life = 900;
    f.winCount = 6;
    reply(7700, 3, [f](host::ByteBuffer& b) {
        b.WriteBoolean(false);
        b.WriteUTF("a=900;b=600;w=1;d=0");
        b.WriteInt(0);
        writeFightInfo(b, f);
        b.WriteShort(0);
        for (std::int32_t v : {10, 5715, 1}) b.WriteInt(v);
        b.WriteShort(0);
    });
    ASSERT_TRUE(shown(*w, "nodeDuizhan/nodeLianshengjiangli"));
    ASSERT_TRUE(tap(*w, cards + "2"));
    run(1.5);
    EXPECT_EQ(boxesPerCard(*w), one);
    engine::GameObject* box = node(*w, cards + "2/nodeBox");
    ASSERT_EQ(box->childCount(), 1u);
    EXPECT_EQ(box->children().front()->find("imgIcon")->getComponent<engine::Image>()->sprite, "i42");
    EXPECT_EQ(text(*w, cards + "2/txtNum"), "1");
}

TEST_F(YamenReplayTest, AReplyOrTweenAfterTheWindowClosedTouchesNothing) {
    auto w = fightOn(kThreeRounds, 1);
    run(2.0);  // round 1 under way, its hit still to come
    game::uiMgr->closeUIConfig("UIYamen");
    run(15);
    EXPECT_EQ(game::yamenData->getYamenFightProcess().defLife, 600);
    // A reply to a request of the closed opening is dropped.
    auto again = openArena(info(0, 3));
    ASSERT_TRUE(tap(*again, "nodeQingzhan/btnPaihangbang"));
    game::uiMgr->closeUIConfig("UIYamen");
    frame();
    reply(7700, 5, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteInt(1);
        b.WriteLong(1);
        b.WriteUTF("甲");
        b.WriteInt(1);
        b.WriteInt(1);
    });
    EXPECT_FALSE(game::yamenData->rankData.has_value());
}

TEST_F(YamenReplayTest, TenOpeningsLeaveOneFrameHookAndSevenDecoys) {
    std::shared_ptr<game::UIYamen> w = openArena(info(0, 3));
    const std::size_t once = engine::frameLoop->updateCount();
    game::uiMgr->closeUIConfig("UIYamen");
    frame();
    for (int i = 0; i < 10; ++i) {
        w = openArena(info(0, 3));
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
    }
    w = openArena(info(0, 3));
    EXPECT_EQ(engine::frameLoop->updateCount(), once);
    EXPECT_EQ(w->virtualAwardConfig.size(), 7u);
}

}  // namespace
}  // namespace yamen

namespace yamen {
namespace {

TEST_F(YamenReplayTest, ADefenderWithoutARetainerRowShowsNoBubble) {
    auto w = fightAgainst(9999);
    EXPECT_FALSE(shown(*w, "nodeDuizhan/nodeEnemy/nodeBubble"));
    EXPECT_EQ(text(*w, "nodeDuizhan/nodeEnemy/txtName"), "");
    run(13);  // the replay runs to its end without the opponent's lines
    EXPECT_TRUE(shown(*w, "nodeDuizhan/nodeShengli"));
    bool logged = false;
    for (const std::string& line : log().captured())
        logged = logged || line.find("9999") != std::string::npos;
    EXPECT_TRUE(logged);
    log().clearCaptured();
}

}  // namespace
}  // namespace yamen

namespace yamen {
namespace {

TEST_F(YamenReplayTest, ARetainerWithoutLinesShowsNoBubbleAndSaysSo) {
    // Row 1102 without appearance, strike or struck lines.
    std::ifstream in(GAME_SOURCE_DIR "/data/config/t_menke.json");
    nlohmann::json t = nlohmann::json::parse(in);
    const auto& columns = t["columns"];
    for (auto& row : t["rows"])
        if (row[0] == 1102)
            for (const char* column : {"nl_langid", "nl_atkLang", "nl_beHintLang"})
                row[std::find(columns.begin(), columns.end(), column) - columns.begin()] =
                    nlohmann::json::array();
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", t.dump()));
    auto w = fightAgainst(1102);
    EXPECT_FALSE(shown(*w, "nodeDuizhan/nodeEnemy/nodeBubble"));
    run(13);
    EXPECT_TRUE(shown(*w, "nodeDuizhan/nodeShengli"));
    bool logged = false;
    for (const std::string& line : log().captured())
        logged = logged || line.find("门客1102没有台词") != std::string::npos;
    EXPECT_TRUE(logged);
    log().clearCaptured();
}

}  // namespace
}  // namespace yamen

namespace yamen {
namespace {

TEST_F(YamenReplayTest, AnEmptyDecoyRowTurnsOnlyTheRealCardAndSaysSo) {
    std::ifstream in(GAME_SOURCE_DIR "/data/config/t_global.json");
    nlohmann::json t = nlohmann::json::parse(in);
    for (auto& row : t["rows"])
        if (row[0] == 20) row[2] = "";
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_global", t.dump()));
    auto w = fightOn("a=900;b=600;w=1;d=0", 3, true);
    EXPECT_TRUE(w->virtualAwardConfig.empty());
    const std::string panel = "nodeDuizhan/nodeLianshengjiangli";
    ASSERT_TRUE(shown(*w, panel));
    ASSERT_TRUE(tap(*w, panel + "/nodeWindow/imgIcon4"));
    run(1.0);
    EXPECT_EQ(text(*w, panel + "/nodeWindow/imgIcon4/txtNum"), "书籍经验12");
    for (const char* other : {"imgIcon1", "imgIcon2", "imgIcon3", "imgIcon5", "imgIcon6"}) {
        EXPECT_EQ(text(*w, panel + "/nodeWindow/" + other + "/txtNum"), "") << other;
        EXPECT_FALSE(shown(*w, panel + "/nodeWindow/" + other + "/nodeBox")) << other;
    }
    EXPECT_TRUE(w->isCanCloseLianshengPanel);
    ASSERT_TRUE(tap(*w, panel + "/imgMask"));
    run(0.3);
    EXPECT_FALSE(shown(*w, "nodeDuizhan"));
    bool logged = false;
    for (const std::string& line : log().captured())
        logged = logged || line.find("衙门奖励配置为空") != std::string::npos;
    EXPECT_TRUE(logged);
    log().clearCaptured();
}

}  // namespace
}  // namespace yamen
