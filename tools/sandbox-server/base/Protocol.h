#pragma once
// The game server's side of the wire format: parsing a request frame body and building reply
// and push bodies. Requests carry block id, block id again, unique id and command type (one byte
// in the chat block 7200, else 16 bits); replies carry id, unique id, a reserved 16-bit field,
// the 16-bit command type and the 16-bit result; pushes carry id and command type only.

#include "client/message/Wire.h"
#include "platform/host/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

using Bytes = std::vector<std::uint8_t>;

// Frame limits of the socket framing (32-bit big-endian length, then the body).
inline constexpr std::size_t kMinFrameBody = 2;
inline constexpr std::size_t kMaxFrameBody = 4u * 1024u * 1024u;

// The chat block writes its command type in one byte.
inline constexpr int kChatBlock = 7200;
// Ids at or above this are pushes (no unique id, no result).
inline constexpr int kFirstPushId = 30000;

// Results the sandbox answers with. The low numbers are the ones the client reacts to; the 99xx
// ones are the sandbox's own, chosen far from real codes so a log reader sees at once that the
// sandbox refused the request.
namespace result {
inline constexpr std::int16_t kOk = 0;
inline constexpr std::int16_t kNameTaken = 2;        // role creation: another role has this name
inline constexpr std::int16_t kBadToken = 7;         // login / role creation: token not issued here
inline constexpr std::int16_t kNoRole = 11;          // login / reconnect: the account has no role yet
inline constexpr std::int16_t kBanned = 118;         // login / reconnect: followed by reason and time
inline constexpr std::int16_t kRoleExists = 9994;    // role creation: the account has one already
inline constexpr std::int16_t kEmptyAccount = 9995;  // account check / reconnect without account id
inline constexpr std::int16_t kBadName = 9996;       // role creation: empty or over-long name
inline constexpr std::int16_t kMalformed = 9998;     // fields missing or bytes left over
inline constexpr std::int16_t kNotHandled = 9999;    // a request the sandbox does not script
// Refusals of a scripted request, each with its own text (proposed t_errorcode rows).
inline constexpr std::int16_t kClaimedAlready = 9940;  // 奖励已经领取
inline constexpr std::int16_t kResting = 9941;         // 正在休整，请稍后再来
inline constexpr std::int16_t kNoActivity = 9942;      // 活动不存在或已结束
inline constexpr std::int16_t kNotClaimable = 9943;    // 尚未达成领取条件
inline constexpr std::int16_t kNotStarted = 9944;      // 尚未开始挑战
inline constexpr std::int16_t kAllDone = 9945;         // 已全部完成
inline constexpr std::int16_t kNotLeader = 9946;       // 只有盟主和副盟主可以领取
}  // namespace result

// One parsed request: its header, and a buffer positioned at its first field.
struct Request {
    int block = 0;
    int blockAgain = 0;
    std::int32_t uniqueId = 0;
    int command = 0;
    host::ByteBuffer fields;
};

// Parses a frame body. Empty when even the header is cut short (no reply can be addressed).
std::optional<Request> parseRequest(const Bytes& body);

// True when every field of the request was there and nothing is left over.
inline bool complete(const host::ByteBuffer& fields) {
    return !fields.failed() && fields.remaining() == 0;
}

// Builds a reply body: id, unique id, reserved 0, command type, result; the caller appends the
// fields to the returned buffer.
host::ByteBuffer beginReply(const Request& request, std::int16_t resultCode);
// A result-0 reply whose fields are a client record's (a reply struct's fields after its result).
template <class Reply>
Bytes okReply(const Request& request, const Reply& fields) {
    host::ByteBuffer out = beginReply(request, result::kOk);
    game::wire::writeFields(out, fields);
    return out.bytes();
}
// A push body: id, command type; the caller appends the fields.
host::ByteBuffer beginPush(int pushId, int command = 0);
// A push whose fields are a client record's.
template <class Record>
Bytes pushOf(int pushId, const Record& record) {
    host::ByteBuffer out = beginPush(pushId);
    game::wire::write(out, record);
    return out.bytes();
}

// A whole frame: the 32-bit big-endian length, then the body.
Bytes frame(const Bytes& body);

}  // namespace sandbox
