// Points the shared helpers' retainer slots at the retainer model when the framework loads: the
// retainer count of the feature-unlock check, the bag's use-on-retainer window, the bottom bar's
// retainer dot and the new-retainer reveal.
#include "client/common/reveal.h"
#include "client/common/systemOpen.h"
#include "client/framework/frameworkLoad.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/item/itemWindowHooks.h"
#include "client/ui/reveal/UIHuoDeMenKe.h"

#include <any>
#include <cmath>

namespace game {

namespace {

std::int64_t whole(double v) {
    return static_cast<std::int64_t>(std::floor(v));
}

ItemMenkeTarget target(const Menke& m) {
    ItemMenkeTarget t;
    t.sid = m.sid;
    t.name = m.name;
    t.level = m.level;
    t.isLiufang = m.isLiufang;
    t.WL = whole(m.WL);
    t.ZL = whole(m.ZL);
    t.ZZ = whole(m.ZZ);
    t.ML = whole(m.ML);
    t.ALL = whole(m.ALL);
    t.exp_book = whole(m.exp_book);
    t.exp_skill = whole(m.exp_skill);
    t.headBg = m.headBg;
    t.icon = m.icon;
    t.headBorder = m.headBorder;
    return t;
}

// The reveal shows the model's retainer: his worn skin's portrait and his books with the values
// they count (the queued record alone has neither).
MenkeReveal revealOf(const Menke& m) {
    MenkeReveal r;
    r.sid = m.sid;
    r.bsxImg = m.bsxImg;
    r.name = m.name;
    for (const Book& b : m.books)
        r.books.push_back({b.icon_atlas, b.icon, b.text, b.typeName, whole(b.value), b.star});
    return r;
}

void installMenkeWindowHooks() {
    systemOpenCounts->retainers = [] { return menkeData->getCount(); };
    mainCityHooks->menkeRed = [] { return menkeData->red; };
    itemWindowHooks->hasMenke = [](std::int64_t sid) {
        return menkeData->exist(static_cast<std::int32_t>(sid));
    };
    itemWindowHooks->menkeList = [] {
        std::vector<ItemMenkeTarget> out;
        for (const Menke* m : menkeData->getMenkeList()) out.push_back(target(*m));
        return out;
    };
    revealHooks->menkeRecord = [](std::int64_t sid) -> std::any {
        const auto it = menkeData->menkes.find(static_cast<std::int32_t>(sid));
        if (it == menkeData->menkes.end() || it->first != sid || !it->second) return {};
        return revealOf(*it->second);
    };
    itemWindowHooks->enableMenkeSkin = [](std::int32_t skinId) {
        for (const auto& [sid, m] : menkeData->menkes) {
            for (MenkeSkin& s : m->skins) {
                if (s.id != 0 && s.id == skinId) {
                    s.enable = true;
                    return;
                }
            }
        }
    };
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installMenkeWindowHooks)

}  // namespace game
