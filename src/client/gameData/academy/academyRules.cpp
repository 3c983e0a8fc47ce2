/*
 * Pure calculations over server replies and table rows, apart from error logging and one small
 * reload latch. Raw members first become a fixed set of desks; the button and exp rules then work
 * on those desks. Seat contests compare one number that joins office grade and title priority, so
 * the viewer's value must be built with the same formula as the occupant's.
 */
#include "client/gameData/academy/academyRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/banquet/banquetRules.h"

#include <algorithm>
#include <cmath>

namespace game::academyRules {

std::vector<p_hanlin_team> hallOrder(std::vector<p_hanlin_team> teams) {
    std::stable_sort(teams.begin(), teams.end(),
                     [](const p_hanlin_team& a, const p_hanlin_team& b) { return a.seconds < b.seconds; });
    return teams;
}

std::array<Desk, kDeskCount> desks(const std::vector<p_hanlin_member>& members) {
    if (members.size() != kDeskCount)
        gameTools::logError("academy room with " + std::to_string(members.size()) +
                            " desk entries, not 4: missing desks are free, extra ones dropped");
    std::array<Desk, kDeskCount> out;
    for (int i = 0; i < kDeskCount; ++i) {
        out[i].index = i + 1;
        // The size test comes first, so a short reply never reads past its end; the desk keeps its
        // index and stays without an occupant.
        if (static_cast<std::size_t>(i) < members.size() && members[i].id > 0) out[i].occupant = members[i];
    }
    return out;
}

std::int64_t precedence(std::int32_t grade, std::int64_t titlePriority) {
    // The factor lets a title outweigh grades below 100: grade 3 with priority 2 gives 203,
    // beating grade 12 with priority 1 at 112.
    return grade + 100 * titlePriority;
}

std::int64_t titlePriority(std::int64_t titleId) {
    if (titleId == 0) return 0;
    const config::Row* row = t_palace[titleId];
    return row ? row->getInt("priority") : 0;
}

// Goes from the outfit's item row to its title id and on to that title's priority. No outfit or no
// item row leaves the title at 0, so the bare grade counts.
std::int64_t occupantPrecedence(const p_hanlin_member& member) {
    std::int64_t title = 0;
    if (member.newFashionSid > 0) {
        const config::Row* item = t_item[member.newFashionSid];
        if (item) title = item->getInt("fashionTitleID");
    }
    return precedence(member.level, titlePriority(title));
}

DeskButtons deskButtons(const Desk& desk, const Desk& leaderDesk, const Viewer& viewer,
                        double protectionLeft) {
    DeskButtons b;
    // The leader's desk offers no buttons, whoever is looking.
    if (desk.index == 1) return b;
    const bool member = viewer.teamID > 0;
    // Free desks are settled here because the rules below dereference the occupant. Protection
    // time plays no part in joining.
    if (!desk.occupant) {
        b.join = !member;
        return b;
    }
    // Equal precedence is enough to seize: 203 against 203 passes, 202 does not. A viewer who
    // already belongs to a room cannot seize.
    b.seize = protectionLeft <= 0 && !member && viewer.precedence >= occupantPrecedence(*desk.occupant);
    const bool own = desk.occupant->id == viewer.playerId;
    const bool leader = leaderDesk.occupant && leaderDesk.occupant->id == viewer.playerId;
    b.protect = own && !leader && protectionLeft <= 0;
    return b;
}

std::int64_t expRate(const Desk& leaderDesk) {
    if (!leaderDesk.occupant) {
        gameTools::logError("academy room without a leader: its desks gather no exp");
        return 0;
    }
    return gradeRate(leaderDesk.occupant->level);
}

std::int64_t gradeRate(std::int32_t grade) {
    const config::Row* row = t_government[grade];
    if (!row) {
        gameTools::logError("t_government has no grade " + std::to_string(grade));
        return 0;
    }
    return row->getInt("hanlinExp");
}

std::int64_t shownExp(std::int64_t exp, std::int64_t rate, double secondsSinceShown) {
    // Rounds down to whole minutes and treats negative time as 0. With exp 100 and rate 30, 150
    // seconds count as 2 minutes and show 160.
    const double minutes = std::floor(std::max(0.0, secondsSinceShown) / 60.0);
    return exp + rate * static_cast<std::int64_t>(minutes);
}

// Picks the first reason that applies: higher precedence with a title, then higher grade, then the
// duel's result, so won matters only when the first two fail. The last line names the victor.
std::array<Line, 5> duelLines(const Duelist& player, const Duelist& occupant, const std::string& titleName,
                              bool won) {
    const std::string& me = player.name;
    const std::string& him = occupant.name;
    // For grades 1 to 99, a value above 100 means a title priority of at least 1, so an untitled
    // player falls through to the grade test.
    if (player.precedence > 100 && player.precedence > occupant.precedence)
        return {Line{5112, {me, titleName, titleName}}, Line{5113, {him, titleName}}, Line{5114, {me}},
                Line{5115, {him}}, Line{5124, {me}}};
    if (player.grade > occupant.grade)
        return {Line{5108, {me, player.officeName}}, Line{5109, {him}}, Line{5110, {me}}, Line{5111, {him}},
                Line{5124, {me}}};
    if (won)
        return {Line{5120, {me, player.officeName}}, Line{5121, {him, occupant.officeName}}, Line{5122, {me}},
                Line{5123, {him}}, Line{5124, {me}}};
    return {Line{5116, {me}}, Line{5117, {him}}, Line{5118, {me}}, Line{5119, {him}}, Line{5124, {him}}};
}

std::vector<BookRow> bookRows(std::int64_t academyLevel) {
    std::vector<BookRow> out;
    std::int64_t below = 0;  // exp of the row before, in sid order
    // Each row's cost is the exp of the row before it. If sid 0 has exp 50 and sid 1 has exp 80,
    // level 1 costs 50 and level 2 costs 80.
    for (const config::Row& row : t_hanlinBook->rows()) {
        const std::int64_t sid = row.key();
        if (sid > 0) {
            BookRow r;
            r.level = sid;
            r.bookSid = row.getInt("guestBookSid");
            r.addLevels = row.getInt("guestBookLv");
            r.cost = below;
            r.unlocked = academyLevel >= sid;
            r.next = sid == academyLevel + 1;
            out.push_back(r);
        }
        // Runs for skipped rows too, since a row with sid 0 still supplies the cost of level 1.
        below = row.getInt("exp");
    }
    return out;
}

std::optional<std::int64_t> readSearchId(std::string_view text) {
    return banquetRules::readSearchId(text);
}

// Text that does not parse as an id matches no room.
bool searchedLeader(std::string_view typed, std::int64_t teamID) {
    const std::optional<std::int64_t> id = readSearchId(typed);
    return id && *id == teamID;
}

bool ProtectionReload::due(bool protectionEnded) {
    // An answer clears inFlight_ but leaves asked_ set, so later ticks stay false until shown()
    // rearms both.
    if (!protectionEnded || asked_ || inFlight_) return false;
    asked_ = true;
    inFlight_ = true;
    return true;
}

}  // namespace game::academyRules
