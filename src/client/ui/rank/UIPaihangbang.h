#pragma once
// The server rankings: three tabs (1 power, 2 stage, 3 intimacy), each drawn from the last reply
// of its own request (block 1400, command 1, rank kind selectedTab - 1); the player's own rank,
// value, name and office; worship once a day a ranking, which turns the button into the
// worshipped mark on that tab and opens the worship popup. A row's name opens that player's card.
//
// Open argument: the power ranking's reply (sc_Rank_GetRank). The window scales in over 0.25 s
// and then lets the chooser's gates listen again; closing scales it out and the chooser's doors
// shut. A stage row whose value names no stage wave shows an empty chapter (logged).

#include "client/message/rank/rankMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace host {
struct UIListItem;
}

namespace game {

class UIPaihangbang final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    void onShiliClicked();
    void onGuanqiaClicked();
    void onQinmiduClicked();
    void mobaiClicked();
    void onCloseClicked();
    void setDataAndRefresh(const sc_Rank_GetRank& data, int tab);
    void refresh();
    void listShow(host::UIListItem& item);
    void onListItemClicked(std::int64_t playerId);

    int selectedTab = 1;
    std::vector<p_rank> shiliiData, guanqiaData, qinmiduData;
    std::int32_t shiliRank = -1, guanqiaRank = -1, qinmiduRank = -1;
    bool shiliCan = false, guanqiaCan = false, qinmiduCan = false;

private:
    void requestTab(int tab);
    std::vector<p_rank>& tabData(int tab);
    std::int32_t& tabRank(int tab);
    bool& tabCan(int tab);
    bool closing_ = false;
};

// The chapter name of a stage wave; "" (logged) when the wave or its chapter has no row.
std::string stageChapterName(std::int64_t guanQiaSid);

}  // namespace game
