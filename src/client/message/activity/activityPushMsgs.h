#pragma once
// The three activity pushes: 30031 (the set of activities changed: ask for the list again),
// 30023 (red-dot flags, twelve lists) and 30029 (phases and countdowns, fourteen lists). The
// decoders only read; their handlers (message_sc_broadcast_*_callBack) apply them to the
// activity store (client/gameData/activity/activityPushes.cpp).

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <vector>

namespace game {

struct p_activity_state : MsgRecord {
    std::int32_t sid = 0;
    std::int8_t state = 0;  // 1: a reward can be claimed; anything else clears the flag
    bool visitFields(FieldVisitor& v) const override;
};

struct p_activity_step : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t step = 0;       // the new phase
    std::int32_t countdown = 0;  // seconds until it ends
    bool visitFields(FieldVisitor& v) const override;
};

p_activity_state p_activity_state_read(host::ByteBuffer& buffer);
p_activity_step p_activity_step_read(host::ByteBuffer& buffer);
void p_activity_state_write(host::ByteBuffer& buffer, const p_activity_state& r);
void p_activity_step_write(host::ByteBuffer& buffer, const p_activity_step& r);

struct sc_broadcast_sendActivityStart : MsgData {  // 30031
    bool visitFields(FieldVisitor& v) const override;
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
    bool visitFields(FieldVisitor& v) const override;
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
    bool visitFields(FieldVisitor& v) const override;
};

void message_sc_broadcast_sendActivityStart_callBack(const sc_broadcast_sendActivityStart& push);
void message_sc_broadcast_sendActivityState_callBack(const sc_broadcast_sendActivityState& push);
void message_sc_broadcast_sendActivityStep_callBack(const sc_broadcast_sendActivityStep& push);

}  // namespace game
