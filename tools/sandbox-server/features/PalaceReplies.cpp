/*
 * Keeps one set of halls in memory for every account and answers the four palace commands from it.
 * The constructor fills the halls with fixed holders; a worship raises a holder's popularity
 * there, so later hall views and the rank show the new figure to other accounts too. Each command
 * reads its fields first and then checks that the request ended cleanly, before any state changes.
 * The halls and the record of who has worshipped live in the object and start afresh with it.
 */
#include "PalaceReplies.h"

#include "DoublingEvents.h"
#include "LevelTable.h"
#include "Purse.h"
#include "SandboxLog.h"

#include "client/message/palace/palaceMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int32_t kOwnServer = 1;  // the server the sandbox lists first
constexpr std::int16_t kSupreme = 5635;
constexpr std::int32_t kSalaryEvent = 1914;  // the doubling event of the salary
// The order matters: a title's position decides in the constructor whether its hall is empty or
// gets one or two players. 5635 stands at position 7, and 7 % 3 is 1, so the loop gives it one
// holder.
constexpr std::int16_t kVisibleTitles[] = {5601, 5602, 5603, 5604, 5605, 5606, 5607, 5635, 5611,
                                           5612, 5613, 5614, 5615, 5616, 5617, 5618, 5619};
// The limit is inclusive: 65535 bytes pass, one more is malformed.
constexpr std::size_t kMaxDeclarationBytes = 0xFFFF;

// Only the id, name, head and title vary; the other figures are fixed, so all holders show the
// same values.
game::p_playerSimpleInfo cardOf(const PalaceHolder& h, std::int16_t title) {
    game::p_playerSimpleInfo card;
    card.id = h.id;
    card.name = h.name;
    card.head = h.head;
    card.level = 5;      // office grade
    card.newLevel = 40;  // level
    card.exp = 1200;
    card.vipLv = 6;
    card.shili = 12345678901;    // power
    card.wuli = 4000000001;      // force
    card.zhili = 3000000002;     // intelligence
    card.zhengzhi = 2000000003;  // politics
    card.meili = 1000000004;     // charm
    card.qinmidu = 52000;        // intimacy
    card.guanqia = 10111;        // stage
    card.newFashionSid = 0;      // outfit
    card.allPalaceSid = std::to_string(title);
    card.allianceId = 0;
    card.allianceName = "";
    return card;
}

game::p_palaceInfo holderOf(const PalaceHolder& h, std::int16_t title) {
    game::p_palaceInfo info;
    info.sid = title;
    info.qianming = h.declaration;
    info.popularity = h.popularity;
    info.serverId = h.serverId;
    info.player = cardOf(h, title);
    return info;
}

}  // namespace

PalaceReplies::PalaceReplies() {
    const char* names[] = {"司马青云", "欧阳明月", "上官飞燕", "慕容子墨", "诸葛清风", "独孤求败"};
    std::int64_t id = 7000000000001;
    int i = 0;
    for (std::int16_t title : kVisibleTitles) {
        // operator[] creates the entry before the test for an empty hall, so an empty hall is
        // still a key in the map.
        std::vector<PalaceHolder>& hall = halls_[title];
        // Every third hall stands empty, the others hold one or two of this server's players.
        if (i % 3 == 2) {
            ++i;
            continue;
        }
        const int count = i % 3 == 0 ? 2 : 1;
        // The id advances with each holder, not with each hall, which keeps ids unique across
        // halls; worship finds its holder by id alone. For i = 3 the two holders get names[3] and
        // names[4] and popularity 1111 and 1112.
        for (int k = 0; k < count; ++k, ++id) {
            const char* name = names[static_cast<std::size_t>(i + k) % 6];
            hall.push_back({id, name, k == 0 ? "head_nan01" : "head_nv01", kOwnServer, 1000 + 37 * i + k,
                            k == 0 ? std::string("为官一任，造福一方") : std::string()});
        }
        ++i;
    }
    // The supreme title is held across servers.
    halls_[kSupreme].push_back({7100000000001, "天下归心", "head_nan01", 2, 0, "四海升平"});
}

bool PalaceReplies::serves(int block, int command) {
    return block == 7400 && command >= 1 && command <= 4;
}

std::optional<Bytes> PalaceReplies::answer(const std::string& accountId, std::int64_t playerId,
                                           const std::string& name, std::int32_t level, Request& r,
                                           Purse& purse) {
    if (!serves(r.block, r.command)) return std::nullopt;
    auto done = [&] { return !r.fields.failed() && r.fields.remaining() == 0; };
    switch (r.command) {
        case 1: {
            const std::int16_t title = game::wire::read<game::cs_palaceGET_INFO_fields>(r.fields).palaceSid;
            if (!done()) return beginReply(r, result::kMalformed).bytes();
            game::sc_palaceGET_INFO info;
            info.salary = worshipped_.count(accountId) ? 1 : 0;
            const auto it = halls_.find(title);
            // The pointers refer to holders inside halls_, which must not change until the reply
            // is built.
            std::vector<const PalaceHolder*> own, every;
            if (it != halls_.end())
                for (const PalaceHolder& h : it->second) {
                    if (h.serverId == kOwnServer) own.push_back(&h);
                    every.push_back(&h);
                }
            for (const PalaceHolder* h : own) info.palace.push_back(holderOf(*h, title));
            // For the supreme title a local holder appears in both lists, while the one from
            // server 2 appears in jwzzPalace alone.
            if (title == kSupreme)
                for (const PalaceHolder* h : every) info.jwzzPalace.push_back(holderOf(*h, title));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 2: {
            const auto greeting = game::wire::read<game::cs_palaceSET_GREETINGS_fields>(r.fields);
            const std::int16_t title = greeting.palaceTitleSid;
            const std::string& text = greeting.text;
            if (!done() || text.size() > kMaxDeclarationBytes)
                return beginReply(r, result::kMalformed).bytes();
            logInfo("palace: declaration of " + std::to_string(text.size()) + " bytes for title " +
                    std::to_string(title));
            return beginReply(r, result::kOk).bytes();
        }
        case 3: {
            const std::int64_t holder = game::wire::read<game::cs_palaceGET_SALARY_fields>(r.fields).playerID;
            if (!done()) return beginReply(r, result::kMalformed).bytes();
            // Refused before anything changes, so a repeated request neither pays again nor adds
            // popularity.
            if (worshipped_.count(accountId)) return beginReply(r, result::kClaimedAlready).bytes();
            worshipped_.insert(accountId);
            for (auto& [title, hall] : halls_)
                for (PalaceHolder& h : hall)
                    if (h.id == holder && holder != 0) h.popularity += 2;
            // Widened to 64 bits before the multiplication, so the product is not cut to 32 bits.
            // A salary of 500 with a multiplier of 2 would credit 1000 gold.
            const std::int64_t paid = std::int64_t{levelRow(level).salary} * eventMultiplier(kSalaryEvent);
            purse.creditGold(paid);
            game::sc_palaceGET_SALARY salary;
            salary.addSalary = static_cast<std::int32_t>(paid);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, salary);
            return out.bytes();
        }
        // Command 4 alone gets here, as serves() has turned away everything outside 1 to 4.
        default: {
            if (!done()) return beginReply(r, result::kMalformed).bytes();
            std::vector<const PalaceHolder*> ranked;
            for (const auto& [title, hall] : halls_)
                for (const PalaceHolder& h : hall) ranked.push_back(&h);
            // A stable sort keeps equal popularity in the map's order: ascending title sid, then
            // place in the hall. At the start the single holder of 5619, at position 16, leads
            // with 1000 + 37 * 16 = 1592.
            std::stable_sort(ranked.begin(), ranked.end(), [](const PalaceHolder* a, const PalaceHolder* b) {
                return a->popularity > b->popularity;
            });
            game::sc_GET_POPULARITY_RANK rank;
            for (const PalaceHolder* h : ranked) {
                game::p_palace_rank& row = rank.palace_rank.emplace_back();
                row.pid = h->id;
                row.pname = h->name;
                row.serverid = h->serverId;
                row.areaid = h->serverId;  // shown under its own number
                row.popularity = h->popularity;
            }
            rank.mysort = -1;  // the player holds no title: not ranked
            rank.mypname = name;
            // operator[] enters a player asked about for the first time with popularity 0.
            rank.mypopularity = ownPopularity_[playerId];
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, rank);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
