#include "client/gameData/player/shieldPlayerData.h"

#include "client/common/EventType.h"
#include "client/framework/eventManager.h"

#include <algorithm>

namespace game {

bool ShieldPlayerData::checkShieldPlayerIsIn(std::string_view id) const {
    return std::any_of(list.begin(), list.end(), [id](const ShieldPlayer& p) { return p.id == id; });
}

void ShieldPlayerData::addShieldPlayerData(std::string id, std::string name) {
    list.push_back({std::move(id), std::move(name)});
    eventMgr->broadcastEvent(EventType::Broad_Chat, false);
}

}  // namespace game
