/*
 * Draws a boss's damage ranking from the data handed over at opening and asks the server for
 * nothing. The start method does all the work in one pass: it reads the boss and the rows from the
 * arguments, looks for the player's own row and the killer's row, then fills the summary, the list
 * and the kill line. The only later step is onAfterStart, which gives the list back its scrolling.
 */
#include "client/ui/alliance/UIAllianceActivityRank.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceActivityRank, .resName = "uiLianMengActivityRank", .scale = "nodeWindow");

namespace {
constexpr const char* kList = "nodeWindow/listRank";
}

// Expects the boss at position 0 and the vector of rows at position 1. The pointer form of
// any_cast gives null for a wrong type, so a missing or mistyped argument is logged and the window
// still opens, with whatever part it did get.
void UIAllianceActivityRank::start(const OpenArgs& args) {
    const auto* boss = args.size() > 0 ? std::any_cast<allianceBoss::BossRow>(&args[0]) : nullptr;
    const auto* ranks =
        args.size() > 1 ? std::any_cast<std::vector<p_alliance_activity_rank>>(&args[1]) : nullptr;
    if (!boss || !ranks) gameTools::logError("UIAllianceActivityRank: opened without a boss and its ranking");
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    // A copy, empty when the argument was missing, so the code below needs no null check. The own
    // and killer pointers point into it and are valid only while it stays unchanged.
    const std::vector<p_alliance_activity_rank> rows =
        ranks ? *ranks : std::vector<p_alliance_activity_rank>{};

    const std::int64_t self = gameDataManager->playerInfo.id;
    const p_alliance_activity_rank* own = nullptr;
    const p_alliance_activity_rank* killer = nullptr;
    // The first match wins in both searches, and one row can be both the player's and the
    // killer's. A player outside the ranking leaves own null, and text 94101 then stands in for
    // the damage, rank and score.
    for (const p_alliance_activity_rank& r : rows) {
        if (!own && r.id == self) own = &r;
        if (!killer && r.finished) killer = &r;
    }
    setText(*this, "nodeWindow/txtMyName", lang(14629) + gameDataManager->playerInfo.name);
    setText(*this, "nodeWindow/txtMyDamage", lang(14630) + (own ? std::to_string(own->damage) : lang(94101)));
    setText(*this, "nodeWindow/txtMyRank", lang(14631) + (own ? std::to_string(own->rank) : lang(94101)));
    setText(*this, "nodeWindow/txtMyScore", lang(14632) + (own ? std::to_string(own->score) : lang(94101)));

    if (auto* list = getCom<host::UIList>(kList)) {
        // No scrolling while the window pops open: onAfterStart turns it on.
        list->scrollable = false;
        list->clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const p_alliance_activity_rank& r = rows[i];
            host::UIListItem* item = list->addItem(i);
            if (!item || !item->go) continue;
            engine::GameObject& cell = *item->go;
            for (int place = 1; place <= 3; ++place)
                setCellShown(&cell, "imgRank" + std::to_string(place), r.rank == place);
            // The medals and the number overlap at place 3: rank 2 shows imgRank2 and no number,
            // rank 3 shows imgRank3 and "3", rank 4 shows no medal and "4".
            setCellShown(&cell, "txtRank", r.rank >= 3);
            setCellText(&cell, "txtRank", r.rank >= 3 ? std::to_string(r.rank) : std::string());
            setCellText(&cell, "txtName", r.name);
            setCellText(&cell, "txtDamage", allianceBoss::rankDamage(r.damage));
            setCellText(&cell, "txtScore", std::to_string(r.score));
        }
    }

    // A killed boss names its killer; without a row marked as the killer the line stays hidden
    // rather than naming nobody (logged).
    const bool killed = boss && boss->status == 2;
    if (killed && !killer)
        gameTools::logError("alliance boss ranking: a killed boss without its killer's row");
    // The boss's name and experience come from its config row. If the table has no such row, the
    // kill line is hidden as well.
    const config::Row* row = boss ? t_AllianceActivity[boss->info.id] : nullptr;
    setShown(*this, "nodeWindow/txtKill", killed && killer && row);
    if (killed && killer && row)
        setText(*this, "nodeWindow/txtKill",
                lang(14742, killer->name, lang(row->getInt("nameid")), row->getInt("exp")));
}

void UIAllianceActivityRank::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

}  // namespace game
