#pragma once
// A query that several roads of one act may ask at once (the reply of the act and a push it
// raises, say): while one is unanswered, a second ask sends nothing and waits for the same reply,
// which was written after whatever prompted the second ask, since the server answers in order.
// The success callbacks of every ask run in order; on a refusal the refusal callbacks of the asks
// run in order and the common failure handler once. A connection lost or a clearing of the pending listeners
// ends the wait, so the next ask sends again.

#include "client/message/ProtocolManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class SharedQuery {
public:
    // Sends the request `build` makes unless this query is unanswered; `onReply` runs with the
    // reply either way, `onRefusal` with a refusal. Returns whether a request went out.
    bool ask(const std::function<BuiltRequest()>& build, MsgCallback onReply = {},
             MsgCallback onRefusal = {});
    bool pending() const;

private:
    int uniqueId_ = 0;
    int replyKey_ = 0;
    struct Waiter {
        MsgCallback onReply;
        MsgCallback onRefusal;
    };
    std::shared_ptr<std::vector<Waiter>> waiting_;
};

}  // namespace game
