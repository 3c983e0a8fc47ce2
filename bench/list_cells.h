#pragma once
// What the frame benchmarks of the activity lists share: a running entry to list, and the text
// they read back from a list window to see that their frames did their work.

#include "client/message/activity/activityMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

// An entry running (state 1) since an hour before `nowMs`, `left` seconds from its end, with a
// day of award period after.
inline game::p_rank_activity runningEntry(std::int32_t sid, std::int64_t nowMs, std::int64_t left) {
    game::p_rank_activity e;
    e.sid = sid;
    e.curState = 1;
    e.startTime = nowMs - 3'600'000;
    e.accountTime = nowMs + left * 1000;
    e.endTime = e.accountTime + 86'400'000;
    e.countdown = static_cast<double>(left);
    return e;
}

// The text of a node of a list's cell, "" when the list, the cell or the node is not there.
inline std::string listCellText(game::UIBase* window, const std::string& list, std::size_t index,
                                const std::string& node) {
    auto* control = window ? window->getCom<host::UIList>(list) : nullptr;
    host::UIListItem* item = control ? control->getItem(index) : nullptr;
    engine::GameObject* cell = item ? item->go.get() : nullptr;
    engine::GameObject* go = cell ? cell->find(node) : nullptr;
    auto* text = go ? go->getComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

}  // namespace bench
