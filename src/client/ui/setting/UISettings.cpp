/*
 * Fills the settings window and wires its buttons and its sound toggle. The one toggle stands for
 * two stored switches: its state is read from the music key alone, while a change goes through
 * applySoundSwitch to both keys and to the audio manager. The other entries open further windows
 * or leave the game.
 */
#include "client/ui/setting/UISettings.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/framework/audioManager.h"
#include "client/framework/reconnect.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/LocalStore.h"

namespace game {

GAME_REGISTER_UI(UISettings, .resName = "uiSettings", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {
// A missing node is skipped, so the remaining texts are still filled.
void setText(UIBase& w, std::string_view path, const std::string& text) {
    if (auto* t = w.getCom<engine::Text>(path)) t->text = text;
}
}  // namespace

// The stored 1 or 0 is what the toggle reads when the window next opens; the audio manager calls
// make the change heard at once.
void UISettings::applySoundSwitch(bool on) {
    host::localStore->SetInt(gameDef->MusicSwitchKey, on ? 1 : 0);
    host::localStore->SetInt(gameDef->SoundSwitchKey, on ? 1 : 0);
    audioMgr->setMusicSwitch(on);
    audioMgr->setSoundSwitch(on);
}

void UISettings::start(const OpenArgs& /*args*/) {
    fillTexts();
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnUserCenter", [](engine::GameObject&) {});
    addClickByPath("nodeWindow/btnSwitch", [this](engine::GameObject&) {
        closeSelf();
        gameTools::exitGame();
    });
    addClickByPath("nodeWindow/btnCDKey", [](engine::GameObject&) { uiMgr->openUI("UICDKey", true); });
    // The click is bound although the button is hidden, so making it visible is enough to bring
    // the entry back.
    if (engine::GameObject* kefu = addClickByPath(
            "nodeWindow/btnKefu", [](engine::GameObject&) { uiMgr->openUI("UICustomerService", true); }))
        kefu->setActive(false);
    if (engine::GameObject* toggle = getObj("nodeWindow/toggleSound")) {
        // Set without notifying, so that opening the window does not count as a change by the
        // player. With nothing stored the default 1 shows the toggle on; a stored 0 shows it off.
        if (auto* t = toggle->getComponent<engine::Toggle>())
            t->setIsOnWithoutNotify(host::localStore->GetInt(gameDef->MusicSwitchKey, 1) == 1);
        // applySoundSwitch is static, so the handler needs no window pointer.
        addToggleValueChange(toggle, [](engine::GameObject&, bool isOn) { applySoundSwitch(isOn); });
    } else {
        getCom<engine::Toggle>("nodeWindow/toggleSound");  // logs the missing node
    }
}

// Called only from start, so a name or server that changes while the window is open shows at the
// next opening.
void UISettings::fillTexts() {
    const PlayerInfo& p = gameDataManager->playerInfo;
    setText(*this, "nodeWindow/txtTitle", lang(6070));
    setText(*this, "nodeWindow/txtAccountTitle", lang(6072));
    setText(*this, "nodeWindow/txtSettingTitle", lang(6072));
    setText(*this, "nodeWindow/txtSoundTitle", lang(6081));
    setText(*this, "nodeWindow/txtName", lang(6073) + p.name);
    setText(*this, "nodeWindow/txtID", lang(6074) + std::to_string(p.id));
    setText(*this, "nodeWindow/txtServer", lang(6075) + loginGlobals->loggedInServerDisplayName);
    setText(*this, "nodeWindow/txtVersion", lang(6076) + host::gameUtil->getStringFromMetaData("version"));
    setText(*this, "nodeWindow/btnUserCenter/txt", lang(6077));
    setText(*this, "nodeWindow/btnSwitch/txt", lang(6078));
    setText(*this, "nodeWindow/btnKefu/txt", lang(6079));
    setText(*this, "nodeWindow/btnCDKey/txt", lang(6080));
}

}  // namespace game
