#pragma once
// The child record p_children. Only read; the marriage fields beside the wire fields are merged
// in later by the store (setChidren_Marrialist) and are absent until then.

#include "client/message/Wire.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct ChildMarriageState {
    std::int32_t marriagestate = 0;
    std::int64_t requestid = 0;
    std::string requestname;
    std::int32_t requestcountdown = 0;
    std::string marriagename;
    std::string marriagebsx;
    std::string marriagefathername;
    std::int64_t marriageattr = 0;
};

// The wire fields of p_children.
struct p_children_fields : MsgRecord {
    std::int64_t id = 0;
    std::string name;      // "" until the player names the child
    std::int16_t sex = 0;  // 1 boy, 2 girl
    std::int64_t fatherid = 0;
    std::int32_t motherid = 0;    // the mother's confidante id
    std::int16_t grownstage = 0;  // 1 being raised, 2 grown
    std::int32_t aptitude = 0;
    std::int32_t identity = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    std::int32_t energy = 0;
    std::int64_t energytime = 0;
    std::int64_t marriagetime = 0;  // milliseconds since the epoch
    std::int32_t energyCd = 0;      // seconds to the next vitality point
    std::string bsx;
    GAME_FIELDS(p_children_fields, id, name, sex, fatherid, motherid, grownstage, aptitude, identity, level,
                exp, fight, intelligence, politics, charm, energy, energytime, marriagetime, energyCd, bsx)
};

struct p_children : p_children_fields {
    // Not on the wire: set by the marriage-state merge.
    std::optional<ChildMarriageState> marriage;

    bool isNamed() const { return !name.empty(); }
    // The wire fields, then the marriage state once it is merged.
    bool visitFields(FieldVisitor& v) const override;
};


}  // namespace game
