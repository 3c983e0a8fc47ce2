#pragma once
// The host's window component: attached to every window prefab and child panel. It keeps the
// open arguments and, once the object is live, calls the window's start and afterStart; it binds
// taps, toggles, sliders and text edits on nodes to handlers of the window it serves.
//
// Start timing: SetOpenCallArgs never calls start itself. It registers a one-shot hook on the
// engine's update beat, so start(args) and then afterStart() run at the first update beat after
// the call: in the same frame when the window was opened from the client's update (a reply, a
// tap, gameMain.update), in the next frame when it was opened from inside an update hook or a
// later frame step, and at the next frame when it was opened between frames (tests, start-up).
// A window closed before then (detach) is never started.
//
// The platform layer knows the window only through WindowScript, so it includes no client header.

#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The arguments a window is opened with, handed to its start unchanged.
using OpenArgs = std::vector<std::any>;

// What the component drives: the client's window base implements it.
class WindowScript {
public:
    virtual ~WindowScript() = default;
    virtual void scriptStart(const OpenArgs& args) = 0;
    virtual void scriptAfterStart() = 0;
};

// Whether a player's input is blocked right now (the request-wait mask or the input blocker is
// up). The masks set the slot; empty means never blocked. Simulated input (tap, input, toggle,
// slide below) is refused while it answers true.
struct InputGate {
    std::function<bool()> isBlocked;
    bool blocked() const { return isBlocked && isBlocked(); }
};
inline constexpr engine::Singleton<InputGate> inputGate{};

// CUIBase.lastClickObject, shared by all windows: the last tapped bound object. Reward popups
// place their icons at it; windows reset it before rewards that show at the screen centre.
struct ClickState {
    engine::GameObjectRef lastClickObject;
};
inline constexpr engine::Singleton<ClickState> clickState{};

class CUIBase : public engine::Component {
public:
    using ClickHandler = std::function<void(engine::GameObject& object)>;
    using SliderHandler = std::function<void(float value)>;
    using ToggleHandler = std::function<void(engine::GameObject& object, bool isOn)>;
    using InputHandler = std::function<void(const std::string& text)>;

    CUIBase() = default;
    ~CUIBase() override;

    // The window served; a weak reference, so a dropped window is never called.
    std::weak_ptr<WindowScript> luaTab;

    // Keeps the arguments and schedules start(args) + afterStart() (see top of file).
    void SetOpenCallArgs(OpenArgs args);
    const OpenArgs& openCallArgs() const { return args_; }
    // Schedules a bare start(args) without afterStart at the next update beat, as for a first
    // start (the kept residence shown again).
    void ScheduleRestart(OpenArgs args);
    // Whether start has been called.
    bool started() const { return started_; }
    // The window let go (it closed): no start, no handler of any binding runs any more.
    void detach();

    // Every tap on the object calls handler(object) and records the object as the last clicked.
    // The object gets a Button when it has none (an icon image takes taps too). owner: the
    // handler runs only while it is alive. It replaces the click handler this component bound on
    // the object before for the same owner: one tap runs one handler however often a window binds
    // its controls, while panels that share a node (owners of their own) keep one each.
    void AddClick(engine::GameObject& object, ClickHandler handler, std::weak_ptr<const void> owner = {});
    // Drops the object's click handlers.
    void RemoveClick(engine::GameObject& object);
    void AddSliderOnValueChanged(engine::GameObject& object, SliderHandler handler,
                                 std::weak_ptr<const void> owner = {});
    void AddToggleOnVlaueChanged(engine::GameObject& object, ToggleHandler handler,
                                 std::weak_ptr<const void> owner = {});
    void AddInputFieldOnValueChanged(engine::GameObject& object, InputHandler handler,
                                     std::weak_ptr<const void> owner = {});
    // Bindings made and still held (tests).
    std::size_t bindingCount() const { return bindings_.size(); }

    // The last tapped bound object (CUIBase.lastClickObject); null when none or it is gone.
    static engine::GameObject* lastClickObject();
    static void setLastClickObject(engine::GameObject* object);

    std::string_view typeName() const override { return "CUIBase"; }
    void onDestroy() override;

private:
    enum class Kind { Click, Slider, Toggle, Input };
    struct Binding {
        Kind kind;
        engine::GameObjectRef object;
        int listener;
        std::weak_ptr<const void> owner;
    };
    void removeBindings(engine::GameObject* object, bool clicksOnly);
    void addBinding(Kind kind, engine::GameObject& object, int listener,
                    std::weak_ptr<const void> owner = {});
    void runStart();
    void scheduleHook();

    OpenArgs args_;
    bool started_ = false;
    bool withAfterStart_ = true;
    bool detached_ = false;
    engine::UpdateHandle startHook_;
    std::vector<Binding> bindings_;
    std::size_t pruneAt_ = 64;  // the count at which bindings of dead nodes are next let go
    // Shared with the handlers' wrappers: false once the component is gone or detached.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- A player's input, as the console and tests give it -------------------------------------
// Each acts on the node at path under root exactly as a touch or typing would, through the
// engine's widgets, so the bound handler runs as it would for a player.
enum class InputResult {
    Done,
    NoNode,           // no node at the path
    NoWidget,         // the node lacks the widget (Button, InputField, Toggle, Slider)
    Blocked,          // the wait mask or input blocker is up
    NotInteractable,  // the widget or an ancestor does not take input now (hidden, disabled)
};
std::string_view describe(InputResult result);

InputResult tap(engine::GameObject& root, std::string_view path);
// Sets the field's text (cut to its limit), then ends the edit.
InputResult input(engine::GameObject& root, std::string_view path, const std::string& text);
// Taps the toggle when its state differs from on.
InputResult toggle(engine::GameObject& root, std::string_view path, bool on);
InputResult slide(engine::GameObject& root, std::string_view path, float value);
// A finger on a scroll list (UIList): holds its content at that y, or, given none, lets go.
InputResult pull(engine::GameObject& root, std::string_view path, std::optional<float> contentY);

}  // namespace host
