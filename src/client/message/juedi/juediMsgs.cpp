/*
 * Builds the contest's two requests, the city list without fields and one server's players by
 * server id, and registers the decoders of their replies.
 */
#include "client/message/juedi/juediMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_JuediGetCities(int commandType) {
    return buildCommandRequest(juediRequests->message_cs_JuediGetCities, commandType);
}

BuiltRequest cs_JuediGetCityInfo(int commandType, std::int32_t serverID) {
    cs_JuediGetCityInfo_fields fields;
    fields.serverID = serverID;
    return buildRequest(juediRequests->message_cs_JuediGetCityInfo, commandType, fields);
}

// Block plus command gives the ids: 3100 + 21 = 3121 and 3100 + 22 = 3122.
GAME_REGISTER_MESSAGE(3121, "message_sc_JuediGetCities", wire::decode<sc_JuediGetCities>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3122, "message_sc_JuediGetCityInfo", wire::decode<sc_JuediGetCityInfo>,
                      ProtocolManager::broadcast)

}  // namespace game
