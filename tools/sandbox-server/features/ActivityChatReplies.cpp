/*
 * Answers the activity chat's history request by paging backwards through a fixed conversation.
 * conversation() builds its lines anew for every request, oldest first and stamped with the asked
 * DB id, and answer() cuts the page out of them by send time. Nothing is kept between calls, so
 * the same request gives the same page.
 */
#include "ActivityChatReplies.h"

#include "ChatLine.h"

#include "client/message/chat/chatMsgs.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace sandbox {

namespace {

// 2^53 + 1, the first whole number a double cannot hold, so ids of this size have to stay in
// 64-bit integers.
constexpr std::int64_t kBig = 9'007'199'254'740'993;

// Two servers (ids 12 and 27, area numbers 3 and 8); the second line's sender wears title 5635.
std::vector<ChatLine> conversation(std::int64_t dbId) {
    struct Said {
        const char* name;
        std::int64_t id;
        std::int32_t server, area, title;
        std::int16_t vip;
        const char* text;
    };
    const Said lines[] = {
        {"吴大人", kBig + 40, 12, 3, -1, 6, "诸位大人，此番跨服之争，还请手下留情。"},
        {"郑大人", kBig + 41, 27, 8, 5635, 9, "各凭本事，胜者为王！"},
        {"冯大人", kBig + 42, 12, 3, 0, 2, "我服上下一心，必拔头筹。"},
        {"郑大人", kBig + 41, 27, 8, 5635, 9, "那便榜上见分晓🎉"},
        {"陈大人", kBig + 43, 27, 8, -1, 0, "奖励丰厚，诸位加油。"},
    };
    std::vector<ChatLine> out;
    const auto count = static_cast<std::int64_t>(std::size(lines));
    for (std::int64_t i = 0; i < count; ++i) {
        const Said& s = lines[i];
        out.push_back({101, s.name, s.id, "head_1", kActivityChatEnd - (count - 1 - i) * 90'000, s.text,
                       s.vip, dbId, s.server, s.area, s.title});
    }
    return out;
}

}  // namespace

bool ActivityChatReplies::serves(const Request& r) {
    return r.block == kChatBlock && r.command == 5;
}

std::optional<Bytes> ActivityChatReplies::answer(Request& r) {
    const auto asked = game::wire::read<game::cs_GET_INTERSERVICE_OFFLINE_MESSAGE_fields>(r.fields);
    const std::int64_t dbId = asked.activityDbId;
    const std::int64_t before = asked.oldMsgTime;
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    const std::vector<ChatLine> all = conversation(dbId);
    // The lines ascend in time, so this finds the end of the older ones. A line sent exactly at
    // the asked time is left out: asking with the third line's time gives the first two, without
    // repeating the third.
    auto end = std::find_if(all.begin(), all.end(), [&](const ChatLine& l) { return l.sendTime >= before; });
    auto begin = end - std::min<std::ptrdiff_t>(3, end - all.begin());
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeChatPage(out, begin, end);
    return out.bytes();
}

}  // namespace sandbox
