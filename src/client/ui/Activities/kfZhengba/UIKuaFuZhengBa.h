#pragma once
// The server war window: the leading servers and players of one cross-server war, the own server
// and standing, two tip lines and a countdown that follow the activity's state, the activity
// chat's latest line and, for war 1302 while it runs, the way into the cross-server arena. Over
// it: the description panel (dates, rules, the personal and the server award tiers and claims),
// the player and the server ranking panels and the claim panel.
//
// It draws on the war detail the opener stored (reply 1840), the activity's entry (state and
// countdown) and its own replies. What the player sees is the window's own copy of the detail:
// the ranking replies refresh the leading rows of that copy and looking at the server tab puts
// the description dot out there, while the stored reply stays as the server sent it.

#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/kuafuchongbang/kuafuTiers.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class UIKuaFuZhengBa final : public UIBase {
public:
    static constexpr std::int32_t kArenaWar = 1302;  // the war whose arena is the cross-server arena
    static constexpr int kArenaGate = 126;           // t_systemOpen row of the arena

    void start(const OpenArgs& args) override;
    void onClear() override;

    // The main panel from the detail and the activity's entry; nothing without either.
    void bindMainPanel(bool isShowTicketCost = false);
    int awardType() const { return awardType_; }
    // The rows the main panel shows (the window's copy of the detail's lists).
    const std::vector<p_serverrank_player>& shownPlayers() const { return players_; }
    const std::vector<p_serverrank_server>& shownServers() const { return servers_; }

private:
    void initTxt();
    void onUpdate();
    void writeCountdowns();
    void getChatMessage();
    void onClickDesc();
    void openActivityDescPanel(const sc_Activity_ServerWarAwardList& reply);
    void bindPersonAwardList();
    void bindQuFuAwardList();
    void bindAwardArea(int awardType);
    void onClickGet();
    void openGetAwardPanel(const sc_Activity_ServerWarAwardGet& reply);
    void onClickPlayerRank();
    void showPlayerRank(const sc_Activity_ServerPlayerRankList& reply);
    void onClickServerRank();
    void showServerRank(const sc_Activity_ServerServerRankList& reply);
    template <class Reply>
    MsgCallback onReply(void (UIKuaFuZhengBa::*handler)(const Reply&));
    void onClickArena();
    void drawPlayerRow(engine::GameObject* cell, std::size_t position, const p_serverrank_player& row,
                       std::int32_t ownArea, bool colourOwn);

    std::int32_t activityId_ = 0;
    int awardType_ = 0;
    std::optional<sc_Activity_ServerWarAwardList> zhengBaDescData_;
    std::vector<p_serverrank_player> personRankList_;
    // The window's view of the detail.
    bool hasView_ = false;
    std::vector<p_serverrank_player> players_;
    std::vector<p_serverrank_server> servers_;
    bool descDotOut_ = false;

    kuafuTiers::TierBlocks personAwardItemList_;
    kuafuTiers::TierBlocks qufuAwardItemList_;
    std::vector<UIBoxPtr> awardPanelItemList_;

    // The last second written to each countdown line (state, whole seconds): a line is written
    // again only when it changes.
    std::optional<std::pair<int, std::int64_t>> mainShown_;
    std::optional<std::pair<int, std::int64_t>> descShown_;
};

// The contest list's road into a war: asks for its detail (1800/40), stores the reply and opens
// the window with the sid.
void openServerWar(std::int32_t sid);

}  // namespace game
