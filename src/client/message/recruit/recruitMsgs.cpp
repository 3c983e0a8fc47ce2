/*
 * Builds the two recruitment requests and registers the decoders of their replies. Each builder
 * fills a field record and pairs it with its module from recruitRequests and the caller's command
 * type, which is not checked here.
 */
#include "client/message/recruit/recruitMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_Recruit_RecruitInfo(int type, std::int32_t sid) {
    cs_Recruit_RecruitInfo_fields fields;
    fields.sid = sid;
    return buildRequest(recruitRequests->message_cs_Recruit_RecruitInfo, type, fields);
}

BuiltRequest cs_Recruit_RecruitGet(int type, std::int32_t sid, std::int32_t guestid) {
    cs_Recruit_RecruitGet_fields fields;
    fields.sid = sid;
    fields.guestid = guestid;
    return buildRequest(recruitRequests->message_cs_Recruit_RecruitGet, type, fields);
}

// The id is the block plus the command type: 1800 + 24 = 1824. A decoded reply goes to the
// broadcast handler.
GAME_REGISTER_MESSAGE(1824, "message_sc_Recruit_RecruitInfo", wire::decode<sc_Recruit_RecruitInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1825, "message_sc_Recruit_RecruitGet", wire::decode<sc_Recruit_RecruitGet>,
                      ProtocolManager::broadcast)

}  // namespace game
