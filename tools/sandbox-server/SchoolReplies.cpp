/*
 * Answers the school and exile requests without storing anything, so a granted study or exile does
 * not show in a later seat list. schoolReply picks the handler by block; the handler reads its
 * fields in wire order, checks that the body was used up exactly, then asks the caller's callback
 * whether the role holds the retainer. A malformed or unheld request gets a refusal, while an
 * unknown command gives nothing.
 */
#include "SchoolReplies.h"

#include "MenkeReplies.h"
#include "SandboxLog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace sandbox {

namespace {

using Holds = std::function<bool(std::int32_t)>;

// Both halves are needed: failed() catches a body that is too short, remaining() one with bytes
// left over.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

Bytes refused(const Request& r, const char* what) {
    logInfo(std::string("request refused: ") + what);
    return beginReply(r, result::kMalformed).bytes();
}

// Five seats: 1101 studying for another half hour in the first, 1102 finished in the third.
Bytes schoolList(Request& r) {
    if (!complete(r.fields)) return refused(r, "school list");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteShort(5);
    out.WriteShort(2);
    // Positions count from 0, so 0 and 2 are the first and third seats; the time left is in
    // seconds, 1800 being the half hour.
    for (auto [sid, pos, left] :
         {std::tuple<std::int16_t, std::int16_t, std::int32_t>{1101, 0, 1800}, {1102, 2, 0}}) {
        out.WriteShort(sid);
        out.WriteShort(pos);
        out.WriteInt(left);
    }
    return out.bytes();
}

// Adding the sid makes the gains of two retainers differ: 1102 gets 6000001103 and 3000001104.
// Both are beyond a signed 32-bit number, so they must be written as longs.
void writeGain(host::ByteBuffer& out, std::int16_t sid) {
    out.WriteShort(sid);
    out.WriteLong(6000000001LL + sid);  // book experience
    out.WriteLong(3000000002LL + sid);  // skill experience
}

std::optional<Bytes> school(Request& r, const Holds& held) {
    switch (r.command) {
        case 1:
            return schoolList(r);
        case 2: {
            if (!complete(r.fields)) return refused(r, "school seat");
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(6);
            return out.bytes();
        }
        case 3: {
            const std::int32_t sid = r.fields.ReadInt();
            const std::int16_t pos = r.fields.ReadShort();
            // The body check comes first, so the callback is never asked about a sid from a short
            // body. Positions 0 to 9 pass.
            if (!complete(r.fields) || !held(sid) || pos < 0 || pos >= 10) return refused(r, "school study");
            return beginReply(r, result::kOk).bytes();
        }
        case 4: {
            const std::int32_t sid = r.fields.ReadInt();
            if (!complete(r.fields) || !held(sid)) return refused(r, "school collect");
            host::ByteBuffer out = beginReply(r, result::kOk);
            // The same amounts as writeGain but without the leading sid, since this request
            // already names the retainer.
            out.WriteLong(6000000001LL + sid);
            out.WriteLong(3000000002LL + sid);
            return out.bytes();
        }
        case 5: {
            if (!complete(r.fields)) return refused(r, "school collect all");
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(1);
            writeGain(out, 1102);
            return out.bytes();
        }
        default:
            return std::nullopt;
    }
}

std::optional<Bytes> exileChange(Request& r, const Holds& held) {
    switch (r.command) {
        case 2:
            if (!complete(r.fields)) return refused(r, "exile cage");
            return beginReply(r, result::kOk).bytes();
        case 3: {
            const std::int32_t position = r.fields.ReadInt();
            const std::int32_t sid = r.fields.ReadInt();
            // Positions count from 1 here, unlike the school's seats, and the position is read
            // before the sid.
            if (!complete(r.fields) || !held(sid) || position < 1) return refused(r, "exile");
            return beginReply(r, result::kOk).bytes();
        }
        case 4: {
            const std::int32_t sid = r.fields.ReadInt();
            if (!complete(r.fields) || !held(sid)) return refused(r, "exile recall");
            return beginReply(r, result::kOk).bytes();
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Bytes> schoolReply(Request& r, const std::function<bool(std::int32_t)>& holds) {
    if (r.block == 1200) return school(r, holds);
    // Command 1 of block 2300 is left to another handler: the result is empty, not a refusal.
    if (r.block == 2300 && r.command != 1) return exileChange(r, holds);
    return std::nullopt;
}

}  // namespace sandbox
