/*
 * Changes the position of one member or expels them. The member's record comes in with the opening
 * arguments and is kept in member_; the room for deputies and elites comes from the alliance model
 * and the config row of its level. All four buttons end in onChange with a position code: 2 for
 * deputy, 1 for elite, 0 for member and -1 for expulsion. After the server's reply the model
 * reloads, the window closes and the other windows are told.
 */
#include "client/ui/alliance/UIAllianceChange.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceChange, .resName = "uiLianMengChange", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengChange", {{"btnMember/txtName", 14786}, {"btnExpel/txtName", 14787}});

void UIAllianceChange::start(const OpenArgs& args) {
    // Reset first, so that an opening without a member record does not act on the one from before.
    member_ = {};
    if (!args.empty())
        if (const auto* m = std::any_cast<p_alliance_member>(&args.front())) member_ = *m;
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnDeputy", [this](engine::GameObject&) { onChange(2, lang(14638)); });
    addClickByPath("btnElite", [this](engine::GameObject&) { onChange(1, lang(14639)); });
    addClickByPath("btnMember", [this](engine::GameObject&) { onChange(0, lang(14640)); });
    // Expulsion is the one action that asks first. The popup can outlast this window, so the
    // answer counts only while the window is still open.
    addClickByPath("btnExpel", [this](engine::GameObject&) {
        auto weak = std::weak_ptr<UIBase>(weak_from_this());
        uiPopupTwoButtons::show(lang(14641), [weak](const std::any&, const std::any&) {
            if (auto s = std::static_pointer_cast<UIAllianceChange>(weak.lock()); s && s->isOpen())
                s->onChange(-1, lang(14642));
        });
    });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    reload();
}

// Sends nothing: it draws the buttons from member_ and the model as they stand. A level without a
// config row gives room for 0 deputies and 0 elites, which greys both of those buttons.
void UIAllianceChange::reload() {
    const AllianceData& d = allianceData.get();
    const config::Row* row = t_Alliance[d.info.level];
    const std::int64_t vice = row ? row->getInt("vicesize") : 0;
    const std::int64_t elite = row ? row->getInt("elitesize") : 0;
    setText(*this, "txtName", member_.name);
    setText(*this, "btnDeputy/txtName", lang(14643, d.count_deputy, vice));
    setText(*this, "btnElite/txtName", lang(14644, d.count_elite, elite));
    // Grey when the member already holds the position or it is full. With vicesize 2 and one
    // deputy, an elite can be promoted (1 < 2); with two deputies the button is grey for everyone.
    setButtonGray(getObj("btnDeputy"), !(member_.position != 2 && d.count_deputy < vice));
    setButtonGray(getObj("btnElite"), !(member_.position != 1 && d.count_elite < elite));
    setButtonGray(getObj("btnMember"), member_.position == 0);
    setButtonGray(getObj("btnExpel"), false);
    setShown(*this, "btnDeputy/imgCurrent", member_.position == 2);
    setShown(*this, "btnElite/imgCurrent", member_.position == 1);
    setShown(*this, "btnMember/imgCurrent", member_.position == 0);
}

// Sends the position code and keeps the toast for the end. The player's own id is turned away
// first with an alert, which covers all four buttons because they all come through here.
void UIAllianceChange::onChange(std::int32_t position, const std::string& toast) {
    if (std::to_string(member_.id) == std::to_string(gameDataManager->getId())) {
        alert(lang(30730));
        return;
    }
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceReposition(8, member_.id, position, ""),
                       [weak, position, toast](const MsgData&) {
                           if (auto s = std::static_pointer_cast<UIAllianceChange>(weak.lock()))
                               s->member_.position = position;
                           // The toast and RefreshAlliance wait for the reloaded model, so that
                           // listeners count deputies and elites by the new positions. Both still
                           // happen if the player has closed the window meanwhile.
                           allianceData->reload([weak, toast](const sc_AllianceInfo&) {
                               if (auto s = weak.lock(); s && s->isOpen()) s->closeSelf();
                               eventMgr->broadcastEvent(EventType::RefreshAlliance);
                               alert(toast);
                           });
                       });
}

}  // namespace game
