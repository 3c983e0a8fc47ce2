#pragma once
// A request built from its declared fields: the header, then the fields in wire order. With the
// message log on, the request is logged as its command type and its fields.

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"

namespace game {

// Logs a built request (the message log's switch is checked inside).
void logRequest(int uniqueId, int commandType, const MsgRecord& fields);

template <class Fields>
BuiltRequest buildRequest(RequestModule& module, int commandType, const Fields& fields) {
    int uniqueId = 0;
    host::ByteBuffer& buffer = beginRequest(module, commandType, uniqueId);
    wire::write(buffer, fields);
    logRequest(uniqueId, commandType, fields);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace game
