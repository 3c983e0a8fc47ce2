#pragma once
// The server list: the account's last server on top, the servers grouped in zones of ten
// numbers (highest first) and the servers of the selected zone. Choosing an up server hands its
// id to the login window and closes; a down server only shows lang(30494).

#include "client/message/login/loginMsgs.h"
#include "client/ui/UIBase.h"

#include <string>
#include <vector>

namespace game {

class UIServerList final : public UIBase {
public:
    struct Zone {
        long long first = 0;
        long long last = 0;
        std::string label;
    };

    void start(const OpenArgs& args) override;
    void onAfterStart() override;

    // ceil(n / 10); numbers below 1 fall in zone 0 (0 and below).
    static long long zoneOf(long long number);
    const std::vector<Zone>& zones() const { return zones_; }
    int selectedZone() const { return selectedZone_; }
    void onZoneClick(int position);
    void onServerClick(const ServerRecord& server);

private:
    void refresh();
    void fillServers();

    std::vector<ServerRecord> list_;
    std::string lastServerId_ = "-1";
    std::vector<Zone> zones_;
    int selectedZone_ = 0;  // 1-based; 0 none
};

}  // namespace game
