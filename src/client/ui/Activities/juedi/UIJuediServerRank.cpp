/*
 * Keeps a copy of the server ranking reply and draws from it the list, filtered by the query, and
 * the pinned row of the own server. Both use the same painter and the same positions, counted from
 * 1 in reply order. The own server is known from the reply itself, which carries its area number
 * beside the list. Start fills everything once; afterwards a query rebuilds the list and the gated
 * ticker rewrites the countdown until onClear stops it.
 */
#include "client/ui/Activities/juedi/UIJuediServerRank.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/juediRankRows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIJuediServerRank, .resName = "uiJuediServerRank");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIJuediServerRank";

// The colour follows the position alone, so the pinned row looks the same as that server's row in
// the list.
void drawServerRow(engine::GameObject* cell, std::int64_t position, const p_serverrank_server& s) {
    juediRankRows::drawRankCell(cell, position, getJuediRankColor(position, std::to_string(position)));
    setTextIn(cell, "txtServer", getJuediRankColor(position, lang(15413, s.areaid)));
    setTextIn(cell, "txtScore", getJuediRankColor(position, std::to_string(s.value)));
}
}  // namespace

void UIJuediServerRank::start(const OpenArgs& args) {
    // Anything but the exact reply type gives null here, and the window opens on an empty list
    // with a blank own row.
    const auto* data = args.empty() ? nullptr : std::any_cast<sc_Activity_ServerServerRankList>(&args[0]);
    rankData_ = data ? *data : sc_Activity_ServerServerRankList{};
    setText(*this, "nodeWindow/txtTitle", lang(17950));
    setText(*this, "nodeWindow/btnQuery/txt", lang(17934));
    setText(*this, "nodeWindow/txtRankTitle", lang(13228));
    setText(*this, "nodeWindow/txtServerTitle", lang(17935));
    setText(*this, "nodeWindow/txtScoreTitle", lang(17936));
    setText(*this, "nodeWindow/txtRound", juediWindows::roundLine(false));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnQuery", [this](engine::GameObject&) {
        auto* input = getCom<engine::InputField>("nodeWindow/input");
        fill(input ? input->text() : std::string());
    });
    fill("");

    engine::GameObject* self = node(*this, "nodeWindow/nodeSelf");
    const std::vector<p_serverrank_server>& list = rankData_.serverList;
    // 0 means the own server is not in the list; otherwise this is its position, one above its
    // index, and the search stops at the first match.
    std::size_t own = 0;
    for (std::size_t i = 0; i < list.size() && !own; ++i)
        if (std::to_string(list[i].areaid) == std::to_string(rankData_.areaid)) own = i + 1;
    if (own) {
        drawServerRow(self, static_cast<std::int64_t>(own), list[own - 1]);
    } else {
        // Every cell is emptied, so a row drawn by an earlier start cannot stay behind.
        juediRankRows::blankRankCell(self);
        for (const char* cell : {"txtServer", "txtScore"}) setTextIn(self, cell, "");
    }

    // The ticker survives a repeated start without a clear between; only the gate below is set
    // back.
    if (!isTicking())
        startTick([this] {
            if (gate_.due()) setText(*this, "nodeWindow/txtCountdown", juediWindows::roundCountdown());
        });
    gate_.reset();
    gate_.due();
    setText(*this, "nodeWindow/txtCountdown", juediWindows::roundCountdown());
}

void UIJuediServerRank::onClear() {
    stopTick();
}

// Clears before adding, so each query replaces the last result, and an unfiltered list comes from
// the empty query start passes. The keys are area numbers in list order, which lets a returned
// position index serverList after subtracting 1.
void UIJuediServerRank::fill(const std::string& query) {
    auto* list = getCom<host::UIList>("nodeWindow/list");
    if (!list) return;
    list->clear();
    std::vector<std::int64_t> keys;
    for (const p_serverrank_server& s : rankData_.serverList) keys.push_back(s.areaid);
    for (std::size_t position : juediRankRows::matching(query, keys)) {
        host::UIListItem* item = list->addItem(position);
        if (item && item->go.alive())
            drawServerRow(item->go.get(), static_cast<std::int64_t>(position),
                          rankData_.serverList[position - 1]);
    }
}

}  // namespace game
