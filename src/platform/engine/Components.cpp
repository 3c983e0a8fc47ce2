/*
 * Gives the built-in components their behaviour: taps and edits change state and notify listeners,
 * play calls record what was asked for, and clone() makes detached copies. Button and Toggle taps
 * pass through canReceiveInput first, while direct setters skip that gate. Setters normalise the
 * incoming value, compare it with the stored one, store it and only then invoke the signal, so
 * listeners read the new state. The clones copy configuration and leave listeners and play history
 * behind. AudioSource is the one component that reaches outside its node, handing itself to the
 * current context's AudioSystem.
 */
#include "platform/engine/Components.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Context.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {

// Walks from the node up to the root, and one closed CanvasGroup anywhere on the way refuses the
// tap; an open group nearer the node can't override it. Alpha is not consulted, so a group faded
// to 0 still lets taps through.
bool canReceiveInput(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                if (!group->interactable || !group->blocksRaycasts) return false;
            }
        }
    }
    return true;
}

namespace {
// The tag names a rich-text label understands: the text styles (bold, italic, underline,
// strike-through, size, colour, material, inline image) and the styles the data draws titles and
// prices with (a colour gradient, an outline, an underline of a given colour).
constexpr std::array<std::string_view, 11> kRichTags = {
    "b", "i", "u", "s", "size", "color", "material", "quad", "gradient", "outline", "underline"};

// Length of a tag at text[pos] ('<'), or 0 when it is not one of kRichTags.
std::size_t tagLength(std::string_view text, std::size_t pos) {
    const std::size_t close = text.find('>', pos);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(pos + 1, close - pos - 1);
    // A closing form is matched by its bare name, so "</b>" is looked up as "b".
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < inner.size() && std::isalpha(static_cast<unsigned char>(inner[nameEnd]))) ++nameEnd;
    const std::string_view name = inner.substr(0, nameEnd);
    bool known = false;
    for (auto tag : kRichTags) {
        // Equal length is required first, which keeps the index into both names in range and stops
        // "bo" from matching "b". Only the text's side is lowered, so entries in kRichTags must be
        // lower case.
        if (name.size() == tag.size()) {
            bool same = true;
            for (std::size_t i = 0; i < tag.size(); ++i) {
                if (std::tolower(static_cast<unsigned char>(name[i])) != tag[i]) same = false;
            }
            known = known || same;
        }
    }
    if (!known) return 0;
    // After the name: end, "=value" or " attributes" (quad).
    if (nameEnd < inner.size() && inner[nameEnd] != '=' && inner[nameEnd] != ' ') return 0;
    // A second '<' means the '>' belongs to a later tag. In "<color=<b>" the first '<' stays as
    // text, and "<b>" is then recognised on its own.
    if (inner.find('<') != std::string_view::npos) return 0;
    // Counts both brackets: "<color=#fff>" at 0 closes at 11 and gives 12.
    return close - pos + 1;
}
}  // namespace

std::string stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // No tag starts after the last '>': without this a text of many '<' and no '>' (a log line
    // holding outside bytes) would be searched to its end from each of them.
    const std::size_t lastClose = text.rfind('>');
    // Example: in "<b>5</b> < 6" the last '>' is at 7, so the '<' at 9 is copied without a search
    // and the result is "5 < 6".
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<' && lastClose != std::string_view::npos && i < lastClose) {
            if (const std::size_t n = tagLength(text, i)) {
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// ---- clones: data fields only, no listeners

std::unique_ptr<Component> Text::clone() const {
    auto c = std::make_unique<Text>();
    c->text = text;
    c->fontSize = fontSize;
    c->color = color;
    return c;
}

std::unique_ptr<Component> RichText::clone() const {
    auto c = std::make_unique<RichText>();
    c->text = text;
    return c;
}

std::unique_ptr<Component> Image::clone() const {
    auto c = std::make_unique<Image>();
    c->sprite = sprite;
    c->material = material;
    c->shader = shader;
    c->color = color;
    c->fillAmount = fillAmount;
    c->raycastTarget = raycastTarget;
    return c;
}

bool Button::click() {
    if (!interactable || !canReceiveInput(gameObject())) return false;
    onClick.invoke();
    return true;
}

std::unique_ptr<Component> Button::clone() const {
    auto c = std::make_unique<Button>();
    c->interactable = interactable;
    return c;
}

void Toggle::setIsOn(bool on) {
    // Also ends recursion: a listener that sets the same state again returns here.
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.invoke(on);
}

bool Toggle::click() {
    if (!interactable || !canReceiveInput(gameObject())) return false;
    setIsOn(!isOn_);
    return true;
}

std::unique_ptr<Component> Toggle::clone() const {
    auto c = std::make_unique<Toggle>();
    c->interactable = interactable;
    c->isOn_ = isOn_;
    return c;
}

float Slider::clamp(float v) const {
    // NaN would pass through std::clamp, and since it never equals itself setValue would notify on
    // each call; it becomes min_ instead.
    if (std::isnan(v)) v = min_;
    // setRange may store a reversed pair, but std::clamp requires lo <= hi, so the bounds are
    // ordered here.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValue(float v) {
    v = clamp(v);
    // Compared after clamping: at value 1 in the range 0..1, setValue(5) becomes 1 and notifies
    // nobody.
    if (v == value_) return;
    value_ = v;
    onValueChanged.invoke(v);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamp(v);
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    // The value may move here without onValueChanged being invoked.
    value_ = clamp(value_);
}

std::unique_ptr<Component> Slider::clone() const {
    auto c = std::make_unique<Slider>();
    c->interactable = interactable;
    c->wholeNumbers = wholeNumbers;
    c->min_ = min_;
    c->max_ = max_;
    c->value_ = value_;
    return c;
}

namespace {
// The first `limit` UTF-8 characters of text (a broken sequence counts its bytes as characters).
std::string cutCharacters(std::string text, int limit) {
    if (limit <= 0) return text;
    std::size_t pos = 0;
    int count = 0;
    while (pos < text.size() && count < limit) {
        const auto b = static_cast<unsigned char>(text[pos]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 0x6, so two bytes. With limit 2,
        // "aé€" advances 1 and then 2 bytes, and is cut at byte 3.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // Keeps pos within the text, so the resize below can only shorten it.
        if (pos + len > text.size()) len = 1;
        pos += len;
        ++count;
    }
    text.resize(pos);
    return text;
}
}  // namespace

void InputField::setText(std::string text) {
    text = cutCharacters(std::move(text), characterLimit);
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = cutCharacters(std::move(text), characterLimit);
}

std::string InputField::displayText() const {
    if (!password) return text_;
    std::string masked;
    // Continuation bytes (10xxxxxx) are skipped, so a two-byte "é" shows one '*'.
    for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) masked += '*';
    return masked;
}

void InputField::submit() {
    // Listeners receive a reference; the copy keeps it on the submitted text even if one of them
    // calls setText.
    const std::string copy = text_;
    onEndEdit.invoke(copy);
}

std::unique_ptr<Component> InputField::clone() const {
    auto c = std::make_unique<InputField>();
    c->interactable = interactable;
    c->characterLimit = characterLimit;
    c->password = password;
    c->text_ = text_;
    return c;
}

std::unique_ptr<Component> CanvasGroup::clone() const {
    auto c = std::make_unique<CanvasGroup>();
    c->alpha = alpha;
    c->interactable = interactable;
    c->blocksRaycasts = blocksRaycasts;
    return c;
}

std::unique_ptr<Component> CanvasScaler::clone() const {
    auto c = std::make_unique<CanvasScaler>();
    c->referenceResolution = referenceResolution;
    c->matchWidthOrHeight = matchWidthOrHeight;
    return c;
}

void Animator::play(std::string state) {
    // Copied here because the next line moves the string away. Repeating a state adds another
    // history entry.
    current_ = state;
    played_.push_back(std::move(state));
}

std::unique_ptr<Component> Animator::clone() const {
    auto c = std::make_unique<Animator>();
    c->controller = controller;
    c->defaultState = defaultState;
    return c;
}

void Skeleton::setSkeletonData(std::string name) {
    skeletonData = std::move(name);
    tracks_.clear();
}

void Skeleton::setAnimation(int track, std::string animation, bool loop) {
    Play p{track, std::move(animation), loop};
    // The history takes its copy before p is moved into the track list.
    played_.push_back(p);
    for (auto& t : tracks_) {
        // Replacing in place keeps one entry per track, which lets animationOn and loopingOn stop
        // at the first match.
        if (t.track == track) {
            t = std::move(p);
            return;
        }
    }
    tracks_.push_back(std::move(p));
}

std::string Skeleton::animationOn(int track) const {
    for (const auto& t : tracks_) {
        if (t.track == track) return t.animation;
    }
    return {};
}

bool Skeleton::loopingOn(int track) const {
    for (const auto& t : tracks_) {
        if (t.track == track) return t.loop;
    }
    return false;
}

std::unique_ptr<Component> Skeleton::clone() const {
    auto c = std::make_unique<Skeleton>();
    c->skeletonData = skeletonData;
    c->material = material;
    c->shader = shader;
    c->startAnimation = startAnimation;
    c->startLoop = startLoop;
    // A fresh copy starts as the prefab does: with its start animation on track 0.
    if (!startAnimation.empty()) c->tracks_.push_back({0, startAnimation, startLoop});
    return c;
}

std::unique_ptr<Component> ParticleSystem::clone() const {
    auto c = std::make_unique<ParticleSystem>();
    c->material = material;
    c->shader = shader;
    c->playOnAwake = playOnAwake;
    // Follows the prefab setting, not whether the source is playing now; the copy's play count
    // stays 0.
    c->playing_ = playOnAwake;
    return c;
}

void AudioSource::play() {
    // Returns before touching any state, so a play already under way is left as it was.
    if (!clip || clip->unloaded()) return;
    playing_ = true;
    timeLeft_ = clip->length;
    Context::current().get<AudioSystem>().track(*this);
}

void AudioSource::stop() {
    playing_ = false;
    timeLeft_ = 0.0;
}

std::unique_ptr<Component> AudioSource::clone() const {
    auto c = std::make_unique<AudioSource>();
    c->clip = clip;
    c->loop = loop;
    c->volume = volume;
    c->mute = mute;
    return c;
}

// The scroll row and any drag in progress are not copied, so the copy starts at rest.
std::unique_ptr<Component> UIList::clone() const {
    auto c = std::make_unique<UIList>();
    c->contentPath = contentPath;
    c->templatePath = templatePath;
    c->scrollable = scrollable;
    return c;
}

void UIList::drag(float contentY) {
    GameObject* content = gameObject().find(contentPath);
    if (!content) return;
    Vec3 p = content->position();
    // Only the first drag records the rest position. From y 0, drag(-40) then drag(-60) keeps 0;
    // release() then reports -60 and puts the content back at 0.
    if (!rest_) rest_ = p.y;
    p.y = contentY;
    content->setPosition(p);
}

void UIList::release() {
    if (!rest_) return;
    // Must be read before the content is moved back, or the let-go position would be lost.
    released_ = contentY();
    if (GameObject* content = gameObject().find(contentPath)) {
        Vec3 p = content->position();
        p.y = *rest_;
        content->setPosition(p);
    }
    rest_.reset();
}

float UIList::contentY() const {
    const GameObject* content = gameObject().find(contentPath);
    return content ? content->position().y : 0.0f;
}

std::optional<float> UIList::takeRelease() {
    // Reading also clears the value, so one release is reported once.
    return std::exchange(released_, std::nullopt);
}

void UIList::hideTemplate() const {
    if (GameObject* pattern = gameObject().find(templatePath)) pattern->setActive(false);
}

std::unique_ptr<Component> UITabs::clone() const {
    auto c = std::make_unique<UITabs>();
    c->tabPaths = tabPaths;
    return c;
}

}  // namespace engine
