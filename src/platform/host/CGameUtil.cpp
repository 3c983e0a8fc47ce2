/*
 * Answers the client's questions about the app and device, and passes bundle and web-address
 * requests on to the engine and the URL opener. Metadata is read lazily: the first lookup loads
 * the file unless values were supplied before, and each replacement of the values also resets the
 * record of missing keys already warned about. The device id is likewise settled at first use and
 * then kept in memory. Image helpers build sprites that carry a name and a bundle name.
 */
#include "platform/host/CGameUtil.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Log.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UrlOpener.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace host {

void CGameUtil::setMetaDataPath(std::string path) {
    metaPath_ = std::move(path);
    metaLoaded_ = false;
    meta_.clear();
    warnedKeys_.clear();
}

void CGameUtil::setMetaData(std::map<std::string, std::string, std::less<>> values) {
    meta_ = std::move(values);
    // Counts as loaded, so the next lookup does not read the file over these values.
    metaLoaded_ = true;
    warnedKeys_.clear();
}

bool CGameUtil::loadMetaData() {
    // Set before the file is opened, so a missing file is tried and logged once and not again at
    // every lookup.
    metaLoaded_ = true;
    meta_.clear();
    warnedKeys_.clear();
    std::ifstream in(metaPath_, std::ios::binary);
    if (!in) {
        engine::logError("metadata: cannot read " + metaPath_ + "; every metadata value is empty");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseMetaData(text.str(), metaPath_);
}

bool CGameUtil::parseMetaData(std::string_view json, const std::string& sourceName) {
    metaLoaded_ = true;
    meta_.clear();
    warnedKeys_.clear();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past a double's range
        engine::logError("metadata: " + sourceName + " is not valid JSON (" + e.what() +
                         "); every metadata value is empty");
        return false;
    }
    if (!doc.is_object()) {
        engine::logError("metadata: " + sourceName + " is not a JSON object; every metadata value is empty");
        return false;
    }
    bool allTexts = true;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            engine::logError("metadata: " + sourceName + ": the value of \"" + key +
                             "\" is not a text; left out");
            // The result turns false, yet the texts around this member are kept, so false does not
            // mean that meta_ is empty.
            allTexts = false;
            continue;
        }
        meta_[key] = value.get<std::string>();
    }
    return allTexts;
}

std::string CGameUtil::getStringFromMetaData(std::string_view key) {
    if (!metaLoaded_) loadMetaData();
    if (auto it = meta_.find(key); it != meta_.end()) return it->second;
    // emplace reports an insertion for a new key alone, which limits the warning to the first
    // miss.
    if (warnedKeys_.emplace(key).second)
        engine::logWarning("metadata: no value for \"" + std::string(key) + "\"; using the empty text");
    return {};
}

// Looks in memory, then in the local store, and makes an id when both are empty. An id given
// through setDeviceID wins and is not written to the store.
std::string CGameUtil::DeviceID() {
    if (!deviceId_.empty()) return deviceId_;
    std::string stored = localStore->GetString(kDeviceIdKey);
    if (stored.empty()) {
        std::random_device rd;
        std::uniform_int_distribution<int> nibble(0, 15);
        static constexpr char kHex[] = "0123456789abcdef";
        // 32 hex digits of four random bits each give a 128-bit id.
        for (int i = 0; i < 32; ++i) stored.push_back(kHex[nibble(rd)]);
        localStore->SetString(kDeviceIdKey, stored);
    }
    deviceId_ = stored;
    return deviceId_;
}

std::string CGameUtil::AbOriginPath() const {
    return engine::bundles->bundleRoot();
}

void CGameUtil::setAbOriginPath(const std::string& dir) {
    engine::bundles->setBundleRoot(dir);
}

std::uint64_t CGameUtil::StartLoadResByAsync(const std::string& path,
                                             std::function<void(const AsyncLoadResult&)> done) {
    // path is copied into the callback because the caller's string may be gone when the read ends.
    return engine::bundles->loadAsync(
        path, [path, done = std::move(done)](std::shared_ptr<engine::AssetBundle> b) {
            if (!b) engine::logError("background read of bundle " + path + " failed");
            if (done) done(AsyncLoadResult{path, std::move(b)});
        });
}

std::shared_ptr<engine::Sprite> CGameUtil::TransToSprite(const std::shared_ptr<engine::Asset>& asset) const {
    if (!asset) {
        engine::logError("TransToSprite: no image given");
        return nullptr;
    }
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) return sprite;
    if (asset->kind() == engine::AssetKind::Texture)
        return std::make_shared<engine::Sprite>(engine::AssetKind::Sprite, asset->name(),
                                                asset->bundleName());
    engine::logError("TransToSprite: " + asset->name() + " is a " +
                     std::string(engine::assetKindName(asset->kind())) + ", not an image");
    return nullptr;
}

std::shared_ptr<engine::Sprite> CGameUtil::LoadLocalTexture(const std::string& path) const {
    namespace fs = std::filesystem;
    // The texts are joined as plain strings because fs::path's own join would let a leading "/"
    // replace the directory. "data" with "/../bg.jpg" becomes "data/../bg.jpg", which normalises
    // to "bg.jpg".
    const fs::path file = fs::path(localDataDir_ + path).lexically_normal();
    // With an error code, a failing file query counts as "no such file" and does not throw.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        engine::logError("LoadLocalTexture: no image file " + file.string());
        return nullptr;
    }
    // The sprite is named after the file without its extension, "bg" for "bg.jpg", and has an
    // empty bundle name. The image data is not read here.
    return std::make_shared<engine::Sprite>(engine::AssetKind::Sprite, file.stem().string(), std::string());
}

void CGameUtil::OpenURL(std::string_view url) {
    urlOpener->open(url);
}

}  // namespace host
