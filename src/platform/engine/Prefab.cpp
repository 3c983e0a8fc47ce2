/*
 * Turns prefab JSON into a detached tree of game objects and wraps it as an asset that can be
 * copied into a scene. loadPrefabFile reads the bytes and hands them to parsePrefab, which works
 * in two passes: TreeBuilder collects the parser's events into a JsonValue tree, then readNode
 * walks that tree and builds one object per node. The first error ends the walk and comes back up
 * as a null pointer plus one message, which parsePrefab logs. Component readers and the file
 * counter come from the current Context, so it must be set up before a load.
 */
#include "platform/engine/Prefab.h"

#include "platform/engine/Bundles.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Builds the JsonValue tree from the parser's events (nlohmann's SAX interface). Containers
// nested deeper than anything the reader looks at keep only their kind: a node 64 deep is already
// an error, and a deeply nested field value is only ever "not a list of numbers".
class TreeBuilder {
public:
    // After a failed parse this holds whatever was read up to the error, so use it only when
    // sax_parse returned true.
    JsonValue root;

    // The value handlers return true so that the parser goes on, even when add() gives nullptr
    // because the value sits inside a dropped container.
    bool null() {
        add();
        return true;
    }
    bool boolean(bool value) {
        if (JsonValue* v = add(JsonValue::Kind::Boolean)) v->boolean = value;
        return true;
    }
    bool number_integer(std::int64_t value) {
        if (JsonValue* v = add(JsonValue::Kind::Integer)) v->integer = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value) {
        if (JsonValue* v = add(JsonValue::Kind::Unsigned)) v->unsignedInteger = value;
        return true;
    }
    bool number_float(double value, const std::string&) {
        if (JsonValue* v = add(JsonValue::Kind::Float)) v->floating = value;
        return true;
    }
    bool string(std::string& value) {
        if (JsonValue* v = add(JsonValue::Kind::Text)) v->text = value;
        return true;
    }
    bool binary(nlohmann::json::binary_t&) { return true; }  // JSON text has none
    bool start_object(std::size_t) {
        open(JsonValue::Kind::Object);
        return true;
    }
    // The name waits in key_ until add() pairs it with the value that follows. Names inside
    // dropped containers are ignored because no value is stored there.
    bool key(std::string& name) {
        if (skipped_ == 0) key_ = name;
        return true;
    }
    bool end_object() {
        close();
        return true;
    }
    bool start_array(std::size_t) {
        open(JsonValue::Kind::Array);
        return true;
    }
    bool end_array() {
        close();
        return true;
    }
    // Returning false ends the parse and makes sax_parse return false, so bad text is reported
    // without an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    // A node takes two levels (its object and its "children" list), so the deepest node read
    // (64 down) and its components' fields lie within 140.
    static constexpr std::size_t kKeptDepth = 160;

    // The next value in the open container (or the root); nullptr inside a dropped one.
    JsonValue* add(JsonValue::Kind kind = JsonValue::Kind::Null) {
        if (skipped_ > 0) return nullptr;
        JsonValue* v = &root;
        if (!open_.empty()) {
            JsonValue& parent = *open_.back();
            // In an object, keys and items grow together, so keys[i] names items[i]; a repeated
            // name gets a second entry. An array gets no keys.
            if (parent.isObject()) parent.keys.push_back(key_);
            v = &parent.items.emplace_back();
        }
        v->kind = kind;
        return v;
    }
    void open(JsonValue::Kind kind) {
        JsonValue* v = add(kind);
        // With 160 containers open, the next one is still recorded by add(), but as an empty
        // container of its kind; it and the containers inside it are only counted. Both cases
        // raise skipped_, so close() can match each end event to its start.
        if (!v || open_.size() >= kKeptDepth) {
            ++skipped_;
        } else {
            open_.push_back(v);  // its parent grows only once it is closed
        }
    }
    void close() {
        // Dropped containers are the innermost ones and close first, so open_ is popped only once
        // the count is back at 0.
        if (skipped_ > 0) {
            --skipped_;
        } else {
            open_.pop_back();
        }
    }

    // The kept containers now open, outermost first; add() appends to the last one.
    std::vector<JsonValue*> open_;
    std::size_t skipped_ = 0;  // containers open below the kept depth
    // One name is enough for any nesting: a nested object is added under its own name before the
    // names inside it arrive.
    std::string key_;
};

// Reads one node and its subtree; on failure sets error to "<node path>: <what>".
std::shared_ptr<GameObject> readNode(const JsonValue& node, const std::string& parentPath, int index,
                                     const std::string& sourceName, std::string& error) {
    const std::string here = parentPath.empty() ? "" : parentPath + "/";
    // Deeper trees than any window has are a broken file, not a reason to exhaust the stack.
    constexpr int kMaxDepth = 64;
    // Names cannot contain '/', so the slashes in parentPath give the depth: the root and its
    // children see 0, and a node 65 levels below the root sees 64 and is refused before its own
    // children are read.
    if (std::count(parentPath.begin(), parentPath.end(), '/') >= kMaxDepth) {
        error = here + "#" + std::to_string(index) + ": nodes nested more than 64 deep";
        return nullptr;
    }
    // Until a valid name is known, errors identify the node by its position, as in "panel/#2" for
    // the third child of panel.
    if (!node.isObject()) {
        error = here + "#" + std::to_string(index) + ": a node must be an object";
        return nullptr;
    }
    const JsonValue* nameValue = node.find("name");
    if (!nameValue || !nameValue->isText() || nameValue->text.empty()) {
        error = here + "#" + std::to_string(index) + ": a node needs a non-empty \"name\" text";
        return nullptr;
    }
    const std::string name = nameValue->text;
    if (name.find('/') != std::string::npos) {
        error = here + name + ": a node name cannot contain '/'";
        return nullptr;
    }
    const std::string path = here + name;
    auto object = GameObject::createDetached(name);

    FieldReader r(node);
    // These three are read outside r, so they are skipped here to keep them out of the
    // unknown-field warnings below.
    r.skip("name");
    r.skip("components");
    r.skip("children");
    // Starting values for fields the node leaves out: active, at the origin, scale 1, unrotated,
    // size 0 by 0.
    bool active = true;
    Vec3 position{}, scale = Vec3::one(), rotation{};
    Vec2 size{};
    r.flag("active", active);
    r.vec3("position", position);
    r.vec3("scale", scale);
    r.vec3("rotation", rotation);
    r.vec2("size", size);
    if (!r.ok()) {
        error = path + ": " + r.error();
        return nullptr;
    }
    for (const auto& unknown : r.unknownFields()) {
        logWarning("prefab " + sourceName + ": " + path + ": unknown field \"" + unknown + "\" ignored");
    }
    object->setActive(active);
    object->setPosition(position);
    object->setScale(scale);
    object->setRotation(rotation);
    object->setSize(size);

    if (const JsonValue* list = node.find("components")) {
        if (!list->isArray()) {
            error = path + ": \"components\" must be a list";
            return nullptr;
        }
        const ComponentTypes& types = Context::current().get<ComponentTypes>();
        for (const JsonValue& c : list->items) {
            const JsonValue* typeValue = c.find("type");
            if (!c.isObject() || !typeValue || !typeValue->isText()) {
                error = path + ": a component must be an object with a \"type\" text";
                return nullptr;
            }
            const std::string type = typeValue->text;
            const ComponentTypes::Reader* reader = types.find(type);
            if (!reader) {
                error = path + ": unknown component type \"" + type + "\"";
                return nullptr;
            }
            FieldReader fields(c);
            std::unique_ptr<Component> component = (*reader)(fields);
            // A reader can fail in two ways: through fields, which carries a message, or by
            // returning null without one, which is reported as "cannot be read".
            if (!fields.ok() || !component) {
                error = path + ": " + type + ": " + (fields.ok() ? "cannot be read" : fields.error());
                return nullptr;
            }
            for (const auto& unknown : fields.unknownFields()) {
                logWarning("prefab " + sourceName + ": " + path + ": " + type + ": unknown field \"" +
                           unknown + "\" ignored");
            }
            object->addComponent(std::move(component));
        }
    }
    if (const JsonValue* list = node.find("children")) {
        if (!list->isArray()) {
            error = path + ": \"children\" must be a list";
            return nullptr;
        }
        int i = 0;
        for (const JsonValue& c : list->items) {
            // The child is built with its whole subtree before it is attached. One bad child fails
            // the entire prefab: error is already set at the lowest level and null is passed
            // straight up.
            auto child = readNode(c, path, i++, sourceName, error);
            if (!child) return nullptr;
            child->setParent(object.get());
        }
    }
    return object;
}

// Runs on the finished tree, because a node's components are read before its children exist and
// the template lies below the list. It goes on below a list too, so nested lists are covered.
void hideListTemplates(const GameObject& node) {
    if (const auto* list = node.getComponent<UIList>()) list->hideTemplate();
    for (const auto& child : node.children()) hideListTemplates(*child);
}

}  // namespace

std::shared_ptr<Prefab> parsePrefab(std::string_view text, const std::string& sourceName, std::string name,
                                    std::string bundleName) {
    TreeBuilder doc;
    // Empty text is invalid, and so is anything but whitespace after the first complete JSON
    // value.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &doc)) {
        logError("prefab " + sourceName + ": not valid JSON");
        return nullptr;
    }
    std::string error;
    // The empty parent path marks the root, so the paths in errors start with the root's own name.
    auto root = readNode(doc.root, "", 0, sourceName, error);
    if (!root) {
        logError("prefab " + sourceName + ": " + error);
        return nullptr;
    }
    hideListTemplates(*root);
    // Taken from root before the line below moves root into the prefab.
    if (name.empty()) name = root->name();
    return std::make_shared<Prefab>(std::move(name), std::move(bundleName), std::move(root));
}

std::shared_ptr<Prefab> loadPrefabFile(const std::string& path, std::string name, std::string bundleName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logError("prefab " + path + ": cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Counted even if the text then proves malformed; a file that cannot be opened has already
    // returned and is not counted.
    Context::current().get<Bundles>().countFileRead();
    return parsePrefab(text.str(), path, std::move(name), std::move(bundleName));
}

// ---- Prefab

Prefab::Prefab(std::string name, std::string bundleName, std::shared_ptr<GameObject> root)
    : Asset(AssetKind::Prefab, std::move(name), std::move(bundleName)), root_(std::move(root)) {}

Prefab::~Prefab() = default;

std::shared_ptr<GameObject> Prefab::instantiate(GameObject* parent) const {
    if (unloaded() || !root_) {
        logError("instantiate: prefab " + name() + " of bundle " + bundleName() + " was unloaded");
        return nullptr;
    }
    // The engine:: prefix picks the free function; the plain name would find this member instead.
    return engine::instantiate(*root_, parent);
}

std::string_view assetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Prefab:
            return "prefab";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::AudioClip:
            return "clip";
        case AssetKind::SkeletonData:
            return "skeleton";
        case AssetKind::Material:
            return "material";
    }
    // Reached only for a value outside the listed kinds. The switch has no default, so a compiler
    // that checks switches can point out a kind added to the enum but not here.
    return "asset";
}

}  // namespace engine
