#include "client/message/recharge/welfareMsgs.h"

#include "client/message/recharge/requestFields.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

using rechargeWire::Kind;

namespace {

template <class Reply>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}

template <class Reply>
std::unique_ptr<MsgData> decodeAward(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) { r.award = wire::read<p_award>(in); });
}

std::unique_ptr<MsgData> decodeDailyGiftInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_playerGET_VIP_DAILY_GIFT_INFO>(
        b, [](sc_playerGET_VIP_DAILY_GIFT_INFO& r, host::ByteBuffer& in) {
            r.vipgiftstate = recordRead::ints(in);
        });
}

std::unique_ptr<MsgData> decodeBuyFund(host::ByteBuffer& b) {
    return recordRead::reply<sc_BUY_FUND>(
        b, [](sc_BUY_FUND& r, host::ByteBuffer& in) { r.overTime = in.ReadLong(); });
}

p_turntable_prize readPrize(host::ByteBuffer& b) {
    p_turntable_prize p;
    p.sid = b.ReadInt();
    p.num = b.ReadInt();
    return p;
}

std::unique_ptr<MsgData> decodeTurntable(host::ByteBuffer& b) {
    return recordRead::reply<sc_turntable>(b, [](sc_turntable& r, host::ByteBuffer& in) {
        r.list = recordRead::list<p_turntable_prize>(in, readPrize);
    });
}

p_turntable_tableitem readTableItem(host::ByteBuffer& b) {
    p_turntable_tableitem t;
    t.pos = b.ReadInt();
    t.itemid = b.ReadInt();
    t.itemtype = b.ReadInt();
    t.itemcount = b.ReadInt();
    t.isable = b.ReadBoolean();
    return t;
}

std::unique_ptr<MsgData> decodeGoldPig(host::ByteBuffer& b) {
    return recordRead::reply<sc_GoldPig_GetInfo>(b, [](sc_GoldPig_GetInfo& r, host::ByteBuffer& in) {
        r.tablecountdown = in.ReadInt();
        r.freecountdown = in.ReadInt();
        r.flashcount = in.ReadInt();
        r.tableitem = recordRead::list<p_turntable_tableitem>(in, readTableItem);
    });
}

BuiltRequest one(RequestModule PaidWelfareRequestModules::*which, int type, std::string_view name, Kind kind,
                 std::int64_t value) {
    return rechargeWire::build((*paidWelfareRequests).*which, type, {{name, kind, value}});
}

}  // namespace

bool sc_playerGET_FIRST_CHARGE_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_playerGET_VIP_DAILY_GIFT_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("vipgiftstate", vipgiftstate);
    return true;
}
bool sc_playerGET_VIP_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_BUY_FUND::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("overTime", overTime);
    return true;
}
bool sc_DayTask_GET_FUND_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool p_turntable_prize::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("num", num);
    return true;
}
bool sc_turntable::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("list", list);
    return true;
}
bool p_turntable_tableitem::visitFields(FieldVisitor& v) const {
    v("pos", pos);
    v("itemid", itemid);
    v("itemtype", itemtype);
    v("itemcount", itemcount);
    v("isable", isable);
    return true;
}
bool sc_GoldPig_GetInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("tablecountdown", tablecountdown);
    v("freecountdown", freecountdown);
    v("flashcount", flashcount);
    v("tableitem", tableitem);
    return true;
}

using W = PaidWelfareRequestModules;

BuiltRequest cs_playerGET_VIP_WEEK_GIFT(int commandType, std::int32_t Viplevel) {
    return one(&W::message_cs_playerGET_VIP_WEEK_GIFT, commandType, "Viplevel", Kind::Short, Viplevel);
}
BuiltRequest cs_playerGET_FIRST_CHARGE_AWARD(int commandType) {
    return rechargeWire::build(paidWelfareRequests->message_cs_playerGET_FIRST_CHARGE_AWARD, commandType, {});
}
BuiltRequest cs_playerGET_VIP_DAILY_GIFT_INFO(int commandType) {
    return rechargeWire::build(paidWelfareRequests->message_cs_playerGET_VIP_DAILY_GIFT_INFO, commandType,
                               {});
}
BuiltRequest cs_playerGET_VIP_DAILY_GIFT(int commandType, std::int32_t Viplevel) {
    return one(&W::message_cs_playerGET_VIP_DAILY_GIFT, commandType, "Viplevel", Kind::Short, Viplevel);
}
BuiltRequest cs_playerGET_VIP_AWARD(int commandType, std::int32_t vipWelfareSid) {
    return one(&W::message_cs_playerGET_VIP_AWARD, commandType, "vipWelfareSid", Kind::Int, vipWelfareSid);
}
BuiltRequest cs_BUY_FUND(int commandType, std::int32_t sid) {
    return one(&W::message_cs_BUY_FUND, commandType, "sid", Kind::Short, sid);
}
BuiltRequest cs_GET_FUND_AWARD(int commandType, std::int32_t sid) {
    return one(&W::message_cs_GET_FUND_AWARD, commandType, "sid", Kind::Short, sid);
}
BuiltRequest cs_turntable(int commandType, std::int32_t count) {
    return one(&W::message_cs_turntable, commandType, "count", Kind::Int, count);
}
BuiltRequest cs_GoldPig_GetInfo(int commandType) {
    return rechargeWire::build(paidWelfareRequests->message_cs_GoldPig_GetInfo, commandType, {});
}

GAME_REGISTER_MESSAGE(7612, "message_sc_playerGET_VIP_WEEK_GIFT",
                      decodeResultOnly<sc_playerGET_VIP_WEEK_GIFT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7608, "message_sc_playerGET_FIRST_CHARGE_AWARD",
                      decodeAward<sc_playerGET_FIRST_CHARGE_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7625, "message_sc_playerGET_VIP_DAILY_GIFT_INFO", decodeDailyGiftInfo,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7626, "message_sc_playerGET_VIP_DAILY_GIFT",
                      decodeResultOnly<sc_playerGET_VIP_DAILY_GIFT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7604, "message_sc_playerGET_VIP_AWARD", decodeAward<sc_playerGET_VIP_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8005, "message_sc_BUY_FUND", decodeBuyFund, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8006, "message_sc_DayTask_GET_FUND_AWARD", decodeAward<sc_DayTask_GET_FUND_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4501, "message_sc_turntable", decodeTurntable, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4502, "message_sc_turntable2", decodeTurntable, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3301, "message_sc_GoldPig_GetInfo", decodeGoldPig, ProtocolManager::broadcast)

}  // namespace game
