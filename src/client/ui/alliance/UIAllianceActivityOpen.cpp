/*
 * Lets the player open one boss, paying with alliance money or with gold. start shows the prices
 * and balances and binds both buttons to onOpen, which sends the request. On the answer the
 * alliance data is reloaded, and only when that is back does the window close and the list that
 * opened it ask for the statuses again.
 */
#include "client/ui/alliance/UIAllianceActivityOpen.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/alliance/allianceBossMsgs.h"
#include "client/ui/alliance/UIAllianceActivityList.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceActivityOpen, .resName = "uiLianMengActivityOpen",
                 .uiLayerType = UILayerType::Dialog, .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiLianMengActivityOpen", {{"nodeWindow/nodeMoney/btnOpen/txtName", 35280},
                                              {"nodeWindow/nodeGold/btnOpen/txtName", 35280}});

void UIAllianceActivityOpen::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null instead of throwing when an argument has another
    // type; the window then has no parent, or id 0.
    const auto* parent = args.size() > 0 ? std::any_cast<std::weak_ptr<UIBase>>(&args[0]) : nullptr;
    const auto* id = args.size() > 1 ? std::any_cast<std::int32_t>(&args[1]) : nullptr;
    parent_ = parent ? *parent : std::weak_ptr<UIBase>();
    activityID_ = id ? *id : 0;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    const config::Row* row = t_AllianceActivity[activityID_];
    // The close button and the ClearAlliance handler are bound by now, so the window can still be
    // closed; the two open buttons stay without a handler.
    if (!row) {
        gameTools::logError("UIAllianceActivityOpen: no boss " + std::to_string(activityID_));
        return;
    }
    setText(*this, "nodeWindow/txtTitle", lang(14618, lang(row->getInt("nameid"))));
    setText(*this, "nodeWindow/nodeMoney/txtPrice", lang(14619, row->getInt("costMoney")));
    setText(*this, "nodeWindow/nodeMoney/txtOwn", lang(14620, allianceData->info.money));
    setText(*this, "nodeWindow/nodeGold/txtPrice", lang(14621, row->getInt("costYuanbao")));
    setText(*this, "nodeWindow/nodeGold/txtOwn", lang(14622, gameDataManager->getGold()));
    addClickByPath("nodeWindow/nodeMoney/btnOpen", [this](engine::GameObject&) { onOpen(0); });
    addClickByPath("nodeWindow/nodeGold/btnOpen", [this](engine::GameObject&) { onOpen(1); });
}

// openType is 0 for money and 1 for gold, and also picks the message shown on the answer.
void UIAllianceActivityOpen::onOpen(std::int16_t openType) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceActivityOpen(13, activityID_, openType), [weak, openType](const MsgData&) {
        alert(lang(openType == 0 ? 14625 : 14628));
        allianceData->reload([weak](const sc_AllianceInfo&) {
            // Holding self through the block keeps the window alive while it closes itself. The
            // cast of the parent below relies on the opener being the list window.
            auto self = std::static_pointer_cast<UIAllianceActivityOpen>(weak.lock());
            if (!self || !self->isOpen()) return;
            auto parent = std::static_pointer_cast<UIAllianceActivityList>(self->parent_.lock());
            self->closeSelf();
            if (parent && parent->isOpen()) parent->reload();
            eventMgr->broadcastEvent(EventType::RefreshAlliance);
        });
    });
}

}  // namespace game
