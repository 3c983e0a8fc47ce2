#pragma once
// The confidante record p_wife and its parts. Unlike the other readers, p_wife_read also builds
// her skin list and sets her current images (head, bsxImg, stripImg, bgImg) from the skin she
// wears. Her configuration row is never written: the worn look belongs to this record, so another
// account's (or another player's) confidante of the same sid keeps her own.

#include "client/gameData/StoreConfig.h"
#include "client/message/MsgData.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

struct p_wifeskill : MsgRecord {
    std::int16_t skillid = 0;  // key of t_confidanteSkill
    std::int32_t level = 0;
    bool visitFields(FieldVisitor& v) const override;
};

struct p_wifeskin : MsgRecord {
    std::int16_t skinid = 0;  // key of t_confidanteSkin
    std::int32_t level = 0;
    bool visitFields(FieldVisitor& v) const override;
};

// One look of a confidante, built by the reader: the default look (id 0) first, then one entry
// for each skin her row lists.
struct WifeSkinEntry : MsgRecord {
    int id = 0;
    std::string name;
    bool active = false;  // she wears it
    bool enable = false;  // she owns it (always for the default look)
    std::string head;
    std::string img;
    std::string stripImg;
    std::string bgImg;
    std::vector<std::int64_t> attr;  // kind, value, ...: 1 intimacy, 2 charm
    bool visitFields(FieldVisitor& v) const override;
};

struct p_wife : MsgRecord {
    std::int32_t sid = 0;  // key of t_confidante
    std::int64_t intimacy = 0;
    std::int64_t charm = 0;
    std::int64_t exp = 0;
    std::int32_t childcount = 0;
    bool isliufang = false;  // sent away to the laundry house
    std::vector<p_wifeskill> skillList;
    std::int32_t curskin = 0;  // 0: her default look
    // Built from the owned-skin list by p_wife_buildSkins.
    std::vector<WifeSkinEntry> skins;
    // The images of the worn skin (her row's own for the default look); what every window that
    // draws one of the player's own confidantes shows.
    std::string head;
    std::string bsxImg;
    std::string stripImg;
    std::string bgImg;
    // The owned-skin ids as read, kept only until the skins are built (not part of the record's
    // JSON).
    std::vector<int> ownedSkinIds;
    bool visitFields(FieldVisitor& v) const override;
};

// The default images of each confidante, taken from her row the first time her record is read
// and kept for the whole run (never refreshed, never cleared), so dressing back to the default
// look restores them.
struct OriginSkins {
    std::map<int, ConfidanteImages> byId;
};
inline constexpr engine::Singleton<OriginSkins> originSkins{};

p_wifeskill p_wifeskill_read(host::ByteBuffer& buffer);
p_wifeskin p_wifeskin_read(host::ByteBuffer& buffer);
// Points her current images at the skin entry of that id (id 0: the defaults), moves `active`
// and sets `curskin`; false (nothing changed) for an id she has no entry for.
bool p_wife_dressSkin(p_wife& wife, int skinId);
// Reads her record and builds `skins`. A confidante without a t_confidante row gets only the
// default entry (with no images) and an error in the log; a listed skin without a
// t_confidanteSkin row gets no entry (logged). The buffer position never depends on the tables.
p_wife p_wife_read(host::ByteBuffer& buffer);
// The two halves of p_wife_read, for readers of larger messages that build the skins only once
// the whole message has been read well (a dropped message must not move any row's images).
p_wife p_wife_readFields(host::ByteBuffer& buffer);
void p_wife_buildSkins(p_wife& wife);

}  // namespace game
