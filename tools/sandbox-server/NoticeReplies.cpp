/*
 * Answers the request for block 7600, command 5, with two fixed announcements, and returns no
 * value for other requests so that the caller can try elsewhere.
 */
#include "NoticeReplies.h"

#include "SandboxLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

namespace {

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

Bytes notices(Request& r) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    // This count has to equal the entries that follow, each a title, a text and a number; a new
    // notice must raise it too.
    out.WriteShort(2);
    out.WriteUTF("开服公告");
    out.WriteUTF("欢迎各位大人莅临本服！#每日登录可领取丰厚奖励，#充值活动火热进行中。");
    out.WriteInt(1);
    out.WriteUTF("维护公告");
    out.WriteUTF("本服将于每周二凌晨维护两小时。");
    out.WriteInt(2);
    return out.bytes();
}

}  // namespace

std::optional<Bytes> noticeReply(Request& r) {
    switch (r.block * 100 + r.command) {
        case 7600 * 100 + 5:
            return notices(r);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
