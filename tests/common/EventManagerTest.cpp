/*
 * Exercises the event manager through registering, broadcasting and removing handlers by integer
 * key, then checks the table of event keys itself. A registration yields a unique id; eventKeyMap
 * holds the ids of a key, and a broadcast calls the handlers those ids still have. Removing by id
 * leaves the key known, while removing by key, or broadcasting with the remove flag, makes the key
 * unregistered again, which shows in whether a later broadcast warns. The handlers capture locals
 * of their test by reference, so they may be called only while that test's body runs.
 */
#include "client/common/EventType.h"
#include "client/common/eventManager.h"

#include "common/CommonTestSupport.h"

#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using game::eventMgr;
using game::EventParams;

class EventManagerTest : public test::CommonTest {};

// Maps empty params to -1 so that "none" can stand in a list of ints. Params of another type make
// any_cast throw, so the tests that use this broadcast ints or nothing.
int paramOf(const EventParams& p) {
    return p.has_value() ? std::any_cast<int>(p) : -1;
}

TEST_F(EventManagerTest, BothHandlersRunAndAParamlessBroadcastHandsTheLastParams) {
    struct Owner {
        std::vector<int> seen;
    } owner;
    std::vector<int> plain;
    eventMgr->registerEvent(
        game::EventType::RefreshPlayerInfo,
        [&owner](const EventParams& p) { owner.seen.push_back(paramOf(p)); }, &owner);
    eventMgr->registerEvent(game::EventType::RefreshPlayerInfo,
                            [&plain](const EventParams& p) { plain.push_back(paramOf(p)); });

    eventMgr->broadcastEvent(game::EventType::RefreshPlayerInfo);  // never given params: none
    eventMgr->broadcastEvent(game::EventType::RefreshPlayerInfo, false, 7);
    eventMgr->broadcastEvent(game::EventType::RefreshPlayerInfo);  // the last params again

    // The first broadcast finds no stored params and gives -1, the second stores and hands 7, and
    // the third, given none, hands the stored 7 again. The handler with an owner and the one
    // without must see the same sequence.
    EXPECT_EQ(owner.seen, (std::vector<int>{-1, 7, 7}));
    EXPECT_EQ(plain, (std::vector<int>{-1, 7, 7}));
    EXPECT_FALSE(log().contains("has not been registered"));
}

TEST_F(EventManagerTest, IdsCountUpAndAreNeverReusedAfterRemoval) {
    const int a = eventMgr->registerEvent(5000, [](const EventParams&) {});
    const int b = eventMgr->registerEvent(5001, [](const EventParams&) {});
    eventMgr->remByUniqueId(a);
    eventMgr->remByEventKey(5001);
    // Key 5000 is used again, yet the id is 3 and not the freed 1. An old holder of id 1 can
    // therefore never remove this newer handler by mistake.
    const int c = eventMgr->registerEvent(5000, [](const EventParams&) {});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(eventMgr->eventUniqueID, 3);
}

TEST_F(EventManagerTest, RemovedHandlerIsSkippedAndItsIdStaysInTheKeySet) {
    int first = 0, second = 0;
    const int id = eventMgr->registerEvent(42, [&](const EventParams&) { ++first; });
    eventMgr->registerEvent(42, [&](const EventParams&) { ++second; });
    eventMgr->remByUniqueId(id);
    eventMgr->broadcastEvent(42);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The set of ids may hold stale entries, so its size is not the number of live handlers;
    // handlerCount leaves the removed one out.
    EXPECT_EQ(eventMgr->eventKeyMap.at(42).count(id), 1u);
    EXPECT_EQ(eventMgr->handlerCount(42), 1u);
}

TEST_F(EventManagerTest, KeyWhoseHandlersWereAllRemovedCallsNothingAndLogsNothing) {
    const int id = eventMgr->registerEvent(43, [](const EventParams&) { FAIL() << "removed handler ran"; });
    eventMgr->remByUniqueId(id);
    // The stale id keeps key 43 registered, so the broadcast finds the key, skips the missing
    // handler and has no reason to warn.
    eventMgr->broadcastEvent(43);
    EXPECT_FALSE(log().contains("has not been registered"));
}

// A push that nobody listens to yet may come thousands of times: one warning per key.
TEST_F(EventManagerTest, UnregisteredKeyWarnsOncePerKey) {
    log().clearCaptured();
    for (int i = 0; i < 30000; ++i) eventMgr->broadcastEvent(777, false, i);
    eventMgr->broadcastEvent(778);
    eventMgr->broadcastEvent(777);
    // The last broadcast of 777 comes after the warning for 778 and still adds nothing, so warned
    // keys are remembered individually and not just compared with the latest one.
    EXPECT_EQ(log().captured(),
              (std::vector<std::string>{"W dispatchEvent : eventKey '777' has not been registered",
                                        "W dispatchEvent : eventKey '778' has not been registered"}));
    // A key that has listeners later is served as usual.
    int seen = -1;
    eventMgr->registerEvent(777, [&](const EventParams& p) { seen = paramOf(p); });
    eventMgr->broadcastEvent(777, false, 5);
    EXPECT_EQ(seen, 5);
}

TEST_F(EventManagerTest, IsRemoveCallsEachHandlerOnceThenTheKeyIsGone) {
    int calls = 0;
    eventMgr->registerEvent(44, [&](const EventParams&) { ++calls; });
    eventMgr->registerEvent(44, [&](const EventParams&) { ++calls; });
    // The second argument asks for the key to be removed once its handlers have run. Both run
    // once, and the next broadcast of 44 reaches nobody and warns, unlike a key whose handlers
    // were removed by id.
    eventMgr->broadcastEvent(44, true, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(eventMgr->eventMap.empty());
    eventMgr->broadcastEvent(44);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log().contains("dispatchEvent : eventKey '44' has not been registered"));
}

TEST_F(EventManagerTest, RemByEventKeyDropsEveryHandlerAndTheKey) {
    eventMgr->registerEvent(45, [](const EventParams&) {});
    eventMgr->registerEvent(45, [](const EventParams&) {});
    eventMgr->remByEventKey(45);
    EXPECT_TRUE(eventMgr->eventMap.empty());
    eventMgr->broadcastEvent(45);
    EXPECT_TRUE(log().contains("eventKey '45' has not been registered"));
}

// Handlers that change registrations mid-broadcast: the walk is over the ids at the start.
TEST_F(EventManagerTest, HandlersMayRegisterAndRemoveDuringABroadcast) {
    std::vector<std::string> order;
    int late = 0;
    int victim = 0;
    int self = 0;
    // The lambda reads self and victim by reference because both ids are assigned only after it
    // has been created. It goes on using its captures after removing itself, so the dispatch has
    // to keep the callable alive until it returns.
    self = eventMgr->registerEvent(46, [&](const EventParams&) {
        order.push_back("self");
        eventMgr->remByUniqueId(self);  // removes itself while running
        eventMgr->remByUniqueId(victim);
        eventMgr->registerEvent(46, [&](const EventParams&) { ++late; });
    });
    victim = eventMgr->registerEvent(46, [&](const EventParams&) { order.push_back("victim"); });
    eventMgr->broadcastEvent(46);
    // The victim's id was among those taken at the start, but its handler is looked up when its
    // turn comes, so a removal made earlier in the same broadcast still counts.
    EXPECT_EQ(order, (std::vector<std::string>{"self"}));
    EXPECT_EQ(late, 0);  // registered during the broadcast: runs from the next one
    eventMgr->broadcastEvent(46);
    EXPECT_EQ(late, 1);
}

TEST_F(EventManagerTest, RegistrationDuringAnIsRemoveBroadcastSurvivesIt) {
    int late = 0;
    eventMgr->registerEvent(
        47, [&](const EventParams&) { eventMgr->registerEvent(47, [&](const EventParams&) { ++late; }); });
    // The removal after the broadcast may drop only the handlers that were there at its start.
    // Clearing the whole key afterwards would also lose the handler registered while it ran.
    eventMgr->broadcastEvent(47, true);
    EXPECT_EQ(eventMgr->handlerCount(47), 1u);
    eventMgr->broadcastEvent(47);
    EXPECT_EQ(late, 1);
}

TEST_F(EventManagerTest, EmptyCallbackIsRefused) {
    // Ids given to real handlers start at 1, so 0 can mean that nothing was registered. The
    // refusal also has to come before the key is entered, or the empty key would count as
    // registered.
    EXPECT_EQ(eventMgr->registerEvent(48, {}), 0);
    EXPECT_TRUE(log().contains("given no callback"));
    EXPECT_TRUE(eventMgr->eventKeyMap.empty());
}

TEST(EventType, NamesAreFoundByKeyAndRechargeNumbersAreNotEvents) {
    EXPECT_EQ(game::EventType::name(game::EventType::EnterGame), "EnterGame");
    EXPECT_EQ(game::EventType::name(game::EventType::UserDisconnectFinished), "UserDisconnectFinished");
    for (int kind : game::EventType::kRechargeKindKeys) EXPECT_EQ(game::EventType::name(kind), "") << kind;
}

// Events and recharge kinds share one key space: a handler of one must never hear the other.
TEST(EventType, NoKeyCollidesWithAnotherOrWithARechargeKind) {
    std::map<int, std::string> owner;
    std::set<std::string> names;
    for (const auto& e : game::EventType::kAll) {
        // emplace leaves an existing entry alone and returns an iterator to it, so on a collision
        // the message names the earlier holder of the key.
        const auto [it, fresh] = owner.emplace(e.value, std::string(e.name));
        EXPECT_TRUE(fresh) << e.name << " has the key " << e.value << " of " << it->second;
        EXPECT_TRUE(names.insert(std::string(e.name)).second) << "two events named " << e.name;
        EXPECT_NE(e.value, 0) << e.name;
    }
    // The same map is carried on, so a recharge kind is checked against the events and against the
    // other kinds.
    for (int kind : game::EventType::kRechargeKindKeys) {
        const auto [it, fresh] = owner.emplace(kind, "recharge kind " + std::to_string(kind));
        EXPECT_TRUE(fresh) << "recharge kind " << kind << " collides with " << it->second;
    }
}

}  // namespace
