#pragma once
// Decoded messages and wire records.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

// A wire record or a decoded message. toJson writes its fields under their wire names; the
// message log and the console's state dump read it.
struct MsgRecord {
    virtual ~MsgRecord() = default;
    virtual void toJson(nlohmann::json& out) const;
};

// A decoded reply (result and, when it is 0, the fields) or push (the fields).
struct MsgData : MsgRecord {
    int result = 0;
    // The key the message arrived under (id + command type), set by the dispatcher; 0 for a
    // record built locally. Not a wire field and not logged.
    int replyKey = 0;
    void toJson(nlohmann::json& out) const override;
};

// A success or failure callback of a request. Its context object is whatever
// the callable captures.
using MsgCallback = std::function<void(const MsgData&)>;

// The reply type a callback expects; a reply of another type is a programming error, so this
// checks and gives nullptr rather than reading a wrong layout.
template <class T>
const T* msgAs(const MsgData& data) {
    return dynamic_cast<const T*>(&data);
}

}  // namespace game
