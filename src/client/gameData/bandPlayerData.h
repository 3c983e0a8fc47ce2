#pragma once
// The per-device daily account limit (bandPlayerData): today's logins of this device, one record
// an account and server, kept in the local store under "loginPlayer", and the check the login
// window's enter button runs before it connects. One device brings at most maxLoginNum different
// accounts into one server a day freely; a further account waits until loginIntervalTime seconds
// have passed since the latest login on that server. Times are the store's server clock; days
// follow the device's local time zone.

#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LoginPlayerRecord {
    std::string id;          // the channel user id
    double loginTime = 0.0;  // server time of the login, seconds
    std::string serverId;
    bool operator==(const LoginPlayerRecord&) const = default;
};

class BandPlayerData {
public:
    static constexpr const char* kStoreKey = "loginPlayer";
    static constexpr int kLimitRow = 230;  // t_global: "maxLoginNum,loginIntervalTime"

    std::vector<LoginPlayerRecord> loginPlayer;
    int maxLoginNum = 0;
    double loginIntervalTime = 0.0;
    double lastLoginTime = 0.0;  // latest login on the server of the last check; 0 after init

    // Reads the limits, sets lastLoginTime to 0 and loads today's records (getAllPlayer). A
    // missing or malformed limits row is logged and leaves no limit.
    void init();
    // Today's records from the store: records of another day, with no usable login time or with
    // a serverId absent or "nil" are dropped. A text that is not the expected JSON is logged and
    // read as no records (the store keeps it until the next save).
    void getAllPlayer();
    // Whether the account may enter the server now; records the login when it may. "-1" (no
    // server chosen) and an empty account id (no channel login yet) pass without a record.
    bool checkCanLogin(std::string_view playerId, std::string_view serverId);
    // The records of one server, in order; sets lastLoginTime to their latest login (0: none).
    std::vector<LoginPlayerRecord> getAllPlayerByServer(std::string_view serverId);
    // Refreshes the account's record on the server, or appends one, at the current server time,
    // then saves.
    void addLoginPlayer(std::string_view playerId, std::string_view serverId);
    // Writes every record, in order, under "loginPlayer".
    void saveAllPlayer() const;
    // The server-list reply's time (milliseconds) becomes the store's serverTime in seconds.
    void setServerTime(std::int64_t serverTimeMs);
    // The seconds left of the wait for a new account (negative once it is over).
    double remainingWait() const;
};

inline constexpr engine::Singleton<BandPlayerData> bandPlayerData{};

}  // namespace game
