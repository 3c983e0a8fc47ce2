#pragma once
// The built-in components of the headless engine. Each keeps the state a drawing layer would
// show and that client code reads or sets; nothing here draws. Every field a prefab may give is
// listed in docs/engine.md with its JSON name.
//
// Input: the console and tests act like a player through Button::click(), Toggle::click(),
// Slider::setValue() and InputField::setText()/submit(). A tap reaches listeners only when the
// node can take input (canReceiveInput).

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioClip;

// A list of listeners. invoke() calls those present when it starts, in the order they were added;
// a listener removed during the call is not called after its removal; one added during the call
// waits for the next invoke().
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for removeListener (never 0).
    int addListener(Handler handler) {
        const int id = ++lastId_;
        entries_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void removeListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { entries_.clear(); }
    std::size_t listenerCount() const { return entries_.size(); }

    void invoke(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            const bool present =
                std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
            if (present && *e.handler) (*e.handler)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

// True when a tap on the node would reach it: alive, active in the hierarchy, and every
// CanvasGroup on it and its ancestors is interactable and blocks raycasts.
bool canReceiveInput(const GameObject& object);

// Removes the rich-text tags (<b>, <i>, <u>, <s>, <size=..>, <color=..>, <material=..>, <quad ..>
// and their closing forms) from a text; anything else in angle brackets stays ("a < b").
std::string stripRichText(std::string_view text);

// A label. The text is kept exactly as written, tags included; displayText() gives what a
// player would read.
class Text : public Component {
public:
    std::string text;
    int fontSize = 24;
    Color color = Color::white();

    std::string displayText() const { return stripRichText(text); }
    std::string_view typeName() const override { return "Text"; }
    std::unique_ptr<Component> clone() const override;
};

// The rich-text label widget (a separate kind: prefab-text filling passes over it).
class RichText : public Component {
public:
    std::string text;

    std::string displayText() const { return stripRichText(text); }
    std::string_view typeName() const override { return "UIRichText"; }
    std::unique_ptr<Component> clone() const override;
};

class Image : public Component {
public:
    std::string sprite;            // sprite asset name; "" none
    std::string material;          // material asset name; "" the default UI material
    std::string shader;            // shader given to the image's material; "" the material's own
    Color color = Color::white();  // tint
    float fillAmount = 1.0f;       // 0..1
    bool raycastTarget = true;

    std::string_view typeName() const override { return "Image"; }
    std::unique_ptr<Component> clone() const override;
};

class Button : public Component {
public:
    bool interactable = true;
    Signal<> onClick;

    // A player's tap: calls the listeners when interactable and canReceiveInput; returns whether
    // it did.
    bool click();
    std::string_view typeName() const override { return "Button"; }
    std::unique_ptr<Component> clone() const override;
};

class Toggle : public Component {
public:
    bool interactable = true;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; listeners run only when it changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    // A player's tap: flips the state (when interactable and canReceiveInput); returns whether it did.
    bool click();
    std::string_view typeName() const override { return "Toggle"; }
    std::unique_ptr<Component> clone() const override;

private:
    bool isOn_ = false;
};

class Slider : public Component {
public:
    bool interactable = true;
    bool wholeNumbers = false;  // values are rounded to integers
    Signal<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Clamps to [min, max] (rounds with wholeNumbers); listeners run only when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // A reversed or equal range is kept as given; the value is clamped again.
    void setRange(float minValue, float maxValue);
    std::string_view typeName() const override { return "Slider"; }
    std::unique_ptr<Component> clone() const override;

private:
    float clamp(float v) const;
    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
};

class InputField : public Component {
public:
    bool interactable = true;
    // Maximum number of characters (UTF-8 code points); 0 means no limit.
    int characterLimit = 0;
    // A field for a secret (prefab "contentType": "Password"): shown only as masking characters.
    bool password = false;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // What the field shows: the text, or one '*' a character for a password field.
    std::string displayText() const;
    // Sets the text, cut to characterLimit whole characters; listeners run only on a change.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    // The player finishes editing: onEndEdit with the current text.
    void submit();
    std::string_view typeName() const override { return "InputField"; }
    std::unique_ptr<Component> clone() const override;

private:
    std::string text_;
};

// A fading group: alpha over the subtree, and whether the subtree takes input.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    std::string_view typeName() const override { return "CanvasGroup"; }
    std::unique_ptr<Component> clone() const override;
};

// How the canvas fits the screen: the design resolution and how far width (0) or height (1)
// decides the scale.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{750.0f, 1334.0f};
    float matchWidthOrHeight = 0.0f;

    std::string_view typeName() const override { return "CanvasScaler"; }
    std::unique_ptr<Component> clone() const override;
};

// A state-machine animator. Headless: remembers what was asked to play.
class Animator : public Component {
public:
    std::string controller;  // controller asset name, informative
    std::string defaultState;

    void play(std::string state);
    // "" until something plays (defaultState is not auto-played).
    const std::string& currentState() const { return current_; }
    const std::vector<std::string>& played() const { return played_; }
    std::string_view typeName() const override { return "Animator"; }
    std::unique_ptr<Component> clone() const override;

private:
    std::string current_;
    std::vector<std::string> played_;
};

// The skeletal-animation widget. Headless: keeps its data, material and what each track plays.
class Skeleton : public Component {
public:
    struct Play {
        int track;
        std::string animation;
        bool loop;
        bool operator==(const Play&) const = default;
    };

    std::string skeletonData;  // skeleton data asset name; "" none
    std::string material;      // "" none
    std::string shader;
    std::string startAnimation;  // played on track 0 when the data is set up by a prefab
    bool startLoop = true;

    // Re-initialises with new data: earlier tracks are cleared.
    void setSkeletonData(std::string name);
    void setAnimation(int track, std::string animation, bool loop);
    void play(std::string animation, bool loop = true) { setAnimation(0, std::move(animation), loop); }
    void clearTracks() { tracks_.clear(); }
    // The animation on a track, "" when none.
    std::string animationOn(int track) const;
    bool loopingOn(int track) const;
    const std::vector<Play>& played() const { return played_; }
    std::string_view typeName() const override { return "Skeleton"; }
    std::unique_ptr<Component> clone() const override;

private:
    std::vector<Play> tracks_;  // current, one per track
    std::vector<Play> played_;  // every setAnimation, in order
};

class ParticleSystem : public Component {
public:
    std::string material;  // "" the default UI material
    std::string shader;
    bool playOnAwake = true;

    void play() {
        playing_ = true;
        ++playCount_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    std::string_view typeName() const override { return "ParticleSystem"; }
    std::unique_ptr<Component> clone() const override;

private:
    friend class ComponentTypes;
    bool playing_ = false;
    int playCount_ = 0;
};

// One audio source. play() starts the clip; the context's AudioSystem (Audio.h) advances it each
// frame and stops it when a one-shot clip has run its length (a looping one plays until stopped).
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;

    // Starts the clip from its beginning; nothing without a clip (or with an unloaded one).
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds left of a one-shot play; 0 when stopped.
    double timeLeft() const { return timeLeft_; }
    std::string_view typeName() const override { return "AudioSource"; }
    std::unique_ptr<Component> clone() const override;

private:
    friend class AudioSystem;
    bool playing_ = false;
    double timeLeft_ = 0.0;
};

// The host's scroll list and tab control keep their behaviour in the host layer. The engine only
// reads their prefab fields; the host derives from these classes and registers its own reader
// under the same JSON type (ComponentTypes::register_), so getComponent<engine::UIList>() finds
// either. A derived class overrides clone() too, or instantiated copies fall back to the plain
// engine class. docs/engine.md lists the fields.
class UIList : public Component {
public:
    std::string contentPath = "View/Content";              // under the list node: where cells go
    std::string templatePath = "View/Content/nodePrefab";  // under the list node: the cell template
    bool scrollable = true;  // whether the player can drag the list; its rows stay tappable either way

    std::string_view typeName() const override { return "UIList"; }
    std::unique_ptr<Component> clone() const override;
    // The template is a pattern, never a row: a prefab read hides it, so an empty list shows none.
    void hideTemplate() const;
    // The row in view (the scroll position), -1 none; the host list moves it.
    int viewRow() const { return viewRow_; }

    // A finger on the list's content. drag holds the content node at that local y (a pull past the
    // top is a y below the one it rests at); release lets go, and the content springs back to
    // where it stood before the drag. contentY is the content node's y (0 without one).
    void drag(float contentY);
    void release();
    bool dragging() const { return rest_.has_value(); }
    float contentY() const;
    // The content's y at the last let-go not yet taken, once; none when not let go since.
    std::optional<float> takeRelease();

protected:
    int viewRow_ = -1;

private:
    std::optional<float> rest_;      // the content's y before the finger took it
    std::optional<float> released_;  // where the finger let go
};

class UITabs : public Component {
public:
    // Paths of the tab nodes under the tabs node, in index order; empty: the direct children.
    std::vector<std::string> tabPaths;

    std::string_view typeName() const override { return "UITabs"; }
    std::unique_ptr<Component> clone() const override;
};

}  // namespace engine
