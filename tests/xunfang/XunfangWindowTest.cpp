// The visit window with its shipped prefab: the bottom bar by stamina and VIP level, single and
// one-key visits with their guards (a refusal frees the button), the staged result card, the
// stamina pills and their purchase, and nothing touched once the window has closed.

#include "xunfang/XunfangTestSupport.h"

#include "items/ItemRecordSamples.h"
#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

namespace {

using xunfang::State;
using xunfang::Visit;

// Drives the visit window with taps, hand-made replies and simulated time, then reads back its
// labels, nodes and sent requests. A test opens the window on a State, taps a button, answers the
// request with reply() and calls run() to let the staged animation pass before it looks at the
// result. Window, model and global player data are checked side by side, because one reply can
// change all three. Order matters: a visit must be answered or refused before its button sends
// again, and player data changed under an open window needs a refresh or an event.
class XunfangWindowTest : public xunfang::XunfangTest {
protected:
    game::EventManager& eventMgr() { return *game::eventMgr; }
    // Loads a single row for item 5903, the pill that restores stamina. A count of 0 still loads
    // the row, which is how the purchase test gets a bag without pills.
    void bag(std::int32_t pills) {
        std::vector<game::p_item> items{itemSamples::item(5903, pills)};
        game::itemData->loadAll(items, {});
    }
    std::string card(game::UIXunfang& w, const std::string& path) {
        return text(w, "nodeResult/nodeContent/" + path);
    }
};

TEST_F(XunfangWindowTest, TheBottomBarFollowsStaminaAndTheVipLevel) {
    game::gameDataManager->playerInfo.head = "head_nv02";
    auto w = openWith(State{25, 7, 11, 600, 0});
    ASSERT_TRUE(w);
    EXPECT_EQ(test::probeAtlasSprite(*w, "nodeTop/btnTouxiang/imgHead", "atlas_zhujue"), "head_nv02");
    EXPECT_EQ(text(*w, "nodeBottom/txtStamina"), "7/25");
    EXPECT_TRUE(shown(*w, "nodeBottom/btnXunfang"));
    EXPECT_FALSE(shown(*w, "nodeBottom/btnOneKey"));
    EXPECT_FALSE(shown(*w, "nodeBottom/btnRecover"));
    EXPECT_FALSE(shown(*w, "nodeBottom/toggleOneKey"));
    EXPECT_EQ(text(*w, "nodeBottom/txtVipHint"), "VIP2开启一键寻访");
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(shown(*w, "nodeBottom/nodeStars/star" + std::to_string(i) + "/imgOn"), i <= 2) << i;
    // The three amounts sit around the switch to 亿, one hundred million: 99999999 is still printed
    // in full, while from 100000000 on the label is shortened.
    EXPECT_EQ(text(*w, "nodeTop/txtMoney"), "1.234亿");
    EXPECT_EQ(text(*w, "nodeTop/txtFood"), "99999999");
    EXPECT_EQ(text(*w, "nodeTop/txtSoldier"), "1亿");
    EXPECT_EQ(sentOf(7100, 4), 0u) << "opening sends no setting";
    EXPECT_FALSE(shown(*w, "nodeTop/btnTouxiang/effGlow"));
    game::gameDataManager->levelUpValid = true;
    eventMgr().broadcastEvent(game::EventType::RefreshPlayerUpgrade);
    EXPECT_TRUE(shown(*w, "nodeTop/btnTouxiang/effGlow")) << "ready for promotion";
    // levelUpValid is still true at this point, so the glow can go out only because of the grade:
    // at 18 the flag no longer counts.
    game::gameDataManager->playerInfo.grade = 18;
    eventMgr().broadcastEvent(game::EventType::RefreshPlayerUpgrade);
    EXPECT_FALSE(shown(*w, "nodeTop/btnTouxiang/effGlow")) << "no office above the highest";

    game::gameDataManager->playerInfo.vipLv = 2;
    w->refresh();
    ASSERT_TRUE(tap(*w, "nodeBottom/toggleOneKey"));
    EXPECT_TRUE(model().isAutoXunfang);
    EXPECT_FALSE(shown(*w, "nodeBottom/btnXunfang"));
    EXPECT_TRUE(shown(*w, "nodeBottom/btnOneKey"));

    // The state goes straight into the model without a refresh call, so the window has to pick it
    // up during the run. With no stamina left the label turns from a count into a countdown: 90 s
    // reads 00:01:29 after 0.4 s.
    model().load(State{25, 0, 11, 90, 0}.decoded());
    run(0.4);
    EXPECT_EQ(text(*w, "nodeBottom/txtStamina"), "00:01:29");
    EXPECT_TRUE(shown(*w, "nodeBottom/btnRecover"));
    EXPECT_FALSE(shown(*w, "nodeBottom/btnOneKey"));
}

TEST_F(XunfangWindowTest, AVisitIsStagedOnItsCardAndFreesItsButtonWhenTheAnimationEnds) {
    auto w = openWith(State{25, 5, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    // The tap itself still takes, so it is not a disabled button but the window's own guard that
    // holds the second request back.
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    EXPECT_EQ(sentOf(7100, 2), 1u) << "a second tap while the first is under way";
    reply(7100, 2, xunfang::visits({Visit{2, 0, 0, 0, 45000}}, State{25, 4, 58, 600, 0}));
    EXPECT_EQ(model().power, 4);
    EXPECT_EQ(sentOf(7000, 4), 1u) << "a visit counts towards promotion";
    // At 3.0 s the card is up but still animating, and 1.2 s later, at 4.2 s, it has finished. The
    // checks in between hold only inside that span.
    run(3.0);
    EXPECT_TRUE(shown(*w, "nodeResult"));
    EXPECT_TRUE(w->waitingXunfangAnimation);
    ASSERT_TRUE(tap(*w, "nodeResult/btnClose"));
    EXPECT_TRUE(shown(*w, "nodeResult")) << "the card stays while it animates";
    run(1.2);
    EXPECT_FALSE(w->clicking_xunfang);
    EXPECT_EQ(card(*w, "txtReward"), "百姓感念大人恩德，献上粮草45000");
    EXPECT_TRUE(shown(*w, "nodeResult/nodeContent/imgFrameBlue"));
    EXPECT_FALSE(shown(*w, "nodeResult/nodeContent/imgFrameRed"));
    // The reply names no townsperson, so the test can ask only for some name and, below, for a
    // sprite that starts with the townspeople's prefix.
    const std::string name = card(*w, "imgNamePlate/txtName");
    EXPECT_FALSE(name.empty());
    auto* portrait = node(*w, "nodeResult/nodeContent/imgPortrait")->getComponent<engine::Image>();
    EXPECT_EQ(portrait->color.a, 1.0f);
    EXPECT_EQ(portrait->sprite.rfind("lag_xunfang_npc", 0), 0u) << portrait->sprite;
    ASSERT_TRUE(tap(*w, "nodeResult/btnClose"));
    EXPECT_FALSE(shown(*w, "nodeResult"));
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    EXPECT_EQ(sentOf(7100, 2), 2u);
}

TEST_F(XunfangWindowTest, AConfidanteGainedShowsFourHeartsTheLastPoppingIn) {
    auto w = openWith(State{25, 5, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    // The first list holds 1207, the confidante just gained. The one-key test leaves that list
    // empty and fills the second one instead, for a gain in fondness.
    reply(7100, 2, xunfang::visits({Visit{1, 1207, 3, 0, 0, 0, {1207}, {}}}, State{25, 4, 58, 600, 0}));
    // 3.5 s falls between the third heart and the fourth, which is lit by 4.5 s. New timing for
    // the card has to keep the two moments on either side of it.
    run(3.5);
    const std::string hearts = "nodeResult/nodeContent/nodeHearts/heart";
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown(*w, hearts + std::to_string(i) + "/imgOn")) << i;
    EXPECT_FALSE(shown(*w, hearts + "4/imgOn")) << "the fourth is still to pop in";
    run(1.0);
    EXPECT_TRUE(shown(*w, hearts + "4/imgOn"));
    EXPECT_TRUE(shown(*w, hearts + "4/effHeart"));
    EXPECT_FALSE(w->clicking_xunfang);
    EXPECT_EQ(card(*w, "imgNamePlate/txtName"), "顾念云");
    EXPECT_EQ(card(*w, "txtSay"), "愿与大人朝夕相伴。");
    EXPECT_EQ(card(*w, "txtBuilding"), "梨园戏楼");
    EXPECT_FALSE(shown(*w, "nodeResult/nodeContent/txtReward"));
    EXPECT_TRUE(shown(*w, "nodeResult/nodeContent/imgFrameRed"));
    // The street came to rest on her building (the ninth, 400 right of the centre), the sky at
    // half its offset.
    EXPECT_EQ(node(*w, "nodeStreet/nodeContent")->position().x, -400.0f);
    EXPECT_EQ(node(*w, "nodeStreet/imgSky")->position().x, -200.0f);
    EXPECT_EQ(node(*w, "nodeStreet/nodeContent/btn9")->scale().x, 1.0f);
    // Her building's scene and her portrait are large images the card loads.
    EXPECT_EQ(test::probeLargeImage(*w, "nodeResult/nodeContent/imgScene"), "lag_xunfang_findBg09");
    EXPECT_EQ(test::probeLargeImage(*w, "nodeResult/nodeContent/imgPortrait"), "lag_bsx_hy1_006");
}

TEST_F(XunfangWindowTest, NothingFoundNeverShowsTheTownsperson) {
    auto w = openWith(State{25, 5, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    reply(7100, 2, xunfang::visits({Visit{3}}, State{25, 4, 58, 600, 0}));
    run(3.1);
    EXPECT_FALSE(w->clicking_xunfang) << "three seconds without the fade of the portrait";
    // Reads the alpha from the node's Image, or from its Text when it has no Image, so a path
    // given here must lead to a node with one of the two.
    auto alpha = [&](const char* path) {
        engine::GameObject* o = node(*w, std::string("nodeResult/nodeContent/") + path);
        if (auto* i = o->getComponent<engine::Image>()) return i->color.a;
        return o->getComponent<engine::Text>()->color.a;
    };
    EXPECT_EQ(alpha("imgPortrait"), 0.0f);
    EXPECT_EQ(alpha("imgNamePlate/txtName"), 0.0f);
    EXPECT_EQ(alpha("txtSay"), 1.0f);
    EXPECT_FALSE(card(*w, "txtSay").empty());
}

TEST_F(XunfangWindowTest, ARefusedVisitOrOneKeyVisitFreesItsButton) {
    allowError("");  // the refusal's own popup
    auto w = openWith(State{25, 5, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    // The refusal has an empty body and the result 9990. No time is run before the next tap, so
    // the button must be free as soon as the refusal is handled.
    reply(7100, 2, {}, 9990);
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    EXPECT_EQ(sentOf(7100, 2), 2u);
    reply(7100, 2, {}, 9990);

    game::gameDataManager->playerInfo.vipLv = 2;
    w->refresh();
    ASSERT_TRUE(tap(*w, "nodeBottom/toggleOneKey"));
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    // Single and one-key visits share request 7100/2, so the count runs on: 2 from above, and this
    // double tap adds just one to make 3.
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    EXPECT_EQ(sentOf(7100, 2), 3u);
    reply(7100, 2, {}, 9990);
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    EXPECT_EQ(sentOf(7100, 2), 4u);
}

TEST_F(XunfangWindowTest, AOneKeyVisitListsEveryVisitAndSpendsAllStamina) {
    game::gameDataManager->playerInfo.vipLv = 2;
    model().isAutoXunfang = true;
    auto& unmet = game::gameDataManager->playerInfo.nocollectwifeList;
    unmet.resize(2);
    unmet[0].sid = 1207;
    unmet[0].feeling = 1;
    unmet[1].sid = 1210;
    unmet[1].feeling = 0;
    auto w = openWith(State{25, 3, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    // One reply carries three visits in the order the list must show: nothing found, fondness +1
    // for 1207, and silver of -8000, which its line prints as 8000 without the sign. The state in
    // the reply says 2 stamina left, yet the model must end at 0.
    reply(7100, 2,
          xunfang::visits({Visit{3}, Visit{1, 1207, 0, 0, 0, 0, {}, {1207, 1}}, Visit{4, 0, 0, -8000}},
                          State{25, 2, 54, 600, 0}));
    EXPECT_TRUE(shown(*w, "nodeOneKeyResult"));
    auto* list = node(*w, "nodeOneKeyResult/list")->getComponent<host::UIList>();
    ASSERT_EQ(list->getItemCount(), 3u);
    const char* lines[] = {"此番寻访一无所获", "顾念云亲密度+1", "大人慷慨解囊，接济百姓银两8000"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list->getItem(i)->go.get()->find("txtLine")->getComponent<engine::RichText>()->text,
                  lines[i]);
    EXPECT_EQ(model().power, 0) << "all stamina spent, whatever the reply said";
    EXPECT_EQ(unmet[0].feeling, 2) << "her fondness among the confidantes not yet met";
    EXPECT_EQ(unmet[1].feeling, 0);
    EXPECT_FALSE(game::gameDataManager->buildRedDot.xuanfang);
    // The run lets the list finish scrolling. Its resting place of 150 is half of three lines of
    // 50, which is 75, plus 3 × 25 = 75.
    run(1.1);
    EXPECT_TRUE(shown(*w, "nodeBottom/btnRecover"));
    // Three lines of 50 in a view of 700 come to rest at half their height plus 25 a line.
    EXPECT_EQ(node(*w, "nodeOneKeyResult/list/View/Content")->position().y, 150.0f);
    ASSERT_TRUE(tap(*w, "nodeOneKeyResult/btnClose"));
    EXPECT_FALSE(shown(*w, "nodeOneKeyResult"));
}

TEST_F(XunfangWindowTest, PillsRestoreThreeStaminaEachUpToTheCap) {
    // Ten pills are more than needed, so the cap sets the number: 25 / 3 gives 8 whole pills and
    // 24 stamina, and a ninth would pass 25.
    bag(10);
    model().isAutoRecover = true;
    auto w = openWith(State{25, 0, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnRecover"));
    const game::OpenArgs* args = lastOpened("uiPopupUse");
    ASSERT_TRUE(args);
    EXPECT_EQ(*game::popupArgs::text(*args, 2), "是否使用8个体力丹恢复体力？");
    (*game::popupArgs::at<std::function<void()>>(*args, 3))();
    ASSERT_EQ(sentOf(4000, 2), 1u);
    host::ByteBuffer fields = net->fields(*net->findSent(4000, 2));
    EXPECT_EQ(fields.ReadLong(), -1);
    EXPECT_EQ(fields.ReadInt(), 5903);
    EXPECT_EQ(fields.ReadInt(), 8);
    // The reply carries just a short of 0 and no stamina figure, so 24/25 is the client's own sum
    // of 0 + 8 × 3.
    reply(4000, 2, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(text(*w, "nodeBottom/txtStamina"), "24/25");
    EXPECT_EQ(toasts().back(), "体力恢复成功");
}

TEST_F(XunfangWindowTest, WithoutPillsThePurchaseOffersWhatTheCapLeavesRoomFor) {
    bag(0);
    // A cap of 20 leaves room for 20 / 3 = 6 whole pills, or 18 stamina; a seventh would make 21.
    auto w = openWith(State{20, 0, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnRecover"));
    EXPECT_EQ(lastOpened("uiPopupUse"), nullptr);
    const game::OpenArgs* args = lastOpened("UIPopupGouMaiTiShi");
    ASSERT_TRUE(args);
    EXPECT_EQ(game::popupArgs::integer(*args, 0), 5903);
    EXPECT_EQ(game::popupArgs::integer(*args, 1), 28);
    EXPECT_EQ(game::popupArgs::integer(*args, 2), 0);
    EXPECT_EQ(game::popupArgs::integer(*args, 4), 6);
    (*game::popupArgs::at<game::PopupCountOnlyCallback>(*args, 3))(6);
    EXPECT_EQ(text(*w, "nodeBottom/txtStamina"), "18/20");
}

TEST_F(XunfangWindowTest, WhatEndsAfterTheWindowClosedTouchesNothing) {
    auto w = openWith(State{25, 5, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    reply(7100, 2, xunfang::visits({Visit{1, 1207, 3, 0, 0, 0, {1207}, {}}}, State{25, 4, 58, 600, 0}));
    // The visit asks for the promotion readiness too; answered, it keeps no request pending.
    reply(7000, 4, [](host::ByteBuffer& b) {
        b.WriteInt(1);
        b.WriteLong(0);
        b.WriteLong(0);
        for (int i = 0; i < 5; ++i) b.WriteInt(0);
        b.WriteLong(0);
        b.WriteLong(0);
        b.WriteInt(0);
    });
    run(1.5);  // the street has scrolled, the card not yet shown
    // The window closes at 1.5 s with the card still to come. The run goes on to 6.5 s, past the
    // 4.5 s by which such a card is finished, so a leftover step has time to show itself.
    w->onClickClose();
    run(5.0);
    EXPECT_FALSE(isOpen("UIXunfang"));

    // A reply that arrives after the close loads the model and opens nothing.
    w = openWith(State{25, 4, 58, 600, 0});
    EXPECT_FALSE(w->clicking_xunfang);
    EXPECT_FALSE(shown(*w, "nodeResult"));
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    w->onClickClose();
    run(0.5);
    // The request went out before the close, so its answer finds no window to stage it; the model
    // still takes the new stamina of 3 from it.
    reply(7100, 2, xunfang::visits({Visit{2, 0, 0, 100}}, State{25, 3, 56, 600, 0}));
    run(5.0);
    EXPECT_EQ(model().power, 3);
    EXPECT_FALSE(isOpen("UIXunfang"));
}

TEST_F(XunfangWindowTest, TheBuildingPanelListsItsCharactersInOrder) {
    auto w = openWith(State{25, 5, 60, 600, 0});
    ASSERT_TRUE(tap(*w, "nodeStreet/nodeContent/btn3"));
    EXPECT_TRUE(shown(*w, "nodeBuilding"));
    EXPECT_EQ(text(*w, "nodeBuilding/nodeWindow/txtTitle"), "醉仙酒肆");
    auto* list = node(*w, "nodeBuilding/nodeWindow/list")->getComponent<host::UIList>();
    ASSERT_EQ(list->getItemCount(), 4u);
    auto cellText = [&](std::size_t i, const char* path) {
        return list->getItem(i)->go.get()->find(path)->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(cellText(0, "txtName"), "赵酒保");
    EXPECT_EQ(cellText(0, "txtCondition"), "寻访时随机结识");
    EXPECT_EQ(cellText(3, "txtName"), "林婉儿");
    // The two kinds of row use different portrait widths: 226 for the townsperson in row 0 and 243
    // for the confidante in row 3.
    EXPECT_EQ(list->getItem(0)->go.get()->find("imgPortrait")->size().x, 226.0f);
    EXPECT_EQ(list->getItem(3)->go.get()->find("imgPortrait")->size().x, 243.0f);
    // A townsperson's portrait is the large image his row names.
    EXPECT_EQ(test::probeLargeImage(*w, "imgPortrait", list->getItem(0)->go.get()), "lag_xunfang_npc03");
    EXPECT_EQ(test::probeLargeImage(*w, "imgPortrait", list->getItem(3)->go.get()), "lag_bsx_hy1_025");
    ASSERT_TRUE(tap(*w, "nodeBuilding/nodeWindow/btnClose"));
    run(0.5);
    EXPECT_FALSE(shown(*w, "nodeBuilding"));
}

}  // namespace
