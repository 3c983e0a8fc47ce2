/*
 * Fills one server-log cell from a YamenLog entry. The draw step writes the text lines, choosing
 * the content sentence from the outcome and looking the retainer's name up in the config. It then
 * hands the challenge button back, so the calling window attaches its own click.
 */
#include "client/ui/yamen/yamenLogRow.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Components.h"

namespace game::yamenLogRow {

namespace {
constexpr int kPursuit = 3;

// A missing path or an object without a Text component is skipped silently.
void put(engine::GameObject* cell, std::string_view path, const std::string& text) {
    engine::GameObject* o = cell->find(path);
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = text;
}
}  // namespace

std::string menkeName(std::int32_t sid) {
    const config::Row* row = dataConfigMgr::getMenkeConfig(sid);
    return row ? lang(row->getInt("nameid")) : std::string();
}

int descTextId(const YamenLog& row) {
    // The outcome is tested before the mission type: type 3 without killAll still gives 30573.
    if (!row.killAll) return 30573;
    return row.missionType == kPursuit ? 30572 : 30574;
}

engine::GameObject* draw(engine::GameObject* cell, const YamenLog& row) {
    if (!cell) return nullptr;
    put(cell, "txtName", lang(30571, row.attackPlayerName, row.attackPlayerId, row.attackScore));
    put(cell, "txtDesc",
        lang(descTextId(row), menkeName(row.attackMenKeSid), row.defPlayerName, row.killCount));
    put(cell, "txtTime", gameTools::transDateFormat(row.time, lang(30575)));
    put(cell, "btnTiaozhan/txtLabel", lang(30308));
    engine::GameObject* button = cell->find("btnTiaozhan");
    // The button is returned even when it is hidden here.
    if (button) button->setActive(row.attackPlayerId != gameDataManager->getId());
    return button;
}

}  // namespace game::yamenLogRow
