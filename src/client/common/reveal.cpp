/*
 * Each gain waits in its queue until a hub window is on top. Then the story player opens, its
 * close callback opens the reveal window, and the finish functions called on that window's close
 * drop the head and start the next one. The head has to stay queued through all of this, because
 * the reveal window may take its record from there. Item use and the level-up check are separate
 * flows that share only the window and hook slots. Each hook that code above this layer fills is
 * tested before it is called.
 */
#include "client/common/reveal.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/windowAccess.h"
#include "client/common/windowHooks.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/item/itemMsgs.h"
#include "platform/engine/Tween.h"

#include <limits>
#include <memory>
#include <tuple>

namespace game {

namespace {

constexpr std::string_view kJuqing = "UIJuqing";
constexpr std::string_view kHuoDeMenKe = "UIHuoDeMenKe";
constexpr std::string_view kHuoDeHongYan = "UIHuoDeHongYan";
constexpr std::string_view kLevelUp = "UILevelUp";
constexpr std::string_view kMainCity = "UIMainCity";
constexpr std::string_view kHouse = "UIHouse";

// An empty slot gives an empty name. That matches neither hub, so no reveal starts, and neither
// stage window, so it does not hold back a level-up.
std::string topName() {
    const auto& top = windowAccess->topUIName;
    return top ? top() : std::string();
}

// False covers both an empty slot and an opener that reports failure.
bool openWindow(std::string_view key, OpenArgs args) {
    const auto& open = windowAccess->openUI;
    return open && open(key, std::move(args));
}

// A null row, a row without the column and a value other than 1 all count as not shown.
bool isShown(const config::Row* row) {
    return row && row->has("isShow") && row->getInt("isShow") == 1;
}

void openStory(std::int64_t storyLine, std::function<void()> onClose, std::string_view who) {
    if (!openWindow(kJuqing, makeArgs(storyLine, std::move(onClose), true, false)))
        gameTools::logError("reveal: the story player did not open for " + std::string(who));
}

}  // namespace

// Duplicates are not filtered: the same sid queued twice is revealed twice. False alone does not
// tell a missing row from a hidden one; only the missing row is logged.
bool queueNewGuest(const p_guest& guest) {
    const config::Row* row = t_menke[guest.sid];
    if (!row) {
        gameTools::logError("reveal: no t_menke row " + std::to_string(guest.sid));
        return false;
    }
    if (!isShown(row)) return false;
    revealQueues->newGuestList.push_back(guest);
    return true;
}

bool queueNewWife(const p_wife& wife) {
    const config::Row* row = t_confidante[wife.sid];
    if (!row) {
        gameTools::logError("reveal: no t_confidante row " + std::to_string(wife.sid));
        return false;
    }
    if (!isShown(row)) return false;
    revealQueues->newWifeList.push_back(wife);
    return true;
}

namespace gameTools {

// Only the id is captured, not the row or the queued record, since the callback runs after the
// story, when either may have changed.
void ShowGetGuest(std::int64_t menkeID) {
    const config::Row* row = t_menke[menkeID];
    if (!row) {
        logError("ShowGetGuest: no t_menke row " + std::to_string(menkeID));
        return;
    }
    openStory(
        row->getInt("storyLine"),
        [menkeID] {
            std::any record;
            // The model's record is preferred over the queued copy, which was taken when he was
            // gained.
            if (revealHooks->menkeRecord) record = revealHooks->menkeRecord(menkeID);
            if (!record.has_value()) {
                // Searched by sid rather than taken from the head, so it also works when this is
                // called for a retainer who is not first in the queue.
                for (const p_guest& guest : revealQueues->newGuestList)
                    if (guest.sid == menkeID) {
                        record = guest;
                        break;
                    }
            }
            if (!record.has_value())
                logError("ShowGetGuest: no record of retainer " + std::to_string(menkeID));
            openWindow(kHuoDeMenKe, makeArgs(std::move(record)));
        },
        "retainer " + std::to_string(menkeID));
}

void ShowGetWife(std::int64_t hongyanID) {
    const config::Row* row = t_confidante[hongyanID];
    if (!row) {
        logError("ShowGetWife: no t_confidante row " + std::to_string(hongyanID));
        return;
    }
    openStory(
        row->getInt("storyLine"),
        [hongyanID] {
            // Looked up again: the tables may have been replaced while the story played.
            openWindow(kHuoDeHongYan, makeArgs(t_confidante[hongyanID]));
        },
        "confidante " + std::to_string(hongyanID));
}

void checkShowNewGuest() {
    const auto& queue = revealQueues->newGuestList;
    if (!queue.empty()) ShowGetGuest(queue.front().sid);
}

void checkShowNewWife() {
    const auto& queue = revealQueues->newWifeList;
    if (!queue.empty()) ShowGetWife(queue.front().sid);
}

void checkShowNewGuestOrWife() {
    // Both hubs ask every frame; with nothing queued there is nothing to look up.
    if (revealQueues->newWifeList.empty() && revealQueues->newGuestList.empty()) return;
    // On any other window the queues stay untouched, and a later call picks them up.
    const std::string top = topName();
    if (top != kHouse && top != kMainCity) return;
    // Confidantes go first whatever the arrival order: with retainers A and B queued before
    // confidante C, the order is C, A, B. If C arrives while A is being revealed,
    // finishGuestReveal keeps to its own queue and the order is A, B, C.
    if (!revealQueues->newWifeList.empty())
        checkShowNewWife();
    else if (!revealQueues->newGuestList.empty())
        checkShowNewGuest();
}

void removeShowedGuestItem() {
    auto& queue = revealQueues->newGuestList;
    if (!queue.empty()) queue.erase(queue.begin());
}

void removeShowedWifeItem() {
    auto& queue = revealQueues->newWifeList;
    if (!queue.empty()) queue.erase(queue.begin());
}

// The removal must come before the test, or the head just shown would be revealed again. The next
// of the same queue starts without asking which window is on top; only the switch to the other
// queue goes through that check.
void finishGuestReveal() {
    removeShowedGuestItem();
    if (!revealQueues->newGuestList.empty())
        checkShowNewGuest();
    else
        checkShowNewGuestOrWife();
}

void finishWifeReveal() {
    removeShowedWifeItem();
    if (!revealQueues->newWifeList.empty())
        checkShowNewWife();
    else
        checkShowNewGuestOrWife();
}

// ---- Item use ----------------------------------------------------------------------------------

void useItem(std::int64_t itemID, std::int64_t itemCount, MsgCallback callback, bool noInnerCall) {
    // The cast is compared with the original to catch ids beyond 32 bits: 4294967297 would become
    // 1 and use a different item, so it is refused here. The count is held to the same range,
    // which makes its cast below lossless.
    const std::int32_t sid = static_cast<std::int32_t>(itemID);
    if (sid != itemID || itemCount <= 0 || itemCount > std::numeric_limits<std::int32_t>::max()) {
        logError("useItem: no such use: item " + std::to_string(itemID) + ", count " +
                 std::to_string(itemCount));
        return;
    }
    if (itemData->getCount(sid) < itemCount) {
        alert(lang(10037));
        return;
    }
    // No failure callback is given, so a refusal reaches neither onUseItemCallback nor the
    // caller's callback. On success the items are refreshed and the awards queued before the
    // caller's callback runs.
    sendMsg(cs_USE_ITEM, std::tuple{2, std::int64_t{-1}, sid, static_cast<std::int32_t>(itemCount)},
            [callback = std::move(callback), noInnerCall](const MsgData& data) {
                if (!noInnerCall) onUseItemCallback(data);
                if (callback) callback(data);
            });
}

void onUseItemCallback(const MsgData& data) {
    eventMgr->broadcastEvent(EventType::RefreshPlayerItems, false);
    AwardList list;
    // A reply of another type leaves the list empty, and the empty list is still handed on.
    if (const auto* reply = msgAs<sc_USE_ITEM>(data))
        for (const p_award& award : reply->award) {
            // One award can unfold into several entries, so they are appended, which keeps the
            // reply's order.
            AwardList part = analyzeAward(award);
            list.insert(list.end(), part.begin(), part.end());
        }
    if (revealHooks->showAsyncAwards)
        revealHooks->showAsyncAwards(list, [] {});
    else
        logInfo("onUseItemCallback: award toasts not available: " + transAwardListToText(list));
}

void checkShiLiValueCallback(const MsgData&) {}

// ---- Level-up ----------------------------------------------------------------------------------

void CheckLevelUp() {
    const std::string top = topName();
    // Returns before the pending record is touched, so a later call can still open the window.
    if ((top == "UIGuanqiaFight" || top == "UIGuanqia") && !levelUpFlags->winPanelVisible) return;
    // The tween can call back many times during its second, but only the first step may act. The
    // flag is shared so that copies of the callback see the same value. Without it, a later step
    // could open the window again for a newer level-up.
    auto done = std::make_shared<bool>(false);
    engine::tweens->value(0.0f, 1.0f, 1.0, [done](float) {
        if (*done) return;
        *done = true;
        // Asked at the timer's first step, not at the call: a level push that reaches the client
        // just after the reply that called this still opens the popup.
        PlayerGlobals& pending = playerGlobals.get();
        if (!pending.levelUpActive) return;
        // Cleared before the window opens, so when two checks have timers running, the second
        // finds nothing pending.
        pending.levelUpActive = false;
        LevelUpFlags& flags = levelUpFlags.get();
        if (flags.levelUpVisible) return;
        flags.levelUpVisible = true;
        openWindow(kLevelUp, makeArgs(pending.levelUpOldLevel, pending.levelUpNewLevel));
        gameDataManager->initLevelUpData();
        if (revealHooks->refreshHouseNpc) revealHooks->refreshHouseNpc();
    });
}

}  // namespace gameTools

void installRevealHooks() {
    uiFrameworkHooks->checkShowNewGuestOrWife = [] { gameTools::checkShowNewGuestOrWife(); };
}

}  // namespace game
