#include "client/message/menke/liufangMsgs.h"

#include "client/message/menke/resultOnly.h"

#include <initializer_list>

namespace game {

namespace {

BuiltRequest build(RequestModule LiufangRequestModules::*which, int type,
                   std::initializer_list<std::int32_t> ints) {
    RequestModule& module = (*liufangRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    for (std::int32_t v : ints) b.WriteInt(v);
    return BuiltRequest{&module, uniqueId};
}

using menkeMsg::decodeResultOnly;

}  // namespace

using L = LiufangRequestModules;

BuiltRequest cs_LiufangMenke_AddSize(int type) {
    return build(&L::message_cs_LiufangMenke_AddSize, type, {});
}
BuiltRequest cs_LiufangMenke_PutIn(int type, std::int32_t position, std::int32_t menkeID) {
    return build(&L::message_cs_LiufangMenke_PutIn, type, {position, menkeID});
}
BuiltRequest cs_LiufangMenke_PutOut(int type, std::int32_t menkeID) {
    return build(&L::message_cs_LiufangMenke_PutOut, type, {menkeID});
}

GAME_REGISTER_MESSAGE(2302, "message_sc_LiufangMenke_AddSize", decodeResultOnly<sc_LiufangMenke_AddSize>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2303, "message_sc_LiufangMenke_PutIn", decodeResultOnly<sc_LiufangMenke_PutIn>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2304, "message_sc_LiufangMenke_PutOut", decodeResultOnly<sc_LiufangMenke_PutOut>,
                      ProtocolManager::broadcast)

}  // namespace game
