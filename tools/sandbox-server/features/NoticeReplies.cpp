/*
 * Answers the notice request 7600/5 with two fixed server notices built anew for each reply;
 * noticeReply picks out the request, and the file-local helper checks it and writes the answer.
 */
#include "NoticeReplies.h"

#include "SandboxLog.h"

#include "client/message/player/playerMsgs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

namespace {

Bytes notices(Request& r) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::sc_playerGET_ALL_NOTICE all;
    const auto notice = [&all](const char* title, const char* content, std::int32_t index) {
        game::p_notice n;
        n.title = title;
        n.content = content;
        n.index = index;
        all.notices.push_back(n);
    };
    notice("开服公告", "欢迎各位大人莅临本服！#每日登录可领取丰厚奖励，#充值活动火热进行中。", 1);
    notice("维护公告", "本服将于每周二凌晨维护两小时。", 2);
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, all);
    return out.bytes();
}

}  // namespace

std::optional<Bytes> noticeReply(Request& r) {
    // Block and command fold into one number, so 7600/5 becomes 760005; the folding is unambiguous
    // while commands stay below 100.
    switch (r.block * 100 + r.command) {
        case 7600 * 100 + 5:
            return notices(r);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
