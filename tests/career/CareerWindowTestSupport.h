#pragma once
// The journey and recruitment windows on their shipped prefabs: the activity windows' context
// with this folder's bundles, the toasts recorded, and helpers that give the player retainers and
// tokens.

#include "activity/ActivityTestSupport.h"
#include "activity/ActivityWindowTestSupport.h"
#include "items/ItemRecordSamples.h"
#include "menke/MenkeTestSupport.h"

#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"

#include <string>
#include <vector>

namespace careertest {

// Whether the node at the path under a list cell is there and shown.
inline bool shownIn(engine::GameObject* cell, const std::string& path) {
    engine::GameObject* o = cell ? cell->find(path) : nullptr;
    return o && o->activeSelf();
}

class CareerWindowTest : public activitytest::ActivityWindowTest {
protected:
    CareerWindowTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/career/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        record("uiPopupWarning");
    }
    // The toasts shown, in order.
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& o : openedOf("uiPopupWarning"))
            if (!o.args.empty())
                if (const auto* s = std::any_cast<std::string>(&o.args[0])) out.push_back(*s);
        return out;
    }
    static void own(const std::vector<std::int32_t>& sids) {
        std::vector<game::p_guest> list;
        for (std::int32_t sid : sids) list.push_back(test::guest(sid, 1, 2200));
        game::menkeData->setMenkeList(list);
    }
    static void hold(std::int32_t item, int count) {
        const std::vector<game::p_item> items = {itemSamples::item(item, count)};
        game::itemData->loadAll(items, {});
    }
    static std::vector<std::uint8_t> sentFields(test::FakeNetwork& net) {
        const auto& last = net.sent().back();
        return {last.begin() + 10, last.end()};
    }
};

}  // namespace careertest
