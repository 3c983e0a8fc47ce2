#include "client/message/confidante/liufangWifeMsgs.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

bool sc_LiufangWife_GetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("size", size);
    v("wifes", wifes);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeList(host::ByteBuffer& b) {
    return recordRead::reply<sc_LiufangWife_GetList>(b, [](sc_LiufangWife_GetList& r, host::ByteBuffer& in) {
        r.size = in.ReadInt();
        r.wifes = recordRead::list<p_liufangwife_wife>(in, p_liufangwife_wife_read);
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}

BuiltRequest withInts(RequestModule& module, int type, std::initializer_list<std::int32_t> fields) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    for (std::int32_t v : fields) b.WriteInt(v);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

BuiltRequest cs_LiufangWife_GetList(int type) {
    return buildCommandRequest(liufangWifeRequests->message_cs_LiufangWife_GetList, type);
}
BuiltRequest cs_LiufangWife_AddSize(int type) {
    return buildCommandRequest(liufangWifeRequests->message_cs_LiufangWife_AddSize, type);
}
BuiltRequest cs_LiufangWife_PutIn(int type, std::int32_t position, std::int32_t wifeID) {
    return withInts(liufangWifeRequests->message_cs_LiufangWife_PutIn, type, {position, wifeID});
}
BuiltRequest cs_LiufangWife_PutOut(int type, std::int32_t wifeID) {
    return withInts(liufangWifeRequests->message_cs_LiufangWife_PutOut, type, {wifeID});
}

GAME_REGISTER_MESSAGE(2401, "message_sc_LiufangWife_GetList", decodeList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2402, "message_sc_LiufangWife_AddSize", decodeResultOnly<sc_LiufangWife_AddSize>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2403, "message_sc_LiufangWife_PutIn", decodeResultOnly<sc_LiufangWife_PutIn>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2404, "message_sc_LiufangWife_PutOut", decodeResultOnly<sc_LiufangWife_PutOut>,
                      ProtocolManager::broadcast)

}  // namespace game
