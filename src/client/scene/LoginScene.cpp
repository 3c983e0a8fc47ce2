#include "client/scene/LoginScene.h"

#include "client/framework/uiManager.h"
#include "client/message/ProtocolManager.h"

namespace game {

void LoginScene::enterScene() {
    ProtocolManager::clearCommuniCallBack();
    uiMgr->openUI("UILogin", true);
}

void LoginScene::exitScene() {
    uiMgr->clear();
}

void LoginScene::handlePreLoad() {
    PreLoadList list = getPreLoadRes();
    if (list.empty()) {
        enterScene();
        return;
    }
    uiMgr->openUIWith("UILoading", true, std::move(list));
}

}  // namespace game
