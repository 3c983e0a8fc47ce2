/*
 * Asks for an activity's parameter and turns the reply into a price factor. The request is written
 * by hand into the module's buffer, the reply is read field by field, and withActivityMultiplier
 * joins both by handing the factor to a callback.
 */
#include "client/message/activity/activityParameter.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <memory>

namespace game {

// A nonzero result ends the output after the base fields, so a refused reply doesn't show default
// values as if they had been received.
void sc_Activity_GetParameterInfo::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result != 0) return;
    out["isstarting"] = isstarting;
    out["parameter"] = parameter;
}

double sc_Activity_GetParameterInfo::multiplier() const {
    if (!isstarting) return 1.0;
    double value = 0;
    const char* begin = parameter.data();
    const char* end = begin + parameter.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be one number: "1.5" gives 1.5, but "1.5x" stops before the end and
    // counts as 1, as does empty text. Writing `!(value > 0)` rejects NaN too.
    if (ec != std::errc() || ptr != end || !(value > 0)) {
        gameTools::logError("activity parameter \"" + parameter +
                            "\" is not a positive number; price unchanged");
        return 1.0;
    }
    return value;
}

namespace {

std::unique_ptr<MsgData> decodeParameter(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_GetParameterInfo>(
        b, [](sc_Activity_GetParameterInfo& r, host::ByteBuffer& in) {
            // The reads must keep this order, the flag and then the text, since each one advances
            // the buffer.
            r.isstarting = in.ReadBoolean();
            r.parameter = in.ReadUTF();
        });
}

}  // namespace

BuiltRequest cs_Activity_GetParameterInfo(int type, std::int32_t activityId) {
    RequestModule& module = activityParameterRequests->message_cs_Activity_GetParameterInfo;
    int uniqueId = 0;
    // beginRequest also sets uniqueId, so it must run before the result is built.
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteInt(activityId);
    return BuiltRequest{&module, uniqueId};
}

void gameTools::withActivityMultiplier(std::int32_t activityId, std::function<void(double multiplier)> then) {
    // 56 is the command type, and the tuple holds the builder's arguments in order.
    sendMsg(cs_Activity_GetParameterInfo, std::tuple{56, activityId},
            [then = std::move(then)](const MsgData& data) {
                const auto* reply = msgAs<sc_Activity_GetParameterInfo>(data);
                if (reply && then) then(reply->multiplier());
            });
}

GAME_REGISTER_MESSAGE(1856, "message_sc_Activity_GetParameterInfo", decodeParameter,
                      ProtocolManager::broadcast)

}  // namespace game
