/*
 * Carries out the steps that follow a fight reply for the stage windows: it puts the new state in
 * the store, fetches the prison list, redraws an open map and animates the experience bar. The
 * functions keep no state of their own and work on the store and the open windows. Store the reply
 * before redrawing the map, or the map is drawn from the old state. The bar reads the player's
 * level and experience, or the pending level-up, at the moment it is called.
 */
#include "client/ui/guanqia/guanqiaFlow.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/guanqia/UIGuanqia.h"
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace game::guanqiaFlow {

void storeFightReply(const sc_guanqiaFIGHT& reply) {
    // The reply is const, so the state is copied, cleared of its result and then moved into the
    // store.
    GuanqiaInfo state = reply.state;
    state.result = 0;
    gameDataManager->setGuanqiaData(std::move(state));
}

void refreshPrisonList() {
    gameTools::sendMsg(cs_Prison_GetList(1), [](const MsgData& data) {
        const auto* reply = msgAs<sc_Prison_GetList>(data);
        if (!reply) return;
        // Stored before the broadcast, so that listeners find the new list.
        gameDataManager->playerInfo.laofangData = *reply;
        eventMgr->broadcastEvent(EventType::RefreshOpenFunction, false);
    });
}

void bindMapPanel() {
    for (const auto& [window, index] : uiMgr->isUIConfigExistOpenList("UIGuanqia")) {
        (void)index;
        // Windows that are not a UIGuanqia, or no longer open, are passed over.
        if (auto map = std::dynamic_pointer_cast<UIGuanqia>(window); map && map->isOpen())
            map->bindPanelData();
    }
}

namespace {

// A level without a row gives 0.
std::int64_t levelExp(std::int32_t level) {
    const config::Row* row = t_newLevel[level];
    return row ? row->getInt("exp") : 0;
}

void showBar(engine::Slider* bar, engine::Text* text, double value, double max) {
    if (bar) {
        bar->setRange(0.0f, static_cast<float>(max));
        bar->setValue(static_cast<float>(value));
    }
    if (text)
        text->text = stringFormat("%s/%s", static_cast<std::int64_t>(std::floor(value)),
                                  static_cast<std::int64_t>(max));
}

}  // namespace

void showExpAnimation(UIBase& window, std::string_view area, std::int32_t gained) {
    const std::string base(area);
    engine::GameObject* node = window.getObj(base);
    if (!node) return;
    const PlayerInfo& p = gameDataManager->playerInfo;
    // The number of rows is taken as the highest level, so the table must run from level 1 without
    // gaps.
    const auto lastLevel = static_cast<std::int64_t>(t_newLevel->size());
    if (p.level >= lastLevel) {
        node->setActive(false);
        return;
    }
    node->setActive(true);
    auto* bar = window.getCom<engine::Slider>(base + "/sliderExp");
    auto* text = window.getCom<engine::Text>(base + "/txtExp");
    if (auto* gain = window.getCom<engine::Text>(base + "/txtGain")) gain->text = stringFormat("+%s", gained);
    const PlayerGlobals& pending = playerGlobals.get();
    double from = 0, to = 0, max = 0, overflow = 0, nextMax = 0;
    bool refill = false;  // a level-up fills the new level's bar after the old one
    // Example: the old level needs 100, held 80 and 50 are gained. The bar runs from 80 to 100,
    // then from 0 to 30 on the new level's maximum. A gain of exactly 20 leaves an overflow of 0
    // and no second run.
    if (pending.levelUpActive) {
        max = static_cast<double>(levelExp(pending.levelUpOldLevel));
        from = pending.levelUpOldExp;
        to = max;
        overflow = static_cast<double>(pending.levelUpOldExp) + gained - max;
        nextMax = static_cast<double>(levelExp(pending.levelUpNewLevel));
        // A gain past more than one level ends at what the level reached holds, never above its
        // maximum.
        const bool several = pending.levelUpNewLevel > pending.levelUpOldLevel + 1;
        if (several) overflow = static_cast<double>(pending.levelUpNewExp);
        overflow = std::min(overflow, nextMax);
        refill = several || overflow > 0;
    } else {
        max = static_cast<double>(levelExp(p.level));
        to = std::min(static_cast<double>(p.exp), max);
        // With 70 experience after gaining 20 the bar runs from 50 to 70; the max keeps the start
        // from going below 0.
        from = std::max(0.0, to - gained);
    }
    showBar(bar, text, from, max);
    auto ref = node->ref();
    // The window is held by reference, so the node is asked first and the window is touched only
    // while the node exists.
    auto live = [ref, base, &window]() -> bool { return ref.alive() && window.isOpen(); };
    auto fill = [&window, base, live](double a, double b, double m, std::function<void()> done) {
        engine::tweens->value(
            0.0f, 1.0f, 0.5,
            [&window, base, live, a, b, m](float t) {
                if (!live()) return;
                showBar(window.getCom<engine::Slider>(base + "/sliderExp"),
                        window.getCom<engine::Text>(base + "/txtExp"), a + (b - a) * t, m);
            },
            engine::Ease::Linear, std::move(done));
    };
    engine::tweens->delay(0.2, [fill, live, from, to, max, overflow, nextMax, refill] {
        if (!live()) return;
        // The second run is the first one's completion step, so the bar reaches the old maximum
        // before it restarts from 0.
        fill(from, to, max, [fill, live, overflow, nextMax, refill] {
            if (!live() || !refill) return;
            fill(0.0, overflow, nextMax, {});
        });
    });
}

}  // namespace game::guanqiaFlow
