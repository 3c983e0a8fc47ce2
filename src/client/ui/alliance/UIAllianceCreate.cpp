/*
 * Takes the details of a new alliance, checks them, asks for confirmation of the price and sends
 * the creation. The input fields themselves hold the form: onClickCreate reads them once for the
 * checks, and the confirmation handler reads them again for the request. After the server accepts,
 * the model is reloaded before the main alliance window opens, so that window finds the new
 * alliance in place.
 */
#include "client/ui/alliance/UIAllianceCreate.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceCreate, .resName = "uiLianMengCreate", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengCreate", {{"txtTitle", 14770},
                                        {"txtNameLabel", 14774},
                                        {"txtWeixinLabel", 14775},
                                        {"txtQQLabel", 14776},
                                        {"txtPasswordLabel", 14777},
                                        {"txtNoticeLabel", 14778},
                                        {"txtRandomLabel", 14779},
                                        {"txtCostLabel", 14780},
                                        {"btnCreate/txtName", 14770}});

namespace {

// Gives an empty string when the field is absent, so the checks treat it like a field left blank.
// It takes any UIBase, because the confirmation handler holds the window only under that type.
std::string inputText(UIBase& w, std::string_view path) {
    const auto* f = w.getCom<engine::InputField>(path);
    return f ? f->text() : std::string();
}

}  // namespace

// Empties all five inputs, the password among them, so that text from an earlier opening does not
// come back. The price shown comes from the same createCost call that the confirmation uses.
void UIAllianceCreate::start(const OpenArgs&) {
    for (const char* path : {"inputName", "inputWeixin", "inputQQ", "inputPassword", "inputNotice"})
        if (auto* f = getCom<engine::InputField>(path)) f->setText("");
    setText(*this, "txtCost", std::to_string(allianceRules::createCost()));
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnCreate", [this](engine::GameObject&) { onClickCreate(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
}

void UIAllianceCreate::onClickCreate() {
    // The values are matched by position: name, Weixin, QQ, password, notice. The request further
    // down lists them in the same order, so a new field has to be added in both places.
    allianceRules::AllianceCreateForm form{inputText(*this, "inputName"), inputText(*this, "inputWeixin"),
                                           inputText(*this, "inputQQ"), inputText(*this, "inputPassword"),
                                           inputText(*this, "inputNotice")};
    // A refusal carries its own message. It is shown and the method ends, so the confirmation
    // opens only for a form that passed.
    if (const auto refusal = allianceRules::createRefusal(form)) {
        alert(*refusal);
        return;
    }
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    uiPopupTwoButtons::show(
        lang(14647, allianceRules::createCost()), [weak](const std::any&, const std::any&) {
            // The popup may be answered after the form has closed, and then there are no fields
            // left to read, so nothing is sent.
            auto self = weak.lock();
            if (!self || !self->isOpen()) return;
            // The form as it reads now; the password is read here and sent, never kept.
            const auto* toggle = self->getCom<engine::Toggle>("toggleRandom");
            gameTools::sendMsg(
                cs_AllianceCreate(6, inputText(*self, "inputName"), inputText(*self, "inputWeixin"),
                                  inputText(*self, "inputQQ"), inputText(*self, "inputPassword"),
                                  inputText(*self, "inputNotice"), toggle && toggle->isOn() ? 1 : 0),
                [weak](const MsgData&) {
                    // None of these steps may run before the reload is done. The form closes only
                    // if it is still open, but the rest happens either way, since the alliance
                    // exists by now.
                    allianceData->reload([weak](const sc_AllianceInfo&) {
                        if (auto s = weak.lock(); s && s->isOpen()) s->closeSelf();
                        if (!uiMgr->isUIConfigExistOpenList("UIAllianceOutside").empty())
                            uiMgr->closeUIConfig("UIAllianceOutside");
                        // Set before the main window is opened, so the flag is already true when
                        // that window starts.
                        allianceData->msg_create = true;
                        uiMgr->openUI("UIAllianceMain", true);
                        gameDataManager->setIsAllianceMemberState(true);
                    });
                });
        });
}

}  // namespace game
