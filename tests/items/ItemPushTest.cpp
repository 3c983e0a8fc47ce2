// The item pushes through the dispatcher: gains, losses, the practice hold, the reward popup
// switches, faulty entries, the fashion lists and the miracle banner.

#include "ItemTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameDef.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/item/itemPushes.h"

namespace test {
namespace {

// One couple of push 30006. `num` is an unsigned amount in normal use, as the push's flag tells a
// gain from a loss.
struct Entry {
    int sid;
    int num;
};

// Starts from a logged-in player with a small known bag, and replaces two of the model's hooks so
// that red-dot refreshes are counted and popups are kept as data.
class ItemPushTest : public ItemFixture {
protected:
    void SetUp() override {
        // Must come first: the base installs the network and loads the item table whose rows
        // load() needs.
        ItemFixture::SetUp();
        // Losses are ignored while this is false, so the loss tests would see no change without
        // it.
        game::gameDataManager->isLoggedIn = true;
        // One kMatA leaves kComposite short by one A and one B, so the gain test can watch its dot
        // turn on in two steps.
        load({item(fx::kPlainA, 5), item(fx::kMatA, 1)});
        model().hooks.menkeRefreshRed = [this] { ++menkeRefreshes; };
        model().hooks.showAsyncAwards = [this](const std::vector<game::ItemBoxAward>& a,
                                               const engine::GameObjectRef&) { popups.push_back(a); };
        // Drops whatever setup may have recorded, so events[0] is the first event caused by the
        // test's own push.
        events.clear();
    }

    // Wire form: the gain flag, a two-byte count, then sid and amount as ints. Delivery is
    // immediate, so the effects can be checked right after the call.
    void itemBox(bool add, const std::vector<Entry>& list) {
        push(30006, [&](host::ByteBuffer& b) {
            b.WriteBoolean(add);
            b.WriteShort(static_cast<std::int16_t>(list.size()));
            for (const Entry& e : list) {
                b.WriteInt(e.sid);
                b.WriteInt(e.num);
            }
        });
    }

    int menkeRefreshes = 0;
    std::vector<std::vector<game::ItemBoxAward>> popups;
};

// One push of two items gives an AddPlayerItem for each item in push order, then a single refresh
// for the whole push.
TEST_F(ItemPushTest, GainAddsCountsBroadcastsAndQueuesThePopup) {
    itemBox(true, {{fx::kPlainA, 2}, {fx::kMatB, 1}});
    EXPECT_EQ(model().getCount(fx::kPlainA), 7);
    EXPECT_EQ(model().getCount(fx::kMatB), 1);
    // Guards the indexing of events 0 to 2 below.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0].first, game::EventType::AddPlayerItem);
    // any_cast throws unless the payload is exactly this vector type, so listeners' view of the
    // type is checked along with the value.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(events[0].second),
              std::vector<std::int32_t>{fx::kPlainA});
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(events[1].second),
              std::vector<std::int32_t>{fx::kMatB});
    EXPECT_EQ(events[2].first, game::EventType::RefreshPlayerItems);
    EXPECT_EQ(menkeRefreshes, 1);
    EXPECT_FALSE(model().get(fx::kComposite)->red) << "1 A and 1 B are not enough";
    // Brings kMatA to 2 beside the 1 kMatB already gained, which just meets the recipe of 2 and 1.
    itemBox(true, {{fx::kMatA, 1}});
    EXPECT_TRUE(model().get(fx::kComposite)->red) << "compose dots are recomputed by the push";
    // One popup per push, not per item: the first holds both entries, the second the lone kMatA.
    ASSERT_EQ(popups.size(), 2u);
    ASSERT_EQ(popups[0].size(), 2u);
    EXPECT_EQ(popups[0][0].type, game::EAwardType::Item);
    EXPECT_EQ(popups[0][0].sid, fx::kPlainA);
    EXPECT_EQ(popups[0][0].num, 2);
    EXPECT_EQ(popups[0][1].sid, fx::kMatB);
}

TEST_F(ItemPushTest, PopupSwitchesOnlyHideThePopup) {
    struct Case {
        const char* name;
        bool effect;
        bool hide;
    };
    // The second row leaves the effect on, so that the hide flag alone has to stop the popup.
    for (const Case& c : {Case{"effect off", false, false}, Case{"hidden", true, true}}) {
        game::gameDef->IsPlayItemGetEffect = c.effect;
        game::itemPushGlobals->ItemBoxUpdateHide = c.hide;
        // Read anew for each row because the gains add up: 5 becomes 6, then 7.
        const auto before = model().getCount(fx::kPlainA);
        events.clear();
        itemBox(true, {{fx::kPlainA, 1}});
        EXPECT_EQ(model().getCount(fx::kPlainA), before + 1) << c.name;
        EXPECT_EQ(eventCount(game::EventType::AddPlayerItem), 1u) << c.name;
        EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 1u) << c.name;
        EXPECT_TRUE(popups.empty()) << c.name;
    }
}

TEST_F(ItemPushTest, LossLowersCountsWithoutPopupAndOnlyWhileLoggedIn) {
    itemBox(false, {{fx::kPlainA, 2}});
    EXPECT_EQ(model().getCount(fx::kPlainA), 3);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 1u);
    EXPECT_EQ(eventCount(game::EventType::AddPlayerItem), 0u);
    EXPECT_EQ(menkeRefreshes, 1);
    EXPECT_TRUE(popups.empty());

    // The same loss as above, now without login: the count stays at 3.
    game::gameDataManager->isLoggedIn = false;
    itemBox(false, {{fx::kPlainA, 2}});
    EXPECT_EQ(model().getCount(fx::kPlainA), 3) << "a loss before login is ignored";
}

TEST_F(ItemPushTest, EmptyListBroadcastsNothing) {
    itemBox(true, {});
    itemBox(false, {});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(menkeRefreshes, 0);
    EXPECT_TRUE(popups.empty());
}

TEST_F(ItemPushTest, PracticeHoldsTheRefreshUntilItEnds) {
    // While this flag is set, a push still changes the counts but announces
    // PrepareRefreshPlayerItems in place of the refresh.
    game::playerGlobals->xiulianRunning2 = true;
    itemBox(false, {{fx::kPlainA, 1}});
    itemBox(true, {{fx::kPlainA, 1}});
    EXPECT_EQ(eventCount(game::EventType::PrepareRefreshPlayerItems), 2u);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 0u);
    // Ends the hold: it clears the flag and sends one refresh for the two pushes held back. Called
    // again with nothing held it sends none.
    game::dealBroadcastItemInfo();
    EXPECT_FALSE(game::playerGlobals->xiulianRunning2);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 1u);
    game::dealBroadcastItemInfo();
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 1u) << "once only";
    // With the flag cleared the push refreshes directly again, which makes the second refresh.
    itemBox(true, {{fx::kPlainA, 1}});
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 2u);
}

// The faulty entries are logged and skipped; the entries after them are still applied, and the
// player is shown no refusal for a loss they did not cause.
TEST_F(ItemPushTest, FaultyEntriesAreSkippedAndTheRestApplied) {
    // Cleared so that the log and alert checks below can only match what this push causes.
    log().clearCaptured();
    game::uiHookLog->clear();
    // In order: 9 exceeds the 5 held, 999 has no row, -3 is negative, and the last entry takes
    // kMatA from 1 to 0. Three skipped entries still end in a single refresh.
    itemBox(false, {{fx::kPlainA, 9}, {999, 1}, {fx::kMatA, -3}, {fx::kMatA, 1}});
    EXPECT_EQ(model().getCount(fx::kPlainA), 5) << "a loss beyond the held count leaves it";
    EXPECT_EQ(model().getCount(fx::kMatA), 0) << "the last entry still applies";
    EXPECT_TRUE(log().contains("exceeds the 5 held"));
    EXPECT_TRUE(log().contains("item 999 names no item"));
    EXPECT_TRUE(log().contains("is negative"));
    EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kAlert), 0u);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerItems), 1u);

    // Only the known item counts as gained: 5 becomes 6, with one event and one popup entry.
    itemBox(true, {{999, 4}, {fx::kPlainA, 1}});
    EXPECT_EQ(model().getCount(fx::kPlainA), 6);
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_EQ(popups[0].size(), 1u) << "the unknown item is not shown as gained";
    EXPECT_EQ(eventCount(game::EventType::AddPlayerItem), 1u);
}

// The count promises two entries but the buffer stops after the second sid. The complete first
// entry isn't applied either, so the push has to be decoded to its end before the bag is touched.
TEST_F(ItemPushTest, TruncatedPushIsDroppedWhole) {
    host::ByteBuffer b = FakeNetwork::pushHead(30006);
    b.WriteBoolean(true);
    b.WriteShort(2);
    b.WriteInt(fx::kPlainA);
    b.WriteInt(1);
    b.WriteInt(fx::kMatA);  // the second entry ends early
    net->deliverNow(b);
    EXPECT_EQ(model().getCount(fx::kPlainA), 5);
    EXPECT_TRUE(events.empty());
}

// The lists are flat couples of sid and end time, and the count in front covers the longs, not the
// couples: 2 stands for one outfit or title. The end time also lands on the item of that sid.
TEST_F(ItemPushTest, FashionPushReplacesTheListsAndEndTimes) {
    push(30011, [](host::ByteBuffer& b) {
        b.WriteShort(2);  // clothes
        b.WriteLong(fx::kOutfitC);
        b.WriteLong(1'900'000'000'000);
        b.WriteShort(2);  // palace
        b.WriteLong(fx::kTitleA);
        b.WriteLong(1'800'000'000'000);
        b.WriteShort(0);  // npc
    });
    EXPECT_EQ(model().get(fx::kOutfitC)->endtime, 1'900'000'000'000);
    EXPECT_EQ(model().get(fx::kTitleA)->endtime, 1'800'000'000'000);
    ASSERT_TRUE(model().fashionData.has_value());
    EXPECT_EQ(model().fashionData->palaceList, (std::vector<std::int64_t>{fx::kTitleA, 1'800'000'000'000}));
    // The image is the fashionImage text of kTitleA's row. value_or turns a missing image into a
    // failed comparison instead of an exception.
    EXPECT_EQ(model().getFashionData(5).image.value_or(""), "title_A");
}

TEST_F(ItemPushTest, MiracleMarksTheOpenEstateAndAlwaysOpensTheBanner) {
    // The hooks below refer to these locals, so they may be called only while the test body runs.
    bool estateOpen = false;
    int marks = 0;
    std::vector<int> banners;
    game::ItemHooks& g = model().hooks;
    g.isJingYingOpen = [&] { return estateOpen; };
    g.setJingYingTriggerMiracle = [&] { ++marks; };
    g.openShenji = [&](std::int32_t sid) { banners.push_back(sid); };
    // Only `sid` varies between the three pushes; the four values behind it are filler that
    // completes the message.
    auto miracle = [&](int sid) {
        push(30017, [sid](host::ByteBuffer& b) {
            b.WriteInt(sid);
            b.WriteInt(2);
            b.WriteLong(100);
            b.WriteInt(3);
            b.WriteLong(200);
        });
    };
    miracle(1);
    EXPECT_EQ(marks, 0) << "estate closed: only the banner";
    estateOpen = true;
    miracle(2);
    EXPECT_EQ(marks, 0) << "other miracles do not mark the estate";
    miracle(1);
    EXPECT_EQ(marks, 1);
    // Three pushes, three banners in arrival order, although only the last one marked the estate.
    EXPECT_EQ(banners, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace test
