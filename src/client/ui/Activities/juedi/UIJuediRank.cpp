/*
 * Copies the ranking reply out of the open arguments and draws both the list rows and the pinned
 * own row from that copy, through one row painter. Positions count from 1 in reply order, so a
 * position always reads the copy at position - 1. A query rebuilds the list alone and leaves the
 * own row as start drew it. The countdown is separate: a ticker asks a gate whether to rewrite it,
 * and clearing the window stops the ticker, whose callback holds a raw pointer to the window.
 */
#include "client/ui/Activities/juedi/UIJuediRank.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/Activities/juedi/juediRankRows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIJuediRank, .resName = "uiJuediRank");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIJuediRank";

// One row's cells: rank, name, server, score, each in the row's colour.
void drawRow(engine::GameObject* cell, std::int64_t position, const p_serverrank_player& p, bool scoreAlone) {
    auto paint = [&](const std::string& text) {
        return getJuediRankPersonalColor(position, text, p.iseliminate);
    };
    juediRankRows::drawRankCell(cell, position, paint(std::to_string(position)));
    setTextIn(cell, "txtName", paint(p.name));
    setTextIn(cell, "txtServer", paint(lang(15413, p.areaid)));
    const std::string value = std::to_string(p.value);
    // An eliminated player's list row shows zero with the value in brackets, so 350 becomes
    // 0(350); the own row passes scoreAlone and shows 350.
    setTextIn(cell, "txtScore", paint(p.iseliminate && !scoreAlone ? "0(" + value + ")" : value));
}
}  // namespace

std::string UIJuediRank::getKuafuChongbangCountdownDesc(int state, double tick) {
    // The shared formatter takes an activity record, so a temporary one is filled with just the
    // state, narrowed to 16 bits, and the countdown.
    p_rank_activity e;
    e.curState = static_cast<std::int16_t>(state);
    e.countdown = tick;
    return juediWindows::activityCountdown(&e);
}

void UIJuediRank::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a missing
    // or mistyped argument opens an empty ranking.
    const auto* data = args.empty() ? nullptr : std::any_cast<sc_Activity_ServerPlayerRankList>(&args[0]);
    rankData_ = data ? *data : sc_Activity_ServerPlayerRankList{};
    setText(*this, "nodeWindow/txtTitle", lang(17933));
    setText(*this, "nodeWindow/btnQuery/txt", lang(17934));
    setText(*this, "nodeWindow/txtRankTitle", lang(13228));
    setText(*this, "nodeWindow/txtNameTitle", lang(13229));
    setText(*this, "nodeWindow/txtServerTitle", lang(17935));
    setText(*this, "nodeWindow/txtScoreTitle", lang(17936));
    setText(*this, "nodeWindow/txtRound", juediWindows::roundLine(true));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnQuery", [this](engine::GameObject&) { onClickQuery(); });
    fill("");

    engine::GameObject* self = node(*this, "nodeWindow/nodeSelf");
    const std::string me = std::to_string(gameDataManager->getId());
    const std::vector<p_serverrank_player>& list = rankData_.playerList;
    // Holds a position from 1, with 0 for not found, and the first match ends the loop: a match at
    // index 4 gives 5 and reads list[4].
    std::size_t mine = 0;
    for (std::size_t i = 0; i < list.size() && !mine; ++i)
        if (std::to_string(list[i].id) == me) mine = i + 1;
    if (mine) {
        drawRow(self, static_cast<std::int64_t>(mine), list[mine - 1], true);
    } else {
        juediRankRows::blankRankCell(self);
        for (const char* cell : {"txtName", "txtServer", "txtScore"}) setTextIn(self, cell, "");
    }

    // A start that finds the ticker still running keeps it, so two never run side by side.
    if (!isTicking())
        startTick([this] {
            if (gate_.due()) writeCountdown();
        });
    // The gate restarts with the opening and is asked once here, because the first text is written
    // directly below and not by the ticker.
    gate_.reset();
    gate_.due();
    writeCountdown();
}

void UIJuediRank::onClear() {
    stopTick();
}

void UIJuediRank::writeCountdown() {
    std::string line = juediWindows::roundCountdown();
    // From here on the text comes from the contest's activity entry, looked up afresh at each
    // write; without an entry the line is emptied.
    if (juediWindows::pastLastRound(1)) {
        const p_rank_activity* e = activityStore->getKuaFuSimpleDataById(juedi::kActivityId);
        line = e ? getKuafuChongbangCountdownDesc(e->curState, e->countdown) : std::string();
    }
    setText(*this, "nodeWindow/txtCountdown", line);
}

void UIJuediRank::fill(const std::string& query) {
    auto* list = getCom<host::UIList>("nodeWindow/list");
    if (!list) return;
    list->clear();
    std::vector<std::int64_t> keys;
    for (const p_serverrank_player& p : rankData_.playerList) keys.push_back(p.id);
    // The keys stand in list order, so a match keeps its place in the full ranking: a hit at
    // position 12 is drawn as 12 and reads playerList[11].
    for (std::size_t position : juediRankRows::matching(query, keys)) {
        host::UIListItem* item = list->addItem(position);
        if (item && item->go.alive())
            drawRow(item->go.get(), static_cast<std::int64_t>(position), rankData_.playerList[position - 1],
                    false);
    }
}

void UIJuediRank::onClickQuery() {
    auto* input = getCom<engine::InputField>("nodeWindow/input");
    fill(input ? input->text() : std::string());
}

}  // namespace game
