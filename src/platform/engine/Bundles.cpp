/*
 * Turns bundle directories into AssetBundle objects and checks the manifest that says which bundle
 * depends on which. loadFromPath validates the name, reuses a bundle that is still loaded, and
 * otherwise sorts the directory's files by suffix into the bundle's map; a malformed stub or atlas
 * is logged and left out while the rest loads. loadAsync only queues a request, and completeAsync
 * carries it out through the same loadFromPath in a later frame. loadFromPath does not follow
 * dependencies, so a caller has to load those itself.
 */
#include "platform/engine/Bundles.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <system_error>

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// An empty text stays empty instead of becoming "/", the file system root; the setters below
// replace it with "." beforehand.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Read at its size in one piece: through a string stream every file was copied twice more.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // The stream was opened at its end, so the position is the file size; a failed tellg gives -1,
    // which the next line catches.
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out.data(), size));
}

// The bundle name of a path: its last step (a trailing '/' ignored).
std::string lastStep(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    // "a/b/" gives "b". A path of slashes alone gives an empty name, which validBundleName then
    // refuses.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct StubKind {
    std::string_view suffix;
    AssetKind kind;
};
constexpr StubKind kStubKinds[] = {
    {".prefab.json", AssetKind::Prefab},         {".sprite.json", AssetKind::Sprite},
    {".texture.json", AssetKind::Texture},       {".clip.json", AssetKind::AudioClip},
    {".skeleton.json", AssetKind::SkeletonData}, {".material.json", AssetKind::Material},
};

bool endsWith(std::string_view s, std::string_view suffix) {
    // Strictly longer, so a file called just ".prefab.json" does not match and no asset gets an
    // empty name.
    return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Reads a stub; nullptr with error set when malformed.
std::shared_ptr<Asset> readStub(AssetKind kind, const std::string& name, const std::string& bundle,
                                const std::string& text, std::string& error) {
    // With the last argument false the parser does not throw; bad text comes back as a discarded
    // value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // The name is optional in the stub, but if given it must equal the one taken from the file
    // name, so a renamed file with an old name inside is refused.
    if (auto it = doc.find("name"); it != doc.end() && (!it->is_string() || it->get<std::string>() != name)) {
        error = "\"name\" must be the asset's name \"" + name + "\"";
        return nullptr;
    }
    switch (kind) {
        case AssetKind::Sprite:
            return std::make_shared<Sprite>(kind, name, bundle);
        case AssetKind::Texture:
            return std::make_shared<Texture>(kind, name, bundle);
        case AssetKind::AudioClip: {
            auto clip = std::make_shared<AudioClip>(kind, name, bundle);
            if (auto it = doc.find("length"); it != doc.end()) {
                if (!it->is_number() || it->get<double>() < 0) {
                    error = "\"length\" must be a number of seconds, 0 or more";
                    return nullptr;
                }
                clip->length = it->get<double>();
            }
            return clip;
        }
        case AssetKind::SkeletonData: {
            auto data = std::make_shared<SkeletonData>(kind, name, bundle);
            if (auto it = doc.find("animations"); it != doc.end()) {
                // An empty list passes; a single entry that is not a text refuses the whole stub,
                // and with it the conversion below cannot meet a wrong type.
                bool good = it->is_array();
                if (good) {
                    for (const auto& a : *it) good = good && a.is_string();
                }
                if (!good) {
                    error = "\"animations\" must be a list of texts";
                    return nullptr;
                }
                data->animations = it->get<std::vector<std::string>>();
            }
            return data;
        }
        case AssetKind::Material: {
            auto mat = std::make_shared<Material>(kind, name, bundle);
            if (auto it = doc.find("shader"); it != doc.end()) {
                if (!it->is_string()) {
                    error = "\"shader\" must be a text";
                    return nullptr;
                }
                mat->shader = it->get<std::string>();
            }
            return mat;
        }
        // Prefabs are read by loadPrefabFile instead, so reaching this case is reported as an
        // error.
        case AssetKind::Prefab:
            break;
    }
    error = "not a stub kind";
    return nullptr;
}

}  // namespace

// ---- AssetBundle

AssetBundle::AssetBundle(std::string name, std::string path)
    : name_(std::move(name)), path_(std::move(path)) {}

AssetBundle::~AssetBundle() = default;

// The kind is part of the key, so a sprite and a texture of the same name can live side by side.
// After unload nothing is found.
std::shared_ptr<Asset> AssetBundle::asset(std::string_view assetName, AssetKind kind) const {
    if (!loaded_) return nullptr;
    auto it = assets_.find(Key{kind, std::string(assetName)});
    return it == assets_.end() ? nullptr : it->second;
}

// The order of the list decides when several kinds share a name: with a prefab and a sprite both
// called "hero", the prefab is returned.
std::shared_ptr<Asset> AssetBundle::asset(std::string_view assetName) const {
    for (AssetKind kind : {AssetKind::Prefab, AssetKind::Sprite, AssetKind::Texture, AssetKind::AudioClip,
                           AssetKind::SkeletonData, AssetKind::Material}) {
        if (auto a = asset(assetName, kind)) return a;
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::assetNames() const {
    // The set merges a name used by several kinds into one entry and sorts the result.
    std::set<std::string> names;
    for (const auto& [key, a] : assets_) names.insert(key.name);
    return {names.begin(), names.end()};
}

void AssetBundle::unload() {
    if (!loaded_) return;
    loaded_ = false;
    // Others may still hold these assets by shared_ptr, so they are marked before the map lets go
    // of them; clearing alone would leave such holders unaware. Merely destroying a bundle sets no
    // mark.
    for (auto& [key, a] : assets_) a->unloaded_ = true;
    assets_.clear();
}

// ---- Manifest

std::optional<Manifest> Manifest::parse(std::string_view text, const std::string& sourceName) {
    // One bad entry rejects the whole manifest, so a caller gets either a fully checked one or
    // nullopt. A dependency need not have an entry of its own; it then counts as having no
    // dependencies.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("manifest " + sourceName + ": not a JSON object");
        return std::nullopt;
    }
    Manifest m;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& bundle = it.key();
        if (!Bundles::validBundleName(bundle)) {
            logError("manifest " + sourceName + ": \"" + bundle + "\" is not a valid bundle name");
            return std::nullopt;
        }
        if (!it->is_array()) {
            logError("manifest " + sourceName + ": \"" + bundle + "\": the dependencies must be a list");
            return std::nullopt;
        }
        std::vector<std::string> deps;
        for (const auto& d : *it) {
            if (!d.is_string() || !Bundles::validBundleName(d.get<std::string>())) {
                logError("manifest " + sourceName + ": \"" + bundle + "\": " + d.dump() +
                         " is not a valid bundle name");
                return std::nullopt;
            }
            deps.push_back(d.get<std::string>());
        }
        m.deps_[bundle] = std::move(deps);
    }
    // A bundle reached again from itself would make every loader recurse without end.
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark, std::less<>> marks;
    std::string cycleAt;
    // Depth-first walk in which Open means "on the path being followed". With a -> b -> a, the
    // second visit to a finds it Open, and a is named as the cycle. If b and c both need d, the
    // second visit finds d Done and passes, so shared dependencies are allowed.
    std::function<bool(const std::string&)> visit = [&](const std::string& b) {
        // A std::map keeps references valid while the recursion inserts further marks; a container
        // that moves its elements would not.
        Mark& mark = marks[b];
        if (mark == Mark::Open) {
            cycleAt = b;
            return false;
        }
        if (mark == Mark::Done) return true;
        mark = Mark::Open;
        for (const auto& d : m.dependencies(b)) {
            if (!visit(d)) return false;
        }
        marks[b] = Mark::Done;
        return true;
    };
    for (const auto& [bundle, deps] : m.deps_) {
        if (!visit(bundle)) {
            logError("manifest " + sourceName + ": \"" + cycleAt + "\" depends on itself");
            return std::nullopt;
        }
    }
    return m;
}

const std::vector<std::string>& Manifest::dependencies(std::string_view bundle) const {
    // Gives unlisted bundles a list to refer to that outlives the call. For listed ones the
    // reference points into the manifest and is valid only as long as that is.
    static const std::vector<std::string> kNone;
    auto it = deps_.find(bundle);
    return it == deps_.end() ? kNone : it->second;
}

// Asks for an entry of its own; a bundle named only as someone's dependency gives false.
bool Manifest::contains(std::string_view bundle) const {
    return deps_.find(bundle) != deps_.end();
}

std::vector<std::string> Manifest::bundles() const {
    std::vector<std::string> out;
    for (const auto& [b, d] : deps_) out.push_back(b);
    return out;
}

// ---- Bundles

Bundles::Bundles() {
    setAssetsDir("assets");
}

// Sets both directories, so "data" gives "data/bundles/" and "data/app/". It overwrites an earlier
// setBundleRoot, which changes the bundle directory alone and must therefore be called afterwards.
void Bundles::setAssetsDir(const std::string& dir) {
    const std::string base = withSlash(dir.empty() ? std::string(".") : dir);
    root_ = base + "bundles/";
    appDir_ = base + "app/";
}

void Bundles::setBundleRoot(const std::string& dir) {
    root_ = withSlash(dir.empty() ? std::string(".") : dir);
}

// A slash is not among the permitted characters, so a valid name is a single directory step.
// "ui_main.2" passes, while "UI", "a/b" and "a..b" do not.
bool Bundles::validBundleName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

std::optional<Manifest> Bundles::readManifest() const {
    return readManifest(root_ + "manifest.json");
}

std::optional<Manifest> Bundles::readManifest(const std::string& path) const {
    std::string text;
    if (!readFile(path, text)) {
        logError("manifest " + path + ": cannot be read");
        return std::nullopt;
    }
    // Counted once the file has been read, so a manifest that then fails to parse counts as well.
    ++fileReads_;
    return Manifest::parse(text, path);
}

std::shared_ptr<AssetBundle> Bundles::loadFromPath(const std::string& path) {
    // Under the bundle root the whole rest is the name, so "../x" cannot climb out of it.
    const bool underRoot = path.size() > root_.size() && path.compare(0, root_.size(), root_) == 0;
    // With the root "assets/bundles/", the path "assets/bundles/a/b" gives "a/b", which is refused
    // for its slash. Outside the root only the last step counts, so "other/a/b" gives "b".
    std::string name = underRoot ? path.substr(root_.size()) : lastStep(path);
    while (underRoot && !name.empty() && name.back() == '/') name.pop_back();
    if (!validBundleName(name)) {
        logError("bundle \"" + name + "\" (" + path + "): not a valid bundle name");
        return nullptr;
    }
    // Trailing slashes are removed so that "x/ui" and "x/ui/" meet in the same live_ entry; the
    // size test keeps "/" itself intact.
    std::string dir = path;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (auto it = live_.find(dir); it != live_.end()) {
        // live_ does not keep a bundle alive. Once its last user has dropped it, or it was
        // unloaded, the lock or the loaded test fails and the directory is read afresh.
        if (auto existing = it->second.lock(); existing && existing->loaded()) {
            logWarning("bundle " + name + " is loaded already; the loaded one is used");
            return existing;
        }
    }
    // Counts attempts: a missing directory below is included, a reused bundle above is not.
    ++bundleReads_;
    ++readsByName_[name];
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        logError("bundle " + name + ": no directory " + dir);
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>(name, dir);
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // The order also settles duplicates, as a later file replaces an asset of the same kind and
    // name: "icons.atlas.json" listing "star" is read before "star.sprite.json", so the latter's
    // sprite stays.
    std::sort(files.begin(), files.end());  // the same order on every machine
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        const std::string filePath = file.string();
        // Handled apart from the stub table because one atlas file yields many sprites, named by
        // its contents and not by the file.
        if (endsWith(fileName, ".atlas.json")) {
            std::string text;
            if (!readFile(filePath, text)) {
                logError("bundle " + name + ": " + filePath + " cannot be read");
                continue;
            }
            ++fileReads_;
            json doc = json::parse(text, nullptr, false);
            auto sprites = doc.is_object() ? doc.find("sprites") : doc.end();
            bool good = !doc.is_discarded() && doc.is_object() && sprites != doc.end() && sprites->is_array();
            if (good) {
                // All names are checked before the first sprite is stored, so a bad atlas adds
                // nothing instead of a part.
                for (const auto& s : *sprites) good = good && s.is_string() && !s.get<std::string>().empty();
            }
            if (!good) {
                logError("atlas " + filePath + ": must be {\"sprites\": [names]}");
                continue;
            }
            for (const auto& s : *sprites) {
                const std::string spriteName = s.get<std::string>();
                bundle->assets_[{AssetKind::Sprite, spriteName}] =
                    std::make_shared<Sprite>(AssetKind::Sprite, spriteName, name);
            }
            continue;
        }
        const StubKind* kind = nullptr;
        for (const auto& k : kStubKinds) {
            if (endsWith(fileName, k.suffix)) kind = &k;
        }
        if (!kind) continue;  // not an asset file (notes, art sources)
        // "hero.skeleton.json" has 18 characters and its suffix 14, which leaves "hero".
        const std::string assetName = fileName.substr(0, fileName.size() - kind->suffix.size());
        if (kind->kind == AssetKind::Prefab) {
            if (auto prefab = loadPrefabFile(filePath, assetName, name)) {
                bundle->assets_[{AssetKind::Prefab, assetName}] = prefab;
            }
            continue;
        }
        std::string text;
        if (!readFile(filePath, text)) {
            logError("bundle " + name + ": " + filePath + " cannot be read");
            continue;
        }
        ++fileReads_;
        std::string error;
        if (auto stub = readStub(kind->kind, assetName, name, text, error)) {
            bundle->assets_[{kind->kind, assetName}] = stub;
        } else {
            logError(std::string(assetKindName(kind->kind)) + " " + filePath + ": " + error);
        }
    }
    // Entered only after the reading is done; this also replaces the stale entry of a bundle that
    // was dropped or unloaded.
    live_[dir] = bundle;
    return bundle;
}

std::uint64_t Bundles::readsOf(std::string_view bundleName) const {
    auto it = readsByName_.find(bundleName);
    return it == readsByName_.end() ? 0 : it->second;
}

std::uint64_t Bundles::loadAsync(std::string path, AsyncDone done) {
    const std::uint64_t id = ++lastAsyncId_;
    // The frame of the request is stored so that completeAsync can hold it back until a later one;
    // the callback is never run from inside this call.
    const std::uint64_t frame = Context::current().get<Engine>().frameCount();
    async_.push_back({id, frame, std::move(path), std::move(done)});
    return id;
}

// False when the id is no longer queued. That includes a callback cancelling its own request,
// since completeAsync removes it before the call.
bool Bundles::cancelAsync(std::uint64_t id) {
    const auto before = async_.size();
    std::erase_if(async_, [id](const Request& r) { return r.id == id; });
    return async_.size() != before;
}

void Bundles::completeAsync(std::uint64_t frame) {
    // One at a time from the front: a callback may queue new requests (asked for in this frame,
    // so they wait for a later one) or cancel queued ones.
    for (;;) {
        // Strictly earlier: a request made in frame 7 is passed over by completeAsync(7) and
        // served by completeAsync(8). The search starts over after each callback because that may
        // have changed the queue.
        auto it =
            std::find_if(async_.begin(), async_.end(), [frame](const Request& r) { return r.frame < frame; });
        if (it == async_.end()) return;
        // Moved out and erased before anything is called, since a callback that queues a request
        // could invalidate the iterator. If the load fails, the callback still runs and receives
        // nullptr.
        Request r = std::move(*it);
        async_.erase(it);
        auto bundle = loadFromPath(r.path);
        if (r.done) Engine::guarded("async bundle load", [&] { r.done(bundle); });
    }
}

std::shared_ptr<Prefab> Bundles::loadAppPrefab(std::string_view name) {
    const std::string n(name);
    // Keeps the file directly inside the app directory. The rule is looser than for bundles:
    // capitals are accepted, so "Menu" leads to "Menu.prefab.json" there.
    if (n.empty() || n.find('/') != std::string::npos || n.find("..") != std::string::npos) {
        logError("app prefab \"" + n + "\": not a valid name");
        return nullptr;
    }
    return loadPrefabFile(appDir_ + n + ".prefab.json", n, "");
}

}  // namespace engine
