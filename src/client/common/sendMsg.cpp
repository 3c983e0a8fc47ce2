/*
 * Counts a request on the wait mask before sending it, and connects the masks to the UI hook and
 * the host's input gate. Masks are reached only through the maskHooks slots, and an empty slot
 * reads as false. Showing a mask logs that; the other calls pass over it.
 */
#include "client/common/sendMsg.h"

#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "platform/host/CUIBase.h"

#include <string>

namespace game::gameTools {

namespace {
// Calls a mask slot; false when it is empty or finds no mask.
template <class Slot, class... Args>
bool ask(const Slot& slot, Args... args) {
    return slot && slot(args...);
}
}  // namespace

int sendMsg(const BuiltRequest& request, MsgCallback successCall, MsgCallback failedCall) {
    if (!request) {
        logError("sendMsg: the encoder built no request; nothing sent");
        return 0;
    }
    // Counted on before sending, because a reply may arrive during send and count the id off at
    // once.
    openConnnecting(request.uniqueId);
    request.send(std::move(successCall), std::move(failedCall));
    return request.uniqueId;
}

void openConnnecting(int uniqueId) {
    if (!ask(maskHooks->countOn, uniqueId)) logError("openConnnecting: no request-wait mask window");
}

void dropConnnecting() {
    ask(maskHooks->dropAll);
}

void setInputEnable(bool enabled) {
    if (!ask(maskHooks->setInputEnable, enabled)) logError("setInputEnable: no input blocker window");
}

bool isInputBlocked() {
    return ask(maskHooks->waitMaskBlocks) || ask(maskHooks->blockerBlocks);
}

void installMaskHooks() {
    uiHooks->closeConnnecting = [](int uniqueId) { ask(maskHooks->countOff, uniqueId); };
    host::inputGate->isBlocked = [] { return isInputBlocked(); };
}

}  // namespace game::gameTools
