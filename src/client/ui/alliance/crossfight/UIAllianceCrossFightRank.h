#pragma once
// The member ranking of one meeting: tab 0 the winning alliance's players, tab 1 the losing one's,
// each in the order the server ranks them, with their wins and damage. A snapshot of the ranking
// reply it is opened with (sc_AllianceFightRank); tabs rebuild from it and send nothing.

#include "client/message/alliance/allianceFightMsgs.h"
#include "client/ui/UIBase.h"

namespace host {
struct UIListItem;
}

namespace game {

class UIAllianceCrossFightRank final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // index 0 the winners, 1 the losers; any other index empties the list.
    void onSelect(int index);
    void onItemShow(host::UIListItem& item);

private:
    sc_AllianceFightRank data_;
    const std::vector<p_alliancefight_rank_item>* rows_ = nullptr;  // the selected tab's items
};

}  // namespace game
