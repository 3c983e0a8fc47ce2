#include "platform/engine/Prefab.h"

#include "platform/engine/Bundles.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {

// Reads one node and its subtree; on failure sets error to "<node path>: <what>".
std::shared_ptr<GameObject> readNode(const json& node, const std::string& parentPath, int index,
                                     const std::string& sourceName, std::string& error) {
    const std::string here = parentPath.empty() ? "" : parentPath + "/";
    // Deeper trees than any window has are a broken file, not a reason to exhaust the stack.
    constexpr int kMaxDepth = 64;
    if (std::count(parentPath.begin(), parentPath.end(), '/') >= kMaxDepth) {
        error = here + "#" + std::to_string(index) + ": nodes nested more than 64 deep";
        return nullptr;
    }
    if (!node.is_object()) {
        error = here + "#" + std::to_string(index) + ": a node must be an object";
        return nullptr;
    }
    auto nameIt = node.find("name");
    if (nameIt == node.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        error = here + "#" + std::to_string(index) + ": a node needs a non-empty \"name\" text";
        return nullptr;
    }
    const std::string name = nameIt->get<std::string>();
    if (name.find('/') != std::string::npos) {
        error = here + name + ": a node name cannot contain '/'";
        return nullptr;
    }
    const std::string path = here + name;
    auto object = GameObject::createDetached(name);

    FieldReader r(node);
    r.skip("name");
    r.skip("components");
    r.skip("children");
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

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            error = path + ": \"components\" must be a list";
            return nullptr;
        }
        const ComponentTypes& types = Context::current().get<ComponentTypes>();
        for (const auto& c : *it) {
            auto typeIt = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || typeIt == c.end() || !typeIt->is_string()) {
                error = path + ": a component must be an object with a \"type\" text";
                return nullptr;
            }
            const std::string type = typeIt->get<std::string>();
            const ComponentTypes::Reader* reader = types.find(type);
            if (!reader) {
                error = path + ": unknown component type \"" + type + "\"";
                return nullptr;
            }
            FieldReader fields(c);
            std::unique_ptr<Component> component = (*reader)(fields);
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
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            error = path + ": \"children\" must be a list";
            return nullptr;
        }
        int i = 0;
        for (const auto& c : *it) {
            auto child = readNode(c, path, i++, sourceName, error);
            if (!child) return nullptr;
            child->setParent(object.get());
        }
    }
    return object;
}

}  // namespace

std::shared_ptr<Prefab> parsePrefab(std::string_view text, const std::string& sourceName, std::string name,
                                    std::string bundleName) {
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        logError("prefab " + sourceName + ": not valid JSON");
        return nullptr;
    }
    std::string error;
    auto root = readNode(doc, "", 0, sourceName, error);
    if (!root) {
        logError("prefab " + sourceName + ": " + error);
        return nullptr;
    }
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
    return "asset";
}

}  // namespace engine
