#pragma once
// The client's publish-and-subscribe hub (one instance, eventMgr). Keys are the integers of
// EventType and the recharge kind numbers, which share one key space.

#include "platform/engine/Context.h"

#include <any>
#include <functional>
#include <map>
#include <set>

namespace game {

using EventParams = std::any;  // empty means "none"
using EventCallback = std::function<void(const EventParams&)>;

class EventHandler {
public:
    EventCallback callBackEvent;
    const void* callBackObj = nullptr;  // the registering object, for bookkeeping only
    EventParams param;

    // Params given (not none) replace the kept ones; the callback gets the kept ones.
    void doEvent(const EventParams& params);
};

class EventManager {
public:
    int registerEvent(int eventKey, EventCallback callBackEvent, const void* obj = nullptr);
    void remByUniqueId(int uniqueId);
    void remByEventKey(int eventKey);
    void broadcastEvent(int eventKey, bool isRemove = false, const EventParams& params = {});

    std::map<int, EventHandler> eventMap;
    std::map<int, std::set<int>> eventKeyMap;
    int eventUniqueID = 0;
};

inline constexpr engine::Singleton<EventManager> eventMgr{};

}  // namespace game
