#pragma once
// The three activity pushes: 30031 (the set of activities changed: ask for the list again),
// 30023 (red-dot flags, twelve lists) and 30029 (phases and countdowns, fourteen lists). The
// records only describe them; their handlers (message_sc_broadcast_*_callBack) apply them to
// the activity store and are registered there (client/gameData/activity/activityPushes.cpp).

#include "client/message/MsgData.h"
#include "client/message/Wire.h"

#include <cstdint>
#include <vector>

namespace game {

struct p_activity_state : MsgRecord {
    std::int32_t sid = 0;
    std::int8_t state = 0;  // 1: a reward can be claimed; anything else clears the flag
    GAME_FIELDS(p_activity_state, sid, state)
};

struct p_activity_step : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t step = 0;       // the new phase
    std::int32_t countdown = 0;  // seconds until it ends
    GAME_FIELDS(p_activity_step, sid, step, countdown)
};

struct sc_broadcast_sendActivityStart : MsgData {  // 30031
    GAME_FIELDS(sc_broadcast_sendActivityStart)
};

struct sc_broadcast_sendActivityState : MsgData {  // 30023, in wire order
    std::vector<p_activity_state> fightsid;
    std::vector<p_activity_state> ranksid;
    std::vector<p_activity_state> awardsid;
    std::vector<p_activity_state> recruitsid;
    std::vector<p_activity_state> chargesid;
    std::vector<p_activity_state> serverranksid;
    std::vector<p_activity_state> festivalchargesid;
    std::vector<p_activity_state> fundsid;
    std::vector<p_activity_state> loginsid;
    std::vector<p_activity_state> festivalgoldusesid;
    std::vector<p_activity_state> multipleawardchargesid;
    std::vector<p_activity_state> battlecitysid;
    GAME_FIELDS(sc_broadcast_sendActivityState, fightsid, ranksid, awardsid, recruitsid, chargesid,
                serverranksid, festivalchargesid, fundsid, loginsid, festivalgoldusesid,
                multipleawardchargesid, battlecitysid)
};

struct sc_broadcast_sendActivityStep : MsgData {  // 30029, in wire order
    std::vector<p_activity_step> fightstep;
    std::vector<p_activity_step> rankstep;
    std::vector<p_activity_step> awardstep;
    std::vector<p_activity_step> recruitstep;
    std::vector<p_activity_step> chargestep;
    std::vector<p_activity_step> fundstep;
    std::vector<p_activity_step> serverrankstep;
    std::vector<p_activity_step> explorestep;
    std::vector<p_activity_step> festivalchargestep;
    std::vector<p_activity_step> loginstep;
    std::vector<p_activity_step> festivalgoldusestep;
    std::vector<p_activity_step> multipleawardchargestep;
    std::vector<p_activity_step> grouppurchasestep;
    std::vector<p_activity_step> battlecitychangelist;
    GAME_FIELDS(sc_broadcast_sendActivityStep, fightstep, rankstep, awardstep, recruitstep, chargestep,
                fundstep, serverrankstep, explorestep, festivalchargestep, loginstep, festivalgoldusestep,
                multipleawardchargestep, grouppurchasestep, battlecitychangelist)
};

}  // namespace game
