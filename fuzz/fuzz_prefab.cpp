// Feeds arbitrary bytes to the prefab reader; a prefab it accepts is instantiated, so a malformed
// file can only ever be one logged error and whatever it accepts can be copied. The seeds are the
// shipped prefabs (fuzz/corpus/fuzz_prefab).

#include "FuzzContext.h"

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzContext context;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto prefab = engine::parsePrefab(text, "fuzz.prefab.json");
    if (!prefab) return 0;
    // A detached holder: the copy goes with it and never joins the scene.
    const auto holder = engine::GameObject::createDetached("holder");
    (void)prefab->instantiate(holder.get());
    return 0;
}
