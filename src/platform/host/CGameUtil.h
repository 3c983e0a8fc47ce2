#pragma once
// The host's utilities for the client (gameUtil): the app's metadata texts, the platform and
// device, the bundle root, background bundle reads, sprite conversion, local images and opening
// a web address. One object of the context; every setting a test needs is settable.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Asset;
class AssetBundle;
class Sprite;
}  // namespace engine

namespace host {

// What a background bundle read hands back.
struct AsyncLoadResult {
    std::string path;
    std::shared_ptr<engine::AssetBundle> bundle;  // empty when the read failed
};

class CGameUtil {
public:
    static constexpr int kPlatformIos = 2;
    static constexpr int kPlatformAndroid = 3;
    static constexpr const char* kDefaultMetaPath = "data/app.json";
    // The local-store key under which the generated device id is kept.
    static constexpr const char* kDeviceIdKey = "device_guid";

    // ---- app metadata: one flat JSON object from key to text (data/app.json or --meta FILE)
    // Sets the file to read; it is read at the next lookup.
    void setMetaDataPath(std::string path);
    const std::string& metaDataPath() const { return metaPath_; }
    // Reads the file now. False when it is missing or malformed (logged, naming the file): every
    // key then gives the empty text.
    bool loadMetaData();
    // Takes the metadata from a JSON text (tests; loadMetaData uses it). A member whose value is
    // not a text is logged and left out; the rest is kept.
    bool parseMetaData(std::string_view json, const std::string& sourceName);
    // Replaces the metadata outright (tests).
    void setMetaData(std::map<std::string, std::string, std::less<>> values);
    // The metadata text of key ("channelID", "GMCDomainName", ...); empty, with one warning per
    // key, when the metadata has no such key.
    std::string getStringFromMetaData(std::string_view key);

    // ---- platform and device
    // 2 iOS, 3 Android; this build answers 3 unless set.
    int GetPlatform() const { return platform_; }
    void setPlatform(int platform) { platform_ = platform; }
    // A stable id of this device: made once and kept in the local store under kDeviceIdKey.
    std::string DeviceID();
    void setDeviceID(std::string id) { deviceId_ = std::move(id); }
    std::string GetDeviceType() const { return deviceType_; }
    void setDeviceType(std::string type) { deviceType_ = std::move(type); }

    // ---- bundles and images
    // The root of the resource bundles, put before every bundle name (the engine's bundle root,
    // with its trailing '/').
    std::string AbOriginPath() const;
    void setAbOriginPath(const std::string& dir);
    // Reads the bundle at path in the background; done runs in a later frame (the engine's
    // async step), with an empty bundle when the read failed. Returns the request id.
    std::uint64_t StartLoadResByAsync(const std::string& path,
                                      std::function<void(const AsyncLoadResult&)> done);
    // The same with an owner handed back first: callback(owner, result); callback may be a
    // member function of Owner.
    template <class Owner, class Fn>
    std::uint64_t StartLoadResByAsync(const std::string& path, Fn callback, Owner* owner) {
        return StartLoadResByAsync(path, std::function<void(const AsyncLoadResult&)>(
                                             [callback, owner](const AsyncLoadResult& result) {
                                                 std::invoke(callback, owner, result);
                                             }));
    }
    // A sprite of a loaded image: a sprite stays itself, a texture becomes a sprite of the same
    // name and bundle; anything else (or nothing) gives nullptr, logged.
    std::shared_ptr<engine::Sprite> TransToSprite(const std::shared_ptr<engine::Asset>& asset) const;
    // A sprite from an image file beside the app's data: path is taken relative to the local
    // data directory ("/../bg.jpg"). nullptr, logged, when there is no such file.
    std::shared_ptr<engine::Sprite> LoadLocalTexture(const std::string& path) const;
    void setLocalDataDir(std::string dir) { localDataDir_ = std::move(dir); }

    // Opens the address in the device's browser (the URL opener).
    void OpenURL(std::string_view url);

private:
    bool metaLoaded_ = false;
    std::string metaPath_ = kDefaultMetaPath;
    std::map<std::string, std::string, std::less<>> meta_;
    std::set<std::string, std::less<>> warnedKeys_;
    int platform_ = kPlatformAndroid;
    std::string deviceId_;
    std::string deviceType_ = "headless-linux";
    std::string localDataDir_ = "data";
};

inline constexpr engine::Singleton<CGameUtil> gameUtil{};

}  // namespace host
