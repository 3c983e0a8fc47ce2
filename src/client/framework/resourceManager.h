#pragma once
// The resource manager (resMgr): loads bundles with every bundle they depend on (from the
// dependency manifest), counts references on each, and unloads a released bundle with its objects
// at the next frame's unload pass unless it is loaded again before that. Synchronous loads read
// within the call; asynchronous ones are queued and run one at a time through the host.
//
// Declared here for its users (the window manager and the window base); implemented in
// resourceManager.cpp.

#include "platform/engine/Context.h"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Asset;
class AssetBundle;
class Manifest;
}  // namespace engine

namespace host {
struct AsyncLoadResult;
}

namespace game {

// Kind of a load: None for dependencies and plain loads, UI for windows.
namespace EAssetType {
inline constexpr int None = 0;
inline constexpr int UI = 1;
inline constexpr int Object = 2;
inline constexpr int Texture = 3;
inline constexpr int Scene = 4;
inline constexpr int Sprite = 5;
}  // namespace EAssetType

// The record of one loaded bundle.
class GameAsset {
public:
    std::string assetBundleName;                  // lower case; its key in the manager's maps
    std::string assetName;                        // given by the load that created or revived the record
    std::shared_ptr<engine::AssetBundle> bundle;  // none after unloading (or a failed sync read)
    int assetType = EAssetType::None;
    int refCount = 0;

    int addRef() { return ++refCount; }
    int subRef() { return --refCount; }
    // Unloads the bundle with every object loaded from it.
    void unloadAssetBundle();
};

// Called when a load's bundle is ready: (the record's assetName, the bundle, the record's
// assetType, the request's otherInfo). The context object is whatever the callable captures.
using LoadCompletedFn =
    std::function<void(const std::string& assetName, const std::shared_ptr<engine::AssetBundle>& bundle,
                       int assetType, const std::any& otherInfo)>;

// One load request.
struct DownloadInfo {
    std::string assetBundleName;
    std::string resName;
    std::string resPath;  // root path followed by the bundle name
    int assetType = EAssetType::None;
    LoadCompletedFn loadCompleted;        // none: count only
    const void* callBackTable = nullptr;  // bookkeeping only
    std::any otherInfo;
};

class ResourceManager {
public:
    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Reads the manifest once (gameDef.ManifestPath).
    void init();
    // Once a frame: starts the next queued asynchronous load, then runs the unload pass.
    void update();

    // Loads the request's bundle (its name and path used unchanged) with its dependencies,
    // counts one reference and calls back; asynchronously unless isSync (a bundle that is
    // loaded, or released and not yet unloaded, calls back within the call either way).
    void loadResObj(const DownloadInfo& loadInfo, bool isSync);
    // The asset of that name from the bundle (lower-cased name), read synchronously when needed;
    // counts one reference on the bundle. nullptr when the bundle or asset is missing (the
    // reference is still counted, to be given back as usual).
    std::shared_ptr<engine::Asset> loadObject(std::string_view abName, std::string_view assetName);
    // The bundle's record, counting one reference.
    GameAsset* loadAb(std::string_view abName);
    // Gives one reference back (lower-cased name), with the dependencies'. A name not loaded
    // only logs a warning.
    void unloadAssetBundle(std::string_view abName);
    // The host's completion of the running asynchronous load.
    void asyncLoadCompeleted(const host::AsyncLoadResult& request);

    // The references counted on a loaded bundle; 0 when it is not in use (tests, diagnostics).
    int refCountOf(std::string_view abName) const;

    std::map<std::string, std::shared_ptr<GameAsset>, std::less<>> mapGameAssets;
    std::map<std::string, std::shared_ptr<GameAsset>, std::less<>> delMapGameAssets;
    bool isDeleting = false;
    std::deque<DownloadInfo> downloadList;
    std::optional<DownloadInfo> curDownloadTask;

    // The dependency manifest, read once by init(); nullptr before that or when it could not be
    // read (every bundle then loads without dependencies).
    std::shared_ptr<const engine::Manifest> manifest;

    // Whether the bundle is in use (mapGameAssets) or released and waiting for the unload pass.
    bool isLoaded(std::string_view abName) const;
    bool isWaitingForUnload(std::string_view abName) const;

private:
    const std::vector<std::string>& dependenciesOf(std::string_view abName) const;
    DownloadInfo dependencyRequest(const std::string& name) const;
    void loadSync(const DownloadInfo& info);
    void loadAsync(const DownloadInfo& info);
    // Moves a released record back into use, taking the request's asset name and kind.
    std::shared_ptr<GameAsset> revive(const DownloadInfo& info);
    // The record of a loaded bundle, else the released one revived, else nullptr.
    std::shared_ptr<GameAsset> loadedOrRevived(const DownloadInfo& info);
    // A new record for the bundle, entered as loaded (its bundle not yet set).
    std::shared_ptr<GameAsset> newRecord(const DownloadInfo& info);
    // Counts one reference on the record and calls the request back.
    static void countAndCallBack(const std::shared_ptr<GameAsset>& record, const DownloadInfo& info);
    void startNextDownload();
    void runUnloadPass();
    void release(const std::string& name);

    std::uint64_t curDownloadId_ = 0;  // the host's id of the running load, 0 when none
};

inline constexpr engine::Singleton<ResourceManager> resMgr{};

}  // namespace game
