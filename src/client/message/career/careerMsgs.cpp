#include "client/message/career/careerMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_sevenSign_Task p_sevenSign_Task_read(host::ByteBuffer& b) {
    p_sevenSign_Task r;
    r.sid = b.ReadInt();
    r.kind = b.ReadInt();
    r.value = b.ReadLong();
    r.getAward = b.ReadBoolean();
    return r;
}

bool p_sevenSign_Task::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("kind", kind);
    v("value", value);
    v("getAward", getAward);
    return true;
}

bool sc_SevenSign_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("activePoint", activePoint);
    v("getActivePointList", getActivePointList);
    v("list", list);
    return true;
}

namespace {
std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_SevenSign_GET_INFO>(b, [](sc_SevenSign_GET_INFO& r, host::ByteBuffer& in) {
        r.activePoint = in.ReadInt();
        r.getActivePointList = recordRead::ints(in);
        r.list = recordRead::list<p_sevenSign_Task>(in, p_sevenSign_Task_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(2701, "message_sc_SevenSign_GET_INFO", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2711, "message_sc_SevenSign_GET_INFO_ROUND_B", decodeInfo, ProtocolManager::broadcast)

}  // namespace game
