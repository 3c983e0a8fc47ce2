#include "client/message/prison/prisonMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_prisoner p_prisoner_read(host::ByteBuffer& b) {
    p_prisoner r;
    r.sid = b.ReadShort();
    r.hp = b.ReadInt();
    return r;
}

bool p_prisoner::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("hp", hp);
    return true;
}

bool sc_Prison_GetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowfame", nowfame);
    v("addfame", addfame);
    v("maxfame", maxfame);
    v("prisoners", prisoners);
    return true;
}

namespace {
std::unique_ptr<MsgData> decodePrisonList(host::ByteBuffer& b) {
    return recordRead::reply<sc_Prison_GetList>(b, [](sc_Prison_GetList& r, host::ByteBuffer& in) {
        r.nowfame = in.ReadInt();
        r.addfame = in.ReadInt();
        r.maxfame = in.ReadInt();
        r.prisoners = recordRead::list<p_prisoner>(in, p_prisoner_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(1301, "message_sc_Prison_GetList", decodePrisonList, ProtocolManager::broadcast)

}  // namespace game
