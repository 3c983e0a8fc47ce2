#pragma once
// One entry of a scene's preload list: a request to send (its encoder has already written it) and
// what to do with its reply, or a window to open in the background. The loading window runs the
// list: for a Message entry it calls doFunc(doFuncArgs, its own success callback), which sends
// the request without the wait mask and without a failure callback; its success callback runs
// callBack with the reply and then counts the step.

#include "client/common/gameDef.h"
#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct PreLoadInfo {
    PreLoadInfo(int type, std::string name) : assetType(type), assetName(std::move(name)) {}

    int assetType = EPreLoadResType::Message;
    // A window entry's registry key; a message entry's request name (for logs).
    std::string assetName;
    // Sends the built request with the given success callback (no failure callback).
    std::function<void(const BuiltRequest& request, MsgCallback success)> doFunc;
    // The request's module and unique id.
    BuiltRequest doFuncArgs;
    // Takes the reply's data.
    MsgCallback callBack;

    bool isMessage() const { return assetType == EPreLoadResType::Message; }
    // Sends a message entry; success runs callBack, then onDone. Nothing for a window entry.
    void send(std::function<void()> onDone = {}) const {
        if (!isMessage() || !doFunc) return;
        MsgCallback apply = callBack;
        doFunc(doFuncArgs, [apply, onDone](const MsgData& data) {
            if (apply) apply(data);
            if (onDone) onDone();
        });
    }
};

using PreLoadList = std::vector<PreLoadInfo>;

}  // namespace game
