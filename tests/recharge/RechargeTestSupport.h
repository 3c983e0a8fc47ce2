/*
 * Builds a whole client around a fake network for each test and lets the test act as both player
 * and server. RechargeTest's constructor prepares everything before a derived SetUp runs, and its
 * destructor turns unexpected error lines in the captured log into failures. A test acts through
 * service() or a recorded popup, then answers with answerProducts, answerOrderId or pushGold,
 * which write the wire fields by hand and so must change together with the client's decoders.
 * HubDriver stands apart from the fixture and works on the welfare hub that a test places in it.
 */
#pragma once
// A fresh context for the paid side's tests: a manual clock, the network double wired to the
// dispatcher, the shipped configuration tables, the shipped window prefabs (the welfare hub
// among them, with its real panels), recording stand-ins for the popups whose arguments the tests
// read, captured toasts, and helpers that play the server: products, order ids and pushes.

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/gameDef.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/resourceManager.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/UIBase.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/recharge/UIRecharge.h"
#include "client/ui/recharge/rechargeWindowHooks.h"
#include "client/ui/welfare/UIFuli.h"
#include "client/ui/welfare/welfarePanel.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/ByteBuffer.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/UIList.h"
#include "itemui/ItemUiTestSupport.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace rechargetest {

using itemui::Opened;
using itemui::RecordWindow;

// The shipped welfare hub on its shipped prefab, driven as a player drives it: build makes a
// row's panel afresh as the hub does at its opening (so it reads the states set before), select
// presses the row's tab.
struct HubDriver {
    std::shared_ptr<game::WelfarePanel> build(std::int64_t sid) {
        const game::config::Row* row = game::t_fuli[sid];
        EXPECT_NE(row, nullptr) << sid;
        // EXPECT_NE records a failure and carries on, so this check is what keeps a missing row or
        // hub from being dereferenced below.
        if (!row || !hub) return nullptr;
        // The earlier panel lets go of its events; its node (the hub's) stays for the new one.
        if (auto it = hub->uiTables.find(sid); it != hub->uiTables.end()) {
            // An entry can hold a null panel: there are no events to remove then, but the entry is
            // erased all the same.
            if (it->second) {
                // Without this the replaced panel's handlers would go on answering events beside
                // those of the new panel.
                for (int id : it->second->eventIDList) game::eventMgr->remByUniqueId(id);
                it->second->eventIDList.clear();
                it->second->uiState = game::EUIState::Close;
            }
            hub->uiTables.erase(it);
        }
        auto panel = hub->instChildPanel(*row);
        EXPECT_NE(panel, nullptr) << row->getText("panelModule");
        return panel;
    }
    // Needs hub to be set. An unknown sid presses nothing and, unlike in build, records no
    // failure.
    void select(std::int64_t sid) {
        if (const game::config::Row* row = game::t_fuli[sid]) hub->onItemClicked(*row);
    }
    // Whether the strip's tab of the row shows its red dot (nullopt: no such tab).
    std::optional<bool> tabRed(std::int64_t sid) {
        const game::config::Row* row = game::t_fuli[sid];
        engine::GameObject* strip = hub->root() ? hub->root()->find("nodeWindow/listTab") : nullptr;
        auto* list = strip ? strip->getComponent<host::UIList>() : nullptr;
        // The row and list checks sit in the loop condition, so an unknown sid or an absent strip
        // ends in nullopt too. Tabs are recognised by the title they show, not by position, so of
        // two rows with the same title the first tab with a red dot node answers.
        for (std::size_t i = 0; row && list && i < list->getItemCount(); ++i) {
            engine::GameObject* go = list->getItem(i)->go.get();
            engine::GameObject* name = go ? go->find("txtName") : nullptr;
            auto* text = name ? name->getComponent<engine::Text>() : nullptr;
            if (text && text->text == game::lang(row->getInt("title")))
                if (engine::GameObject* red = go->find("imgRed")) return red->activeSelf();
        }
        return std::nullopt;
    }
    std::shared_ptr<game::UIFuli> hub;
};

class RechargeTest : public ::testing::Test {
protected:
    // The channel is a constructor argument because the metadata is written during construction; a
    // derived SetUp would come too late to choose it.
    explicit RechargeTest(std::string channel = "tavrin") : scope_(ctx_) {
        ctx_.install<engine::Clock>(
            std::make_unique<engine::Clock>(engine::Clock::makeManual(1'700'000'000.0)));
        net = &test::FakeNetwork::install(ctx_);
        host::NetworkCallbacks callbacks;
        callbacks.recieve = [](host::ByteBuffer& b) { game::ProtocolManager::recieve(b); };
        net->setCallbacks(std::move(callbacks));
        host::gameUtil->setMetaData({{"channelID", channel}, {"rechargeChannelID", "sandbox"}});
        host::gameUtil->setPlatform(3);
        game::ProtocolManager::loadModules();
        // Capturing starts before the tables are loaded, so that errors logged while loading also
        // reach the destructor's check.
        log().setCapture(true);
        log().setQuiet(true);
        EXPECT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config"));
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/recharge/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"uiPopupTwoButtons", "uiPopupIconAward", "UIMenkeTips"}) record(key);
        game::UIConfig->add(
            "UIFuli", {.resName = "uiFuli", .uiLayerType = game::UILayerType::Popup, .scale = "nodeWindow"},
            [] { return std::make_shared<game::UIFuli>(); });
        game::uiHooks->alert = [this](const std::string& text) { toasts.push_back(text); };
        game::resMgr->init();
        game::uiMgr->init();
        game::installRechargeWindowHooks();
        game::gameDataManager->isLoggedIn = true;
        // The same second the manual clock was made with, so client and server time start out
        // equal.
        game::gameDataManager->serverTime = 1'700'000'000.0;
        game::rechargeData->initRechargeData();
    }

    // The body runs before the members are destroyed, so the logger in ctx_ can still be read.
    // rfind with position 0 is a prefix test: "E x" fails the test, "I E x" does not.
    ~RechargeTest() override {
        for (const auto& line : log().captured())
            EXPECT_NE(line.rfind("E ", 0), 0u) << "unexpected error logged: " << line;
    }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }
    bool logged(const std::string& text) {
        for (const std::string& line : log().captured())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Forgets the errors logged so far (a test that provokes one checks it first).
    void forgetLog() { log().clearCaptured(); }

    // The keys share one small prefab, since only the arguments matter. Each window holds its own
    // share of the list, so clear it through opened->clear(); a new list assigned to opened would
    // not reach the windows registered here.
    void record(const std::string& key) {
        game::UIConfig->add(
            key, {.resName = "uiMenkeTips", .uiLayerType = game::UILayerType::Popup, .singleton = false},
            [log = opened] { return std::make_shared<RecordWindow>(log); });
    }
    std::vector<Opened> openedOf(const std::string& key) const {
        std::vector<Opened> out;
        for (const Opened& o : *opened)
            if (o.key == key) out.push_back(o);
        return out;
    }
    // Presses confirm (or cancel) of the last two-button popup.
    void answerPopup(bool confirm) {
        // A copy, in opening order: the reference taken into it stays valid even if the callback
        // opens another window and the shared list grows.
        auto popups = openedOf("uiPopupTwoButtons");
        ASSERT_FALSE(popups.empty());
        const game::OpenArgs& a = popups.back().args;
        // Argument 1 is the confirm callback, called with 2 and 5; argument 3 is the cancel
        // callback, called with 4. any_cast throws if a stored type is not exactly the one named.
        if (confirm)
            std::any_cast<game::PopupConfirmCallback>(a.at(1))(a.at(2), a.at(5));
        else
            std::any_cast<game::PopupCancelCallback>(a.at(3))(a.at(4));
    }

    // Resources are updated before windows, so what finishes loading in a step is there for the
    // windows in the same step.
    void frame(double dt = 0.02) {
        engine::frameLoop->step(dt, [] {
            game::resMgr->update();
            game::uiMgr->update();
        });
    }

    game::UIRecharge& service() { return *game::uiMgr->getUIAs<game::UIRecharge>("UIRecharge"); }

    // The fields not set here, showGold, extraGold and buyCount, keep p_charge_item's defaults.
    // For example product(101, 0, 60, "600", 60, true) costs "600" and gives 60 gold with 60 back.
    static game::p_charge_item product(std::int32_t sid, int kind, std::int32_t gold, std::string price,
                                       std::int32_t backGold = 0, bool isBack = false) {
        game::p_charge_item p;
        p.sid = sid;
        p.name = "90550";
        p.desc = "90550";
        p.image = "icon" + std::to_string(sid);
        p.price = std::move(price);
        p.gold = gold;
        p.productID = "pid." + std::to_string(sid);
        p.monthCardType = static_cast<std::int8_t>(kind);
        p.backGold = backGold;
        p.isBack = isBack;
        return p;
    }
    // The fields carry no names on the wire, so order and width are the whole format: one field
    // moved or resized garbles everything read after it.
    static void writeProduct(host::ByteBuffer& b, const game::p_charge_item& p) {
        b.WriteInt(p.sid);
        b.WriteUTF(p.name);
        b.WriteUTF(p.desc);
        b.WriteUTF(p.image);
        b.WriteUTF(p.price);
        b.WriteInt(p.gold);
        b.WriteUTF(p.productID);
        b.WriteByte(p.monthCardType);
        b.WriteInt(p.showGold);
        b.WriteInt(p.backGold);
        b.WriteInt(p.extraGold);
        b.WriteInt(p.buyCount);
        b.WriteBoolean(p.isBack);
    }
    // Answers the last product-list request with these products.
    void answerProducts(const std::vector<game::p_charge_item>& list) {
        // Fails unless a 1900/1 request went out before, from getRechargeInfo or from opening the
        // window. The count travels as a 16-bit number ahead of the products.
        ASSERT_TRUE(net->answerLast(1900, 1, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(list.size()));
            for (const auto& p : list) writeProduct(b, p);
        }));
    }
    // Needs an earlier 1900/3 request; a nonzero result turns the answer into a refusal.
    void answerOrderId(const std::string& orderId, int result = 0) {
        ASSERT_TRUE(net->answerLast(
            1900, 3, [&](host::ByteBuffer& b) { b.WriteUTF(orderId); }, result));
    }
    // The value is the role's new total, not the amount gained; it follows a 16-bit reason and is
    // 64 bits wide.
    void pushGold(int reason, std::int64_t gold) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30004);
        b.WriteShort(static_cast<std::int16_t>(reason));
        b.WriteLong(gold);
        net->deliverNow(b);
    }
    // Replaces the bag's contents instead of adding to them, so calling it with 600 and then 599
    // leaves 599 held.
    void setTokens(std::int64_t count) {
        game::p_item item;
        item.sid = game::UIRecharge::kDBid;
        item.count = static_cast<std::int32_t>(count);
        const std::vector<game::p_item> items{item};
        game::itemData->loadAll(items, {});
    }
    // Counts the broadcasts of a key from now on.
    int& countEvent(int key) {
        // A std::map never moves its elements, so the reference kept by the handler and the caller
        // stays valid while further keys are added.
        int& n = eventCounts[key];
        game::eventMgr->registerEvent(key, [&n](const game::EventParams&) { ++n; });
        return n;
    }

    // Declared before scope_, which is built on it: members are destroyed in reverse order, so the
    // scope ends while the context still exists.
    engine::Context ctx_;
    engine::ContextScope scope_;
    test::FakeNetwork* net = nullptr;
    std::shared_ptr<std::vector<Opened>> opened = std::make_shared<std::vector<Opened>>();
    std::vector<std::string> toasts;
    std::map<int, int> eventCounts;
};

}  // namespace rechargetest
