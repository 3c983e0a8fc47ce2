#pragma once
// The trade rank, drawn once from the rank reply that opened it: the leaders with their points,
// medals for the first three, and the player's own name, place and points.

#include "client/message/trade/tradeMsgs.h"
#include "client/ui/UIBase.h"

namespace game {

class UITradeRankPanel final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    sc_TradeGET_TOP_RANK data;

private:
    void drawRow(engine::GameObject& row, int rank, const p_trade& record);
};

}  // namespace game
