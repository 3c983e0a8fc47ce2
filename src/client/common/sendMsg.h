#pragma once
// The request wrapper and the two whole-run input masks behind it: sendMsg builds a request,
// counts it on the request-wait mask (UIConnecting) and sends it with its callbacks;
// openConnnecting / closeConnnecting count a unique id on and off the mask (closeConnnecting is
// declared in gameTools.h and reaches the mask through its UI hook slot); setInputEnable shows
// or hides the input blocker (UIGlobalMask). docs/resources.md describes the masks' timing.
//
// The masks are windows, so this code reaches them through MaskHooks, whose defaults the masks'
// own code registers (ui/UIConnecting.cpp, ui/UIGlobalMask.cpp): each slot looks the context's
// mask up in the window manager and answers false when the context has none.

#include "client/common/hooks.h"
#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"

#include <functional>
#include <tuple>
#include <utility>

namespace game {

struct MaskHooks {
    MaskHooks() { SlotDefaults<MaskHooks>::apply(*this); }

    // The request-wait mask: count a unique id on (its onShow) and off (its onHide); drop every
    // id at once (its connectionLost); whether it takes every touch.
    std::function<bool(int uniqueId)> countOn;
    std::function<bool(int uniqueId)> countOff;
    std::function<bool()> dropAll;
    std::function<bool()> waitMaskBlocks;
    // The input blocker: hidden for true, shown for false; whether it takes every touch.
    std::function<bool(bool enabled)> setInputEnable;
    std::function<bool()> blockerBlocks;
};

inline constexpr engine::Singleton<MaskHooks> maskHooks{};

}  // namespace game

namespace game::gameTools {

// Counts the built request on the wait mask, then sends it: the listener takes the success
// callback, and the failure callback (none: the common failure handler). Returns the unique id,
// or 0 when nothing was built (logged; the mask is not shown, since no reply would ever hide it).
int sendMsg(const BuiltRequest& request, MsgCallback successCall = {}, MsgCallback failedCall = {});

// sendMsg(cs_x, std::tuple{commandType, fields...}, onSuccess, onFailed): the encoder is called
// with the elements of argsTab in order. The context objects of the callbacks are whatever the
// callables capture.
template <class Encoder, class... Args>
int sendMsg(Encoder&& func, std::tuple<Args...> argsTab, MsgCallback successCall = {},
            MsgCallback failedCall = {}) {
    const BuiltRequest request = std::apply(std::forward<Encoder>(func), std::move(argsTab));
    return sendMsg(request, std::move(successCall), std::move(failedCall));
}

// Counts a unique id on the request-wait mask (its onShow).
void openConnnecting(int uniqueId);
// The connection is gone, so no pending reply can come: the request-wait mask drops every id and
// hides at once (its connectionLost). Nothing when the context has no such mask.
void dropConnnecting();
// false shows the input blocker, true hides it; no counting: one true undoes any number of false.
void setInputEnable(bool enabled);
// Whether either mask is up and takes every touch (the host's input gate asks this).
bool isInputBlocked();

// Points the closeConnnecting UI hook and the host's input gate at the masks. The masks call it
// when they are opened; calling it again changes nothing.
void installMaskHooks();

}  // namespace game::gameTools
