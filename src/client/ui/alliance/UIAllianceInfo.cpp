/*
 * Fills the alliance card from the p_alliance record passed in the open arguments: start wires the
 * closing and show draws the whole card in one pass. Nothing is asked from the server here, so the
 * card is a snapshot that stays as drawn until it closes. The limits beside the experience and the
 * member count come from the t_Alliance row of the record's level.
 */
#include "client/ui/alliance/UIAllianceInfo.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceInfo, .resName = "uiLianMengInfo", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengInfo", {{"txtColName", 13229}, {"txtColPosition", 30397}});

void UIAllianceInfo::start(const OpenArgs& args) {
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    // The pointer form of any_cast gives null on another type, so a wrong argument ends like a
    // missing one: a log entry and a card drawn from a default record, without an exception.
    const auto* a = args.empty() ? nullptr : std::any_cast<p_alliance>(&args.front());
    if (!a) gameTools::logError("alliance info card: opened without an alliance record");
    show(a ? *a : p_alliance{});
}

void UIAllianceInfo::show(const p_alliance& a) {
    // The row can be null for a level the table lacks; the two limits then print as 0 and the rest
    // of the card is unaffected.
    const config::Row* row = t_Alliance[a.level];
    setText(*this, "txtName", lang(14550, a.name, a.level));
    setText(*this, "txtExp", lang(14551, a.exp, row ? row->getInt("exp") : 0));
    setText(*this, "txtMoney", lang(14552, gameTools::bigNumberConvert_Item(a.money)));
    setText(*this, "txtPower", lang(14553, std::to_string(a.power)));
    setText(*this, "txtQQ", lang(14554, a.qq));
    setText(*this, "txtNotice", a.outnotice);
    setText(*this, "txtMembers", lang(14561, a.members.size(), row ? row->getInt("size") : 0));
    auto* list = getCom<host::UIList>("listMember");
    if (!list) return;
    list->clear();
    for (const p_alliance_member& m : a.members) {
        host::UIListItem* item = list->addItem(m);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        if (auto* name = getCom<engine::Text>("txtName", cell)) name->text = m.name;
        if (auto* position = getCom<engine::Text>("txtPosition", cell))
            position->text = allianceRules::positionName(m.position);
    }
}

}  // namespace game
