/*
 * Builds the school window's own copy of the seat list and answers the window's questions from it.
 * fromReply makes the copy; the later calls read it, and removeStudent changes it in place. Stored
 * countdowns are not lowered as time runs: the caller passes the seconds since opening and
 * timeLeft subtracts them.
 */
#include "client/gameData/school/schoolData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/menke/menkeData.h"

#include <algorithm>
#include <string>

namespace game::school {

SchoolCopy fromReply(const sc_School_GetList& reply) {
    SchoolCopy copy;
    copy.seatcount = reply.seatcount;
    for (const p_student& s : reply.students) {
        if (!menkeData->exist(s.sid)) {
            gameTools::logError("school: seat " + std::to_string(s.pos) + " names retainer " +
                                std::to_string(s.sid) + ", who is not held; left out");
            continue;
        }
        copy.students.push_back(Student{s.sid, s.pos, static_cast<double>(s.countdown)});
    }
    return copy;
}

std::vector<std::optional<Student>> seats(const SchoolCopy& data) {
    std::vector<std::optional<Student>> out;
    // Index i of the result stands for pos i; a seatcount of 12 still gives 10 entries, and 0
    // gives none.
    for (int n = 1; n <= std::min<int>(data.seatcount, kMaxSeats); ++n) {
        const auto it = std::find_if(data.students.begin(), data.students.end(),
                                     [n](const Student& s) { return s.pos == n - 1; });
        out.push_back(it == data.students.end() ? std::nullopt : std::optional<Student>(*it));
    }
    return out;
}

double timeLeft(const Student& student, double timePassed) {
    // A 60 second study begun 20 seconds after opening is held as 80, so at 30 seconds it has 50
    // left.
    return student.countdown - timePassed;
}

std::optional<std::int64_t> seatPrice(int seatcount) {
    const std::vector<std::int64_t> prices = dataConfigMgr::getGlobalInts(14);
    // With 3 seats owned index 2 is read, the fourth seat's price. A count below 1 is held at
    // index 0, since a negative difference cast to size_t would turn huge and give none.
    const std::size_t at = seatcount < 1 ? 0 : static_cast<std::size_t>(seatcount - 1);
    if (at >= prices.size()) return std::nullopt;
    return prices[at];
}

std::vector<Menke*> pickerList(const SchoolCopy& data) {
    return menkeData->getMenkeList(
        [&](const Menke& m) {
            if (m.isLiufang) return false;
            return std::none_of(data.students.begin(), data.students.end(),
                                [&](const Student& s) { return s.sid == m.sid; });
        },
        [](const Menke& a, const Menke& b) { return a.ALL != b.ALL ? a.ALL > b.ALL : a.sid < b.sid; });
}

bool isFreeSeat(const SchoolCopy& data, double timePassed) {
    if (static_cast<int>(data.students.size()) < data.seatcount) return true;
    return std::any_of(data.students.begin(), data.students.end(),
                       [&](const Student& s) { return timeLeft(s, timePassed) <= 0; });
}

bool removeStudent(SchoolCopy& data, std::int32_t sid) {
    const auto it = std::find_if(data.students.begin(), data.students.end(),
                                 [sid](const Student& s) { return s.sid == sid; });
    if (it == data.students.end()) return false;
    // seats() hands out copies, so a list taken before this erase still shows the student.
    data.students.erase(it);
    return true;
}

}  // namespace game::school
