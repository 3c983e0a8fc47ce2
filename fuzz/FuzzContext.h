#pragma once
// The one client context of a fuzz target: made once for the whole run and current throughout,
// with a quiet log (a hostile input may log an error every time) and a manual clock.

#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// UBSan's cache of the dynamic types its vptr check has seen: 128 slots, each a hash of a
// vtable address and a static type. A check whose slot holds its hash skips the runtime call; one
// that misses takes the branch that calls it. The table outlives the input (and, hashing
// addresses, differs from one load address to the next), so a target whose code checks dynamic
// types (streams, messages, assets) starts each input with it empty, or an input's coverage
// would follow the inputs before it. Weak: a build without the vptr check has no table.
extern "C" [[gnu::weak]] std::uintptr_t __ubsan_vptr_type_cache[];

namespace fuzzing {

inline void clearTypeCache() {
    constexpr std::size_t kSlots = 128;
    if (__ubsan_vptr_type_cache) std::memset(__ubsan_vptr_type_cache, 0, kSlots * sizeof(std::uintptr_t));
}

struct FuzzContext {
    engine::Context ctx;
    engine::ContextScope scope{ctx};

    FuzzContext() {
        ctx.get<engine::Logger>().setQuiet(true);
        ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    }
};

}  // namespace fuzzing
