#include "client/ui/mainCity/UIMainCityTop.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/mainCity/mainCityMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game {

GAME_REGISTER_CHILD_PANEL(UIMainCityTop, "uiZhuchengDing");

namespace {
using namespace mainCityWidgets;
constexpr std::string_view kWeekTip = "btnAddYuanbao/imgWeekTip";
}  // namespace

void UIMainCityTop::start(const OpenArgs& /*args*/) {
    // 1. add-gold button unless recharge is off
    setShown(*this, "btnAddYuanbao", !gameDataManager->isShielRecharge);
    // 2. taps (a repeated start binds afresh)
    for (const auto& binding : {std::pair{"btnTouxiang", &UIMainCityTop::onClickTouxiang},
                                std::pair{"btnAddYuanbao", &UIMainCityTop::onClickAddYuanbao}}) {
        if (engine::GameObject* button = node(*this, binding.first)) {
            removeClick(button);
            addClick(button, [handler = binding.second](engine::GameObject&) { handler(); });
        }
    }
    // 3. events
    if (!eventsRegistered_) {
        eventsRegistered_ = true;
        for (int key :
             {EventType::RefreshPlayerInfo, EventType::RefreshPlayerUpgrade, EventType::RefreshSWeekAward})
            registerEvent(key, &UIMainCityTop::onRefreshEvent);
    }
    // 4. redraw
    refresh();
}

void UIMainCityTop::onClear() {
    // The close removed the event registrations; a later start makes them again.
    eventsRegistered_ = false;
    weekGiftAsked_ = false;
}

void UIMainCityTop::onRefreshEvent(const EventParams& /*params*/) {
    refresh();
}

void UIMainCityTop::refresh() {
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    // 1, 2. portrait and VIP icon (sprite names; the drawing layer loads them from their atlases)
    if (auto* head = getCom<engine::Image>("btnTouxiang/imgHead")) head->sprite = p.head;
    if (auto* vip = getCom<engine::Image>("imgVip"))
        vip->sprite = "vip" + std::to_string(store.getPlayerVipLv());
    // 3. promotion glow
    setShown(*this, "btnTouxiang/imgGlow", store.levelUpValid.value_or(false) && p.grade != kTopGrade);
    // 4. texts
    setText(*this, "txtName", p.name);
    setText(*this, "txtOffice", getOfficeName(p.grade));
    setText(*this, "txtPower", gameTools::bigNumberConvert(p.power));
    setText(*this, "nodeMoney/txtNum", gameTools::bigNumberConvert(p.money));
    setText(*this, "nodeSoldier/txtNum", gameTools::bigNumberConvert(p.soldier));
    setText(*this, "nodeFood/txtNum", gameTools::bigNumberConvert(p.food));
    setText(*this, "nodeGold/txtNum", gameTools::bigNumberConvert(p.gold));
    // 5. the weekly VIP gift state; a reply after the bar closed changes nothing. One level-up
    // raises several refresh events at once: while a request is out it answers them all (the
    // server answers it after the pushes that raised them), so no second one is sent.
    if (weekGiftAsked_) return;
    weekGiftAsked_ = true;
    auto answered = [w = weak_from_this()](const MsgData& data) {
        auto self = std::static_pointer_cast<UIMainCityTop>(w.lock());
        if (!self) return;
        self->weekGiftAsked_ = false;
        const auto* reply = msgAs<sc_playerGET_VIP_WEEK_GIFT_INFO>(data);
        if (!self->isOpen() || !reply) return;
        setShown(*self, kWeekTip, showsWeekGiftTip(gameDataManager->getPlayerVipLv(), reply->vipgiftstate));
    };
    auto refused = [w = weak_from_this()](const MsgData& data) {
        if (auto self = std::static_pointer_cast<UIMainCityTop>(w.lock())) self->weekGiftAsked_ = false;
        ProtocolManager::failedFuncCommon(data);
    };
    if (gameTools::sendMsg(cs_playerGET_VIP_WEEK_GIFT_INFO(11), answered, refused) == 0) weekGiftAsked_ = false;
}

bool UIMainCityTop::showsWeekGiftTip(std::int32_t vipLv, const std::vector<std::int32_t>& vipgiftstate) {
    if (vipLv < 1 || static_cast<std::size_t>(vipLv) >= vipgiftstate.size()) return false;
    return vipgiftstate[static_cast<std::size_t>(vipLv)] == 0;
}

void UIMainCityTop::onClickTouxiang() {
    uiMgr->openUI("UIPlayerInfo", true);
}

void UIMainCityTop::onClickAddYuanbao() {
    uiMgr->openUI("UIRecharge", true);
}

}  // namespace game
