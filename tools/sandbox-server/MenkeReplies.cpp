#include "MenkeReplies.h"

#include "SandboxLog.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

namespace {

// A retainer as the sandbox hands it out.
struct Guest {
    std::int32_t sid;
    std::int32_t level;
    std::int32_t title;
    std::int64_t moneyexp, bookexp, skillexp;
    std::int64_t fight, intelligence, politics, charm;
    std::vector<std::pair<std::int16_t, std::int32_t>> skills;
    std::vector<std::pair<std::int16_t, std::int32_t>> books;
    std::vector<std::int32_t> halos;  // sid, level, ...
    std::int32_t star;
    std::int32_t curskin;
    std::vector<std::int16_t> skins;  // owned
};

const std::vector<Guest>& guests() {
    static const std::vector<Guest> list{
        {1101,
         151,
         2202,
         1250000,
         4800,
         95,
         5000000123,
         3100000456,
         2900000789,
         2700000012,
         {{4101, 40}, {4102, 25}},
         {{3106, 120}, {3206, 80}, {3306, 60}, {3406, 55}},
         {1, 3, 2, 6},
         2,
         10101,
         {10101}},
        {1102,
         60,
         2200,
         3400,
         650,
         12,
         120000,
         98000,
         87000,
         91000,
         {{4101, 8}, {4102, 5}},
         {{3106, 30}, {3121, 12}, {3201, 25}, {3301, 20}, {3406, 18}},
         {4, 1},
         0,
         0,
         {10201}},
        {1103,
         12,
         2200,
         0,
         200,
         3,
         8800,
         9100,
         8700,
         9900,
         {{4101, 1}, {4102, 1}},
         {{3101, 5}, {3236, 2}, {3306, 4}, {3406, 3}},
         {},
         0,
         0,
         {}},
    };
    return list;
}

const Guest* find(std::int32_t sid) {
    for (const Guest& g : guests())
        if (g.sid == sid) return &g;
    return nullptr;
}

void writeGuest(host::ByteBuffer& out, const Guest& g) {
    out.WriteInt(g.sid);
    out.WriteInt(g.level);
    for (std::int64_t v : {g.moneyexp, g.bookexp, g.skillexp, g.fight, g.intelligence, g.politics, g.charm})
        out.WriteLong(v);
    out.WriteInt(g.title);
    out.WriteShort(static_cast<std::int16_t>(g.skills.size()));
    for (auto [id, level] : g.skills) {
        out.WriteShort(id);
        out.WriteInt(level);
    }
    out.WriteShort(static_cast<std::int16_t>(g.books.size()));
    for (auto [id, level] : g.books) {
        out.WriteShort(id);
        out.WriteInt(level);
    }
    out.WriteShort(static_cast<std::int16_t>(g.halos.size()));
    for (std::int32_t v : g.halos) out.WriteInt(v);
    // Base values: the totals before the bonds' share.
    for (std::int64_t v : {g.fight, g.intelligence, g.politics, g.charm}) out.WriteLong(v * 9 / 10);
    out.WriteInt(g.star);
    std::int64_t bookTotal = 0;
    for (auto [id, level] : g.books) bookTotal += level;
    out.WriteLong(bookTotal * 1000000);  // totalBookValue
    out.WriteInt(g.curskin);
    out.WriteShort(static_cast<std::int16_t>(g.skins.size()));
    for (std::int16_t id : g.skins) {
        out.WriteShort(id);
        out.WriteInt(1);
    }
}

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Reads the retainer sid that opens most requests; null when the role has no such retainer.
const Guest* readGuest(Request& r) {
    return find(r.fields.ReadInt());
}

Bytes refused(const Request& r, const char* what) {
    logInfo(std::string("retainer request refused: ") + what);
    return beginReply(r, result::kMalformed).bytes();
}

Bytes levelUp(Request& r, std::int32_t levels) {
    const Guest* g = readGuest(r);
    if (!complete(r.fields) || !g) return refused(r, "level-up");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteByte(1);
    out.WriteShort(static_cast<std::int16_t>(g->level + levels));
    out.WriteLong(0);
    return out.bytes();
}

Bytes plainGrant(Request& r, int extraInts) {
    const Guest* g = readGuest(r);
    for (int i = 0; i < extraInts; ++i) (void)r.fields.ReadInt();
    if (!complete(r.fields) || !g) return refused(r, "grant");
    return beginReply(r, result::kOk).bytes();
}

Bytes bookLevelUp(Request& r) {
    const Guest* g = readGuest(r);
    (void)r.fields.ReadInt();   // bid
    (void)r.fields.ReadByte();  // usetype
    (void)r.fields.ReadInt();   // count
    if (!complete(r.fields) || !g) return refused(r, "book level-up");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(1);
    return out.bytes();
}

Bytes detail(Request& r) {
    const Guest* g = readGuest(r);
    if (!complete(r.fields) || !g) return refused(r, "detail");
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Each total split over its nine sources: most from the books, the rest spread.
    for (std::int64_t total : {g->fight, g->intelligence, g->politics, g->charm}) {
        const std::int64_t share = total / 20;
        out.WriteLong(total - 8 * share);
        for (int i = 0; i < 8; ++i) out.WriteLong(share);
    }
    return out.bytes();
}

Bytes practice(Request& r, bool first) {
    std::int32_t sid = 1101;
    if (first) {
        const Guest* g = readGuest(r);
        if (!g) return refused(r, "practice");
        sid = g->sid;
    }
    if (!complete(r.fields)) return refused(r, "practice");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(25 + sid % 4);       // type: the attribute drawn
    out.WriteInt(first ? 340 : 120);  // value
    out.WriteInt(first ? 0 : 2);      // grade
    out.WriteBoolean(!first);         // over after the second draw
    return out.bytes();
}

Bytes upStar(Request& r) {
    const Guest* g = readGuest(r);
    if (!complete(r.fields) || !g) return refused(r, "awakening");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(g->star < 10 ? g->star + 1 : 10);
    return out.bytes();
}

Bytes bookBatch(Request& r) {
    const Guest* g = readGuest(r);
    (void)r.fields.ReadInt();  // bid
    const std::int32_t count = r.fields.ReadInt();
    if (!complete(r.fields) || !g) return refused(r, "book batch");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(count);
    out.WriteInt(count / 3);
    out.WriteInt(g->books.empty() ? count / 3 : g->books[0].second + count / 3);
    return out.bytes();
}

// The exile list: three cages, the newest retainer in one of them.
Bytes exileList(Request& r) {
    if (!complete(r.fields)) return refused(r, "exile list");
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(3);    // size
    out.WriteShort(1);  // menkes
    out.WriteInt(1);    // position
    out.WriteInt(1103);
    out.WriteInt(5400);  // seconds left
    return out.bytes();
}

// Block 3200: the stunts of a retainer. 1101 has two open slots (force stunt 100 at level 12 with
// two stars, one empty slot); the others have none open. Every change is granted.
Bytes stuntInfo(Request& r) {
    const Guest* g = readGuest(r);
    if (!complete(r.fields) || !g) return refused(r, "stunt list");
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (g->sid != 1101) {
        out.WriteShort(0);
        return out.bytes();
    }
    out.WriteShort(2);
    for (std::int32_t v : {1, 100, 12, 2, 2, 0, 0, 0}) out.WriteInt(v);
    return out.bytes();
}

Bytes stuntGrant(Request& r, int ints, bool withFlag) {
    const Guest* g = readGuest(r);
    for (int i = 0; i < ints; ++i) (void)r.fields.ReadInt();
    if (withFlag) (void)r.fields.ReadBoolean();
    if (!complete(r.fields) || !g) return refused(r, "stunt change");
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (withFlag) out.WriteBoolean(true);  // ratioSucc: the learn succeeds
    return out.bytes();
}

std::optional<Bytes> stuntReply(Request& r) {
    switch (r.command) {
        case 1:
            return stuntInfo(r);
        case 2:
            return stuntGrant(r, 1, false);
        case 3:
            return stuntGrant(r, 2, true);
        case 4:
        case 5:
            return stuntGrant(r, 1, false);
        default:
            return std::nullopt;
    }
}

}  // namespace

void writeGuestList(host::ByteBuffer& out) {
    out.WriteShort(static_cast<std::int16_t>(guests().size()));
    for (const Guest& g : guests()) writeGuest(out, g);
}

std::optional<Bytes> menkeReply(Request& r) {
    if (r.block == 2300 && r.command == 1) return exileList(r);
    if (r.block == 3200) return stuntReply(r);
    if (r.block != 3000) return std::nullopt;
    switch (r.command) {
        case 1:
            return levelUp(r, 1);
        case 7:
            return levelUp(r, 10);
        case 2:
        case 14:
            return plainGrant(r, r.command == 14 ? 1 : 0);
        case 3:
            return bookLevelUp(r);
        case 4:
            return plainGrant(r, 2);
        case 5:
            return detail(r);
        case 6:
            return plainGrant(r, 1);
        case 8:
            return practice(r, true);
        case 9:
            return practice(r, false);
        case 10:
            return upStar(r);
        case 13:
            return bookBatch(r);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
