#pragma once
// The answers behind the player profile and another player's card: the office promotion
// (7000/1), another player's card (1800/47; on this server 7600/1, written by the world) and a report on a
// player (7200/4).

#include "Protocol.h"

#include "client/message/records/playerRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

// A card of a player on this server (p_playerSimpleInfo, the reply to 7600/1).
struct SimpleInfo {
    std::int64_t id = 0;
    std::string name, head;
    std::int32_t grade = 1, level = 1, exp = 0, vipLv = 0;
    std::int64_t power = 0, fight = 0, intelligence = 0, politics = 0, charm = 0;
    std::int32_t intimacy = 0, stage = 0;
    std::string palaces;
    std::int64_t allianceId = 0;
    std::string allianceName;
};
game::p_playerSimpleInfo simpleInfoRecord(const SimpleInfo& p);
void writeSimpleInfo(host::ByteBuffer& out, const SimpleInfo& p);
// The card of an official of this server that is not a sandbox role (the rankings' rows).
SimpleInfo scriptedOfficial(std::int64_t id);

// The promotion: the sandbox grants it and offers one gift pack for the new office (the
// estate raises the office and sends this reply).
Bytes promotionReply(Request& r);

// The reply to one of those requests, or nothing when the request is not one of them.
std::optional<Bytes> profileReply(Request& r);

}  // namespace sandbox
