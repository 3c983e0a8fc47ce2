#include "client/common/sendMsg.h"

#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/UIConnecting.h"
#include "client/ui/UIGlobalMask.h"
#include "platform/host/CUIBase.h"

#include <string>

namespace game::gameTools {

namespace {
constexpr std::string_view kConnecting = "UIConnecting";
constexpr std::string_view kGlobalMask = "UIGlobalMask";

std::shared_ptr<UIConnecting> connecting() {
    return uiMgr->getUIAs<UIConnecting>(kConnecting);
}
std::shared_ptr<UIGlobalMask> globalMask() {
    return uiMgr->getUIAs<UIGlobalMask>(kGlobalMask);
}
}  // namespace

int sendMsg(const BuiltRequest& request, MsgCallback successCall, MsgCallback failedCall) {
    if (!request) {
        logError("sendMsg: the encoder built no request; nothing sent");
        return 0;
    }
    openConnnecting(request.uniqueId);
    request.send(std::move(successCall), std::move(failedCall));
    return request.uniqueId;
}

void openConnnecting(int uniqueId) {
    if (auto mask = connecting())
        mask->onShow(uniqueId);
    else
        logError("openConnnecting: no request-wait mask window");
}

void setInputEnable(bool enabled) {
    auto mask = globalMask();
    if (!mask) {
        logError("setInputEnable: no input blocker window");
        return;
    }
    if (enabled)
        mask->onHide();
    else
        mask->onShow();
}

bool isInputBlocked() {
    auto mask = connecting();
    if (mask && mask->blocksInput()) return true;
    auto blocker = globalMask();
    return blocker && blocker->blocksInput();
}

void installMaskHooks() {
    uiHooks->closeConnnecting = [](int uniqueId) {
        if (auto mask = connecting()) mask->onHide(uniqueId);
    };
    host::inputGate->isBlocked = [] { return isInputBlocked(); };
}

}  // namespace game::gameTools
