#include "client/message/activity/activityMsgs.h"

#include "client/message/ProtocolManager.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <type_traits>

namespace game {

bool ActivityLists::visitFields(FieldVisitor& v) const {
    std::apply(
        [&](const auto&... field) { (v(field.name, this->*std::decay_t<decltype(field)>::pointer), ...); },
        sc_Activity_GetInfoList::wireFields());
    return true;
}

void ActivityLists::toJson(nlohmann::json& out) const {
    // Not a record itself (the reply and the store both hold one): lend it a record's writer.
    struct View final : MsgRecord {
        explicit View(const ActivityLists& l) : lists(l) {}
        bool visitFields(FieldVisitor& v) const override { return lists.visitFields(v); }
        const ActivityLists& lists;
    };
    View(*this).toJson(out);
}

// A failed buffer makes every later list empty at once; the dispatcher then drops the reply.
GAME_REGISTER_MESSAGE(1801, "message_sc_Activity_GetInfoList", wire::decode<sc_Activity_GetInfoList>,
                      ProtocolManager::broadcast)

}  // namespace game
