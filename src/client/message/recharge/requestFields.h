#pragma once
// Builds and logs requests that are a command type and a few numbers or texts, written in order
// and logged under their wire names (the recharge, welfare and alliance blocks). A secret field
// (a password) is written to the wire and left out of the log.

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game::rechargeWire {

// SecretUtf: a text written like Utf and never logged.
enum class Kind { Byte, Boolean, Short, Int, Long, Utf, SecretUtf };

struct Field {
    std::string_view name;
    Kind kind;
    std::variant<std::int64_t, std::string> value;
};

struct LoggedFields : MsgRecord {
    int type = 0;
    std::vector<Field> fields;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        for (const Field& f : fields) {
            if (f.kind == Kind::SecretUtf) continue;
            if (f.kind == Kind::Boolean)
                v.boolean(f.name, std::get<std::int64_t>(f.value) != 0);
            else if (const auto* n = std::get_if<std::int64_t>(&f.value))
                v.integer(f.name, *n);
            else
                v.text(f.name, std::get<std::string>(f.value));
        }
        return true;
    }
};

inline BuiltRequest build(RequestModule& module, int commandType, std::vector<Field> fields) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    for (const Field& f : fields) {
        switch (f.kind) {
            case Kind::Byte:
                b.WriteByte(static_cast<std::int8_t>(std::get<std::int64_t>(f.value)));
                break;
            case Kind::Boolean:
                b.WriteBoolean(std::get<std::int64_t>(f.value) != 0);
                break;
            case Kind::Long:
                b.WriteLong(std::get<std::int64_t>(f.value));
                break;
            case Kind::Short:
                b.WriteShort(static_cast<std::int16_t>(std::get<std::int64_t>(f.value)));
                break;
            case Kind::Int:
                b.WriteInt(static_cast<std::int32_t>(std::get<std::int64_t>(f.value)));
                break;
            case Kind::Utf:
            case Kind::SecretUtf:
                b.WriteUTF(std::get<std::string>(f.value));
                break;
        }
    }
    if (gameDef->MsgLogEnable) {
        LoggedFields logged;
        logged.type = commandType;
        logged.fields = std::move(fields);
        gameTools::printMsg(uniqueId, logged);
    }
    return BuiltRequest{&module, uniqueId};
}

}  // namespace game::rechargeWire
