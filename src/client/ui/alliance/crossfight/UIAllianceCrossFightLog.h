#pragma once
// The war's fight log: the meetings of the log reply, newest first, each with its winner, its
// loser, the winner's power, its time and a replay button. A snapshot of its open argument; it
// sends nothing to refresh itself and has no close control: the hub's log button closes it, and
// the hub closes it when it closes itself.
//
// Open argument: std::vector<p_alliancefight_log>, the log reply's meetings.

#include "client/message/alliance/allianceFightMsgs.h"
#include "client/ui/UIBase.h"

#include <vector>

namespace host {
struct UIListItem;
}

namespace game {

class UIAllianceCrossFightLog final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onItemShow(host::UIListItem& item);
    void onItemHide(host::UIListItem& item);
    // The replay of the row's meeting, for its winner.
    void onClickReview(const p_alliancefight_log& info);

    const std::vector<p_alliancefight_log>& logs() const { return logs_; }

private:
    std::vector<p_alliancefight_log> logs_;  // newest first
};

}  // namespace game
