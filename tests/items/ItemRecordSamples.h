#pragma once
// Item, equipment and reward records as the server sends them, for the item model's and the item
// windows' fixtures.

#include "client/message/item/itemRecords.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace itemSamples {

// One t_item row as the item model reads it: listed, usable, no name, description or materials.
struct ItemRow {
    int sid = 0;
    int quality = 0;
    int type = 0;
    std::string iconAtlas;
    std::string icon;
};
// The t_item table of those rows, sorted in the order given.
inline std::string itemTable(std::initializer_list<ItemRow> rows) {
    std::string out =
        R"({"columns":["n_sid","n_nameid","n_descid","n_quality","n_type","n_sort","n_visible",)"
        R"("n_use","nl_syntheticMaterial","icon_atlas","icon","n_fashionTitleID","n_fashionOverTime",)"
        R"("fashionImage","n_editShow"],"rows":[)";
    int sort = 0;
    for (const ItemRow& r : rows) {
        if (sort > 0) out += ",";
        out += "[" + std::to_string(r.sid) + ",0,0," + std::to_string(r.quality) + "," +
               std::to_string(r.type) + "," + std::to_string(++sort) + ",1,1,[],\"" + r.iconAtlas + "\",\"" +
               r.icon + "\",0,0,\"\",0]";
    }
    return out + "]}";
}

inline game::p_item item(int sid, int count, std::int64_t overTime = 0, int use = 0) {
    game::p_item r;
    r.sid = sid;
    r.count = count;
    r.overTime = overTime;
    r.use = static_cast<std::int8_t>(use);
    return r;
}

inline game::p_equipment equip(std::int64_t id, int sid, int level, int grade) {
    game::p_equipment r;
    r.id = id;
    r.sid = sid;
    r.level = level;
    r.grade = grade;
    r.count = 1;
    return r;
}

// One reward record on the wire, the fields the tests set and zero elsewhere.
struct AwardFields {
    std::int64_t gold = 0;
    std::vector<std::int32_t> items;         // sid, count, ...
    std::vector<std::int32_t> menkeBookExp;  // retainer sid, amount, ...
    std::vector<std::int32_t> menkeSkin;
    std::vector<std::int32_t> wifeSkin;
};
inline void writeAward(host::ByteBuffer& b, const AwardFields& a) {
    auto ints = [&](const std::vector<std::int32_t>& v) {
        b.WriteShort(static_cast<std::int16_t>(v.size()));
        for (std::int32_t x : v) b.WriteInt(x);
    };
    auto noLongs = [&] { b.WriteShort(0); };
    b.WriteInt(0);   // reasonType
    b.WriteInt(0);   // state
    b.WriteLong(0);  // money
    b.WriteLong(a.gold);
    for (int i = 0; i < 2; ++i) b.WriteInt(0);   // exp, vipExp
    for (int i = 0; i < 2; ++i) b.WriteLong(0);  // food, soldier
    for (int i = 0; i < 4; ++i) b.WriteInt(0);   // energy, the three estate counts
    ints(a.items);
    ints({});                              // wifeSid
    for (int i = 0; i < 4; ++i) ints({});  // the four retainer attributes
    ints(a.menkeBookExp);
    ints({});                                   // menkeSkillExp
    ints({});                                   // wifeSkillExp
    ints({});                                   // wifeMeiLi
    noLongs();                                  // wifeIntimacy
    for (int i = 0; i < 3; ++i) b.WriteInt(0);  // xunfangEnergy, prestigeMax, prestige
    noLongs();                                  // childrenEnergy
    for (int i = 0; i < 2; ++i) b.WriteInt(0);  // yamenCurrency, governmentCount
    ints({});                                   // menkeSid
    for (int i = 0; i < 2; ++i) b.WriteInt(0);  // fetterPoint, gm_level_exp
    ints(a.menkeSkin);
    ints(a.wifeSkin);
}

}  // namespace itemSamples
