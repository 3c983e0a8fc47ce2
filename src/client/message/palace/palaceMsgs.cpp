/*
 * Encodes the four palace requests of block 7400 and registers their replies. The caller's command
 * type selects the reply key, so the popularity rank sent with type 4 comes back under 7404. Only
 * the declaration is checked before building; a refused one yields an empty BuiltRequest.
 */
#include "client/message/palace/palaceMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"

namespace game {

BuiltRequest cs_palaceGET_INFO(int commandType, std::int16_t palaceSid) {
    cs_palaceGET_INFO_fields fields;
    fields.palaceSid = palaceSid;
    return buildRequest(palaceRequests->message_cs_palaceGET_INFO, commandType, fields);
}

BuiltRequest cs_palaceSET_GREETINGS(int commandType, std::int16_t palaceTitleSid, std::string_view text) {
    // The limit counts bytes, not characters: 65535 bytes pass and 65536 do not, which leaves room
    // for 21845 characters of three bytes each.
    if (!declarationFits(text)) {
        gameTools::logError("declaration of " + std::to_string(text.size()) +
                            " bytes is longer than a message text can be; not sent");
        return {};
    }
    cs_palaceSET_GREETINGS_fields fields;
    fields.palaceTitleSid = palaceTitleSid;
    // The record owns a copy, so it does not depend on the caller's buffer behind the view.
    fields.text = std::string(text);
    return buildRequest(palaceRequests->message_cs_palaceSET_GREETINGS, commandType, fields);
}

BuiltRequest cs_palaceGET_SALARY(int commandType, std::int64_t playerID) {
    cs_palaceGET_SALARY_fields fields;
    fields.playerID = playerID;
    return buildRequest(palaceRequests->message_cs_palaceGET_SALARY, commandType, fields);
}

// Carries no fields, so the command type is all it passes on.
BuiltRequest cs_GET_POPULARITY_RANK(int commandType) {
    return buildCommandRequest(palaceRequests->message_cs_GET_POPULARITY_RANK, commandType);
}

GAME_REGISTER_MESSAGE(7401, "message_sc_palaceGET_INFO", wire::decode<sc_palaceGET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7402, "message_sc_palaceSET_GREETINGS", wire::decode<sc_palaceSET_GREETINGS>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7403, "message_sc_palaceGET_SALARY", wire::decode<sc_palaceGET_SALARY>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7404, "message_sc_GET_POPULARITY_RANK", wire::decode<sc_GET_POPULARITY_RANK>,
                      ProtocolManager::broadcast)

}  // namespace game
