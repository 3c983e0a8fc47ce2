#pragma once
// A fresh context for the estate and affairs windows: the profile windows' fake host and probe
// windows, this folder's bundle root (links to the shipped estate and affairs bundles), the
// shipped tables, a logged-in player at level 1 with caps of 3, and probes in
// place of the residence, the profile, the direct-buy prompt, the batch-use popup and the award
// toast (whose queue then keeps every toast asked for).

#include "profile/ProfileTestSupport.h"

#include "client/gameData/estate/estateData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/records/guestRecords.h"
#include "client/ui/popup/uiPopupIconAward.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace estatetest {

// A reward record (p_award) of money, political achievement and items; every other part empty.
inline void writeAward(host::ByteBuffer& b, std::int64_t money, std::int32_t exp,
                       const std::vector<std::int32_t>& items) {
    b.WriteInt(0);  // reasonType
    b.WriteInt(0);  // state
    b.WriteLong(money);
    b.WriteLong(0);  // gold
    b.WriteInt(exp);
    b.WriteInt(0);   // vipExp
    b.WriteLong(0);  // food
    b.WriteLong(0);  // soldier
    for (int i = 0; i < 4; ++i) b.WriteInt(0);
    b.WriteShort(static_cast<std::int16_t>(items.size()));
    for (std::int32_t v : items) b.WriteInt(v);
    for (int i = 0; i < 10; ++i) b.WriteShort(0);  // the retainer and confidante lists
    for (int i = 0; i < 3; ++i) b.WriteInt(0);
    b.WriteShort(0);
    for (int i = 0; i < 2; ++i) b.WriteInt(0);
    b.WriteShort(0);
    for (int i = 0; i < 2; ++i) b.WriteInt(0);
    b.WriteShort(0);
    b.WriteShort(0);
}

class WindowTest : public profile::WindowTest {
protected:
    WindowTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/estate/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"UIHouse", "UIPlayerInfo", "UIPopupGouMaiTiShi", "uiPopupMultipleUse",
                                "uiPopupIconAward", "UILevelUp"})
            record(key);
        // The shipped tables: the texts, levels, offices, cases, items and retainers as they ship.
        const auto loaded = game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config");
        EXPECT_TRUE(loaded.ok) << loaded.error;
        // The bag as the items reply leaves it: every row, none owned.
        game::itemData->loadAll(std::span<const game::p_item>{}, std::span<const game::p_equipment>{});
        game::GameDataManager& store = game::gameDataManager.get();
        store.isLoggedIn = true;
        game::PlayerInfo& p = store.playerInfo;
        p.level = 1;
        p.grade = 1;
        p.head = "head_nan01";
        p.money = 123456789;
        p.food = 2500000000;
        p.soldier = 100000000;
        p.gold = 8888;
        p.intelligence = 12345;
        p.politics = 99999;
        p.charm = 0;
    }

    // Owns shipped retainers (1101, 1102, ...) of these intelligences.
    static void ownRetainers(const std::vector<std::int64_t>& intelligence) {
        game::menkeData->menkes.clear();
        for (std::size_t i = 0; i < intelligence.size(); ++i) {
            game::p_guest g;
            g.sid = static_cast<std::int32_t>(1101 + i);
            g.level = 1;
            g.title = 2200;
            g.intelligence = intelligence[i];
            ASSERT_TRUE(game::menkeData->addMenke(g));
        }
    }

    // The award toasts asked for since the queue was last emptied: (kind, amount).
    static std::vector<std::pair<int, std::int64_t>> toastsAsked() {
        std::vector<std::pair<int, std::int64_t>> out;
        for (const game::IconAwardEntry& e : game::iconAwardQueue->cache) out.emplace_back(e.type, e.num);
        return out;
    }

    // The open arguments of the last opened probe of a key.
    const game::OpenArgs* lastOpened(const std::string& key) const {
        for (auto it = opened->rbegin(); it != opened->rend(); ++it)
            if (it->key == key) return &it->args;
        return nullptr;
    }
};

}  // namespace estatetest
