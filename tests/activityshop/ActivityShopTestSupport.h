#pragma once
// The activity shops and pack windows on their shipped prefabs: the paid side's window context
// (manual clock, network double, shipped tables, captured toasts, the payment service) with these
// windows' bundles, a recorded batch-count popup, and helpers that write the goods and packs as
// the server does and read a window's lists.

#include "recharge/RechargeTestSupport.h"

#include "client/gameData/activity/activityStore.h"
#include "client/message/shop/activityShopMsgs.h"
#include "client/message/tuangou/groupPurchaseMsgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/activityshop/activityShopOpeners.h"
#include "client/ui/popup/uiPopupMultipleBuy.h"
#include "client/ui/tuangou/UITuangou.h"
#include "support/WindowProbe.h"

#include <string>
#include <vector>

namespace activityshoptest {

class ActivityShopTest : public rechargetest::RechargeTest {
protected:
    // 1,700,000,000 s is 2023-11-14 22:13:20 UTC. Both constants name the same instant: the double
    // feeds the server time, the integer suits the 32-bit start and end times of the mall goods.
    // The offers count in milliseconds, so there the value needs a factor of 1000.
    static constexpr double kNow = 1'700'000'000.0;
    static constexpr std::int32_t kNowS = 1'700'000'000;

    explicit ActivityShopTest(std::string channel = "tavrin") : RechargeTest(std::move(channel)) {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/activityshop/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        // The offset is in seconds, 28,800 for UTC+8. Expected dates depend on it: a start time of
        // 1,700,000,000,000 ms must read 2023-11-15 06:13, not the evening before.
        ctx_.get<engine::Clock>().setUtcOffset(8 * 3600);
        // pickCount() finds the popup's arguments through this recording, so it has to be in place
        // before a window opens the popup.
        record("uiPopupMultipleBuy");
        game::gameDataManager->serverTime = kNow;
        // The store is global, so a fresh value keeps entries of an earlier test out of this one.
        game::activityStore->activityData = game::ActivityLists{};
        // The framework load steps of the shipped client that these windows' entries need.
        game::installActivityShopOpeners();
        game::installTuangouOpener();
    }

    template <class W>
    std::shared_ptr<W> open(const std::string& key, game::OpenArgs args = {}) {
        // Exactly one frame runs after the opening, so opening animations are still at their start
        // when the test gets the window. The cast gives null both when nothing opened and when the
        // window is of another class, which is why tests assert the result first.
        std::shared_ptr<game::UIBase> w = game::uiMgr->openUI(key, true, std::move(args));
        frame();
        return std::dynamic_pointer_cast<W>(w);
    }

    // Closes the window of `key` and runs frames until its closing pop is over.
    void closeAndSettle(const std::string& key) {
        game::uiMgr->closeUIConfig(key);
        // Twenty frames of 0.05 s make one second.
        for (int i = 0; i < 20; ++i) frame(0.05);
    }

    static host::UIList* listOf(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = test::probeNode(w, path);
        return o ? o->getComponent<host::UIList>() : nullptr;
    }
    // A missing list also counts as 0 rows, so an expected 0 does not prove that the path is
    // right.
    static std::size_t rows(game::UIBase& w, const std::string& path) {
        host::UIList* list = listOf(w, path);
        return list ? list->getItemCount() : 0;
    }
    // The pointer is borrowed from the list item and is good only while that item lives; an index
    // past the end gives null, which textAt() and shownAt() accept.
    static engine::GameObject* row(game::UIBase& w, const std::string& path, std::size_t i) {
        host::UIList* list = listOf(w, path);
        return list && i < list->getItemCount() ? list->getItem(i)->go.get() : nullptr;
    }
    static std::string textAt(engine::GameObject* base, const std::string& path) {
        engine::GameObject* o = base ? base->find(path) : nullptr;
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A missing node counts as not shown, so a false can also come from a wrong path.
    static bool shownAt(engine::GameObject* base, const std::string& path) {
        engine::GameObject* o = base ? base->find(path) : nullptr;
        return o && o->activeSelf();
    }

    // The last sent request's buy text.
    std::string lastBuyText(int block) {
        // Command 2 is the buy in both shops, 8200 and 8300, and its first field is a string such
        // as "5,1".
        const std::optional<std::size_t> i = net->findSent(block, 2);
        return i ? net->fields(*i).ReadUTF() : "<none>";
    }
    // Picks `count` in the last batch-count popup.
    void pickCount(std::int64_t count) {
        auto pickers = openedOf("uiPopupMultipleBuy");
        ASSERT_FALSE(pickers.empty());
        // Argument 1 is the popup's callback and argument 2 the value handed back to it along with
        // the count. A callback stored under another type makes any_cast throw. The assertion
        // above leaves this helper only, so the calling test runs on after it fails.
        const game::OpenArgs& a = pickers.back().args;
        std::any_cast<game::PopupCountCallback>(a.at(1))(a.at(2), count);
    }
    void setGold(std::int64_t gold) { game::gameDataManager->playerInfo.gold = gold; }
    void setState(int key, std::int32_t value) { game::gameDataManager->setPlayerStatesByKey(key, value); }
    static std::size_t awardToasts() { return game::iconAwardQueue->cache.size(); }

    // Items are a flat run of numbers, as in {5952, 1}. Name, original price and VIP level keep
    // the struct's defaults.
    static game::p_zy_shopItem mall(std::int32_t sid, std::vector<std::int32_t> items, std::int32_t remain,
                                    std::int32_t start, std::int32_t end, std::int16_t currency = 3,
                                    std::int64_t price = 100, std::int8_t type = 0) {
        game::p_zy_shopItem g;
        g.sid = sid;
        g.items = std::move(items);
        g.countRemain = remain;
        g.startTime = start;
        g.endTime = end;
        g.currencyType = currency;
        g.price = price;
        g.type = type;
        return g;
    }
    // The order and width of these writes are the format itself, as nothing in the bytes names a
    // field. The item count is the number of Ints, so {5952, 1} writes 2. The result code that
    // precedes the list in a reply is not written here.
    static void writeMall(host::ByteBuffer& b, const std::vector<game::p_zy_shopItem>& goods) {
        b.WriteShort(static_cast<std::int16_t>(goods.size()));
        for (const auto& g : goods) {
            b.WriteInt(g.sid);
            b.WriteShort(static_cast<std::int16_t>(g.items.size()));
            for (std::int32_t v : g.items) b.WriteInt(v);
            b.WriteInt(g.countRemain);
            b.WriteInt(g.startTime);
            b.WriteInt(g.endTime);
            b.WriteUTF(g.name);
            b.WriteShort(g.currencyType);
            b.WriteLong(g.price);
            b.WriteLong(g.originalPrice);
            b.WriteByte(g.type);
            b.WriteShort(g.minVipLevel);
        }
    }
    static game::p_zy_shopItem1 unlimited(std::int32_t sid, std::int16_t remain, std::int16_t states,
                                          std::int32_t pay = 0, std::int32_t payId = 0) {
        game::p_zy_shopItem1 g;
        g.sid = sid;
        g.items = {5952, 10};
        g.countRemain = remain;
        g.currencyType = 3;
        g.price = 300;
        g.pay = pay;
        g.payId = payId;
        g.states = states;
        return g;
    }
    static void writeUnlimited(host::ByteBuffer& b, const std::vector<game::p_zy_shopItem1>& goods) {
        b.WriteShort(static_cast<std::int16_t>(goods.size()));
        for (const auto& g : goods) {
            b.WriteInt(g.sid);
            b.WriteShort(static_cast<std::int16_t>(g.items.size()));
            for (std::int32_t v : g.items) b.WriteInt(v);
            // A Short here, where the mall writes an Int; the wrong width would shift the fields
            // after it. This record also has no times, original price or VIP level, and ends with
            // the pay fields and the states.
            b.WriteShort(g.countRemain);
            b.WriteUTF(g.name);
            b.WriteShort(g.currencyType);
            b.WriteLong(g.price);
            b.WriteByte(g.type);
            b.WriteInt(g.pay);
            b.WriteInt(g.payId);
            b.WriteShort(g.states);
        }
    }
    // The default end, 1,700,086,400,000 ms, lies 86,400 s after kNow, which the window shows as
    // 24:00:00. The price is text in hundredths: "1200" is shown as 12元.
    static game::p_levelDirectWelfare offer(std::int32_t sid, std::int32_t level, std::string price = "1200",
                                            std::int64_t overMs = 1'700'086'400'000LL, bool isbuy = false) {
        game::p_levelDirectWelfare o;
        o.chargeItemSid = sid;
        o.chargeItemName = "91410";
        o.chargeItemDesc = "91411";
        o.chargeItemImage = "xianshi_libao1";
        o.chargeItemPrice = std::move(price);
        o.productID = "pid." + std::to_string(sid);
        o.level = level;
        o.awardId = 30402;
        o.overTime = overMs;
        o.isbuy = isbuy;
        o.buyCount = isbuy ? 0 : 1;
        return o;
    }
    // Sends a push that answers no request. In the limited-time window a `left` of 0 turns the
    // named offer to bought, and 2 shows as two purchases left.
    void pushPack(std::int32_t sid, std::int32_t left) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30012);
        b.WriteInt(sid);
        b.WriteInt(left);
        net->deliverNow(b);
    }
};

}  // namespace activityshoptest
