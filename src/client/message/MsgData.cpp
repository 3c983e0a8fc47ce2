#include "client/message/MsgData.h"

#include <nlohmann/json.hpp>

namespace game {

void MsgRecord::toJson(nlohmann::json& out) const {
    if (!out.is_object()) out = nlohmann::json::object();
}

void MsgData::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["result"] = result;
}

}  // namespace game
