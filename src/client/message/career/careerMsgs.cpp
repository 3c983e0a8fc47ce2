#include "client/message/career/careerMsgs.h"

#include "client/common/gameTools.h"
#include "client/common/gameDef.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace game {

p_sevenSign_Task p_sevenSign_Task_read(host::ByteBuffer& b) {
    p_sevenSign_Task r;
    r.sid = b.ReadInt();
    r.kind = b.ReadInt();
    r.value = b.ReadLong();
    r.getAward = b.ReadBoolean();
    return r;
}

void p_sevenSign_Task_write(host::ByteBuffer& b, const p_sevenSign_Task& r) {
    b.WriteInt(r.sid);
    b.WriteInt(r.kind);
    b.WriteLong(r.value);
    b.WriteBoolean(r.getAward);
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

bool SevenSignTaskReply::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("activePoint", activePoint);
    v("task", task);
    v("award", award);
    return true;
}

bool sc_SevenSign_GET_ACTIVE_POINT_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("award", award);
    return true;
}

namespace {

struct SidParams : MsgRecord {
    int type = 0;
    std::int16_t sid = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("sid", sid);
        return true;
    }
};

BuiltRequest bySid(RequestModule& module, int type, std::int64_t sid) {
    if (sid < std::numeric_limits<std::int16_t>::min() || sid > std::numeric_limits<std::int16_t>::max()) {
        gameTools::logError(std::string(module.name) + ": sid " + std::to_string(sid) +
                            " does not fit in 16 bits; not sent");
        return {};
    }
    SidParams p;
    p.type = type;
    p.sid = static_cast<std::int16_t>(sid);
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteShort(p.sid);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

// One decoder a key: the round-B twins read the same layout into their own type.
template <class Reply>
std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.activePoint = in.ReadInt();
        r.getActivePointList = recordRead::ints(in);
        r.list = recordRead::list<p_sevenSign_Task>(in, p_sevenSign_Task_read);
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodeTask(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.activePoint = in.ReadInt();
        r.task = p_sevenSign_Task_read(in);
        r.award = wire::read<p_award>(in);
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodeChest(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.sid = in.ReadShort();
        r.award = wire::read<p_award>(in);
    });
}

}  // namespace

BuiltRequest cs_SevenSign_GET_AWARD(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_AWARD, type, sid);
}
BuiltRequest cs_SevenSign_GET_ACTIVE_POINT_AWARD(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_ACTIVE_POINT_AWARD, type, sid);
}
BuiltRequest cs_SevenSign_BUY_DISCOUNTED_GIFT(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_BUY_DISCOUNTED_GIFT, type, sid);
}
BuiltRequest cs_SevenSign_GET_AWARD_ROUND_B(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_AWARD_ROUND_B, type, sid);
}
BuiltRequest cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B, type, sid);
}
BuiltRequest cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B, type, sid);
}

GAME_REGISTER_MESSAGE(2701, "message_sc_SevenSign_GET_INFO", decodeInfo<sc_SevenSign_GET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2711, "message_sc_SevenSign_GET_INFO_ROUND_B",
                      decodeInfo<sc_SevenSign_GET_INFO_ROUND_B>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2702, "message_sc_SevenSign_GET_AWARD", decodeTask<sc_SevenSign_GET_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2712, "message_sc_SevenSign_GET_AWARD_ROUND_B",
                      decodeTask<sc_SevenSign_GET_AWARD_ROUND_B>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2703, "message_sc_SevenSign_GET_ACTIVE_POINT_AWARD",
                      decodeChest<sc_SevenSign_GET_ACTIVE_POINT_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2713, "message_sc_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B",
                      decodeChest<sc_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2704, "message_sc_SevenSign_BUY_DISCOUNTED_GIFT",
                      decodeTask<sc_SevenSign_BUY_DISCOUNTED_GIFT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2714, "message_sc_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B",
                      decodeTask<sc_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B>, ProtocolManager::broadcast)

}  // namespace game
