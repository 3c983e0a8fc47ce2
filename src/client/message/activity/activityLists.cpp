#include "client/message/activity/activityMsgs.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <type_traits>

// The activity lists' visitor, compiled into the wire library: the sandbox server writes the
// activity list reply through it without linking the client.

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

}  // namespace game
