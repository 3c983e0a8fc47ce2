/*
 * Shows two contacts from the app metadata and copies either one to the clipboard. The strings
 * "qq" and "wechat" are both the metadata keys and the endings of the button names, which lets
 * start wire the two copy buttons in one loop.
 */
#include "client/ui/setting/UICustomerService.h"

#include "client/common/gameTools.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/Clipboard.h"

namespace game {

GAME_REGISTER_UI(UICustomerService, .resName = "uiCustomerService", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

std::string UICustomerService::bodyText() {
    return lang(30142, host::gameUtil->getStringFromMetaData("qq"),
                host::gameUtil->getStringFromMetaData("wechat"));
}

void UICustomerService::start(const OpenArgs& /*args*/) {
    if (auto* t = getCom<engine::Text>("nodeWindow/txtTitle")) t->text = lang(6082);
    if (auto* t = getCom<engine::Text>("nodeWindow/txtContent")) t->text = bodyText();
    if (auto* t = getCom<engine::Text>("nodeWindow/btnOK/txt")) t->text = lang(6083);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnOK", [this](engine::GameObject&) { closeSelf(); });
    for (const char* key : {"qq", "wechat"}) {
        // key points to a string literal, so the captured pointer stays valid after the loop. The
        // contact itself is read at the click.
        addClickByPath(std::string("nodeWindow/btnCopy_") + key, [key](engine::GameObject&) {
            const std::string contact = host::gameUtil->getStringFromMetaData(key);
            // Without a contact the clipboard keeps its content and no toast appears.
            if (contact.empty()) return;
            host::clipboard->setText(contact);
            uiPopupWarning::show(lang(30143));
        });
    }
}

}  // namespace game
