#include "client/message/item/itemMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

namespace game {

namespace {

// A request's arguments for the message log, under their wire names.
struct RequestParams : MsgRecord {
    nlohmann::json fields = nlohmann::json::object();
    void toJson(nlohmann::json& out) const override {
        MsgRecord::toJson(out);
        for (const auto& [k, v] : fields.items()) out[k] = v;
    }
};

// Starts the request, lets `write` add the fields and logs the arguments.
template <class Write>
BuiltRequest build(RequestModule& module, int commandType, nlohmann::json logged, Write&& write) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    write(b);
    if (gameDef->MsgLogEnable) {
        RequestParams params;
        params.fields = std::move(logged);
        params.fields["type"] = commandType;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

template <class T>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    auto r = std::make_unique<T>();
    r->result = b.ReadShort();
    return r;
}

template <class T>
std::unique_ptr<MsgData> decodeAwardList(host::ByteBuffer& b) {
    auto r = std::make_unique<T>();
    r->result = b.ReadShort();
    if (r->result == 0) r->award = wire::readList<p_award>(b);
    return r;
}

std::unique_ptr<MsgData> decodeGetItems(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_GET_ITEMS>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->items = recordRead::list<p_item>(b, p_item_read);
    r->equips = recordRead::list<p_equipment>(b, p_equipment_read);
    return r;
}

std::unique_ptr<MsgData> decodeEquipLevel(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_EquipUp_Level>();
    r->result = b.ReadShort();
    if (r->result == 0) r->newlevel = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeEquipGrade(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_EquipUp_Grade>();
    r->result = b.ReadShort();
    if (r->result == 0) r->newgrade = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeHolySynthesis(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Holy_Synthesis>();
    r->result = b.ReadShort();
    if (r->result == 0) r->equipment = p_equipment_read(b);
    return r;
}

}  // namespace

BuiltRequest cs_GET_ITEMS(int commandType) {
    return build(itemRequests->message_cs_GET_ITEMS, commandType, {}, [](host::ByteBuffer&) {});
}

BuiltRequest cs_USE_ITEM(int commandType, std::int64_t targetId, std::int32_t id, std::int32_t count) {
    return build(itemRequests->message_cs_USE_ITEM, commandType,
                 {{"targetId", targetId}, {"id", id}, {"count", count}}, [&](host::ByteBuffer& b) {
                     b.WriteLong(targetId);
                     b.WriteInt(id);
                     b.WriteInt(count);
                 });
}

BuiltRequest cs_SYNTHETIC(int commandType, std::int32_t id, std::int32_t count) {
    return build(itemRequests->message_cs_SYNTHETIC, commandType, {{"id", id}, {"count", count}},
                 [&](host::ByteBuffer& b) {
                     b.WriteInt(id);
                     b.WriteInt(count);
                 });
}

BuiltRequest cs_FASHION(int commandType, std::int32_t itemSid, std::int8_t isUse) {
    return build(itemRequests->message_cs_FASHION, commandType, {{"itemSid", itemSid}, {"isUse", isUse}},
                 [&](host::ByteBuffer& b) {
                     b.WriteInt(itemSid);
                     b.WriteByte(isUse);
                 });
}

BuiltRequest cs_CHANGE_NAME(int commandType, std::string_view newName) {
    return build(itemRequests->message_cs_CHANGE_NAME, commandType, {{"newName", std::string(newName)}},
                 [&](host::ByteBuffer& b) { b.WriteUTF(newName); });
}

BuiltRequest cs_CHANGE_HEAD(int commandType, std::int32_t itemSid, std::string_view newHead,
                            std::int8_t sex) {
    return build(itemRequests->message_cs_CHANGE_HEAD, commandType,
                 {{"itemSid", itemSid}, {"newHead", std::string(newHead)}, {"sex", sex}},
                 [&](host::ByteBuffer& b) {
                     b.WriteInt(itemSid);
                     b.WriteUTF(newHead);
                     b.WriteByte(sex);
                 });
}

BuiltRequest cs_USE_ChoosAward_ITEM(int commandType, std::int32_t id, std::int32_t count, std::int32_t pos) {
    return build(itemRequests->message_cs_USE_ChoosAward_ITEM, commandType,
                 {{"id", id}, {"count", count}, {"pos", pos}}, [&](host::ByteBuffer& b) {
                     b.WriteInt(id);
                     b.WriteInt(count);
                     b.WriteInt(pos);
                 });
}

BuiltRequest cs_Fragment_Exchange(int commandType, std::int32_t id, std::int32_t count) {
    return build(itemRequests->message_cs_Fragment_Exchange, commandType, {{"id", id}, {"count", count}},
                 [&](host::ByteBuffer& b) {
                     b.WriteInt(id);
                     b.WriteInt(count);
                 });
}

BuiltRequest cs_EquipUp_Level(int commandType, std::int64_t id, std::int32_t count) {
    return build(itemRequests->message_cs_EquipUp_Level, commandType, {{"id", id}, {"count", count}},
                 [&](host::ByteBuffer& b) {
                     b.WriteLong(id);
                     b.WriteInt(count);
                 });
}

BuiltRequest cs_EquipUp_Grade(int commandType, std::int64_t id) {
    return build(itemRequests->message_cs_EquipUp_Grade, commandType, {{"id", id}},
                 [&](host::ByteBuffer& b) { b.WriteLong(id); });
}

BuiltRequest cs_Holy_Synthesis(int commandType, std::int32_t id) {
    return build(itemRequests->message_cs_Holy_Synthesis, commandType, {{"id", id}},
                 [&](host::ByteBuffer& b) { b.WriteInt(id); });
}

bool sc_GET_ITEMS::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("items", items);
    v("equips", equips);
    return true;
}

bool sc_ItemAwardReply::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("award", award);
    return true;
}

bool sc_EquipUp_Level::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("newlevel", newlevel);
    return true;
}

bool sc_EquipUp_Grade::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("newgrade", newgrade);
    return true;
}

bool sc_Holy_Synthesis::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("equipment", equipment);
    return true;
}

GAME_REGISTER_MESSAGE(4001, "message_sc_GET_ITEMS", decodeGetItems, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4002, "message_sc_USE_ITEM", decodeAwardList<sc_USE_ITEM>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4003, "message_sc_SYNTHETIC", decodeResultOnly<sc_SYNTHETIC>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4004, "message_sc_FASHION", decodeResultOnly<sc_FASHION>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4005, "message_sc_CHANGE_NAME", decodeResultOnly<sc_CHANGE_NAME>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4006, "message_sc_CHANGE_HEAD", decodeResultOnly<sc_CHANGE_HEAD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4007, "message_sc_USE_ChoosAward_ITEM", decodeAwardList<sc_USE_ChoosAward_ITEM>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4008, "message_sc_Fragment_Exchange", decodeAwardList<sc_Fragment_Exchange>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4101, "message_sc_EquipUp_Level", decodeEquipLevel, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4102, "message_sc_EquipUp_Grade", decodeEquipGrade, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4111, "message_sc_Holy_Synthesis", decodeHolySynthesis, ProtocolManager::broadcast)

}  // namespace game
