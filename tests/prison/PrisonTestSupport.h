#pragma once
// The prison window's fixture: the estate windows' context (shipped tables, a logged-in player,
// the award toast's queue kept) on this folder's bundles (links to the shipped prison prefab,
// its head atlas and sounds), and a prison list of the given prisoners kept on the player record.

#include "estate/EstateTestSupport.h"

#include "client/gameData/gameDataManager.h"
#include "client/gameData/prison/prisonData.h"
#include "client/message/prison/prisonMsgs.h"
#include "client/ui/prison/UILaoFang.h"
#include "platform/host/UIList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace prisontest {

class PrisonTest : public estatetest::WindowTest {
protected:
    PrisonTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/prison/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
    }

    // Keeps a list of (sid, hp) prisoners on the player record, as the list reply leaves it.
    static game::sc_Prison_GetList& hold(std::vector<std::pair<std::int16_t, std::int32_t>> prisoners,
                                         std::int32_t nowfame = 500) {
        game::sc_Prison_GetList list;
        list.nowfame = nowfame;
        list.addfame = 50;
        list.maxfame = 1000;
        for (auto [sid, hp] : prisoners) {
            game::p_prisoner p;
            p.sid = sid;
            p.hp = hp;
            list.prisoners.push_back(p);
        }
        game::gameDataManager->playerInfo.laofangData = list;
        return *game::gameDataManager->playerInfo.laofangData;
    }

    std::shared_ptr<game::UILaoFang> openPrison() {
        return open<game::UILaoFang>("UILaoFang",
                                     game::makeArgs(*game::gameDataManager->playerInfo.laofangData));
    }

    // Answers the punishment: prestige and health left, a reward of money and items.
    void answerPunish(std::int32_t nowfame, std::int32_t nowhp, std::int64_t money = 250000,
                      const std::vector<std::int32_t>& items = {}) {
        reply(1300, 2, [&](host::ByteBuffer& b) {
            b.WriteInt(nowfame);
            b.WriteInt(nowhp);
            estatetest::writeAward(b, money, 0, items);
        });
    }

    // The cell of place i (0-based) of the window's list.
    engine::GameObject* cell(game::UILaoFang& w, std::size_t i) {
        auto* list = w.getCom<host::UIList>("list");
        host::UIListItem* item = list ? list->getItem(i) : nullptr;
        EXPECT_NE(item, nullptr) << i;
        return item ? item->go.get() : nullptr;
    }
};

}  // namespace prisontest
