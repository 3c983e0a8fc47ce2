/*
 * Draws contest member rows into host lists and supplies short texts for the server windows.
 * fillMembers sets the show and hide handlers and then adds the players; a shown row goes through
 * drawMember and gets a click that leads to openPlayerCard. The handlers hold the window weakly
 * and do nothing once it is closed.
 */
#include "client/ui/Activities/juedi/juediMemberRows.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/juedi/juediData.h"
#include "client/ui/Activities/juedi/juediRankRows.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

namespace game::juediMemberRows {

void drawMember(engine::GameObject* cell, const p_juedi_player& p, bool scoreAlone) {
    auto paint = [&p](const std::string& text) { return getJuediMemberColor(p.rank, text, p.eliminate); };
    juediRankRows::drawRankCell(cell, p.rank, paint(std::to_string(p.rank)));
    rechargeWidgets::setTextIn(cell, "txtName", paint(p.name));
    const std::string score = std::to_string(p.score);
    std::string shown = score;
    // An eliminated member with score 120 reads "0(120)", or just "0" with scoreAlone; other
    // members keep the plain number.
    if (p.eliminate) shown = scoreAlone ? "0" : "0(" + score + ")";
    rechargeWidgets::setTextIn(cell, "txtScore", paint(shown));
}

void fillMembers(UIBase& window, std::string_view listPath, const std::vector<p_juedi_player>& players,
                 std::int32_t serverID) {
    auto* list = window.getCom<host::UIList>(listPath);
    if (!list) return;
    std::weak_ptr<UIBase> weak = window.weak_from_this();
    // Both handlers are in place before the first addItem below, so no row can be shown without
    // them.
    list->setProxy(weak, "onItemShow", [weak, serverID](host::UIListItem& item, const std::any& row) {
        auto w = weak.lock();
        const auto* p = std::any_cast<p_juedi_player>(&row);
        if (!w || !w->isOpen() || !p || !item.go) return;
        drawMember(item.go.get(), *p, false);
        if (engine::GameObject* info = item.go->find("btnInfo"))
            w->addClick(info,
                        [id = p->playerID, serverID](engine::GameObject&) { openPlayerCard(id, serverID); });
    });
    list->setProxy(weak, "onItemHide", [weak](host::UIListItem& item, const std::any&) {
        auto w = weak.lock();
        if (w && w->isOpen() && item.go)
            if (engine::GameObject* info = item.go->find("btnInfo")) w->removeClick(info);
    });
    list->clear();
    for (const p_juedi_player& p : players) list->addItem(p);
}

void openPlayerCard(std::int64_t playerID, std::int32_t serverID) {
    UIHuodongPlayerInfo::openPlayerCard(playerID, serverID);
}

std::string getSelfRankWithColor(bool isSafe, std::int64_t rank) {
    return stringFormat(isSafe ? "<color=#85cd69>%s</color>" : "<color=#ff4b4b>%s</color>", rank);
}

LogLines newestLog() {
    const std::vector<YamenLog>& logs = juediData->yamenData.logs;
    if (logs.empty()) return {};
    // The front entry counts as the newest, so the log has to be kept newest first.
    const YamenLog& row = logs.front();
    const config::Row* menke = t_menke[row.attackMenKeSid];
    // A sid without a table row leaves the retainer's name empty, and the line is still built.
    const std::string retainer = menke ? lang(menke->getInt("nameid")) : std::string();
    return {row.attackPlayerName,
            lang(row.killAll ? 30324 : 30325, retainer, row.defPlayerName, row.killCount)};
}

}  // namespace game::juediMemberRows
