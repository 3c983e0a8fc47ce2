#include "client/message/marriage/marriageMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_marriageinfo p_marriageinfo_read(host::ByteBuffer& b) {
    p_marriageinfo r;
    r.requestchildrenId = b.ReadLong();
    r.requestchildrenName = b.ReadUTF();
    r.requestchildrenIdentity = b.ReadShort();
    r.requestchildrenSex = b.ReadShort();
    r.requestchildrenBsx = b.ReadUTF();
    r.requestchildrenAttr = b.ReadLong();
    r.requestplayerName = b.ReadUTF();
    return r;
}

bool p_marriageinfo::visitFields(FieldVisitor& v) const {
    v("requestchildrenId", requestchildrenId);
    v("requestchildrenName", requestchildrenName);
    v("requestchildrenIdentity", requestchildrenIdentity);
    v("requestchildrenSex", requestchildrenSex);
    v("requestchildrenBsx", requestchildrenBsx);
    v("requestchildrenAttr", requestchildrenAttr);
    v("requestplayerName", requestplayerName);
    return true;
}

bool sc_marriage_requestMyList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("infolist", infolist);
    return true;
}

namespace {
std::unique_ptr<MsgData> decodeRequestMyList(host::ByteBuffer& b) {
    return recordRead::reply<sc_marriage_requestMyList>(
        b, [](sc_marriage_requestMyList& r, host::ByteBuffer& in) {
            r.infolist = recordRead::list<p_marriageinfo>(in, p_marriageinfo_read);
        });
}
}  // namespace

GAME_REGISTER_MESSAGE(1101, "message_sc_marriage_requestMyList", decodeRequestMyList,
                      ProtocolManager::broadcast)

}  // namespace game
