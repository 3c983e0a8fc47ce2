#pragma once
// Resource bundles. A bundle is a directory <bundle root>/<bundle name>/ whose files are its
// assets (Assets.h lists the file suffixes). Loading a bundle reads every asset file in it at
// once, so later asset lookups read nothing; unloading drops it with all its objects.
//
// This layer only reads and counts; reference counting, dependencies and the unload-next-frame
// rule belong to the client's resource manager, which uses:
//   - readManifest()         the dependency manifest <bundle root>/manifest.json;
//   - load()/loadFromPath()  a synchronous load, read within the call;
//   - loadAsync()            the host's background load: it completes in a later frame's async
//                            step of the frame pump (Engine.h), never inside the call;
//   - AssetBundle::asset()   an asset of a loaded bundle by name (and kind);
//   - AssetBundle::unload()  unload with its objects;
//   - bundleReads()/fileReads() counters of real reads, for tests.
//
// Bundle names from outside are checked: lower-case letters, digits, '_', '-' and '.' (no "..").

#include "platform/engine/Assets.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle {
public:
    AssetBundle(std::string name, std::string path);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // False after unload().
    bool loaded() const { return loaded_; }

    // The asset of that name and kind; nullptr when the bundle has none or is unloaded.
    std::shared_ptr<Asset> asset(std::string_view assetName, AssetKind kind) const;
    // The asset of that name of any kind; when several kinds share the name the first of
    // Prefab, Sprite, Texture, AudioClip, SkeletonData, Material wins.
    std::shared_ptr<Asset> asset(std::string_view assetName) const;
    template <class T>
    std::shared_ptr<T> load(std::string_view assetName) const {
        for (const auto& [key, a] : assets_) {
            if (loaded_ && key.name == assetName) {
                if (auto typed = std::dynamic_pointer_cast<T>(a)) return typed;
            }
        }
        return nullptr;
    }
    std::vector<std::string> assetNames() const;
    std::size_t assetCount() const { return assets_.size(); }

    // Unloads the bundle together with every object loaded from it: each asset is marked
    // unloaded and prefab templates are dropped. Instances already made stay. Idempotent.
    void unload();

private:
    friend class Bundles;
    struct Key {
        AssetKind kind;
        std::string name;
        bool operator<(const Key& o) const { return kind != o.kind ? kind < o.kind : name < o.name; }
    };
    std::string name_;
    std::string path_;
    bool loaded_ = true;
    std::map<Key, std::shared_ptr<Asset>> assets_;
};

// The dependency manifest: for a bundle name, every bundle it depends on, in file order.
// File form: {"<bundle>": ["<dependency>", ...], ...}.
class Manifest {
public:
    // Parses the manifest; nullopt with one logged error naming sourceName when it is not an
    // object of lists of bundle names, or a bundle depends on itself directly or through others
    // (a cycle would never finish loading).
    static std::optional<Manifest> parse(std::string_view json, const std::string& sourceName);

    // The dependency list; empty for a bundle the manifest does not name.
    const std::vector<std::string>& dependencies(std::string_view bundle) const;
    bool contains(std::string_view bundle) const;
    std::size_t size() const { return deps_.size(); }
    std::vector<std::string> bundles() const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> deps_;
};

class Bundles {
public:
    using AsyncDone = std::function<void(std::shared_ptr<AssetBundle>)>;

    Bundles();

    // The assets directory (--assets DIR): bundles under DIR/bundles/, app-shipped prefabs under
    // DIR/app/. Default "assets".
    void setAssetsDir(const std::string& dir);
    // Only the bundle root (tests point it at a fixture directory). Stored with a trailing '/'.
    void setBundleRoot(const std::string& dir);
    const std::string& bundleRoot() const { return root_; }
    const std::string& appDir() const { return appDir_; }
    // The bundle root followed by the name.
    std::string pathOf(std::string_view bundleName) const { return root_ + std::string(bundleName); }

    // True for a name of the allowed form (see top of file).
    static bool validBundleName(std::string_view name);

    // Reads <bundle root>/manifest.json (or the given path); nullopt when it cannot be read or is
    // malformed (logged, naming the file). Counts one file read.
    std::optional<Manifest> readManifest() const;
    std::optional<Manifest> readManifest(const std::string& path) const;

    // Synchronous load of the bundle at path (a directory; its last path step is the bundle
    // name). nullptr when the name is not of the allowed form or the directory is missing
    // (logged). A malformed asset file is logged and left out; the rest loads. A bundle loaded
    // from the same path and not unloaded yet is returned again without reading (with a warning).
    std::shared_ptr<AssetBundle> loadFromPath(const std::string& path);
    std::shared_ptr<AssetBundle> load(std::string_view bundleName) {
        return loadFromPath(pathOf(bundleName));
    }

    // Queues a background load of the bundle at path. It is read and done() is called in the
    // async step of a later frame (never within this call), with nullptr when the read failed.
    // Requests complete in request order. Returns a request id (never 0).
    std::uint64_t loadAsync(std::string path, AsyncDone done);
    // Drops a queued request (its callback never runs); false when it is not queued.
    bool cancelAsync(std::uint64_t id);
    std::size_t pendingAsync() const { return async_.size(); }

    // The app-shipped prefab <app dir>/<name>.prefab.json (the UI root "UIRoot"); nullptr logged.
    std::shared_ptr<Prefab> loadAppPrefab(std::string_view name);

    // Bundle directories read (every successful or failed directory read) and files read
    // (asset files, manifests, app prefabs) since start.
    std::uint64_t bundleReads() const { return bundleReads_; }
    std::uint64_t fileReads() const { return fileReads_; }
    // Times the named bundle's directory was read.
    std::uint64_t readsOf(std::string_view bundleName) const;
    void countFileRead() const { ++fileReads_; }

    // The frame pump's async step: completes the requests made before frame `frame` began.
    void completeAsync(std::uint64_t frame);

private:
    struct Request {
        std::uint64_t id;
        std::uint64_t frame;  // frame in which it was asked for
        std::string path;
        AsyncDone done;
    };
    std::string root_;
    std::string appDir_;
    std::vector<Request> async_;
    std::uint64_t lastAsyncId_ = 0;
    std::uint64_t bundleReads_ = 0;
    mutable std::uint64_t fileReads_ = 0;
    std::map<std::string, std::uint64_t, std::less<>> readsByName_;
    std::map<std::string, std::weak_ptr<AssetBundle>, std::less<>> live_;  // by path
};

inline constexpr Singleton<Bundles> bundles{};

}  // namespace engine
