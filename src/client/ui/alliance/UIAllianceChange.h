#pragma once
// The position change of one member, from the member list: deputy, elite, member or expel, each
// enabled by the alliance level's room and the member's present position. Opened with the
// member's record; does not follow model changes while open.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

namespace game {

class UIAllianceChange final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void reload();
    // Sends the change (an empty password; only the leader transfer carries one).
    void onChange(std::int32_t position, const std::string& toast);

private:
    p_alliance_member member_;
};

}  // namespace game
