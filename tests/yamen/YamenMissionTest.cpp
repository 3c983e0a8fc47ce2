// Missions: the retainer list's order both ways with the sent retainers last, the end of an
// arrest chain by how many defenders stand, the one-key arrest's VIP level and the rank-rush
// refusal, the life offer that asks first, and the hide switch that outlives a login.

#include "menke/WornSkinGuest.h"
#include "yamen/YamenTestSupport.h"

#include "client/common/gameDef.h"
#include "client/gameData/activity/activityStore.h"
#include "platform/host/UIList.h"

#include <map>

namespace yamen {
namespace {

class YamenMissionTest : public YamenTest {
protected:
    std::vector<std::int32_t> listed(game::UIYamen& w) {
        std::vector<std::int32_t> out;
        for (const game::Menke* m : w.menkeSortList) out.push_back(m->sid);
        return out;
    }
    // An arena whose one-key arrest is switched on and asked for against the second defender;
    // null (with a failure) when a tap does not take.
    std::shared_ptr<game::UIYamen> askOneKeyArrest() {
        FightInfo f;
        f.missionType = 1;
        auto w = openArena(info(0, 3, f));
        for (const char* path : {"nodeQingzhan/imgBody", "nodeJibu/togYijianjibu", "nodeJibu/nodeHead2"}) {
            if (!tap(*w, path)) {
                ADD_FAILURE() << "tap " << path;
                return nullptr;
            }
        }
        return w;
    }
    // The one-key arrest's reply: lost, with nothing arrested.
    void replyOneKeyLost() {
        reply(7700, 9, [](host::ByteBuffer& b) {
            b.WriteBoolean(false);
            for (std::int32_t v : {0, 0, 0, 0}) b.WriteInt(v);
            b.WriteShort(0);
        });
    }
};

TEST_F(YamenMissionTest, TheRetainerListSortsByStrengthWithTheSentLast) {
    retainers({{1101, 60}, {1102, 60}, {1103, 60}});
    game::menkeData->menkes.at(1101)->ALL = 300;
    game::menkeData->menkes.at(1102)->ALL = 100;
    game::menkeData->menkes.at(1103)->ALL = 200;
    auto w = openArena(info(0, 3));
    w->curSelectChallengeId = 5'000'000'456;
    w->openMenkeList(4);
    EXPECT_EQ(listed(*w), (std::vector<std::int32_t>{1102, 1103, 1101}));
    ASSERT_TRUE(tap(*w, "nodeChooseMenke/nodeWindow/btnPaixu"));
    EXPECT_EQ(listed(*w), (std::vector<std::int32_t>{1101, 1103, 1102}));
    EXPECT_EQ(text(*w, "nodeChooseMenke/nodeWindow/btnPaixu/txtLabel"), "势力从高到低");
    ASSERT_TRUE(tap(*w, "nodeChooseMenke/nodeWindow/btnPaixu"));
    EXPECT_EQ(w->menkeSortType, 1);
    // A sent retainer goes last whatever its strength, without its battle button.
    FightInfo f;
    f.sent = {1102};
    game::yamenData->setYamenSelfFightInfo(fightInfo(f));
    w->bindMenKeList();
    EXPECT_EQ(listed(*w), (std::vector<std::int32_t>{1103, 1101, 1102}));
    // Its battle button sends the challenge with that player and the retainer.
    auto* list = w->getCom<host::UIList>("nodeChooseMenke/nodeWindow/listMenke");
    ASSERT_NE(list, nullptr);
    std::vector<engine::GameObject*> cells;
    list->loopItems([&](host::UIListItem& item, const std::any&) { cells.push_back(item.go.get()); });
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[2]->find("btnFuchou")->activeSelf());
    EXPECT_TRUE(cells[2]->find("txtTag")->activeSelf());
    ASSERT_TRUE(tapIn(cells[1], "btnFuchou"));
    const auto at = net->findSent(7700, 2);
    ASSERT_TRUE(at);
    host::ByteBuffer fields = net->fields(*at);
    EXPECT_EQ(fields.ReadByte(), 4);
    EXPECT_EQ(fields.ReadLong(), 5'000'000'456);
    EXPECT_EQ(fields.ReadInt(), 1101);
}

// The retainer on duty is the player's own: the main screen, the arrest panel and the start-fight
// dialogue draw him in his worn skin, and in the default look when he wears none.
TEST_F(YamenMissionTest, TheRetainerOnDutyShowsHisWornSkinOnEveryPanel) {
    struct Case {
        bool skinned;
        const char* portrait;
    };
    for (const Case& c : {Case{true, "menkeSkin_01_001"}, Case{false, "lag_bsx_mk_001"}}) {
        SCOPED_TRACE(c.skinned ? "skinned" : "default look");
        game::menkeData->menkes.clear();
        game::menkeData->addMenke(c.skinned ? test::wornSkinGuest(1101, 151, 2200, 10101)
                                            : test::guest(1101, 151, 2200, {{3106, 10}}));
        // On duty and offered for the next mission.
        auto w = openArena(info(0, 3));
        ASSERT_TRUE(shown(*w, "nodeQingzhan/imgBody"));
        EXPECT_EQ(w->getCom<engine::Image>("nodeQingzhan/imgBody")->sprite, c.portrait);
        w->openStartFight(1);
        EXPECT_EQ(w->getCom<engine::Image>("nodeStartFight/nodeWindow/imgBody")->sprite, c.portrait);
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
        // On an arrest.
        FightInfo f;
        f.missionType = 1;
        w = openArena(info(0, 3, f));
        ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
        ASSERT_TRUE(shown(*w, "nodeJibu"));
        EXPECT_EQ(w->getCom<engine::Image>("nodeJibu/imgBody")->sprite, c.portrait);
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
    }
}

TEST_F(YamenMissionTest, HeadsSitOnTheirTitlesFrameAndBackground) {
    // Own retainers: 1101 in his worn skin; 1102 of the next title.
    game::menkeData->menkes.clear();
    game::menkeData->addMenke(test::wornSkinGuest(1101, 60, 2200, 10101));
    game::menkeData->addMenke(test::guest(1102, 60, 2201, {{3106, 10}}));
    FightInfo f;
    f.missionType = 1;
    game::sc_YaMenGET_INFO state = info(0, 3, f);
    state.enemyMenkeList[1].title = 2202;
    auto w = openArena(state);
    struct Look {
        const char* head;
        const char* frame;
        const char* bg;
    };
    auto expectLook = [&](engine::GameObject* at, const Look& l) {
        EXPECT_EQ(w->getCom<engine::Image>("imgHead", at)->sprite, l.head);
        EXPECT_EQ(w->getCom<engine::Image>("imgFrame", at)->sprite, l.frame);
        EXPECT_EQ(w->getCom<engine::Image>("imgHeadBg", at)->sprite, l.bg);
    };
    w->openMenkeList(4);
    const std::map<std::int32_t, Look> own = {
        {1101, {"menkeSkinHead_01_001", "lag_tx_mk_box_01", "lag_tx_mk_bg_01"}},
        {1102, {"lag_tx_mk_002", "lag_tx_mk_box_02", "lag_tx_mk_bg_02"}}};
    std::vector<engine::GameObject*> cells;
    w->getCom<host::UIList>("nodeChooseMenke/nodeWindow/listMenke")
        ->loopItems([&](host::UIListItem& item, const std::any&) { cells.push_back(item.go.get()); });
    ASSERT_EQ(cells.size(), 2u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(w->menkeSortList[i]->sid);
        expectLook(cells[i], own.at(w->menkeSortList[i]->sid));
    }

    // The opponent's retainers: their rows' own heads, by their titles.
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    ASSERT_TRUE(shown(*w, "nodeJibu"));
    const Look enemies[] = {{"lag_tx_mk_001", "lag_tx_mk_box_01", "lag_tx_mk_bg_01"},
                            {"lag_tx_mk_002", "lag_tx_mk_box_03", "lag_tx_mk_bg_03"},
                            {"lag_tx_mk_003", "lag_tx_mk_box_01", "lag_tx_mk_bg_01"}};
    for (int h = 0; h < 3; ++h) {
        SCOPED_TRACE(h + 1);
        expectLook(node(*w, "nodeJibu/nodeHead" + std::to_string(h + 1)), enemies[h]);
    }
}

TEST_F(YamenMissionTest, AnArrestChainEndsByTheDefendersStillStanding) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "大人，知府李四的衙门已被我们踏平，共缉拿3名门客！"},
        {1, "大人，此行缉拿了知府李四的2名门客"},
        {3, "大人，知府李四的衙门守卫森严，此行无功而返"}};
    for (const auto& [standing, expected] : cases) {
        FightInfo f;
        f.missionType = 1;
        f.standing = standing;
        auto w = openArena(info(0, 3, f));
        w->openStartFight(2);
        EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"), expected) << standing;
        EXPECT_FALSE(shown(*w, "nodeStartFight/nodeWindow/btnNo")) << standing;
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
    }
}

TEST_F(YamenMissionTest, OneKeyArrestNeedsVipSixAndWaitsOutTheRankRushEnd) {
    struct Case {
        const char* name;
        int vip;
        std::optional<std::int64_t> rankRush;  // countdown of activity 107, none when unlisted
        bool sent;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"vip 5", 5, std::nullopt, false, {"VIP6开启一键缉捕"}},
        {"vip 6", 6, std::nullopt, true, {"已开启一键缉捕"}},
        {"7200 s left", 6, 7200, false, {"已开启一键缉捕", "活动即将结束，暂时无法一键缉捕"}},
        {"7201 s left", 6, 7201, true, {"已开启一键缉捕"}},
    };
    for (const Case& c : cases) {
        opened->clear();
        net->clearSent();
        game::gameDataManager->playerInfo.vipLv = c.vip;
        game::sc_Activity_GetInfoList lists;
        if (c.rankRush) {
            game::p_rank_activity a;
            a.sid = 107;
            a.countdown = *c.rankRush;
            lists.ranklist.push_back(a);
        }
        game::activityStore->setActivityData(lists);
        auto w = askOneKeyArrest();
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(net->sentCountOf(7700, 9), c.sent ? 1u : 0u) << c.name;
        EXPECT_EQ(net->sentCountOf(7700, 3), c.vip < 6 ? 1u : 0u)
            << c.name << ": a plain arrest when not switched on";
        EXPECT_EQ(toasts(), c.toasts) << c.name;
        if (c.sent) {
            EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect) << c.name;
            replyOneKeyLost();
            EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect) << c.name;
            EXPECT_TRUE(shown(*w, "nodeOneKeyWin/nodeWindow/imgLose")) << c.name;
            ASSERT_TRUE(tap(*w, "nodeOneKeyWin/imgMask"));
            run(0.3);
            EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"),
                      "大人，知府李四的衙门守卫森严，此行无功而返")
                << c.name;
        }
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
    }
}

// The arrest switched the item-gain effect off: a refusal (110 too) and a reply after the close
// switch it on again, as the won reply does.
TEST_F(YamenMissionTest, AOneKeyRefusalOrAReplyAfterTheCloseGivesTheItemGainEffectBack) {
    struct Case {
        const char* name;
        int result;
        bool closeFirst;
    };
    const Case cases[] = {
        {"refused 110", 110, false}, {"refused 9999", 9999, false}, {"won after the close", 0, true}};
    game::gameDataManager->playerInfo.vipLv = 6;
    game::activityStore->setActivityData(game::sc_Activity_GetInfoList{});
    for (const Case& c : cases) {
        auto w = askOneKeyArrest();
        ASSERT_TRUE(w) << c.name;
        ASSERT_FALSE(game::gameDef->IsPlayItemGetEffect) << c.name;
        if (c.closeFirst) {
            game::uiMgr->closeUIConfig("UIYamen");
            frame();
            replyOneKeyLost();
        } else {
            reply(7700, 9, {}, c.result);
        }
        frame();
        EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect) << c.name;
        game::gameDef->IsPlayItemGetEffect = true;
        if (!c.closeFirst) {
            game::uiMgr->closeUIConfig("UIYamen");
            frame();
        }
    }
}

TEST_F(YamenMissionTest, ALifeOfferThatFillsTheBarAsksFirst) {
    // The first offer adds 20 % of the full life.
    const std::pair<std::int64_t, bool> cases[] = {{800, true}, {799, false}, {1000, true}};
    for (const auto& [life, asks] : cases) {
        opened->clear();
        net->clearSent();
        FightInfo f;
        f.missionType = 1;
        f.life = life;
        auto w = openArena(info(0, 3, f));
        w->openJibuPanel();
        ASSERT_TRUE(tap(*w, "nodeLinshishuxing/nodeWindow/nodeSkill1/btnGoumai"));
        EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), asks ? 1u : 0u) << life;
        EXPECT_EQ(net->sentCountOf(7700, 4), asks ? 0u : 1u) << life;
        // An attack offer never asks.
        ASSERT_TRUE(tap(*w, "nodeLinshishuxing/nodeWindow/nodeSkill2/btnGoumai"));
        EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), asks ? 1u : 0u) << life;
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
    }
}

TEST_F(YamenMissionTest, TheHideSwitchKeepsTheOffersClosedAfterALogin) {
    FightInfo f;
    f.missionType = 1;
    f.buyAdd = 2;
    auto w = openArena(info(0, 3, f));
    w->openJibuPanel();
    EXPECT_TRUE(shown(*w, "nodeLinshishuxing"));
    // With the middle offer bought no offer can be bought and only it is marked.
    EXPECT_FALSE(shown(*w, "nodeLinshishuxing/nodeWindow/nodeSkill1/btnGoumai"));
    EXPECT_TRUE(shown(*w, "nodeLinshishuxing/nodeWindow/nodeSkill2/imgBought"));
    EXPECT_FALSE(shown(*w, "nodeLinshishuxing/nodeWindow/nodeSkill3/imgBought"));
    EXPECT_EQ(text(*w, "nodeLinshishuxing/nodeWindow/nodeSkill1/txtName"), "初级生命");
    ASSERT_TRUE(tap(*w, "nodeLinshishuxing/nodeWindow/togShuxingjiacheng"));
    EXPECT_TRUE(game::gameDataManager->hideYaMenTempAttr);
    game::uiMgr->closeUIConfig("UIYamen");
    frame();
    game::gameDataManager->hooks.initYamenData();  // what a new login does to the arena
    auto again = openArena(info(0, 3, f));
    again->openJibuPanel();
    EXPECT_FALSE(shown(*again, "nodeLinshishuxing"));
    ASSERT_TRUE(tap(*again, "nodeJibu/btnLinshishuxing"));
    EXPECT_TRUE(shown(*again, "nodeLinshishuxing"));
    game::gameDataManager->hideYaMenTempAttr = false;
}

}  // namespace
}  // namespace yamen
