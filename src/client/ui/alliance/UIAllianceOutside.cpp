/*
 * Offers the ways into an alliance and counts down the rejoin cooldown in the bubble. start copies
 * the cooldown's end from allianceData and starts a tick; onUpdate rewrites the bubble until the
 * time is up and then goes idle. A join event first reloads the model, then asks for a
 * confirmation that swaps this screen for the alliance's main screen.
 */
#include "client/ui/alliance/UIAllianceOutside.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceOutside, .resName = "uiLianMengOutside");
GAME_PRELOAD_TEXTS("uiLianMengOutside", {{"btnCreate/txtName", 14770},
                                         {"btnJoin/txtName", 14771},
                                         {"btnQuery/txtName", 14772},
                                         {"btnRank/txtName", 14773}});

void UIAllianceOutside::start(const OpenArgs&) {
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("imgBubble", [this](engine::GameObject&) { bubblePop_.play({getObj("imgBubble")}); });
    addClickByPath("btnCreate", [](engine::GameObject&) { uiMgr->openUI("UIAllianceCreate", true); });
    // The reply carries nothing: being taken in arrives as push 30037.
    addClickByPath("btnJoin", [](engine::GameObject&) { gameTools::sendMsg(cs_AllianceJoin(5, -1)); });
    addClickByPath("btnQuery", [](engine::GameObject&) { uiMgr->openUI("UIAllianceQuery", true); });
    addClickByPath("btnRank", [](engine::GameObject&) {
        allianceWindows::askThenOpen("UIAllianceRank", [] {
            // The ranking window takes the reply as its argument, so it is opened from the reply's
            // callback, and not at all if the reply has another type.
            gameTools::sendMsg(cs_AlliancePowerRank(3), [](const MsgData& data) {
                if (const auto* reply = msgAs<sc_AlliancePowerRank>(data))
                    uiMgr->openUI("UIAllianceRank", true, makeArgs(*reply));
            });
        });
    });
    // Shared by the nested callbacks below, which may run after this screen has closed.
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    registerEvent(EventType::AllianceJoin, this, [weak](const EventParams&) {
        // The reload has to come first, because the confirmation text reads the new alliance's
        // name from the model.
        allianceData->reload([weak](const sc_AllianceInfo&) {
            gameTools::showSingleConfirm(lang(30403, allianceData->info.name), [weak] {
                eventMgr->broadcastEvent(EventType::AllianceJoinCloseRank);
                // Closing depends on this screen still being open; the main screen opens either
                // way.
                if (auto self = weak.lock(); self && self->isOpen()) self->closeSelf();
                uiMgr->openUI("UIAllianceMain", true);
            });
        });
    });
    setText(*this, "imgBubble/txtBubble", lang(14684));
    // An end point on the realtimeSinceStartup clock, not a duration; empty means no cooldown to
    // show.
    cooldownEnd_ = allianceData->activeTime;
    startTick(&UIAllianceOutside::onUpdate);
    // Runs once at once, so a running cooldown replaces the default text without waiting for the
    // first tick.
    onUpdate();
}

void UIAllianceOutside::onUpdate() {
    if (!cooldownEnd_) return;
    // With an end of 500 and a clock at 440, 60 seconds are left and are shown as a time. Exactly
    // 0 already counts as over.
    const double left = *cooldownEnd_ - engine::frameClock->realtimeSinceStartup();
    if (left > 0) {
        setText(*this, "imgBubble/txtBubble", lang(14685, gameTools::transHMS(left)));
        return;
    }
    setText(*this, "imgBubble/txtBubble", lang(14684));
    // Emptying the value makes later ticks return at the first test, so the idle text is written
    // just once.
    cooldownEnd_.reset();
}

}  // namespace game
