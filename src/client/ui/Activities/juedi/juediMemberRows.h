#pragma once
// What the contest's server windows share: a member row (rank cell, name and score in the member
// colour, an eliminated member's score as "0(score)"), the player card of a member of a server,
// the own window's standing colour and the lines of the newest server-log entry.

#include "client/message/juedi/juediMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::juediMemberRows {

// Rank cell, name and score of a member, in the member colour. `scoreAlone` writes an eliminated
// member's score as "0" (the own window's self row) instead of "0(score)".
void drawMember(engine::GameObject* cell, const p_juedi_player& p, bool scoreAlone);
// Fills the list at `listPath` with one row a member, in order; a row's info button opens the
// member's card of `serverID` while the row is shown and is unbound when it hides.
void fillMembers(UIBase& window, std::string_view listPath, const std::vector<p_juedi_player>& players,
                 std::int32_t serverID);
// Asks for the card of a player of a server (1800/47) and opens it without its block and report
// buttons; a refusal opens nothing.
void openPlayerCard(std::int64_t playerID, std::int32_t serverID);
// The standing in green when safe, in red otherwise.
std::string getSelfRankWithColor(bool isSafe, std::int64_t rank);

// The name and text lines of the newest entry of the contest's server log; both empty without one.
struct LogLines {
    std::string name, text;
};
LogLines newestLog();

}  // namespace game::juediMemberRows
