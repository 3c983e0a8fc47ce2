#pragma once
// The timed-activity list: the entry records of its fifteen families and reply 1801 of block
// 1800. The client only reads them; the activity store keeps the lists
// (client/gameData/activity/activityStore.h).

#include "client/message/MsgData.h"
#include "client/message/Wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The five fields every entry starts with. Times are milliseconds since the epoch.
struct ActivityEntryHead : MsgRecord {
    std::int32_t sid = 0;  // t_activity id
    std::string describe;
    std::int64_t startTime = 0;
    std::int64_t accountTime = 0;  // end of the running phase
    std::int64_t endTime = 0;      // end of the award period
};
// An entry's fields: the head's, then the family's own.
#define GAME_ACTIVITY_ENTRY_FIELDS(T, ...) \
    GAME_FIELDS(T, sid, describe, startTime, accountTime, endTime, __VA_ARGS__)

// The common entry.
struct p_rank_activity : ActivityEntryHead {
    // Seconds until the current phase ends: a whole number on the wire, lowered every frame by
    // the store's tick for most families (it may fall below 0).
    double countdown = 0;
    std::int16_t curState = 0;  // 0 not started, 1 running, 2 award period, 3 ended, 5, 6
    bool cangetrankaward = false;
    GAME_ACTIVITY_ENTRY_FIELDS(p_rank_activity, (countdown, wire::i64), curState, cangetrankaward)
};

// Punishment and demon-queen hunt entries: no countdown.
struct p_chengfa_activity : ActivityEntryHead {
    std::int16_t curState = 0;
    std::int16_t isfight = 0;
    std::int64_t curBlood = 0;  // shared hit points left
    bool cangetrankaward = false;
    GAME_ACTIVITY_ENTRY_FIELDS(p_chengfa_activity, curState, isfight, curBlood, cangetrankaward)
};

// Fund entries: the parameter text before the flag.
struct p_jijin_activity : ActivityEntryHead {
    double countdown = 0;
    std::int16_t curState = 0;
    std::string parameter;  // fund sid and gold price, two at a time, comma-separated
    bool cangetrankaward = false;
    GAME_ACTIVITY_ENTRY_FIELDS(p_jijin_activity, (countdown, wire::i64), curState, parameter, cangetrankaward)
};

// Festival recharge entries: the flag before the name.
struct p_multiple_award_charge_activity : ActivityEntryHead {
    double countdown = 0;
    std::int16_t curState = 0;
    bool cangetrankaward = false;
    std::string namestr;
    GAME_ACTIVITY_ENTRY_FIELDS(p_multiple_award_charge_activity, (countdown, wire::i64), curState,
                               cangetrankaward, namestr)
};

// Group purchase entries: no flag.
struct p_grouppurchase_activity : ActivityEntryHead {
    double countdown = 0;
    std::int16_t curState = 0;
    std::string name;
    std::string pic;
    GAME_ACTIVITY_ENTRY_FIELDS(p_grouppurchase_activity, (countdown, wire::i64), curState, name, pic)
};

// Camp-war entries as the wire carries them: no flag.
struct p_battlecity_activity_wire : ActivityEntryHead {
    double countdown = 0;
    std::int16_t curState = 0;
    GAME_ACTIVITY_ENTRY_FIELDS(p_battlecity_activity_wire, (countdown, wire::i64), curState)
};
#undef GAME_ACTIVITY_ENTRY_FIELDS
// What the store keeps of a camp-war entry: the store adds curEndTime, the state push the flag.
// They are logged after the wire's fields but are not on the wire.
struct p_battlecity_activity : p_battlecity_activity_wire {
    double curEndTime = 0;  // real seconds since start at which the phase ends
    bool cangetrankaward = false;
    // Inline: the sandbox server and the seed writer build this record without the client.
    bool visitFields(FieldVisitor& v) const override {
        wire::visit(static_cast<const p_battlecity_activity_wire&>(*this), v);
        v("curEndTime", curEndTime);
        v("cangetrankaward", cangetrankaward);
        return true;
    }
};

// The fifteen families in reply order, under the names the store keeps them by.
struct ActivityLists {
    std::vector<p_chengfa_activity> chengfalist;
    std::vector<p_rank_activity> ranklist;
    std::vector<p_rank_activity> awardlist;
    std::vector<p_rank_activity> recruitlist;
    std::vector<p_rank_activity> chargelist;
    std::vector<p_rank_activity> allianceranklist;
    std::vector<p_chengfa_activity> explorefightlist;
    std::vector<p_jijin_activity> jijinList;
    std::vector<p_rank_activity> serverActivityList;
    std::vector<p_rank_activity> festivalchargelist;
    std::vector<p_rank_activity> loginlist;
    std::vector<p_rank_activity> festivalgolduselist;
    std::vector<p_multiple_award_charge_activity> multipleawardchargelist;
    std::vector<p_grouppurchase_activity> grouppurchaselist;
    std::vector<p_battlecity_activity> battlecitylist;
    // The lists under the reply's names (the store logs its copy the same way).
    bool visitFields(FieldVisitor& v) const;
    void toJson(nlohmann::json& out) const;
};

struct sc_Activity_GetInfoList : MsgData, ActivityLists {  // 1801
    GAME_REPLY_FIELDS(sc_Activity_GetInfoList, chengfalist, ranklist, awardlist, recruitlist, chargelist,
                      allianceranklist, explorefightlist, jijinList, serverActivityList, festivalchargelist,
                      loginlist, festivalgolduselist, multipleawardchargelist, grouppurchaselist,
                      battlecitylist)
};

}  // namespace game
