#pragma once
// Another player's card (registry key UIHuoDongPlayerInfo): portrait in costume, VIP badge,
// name, server, player number, office, power, the four attributes, alliance, political record,
// intimacy, the stage chapter reached and the palace titles held, with a button that copies the
// player number. Opened from the chat window (second argument true) it also offers to block the
// player in chat and to report the player, and asks the chat window to redraw when it closes.
//
// Open arguments: (sc_Activity_ServerServerPlayerGet, the decoded card reply, by value; bool
// showPingBi, optional; p_playerSimpleInfo, the own server's record the card was made from,
// optional). openPlayerCard is the openers' road: it asks the server for the card and opens the
// window from the success callback. A card of this server (the record given) shows the player's
// level and own VIP icon, names an alliance-less player by lang(10027) and asks the chat to redraw
// at every close; another server's card has an empty level line, the alliance name as it comes,
// one VIP badge for all and asks the chat to redraw only when opened from it.

#include "client/message/player/playerMsgs.h"
#include "client/message/profile/profileMsgs.h"
#include "client/message/records/playerRecords.h"
#include "client/ui/UIBase.h"

#include <optional>

namespace host {
struct UIListItem;
}

namespace game {

class UIHuodongPlayerInfo final : public UIBase {
public:
    static constexpr std::string_view kKey = "UIHuoDongPlayerInfo";
    static constexpr std::size_t kMaxShield = 50;
    static constexpr std::string_view kTitleStyle =
        "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>%s</outline></gradient>";

    // Sends the card request (block 1800, command 47) and opens the card with its reply; a
    // refusal goes to the common failure handler and opens nothing.
    static void openPlayerCard(std::int64_t playerId, std::int32_t serverId, bool showPingBi = false);
    // The same for a player of this server: block 7600, command 1, its record shown in the
    // cross-server card's shape with the selected server as the server line.
    static void openOwnServerCard(std::int64_t playerId, bool showPingBi);
    static sc_Activity_ServerServerPlayerGet ownServerCard(const p_playerSimpleInfo& p);

    void start(const OpenArgs& args) override;
    // The titles list scrolls once the card has popped open.
    void onAfterStart() override;
    void reload(const sc_Activity_ServerServerPlayerGet& player);
    void onItemShow(host::UIListItem& item, const std::string& title);

    void onCloseButton(engine::GameObject& object);
    void onCopyBtnClick(engine::GameObject& object);
    void onShieldBtnClick(engine::GameObject& object);
    void onImpeachBtnClick(engine::GameObject& object);
    void onImpeachSuccess(const MsgData& reply);
    void onImpeachFailed(const MsgData& reply);

    const sc_Activity_ServerServerPlayerGet& player() const { return player_; }

private:
    sc_Activity_ServerServerPlayerGet player_;
    std::optional<p_playerSimpleInfo> ownServer_;
    bool showPingBi_ = false;
};

}  // namespace game
