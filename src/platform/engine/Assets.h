#pragma once
// The assets a bundle holds. Only prefabs carry real content; sprites, textures, clips, skeleton
// data and materials are small stubs that name the asset (and the few facts the headless engine
// needs), so loading and counting work without any art.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// File suffix in a bundle directory: <Name>.prefab.json, .sprite.json, .texture.json,
// .clip.json, .skeleton.json, .material.json (and <Any>.atlas.json for several sprites).
enum class AssetKind { Prefab, Sprite, Texture, AudioClip, SkeletonData, Material };

std::string_view assetKindName(AssetKind kind);

class Asset {
public:
    Asset(AssetKind kind, std::string name, std::string bundleName)
        : kind_(kind), name_(std::move(name)), bundleName_(std::move(bundleName)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& bundleName() const { return bundleName_; }
    // Set when its bundle was unloaded with its objects: the asset must not be used any more
    // (an audio source stops, a prefab can no longer be instantiated).
    bool unloaded() const { return unloaded_; }

private:
    friend class AssetBundle;
    AssetKind kind_;
    std::string name_;
    std::string bundleName_;
    bool unloaded_ = false;
};

class Sprite : public Asset {
public:
    using Asset::Asset;
};

// A large image; CGameUtil-style code turns it into a Sprite of the same name.
class Texture : public Asset {
public:
    using Asset::Asset;
};

class AudioClip : public Asset {
public:
    using Asset::Asset;
    double length = 1.0;  // seconds; stub field "length", default 1
};

class SkeletonData : public Asset {
public:
    using Asset::Asset;
    std::vector<std::string> animations;  // stub field "animations", informative
};

class Material : public Asset {
public:
    using Asset::Asset;
    std::string shader;  // stub field "shader"
};

// A prefab: a detached template tree. Instantiate it with instantiate(prefab.root(), parent) or
// the helper below; the template itself is never placed in the scene.
class Prefab : public Asset {
public:
    Prefab(std::string name, std::string bundleName, std::shared_ptr<GameObject> root);
    ~Prefab() override;
    // The template's root; stays readable after an unload, but is no longer instantiated.
    const GameObject& root() const { return *root_; }
    // A fresh copy under parent (or a new scene root); nullptr (logged) after an unload.
    std::shared_ptr<GameObject> instantiate(GameObject* parent = nullptr) const;

private:
    friend class AssetBundle;
    std::shared_ptr<GameObject> root_;
};

}  // namespace engine
