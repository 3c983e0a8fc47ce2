#pragma once
// The marriage proposal record and the requests-to-the-player reply of block 1100. The client
// only reads them.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One proposal of another player's child.
struct p_marriageinfo : MsgRecord {
    std::int64_t requestchildrenId = 0;  // the key of the refuse and agree requests
    std::string requestchildrenName;
    std::int16_t requestchildrenIdentity = 0;  // exam identity, 1 to 7
    std::int16_t requestchildrenSex = 0;       // 1 boy, 2 girl
    std::string requestchildrenBsx;            // portrait image name
    std::int64_t requestchildrenAttr = 0;      // the sum of the child's four attributes
    std::string requestplayerName;
    bool visitFields(FieldVisitor& v) const override;
};
p_marriageinfo p_marriageinfo_read(host::ByteBuffer& buffer);

struct sc_marriage_requestMyList : MsgData {  // 1101: the proposals addressed to the player
    std::vector<p_marriageinfo> infolist;
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
