#pragma once
// The palace: one building for each visible title, in the titles' order, each opening its hall
// after the hall's info reply, and the popularity rank panel with the player's own line.

#include "client/message/palace/palaceMsgs.h"
#include "client/ui/UIBase.h"

namespace game::config {
class Row;
}

namespace game {

class UIPalaceMain final : public UIBase {
public:
    static constexpr int kBuildings = 17;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Building i stands for the row: asks for the hall and opens it with the reply.
    void onClick(int i, std::int64_t palaceSid);
    void onClickRank();
    void onClickCloseRank();
    void showRank(const sc_GET_POPULARITY_RANK& rank);

    // Both palace windows close the main-line task panel as they start.
    static void closeMainLineTasks();
    // The colour of a rank row's texts by place.
    static const char* rowColour(int place);

private:
    void onItemShow(engine::GameObject& item, int place, const p_palace_rank& data);
};

}  // namespace game
