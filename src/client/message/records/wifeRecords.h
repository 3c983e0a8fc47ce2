#pragma once
// The confidante record p_wife and its parts. The wire carries her fields and the skins she owns;
// the store builds her skin list from the tables and sets her current images (head, bsxImg,
// stripImg, bgImg) from the skin she wears (client/gameData/confidante/wifeSkins.h). Her
// configuration row is never written: the worn look belongs to this record, so another account's
// (or another player's) confidante of the same sid keeps her own.

#include "client/message/Wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_wifeskill : MsgRecord {
    std::int16_t skillid = 0;  // key of t_confidanteSkill
    std::int32_t level = 0;
    GAME_FIELDS(p_wifeskill, skillid, level)
};

struct p_wifeskin : MsgRecord {
    std::int16_t skinid = 0;  // key of t_confidanteSkin
    std::int32_t level = 0;
    GAME_FIELDS(p_wifeskin, skinid, level)
};

// One look of a confidante, built by the store: the default look (id 0) first, then one entry
// for each skin her row lists. Not on the wire.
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
    GAME_FIELDS(WifeSkinEntry, id, name, active, enable, head, img, stripImg, bgImg, attr)
};

// The wire fields of p_wife.
struct p_wife_fields : MsgRecord {
    std::int32_t sid = 0;  // key of t_confidante
    std::int64_t intimacy = 0;
    std::int64_t charm = 0;
    std::int64_t exp = 0;
    std::int32_t childcount = 0;
    bool isliufang = false;  // sent away to the laundry house
    std::vector<p_wifeskill> skillList;
    std::int32_t curskin = 0;  // 0: her default look
    // The owned skins as read, kept only until the skins are built (not part of the record's
    // JSON).
    std::vector<p_wifeskin> ownedSkins;
    GAME_FIELDS(p_wife_fields, sid, intimacy, charm, exp, childcount, isliufang, skillList, curskin,
                ownedSkins)
};

struct p_wife : p_wife_fields {
    // Built from the owned-skin list by p_wife_buildSkins.
    std::vector<WifeSkinEntry> skins;
    // The images of the worn skin (her row's own for the default look); what every window that
    // draws one of the player's own confidantes shows.
    std::string head;
    std::string bsxImg;
    std::string stripImg;
    std::string bgImg;
    // Hand-written: the log and JSON show the built look in place of the owned-skin list.
    bool visitFields(FieldVisitor& v) const override;
};

// Shows that look: her current images become its images.
void p_wife_showLook(p_wife& wife, const WifeSkinEntry& look);
// Points her current images at the skin entry of that id (id 0: the defaults), moves `active`
// and sets `curskin`; false (nothing changed) for an id she has no entry for.
bool p_wife_dressSkin(p_wife& wife, int skinId);
// Reads her record and builds her skins from the tables. Defined on the store's side with the
// skin building (client/gameData/confidante/wifeSkins.cpp); the confidante decoders still call it.
p_wife p_wife_read(host::ByteBuffer& buffer);

}  // namespace game
