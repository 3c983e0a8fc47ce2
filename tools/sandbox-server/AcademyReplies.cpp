/*
 * Each request works on the hall of rooms kept for its account, which is filled with two rooms on
 * that account's first request and lives as long as this object does. A handler reads its fields,
 * checks that none is missing or left over, tests its conditions, and only then changes rooms,
 * level or experience and builds the reply. Rooms are known by their creator's id and seats by the
 * player's id, so two small lookups serve nearly all commands. Times are stored as moments in
 * milliseconds and mostly sent as time remaining.
 */
#include "AcademyReplies.h"

#include "SandboxLog.h"
#include "World.h"

#include <algorithm>

namespace sandbox {

namespace {

// t_hanlinBook's exp column, rows 0 to 9 (row L's cost to rise from L).
constexpr std::int32_t kLevelExp[] = {3683, 6629, 15468, 29462, 44194, 58925, 73656, 114167, 154678, 235699};

// Must run after a handler has read its last field: it catches both a field that was cut short and
// bytes left over. For a command without fields a single extra byte is enough to refuse.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// The reply carries only the code, without any fields. Handlers return through here before they
// touch rooms, level or experience, so a refused request leaves those as they were.
Bytes refused(const Request& r, std::int16_t code, const char* what) {
    logInfo(std::string("academy request refused: ") + what);
    return beginReply(r, code).bytes();
}

// All times hang on the moment of the account's first request: the first room then has its full
// two hours left, the second ten minutes. In each room the creator's id is also the id at desk 0,
// and the empty desks keep id 0.
void seed(AcademyState& s, std::int64_t nowMs) {
    s.seeded = true;
    s.rooms = {
        Room{1'000'000'000'401LL,
             "欧阳学士",
             8,
             nowMs + academy::kRoomMs,
             {{1'000'000'000'401LL, "欧阳学士", 8, 0}, {1'000'000'000'402LL, "司马编修", 5, 0}, {}, {}}},
        Room{1'000'000'000'403LL,
             "上官侍读",
             12,
             nowMs + 10 * 60 * 1000,
             {{1'000'000'000'403LL, "上官侍读", 12, 0},
              {1'000'000'000'404LL, "诸葛修撰", 3, nowMs + academy::kProtectMs},
              {1'000'000'000'405LL, "皇甫庶吉", 2, 0},
              {}}}};
}

// The pointer leads into the rooms vector, so it must not be kept across the push_back of command
// 3.
Room* roomOf(AcademyState& s, std::int64_t id) {
    for (Room& r : s.rooms)
        if (r.creator == id) return &r;
    return nullptr;
}

// A free desk has id 0, and command 4 passes an id straight from the request; without the test for
// 0 such a request would find the first room with a free desk.
Room* seatOf(AcademyState& s, std::int64_t player) {
    for (Room& r : s.rooms)
        for (const Desk& d : r.desks)
            if (d.id != 0 && d.id == player) return &r;
    return nullptr;
}

void writeRoom(host::ByteBuffer& out, const Room& room, std::int64_t nowMs) {
    out.WriteLong(std::max<std::int64_t>(0, room.endMs - nowMs));
    out.WriteShort(static_cast<std::int16_t>(room.desks.size()));
    for (const Desk& d : room.desks) {
        out.WriteLong(d.id);
        out.WriteUTF(d.name);
        // The number runs from 1 to 9: id 1'000'000'000'401 leaves 6 when divided by 9 and gives
        // head007. A free desk sends an empty text.
        out.WriteUTF(d.id ? "head00" + std::to_string(1 + d.id % 9) : "");
        out.WriteInt(d.level);
        out.WriteInt(0);
        out.WriteInt(d.id ? 1200 : 0);
        // An unprotected desk holds 0, which would come out hugely negative here; the clamp turns
        // it, and any protection that has run out, into 0.
        out.WriteLong(std::max<std::int64_t>(0, d.protectedUntil - nowMs));
    }
    out.WriteShort(1);
    out.WriteByte(0);
    // A moment, unlike the remaining times above: ten minutes before the request.
    out.WriteLong(nowMs - 600'000);
    out.WriteUTF(room.name);
    out.WriteUTF("");
}

}  // namespace

// Gives nullopt for another block or an unknown command, so the caller can tell "not mine" from a
// refusal, which is a reply. Reading goes through a reference to the request's fields and uses
// them up.
std::optional<Bytes> AcademyReplies::answer(const std::string& accountId, const Role& role,
                                            std::int64_t nowMs, Request& r,
                                            std::vector<Bytes>& pushesBefore) {
    if (!serves(r)) return std::nullopt;
    AcademyState& s = states_[accountId];
    if (!s.seeded) seed(s, nowMs);
    host::ByteBuffer& in = r.fields;
    const std::int64_t me = role.id;
    switch (r.command) {
        case 1: {
            if (!complete(in)) return refused(r, result::kMalformed, "list");
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(s.exp);
            out.WriteInt(s.level);
            out.WriteLong(0);
            // The room is named by its creator's id, also when the player only sits in it; 0 means
            // no seat.
            const Room* mine = seatOf(s, me);
            out.WriteLong(mine ? mine->creator : 0);
            out.WriteBoolean(false);
            out.WriteUTF("");
            out.WriteBoolean(false);
            out.WriteInt(0);
            out.WriteInt(0);
            out.WriteShort(static_cast<std::int16_t>(s.rooms.size()));
            for (const Room& room : s.rooms) {
                out.WriteLong(room.creator);
                out.WriteUTF(room.name);
                out.WriteInt(room.level);
                out.WriteLong(std::max<std::int64_t>(0, room.endMs - nowMs));
                out.WriteShort(static_cast<std::int16_t>(room.desks.size()));
                for (const Desk& d : room.desks) out.WriteBoolean(d.id != 0);
            }
            return out.bytes();
        }
        // Both commands carry one id but look it up differently: 2 wants a room's creator, 4
        // accepts whoever sits at a desk. For 1'000'000'000'402 command 4 finds the first seeded
        // room, while command 2 answers kNoRoom.
        case 2:
        case 4: {
            const std::int64_t id = in.ReadLong();
            if (!complete(in)) return refused(r, result::kMalformed, "room");
            if (r.command == 2) {
                const Room* room = roomOf(s, id);
                if (!room) return refused(r, academy::kNoRoom, "no such room");
                host::ByteBuffer out = beginReply(r, result::kOk);
                writeRoom(out, *room, nowMs);
                return out.bytes();
            }
            const Room* room = seatOf(s, id);
            if (!room) return refused(r, academy::kNoRoom, "the player sits in no room");
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteUTF(room->name);
            out.WriteInt(room->level);
            out.WriteLong(room->creator);
            out.WriteLong(std::max<std::int64_t>(0, room->endMs - nowMs));
            out.WriteByte(static_cast<std::int8_t>(std::count_if(room->desks.begin(), room->desks.end(),
                                                                 [](const Desk& d) { return d.id != 0; })));
            return out.bytes();
        }
        case 3: {
            if (!complete(in)) return refused(r, result::kMalformed, "create");
            // One seat per player also keeps creator ids unique: a creator stays at desk 0, which
            // command 5 never gives away, and so cannot open a second room.
            if (seatOf(s, me)) return refused(r, academy::kSeated, "create: seated already");
            s.rooms.push_back(
                Room{me, role.name, 1, nowMs + academy::kRoomMs, {{me, role.name, 1, 0}, {}, {}, {}}});
            host::ByteBuffer out = beginReply(r, result::kOk);
            writeRoom(out, s.rooms.back(), nowMs);
            return out.bytes();
        }
        case 5: {
            const std::int64_t id = in.ReadLong();
            const std::int8_t position = in.ReadByte();
            // The position is signed and becomes an index below, so both ends are checked before
            // the desk is looked up.
            if (!complete(in) || position < 0 || position > 3) return refused(r, result::kMalformed, "seize");
            Room* room = roomOf(s, id);
            if (!room) return refused(r, academy::kNoRoom, "seize: no such room");
            if (seatOf(s, me)) return refused(r, academy::kSeated, "seize: seated already");
            Desk& desk = room->desks[static_cast<std::size_t>(position)];
            if (position == 0) return refused(r, academy::kNoDesk, "seize: the creator's desk");
            std::int8_t outcome = 1;
            if (desk.id != 0) {
                if (desk.protectedUntil > nowMs) return refused(r, academy::kProtected, "seize: protected");
                // Outcome 1 is a free desk, 2 a desk won from its occupant, 3 a lost attempt that
                // leaves the desk alone. Against the seeded 司马编修 with level 5, 1 > 5 is false and
                // gives 3.
                outcome = 1 > desk.level ? 2 : 3;  // the sandbox's roles hold grade 1
            }
            if (outcome != 3) desk = Desk{me, role.name, 1, 0};
            host::ByteBuffer push = beginPush(30030);
            push.WriteByte(1);
            push.WriteUTF("");
            pushesBefore.push_back(push.bytes());
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteByte(outcome);
            return out.bytes();
        }
        case 6: {
            if (!complete(in)) return refused(r, result::kMalformed, "level-up");
            const auto row = static_cast<std::size_t>(s.level);
            // The size test has to come first, since it keeps level 10 from reading past the
            // table. From the starting 50'000, three rises cost 3683, 6629 and 15468 and leave
            // 24'220, too little for the 29462 of row 3.
            if (row >= std::size(kLevelExp) || s.exp < kLevelExp[row])
                return refused(r, academy::kTooLittleExp, "level-up");
            s.exp -= kLevelExp[row];
            ++s.level;
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(s.level);
            out.WriteInt(s.exp);
            return out.bytes();
        }
        case 7: {
            if (!complete(in)) return refused(r, result::kMalformed, "protect");
            Room* room = seatOf(s, me);
            // Desk 0 cannot be seized, so its owner gets the same refusal as a player without a
            // seat.
            if (!room || room->creator == me)
                return refused(r, academy::kNoDesk, "protect: no desk to protect");
            // Asking again restarts the hour from now; it does not add to what is left.
            for (Desk& d : room->desks)
                if (d.id == me) d.protectedUntil = nowMs + academy::kProtectMs;
            return beginReply(r, result::kOk).bytes();
        }
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
