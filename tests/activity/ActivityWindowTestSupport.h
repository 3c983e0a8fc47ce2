#pragma once
// The activity windows on their shipped prefabs: the paid side's window context (manual clock,
// network double, shipped tables, captured toasts, the top-up window) with the activity bundles,
// local time at UTC+8, an empty activity store, and helpers that run a frame of real time and
// read a list's rows.

#include "recharge/RechargeTestSupport.h"

#include "client/framework/gameMain.h"
#include "client/gameData/activity/activityStore.h"
#include "support/WindowProbe.h"

#include <functional>
#include <string>

namespace activitytest {

// A rank rush entry started an hour before the tests' clock, settling 25 hours on and ending an
// hour later.
inline game::p_rank_activity raceEntry(std::int32_t sid, std::int16_t phase, bool flag,
                                       std::string describe) {
    constexpr std::int64_t kNowMs = 1'700'000'000'000LL;
    game::p_rank_activity e;
    e.sid = sid;
    e.describe = std::move(describe);
    e.startTime = kNowMs - 3600'000LL;
    e.accountTime = kNowMs + 90'000'000LL;
    e.endTime = kNowMs + 93'600'000LL;
    e.curState = phase;
    e.cangetrankaward = flag;
    return e;
}

class ActivityWindowTest : public rechargetest::RechargeTest {
protected:
    static constexpr double kNow = 1'700'000'000.0;  // 2023-11-15 06:13:20 at UTC+8
    static constexpr std::int64_t kNowMs = 1'700'000'000'000LL;

    ActivityWindowTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/activity/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        ctx_.get<engine::Clock>().setUtcOffset(8 * 3600);
        game::gameDataManager->serverTime = kNow;
        game::activityStore->activityData = game::ActivityLists{};
    }

    // A frame whose real time is dt; the server clock moves with it, and `countdowns` lowers the
    // entries the store's tick would.
    void tick(double dt, const std::function<void(double)>& countdowns = {}) {
        ctx_.get<game::FrameTime>().RealDetalTime = dt;
        game::gameDataManager->serverTime += dt;
        if (countdowns) countdowns(dt);
        frame(dt);
    }

    // Closes the window of `key` and runs frames until its closing pop is over.
    void closeAndSettle(const std::string& key) {
        game::uiMgr->closeUIConfig(key);
        settle();
    }
    void settle() {
        for (int i = 0; i < 20; ++i) frame(0.05);
    }

    // The award boxes under `container`, one mark each, every line ("line1", ...) opened by "|":
    // 'F' a box showing its effect frame, 'b' one without.
    static std::string frames(const engine::GameObject* container) {
        std::string out;
        if (!container) return out;
        for (const auto& child : container->children()) {
            if (child->name().starts_with("line")) {
                out += "|" + frames(child.get());
                continue;
            }
            const engine::GameObject* fx = child->find("shouchongfl_fx");
            out += fx && fx->activeSelf() ? "F" : "b";
        }
        return out;
    }

    static host::UIList* listOf(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = test::probeNode(w, path);
        return o ? o->getComponent<host::UIList>() : nullptr;
    }
    static engine::GameObject* row(game::UIBase& w, const std::string& path, std::size_t i) {
        host::UIList* list = listOf(w, path);
        return list && i < list->getItemCount() ? list->getItem(i)->go.get() : nullptr;
    }
};

}  // namespace activitytest
