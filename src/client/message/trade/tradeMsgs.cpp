#include "client/message/trade/tradeMsgs.h"

#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_trade p_trade_read(host::ByteBuffer& b) {
    p_trade r;
    r.playerid = b.ReadLong();
    r.playerName = b.ReadUTF();
    r.tradeScore = b.ReadInt();
    r.currentSid = b.ReadInt();
    r.money = b.ReadLong();
    return r;
}

bool p_trade::visitFields(FieldVisitor& v) const {
    v("playerid", playerid);
    v("playerName", playerName);
    v("tradeScore", tradeScore);
    v("currentSid", currentSid);
    v("money", money);
    return true;
}

bool sc_TradeGET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("trade", trade);
    return true;
}

bool sc_TradeFIGHT::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("isWin", isWin);
    v("costMoney", costMoney);
    v("nowTradeMoney", nowTradeMoney);
    v("trade", trade);
    v("award", award);
    return true;
}

bool sc_TradeGET_TOP_RANK::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("trade", trade);
    v("myRank", myRank);
    v("myScore", myScore);
    return true;
}

bool sc_TradeONE_KEY_FIGHT::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("trade", trade);
    v("award", award);
    v("costMoney", costMoney);
    v("winCount", winCount);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_TradeGET_INFO>(
        b, [](sc_TradeGET_INFO& r, host::ByteBuffer& in) { r.trade = p_trade_read(in); });
}

std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_TradeFIGHT>(b, [](sc_TradeFIGHT& r, host::ByteBuffer& in) {
        r.isWin = in.ReadBoolean();
        r.costMoney = in.ReadLong();
        r.nowTradeMoney = in.ReadLong();
        r.trade = p_trade_read(in);
        wire::readInto(in, r.award);
    });
}

std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_TradeGET_TOP_RANK>(b, [](sc_TradeGET_TOP_RANK& r, host::ByteBuffer& in) {
        r.trade = recordRead::list<p_trade>(in, p_trade_read);
        r.myRank = in.ReadInt();
        r.myScore = in.ReadInt();
    });
}

std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    return recordRead::reply<sc_TradeONE_KEY_FIGHT>(b, [](sc_TradeONE_KEY_FIGHT& r, host::ByteBuffer& in) {
        r.trade = p_trade_read(in);
        wire::readInto(in, r.award);
        r.costMoney = in.ReadLong();
        r.winCount = in.ReadShort();
    });
}

}  // namespace

BuiltRequest cs_TradeGET_INFO(int commandType) {
    return buildCommandRequest(tradeRequests->message_cs_TradeGET_INFO, commandType);
}

BuiltRequest cs_TradeFIGHT(int commandType) {
    return buildCommandRequest(tradeRequests->message_cs_TradeFIGHT, commandType);
}

BuiltRequest cs_TradeGET_TOP_RANK(int commandType) {
    return buildCommandRequest(tradeRequests->message_cs_TradeGET_TOP_RANK, commandType);
}

BuiltRequest cs_TradeONE_KEY_FIGHT(int commandType, std::int32_t tradeSid) {
    RequestModule& module = tradeRequests->message_cs_TradeONE_KEY_FIGHT;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteInt(tradeSid);
    return BuiltRequest{&module, uniqueId};
}

GAME_REGISTER_MESSAGE(2101, "message_sc_TradeGET_INFO", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2102, "message_sc_TradeFIGHT", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2103, "message_sc_TradeGET_TOP_RANK", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2104, "message_sc_TradeONE_KEY_FIGHT", decodeOneKey, ProtocolManager::broadcast)

}  // namespace game
