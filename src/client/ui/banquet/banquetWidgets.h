#pragma once
// Labelling and switching nodes of the banquet panels and of their list cells by path; a missing
// node or label is logged (through the panel's lookup) and skipped.

#include "client/ui/UIBanquetWindow.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

#include <string>
#include <string_view>

namespace game::banquetWidgets {

inline void put(UIBanquetWindow& p, std::string_view path, const std::string& text,
                engine::GameObject* node = nullptr) {
    if (engine::Text* t = p.getText(path, node)) t->text = text;
}
inline void show(UIBanquetWindow& p, std::string_view path, bool on, engine::GameObject* node = nullptr) {
    if (engine::GameObject* o = p.getObj(path, node)) o->setActive(on);
}
inline bool shown(const UIBanquetWindow& p, std::string_view path) {
    engine::GameObject* o = p.getObj(path);
    return o && o->activeSelf();
}
inline void sprite(UIBanquetWindow& p, std::string_view path, const std::string& name,
                   engine::GameObject* node = nullptr) {
    if (engine::Image* i = p.getImage(path, node)) i->sprite = name;
}

}  // namespace game::banquetWidgets

#include "client/message/MsgData.h"

#include <memory>
#include <utility>

namespace game::banquetWidgets {

// A reply callback that reaches the panel only while it lives and its window is open, with the
// reply as Reply (a reply of another shape is dropped).
template <class P, class Reply, class F>
MsgCallback replyTo(P& panel, F&& f) {
    std::weak_ptr<UIBanquetWindow> weak = panel.weak_from_this();
    return [weak, f = std::forward<F>(f)](const MsgData& d) {
        auto self = std::static_pointer_cast<P>(weak.lock());
        const auto* reply = msgAs<Reply>(d);
        if (self && reply && self->parent.isOpen()) f(*self, *reply);
    };
}

}  // namespace game::banquetWidgets
