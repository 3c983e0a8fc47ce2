/*
 * Defers a window's start to the next update beat, ties widget listeners to the life of the
 * component and the handler's owner, and plays simulated input into the same widgets. Opening or
 * restarting stores the arguments and registers one hook, which reaches the component through its
 * node and calls the window held weakly in luaTab. Handlers are wrapped so that they check a
 * shared alive flag first, and each listener is recorded so that it can be unhooked on detach or
 * destruction. The simulated input functions at the end resolve a path, check the input gate and
 * then act on the widget, so the wrapped handlers run as for a touch.
 */
#include "platform/host/CUIBase.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <utility>

namespace host {

CUIBase::~CUIBase() {
    *alive_ = false;
}

// After the window has started, this only replaces the stored arguments; a second start needs
// ScheduleRestart.
void CUIBase::SetOpenCallArgs(OpenArgs args) {
    args_ = std::move(args);
    if (started_) return;
    scheduleHook();
}

// Clearing started_ lets runStart pass its guard again. If a hook is already waiting it is reused,
// so several calls before the beat give one start, with the latest arguments.
void CUIBase::ScheduleRestart(OpenArgs args) {
    args_ = std::move(args);
    started_ = false;
    withAfterStart_ = false;
    scheduleHook();
}

void CUIBase::scheduleHook() {
    // At most one hook is pending at a time, and a detached component never gets a new one.
    if (startHook_ || detached_) return;
    // The hook reaches the component through its node, so a node destroyed meanwhile (or a
    // component gone) simply skips the start.
    engine::GameObjectRef node = gameObject().ref();
    std::weak_ptr<bool> alive = alive_;
    startHook_ = engine::frameLoop->addUpdate([node, alive] {
        auto flag = alive.lock();
        engine::GameObject* object = node.get();
        if (!flag || !*flag || !object) return;
        if (auto* self = object->getComponent<CUIBase>()) self->runStart();
    });
}

// Runs from the hook. The handle is cleared before the window is called, so a start that asks for
// a restart can register a fresh hook instead of being turned away by scheduleHook.
void CUIBase::runStart() {
    if (startHook_) engine::frameLoop->removeUpdate(startHook_);
    startHook_ = {};
    if (started_ || detached_) return;
    // Set before the call, so SetOpenCallArgs made from inside start schedules no second start.
    started_ = true;
    // Keep the window alive across its own start, which may close it.
    std::shared_ptr<WindowScript> window = luaTab.lock();
    if (!window) return;
    window->scriptStart(args_);
    if (detached_ || !withAfterStart_) return;  // start closed the window, or a bare restart
    window->scriptAfterStart();
}

// Final for this component: detached_ is never reset. The flag goes false before the listeners are
// removed, so a wrapper that still gets called returns without running its handler.
void CUIBase::detach() {
    detached_ = true;
    *alive_ = false;
    if (startHook_) engine::frameLoop->removeUpdate(startHook_);
    startHook_ = {};
    removeBindings(nullptr, false);
    luaTab.reset();
}

void CUIBase::onDestroy() {
    *alive_ = false;
    // The frame loop is touched only while a context is current; without one, just the handle is
    // dropped.
    if (startHook_ && engine::Context::currentOrNull()) engine::frameLoop->removeUpdate(startHook_);
    startHook_ = {};
    removeBindings(nullptr, false);
}

namespace {
// A weak_ptr made from nothing and one whose object died both read expired; tell them apart.
bool hasOwnerRef(const std::weak_ptr<const void>& owner) {
    // expired() is true in both cases, so the control blocks are compared with that of an empty
    // pointer. With no owner given both comparisons are false and the handler runs
    // unconditionally; with an owner that has died one is true, and the wrapper then skips the
    // handler.
    return owner.owner_before(std::weak_ptr<const void>{}) || std::weak_ptr<const void>{}.owner_before(owner);
}
// Whether two owners are one (two empty ones included), alive or not.
bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

void CUIBase::AddClick(engine::GameObject& object, ClickHandler handler, std::weak_ptr<const void> owner) {
    // A window binds its controls at each start, and a start can run again on the open window:
    // the new handler replaces the earlier one of the same owner, so one tap runs one handler.
    std::erase_if(bindings_, [&](const Binding& b) {
        // Only this component's own click bindings are looked at, so a listener put on the Button
        // by other code stays. A binding whose node died yields null here and never matches.
        if (b.kind != Kind::Click || b.object.get() != &object || !sameOwner(b.owner, owner)) return false;
        if (auto* c = object.getComponent<engine::Button>()) c->onClick.removeListener(b.listener);
        return true;
    });
    auto* button = object.getComponent<engine::Button>();
    if (!button) button = &object.addComponent<engine::Button>();
    const bool hasOwner = hasOwnerRef(owner);
    std::weak_ptr<bool> alive = alive_;
    engine::GameObjectRef ref = object.ref();
    // The wrapper copies owner instead of moving it, because addBinding below still needs it to
    // recognise the same owner next time.
    const int id = button->onClick.addListener([alive, owner, hasOwner, ref, handler = std::move(handler)] {
        auto flag = alive.lock();
        if (!flag || !*flag || (hasOwner && owner.expired())) return;
        engine::GameObject* target = ref.get();
        if (!target) return;
        // Recorded before the handler runs, so the handler can already read this object through
        // lastClickObject. It is recorded even when the handler is empty.
        clickState->lastClickObject = ref;
        if (handler) handler(*target);
    });
    addBinding(Kind::Click, object, id, owner);
}

// Removes the clicks this component bound on the object for every owner; the Button itself and the
// other kinds of binding stay.
void CUIBase::RemoveClick(engine::GameObject& object) {
    removeBindings(&object, true);
}

void CUIBase::AddSliderOnValueChanged(engine::GameObject& object, SliderHandler handler,
                                      std::weak_ptr<const void> owner) {
    auto* slider = object.getComponent<engine::Slider>();
    // Unlike AddClick, a missing widget is logged and not created, and nothing is bound. An
    // earlier binding is not replaced either: each successful call adds one more listener.
    if (!slider) {
        engine::logError("AddSliderOnValueChanged: no Slider on " + object.pathFrom());
        return;
    }
    const bool hasOwner = hasOwnerRef(owner);
    std::weak_ptr<bool> alive = alive_;
    const int id =
        slider->onValueChanged.addListener([alive, owner, hasOwner, handler = std::move(handler)](float v) {
            auto flag = alive.lock();
            if (!flag || !*flag || (hasOwner && owner.expired())) return;
            if (handler) handler(v);
        });
    addBinding(Kind::Slider, object, id);
}

void CUIBase::AddToggleOnVlaueChanged(engine::GameObject& object, ToggleHandler handler,
                                      std::weak_ptr<const void> owner) {
    auto* toggle = object.getComponent<engine::Toggle>();
    if (!toggle) {
        engine::logError("AddToggleOnVlaueChanged: no Toggle on " + object.pathFrom());
        return;
    }
    const bool hasOwner = hasOwnerRef(owner);
    std::weak_ptr<bool> alive = alive_;
    engine::GameObjectRef ref = object.ref();
    const int id = toggle->onValueChanged.addListener(
        [alive, owner, hasOwner, ref, handler = std::move(handler)](bool on) {
            auto flag = alive.lock();
            if (!flag || !*flag || (hasOwner && owner.expired())) return;
            // The toggle handler is given the node, so it is looked up again at call time and the
            // call is skipped if the node is gone.
            engine::GameObject* target = ref.get();
            if (target && handler) handler(*target, on);
        });
    addBinding(Kind::Toggle, object, id);
}

void CUIBase::AddInputFieldOnValueChanged(engine::GameObject& object, InputHandler handler,
                                          std::weak_ptr<const void> owner) {
    auto* field = object.getComponent<engine::InputField>();
    if (!field) {
        engine::logError("AddInputFieldOnValueChanged: no InputField on " + object.pathFrom());
        return;
    }
    const bool hasOwner = hasOwnerRef(owner);
    std::weak_ptr<bool> alive = alive_;
    const int id = field->onValueChanged.addListener(
        [alive, owner, hasOwner, handler = std::move(handler)](const std::string& text) {
            auto flag = alive.lock();
            if (!flag || !*flag || (hasOwner && owner.expired())) return;
            if (handler) handler(text);
        });
    addBinding(Kind::Input, object, id);
}

void CUIBase::addBinding(Kind kind, engine::GameObject& object, int listener,
                         std::weak_ptr<const void> owner) {
    // A list that draws its rows again and again binds cells that die soon after; their entries
    // (each holding the dead node's memory through its handle) go once the count has doubled.
    if (bindings_.size() >= pruneAt_) {
        std::erase_if(bindings_, [](const Binding& b) { return !b.object.alive(); });
        // The threshold follows the survivors, so the sweep stays rare as the list grows: at 64
        // entries with 50 still alive the next sweep comes at 100, with 10 alive it stays at 64.
        pruneAt_ = std::max<std::size_t>(64, 2 * bindings_.size());
    }
    bindings_.push_back({kind, object.ref(), listener, std::move(owner)});
}

// A null object means every node. With an object given, entries of dead nodes are kept, since
// their target reads null and differs from it; with null they are erased without unhooking, as
// there is no widget left to unhook from.
void CUIBase::removeBindings(engine::GameObject* object, bool clicksOnly) {
    std::erase_if(bindings_, [&](const Binding& b) {
        engine::GameObject* target = b.object.get();
        if (object && target != object) return false;
        if (clicksOnly && b.kind != Kind::Click) return false;
        if (!target) return true;
        switch (b.kind) {
            case Kind::Click:
                if (auto* c = target->getComponent<engine::Button>()) c->onClick.removeListener(b.listener);
                break;
            case Kind::Slider:
                if (auto* c = target->getComponent<engine::Slider>())
                    c->onValueChanged.removeListener(b.listener);
                break;
            case Kind::Toggle:
                if (auto* c = target->getComponent<engine::Toggle>())
                    c->onValueChanged.removeListener(b.listener);
                break;
            case Kind::Input:
                if (auto* c = target->getComponent<engine::InputField>())
                    c->onValueChanged.removeListener(b.listener);
                break;
        }
        return true;
    });
}

engine::GameObject* CUIBase::lastClickObject() {
    return clickState->lastClickObject.get();
}

void CUIBase::setLastClickObject(engine::GameObject* object) {
    clickState->lastClickObject = object ? object->ref() : engine::GameObjectRef{};
}

// ---- simulated input ----------------------------------------------------------------------------

std::string_view describe(InputResult result) {
    switch (result) {
        case InputResult::Done:
            return "done";
        case InputResult::NoNode:
            return "no such node";
        case InputResult::NoWidget:
            return "the node has no such widget";
        case InputResult::Blocked:
            return "input is blocked";
        case InputResult::NotInteractable:
            return "the node does not take input";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "unknown";
}

namespace {
// The first failing check decides the result: a wrong path reports NoNode even while input is
// blocked. The widget may be set although the result is a refusal, so callers use it only after
// Done.
template <class W>
InputResult reach(engine::GameObject& root, std::string_view path, W*& widget) {
    engine::GameObject* node = root.find(path);
    if (!node) return InputResult::NoNode;
    widget = node->getComponent<W>();
    if (!widget) return InputResult::NoWidget;
    if (inputGate->blocked()) return InputResult::Blocked;
    if (!widget->interactable || !engine::canReceiveInput(*node)) return InputResult::NotInteractable;
    return InputResult::Done;
}
}  // namespace

// A node with both a Button and a Toggle is tapped as a Button. One with neither also takes the
// Button path and gives NoWidget.
InputResult tap(engine::GameObject& root, std::string_view path) {
    engine::GameObject* node = root.find(path);
    if (!node) return InputResult::NoNode;
    // A toggle without a button flips on a tap.
    if (!node->getComponent<engine::Button>() && node->getComponent<engine::Toggle>()) {
        engine::Toggle* t = nullptr;
        const InputResult r = reach(root, path, t);
        if (r != InputResult::Done) return r;
        t->click();
        return InputResult::Done;
    }
    engine::Button* b = nullptr;
    const InputResult r = reach(root, path, b);
    if (r != InputResult::Done) return r;
    b->click();
    return InputResult::Done;
}

InputResult input(engine::GameObject& root, std::string_view path, const std::string& text) {
    engine::InputField* f = nullptr;
    const InputResult r = reach(root, path, f);
    if (r != InputResult::Done) return r;
    f->setText(text);
    // Submitting comes after the text is set, so whatever listens for the end of the edit finds
    // the new text in the field.
    f->submit();
    return InputResult::Done;
}

InputResult toggle(engine::GameObject& root, std::string_view path, bool on) {
    engine::Toggle* t = nullptr;
    const InputResult r = reach(root, path, t);
    if (r != InputResult::Done) return r;
    // The checks above run even when the state already matches, so a blocked toggle reports
    // Blocked. Asking for on when it is already on gives Done without a click.
    if (t->isOn() != on) t->click();
    return InputResult::Done;
}

InputResult slide(engine::GameObject& root, std::string_view path, float value) {
    engine::Slider* s = nullptr;
    const InputResult r = reach(root, path, s);
    if (r != InputResult::Done) return r;
    s->setValue(value);
    return InputResult::Done;
}

// An empty contentY means let go, while 0 is a real position and drags the content there. Only the
// drag passes the gate and the node check.
InputResult pull(engine::GameObject& root, std::string_view path, std::optional<float> contentY) {
    engine::GameObject* node = root.find(path);
    if (!node) return InputResult::NoNode;
    auto* list = node->getComponent<engine::UIList>();
    if (!list) return InputResult::NoWidget;
    // Letting go is never refused: a finger that held the list can always lift.
    if (!contentY) {
        list->release();
        return InputResult::Done;
    }
    if (inputGate->blocked()) return InputResult::Blocked;
    if (!engine::canReceiveInput(*node)) return InputResult::NotInteractable;
    list->drag(*contentY);
    return InputResult::Done;
}

}  // namespace host
