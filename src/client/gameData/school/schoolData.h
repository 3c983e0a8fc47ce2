#pragma once
// The rules of the school window on its copy of the seat list: the seats with their students,
// a study's time left, the next seat's price, who may be seated, and the school's red dot. The
// server owns the school; nothing here is kept between openings.

#include "client/message/school/schoolMsgs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class Menke;

namespace school {

inline constexpr int kMaxSeats = 10;
inline constexpr int kOneKeySeats = 5;

// A seated retainer in the window's copy. `countdown` is measured from the window's opening, so a
// study started later carries the time already passed (a fraction of a second included).
struct Student {
    std::int32_t sid = 0;
    int pos = 0;  // the seat, from 0
    double countdown = 0;
};

// The window's copy of the list reply.
struct SchoolCopy {
    int seatcount = 0;
    std::vector<Student> students;
};

// The copy of a reply; students naming a retainer the player does not hold are left out (logged).
SchoolCopy fromReply(const sc_School_GetList& reply);

// For seat n (1 to seatcount) the first student whose pos is n - 1, or none. Students on seats
// the school does not own have no seat.
std::vector<std::optional<Student>> seats(const SchoolCopy& data);
// Seconds of study left after `timePassed` seconds in the window; 0 or less: finished.
double timeLeft(const Student& student, double timePassed);
// The gold the next seat costs with `seatcount` seats owned: entry seatcount of t_global row 14
// (the list begins with the second seat's price; with no seat the first entry); none when the
// list has no such entry.
std::optional<std::int64_t> seatPrice(int seatcount);
// The retainers who may study: held, not in exile, not seated; by total attributes from the
// highest, equal totals by sid from the lowest.
std::vector<Menke*> pickerList(const SchoolCopy& data);
// Whether a seat is free or a study finished (the school's red dot).
bool isFreeSeat(const SchoolCopy& data, double timePassed);
// Removes the first student of that retainer; false when none is seated.
bool removeStudent(SchoolCopy& data, std::int32_t sid);

}  // namespace school
}  // namespace game
