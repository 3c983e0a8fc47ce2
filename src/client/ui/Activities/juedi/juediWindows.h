#pragma once
// What the elimination contest's windows share: the open argument of a server window, the round
// line and the end-of-contest test, the windows' own activity countdown, and the once-a-second
// gate of their countdown lines. The opener installs the residence strip's road into the map and
// the model's contest arena slot.

#include "client/gameData/juedi/juediData.h"
#include "client/message/activity/activityMsgs.h"

#include <functional>
#include <string>

namespace game {

// The open argument of UIJuediMyServerInfo and UIJuediEnemyServerInfo.
struct JuediServerInfoArgs {
    JuediCity server;
    sc_JuediGetCityInfo cityData;
};

namespace juediWindows {

// Whether the server time is later than the last round's day plus `days` days; false without a
// round table.
bool pastLastRound(int days);
// lang(17903) with the cut rank; with the end variants, lang(17964) a day after the last round
// and lang(14007) two days after.
std::string roundLine(bool withEnd);
// The round countdown: lang(17901) once the round is over, else lang(17902) with the time left.
std::string roundCountdown();
// The windows' own activity countdown of the contest's entry: "活动已结束" in red (states 0, 3),
// the running or award countdown (1, 2), lang(15426) (5), else empty; empty without an entry.
std::string activityCountdown(const p_rank_activity* entry);

// A per-frame hook's gate: true at most once a second of real time (the first call passes).
class OncePerSecond {
public:
    bool due();
    void reset() { set_ = false; }

private:
    bool set_ = false;
    double next_ = 0;
};

}  // namespace juediWindows

// The contest fight log window (UIJuediYamenFightLog) on the log loaded just before: the model's
// loadFightLog, then the window; a refused load opens nothing.
void openJuediFightLog();
// The trace of an official of another server: the look-up (3100/8), whose reply becomes the
// contest's pursuit target, then the arena with its main panel hidden serving the pursuit's
// retainer list; a refused look-up stores nothing and opens no arena, nor does a reply that comes
// when `wanted` (the asking window still open) says no.
void traceJuediTarget(std::int32_t serverID, std::int64_t playerID, std::function<bool()> wanted = {});

// The residence strip's contest icon (cities, awards, arena info, then UIJuedi) and the contest
// arena window (UIJuediYamenWrap) behind the model's slot.
void installJuediOpeners();

}  // namespace game
