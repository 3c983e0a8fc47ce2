/*
 * Turns the JSON object of a prefab component into an engine component. ComponentTypes maps a type
 * name to a reader; the reader makes the component and asks a FieldReader for one field after
 * another, mostly passing the component's own members as outputs, so their defaults stay when a
 * field is absent. The FieldReader meanwhile records the keys asked for and the first type error.
 * Its ok(), error() and unknownFields() therefore tell the whole story only after the reader has
 * run.
 */
#include "platform/engine/ComponentTypes.h"

#include "platform/engine/Components.h"

#include <algorithm>
#include <cstdint>

namespace engine {

// ---- JsonValue

const JsonValue* JsonValue::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    // Searched from the end so that the last of several equal keys wins: {"a": 1, "a": 2} gives 2.
    // keys and items run in parallel, so one index serves both.
    for (std::size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) return &items[i];
    }
    return nullptr;
}

namespace {
// Converted from the type the number was read as (a 64-bit count straight to a float, not by way
// of a double), as the JSON library converts it.
template <class T>
T numberAs(const JsonValue& v) {
    switch (v.kind) {
        case JsonValue::Kind::Integer:
            return static_cast<T>(v.integer);
        case JsonValue::Kind::Unsigned:
            return static_cast<T>(v.unsignedInteger);
        case JsonValue::Kind::Float:
            return static_cast<T>(v.floating);
        default:
            // Whatever is not a number converts to 0, so callers that must tell the two apart
            // check isNumber() first.
            return T{};
    }
}
}  // namespace

double JsonValue::toDouble() const {
    return numberAs<double>(*this);
}

float JsonValue::toFloat() const {
    return numberAs<float>(*this);
}

// ---- FieldReader

FieldReader::FieldReader(const JsonValue& object) : object_(object) {
    // The type key is what picks the reader, so no reader asks for it; marking it here keeps it
    // out of unknownFields().
    asked_.insert("type");
}

// Each typed getter goes through here, which is how a key becomes known. An explicit null counts
// as absent: the output keeps its value and no error is set, yet the key is still marked as asked
// for.
const JsonValue* FieldReader::field(const char* key) {
    asked_.insert(key);
    const JsonValue* f = object_.find(key);
    if (!f || f->kind == JsonValue::Kind::Null) return nullptr;
    return f;
}

void FieldReader::fail(const char* key, const char* expected) {
    // The first error is kept and later ones are dropped. Reading goes on after a failure, so the
    // remaining fields are still marked as known.
    if (error_.empty()) error_ = std::string("field \"") + key + "\" must be " + expected;
}

void FieldReader::text(const char* key, std::string& out) {
    if (const JsonValue* f = field(key)) {
        if (f->isText()) {
            out = f->text;
        } else {
            fail(key, "a text");
        }
    }
}

void FieldReader::number(const char* key, float& out) {
    // Starting from the current value is what preserves it when the field is absent or of the
    // wrong type, as a float survives the trip through a double unchanged.
    double d = out;
    number(key, d);
    out = static_cast<float>(d);
}

void FieldReader::number(const char* key, double& out) {
    if (const JsonValue* f = field(key)) {
        if (f->isNumber()) {
            out = f->toDouble();
        } else {
            fail(key, "a number");
        }
    }
}

void FieldReader::integer(const char* key, int& out) {
    if (const JsonValue* f = field(key)) {
        // A number past the signed 64-bit range is taken by its bit pattern, as the JSON library
        // converts it.
        const long long value = f->kind == JsonValue::Kind::Unsigned
                                    ? static_cast<long long>(f->unsignedInteger)
                                    : static_cast<long long>(f->integer);
        // For a text or a fraction the value above means nothing, and isInteger() rejects it here;
        // 3.0 read as a float is refused too. 3000000000 is an integer but lies past the 32-bit
        // range, so it fails as well.
        if (f->isInteger() && value >= INT32_MIN && value <= INT32_MAX) {
            out = static_cast<int>(value);
        } else {
            fail(key, "an integer");
        }
    }
}

void FieldReader::flag(const char* key, bool& out) {
    if (const JsonValue* f = field(key)) {
        if (f->kind == JsonValue::Kind::Boolean) {
            out = f->boolean;
        } else {
            fail(key, "true or false");
        }
    }
}

namespace {
// Writes to out only after the count and every element have passed, so a failed call changes
// nothing. out must have room for maxCount floats; entries past the end of a shorter list keep
// what the caller put there.
bool numbers(const JsonValue& f, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!f.isArray() || f.items.size() < minCount || f.items.size() > maxCount) return false;
    for (const auto& v : f.items) {
        if (!v.isNumber()) return false;
    }
    for (std::size_t i = 0; i < f.items.size(); ++i) out[i] = f.items[i].toFloat();
    return true;
}
}  // namespace

void FieldReader::color(const char* key, Color& out) {
    if (const JsonValue* f = field(key)) {
        // Alpha starts at 1, not at the current alpha, so a list of three gives an opaque colour:
        // [1, 0, 0] becomes (1, 0, 0, 1).
        float v[4] = {out.r, out.g, out.b, 1.0f};
        if (numbers(*f, 3, 4, v)) {
            out = Color{v[0], v[1], v[2], v[3]};
        } else {
            fail(key, "a list of 3 or 4 numbers");
        }
    }
}

void FieldReader::vec2(const char* key, Vec2& out) {
    if (const JsonValue* f = field(key)) {
        float v[2] = {0, 0};
        if (numbers(*f, 2, 2, v)) {
            out = Vec2{v[0], v[1]};
        } else {
            fail(key, "a list of 2 numbers");
        }
    }
}

void FieldReader::vec3(const char* key, Vec3& out) {
    if (const JsonValue* f = field(key)) {
        // z starts from the current value, so a list of two keeps the depth: [5, 6] read over z =
        // 2 gives (5, 6, 2).
        float v[3] = {0, 0, out.z};
        if (numbers(*f, 2, 3, v)) {
            out = Vec3{v[0], v[1], v[2]};
        } else {
            fail(key, "a list of 2 or 3 numbers");
        }
    }
}

void FieldReader::texts(const char* key, std::vector<std::string>& out) {
    if (const JsonValue* f = field(key)) {
        bool good = f->isArray();
        if (good) {
            // The whole list is checked before out is cleared, so one wrong element leaves the old
            // texts in place. An empty list passes and empties out.
            for (const auto& v : f->items) good = good && v.isText();
        }
        if (good) {
            out.clear();
            for (const auto& v : f->items) out.push_back(v.text);
        } else {
            fail(key, "a list of texts");
        }
    }
}

void FieldReader::skip(const char* key) {
    asked_.insert(key);
}

// Sorted and each once, as a JSON document lists its keys.
std::vector<std::string> FieldReader::unknownFields() const {
    std::vector<std::string> out;
    if (!object_.isObject()) return out;
    for (const std::string& key : object_.keys) {
        if (!asked_.contains(key)) out.push_back(key);
    }
    std::sort(out.begin(), out.end());
    // unique() removes only neighbouring duplicates, so it relies on the sort above.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// ---- built-in readers

namespace {
// Readers registered by other layers at static initialisation; read-only once main() runs.
std::vector<std::pair<std::string, ComponentTypes::Reader>>& defaultReaders() {
    // Built on the first call, so static initialisers in other source files can register in
    // whatever order they run.
    static std::vector<std::pair<std::string, ComponentTypes::Reader>> readers;
    return readers;
}
}  // namespace

// Registers the built-in readers first and the defaults of other layers last. The strings given
// here are the names and keys that prefab files use, so changing one changes the file format.
ComponentTypes::ComponentTypes() {
    register_("Text", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Text>();
        r.text("text", c->text);
        r.integer("fontSize", c->fontSize);
        r.color("color", c->color);
        return c;
    });
    register_("UIRichText", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<RichText>();
        r.text("text", c->text);
        return c;
    });
    register_("Image", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Image>();
        r.text("sprite", c->sprite);
        r.text("material", c->material);
        r.text("shader", c->shader);
        r.color("color", c->color);
        r.number("fillAmount", c->fillAmount);
        r.flag("raycastTarget", c->raycastTarget);
        return c;
    });
    register_("Button", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Button>();
        r.flag("interactable", c->interactable);
        return c;
    });
    register_("Toggle", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Toggle>();
        // An absent isOn gives false, since the local and not the component supplies the default.
        bool on = false;
        r.flag("isOn", on);
        r.flag("interactable", c->interactable);
        c->setIsOnWithoutNotify(on);
        return c;
    });
    register_("Slider", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Slider>();
        float lo = 0.0f, hi = 1.0f, v = 0.0f;
        r.number("minValue", lo);
        r.number("maxValue", hi);
        r.number("value", v);
        r.flag("wholeNumbers", c->wholeNumbers);
        r.flag("interactable", c->interactable);
        // The range and wholeNumbers are in place before the value, so the value setter runs
        // against the final limits. With no fields given, the slider gets 0 to 1 and the value 0.
        c->setRange(lo, hi);
        c->setValueWithoutNotify(v);
        return c;
    });
    register_("InputField", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<InputField>();
        std::string text;
        r.text("text", text);
        r.integer("characterLimit", c->characterLimit);
        r.flag("interactable", c->interactable);
        std::string contentType;
        r.text("contentType", contentType);
        // Only the exact text "Password" turns this on; another content type, or none, gives false
        // without an error.
        c->password = contentType == "Password";
        // Set last, so that characterLimit and password already hold their read values when the
        // setter runs.
        c->setTextWithoutNotify(std::move(text));
        return c;
    });
    register_("CanvasGroup", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<CanvasGroup>();
        r.number("alpha", c->alpha);
        r.flag("interactable", c->interactable);
        r.flag("blocksRaycasts", c->blocksRaycasts);
        return c;
    });
    register_("CanvasScaler", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<CanvasScaler>();
        r.vec2("referenceResolution", c->referenceResolution);
        r.number("matchWidthOrHeight", c->matchWidthOrHeight);
        return c;
    });
    register_("Animator", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Animator>();
        r.text("controller", c->controller);
        r.text("defaultState", c->defaultState);
        return c;
    });
    register_("Skeleton", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<Skeleton>();
        r.text("skeletonData", c->skeletonData);
        r.text("material", c->material);
        r.text("shader", c->shader);
        // The keys "animation" and "loop" fill the start values; nothing is played here.
        r.text("animation", c->startAnimation);
        r.flag("loop", c->startLoop);
        return c;
    });
    register_("ParticleSystem", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<ParticleSystem>();
        r.text("material", c->material);
        r.text("shader", c->shader);
        r.flag("playOnAwake", c->playOnAwake);
        return c;
    });
    register_("AudioSource", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<AudioSource>();
        r.flag("loop", c->loop);
        r.number("volume", c->volume);
        r.flag("mute", c->mute);
        return c;
    });
    register_("UIList", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<UIList>();
        // Both paths are kept as plain texts; no object is looked up at this point.
        r.text("content", c->contentPath);
        r.text("template", c->templatePath);
        r.flag("scrollable", c->scrollable);
        return c;
    });
    register_("UITabs", [](FieldReader& r) -> std::unique_ptr<Component> {
        auto c = std::make_unique<UITabs>();
        r.texts("tabs", c->tabPaths);
        return c;
    });
    // Runs after the built-ins so that a default of the same type name replaces them, and in
    // registration order, so the later of two defaults wins. The readers are copied because every
    // table made afterwards needs them again.
    for (const auto& [type, reader] : defaultReaders()) readers_[type] = reader;
}

void ComponentTypes::registerDefault(std::string type, Reader reader) {
    defaultReaders().emplace_back(std::move(type), std::move(reader));
}

void ComponentTypes::register_(std::string type, Reader reader) {
    readers_[std::move(type)] = std::move(reader);
}

// The pointer stays valid as long as the table does, since map entries do not move when others are
// added. Registering the same type again swaps the reader behind it.
const ComponentTypes::Reader* ComponentTypes::find(std::string_view type) const {
    auto it = readers_.find(type);
    return it == readers_.end() ? nullptr : &it->second;
}

// Sorted by name, as the map keeps its keys in order.
std::vector<std::string> ComponentTypes::names() const {
    std::vector<std::string> out;
    for (const auto& [name, reader] : readers_) out.push_back(name);
    return out;
}

}  // namespace engine
