/*
 * Turns the skin ids of a confidante record into her full skin list, marks which entry is worn and
 * which are owned, and then shows the worn look. The default look comes first in the list,
 * followed by the skins of her configuration row in row order. p_wife_read joins reading and
 * building, and builds only from a record that was read whole.
 */
#include "client/gameData/confidante/wifeSkins.h"

#include "client/common/gameTools.h"

#include <set>

namespace game {

// Call it once for a freshly read record: it empties ownedSkins, so a second call would mark her
// listed skins as not owned.
void p_wife_buildSkins(p_wife& wife) {
    std::set<int> owned;
    for (const p_wifeskin& s : wife.ownedSkins) owned.insert(s.skinid);
    wife.ownedSkins.clear();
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
        p_wife_showLook(wife, wife.skins.front());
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
        // Worn follows curskin alone and enabled follows ownership alone: with curskin 7 and no 7
        // among the owned skins, entry 7 is active but not enabled.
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
    // The pointer aims into the vector, so it is taken only after the last push_back, which could
    // move the entries.
    for (const WifeSkinEntry& s : wife.skins)
        if (s.active) worn = &s;
    p_wife_showLook(wife, *worn);
}

p_wife p_wife_read(host::ByteBuffer& b) {
    p_wife r = wire::read<p_wife>(b);
    // A short record is dropped whole by the dispatcher; it must not touch the tables.
    if (!b.failed()) p_wife_buildSkins(r);
    return r;
}

}  // namespace game
