#include "client/message/records/wifeRecords.h"

#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <set>

namespace game {

p_wifeskill p_wifeskill_read(host::ByteBuffer& b) {
    p_wifeskill r;
    r.skillid = b.ReadShort();
    r.level = b.ReadInt();
    return r;
}

p_wifeskin p_wifeskin_read(host::ByteBuffer& b) {
    p_wifeskin r;
    r.skinid = b.ReadShort();
    r.level = b.ReadInt();
    return r;
}

namespace {

void showImages(p_wife& wife, const WifeSkinEntry& look) {
    wife.head = look.head;
    wife.bsxImg = look.img;
    wife.stripImg = look.stripImg;
    wife.bgImg = look.bgImg;
}

}  // namespace

void p_wife_buildSkins(p_wife& wife) {
    const std::set<int> owned(wife.ownedSkinIds.begin(), wife.ownedSkinIds.end());
    wife.ownedSkinIds.clear();
    wife.skins.clear();
    StoreConfig& config = *storeConfig;
    const auto row = config.confidante(wife.sid);

    WifeSkinEntry base;
    base.id = 0;
    base.name = "默认皮肤";
    base.active = wife.curskin == 0;
    base.enable = true;
    base.attr = {1, 0, 2, 0};
    if (!row) {
        gameTools::logError("confidante " + std::to_string(wife.sid) +
                            " has no configuration row; her skin list holds only the default look");
        wife.skins.push_back(std::move(base));
        showImages(wife, wife.skins.front());
        return;
    }

    auto& defaults = originSkins->byId;
    auto it = defaults.find(wife.sid);
    if (it == defaults.end()) it = defaults.emplace(wife.sid, row->images).first;
    base.head = it->second.head;
    base.img = it->second.img;
    base.stripImg = it->second.stripImg;
    base.bgImg = it->second.bgImg;
    wife.skins.push_back(std::move(base));

    for (int skinId : row->skin) {
        const auto skinRow = config.confidanteSkin(skinId);
        if (!skinRow) {
            gameTools::logError("confidante " + std::to_string(wife.sid) + " lists skin " +
                                std::to_string(skinId) + ", which has no configuration row; skipped");
            continue;
        }
        WifeSkinEntry entry;
        entry.id = skinId;
        entry.name = config.language(skinRow->name);
        entry.active = wife.curskin == skinId;
        entry.enable = owned.count(skinId) > 0;
        entry.head = skinRow->images.head;
        entry.img = skinRow->images.img;
        entry.stripImg = skinRow->images.stripImg;
        entry.bgImg = skinRow->images.bgImg;
        entry.attr = skinRow->attr;
        wife.skins.push_back(std::move(entry));
    }
    // A worn skin her row does not list shows the default look; the record keeps what was sent.
    const WifeSkinEntry* worn = &wife.skins.front();
    for (const WifeSkinEntry& s : wife.skins)
        if (s.active) worn = &s;
    showImages(wife, *worn);
}

bool p_wife_dressSkin(p_wife& wife, int skinId) {
    const WifeSkinEntry* worn = nullptr;
    for (const WifeSkinEntry& s : wife.skins)
        if (s.id == skinId) worn = &s;
    if (!worn) return false;
    for (WifeSkinEntry& s : wife.skins) s.active = s.id == skinId;
    wife.curskin = skinId;
    showImages(wife, *worn);
    return true;
}

p_wife p_wife_readFields(host::ByteBuffer& b) {
    p_wife r;
    r.sid = b.ReadInt();
    r.intimacy = b.ReadLong();
    r.charm = b.ReadLong();
    r.exp = b.ReadLong();
    r.childcount = b.ReadInt();
    r.isliufang = b.ReadBoolean();
    r.skillList = recordRead::list<p_wifeskill>(b, p_wifeskill_read);
    r.curskin = b.ReadInt();
    for (const auto& s : recordRead::list<p_wifeskin>(b, p_wifeskin_read)) r.ownedSkinIds.push_back(s.skinid);
    return r;
}

p_wife p_wife_read(host::ByteBuffer& b) {
    p_wife r = p_wife_readFields(b);
    // A short record is dropped whole by the dispatcher; it must not touch the tables.
    if (!b.failed()) p_wife_buildSkins(r);
    return r;
}

bool p_wifeskill::visitFields(FieldVisitor& v) const {
    v("skillid", skillid);
    v("level", level);
    return true;
}

bool p_wifeskin::visitFields(FieldVisitor& v) const {
    v("skinid", skinid);
    v("level", level);
    return true;
}

bool WifeSkinEntry::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("active", active);
    v("enable", enable);
    v("head", head);
    v("img", img);
    v("stripImg", stripImg);
    v("bgImg", bgImg);
    v("attr", attr);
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
