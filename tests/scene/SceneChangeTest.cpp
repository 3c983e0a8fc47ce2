// The scene change road: leaving a scene closes its windows, entering the login scene drops the
// pending listeners and opens UILogin, changing to the main city builds the preload list and
// opens UILoading with it, and entering the main city plays the opening story once and reports
// the entry to the SDK.

#include "client/common/gameDef.h"
#include "client/common/sendMsg.h"
#include "client/framework/levelManager.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/scene/MainCityScene.h"
#include "client/ui/UIConnecting.h"
#include "login/LoginTestSupport.h"
#include "platform/host/LocalStore.h"
#include "platform/host/SdkBridges.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace {

// Several tests provoke errors on purpose, so the base class must not fail them for what is
// logged; the tests that care collect the text with takeError().
class SceneChangeTest : public test::LoginTest {
protected:
    SceneChangeTest() : LoginTest("aggregated") { expectNoErrors = false; }

    // Returns an empty list when the window is not open or has no arguments. Callers therefore
    // check the size or use at(), which throws, before they rely on an entry.
    game::PreLoadList loadingList() {
        auto w = window("UILoading");
        if (!w || w->args.empty()) return {};
        return std::any_cast<game::PreLoadList>(w->args.at(0));
    }
};

TEST_F(SceneChangeTest, EnteringLoginDropsPendingListenersRestartsIdsAndOpensTheLoginWindow) {
    // The callback fails the test if it ever runs, which guards the late answer delivered further
    // down.
    game::cs_login(0, "t").send([](const game::MsgData&) { FAIL() << "a dropped listener was called"; });
    game::cs_exit(0).send();
    // The request sent without a callback has an entry too, so two are waiting.
    ASSERT_EQ(game::ProtocolManager::state().communiCallBack.size(), 2u);

    game::levelMgr->changeScene(game::ESceneName::Login);
    EXPECT_TRUE(game::ProtocolManager::state().communiCallBack.empty());
    EXPECT_EQ(game::ProtocolManager::getUniqueId(), 1) << "the next request gets id 1";
    EXPECT_EQ(openCount("UILogin"), 1);
    EXPECT_EQ(game::levelMgr->getCurSceneName(), "Login");

    // Result 7 marks the answer as a refusal. Its listener has been dropped, so nothing may react
    // to it.
    net_.deliverNow(test::FakeNetwork::replyHead(1001, 1, 0, 7));  // an answer to the old request

    // Login to login again: the old login window is closed and a new one opened.
    game::uiMgr->openUI("UIFull", true);
    game::levelMgr->changeScene(game::ESceneName::Login);
    // Still one and not two: the count covers open windows, and the first login window went with
    // the scene that was left.
    EXPECT_EQ(openCount("UILogin"), 1);
    EXPECT_EQ(openCount("UIFull"), 0) << "leaving a scene closes every window";
}

TEST_F(SceneChangeTest, UnknownSceneAndLoadWithoutSceneOnlyLog) {
    // Runs before any scene change, the one moment when there is no current scene.
    game::levelMgr->loadCompleted();
    EXPECT_TRUE(takeError("当前场景为空"));
    game::levelMgr->changeScene(game::ESceneName::Login);
    // The name is checked before the current scene is left; otherwise the login window would be
    // gone and the two checks below would fail.
    game::levelMgr->changeScene("Battle");
    EXPECT_TRUE(takeError("想要切换的场景不存在"));
    EXPECT_EQ(game::levelMgr->getCurSceneName(), "Login");
    EXPECT_EQ(openCount("UILogin"), 1) << "the current scene is neither left nor replaced";
    // Looking up an unknown name logs an error of its own, apart from the one of changeScene, so
    // it is collected separately.
    EXPECT_EQ(game::levelMgr->getSceneByName("Battle"), nullptr);
    EXPECT_TRUE(takeError("不存在的场景 Battle"));
}

TEST_F(SceneChangeTest, TheMainCityOpensTheLoadingWindowWithTheWholePreloadList) {
    // The fraction is chosen to survive: .75 is exact in a double, and the chat request must carry
    // it as 750 ms.
    game::gameDataManager->serverTime = 1'700'000'123.75;
    game::levelMgr->changeScene(game::ESceneName::Login);
    game::levelMgr->changeScene(game::ESceneName::MainCity);
    EXPECT_EQ(openCount("UILogin"), 0);
    EXPECT_EQ(game::levelMgr->getCurSceneName(), "MainCity");
    EXPECT_EQ(net_.sentCount(), 0u) << "the list's requests leave only when the loading window sends them";

    const game::PreLoadList list = loadingList();
    // Seventeen requests followed by three windows. The order is fixed, because other tests
    // address entries by index.
    ASSERT_EQ(list.size(), 20u);
    // Pairs of block and command in list order. Some blocks occur twice, 8000 with commands 1 and
    // 4 and 2700 with 1 and 11, so the block alone does not identify an entry.
    const std::vector<std::pair<int, int>> expected = {
        {5000, 0}, {7500, 1}, {7300, 1}, {4000, 1}, {7900, 1}, {1700, 1}, {8000, 1}, {7000, 2}, {1100, 1},
        {7600, 5}, {1800, 1}, {1300, 1}, {7200, 2}, {8000, 4}, {7800, 1}, {2700, 1}, {2700, 11}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Checked before send(), so that a window entry in the wrong place stops the test with its
        // index.
        ASSERT_TRUE(list[i].isMessage()) << i;
        list[i].send();
    }
    EXPECT_EQ(list[17].assetName, "UIMainCity");
    EXPECT_EQ(list[18].assetName, "UIHouse");
    EXPECT_EQ(list[19].assetName, "UIGonggao");
    for (std::size_t i = 17; i < 20; ++i) EXPECT_EQ(list[i].assetType, game::EPreLoadResType::UI);

    ASSERT_EQ(net_.sentCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(net_.header(i).blockId, expected[i].first) << i;
        EXPECT_EQ(net_.header(i).commandType, expected[i].second) << i;
        // The id in the sent head is the one the entry already had, so a caller can know it from
        // the list.
        EXPECT_EQ(net_.header(i).uniqueId, list[i].doFuncArgs.uniqueId) << i;
    }
    // The thirteenth message sent, index 12, is the chat request 7200 with command 2. Its first
    // field is the time in milliseconds: 1,700,000,123.75 seconds becomes 1,700,000,123,750.
    host::ByteBuffer chat = net_.fields(12);
    EXPECT_EQ(chat.ReadLong(), 1'700'000'123'750) << "own-server chat older than the moment of entry";
    // The preloads go out without the request-wait mask: it holds no id and takes no touch.
    const auto mask = game::uiMgr->getUIAs<game::UIConnecting>("UIConnecting");
    // The mask window has to exist for the zero below to mean anything.
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->pendingCount(), 0);
    EXPECT_FALSE(mask->isShowing);
    EXPECT_FALSE(game::gameTools::isInputBlocked());
    // The same check sees a request that does go through the mask.
    game::gameTools::sendMsg(game::cs_exit(0));
    EXPECT_EQ(mask->pendingCount(), 1);
    EXPECT_TRUE(mask->isShowing);

    // Each change to the main city builds a new list with new unique ids.
    const int firstId = list[0].doFuncArgs.uniqueId;
    // Entering the main city again does not restart the ids, unlike entering the login scene, so
    // the new list starts above the old one.
    game::levelMgr->changeScene(game::ESceneName::MainCity);
    EXPECT_GT(loadingList().at(0).doFuncArgs.uniqueId, firstId);
}

TEST_F(SceneChangeTest, PreloadRepliesFillTheStoreAndARefusalGoesToTheCommonHandler) {
    game::levelMgr->changeScene(game::ESceneName::MainCity);
    const game::PreLoadList list = loadingList();
    ASSERT_EQ(list.size(), 20u);
    int done = 0;
    // Sends the requests and leaves out the three window entries. The callback counts accepted
    // replies.
    for (std::size_t i = 0; i < 17; ++i) list[i].send([&done] { ++done; });

    // A complete reply for entry 5: the sid as an int, a 64-bit value and a flag.
    host::ByteBuffer task = test::FakeNetwork::replyHead(1700, list[5].doFuncArgs.uniqueId, 1, 0);
    task.WriteInt(101);
    task.WriteLong(3);
    task.WriteBoolean(false);
    net_.deliverNow(task);
    const auto* tasks = game::gameDataManager->playerInfo.findFeature<game::TaskState>();
    // The feature may be absent and its main task unset, so both are checked before the sid is
    // read.
    ASSERT_TRUE(tasks && tasks->mainTask);
    EXPECT_EQ(tasks->mainTask->sid, 101);

    host::ByteBuffer funds = test::FakeNetwork::replyHead(8000, list[13].doFuncArgs.uniqueId, 4, 0);
    // A count of zero is a complete reply as well, and it adds the second step.
    funds.WriteShort(0);
    net_.deliverNow(funds);

    net_.deliverNow(test::FakeNetwork::replyHead(7800, list[14].doFuncArgs.uniqueId, 1, 5));  // refused
    // The task and the funds make two; the refusal with result 5 must not raise the count, so
    // loading does not move on as if the goods had come.
    EXPECT_EQ(done, 2) << "a refused reply adds no step";
    EXPECT_TRUE(game::uiHookLog->last(game::uiHookName::kAlert)) << "the common failure handler showed it";

    host::ByteBuffer mail = test::FakeNetwork::replyHead(7300, list[2].doFuncArgs.uniqueId, 1, 0);
    // Announces one mail, then supplies four of the eight bytes of its id, so the reader runs out
    // inside the first field.
    mail.WriteShort(1);
    mail.WriteInt(9);  // a mail cut short after four bytes of its id
    net_.deliverNow(mail);
    EXPECT_EQ(done, 2) << "a malformed reply adds no step";
}

TEST_F(SceneChangeTest, ShopRedDotsFollowTheStoredGoodsOfThePlayer) {
    game::gameDataManager->playerInfo.id = 100001;
    host::localStore->SetString("shop_danpin_100001", "11,12,");
    host::localStore->SetString("shop_libao_100001", "21,");
    // Makes goods from pairs of sid and type, where type 1 is single goods and 2 a gift pack; the
    // other fields keep their defaults.
    const auto goods = [](std::vector<std::pair<int, int>> sidsAndTypes) {
        std::vector<game::p_shopItem> out;
        for (const auto& [sid, type] : sidsAndTypes) {
            game::p_shopItem item;
            item.sid = sid;
            item.type = static_cast<std::int8_t>(type);
            out.push_back(item);
        }
        return out;
    };
    // The kinds are mixed on purpose. Sorted by type they give 11, 12 and 21, the same as the
    // stored lists, so neither dot is set.
    game::MainCityScene::applyShopRedDots(goods({{11, 1}, {21, 2}, {12, 1}}));
    EXPECT_FALSE(game::gameDataManager->isShopDanPinRedDotTips);
    EXPECT_FALSE(game::gameDataManager->isShopLiBaoRedDotTips);

    // One more pack, 22, against a stored list that holds just 21: its dot goes on and the one for
    // single goods stays off.
    game::MainCityScene::applyShopRedDots(goods({{11, 1}, {21, 2}, {12, 1}, {22, 2}}));
    EXPECT_FALSE(game::gameDataManager->isShopDanPinRedDotTips);
    EXPECT_TRUE(game::gameDataManager->isShopLiBaoRedDotTips);
}

TEST_F(SceneChangeTest, EnteringTheMainCityPlaysTheStoryOnceAndReportsTheEntry) {
    struct Case {
        const char* name;
        int sex;
        // An empty optional means the player has no such state at all, which differs from a stored
        // 0: the story plays in the first case and not in the second.
        std::optional<int> storyState;
        int story;  // 0: none
    };
    for (const Case& c : {Case{"new male role", 1, std::nullopt, 3001},
                          Case{"new female role", 2, std::nullopt, 3002}, Case{"state holds 0", 2, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so sent messages and open windows are cleared; otherwise
        // the story of an earlier case would be found again in the last one.
        net_.clearSent();
        game::uiMgr->clear();
        game::gameDataManager->playerInfo.sex = static_cast<std::int8_t>(c.sex);
        game::gameDataManager->playerInfo.clientStates.clear();
        // An unrelated state, there to show that saving the story state does not replace the whole
        // map.
        game::gameDataManager->playerInfo.clientStates[5] = 8;
        if (c.storyState)
            game::gameDataManager->playerInfo.clientStates[game::EClientStates::KaiChangDongHua] =
                *c.storyState;
        // The bridge's call count keeps growing over the cases, so each one compares with its own
        // start.
        const std::size_t reportsBefore = host::sdkBridge<host::CQuickSDK>().callCount("EnterGame");

        game::levelMgr->changeScene(game::ESceneName::MainCity);
        // The scene is entered when loading completes; changeScene alone opens the loading window.
        game::levelMgr->loadCompleted();

        EXPECT_EQ(engine::Context::current().get<game::SceneSettings>().targetFrameRate, 60);
        EXPECT_EQ(host::sdkBridge<host::CQuickSDK>().callCount("EnterGame"), reportsBefore + 1);
        auto story = window("UIJuqing");
        if (c.story == 0) {
            EXPECT_FALSE(story);
            // Nothing is saved either: a player who already has the state sends no request.
            EXPECT_FALSE(net_.findSent(7600, 6));
            continue;
        }
        ASSERT_TRUE(story);
        EXPECT_EQ(std::any_cast<int>(story->args.at(0)), c.story);
        const auto sent = net_.findSent(7600, 6);
        // Stops here when nothing was sent, because the index inside the optional is used in the
        // next step.
        ASSERT_TRUE(sent) << "the client state is sent at once";
        // The answer must carry the id of the request just sent, or the listener that stores the
        // state would not be found.
        net_.deliverNow(test::FakeNetwork::replyHead(7600, net_.header(*sent).uniqueId, 6, 0));
        const auto& states = game::gameDataManager->playerInfo.clientStates;
        // The state now exists with the value 1, so the next entry would take the branch without a
        // story.
        EXPECT_EQ(states.at(game::EClientStates::KaiChangDongHua), 1);
        EXPECT_EQ(states.at(5), 8) << "other client states stay";
    }
}

}  // namespace
