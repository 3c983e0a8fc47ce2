#pragma once
// Builds and logs the requests of the recharge and welfare blocks: each is its command type and a
// few numbers or texts, written in order and logged under their wire names.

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

enum class Kind { Short, Int, Utf };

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
            if (const auto* n = std::get_if<std::int64_t>(&f.value))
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
            case Kind::Short:
                b.WriteShort(static_cast<std::int16_t>(std::get<std::int64_t>(f.value)));
                break;
            case Kind::Int:
                b.WriteInt(static_cast<std::int32_t>(std::get<std::int64_t>(f.value)));
                break;
            case Kind::Utf:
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
