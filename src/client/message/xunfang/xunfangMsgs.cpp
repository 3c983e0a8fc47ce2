#include "client/message/xunfang/xunfangMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

// The request's fields by name, for the message log.
struct XunfangParams : MsgRecord {
    int type = 0;
    std::vector<std::pair<const char*, std::int64_t>> fields;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        for (const auto& [name, value] : fields) v(name, value);
        return true;
    }
};

BuiltRequest logged(RequestModule& module, int uniqueId, int type, XunfangParams params) {
    if (gameDef->MsgLogEnable) {
        params.type = type;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest subTypeRequest(RequestModule& module, int type, std::int8_t subType) {
    int uniqueId = 0;
    beginRequest(module, type, uniqueId).WriteByte(subType);
    XunfangParams p;
    p.fields = {{"subType", subType}};
    return logged(module, uniqueId, type, std::move(p));
}

XunfangState readState(host::ByteBuffer& b) {
    XunfangState s;
    s.maxCount = b.ReadShort();
    s.count = b.ReadShort();
    s.fortune = b.ReadShort();
    s.xfcd = b.ReadInt();
    s.yscd = b.ReadInt();
    return s;
}

template <class Reply>
std::unique_ptr<MsgData> decodeState(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) { r.state = readState(in); });
}

std::unique_ptr<MsgData> decodeXunfang(host::ByteBuffer& b) {
    return recordRead::reply<sc_xunfangXUNFANG>(b, [](sc_xunfangXUNFANG& r, host::ByteBuffer& in) {
        r.list = recordRead::list<p_xunfangmodel>(in, p_xunfangmodel_read);
        r.state = readState(in);
    });
}

std::unique_ptr<MsgData> decodeSetAuto(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_xunfangSET_AUTO_ZHENZAI>();
    r->result = b.ReadShort();
    return r;
}

}  // namespace

p_xunfangmodel p_xunfangmodel_read(host::ByteBuffer& b) {
    p_xunfangmodel r;
    r.xunFangSid = b.ReadInt();
    r.beautySid = b.ReadInt();
    r.nowHaoGanDu = b.ReadInt();
    wire::readInto(b, r.award);
    return r;
}

bool p_xunfangmodel::visitFields(FieldVisitor& v) const {
    v("xunFangSid", xunFangSid);
    v("beautySid", beautySid);
    v("nowHaoGanDu", nowHaoGanDu);
    v("award", award);
    return true;
}

void XunfangStateReply::stateJson(nlohmann::json& out) const {
    out["maxCount"] = state.maxCount;
    out["count"] = state.count;
    out["fortune"] = state.fortune;
    out["xfcd"] = state.xfcd;
    out["yscd"] = state.yscd;
}

void XunfangStateReply::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result == 0) stateJson(out);
}

void sc_xunfangXUNFANG::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result != 0) return;
    out["list"] = recordJson::list(list);
    stateJson(out);
}

BuiltRequest cs_xunfangGET_INFO(int type) {
    RequestModule& module = xunfangRequests->message_cs_xunfangGET_INFO;
    int uniqueId = 0;
    beginRequest(module, type, uniqueId);
    return logged(module, uniqueId, type, {});
}

BuiltRequest cs_xunfangXUNFANG(int type, std::int8_t subType) {
    return subTypeRequest(xunfangRequests->message_cs_xunfangXUNFANG, type, subType);
}

BuiltRequest cs_xunfangZHEN_ZAI(int type, std::int8_t subType) {
    return subTypeRequest(xunfangRequests->message_cs_xunfangZHEN_ZAI, type, subType);
}

BuiltRequest cs_xunfangSET_AUTO_ZHENZAI(int type, std::int8_t food, std::int8_t money,
                                        std::int16_t maxValue) {
    RequestModule& module = xunfangRequests->message_cs_xunfangSET_AUTO_ZHENZAI;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteByte(food);
    b.WriteByte(money);
    b.WriteShort(maxValue);
    XunfangParams p;
    p.fields = {{"food", food}, {"money", money}, {"maxValue", maxValue}};
    return logged(module, uniqueId, type, std::move(p));
}

GAME_REGISTER_MESSAGE(kXunfangBlock + 1, "message_sc_xunfangGET_INFO", decodeState<sc_xunfangGET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kXunfangBlock + 2, "message_sc_xunfangXUNFANG", decodeXunfang,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kXunfangBlock + 3, "message_sc_xunfangZHEN_ZAI", decodeState<sc_xunfangZHEN_ZAI>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kXunfangBlock + 4, "message_sc_xunfangSET_AUTO_ZHENZAI", decodeSetAuto,
                      ProtocolManager::broadcast)

}  // namespace game
