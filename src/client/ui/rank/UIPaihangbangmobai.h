#pragma once
// The worship popup: the worshipped official (name, office, head, costume), a speech bubble and
// the award of the worship. The award sequence: the bubble shows after 0.5 s, the icon and amount
// 1.3 s later with one award toast (experience after a cross-server worship, gold otherwise), and
// 0.5 s after that the popup may be closed by a tap on its backdrop and the level-up check runs.
//
// Open arguments: sc_Rank_Worship, and bool isKuafu (true when opened by the cross-server
// rankings). An outfit sid that names no item shows the grade's official image (logged).

#include "client/message/rank/rankMsgs.h"
#include "client/ui/UIBase.h"

namespace game {

class UIPaihangbangmobai final : public UIBase {
public:
    static constexpr double kBubbleDelay = 0.5;
    static constexpr double kAwardDelay = 1.3;
    static constexpr double kCloseDelay = 0.5;

    void start(const OpenArgs& args) override;
    void onCloseClicked();

    sc_Rank_Worship data;
    bool isKuafu = false;
    bool isAnimating = false;

private:
    void animate(std::int32_t gold);
    std::string bodyImage() const;
};

}  // namespace game
