#pragma once
// The one window of the login scene: the legal notice and agreement links with the acceptance
// toggle, the channel login (publisher SDK or the own-account window), the server list fetched
// over HTTP with its default server, the server button, the per-device daily account limit, the
// connection to the chosen game server and the account check and login that follow. A login
// answered 11 opens role creation; 0 fills the store and changes to the main-city scene.
//
// A list reply that fails, is not the expected JSON or leaves no server to offer shows
// lang(30624) and leaves the window without a list (labels show lang(30272), enter refuses), so
// nothing ever reads a server that is not there.

#include "client/message/MsgData.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class UILogin final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The channel login has arrived (adapters, the own-account window).
    void channelLoginSuccess(const ChannelLoginInfo& info);
    // The host connected to the game server (result 101).
    void onConnectedServer(int result);
    // The server-list window chose a server.
    void onServerListSelected(const std::string& serverId);

    // Fetches the list; `followUp` runs after a successful fetch that left servers to offer.
    void getServerList(std::function<void()> followUp = {});
    // Applies one server-list reply (status/body/error as the HTTP client gives them); true when
    // a list with at least one server was taken.
    bool applyServerListReply(const std::string& body, const std::string& error);
    void refresh();

    void onServerListClicked(engine::GameObject& object);
    void onEnterGameBtnClick(engine::GameObject& object);

    const std::string& selectedServerId() const { return selectedServerId_; }
    bool serverListGot() const { return serverListGot_; }
    // A server-list fetch has not been answered yet.
    bool serverListLoading() const { return fetchesInFlight_ > 0; }
    // How much of a server-list reply the log keeps.
    static constexpr std::size_t kLoggedReplyBytes = 1024;
    bool hasChannelToken() const { return channel_user_token_.has_value(); }
    const std::string& channelUserId() const { return channel_user_id_; }
    double limitTime() const { return limitTime_; }

    // The server-list address for the app metadata: the query values percent-encoded.
    static std::string serverListUrl();

private:
    void onCerifySuccess(const MsgData& data);
    void onCerifyFailed(const MsgData& data);
    void onLoginSuccess(const MsgData& data);
    void onLoginFailed(const MsgData& data);
    void setBackground();
    void tick();
    void showLimitPrompt();
    const ServerRecord* selectedServer() const;
    void installHooks();

    std::string channel_user_id_;
    std::optional<std::string> channel_user_token_;
    std::string channel_code_;
    std::string sub_channel_code_;
    std::string selectedServerId_ = "-1";
    bool serverListGot_ = false;
    int fetchesInFlight_ = 0;
    double limitTime_ = 0.0;
    bool limitShown_ = false;
};

}  // namespace game
