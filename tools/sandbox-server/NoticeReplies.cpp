#include "NoticeReplies.h"

#include "Records.h"

#include "SandboxLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

namespace {

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// An award record holding only gold and item pairs (sid, count).
void writeAward(host::ByteBuffer& out, std::int64_t gold, const std::vector<std::int32_t>& items) {
    sandbox::writeAward(out, 0, gold, items);
}

Bytes notices(Request& r) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteShort(2);
    out.WriteUTF("开服公告");
    out.WriteUTF("欢迎各位大人莅临本服！#每日登录可领取丰厚奖励，#充值活动火热进行中。");
    out.WriteInt(1);
    out.WriteUTF("维护公告");
    out.WriteUTF("本服将于每周二凌晨维护两小时。");
    out.WriteInt(2);
    return out.bytes();
}

Bytes rewardCode(Request& r) {
    const std::string code = r.fields.ReadUTF();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (code != kRewardCode) {
        logInfo("reward code " + code + " refused");
        return beginReply(r, kCodeUnknown).bytes();
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeAward(out, 5000000000, {101, 2});  // 5e9 gold: past 32 bits
    logInfo("reward code " + code + " paid out");
    return out.bytes();
}

}  // namespace

std::optional<Bytes> noticeReply(Request& r) {
    switch (r.block * 100 + r.command) {
        case 7600 * 100 + 5:
            return notices(r);
        case 7600 * 100 + 2:
            return rewardCode(r);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
