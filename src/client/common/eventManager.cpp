/*
 * Registrations live in two maps joined by id: one from event key to a set of ids, the other from
 * id to handler. A broadcast takes ids from the first and looks each one up in the second just
 * before its call. Removal by id touches the second map alone, so code that walks a key's set must
 * expect ids without a handler.
 */
#include "client/common/eventManager.h"

#include "client/common/gameTools.h"

#include <vector>

namespace game {

void EventHandler::doEvent(const EventParams& params) {
    if (params.has_value()) param = params;
    if (callBackEvent) callBackEvent(param);
}

int EventManager::registerEvent(int eventKey, EventCallback callBackEvent, const void* obj) {
    if (!callBackEvent) {
        gameTools::logError("registerEvent : eventKey '" + std::to_string(eventKey) + "' given no callback");
        return 0;
    }
    auto handler = std::make_shared<EventHandler>();
    handler->callBackEvent = std::move(callBackEvent);
    handler->callBackObj = obj;
    const int id = ++eventUniqueID;
    eventKeyMap[eventKey].insert(id);
    eventMap.emplace(id, std::move(handler));
    return id;
}

void EventManager::remByUniqueId(int uniqueId) {
    // The key is not known here, so its set stays, and a key whose handlers are all gone this way
    // still broadcasts without a warning.
    eventMap.erase(uniqueId);
}

void EventManager::remByEventKey(int eventKey) {
    const auto it = eventKeyMap.find(eventKey);
    if (it == eventKeyMap.end()) return;
    for (int id : it->second) eventMap.erase(id);
    eventKeyMap.erase(it);
}

void EventManager::broadcastEvent(int eventKey, bool isRemove, const EventParams& params) {
    const auto keyIt = eventKeyMap.find(eventKey);
    if (keyIt == eventKeyMap.end()) {
        if (!warnedKeys_.insert(eventKey).second) return;
        gameTools::logWarning("dispatchEvent : eventKey '" + std::to_string(eventKey) +
                              "' has not been registered");
        return;
    }
    // The ids as they are now; handlers may change the maps while we walk.
    const std::vector<int> ids(keyIt->second.begin(), keyIt->second.end());
    for (int id : ids) {
        const auto it = eventMap.find(id);
        if (it == eventMap.end()) continue;
        const std::shared_ptr<EventHandler> handler = it->second;
        handler->doEvent(params);
        // Erasing by id does nothing if the handler already removed itself.
        if (isRemove) eventMap.erase(id);
    }
    if (!isRemove) return;
    // Drop the ids walked; a registration made during the broadcast keeps the key alive.
    const auto again = eventKeyMap.find(eventKey);
    // A handler may have erased the key, which would leave keyIt dangling, hence the second
    // lookup.
    if (again == eventKeyMap.end()) return;
    // With ids 1 and 2 walked and 3 registered meanwhile, the set keeps just 3.
    for (int id : ids) again->second.erase(id);
    if (again->second.empty()) eventKeyMap.erase(again);
}

std::size_t EventManager::handlerCount(int eventKey) const {
    const auto it = eventKeyMap.find(eventKey);
    if (it == eventKeyMap.end()) return 0;
    std::size_t n = 0;
    for (int id : it->second)
        if (eventMap.count(id)) ++n;
    return n;
}

}  // namespace game
