// Feeds arbitrary bytes as a file of a resource bundle and loads the bundle from its directory,
// as the resource manager does: an atlas, an asset stub of each kind or a prefab. The first byte
// chooses the file's kind; the bytes up to the first line break name the asset (a name that is
// not a plain file name is replaced by "a"); the rest is the file. A malformed file may only ever
// be logged and left out of the bundle.
//
// The context and the bundle directory (in memory where the machine has a tmpfs) are made once;
// each input writes the bundle's one file (over the previous input's when the name is the same),
// loads the bundle and counts its assets. UBSan's type cache is emptied first: the streams that
// read the file and the assets made from it are checked for their dynamic type, and which checks
// hit the cache would otherwise follow the inputs before.

#include "FuzzContext.h"

#include "platform/engine/Bundles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffixes[] = {".atlas.json",    ".sprite.json",   ".texture.json", ".clip.json",
                                          ".skeleton.json", ".material.json", ".prefab.json"};

struct Fixture {
    fuzzing::FuzzContext context;
    std::string root;  // the bundle root, with a trailing '/'
    std::string bundle;
    std::string file;  // the one file in the bundle, "" before the first input
    int fd = -1;       // open on it

    Fixture() {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string dir = (base / "fuzz_bundle_files.XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        root = dir + "/";
        bundle = root + "fuzzbundle";
        fs::create_directory(bundle);
        context.ctx.get<engine::Bundles>().setBundleRoot(root);
    }
    ~Fixture() {
        if (fd >= 0) ::close(fd);
        std::error_code ec;
        fs::remove_all(fs::path(root), ec);
    }
};

bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// The file of the previous input is written over, through the descriptor kept open, when this
// one has its name; else it is removed and the new one made. Without coverage counters: which of
// the two it takes follows the input before, and the target's own caching is not what is fuzzed,
// so an input replayed alone covers what it covered in the run.
__attribute__((no_sanitize("coverage"))) void writeBundleFile(Fixture& fixture, const std::string& file,
                                                              std::string_view bytes) {
    if (file != fixture.file) {
        if (fixture.fd >= 0) {
            ::close(fixture.fd);
            ::unlink(fixture.file.c_str());
        }
        fixture.file = file;
        fixture.fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fixture.fd < 0) std::abort();
    }
    if (::pwrite(fixture.fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::ftruncate(fixture.fd, static_cast<off_t>(bytes.size())) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size < 1) return 0;
    fuzzing::clearTypeCache();
    const std::string_view suffix = kSuffixes[data[0] % std::size(kSuffixes)];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t newline = rest.find('\n');
    std::string_view name = newline == std::string_view::npos ? std::string_view() : rest.substr(0, newline);
    if (newline != std::string_view::npos) rest.remove_prefix(newline + 1);
    if (!plainName(name)) name = "a";
    writeBundleFile(fixture, fixture.bundle + "/" + std::string(name) + std::string(suffix), rest);
    volatile std::size_t sink = 0;
    {
        auto& bundles = fixture.context.ctx.get<engine::Bundles>();
        const auto loaded = bundles.loadFromPath(fixture.bundle);
        if (!loaded) std::abort();  // the directory is there and its name is valid
        // The assets the file made: its own, or an atlas's sprites.
        sink = sink + loaded->assetCount();
        loaded->unload();
    }
    (void)sink;
    return 0;
}
