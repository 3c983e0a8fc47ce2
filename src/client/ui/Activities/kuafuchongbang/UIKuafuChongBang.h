#pragma once
// The cross-server rank rush (registry key UIKuafuChongBang): the two racing servers face to face
// with the winner once settled, the tips line and its countdown, the own row and the top players,
// the detail panel with the rules, dates and the personal and server award tiers where awards are
// claimed, the full ranking panel, the last line of the activity's chat and, for 1202 while it
// runs, the way into the cross-server arena.
//
// Opened by the contest list once the rank info (sub 39) has arrived, with KuafuChongBangArgs. The
// opening and every redraw of a race of two servers ask for the rank info again; its reply only
// replaces the rank info held, which the next redraw, claim or button uses. A redraw (at the
// opening, on the step push's RefreshKuaFuActivity and after a claim) draws at once on the rank
// info held and ends by asking for the award tiers.

#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/Activities/kuafuchongbang/kuafuTiers.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct p_rank_activity;

struct KuafuChongBangArgs {
    std::int32_t sid = 0;
    sc_Activity_ServerRankInfo data;
};

class UIKuafuChongBang final : public UIBase {
public:
    static constexpr std::string_view kKey = "UIKuafuChongBang";

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Draws everything from the rank info held.
    void redraw();
    const sc_Activity_ServerRankInfo& rankInfo() const { return info_; }
    const std::optional<sc_Activity_ServerRankAwardList>& tiers() const { return tiers_; }
    int tabIndex() const { return tabIndex_; }

private:
    const p_rank_activity* entry() const;
    std::int16_t activityState() const;
    // The winner of the first two servers: the first when its area is `winareaid`, else the second.
    const p_serverrank_server& winner() const;
    void drawOwnRow(const std::string& rank);
    // Asks for the rank info; the reply replaces the one held, without a redraw.
    void askRankInfo();
    void drawSides();
    // The sides slide in from 360 units outwards, the VS mark pulses, then the winner marks grow
    // in from twice their size; until then they are invisible.
    void playFaceToFace();
    void drawTips();
    void askTiers(bool openDetail);
    void openDetail();
    void drawTab(int index);
    void claim();
    void showClaimResult(const sc_Activity_ServerRankAwardGet& reply);
    void openRanking();
    void showRanking(const sc_Activity_ServerPlayerRankList& reply);
    void openCard(const p_serverrank_player& player);
    void drawChatLine();
    void enterArena();
    void onUpdate();
    void writeCountdowns();

    std::int32_t sid_ = 0;
    sc_Activity_ServerRankInfo info_;
    std::optional<sc_Activity_ServerRankAwardList> tiers_;
    std::string scoreName_, scoreName2_;
    int tabIndex_ = 0;
    kuafuTiers::TierBlocks tierBlocks_;
    std::vector<UIBoxPtr> resultBoxes_;
    juediWindows::OncePerSecond gate_;
    engine::Vec3 leftHome_, rightHome_;  // the sides' places in the prefab
};

}  // namespace game
