#include "client/message/activity/tierRequest.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/MsgData.h"

namespace game {

namespace {
struct TierParams : MsgRecord {
    int type = 0;
    std::int32_t sid = 0;
    std::optional<std::int32_t> awardid;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("sid", sid);
        if (awardid) v("awardid", *awardid);
        return true;
    }
};
}  // namespace

BuiltRequest buildTierRequest(RequestModule& module, int type, std::int32_t sid,
                              std::optional<std::int32_t> awardid) {
    TierParams p;
    p.type = type;
    p.sid = sid;
    p.awardid = awardid;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, p.type, uniqueId);
    b.WriteInt(p.sid);
    if (p.awardid) b.WriteInt(*p.awardid);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace game
