#pragma once
// What the academy's windows reckon from the replies and the tables: the hall's order, the four
// desks of a room and their buttons, academy precedence, the exp a desk shows, the seat duel's
// lines, the books panel's rows, the search field and the reload of an ended desk protection.

#include "client/message/academy/academyMsgs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::academyRules {

inline constexpr int kDeskCount = 4;
inline constexpr std::size_t kSearchDigits = 13;

// Rooms ending soonest first; rooms of equal time keep the reply's order.
std::vector<p_hanlin_team> hallOrder(std::vector<p_hanlin_team> teams);

// One desk of a room: index 1 is the leader's.
struct Desk {
    int index = 0;
    std::optional<p_hanlin_member> occupant;  // none: a free desk
};
// Always four desks, in desk order: a reply with fewer entries leaves the missing desks free, an
// entry past the fourth is dropped (both logged), an entry with id 0 or less is a free desk.
std::array<Desk, kDeskCount> desks(const std::vector<p_hanlin_member>& members);

// Grade plus 100 times the title priority.
std::int64_t precedence(std::int32_t grade, std::int64_t titlePriority);
// The priority of a t_palace title; 0 for none (id 0 or no row).
std::int64_t titlePriority(std::int64_t titleId);
// An occupant's precedence: his grade, plus the priority of the title his outfit carries.
std::int64_t occupantPrecedence(const p_hanlin_member& member);

// What the player is, seen from one room.
struct Viewer {
    std::int64_t playerId = 0;
    std::int64_t teamID = 0;  // the room he belongs to, 0 or less none
    std::int64_t precedence = 0;
};
struct DeskButtons {
    bool seize = false, join = false, protect = false;
    bool operator==(const DeskButtons&) const = default;
};
// protectionLeft: seconds of protection still running at this desk.
DeskButtons deskButtons(const Desk& desk, const Desk& leaderDesk, const Viewer& viewer,
                        double protectionLeft);

// The hanlinExp of an office grade (t_government); 0 for a grade without a row (logged).
std::int64_t gradeRate(std::int32_t grade);
// The room's exp rate: the hanlinExp of the leader's grade; 0 without a leader (logged).
std::int64_t expRate(const Desk& leaderDesk);
// The exp a desk shows: its exp at the reply plus the rate for every whole minute since.
std::int64_t shownExp(std::int64_t exp, std::int64_t rate, double secondsSinceShown);

// The seat duel's lines: a text id and its fill-ins, five of them.
struct Line {
    int textId = 0;
    std::vector<std::string> args;
    bool operator==(const Line&) const = default;
};
struct Duelist {
    std::string name;
    std::string officeName;
    std::int32_t grade = 0;
    std::int64_t precedence = 0;
};
std::array<Line, 5> duelLines(const Duelist& player, const Duelist& occupant, const std::string& titleName,
                              bool won);

// One row of the books panel (levels 1 up).
struct BookRow {
    std::int64_t level = 0;
    std::int64_t bookSid = 0;
    std::int64_t addLevels = 0;
    std::int64_t cost = 0;  // exp of the row below
    bool unlocked = false, next = false;
    bool showCost() const { return unlocked || next; }
    bool masked() const { return !unlocked && !next; }
};
std::vector<BookRow> bookRows(std::int64_t academyLevel);

// The id typed in the search field: a whole decimal above 0 of at most 13 digits.
std::optional<std::int64_t> readSearchId(std::string_view text);
// Whether the player searched for the room's leader: numbers compared, so "007" finds room 7.
bool searchedLeader(std::string_view typed, std::int64_t teamID);

// The reload an ended desk protection asks for: once per ended protection, and never while a
// room request is in flight.
class ProtectionReload {
public:
    // A new room shown: its protections may end (and reload) again.
    void shown() {
        asked_ = false;
        inFlight_ = false;
    }
    // Called by the tick with whether some protection has just ended; true: send the request.
    bool due(bool protectionEnded);
    void answered() { inFlight_ = false; }

private:
    bool asked_ = false;
    bool inFlight_ = false;
};

}  // namespace game::academyRules
