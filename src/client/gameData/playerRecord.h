#pragma once
// The store's reader of the player snapshot (client/message/records/playerRecord.h): the wire
// record, checked against the tables.

#include "client/gameData/confidante/wifeSkins.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/playerRecord.h"
#include "platform/host/ByteBuffer.h"

#include <memory>

namespace game {

// Reads the 45 fields in wire order. Confidantes and retainers whose id has no configuration row
// are dropped from their list with a logged error (the rest of the snapshot is kept): every
// window that draws them would otherwise look up a row that is not there. The buffer always
// advances over the whole record, so the caller's failed()/remaining() checks stay exact.
p_player_bytesWriteFore p_player_bytesWriteFore_read(host::ByteBuffer& buffer);

// The same, shared: the dispatcher's default reader of the login, reconnect and role-creation
// replies (installed from playerRecord.cpp).
std::shared_ptr<const p_player_bytesWriteFore> readPlayerRecord(host::ByteBuffer& buffer);

}  // namespace game
