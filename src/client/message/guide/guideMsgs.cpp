#include "client/message/guide/guideMsgs.h"

#include <memory>

namespace game {

namespace {
std::unique_ptr<MsgData> decodeGuideGetWife(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_GuideGetWife>();
    r->result = b.ReadShort();
    return r;
}
}  // namespace

BuiltRequest cs_GuideGetWife(int commandType) {
    RequestModule& module = guideRequests->message_cs_GuideGetWife;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    return BuiltRequest{&module, uniqueId};
}

GAME_REGISTER_MESSAGE(2007, "message_sc_GuideGetWife", decodeGuideGetWife, ProtocolManager::broadcast)

}  // namespace game
