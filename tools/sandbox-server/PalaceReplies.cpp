/*
 * Keeps an in-memory set of halls, one per title, and answers block 7400 from it. The constructor
 * fills the halls; after that answer() reads a request's fields, rejects it as malformed if bytes
 * are missing or left over, and only then touches state. Viewing a hall and the ranking both read
 * the holders, while worship raises a holder's popularity and so changes what later views and
 * rankings show. Worship is remembered per account, the player's own popularity per player id.
 */
#include "PalaceReplies.h"

#include "SandboxLog.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int32_t kOwnServer = 1;  // the server the sandbox lists first
constexpr std::int16_t kSupreme = 5635;
constexpr std::int32_t kSalary = 16000;  // what a worship pays, in gold
// The position in this list matters: the constructor derives a hall's occupancy, names and
// starting popularity from it, so inserting a title shifts the values of those behind it.
constexpr std::int16_t kVisibleTitles[] = {5601, 5602, 5603, 5604, 5605, 5606, 5607, 5635, 5611,
                                           5612, 5613, 5614, 5615, 5616, 5617, 5618, 5619};
constexpr std::size_t kMaxDeclarationBytes = 0xFFFF;

// Only id, name and head come from the holder; the other values are the same for everyone. The
// title goes out as decimal text here, 5635 as "5635", whereas writeHolder sends it as an integer.
void writeCard(host::ByteBuffer& out, const PalaceHolder& h, std::int16_t title) {
    out.WriteLong(h.id);
    out.WriteUTF(h.name);
    out.WriteUTF(h.head);
    out.WriteInt(5);   // office grade
    out.WriteInt(40);  // level
    out.WriteInt(1200);
    out.WriteInt(6);             // vipLv
    out.WriteLong(12345678901);  // power
    out.WriteLong(4000000001);   // force
    out.WriteLong(3000000002);   // intelligence
    out.WriteLong(2000000003);   // politics
    out.WriteLong(1000000004);   // charm
    out.WriteInt(52000);         // intimacy
    out.WriteInt(10111);         // stage
    out.WriteInt(0);             // outfit
    out.WriteUTF(std::to_string(title));
    out.WriteLong(0);
    out.WriteUTF("");
}

void writeHolder(host::ByteBuffer& out, const PalaceHolder& h, std::int16_t title) {
    out.WriteInt(title);
    out.WriteUTF(h.declaration);
    out.WriteInt(h.popularity);
    out.WriteInt(h.serverId);
    writeCard(out, h, title);
}

}  // namespace

// Seeds the halls deterministically, so every start gives the same holders. With 17 titles, six
// halls get two players, six get one and five stay empty.
PalaceReplies::PalaceReplies() {
    const char* names[] = {"司马青云", "欧阳明月", "上官飞燕", "慕容子墨", "诸葛清风", "独孤求败"};
    std::int64_t id = 7000000000001;
    int i = 0;
    for (std::int16_t title : kVisibleTitles) {
        std::vector<PalaceHolder>& hall = halls_[title];
        // Every third hall stands empty, the others hold one or two of this server's players.
        if (i % 3 == 2) {
            ++i;
            continue;
        }
        const int count = i % 3 == 0 ? 2 : 1;
        for (int k = 0; k < count; ++k, ++id) {
            const char* name = names[static_cast<std::size_t>(i + k) % 6];
            // Popularity grows with the hall's index, so the starting values differ: index 3 gives
            // 1000 + 37 * 3 = 1111 for the first holder and 1112 for the second. Only the first
            // has a declaration.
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
                                           const std::string& name, Request& r) {
    if (!serves(r.block, r.command)) return std::nullopt;
    // True only when every read succeeded and nothing is left, so it must be called after the
    // command's last field has been read.
    auto done = [&] { return !r.fields.failed() && r.fields.remaining() == 0; };
    switch (r.command) {
        case 1: {
            const std::int16_t title = r.fields.ReadShort();
            if (!done()) return beginReply(r, result::kMalformed).bytes();
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteByte(worshipped_.count(accountId) ? 1 : 0);
            // A lookup with find leaves the halls unchanged for an unknown title, which is
            // answered with empty lists instead of an error.
            const auto it = halls_.find(title);
            std::vector<const PalaceHolder*> own, every;
            if (it != halls_.end())
                for (const PalaceHolder& h : it->second) {
                    if (h.serverId == kOwnServer) own.push_back(&h);
                    every.push_back(&h);
                }
            out.WriteShort(static_cast<std::int16_t>(own.size()));
            for (const PalaceHolder* h : own) writeHolder(out, *h, title);
            // The second list is always present, at least as a zero count. For the supreme title
            // it repeats the local holder and adds the one from server 2, so the initial counts
            // are 1 and 2.
            if (title == kSupreme) {
                out.WriteShort(static_cast<std::int16_t>(every.size()));
                for (const PalaceHolder* h : every) writeHolder(out, *h, title);
            } else {
                out.WriteShort(0);
            }
            return out.bytes();
        }
        case 2: {
            const std::int16_t title = r.fields.ReadShort();
            const std::string text = r.fields.ReadUTF();
            if (!done() || text.size() > kMaxDeclarationBytes)
                return beginReply(r, result::kMalformed).bytes();
            // The text is only logged by its size; the holders keep their declarations, so a later
            // view shows the old ones.
            logInfo("palace: declaration of " + std::to_string(text.size()) + " bytes for title " +
                    std::to_string(title));
            return beginReply(r, result::kOk).bytes();
        }
        case 3: {
            const std::int64_t holder = r.fields.ReadLong();
            if (!done()) return beginReply(r, result::kMalformed).bytes();
            if (worshipped_.count(accountId)) return beginReply(r, result::kClaimedAlready).bytes();
            // Marked only after the malformed and repeat checks, so a rejected request does not
            // use up the account's worship.
            worshipped_.insert(accountId);
            for (auto& [title, hall] : halls_)
                for (PalaceHolder& h : hall)
                    if (h.id == holder && holder != 0) h.popularity += 2;
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(kSalary);
            return out.bytes();
        }
        default: {
            if (!done()) return beginReply(r, result::kMalformed).bytes();
            std::vector<const PalaceHolder*> ranked;
            for (const auto& [title, hall] : halls_)
                for (const PalaceHolder& h : hall) ranked.push_back(&h);
            // Highest popularity first; the stable sort keeps holders with equal values in hall
            // order, so replies are repeatable. Initially 1592 leads, followed by 1556 and 1555,
            // and the supreme holder with 0 comes last.
            std::stable_sort(ranked.begin(), ranked.end(), [](const PalaceHolder* a, const PalaceHolder* b) {
                return a->popularity > b->popularity;
            });
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(static_cast<std::int16_t>(ranked.size()));
            for (const PalaceHolder* h : ranked) {
                out.WriteLong(h->id);
                out.WriteUTF(h->name);
                out.WriteInt(h->serverId);
                out.WriteInt(h->serverId);  // shown under its own number
                out.WriteInt(h->popularity);
            }
            out.WriteInt(-1);  // the player holds no title: not ranked
            out.WriteUTF(name);
            // A player seen for the first time gets an entry with 0 here.
            out.WriteInt(ownPopularity_[playerId]);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
