#include "client/ui/notice/UIGonggao.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/windowHooks.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/notice/firstLoginPopups.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "platform/engine/Tween.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIGonggao, .resName = "uiGonggao", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

namespace {

constexpr const char* kAntiFraudText =
    "请勿相信游戏内任何拉充值返利手段链接跟群号，一切活动均于官方为标准！参与任何返现跟折扣充值一价查实将面临"
    "封示";
constexpr float kLineSpacing = 6.0f;

void openRechargeActivity(std::int32_t sid) {
    gameTools::sendMsg(cs_Charge_ChargeInfo, std::tuple{26, sid}, [sid](const MsgData& data) {
        const auto* reply = dynamic_cast<const sc_Charge_ChargeInfo*>(&data);
        if (!reply) return;
        activityStore->setRechargeActivityCountDownTime(sid, static_cast<double>(reply->time));
        activityStore->details.set(DetailSlot::rechargeData, *reply);
        uiMgr->openUI(std::string(kRechargeActivityWindow), true, makeArgs(sid));
    });
}

void openLoginRewards(std::int32_t sid) {
    gameTools::sendMsg(cs_Activity_LoginAwardInfo, std::tuple{50, sid}, [sid](const MsgData& data) {
        const auto* reply = dynamic_cast<const sc_Activity_LoginAwardInfo*>(&data);
        if (!reply) return;
        uiMgr->openUI(std::string(kLoginRewardWindow), true, makeArgs(sid, *reply));
    });
}

}  // namespace

std::string UIGonggao::noticeText() {
    const auto& list = gameDataManager->playerInfo.gonggao;
    if (!list || list->empty()) return {};
    std::string text = list->front().content;
    std::replace(text.begin(), text.end(), '#', '\n');
    return text;
}

void UIGonggao::start(const OpenArgs& /*args*/) {
    closeAsked_ = false;
    addClickByPath("nodeWindow/btnClose", &UIGonggao::onCloseClicked);
    auto* label = getCom<engine::Text>("nodeWindow/scrollView/View/Content/txtContent");
    if (!label) return;
    label->text = noticeText();
    // A long notice scrolls: the content is as tall as its lines.
    if (engine::GameObject* content = getObj("nodeWindow/scrollView/View/Content")) {
        const auto lines = 1 + std::count(label->text.begin(), label->text.end(), '\n');
        const float height = static_cast<float>(lines) * (static_cast<float>(label->fontSize) + kLineSpacing);
        content->setSize({content->size().x, height});
    }
    if (label->text.empty()) label->text = kAntiFraudText;
}

void UIGonggao::onCloseClicked(engine::GameObject& /*object*/) {
    if (closeAsked_) return;
    closeAsked_ = true;
    closeSelf();
}

void UIGonggao::onClear() {
    if (!closeAsked_) return;  // closed with the scene, not by the player
    closeAsked_ = false;
    // The window closes first: its pop-out ends, then the window manager's start check after the
    // close may start a guide step on the residence. The chain is decided after that check, at
    // the next tween step, so a step that the close started holds the popups back (a popup
    // picked before would open over the guide's first window and take the day's stamp).
    engine::tweens->delay(0.0, [] {
        if (uiFrameworkHooks->guideRunning()) return;
        openFirstLoginPopup();
    });
}

void UIGonggao::openFirstLoginPopup() {
    const std::optional<FirstLoginPopup> entry = takeFirstLoginPopup();
    if (!entry) return;
    const auto* id = std::any_cast<std::int32_t>(&entry->argument);
    if (entry->uiName == kRechargeActivityWindow && id) {
        openRechargeActivity(*id);
    } else if (entry->uiName == kLoginRewardWindow && id) {
        openLoginRewards(*id);
    } else if (entry->uiName == kWelfareWindow && id) {
        uiMgr->openUI(entry->uiName, true, makeArgs(*id));
    } else {
        uiMgr->openUI(entry->uiName, true);
    }
}

}  // namespace game
