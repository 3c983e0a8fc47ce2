#pragma once
// The sandbox's chat (block 7200: send 1, history pages 2 own server, 3 alliance, 6 cross-server)
// the red-packet claim
// (block 2900, 1: two claims of 300 made by others, then the asker's 150, kept per account; the
// sold-out packet of the control command `redpacket`: three claims by others, none left), and
// the rankings (block 1400: rows 1, worship 2 once a kind, cross-server players 3, alliances 4). A send is
// answered with the scripted result (0 unless the control command `chatresult` set another); an accepted line
// comes back to its sender as push 30001. Pages hand out a fixed history, the newest three messages older
// than the asked time, oldest first, so paging ends with an empty page. The control command `chat` builds one
// push 30001 per notice channel (1, 3, 4, 100, 103, 105). The mail is MailReplies'.

#include "EstateGains.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class Purse;

namespace chat {
inline constexpr std::int64_t kRedPacketId = 9'007'199'254'741'105;
inline constexpr std::int64_t kRedPacketSoldOutId = kRedPacketId + 1;  // all shares gone before the asker
}  // namespace chat

// The asker's values on the server's three rankings (power, the furthest wave, intimacy) and his
// office grade, which his own row shows.
struct OwnRanking {
    std::int64_t power = 0, wave = 0, intimacy = 0;
    std::int32_t grade = 1;
};

class ChatReplies {
public:
    static bool serves(const Request& r);
    // The reply body; pushes gets the pushes that follow it.
    // A grabbed red packet's share and a worship's gold are credited to the purse, a cross-server
    // worship's experience to the estate, each with its push.
    // `own` is the asker's standing on the server's rankings, which places him among their rows.
    std::optional<Bytes> answer(const std::string& accountId, std::int64_t roleId,
                                const std::string& roleName, Request& r, std::int64_t nowMs,
                                std::vector<Bytes>& pushes, Purse& purse, EstateState& estate,
                                const OwnRanking& own = {});

    // The estate's rules a cross-server worship's experience goes through; the world sets them.
    void setEstateGains(EstateGains gains) { estateGains_ = std::move(gains); }

    // Control: the result later sends are answered with (0, 33, 34 or 222).
    bool setSendResult(std::int16_t result);
    // Control: the six notice pushes.
    std::vector<Bytes> noticePushes(std::int64_t nowMs) const;
    // Control: n own-server chat pushes of one sender, "快报1" to "快报<n>", stamped now.
    std::vector<Bytes> burstPushes(int n, std::int64_t nowMs) const;
    // Control: the notice of a second red packet, already sold out.
    Bytes redPacketPush(std::int64_t nowMs) const;

private:
    std::optional<Bytes> send(std::int64_t roleId, const std::string& roleName, Request& r,
                              std::int64_t nowMs, std::vector<Bytes>& pushes);
    std::optional<Bytes> page(Request& r);
    std::optional<Bytes> rank(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                              Request& r, Purse& purse, EstateState& estate, std::vector<Bytes>& pushes,
                              const OwnRanking& own);
    std::optional<Bytes> redPacket(const std::string& accountId, std::int64_t roleId,
                                   const std::string& roleName, Request& r, std::int64_t nowMs,
                                   Purse& purse);

    EstateGains estateGains_;
    std::int16_t sendResult_ = 0;
    std::map<std::string, std::int64_t> grabbedAt_;    // the red-packet claim time, by account
    std::map<std::string, std::set<int>> worshipped_;  // rank kinds worshipped, by account
};

}  // namespace sandbox
