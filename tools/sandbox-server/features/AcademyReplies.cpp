/*
 * Plays the academy for each account: study rooms of four desks, where sitting gathers experience
 * by the minute and players can take each other's desks. Each account has its own AcademyState in
 * states_, filled with two rooms on first use, so accounts do not meet. answer closes the rooms
 * that have ended and then handles one command, appending pushes for others to see before the
 * reply. seizeDesk is the other way in: it takes the player's desk on behalf of an invented rival.
 * Every time is in milliseconds and is passed in by the caller.
 */
#include "AcademyReplies.h"

#include "ChatLine.h"
#include "SandboxLog.h"
#include "TableCells.h"
#include "Role.h"

#include "client/message/academy/academyMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

// The experience a rise from level L costs: t_hanlinBook's exp of row L (TableCells.h); none past
// the table's last row.
std::optional<std::int64_t> levelCost(std::int32_t level) {
    const std::vector<std::int64_t> exp = tableInts("t_hanlinBook", level, "n_exp");
    if (exp.empty()) return std::nullopt;
    return exp.front();
}

constexpr std::int64_t kMinuteMs = 60 * 1000;

Bytes refused(const Request& r, std::int16_t code, const char* what) {
    // The text goes only to the log; the client gets the code with no fields after it.
    logInfo(std::string("academy request refused: ") + what);
    return beginReply(r, code).bytes();
}

// t_government's hanlinExp: 1 up to grade 7, then doubling to 2048 at grade 18.
std::int32_t rateOf(std::int32_t grade) {
    // Grade 8 gives 2, grade 10 gives 8 and grade 18 gives 2048; the min holds the shift at 11, so
    // higher grades stay at 2048.
    return grade <= 7 ? 1 : std::int32_t{1} << std::min(grade - 7, 11);
}

std::int32_t gathered(const Room& room, const Desk& d, std::int64_t nowMs) {
    if (d.id == 0) return 0;
    // The rate follows the room's level, which is its creator's grade, not the grade of the one
    // who sits. Only whole minutes count, and a seat time later than nowMs counts as 0. In a room
    // of level 8, 20 minutes and 59 seconds give 2 * 20 = 40.
    return rateOf(room.level) *
           static_cast<std::int32_t>(std::max<std::int64_t>(0, nowMs - d.seatedMs) / kMinuteMs);
}

void seed(AcademyState& s, std::int64_t nowMs) {
    s.seeded = true;
    // Seats backdated by 20 minutes show gathered experience at once: 40 for each sitter in the
    // level 8 room and 32 * 20 = 640 in the level 12 one.
    const std::int64_t earlier = nowMs - 20 * kMinuteMs;
    // A room's id is its creator's player id, so the first desk repeats it. An empty {} is a free
    // desk, known by its id of 0.
    s.rooms = {
        Room{1'000'000'000'401LL,
             "欧阳学士",
             8,
             nowMs + academy::kRoomMs,
             {{1'000'000'000'401LL, "欧阳学士", 8, 0, earlier},
              {1'000'000'000'402LL, "司马编修", 5, 0, earlier},
              {},
              {}},
             {{0, earlier, "欧阳学士", ""}, {1, earlier, "司马编修", ""}}},
        Room{1'000'000'000'403LL,
             "上官侍读",
             12,
             nowMs + 10 * kMinuteMs,
             {{1'000'000'000'403LL, "上官侍读", 12, 0, earlier},
              {1'000'000'000'404LL, "诸葛修撰", 3, nowMs + academy::kProtectMs, earlier},
              {1'000'000'000'405LL, "皇甫庶吉", 1, 0, earlier},
              {}},
             {{0, earlier, "上官侍读", ""}, {1, earlier, "诸葛修撰", ""}, {1, earlier, "皇甫庶吉", ""}}}};
}

Room* roomOf(AcademyState& s, std::int64_t id) {
    // The result points into s.rooms and dangles once that room is erased, which is why settle
    // runs before any lookup.
    for (Room& r : s.rooms)
        if (r.creator == id) return &r;
    return nullptr;
}

Room* seatOf(AcademyState& s, std::int64_t player) {
    for (Room& r : s.rooms)
        for (const Desk& d : r.desks)
            if (d.id != 0 && d.id == player) return &r;
    return nullptr;
}

// Rooms past their end close; a stay of the player's there is credited and told once.
void settle(AcademyState& s, std::int64_t me, std::int64_t nowMs) {
    for (auto it = s.rooms.begin(); it != s.rooms.end();) {
        // A room closes at the very millisecond of its end. The iterator moves on either here or
        // through erase, never both.
        if (it->endMs > nowMs) {
            ++it;
            continue;
        }
        for (const Desk& d : it->desks)
            if (d.id != 0 && d.id == me) {
                // The newer result replaces a loss that has not been told yet, so the list reports
                // one or the other.
                s.lost = false;
                s.finished = true;
                // The stay is counted to the room's end, not to now: with a seat taken 20 minutes
                // before the end, a request an hour late still earns 20 minutes.
                s.learnMinutes = static_cast<std::int32_t>((it->endMs - d.seatedMs) / kMinuteMs);
                s.learnExp = gathered(*it, d, it->endMs);
                s.exp += s.learnExp;
            }
        // Erased only after the desks are read, since the pay is worked out from the room and its
        // desks.
        it = s.rooms.erase(it);
    }
}

game::sc_hanlinGetTeam teamOf(const Room& room, std::int64_t nowMs) {
    game::sc_hanlinGetTeam team;
    team.seconds = std::max<std::int64_t>(0, room.endMs - nowMs);
    for (const Desk& d : room.desks) {
        // Free desks are sent too, so a member's place in the list is the desk position that a
        // seize request names.
        game::p_hanlin_member& member = team.menbers.emplace_back();
        member.id = d.id;
        member.name = d.name;
        // Picks one of head001 to head009 from the id, so a player keeps the same face:
        // 1000000000401 leaves 6 when divided by 9 and gets head007. A free desk has none.
        member.head = d.id ? "head00" + std::to_string(1 + d.id % 9) : "";
        member.level = d.level;
        member.newFashionSid = 0;
        member.exp = gathered(room, d, nowMs);
        // Sent as the time left, with 0 once protection has run out.
        member.huangMaGuaTime = std::max<std::int64_t>(0, d.protectedUntil - nowMs);
    }
    for (const RoomLog& l : room.logs) {
        game::p_hanlin_log& log = team.logs.emplace_back();
        log.type = l.type;
        log.time = l.timeMs;
        log.name = l.name;
        log.name2 = l.name2;
    }
    return team;
}

// Used with status 1 and no name when a room has changed, and with status 0 and the taker's name
// when the player has lost the desk.
Bytes seizePush(std::int8_t status, const std::string& name) {
    game::sc_broadcast_sendHanlinSeize seize;
    seize.status = status;
    seize.name = name;
    return pushOf(30030, seize);
}

Bytes notice(const std::string& text, std::int64_t nowMs) {
    return chatLinePush({103, "", 0, "", nowMs, text, 0, 0, 0, 0, 0});
}

Bytes roomChanged() {
    return seizePush(1, "");
}

}  // namespace

// nullopt means the request is not one this class answers; a refusal is a real reply with a code.
// Whatever the command, the state is seeded and settled first, so no case below sees a room past
// its end.
std::optional<Bytes> AcademyReplies::answer(const std::string& accountId, const Role& role,
                                            std::int32_t grade, std::int64_t nowMs, Request& r,
                                            Purse& purse, std::vector<Bytes>& pushesBefore) {
    // Tested before states_[accountId], which would create a state for any account it is asked
    // about.
    if (!serves(r)) return std::nullopt;
    AcademyState& s = states_[accountId];
    if (!s.seeded) seed(s, nowMs);
    const std::int64_t me = role.id;
    settle(s, me, nowMs);
    host::ByteBuffer& in = r.fields;
    switch (r.command) {
        case 1: {
            if (!complete(in)) return refused(r, result::kMalformed, "list");
            game::sc_hanlinGetList list;
            list.exp = s.exp;
            list.level = s.level;
            list.seconds = std::max<std::int64_t>(0, s.duelAgainMs - nowMs);
            const Room* mine = seatOf(s, me);
            // 0 tells the client that the player sits nowhere.
            list.teamID = mine ? mine->creator : 0;
            list.lost = s.lost;
            list.lostByPName = s.lost ? s.lostBy : "";
            list.finish = s.finished;
            list.learnTime = s.learnMinutes;
            list.learnExp = s.learnExp;
            // Cleared only after both flags are copied into the list, and not reached by a
            // malformed request, so that one does not use up the news.
            s.lost = s.finished = false;  // told once
            for (const Room& room : s.rooms) {
                game::p_hanlin_team& team = list.teams.emplace_back();
                team.teamID = room.creator;
                team.name = room.name;
                team.level = room.level;
                team.seconds = std::max<std::int64_t>(0, room.endMs - nowMs);
                // One flag for each desk in order, true where someone sits.
                for (const Desk& d : room.desks) team.haveMember.push_back(d.id != 0);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, list);
            return out.bytes();
        }
        case 2:
        case 4: {
            // Both commands carry a single id read through the same record, but it names a room in
            // command 2 and a player in command 4.
            const std::int64_t id = game::wire::read<game::cs_hanlinGetTeam_fields>(in).teamID;
            if (!complete(in)) return refused(r, result::kMalformed, "room");
            if (r.command == 2) {
                const Room* room = roomOf(s, id);
                if (!room) return refused(r, academy::kNoRoom, "no such room");
                host::ByteBuffer out = beginReply(r, result::kOk);
                game::wire::writeFields(out, teamOf(*room, nowMs));
                return out.bytes();
            }
            const Room* room = seatOf(s, id);
            if (!room) return refused(r, academy::kNoRoom, "the player sits in no room");
            game::sc_hanlinQuery found;
            found.name = room->name;
            found.level = room->level;
            found.teamID = room->creator;
            found.seconds = std::max<std::int64_t>(0, room->endMs - nowMs);
            found.memberSize = static_cast<std::int8_t>(std::count_if(
                room->desks.begin(), room->desks.end(), [](const Desk& d) { return d.id != 0; }));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, found);
            return out.bytes();
        }
        case 3: {
            if (!complete(in)) return refused(r, result::kMalformed, "create");
            // A creator cannot be moved from the first desk, so this check also limits each player
            // to one open room and keeps room ids unique.
            if (seatOf(s, me)) return refused(r, academy::kSeated, "create: seated already");
            // The token is taken last, after every other ground for refusal, so a refused request
            // costs nothing.
            if (!purse.chargeItem(academy::kRoomItem, 1)) return refused(r, kShortOfItems, "create: no token");
            // The creator sits at desk 0 from now, unprotected, with the other three desks free
            // and the opening as the first log entry.
            s.rooms.push_back(Room{me,
                                   role.name,
                                   grade,
                                   nowMs + academy::kRoomMs,
                                   {{me, role.name, grade, 0, nowMs}, {}, {}, {}},
                                   {{0, nowMs, role.name, ""}}});
            pushesBefore.push_back(notice(role.name + "开设了翰林书房，欢迎各位大人前来研学", nowMs));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, teamOf(s.rooms.back(), nowMs));
            return out.bytes();
        }
        case 5: {
            const auto seize = game::wire::read<game::cs_hanlinSeize_fields>(in);
            const std::int64_t id = seize.teamID;
            const std::int8_t position = seize.position;
            // Keeps the index into the desks within 0 to 3; desk 0 passes here and is refused
            // below with a code of its own.
            if (!complete(in) || position < 0 || position > 3) return refused(r, result::kMalformed, "seize");
            Room* room = roomOf(s, id);
            if (!room) return refused(r, academy::kNoRoom, "seize: no such room");
            if (seatOf(s, me)) return refused(r, academy::kSeated, "seize: seated already");
            if (position == 0) return refused(r, academy::kNoDesk, "seize: the creator's desk");
            Desk& desk = room->desks[static_cast<std::size_t>(position)];
            // A copy, because the desk may be overwritten before the log and the notice need the
            // old sitter's name.
            const Desk before = desk;
            std::int8_t outcome = 1;
            // Only a taken desk leads to a duel. A free one can be taken even while the player's
            // duel cooldown runs.
            if (desk.id != 0) {
                if (desk.protectedUntil > nowMs) return refused(r, academy::kProtected, "seize: protected");
                // Below, a higher grade wins and a lower one loses. Equal grades alternate by the
                // count of such duels: the first is lost, the second won, the third lost.
                if (s.duelAgainMs > nowMs) return refused(r, academy::kCooling, "seize: duel cooldown");
                // Precedence is the office grade here: the sandbox's players hold no palace title.
                if (grade > desk.level)
                    outcome = 2;
                else if (grade == desk.level)
                    outcome = s.equalDuels++ % 2 == 1 ? 2 : 3;
                else
                    outcome = 3;
                // The wait starts after a duel whether it was won or lost.
                s.duelAgainMs = nowMs + academy::kDuelWaitMs;
            }
            // A failed duel leaves the sitter, the seat time and the protection untouched;
            // otherwise the new stay starts from now without protection.
            if (outcome != 3) desk = Desk{me, role.name, grade, 0, nowMs};
            // The log's kinds follow the outcomes: 1 sat down, 2 took the desk, 3 failed to.
            room->logs.push_back({outcome, nowMs, role.name, outcome == 1 ? "" : before.name});
            if (outcome == 2)
                pushesBefore.push_back(notice(role.name + "抢走了" + before.name + "的书桌", nowMs));
            // Sent after a failed duel as well, since the room's log has grown even then.
            pushesBefore.push_back(roomChanged());
            game::sc_hanlinSeize seized;
            seized.type = outcome;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, seized);
            return out.bytes();
        }
        case 6: {
            if (!complete(in)) return refused(r, result::kMalformed, "level-up");
            const std::optional<std::int64_t> cost = levelCost(s.level);
            // Past the last table row there is no cost, and the test for it must come before the
            // dereference. Both cases give the same refusal.
            if (!cost || s.exp < *cost) return refused(r, academy::kTooLittleExp, "level-up");
            // One request buys one level and the rest is kept: 130 experience at a cost of 100
            // leaves 30. The cost read is that of the level before the increment.
            s.exp -= static_cast<std::int32_t>(*cost);
            ++s.level;
            game::sc_hanlinLevelUp levelled;
            levelled.lv = s.level;
            levelled.exp = s.exp;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, levelled);
            return out.bytes();
        }
        case 7: {
            if (!complete(in)) return refused(r, result::kMalformed, "protect");
            Room* room = seatOf(s, me);
            // The creator's desk needs no protection because a seize of desk 0 is refused, so no
            // item is spent on it.
            if (!room || room->creator == me)
                return refused(r, academy::kNoDesk, "protect: no desk to protect");
            if (!purse.chargeItem(academy::kProtectItem, 1))
                return refused(r, kShortOfItems, "protect: no protection item");
            for (Desk& d : room->desks)
                if (d.id == me) d.protectedUntil = nowMs + academy::kProtectMs;
            return beginReply(r, result::kOk).bytes();
        }
        default:
            return std::nullopt;
    }
}

// Gives nullopt, with nothing changed, when the account has no state yet, the player has no seat
// or is the room's creator, or the desk is protected.
std::optional<Bytes> AcademyReplies::seizeDesk(const std::string& accountId, std::int64_t playerId,
                                               std::int64_t nowMs) {
    // find, unlike [], does not create a state for an account that has not used the academy.
    auto it = states_.find(accountId);
    if (it == states_.end()) return std::nullopt;
    AcademyState& s = it->second;
    Room* room = seatOf(s, playerId);
    if (!room || room->creator == playerId) return std::nullopt;
    for (Desk& d : room->desks) {
        if (d.id != playerId) continue;
        if (d.protectedUntil > nowMs) return std::nullopt;
        // Kept for the next list, which tells the loss once along with the minutes and experience
        // of the stay.
        s.lost = true;
        s.finished = false;
        s.lostBy = academy::kTaker;
        s.learnMinutes = static_cast<std::int32_t>((nowMs - d.seatedMs) / kMinuteMs);
        s.learnExp = gathered(*room, d, nowMs);
        // The experience gathered so far is still paid when the desk is lost.
        s.exp += s.learnExp;
        room->logs.push_back({2, nowMs, academy::kTaker, d.name});
        // Must come after the pay and the log entry, which read the player's seat time and name
        // from this same desk.
        d = Desk{1'000'000'000'409LL, academy::kTaker, 9, 0, nowMs};
        return seizePush(0, academy::kTaker);
    }
    return std::nullopt;
}

}  // namespace sandbox
