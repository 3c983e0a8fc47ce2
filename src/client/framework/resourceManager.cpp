/*
 * Loads asset bundles with their dependencies, counts the references to each and unloads those no
 * longer used. A record sits in mapGameAssets while in use and moves to delMapGameAssets at its
 * last release; a load that comes before the next unload pass takes it back without a read.
 * Synchronous loads finish within the call, while background loads wait in downloadList and are
 * read one at a time. update() drives both the queue and the unload pass, and init() has to come
 * before loads that need their dependencies.
 */
#include "client/framework/resourceManager.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "platform/engine/Bundles.h"
#include "platform/host/CGameUtil.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

std::string lowerCase(std::string_view name) {
    std::string out(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Lets dependenciesOf() return a reference even when there is no manifest.
const std::vector<std::string> kNoDependencies;

}  // namespace

void GameAsset::unloadAssetBundle() {
    if (bundle) bundle->unload();
    bundle.reset();
}

void ResourceManager::init() {
    // Only a successful read sets the manifest, so calling again after a failure tries once more,
    // and after a success does nothing.
    if (manifest) return;
    const std::string& path = gameDef->ManifestPath;
    auto read = engine::bundles->readManifest(path);
    if (!read) {
        // The engine has logged why; the run goes on, every bundle without its dependencies.
        gameTools::logError("resource manager: no dependency manifest from " + path +
                            "; bundles load without their dependencies");
        return;
    }
    manifest = std::make_shared<const engine::Manifest>(std::move(*read));
}

// Takes at most one queued load per call. The queue goes first so that a queued load can still
// revive a bundle released since the last call; in the other order it would be unloaded and read
// again.
void ResourceManager::update() {
    if (!curDownloadTask && !downloadList.empty()) startNextDownload();
    if (!isDeleting && !delMapGameAssets.empty()) runUnloadPass();
}

// The bundle name is used as the key exactly as given. It has to be lower-case already, because
// unloadAssetBundle() lower-cases the name it looks up.
void ResourceManager::loadResObj(const DownloadInfo& loadInfo, bool isSync) {
    if (isSync)
        loadSync(loadInfo);
    else
        loadAsync(loadInfo);
}

// Each call adds a reference to the bundle and its dependencies, also when it returns nullptr
// because the bundle or the asset is missing. unloadAssetBundle() gives that reference back.
std::shared_ptr<engine::Asset> ResourceManager::loadObject(std::string_view abName,
                                                           std::string_view assetName) {
    const std::string name = lowerCase(abName);
    DownloadInfo info;
    info.assetBundleName = name;
    info.resName = std::string(assetName);
    info.resPath = gameDef->ResRootPath + name;
    loadSync(info);
    auto it = mapGameAssets.find(name);
    if (it == mapGameAssets.end() || !it->second->bundle) return nullptr;
    auto asset = it->second->bundle->asset(assetName);
    if (!asset) gameTools::logError("bundle " + name + " has no asset \"" + std::string(assetName) + "\"");
    return asset;
}

GameAsset* ResourceManager::loadAb(std::string_view abName) {
    const std::string name = lowerCase(abName);
    DownloadInfo info;
    info.assetBundleName = name;
    info.resPath = gameDef->ResRootPath + name;
    loadSync(info);
    auto it = mapGameAssets.find(name);
    return it == mapGameAssets.end() ? nullptr : it->second.get();
}

void ResourceManager::unloadAssetBundle(std::string_view abName) {
    release(lowerCase(abName));
}

void ResourceManager::asyncLoadCompeleted(const host::AsyncLoadResult& request) {
    if (!curDownloadTask) {
        gameTools::logWarning("resource manager: a background load of " + request.path +
                              " completed while none runs; dropped");
        return;
    }
    // An empty path is accepted as the running task; any other path has to match it, so that a
    // stray completion cannot finish the wrong load.
    if (!request.path.empty() && request.path != curDownloadTask->resPath) {
        gameTools::logWarning("resource manager: a background load of " + request.path + " completed while " +
                              curDownloadTask->resPath + " runs; dropped");
        return;
    }
    // Cleared before calling back, so the callback may queue further loads.
    DownloadInfo info = std::move(*curDownloadTask);
    curDownloadTask.reset();
    curDownloadId_ = 0;
    if (!request.bundle) {
        gameTools::logError(stringFormat("异步加载 %s 失败", info.assetBundleName));
        return;
    }
    // A synchronous load may have entered the bundle while this one ran: count on the record in
    // use (or revive the released one) instead of replacing it, which would lose its references.
    std::shared_ptr<GameAsset> record = loadedOrRevived(info);
    if (!record) record = newRecord(info);
    // The record found may have no bundle, left by a synchronous load that could not read it; it
    // then takes this one. A bundle already present is kept.
    if (!record->bundle) record->bundle = request.bundle;
    countAndCallBack(record, info);
}

std::shared_ptr<GameAsset> ResourceManager::loadedOrRevived(const DownloadInfo& info) {
    if (auto it = mapGameAssets.find(info.assetBundleName); it != mapGameAssets.end()) return it->second;
    return revive(info);
}

std::shared_ptr<GameAsset> ResourceManager::newRecord(const DownloadInfo& info) {
    auto record = std::make_shared<GameAsset>();
    record->assetBundleName = info.assetBundleName;
    record->assetName = info.resName;
    record->assetType = info.assetType;
    mapGameAssets[info.assetBundleName] = record;
    return record;
}

int ResourceManager::refCountOf(std::string_view abName) const {
    auto it = mapGameAssets.find(abName);
    return it == mapGameAssets.end() ? 0 : it->second->refCount;
}

// Tells whether a record is in use, which includes one whose bundle could not be read.
bool ResourceManager::isLoaded(std::string_view abName) const {
    return mapGameAssets.find(abName) != mapGameAssets.end();
}

bool ResourceManager::isWaitingForUnload(std::string_view abName) const {
    return delMapGameAssets.find(abName) != delMapGameAssets.end();
}

const std::vector<std::string>& ResourceManager::dependenciesOf(std::string_view abName) const {
    return manifest ? manifest->dependencies(abName) : kNoDependencies;
}

DownloadInfo ResourceManager::dependencyRequest(const std::string& name) const {
    DownloadInfo info;
    info.assetBundleName = name;
    info.resPath = gameDef->ResRootPath + name;
    info.assetType = EAssetType::None;
    return info;
}

void ResourceManager::loadSync(const DownloadInfo& info) {
    // Each dependency loads its own dependencies again: a bundle reached along several routes is
    // counted once a route, and release() walks the same routes back.
    for (const std::string& dep : dependenciesOf(info.assetBundleName)) loadSync(dependencyRequest(dep));

    std::shared_ptr<GameAsset> record = loadedOrRevived(info);
    if (!record) {
        // An unreadable bundle keeps its record without a bundle (the engine logged why), so its
        // reference is counted and given back like any other.
        auto bundle = engine::bundles->loadFromPath(info.resPath);
        record = newRecord(info);
        record->bundle = std::move(bundle);
    }
    countAndCallBack(record, info);
}

void ResourceManager::loadAsync(const DownloadInfo& info) {
    // Dependencies are queued ahead of the bundle that needs them, and the queue is first in,
    // first out, so their turn comes first.
    for (const std::string& dep : dependenciesOf(info.assetBundleName)) loadAsync(dependencyRequest(dep));

    if (auto record = loadedOrRevived(info)) {
        countAndCallBack(record, info);
    } else {
        // A bundle already queued is queued again; at its turn it finds itself loaded.
        downloadList.push_back(info);
    }
}

std::shared_ptr<GameAsset> ResourceManager::revive(const DownloadInfo& info) {
    auto it = delMapGameAssets.find(info.assetBundleName);
    if (it == delMapGameAssets.end()) return nullptr;
    std::shared_ptr<GameAsset> record = std::move(it->second);
    delMapGameAssets.erase(it);
    // A revived record takes the asset name and type of the new request, since those of the
    // earlier use no longer apply.
    record->assetName = info.resName;
    record->assetType = info.assetType;
    mapGameAssets[info.assetBundleName] = record;
    return record;
}

void ResourceManager::countAndCallBack(const std::shared_ptr<GameAsset>& record, const DownloadInfo& info) {
    // Counted before the callback, so a callback that releases this bundle gives back a reference
    // that already exists.
    record->addRef();
    if (!info.loadCompleted) return;
    // Copies: the callback may load or release bundles, this one included.
    const std::string assetName = record->assetName;
    const std::shared_ptr<engine::AssetBundle> bundle = record->bundle;
    const int assetType = record->assetType;
    info.loadCompleted(assetName, bundle, assetType, info.otherInfo);
}

void ResourceManager::startNextDownload() {
    DownloadInfo info = std::move(downloadList.front());
    downloadList.pop_front();
    // Loaded (or released and not yet unloaded) while it waited: no read.
    if (auto it = mapGameAssets.find(info.assetBundleName); it != mapGameAssets.end()) {
        countAndCallBack(it->second, info);
        return;
    }
    if (auto revived = revive(info)) {
        countAndCallBack(revived, info);
        return;
    }
    // The task stays set until asyncLoadCompeleted() clears it, which keeps update() from starting
    // a second read meanwhile.
    curDownloadTask = std::move(info);
    curDownloadId_ = host::gameUtil->StartLoadResByAsync(curDownloadTask->resPath,
                                                         &ResourceManager::asyncLoadCompeleted, this);
}

void ResourceManager::runUnloadPass() {
    isDeleting = true;
    // The waiting records are moved out first, so the loop walks a local map that changes to the
    // member cannot disturb.
    auto pending = std::move(delMapGameAssets);
    delMapGameAssets.clear();
    for (auto& [name, record] : pending) {
        gameTools::logWarning("unload Ab : " + name);
        record->unloadAssetBundle();
    }
    isDeleting = false;
}

void ResourceManager::release(const std::string& name) {
    auto it = mapGameAssets.find(name);
    // An unknown name returns before the dependencies are walked, so a surplus release does not
    // take references from them.
    if (it == mapGameAssets.end()) {
        gameTools::logWarning(stringFormat("资源 : %s 不存在", name));
        return;
    }
    // This copy keeps the record alive through the recursive releases and the erase below.
    std::shared_ptr<GameAsset> record = it->second;
    for (const std::string& dep : dependenciesOf(name)) release(dep);
    // Going from 2 to 1 leaves the record in use; going from 1 to 0 only moves it to the waiting
    // map, and the bundle itself is unloaded by the next pass in update().
    if (record->subRef() <= 0) {
        mapGameAssets.erase(name);
        delMapGameAssets[name] = record;
    }
}

}  // namespace game
