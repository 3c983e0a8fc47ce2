#pragma once
// The store's calls into the feature models. The store runs the login fill, the reconnect refresh
// and the per-frame tick in a fixed order; each step that belongs to a feature is a slot here,
// empty until that feature fills it. A feature fills its slots from a static installer:
//
//   static void installMenkeHooks(game::StoreHooks& h) { h.setMenkeList = ...; }
//   GAME_STORE_HOOKS(installMenkeHooks)
//
// Every store a context creates runs every installer once when it is constructed, so an installer
// only fills slots: it must not reach gameDataManager itself (the store does not exist yet). An
// empty slot is skipped silently.

#include "client/message/records/guestRecords.h"
#include "client/message/records/playerStateRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

struct StoreHooks {
    // ---- login fill, in the store's order ----
    std::function<void(const std::vector<p_guest>& guestList)> setMenkeList;  // also at reconnect
    std::function<void()> initActivityData;
    std::function<void()> initChatMsgData;
    std::function<void()> initMailListData;
    std::function<void()> initYamenData;
    std::function<void()> initKuaFuYamenData;
    std::function<void()> initRechargeData;
    // Given the snapshot's client-state list before it becomes a map.
    std::function<void(const std::vector<p_player_states>& clientStates)> guideLoadStatus;
    std::function<void()> xunfangInit;
    std::function<void()> qingjiaInit;
    std::function<void()> initShiTuZhiLv;
    std::function<void()> fetterInit;
    std::function<void()> dwzhengduoInit;
    std::function<void()> juediInit;
    std::function<void()> initJinZhuData;  // also at reconnect
    // ---- reconnect refresh ----
    std::function<void()> guideResume;

    // ---- per-frame tick while logged in, in order ----
    std::function<void()> onConfidanteUpdate;
    std::function<void()> onChildrenDataUpdate;
    std::function<void()> jingYingStaticUpdate;
    std::function<void()> guideUpdate;
    std::function<void()> onActivityUpdate;
    // The residence window: whether it is open, and its activity-icon rebuild.
    std::function<bool()> isResidenceOpen;
    std::function<void()> residenceActivityCtrl;

    // ---- effects of the player pushes ----
    std::function<void(int newVipLv)> setEnergyNumByVipChanged;
    std::function<void(int newVipLv)> setChildEnergyNumByVipChanged;
    std::function<void(std::int64_t oldPower, std::int64_t newPower)> showPowerTips;  // UIPopupPowerTips.show
    std::function<void()> roleUpgrade;                                                // sdkMgr:roleUpgrade()
    // The welfare hub's sign-in panel redraw, when the hub is open and has built it.
    std::function<void()> refreshSignInPanel;

    // ---- record setters ----
    // The children model rebuilds its young and grown lists from playerInfo.chlidrenlist.
    std::function<void()> initChilrenListData;
    // The sids of the title items in the fashion data the item model derives for the player's
    // grade, in its order.
    std::function<std::vector<int>()> fashionTitleSids;

    // ---- small models ----
    // Prisoners held (the prison feature's laofangData); absent means none.
    std::function<int()> prisonerCount;

    // ---- the console's state ----
    // Each feature model writes its own keys into the store's JSON (every writer runs, in
    // installation order).
    std::vector<std::function<void(nlohmann::json& out)>> stateJson;
};

using StoreHookInstaller = void (*)(StoreHooks&);
std::vector<StoreHookInstaller>& storeHookInstallers();

struct StoreHookRegistrar {
    explicit StoreHookRegistrar(StoreHookInstaller install) { storeHookInstallers().push_back(install); }
};

}  // namespace game

#define GAME_STORE_HOOKS_CONCAT2(a, b) a##b
#define GAME_STORE_HOOKS_CONCAT(a, b) GAME_STORE_HOOKS_CONCAT2(a, b)
#define GAME_STORE_HOOKS(installer)                                                           \
    static const ::game::StoreHookRegistrar GAME_STORE_HOOKS_CONCAT(kStoreHooks_, __LINE__) { \
        installer                                                                             \
    }
