// The prison's part of the store: the number of officials held, from the last prison list kept
// on the player record (laofangData), opens the prison and drives the feature hints.
#include "client/gameData/prison/prisonData.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/preload/preloadMsgs.h"

#include <string>

namespace game {

namespace prisonData {

const config::Row* prisonerConfig(std::int64_t sid) {
    const config::Row* row = t_prisoner[sid];
    if (!row) gameTools::logError("囚犯配置表id : " + std::to_string(sid) + " 不存在");
    return row;
}

int placeCount() {
    return static_cast<int>(t_prisoner->size());
}

// The search starts one past index and does not wrap round: with health 5, 0, 7 an index of 0
// gives 2, and an index of 2 gives nothing.
std::optional<std::size_t> nextLivingAfter(const sc_Prison_GetList& list, std::size_t index) {
    for (std::size_t i = index + 1; i < list.prisoners.size(); ++i)
        if (list.prisoners[i].hp > 0) return i;
    return std::nullopt;
}

// nextLivingAfter(list, 0) starts at position 1, so the front has to be tested here first. An
// empty list falls through to it and gives nothing.
std::optional<std::size_t> firstLiving(const sc_Prison_GetList& list) {
    if (!list.prisoners.empty() && list.prisoners.front().hp > 0) return 0;
    return nextLivingAfter(list, 0);
}

std::optional<std::size_t> indexOf(const sc_Prison_GetList& list, std::int64_t sid) {
    for (std::size_t i = 0; i < list.prisoners.size(); ++i)
        if (list.prisoners[i].sid == sid) return i;
    return std::nullopt;
}

bool introOnOpen(const sc_Prison_GetList& list) {
    // front() on an empty container is undefined, so both the list and the table are checked
    // before the comparison.
    if (list.prisoners.empty() || t_prisoner->rows().empty()) return false;
    return list.prisoners.front().hp == t_prisoner->rows().front().getInt("hpmax");
}

// With hpmax 100 and punishdecrhp 30 the result is 3, as integer division drops the remainder.
std::int64_t punishLimit(const config::Row& row) {
    const std::int64_t step = row.getInt("punishdecrhp");
    if (step <= 0) {
        gameTools::logError("囚犯配置表id : " + std::to_string(row.getInt("id")) + " punishdecrhp " +
                            std::to_string(step) + " takes no health; no limit shown");
        return 0;
    }
    return row.getInt("hpmax") / step;
}

bool canPunish(const sc_Prison_GetList& list, std::optional<std::size_t> current, std::int32_t nowfame) {
    // The index may have been taken from an earlier list, so its range is checked before it is
    // used; the order of these tests matters.
    if (!current || *current >= list.prisoners.size() || list.prisoners[*current].hp <= 0) return false;
    const config::Row* row = prisonerConfig(list.prisoners[*current].sid);
    // An official without a table row cannot be punished, as the price in prestige is unknown;
    // prisonerConfig has already logged it.
    return row && nowfame >= row->getInt("punish_needfame");
}

void askList(std::function<void()> stored) {
    gameTools::sendMsg(cs_Prison_GetList(1), [stored = std::move(stored)](const MsgData& data) {
        const auto* list = msgAs<sc_Prison_GetList>(data);
        if (!list) {
            gameTools::logError("prison: a list reply of another kind; kept the list as it was");
            return;
        }
        // Stored before the callback runs, so `stored` can read the new list through storedList().
        gameDataManager->playerInfo.laofangData = *list;
        if (stored) stored();
    });
}

// Points into the player record, not at a copy: a write through it changes the store, and the next
// list reply overwrites what it points at.
sc_Prison_GetList* storedList() {
    auto& stored = gameDataManager->playerInfo.laofangData;
    return stored ? &*stored : nullptr;
}

}  // namespace prisonData

namespace {
// Counts every entry of the list, those with no health left included, and gives 0 until a first
// list is stored.
void installPrisonStoreHooks(StoreHooks& h) {
    h.prisonerCount = [] {
        const auto& prison = gameDataManager->playerInfo.laofangData;
        return prison ? static_cast<int>(prison->prisoners.size()) : 0;
    };
}
}  // namespace
GAME_STORE_HOOKS(installPrisonStoreHooks);

}  // namespace game
