/*
 * Takes a new role name, checks it locally and sends it. start fills in the present name; onOk
 * closes at once when it is unchanged, toasts the reason when the rule refuses it, and otherwise
 * leaves the popup open until the reply.
 */
#include "client/ui/setting/UIRename.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/ui/login/roleName.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/uiPopupWarning.h"

namespace game {

GAME_REGISTER_UI(UIRename, .resName = "uiRename", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

void UIRename::start(const OpenArgs& /*args*/) {
    if (auto* input = getCom<engine::InputField>("nodeWindow/inputName"))
        input->setText(gameDataManager->playerInfo.name);
    addClickByPath("nodeWindow/btnOK", &UIRename::onOk);
    addClickByPath("nodeWindow/btnCancel", [this](engine::GameObject&) { closeSelf(); });
}

void UIRename::onOk(engine::GameObject& /*object*/) {
    auto* input = getCom<engine::InputField>("nodeWindow/inputName");
    const std::string name = input ? input->text() : std::string();
    // A present name that is empty or contains a space does not take this shortcut and goes on to
    // the rule check.
    if (!name.empty() && name.find(' ') == std::string::npos && name == gameDataManager->playerInfo.name) {
        closeSelf();
        return;
    }
    // A non-zero result is itself the id of the text to show; 0 lets the name through.
    if (const int refusal = checkRoleNameAnyLength(name)) {
        uiPopupWarning::show(lang(refusal));
        return;
    }
    // The popup may be gone before the reply; the weak pointer then skips the close, and the name
    // is still stored.
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_CHANGE_NAME, std::tuple{5, name}, [weak, name](const MsgData&) {
        if (auto w = weak.lock(); w && w->isOpen()) w->closeSelf();
        uiPopupWarning::show(lang(30291));
        // Stored before the broadcasts, so listeners that read playerInfo find the new name.
        gameDataManager->playerInfo.name = name;
        eventMgr->broadcastEvent(EventType::RefreshPlayerItems);
        eventMgr->broadcastEvent(EventType::RefreshPlayerInfo);
    });
}

}  // namespace game
