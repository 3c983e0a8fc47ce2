/*
 * Runs each account's school seats and exile cages in memory: answer() finds or creates the
 * account's State and hands it to one handler per command. Times are kept as absolute end times in
 * milliseconds and compared with the nowMs passed in, so nothing has to tick. The handlers check
 * the request first, then the state, then charge any gold, and change seats, students or cages
 * last, so a refusal leaves these as they were. Prices, durations and gains come from one table
 * set shared by all accounts, which loadTables() replaces as a whole.
 */
#include "SchoolReplies.h"

#include "DoublingEvents.h"
#include "Purse.h"
#include "RetainerRoster.h"
#include "SandboxLog.h"

#include "client/message/menke/menkeMsgs.h"
#include "client/message/school/schoolMsgs.h"
#include "ShippedTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace sandbox {

namespace {

constexpr std::int16_t kMaxSeats = 10;    // the school window's last seat
constexpr std::int16_t kOneKeySeats = 5;  // the collect-all button shows from five seats
constexpr std::int64_t kMinKept = 30;     // exiling needs more retainers than this outside the cages
// Used twice in the recall price: once for each whole day left and once as the base amount.
constexpr std::int64_t kRecallPerDay = 100;
constexpr std::int32_t kSeatEvent = 1900;    // the doubling event of the seat price
constexpr std::int32_t kRecallEvent = 1917;  // the doubling event of the early recall

// The t_global rows the school and the cages read, with their shipped values.
struct Tables {
    // Nine prices for the second to the tenth seat, indexed by seats owned minus one: with five
    // seats the next costs entry 4, 120000.
    std::vector<std::int64_t> seatPrices{12000, 24000, 40000, 80000, 120000, 160000, 200000, 200000, 200000};
    std::int64_t studySeconds = 3600;
    std::int64_t bookGain = 1000;
    std::int64_t skillGain = 2000;
    // Indexed by cages owned minus one. Its length is also the limit on cages: four prices allow
    // five.
    std::vector<std::int64_t> cagePrices{100, 200, 500, 1000};
    std::int64_t exileSeconds = 259200;
};

// One mutable set for the whole process. A study or exile already begun keeps its stored end time
// when the set is replaced, whereas a study's gains are read at collection.
Tables& tables() {
    static Tables t;
    return t;
}

// The reason goes to the log alone; the client gets just the code.
Bytes refused(const Request& r, std::int16_t code, const std::string& what) {
    logInfo("request refused: " + what);
    return beginReply(r, code).bytes();
}

// Whole seconds left until `endsMs`, rounded up; 0 once it has passed.
std::int32_t secondsLeft(std::int64_t endsMs, std::int64_t nowMs) {
    if (endsMs <= nowMs) return 0;
    // Rounding up keeps the countdown in step with the finished test: 1 ms left gives (1 + 999) /
    // 1000 = 1, so 0 is shown exactly when endsMs <= nowMs holds.
    return static_cast<std::int32_t>((endsMs - nowMs + 999) / 1000);
}

// "1000,2000" as numbers; empty when any entry is not a whole number.
std::vector<std::int64_t> numbers(const std::string& text) {
    std::vector<std::int64_t> out;
    std::stringstream in(text);
    std::string entry;
    while (std::getline(in, entry, ',')) {
        std::size_t used = 0;
        try {
            out.push_back(std::stoll(entry, &used));
        } catch (const std::exception&) {
            // One bad entry discards the whole list, so the caller cannot take a shortened price
            // list for a complete one. A number too large for 64 bits also ends here.
            return {};
        }
        // stoll stops at the first character it cannot use, so "12a" parses as 12 with used = 2
        // against a size of 3 and is rejected here. Negative numbers are rejected too.
        if (used != entry.size() || out.back() < 0) return {};
    }
    return out;
}

}  // namespace

// Reads the five needed rows into a local set and installs it only when all are there, so shipped
// and built-in numbers are never mixed.
bool SchoolReplies::loadTables(const std::string& path) {
    const auto fail = [&path](const std::string& why) {
        logError("global table " + path + ": " + why +
                 "; the school and the cages keep the built-in numbers");
        // Also drops the numbers of an earlier successful load, so a failure always ends on the
        // built-in set.
        tables() = Tables{};
        return false;
    };
    const ShippedTable global = readShippedTable(path, {"n_sid", "value"});
    if (!global.error.empty()) return fail(global.error);
    // The columns are dereferenced only after the error test above, which has to stay in front.
    const std::size_t id = *global.column("n_sid"), value = *global.column("value");
    std::map<std::int64_t, std::vector<std::int64_t>> rows;
    // Rows of another shape are skipped. A value that is not a list of numbers is stored as an
    // empty list, which the length test below treats as a missing row.
    for (const nlohmann::json& row : global.rows)
        if (row.is_array() && row.size() > std::max(id, value) && row[id].is_number_integer() &&
            row[value].is_string())
            rows[row[id].get<std::int64_t>()] = numbers(row[value].get<std::string>());
    const auto list = [&rows](std::int64_t sid, std::size_t least) -> const std::vector<std::int64_t>* {
        const auto it = rows.find(sid);
        return it != rows.end() && it->second.size() >= least ? &it->second : nullptr;
    };
    Tables t;
    const std::vector<std::int64_t>* seat = list(14, 1);
    const std::vector<std::int64_t>* study = list(42, 1);
    // Two entries are required because the book gain and the skill gain are both taken from this
    // row by position.
    const std::vector<std::int64_t>* gain = list(262, 2);
    const std::vector<std::int64_t>* cage = list(66, 1);
    const std::vector<std::int64_t>* exile = list(67, 1);
    if (!seat || !study || !gain || !cage || !exile)
        return fail("lacks row 14, 42, 262, 66 or 67 as numbers");
    t.seatPrices = *seat;
    t.studySeconds = (*study)[0];
    t.bookGain = (*gain)[0];
    t.skillGain = (*gain)[1];
    t.cagePrices = *cage;
    t.exileSeconds = (*exile)[0];
    tables() = std::move(t);
    logInfo("school: " + std::to_string(tables().seatPrices.size()) + " seat prices, studies of " +
            std::to_string(tables().studySeconds) + " s; " + std::to_string(tables().cagePrices.size()) +
            " cage prices, exiles of " + std::to_string(tables().exileSeconds) + " s, from " + path);
    return true;
}

SchoolReplies::State SchoolReplies::fresh(std::int64_t nowMs) {
    State s;
    // The second study ends at nowMs itself, and since an end time equal to now counts as
    // finished, it can be collected at once. Seat and cage counts come from State's defaults.
    s.students = {{1101, 0, nowMs + 1'800'000}, {1102, 2, nowMs}};
    s.cages = {{1, 1103, nowMs + 5'400'000}};
    return s;
}

// The starting timers run from the first call for an account, whichever request or exiled() query
// makes it. References stay valid while other accounts are added, because a std::map does not move
// its elements.
SchoolReplies::State& SchoolReplies::of(const std::string& accountId, std::int64_t nowMs) {
    auto it = byAccount_.find(accountId);
    if (it != byAccount_.end()) return it->second;
    return byAccount_.emplace(accountId, fresh(nowMs)).first->second;
}

bool SchoolReplies::dotLit(const State& s, std::int64_t nowMs) {
    // Each student holds one seat, so fewer students than seats means a free one.
    if (static_cast<std::int64_t>(s.students.size()) < s.seats) return true;
    return std::any_of(s.students.begin(), s.students.end(),
                       [nowMs](const Student& st) { return st.endsMs <= nowMs; });
}

bool SchoolReplies::dotLit(const std::string& accountId, std::int64_t nowMs) const {
    const auto it = byAccount_.find(accountId);
    // Judges a temporary starting state without storing it, so asking for the dot does not start
    // the account's timers. That state has two students in five seats, so the dot is lit.
    return dotLit(it != byAccount_.end() ? it->second : fresh(nowMs), nowMs);
}

// The end time is not looked at: a retainer whose exile has run out still counts as exiled until
// recall() removes him.
bool SchoolReplies::exiled(const std::string& accountId, std::int32_t sid, std::int64_t nowMs) {
    const State& s = of(accountId, nowMs);
    return std::any_of(s.cages.begin(), s.cages.end(), [sid](const Cage& c) { return c.sid == sid; });
}

Bytes SchoolReplies::list(State& s, Request& r, std::int64_t nowMs) {
    if (!complete(r.fields)) return refused(r, result::kMalformed, "school list");
    game::sc_School_GetList list;
    list.seatcount = s.seats;
    for (const Student& st : s.students) {
        game::p_student student;
        student.sid = static_cast<std::int16_t>(st.sid);
        student.pos = st.pos;
        student.countdown = secondsLeft(st.endsMs, nowMs);
        list.students.push_back(student);
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, list);
    return out.bytes();
}

// The next seat at the window's price: the list entry of the seats owned (the list begins with
// the second seat's), doubled while the seat event runs.
Bytes SchoolReplies::buySeat(State& s, Request& r, Purse& purse) {
    if (!complete(r.fields)) return refused(r, result::kMalformed, "school seat");
    // With five seats this is index 4. The max keeps the index from going below 0.
    const auto at = static_cast<std::size_t>(std::max<std::int16_t>(s.seats, 1) - 1);
    // Two limits apply: the fixed ten seats and the end of the price list, which a loaded table
    // may reach sooner.
    if (s.seats >= kMaxSeats || at >= tables().seatPrices.size())
        return refused(r, kNoMoreSeats, "school seat: " + std::to_string(s.seats) + " seats, no more");
    // With five seats and the built-in prices this is 120000, or 240000 when the event's
    // multiplier is 2.
    const std::int64_t price = tables().seatPrices[at] * eventMultiplier(kSeatEvent);
    // The charge comes before the count is raised, so a purse short of gold gains no seat.
    if (!purse.chargeGold(price)) return refused(r, kShortOfGold, "school seat: short of gold");
    ++s.seats;
    game::sc_School_BuySeat bought;
    bought.seatcount = s.seats;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, bought);
    return out.bytes();
}

Bytes SchoolReplies::seat(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                          RetainerRoster& retainers) {
    const auto study = game::wire::read<game::cs_School_AddStudent_fields>(r.fields);
    const std::int32_t sid = study.sid;
    const std::int16_t pos = study.pos;
    // A retainer the account does not have is answered like a malformed request, before any seat
    // is looked at.
    if (!complete(r.fields) || !retainers.has(accountId, sid))
        return refused(r, result::kMalformed, "school study");
    const std::string who = "school study of " + std::to_string(sid) + ": ";
    if (pos < 0 || pos >= s.seats)
        return refused(r, kSeatNotOwned, who + "seat " + std::to_string(pos) + " not owned");
    const auto in = [&](auto pred) { return std::any_of(s.students.begin(), s.students.end(), pred); };
    // A finished study keeps its seat taken until it is collected.
    if (in([pos](const Student& st) { return st.pos == pos; }))
        return refused(r, kSeatTaken, who + "seat " + std::to_string(pos) + " taken");
    if (in([sid](const Student& st) { return st.sid == sid; }))
        return refused(r, kAlreadyStudying, who + "studying already");
    if (exiled(accountId, sid, nowMs)) return refused(r, kInExile, who + "in exile");
    // The end is fixed now: 3600 seconds become nowMs + 3'600'000.
    s.students.push_back({sid, pos, nowMs + tables().studySeconds * 1000});
    return beginReply(r, result::kOk).bytes();
}

namespace {

// The study's experience credited to the retainer, told by the push of his new totals.
void credit(Guest& g, std::vector<Bytes>& pushes) {
    // The totals are raised before the push is made, because the push reports the new totals.
    g.bookexp += tables().bookGain;
    g.skillexp += tables().skillGain;
    pushExperience(g, pushes);
}

}  // namespace

Bytes SchoolReplies::collect(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                             RetainerRoster& retainers, std::vector<Bytes>& pushes) {
    const std::int32_t sid = game::wire::read<game::cs_School_StudyFinish_fields>(r.fields).sid;
    // The roster is searched only when the fields were read whole; either failure leaves null and
    // shares one refusal.
    Guest* g = complete(r.fields) ? retainers.find(accountId, sid) : nullptr;
    if (!g) return refused(r, result::kMalformed, "school collect");
    const auto it = std::find_if(s.students.begin(), s.students.end(),
                                 [sid](const Student& st) { return st.sid == sid; });
    const std::string who = "school collect of " + std::to_string(sid) + ": ";
    if (it == s.students.end()) return refused(r, kNotStudying, who + "not studying");
    if (it->endsMs > nowMs) return refused(r, kStudyNotFinished, who + "not finished");
    // Removing the student is what frees the seat and makes the study pay once: a repeated collect
    // finds no entry and gets kNotStudying.
    s.students.erase(it);
    credit(*g, pushes);
    game::sc_School_StudyFinish finished;
    // The reply carries this study's gain, while the push from credit() carries the retainer's
    // totals.
    finished.bookexp = tables().bookGain;
    finished.skillexp = tables().skillGain;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, finished);
    return out.bytes();
}

// Every finished study in seat order; none finished is an empty list, not a refusal.
Bytes SchoolReplies::collectAll(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                                RetainerRoster& retainers, std::vector<Bytes>& pushes) {
    if (!complete(r.fields)) return refused(r, result::kMalformed, "school collect all");
    if (s.seats < kOneKeySeats) return refused(r, kTooFewSeats, "school collect all: fewer than five seats");
    // Sorts the stored list itself, so later school lists follow seat order too.
    std::sort(s.students.begin(), s.students.end(),
              [](const Student& a, const Student& b) { return a.pos < b.pos; });
    std::vector<std::int32_t> done;
    for (auto it = s.students.begin(); it != s.students.end();) {
        // Null stands for two cases, a study still running and a retainer the roster does not
        // find; both keep their entry.
        Guest* g = it->endsMs <= nowMs ? retainers.find(accountId, it->sid) : nullptr;
        if (!g) {
            ++it;
            continue;
        }
        credit(*g, pushes);
        // The sid is noted before the erase, which invalidates the iterator; erase then returns
        // the next student to continue from.
        done.push_back(it->sid);
        it = s.students.erase(it);
    }
    game::sc_School_OneKeyFinish finished;
    for (const std::int32_t sid : done) {
        game::p_student_exp exp;
        exp.sid = static_cast<std::int16_t>(sid);
        exp.bookexp = tables().bookGain;
        exp.skillexp = tables().skillGain;
        finished.studentids.push_back(exp);
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, finished);
    return out.bytes();
}

Bytes SchoolReplies::cageList(State& s, Request& r, std::int64_t nowMs) {
    if (!complete(r.fields)) return refused(r, result::kMalformed, "exile list");
    game::sc_LiufangMenke_GetList list;
    // The number of cages owned, not of those occupied; the client learns the occupied ones from
    // the entries.
    list.size = s.cageCount;
    for (const Cage& c : s.cages) {
        game::p_liufangmenke_menke caged;
        caged.position = c.position;
        caged.menkeID = c.sid;
        caged.time = secondsLeft(c.endsMs, nowMs);
        list.menkes.push_back(caged);
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, list);
    return out.bytes();
}

// The next cage at the window's price: the list entry of the cages owned.
Bytes SchoolReplies::buyCage(State& s, Request& r, Purse& purse) {
    if (!complete(r.fields)) return refused(r, result::kMalformed, "exile cage");
    // Three cages give index 2, so the fourth costs 500 with the built-in prices. Unlike seats,
    // cages have no event multiplier and no fixed maximum beyond the list.
    const auto at = static_cast<std::size_t>(std::max(s.cageCount, 1) - 1);
    if (at >= tables().cagePrices.size())
        return refused(r, kNoMoreCages, "exile cage: " + std::to_string(s.cageCount) + " cages, no more");
    if (!purse.chargeGold(tables().cagePrices[at]))
        return refused(r, kShortOfGold, "exile cage: short of gold");
    ++s.cageCount;
    return beginReply(r, result::kOk).bytes();
}

Bytes SchoolReplies::exile(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                           RetainerRoster& retainers) {
    // The cage position comes first on the wire and the retainer second; both are plain integers,
    // so swapped reads would go unnoticed here.
    const std::int32_t position = r.fields.ReadInt();
    const std::int32_t sid = r.fields.ReadInt();
    if (!complete(r.fields) || !retainers.has(accountId, sid)) return refused(r, result::kMalformed, "exile");
    const std::string who = "exile of " + std::to_string(sid) + ": ";
    if (position < 1 || position > s.cageCount)
        return refused(r, kCageNotOwned, who + "cage " + std::to_string(position) + " not owned");
    if (std::any_of(s.cages.begin(), s.cages.end(),
                    [position](const Cage& c) { return c.position == position; }))
        return refused(r, kCageTaken, who + "cage " + std::to_string(position) + " taken");
    if (exiled(accountId, sid, nowMs)) return refused(r, kInExile, who + "in exile already");
    // The counterpart of the exile test in seat(): together they keep a retainer from being in
    // both places. A finished but uncollected study still blocks the exile.
    if (std::any_of(s.students.begin(), s.students.end(), [sid](const Student& st) { return st.sid == sid; }))
        return refused(r, kAlreadyStudying, who + "studying");
    // Counted before this exile, so the retainer asked for is still among those outside. With 33
    // retainers and 2 caged, 31 are outside and the exile passes; with 3 caged, 30 are outside and
    // it is refused.
    const auto kept = static_cast<std::int64_t>(retainers.guestsOf(accountId).size() - s.cages.size());
    if (kept <= kMinKept)
        return refused(r, kTooFewKept, who + std::to_string(kept) + " retainers outside the cages");
    s.cages.push_back({position, sid, nowMs + tables().exileSeconds * 1000});
    return beginReply(r, result::kOk).bytes();
}

// Free once the exile has run out; before, the window's price for the whole days left.
Bytes SchoolReplies::recall(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                            RetainerRoster& retainers, Purse& purse) {
    const std::int32_t sid = r.fields.ReadInt();
    if (!complete(r.fields) || !retainers.has(accountId, sid))
        return refused(r, result::kMalformed, "exile recall");
    const auto it =
        std::find_if(s.cages.begin(), s.cages.end(), [sid](const Cage& c) { return c.sid == sid; });
    if (it == s.cages.end())
        return refused(r, kNotInExile, "exile recall of " + std::to_string(sid) + ": not in exile");
    // Rounded up, so the recall becomes free at the same moment the cage list shows 0.
    const std::int32_t left = secondsLeft(it->endsMs, nowMs);
    if (left > 0) {
        const std::int64_t price =
            (left / 86400 * kRecallPerDay + kRecallPerDay) * eventMultiplier(kRecallEvent);
        if (!purse.chargeGold(price)) return refused(r, kShortOfGold, "exile recall: short of gold");
    }
    // Reached after payment or once the time is up, so a failed charge leaves the retainer in his
    // cage. The freed position can be used again at once.
    s.cages.erase(it);
    return beginReply(r, result::kOk).bytes();
}

std::optional<Bytes> SchoolReplies::answer(const std::string& accountId, Request& r, std::int64_t nowMs,
                                           RetainerRoster& retainers, Purse& purse,
                                           std::vector<Bytes>& pushes) {
    // Foreign blocks leave before the state is looked up, so other features' requests do not
    // create a school for the account.
    if (r.block != 1200 && r.block != 2300) return std::nullopt;
    State& s = of(accountId, nowMs);
    if (r.block == 1200) {
        switch (r.command) {
            case 1:
                return list(s, r, nowMs);
            case 2:
                return buySeat(s, r, purse);
            case 3:
                return seat(s, r, nowMs, accountId, retainers);
            case 4:
                return collect(s, r, nowMs, accountId, retainers, pushes);
            case 5:
                return collectAll(s, r, nowMs, accountId, retainers, pushes);
            default:
                return std::nullopt;
        }
    }
    // Only block 2300 gets here, since each branch of the switch above returns. The command
    // numbers overlap between the blocks, so the block has to be decided first.
    switch (r.command) {
        case 1:
            return cageList(s, r, nowMs);
        case 2:
            return buyCage(s, r, purse);
        case 3:
            return exile(s, r, nowMs, accountId, retainers);
        case 4:
            return recall(s, r, nowMs, accountId, retainers, purse);
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
