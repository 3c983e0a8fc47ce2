/*
 * Sends the typed reward code and shows what it brought. start sets the texts and wires the
 * buttons, onExchange stops an empty code and sends any other, and onRewardCode turns the reply
 * into toasts. That handler is a free function that uses no window, so a reply that comes after
 * the close is still shown.
 */
#include "client/ui/setting/UICDKey.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/itemData.h"
#include "client/message/player/playerMsgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupWarning.h"

namespace game {

GAME_REGISTER_UI(UICDKey, .resName = "uiCDKey", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

namespace {
void onRewardCode(const MsgData& data) {
    // A reply of another type casts to null and is ignored.
    const auto* reply = dynamic_cast<const sc_playerGET_REWARDCODE_AWARD*>(&data);
    if (!reply) return;
    // An entry without a number is toasted with 0.
    for (const AwardItem& a : gameTools::analyzeAward(reply->award))
        if (a.type != EAwardType::Item) uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0));
}
}  // namespace

void UICDKey::start(const OpenArgs& /*args*/) {
    if (auto* t = getCom<engine::Text>("nodeWindow/txtTitle")) t->text = lang(6084);
    if (auto* t = getCom<engine::Text>("nodeWindow/inputCode/Placeholder")) t->text = lang(6086);
    if (auto* t = getCom<engine::Text>("nodeWindow/btnExchange/txt")) t->text = lang(6085);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnExchange", &UICDKey::onExchange);
}

void UICDKey::onExchange(engine::GameObject& object) {
    auto* input = getCom<engine::InputField>("nodeWindow/inputCode");
    // A missing input node counts as an empty code and gets the same toast.
    const std::string code = input ? input->text() : std::string();
    if (code.empty()) {
        uiPopupWarning::show(lang(9000));
        return;
    }
    // Set before the send, so the clicked button is already the anchor when the reply arrives.
    itemData->anchorNode = object.ref();
    gameTools::sendMsg(cs_playerGET_REWARDCODE_AWARD, std::tuple{2, code}, onRewardCode);
}

}  // namespace game
