/*
 * Works out where the script clock stands in the shared activity period and carries the state and
 * time left to the client, as a rank activity entry or as push 30029. The entry computes its phase
 * itself; the push sends what its caller passes.
 */
#include "CrossServer.h"

#include "client/message/activity/activityPushMsgs.h"

namespace sandbox {

CrossServerPhase crossServerPhase(const ScriptClock& clock, std::int64_t settlingMs) {
    const ActivityPeriod& period = activityPeriod();
    // The tests run in time order, each relying on the earlier ones having failed. With settlingMs
    // 60000, state 5 covers the 60000 ms from endMs on, then 2 follows; with 0, state 5 never
    // occurs.
    const std::int64_t t = clock.at();
    if (t < period.endMs) return {1, clock.secondsTo(period.endMs)};
    if (t < period.endMs + settlingMs) return {5, clock.secondsTo(period.endMs + settlingMs)};
    if (t < period.awardEndMs) return {2, clock.secondsTo(period.awardEndMs)};
    return {3, 0};
}

Bytes crossServerStep(std::int32_t sid, std::int16_t state, std::int64_t left) {
    game::sc_broadcast_sendActivityStep step;
    game::p_activity_step& rush = step.serverrankstep.emplace_back();
    rush.sid = sid;
    rush.step = state;
    rush.countdown = static_cast<std::int32_t>(left);
    return pushOf(30029, step);
}

game::p_rank_activity crossServerEntry(std::int32_t sid, const char* describe, const ScriptClock& clock,
                                       std::int64_t settlingMs, bool award) {
    game::p_rank_activity e;
    e.sid = sid;
    e.describe = describe;
    const ActivityPeriod& period = activityPeriod();
    // Period times are on the script's clock, so each is converted for the client.
    e.startTime = clock.world(period.startMs);
    e.accountTime = clock.world(period.endMs);
    e.endTime = clock.world(period.awardEndMs);
    const CrossServerPhase phase = crossServerPhase(clock, settlingMs);
    e.countdown = static_cast<double>(phase.left);
    e.curState = phase.state;
    e.cangetrankaward = award;
    return e;
}

}  // namespace sandbox
