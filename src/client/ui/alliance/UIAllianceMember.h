#pragma once
// The member list: every member with position, power, office, contribution, time since the last
// login, today's build and the week's hero-hall score, in one of four orders (from the largest
// key down). Any member but the leader leaves from here; a deputy or the leader opens the
// position change for a member of lower position. Opened without arguments; starts at order 1.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

namespace game {

class UIAllianceMember final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void reload();
    void onClickQuit();
    void onClickChange(const p_alliance_member& member);
    void onClickSwitchSort();
    void onClickSortBy(int order);
    int order() const { return order_; }

private:
    int order_ = 1;
};

}  // namespace game
