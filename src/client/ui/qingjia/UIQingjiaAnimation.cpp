// The two timed message panels of the in-laws window: a started study tour, and an accepted care
// (also the replayed outcomes of the player's tours), which floats the attribute gain up.

#include "client/common/gameTools.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/qingjia/UIQingjia.h"
#include "platform/engine/Components.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::show;

namespace {

// Plays a message panel as one tween sequence built in onOpen: fade in, the optional gain rise, a
// wait, fade out, then finish. A click replaces what is left of it with a short fade-out that ends
// in the same finish. busy_ decides when a click counts: it is set during the fades and clear
// between them. Steps that touch the panel lock a weak pointer first, since the window can go
// while they run.
constexpr double kFade = 1.0;
constexpr double kRise = 1.0;
constexpr float kGainFrom = -360.0f;
constexpr float kGainTo = -200.0f;

}  // namespace

UIQingjiaAnimation::UIQingjiaAnimation(UIBase& parent, engine::GameObject* root, bool withGain)
    : UIBanquetWindow(parent, root, false), withGain_(withGain) {}

void UIQingjiaAnimation::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("btnContent", [](UIBanquetWindow& p) { static_cast<UIQingjiaAnimation&>(p).onClick(); });
    if (withGain_) show(*this, "btnContent/txtGain", false);
}

// A panel without a CanvasGroup counts as fully opaque, and setOpacity leaves it alone.
float UIQingjiaAnimation::opacity() const {
    engine::GameObject* node = root.get();
    const auto* group = node ? node->getComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : 1.0f;
}

void UIQingjiaAnimation::setOpacity(float a) {
    engine::GameObject* node = root.get();
    if (auto* group = node ? node->getComponent<engine::CanvasGroup>() : nullptr) group->alpha = a;
}

// Kills the sequence without reaching finish, so the panel is not closed here and onHide_ is not
// called.
void UIQingjiaAnimation::stop() {
    if (running_) engine::tweens->kill(running_);
    running_ = {};
}

void UIQingjiaAnimation::onOpen(const OpenArgs& args) {
    stop();
    // A missing argument or one of another type becomes null and falls back to an empty text, no
    // callback or a gain of 0. The types must match exactly: a char pointer is not taken as the
    // text.
    auto arg = [&args](std::size_t k) -> const std::any* { return k < args.size() ? &args[k] : nullptr; };
    const auto* text = arg(0) ? std::any_cast<std::string>(arg(0)) : nullptr;
    const auto* onShowArg = arg(1) ? std::any_cast<std::function<void()>>(arg(1)) : nullptr;
    const auto* onHideArg = arg(2) ? std::any_cast<std::function<void()>>(arg(2)) : nullptr;
    const auto* gain = arg(3) ? std::any_cast<std::int64_t>(arg(3)) : nullptr;
    std::function<void()> onShow = onShowArg ? *onShowArg : std::function<void()>{};
    onHide_ = onHideArg ? *onHideArg : std::function<void()>{};
    endedByClick_ = false;
    busy_ = true;
    setOpacity(0);
    // A click during the rise left the gain text where it stopped: it comes again only after
    // the next fade-in.
    if (withGain_) show(*this, "btnContent/txtGain", false);
    put(*this, "btnContent/txt", text ? *text : std::string());
    engine::GameObject* node = root.get();
    if (!node) return;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UIQingjiaAnimation>(weak.lock()); };
    engine::Sequence seq = engine::tweens->sequence();
    seq.target(*node);
    seq.value(0.0f, 1.0f, kFade, [self](float a) {
        if (auto s = self()) s->setOpacity(a);
    });
    seq.call([self, onShow] {
        // Runs before the panel is locked: if onShow closes the window, the lock below finds
        // nothing and busy_ is not touched.
        if (onShow) onShow();
        if (auto s = self()) s->busy_ = false;
    });
    if (withGain_) {
        put(*this, "btnContent/txtGain", lang(30846, gain ? *gain : 0));
        engine::GameObject* gainNode = getObj("btnContent/txtGain");
        engine::GameObjectRef gainRef = gainNode ? gainNode->ref() : engine::GameObjectRef();
        seq.call([gainRef] {
            if (engine::GameObject* g = gainRef.get()) {
                // Shown and placed at the start height in one step, so it does not flash at the
                // place where the last rise ended.
                g->setActive(true);
                g->setPosition({0, kGainFrom, 0});
            }
        });
        seq.value(kGainFrom, kGainTo, kRise, [gainRef](float y) {
            if (engine::GameObject* g = gainRef.get()) g->setPosition({0, y, 0});
        });
        seq.call([gainRef] {
            if (engine::GameObject* g = gainRef.get()) g->setActive(false);
        });
    }
    // Keeps both kinds at 5 s: 1 fade + 1 rise + 2 wait + 1 fade with a gain, 1 + 3 + 1 without.
    seq.delay(withGain_ ? 2.0 : 3.0);
    seq.call([self] {
        // Clicks are refused again from here, so one cannot start a second fade-out over this one.
        if (auto s = self(); s && !s->endedByClick_) s->busy_ = true;
    });
    seq.value(1.0f, 0.0f, kFade, [self](float a) {
        if (auto s = self()) s->setOpacity(a);
    });
    seq.call([self] {
        if (auto s = self(); s && !s->endedByClick_) s->finish();
    });
    running_ = seq.play();
}

void UIQingjiaAnimation::onClick() {
    // Setting busy_ right after this check makes a second click during the fade-out do nothing.
    if (busy_ || !isOpen) return;
    busy_ = true;
    stop();
    endedByClick_ = true;
    engine::GameObject* node = root.get();
    if (!node) return;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UIQingjiaAnimation>(weak.lock()); };
    running_ = engine::tweens->sequence()
                   .target(*node)
                   .value(1.0f, 0.0f, kFade,
                          [self](float a) {
                              if (auto s = self()) s->setOpacity(a);
                          })
                   .call([self] {
                       if (auto s = self()) s->finish();
                   })
                   .play();
}

void UIQingjiaAnimation::finish() {
    // The order matters, because onHide may call onOpen again, which stores a new sequence and a
    // new onHide_. Clearing either member after that call would lose them, and closing after it
    // would hide the reopened panel.
    running_ = {};
    std::function<void()> onHide = std::move(onHide_);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    onHide_ = {};
    close();
    // onHide may open this panel again (the replay's next outcome): it then stays shown.
    if (onHide) onHide();
}

}  // namespace game
