/*
 * Changes the look a confidante wears and lists her fields for a visitor. p_wife_dressSkin
 * searches her skins and passes the match to p_wife_showLook, so the skin list must be built
 * before she can be dressed.
 */
#include "client/message/records/wifeRecords.h"

namespace game {

void p_wife_showLook(p_wife& wife, const WifeSkinEntry& look) {
    wife.head = look.head;
    wife.bsxImg = look.img;
    wife.stripImg = look.stripImg;
    wife.bgImg = look.bgImg;
}

bool p_wife_dressSkin(p_wife& wife, int skinId) {
    const WifeSkinEntry* worn = nullptr;
    // The search runs to the end: if two entries shared an id, the last would supply the images
    // while both became active.
    for (const WifeSkinEntry& s : wife.skins)
        if (s.id == skinId) worn = &s;
    if (!worn) return false;
    for (WifeSkinEntry& s : wife.skins) s.active = s.id == skinId;
    wife.curskin = skinId;
    p_wife_showLook(wife, *worn);
    return true;
}

bool p_wife::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("intimacy", intimacy);
    v("charm", charm);
    v("exp", exp);
    v("childcount", childcount);
    v("isliufang", isliufang);
    v("skillList", skillList);
    v("curskin", curskin);
    v("skins", skins);
    v("head", head);
    v("bsxImg", bsxImg);
    v("stripImg", stripImg);
    v("bgImg", bgImg);
    return true;
}

}  // namespace game
