#pragma once
// Three small flows of the shared helpers: the reveal queue (each newly gained retainer or
// confidante gets her or his story and a reveal window, one at a time, while the player is on the
// main city or the residence), item use without a target, and the level-up check that opens the
// level-up window at a moment the window that handed out experience chooses.
//
// Windows are opened by registry key through the window-access slots (windowAccess.h: story
// player UIJuqing, reveal windows UIHuoDeMenKe and UIHuoDeHongYan, level-up UILevelUp); their
// open arguments are listed at each function. Item use counts through the item model and sends
// block 4000 itself; what lives above this layer (the retainer model, the award toasts, the
// residence's people) is reached through RevealHooks.

#include "client/common/award/award.h"
#include "client/message/MsgData.h"
#include "client/message/records/guestRecords.h"
#include "client/message/records/wifeRecords.h"
#include "platform/engine/Context.h"

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The retainers and confidantes gained and not yet revealed, in arrival order. The head stays
// queued while it is revealed; its reveal window removes it on close. Not saved.
struct RevealQueues {
    std::vector<p_guest> newGuestList;
    std::vector<p_wife> newWifeList;
};
inline constexpr engine::Singleton<RevealQueues> revealQueues{};

// The level-up window's flags beside the pending level-up record (playerGlobals): set while the
// level-up window is up (the window clears it when it closes), and set by the stage windows only
// for the duration of their level-up check from the victory panel.
struct LevelUpFlags {
    bool levelUpVisible = false;
    bool winPanelVisible = false;
};
inline constexpr engine::Singleton<LevelUpFlags> levelUpFlags{};

struct RevealHooks {
    // The retainer's record from the retainer model (menkeData.menkes by sid), handed to his
    // reveal window. Empty or no value: the record queued for him.
    std::function<std::any(std::int64_t menkeID)> menkeRecord;
    // uiPopupIconAward.showAsyncAwards(list, callback): queues the awards as award toasts.
    std::function<void(const AwardList& list, std::function<void()> callback)> showAsyncAwards;
    // refreshNpc of the residence's instance.
    std::function<void()> refreshHouseNpc;
};
inline constexpr engine::Singleton<RevealHooks> revealHooks{};

// Queue a gained retainer or confidante when its t_menke / t_confidante row has isShow 1; true
// when queued. A record without a row is logged and dropped.
bool queueNewGuest(const p_guest& guest);
bool queueNewWife(const p_wife& wife);

namespace gameTools {

// Opens the story player with (storyLine of the t_menke row, close callback, true, false); the
// callback (std::function<void()>) opens UIHuoDeMenKe with the retainer's record (std::any from
// RevealHooks::menkeRecord, else the queued p_guest). A retainer without a row is logged.
void ShowGetGuest(std::int64_t menkeID);
// The same with her t_confidante row's storyLine; the callback opens UIHuoDeHongYan with her
// t_confidante row (const config::Row*).
void ShowGetWife(std::int64_t hongyanID);
// Reveals the head of the retainer queue, if any.
void checkShowNewGuest();
// Reveals the head of the confidante queue, if any.
void checkShowNewWife();
// When the main city or the residence is the top window: the first queued confidante, else the
// first queued retainer. Runs after every window close and every frame on the two big windows.
void checkShowNewGuestOrWife();
// For the reveal windows' close: drop the head of the queue, then the next of the same queue, or
// the general check when that queue is empty.
void removeShowedGuestItem();
void removeShowedWifeItem();
void finishGuestReveal();
void finishWifeReveal();

// Uses an item that needs no target: fewer owned (itemData.getCount) than itemCount shows
// lang(10037) and sends nothing; otherwise sends block 4000 command 2 (target -1) through the
// request wrapper, whose common handler shows a refusal. On success, unless noInnerCall,
// onUseItemCallback, then callback with the reply.
void useItem(std::int64_t itemID, std::int64_t itemCount, MsgCallback callback = {},
             bool noInnerCall = false);
// Broadcasts RefreshPlayerItems and queues the awards of the reply's list `award` as award toasts.
void onUseItemCallback(const MsgData& data);
// Does nothing: the callback the power push passes to checkShiLiValue.
void checkShiLiValueCallback(const MsgData& data);

// Opens the waiting level-up window on the next tween step (within a frame), once until it
// closes: UILevelUp with (levelUpOldLevel, levelUpNewLevel) as std::int32_t, then the level-up
// readiness is asked again and the residence refreshes its people. While a stage window is on
// top and no victory panel is up it does nothing and the level-up keeps waiting.
void CheckLevelUp();

}  // namespace gameTools

// Points the window manager's after-close slot at checkShowNewGuestOrWife.
void installRevealHooks();

}  // namespace game
