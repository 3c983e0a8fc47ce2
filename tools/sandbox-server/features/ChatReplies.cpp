/*
 * Answers chat, red-packet and ranking requests from fixed scripted data, mixed with the asker's
 * own name, values and clock. answer dispatches on the block and then the command; each handler
 * reads its fields, stops on a malformed body, and only then touches state or builds the reply.
 * What is remembered is small: the scripted send result shared by all senders, the first grab time
 * of each account and the ranking kinds each account has worshipped. The control methods at the
 * end build pushes without changing any of it.
 */
#include "ChatReplies.h"

#include "ChatLine.h"
#include "ChatSendResults.h"
#include "OfficialBanquet.h"
#include "Purse.h"
#include "SandboxLog.h"
#include "ScriptedOfficials.h"

#include "client/message/chat/chatMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/rank/rankMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

using namespace chat;

// One more than 2 to the 53rd, which a double cannot hold exactly. Ids built on it come out wrong
// wherever they pass through floating point, so they must stay 64-bit integers.
constexpr std::int64_t kBig = 9'007'199'254'740'993;
constexpr std::int16_t kAlreadyWorshipped = 9989;        // the sandbox's own refusal of a second worship
constexpr std::int64_t kHistoryEnd = 1'798'000'000'000;  // the preload page's first message
constexpr std::int32_t kOwnShare = 150;        // the asker's gold from the packet with shares left
constexpr std::int16_t kReasonWorship = 7003;  // the level push of a worship's experience

// The history of each paged channel, oldest first; the own server's ends with the three lines
// of the login page.
std::vector<ChatLine> history(int command) {
    std::vector<ChatLine> out;
    if (command == 2) {
        const char* texts[] = {"昨夜风雨，可有人去看过城西的河堤？", "在下新入京城，还望诸位多多关照。",
                               "今日早朝，陛下龙颜大悦。",           "有人一起去酒楼吗？",
                               "门客又升了一级，可喜可贺！",         "谁知道翰林院几时开门？"};
        // Six lines ten minutes apart: the first is an hour before kHistoryEnd, the last ten
        // minutes before it. Even lines come from one speaker and odd lines from the other, each
        // with a fixed id.
        for (int i = 0; i < 6; ++i)
            out.push_back({1, i % 2 ? "赵侍郎" : "钱御史", kBig + (i % 2 ? 13 : 12), "head_3",
                           kHistoryEnd - (6 - i) * 600'000, texts[i], static_cast<std::int16_t>(i), 0, 1, 1,
                           0});
        out.push_back({1, "李尚书", kBig + 10, "head_2", kHistoryEnd, "诸位大人早安！", 3, 0, 1, 1, 0});
        out.push_back(
            {1, "王将军", kBig + 11, "head_5", kHistoryEnd + 60'000, "今日京城热闹非凡🎉", 0, 0, 1, 1, 0});
        out.push_back({5, "", 0, "", kHistoryEnd + 120'000, "服务器将于今晚二十三点维护。", 0, 0, 0, 0, 0});
    } else if (command == 3) {
        out.push_back({2, "孙盟主", kBig + 30, "head_4", kHistoryEnd - 300'000, "今晚联盟议事，请诸位准时。",
                       8, 0, 1, 1, 0});
        out.push_back({2, "周长老", kBig + 31, "head_6", kHistoryEnd, "收到，必到。", 4, 0, 1, 1, 0});
    } else if (command == 6) {
        out.push_back({102, "吴大人", kBig + 40, "head_1", kHistoryEnd - 200'000, "跨服的各位大人好！", 6, 0,
                       12, 3, 0});
        out.push_back(
            {102, "郑大人", kBig + 41, "head_1", kHistoryEnd - 100'000, "今日跨服好热闹。", 2, 0, 27, 8, 0});
        out.push_back({102, "冯大人", kBig + 42, "head_1", kHistoryEnd, "有缘千里来相会。", 0, 0, 33, 11, 0});
    }
    return out;
}

}  // namespace

bool ChatReplies::serves(const Request& r) {
    if (r.block == kChatBlock) return r.command == 1 || r.command == 2 || r.command == 3 || r.command == 6;
    if (r.block == 2900) return r.command == 1;
    return r.block == 1400 && r.command >= 1 && r.command <= 4;
}

// Expects a request that serves accepts: any chat command other than 1 is taken as a history page,
// and any block other than the two tested here as chat. The grade and values in own are read only
// for the ranking rows of command 1.
std::optional<Bytes> ChatReplies::answer(const std::string& accountId, std::int64_t roleId,
                                         const std::string& roleName, Request& r, std::int64_t nowMs,
                                         std::vector<Bytes>& pushes, Purse& purse, EstateState& estate,
                                         const OwnRanking& own) {
    if (r.block == 2900) return redPacket(accountId, roleId, roleName, r, nowMs, purse);
    if (r.block == 1400) return rank(accountId, roleId, roleName, r, purse, estate, pushes, own);
    if (r.command == 1) return send(roleId, roleName, r, nowMs, pushes);
    return page(r);
}

// An unlisted result returns false and leaves the current one in force. An accepted one stays for
// every later send, whoever the sender is, until it is set again.
bool ChatReplies::setSendResult(std::int16_t result) {
    if (result != 0 && result != kMuted && result != kRefused && result != kShadow) return false;
    sendResult_ = result;
    return true;
}

std::optional<Bytes> ChatReplies::send(std::int64_t roleId, const std::string& roleName, Request& r,
                                       std::int64_t nowMs, std::vector<Bytes>& pushes) {
    const auto sent = game::wire::read<game::cs_chatSend_fields>(r.fields);
    const std::int16_t type = sent.chatType;
    const std::string& text = sent.text;
    const std::int64_t playerId = sent.playerId;
    const std::int64_t activityDbId = sent.activityDbId;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    logInfo("chat send on channel " + std::to_string(type) + " by " + std::to_string(playerId) +
            " answered " + std::to_string(sendResult_));
    // The scripted result goes into the reply's head, so a refused send still gets a full reply
    // and not silence.
    host::ByteBuffer out = beginReply(r, sendResult_);
    if (sendResult_ == kMuted) {
        // The client reads this reply by hand (its fields follow only this result): no record.
        out.WriteUTF("言语不当，禁言处理");
        // The end of the mute in whole seconds, an hour ahead: at 1,700,000,000,000 ms it is
        // 1,700,003,600. The division has to come before the narrowing, since milliseconds do not
        // fit 32 bits.
        out.WriteInt(static_cast<std::int32_t>(nowMs / 1000 + 3600));
    }
    // Any result but 0 ends here, the muted one included, so the line is not echoed as a push.
    if (sendResult_ != 0) return out.bytes();
    // The echo carries the role id and name given by the caller; the player id in the request is
    // only logged.
    pushes.push_back(chatLinePush({type, roleName, roleId, "head_1", nowMs, text, 0, activityDbId, 1, 1, 0}));
    return out.bytes();
}

// Builds the whole packet anew for each request. Only the asker's first grab time is kept, so
// asking again shows the same share and time without paying twice.
std::optional<Bytes> ChatReplies::redPacket(const std::string& accountId, std::int64_t roleId,
                                            const std::string& roleName, Request& r, std::int64_t nowMs,
                                            Purse& purse) {
    const std::int64_t id = game::wire::read<game::cs_GET_AWARD_fields>(r.fields).id;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    struct Claim {
        std::int64_t playerId;
        const char* name;
        std::int32_t value, vip, title;
        std::int64_t time;
    };
    // Every id other than the sold-out one is answered as the packet with shares left.
    const bool soldOut = id == kRedPacketSoldOutId;
    // The sold-out packet went to three others before the asker came (two best claims equal);
    // the other one has shares left after the asker's 150.
    const std::vector<Claim> claims =
        soldOut ? std::vector<Claim>{{kBig + 12, "钱御史", 250, 4, 5601, nowMs - 300'000},
                                     {kBig + 11, "王将军", 250, 6, 0, nowMs - 290'000},
                                     {kBig + 14, "欧阳学士", 100, 1, 0, nowMs - 280'000}}
                : std::vector<Claim>{{kBig + 11, "王将军", 300, 6, 0, nowMs - 500'000},
                                     {kBig + 13, "赵侍郎", 300, 2, 0, nowMs - 400'000}};
    game::sc_GET_AWARD reply;
    game::p_redEnvelope& packet = reply.redEnvelope;
    packet.id = id;
    packet.title = soldOut ? 35718 : 35717;
    packet.time = nowMs - 600'000;
    // Counts and totals must agree with the claims. Sold out: 250 + 250 + 100 = 600 in three
    // shares. Otherwise 300 + 300 + 150 = 750 of 1,000 are taken in three of five shares, which
    // leaves two shares worth 250.
    packet.totalCount = soldOut ? 3 : 5;
    packet.totalValue = soldOut ? 600 : 1000;
    // Counts up through the others' claims, and the asker's record takes the next number: after
    // two claims his id ends in 003.
    std::int64_t claimId = 9'007'199'254'760'001;
    for (const Claim& c : claims) {
        game::p_redEnvelope_record& claim = packet.recordList.emplace_back();
        claim.id = claimId++;
        claim.time = c.time;
        claim.value = c.value;
        claim.playerId = c.playerId;
        claim.playerName = c.name;
        claim.vip = c.vip;
        claim.newFashionSid = c.title;
    }
    if (!soldOut) {
        game::p_redEnvelope_record& mine = packet.recordList.emplace_back();
        mine.id = claimId;
        // emplace leaves an existing entry alone, so grab is the account's first claim time and
        // first is true only when this request made the entry.
        const auto [grab, first] = grabbedAt_.emplace(accountId, nowMs);
        mine.time = grab->second;
        mine.value = kOwnShare;
        if (first) purse.creditGold(kOwnShare);  // the share is the asker's once
        mine.playerId = roleId;
        mine.playerName = roleName;
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    return out.bytes();
}

std::optional<Bytes> ChatReplies::rank(const std::string& accountId, std::int64_t roleId,
                                       const std::string& roleName, Request& r, Purse& purse,
                                       EstateState& estate, std::vector<Bytes>& pushes,
                                       const OwnRanking& own) {
    // Only commands 1 and 2 carry a ranking kind in the body. Commands 3 and 4 name their ranking
    // by themselves and use the kinds 6 and 7, under which their worship is remembered.
    const bool typed = r.command <= 2;
    const std::int16_t kind = typed ? game::wire::read<game::cs_Rank_GetRank_fields>(r.fields).ranktype
                                    : static_cast<std::int16_t>(r.command == 3 ? 6 : 7);
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    std::set<int>& done = worshipped_[accountId];
    if (r.command == 2) {
        // Marks and tests in one step: insert reports false when the kind is already in the
        // account's set, so a repeat is refused before any reward is given.
        if (!done.insert(kind).second) return beginReply(r, kAlreadyWorshipped).bytes();
        // Each ranking's first: the stage ranking's wears a palace title outfit, the others none.
        game::sc_Rank_Worship reply;
        reply.name = kind >= 6 ? "吴大人" : "李尚书";
        reply.head = "head002";
        reply.level = 9;
        reply.clothe = kind == 1 ? 5601 : -1;
        // For kinds from 6 up this field carries the amount of experience granted below, not gold.
        reply.gold = kind >= 6 ? 5000 : 16000;
        // The cross-server rankings' worship gives political experience, the others gold.
        if (kind >= 6)
            estateGains_.exp(estate, reply.gold, pushes, kReasonWorship);
        else
            purse.creditGold(reply.gold);
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, reply);
        return out.bytes();
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    const std::int16_t worship = done.count(kind) ? 1 : 0;
    if (r.command == 1) {
        // Power (the first beyond 32 bits), the furthest stage waves, intimacy.
        const std::int64_t values[3][5] = {{12'345'678'901, 123'456'789, 98'765'432, 5'000'000, 1'234'567},
                                           {10'261, 10'252, 10'242, 10'241, 10'131},
                                           {99'999, 88'888, 7'777, 666, 55}};
        // Keeps the index inside the three rows of values: a kind above 2 shows the intimacy rows,
        // a negative one the power rows.
        const int ranking = std::clamp<int>(kind, 0, 2);
        const std::int64_t mine = ranking == 0 ? own.power : ranking == 1 ? own.wave : own.intimacy;
        game::sc_Rank_GetRank reply;
        for (int i = 0; i < 5; ++i) {
            game::p_rank& row = reply.ranklist.emplace_back();
            row.id = kBig + 10 + i;
            row.name = scriptedOfficialName(row.id);
            row.level = 9 - i;
            row.value = values[ranking][i];
        }
        // The asker stands after every row above his value (and any equal to it); a place beyond
        // the listed rows is none.
        const auto place = std::find_if(reply.ranklist.begin(), reply.ranklist.end(),
                                        [mine](const game::p_rank& row) { return row.value < mine; });
        // Here -1 stands for no place, while the two cross-server replies send 0 for it.
        reply.rankcount = -1;
        if (mine > 0 && place != reply.ranklist.end()) {
            // Taken before the insert, which may invalidate the iterator. With a power of
            // 50,000,000 the first smaller row is 5,000,000 at index 3, so the asker is fourth,
            // that row moves to fifth and 1,234,567 drops off.
            reply.rankcount = static_cast<std::int32_t>(place - reply.ranklist.begin()) + 1;
            game::p_rank row;
            row.id = roleId;
            row.name = roleName;
            row.level = own.grade;
            row.value = mine;
            reply.ranklist.insert(place, row);
            reply.ranklist.pop_back();  // the list keeps its five places
        }
        reply.worship = worship;
        game::wire::writeFields(out, reply);
    } else if (r.command == 3) {
        struct Player {
            std::int64_t id;
            const char* name;
            std::int32_t server, area;
            std::int64_t power;
        };
        // The first three are the speakers of the cross-server history and keep their ids, names
        // and number pairs (12 and 3, 27 and 8, 33 and 11). Change them in both places.
        const Player players[] = {{kBig + 40, "吴大人", 12, 3, 23'456'789'012},
                                  {kBig + 41, "郑大人", 27, 8, 123'456'789},
                                  {kBig + 42, "冯大人", 33, 11, 98'765'432},
                                  {kBig + 43, "司马大人", 12, 3, 5'000'000}};
        game::sc_Rank_GetCrossRankPlayer reply;
        reply.rankcount = 0;  // not ranked
        reply.areadid = 1;
        for (const Player& p : players) {
            game::p_rank_crossplayer& row = reply.ranklist.emplace_back();
            row.id = p.id;
            row.name = p.name;
            row.level = 9;
            row.serverid = p.server;
            row.areaid = p.area;
            row.value = p.power;
        }
        reply.worship = worship;
        game::wire::writeFields(out, reply);
    } else {
        struct Alliance {
            const char* name;
            std::int32_t level;
            const char* leader;
            std::int32_t area, members, capacity;
            std::int64_t power;
        };
        // The first two leaders are the speakers of the alliance history, so their names should
        // match those lines.
        const Alliance alliances[] = {{"天下第一盟", 5, "孙盟主", 3, 28, 30, 9'876'543'210},
                                      {"江南烟雨阁", 4, "周长老", 8, 25, 28, 3'456'789'012},
                                      {"塞北风云会", 3, "慕容将军", 11, 20, 25, 876'543'210}};
        game::sc_Rank_GetCrossRankAlliance reply;
        reply.rankcount = 0;
        reply.areadid = 1;
        for (const Alliance& a : alliances) {
            game::p_rank_crossalliance& row = reply.ranklist.emplace_back();
            row.alcname = a.name;
            row.alclevel = a.level;
            row.leadername = a.leader;
            row.areaid = a.area;
            row.membercount = a.members;
            row.maxcount = a.capacity;
            row.value = a.power;
        }
        reply.worship = worship;
        game::wire::writeFields(out, reply);
    }
    return out.bytes();
}

// Serves history backwards in steps of up to three lines, the client passing the time of the
// oldest line it holds. On the own server's nine lines a far future time gives the last three,
// kHistoryEnd then gives the three before them, half an hour earlier gives the first three, and
// the next page is empty.
std::optional<Bytes> ChatReplies::page(Request& r) {
    const std::int64_t before = game::wire::read<game::cs_GET_OFFLINE_MESSAGE_fields>(r.fields).oldMsgTime;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const std::vector<ChatLine> all = history(r.command);
    // A line sent exactly at the asked time is left out, so the line the client already holds does
    // not come twice. If every line is older, end is the end of the list.
    auto end = std::find_if(all.begin(), all.end(), [&](const ChatLine& l) { return l.sendTime >= before; });
    // Steps back three lines, or fewer when less than three are left, so begin never passes the
    // start. Both iterators point into all, which must live until the page is written.
    auto begin = end - std::min<std::ptrdiff_t>(3, end - all.begin());
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeChatPage(out, begin, end);
    return out.bytes();
}

// Each line is stamped with the given time and encoded like a real chat line. The red-packet
// notice carries the id and title number that redPacket answers with, so the notice and the
// claimed packet agree.
std::vector<Bytes> ChatReplies::noticePushes(std::int64_t nowMs) const {
    const ChatLine lines[] = {
        {1, "韩学士", kBig + 50, "head_7", nowMs, "京城今日大雪，诸位添衣。", 5, 0, 1, 1, 0},
        {3, "", 0, "", nowMs, "恭喜钱御史晋升为一品大员！", 0, 0, 0, 0, 0},
        {4, "", 0, "", nowMs, "天下太平，五谷丰登，全服奖励已发放。", 0, 0, 0, 0, 0},
        // The host of a banquet the hall lists: the notice's tap opens his banquet.
        {100, banquet::kOfficialHostName, banquet::kOfficialHost, "head_2", nowMs,
         std::string(banquet::kOfficialHostName) + "在酒楼设下宴席，欢迎诸位大人赴宴！", 3, 0, 1, 1, 0},
        {103, "", 0, "", nowMs, "翰林院开课，诸位大人可前往研习。", 0, 0, 0, 0, 0},
        {105, "王将军", kBig + 11, "head_5", nowMs, "王将军发了一个红包，快来抢！", 0, kRedPacketId, 1, 1,
         35717},
    };
    std::vector<Bytes> out;
    for (const ChatLine& line : lines) {
        out.push_back(chatLinePush(line));
    }
    return out;
}

std::vector<Bytes> ChatReplies::burstPushes(int n, std::int64_t nowMs) const {
    std::vector<Bytes> out;
    // A negative n counts as 0; cast unguarded it would become a huge size and reserve would
    // throw. The loop then runs no times and the result is empty.
    out.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        out.push_back(
            chatLinePush({1, "驿丞", kBig + 60, "head_4", nowMs, "快报" + std::to_string(i), 2, 0, 1, 1, 0}));
    }
    return out;
}

// Carries the sold-out id, which leads redPacket into its branch without a share for the asker.
// The sender is also the first of that packet's three claimants, and the title number 35718 is the
// one the claim reply shows.
Bytes ChatReplies::redPacketPush(std::int64_t nowMs) const {
    return chatLinePush({105, "钱御史", kBig + 12, "head_3", nowMs, "钱御史发了一个红包，手快有手慢无！", 4,
                         kRedPacketSoldOutId, 1, 1, 35718});
}

}  // namespace sandbox
