#pragma once
// The history of one activity instance's chat (channel 101), asked one page at a time: while an
// ask for an instance awaits its answer, no other goes out for it, however often the chat windows
// or the contest windows that show the instance's last line ask. A lost connection drops the
// pending ask with every other listener, so the next ask goes out.

#include <cstdint>
#include <functional>
#include <string>

namespace game::activityChat {

// Asks the page before the oldest send time held for the instance (for an instance not seen
// before, its list is made now and the time is the server clock in milliseconds). The page goes
// to the head of the instance's list, then `onMerged` runs; a refused page changes nothing, runs
// nothing and shows nothing. Returns whether a request went out.
bool requestHistory(std::int64_t dbId, std::function<void()> onMerged = {});
// The chat line of a contest window: hands the text of the instance's newest line to `show` at
// once; an empty list asks its history instead (one ask at a time, as above) and hands the
// newest line over once the page has merged and holds one.
void showLastLine(std::int64_t dbId, const std::function<void(const std::string&)>& show);
// Whether an ask for the instance awaits its answer.
bool historyInFlight(std::int64_t dbId);

}  // namespace game::activityChat
