#pragma once
// The heartbeat: request block 1003 with command type 0 and no fields; its reply carries the
// server time and the seven red dots of the main-city buildings.

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"

#include <cstdint>

namespace game {

struct message_cs_heart : RequestModule {
    message_cs_heart() {
        MsgId = 1003;
        name = "message_cs_heart";
    }
};

// Builds the heartbeat request; send it through the returned module.
BuiltRequest cs_heart(int type);

// The heartbeat reply (key 1003); the fields are set when the result is 0.
struct HeartReply : MsgData {
    std::int64_t serverTime = 0;  // milliseconds since the epoch
    bool shuyuan = false;
    bool xuanfang = false;
    bool yamen = false;
    bool huanggong = false;
    bool paihangbang = false;
    bool jiulou = false;
    bool laofang = false;
    GAME_REPLY_FIELDS(HeartReply, serverTime, shuyuan, xuanfang, yamen, huanggong, paihangbang, jiulou,
                      laofang)
};

inline constexpr MessageModule message_sc_heart{1003, "message_sc_heart", wire::decode<HeartReply>, nullptr};

}  // namespace game
