// Feeds arbitrary bytes to the bundle dependency manifest reader and walks every accepted
// bundle's dependencies the way the loader does, so a malformed or cyclic manifest can only
// ever be one logged error.

#include "FuzzContext.h"

#include "platform/engine/Bundles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every bundle reachable from `bundle`; an accepted manifest has no cycle, so the walk ends.
void walk(const engine::Manifest& m, const std::string& bundle, std::set<std::string>& open,
          std::set<std::string>& done) {
    if (done.count(bundle)) return;
    if (!open.insert(bundle).second) std::abort();  // a cycle the reader let through
    for (const std::string& dep : m.dependencies(bundle)) walk(m, dep, open, done);
    open.erase(bundle);
    done.insert(bundle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzContext context;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto manifest = engine::Manifest::parse(text, "fuzz manifest");
    if (!manifest) return 0;
    std::set<std::string> open, done;
    for (const std::string& bundle : manifest->bundles()) {
        if (!engine::Bundles::validBundleName(bundle)) std::abort();
        walk(*manifest, bundle, open, done);
    }
    return 0;
}
