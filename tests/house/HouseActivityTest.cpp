// The residence's activity strip (fold and expand, names and icons, the click that opens the
// activity clicked) and its scenery (arrows, parallax, clouds, festival decorations).
#include "house/HouseTestSupport.h"

#include "client/common/award/award.h"
#include "client/gameData/playerGlobals.h"

namespace house {
namespace {

using game::ActivityIconEntry;

class HouseActivityTest : public HouseTest {
protected:
    std::string cellName(engine::GameObject* cell) { return text(*house_, "txtName", cell); }
    // Answers the rates request with two multiples.
    void ratesReply() {
        reply(1800, 59, [](host::ByteBuffer& b) {
            b.WriteShort(2);
            b.WriteInt(2001);
            b.WriteShort(3);
            b.WriteInt(3001);
            b.WriteShort(2);
        });
    }
    std::shared_ptr<UIHouse> house_;
};

TEST_F(HouseActivityTest, TheStripFoldsToOneToggleAndExpandsToTheCollapseToggleAndEveryEntry) {
    setIcons({{.activityId = -107, .isRedTip = true},
              {.activityId = 2001},
              {.activityId = -1, .isConst = true, .isXianshiVip = true}});
    house_ = openHouse();
    auto list = cells(*house_);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(cellIcon(list[0]), "com_btn_huodong_jia");
    EXPECT_EQ(cellName(list[0]), "");
    EXPECT_EQ(cellName(list[1]), "<b>砸金猪</b>");
    EXPECT_TRUE(list[1]->find("imgRed")->activeSelf());
    EXPECT_EQ(cellIcon(list[2]), "icon_chongbang");
    EXPECT_TRUE(list[2]->find("fxGlow")->activeSelf());
    EXPECT_EQ(cellName(list[3]), "<b>VIP奖励</b>");
    EXPECT_EQ(cellIcon(list[3]), "com_btn_huodong031");

    ASSERT_TRUE(tapIn(list[0], "btnIcon"));
    list = cells(*house_);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(cellIcon(list[0]), "com_btn_huodong_jian");
    run(3.2);
    EXPECT_EQ(cells(*house_).size(), 1u) << "the tick keeps the fold";

    ASSERT_TRUE(tapIn(cells(*house_)[0], "btnIcon"));
    list = cells(*house_);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(cellIcon(list[0]), "com_btn_huodong_jia");
    EXPECT_EQ(net->sentCountOf(1800, 59), 0u) << "the toggles send nothing";

    setIcons({});
    house_->activityCtrl();
    EXPECT_TRUE(cells(*house_).empty()) << "no entries, no toggle";
}

TEST_F(HouseActivityTest, TheTickMakesTheCellsAgainOnlyWhenTheIconsOrTheFoldChanged) {
    setIcons({{.activityId = -107}, {.activityId = 2001}});
    house_ = openHouse();
    const auto first = cells(*house_);
    ASSERT_EQ(first.size(), 3u);
    run(3.2);
    EXPECT_EQ(cells(*house_), first) << "nothing changed: the same cells stay";

    setIcons({{.activityId = -107, .isRedTip = true}, {.activityId = 2001}});
    run(3.2);
    auto list = cells(*house_);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1]->find("imgRed")->activeSelf()) << "a red dot lit is shown at the next tick";
    EXPECT_EQ(cellName(list[1]), "<b>砸金猪</b>");

    setIcons({{.activityId = 2001}});
    run(3.2);
    list = cells(*house_);
    ASSERT_EQ(list.size(), 2u) << "an activity ended";
    EXPECT_EQ(cellIcon(list[1]), "icon_chongbang");

    ASSERT_TRUE(tapIn(list[0], "btnIcon"));
    ASSERT_EQ(cells(*house_).size(), 1u) << "folded";
    run(3.2);
    EXPECT_EQ(cells(*house_).size(), 1u);
    ASSERT_TRUE(tapIn(cells(*house_)[0], "btnIcon"));
    EXPECT_EQ(cells(*house_).size(), 2u) << "unfolded with the same icons";

    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    setIcons({{.activityId = -107}, {.activityId = 2001}});
    game::uiMgr->openUI("UIHouse", true);
    frames(2);
    EXPECT_EQ(cells(*house_).size(), 3u) << "reopened, the strip is made for the icons of now";
}

TEST_F(HouseActivityTest, AClickRefreshesTheRatesAndOpensTheActivity) {
    setIcons({{.activityId = -1, .isConst = true, .isXianshiVip = true}, {.activityId = -112}});
    house_ = openHouse();
    opened->clear();
    ASSERT_TRUE(tapIn(cells(*house_)[1], "btnIcon"));
    EXPECT_TRUE(opened->empty()) << "the rates come first";
    ratesReply();
    EXPECT_EQ(openedKeys(), std::vector<std::string>{"UIHuodongXianshiVip"});
    const auto& rates = game::activityRewardRates->activityRates;
    ASSERT_TRUE(rates);
    EXPECT_EQ(*rates, (std::map<std::int64_t, std::int16_t>{{2001, 3}, {3001, 2}}));
}

TEST_F(HouseActivityTest, AClickOpensTheActivityClickedWhenTheListChangesBeforeTheRatesReply) {
    setIcons({{.activityId = -107}, {.activityId = -112}});
    house_ = openHouse();
    opened->clear();
    ASSERT_TRUE(tapIn(cells(*house_)[2], "btnIcon"));  // the daily packs, second entry
    // The list changes before the reply: the daily packs move to the first place.
    setIcons({{.activityId = -112}, {.activityId = -107}});
    ratesReply();
    EXPECT_EQ(openedKeys(), std::vector<std::string>{"UIMeiRiLiBao"});
    game::uiMgr->closeUIConfig("UIMeiRiLiBao");
    frames(2);

    house_->activityCtrl();
    opened->clear();
    ASSERT_TRUE(tapIn(cells(*house_)[2], "btnIcon"));        // the gold pig, now second
    setIcons({{.activityId = -112}, {.activityId = -121}});  // the gold pig ended
    game::uiHookLog->clear();
    ratesReply();
    EXPECT_TRUE(opened->empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"该活动已结束"});
}

TEST_F(HouseActivityTest, GradeGatesAndTypesOpenTheirWindows) {
    struct Case {
        std::int64_t id;
        int grade;
        std::vector<std::string> windows;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases = {
        {2201, 4, {}, {"官品达到五品后开启"}}, {2201, 5, {"UIDWzhengduoEnter"}, {}},
        {3001, 4, {}, {"官品不足"}},           {3001, 5, {"UIYaohouRukou"}, {}},
        {2001, 1, {"UIChongBangMain"}, {}},    {-110, 1, {}, {"功能暂未开启"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        opened->clear();
        game::uiHookLog->clear();
        game::gameDataManager->playerInfo.grade = c.grade;
        UIHouse::dispatchEntry(ActivityIconEntry{.activityId = c.id});
        EXPECT_EQ(openedKeys(), c.windows);
        EXPECT_EQ(toasts(), c.toasts);
    }
    opened->clear();
    UIHouse::dispatchEntry(ActivityIconEntry{.activityId = 2001});
    EXPECT_TRUE(std::any_cast<bool>(openedOf("UIChongBangMain").at(0).args.at(0))) << "the alliance race";
}

TEST_F(HouseActivityTest, TheStoreRebuildsTheStripWhenTheLastLimitedPackHasGoneOnlyWhileShown) {
    house_ = openHouse();
    EXPECT_TRUE(cells(*house_).empty());
    setIcons({{.activityId = -107}});
    game::playerGlobals->isShowXianShiLiBaoIcon = true;
    game::gameDataManager->isLoggedIn = true;
    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    game::gameDataManager->onUpdate();
    EXPECT_TRUE(cells(*house_).empty()) << "hidden: the store leaves the strip to the residence's tick";
    game::uiMgr->openUI("UIHouse", true);
    frames(2);
    setIcons({{.activityId = -107}, {.activityId = -112}});
    game::gameDataManager->onUpdate();
    EXPECT_EQ(cells(*house_).size(), 3u);
}

// ---- scenery ---------------------------------------------------------------------------------------

TEST_F(HouseActivityTest, ArrowsParallaxAndCloudsFollowTheScene) {
    game::gameDataManager->serverTime = maincity::at(10, 0) + 86400.0 * 30;  // outside the festival
    house_ = openHouse();
    engine::GameObject* content = house_->getObj("Scroll View/Viewport/Content");
    ASSERT_TRUE(content);
    struct Case {
        float x;
        bool left, right;
    };
    for (const Case& c : {Case{0.0f, false, true}, Case{-1000.0f, true, false}, Case{-300.0f, true, true}}) {
        content->setPosition({c.x, 0, 0});
        frame();
        EXPECT_EQ(shown(*house_, "nodeView/nodeArrows/imgLeft"), c.left) << c.x;
        EXPECT_EQ(shown(*house_, "nodeView/nodeArrows/imgRight"), c.right) << c.x;
        EXPECT_FLOAT_EQ(house_->getObj("nodeImg/imgBg2")->position().x, c.x * 0.2f);
    }
    engine::GameObject* cloud = house_->getObj("nodeImg/imgBg3/imgYun1");
    cloud->setPosition({650.2f, 400, 0});
    frame();
    EXPECT_FLOAT_EQ(cloud->position().x, -649.6f);
    EXPECT_FALSE(house_->festivalChangesLoaded());
    EXPECT_FALSE(shown(*house_, "Scroll View/Viewport/Content/snow"));
}

TEST_F(HouseActivityTest, FestivalChangesApplyOnceInsideThePeriodBothEndsIncluded) {
    // The period ends 2026-01-03 23:59:59 (the manual clock's zone is UTC).
    game::gameDataManager->serverTime = maincity::at(23, 59, 59);
    house_ = openHouse();
    EXPECT_TRUE(house_->festivalChangesLoaded());
    const std::string base = "Scroll View/Viewport/Content/nodeBg/imgBg4/";
    EXPECT_EQ(house_->getCom<engine::Image>(base + "btnHuanYiFang")->sprite, "huanyifang_chunjie");
    const float laundryY = house_->getObj(base + "btnHuanYiFang")->position().y;
    EXPECT_FLOAT_EQ(laundryY, 10.0f);
    EXPECT_FLOAT_EQ(house_->getObj(base + "nodeNpc/nodeShiYe/btnNpc")->position().y, 0.0f) << "row 137 is 0";
    EXPECT_TRUE(shown(*house_, "Scroll View/Viewport/Content/snow"));
    EXPECT_FALSE(shown(*house_, "Scroll View/Viewport/Content/yanhua_fz_fx2"));

    // Fireworks 1 fire on the next frame and hide 2 s later; then every 10 s.
    frame();
    EXPECT_TRUE(shown(*house_, "Scroll View/Viewport/Content/yanhua_fz_fx"));
    run(2.1);
    EXPECT_FALSE(shown(*house_, "Scroll View/Viewport/Content/yanhua_fz_fx"));

    // A hide and a re-show inside the period: no second shift, the fireworks go on.
    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    game::uiMgr->openUI("UIHouse", true);
    frames(2);
    EXPECT_FLOAT_EQ(house_->getObj(base + "btnHuanYiFang")->position().y, 10.0f);
    EXPECT_EQ(house_->effectTimes().size(), 1u);
    run(8.0);
    EXPECT_TRUE(shown(*house_, "Scroll View/Viewport/Content/yanhua_fz_fx"));
}

TEST_F(HouseActivityTest, OneSecondAfterThePeriodAFirstStartAppliesNothing) {
    game::gameDataManager->serverTime = maincity::at(23, 59, 59) + 1.0;
    house_ = openHouse();
    EXPECT_FALSE(house_->festivalChangesLoaded());
    EXPECT_TRUE(house_->effectTimes().empty());
    EXPECT_EQ(
        house_->getCom<engine::Image>("Scroll View/Viewport/Content/nodeBg/imgBg4/btnHuanYiFang")->sprite,
        "");
}

}  // namespace
}  // namespace house
