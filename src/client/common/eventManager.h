#pragma once
// The client's publish-and-subscribe hub (one instance, eventMgr). Keys are the integers of
// EventType and the recharge kind numbers, which share one key space.
//
// Registration ids count up from 1 and are never reused. Removing one registration drops its
// handler; its id may stay in the key's set, where broadcasts skip it. Handlers may register and
// remove (themselves included) while a broadcast runs: the broadcast walks a copy of the key's ids
// as they were when it started, and a handler removed before its turn does not run.

#include "platform/engine/Context.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace game {

using EventParams = std::any;  // empty means "none"
// A context object is whatever the callable captures.
using EventCallback = std::function<void(const EventParams&)>;

class EventHandler {
public:
    EventCallback callBackEvent;
    const void* callBackObj = nullptr;  // the registering object, for bookkeeping only
    EventParams param;                  // the last params given; none at first

    // Params given (not none) replace the kept ones; the callback gets the kept ones.
    void doEvent(const EventParams& params);
};

class EventManager {
public:
    // The new registration id. An empty callback is refused (logged) and gets 0.
    int registerEvent(int eventKey, EventCallback callBackEvent, const void* obj = nullptr);
    void remByUniqueId(int uniqueId);
    // Removes every handler of the key and the key itself (a later broadcast warns).
    void remByEventKey(int eventKey);
    // Calls every live handler of the key with params (none: each gets its last params). With
    // isRemove the handlers that were called are dropped and then the key, unless a handler
    // registered anew for it during the broadcast. A key without a set only logs a warning, once
    // per key for the run (a push that nobody listens to yet may come thousands of times).
    void broadcastEvent(int eventKey, bool isRemove = false, const EventParams& params = {});

    // Live handlers of a key (tests, diagnostics).
    std::size_t handlerCount(int eventKey) const;

    // Shared so a handler stays alive while it runs, even when it removes itself.
    std::map<int, std::shared_ptr<EventHandler>> eventMap;
    std::map<int, std::set<int>> eventKeyMap;
    int eventUniqueID = 0;

private:
    std::set<int> warnedKeys_;  // keys broadcast without a set, already warned about
};

inline constexpr engine::Singleton<EventManager> eventMgr{};

}  // namespace game
