/*
 * Draws the rank window once, in start: the reply is copied out of the opening arguments, the
 * captions are written from that copy, and the list is rebuilt with drawRow filling one cell per
 * record. A row's place is its position in the reply, so the server's order is shown as it arrives
 * and nothing is sorted here. Without the list the captions are still written.
 */
#include "client/ui/trade/UITradeRankPanel.h"

#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UITradeRankPanel, .resName = "uiTradeRankPanel", .uiLayerType = UILayerType::Popup,
                 .singleton = false, .scale = "nodeWindow");

void UITradeRankPanel::start(const OpenArgs& args) {
    // If the first argument holds no such reply, data keeps its default values and the window is
    // drawn from those.
    if (const auto* reply = popupArgs::at<sc_TradeGET_TOP_RANK>(args, 0)) data = *reply;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    if (engine::GameObject* w = getObj("nodeWindow")) w->setScale(engine::Vec3::zero());
    // The headless list has no scrolling to hold back while the window pops in.
    auto* list = getCom<host::UIList>("nodeWindow/list");
    setText(*this, "nodeWindow/txtTitle", lang(30034));
    setText(*this, "nodeWindow/txtMyName", lang(30035, gameDataManager->getPlayerNickName()));
    setText(*this, "nodeWindow/txtMyRank", lang(30036, std::to_string(data.myRank)));
    setText(*this, "nodeWindow/txtMyScore", lang(30037, std::to_string(data.myScore)));
    if (!list) return;
    list->clear();
    // Counted from 1 and raised for each record, even when its cell has no object, so a later row
    // keeps its true place.
    int rank = 0;
    for (const p_trade& record : data.trade) {
        ++rank;
        host::UIListItem* cell = list->addItem(rank);
        if (cell && cell->go) drawRow(*cell->go, rank, record);
    }
}

void UITradeRankPanel::drawRow(engine::GameObject& row, int rank, const p_trade& record) {
    auto text = [&](const char* path, const std::string& s) {
        if (auto* t = getCom<engine::Text>(path, &row)) t->text = s;
    };
    const bool medal = rank <= 3;
    text("txtRank", medal ? "" : std::to_string(rank));
    if (engine::GameObject* img = row.find("imgRank")) {
        img->setActive(medal);
        if (medal) {
            // Place 2 gives the sprite com_paihang002; the number text is left empty for a medal
            // so that the two do not overlap.
            const std::string sprite = "com_paihang00" + std::to_string(rank);
            if (auto* i = img->getComponent<engine::Image>()) i->sprite = sprite;
            loadSprite("atlas_common", sprite);
        }
    }
    const std::string score = std::to_string(record.tradeScore);
    if (medal) {
        const std::int64_t format = 30134 + rank;  // 30135, 30136, 30137
        text("txtName", lang(format, record.playerName));
        text("txtScore", lang(format, score));
    } else {
        text("txtName", record.playerName);
        text("txtScore", score);
    }
}

}  // namespace game
