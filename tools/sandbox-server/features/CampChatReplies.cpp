/*
 * Answers the camp channel's part of the chat block from one history shared by all players. The
 * constructor seeds that history; a send passes the scripted result and, on 0, adds its line and
 * pushes it back; a page request reads the same history. serves() has to be asked first, since
 * answer() takes whatever is not command 1 for a page request.
 */
#include "CampChatReplies.h"

#include "ChatSendResults.h"
#include "SandboxLog.h"

#include "client/message/chat/chatMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int64_t kBig = 9'007'199'254'740'993;
constexpr std::int64_t kHistoryEnd = 1'798'000'000'000;

}  // namespace

CampChatReplies::CampChatReplies() {
    struct Line {
        const char* name;
        std::int64_t id;
        std::int32_t camp;
        const char* text;
        std::int16_t vip;
        std::int32_t title;
    };
    const Line lines[] = {
        {"赵校尉", kBig + 60, 1, "青龙营的兄弟们，随我去取城池！", 3, -1},
        {"钱都尉", kBig + 61, 2, "白虎营在此，谁敢来犯？", 5, 5635},
        {"孙参将", kBig + 62, 1, "京畿已被我营拿下，速来驻守。", 0, -1},
        {"李将军", kBig + 63, 2, "今夜子时，全营合攻州城。", 7, -1},
        {"周先锋", kBig + 64, 1, "行动力用完了，明日再战🔥", 2, -1},
    };
    std::int64_t at = kHistoryEnd - 5 * 300'000;
    for (const Line& l : lines) {
        history_.push_back(
            {campchat::kChannel, l.name, l.id, "head_3", at, l.text, l.vip, l.camp, 1, 1, l.title});
        at += 300'000;
    }
}

bool CampChatReplies::serves(const Request& r) {
    if (r.block != kChatBlock) return false;
    if (r.command == 7) return true;
    if (r.command != 1) return false;
    // The channel is read from a copy, so the request's own read position is still at the start
    // when send() reads the whole record.
    host::ByteBuffer ahead = r.fields;
    return ahead.ReadShort() == campchat::kChannel && !ahead.failed();
}

bool CampChatReplies::setSendResult(std::int16_t result) {
    const std::int16_t known[] = {0, 33, 34, campchat::kClosed, 210, 222};
    // An unknown code is turned down and the result set before stays in force.
    if (std::find(std::begin(known), std::end(known), result) == std::end(known)) return false;
    sendResult_ = result;
    return true;
}

std::optional<Bytes> CampChatReplies::answer(std::int64_t roleId, const std::string& roleName,
                                             std::int32_t campID, Request& r, std::int64_t nowMs,
                                             std::vector<Bytes>& pushes) {
    if (r.command == 1) return send(roleId, roleName, campID, r, nowMs, pushes);
    return page(r);
}

std::optional<Bytes> CampChatReplies::send(std::int64_t roleId, const std::string& roleName,
                                           std::int32_t campID, Request& r, std::int64_t nowMs,
                                           std::vector<Bytes>& pushes) {
    // The sender's id as the client names it and the activity's record id (0 from the camp chat)
    // are not used.
    const auto sent = game::wire::read<game::cs_chatSend_fields>(r.fields);
    const std::int16_t type = sent.chatType;
    const std::string& text = sent.text;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    // Camp 0 overrides the scripted result, so a player outside the war is refused even while
    // sends are set to succeed.
    const std::int16_t code = campID == 0 ? campchat::kClosed : sendResult_;
    logInfo("camp chat send by " + std::to_string(roleId) + " answered " + std::to_string(code));
    host::ByteBuffer out = beginReply(r, code);
    // The mute's reason and end follow only that result; the client reads them by hand
    // (ChatSendReply) and has no writer for them.
    if (code == chat::kMuted) {
        out.WriteUTF("阵营频道发言不当，禁言处理");
        out.WriteInt(static_cast<std::int32_t>(nowMs / 1000 + 7200));
    }
    // A refused line is neither kept nor pushed.
    if (code != 0) return out.bytes();
    const ChatLine line{type, roleName, roleId, "head_1", nowMs, text, 0, campID, 1, 1, -1};
    history_.push_back(line);
    pushes.push_back(chatLinePush(line));
    return out.bytes();
}

std::optional<Bytes> CampChatReplies::page(Request& r) const {
    const std::int64_t before =
        game::wire::read<game::cs_GET_QXZL_OFFLINE_MESSAGE_fields>(r.fields).oldMsgTime;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    auto end = std::find_if(history_.begin(), history_.end(),
                            [&](const ChatLine& l) { return l.sendTime >= before; });
    auto begin = end - std::min<std::ptrdiff_t>(3, end - history_.begin());
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeChatPage(out, begin, end);
    return out.bytes();
}

}  // namespace sandbox
