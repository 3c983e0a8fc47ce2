/*
 * Takes two server pushes, 30013 for the main task and 30015 for one daily task, into taskStore.
 * Each registration pairs a decoder with a lambda that goes through deliverPush to the typed
 * handler. setMainTask sends its own event, so only the daily handler has to broadcast after its
 * write.
 */
#include "client/common/gameTools.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/ProtocolManager.h"
#include "client/message/task/taskMsgs.h"

#include <string>

namespace game {

namespace {

// The push handlers: store first, then the event the dots and the open windows follow.

void message_sc_broadcast_refreshMainTask_callBack(const sc_broadcast_refreshMainTask& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30013), push);
    taskStore::setMainTask(push.mainTask);
}

void message_sc_broadcast_resetDayTask_callBack(const sc_broadcast_resetDayTask& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30015), push);
    if (!taskStore::replaceDayTask(push.dayTask))
        gameTools::logWarning("daily task " + std::to_string(push.dayTask.sid) +
                              " is not among the day's tasks; push 30015 dropped");
    // Sent even when the record was dropped; listeners then read the unchanged list.
    taskStore::broadcastDayTaskChange();
}

template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    // Data that msgAs cannot give as a T ends here, so handlers can take a reference and need no
    // null test.
    if (const T* push = msgAs<T>(data)) handler(*push);
}

}  // namespace

GAME_REGISTER_MESSAGE(30013, "message_sc_broadcast_refreshMainTask",
                      wire::decode<sc_broadcast_refreshMainTask>, [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_refreshMainTask_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30015, "message_sc_broadcast_resetDayTask", wire::decode<sc_broadcast_resetDayTask>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_resetDayTask_callBack, d);
                      })

}  // namespace game
