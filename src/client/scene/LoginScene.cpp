#include "client/scene/LoginScene.h"

#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/message/ProtocolManager.h"

namespace game {

void LoginScene::enterScene() {
    ProtocolManager::clearCommuniCallBack();
    // No reply can reach a dropped listener, and the unique ids start again: the wait mask stops
    // counting the dropped requests, or it would time out over the login screen (or count a new
    // request's reply off for an old one).
    gameTools::dropConnnecting();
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
