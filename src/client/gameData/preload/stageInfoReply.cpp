// The stage state reply (7501) of the main-city preload. Its record is the store's
// (GuanqiaInfo, client/gameData/gameDataManager.h), so its decoder lives on the store's side.

#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"

#include <memory>

namespace game {

namespace {

std::unique_ptr<MsgData> decodeGuanqia(host::ByteBuffer& b) {
    auto r = std::make_unique<GuanqiaInfo>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->guanQiaSid = b.ReadInt();
    r->juqing = b.ReadByte();
    r->fightTime = b.ReadLong();
    r->maxLife = b.ReadLong();
    r->life = b.ReadLong();
    r->menke = wire::readList<std::int16_t>(b);
    return r;
}

}  // namespace

GAME_REGISTER_MESSAGE(7501, "message_sc_guanqiaGET_INFO", decodeGuanqia, ProtocolManager::broadcast)

}  // namespace game
