/*
 * Takes a copy of the arena log and lists indexes into it, so each shown row looks its entry up in
 * the copy and cannot shift if the model's log changes. The row drawing is shared with the other
 * arena log and hands back the challenge button, which is then hidden, greyed and wired here by
 * the contest's own rules. A tap checks those rules again before it opens the arena, since the
 * round may have ended after the row was drawn.
 */
#include "client/ui/Activities/juedi/UIJuediYamenFightLog.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/juedi/juediData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/yamen/yamenLogRow.h"
#include "platform/host/UIList.h"

#include <any>

namespace game {

GAME_REGISTER_UI(UIJuediYamenFightLog, .resName = "uiJuediYamenFightLog");

namespace {
constexpr const char* kKey = "UIJuediYamenFightLog";
constexpr const char* kList = "nodeWindow/list";
}  // namespace

void UIJuediYamenFightLog::start(const OpenArgs&) {
    rechargeWidgets::setText(*this, "nodeWindow/btnClose/txt", lang(30309));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    logs_ = juediData->yamenData.logs;
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    const std::weak_ptr<const void> owner = weak_from_this();
    list->setProxy(owner, "onItemShow",
                   [this](host::UIListItem& item, const std::any&) { onItemShow(item); });
    list->setProxy(owner, "onItemHide",
                   [this](host::UIListItem& item, const std::any&) { onItemHide(item); });
    list->clear();
    // The row data is a std::size_t, and onItemShow casts to exactly that type; another integer
    // type would give null and leave the row undrawn.
    for (std::size_t i = 0; i < logs_.size(); ++i) list->addItem(i);
}

void UIJuediYamenFightLog::onItemShow(host::UIListItem& item) {
    const auto* index = std::any_cast<std::size_t>(&item.data);
    if (!index || *index >= logs_.size()) return;
    const YamenLog& row = logs_[*index];
    engine::GameObject* button = yamenLogRow::draw(item.go.get(), row);
    // No button came back for this row, so there is nothing to grey or wire.
    if (!button) return;
    // Only a player who takes part may challenge; outside the round the button is grey.
    if (juediData->qualified == 0) button->setActive(false);
    const bool locked = juediData->qualified == 0 || juediData->isRoundEnd() || JuediData::isRoundNotStart();
    setButtonGray(button, locked);
    // The entry is captured by value, so the handler does not depend on logs_, which the next
    // start overwrites.
    addClick(button, [row](engine::GameObject&) { onClickFight(row); });
}

void UIJuediYamenFightLog::onItemHide(host::UIListItem& item) {
    // The button is found again by name because no pointer to it is kept from the drawing.
    if (item.go.alive()) removeClick(item.go->find("btnTiaozhan"));
}

void UIJuediYamenFightLog::onClickFight(const YamenLog& target) {
    if (checkJuediRoundEnd()) return;
    const JuediData& m = *juediData;
    if (m.qualified == 0) return alert(lang(17909));
    if (JuediData::isRoundNotStart()) return alert(lang(17910));
    if (!m.isFightOver) return alert("已有门客战斗中");
    // The attacker of the logged fight becomes the target of the new challenge.
    juediData->openYamen(JuediYamenParam{.hideMain = true,
                                         .fromFight = true,
                                         .serverID = target.attackServerId,
                                         .playerID = target.attackPlayerId});
}

}  // namespace game
